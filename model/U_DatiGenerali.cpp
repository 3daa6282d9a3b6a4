#include "model/U_DatiGenerali.h"

#include "model/U_Record.h"
#include "platform/U_BinIO.h"

namespace {
constexpr size_t kCampo = 32;
}

bool cDatiGenerali::Leggi(BinReader& r)
{
    cDatiGenerali g;
    std::string* campi[6] = {&g.Progetto, &g.Ditta, &g.Comune, &g.Progettista, &g.DirettoreLavori,
                             &g.Impresa};
    for (std::string* s : campi)
        if (!vsrec::LeggiTesto(r, *s, kCampo)) return false;
    *this = g;
    return true;
}

void cDatiGenerali::Scrivi(BinWriter& w) const
{
    const std::string* campi[6] = {&Progetto, &Ditta, &Comune, &Progettista, &DirettoreLavori,
                                   &Impresa};
    for (const std::string* s : campi) vsrec::ScriviTesto(w, *s, kCampo);
}
