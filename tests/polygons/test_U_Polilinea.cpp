#include "polygons/U_Polilinea.h"
#include "tests/polygons/Aiuti.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using aiuti::Da;
using aiuti::AttesiPunti;
using vstest::Contents;

}   // namespace

// ============================================================ lifetime and selection

TEST(Polilinea, SelectionFlagFollowsAssignmentButNotCopies)
{
    cPolilinea a = Da({{0, 0}, {1, 2}});
    a.Selected(1);
    const cPolilinea copia(a);
    EXPECT_EQ(copia.IsSelected(), 0);
    EXPECT_TRUE(copia == a);

    cPolilinea b;
    b = a;
    EXPECT_EQ(b.IsSelected(), 1);
    EXPECT_TRUE(b == a);

    b.Delete();
    EXPECT_EQ(b.NPoint(), 0);
    EXPECT_EQ(b.Data(), nullptr);
    EXPECT_EQ(b.IsSelected(), 1) << "Delete keeps the flag";

    cPolilinea mosso(std::move(a));
    EXPECT_EQ(mosso.IsSelected(), 1) << "a move is not a copy: containers move when they grow";
    EXPECT_EQ(mosso.NPoint(), 2);
}

TEST(Polilinea, SelfAssignmentLeavesThePolylineUnchanged)
{
    cPolilinea a = Da({{0, 0}, {1, 2}, {3, 1}});
    a.Selected(1);
    cPolilinea& stessa = a;
    a = stessa;
    AttesiPunti(a, {{0, 0}, {1, 2}, {3, 1}});
    EXPECT_EQ(a.IsSelected(), 1);
    a = std::move(stessa);
    EXPECT_EQ(a.NPoint(), 3);
}

TEST(Polilinea, Constructors)
{
    EXPECT_EQ(cPolilinea().NPoint(), 0);
    AttesiPunti(cPolilinea(3), {{0, 0}, {0, 0}, {0, 0}});

    const double xs[] = {1, 2, 3}, ys[] = {4, 5, 6};
    AttesiPunti(cPolilinea(3, xs, ys), {{1, 4}, {2, 5}, {3, 6}});

    LPointR l;
    l.Add(10, 0);
    l.Add(11, 1);
    l.Add(12, 2);
    const int idx[] = {2, 0};
    AttesiPunti(cPolilinea(2, idx, l), {{12, 2}, {10, 0}});
    AttesiPunti(cPolilinea(l), {{10, 0}, {11, 1}, {12, 2}});

    const cSegmento s(cPointR(0, 0), cPointR(4, 2));
    AttesiPunti(cPolilinea(s), {{0, 0}, {4, 2}});
    AttesiPunti(cPolilinea(s, 3), {{0, 0}, {2, 1}, {4, 2}});
    AttesiPunti(cPolilinea(s, 5), {{0, 0}, {1, 0.5}, {2, 1}, {3, 1.5}, {4, 2}});
}

TEST(Polilinea, ConstructorFromIndicesReportsAnIndexOutsideTheList)
{
    RecordingDiagnostics diag;
    LPointR l;
    l.Add(1, 1);
    const int idx[] = {0, 5};
    AttesiPunti(cPolilinea(2, idx, l), {{1, 1}, {0, 0}});
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST(Polilinea, ReallocKeepsTheFirstPointsAndZeroesNewOnes)
{
    cPolilinea p = Da({{1, 1}, {2, 2}, {3, 3}});
    p.Realloc(2);
    AttesiPunti(p, {{1, 1}, {2, 2}});
    p.Realloc(4);
    AttesiPunti(p, {{1, 1}, {2, 2}, {0, 0}, {0, 0}});
    p.Azzera();
    AttesiPunti(p, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    p.Realloc(0);
    EXPECT_EQ(p.NPoint(), 0);
    EXPECT_EQ(p.Data(), nullptr);
}

// ============================================================ queries

TEST(Polilinea, StateQueries)
{
    struct Caso {
        std::vector<cPointR> punti;
        bool null, ok, valid, closed;
    };
    const Caso casi[] = {
        {{}, true, false, false, false},
        {{{0, 0}}, false, true, false, false},
        {{{0, 0}, {1, 0}, {0, 0}}, false, true, true, false},   // 3 points never closed
        {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false, true, true, true},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1e-7}}, false, true, true, false},
    };
    for (const Caso& c : casi) {
        const cPolilinea p(c.punti.data(), static_cast<int>(c.punti.size()));
        EXPECT_EQ(p.Null(), c.null);
        EXPECT_EQ(p.IsOk(), c.ok);
        EXPECT_EQ(p.IsValid(), c.valid);
        EXPECT_EQ(p.IsClosed(), c.closed) << c.punti.size() << " points";
    }
}

TEST(Polilinea, SidesAndTheirMeasures)
{
    const cPolilinea p = Da({{0, 0}, {3, 4}, {3, 10}});
    EXPECT_EQ(p.Lato(1).P1, cPointR(3, 4));
    EXPECT_EQ(p.LatoFirst().P2, cPointR(3, 4));
    EXPECT_EQ(p.LatoLast().P2, cPointR(3, 10));
    EXPECT_EQ(p.VersLato(0), cPointR(0.6, 0.8));
    EXPECT_EQ(p.OrtoLato(1), cPointR(1, 0)) << "the direction turned clockwise";
    EXPECT_DOUBLE_EQ(p.CoeffAngLato(0), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.LengthSide(0), 5.0);
    EXPECT_EQ(p.PMedio(1), cPointR(3, 7));
    EXPECT_DOUBLE_EQ(p.Length(), 11.0);
}

TEST(Polilinea, LongestAndShortestSideTieBreaks)
{
    int k = -7;
    // Sides 2, 5, 5: the later of the longest.
    EXPECT_DOUBLE_EQ(Da({{0, 0}, {2, 0}, {7, 0}, {12, 0}}).LMax(&k), 5.0);
    EXPECT_EQ(k, 2);
    // Sides 3, 1, 1: the first of the shortest.
    EXPECT_DOUBLE_EQ(Da({{0, 0}, {3, 0}, {4, 0}, {5, 0}}).LMin(&k), 1.0);
    EXPECT_EQ(k, 1);

    EXPECT_DOUBLE_EQ(Da({{4, 4}}).LMax(&k), 0.0);
    EXPECT_EQ(k, 0);
    EXPECT_DOUBLE_EQ(cPolilinea().LMax(&k), 0.0);
    EXPECT_EQ(k, -1);
    EXPECT_DOUBLE_EQ(Da({{4, 4}}).LMin(&k), 1e20);
    EXPECT_EQ(k, -1);
}

TEST(Polilinea, AngleAtAVertexReadsThePointsAsARing)
{
    const double pi = 3.14159265358979323846;
    const cPolilinea l = Da({{0, 0}, {1, 0}, {1, 1}});
    // At vertex 0 the previous point is the last one: next (1,0), previous (1,1).
    EXPECT_NEAR(l.Angolo(0), pi / 4, 1e-12);
    // At vertex 1: next (1,1) is up, previous (0,0) is left: a quarter turn counter-clockwise.
    EXPECT_NEAR(l.Angolo(1), pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(Da({{0, 0}, {1, 0}, {2, 0}}).Angolo(1), pi) << "collinear points";
    EXPECT_NEAR(Da({{0, 0}, {1, 0}, {1, -1}}).Angolo(1), 3 * pi / 2, 1e-12);
}

TEST(Polilinea, ExtentsAndExtremesKeepTheFirstAmongEquals)
{
    const cPolilinea p = Da({{2, 5}, {1, 7}, {1, 3}, {4, 3}, {4, 7}});
    EXPECT_EQ(p.Pmin(), cPointR(1, 3));
    EXPECT_EQ(p.Pmax(), cPointR(4, 7));
    EXPECT_EQ(p.Dim(), cPointR(3, 4));
    EXPECT_EQ(p.Left(), cPointR(1, 7));
    EXPECT_EQ(p.Right(), cPointR(4, 3));
    EXPECT_EQ(p.Bottom(), cPointR(1, 3));
    EXPECT_EQ(p.Top(), cPointR(1, 7));

    const cPolilinea vuota;
    EXPECT_EQ(vuota.Pmin(), cPointR(1e20, 1e20));
    EXPECT_EQ(vuota.Pmax(), cPointR(-1e20, -1e20));

    double lo = -2, hi = 9;
    EXPECT_DOUBLE_EQ(vuota.YMinMax(lo, hi, 0), 11.0) << "the caller's running range";
    EXPECT_DOUBLE_EQ(p.YMinMax(lo, hi, 0), 11.0);
    EXPECT_DOUBLE_EQ(p.YMinMax(lo, hi, 1), 4.0);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 7);
}

TEST(Polilinea, PointSearchRunsFromBothEnds)
{
    // Points 1 and 4 both coincide with p: point 4 (= count - 1) is visited first.
    const cPolilinea p = Da({{0, 0}, {5, 5}, {1, 0}, {2, 0}, {5, 5}});
    EXPECT_EQ(p.PuntoEsiste(cPointR(5, 5 + 5e-9)), 4);
    EXPECT_EQ(p.PuntoEsiste(cPointR(1, 0)), 2);
    EXPECT_EQ(p.PuntoEsiste(cPointR(9, 9)), -1);
    EXPECT_EQ(cPolilinea().PuntoEsiste(cPointR()), -1);
}

TEST(Polilinea, SuccessorsAndPredecessors)
{
    const cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(p.PuntoSucc(cPointR(1, 0)), cPointR(2, 0));
    // The last point has no successor: the missing point, and nothing read past the end.
    EXPECT_EQ(p.PuntoSucc(cPointR(2, 0)), cPointR(1e20, 1e20));
    EXPECT_EQ(p.PuntoSucc(cPointR(7, 0)), cPointR(1e20, 1e20));
    EXPECT_EQ(p.Succ(2), cPointR(0, 0));
    EXPECT_EQ(p.Prec(0), cPointR(2, 0));
    EXPECT_EQ(p.Prec(2), cPointR(1, 0));
}

// ============================================================ arithmetic

TEST(Polilinea, WholePolylineArithmetic)
{
    cPolilinea p = Da({{1, 2}, {3, 4}});
    p += cPointR(1, 1);
    AttesiPunti(p, {{2, 3}, {4, 5}});
    p -= cPointR(2, 3);
    AttesiPunti(p, {{0, 0}, {2, 2}});
    p *= cPointR(2, 3);
    AttesiPunti(p, {{0, 0}, {4, 6}});
    p *= 0.5;
    AttesiPunti(p, {{0, 0}, {2, 3}});
    p /= 2.0;
    AttesiPunti(p, {{0, 0}, {1, 1.5}});
    EXPECT_EQ(p.Multiply(2, -2), 2);
    AttesiPunti(p, {{0, 0}, {2, -3}});

    // Scaling by one of its own coordinates scales every point by the same factor.
    cPolilinea q = Da({{2, 1}, {4, 4}});
    q *= q[0].x;
    AttesiPunti(q, {{4, 2}, {8, 8}});

    cPolilinea a = Da({{1, 1}, {2, 2}});
    const cPolilinea b = Da({{10, 20}, {30, 40}, {50, 60}});
    a += b;
    AttesiPunti(a, {{11, 21}, {32, 42}});
    a -= b;
    AttesiPunti(a, {{1, 1}, {2, 2}});
    a.SommaY(b);
    AttesiPunti(a, {{1, 21}, {2, 42}});
    a.SommaX(b);
    AttesiPunti(a, {{11, 21}, {32, 42}});

    double v[] = {7, 8};
    a.SetXY(1, v);
    AttesiPunti(a, {{11, 7}, {32, 8}});
    a.SetXY(0, v);
    AttesiPunti(a, {{7, 7}, {8, 8}});
    a.SetXY(2, v);
    AttesiPunti(a, {{7, 7}, {8, 8}});
}

TEST(Polilinea, EqualityUsesPointCoincidence)
{
    EXPECT_TRUE(cPolilinea() == cPolilinea());
    EXPECT_TRUE(Da({{0, 0}, {1, 1}}) == Da({{0, 5e-9}, {1, 1}}));
    EXPECT_TRUE(Da({{0, 0}, {1, 1}}) != Da({{0, 2e-8}, {1, 1}}));
    EXPECT_TRUE(Da({{0, 0}, {1, 1}}) != Da({{0, 0}}));
}

TEST(Polilinea, CheckClosed)
{
    // The last point already on the first: closed, nothing moves.
    cPolilinea chiusa = Da({{0, 0}, {4, 0}, {4, 4}, {0, 0}});
    EXPECT_EQ(chiusa.CheckClosed(1), 1);
    AttesiPunti(chiusa, {{0, 0}, {4, 0}, {4, 4}, {0, 0}});

    // First and last sides cross near the ends: both ends move onto the crossing.
    cPolilinea incrociata = Da({{-1, 0}, {4, 0}, {4, 4}, {0, 4}, {0, -1}});
    EXPECT_EQ(incrociata.CheckClosed(0), 1);
    EXPECT_EQ(incrociata[0], cPointR(-1, 0)) << "without apply nothing moves";
    EXPECT_EQ(incrociata.CheckClosed(1), 1);
    AttesiPunti(incrociata, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});

    // Three distinct points: the two sides meet at point 1, not at point 0.
    cPolilinea tre = Da({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(tre.CheckClosed(1), 0);
    AttesiPunti(tre, {{0, 0}, {1, 0}, {1, 1}});

    // Sides that do not reach each other.
    EXPECT_EQ(Da({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 1}}).CheckClosed(1), 0);
}

// ============================================================ records

TEST(PolilineaRecord, BinaryRecordIsTheCountAndThePointsAndRoundTripsBitForBit)
{
    const cPolilinea p = Da({{1.0 / 3.0, -2.5}, {1e300, -0.0}, {4.9e-324, 7}});
    EXPECT_EQ(p.SizeOf(), 4 + 16 * 3);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(p.SaveToFile(f));
    const std::vector<unsigned char> bytes = Contents(f);
    ASSERT_EQ(bytes.size(), 4u + 16u * 3u);
    int32_t n = 0;
    std::memcpy(&n, bytes.data(), 4);
    EXPECT_EQ(n, 3);
    double x = 0;
    std::memcpy(&x, bytes.data() + 4 + 16, 8);
    EXPECT_EQ(x, 1e300) << "x then y, point after point";

    cPolilinea letta = Da({{9, 9}});
    letta.Selected(1);
    std::rewind(f);
    ASSERT_TRUE(letta.ReadFromFile(f));
    ASSERT_EQ(letta.NPoint(), 3);
    EXPECT_EQ(std::memcmp(letta.Data(), p.Data(), 3 * sizeof(cPointR)), 0);
    EXPECT_EQ(letta.IsSelected(), 1) << "the flag is not part of the record";
    std::fclose(f);
}

TEST(PolilineaRecord, EmptyRecordIsTheCountAlone)
{
    const cPolilinea vuota;
    EXPECT_EQ(vuota.SizeOf(), 4);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(vuota.SaveToFile(f));
    EXPECT_EQ(Contents(f), (std::vector<unsigned char>{0, 0, 0, 0}));
    cPolilinea letta = Da({{1, 1}, {2, 2}});
    std::rewind(f);
    ASSERT_TRUE(letta.ReadFromFile(f));
    EXPECT_EQ(letta.NPoint(), 0);
    EXPECT_EQ(letta.Data(), nullptr);
    std::fclose(f);
}

TEST(PolilineaRecord, DamagedRecordsAreRefusedAndChangeNothing)
{
    // One point (1, 2) written whole, then cut or corrupted.
    std::vector<unsigned char> intero = {1, 0, 0, 0};
    const double xy[] = {1.0, 2.0};
    const auto* b = reinterpret_cast<const unsigned char*>(xy);
    intero.insert(intero.end(), b, b + 16);

    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> corto(intero.begin(), intero.end() - 1);
    std::vector<unsigned char> negativo = {0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<unsigned char> enorme = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
    const Caso casi[] = {
        {"no count", {}},
        {"half a count", {1, 0}},
        {"last byte missing", corto},
        {"negative count", negativo},
        {"count beyond the file", enorme},
    };
    for (const Caso& c : casi) {
        cPolilinea p = Da({{7, 7}, {8, 8}});
        FILE* f = vstest::StreamOf(c.bytes);
        EXPECT_FALSE(p.ReadFromFile(f)) << c.nome;
        AttesiPunti(p, {{7, 7}, {8, 8}});
        std::fclose(f);
    }
    cPolilinea p;
    FILE* f = vstest::StreamOf(intero);
    EXPECT_TRUE(p.ReadFromFile(f));
    AttesiPunti(p, {{1, 2}});
    std::fclose(f);

    EXPECT_FALSE(p.ReadFromFile(static_cast<FILE*>(nullptr)));
    EXPECT_FALSE(p.SaveToFile(static_cast<FILE*>(nullptr)));
}

TEST(PolilineaRecord, EmbeddedRecordsShareTheReadersByteCount)
{
    FILE* f = std::tmpfile();
    BinWriter w(f);
    w.I32(77);
    ASSERT_TRUE(Da({{1, 2}, {3, 4}}).SaveToFile(w));
    w.I32(88);
    std::rewind(f);
    BinReader r(f);
    int32_t prima = 0, dopo = 0;
    cPolilinea p;
    ASSERT_TRUE(r.I32(prima));
    ASSERT_TRUE(p.ReadFromFile(r));
    ASSERT_TRUE(r.I32(dopo));
    EXPECT_EQ(prima, 77);
    EXPECT_EQ(dopo, 88);
    EXPECT_EQ(r.Left(), 0);
    AttesiPunti(p, {{1, 2}, {3, 4}});
    std::fclose(f);
}

TEST(PolilineaRecord, TextRecordLayoutAndReadingBack)
{
    FILE* f = std::tmpfile();
    ASSERT_TRUE(Da({{1.5, -2}, {3, 4.25}}).SaveToTextFile(f));
    const std::vector<unsigned char> bytes = Contents(f);
    const std::string testo(bytes.begin(), bytes.end());
    EXPECT_EQ(testo, "2\n1.500000  -2.000000  3.000000  4.250000  \n");

    std::fputs("5\n", f);   // the start of a following record
    std::rewind(f);
    cPolilinea p;
    ASSERT_TRUE(p.ReadFromTextFile(f));
    AttesiPunti(p, {{1.5, -2}, {3, 4.25}});
    int seguente = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &seguente), 1);
    EXPECT_EQ(seguente, 5);
    std::fclose(f);
}

TEST(PolilineaRecord, DamagedTextRecordsAreRefused)
{
    const char* casi[] = {"", "x\n", "-1\n", "2.5\n1 1\n", "2\n1 2 3\n", "3\n1 2  3 abc  5 6\n",
                          "2000000000\n1 2\n"};
    for (const char* testo : casi) {
        FILE* f = std::tmpfile();
        std::fputs(testo, f);
        std::rewind(f);
        cPolilinea p = Da({{7, 7}});
        EXPECT_FALSE(p.ReadFromTextFile(f)) << testo;
        AttesiPunti(p, {{7, 7}});
        std::fclose(f);
    }
}

// ============================================================ appending

TEST(PolilineaAdd, RefusesCoincidingPoints)
{
    cPolilinea p;
    EXPECT_EQ(p.Add(cPointR(0, 0), 0), 1);
    EXPECT_EQ(p.Add(cPointR(1, 0), 0), 2);
    EXPECT_EQ(p.Add(cPointR(2, 0), 0), 3);
    EXPECT_EQ(p.Add(cPointR(1, 5e-9), 0), 0) << "an interior point";
    EXPECT_EQ(p.Add(cPointR(1, 2e-8), 0), 4);
    EXPECT_EQ(p.AddF(cPointR(0, 0)), 5) << "AddF does not check";
    EXPECT_EQ(p.AddPointCheck(cPointR(2, 0)), 0);
}

TEST(PolilineaAdd, ProfileModeRefusesABackwardStepAtTheMillimetre)
{
    struct Caso {
        double x;
        int atteso;
    };
    // Last x is 10: a step back below half a millimetre is equal at 1/1000.
    const Caso casi[] = {{10.0004, 3}, {9.9996, 3}, {9.9994, 0}, {9.0, 0}, {11.0, 3}};
    for (const Caso& c : casi) {
        cPolilinea p = Da({{0, 0}, {10, 0}});
        EXPECT_EQ(p.Add(cPointR(c.x, 1), 1), c.atteso) << c.x;
        EXPECT_EQ(p.NPoint(), c.atteso == 0 ? 2 : 3);
        cPolilinea q = Da({{0, 0}, {10, 0}});
        EXPECT_EQ(q.Add(cPointR(c.x, 1), 0), 3) << "mode 0 tests coincidence only";
    }
}

TEST(PolilineaAdd, AddPointTestsTheLastPointThenEveryPoint)
{
    cPolilinea p = Da({{0, 0}, {1, 0}});
    EXPECT_EQ(p.AddPoint(cPointR(1, 0)), 0);
    EXPECT_EQ(p.AddPoint(cPointR(0, 0)), 0) << "refused by Add, not by the last-point test";
    EXPECT_EQ(p.AddPoint(cPointR(2, 0)), 3);
}

TEST(PolilineaAdd, AddCheckLatoReplacesACollinearLastPoint)
{
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(p.AddCheckLato(cPointR(3, 0)), 3);
    AttesiPunti(p, {{0, 0}, {1, 0}, {3, 0}});
    EXPECT_EQ(p.AddCheckLato(cPointR(3, 1)), 4);
    AttesiPunti(p, {{0, 0}, {1, 0}, {3, 0}, {3, 1}});
    cPolilinea due = Da({{0, 0}, {1, 0}});
    EXPECT_EQ(due.AddCheckLato(cPointR(2, 0)), 3) << "two points: a plain Add";
}

// The coincidence index of Add must answer exactly as the scan over every point.
TEST(PolilineaAdd, LongBuildsGiveTheSameResultsAsTheFullScan)
{
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> unif(-1.0, 1.0);
    std::uniform_int_distribution<int> scelta(0, 9);
    // Ordinary, projected (large) and tiny coordinates, and points on the grid cells' edges.
    const double basi[] = {0.0, 4.8e6, 1e-3};
    const double scale[] = {100.0, 50.0, 1e-6};
    for (int caso = 0; caso < 3; ++caso) {
        cPolilinea p;
        std::vector<cPointR> attesi;
        for (int k = 0; k < 3000; ++k) {
            cPointR q(basi[caso] + scale[caso] * unif(gen), basi[caso] + scale[caso] * unif(gen));
            const int s = scelta(gen);
            if (s <= 2 && !attesi.empty()) {
                // Near an existing point: some coincide, some do not.
                const cPointR& e = attesi[static_cast<size_t>(gen() % attesi.size())];
                const double d[] = {0.0, 3e-9, 7e-9, 1.2e-8, 3e-8};
                q = e + cPointR(d[gen() % 5], -d[gen() % 5]);
            } else if (s == 3) {
                q = cPointR(std::ldexp(std::round(q.x * 1048576.0), -20), q.y);
            } else if (s == 4 && k % 97 == 0) {
                q = cPointR(NAN, 1.0);
            }
            bool coincide = false;
            for (const cPointR& e : attesi)
                coincide = coincide || (e && q);
            const int n = p.Add(q, 0);
            if (coincide)
                ASSERT_EQ(n, 0) << caso << " " << k;
            else {
                attesi.push_back(q);
                ASSERT_EQ(n, static_cast<int>(attesi.size())) << caso << " " << k;
            }
            if (k % 500 == 250) {
                // A change through an accessor must not leave the index stale.
                p[0] = cPointR(-1e3 - k, 7);
                attesi[0] = p[0];
                EXPECT_EQ(p.Add(cPointR(-1e3 - k, 7), 0), 0);
            }
        }
    }
}

// ============================================================ inserting and removing

TEST(PolilineaEdit, InsertAtPositions)
{
    cPolilinea p = Da({{0, 0}, {2, 0}});
    EXPECT_EQ(p.AddPos(1, cPointR(1, 0)), 3);
    EXPECT_EQ(p.AddPos(3, cPointR(3, 0)), 4) << "the count appends";
    EXPECT_EQ(p.AddPos(0, cPointR(-1, 0)), 5);
    AttesiPunti(p, {{-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(p.AddPosCheck(2, cPointR(1, 0)), 0);
    EXPECT_EQ(p.AddPosCheck(5, cPointR(9, 0)), 6) << "the end position has no point to test";
    EXPECT_EQ(p.AddPointLatoF(cPointR(0.5, 0), 1), 7);
    EXPECT_EQ(p[2], cPointR(0.5, 0));

    RecordingDiagnostics diag;
    EXPECT_EQ(p.AddPos(9, cPointR()), 7) << "a position outside 0..count changes nothing";
    EXPECT_EQ(p.AddPos(-1, cPointR()), 7);
    EXPECT_EQ(diag.reports.size(), 2u);
}

TEST(PolilineaEdit, Midpoints)
{
    cPolilinea p = Da({{0, 0}, {2, 0}, {2, 4}});
    p.InsertMidPoint();
    AttesiPunti(p, {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 4}});
    p.InsertMidLato(0);
    EXPECT_EQ(p[1], cPointR(0.5, 0));
    EXPECT_EQ(p.GetMidLato(4), cPointR(2, 3));

    cPolilinea uno = Da({{1, 1}});
    uno.InsertMidPoint();
    EXPECT_EQ(uno.NPoint(), 1);

    // InsertPoint inserts the midpoint of the nearest side, wherever p lies along it.
    cPolilinea due = Da({{0, 0}, {10, 0}});
    int lato = -5;
    due.InsertPoint(cPointR(9, 1), &lato);
    EXPECT_EQ(lato, 0);
    AttesiPunti(due, {{0, 0}, {5, 0}, {10, 0}});
    due.InsertPoint(cPointR(20, 1), &lato);
    EXPECT_EQ(lato, -1);
    EXPECT_EQ(due.NPoint(), 3);
    cPolilinea vuota;
    vuota.InsertPoint(cPointR(3, 3), &lato);
    EXPECT_EQ(lato, 0);
    AttesiPunti(vuota, {{3, 3}});
}

TEST(PolilineaEdit, AddPointLatoFamily)
{
    const cPolilinea base = Da({{0, 0}, {10, 0}, {10, 10}});
    struct Caso {
        const char* nome;
        int quale;   // 0 AddPointLato, 1 AddPointToLato, 2 AddPointToLatoToll
        cPointR p;
        double tol;  // < 0: none
        int risultato, indice;
        cPointR inserito;
    };
    const Caso casi[] = {
        {"on a vertex", 0, {10, 0}, -1, 0, 1, {}},
        {"beside no side", 0, {-5, -5}, -1, 0, -1, {}},
        {"p itself", 0, {4, 1}, -1, 4, 1, {4, 1}},
        {"near an end", 0, {9.5, 0.1}, 1.0, 0, 1, {}},
        {"near the start", 0, {0.5, 0.1}, 1.0, 0, 0, {}},
        {"carried at its distance", 1, {1, 1}, -1, 4, 1, {std::sqrt(2.0), 0}},
        {"within the side tolerance", 2, {1, 0.5}, 1.0, 4, 1, {std::sqrt(1.25), 0}},
        {"beyond the side tolerance", 2, {1, 0.5}, 0.4, 0, 0, {}},
    };
    for (const Caso& c : casi) {
        cPolilinea p(base);
        int indice = -9;
        double tol = c.tol;
        double* t = c.tol < 0 ? nullptr : &tol;
        int r = 0;
        if (c.quale == 0) r = p.AddPointLato(c.p, &indice, t, 1);
        if (c.quale == 1) r = p.AddPointToLato(c.p, &indice, t, 1);
        if (c.quale == 2) r = p.AddPointToLatoToll(c.p, &indice, t);
        EXPECT_EQ(r, c.risultato) << c.nome;
        EXPECT_EQ(indice, c.indice) << c.nome;
        if (r > 0) {
            EXPECT_NEAR(p[indice].x, c.inserito.x, 1e-12) << c.nome;
            EXPECT_NEAR(p[indice].y, c.inserito.y, 1e-12) << c.nome;
        } else {
            EXPECT_TRUE(p == base) << c.nome;
        }
    }
}

TEST(PolilineaEdit, AbscissaeGoInOnTheirSides)
{
    cPolilinea p = Da({{0, 0}, {10, 10}, {20, 10}});
    const double xs[] = {5, 25, 10, 12};
    // 25 lies beyond every side's span; 10 is already a vertex.
    EXPECT_EQ(p.AddAscisse(4, xs), 5);
    AttesiPunti(p, {{0, 0}, {5, 5}, {10, 10}, {12, 10}, {20, 10}});
    cPolilinea uno = Da({{1, 1}});
    EXPECT_EQ(uno.AddAscisse(4, xs), 1);
}

TEST(PolilineaEdit, Removal)
{
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(p.DelPos(1), 4);
    EXPECT_EQ(p.DelPos(99), 3) << "beyond the end: the last point";
    AttesiPunti(p, {{0, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(p.DelPunto(cPointR(2, 0)), 1);
    EXPECT_EQ(p.DelPunto(cPointR(2, 0)), 0);
    EXPECT_EQ(p.DelPos(0), 1);
    EXPECT_EQ(p.DelPos(0), 0);
    EXPECT_EQ(p.Data(), nullptr);
    EXPECT_EQ(p.DelPos(0), 0);

    const cPolilinea cinque = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    struct Caso {
        int pos, dir;
        std::vector<double> xs;
    };
    const Caso casi[] = {
        {2, -1, {2, 3, 4}}, {2, 0, {0, 1, 2}}, {0, -1, {0, 1, 2, 3, 4}}, {4, 1, {0, 1, 2, 3, 4}},
        {-1, 1, {}},        {9, -1, {}},
    };
    for (const Caso& c : casi) {
        cPolilinea q(cinque);
        q.EliminaPuntiPos(c.pos, c.dir);
        ASSERT_EQ(q.NPoint(), static_cast<int>(c.xs.size())) << c.pos << " " << c.dir;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ(q[static_cast<int>(i)].x, c.xs[i]);
    }
}

TEST(PolilineaEdit, DuplicateAndCollinearPointRemoval)
{
    cPolilinea p = Da({{0, 0}, {0, 0.000001}, {1, 0}, {5, 5}, {1, 0.000002}});
    p.EliminaPuntiCoincidenti();
    AttesiPunti(p, {{0, 0.000001}, {5, 5}, {1, 0.000002}});

    // Collinear interior points go; so does a spike that folds back along the line.
    cPolilinea q = Da({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 2}, {4, 2}});
    q.EliminaPuntiLati(1e-10);
    AttesiPunti(q, {{0, 0}, {2, 0}, {2, 2}, {4, 2}});

    cPolilinea r = Da({{0, 0}, {1, 0}, {2, 0.001}});
    r.EliminaPuntiLati(1e-10);
    EXPECT_EQ(r.NPoint(), 3) << "a real turn stays";
    r.EliminaPuntiLati(1e-3);
    EXPECT_EQ(r.NPoint(), 2);
}

// ============================================================ side and point lookup

TEST(PolilineaLookup, NearestSide)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {10, 10}});
    double d = 0;
    int estremo = 0;
    EXPECT_EQ(p.GetLato(cPointR(4, 1), &d, &estremo), 0);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(estremo, 0);
    EXPECT_EQ(p.GetLato(cPointR(9, 4), &d, &estremo), 1);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(estremo, 1);
    // Equidistant from two qualifying sides: the first.
    EXPECT_EQ(p.GetLato(cPointR(8, 2), &d), 0);
    // Exactly halfway: the later end.
    EXPECT_EQ(p.GetLato(cPointR(5, 3), &d, &estremo), 0);
    EXPECT_EQ(estremo, 1);
    // Beyond every side's span.
    EXPECT_EQ(p.GetLato(cPointR(-3, -5), &d, &estremo), -1);
    EXPECT_EQ(d, 1e20);
    EXPECT_EQ(estremo, -1);
    EXPECT_EQ(Da({{0, 0}}).GetLato(cPointR(), &d), -1);
    // A zero-length side never qualifies.
    EXPECT_EQ(Da({{0, 0}, {0, 0}, {5, 0}}).GetLato(cPointR(0, 1)), 1);

    EXPECT_EQ(p.ProiezioneSuLato(cPointR(12, 3)), cPointR(10, 3));
    EXPECT_EQ(p.ProiezioneSuLato(cPointR(-3, -5)), cPointR(1e20, 1e20));

    EXPECT_EQ(p.GetPunto(cPointR(9, 9), &d), 2);
    EXPECT_DOUBLE_EQ(d, std::sqrt(2.0));
    EXPECT_EQ(Da({{0, 0}, {2, 0}}).GetPunto(cPointR(1, 0)), 0) << "ties keep the first";
    EXPECT_EQ(cPolilinea().GetPunto(cPointR(), &d), -1);
    EXPECT_EQ(d, 1e20);

    EXPECT_EQ(p.AscissaEsiste(10.05, 0.1), 1);
    EXPECT_EQ(p.AscissaEsiste(5, 0.1), -1);
}

TEST(PolilineaLookup, MinimumDistanceOverSampledSides)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_DOUBLE_EQ(p.GetDMinima(cPointR(10, 0)), 0.0);
    EXPECT_NEAR(p.GetDMinima(cPointR(3.3, 2)), std::hypot(0.1, 2), 1e-12) << "samples every 0.4";
    EXPECT_DOUBLE_EQ(Da({{1, 1}}).GetDMinima(cPointR()), 1e10);
    // Zero length: the sampling step is 0, yet the search ends.
    EXPECT_DOUBLE_EQ(Da({{3, 4}, {3, 4}, {3, 4}}).GetDMinima(cPointR(0, 0)), 5.0);
    // Coordinates where the millimetre rounding saturates: still ends.
    RecordingDiagnostics diag;
    EXPECT_NEAR(Da({{0, 0}, {5e6, 0}}).GetDMinima(cPointR(2.5e6, 3)), 3.0, 1e-9);
}

TEST(PolilineaLookup, CurvilinearAbscissa)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {10, 10}});
    struct Caso {
        cPointR q;
        int norm;
        double atteso;
    };
    const Caso casi[] = {
        {{0, 0}, 0, 0},   {{10, 10}, 1, 1},   {{-5, 0}, 0, -5},   {{5, 0}, 0, 5},
        {{10, 4}, 0, 14}, {{10, 14}, 0, 24}, {{10, 4}, 1, 0.7},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(p.GetXi(c.q, c.norm), c.atteso, 1e-12) << c.q.x << "," << c.q.y;
    EXPECT_EQ(p.Successivo(cPointR(10, 4), cPointR(5, 0)), 1);
    EXPECT_EQ(p.Precedente(cPointR(10, 4), cPointR(5, 0)), 0);
}
