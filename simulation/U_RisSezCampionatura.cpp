#include "simulation/U_RisSezCampionatura.h"

#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "simulation/U_RisElemento.h"

#include <algorithm>

cRisSezCampionatura SezCamp;

void cRisSezCampionatura::Azzera()
{
    std::vector<cSezCampionatura>().swap(Sezioni);
}

int cRisSezCampionatura::Add(const cSezCampionatura& s)
{
    Sezioni.push_back(s);
    return 1;
}

int cRisSezCampionatura::Add(cSezCampionatura&& s)
{
    Sezioni.push_back(std::move(s));
    return 1;
}

int cRisSezCampionatura::Add(cPolilinea& linea)
{
    linea.DividiLati(OpzCamp.Suddivisione);
    cSezCampionatura s(linea);
    if (!s.GetValoreCampionatura())
        return 0;
    Sezioni.push_back(std::move(s));
    return 1;
}

int cRisSezCampionatura::Get(cPointR p) const
{
    int r = -1;
    double best = 1e20;
    for (int i = 0; i < NPoint(); i++) {
        const double d = Sezioni[static_cast<size_t>(i)].Linea.GetDMinima(p);
        if (d < best) {
            best = d;
            r = i;
        }
    }
    return r;
}

int cRisSezCampionatura::GetSezione(cPointR p, int& sez) const
{
    sez = Get(p);
    if (sez < 0)
        return -1;
    return Sezioni[static_cast<size_t>(sez)].Linea.GetLato(p);
}

void cRisSezCampionatura::DelPos(int k)
{
    if (k < 0 || k >= NPoint())
        return;
    Sezioni.erase(Sezioni.begin() + k);
    for (size_t i = static_cast<size_t>(k); i < Sezioni.size(); i++)
        if (Sezioni[i].Automatica > 0)
            Sezioni[i].Automatica--;
}

void cRisSezCampionatura::Delete(int tutte)
{
    for (int i = NPoint() - 1; i >= 0; i--)
        if (tutte || Sezioni[static_cast<size_t>(i)].Automatica != -1)
            Sezioni.erase(Sezioni.begin() + i);
}

std::vector<cPoint3D> cRisSezCampionatura::MaxSezCampionatura(int tipo) const
{
    std::vector<cPoint3D> m(5, cPoint3D(0.0, 0.0, -1e10));
    if (tipo < 0 || tipo > 4)
        return m;
    auto prova = [&m](int k, int s, int t, double v) {
        if (v > m[static_cast<size_t>(k)].z)
            m[static_cast<size_t>(k)] = cPoint3D(s, t, v);
    };
    for (int s = 0; s < NPoint(); s++) {
        const cSezCampionatura& sez = Sezioni[static_cast<size_t>(s)];
        const int tratti = std::min(sez.NValori(), sez.Linea.NPoint()) - 1;
        for (int t = 0; t < tratti; t++) {
            const cValSezCamp& r = sez[t];
            ValoriStatistica(r, tipo, r.Nm, [&](int k, double v) { prova(k, s, t, v); });
        }
    }
    return m;
}

void cRisSezCampionatura::GetMaxSezCamp(int q, double& vmax, int tipo) const
{
    vmax = 0.0;
    if (q < 2 || q > 7) {
        vmax = 1.0;
        return;
    }
    for (const cSezCampionatura& sez : Sezioni) {
        if (sez.Linea.NPoint() < 2 || sez.NValori() == 0)
            continue;
        const cValSezCamp& W = sez.Valori.back();
        const int tratti = std::min(sez.NValori(), sez.Linea.NPoint()) - 1;
        auto tutti = [&](auto campo) {
            for (int t = 0; t < tratti; t++)
                vmax = std::max(vmax, static_cast<double>(campo(sez[t])));
        };
        if (q >= 6) {
            tutti([](const cValSezCamp& r) { return r.Nm; });
            continue;
        }
        if (tipo == 1) {
            switch (q) {
            case 2: tutti([](const cValSezCamp& r) { return r.Ecmed; }); break;
            case 3: tutti([](const cValSezCamp& r) { return r.Hmed; }); break;
            case 4: tutti([](const cValSezCamp& r) { return r.Etmed; }); break;
            default: tutti([](const cValSezCamp& r) { return r.Vmed; }); break;
            }
        } else if (tipo == 2) {
            switch (q) {
            case 2: tutti([](const cValSezCamp& r) { return r.Ecvar; }); break;
            case 3: tutti([](const cValSezCamp& r) { return r.Hvar; }); break;
            case 4: tutti([](const cValSezCamp& r) { return r.Etvar; }); break;
            default: tutti([](const cValSezCamp& r) { return r.Vvar; }); break;
            }
        } else if (tipo == 0 || tipo == 3 || tipo == 4) {
            switch (q) {
            case 2: vmax = std::max({vmax, W.Ecmax, W.EcdMEL, W.EcdSEL}); break;
            case 3: vmax = std::max({vmax, W.Hmax, W.HdMEL, W.HdSEL}); break;
            case 4:
                if (tipo == 0)
                    vmax = std::max(vmax, W.Etmax);
                break;
            default: vmax = std::max({vmax, W.Vmax, W.VdMEL, W.VdSEL}); break;
            }
        }
    }
    if (vmax < 1.0 && roundint(vmax, 10000) == 0)
        vmax = 1.0;
}

void cRisSezCampionatura::Scrivi(BinWriter& w) const
{
    w.I32(NPoint());
    for (const cSezCampionatura& s : Sezioni)
        s.Scrivi(w);
}

bool cRisSezCampionatura::Leggi(BinReader& r)
{
    int32_t n = 0;
    if (!r.I32(n))
        return false;
    std::vector<cSezCampionatura> lette;
    if (n > 0) {
        // A section takes at least its empty line, its record count and its number.
        if (!r.Fits(n, 12))
            return false;
        lette.resize(static_cast<size_t>(n));
        for (cSezCampionatura& s : lette)
            if (!s.Leggi(r))
                return false;
    }
    Sezioni = std::move(lette);
    return true;
}
