#include "simulation/U_RisBarriera.h"

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "simulation/U_RecordRisultati.h"

#include <cstdint>
#include <vector>

Lista<cRisBarriera> RisBarriere;
Lista<cRisBarriera3D> RisBarriere3D;

// ------------------------------------------------------------------------ cRisTrattoBarriera

void cRisTrattoBarriera::Azzera()
{
    Nmi = Nmp = 0;
    Riservato = -1;
    Vmax = Vmed = Vvar = 0.0;
    HdMEL = VdMEL = HdSEL = VdSEL = 0.0;
    ListaH.Delete();
    ListaV.Delete();
}

void cRisTrattoBarriera::Elaborazioni()
{
    HdMEL = VdMEL = HdSEL = VdSEL = 0.0;
    const int n = Nmi + Nmp;
    if (n == 0)
        return;
    for (int i = 0; i < ListaV.count; i++) {
        const double v = ListaV[i];
        Vmed += v;
        if (v > Vmax)
            Vmax = v;
        Vvar += v * v;
    }
    Vmed = Vmed / n;
    Vvar = (Vvar - Vmed * Vmed * n) / n;
    const double hH = ParametriProgetto(ListaH);
    const double hV = ParametriProgetto(ListaV);
    HdMEL = Norma.GAltezza(1) * hH + FrancoDiProgetto();
    VdMEL = Norma.GVelocita(1) * hV;
    HdSEL = Norma.GAltezza(0) * hH + FrancoDiProgetto();
    VdSEL = Norma.GVelocita(0) * hV;
}

double cRisTrattoBarriera::GetEnergiaCinetica(int livello) const
{
    return EnergiaCineticaDiProgetto(livello, livello ? VdMEL : VdSEL);
}

double cRisTrattoBarriera::GetFSResistenza(int livello, double resistenza) const
{
    const double E = GetEnergiaCinetica(livello);
    return E > 0.0 ? resistenza / E : 100.0;
}

double cRisTrattoBarriera::GetFSAltezza(int livello, double altezza) const
{
    const double Hd = GetAltezzaTotale(livello);
    return Hd > 0.0 ? altezza / Hd : 100.0;
}

void cRisTrattoBarriera::Scrivi(BinWriter& w) const
{
    w.I32(Nmi);
    w.I32(Nmp);
    w.I32(Riservato);
    w.F64(Vmax);
    w.F64(Vmed);
    w.F64(Vvar);
    w.F64(HdMEL);
    w.F64(VdMEL);
    w.F64(HdSEL);
    w.F64(VdSEL);
    ScriviListaDouble(w, ListaH);
    ScriviListaDouble(w, ListaV);
}

bool cRisTrattoBarriera::Leggi(BinReader& r)
{
    cRisTrattoBarriera t;
    if (!r.I32(t.Nmi) || !r.I32(t.Nmp) || !r.I32(t.Riservato) || !r.F64(t.Vmax) ||
        !r.F64(t.Vmed) || !r.F64(t.Vvar) || !r.F64(t.HdMEL) || !r.F64(t.VdMEL) ||
        !r.F64(t.HdSEL) || !r.F64(t.VdSEL) || !LeggiListaDouble(r, t.ListaH) ||
        !LeggiListaDouble(r, t.ListaV))
        return false;
    // Negative counts, or counts whose sum does not fit an int32, would upset the statistics.
    if (t.Nmi < 0 || t.Nmp < 0 || static_cast<int64_t>(t.Nmi) + t.Nmp > INT32_MAX) {
        r.Fail();
        return false;
    }
    *this = std::move(t);
    return true;
}

// ------------------------------------------------------------------------------ cRisBarriera

double cRisBarriera::GetFSResistenza(int livello) const
{
    if (Barriera == nullptr) {
        VSDiagnostic("Risultati barriera senza barriera");
        return 100.0;
    }
    return Tratto.GetFSResistenza(livello, Barriera->GetResistenza(livello));
}

double cRisBarriera::GetFSAltezza(int livello) const
{
    if (Barriera == nullptr) {
        VSDiagnostic("Risultati barriera senza barriera");
        return 100.0;
    }
    return Tratto.GetFSAltezza(livello, Barriera->Altezza);
}

// ---------------------------------------------------------------------------- cRisBarriera3D

void cRisBarriera3D::Delete()
{
    Azzera();
    Tratti.Delete();
}

void cRisBarriera3D::Azzera()
{
    for (int i = 0; i < Tratti.count; i++)
        Tratti[i].Azzera();
}

void cRisBarriera3D::Elaborazioni()
{
    for (int i = 0; i < Tratti.count; i++)
        Tratti[i].Elaborazioni();
}

double cRisBarriera3D::FSMinimo(const double* fattori, int n, int* tratto)
{
    double minimo = 1e10;
    int indice = 0;
    for (int i = 0; i < n; i++) {
        if (fattori[i] < minimo) {
            minimo = fattori[i];
            indice = i;
        }
    }
    if (tratto != nullptr)
        *tratto = indice;
    return minimo;
}

namespace {

// The smallest of the span factors fattore(i); without a bound barrier none can be computed.
template <class Fattore>
double FSMinimoTratti(const cRisBarriera3D& r, int* tratto, Fattore fattore)
{
    if (r.Barriera == nullptr && r.Tratti.count > 0) {
        VSDiagnostic("Risultati barriera 3D senza barriera");
        return cRisBarriera3D::FSMinimo(nullptr, 0, tratto);
    }
    std::vector<double> f(static_cast<size_t>(r.Tratti.count));
    for (int i = 0; i < r.Tratti.count; i++)
        f[static_cast<size_t>(i)] = fattore(i);
    return cRisBarriera3D::FSMinimo(f.data(), r.Tratti.count, tratto);
}

} // namespace

double cRisBarriera3D::GetFSResistenza(int livello, int* tratto) const
{
    return FSMinimoTratti(*this, tratto, [&](int i) {
        return Tratti[i].GetFSResistenza(livello, Barriera->GetResistenzaTratto(livello, i));
    });
}

double cRisBarriera3D::GetFSAltezza(int livello, int* tratto) const
{
    return FSMinimoTratti(*this, tratto, [&](int i) {
        return Tratti[i].GetFSAltezza(livello, Barriera->GetAltezzaTratto(i));
    });
}

int cRisBarriera3D::Nmi() const
{
    int n = 0;
    for (int i = 0; i < Tratti.count; i++)
        n += Tratti[i].Nmi;
    return n;
}

int cRisBarriera3D::Nmp() const
{
    int n = 0;
    for (int i = 0; i < Tratti.count; i++)
        n += Tratti[i].Nmp;
    return n;
}

double cRisBarriera3D::Vmax() const
{
    double v = -100000.0;
    for (int i = 0; i < Tratti.count; i++)
        if (Tratti[i].Vmax > v)
            v = Tratti[i].Vmax;
    return v;
}

double cRisBarriera3D::Vmed() const
{
    if (Tratti.count == 0)
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < Tratti.count; i++)
        s += Tratti[i].Vmed;
    return s / Tratti.count;
}

void cRisBarriera3D::Scrivi(BinWriter& w) const
{
    w.I32(Tratti.count);
    for (int i = 0; i < Tratti.count; i++)
        Tratti[i].Scrivi(w);
}

bool cRisBarriera3D::Leggi(BinReader& r)
{
    int32_t n = 0;
    // A span record holds at least 76 bytes.
    if (!r.Count(n, 76))
        return false;
    Lista<cRisTrattoBarriera> tratti;
    if (!tratti.Resize(n))
        return false;
    // The barrier's totals over its spans must fit an int32 too.
    int64_t totale = 0;
    for (int i = 0; i < n; i++) {
        if (!tratti[i].Leggi(r))
            return false;
        totale += static_cast<int64_t>(tratti[i].Nmi) + tratti[i].Nmp;
        if (totale > INT32_MAX) {
            r.Fail();
            return false;
        }
    }
    Tratti = std::move(tratti);
    return true;
}

