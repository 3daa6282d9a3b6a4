#include "simulation/U_RisElemento.h"

#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Normativa.h"
#include "platform/U_BinIO.h"
#include "simulation/U_RecordRisultati.h"

namespace {
constexpr int32_t VersioneProgetto = 20211205;
}

void cRisElemento::Delete()
{
    ListaV.Delete();
    ListaH.Delete();
}

void cRisElemento::Elaborazioni()
{
    if (NPassaggi == 0)
        return;
    const double hH = ParametriProgetto(ListaH);
    const double hV = ParametriProgetto(ListaV);
    HdMEL = Norma.GAltezza(1) * hH + FrancoDiProgetto();
    VdMEL = Norma.GVelocita(1) * hV;
    EcdMEL = EnergiaCineticaDiProgetto(1, VdMEL);
    HdSEL = Norma.GAltezza(0) * hH + FrancoDiProgetto();
    VdSEL = Norma.GVelocita(0) * hV;
    EcdSEL = EnergiaCineticaDiProgetto(0, VdSEL);
}

void cRisElemento::Scrivi(BinWriter& w) const
{
    w.I32(NMassi);
    w.F64(Riservato1);
    w.F64(Vmax);
    w.F64(Vmed);
    w.F64(Vvar);
    w.F64(Riservato2);
    w.F64(Hmax);
    w.F64(Hmed);
    w.F64(Hvar);
    w.F64(Riservato3);
    w.F64(Ecmax);
    w.F64(Ecmed);
    w.F64(Ecvar);
    w.F64(Riservato4);
    w.F64(Etmax);
    w.F64(Etmed);
    w.F64(Etvar);
    w.I32(RiservatoInt1);
    w.I32(NPassaggi);
    w.I32(RiservatoInt2);
    w.F64(VdMEL);
    w.F64(HdMEL);
    w.F64(EcdMEL);
    w.F64(VdSEL);
    w.F64(HdSEL);
    w.F64(EcdSEL);
    ScriviListaDouble(w, ListaV);
    ScriviListaDouble(w, ListaH);
}

bool cRisElemento::Leggi(BinReader& r)
{
    cRisElemento e;
    if (!r.I32(e.NMassi) || !r.F64(e.Riservato1) || !r.F64(e.Vmax) || !r.F64(e.Vmed) ||
        !r.F64(e.Vvar) || !r.F64(e.Riservato2) || !r.F64(e.Hmax) || !r.F64(e.Hmed) ||
        !r.F64(e.Hvar) || !r.F64(e.Riservato3) || !r.F64(e.Ecmax) || !r.F64(e.Ecmed) ||
        !r.F64(e.Ecvar) || !r.F64(e.Riservato4) || !r.F64(e.Etmax) || !r.F64(e.Etmed) ||
        !r.F64(e.Etvar) || !r.I32(e.RiservatoInt1) || !r.I32(e.NPassaggi) ||
        !r.I32(e.RiservatoInt2))
        return false;
    if (GetVersione() > VersioneProgetto) {
        if (!r.F64(e.VdMEL) || !r.F64(e.HdMEL) || !r.F64(e.EcdMEL) || !r.F64(e.VdSEL) ||
            !r.F64(e.HdSEL) || !r.F64(e.EcdSEL) || !LeggiListaDouble(r, e.ListaV) ||
            !LeggiListaDouble(r, e.ListaH))
            return false;
    }
    *this = std::move(e);
    return true;
}

