#pragma once
// General data of the project heading: six short texts (at most 30 characters typed), stored
// as one 192-byte record of six 32-byte fields.

#include "platform/U_BinIO.h"

#include <cstdio>
#include <string>

struct cDatiGenerali {
    std::string Progetto;         // "Progetto"
    std::string Ditta;            // "Ditta"
    std::string Comune;           // "Comune"
    std::string Progettista;      // "Progettista"
    std::string DirettoreLavori;  // "Direttore dei Lavori"
    std::string Impresa;          // "Impresa esecutrice"
    std::string Campi[6];         // the six fields as stored (see vsrec::LeggiTesto)

    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};
