#include "geometry/U_SistemaRif.h"

#include "platform/U_Diagnostica.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

namespace {

using vstest::Stream;

void ExpectPoint(const cPoint3D& got, const cPoint3D& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(SistemaRif, GlobalFrameAndItsOrigin)
{
    cSistemaRif s;
    EXPECT_EQ(s.IsGlobale(1), 1);
    s.SetOrigine({1, 0, 0});
    EXPECT_EQ(s.IsGlobale(1), 0);
    EXPECT_EQ(s.IsGlobale(0), 1);
    ExpectPoint(s[3], {1, 0, 0});
    ExpectPoint(s[-1], {1, 0, 0});
    ExpectPoint(s[1], {0, 1, 0});
    s += cPoint3D(0, 2, 0);
    ExpectPoint(s.origine, {1, 2, 0});
    EXPECT_EQ(s == cSistemaRif(), 1);   // origins are not compared
    EXPECT_EQ(s == cSistemaRif(cPoint3D(0, 1, 0), cPoint3D(1, 0, 0), cPoint3D(0, 0, -1)), 0);
}

TEST(SistemaRif, FramesFromPlanVectors)
{
    const cSistemaRif a(cPointR(2, 0));
    ExpectPoint(a.e1, {2, 0, 0});
    ExpectPoint(a.e2, {0, 1, 0});
    ExpectPoint(a.e3, {0, 0, 2});
    const cSistemaRif b(cPointR(0, 1), cPointR(-1, 0));
    ExpectPoint(b.e3, {0, 0, 1});
}

TEST(SistemaRif, ConversionsRoundTrip)
{
    // A frame turned 90 degrees about z, moved to (1, 2, 3).
    cSistemaRif s(cPoint3D(0, 1, 0), cPoint3D(-1, 0, 0), cPoint3D(0, 0, 1));
    s.SetOrigine({1, 2, 3});
    ExpectPoint(s.ToLocale({0, 5, 0}), {5, 0, 0});
    ExpectPoint(s.ToCLocale({1, 7, 3}), {5, 0, 0});
    ExpectPoint(s.ToCGlobale({5, 0, 0}), {1, 7, 3});
    const cSistemaRif g;
    ExpectPoint(s.ToNewSistema({5, 0, 0}, g, 0), {1, 7, 3});
    ExpectPoint(s.ToNewSistema({5, 0, 0}, g, 1), {0, 5, 0});
    ExpectPoint(s.FromSistema({1, 7, 3}, g, 0), {5, 0, 0});
    ExpectPoint(s.FromSistema({0, 5, 0}, g, 1), {5, 0, 0});
}

TEST(SistemaRif, CoordinatePlanes)
{
    const cSistemaRif s;
    struct Caso {
        int i;
        cPoint3D normale;
    };
    for (const Caso c : {Caso{0, {1, 0, 0}}, Caso{1, {0, 1, 0}}, Caso{2, {0, 0, 1}}}) {
        const cPiano p = s.Piano(c.i);
        ExpectPoint(p.Versore(), c.normale);
        EXPECT_NEAR(p.d, 0.0, 1e-12);
    }
    const cPiano o = s.PianoOttaedrale(1, 1, 1, 1);
    ExpectPoint(cPoint3D(o.a, o.b, o.c), {1, 1, 1});
    EXPECT_NEAR(o.d, -1.0, 1e-12);
    RecordingDiagnostics diag;
    s.PianoOttaedrale(0, 1, 1, 1);
    EXPECT_EQ(diag.reports, (std::vector<std::string>{"Errore piano ottaedrale"}));

    // A plane hands out its own frame.
    const cPiano p(cPoint3D(0, 0, 1), cPoint3D(1, 0, 0), cPoint3D(0, 1, 1));
    const cSistemaRif f = p.GetSistemaRif();
    ExpectPoint(f.e1, p.e1);
    ExpectPoint(f.e3, p.e3);
    ExpectPoint(f.origine, p.P1);
}

TEST(SistemaRif, RecordRoundTripsAndRefusesDamage)
{
    cSistemaRif s(cPoint3D(0.6, 0.8, 0), cPoint3D(-0.8, 0.6, 0), cPoint3D(0, 0, 1));
    s.SetOrigine({512000.25, 5123000.5, -7});
    s.SetTipo(static_cast<TipoSistema>(3));
    const vstest::Bytes b = vstest::Written(s);
    ASSERT_EQ(b.size(), 100u);
    EXPECT_EQ(vstest::I32At(b, 0), 3);
    EXPECT_EQ(vstest::F64At(b, 4), 0.6);
    EXPECT_EQ(vstest::F64At(b, 76), 512000.25);
    cSistemaRif letto;
    Stream f(b);
    ASSERT_TRUE(letto.ReadFromFile(f.f()));
    EXPECT_EQ(vstest::Written(letto), b);
    EXPECT_TRUE(vstest::PrefissiRifiutati(cSistemaRif(), b, [](cSistemaRif& o, FILE* f) { return o.ReadFromFile(f); }));
}

}  // namespace
