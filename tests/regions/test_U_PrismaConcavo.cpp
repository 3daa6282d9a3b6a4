#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cubo;

const cPoint3D kL[6] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};

TEST(cPrismaConcavo, PrismaAdLInPezziConvessi)
{
    struct Caso {
        const char* nome;
        cPoint3D dir;
        double h;
    };
    const Caso casi[] = {{"retto", {0, 0, 1}, 2.0}, {"obliquo", {0.5, -0.25, 1}, 1.5}};
    for (const Caso& k : casi) {
        const cPrisma p(kL, 6, k.dir, k.h);
        EXPECT_EQ(p.IsConcavo(), 1);
        int n = -1;
        const std::vector<cPrisma> pezzi = p.ScomponiPrisma(n);
        ASSERT_GE(n, 2) << k.nome;
        ASSERT_EQ(pezzi.size(), static_cast<size_t>(n));
        double area = 0.0;
        for (const cPrisma& q : pezzi) {
            EXPECT_EQ(q.IsConcavo(), 0) << k.nome;
            ASSERT_GE(q.n, 3);
            // The bases of every piece lie in the bases' planes, one the other moved by the
            // prism's own step: the same height as the prism.
            for (int i = 0; i < q.n; ++i) {
                EXPECT_NEAR(q.base1[static_cast<size_t>(i)].z, 0.0, 1e-12) << k.nome;
                AttesoPunto(q.base2[static_cast<size_t>(i)] - q.base1[static_cast<size_t>(i)], k.dir * k.h, 1e-9);
            }
            area += std::fabs(q.GetPoligonoFaccia(0).Area());
        }
        EXPECT_NEAR(area, 5.0, 1e-9) << k.nome;
    }
}

TEST(cPrismaConcavo, NienteDaScomporre)
{
    int n = -1;
    EXPECT_TRUE(Cubo().ScomponiPrisma(n).empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Cubo().IsConcavo(), 0);
    // Concave first base, convex second: no pieces; the concave second alone makes it concave.
    const cPoint3D q[6] = {{0, 0, 2}, {3, 0, 2}, {3, 1, 2}, {3, 3, 2}, {1, 3, 2}, {0, 3, 2}};
    cPrisma p(kL, q, 6);
    EXPECT_TRUE(p.ScomponiPrisma(n).empty());
    EXPECT_EQ(n, 0);
    p.InvertiBasi();
    EXPECT_EQ(p.IsConcavo(), 1);
    // A U over an L: the bases split into different numbers of pieces, which cannot be
    // paired: refused, reported.
    const cPoint3D u[8] = {{0, 0, 2}, {3, 0, 2}, {3, 3, 2}, {2, 3, 2}, {2, 1, 2}, {1, 1, 2}, {1, 3, 2}, {0, 3, 2}};
    const cPoint3D l8[8] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2.5, 1, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    RecordingDiagnostics diag;
    const std::vector<cPrisma> r = cPrisma(l8, u, 8).ScomponiPrisma(n);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST(cPrismaConcavo, VersoDellaPrimaBase)
{
    EXPECT_EQ(Cubo().BasiAntiorarie(), 1);
    cPrisma c = Cubo();
    c.InvertiBasi();
    // Seen along the axis, which now points down, the first base turns clockwise.
    EXPECT_EQ(c.BasiAntiorarie(), 0);
    const cPoint3D linea[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    cPrisma d(linea, 3, cPoint3D(0, 0, 1), 1.0);
    d.asse = cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(d.BasiAntiorarie(), 0);
}

TEST(cPrismaConcavo, PareteDiUnPrismaCavo)
{
    int n = -1;
    std::vector<cPrisma> r = Cubo().GetPrismiCava(n);
    ASSERT_EQ(n, 1);
    EXPECT_TRUE(r[0] == Cubo());

    const cPoint3D fuori[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const cPoint3D dentro[4] = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    cPrisma tubo(fuori, 4, cPoint3D(0, 0, 1), 2.0);
    tubo.interno = std::make_unique<cPrisma>(dentro, 4, cPoint3D(0, 0, 1), 2.0);
    r = tubo.GetPrismiCava(n);
    ASSERT_EQ(n, 4);
    double volume = 0.0;
    for (int i = 0; i < 4; ++i) {
        const cPrisma& w = r[static_cast<size_t>(i)];
        ASSERT_EQ(w.n, 4);
        AttesoPunto(w.base1[0], dentro[i]);
        AttesoPunto(w.base1[1], dentro[(i + 1) % 4]);
        AttesoPunto(w.base1[2], fuori[(i + 1) % 4]);
        AttesoPunto(w.base1[3], fuori[i]);
        EXPECT_NEAR(w.base2[0].z, 2.0, 1e-12);
        volume += std::fabs(w.GetPoligonoFaccia(0).Area()) * 2.0;
    }
    EXPECT_NEAR(volume, 2.0 * (16.0 - 4.0), 1e-9);

    // A hole of another vertex count has no wall to pair with each side.
    const cPoint3D tri[3] = {{1, 1, 0}, {3, 1, 0}, {2, 3, 0}};
    tubo.interno = std::make_unique<cPrisma>(tri, 3, cPoint3D(0, 0, 1), 2.0);
    RecordingDiagnostics diag;
    EXPECT_TRUE(tubo.GetPrismiCava(n).empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(diag.reports.size(), 1u);
}

} // namespace
