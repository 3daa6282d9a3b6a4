#include "model/U_Normativa.h"

#include "geometry/U_Numerici.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Opzioni.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <vector>

namespace {

// In hundredths, between lo and hi inclusive.
bool Tra(double v, int lo, int hi)
{
    const int c = roundint(v, 100);
    return c >= lo && c <= hi;
}

// The design block: the block of the first active release position, null when none is active.
const cCorpoRigido* MassoDiProgetto()
{
    for (const cPosizione& p : gPosMassi.Pos)
        if (p.Attiva) return &p.Masso;
    return nullptr;
}
} // namespace

std::string cNormativa::Nome() const
{
    return Tipo == 0 ? "UNI 11211/2012 (NTC 2008)" : "UNI 11211/2018 (NTC 2018)";
}

double cNormativa::GVelocita(int livello) const
{
    const int k = Indice(livello);
    return gTrV[k] * gDpV[k];
}

double cNormativa::GAltezza(int livello) const
{
    if (Tipo == 0) return 1.0;
    const int k = Indice(livello);
    return gTrH[k] * gDpH[k];
}

double cNormativa::GMassa(int livello) const
{
    const int k = Indice(livello);
    return gVolF1[k] * gGamma[k];
}

int cNormativa::operator==(const cNormativa& o) const
{
    auto coppia = [](const double* a, const double* b) { return a[0] == b[0] && a[1] == b[1]; };
    if (Tipo != o.Tipo || !coppia(gTrV, o.gTrV) || !coppia(gDpV, o.gDpV) ||
        !coppia(gVolF1, o.gVolF1) || !coppia(gGamma, o.gGamma) || !coppia(gI, o.gI) ||
        !coppia(gE, o.gE) || fmin != o.fmin || Frattile != o.Frattile)
        return 0;
    if (Tipo != 0 && (!coppia(gTrH, o.gTrH) || !coppia(gDpH, o.gDpH))) return 0;
    return 1;
}

int cNormativa::Check() const
{
    bool ok = Tra(gTrV[0], 102, 110) && Tra(gDpV[0], 102, 110) && Tra(gVolF1[0], 102, 110);
    ok = ok && roundint(gGamma[0], 100) == 100;
    ok = ok && Tra(gI[0], 100, 120);
    ok = ok && roundint(gE[0], 100) == 120 && roundint(gE[1], 100) == 100;
    ok = ok && roundint(fmin, 100) >= 50;
    if (Tipo != 0) ok = ok && Tra(gTrH[0], 102, 110) && Tra(gDpH[0], 102, 110);
    ok = ok && roundint(Frattile, 100) == 9500;
    return ok ? 1 : 0;
}

bool cNormativa::Leggi(BinReader& r)
{
    if (IdFile.versione <= 20211205) return true;  // older files hold no standard
    cNormativa n = *this;
    if (!r.I32(n.Tipo)) return false;
    for (int k = 0; k < 2; ++k) {
        if (!r.F64(n.gTrV[k]) || !r.F64(n.gDpV[k]) || !r.F64(n.gVolF1[k]) ||
            !r.F64(n.gGamma[k]) || !r.F64(n.gI[k]) || !r.F64(n.gE[k]))
            return false;
    }
    if (!r.F64(n.fmin) || !r.F64(n.Frattile)) return false;
    *this = n;
    return true;
}

void cNormativa::Scrivi(BinWriter& w) const
{
    w.I32(Tipo);
    for (int k = 0; k < 2; ++k) {
        w.F64(gTrV[k]);
        w.F64(gDpV[k]);
        w.F64(gVolF1[k]);
        w.F64(gGamma[k]);
        w.F64(gI[k]);
        w.F64(gE[k]);
    }
    w.F64(fmin);
    w.F64(Frattile);
}

bool cNormativa::LeggiAltezze(BinReader& r)
{
    double v[4];
    for (double& x : v)
        if (!r.F64(x)) return false;
    gTrH[0] = v[0];
    gTrH[1] = v[1];
    gDpH[0] = v[2];
    gDpH[1] = v[3];
    return true;
}

void cNormativa::ScriviAltezze(BinWriter& w) const
{
    w.F64(gTrH[0]);
    w.F64(gTrH[1]);
    w.F64(gDpH[0]);
    w.F64(gDpH[1]);
}

// ---------------------------------------------------------------- design values

double MassaDiProgetto(int livello)
{
    const cCorpoRigido* m = MassoDiProgetto();
    if (m == nullptr) return 0.0;
    const int k = cNormativa::Indice(livello);
    return Norma.gVolF1[k] * Norma.gGamma[k] * m->Peso / GRAVITA;
}

double FrancoDiProgetto()
{
    const cCorpoRigido* m = MassoDiProgetto();
    if (m == nullptr) return 0.0;
    return rmax(Norma.fmin, 0.5 * m->Diametro);
}

double EnergiaCineticaDiProgetto(int livello, double v)
{
    return v * v * 0.5 * MassaDiProgetto(livello) * GRAVITA / 1000.0 * Norma.gI[cNormativa::Indice(livello)];
}

double ParametriProgetto(Lista<double> valori, double* p, cPolilinea* curva)
{
    const int n = valori.count;
    if (n == 0) return 0.0;
    if (n == 1) {
        const double v = valori[0];
        if (curva != nullptr) {
            curva->Delete();
            curva->AddF(cPointR(v, v));
        }
        return v;
    }
    // At least two classes: the class width divides by N - 1.
    const int N = std::clamp(static_cast<int>(OpzAna.NClassi), 2, 100000);
    const double frattile = p != nullptr ? *p : Norma.Frattile * 0.01;

    double lo = valori[0], hi = valori[0];
    for (int i = 1; i < n; ++i) {
        lo = rmin(lo, valori[i]);
        hi = rmax(hi, valori[i]);
    }
    lo = rmin(lo, 100000.0);
    hi = rmax(hi, -100000.0);
    const double d = (hi - lo) / (N - 1) * 0.1;
    const double u = rmax(lo - d, 0.0);
    const double w = (hi + d - u) / (N - 1);

    std::vector<double> ordinati(valori.begin(), valori.end());
    std::sort(ordinati.begin(), ordinati.end());
    cPolilinea lavoro;
    for (int i = 0; i < N; ++i) {
        const double x = u + i * w;
        const auto fine = std::upper_bound(ordinati.begin(), ordinati.end(), x);
        const double F = static_cast<double>(fine - ordinati.begin()) / n;
        lavoro.Add(cPointR(x, F), 0);
    }
    if (curva != nullptr) *curva = lavoro;

    const int m = lavoro.NPoint();
    if (m == 1) return lavoro[0].x;

    // Outside the sampled frequencies: the first or the last class edge.
    double Fmin = lavoro[0].y, Fmax = lavoro[0].y;
    for (int i = 1; i < m; ++i) {
        Fmin = rmin(Fmin, lavoro[i].y);
        Fmax = rmax(Fmax, lavoro[i].y);
    }
    if (frattile < Fmin) return lavoro[0].x;
    if (frattile > Fmax) return lavoro[m - 1].x;
    // The value where the sampled cumulative frequency, linear between class edges, reaches
    // the fractile; where it stays there along several edges, the largest of them.
    cPolilinea inversa;
    for (int i = 0; i < m; ++i) inversa.AddF(cPointR(lavoro[i].y, lavoro[i].x));
    return inversa.OrdinataMax(frattile);
}
