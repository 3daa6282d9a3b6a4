#include "polygons/U_Polilinea3D.h"

#include "polygons/U_Polilinea.h"
#include "tests/geometry/FlussiProva.h"
#include "tests/polygons/Aiuti.h"
#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using aiuti3d::ExpectPunti;
using aiuti3d::PL;
using aiuti3d::Punti;
using aiuti3d::Punti3;
using aiuti3d::Record;
using vstest::StreamOf;

} // namespace

// ================================================================ construction

TEST(Polilinea3DCostruzione, HelicalCoil)
{
    const cPolilinea3D elica(cPoint3D(0, 0, 0), 1.0, 2.0, 1, 0.0, 0);
    ASSERT_EQ(elica.NPoint(), 17);
    EXPECT_EQ(elica[0], cPoint3D(1, 0, 0));
    EXPECT_NEAR(elica[4].x, 0.0, 1e-12);
    EXPECT_NEAR(elica[4].y, 1.0, 1e-12);
    EXPECT_NEAR(elica[4].z, 0.5, 1e-12);
    EXPECT_NEAR(elica[16].x, 1.0, 1e-12);
    EXPECT_NEAR(elica[16].y, 0.0, 1e-12);
    EXPECT_NEAR(elica[16].z, 2.0, 1e-12);

    const cPolilinea3D guide(cPoint3D(0, 0, 0), 1.0, 2.0, 1, 0.0, 1);
    ASSERT_EQ(guide.NPoint(), 21);
    ExpectPunti(cPolilinea3D(&guide[0], 3), {{0, 0, -0.5}, {0, 0, 0}, {1, 0, 0}});
    ExpectPunti(cPolilinea3D(&guide[18], 3), {{1, 0, 2}, {0, 0, 2}, {0, 0, 2.5}});

    // Three turns about a raised centre, starting at 90 degrees.
    const cPolilinea3D tre(cPoint3D(5, 5, 10), 2.0, 1.0, 3, 90.0, 0);
    ASSERT_EQ(tre.NPoint(), 49);
    EXPECT_NEAR(tre[0].x, 5.0, 1e-12);
    EXPECT_NEAR(tre[0].y, 7.0, 1e-12);
    EXPECT_NEAR(tre[0].z, 10.0, 1e-12);
    EXPECT_NEAR(tre[16].y, 7.0, 1e-12);
    EXPECT_NEAR(tre[16].z, 11.0, 1e-12) << "one pitch per turn";
    EXPECT_NEAR(tre[48].z, 13.0, 1e-12);
    for (int i = 0; i < tre.NPoint(); ++i)
        EXPECT_NEAR(std::hypot(tre[i].x - 5.0, tre[i].y - 5.0), 2.0, 1e-12);

    EXPECT_EQ(cPolilinea3D(cPoint3D(), 1.0, 2.0, 0, 0.0, 1).NPoint(), 0) << "no turn, no coil";
}

TEST(Polilinea3DCostruzione, FromPlanePolylinesSegmentsAndLists)
{
    const cPolilinea piana = aiuti::Da({{0, 1}, {2, 3}});
    ExpectPunti(cPolilinea3D(piana, 5.0), {{5, 0, 1}, {5, 2, 3}});
    ExpectPunti(cPolilinea3D(piana), {{0, 1, 0}, {2, 3, 0}});

    const cSegmento3D s(cPoint3D(0, 0, 0), cPoint3D(3, 0, 6));
    ExpectPunti(cPolilinea3D(s), {{0, 0, 0}, {3, 0, 6}});
    ExpectPunti(cPolilinea3D(s, 4), {{0, 0, 0}, {1, 0, 2}, {2, 0, 4}, {3, 0, 6}});

    Lista<cPoint3D> l;
    l.Add(cPoint3D(1, 1, 1));
    l.Add(cPoint3D(2, 2, 2));
    l.Add(cPoint3D(3, 3, 3));
    const int idx[] = {2, 0};
    ExpectPunti(cPolilinea3D(2, idx, l), {{3, 3, 3}, {1, 1, 1}});
    EXPECT_EQ(cPolilinea3D(l).NPoint(), 3);
    ExpectPunti(cPolilinea3D(2), {{0, 0, 0}, {0, 0, 0}});
}

TEST(Polilinea3DCostruzione, FlagIsClearedByCopiesAndCarriedByAssignment)
{
    cPolilinea3D a = PL({{0, 0, 0}, {1, 0, 0}});
    a.flag = 7;
    const cPolilinea3D copia(a);
    EXPECT_EQ(copia.flag, 0);
    cPolilinea3D b;
    b = a;
    EXPECT_EQ(b.flag, 7);
    EXPECT_TRUE(b == a);
    b = b;
    EXPECT_EQ(b.NPoint(), 2) << "self-assignment";
}

// ================================================================ operators and accessors

TEST(Polilinea3DOperatori, ArithmeticComparisonAndExtents)
{
    cPolilinea3D p = PL({{0, 0, 0}, {1, 2, 3}, {-1, 4, 2}});
    EXPECT_EQ(p.Pmin(), cPoint3D(-1, 0, 0));
    EXPECT_EQ(p.Pmax(), cPoint3D(1, 4, 3));
    EXPECT_EQ(p.Dim(), cPoint3D(2, 4, 3));
    EXPECT_EQ(cPolilinea3D().Pmin().x, 1e20) << "an empty box comes out inverted";

    cPolilinea3D q(p);
    q += cPoint3D(1, 1, 1);
    q *= 2.0;
    q -= cPoint3D(2, 2, 2);
    q /= 2.0;
    ExpectPunti(q, Punti(p));
    q *= cPoint3D(1, -1, 10);
    EXPECT_EQ(q[1], cPoint3D(1, -2, 30));
    q -= p;
    EXPECT_EQ(q[1], cPoint3D(0, -4, 27));
    q += p;
    EXPECT_EQ(q[1], cPoint3D(1, -2, 30));

    EXPECT_TRUE(PL({{0, 0, 0}, {1, 0, 0}}) == PL({{0, 0, 5e-10}, {1, 0, 0}}));
    EXPECT_TRUE(PL({{0, 0, 0}, {1, 0, 0}}) != PL({{0, 0, 2e-9}, {1, 0, 0}}));
    EXPECT_TRUE(PL({{0, 0, 0}}) != PL({{0, 0, 0}, {1, 0, 0}}));

    EXPECT_EQ(p.LatoLast().P1, cPoint3D(1, 2, 3));
    EXPECT_EQ(p.GetMidLato(0), cPoint3D(0.5, 1, 1.5));
    p.Azzera();
    EXPECT_EQ(p.NPoint(), 3);
    EXPECT_EQ(p[2], cPoint3D());
}

// ================================================================ point editing and lookup

TEST(Polilinea3DPunti, AppendsRefuseExistingPoints)
{
    cPolilinea3D p;
    EXPECT_EQ(p.Add(cPoint3D(1, 0, 0)), 1);
    EXPECT_EQ(p.Add(cPoint3D(1, 0, 5e-10)), 0) << "coincides";
    EXPECT_EQ(p.AddF(cPoint3D(1, 0, 0)), 2) << "AddF does not check";
    p.Delete();
    p.Add(cPoint3D(1, 0, 0));
    p.Add(cPoint3D(2, 0, 0));
    EXPECT_EQ(p.AddPoint(cPoint3D(2, 0, 0)), 0);
    EXPECT_EQ(p.AddPointCheck(cPoint3D(1, 0, 0)), 0);
    EXPECT_EQ(p.AddPoint(cPoint3D(3, 0, 0)), 3);

    // Mode 1 compares x at 1/1000 with the last point's.
    struct Caso {
        double x;
        int accettato;
    };
    for (const Caso& c : std::vector<Caso>{{3.0, 1}, {2.9996, 1}, {2.9994, 0}, {2.5, 0}, {3.5, 1}}) {
        cPolilinea3D q = PL({{0, 0, 0}, {3.0, 0, 0}});
        EXPECT_EQ(q.Add(cPoint3D(c.x, 1, 0), 1) > 0, c.accettato != 0) << "x " << c.x;
    }

    cPolilinea3D t = PL({{0, 0, 0}});
    EXPECT_EQ(t.AddPointToll(cPoint3D(0.1, 0, 0), 0.1), 0) << "exactly at the tolerance";
    EXPECT_EQ(t.AddPointToll(cPoint3D(0.1000001, 0, 0), 0.1), 2);
}

TEST(Polilinea3DPunti, InsertingAndRemoving)
{
    cPolilinea3D p = PL({{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(p.AddPos(1, cPoint3D(1, 0, 0)), 3);
    EXPECT_EQ(p.AddPosCheck(1, cPoint3D(1, 0, 0)), 0);
    EXPECT_EQ(p.AddPosCheck(3, cPoint3D(3, 0, 0)), 4) << "at the end nothing to compare with";
    EXPECT_EQ(p.AddPos(9, cPoint3D(9, 0, 0)), 0);
    EXPECT_EQ(p.PuntoEsiste(cPoint3D(1, 0, 0)), 1);
    EXPECT_EQ(p.PuntoEsiste(cPoint3D(1, 0, 0), 1), -1) << "the skipped index";
    EXPECT_EQ(p.DelPunto(cPoint3D(3, 0, 0)), 1);
    EXPECT_EQ(p.DelPunto(cPoint3D(3, 0, 0)), 0);
    EXPECT_EQ(p.DelPos(7), 3) << "a bad index changes nothing";
    p.DelPos(0);
    p.DelPos(0);
    EXPECT_EQ(p.DelPos(0), 0);
    EXPECT_EQ(p.Data(), nullptr);

    cPolilinea3D m = PL({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}});
    m.InsertMidPoint();
    ExpectPunti(m, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 4, 0}});
    m.InsertMidLato(3);
    EXPECT_EQ(m[4], cPoint3D(2, 3, 0));
}

TEST(Polilinea3DPunti, NearestPointAndSide)
{
    const cPolilinea3D p = PL({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    double d = 0;
    EXPECT_EQ(p.GetPunto(cPoint3D(9, 1, 0), &d), 1);
    EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(cPolilinea3D().GetPunto(cPoint3D(), &d), -1);
    EXPECT_EQ(d, 1e20);

    struct Caso {
        cPoint3D q;
        int lato;
        double dist;
    };
    const std::vector<Caso> casi = {
        {{5, 1, 0}, 0, 1.0},
        {{9, 5, 0}, 1, 1.0},
        {{10.005, -1, 0}, 0, 1.0},    // 0.005 beyond the end of side 0 counts as its end
        {{10.02, -1, 0}, -1, 1e20},   // beyond the tolerance: no side
        {{-0.009, 0, 3}, 0, 3.0},
        {{12, 12, 0}, -1, 1e20},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(p.GetLato(c.q, &d), c.lato) << c.q.x << " " << c.q.y;
        EXPECT_NEAR(d, c.dist, 1e-9);
    }
    EXPECT_EQ(PL({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}).GetLato(cPoint3D(0, 0, 1)), 1)
        << "zero-length sides are skipped";
}

TEST(Polilinea3DPunti, InsertionsIntoSides)
{
    const cPolilinea3D base = PL({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    {
        cPolilinea3D p(base);
        int i = 9;
        EXPECT_EQ(p.AddPointLato(cPoint3D(10, 0, 0), &i), 0);
        EXPECT_EQ(i, 1) << "an existing point";
        EXPECT_EQ(p.AddPointLato(cPoint3D(4, 0.5, 0), &i), 4);
        EXPECT_EQ(i, 1);
        EXPECT_EQ(p[1], cPoint3D(4, 0.5, 0)) << "the point itself goes in";
        const double toll = 1.0;
        EXPECT_EQ(p.AddPointLato(cPoint3D(10.5, 9.8, 0), &i, &toll), 0);
        EXPECT_EQ(i, 3) << "near the end of the side";
        EXPECT_EQ(p.AddPointLato(cPoint3D(20, 20, 0), &i), 0);
        EXPECT_EQ(i, -1);
    }
    {
        cPolilinea3D p(base);
        EXPECT_EQ(p.InsertPoint(cPoint3D(9, 8, 0)), 2);
        EXPECT_EQ(p[2], cPoint3D(10, 5, 0)) << "the midpoint, not the point";
        EXPECT_EQ(p.InsertPoint(cPoint3D(30, 30, 0)), -1);
        cPolilinea3D uno;
        EXPECT_EQ(uno.InsertPoint(cPoint3D(1, 1, 1)), 0);
        EXPECT_EQ(uno.NPoint(), 1);
    }
    {
        cPolilinea3D p(base);
        EXPECT_EQ(p.Insert(cPoint3D(3, 2, 7), 1), 1);
        EXPECT_EQ(p[1], cPoint3D(3, 0, 0)) << "the projection onto the side";
        EXPECT_EQ(p.Insert(cPoint3D(10, 10, 0), 1), -1) << "coincides with a point";
        EXPECT_EQ(p.Insert(cPoint3D(30, 30, 0), 0), -1);
        cPolilinea3D uno = PL({{0, 0, 0}});
        EXPECT_EQ(uno.Insert(cPoint3D(0, 0, 0), 1), -1);
        EXPECT_EQ(uno.Insert(cPoint3D(1, 0, 0), 1), 1);
        cPolilinea3D vuota;
        EXPECT_EQ(vuota.Insert(cPoint3D(1, 0, 0), 0), 0);
    }
}

// ================================================================ record

TEST(Polilinea3DRecord, LayoutRoundTripAndReplacement)
{
    const cPolilinea3D p = PL({{0.5, -1, 2}, {3, 4, 1e7}});
    const std::vector<unsigned char> b = Record(p);
    ASSERT_EQ(b.size(), 4u + 48u);
    int32_t n = 0;
    std::memcpy(&n, b.data(), 4);
    EXPECT_EQ(n, 2);
    double z = 0;
    std::memcpy(&z, b.data() + 4 + 24 + 16, 8);
    EXPECT_EQ(z, 1e7);

    // The reader replaces what the polyline held.
    cPolilinea3D letto = PL({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}});
    FILE* f = StreamOf(b);
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(Record(letto), b);

    EXPECT_EQ(Record(cPolilinea3D()), std::vector<unsigned char>(4, 0));
    f = StreamOf(std::vector<unsigned char>(4, 0));
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_TRUE(letto.Null());
}

TEST(Polilinea3DRecord, TruncatedOrDamagedRecordIsRefusedAndChangesNothing)
{
    const std::vector<unsigned char> b = Record(PL({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}));
    const cPolilinea3D prima = PL({{5, 5, 5}, {6, 5, 5}});
    for (size_t taglio = 0; taglio < b.size(); ++taglio) {
        cPolilinea3D letto(prima);
        FILE* f = StreamOf(std::vector<unsigned char>(b.begin(), b.begin() + static_cast<long>(taglio)));
        EXPECT_FALSE(letto.ReadFromFile(f)) << "cut at " << taglio;
        std::fclose(f);
        EXPECT_EQ(Punti(letto), Punti(prima)) << "cut at " << taglio;
    }
    for (const int32_t n : {-1, 0x7fffffff, 4}) {
        std::vector<unsigned char> danneggiato = b;
        std::memcpy(danneggiato.data(), &n, 4);
        cPolilinea3D letto(prima);
        FILE* f = StreamOf(danneggiato);
        EXPECT_FALSE(letto.ReadFromFile(f)) << "count " << n;
        std::fclose(f);
        EXPECT_EQ(Punti(letto), Punti(prima));
    }
}
