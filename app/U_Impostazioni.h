#pragma once
// The program's settings on disk: "vornaslip18.ini" (background and tool-bar gradient, window
// colour, then the report paragraph styles, read into and written from opzF) and the recent-projects list "vornaslip18.rfi"
// (one marker path per line, newest first). Both live in one folder, the first of a list of
// folders that holds the settings file (the user's configuration folder, then the current
// folder); they are written back there, or into the first folder of the list when there was
// none. The background bands of the main window are computed here too.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kFileImpostazioni = "vornaslip18.ini";
inline constexpr const char* kFileRecenti = "vornaslip18.rfi";

// Background and tool-bar gradient (20 bytes in the settings file). Colours are 0x00BBGGRR.
struct TCOLOR_FORM {
    int32_t inizio = 0xB4FF96;   // colour at the start of each even band
    int32_t fine = 0xFFFFFF;     // colour at the end of each even band
    int32_t direzione = 0;       // 0 horizontal (bands side by side), 1 vertical (stacked)
    int32_t bande = 1;           // number of bands, 1 to 100
    int32_t applicaBarra = 0;    // the tool bar's gradient follows these colours

    bool operator==(const TCOLOR_FORM&) const = default;
};

// Background colour of the main window when the settings give none.
inline constexpr int32_t kColoreFinestra = 0xECFFD2;

struct Impostazioni {
    TCOLOR_FORM colori;
    int32_t coloreFinestra = kColoreFinestra;
};

class FileImpostazioni {
public:
    explicit FileImpostazioni(std::vector<std::string> cartelle);

    // Reads the settings file (the report styles into opzF when the file holds them; a damaged
    // style record is reported and gives the default styles, the colours stay) and, only when it exists, the recent list (every line, in file
    // order; a byte-order mark selects the encoding, otherwise UTF-8, or Windows-1252 when the
    // bytes are not UTF-8). Fields past the end of a short settings file keep their values.
    // False when no folder holds a settings file.
    bool Leggi(Impostazioni& imp, std::optional<std::vector<std::string>>& recenti);
    // Writes the settings file in its folder (report styles never set up as their defaults).
    // False when it could not be written.
    bool ScriviImpostazioni(const Impostazioni& imp);
    // Writes the recent list (UTF-8 with a byte-order mark) beside the settings file, and the
    // settings file too when there is none yet, since the list is read only with it.
    bool ScriviRecenti(const std::vector<std::string>& elenco, const Impostazioni& imp);

    // The folder of the settings: where they were found, else the first of the list.
    std::string Cartella() const;
    std::string PercorsoImpostazioni() const;
    std::string PercorsoRecenti() const;

private:
    std::vector<std::string> cartelle_;
    std::string trovata_;
};

// Reads the lines of a recent list file; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> LeggiElencoRecenti(const std::string& percorso);

// One background band: its rectangle (right and bottom exclusive) and whether its gradient
// runs from the end colour back to the start colour.
struct BandaSfondo {
    int x1, y1, x2, y2;
    bool inversa;
};
// The bands of a client area width x altezza: direction 1 stacks n bands of height H / n,
// direction 0 puts n bands of width W / n side by side; the pixels left over after the last
// band are not covered. No bands for another direction or for n below 1.
std::vector<BandaSfondo> RDesk(int direzione, int larghezza, int altezza, int n);
