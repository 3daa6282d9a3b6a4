#pragma once
// Small projects for the engine and run tests: profiles with given ranges, barriers and
// release positions, and the reset of the project objects the run reads and writes.

#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_IdFile.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Relazione.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_Errori.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace prova {

// Ranges of one profile side: (min, max) of Kn, Kt and the friction angle in degrees.
struct Ranges {
    cPointR kn{0.4, 0.4};
    cPointR kt{0.85, 0.85};
    cPointR phi{35.0, 35.0};
};

// A profile through the points, every side with the same ranges.
inline cProfilo Pendio(const std::vector<cPointR>& punti, Ranges r = {})
{
    cProfilo p(cPointR(-1e4, -1e4), cPointR(1e4, 1e4));
    cPolilinea pl;
    for (const cPointR& q : punti)
        pl.AddF(q);
    p.Punti = pl;
    const int n = pl.NPoint();
    p.Materiali.assign(static_cast<size_t>(n), 0);
    p.Kn.Realloc(n);
    p.Kt.Realloc(n);
    p.Phi.Realloc(n);
    for (int i = 0; i + 1 < n; i++) {
        p.Kn[i] = r.kn;
        p.Kt[i] = r.kt;
        p.Phi[i] = r.phi;
    }
    return p;
}

inline cProfilo Pendio(std::initializer_list<cPointR> punti, Ranges r = {})
{
    return Pendio(std::vector<cPointR>(punti), r);
}

inline cBarriera Barriera(double x, double altezza, double kr, double inclinazione = 0.0,
                          double rmel = 0.0, double rsel = 0.0)
{
    cBarriera b(x);
    b.Altezza = altezza;
    b.Kr = kr;
    b.Inclinazione = inclinazione;
    b.Rmel = rmel;
    b.Rsel = rsel;
    return b;
}

// A grid position at (x, z) with velocity (vx, vz) and block weight peso.
inline cPosizione Posizione(double x, double z, double vx = 0.0, double vz = 0.0,
                            double peso = 100.0)
{
    cPosizione p;
    p.Punto = cPoint3D(x, 0.0, z);
    p.Velocita = cPoint3D(vx, 0.0, vz);
    p.Masso.Peso = peso;
    return p;
}

// Every project object the run touches back to its defaults.
inline void AzzeraProgetto()
{
    Des = cDescrittore();
    Est = cDimensioni();
    OpzAna = cOpzAnalisi();
    Norma.Init();
    ::Profilo = cProfilo();
    gPosMassi.Delete();
    RisCM.Azzera();
    RisCM = cRisultati();
    RisBarriere.Delete();
    RisBarriere3D.Delete();
    opzrel.Disegni.Delete();
    FreeError();
}

// The run tests' project: a 45-degree slope onto a plain with a barrier on it, and one grid
// release position above the crest launching nx x nz blocks.
inline void PendioConBarriera(int nx, int nz)
{
    AzzeraProgetto();
    Est.Min = {0, 0};
    Est.Max = {100, 60};
    ::Profilo = Pendio({{0, 50}, {50, 0}, {100, 0}}, Ranges{{0.3, 0.4}, {0.75, 0.85}, {30, 35}});
    ::Profilo.Barriere.push_back(Barriera(55, 4, 0.3, 0, 50, 30));
    cPosizione p = Posizione(5, 52, 1, 0);
    p.NPassi[0] = nx - 1;
    p.Passi = cPoint3D(2, 0, 0);
    p.NPassiV[2] = nz - 1;
    p.PassiV = cPoint3D(0, 0, 1);
    gPosMassi.Add(p);
}

// A flight arc from P with velocity V over time dt from t0, with the curve the engine gives it.
inline cParabola Volo(cPointR P, cPointR V, double t0, double dt)
{
    constexpr double g = GRAVITA;
    cParabola a;
    a.P0 = P;
    a.V0 = V;
    a.t0 = t0;
    a.t1 = t0 + dt;
    a.V1 = cPointR(V.x, V.y - g * dt);
    a.P1 = cPointR(P.x + V.x * dt, P.y + V.y * dt - 0.5 * g * dt * dt);
    a.a2 = -0.5 * g / (V.x * V.x);
    a.a1 = V.y / V.x + g * P.x / (V.x * V.x);
    a.a0 = P.y - V.y / V.x * P.x - 0.5 * g * (P.x / V.x) * (P.x / V.x);
    return a;
}

// The whole content of an open file.
inline std::vector<unsigned char> Contenuto(FILE* f)
{
    std::fseek(f, 0, SEEK_END);
    std::vector<unsigned char> b(static_cast<size_t>(std::ftell(f)));
    std::rewind(f);
    b.resize(std::fread(b.data(), 1, b.size(), f));
    return b;
}

// The version date of the data file being read, for the life of the object.
class VersioneFile {
public:
    explicit VersioneFile(int32_t v) : prima_(IdFile.versione) { IdFile.versione = v; }
    ~VersioneFile() { IdFile.versione = prima_; }
    VersioneFile(const VersioneFile&) = delete;
    VersioneFile& operator=(const VersioneFile&) = delete;

private:
    int32_t prima_;
};

// Bit-for-bit equality of two arcs.
inline bool StessiBit(const cParabola& a, const cParabola& b)
{
    const double va[] = {a.P0.x, a.P0.y, a.P1.x, a.P1.y, a.a0, a.a1, a.a2,
                         a.t0,   a.t1,   a.V0.x, a.V0.y, a.V1.x, a.V1.y};
    const double vb[] = {b.P0.x, b.P0.y, b.P1.x, b.P1.y, b.a0, b.a1, b.a2,
                         b.t0,   b.t1,   b.V0.x, b.V0.y, b.V1.x, b.V1.y};
    return std::memcmp(va, vb, sizeof va) == 0 && a.TipoMoto == b.TipoMoto;
}

// Bit-for-bit equality of two trajectories (arcs, scalars, outcome, first barrier).
inline bool StessiBit(const cTraiettoria& a, const cTraiettoria& b)
{
    if (a.N2D() != b.N2D() || a.Esito != b.Esito || a.Posizione != b.Posizione ||
        a.Barriera != b.Barriera || a.ArcoBarriera != b.ArcoBarriera)
        return false;
    const double va[] = {a.Massa, a.Tempo, a.Xmax, a.Xmin};
    const double vb[] = {b.Massa, b.Tempo, b.Xmax, b.Xmin};
    if (std::memcmp(va, vb, sizeof va) != 0)
        return false;
    const std::vector<cParabola> pa = a.Archi2D(), pb = b.Archi2D();
    for (size_t k = 0; k < pa.size(); k++)
        if (!StessiBit(pa[k], pb[k]))
            return false;
    return true;
}

} // namespace prova
