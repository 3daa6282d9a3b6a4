#pragma once
// The example projects loaded into the open project, for the tests of the graphic windows (whose
// fixtures hold the project-state guard).

#include "project/U_FileDati.h"
#include "tests/project/StatoProgetto.h"

#include <cstdio>
#include <string>

namespace vsgraf {

// Reads examples/<nome>/dati.dat into the project; false when it cannot.
inline bool CaricaEsempio(const std::string& nome)
{
    const std::string file = std::string(VS_SOURCE_DIR) + "/examples/" + nome + "/dati.dat";
    FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) return false;
    const bool ok = LeggiProgetto(f);
    std::fclose(f);
    return ok;
}

} // namespace vsgraf
