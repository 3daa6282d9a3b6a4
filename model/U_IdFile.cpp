#include "model/U_IdFile.h"

#include "platform/U_BinIO.h"

#include <cstring>

cIdFile IdFile;

std::string cIdFile::Firma() const { return std::string(firma, strnlen(firma, 18)); }

void cIdFile::Scrivi(BinWriter& w) const
{
    w.Raw(firma, sizeof firma);
    w.I32(versione);
    w.I32(riservato);
}

bool cIdFile::Leggi(BinReader& r)
{
    cIdFile h;
    if (!r.Raw(h.firma, sizeof h.firma) || !r.I32(h.versione) || !r.I32(h.riservato)) return false;
    *this = h;
    return true;
}
