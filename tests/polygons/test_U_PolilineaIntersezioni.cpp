#include "polygons/U_Polilinea.h"

#include "geometry/U_Lista.h"
#include "geometry/U_Segmento.h"
#include "polygons/U_Poligono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Punti = std::vector<cPointR>;

cPolilinea Da(const Punti& p)
{
    return cPolilinea(p.data(), static_cast<int>(p.size()));
}

cPoligono Pol(const Punti& p)
{
    cPoligono r;
    for (const cPointR& v : p)
        r.Add(v, 0);
    return r;
}

Punti DaLista(const LPointR& l)
{
    return Punti(l.begin(), l.end());
}

Punti DaPolilinea(const cPolilinea& p)
{
    Punti r;
    for (int i = 0; i < p.NPoint(); ++i)
        r.push_back(p[i]);
    return r;
}

std::string Testo(const Punti& p)
{
    std::string s;
    for (const cPointR& q : p)
        s += "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ") ";
    return s;
}

void ExpectPunti(const Punti& dati, const Punti& attesi, double toll = 1e-9)
{
    ASSERT_EQ(dati.size(), attesi.size()) << "got " << Testo(dati);
    for (size_t i = 0; i < dati.size(); ++i) {
        EXPECT_NEAR(dati[i].x, attesi[i].x, toll) << "point " << i << " of " << Testo(dati);
        EXPECT_NEAR(dati[i].y, attesi[i].y, toll) << "point " << i << " of " << Testo(dati);
    }
}

std::vector<int> Indici(const Lista<int>& l)
{
    return std::vector<int>(l.begin(), l.end());
}

}   // namespace

// ============================================================ crossings of two polylines

TEST(PolilineaIntersezioni, IntersezioneTable)
{
    struct Caso {
        const char* nome;
        Punti a, b, attesi;
    };
    const std::vector<Caso> casi = {
        {"crossing at a vertex of both is found four times and kept once",
         {{0, 0}, {1, 1}, {2, 2}}, {{0, 2}, {1, 1}, {2, 0}}, {{1, 1}}},
        {"two crossings 1e-6 apart merge into the later one",
         {{0, 0}, {10, 0}}, {{5, -1}, {5, 1}, {5.000001, -1}}, {{5.0000005, 0}}},
        {"one side crossed by three sides: the other's side order, backwards along the side",
         {{0, 0}, {10, 0}}, {{8, -1}, {7, 1}, {5, -1}, {3, 1}}, {{7.5, 0}, {6, 0}, {4, 0}}},
        {"collinear overlap gives only the ends met by non-parallel sides",
         {{0, 0}, {10, 0}}, {{-1, 1}, {2, 0}, {5, 0}, {6, 1}}, {{2, 0}, {5, 0}}},
        {"overlap alone gives nothing", {{0, 0}, {10, 0}}, {{2, 0}, {5, 0}}, {}},
        {"ends that touch count", {{0, 0}, {1, 0}}, {{1, 0}, {1, 5}}, {{1, 0}}},
        {"this polyline's sides in order first",
         {{0, 0}, {4, 0}, {4, 4}}, {{2, -1}, {2, 1}, {5, 2}, {3, 2}}, {{2, 0}, {4, 5.0 / 3.0}, {4, 2}}},
        {"disjoint", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {}},
        {"one point", {{0, 0}}, {{-1, -1}, {1, 1}}, {}},
        {"empty", {}, {{-1, -1}, {1, 1}}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPolilinea a = Da(c.a);
        const cPolilinea b = Da(c.b);
        ExpectPunti(DaLista(a.Intersezione(b)), c.attesi);
        EXPECT_EQ(a.EsisteIntersezione(b), c.attesi.empty() ? 0 : 1);
    }
}

TEST(PolilineaIntersezioni, IntersezioneTestsThisSideFirst)
{
    // The first segment accepts a crossing 0.4 mm past its end (abscissa at 1/1000), the second
    // only within a relative 1e-8: the result depends on which polyline asks.
    const cPolilinea corta = Da({{0, 0}, {1, 0}});
    const cPolilinea verticale = Da({{1.0004, -1}, {1.0004, 1}});
    ExpectPunti(DaLista(corta.Intersezione(verticale)), {{1.0004, 0}});
    EXPECT_EQ(corta.EsisteIntersezione(verticale), 1);
    EXPECT_EQ(verticale.Intersezione(corta).count, 0);
    EXPECT_EQ(verticale.EsisteIntersezione(corta), 0);
}

TEST(PolilineaIntersezioni, AddPuntiIntersezioneByMode)
{
    // B crosses A inside its first side at (1, 0) and through A's vertex (2, 0).
    const Punti a0 = {{0, 0}, {2, 0}, {4, 0}};
    const Punti b0 = {{1, -1}, {1, 1}, {2, 1}, {2, -1}};
    const Punti aConPunti = {{0, 0}, {1, 0}, {2, 0}, {4, 0}};
    const Punti bConPunti = {{1, -1}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {2, -1}};
    struct Caso {
        int modo;
        Punti a, b;
    };
    const std::vector<Caso> casi = {
        {0, aConPunti, bConPunti},
        {1, aConPunti, b0},
        {2, a0, bConPunti},
        {3, a0, b0},
        {-1, a0, b0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("mode " + std::to_string(c.modo));
        cPolilinea a = Da(a0);
        cPolilinea b = Da(b0);
        EXPECT_EQ(a.AddPuntiIntersezione(b, c.modo), 2) << "counted even when already a vertex";
        ExpectPunti(DaPolilinea(a), c.a, 0.0);
        ExpectPunti(DaPolilinea(b), c.b, 0.0);
    }
}

// ============================================================ crossings with a polygon outline

TEST(PolilineaIntersezioni, IntersezionePoligono)
{
    const cPoligono quadrato = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct Caso {
        const char* nome;
        Punti linea, attesi;
    };
    const std::vector<Caso> casi = {
        {"the closing side counts; polygon side order", {{-1, 2}, {5, 2}}, {{4, 2}, {0, 2}}},
        {"corners found on two sides survive once, at their later position",
         {{-1, -1}, {5, 5}}, {{4, 4}, {0, 0}}},
        {"polyline side order first", {{2, -1}, {2, 5}, {-1, 5}, {-1, 3}, {5, 3}},
         {{2, 0}, {2, 4}, {4, 3}, {0, 3}}},
        {"inside, touching nothing", {{1, 1}, {3, 3}}, {}},
        {"one point", {{0, 0}}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ExpectPunti(DaLista(Da(c.linea).IntersezionePoligono(quadrato)), c.attesi);
    }
    EXPECT_EQ(Da({{-1, 2}, {5, 2}}).IntersezionePoligono(cPoligono()).count, 0);
}

// ============================================================ self-crossings

TEST(PolilineaIntersezioni, IntersezioneLati)
{
    struct Caso {
        const char* nome;
        Punti linea, attesi;
        std::vector<TPoint> coppie;
    };
    const std::vector<Caso> casi = {
        {"figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{1, 1}}, {TPoint(0, 2)}},
        {"last point on the first: first and last sides meet there",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{0, 0}}, {TPoint(0, 3)}},
        {"adjacent sides are skipped", {{0, 0}, {1, 0}, {0.5, 0.5}}, {}, {}},
        {"no crossing", {{0, 0}, {1, 0}, {2, 1}, {3, 0}}, {}, {}},
        {"one side crossed twice, no merging",
         {{0, 0}, {10, 0}, {10, 1}, {7, 1}, {7, -1}, {3, -1}, {3, 1}},
         {{7, 0}, {3, 0}}, {TPoint(0, 3), TPoint(0, 5)}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Lista<TPoint> coppie;
        const cPolilinea p = Da(c.linea);
        ExpectPunti(DaLista(p.IntersezioneLati(&coppie)), c.attesi);
        EXPECT_EQ(std::vector<TPoint>(coppie.begin(), coppie.end()), c.coppie);
        EXPECT_EQ(p.IntersezioneLati().count, static_cast<int>(c.attesi.size()));
    }
}

TEST(PolilineaIntersezioni, IntersecaSpezzaLati)
{
    struct Caso {
        const char* nome;
        Punti linea;
        int risultato;
        Punti attesi;
    };
    const std::vector<Caso> casi = {
        {"figure eight: the crossing enters both sides",
         {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 1,
         {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}}},
        {"a side crossed twice gets its points in order along it",
         {{0, 0}, {10, 0}, {10, 1}, {7, 1}, {7, -1}, {3, -1}, {3, 1}}, 1,
         {{0, 0}, {3, 0}, {7, 0}, {10, 0}, {10, 1}, {7, 1}, {7, 0}, {7, -1}, {3, -1}, {3, 0},
          {3, 1}}},
        {"later side first in the path, crossed by two earlier sides",
         {{0, 0}, {4, 2}, {6, 0}, {8, 2}, {8, 1}, {0, 1}}, 1,
         {{0, 0}, {2, 1}, {4, 2}, {5, 1}, {6, 0}, {7, 1}, {8, 2}, {8, 1}, {7, 1}, {5, 1}, {2, 1},
          {0, 1}}},
        {"a crossing at the ends of both sides inserts nothing",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1,
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"no crossing changes nothing", {{0, 0}, {1, 0}, {2, 1}}, 0,
         {{0, 0}, {1, 0}, {2, 1}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPolilinea p = Da(c.linea);
        EXPECT_EQ(p.IntersecaSpezzaLati(), c.risultato);
        ExpectPunti(DaPolilinea(p), c.attesi);
    }
}

// ============================================================ segments and lines

TEST(PolilineaIntersezioni, IntersezioneSegmento)
{
    const cPolilinea p = Da({{0, 0}, {2, 0}, {4, 2}});
    struct Caso {
        const char* nome;
        cSegmento s;
        int uno, unoLato;      // IntersezioneSegmento
        cPointR unoX;
        int due, dueLato;      // IntersezioneSegmentoSuPolilinea
        cPointR dueX;
    };
    const cPointR intatto(-7, -7);
    const std::vector<Caso> casi = {
        {"crosses the first side", cSegmento(cPointR(1, -1), cPointR(1, 1)), 1, 0, {1, 0}, 1, 0,
         {1, 0}},
        {"first side found wins over a later one", cSegmento(cPointR(1.5, -1), cPointR(3, 2)),
         1, 0, {2, 0}, 1, 0, {2, 0}},
        {"short of the side: only its line reaches it",
         cSegmento(cPointR(3, 0), cPointR(3.5, -0.5)), 0, -1, {2.5, 0.5}, 1, 1, {2.5, 0.5}},
        {"misses: the point holds the last non-parallel crossing",
         cSegmento(cPointR(0, 5), cPointR(1, 5)), 0, -1, {7, 5}, 0, -1, {7, 5}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPointR x = intatto;
        int lato = 99;
        EXPECT_EQ(p.IntersezioneSegmento(c.s, &x, &lato), c.uno);
        EXPECT_EQ(lato, c.unoLato);
        EXPECT_NEAR(x.x, c.unoX.x, 1e-9);
        EXPECT_NEAR(x.y, c.unoX.y, 1e-9);
        x = intatto;
        lato = 99;
        EXPECT_EQ(p.IntersezioneSegmentoSuPolilinea(c.s, &x, &lato), c.due);
        EXPECT_EQ(lato, c.dueLato);
        EXPECT_NEAR(x.x, c.dueX.x, 1e-9);
        EXPECT_NEAR(x.y, c.dueX.y, 1e-9);
    }

    // Only parallel sides: the point is never written.
    cPointR x = intatto;
    int lato = 99;
    EXPECT_EQ(Da({{0, 0}, {2, 0}}).IntersezioneSegmento(cSegmento(cPointR(0, 1), cPointR(1, 1)),
                                                         &x, &lato), 0);
    EXPECT_EQ(lato, -1);
    EXPECT_EQ(x, intatto);
    EXPECT_EQ(Da({{0, 0}}).IntersezioneSegmento(cSegmento(cPointR(0, -1), cPointR(0, 1)), &x,
                                                &lato), 0);
    EXPECT_EQ(lato, -1);
}

TEST(PolilineaIntersezioni, IntersezioniSegmentoAndRetta)
{
    const cPolilinea p = Da({{0, 0}, {2, 2}, {4, 0}, {6, 2}});
    // Through the vertex (2, 2): found on both sides, not merged.
    {
        Lista<int> lati;
        const LPointR x = p.IntersezioniSegmento(cSegmento(cPointR(-1, 2), cPointR(7, 2)), &lati);
        ExpectPunti(DaLista(x), {{2, 2}, {2, 2}, {6, 2}});
        EXPECT_EQ(Indici(lati), (std::vector<int>{0, 1, 2}));
    }
    // Side order, not order along the segment.
    {
        Lista<int> lati;
        const LPointR x = p.IntersezioniSegmento(cSegmento(cPointR(7, 1), cPointR(-1, 1)), &lati);
        ExpectPunti(DaLista(x), {{1, 1}, {3, 1}, {5, 1}});
        EXPECT_EQ(Indici(lati), (std::vector<int>{0, 1, 2}));
    }
    // A short segment reaches the sides only when prolonged.
    {
        Lista<int> lati;
        EXPECT_EQ(p.IntersezioneRetta(cPointR(3.2, 1), cPointR(3.4, 1), 0, &lati).count, 0);
        EXPECT_EQ(lati.count, 0);
        const LPointR x = p.IntersezioneRetta(cPointR(3.2, 1), cPointR(3.4, 1), 1, &lati);
        ExpectPunti(DaLista(x), {{1, 1}, {3, 1}, {5, 1}});
        EXPECT_EQ(Indici(lati), (std::vector<int>{0, 1, 2}));
        // Prolonged by 10000, not without bound.
        EXPECT_EQ(p.IntersezioneRetta(cPointR(10011, 1), cPointR(10012, 1), 1).count, 0);
        EXPECT_EQ(p.IntersezioneRetta(cPointR(10000.5, 1), cPointR(10001, 1), 1).count, 3);
    }
    // Two equal points make no line.
    EXPECT_EQ(p.IntersezioneRetta(cPointR(3, 1), cPointR(3, 1), 1).count, 0);
}

TEST(PolilineaIntersezioni, IntersezioneSegmentoPolilinea)
{
    // Crossings of y = 0 at x = 2, 3.5, 5, 6.5 and 8, on sides 0 to 4; y = 1 passes the vertices
    // (3, 1), (6, 1) and (9, 1).
    const cPolilinea p = Da({{1, -1}, {3, 1}, {4, -1}, {6, 1}, {7, -1}, {9, 1}});
    const cPointR nessuno(1e20, 1e20);
    struct Caso {
        const char* nome;
        cSegmento s;
        int modo;
        int risultato;
        cPointR x;
        int lato;
    };
    const std::vector<Caso> casi = {
        {"ray: nearest crossing ahead", cSegmento(cPointR(4.2, 0), cPointR(4.8, 0)), 1, 1, {5, 0},
         2},
        {"ray the other way", cSegmento(cPointR(4.8, 0), cPointR(4.2, 0)), 1, 1, {3.5, 0}, 1},
        {"line: the crossing farthest back", cSegmento(cPointR(4.2, 0), cPointR(4.8, 0)), 0, 1,
         {2, 0}, 0},
        {"line the other way", cSegmento(cPointR(4.8, 0), cPointR(4.2, 0)), 0, 1, {8, 0}, 4},
        {"ray starting on a crossing takes it", cSegmento(cPointR(5, 0), cPointR(6, 0)), 2, 1,
         {5, 0}, 2},
        {"a vertex found on two sides: the first side wins the tie",
         cSegmento(cPointR(2.5, 1), cPointR(2.6, 1)), 1, 1, {3, 1}, 0},
        {"ray beyond the last crossing", cSegmento(cPointR(8.5, 0), cPointR(9, 0)), 1, 0, nessuno,
         -1},
        {"zero length looks along +x", cSegmento(cPointR(4.2, 0), cPointR(4.2, 0)), 1, 1, {5, 0},
         2},
        {"nothing on the line", cSegmento(cPointR(0, 5), cPointR(1, 5)), 0, 0, nessuno, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPointR x(-7, -7);
        int lato = 99;
        EXPECT_EQ(p.IntersezioneSegmentoPolilinea(c.s, &x, &lato, c.modo), c.risultato);
        EXPECT_NEAR(x.x, c.x.x, 1e-9);
        EXPECT_NEAR(x.y, c.x.y, 1e-9);
        EXPECT_EQ(lato, c.lato);
    }
}

// ============================================================ comparisons

TEST(PolilineaIntersezioni, LatoEsisteAndLatiUguali)
{
    const cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    struct Caso {
        const char* nome;
        cPointR a, b;
        int lato;
    };
    const std::vector<Caso> casi = {
        {"exact", {1, 0}, {2, 0}, 1},
        {"ends swapped", {3, 1}, {2, 0}, 2},
        {"within 1e-8", {1 + 5e-9, 0}, {2, -5e-9}, 1},
        {"beyond 1e-8", {1 + 2e-8, 0}, {2, 0}, -1},
        {"points of the polyline but not a side", {0, 0}, {2, 0}, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.LatoEsiste(c.a, c.b), c.lato);
        EXPECT_EQ(p.LatoEsiste(cSegmento(c.a, c.b)), c.lato);
    }
    EXPECT_EQ(Da({{0, 0}}).LatoEsiste(cPointR(0, 0), cPointR(0, 0)), -1);

    // Sides of the other that are sides of this one: (this side, other side) per match.
    const cPolilinea o = Da({{2, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {2, 0}});
    Lista<TPoint> coppie;
    EXPECT_EQ(p.LatiUguali(o, &coppie), 2);
    EXPECT_EQ(std::vector<TPoint>(coppie.begin(), coppie.end()),
              (std::vector<TPoint>{TPoint(1, 0), TPoint(2, 4)}));
    EXPECT_EQ(p.LatiUguali(o), 2);
    EXPECT_EQ(p.LatiUguali(cPolilinea()), 0);
}

TEST(PolilineaIntersezioni, PuntiCoincidentiAndPuntiUguali)
{
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    p.Selected(1);
    const cPolilinea c = p.PuntiCoincidenti(Da({{2, 0}, {5, 5}, {0, 0}, {2, 0}, {4, 1e-9}}));
    ExpectPunti(DaPolilinea(c), {{2, 0}, {0, 0}, {4, 1e-9}}, 0.0);
    EXPECT_EQ(c.IsSelected(), 0);
    EXPECT_EQ(p.PuntiCoincidenti(Da({{0.5, 0}})).NPoint(), 0);

    Punti dieci;
    for (int i = 0; i < 10; ++i)
        dieci.push_back(cPointR(i, i * i));
    const cPolilinea lunga = Da(dieci);
    struct Caso {
        const char* nome;
        Punti altra;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"two of its vertices", {{7, 49}, {2, 4}}, 1},
        {"one vertex missing", {{7, 49}, {2, 5}}, 0},
        {"near-equal counts", {{7, 49 + 1e-9}}, 1},
        {"empty", {}, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(lunga.PuntiUguali(Da(k.altra)), k.atteso);
    }
    // Only the other's first m points are looked at, m the smaller count.
    const cPolilinea corta = Da({{1, 1}, {0, 0}});
    EXPECT_EQ(corta.PuntiUguali(Da({{0, 0}, {1, 1}, {7, 7}})), 1);
    EXPECT_EQ(corta.PuntiUguali(Da({{0, 0}, {7, 7}, {1, 1}})), 0);
    EXPECT_EQ(cPolilinea().PuntiUguali(corta), 0);
}

TEST(PolilineaIntersezioni, LatoContiene)
{
    const cPolilinea p = Da({{0, 0}, {2, 0}, {2, 2}, {4, 2}});
    struct Caso {
        const char* nome;
        cPointR q;
        int lato, vertice;
    };
    const std::vector<Caso> casi = {
        {"inside a side", {2, 1}, 1, -1},
        {"vertex shared by sides 0 and 1", {2, 0}, 0, 1},
        {"first point", {0, 0}, 0, 0},
        {"last point", {4, 2}, 2, 3},
        {"within 1e-6 of a side", {1, 5e-7}, 0, -1},
        {"off the polyline", {1, 1}, -1, -1},
        {"on the line of a side, past its end", {5, 2}, -1, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int v = 99;
        EXPECT_EQ(p.LatoContiene(c.q, &v), c.lato);
        EXPECT_EQ(v, c.vertice);
        EXPECT_EQ(p.LatoContiene(c.q), c.lato);
    }
    int v = 99;
    EXPECT_EQ(Da({{0, 0}}).LatoContiene(cPointR(0, 0), &v), -1);
    EXPECT_EQ(v, -1);
}

// ============================================================ containment

TEST(PolilineaIntersezioni, ContieneSegmento)
{
    // Points 1 and 2 are collinear interior points: the simplified copy has sides (0,0)-(3,0)
    // and (3,0)-(3,2).
    const cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}});
    struct Caso {
        const char* nome;
        cSegmento s;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"across collinear vertices", cSegmento(cPointR(0.5, 0), cPointR(2.5, 0)), 1},
        {"reversed", cSegmento(cPointR(2.5, 0), cPointR(0.5, 0)), 1},
        {"a whole side", cSegmento(cPointR(3, 2), cPointR(3, 0)), 1},
        {"across a corner", cSegmento(cPointR(2.5, 0), cPointR(3, 1)), 0},
        {"past the end", cSegmento(cPointR(2.5, 0), cPointR(3.5, 0)), 0},
        {"parallel, off the line", cSegmento(cPointR(0.5, 1e-3), cPointR(2.5, 1e-3)), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.Contiene(c.s), c.atteso);
    }
    EXPECT_EQ(Da({{0, 0}}).Contiene(cSegmento(cPointR(0, 0), cPointR(0, 0))), 0);
}

TEST(PolilineaIntersezioni, ContienePolilinea)
{
    const cPolilinea p = Da({{0, 0}, {1, 0}, {2, 1}, {3, 1}});
    struct Caso {
        const char* nome;
        Punti altra;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"runs along through several vertices", {{0.5, 0}, {1, 0}, {2, 1}, {2.5, 1}}, 1},
        {"points on it but cutting a corner", {{0.5, 0}, {2.5, 1}}, 0},
        {"a point off it", {{0.5, 0}, {1, 0}, {1.5, 1}}, 0},
        {"the same points", {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, 1},
        {"reversed", {{3, 1}, {2, 1}, {1, 0}, {0, 0}}, 1},
        {"a repeated point along it", {{0.5, 0}, {1, 0}, {1, 0}, {1.5, 0.5}}, 1},
        {"empty", {}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.Contiene(Da(c.altra)), c.atteso);
    }
    EXPECT_EQ(cPolilinea().Contiene(cPolilinea()), 1);
}

TEST(PolilineaIntersezioni, ContienePolilineaJudgesPiecesAcrossAVertex)
{
    // This polyline bends by 2e-5 rad at (0.01, 2e-7): too much for the 1e-10 simplification,
    // little enough for the 1e-9 parallel test and the 1e-6 distance. The other's single side
    // spans the bend: as a whole it lies on no side, halved it lies on both.
    const cPolilinea p = Da({{0, 0}, {0.01, 2e-7}, {0.02, 0}});
    const cPolilinea o = Da({{0, 0}, {0.02, 0}});
    EXPECT_EQ(p.Contiene(o.Lato(0)), 0);
    EXPECT_EQ(p.Contiene(o), 1);
}
