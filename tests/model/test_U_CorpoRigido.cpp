#include "model/U_CorpoRigido.h"

#include "RecordTest.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace vstest;

namespace {
uint64_t Bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}
} // namespace

TEST(CorpoRigido, DefaultBlock)
{
    const cCorpoRigido c;
    EXPECT_DOUBLE_EQ(c.Massa, 10.197162129779283);
    EXPECT_EQ(c.Diametro, 1.0);
    EXPECT_EQ(c.Peso, 100.0);
    EXPECT_EQ(c.A, 0.0);
    EXPECT_TRUE(c == cCorpoRigido());
}

TEST(CorpoRigido, BlockFromPointAndWeight)
{
    const cCorpoRigido c(cPoint3D(1, 2, 3), 9.80665);
    EXPECT_DOUBLE_EQ(c.Massa, 1.0);
    EXPECT_EQ(c.Diametro, 0.5);
    EXPECT_DOUBLE_EQ(c.A, 0.3535533905932738);
    EXPECT_DOUBLE_EQ(c.B, 0.17677669529663687);
    EXPECT_NEAR(c.A * c.B, 0.0625, 1e-15);
    EXPECT_NEAR(c.J, 0.0076699039394282, 1e-13);
    EXPECT_EQ(c.Posizione, cPoint3D(1, 2, 3));
}

TEST(CorpoRigido, EqualityAtTwoDecimalsAndNearEqualVectors)
{
    const struct {
        const char* nome;
        void (*cambia)(cCorpoRigido&);
        bool uguali;
    } casi[] = {
        {"position only", [](cCorpoRigido& c) { c.SetPosition(cPoint3D(9, 9, 9)); }, true},
        {"weight + 0.004", [](cCorpoRigido& c) { c.Peso += 0.004; }, true},
        {"weight + 0.006", [](cCorpoRigido& c) { c.Peso += 0.006; }, false},
        {"reserved int", [](cCorpoRigido& c) { c.Riservato = 1; }, false},
        {"V0 by 1e-10", [](cCorpoRigido& c) { c.SetV0(cPoint3D(1e-10, 0, 0)); }, true},
        {"V0 by 1e-8", [](cCorpoRigido& c) { c.SetV0(cPoint3D(1e-8, 0, 0)); }, false},
        {"reserved vector", [](cCorpoRigido& c) { c.VettoreRiservato.z = 1.0; }, false},
        {"semi-axis", [](cCorpoRigido& c) { c.A = 0.5; }, false},
    };
    for (const auto& k : casi) {
        cCorpoRigido c;
        k.cambia(c);
        EXPECT_EQ(c == cCorpoRigido(), k.uguali) << k.nome;
    }
}

TEST(CorpoRigido, SetP0KeepsZ)
{
    cCorpoRigido c;
    c.P0 = cPoint3D(0, 0, 7);
    c.SetP0(cPointR(1, 2));
    EXPECT_EQ(c.P0, cPoint3D(1, 2, 7));
}

TEST(CorpoRigido, RecordOf148BytesEndsInsideA0z)
{
    cCorpoRigido c(cPoint3D(5, 5, 5), 250.0);
    c.Riservato = 3;
    c.P0 = cPoint3D(1, 2, 3);
    c.Rotazione = cPoint3D(0, 0.5, 0);
    c.V0 = cPoint3D(4, 5, 6);
    c.VettoreRiservato = cPoint3D(7, 8, 9);
    c.A0 = cPoint3D(10, 11, 12.345);
    const Bytes b = Written(c);
    ASSERT_EQ(b.size(), 148u);
    EXPECT_EQ(I32At(b, 0), 3);
    EXPECT_EQ(I32At(b, 4), 0) << "alignment bytes";
    // Alignment bytes as read are written back.
    Bytes conPad = b;
    conPad[5] = 0xAB;
    conPad[7] = 0x01;
    {
        Stream sp(conPad);
        cCorpoRigido p;
        ASSERT_TRUE(p.ReadFromFile(sp.f()));
        EXPECT_EQ(Written(p), conPad);
    }
    EXPECT_EQ(F64At(b, 8), 0.5);
    EXPECT_EQ(F64At(b, 16), 250.0);
    EXPECT_EQ(F64At(b, 24), c.J);
    EXPECT_EQ(F64At(b, 32), 1.0);
    EXPECT_EQ(F64At(b, 64), 0.5);
    EXPECT_EQ(F64At(b, 128), 10.0);
    EXPECT_EQ(F64At(b, 136), 11.0);
    EXPECT_EQ(static_cast<uint32_t>(I32At(b, 144)), static_cast<uint32_t>(Bits(12.345)));

    // Into a zero-filled block: the unstored fields stay zero, whatever the weight.
    Stream s(b);
    cCorpoRigido z = cCorpoRigido::Vuoto();
    ASSERT_TRUE(z.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), 148);
    EXPECT_EQ(z.Massa, 0.0);
    EXPECT_EQ(z.A, 0.0);
    EXPECT_EQ(z.B, 0.0);
    EXPECT_EQ(z.Peso, 250.0);
    EXPECT_EQ(z.V0, c.V0);
    EXPECT_EQ(Bits(z.A0.z), Bits(12.345) & 0xFFFFFFFFull) << "the high half stays as it was";

    // Into a block whose A0.z already holds a value: only its low half changes.
    Stream s2(b);
    cCorpoRigido d;
    d.A0.z = 1.5;
    ASSERT_TRUE(d.ReadFromFile(s2.f()));
    EXPECT_EQ(Bits(d.A0.z), (Bits(1.5) & 0xFFFFFFFF00000000ull) | (Bits(12.345) & 0xFFFFFFFFull));
    EXPECT_DOUBLE_EQ(d.Massa, 100.0 / 9.80665) << "the mass is not stored";

    EXPECT_TRUE(CortoRifiutato(cCorpoRigido(cPoint3D(), 42.0), b));
}
