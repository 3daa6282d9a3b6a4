#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::Vertici;
using aiuti::kQuadrato;

} // namespace

// ================================================================ lines

TEST(PoligonoPosizione, SideOfADirectedLine)
{
    const cPointR a(0, 0);
    const cPointR b(10, 0);
    struct Caso {
        const char* nome;
        Punti punti;
        int posizione;
        int ymaxmin;
    };
    const Caso casi[] = {
        {"above", {{1, 1}, {2, 1}, {2, 2}}, 1, -1},
        {"one vertex on the line", {{1, 0}, {2, 1}, {1, 2}}, 1, -1},
        {"below", {{1, -1}, {2, -2}, {2, -1}}, -1, 0},
        {"across", {{1, -1}, {2, 1}, {1, 2}}, 0, 0},
        {"on the line", {{1, 0}, {2, 0}, {3, 0}}, -2, -1},
        {"nearly on the line", {{1, 5e-9}, {2, -5e-9}, {3, 0}}, -2, 0},
    };
    for (const Caso& c : casi) {
        const cPoligono p = Pol(c.punti);
        EXPECT_EQ(p.Posizione(a, b), c.posizione) << c.nome;
        double hi = 0;
        double lo = 0;
        EXPECT_EQ(p.YMaxMin(a, b, hi, lo), c.ymaxmin) << c.nome;
    }
    EXPECT_EQ(cPoligono().Posizione(a, b), 1);
}

TEST(PoligonoPosizione, ExtremeVerticesAlongAndAcrossALine)
{
    const cPoligono p = Pol({{1, 2}, {4, -1}, {6, 3}, {3, 3}});
    const cPointR a(0, 0);
    const cPointR b(0, 5);   // the line points up: its left is -x
    double v = 0;
    EXPECT_EQ(p.Ymax(a, b, &v), 0);
    EXPECT_DOUBLE_EQ(v, -1.0);
    EXPECT_EQ(p.Ymin(a, b, &v), 2);
    EXPECT_DOUBLE_EQ(v, -6.0);
    EXPECT_EQ(p.Xmin(a, b, &v), 1);
    EXPECT_DOUBLE_EQ(v, -1.0);
    EXPECT_EQ(p.Xmax(a, b, &v), 2) << "the first of equal vertices";
    EXPECT_DOUBLE_EQ(v, 3.0);
    const cPoligono vuoto;
    EXPECT_EQ(vuoto.Ymin(a, b, &v), -1);
    EXPECT_EQ(v, 1e20);
    EXPECT_EQ(vuoto.Xmax(a, b, &v), -1);
    EXPECT_EQ(v, -1e20);
}

TEST(PoligonoPosizione, VerticesOnAVerticalOrHorizontalLine)
{
    const cPoligono p = Pol({{2, 0}, {5, 1}, {2, 4}, {0, 2}, {2 + 5e-7, 3}});
    int i = -5;
    EXPECT_DOUBLE_EQ(p.GetYmax(2, i), 4.0);
    EXPECT_EQ(i, 2);
    EXPECT_DOUBLE_EQ(p.GetYmin(2, i), 0.0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(p.GetYmax(3, i), -1e20);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(p.GetYmin(3, i), 1e20);
    EXPECT_DOUBLE_EQ(p.GetXmax(2, i), 0.0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(p.GetXmin(7, i), 1e20);
    const Lista<double> y = p.GetY(2);
    ASSERT_EQ(y.count, 3);
    EXPECT_EQ(y[2], 3.0);
}

// ================================================================ segments along the outline

TEST(PoligonoPosizione, SegmentsAlongTheOutline)
{
    const cPoligono q = Pol({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct Caso {
        cPointR p1;
        cPointR p2;
        int indice;
    };
    const Caso casi[] = {
        {{0, 0}, {2, 0}, 0},        // adjacent vertices
        {{2, 0}, {0, 0}, 1},        // either direction (index of p1's vertex)
        {{0, 4}, {0, 0}, 4},        // last and first vertex are adjacent
        {{0.5, 0}, {1.5, 0}, 0},    // part of one side
        {{1, 0}, {3, 0}, 0},        // across a straight vertex, in the outline's direction
        {{3, 0}, {1, 0}, -1},       // the same against it
        {{1, 0}, {4, 2}, -1},       // ends on the outline, through the inside
        {{1, 1}, {3, 0}, -1},       // an end off the outline
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(q.SegmentoContorno(c.p1, c.p2), c.indice) << c.p1.x << "," << c.p1.y << " " << c.p2.x;
        EXPECT_EQ(q.SegContorno(c.p1, c.p2), c.indice >= 0 ? 1 : 0);
    }

    int lato = -5;
    EXPECT_EQ(q.SegContornoP(cSegmento(cPointR(3, 0), cPointR(6, 0)), &lato), 1);
    EXPECT_EQ(lato, 0) << "the side of the simplified outline";
    EXPECT_EQ(q.SegContornoP(cSegmento(cPointR(5, 0), cPointR(6, 0)), &lato), 0);
    EXPECT_EQ(lato, -1);
    EXPECT_EQ(q.SegContornoP(cSegmento(cPointR(4, 1), cPointR(4, 2)), &lato), 1);
    EXPECT_EQ(lato, 1);

    int n = -1;
    EXPECT_EQ(q.LatiContenuti(cSegmento(cPointR(-1, 0), cPointR(5, 0)), n), (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(n, 2);
}

// ================================================================ position codes

TEST(PoligonoPosizione, CodesAgainstASegment)
{
    const cSegmento s(cPointR(0, 0), cPointR(10, 0));
    struct Caso {
        const char* nome;
        Punti punti;
        int codice;
        int codiceNV;
        int possibile;
        int suSegmento;
    };
    const Caso casi[] = {
        {"side on the segment, apex left", {{2, 0}, {6, 0}, {4, 3}}, 1, 15, 2, 2},
        {"side on the segment, apex right", {{2, 0}, {4, -3}, {6, 0}}, 2, 14, 2, 2},
        {"square through two opposite vertices", {{5, -2}, {7, 0}, {5, 2}, {3, 0}}, 13, 35, 1, 2},
        {"left within the span", {{2, 1}, {4, 1}, {3, 3}}, 11, 11, 0, 0},
        {"right within the span", {{2, -1}, {3, -3}, {4, -1}}, 12, 12, 0, 0},
        {"left, partly beyond the span", {{8, 1}, {14, 1}, {12, 3}}, -1, 51, 0, 0},
        {"across", {{4, -1}, {6, -1}, {6, 1}, {4, 1}}, 13, -1, 1, 0},
        {"beyond the end", {{12, 1}, {14, 1}, {13, 3}}, 0, 0, 0, 0},
        {"touching the end from beyond, on the right", {{10, 0}, {12, -2}, {14, -1}}, 3, 32, 0, 1},
        {"touching the start from beyond, on the right", {{0, 0}, {-4, -1}, {-2, -2}}, 3, 22, 0, 1},
        {"touching with one vertex from the left", {{5, 0}, {6, 2}, {4, 2}}, 1, 5, 0, 1},
    };
    for (const Caso& c : casi) {
        const cPoligono p = Pol(c.punti);
        int nSu = -1;
        std::vector<int> indici;
        EXPECT_EQ(p.PosToSegmento(s, nSu, &indici), c.codice) << c.nome;
        EXPECT_EQ(nSu, c.suSegmento) << c.nome;
        ASSERT_EQ(indici.size(), c.punti.size()) << c.nome;
        int nNV = -1;
        std::vector<int> indiciNV;
        EXPECT_EQ(p.PosToSegmentoNV(s, &nNV, &indiciNV), c.codiceNV) << c.nome;
        EXPECT_EQ(nNV, c.suSegmento) << c.nome;
        EXPECT_EQ(indiciNV.empty(), c.suSegmento == 0) << c.nome;
        EXPECT_EQ(p.PossibileIntersezione(s), c.possibile) << c.nome;
    }
    const cPoligono t = Pol({{2, 0}, {6, 0}, {4, 3}});
    int nSu = 0;
    std::vector<int> indici;
    t.PosToSegmentoNV(s, &nSu, &indici);
    EXPECT_EQ(indici, (std::vector<int>{0, 1, 0}));
}

TEST(PoligonoPosizione, CornerCutByAnotherPolygon)
{
    // A diamond over the corner (4,0) of the square crosses both sides at that corner twice.
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const Punti diamante = {{3.2, -0.7}, {4.7, 0.8}, {3.2, 2.3}, {1.7, 0.8}};
    cSegmento s;
    EXPECT_EQ(q.IntersezioneSpigolo(Pol(diamante), 1, s), 1);
    EXPECT_NEAR(s.P1.x, 2.5, 1e-12);
    EXPECT_NEAR(s.P1.y, 0.0, 1e-12);
    EXPECT_NEAR(s.P2.x, 4.0, 1e-12);
    EXPECT_NEAR(s.P2.y, 1.5, 1e-12);
    // The counters count farther crossings in the other's side order: started elsewhere, the
    // nearer crossing of side 1 comes second and is not counted.
    const cPoligono girato = Pol({diamante[1], diamante[2], diamante[3], diamante[0]});
    EXPECT_EQ(q.IntersezioneSpigolo(girato, 1, s), 0);
    EXPECT_EQ(q.IntersezioneSpigolo(Pol({{10, 10}, {11, 10}, {11, 11}}), 1, s), 0);
    EXPECT_TRUE(s.P1 == cPointR(0, 0) && s.P2 == cPointR(0, 0));
}

// ================================================================ sameness and adjacency

TEST(PoligonoUguaglianza, SameVerticesAndSameShape)
{
    const cPoligono q = Pol(kQuadrato);
    const cPoligono ruotato = Pol({{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    const cPoligono conMedio = Pol({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(q == ruotato, 1);
    EXPECT_EQ(q == conMedio, 0);
    EXPECT_EQ(q ^ conMedio, 1);
    EXPECT_EQ(q ^ Pol({{0, 0}, {1, 0}, {1, 1.1}, {0, 1}}), 0);
    EXPECT_EQ(cPoligono() == cPoligono(), 1);
    EXPECT_EQ(cPoligono() ^ cPoligono(), 1);
    EXPECT_EQ(q == Pol({{0, 0}, {1, 0}, {1, 1}, {0, 1 + 2e-8}}), 0);
    EXPECT_EQ(q == Pol({{0, 0}, {1, 0}, {1, 1}, {0, 1 + 5e-9}}), 1);
}

TEST(PoligonoAdiacenza, SquaresSharingOneSide)
{
    const cPoligono a = Pol(kQuadrato);
    const cPoligono b = Pol({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    EXPECT_EQ(a |= b, 1);
    EXPECT_EQ(a.GetLatiAdiacenti(b), TPoint(1, 3));
    EXPECT_EQ(a.VerticiAdiacenti(3, 0), 1);
    EXPECT_EQ(a.VerticiAdiacenti(0, 2), 0);
    EXPECT_EQ(Vertici(a.SommaAdiacenti(b)), (Punti{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_GT(a.SommaAdiacenti(b).Area(), 0.0);
    int lato = -5;
    EXPECT_EQ(a.Adiacente(b, 0, &lato), 1);
    EXPECT_EQ(lato, 0) << "b's bottom side is collinear with a's and touches it at (1,0)";
    EXPECT_EQ(a.Adiacente(b, 1, &lato), 0) << "the other sticks out of this one";
    EXPECT_EQ(a.Adiacente(b, &lato), 1);
    EXPECT_EQ(lato, 3);

    const cPoligono lontano = Pol({{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    EXPECT_EQ(a |= lontano, 0);
    EXPECT_EQ(a.GetLatiAdiacenti(lontano), TPoint(-1, -1));
    EXPECT_TRUE(a.SommaAdiacenti(lontano).Null());
    EXPECT_EQ(a.Adiacente(lontano, &lato), 0);
}

TEST(PoligonoAdiacenza, SmallSquareAgainstPartOfALargerSide)
{
    const cPoligono grande = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const cPoligono piccolo = Pol({{4, 1}, {5, 1}, {5, 2}, {4, 2}});
    EXPECT_TRUE(grande.SommaAdiacenti(piccolo).Null());
    const cPoligono somma = grande.SommaAdagiati(piccolo);
    EXPECT_EQ(Vertici(somma), (Punti{{4, 2}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 1}, {5, 1}, {5, 2}}));
    EXPECT_DOUBLE_EQ(somma.Area(), 17.0);
    int lato = -5;
    EXPECT_EQ(grande.Adiacente(piccolo, &lato), 1);
    EXPECT_EQ(lato, 3) << "the side of the small square itself";
    EXPECT_EQ(grande.Adiacente(piccolo, 0, &lato), 1);
    EXPECT_EQ(lato, 3);
}

TEST(PoligonoAdiacenza, SharedRunOfSeveralSides)
{
    // A square with a notch and the block that fills it: they share three sides.
    const cPoligono tacca = Pol({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 2}, {1, 2}, {1, 4}, {0, 4}});
    const cPoligono blocco = Pol({{1, 2}, {3, 2}, {3, 4}, {1, 4}});
    const cPoligono somma = tacca.SommaAdiacenti(blocco);
    EXPECT_DOUBLE_EQ(somma.Area(), 16.0);
    EXPECT_EQ(somma.NPoint(), 6) << "the ends of the shared run stay as vertices";
    const cPoligono stesso = blocco.SommaAdiacenti(blocco);
    EXPECT_TRUE(stesso.Null()) << "every side shared: no outline";
}

TEST(PoligonoAdiacenza, CornerEnteringAnotherPolygon)
{
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const cPoligono punta = Pol({{3, 2}, {6, 1}, {6, 3}});
    int l1 = -5;
    int l2 = -5;
    const cSegmento s = punta.LatoPenetrato(&q, 0, l1, l2);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 2) << "both cross side 1: the second becomes the next side";
    EXPECT_NEAR(s.P1.x, 4.0, 1e-12);
    EXPECT_NEAR(s.P1.y, 2.0 + 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(s.P2.y, 2.0 - 1.0 / 3.0, 1e-12);
    const cSegmento nulla = punta.LatoPenetrato(nullptr, 0, l1, l2);
    EXPECT_EQ(l1, -1);
    EXPECT_TRUE(nulla.P1 == cPointR(0, 0));
}
