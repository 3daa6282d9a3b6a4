#pragma once
// Header of the project data file: signature and version date. The version date of the file
// being read is what every record reader compares against to skip or default what older
// files lack.

#include <cstdint>
#include <string>

class BinReader;
class BinWriter;

// The program's version date.
constexpr int32_t VersioneCorrente = 20220208;

struct cIdFile {
    char firma[20] = "MM VORNA SLIP 18";      // NUL-padded; every byte kept as read
    int32_t versione = VersioneCorrente;      // yyyymmdd
    int32_t riservato = 0;                    // written as 1, not used on reading

    // The signature: the text up to the first zero byte among the first 18 bytes.
    std::string Firma() const;

    // 28 bytes: the 20-byte signature field, the version date, the reserved int32.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
};

inline constexpr int kIdFileBytes = 28;

// The header of the last file read or written.
extern cIdFile IdFile;

// The version date that readers compare against.
inline int32_t GetVersione() { return IdFile.versione; }
