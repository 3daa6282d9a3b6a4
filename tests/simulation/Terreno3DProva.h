#pragma once
// Small 3D terrains for the engine, elaboration and run tests: spot heights triangulated as model
// generation does, every element given the same ranges, 3D barriers, and the reset of the
// project objects a 3D run reads and writes.

#include "ProgettoProva.h"
#include "model/U_Barriera3D.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisSezCampionatura.h"

#include <cmath>
#include <random>
#include <vector>

namespace prova3d {

// Every project object a 3D run touches back to its defaults, with an empty terrain and a 3D
// descriptor whose extents hold the test terrains.
inline void AzzeraProgetto3D()
{
    prova::AzzeraProgetto();
    Profilo3D.Delete();
    Profilo3D.Contorno.Delete();
    Profilo3D.LimiteInf = Profilo3D.LimiteSup = cPoint3D();
    PolMat.Delete();
    OpzCamp = cOpzCampionatura();
    OpzCamp.Automatiche = 0;
    SezCamp.Azzera();
    InitMat();
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(-1e5, -1e5);
    Est.Max = cPointR(1e5, 1e5);
}

// The same ranges (Kn, Kt, friction angle in degrees) for every element.
inline void Intervalli(cPointR kn, cPointR kt, cPointR phi)
{
    for (cElemento& e : Profilo3D.Elementi)
        e.SetRange(kn, kt, phi);
}

// Triangulates the spot heights of Profilo3D as model generation does; false without a mesh.
inline bool Genera()
{
    GeneraModello g;
    if (g.GeneraTriangoli() != 1)
        return false;
    Des.MeshGenerata = 1;
    return Profilo3D.NElementi() > 0;
}

// Spot heights on an nx x ny grid of step passo from o, z = f(x, y), with a uniform noise of
// +-rumore on every inner point; then the mesh.
template <class F>
bool Griglia(int nx, int ny, double passo, cPointR o, F f, double rumore = 0.0, uint64_t seme = 1)
{
    std::mt19937_64 rng(seme);
    std::uniform_real_distribution<double> u(-rumore, rumore);
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            const cPointR p = o + cPointR(i * passo, j * passo);
            double z = f(p.x, p.y);
            if (rumore > 0.0 && i > 0 && j > 0 && i + 1 < nx && j + 1 < ny)
                z += u(rng);
            Profilo3D.Punti.Add(cPoint3D(p, z));
        }
    return Genera();
}

// A 3D barrier along the posts, every span with these values.
inline cBarriera3D Barriera(std::initializer_list<cPointR> pali, double altezza, double kr,
                            double inclinazione = 0.0, double rmel = 1000.0, double rsel = 500.0)
{
    cBarriera3D b;
    for (const cPointR& p : pali)
        b.AddPunto(p, inclinazione, altezza, rmel, kr, rsel);
    return b;
}

} // namespace prova3d
