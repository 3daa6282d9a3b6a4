#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::Vertici;
using aiuti::kQuadrato;

// Records that name their vertex; a vertex inserted later has a zeroed record.
void MarcaRecord(cPoligono& p)
{
    p.SetDatiVertici(1);
    for (int i = 0; i < p.NPoint(); ++i)
        p.DatiVertice(i).punto = p[i];
}

void ExpectRecordSeguonoVertici(const cPoligono& p)
{
    ASSERT_TRUE(p.HasDatiVertici());
    for (int i = 0; i < p.NPoint(); ++i) {
        const cPointR r = p.DatiVertice(i).punto;
        EXPECT_TRUE(r == p[i] || r == cPointR(0, 0)) << "record of vertex " << i;
    }
}

} // namespace

// ================================================================ lookups

TEST(PoligonoLookup, NearestSideHasNoDistanceLimit)
{
    const cPoligono q = Pol(kQuadrato);
    struct Caso {
        cPointR p;
        int aperti;
        int lato;
        double dist;
    };
    const Caso casi[] = {
        {{0.5, -3}, 0, 0, 3.0},
        {{2, 2}, 0, -1, 1e20},
        {{0.1, 0.5}, 0, 3, 0.1},
        {{0.1, 0.5}, 1, 0, 0.5},   // the closing side is left out; the first of equals wins
        {{0.5, 0.5}, 4, -1, 1e20},
    };
    for (const Caso& c : casi) {
        double d = -1;
        EXPECT_EQ(q.GetLato(c.p, &d, c.aperti), c.lato) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(d, c.dist, 1e-12);
    }
}

TEST(PoligonoLookup, PointOnTheOutlineReportsSideOrVertex)
{
    const cPoligono q = Pol(kQuadrato);
    struct Caso {
        cPointR p;
        int indice;
        int vertice;
    };
    const Caso casi[] = {
        {{1, 0.5}, 1, 0},
        {{1, 1 + 5e-7}, 2, 1},
        {{0, 0}, 0, 1},
        {{0.5, 1e-7}, 0, 0},
        {{0.5, 2e-6}, -1, 0},
    };
    for (const Caso& c : casi) {
        int v = -1;
        EXPECT_EQ(q.PuntoLato(c.p, v), c.indice) << c.p.x << "," << c.p.y;
        EXPECT_EQ(v, c.vertice) << c.p.x << "," << c.p.y;
    }
}

TEST(PoligonoLookup, VertexSearchesAndTheirMissingValues)
{
    const cPoligono q = Pol(kQuadrato);
    EXPECT_EQ(q.PuntoEsiste(cPointR(1, 1 + 5e-9)), 2);
    EXPECT_EQ(q.PuntoEsiste(cPointR(1, 1 + 2e-8)), -1);
    const double larga = 0.5;
    EXPECT_EQ(q.PuntoEsiste(cPointR(0.9, 0.9), &larga), 2);
    EXPECT_EQ(q.EsistePunto(cPointR(0, 0), 0, 1.5), 1) << "first other vertex within the tolerance";
    double d = 0;
    EXPECT_EQ(q.GetPunto(cPointR(5, 5), &d), 2);
    EXPECT_EQ(cPoligono().GetPunto(cPointR(), &d), -1);
    EXPECT_EQ(d, 1e20);
    EXPECT_TRUE(q.PuntoSucc(cPointR(0, 1)) == cPointR(0, 0));
    EXPECT_TRUE(q.PuntoPrec(cPointR(0, 0)) == cPointR(0, 1));
    EXPECT_TRUE(q.PuntoSucc(cPointR(3, 3)) == cPointR(1e20, 1e20));
    EXPECT_TRUE(q.PuntoPrec(cPointR(3, 3)) == cPointR(-1e20, -1e20));
    EXPECT_EQ(q.LatoEsiste(cPointR(0, 1), cPointR(1, 1), -1), 2);
    EXPECT_EQ(q.LatoEsiste(cPointR(0, 1), cPointR(1, 1), 2), -1);
    EXPECT_TRUE(q.ProiezioneSuLato(cPointR(0.25, 0.1)) == cPointR(0.25, 0));
    EXPECT_TRUE(q.OrtoLato(0) == cPointR(0, -1)) << "outward for a counter-clockwise outline";
    int n = 0;
    EXPECT_EQ(q.GetLatiVers(cPointR(0, -1), n), (std::vector<int>{1, 3}));
    EXPECT_EQ(n, 2);
}

TEST(PoligonoLookup, NotablePoints)
{
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct Caso {
        cPointR p;
        int codice;
        cPointR punto;
    };
    const Caso casi[] = {
        {{4.1, 3.9}, 3, {4, 4}},     // vertex 2
        {{2, 0.2}, 5, {2, 0}},       // midpoint of side 0
        {{2.1, 2}, 0, {2, 2}},       // centroid
    };
    const double toll = 0.5;
    for (const Caso& c : casi) {
        cPointR out(-9, -9);
        EXPECT_EQ(q.GetPuntoNotevole(c.p, &out, &toll), c.codice);
        EXPECT_TRUE(out == c.punto);
    }
    cPointR out(-9, -9);
    EXPECT_EQ(q.GetPuntoNotevole(cPointR(1, 1), &out, &toll), -1);
    EXPECT_TRUE(out == cPointR(-9, -9));
}

// ================================================================ validity

TEST(PoligonoValidita, OrientationAreaAndSelfCrossings)
{
    EXPECT_EQ(Pol(kQuadrato).IsValid(), 1);
    EXPECT_EQ(Pol({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).IsValid(), 0) << "clockwise";
    EXPECT_EQ(Pol({{0, 0}, {1, 0}, {0, 1e-8}}).IsValid(), 0) << "area 5e-9";
    EXPECT_EQ(Pol({{0, 0}, {1, 0}}).IsValid(), 0);

    const cPoligono farfalla = Pol({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_EQ(farfalla.Check(), 0);
    EXPECT_EQ(farfalla.PoligonoOk(), 0);
    EXPECT_EQ(Pol(kQuadrato).Check(), 1);
    EXPECT_EQ(Pol(kQuadrato).PoligonoOk(), 1);

    const cPoligono q = Pol(kQuadrato);
    EXPECT_EQ(q.CheckIntersezione(cPointR(0.5, 0.5), cPointR(0.5, 2)), 0);
    EXPECT_EQ(q.CheckIntersezione(cPointR(0.2, 0.5), cPointR(0.5, 0.5)), 1);
    EXPECT_EQ(q.CheckIntersezione(cPointR(1, 1), cPointR(2, 2)), 0) << "touches a vertex";
    EXPECT_EQ(q.CheckIntersezione(cPointR(1, 1), cPointR(2, 2), 1), 1) << "sides at the end skipped";
}

// ================================================================ insertion

TEST(PoligonoInserimento, PointOnTheNearestSide)
{
    cPoligono q = Pol(kQuadrato);
    MarcaRecord(q);
    int k = -5;
    EXPECT_EQ(q.AddPointLato(cPointR(0.5, 0.001), &k), 5);
    EXPECT_EQ(k, 1);
    EXPECT_TRUE(q[1] == cPointR(0.5, 0.001));
    ExpectRecordSeguonoVertici(q);
    EXPECT_TRUE(q.DatiVertice(2).punto == cPointR(1, 0));

    cPoligono r = Pol(kQuadrato);
    const double toll = 0.6;
    EXPECT_EQ(r.AddPointLato(cPointR(0.5, 0.001), &k, &toll), 0);
    EXPECT_EQ(k, 1) << "a tie goes to the side's second vertex";
    EXPECT_EQ(r.AddPointLato(cPointR(0.2, 0.001), &k, &toll), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(r.AddPointLato(cPointR(1, 1), &k), 0);
    EXPECT_EQ(k, 2) << "a vertex is reported, not inserted";
    EXPECT_EQ(r.AddPointLato(cPointR(3, 3), &k), 0);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(r.NPoint(), 4);

    cPoligono s = Pol(kQuadrato);
    EXPECT_EQ(s.AddPointLato(cPointR(0, 0.5)), 5);
    EXPECT_TRUE(s[4] == cPointR(0, 0.5)) << "the closing side appends";
}

TEST(PoligonoInserimento, PointMovedOntoASideWithinTheTolerance)
{
    cPoligono q = Pol(kQuadrato);
    int k = -5;
    EXPECT_EQ(q.AddPointToLato(cPointR(0.6, 0.3), 0.2, 0, &k), 0);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(q.AddPointToLato(cPointR(0.6, 0.08), 0.1, 0, &k), 5);
    EXPECT_EQ(k, 1);
    EXPECT_NEAR(q[1].x, std::hypot(0.6, 0.08), 1e-15) << "keeps its distance from the side's start";
    EXPECT_EQ(q[1].y, 0.0);

    cPoligono r = Pol(kQuadrato);
    LPointR l;
    l.Add(cPointR(1.01, 0.5));
    l.Add(cPointR(0.5, 0.99));
    l.Add(cPointR(0.5, 0.5));
    EXPECT_EQ(r.AddPointsToLati(l, 0.05), 6);
}

TEST(PoligonoInserimento, MidpointsOfSides)
{
    cPoligono q = Pol(kQuadrato);
    q.InsertPoint(cPointR(0.5, 0.2));
    EXPECT_EQ(Vertici(q), (Punti{{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}));
    q.InsertPoint(cPointR(5, 5));
    EXPECT_EQ(q.NPoint(), 5) << "no side: nothing inserted";
    q.InsertMidLato(4);
    EXPECT_TRUE(q[5] == cPointR(0, 0.5));

    cPoligono t = Pol({{0, 0}, {2, 0}, {0, 2}});
    MarcaRecord(t);
    t.InsertMidPoint();
    EXPECT_EQ(Vertici(t), (Punti{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {0, 1}}));
    ExpectRecordSeguonoVertici(t);
    EXPECT_TRUE(t.DatiVertice(4).punto == cPointR(0, 2));
}

TEST(PoligonoInserimento, VerticesOfAnotherPolygonOnTheSides)
{
    cPoligono grande = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const cPoligono piccolo = Pol({{4, 1}, {5, 1}, {5, 2}, {4, 2}});
    EXPECT_EQ(grande.AddPointLati(piccolo), 2);
    EXPECT_EQ(Vertici(grande), (Punti{{0, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 4}, {0, 4}}));
}

TEST(PoligonoInserimento, AppendUnlessNearTheEnds)
{
    cPoligono p;
    EXPECT_EQ(p.AddPoint(cPointR(0, 0), 0.1), 1);
    EXPECT_EQ(p.AddPoint(cPointR(1, 0), 0.1), 2);
    EXPECT_EQ(p.AddPoint(cPointR(1.05, 0), 0.1), 0) << "near the last vertex";
    EXPECT_EQ(p.AddPoint(cPointR(1, 1), 0.1), 3);
    EXPECT_EQ(p.AddPoint(cPointR(0.05, 0), 0.1), 0) << "near vertex 0";
    EXPECT_EQ(p.AddPoint(cPointR(1, 1), 0.0), 0) << "tolerance 0: the last vertex again";
    EXPECT_EQ(p.AddPoint(cPointR(1, 0), 0.0), 4);
    EXPECT_EQ(p.AddPointCheck(cPointR(1, 0)), 0);
    EXPECT_EQ(p.AddPointCheck(cPointR(0, 2)), 5);
}

// ================================================================ drawing an outline point by point

TEST(PoligonoClosed, OutlineClosesOnItsFirstPointInEitherOrientation)
{
    struct Caso {
        Punti punti;
        Punti atteso;
    };
    const Caso casi[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kQuadrato},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.005, 0}}, kQuadrato},
    };
    for (const Caso& c : casi) {
        cPoligono p;
        std::vector<int> r;
        for (const cPointR& v : c.punti)
            r.push_back(p.Closed(v, 0.01));
        EXPECT_EQ(r, (std::vector<int>{0, 0, 0, 0, 1}));
        EXPECT_EQ(Vertici(p), c.atteso);
    }
}

TEST(PoligonoClosed, CrossingOfTheFirstSideClosesTheOutline)
{
    cPoligono p;
    std::vector<int> r;
    for (const cPointR& v : Punti{{0, 0}, {2, 0}, {2, 2}, {0.5, 2}, {0.5, -1}})
        r.push_back(p.Closed(v, 0.001));
    EXPECT_EQ(r, (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(Vertici(p), (Punti{{0.5, 0}, {2, 0}, {2, 2}, {0.5, 2}}));
}

TEST(PoligonoClosed, PointAtExactlyTheToleranceClosesWithoutBeingKept)
{
    cPoligono p;
    for (const cPointR& v : Punti{{0, 0}, {1, 0}, {1, 1}})
        EXPECT_EQ(p.Closed(v, 0.5), 0);
    EXPECT_EQ(p.Closed(cPointR(0, 0.5), 0.5), 1);
    EXPECT_EQ(Vertici(p), (Punti{{0, 0}, {1, 0}, {1, 1}}));
}

// ================================================================ removal

TEST(PoligonoRimozione, VerticesGoWithTheirRecords)
{
    cPoligono p = Pol({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    MarcaRecord(p);
    EXPECT_EQ(p.Delete(cPointR(1, 0)), 1);
    EXPECT_EQ(p.Delete(cPointR(7, 7)), 0);
    EXPECT_EQ(p.DelPos(3), 1);
    EXPECT_EQ(p.DelPos(3), 0) << "index beyond the last vertex";
    EXPECT_EQ(p.DelPos(-1), 0);
    EXPECT_EQ(Vertici(p), (Punti{{0, 0}, {2, 0}, {2, 1}}));
    ExpectRecordSeguonoVertici(p);
}

TEST(PoligonoRimozione, StraightRunsSpikesAndDuplicates)
{
    struct Caso {
        const char* nome;
        Punti punti;
        Punti lati;     // after EliminaPuntiLati
        Punti inutili;  // after EliminaPuntiInutili
    };
    const Caso casi[] = {
        {"vertex on a straight run",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 1}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"spike",
         {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {2, 1}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 1}, {2, 1}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"two straight vertices in a row",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
         {{0, 0}, {3, 0}, {3, 1}},
         {{0, 0}, {3, 0}, {3, 1}}},
    };
    for (const Caso& c : casi) {
        cPoligono a = Pol(c.punti);
        MarcaRecord(a);
        a.EliminaPuntiLati(0, nullptr);
        EXPECT_EQ(Vertici(a), c.lati) << c.nome;
        ExpectRecordSeguonoVertici(a);
        cPoligono b = Pol(c.punti);
        b.EliminaPuntiInutili();
        EXPECT_EQ(Vertici(b), c.inutili) << c.nome;
    }
    cPoligono tenuto = Pol({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    const cPointR tieni(1, 1e-7);
    tenuto.EliminaPuntiLati(1, &tieni);
    EXPECT_EQ(tenuto.NPoint(), 5) << "a listed point stays";
}

TEST(PoligonoRimozione, CoincidentVerticesKeepTheLaterCopy)
{
    cPoligono p = Pol({{0, 0}, {1, 0}, {1, 0.000001}, {1, 1}});
    MarcaRecord(p);
    EXPECT_EQ(p.EliminaPuntiCoincidenti(), 1);
    EXPECT_EQ(Vertici(p), (Punti{{0, 0}, {1, 0.000001}, {1, 1}}));
    ExpectRecordSeguonoVertici(p);
    EXPECT_EQ(p.EliminaPuntiCoincidenti(), 0);
}

TEST(PoligonoRimozione, LeadingTailAndDoubledSides)
{
    const cPointR A(0, 0), B(1, 0), C(2, 1), D(1, 2);
    cPoligono p = Pol({A, B, C, D, B});
    EXPECT_EQ(p.Clear(), 1);
    EXPECT_EQ(Vertici(p), (Punti{C, D, B}));
    cPoligono chiuso = Pol({A, B, C, A});
    chiuso.Clear();
    EXPECT_EQ(Vertici(chiuso), (Punti{B, C, A})) << "the repeated first point leaves the front";
    cPoligono semplice = Pol({A, B, C});
    semplice.Clear();
    EXPECT_EQ(semplice.NPoint(), 3);

    // A square with a side to (3,0) walked there and back.
    cPoligono d = Pol({{0, 0}, {1, 0}, {3, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(d.Pulisci(), 1);
    EXPECT_EQ(Vertici(d), (Punti{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}
