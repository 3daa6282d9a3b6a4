// The queries of the 3D element results: the values of an element under a plan point or by
// index, the elements holding the largest values, the samples of an element or of a 2D abscissa,
// and the area covered by the 3D trajectories.

#include "simulation/U_Risultati.h"

#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Parallelo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The value record of element i from its results.
void Riempi(cValueSezione& v, const cRisElemento& r, int i)
{
    v.Indice = i;
    if (i >= 0 && i < Profilo3D.NElementi())
        v.G = Profilo3D.Elementi[i].pG();
    v.Vmax = r.Vmax;
    v.Vmed = r.Vmed;
    v.Vvar = r.Vvar;
    v.Hmax = r.Hmax;
    v.Hmed = r.Hmed;
    v.Hvar = r.Hvar;
    v.Ecmax = r.Ecmax;
    v.Ecmed = r.Ecmed;
    v.Ecvar = r.Ecvar;
    v.Etmax = r.Etmax;
    v.Etmed = r.Etmed;
    v.Etvar = r.Etvar;
    v.VdMEL = r.VdMEL;
    v.HdMEL = r.HdMEL;
    v.EcdMEL = r.EcdMEL;
    v.VdSEL = r.VdSEL;
    v.HdSEL = r.HdSEL;
    v.EcdSEL = r.EcdSEL;
    v.ListaV = r.ListaV;
    v.ListaH = r.ListaH;
}

} // namespace

namespace {

// The element under p among those with results (the active ones when asked); -1 when p lies
// outside the triangulation or on no element.
int ElementoRisultati(const cRisultati& r, cPointR p, int soloAttivi)
{
    if (!Profilo3D.Contorno.Contiene(p, 1))
        return -1;
    int e = -1;
    if (soloAttivi) {
        Lista<int> attivi;
        for (int i = 0; i < static_cast<int>(r.RisEle.size()); i++)
            if (r.RisEle[static_cast<size_t>(i)].NMassi > 0)
                attivi.Add(i);
        e = Profilo3D.GetElementoFromAttivi(p, attivi);
    } else {
        e = Profilo3D.GetElemento(p);
    }
    return e >= 0 && e < static_cast<int>(r.RisEle.size()) ? e : -1;
}

} // namespace

cValueSezione cRisultati::GetValue3D(cPointR p, int soloAttivi) const
{
    cValueSezione v;
    v.P = p;
    const int e = ElementoRisultati(*this, p, soloAttivi);
    if (e < 0)
        return v;
    const cRisElemento& r = RisEle[static_cast<size_t>(e)];
    Riempi(v, r, e);
    v.Nm = r.NMassi;
    return v;
}

cValueSezione cRisultati::GetResElemento(int i) const
{
    cValueSezione v;
    v.Indice = i;
    if (i < 0 || i >= static_cast<int>(RisEle.size()))
        return v;
    const cRisElemento& r = RisEle[static_cast<size_t>(i)];
    Riempi(v, r, i);
    v.Nm = r.NPassaggi;
    return v;
}

LPointR cRisultati::MaxRisEle(int tipo) const
{
    LPointR m;
    for (int k = 0; k < 5; k++)
        m.Add(cPointR(0.0, -1e10));
    if (tipo < 0 || tipo > 4)
        return m;
    auto prova = [&m](int k, int i, double v) {
        if (v > m[k].y)
            m[k] = cPointR(i, v);
    };
    for (int i = 0; i < static_cast<int>(RisEle.size()); i++) {
        const cRisElemento& r = RisEle[static_cast<size_t>(i)];
        ValoriStatistica(r, tipo, r.NMassi, [&](int k, double v) { prova(k, i, v); });
        // Design values have no total energy.
        if (tipo >= 3)
            m[3] = cPointR(0.0, 0.0);
    }
    return m;
}

Lista<double> cRisultati::GetValoriSezione(double x, int tipo) const
{
    Lista<double> l;
    if (tipo < 2 || tipo > 5)
        return l;
    double y0 = 0.0;
    const bool quota = Profilo.Ordinata(cPointR(x, 0.0), y0) != 0;
    if (tipo == 3 && !quota)
        return l;
    for (const cTraiettoria& t : Traiettorie) {
        if (t.Esito == ESITO_NON_CALCOLATA)
            continue;
        double h = 0.0, v = 0.0, ec = 0.0, et = 0.0;
        if (!t.GetResult(x, y0, h, v, ec, et))
            continue;
        switch (tipo) {
        case 2:
            l.Add(ec);
            break;
        case 3:
            l.Add(h - y0);
            break;
        case 4:
            l.Add(et);
            break;
        default:
            l.Add(v);
            break;
        }
    }
    return l;
}

Lista<double> cRisultati::GetValoriElemento(cPointR p, int soloAttivi, int tipo) const
{
    const int e = ElementoRisultati(*this, p, soloAttivi);
    if (e < 0)
        return Lista<double>();
    const cRisElemento& r = RisEle[static_cast<size_t>(e)];
    return tipo == 3 ? r.ListaH : r.ListaV;
}

cPoligono cRisultati::AreaInteressata(double* angolo) const
{
    // The mean direction of run-out as the mean of the unit vectors from start to end: the
    // midpoint of the extreme angles would turn round where the angles wrap at +-pi. The
    // trajectories are read in blocks over the threads and the vectors added in their order.
    struct Blocco {
        cPointR lo{1e10, 1e10}, hi{-1e10, -1e10};
        bool qualcuna = false;
        std::vector<cPointR> versi; // of the trajectories that give one, in order
    };
    constexpr size_t BLOCCO = 1024;
    const size_t n = Traiettorie.size();
    std::vector<Blocco> blocchi((n + BLOCCO - 1) / BLOCCO);
    cPointR lo(1e10, 1e10), hi(-1e10, -1e10);
    cPointR somma(0.0, 0.0);
    bool qualcuna = false;
    PerOgniInOrdine(
        static_cast<int>(blocchi.size()),
        [&](int k) {
            Blocco& b = blocchi[static_cast<size_t>(k)];
            auto estendi = [&b](cPointR p) {
                b.lo = cPointR(std::min(b.lo.x, p.x), std::min(b.lo.y, p.y));
                b.hi = cPointR(std::max(b.hi.x, p.x), std::max(b.hi.y, p.y));
            };
            const size_t fine = std::min(n, (static_cast<size_t>(k) + 1) * BLOCCO);
            for (size_t j = static_cast<size_t>(k) * BLOCCO; j < fine; j++) {
                const cTraiettoria& t = Traiettorie[j];
                if (t.N3D() == 0 || t.Esito == ESITO_NON_CALCOLATA)
                    continue;
                b.qualcuna = true;
                // The plan path: the start of every arc and the end of the last.
                cPointR lo, hi, primo, ultimo;
                t.Parabole3D.Percorso(lo, hi, primo, ultimo);
                estendi(lo);
                estendi(hi);
                estendi(ultimo);
                if (!(primo && ultimo))
                    b.versi.push_back((ultimo - primo).Vers());
            }
        },
        [&](int k) {
            const Blocco& b = blocchi[static_cast<size_t>(k)];
            lo = cPointR(std::min(lo.x, b.lo.x), std::min(lo.y, b.lo.y));
            hi = cPointR(std::max(hi.x, b.hi.x), std::max(hi.y, b.hi.y));
            qualcuna = qualcuna || b.qualcuna;
            for (const cPointR& v : b.versi)
                somma = somma + v;
            std::vector<cPointR>().swap(blocchi[static_cast<size_t>(k)].versi);
        });
    if (angolo != nullptr)
        *angolo = std::atan2(somma.y, somma.x) + kPi / 2.0;
    if (!qualcuna)
        return cPoligono();
    return cPoligono(lo - cPointR(0.5, 0.5), hi + cPointR(0.5, 0.5));
}
