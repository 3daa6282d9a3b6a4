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
    for (int i = 0; i < 6; ++i)
        if (!vsrec::LeggiTesto(r, *campi[i], kCampo, g.Campi[i])) return false;
    *this = g;
    return true;
}

void cDatiGenerali::Scrivi(BinWriter& w) const
{
    const std::string* campi[6] = {&Progetto, &Ditta, &Comune, &Progettista, &DirettoreLavori,
                                   &Impresa};
    for (int i = 0; i < 6; ++i) vsrec::ScriviTesto(w, *campi[i], kCampo, Campi[i]);
}
