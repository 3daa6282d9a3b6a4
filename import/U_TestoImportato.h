#pragma once
// Text of the terrain files at the import boundary: the whole file read at once, a UTF-8
// byte-order mark skipped, and the file's words one by one (spaces, tabs and line ends, LF or
// CRLF, all separate words alike). Numbers are read in the C locale whatever the user's locale,
// and only finite numbers count as numbers.

#include <string>
#include <string_view>

// No terrain lies farther than this from the origin (metres): a coordinate or elevation beyond it
// is damaged data, which the geometry downstream (splines, triangulation) cannot work with.
inline constexpr double kCoordinataMassima = 1e9;
// A finite value within kCoordinataMassima.
bool CoordinataValida(double v);

// The whole content of the file; false when it cannot be opened or read.
[[nodiscard]] bool LeggiFileTesto(const std::string& percorso, std::string& testo);

// The text without a leading UTF-8 byte-order mark.
std::string_view SenzaBOM(std::string_view testo);

// The words of a text, in order.
class cParole {
public:
    enum Esito { kLetto, kFine, kNonValido };

    explicit cParole(std::string_view testo) : t_(SenzaBOM(testo)) {}

    // The next word; false (parola empty) when none is left.
    bool Prossima(std::string_view& parola);
    // The next word as a whole integer or as a finite real: kLetto, kFine when no word is left,
    // kNonValido when the word is not such a number (the word is used up all the same).
    Esito Intero(int& v);
    Esito Intero(long long& v);
    Esito Reale(double& v);
    // Bytes of text not yet read.
    size_t Rimanenti() const { return t_.size() - pos_; }

private:
    std::string_view t_;
    size_t pos_ = 0;
};

// A text line of a drawing as UTF-8: kept as it is when it already is valid UTF-8, otherwise
// read as Windows-1252.
std::string RigaUtf8(std::string_view riga);
