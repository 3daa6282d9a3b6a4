#pragma once
// A test fixture for the 3D terrain: the project objects of ProgettoTest plus the terrain model,
// the contour lines traced on request, the model options and the material areas, set to an
// empty 3D project whose extents hold everything, and emptied again afterwards. Helpers build
// small meshes directly (nodes and elements) and check the invariants of a mesh.

#include "ProgettoTest.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Faccia3D.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <random>
#include <utility>
#include <vector>

// A polyline through the points, as given.
inline cPolilinea Linea(std::initializer_list<cPointR> p)
{
    cPolilinea l;
    for (const cPointR& q : p)
        l.AddF(q);
    return l;
}

// The points of a polyline.
inline std::vector<cPointR> PuntiDi(const cPolilinea& l)
{
    return std::vector<cPointR>(l.Data(), l.Data() + l.NPoint());
}

inline cFaccia3D Faccia(cPoint3D a, cPoint3D b, cPoint3D c)
{
    cFaccia3D f;
    f.Vertici[0] = a;
    f.Vertici[1] = b;
    f.Vertici[2] = c;
    return f;
}

class Terreno3DTest : public ProgettoTest {
public:
    void SetUp() override
    {
        ProgettoTest::SetUp();
        Svuota();
        Des.TipoAnalisi = 1;
        Est.Min = cPointR(-1000.0, -1000.0);
        Est.Max = cPointR(1000.0, 1000.0);
    }
    void TearDown() override
    {
        Svuota();
        ProgettoTest::TearDown();
    }

    static void Svuota()
    {
        Profilo3D.Delete();
        Profilo3D.Contorno.Delete();
        Profilo3D.LimiteInf = Profilo3D.LimiteSup = cPoint3D();
        CurveLivPQ.Delete();
        OpzMod = cOpzModello();
        PolMat.Delete();
        azzera_mesh = 0;
    }

    // Replaces the mesh: nodes, then elements by node triples (neighbours -1, frames and ranges
    // set), and the limits.
    static void Mesh(std::initializer_list<cPoint3D> nodi, std::initializer_list<std::array<int, 3>> triangoli)
    {
        Profilo3D.Nodi.Delete();
        for (const cPoint3D& p : nodi)
            Profilo3D.Nodi.Add(p);
        Profilo3D.Elementi.Delete();
        Profilo3D.Elementi.Resize(static_cast<int>(triangoli.size()));
        int k = 0;
        for (const auto& t : triangoli) {
            cElemento& e = Profilo3D.Elementi[k++];
            e.NVertici = 3;
            for (int v = 0; v < 3; ++v) {
                e.Nodi[v] = t[static_cast<size_t>(v)];
                e.Adiacenti[v] = -1;
            }
            e.SetGeometria();
            e.SetCaratteristicheMat(0);
        }
        Profilo3D.SetLimiti();
    }

    // Spot heights on an nx x ny grid of step passo from o, z = f(x, y).
    template <class F>
    static void Griglia(int nx, int ny, double passo, cPointR o, F f)
    {
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const cPointR p = o + cPointR(i * passo, j * passo);
                Profilo3D.Punti.Add(cPoint3D(p, f(p.x, p.y)));
            }
    }

    // Random spot heights in the square [o, o + lato].
    static void PuntiCasuali(int n, uint64_t seme, double lato, cPointR o = cPointR())
    {
        std::mt19937_64 rng(seme);
        auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
        for (int i = 0; i < n; ++i) {
            const cPointR p = o + cPointR(u() * lato, u() * lato);
            Profilo3D.Punti.Add(cPoint3D(p, 100.0 + 10.0 * u()));
        }
    }

    // Neighbours symmetric and across the same two nodes, every directed edge in one element
    // only, every undirected edge in at most two.
    static void VerificaAdiacenze()
    {
        const Lista<cElemento>& el = Profilo3D.Elementi;
        std::map<std::pair<int, int>, int> lati;
        for (int i = 0; i < el.count; ++i) {
            const cElemento& e = el[i];
            for (int k = 0; k < 3; ++k) {
                const int a = e.Nodi[k], b = e.Nodi[(k + 1) % 3];
                const std::pair<int, int> lato(a, b);
                ASSERT_EQ(++lati[lato], 1) << "element " << i << " repeats a directed edge";
                const int j = e.Adiacenti[k];
                if (j < 0)
                    continue;
                ASSERT_LT(j, el.count);
                const cElemento& o = el[j];
                bool ritorno = false;
                for (int h = 0; h < 3; ++h)
                    if (o.Adiacenti[h] == i && o.Nodi[h] == b && o.Nodi[(h + 1) % 3] == a)
                        ritorno = true;
                ASSERT_TRUE(ritorno) << "elements " << i << " and " << j << " are not mutual neighbours";
            }
        }
    }
};
