#include "drawing/U_OpzioniGL.h"

#include "geometry/U_Numerici.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void AttesoColore(const GLfloat4& c, float r, float g, float b, float a)
{
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(GLfloat4, DaColoreEAlfa)
{
    AttesoColore(GLfloat4(clRed, 0.5f), 1.0f, 0.0f, 0.0f, 0.5f);
    AttesoColore(GLfloat4(clBlue, 1.0f), 0.0f, 0.0f, 1.0f, 1.0f);
    AttesoColore(GLfloat4(0x00336699, 0.25f), 0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f, 0.25f);
    // A system colour: only its three low bytes count.
    AttesoColore(GLfloat4(static_cast<TColor>(0x80000005), 1.0f), 5 / 255.0f, 0.0f, 0.0f, 1.0f);
}

TEST(GLColor, TavolozzaEFuoriTabella)
{
    AttesoColore(GLColor(glBianco), 1, 1, 1, 1);
    AttesoColore(GLColor(glVerdeScuro), 0, 0.7f, 0, 1);
    AttesoColore(GLColor(glNero), 0, 0, 0, 1);
    AttesoColore(GLColor(glMarroneTrasp), 0.68f, 0.37f, 0.37f, 0.5f);
    // Outside the palette: fully transparent black.
    AttesoColore(GLColor(13), 0, 0, 0, 0);
    AttesoColore(GLColor(-1), 0, 0, 0, 0);
}

TEST(ArcTan, DirezioniNotevoli)
{
    struct Caso {
        double x, y, gradi;
    };
    const Caso casi[] = {
        {0, 0, 0},     {0, 1, 0},      {1, 0, 90},      {0, -1, 180},   {-1, 0, 270},
        {1, 1, 45},    {1, -1, 135},   {-1, -1, 225},   {-1, 1, 315},   {1e-8, 1, 0},
        {1e-8, -1, 180}, {1, 1e-8, 90}, {-1, 1e-8, 270},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_NEAR(ArcTan(c.x, c.y), c.gradi, 1e-9);
        EXPECT_NEAR(ArcTanR(c.x, c.y), c.gradi * kPi / 180.0, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ArcTanR(0, -1), kPi);
}

TEST(OrtoZ, Casi)
{
    struct Caso {
        cPoint3D v, atteso;
    };
    const Caso casi[] = {
        {{3, 4, 0}, {-0.8, 0.6, 0}},
        {{0, 0, 5}, {0, -1, 0}},
        {{0, 2, 1}, {-1, 0, 0}},
        {{0, -2, 1}, {1, 0, 0}},
        {{2, 0, 1}, {0, 1, 0}},
        {{-2, 0, 1}, {0, -1, 0}},
        // Divided by the full length: shorter than 1 out of the horizontal.
        {{3, 4, 12}, {-4.0 / 13, 3.0 / 13, 0}},
    };
    for (const Caso& c : casi) {
        const cPoint3D o = OrtoZ(c.v);
        EXPECT_NEAR(o.x, c.atteso.x, 1e-12);
        EXPECT_NEAR(o.y, c.atteso.y, 1e-12);
        EXPECT_EQ(o.z, 0.0);
        EXPECT_NEAR(o * c.v, 0.0, 1e-12);
    }
}

TEST(PuntiArco, VerticiDelQuarto)
{
    const auto p = PuntiArco(2.0f, 0.0f, 90.0f, 3.0f, 4);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_NEAR(p.front().x, 2.0, 1e-6);
    EXPECT_NEAR(p.front().y, 0.0, 1e-6);
    EXPECT_NEAR(p.back().x, 0.0, 1e-6);
    EXPECT_NEAR(p.back().y, 2.0, 1e-6);
    for (const cPoint3D& q : p) {
        EXPECT_EQ(q.z, 3.0);
        EXPECT_NEAR(std::hypot(q.x, q.y), 2.0, 1e-6);
    }
    EXPECT_NEAR(p[2].x, std::sqrt(2.0), 1e-6);
    EXPECT_TRUE(PuntiArco(2.0f, 0.0f, 90.0f, 0.0f, 0).empty());
    EXPECT_TRUE(PuntiArco(2.0f, 0.0f, 90.0f, 0.0f, -3).empty());
}

} // namespace
