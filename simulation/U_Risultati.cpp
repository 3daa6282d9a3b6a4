#include "simulation/U_Risultati.h"

#include "model/U_IdFile.h"
#include "platform/U_BinIO.h"
#include "platform/U_Progresso.h"
#include "simulation/U_RecordRisultati.h"

#include <algorithm>

cRisultati RisCM;

namespace {

// Files dated after this one hold the design values and the sample lists.
constexpr int32_t VersioneProgetto = 20211205;

double MassimoSerie(const std::vector<double>& v)
{
    double m = -1e20;
    for (double x : v)
        if (x > m)
            m = x;
    return m;
}

} // namespace

// ----------------------------------------------------------------------------- cValueSezione

double& cValueSezione::Valore(int k)
{
    double* v[N_VALORI_SEZIONE] = {&Nm,    &Riservato2, &Vmax,  &Vmed,  &Vvar,   &Riservato6,
                                   &Hmax,  &Hmed,       &Hvar,  &Riservato10,   &Ecmax,
                                   &Ecmed, &Ecvar,      &Riservato14,   &Etmax, &Etmed,
                                   &Etvar, &VdMEL,      &HdMEL, &EcdMEL, &VdSEL, &HdSEL,
                                   &EcdSEL};
    return *v[k - 1];
}

double cValueSezione::Valore(int k) const { return const_cast<cValueSezione*>(this)->Valore(k); }

// ------------------------------------------------------------------------------- cRisSezione

std::vector<double>& cRisSezione::Array(int k)
{
    std::vector<double>* a[N_ARRAY_SEZIONE] = {&X,     &Nm,    &R2,    &Vmax,   &Vmed,  &Vvar,
                                               &R6,    &Hmax,  &Hmed,  &Hvar,   &R10,   &Ecmax,
                                               &Ecmed, &Ecvar, &R14,   &Etmax,  &Etmed, &Etvar,
                                               &VdMEL, &HdMEL, &EcdMEL, &VdSEL, &HdSEL, &EcdSEL};
    return *a[k];
}

const std::vector<double>& cRisSezione::Array(int k) const
{
    return const_cast<cRisSezione*>(this)->Array(k);
}

void cRisSezione::Alloca()
{
    const size_t n = N > 0 ? static_cast<size_t>(N) : 0;
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        Array(k).assign(n, 0.0);
    ListeH.assign(n, Lista<double>());
    ListeV.assign(n, Lista<double>());
}

void cRisSezione::Alloca(int n)
{
    N = n;
    Alloca();
}

void cRisSezione::Delete()
{
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        std::vector<double>().swap(Array(k));
    std::vector<Lista<double>>().swap(ListeH);
    std::vector<Lista<double>>().swap(ListeV);
    N = 0;
}

void cRisSezione::SetMassimi()
{
    MaxV = std::max({MassimoSerie(Vmax), MassimoSerie(VdMEL), MassimoSerie(VdSEL)});
    MaxEc = std::max({MassimoSerie(Ecmax), MassimoSerie(EcdMEL), MassimoSerie(EcdSEL)});
    MaxH = std::max({MassimoSerie(Hmax), MassimoSerie(HdMEL), MassimoSerie(HdSEL)});
    MaxEt = MassimoSerie(Etmax);
    MaxNm = MassimoSerie(Nm);
}

cValueSezione cRisSezione::GetValueSezione(int i) const
{
    cValueSezione v;
    const size_t k = static_cast<size_t>(i);
    v.P = cPointR(X[k], 0.0);
    for (int j = 1; j < N_ARRAY_SEZIONE; j++)
        v.Valore(j) = Array(j)[k];
    v.ListaV = ListeV[k];
    v.ListaH = ListeH[k];
    return v;
}

cValueSezione cRisSezione::GetValueSezione(double x) const
{
    if (N <= 0 || x < X.front() || x > X.back()) {
        cValueSezione v;
        v.P = cPointR(x, 0.0);
        return v;
    }
    // The last abscissa belongs to the last section.
    if (x == X.back())
        return GetValueSezione(N - 1);
    int lo = 0, hi = N - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (X[static_cast<size_t>(mid)] > x)
            hi = mid;
        else
            lo = mid;
    }
    return GetValueSezione(lo);
}

void cRisSezione::Scrivi(BinWriter& w) const
{
    w.I32(N);
    w.F64(MaxEc);
    w.F64(MaxH);
    w.F64(MaxEt);
    w.F64(MaxV);
    w.F64(MaxNm);
    if (N <= 0)
        return;
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        for (double v : Array(k))
            w.F64(v);
    for (const Lista<double>& l : ListeH)
        ScriviListaDouble(w, l);
    for (const Lista<double>& l : ListeV)
        ScriviListaDouble(w, l);
}

bool cRisSezione::Leggi(BinReader& r)
{
    cRisSezione s;
    if (!r.I32(s.N) || s.N < 0 || !r.F64(s.MaxEc) || !r.F64(s.MaxH) || !r.F64(s.MaxEt) ||
        !r.F64(s.MaxV) || !r.F64(s.MaxNm))
        return false;
    if (s.N > 0) {
        const bool nuovo = GetVersione() > VersioneProgetto;
        const int nArray = nuovo ? N_ARRAY_SEZIONE : 18;
        if (!r.Fits(static_cast<int64_t>(s.N) * nArray, sizeof(double)))
            return false;
        s.Alloca();
        for (int k = 0; k < nArray; k++)
            for (double& v : s.Array(k))
                if (!r.F64(v))
                    return false;
        if (nuovo) {
            for (Lista<double>& l : s.ListeH)
                if (!LeggiListaDouble(r, l))
                    return false;
            for (Lista<double>& l : s.ListeV)
                if (!LeggiListaDouble(r, l))
                    return false;
        }
    }
    *this = std::move(s);
    return true;
}

// -------------------------------------------------------------------------------- cRisultati

void cRisultati::Azzera()
{
    std::vector<cTraiettoria>().swap(Traiettorie);
    RisSez.Delete();
    std::vector<cRisElemento>().swap(RisEle);
    DistMax = DistMin = 0.0;
    TipoDiagramma = -1;
    NSezioni = 0;
}

void cRisultati::SetMassimi2D()
{
    RisSez.SetMassimi();
    DistMax = 0.0;
    DistMin = 1e20;
    for (const cTraiettoria& t : Traiettorie) {
        if (t.Xmax > DistMax)
            DistMax = t.Xmax;
        if (t.Xmax < DistMin)
            DistMin = t.Xmax;
    }
}

void cRisultati::SetMassimi3D()
{
    DistMax = 0.0;
    DistMin = 1e20;
    double somma = 0.0, somma2 = 0.0;
    for (int k = 0; k < 4; k++)
        MaxMed[k] = MaxVar[k] = 0.0;
    for (int k = 0; k < 3; k++)
        MaxProg[k] = 0.0;
    for (const cTraiettoria& t : Traiettorie) {
        if (t.Xmax > DistMax)
            DistMax = t.Xmax;
        if (t.Xmax < DistMin)
            DistMin = t.Xmax;
        somma += t.Xmax;
        somma2 += t.Xmax * t.Xmax;
    }
    const int n = NTraiettorie();
    DistMed = n > 0 ? somma / n : 0.0;
    DistVar = n > 0 ? somma2 / n - DistMed * DistMed : 0.0;
    MaxNPassaggi = 0;
    for (int k = 0; k < 4; k++)
        MaxMax[k] = 0.0;
    for (const cRisElemento& e : RisEle) {
        if (e.NPassaggi == 0)
            continue;
        const double mx[4] = {e.Vmax, e.Hmax, e.Ecmax, e.Etmax};
        const double md[4] = {e.Vmed, e.Hmed, e.Ecmed, e.Etmed};
        const double vr[4] = {e.Vvar, e.Hvar, e.Ecvar, e.Etvar};
        for (int k = 0; k < 4; k++) {
            MaxMax[k] = std::max(MaxMax[k], mx[k]);
            MaxMed[k] = std::max(MaxMed[k], md[k]);
            MaxVar[k] = std::max(MaxVar[k], vr[k]);
        }
        MaxNPassaggi = std::max(MaxNPassaggi, e.NPassaggi);
        MaxProg[0] = std::max({MaxProg[0], e.VdMEL, e.VdSEL});
        MaxProg[1] = std::max({MaxProg[1], e.HdMEL, e.HdSEL});
        MaxProg[2] = std::max({MaxProg[2], e.EcdMEL, e.EcdSEL});
    }
}

int cRisultati::NTraiettorieCalcolate() const
{
    int n = 0;
    for (const cTraiettoria& t : Traiettorie)
        if (t.Esito != ESITO_NON_CALCOLATA)
            n++;
    return n;
}

void cRisultati::Elaborazioni(int n)
{
    for (int i = 0; i < n && i < static_cast<int>(RisEle.size()); i++)
        RisEle[static_cast<size_t>(i)].Elaborazioni();
}

void cRisultati::Scrivi(BinWriter& w) const
{
    w.I32(NSezioni);
    RisSez.Scrivi(w);
    w.I32(NTraiettorie());
    for (const cTraiettoria& t : Traiettorie)
        t.Scrivi(w);
    const LPointR& d = Diagramma[0];
    w.I32(d.count);
    for (int i = 0; i < d.count; i++) {
        w.F64(d[i].x);
        w.F64(d[i].y);
    }
    w.F64(DistMax);
    w.F64(DistMin);
    for (double v : MaxMax)
        w.F64(v);
    w.I32(MaxNPassaggi);
    for (double v : MaxMed)
        w.F64(v);
    for (double v : MaxVar)
        w.F64(v);
    for (double v : MaxProg)
        w.F64(v);
    w.I32(TipoDiagramma);
    for (const cRisElemento& e : RisEle)
        e.Scrivi(w);
}

bool cRisultati::Leggi(BinReader& r, int nElementi)
{
    cRisultati t;
    if (!r.I32(t.NSezioni) || !t.RisSez.Leggi(r))
        return false;
    int32_t n = 0;
    // A trajectory record holds at least 44 bytes.
    if (!r.Count(n, 44))
        return false;
    t.Traiettorie.resize(static_cast<size_t>(n));
    MMeter(n, 0);
    for (int i = 0; i < n; i++) {
        if (!t.Traiettorie[static_cast<size_t>(i)].Leggi(r))
            return false;
        SetPosMeterM(i, 0, 0);
    }
    int32_t nd = 0;
    if (!r.Count(nd, 16))
        return false;
    t.Diagramma[0].Realloc(nd);
    for (int i = 0; i < nd; i++)
        if (!r.F64(t.Diagramma[0][i].x) || !r.F64(t.Diagramma[0][i].y))
            return false;
    if (!r.F64(t.DistMax) || !r.F64(t.DistMin))
        return false;
    for (double& v : t.MaxMax)
        if (!r.F64(v))
            return false;
    if (!r.I32(t.MaxNPassaggi))
        return false;
    for (double& v : t.MaxMed)
        if (!r.F64(v))
            return false;
    for (double& v : t.MaxVar)
        if (!r.F64(v))
            return false;
    if (GetVersione() > VersioneProgetto) {
        for (double& v : t.MaxProg)
            if (!r.F64(v))
                return false;
    }
    int32_t tipo = 0;
    if (!r.I32(tipo))
        return false;
    t.TipoDiagramma = -1;
    if (nElementi > 0) {
        t.RisEle.resize(static_cast<size_t>(nElementi));
        MMeter(nElementi, 0);
        for (int i = 0; i < nElementi; i++) {
            if (!t.RisEle[static_cast<size_t>(i)].Leggi(r))
                return false;
            SetPosMeterM(i, 0, 0);
        }
    }
    // Not stored: kept as they are in memory.
    t.DistMed = DistMed;
    t.DistVar = DistVar;
    t.Diagramma[1] = Diagramma[1];
    t.Diagramma[2] = Diagramma[2];
    *this = std::move(t);
    return true;
}

