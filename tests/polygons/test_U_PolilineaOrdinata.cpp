#include "polygons/U_Polilinea.h"

#include "geometry/U_Numerici.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

cPolilinea Da(std::initializer_list<cPointR> punti)
{
    std::vector<cPointR> v(punti);
    return cPolilinea(v.data(), static_cast<int>(v.size()));
}

// ------------------------------------------------------------ plain algorithms (reference)
// Every side scanned on every call, as the lookups are defined.

struct Risposta {
    double y = 0;
    int lato = -77;
    double pendenza = -77;
};

Risposta OrdinataPiana(const std::vector<cPointR>& p, double x)
{
    Risposta r;
    const int n = static_cast<int>(p.size());
    int imin = 0, imax = 0;
    for (int i = 1; i < n; ++i) {
        if (p[i].x < p[imin].x) imin = i;
        if (p[i].x > p[imax].x) imax = i;
    }
    bool decr = false;
    for (int i = 0; i + 1 < n; ++i)
        if (roundint(p[i + 1].x, 10000) < roundint(p[i].x, 10000)) decr = true;
    const int basso = decr ? n - 2 : 0, alto = decr ? 0 : n - 2;
    auto vers = [&](int i) { return (p[i + 1] - p[i]).Vers(); };
    if (x <= p[imin].x) {
        const cPointR u = vers(basso);
        if (std::fabs(u.x) > 1e-8) {
            r.lato = basso;
            r.pendenza = u.y / u.x;
            r.y = p[imin].y + (x - p[imin].x) * u.y / u.x;
            return r;
        }
    }
    if (roundint(x, 10000) >= roundint(p[imax].x, 10000)) {
        if ((p[alto + 1] - p[alto]).Norm() < 1e-6) {
            r.pendenza = 0;
            r.y = p[alto].y;
            return r;
        }
        const cPointR u = vers(alto);
        if (std::fabs(u.x) > 1e-8) {
            r.lato = alto;
            r.pendenza = u.y / u.x;
            r.y = p[imax].y + (x - p[imax].x) * u.y / u.x;
            return r;
        }
    }
    for (int i = 0; i + 1 < n; ++i) {
        const double a = p[i].x, b = p[i + 1].x;
        if (decr ? (b <= x && x < a) : (a <= x && x < b)) {
            const cPointR u = vers(i);
            r.lato = i;
            r.pendenza = u.y / u.x;
            r.y = p[i].y + (x - p[i].x) * u.y / u.x;
            return r;
        }
    }
    r.lato = -1000;   // no side: the implementation's own choice, compared separately
    return r;
}

double OrdinataNewPiana(const std::vector<cPointR>& p, double px, int& inRange, std::vector<int>& lati)
{
    lati.clear();
    const int n = static_cast<int>(p.size());
    const int c = roundint(px, 1000);
    inRange = 1;
    if (c < roundint(p[0].x, 1000) || c > roundint(p[n - 1].x, 1000)) {
        inRange = 0;
        return -1e20;
    }
    int verticali = 0;
    double ultima = -1e20, massima = -1e20;
    bool trovato = false;
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR d = p[i + 1] - p[i];
        if (d.Norm() < 1e-10) continue;
        const cPointR u = d.Vers();
        if (std::fabs(u.x) < 1e-4) {
            ++verticali;
            continue;
        }
        if (!(roundint(p[i].x, 1000) <= c && c <= roundint(p[i + 1].x, 1000))) continue;
        const double y = (u.y / u.x) * (px - p[i].x) + p[i].y;
        if (!trovato || y > massima) massima = y;
        ultima = y;
        trovato = true;
        lati.push_back(i);
    }
    if (!trovato) return -1e20;
    return verticali == 0 ? ultima : massima;
}

std::vector<int> Lati(const Lista<int>& l)
{
    return std::vector<int>(l.begin(), l.end());
}

// Random profiles: increasing with vertical steps, repeated points and millimetre wiggles,
// decreasing, and neither.
std::vector<cPointR> ProfiloCasuale(std::mt19937& gen, int n, int tipo)
{
    std::uniform_real_distribution<double> passo(0.0, 3.0);
    std::uniform_real_distribution<double> quota(-2.0, 2.0);
    std::uniform_int_distribution<int> caso(0, 9);
    std::vector<cPointR> p;
    double x = -5.0, y = 0.0;
    for (int i = 0; i < n; ++i) {
        const int c = caso(gen);
        if (tipo == 2)
            x += passo(gen) - 1.5;
        else if (c == 0)
            ;   // vertical step
        else if (c == 1)
            x += 0.00004;   // below the 1/10000 resolution
        else if (c == 2)
            x += 0.0007;
        else
            x += passo(gen);
        y = c == 3 && !p.empty() ? p.back().y : y + quota(gen);
        p.emplace_back(x, y);
        if (c == 4 && tipo != 2)
            p.emplace_back(x, y);   // repeated point
    }
    if (tipo == 1)
        for (cPointR& q : p) q.x = -q.x;
    return p;
}

}   // namespace

// ============================================================ Ordinata

TEST(PolilineaOrdinata, InterpolatesAndExtrapolatesAlongTheEndSides)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    struct Caso {
        double x, y;
        int lato;
        double pendenza;
    };
    const Caso casi[] = {
        {15, 5, 1, 1}, {-5, 0, 0, 0}, {25, 15, 1, 1}, {10, 0, 1, 1}, {0, 0, 0, 0}, {20, 10, 1, 1},
    };
    for (const Caso& c : casi) {
        int lato = -9;
        double pend = -9;
        EXPECT_DOUBLE_EQ(p.Ordinata(c.x, &lato, &pend), c.y) << c.x;
        EXPECT_EQ(lato, c.lato) << c.x;
        EXPECT_DOUBLE_EQ(pend, c.pendenza) << c.x;
    }
}

TEST(PolilineaOrdinata, SpecialSides)
{
    int lato = -9;
    double pend = -9;
    // First side vertical, queried at the first abscissa: the first non-vertical side there.
    const cPolilinea muro = Da({{0, 0}, {0, 5}, {10, 5}});
    EXPECT_DOUBLE_EQ(muro.Ordinata(0, &lato, &pend), 5);
    EXPECT_EQ(lato, 1);
    // A high-end side shorter than 1e-6: that side's first y, slope 0, side index untouched.
    const cPolilinea corto = Da({{0, 0}, {10, 10}, {10 + 5e-7, 10}});
    lato = -9;
    EXPECT_DOUBLE_EQ(corto.Ordinata(30, &lato, &pend), 10);
    EXPECT_EQ(pend, 0);
    EXPECT_EQ(lato, -9);
    // Drawn right to left: the same ordinates as the reverse.
    const cPolilinea destra = Da({{20, 10}, {10, 0}, {0, 0}});
    const cPolilinea sinistra = Da({{0, 0}, {10, 0}, {20, 10}});
    for (double x : {-5.0, 0.0, 3.0, 10.0, 15.0, 20.0, 25.0})
        EXPECT_DOUBLE_EQ(destra.Ordinata(x), sinistra.Ordinata(x)) << x;
    // Outside the range with a vertical end side: the height of the end point on that side.
    const cPolilinea pozzo = Da({{0, 9}, {0, 0}, {10, 0}, {10, 9}});
    EXPECT_DOUBLE_EQ(pozzo.Ordinata(-1, &lato, &pend), 9);
    EXPECT_EQ(pend, 0);
    EXPECT_DOUBLE_EQ(pozzo.Ordinata(12, &lato, &pend), 9);
}

// The lookups keep a summary of the points and bisect monotonic polylines: on random profiles
// (and after changes of every kind) they must answer exactly as the plain scan.
TEST(PolilineaOrdinata, SameResultsAsThePlainScanOnRandomProfiles)
{
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> unif(0.0, 1.0);
    for (int prova = 0; prova < 60; ++prova) {
        const int tipo = prova % 3;
        std::vector<cPointR> v = ProfiloCasuale(gen, 2 + prova % 40, tipo);
        cPolilinea p(v.data(), static_cast<int>(v.size()));
        for (int giro = 0; giro < 4; ++giro) {
            std::vector<double> xs;
            for (const cPointR& q : v) {
                xs.push_back(q.x);
                xs.push_back(q.x + 0.0004);
                xs.push_back(q.x - 0.0006);
            }
            const double lo = v.front().x - 10, hi = v.back().x + 10;
            for (int k = 0; k < 50; ++k)
                xs.push_back(lo + (hi - lo) * unif(gen));
            for (double x : xs) {
                const Risposta atteso = OrdinataPiana(v, x);
                int lato = -77;
                double pend = -77;
                const double y = p.Ordinata(x, &lato, &pend);
                if (atteso.lato == -1000) {
                    EXPECT_EQ(pend, 0.0);
                    continue;
                }
                ASSERT_EQ(y, atteso.y) << prova << " x=" << x;
                ASSERT_EQ(lato, atteso.lato) << prova << " x=" << x;
                ASSERT_EQ(pend, atteso.pendenza) << prova << " x=" << x;

                int dentro = -1, dentroAtteso = -1;
                Lista<int> lati;
                std::vector<int> latiAttesi;
                const double yn = p.OrdinataNew(cPointR(x, 0), dentro, &lati);
                ASSERT_EQ(yn, OrdinataNewPiana(v, x, dentroAtteso, latiAttesi)) << prova << " x=" << x;
                ASSERT_EQ(dentro, dentroAtteso);
                ASSERT_EQ(Lati(lati), latiAttesi);
            }
            // Change the polyline in one of the ways that must drop the summary.
            switch (giro) {
            case 0:
                p[0].x -= 1.0;
                v[0].x -= 1.0;
                break;
            case 1:
                if (p.Add(cPointR(v.back().x + 1, 3), 1) > 0) v.emplace_back(v.back().x + 1, 3);
                break;
            case 2:
                p.DelPos(p.NPoint() / 2);
                v.erase(v.begin() + static_cast<long>(v.size() / 2));
                if (v.size() < 2) {
                    p.AddF(cPointR(v.back().x + 2, 0));
                    v.emplace_back(v.back().x + 2, 0);
                }
                break;
            default:
                break;
            }
        }
    }
}

TEST(PolilineaOrdinata, ListOfOrdinatesAtAVerticalStep)
{
    const cPolilinea p = Da({{0, 0}, {5, 0}, {5, 3}, {10, 3}});
    LPointR l;
    p.Ordinata(5, l);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[0], cPointR(5, 0));
    EXPECT_EQ(l[1], cPointR(5, 3));
    EXPECT_DOUBLE_EQ(p.OrdinataMax(5), 3);
    p.Ordinata(-2, l);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l[0], cPointR(-2, 0));
    p.Ordinata(12, l);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l[0], cPointR(12, 3));
    EXPECT_DOUBLE_EQ(cPolilinea().OrdinataMax(1), -100000);
}

TEST(PolilineaOrdinata, OrdinataNewAtAVertexAndAtTheRangeEnds)
{
    int dentro = -1;
    Lista<int> lati;
    // Within half a millimetre of a vertex both sides span, each extended to p.x.
    // No vertical side anywhere: the later spanning side.
    const cPolilinea tetto = Da({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_DOUBLE_EQ(tetto.OrdinataNew(cPointR(5.0004, 0), dentro, &lati), 5 - 0.0004);
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(Lati(lati), (std::vector<int>{0, 1}));
    // A vertical side anywhere: the larger of them.
    const cPolilinea conMuro = Da({{0, 0}, {5, 5}, {10, 0}, {10, 3}});
    EXPECT_DOUBLE_EQ(conMuro.OrdinataNew(cPointR(5.0004, 0), dentro, &lati), 5.0004);
    EXPECT_EQ(Lati(lati), (std::vector<int>{0, 1}));
    // The vertical side itself never spans.
    EXPECT_DOUBLE_EQ(conMuro.OrdinataNew(cPointR(10, 0), dentro, &lati), 0);
    EXPECT_EQ(Lati(lati), (std::vector<int>{1}));

    struct Caso {
        double x;
        int dentro;
    };
    // Last abscissa 10: beyond it by less than half a millimetre still counts as in range.
    const Caso casi[] = {{10.0004, 1}, {10.0006, 0}, {-0.0004, 1}, {-0.0006, 0}};
    for (const Caso& c : casi) {
        lati.Add(99);
        const double y = tetto.OrdinataNew(cPointR(c.x, 0), dentro, &lati);
        EXPECT_EQ(dentro, c.dentro) << c.x;
        if (!c.dentro) {
            EXPECT_EQ(y, -1e20);
            EXPECT_EQ(lati.count, 0) << "the list is replaced by an empty one";
        }
    }
    EXPECT_EQ(cPolilinea().OrdinataNew(cPointR(), dentro), -1e20);
    EXPECT_EQ(dentro, 0);
}

TEST(PolilineaOrdinata, PositionOfAPointAtTheMillimetre)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    struct Caso {
        cPointR q;
        int nuovo, atteso;
    };
    const Caso casi[] = {
        {{5, 0.0004}, 1, 0},   {{5, 0.0006}, 1, 1},  {{5, -0.0006}, 1, -1}, {{15, 5}, 0, 0},
        {{15, 5.0006}, 0, 1},  {{15, 4.9}, 0, -1},   {{15, 4.9}, 1, -1},
        // Outside the x-range the point counts as above, whatever its height.
        {{-1, -500}, 1, 1},    {{20.0006, -500}, 1, 1}, {{20.0004, 9}, 1, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(p.PosPunto(c.q, c.nuovo), c.atteso) << c.q.x << "," << c.q.y << " new " << c.nuovo;
    // One point: no side spans, the point counts as above.
    EXPECT_EQ(Da({{0, 0}}).PosPunto(cPointR(0, -3), 1), 1);
}

TEST(PolilineaOrdinata, PositionOfAPolyline)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    EXPECT_EQ(p.PosPolilinea(Da({{5, 0}, {8, 3}, {12, 5}})), 1) << "touching at a vertex";
    EXPECT_EQ(p.PosPolilinea(Da({{5, -1}, {8, -3}})), -1);
    EXPECT_EQ(p.PosPolilinea(Da({{5, -1}, {8, 3}})), 0);
    EXPECT_EQ(p.PosPolilinea(Da({{0, 0}, {10, 0}})), 0);
    EXPECT_EQ(p.PosPolilinea(cPolilinea()), 0);
}

TEST(PolilineaOrdinata, AbscissaAtAnOrdinate)
{
    const cPolilinea p = Da({{0, 0}, {1, 2}, {3, 4}});
    EXPECT_DOUBLE_EQ(p.Ascissa(1), 0.5);
    EXPECT_DOUBLE_EQ(p.Ascissa(3), 2);
    EXPECT_DOUBLE_EQ(p.Ascissa(-2), -1) << "along side 0";
    EXPECT_DOUBLE_EQ(p.Ascissa(6), 5) << "along the last side";
    EXPECT_DOUBLE_EQ(Da({{0, 1}, {4, 1}}).Ascissa(5), 0) << "a side without rise: its start";
}

TEST(PolilineaOrdinata, RangesContainmentAndProjections)
{
    const cPolilinea p = Da({{0, 3}, {4, -1}, {6, 5}});
    EXPECT_DOUBLE_EQ(p.DX(), 6);
    EXPECT_DOUBLE_EQ(p.DY(), 6);
    EXPECT_DOUBLE_EQ(Da({{1, 1}}).DX(), 0);

    EXPECT_EQ(p.Contiene(cPointR(2, 1)), 1);
    EXPECT_EQ(p.Contiene(cPointR(2, 1.00001)), 0);
    EXPECT_EQ(Da({{0, 0}, {0.00005, 0}}).Contiene(cPointR(0, 0)), 0) << "sides below 1e-4 do not hold";

    const cPolilinea q = Da({{0, 0}, {5, 0}, {5, 3}, {10, 3}});
    struct Caso {
        cPointR p;
        int asse, lato, inizio;
    };
    const Caso casi[] = {
        {{5, 7}, 0, 2, 1}, {{7, 7}, 0, 2, 0},  {{10, 7}, 0, 2, 1}, {{11, 7}, 0, -1, 0},
        {{9, 1}, 1, 1, 0}, {{9, 0}, 1, 1, 1},  {{9, 9}, 1, -1, 0}, {{1, 1}, 2, -1, 0},
    };
    for (const Caso& c : casi) {
        int inizio = -9;
        EXPECT_EQ(q.GetLatoProiezione(c.p, c.asse, &inizio), c.lato) << c.p.x << "," << c.p.y;
        EXPECT_EQ(inizio, c.inizio) << c.p.x << "," << c.p.y;
    }

    // A point carried onto the polyline along a direction, or along the nearest side's normal.
    const cPolilinea r = Da({{0, 0}, {10, 0}, {20, 10}});
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(0, -1)), cPointR(4, 0));
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(0, 0)), cPointR(4, 0));
    EXPECT_EQ(r.PuntoToLato(cPointR(-4, -3), cPointR(0, 1)), cPointR(-4, -3)) << "over no side";
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(1, 0)), cPointR(4, 3)) << "parallel to the side";
}

TEST(PolilineaOrdinata, MonotonicityAtTheTenthOfAMillimetre)
{
    struct Caso {
        std::vector<cPointR> punti;
        int asse, cresce, cresceUguale, decresce, monotona, verticali;
    };
    const Caso casi[] = {
        {{{0, 0}, {1, 5}, {2, 1}}, 0, 1, 1, 0, 1, 0},
        {{{0, 0}, {0.00004, 5}}, 0, 0, 1, 0, 0, 1},   // equal at 1/10000
        {{{0, 0}, {0.00006, 5}}, 0, 1, 1, 0, 1, 0},
        {{{3, 0}, {2, 1}, {1, 2}}, 0, 0, 0, 1, -1, 0},
        {{{3, 0}, {2, 1}, {1, 2}}, 1, 1, 1, 0, 1, 0},
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 2}}, 0, 0, 0, 0, 0, 1},
        {{{0, 0}}, 0, 1, 1, 1, 1, 0},
    };
    for (const Caso& c : casi) {
        const cPolilinea p(c.punti.data(), static_cast<int>(c.punti.size()));
        EXPECT_EQ(p.IsCrescente(c.asse, 0), c.cresce);
        EXPECT_EQ(p.IsCrescente(c.asse, 1), c.cresceUguale);
        EXPECT_EQ(p.IsDecrescente(c.asse, 0), c.decresce);
        EXPECT_EQ(p.IsMonotona(c.asse), c.monotona);
        EXPECT_EQ(p.TrattiVerticali(), c.verticali);
    }
    EXPECT_EQ(Da({{1, 0}, {1, 5}, {1.00001, 9}}).IsVerticale(), 1);
    EXPECT_EQ(Da({{1, 0}, {1, 5}, {2, 9}}).IsVerticale(), 0);
    EXPECT_EQ(Da({{1, 0}}).IsVerticale(), 1);
    EXPECT_EQ(cPolilinea().IsVerticale(), 0);
}

TEST(PolilineaOrdinata, TurnsAndAlignment)
{
    EXPECT_EQ(Da({{0, 0}, {1, 1}, {2, 1}}).Concavita(), -1) << "a single clockwise turn";
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 1}, {2, 2}}).Concavita(), 1);
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 0}}).Concavita(), 1) << "straight counts as a left turn";
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 1}, {3, 1}}).Concavita(), 0);
    EXPECT_EQ(Da({{0, 0}, {1, 0}}).Concavita(), 1);
    EXPECT_EQ(Da({{0, 0}}).Concavita(), 0);

    EXPECT_EQ(Da({{0, 0}, {1, 1}, {3, 3}, {2, 2}}).Allineata(), 1);
    EXPECT_EQ(Da({{0, 0}, {1, 1}, {3, 3.1}}).Allineata(), 0);
    EXPECT_EQ(Da({{0, 0}, {1, 1}}).Allineata(), 1);
}
