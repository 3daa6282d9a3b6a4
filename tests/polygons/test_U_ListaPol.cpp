#include "polygons/U_ListaPol.h"

#include "Aiuti.h"
#include "platform/U_Diagnostica.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using aiuti::Pol;
using aiuti::Punti;
using vstest::Stream;

cSegmento Seg(double x1, double y1, double x2, double y2) { return cSegmento(cPointR(x1, y1), cPointR(x2, y2)); }

cPoligono Quadrato(double x, double y, double l = 1.0) { return Pol({{x, y}, {x + l, y}, {x + l, y + l}, {x, y + l}}); }

using aiuti::ExpectLati;

using aiuti::ExpectPunti;

// ================================================================ polygon list
TEST(ListaPol, ContainerMembers)
{
    ListaPol l;
    const cPoligono A = Quadrato(0, 0), B = Quadrato(5, 0), C = Quadrato(9, 9), D = Quadrato(-3, 2);
    l.Add(A);
    l.Add(B);
    l.Add(std::make_unique<cPoligono>(C));
    EXPECT_EQ(l.AddPos(D, 1), 4);
    EXPECT_EQ(*l[0] == A, 1);
    EXPECT_EQ(*l[1] == D, 1);
    EXPECT_EQ(*l[2] == C, 1);
    EXPECT_EQ(*l[3] == B, 1);
    EXPECT_EQ(l.Esiste(C), 2);
    EXPECT_EQ(l.Delete(Quadrato(40, 40)), -1);
    EXPECT_EQ(l.Delete(C), 3);
    EXPECT_EQ(l.Esiste(C), -1);
    // AddLista with check skips polygons already there, also those added in the same call.
    ListaPol altra;
    altra.Add(A);
    altra.Add(C);
    altra.Add(C);
    EXPECT_EQ(l.AddLista(altra, 1), 4);
    EXPECT_EQ(l.AddLista(altra, 0), 7);
    // Copies are deep.
    ListaPol copia(l);
    (*l[0])[0] = cPointR(-9, -9);
    EXPECT_EQ(*copia[0] == A, 1);
}

TEST(ListaPol, IncidencesRebuildThePolygons)
{
    ListaPol l;
    l.Add(Pol({{0, 0}, {1, 0}, {0, 1}}));
    l.Add(Pol({{1, 0}, {1, 1}, {0, 1}}));
    LPointR P;
    P.Add(cPointR(7, 7));   // replaced
    const std::vector<std::vector<int>> inc = l.IncidenzePoligoni(P);
    ExpectPunti(P, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(inc, (std::vector<std::vector<int>>{{0, 1, 2, -1}, {1, 3, 2, -1}}));

    const ListaPol r(2, P, inc, -1);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(*r[0] == *l[0], 1);
    EXPECT_EQ(*r[1] == *l[1], 1);
    EXPECT_EQ(ListaPol(1, P, inc, 2)[0]->NPoint(), 2);

    // A list naming a point that does not exist is reported and its polygon left out.
    RecordingDiagnostics diag;
    const ListaPol cattiva(2, P, {{0, 1, 9, -1}, {1, 3, 2, -1}}, -1);
    EXPECT_EQ(cattiva.count, 1);
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST(ListaPol, SidesAndOuterBoundary)
{
    ListaPol l;
    l.Add(Quadrato(0, 0));
    l.Add(Quadrato(1, 0));
    EXPECT_EQ(l.Segmenti(0).count, 8);
    EXPECT_EQ(l.Segmenti(1).count, 7);
    ExpectLati(l.SegmentiEsterni(), {Seg(0, 0, 1, 0), Seg(1, 1, 0, 1), Seg(0, 1, 0, 0), Seg(1, 0, 2, 0),
                                     Seg(2, 0, 2, 1), Seg(2, 1, 1, 1)});
    int lato = -2;
    EXPECT_EQ(l.SegmentoEsiste(Seg(1, 0.2, 1, 0.7), &lato), 1);
    EXPECT_EQ(lato, 1);
    EXPECT_EQ(l.SegmentoEsiste(Seg(0.5, 0.2, 0.5, 0.7), &lato), 0);
    EXPECT_EQ(lato, -1);
    ExpectPunti(l.Punti(1), {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}});
    EXPECT_EQ(l.Punti(0).count, 8);

    // Removing the polygons' sides from a segment list.
    ListaSeg s;
    for (const cSegmento& x : {Seg(1, 0, 1, 1), Seg(5, 5, 6, 6), Seg(0, 0, 1, 0), Seg(0, 0.5, 0, 0.7)})
        s.Add(x);
    ListaSeg t = s;
    EXPECT_EQ(t.ElimiminaLatiPoligoni(l, 1, 0), 2);
    ExpectLati(t, {Seg(5, 5, 6, 6), Seg(0, 0.5, 0, 0.7)});
    t = s;
    EXPECT_EQ(t.ElimiminaLatiPoligoni(l, 1, -1), 2);
    t = s;
    EXPECT_EQ(t.ElimiminaLatiPoligoni(l, 1, -2), 0);
    t = s;
    EXPECT_EQ(t.ElimiminaLatiPoligoni(l, 0, 0), 3);
    ExpectLati(t, {Seg(5, 5, 6, 6)});
}

TEST(ListaPol, ContainingPolygonAreaAndOrder)
{
    ListaPol l;
    l.Add(Quadrato(0, 0, 10));
    l.Add(Quadrato(6, 6, 2));
    EXPECT_EQ(l.GetPoligono({7, 7}) == *l[1], 1);
    EXPECT_EQ(l.GetPoligono({2, 2}) == *l[0], 1);
    EXPECT_EQ(l.GetPoligono({20, 2}).NPoint(), 0);
    EXPECT_EQ(ListaPol().GetPoligono({0, 0}).NPoint(), 0);
    ListaPol affiancati;
    affiancati.Add(Quadrato(0, 0, 2));
    affiancati.Add(Quadrato(2, 0, 4));
    EXPECT_EQ(affiancati.GetPoligono({2, 1}) == *affiancati[0], 1);

    cPointR g;
    EXPECT_NEAR(affiancati.Area(&g), 20.0, 1e-12);
    EXPECT_NEAR(g.x, (4 * 1 + 16 * 4) / 20.0, 1e-12);
    g = cPointR(5, 5);
    EXPECT_EQ(ListaPol().Area(&g), 0.0);
    EXPECT_EQ(g, cPointR(0, 0));

    // Triangles whose centroids are (1, 5), (1, 2) and (0, 9).
    auto triangolo = [](cPointR c) { return Pol({c + cPointR(-1, -1), c + cPointR(2, -1), c + cPointR(-1, 2)}); };
    struct Caso {
        int modo;
        std::vector<int> ordine;
    };
    for (const Caso& c : {Caso{0, {2, 1, 0}}, Caso{1, {1, 0, 2}}, Caso{2, {1, 0, 2}}, Caso{7, {0, 1, 2}}}) {
        const cPointR centri[3] = {{1, 5}, {1, 2}, {0, 9}};
        ListaPol o;
        for (const cPointR& x : centri)
            o.Add(triangolo(x));
        o.Ordina(c.modo);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(*o[k] == triangolo(centri[c.ordine[static_cast<size_t>(k)]]), 1) << c.modo << " " << k;
    }
}

TEST(ListaPol, PlacingPointsOnSides)
{
    ListaPol l;
    l.Add(Quadrato(0, 0, 2));
    l.Add(Quadrato(2, 0, 2));
    LPointR p;
    for (cPointR x : {cPointR(2, 1), cPointR(1, 0), cPointR(2, 2), cPointR(9, 9), cPointR(1, 1), cPointR(9, 9)})
        p.Add(x);
    Lista<int> posti, fuori;
    const LPointR rimasti = l.AddPoints(p, 1e-6, &posti, &fuori);
    ExpectPunti(rimasti, {{9, 9}, {1, 1}});
    EXPECT_EQ(std::vector<int>(posti.begin(), posti.end()), (std::vector<int>{0, 1}));
    EXPECT_EQ(std::vector<int>(fuori.begin(), fuori.end()), (std::vector<int>{3, 4, 5}));
    // A shared side gets the point in the first polygon only.
    EXPECT_EQ(l[0]->NPoint(), 6);
    EXPECT_EQ(l[1]->NPoint(), 4);
    EXPECT_EQ(ListaPol().AddPoints(p, 1e-6).count, 0);

    ListaPol m;
    m.Add(Quadrato(0, 0, 2));
    m.Add(Quadrato(2, 0, 2));
    // Here every polygon takes the points on its own sides: (2, 1) goes into both.
    EXPECT_EQ(m.AddPointsToLati(p, 1e-6), 3);
    EXPECT_EQ(m[1]->NPoint(), 5);
}

// Squares of a grid on projected coordinates, some repeated, so that vertices and sides are
// shared many times; the hashed searches must give the plain ones' results.
ListaPol Griglia(int n, bool indici)
{
    std::mt19937 g(3);
    std::uniform_int_distribution<int> caso(0, 9);
    ListaPol l;
    l.UsaIndici = indici;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = 512000 + 0.5 * i, y = 5123000 + 0.5 * j;
            if (caso(g) == 0)
                continue;
            if (caso(g) < 3)
                l.Add(Pol({{x, y}, {x + 0.5, y}, {x, y + 0.5}}));
            else
                l.Add(Pol({{x, y}, {x + 0.5, y}, {x + 0.5, y + 0.5}, {x, y + 0.5}}));
            if (caso(g) == 0)
                l.Add(*l.Last());
        }
    return l;
}

TEST(ListaPol, HashedSearchesMatchThePlainScans)
{
    const ListaPol veloce = Griglia(25, true);
    const ListaPol piano = Griglia(25, false);
    LPointR pv, pp;
    EXPECT_EQ(veloce.IncidenzePoligoni(pv), piano.IncidenzePoligoni(pp));
    ASSERT_EQ(pv.count, pp.count);
    for (int i = 0; i < pv.count; ++i)
        ASSERT_EQ(pv[i], pp[i]);
    EXPECT_GT(pv.count, 500);
    const LPointR a = veloce.Punti(1), b = piano.Punti(1);
    ASSERT_EQ(a.count, b.count);
    for (int i = 0; i < a.count; ++i)
        ASSERT_EQ(a[i], b[i]);
    for (const auto& [x, y] : {std::pair(veloce.Segmenti(1), piano.Segmenti(1)),
                               std::pair(veloce.SegmentiEsterni(), piano.SegmentiEsterni())}) {
        ASSERT_EQ(x.count, y.count);
        for (int i = 0; i < x.count; ++i)
            ASSERT_TRUE(x[i]->P1 == y[i]->P1 && x[i]->P2 == y[i]->P2) << i;
    }
}

// ================================================================ 3D polygon list
cPoligono3D Faccia(std::initializer_list<cPoint3D> p)
{
    const std::vector<cPoint3D> v(p);
    return cPoligono3D(v.data(), static_cast<int>(v.size()));
}

TEST(ListaPol3D, OuterBoundaryOfFacesSharingASide)
{
    // Two coplanar squares oriented the same way: their common side runs both ways.
    ListaPol3D l;
    l.Add(Faccia({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}));
    l.Add(Faccia({{1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(l.Segmenti().count, 8);
    const Lista<cSegmento3D> esterni = l.SegmentiEsterni();
    ASSERT_EQ(esterni.count, 6);
    for (const cSegmento3D& s : esterni)
        EXPECT_FALSE(s.P1.x == 1.0 && s.P2.x == 1.0) << "the shared side is inner";
    ListaPol3D piano = l;
    piano.UsaIndici = false;
    EXPECT_EQ(piano.SegmentiEsterni().count, 6);

    Lista<cPoint3D> P;
    const std::vector<std::vector<int>> inc = l.IncidenzePoligoni(P);
    EXPECT_EQ(P.count, 6);
    EXPECT_EQ(inc, (std::vector<std::vector<int>>{{0, 1, 2, 3, -1}, {1, 4, 5, 2, -1}}));
    Lista<cPoint3D> Q;
    EXPECT_EQ(piano.IncidenzePoligoni(Q), inc);
    const ListaPol3D r(2, P, inc, -1);
    EXPECT_EQ(*r[1] == *l[1], 1);

    const Lista<cPoint3D> ordinati = l.Punti(1, 1);
    ASSERT_EQ(ordinati.count, 6);
    EXPECT_EQ(ordinati[0], cPoint3D(0, 0, 1));
    EXPECT_EQ(ordinati[1], cPoint3D(0, 1, 1));
    EXPECT_EQ(ordinati[5], cPoint3D(2, 1, 1));
    EXPECT_EQ(l.Punti(0, 0).count, 8);
}

TEST(ListaPol3D, ContainingFaceAreaAndOrder)
{
    ListaPol3D l;
    l.Add(Faccia({{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}}));
    l.Add(Faccia({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}));
    EXPECT_EQ(l.GetPoligono({1, 1, 0}) == *l[1], 1);
    EXPECT_EQ(l.GetPoligono({1, 1, 5}) == *l[0], 1);
    EXPECT_EQ(l.GetPoligono({1, 1, 2}).NPoint(), 0);
    cPoint3D g;
    EXPECT_NEAR(l.Area(&g), 20.0, 1e-12);
    EXPECT_NEAR(g.z, 1.0, 1e-12);
    g = cPoint3D(1, 1, 1);
    EXPECT_EQ(ListaPol3D().Area(&g), 0.0);
    EXPECT_EQ(g, cPoint3D(0, 0, 0));
    // Centroids (1, 1, 5) and (2, 2, 0): by z, by x, by distance from the origin.
    l.Ordina(2);
    EXPECT_EQ((*l[0])[0].z, 0.0);
    l.Ordina(0);
    EXPECT_EQ((*l[0])[0].z, 5.0);
    l.Ordina(3);
    EXPECT_EQ((*l[0])[0].z, 0.0);
}

}  // namespace
