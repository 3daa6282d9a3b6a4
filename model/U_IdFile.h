#pragma once
// Header of the project data file: signature and version date. The version date of the file
// being read is what every record reader compares against to skip or default what older
// files lack.

#include <cstdint>
#include <string>

// The program's version date.
constexpr int32_t VersioneCorrente = 20220208;

struct cIdFile {
    std::string firma = "MM VORNA SLIP 18";   // 20 bytes on file, NUL-padded
    int32_t versione = VersioneCorrente;      // yyyymmdd
    int32_t riservato = 0;                    // written as 1, not used on reading
};

// The header of the last file read or written.
extern cIdFile IdFile;

// The version date that readers compare against.
inline int32_t GetVersione() { return IdFile.versione; }
