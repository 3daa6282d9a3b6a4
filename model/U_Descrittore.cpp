#include "model/U_Descrittore.h"

#include "model/U_IdFile.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"

bool cDescrittore::Leggi(BinReader& r)
{
    cDescrittore d = *this;
    if (IdFile.versione > 20141022) {
        if (!r.I32(d.TipoAnalisi) || !r.I32(d.NMateriali) || !r.I32(d.NIntervalli) ||
            !r.I32(d.MeshGenerata) || !r.I32(d.AnalisiEseguita) || !r.I32(d.NErrori))
            return false;
    } else {
        unsigned char b[36];
        if (!r.Raw(b, sizeof b)) return false;
        d.NMateriali = vsrec::I32At(b, 24);
        d.NIntervalli = vsrec::I32At(b, 20);
        d.MeshGenerata = vsrec::I32At(b, 32);
        d.AnalisiEseguita = vsrec::I32At(b, 12);
        d.NErrori = vsrec::I32At(b, 8);
    }
    if (d.NMateriali < 0 || d.NIntervalli < 1 || d.NErrori < 0) return false;
    *this = d;
    return true;
}

void cDescrittore::Scrivi(BinWriter& w) const
{
    w.I32(TipoAnalisi);
    w.I32(NMateriali);
    w.I32(NIntervalli);
    w.I32(MeshGenerata);
    w.I32(AnalisiEseguita);
    w.I32(NErrori);
}

bool cDimensioni::Leggi(BinReader& r)
{
    cDimensioni d;
    if (!vsrec::LeggiPunto(r, d.Min) || !vsrec::LeggiPunto(r, d.Max)) return false;
    *this = d;
    return true;
}

void cDimensioni::Scrivi(BinWriter& w) const
{
    vsrec::ScriviPunto(w, Min);
    vsrec::ScriviPunto(w, Max);
}
