/*
 * Checks how a barrier span's result turns the velocities and heights of the blocks that reached
 * it into statistics, design values and safety factors. It then checks how a plain barrier and a
 * 3D barrier of several spans set those values against their capacities, and how span and 3D
 * records are saved and read back. Each test fills cRisTrattoBarriera samples by hand and runs
 * Elaborazioni before asking for any factor. File tests save to a temporary file and read it into
 * a second object. The fixture resets the project and adds one block position before every test,
 * so the design mass and clearance come from that position.
 */
#include "simulation/U_RisBarriera.h"

#include "ProgettoProva.h"
#include "model/U_Barriera3D.h"
#include "platform/U_BinIO.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Kinetic energy is worked out with mass times g, so the expected energies below use the same
// constant and g cancels in them.
constexpr double g = GRAVITA;

class RisBarrieraTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        // Reset first, so that the single position added next is the only one the results see.
        prova::AzzeraProgetto();
        // The design block: diameter 1 m (clearance 0.5 m), weight 100 kg-force.
        gPosMassi.Add(prova::Posizione(0, 0));
    }
};

// Builds a Lista in the order given; an empty initializer gives count 0.
Lista<double> Valori(std::initializer_list<double> v)
{
    Lista<double> l;
    for (double x : v)
        l.Add(x);
    return l;
}

TEST_F(RisBarrieraTest, StatisticsAndDesignValues)
{
    cRisTrattoBarriera t;
    t.Nmi = 1;
    t.Nmp = 2;
    t.ListaV = Valori({2, 4, 6});
    t.ListaH = Valori({1, 1, 1});
    // Elaborazioni must run before Vmax, Vmed, Vvar or any factor is read, because all of them are
    // derived from ListaV and ListaH.
    t.Elaborazioni();
    EXPECT_DOUBLE_EQ(t.Vmax, 6.0);
    // Velocities 2, 4 and 6 have mean 4; the squared deviations 4, 0 and 4 over three values give
    // 8/3.
    EXPECT_DOUBLE_EQ(t.Vmed, 4.0);
    EXPECT_NEAR(t.Vvar, 8.0 / 3.0, 1e-12); // population variance, no square root

    cRisTrattoBarriera u;
    u.Nmi = 1;
    u.ListaV = Valori({10});
    u.ListaH = Valori({2});
    u.Elaborazioni();
    // One sample with v 10 and h 2: at MEL both values are scaled by 1.21 and the height gets the
    // 0.5 m clearance, giving 2.92 and 12.1; at SEL the sample is kept and only the clearance is
    // added.
    EXPECT_NEAR(u.HdMEL, 1.21 * 2 + 0.5, 1e-12);
    EXPECT_NEAR(u.VdMEL, 1.21 * 10, 1e-12);
    EXPECT_NEAR(u.HdSEL, 2 + 0.5, 1e-12);
    EXPECT_NEAR(u.VdSEL, 10.0, 1e-12);
    // Design energy at MEL: v^2 / 2 * design mass (1.1 * 100 / g) * g / 1000 * 1.2.
    const double E = 12.1 * 12.1 * 0.5 * (1.1 * 100 / g) * g / 1000 * 1.2;
    EXPECT_NEAR(u.GetEnergiaCinetica(1), E, 1e-12);
    // The resistance factor is capacity over energy, so a capacity of twice E gives 2.
    EXPECT_NEAR(u.GetFSResistenza(1, 2.0 * E), 2.0, 1e-12);
    // The height factor is barrier height over design height: 2.92 / 2.92 at MEL and 1.25 / 2.5 at
    // SEL.
    EXPECT_NEAR(u.GetFSAltezza(1, 2.92), 1.0, 1e-12);
    EXPECT_NEAR(u.GetFSAltezza(0, 1.25), 0.5, 1e-12);

    // Nothing reached the barrier: every value 0, both factors 100.
    cRisTrattoBarriera vuoto;
    vuoto.Elaborazioni();
    EXPECT_EQ(vuoto.Vmax + vuoto.Vmed + vuoto.Vvar + vuoto.HdMEL + vuoto.VdMEL, 0.0);
    // With zero demand both factors come out as 100.
    EXPECT_EQ(vuoto.GetFSResistenza(1, 500.0), 100.0);
    EXPECT_EQ(vuoto.GetFSAltezza(0, 3.0), 100.0);
}

TEST_F(RisBarrieraTest, BarrierFactorsUseItsCapacity)
{
    cBarriera b = prova::Barriera(10, 2.92, 0.2, 0.0, 1000.0, 500.0);
    cRisBarriera r;
    r.Barriera = &b;
    r.Tratto.Nmi = 1;
    r.Tratto.ListaV = Valori({10});
    r.Tratto.ListaH = Valori({2});
    r.Elaborazioni();
    const double E1 = 12.1 * 12.1 * 0.5 * (1.1 * 100 / g) * g / 1000 * 1.2;
    const double E0 = 10.0 * 10.0 * 0.5 * (100 / g) * g / 1000;
    // The MEL capacity is divided by 1.2 before it is set against E1; the SEL capacity 500 is used
    // as it is.
    EXPECT_NEAR(r.GetFSResistenza(1), (1000.0 / 1.2) / E1, 1e-9);
    EXPECT_NEAR(r.GetFSResistenza(0), 500.0 / E0, 1e-9);
    EXPECT_NEAR(r.GetFSAltezza(1), 1.0, 1e-12);
    // Azzera clears the samples and sets Riservato back to -1, after which the factor is 100
    // again.
    r.Azzera();
    EXPECT_EQ(r.Tratto.ListaV.count, 0);
    EXPECT_EQ(r.Tratto.Riservato, -1);
    EXPECT_EQ(r.GetFSResistenza(1), 100.0);
}

TEST_F(RisBarrieraTest, SpansOfA3DBarrier)
{
    const double fattori[] = {3.0, 0.7, 2.0, 0.7};
    int indice = -1;
    // FSMinimo returns the smallest of the first n factors and stores its position.
    EXPECT_EQ(cRisBarriera3D::FSMinimo(fattori, 4, &indice), 0.7);
    EXPECT_EQ(indice, 1); // the first of two equal factors governs
    // With n 0 it returns 1e10 and sets the index to 0.
    EXPECT_EQ(cRisBarriera3D::FSMinimo(fattori, 0, &indice), 1e10);
    EXPECT_EQ(indice, 0);

    cRisBarriera3D b;
    EXPECT_EQ(b.Nmi(), 0);
    EXPECT_EQ(b.Vmax(), -100000.0);
    EXPECT_EQ(b.Vmed(), 0.0);
    b.Tratti.Resize(2);
    b.Tratti[0].Nmi = 2;
    b.Tratti[0].Vmax = 12.9;
    b.Tratti[0].Vmed = 3.5;
    b.Tratti[1].Nmp = 5;
    b.Tratti[1].Vmax = -0.5;
    b.Tratti[1].Vmed = 2.0;
    // Counts add up over the spans, Vmax is the largest span value, and Vmed is the mean of the
    // spans: (3.5 + 2.0) / 2 = 2.75.
    EXPECT_EQ(b.Nmi(), 2);
    EXPECT_EQ(b.Nmp(), 5);
    EXPECT_EQ(b.Vmax(), 12.9); // not truncated
    EXPECT_EQ(b.Vmed(), 2.75);
    // Azzera zeroes every span but keeps them all; only Delete removes them.
    b.Azzera();
    EXPECT_EQ(b.Tratti.count, 2);
    EXPECT_EQ(b.Tratti[0].Nmi, 0);
    b.Delete();
    EXPECT_EQ(b.Tratti.count, 0);
}

// The factors of a 3D barrier: each span against its own capacity, the smallest governing.
TEST_F(RisBarrieraTest, FattoriDiUnaBarriera3D)
{
    cPolilinea pali;
    for (double x : {0.0, 5.0, 10.0, 15.0})
        pali.AddF(cPointR(x, 0.0));
    // Four posts make three spans, and each span has its own capacities and height.
    cBarriera3D barriera(pali);
    barriera.Rmel = {3000.0, 1200.0, 1200.0};
    barriera.Rsel = {100.0, 900.0, 800.0};
    barriera.Altezza = {2.92, 2.92 * 3, 2.92 * 2};
    cRisBarriera3D r;
    r.Barriera = &barriera;
    r.Tratti.Resize(3);
    for (int i = 0; i < 3; i++) {
        r.Tratti[i].Nmi = 1;
        r.Tratti[i].ListaV = Valori({10});
        r.Tratti[i].ListaH = Valori({2});
    }
    r.Elaborazioni();
    const double E1 = 12.1 * 12.1 * 0.5 * (1.1 * 100 / g) * g / 1000 * 1.2;
    const double E0 = 10.0 * 10.0 * 0.5 * (100 / g) * g / 1000;
    int tratto = -1;
    // Spans 1 and 2 tie at MEL: the first governs.
    EXPECT_NEAR(r.GetFSResistenza(1, &tratto), (1200.0 / 1.2) / E1, 1e-9);
    EXPECT_EQ(tratto, 1);
    // At SEL span 0 has the smallest capacity, 100, so it governs.
    EXPECT_NEAR(r.GetFSResistenza(0, &tratto), 100.0 / E0, 1e-9);
    EXPECT_EQ(tratto, 0);
    // Heights 2.92, 8.76 and 5.84 over the design height 2.92 give 1, 3 and 2, so span 0 governs.
    EXPECT_NEAR(r.GetFSAltezza(1, &tratto), 1.0, 1e-12);
    EXPECT_EQ(tratto, 0);
    EXPECT_NEAR(r.GetFSAltezza(1), 1.0, 1e-12);
    // A span no block reached has no demand: 100, which does not govern.
    r.Tratti[0].Azzera();
    EXPECT_NEAR(r.GetFSAltezza(1, &tratto), 2.0, 1e-12);
    EXPECT_EQ(tratto, 2);
    // Without spans: 1e10 and span 0.
    cRisBarriera3D vuota;
    vuota.Barriera = &barriera;
    EXPECT_EQ(vuota.GetFSResistenza(1, &tratto), 1e10);
    EXPECT_EQ(tratto, 0);
    EXPECT_EQ(vuota.GetFSAltezza(0), 1e10);
}

using prova::Contenuto;

TEST_F(RisBarrieraTest, Records)
{
    cRisTrattoBarriera t;
    t.Nmi = 3;
    t.Nmp = 4;
    t.Vmax = 1.5;
    t.HdSEL = 2.5;
    t.ListaH = Valori({1, 2});
    t.ListaV = Valori({3});
    FILE* f = std::tmpfile();
    ASSERT_TRUE(t.SaveToFile(f));
    // Three int32 fields (12 bytes), seven doubles, then each list as a count followed by its
    // values: 4 + 16 for the two heights and 4 + 8 for the one velocity.
    EXPECT_EQ(std::ftell(f), 12 + 7 * 8 + 4 + 16 + 4 + 8);
    const std::vector<unsigned char> b = Contenuto(f);
    int32_t riservato;
    // Riservato is the third int32, and it is written as -1 when it was never set.
    std::memcpy(&riservato, b.data() + 8, 4);
    EXPECT_EQ(riservato, -1);
    std::rewind(f);
    cRisTrattoBarriera r;
    ASSERT_TRUE(r.ReadFromFile(f));
    EXPECT_EQ(r.Nmi, 3);
    EXPECT_EQ(r.ListaH.count, 2);
    EXPECT_EQ(r.ListaV[0], 3.0);
    FILE* f2 = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f2));
    // Reading the record and saving it again yields the same bytes.
    EXPECT_EQ(Contenuto(f2), b);
    std::fclose(f2);

    // Lists of count 0 read as empty lists.
    cRisTrattoBarriera vuoto;
    FILE* f3 = std::tmpfile();
    ASSERT_TRUE(vuoto.SaveToFile(f3));
    std::rewind(f3);
    r.ListaH = Valori({9});
    ASSERT_TRUE(r.ReadFromFile(f3));
    EXPECT_EQ(r.ListaH.count, 0);
    // A count of 0 replaces the one-value list with an empty list whose items pointer is null.
    EXPECT_EQ(r.ListaH.items, nullptr);
    std::fclose(f3);

    // A 3D barrier: span count, then the spans; a short record changes nothing.
    cRisBarriera3D b3;
    b3.Tratti.Add(t);
    b3.Tratti.Add(vuoto);
    FILE* f4 = std::tmpfile();
    ASSERT_TRUE(b3.SaveToFile(f4));
    std::vector<unsigned char> b4 = Contenuto(f4);
    FILE* f5 = std::tmpfile();
    // Copies all but the last 4 bytes, so the record ends early.
    std::fwrite(b4.data(), 1, b4.size() - 4, f5);
    std::rewind(f5);
    cRisBarriera3D c3;
    c3.Tratti.Add(vuoto);
    // The refused read leaves the single span that was already there.
    EXPECT_FALSE(c3.ReadFromFile(f5));
    EXPECT_EQ(c3.Tratti.count, 1);
    std::rewind(f4);
    ASSERT_TRUE(c3.ReadFromFile(f4));
    EXPECT_EQ(c3.Tratti.count, 2);
    EXPECT_EQ(c3.Tratti[0].Nmp, 4);
    FILE* f6 = std::tmpfile();
    ASSERT_TRUE(c3.SaveToFile(f6));
    // The 3D record also survives a read and a save byte for byte.
    EXPECT_EQ(Contenuto(f6), b4);
    std::fclose(f6);
    std::fclose(f5);
    std::fclose(f4);
    std::fclose(f);
}

TEST_F(RisBarrieraTest, CountsThatWouldUpsetTheStatisticsAreRefused)
{
    // Records as a writer would store any counts: negative ones, or ones whose sum over a tract
    // or over the spans of a 3D barrier does not fit an int32, are refused and change nothing.
    constexpr int32_t mezzo = 1 << 30;
    struct Caso {
        const char* nome;
        std::vector<std::pair<int32_t, int32_t>> tratti; // (Nmi, Nmp) of each span
        bool accettato;
    } casi[] = {
        {"largest sum", {{INT32_MAX - 5, 5}}, true},
        {"negative intercepted", {{-1, 3}}, false},
        {"negative passed", {{3, -2}}, false},
        {"tract sum beyond int32", {{INT32_MAX, 1}}, false},
        {"spans adding up to int32", {{mezzo, 0}, {0, mezzo - 1}}, true},
        {"spans adding up beyond int32", {{mezzo, 0}, {mezzo, 0}}, false},
    };
    for (const Caso& c : casi) {
        cRisBarriera3D scritta;
        for (const auto& [nmi, nmp] : c.tratti) {
            cRisTrattoBarriera t;
            t.Nmi = nmi;
            t.Nmp = nmp;
            scritta.Tratti.Add(t);
        }
        FILE* f = std::tmpfile();
        ASSERT_TRUE(scritta.SaveToFile(f));
        std::rewind(f);
        cRisBarriera3D letta;
        // A placeholder span shows whether a refused read changed anything.
        letta.Tratti.Add(cRisTrattoBarriera());
        EXPECT_EQ(letta.ReadFromFile(f), c.accettato) << c.nome;
        EXPECT_EQ(letta.Tratti.count, c.accettato ? static_cast<int>(c.tratti.size()) : 1) << c.nome;
        if (c.accettato) {
            // Every accepted case totals exactly INT32_MAX; the sum is taken in int64 so the check
            // itself cannot overflow.
            EXPECT_EQ(static_cast<int64_t>(letta.Nmi()) + letta.Nmp(), INT32_MAX) << c.nome;
        }
        // A single tract is judged alone.
        if (c.tratti.size() == 1) {
            FILE* g2 = std::tmpfile();
            ASSERT_TRUE(scritta.Tratti[0].SaveToFile(g2));
            std::rewind(g2);
            cRisTrattoBarriera t;
            // 7 is a sentinel that must survive a refused read.
            t.Nmi = 7;
            EXPECT_EQ(t.ReadFromFile(g2), c.accettato) << c.nome;
            EXPECT_EQ(t.Nmi, c.accettato ? c.tratti[0].first : 7) << c.nome;
            std::fclose(g2);
        }
        std::fclose(f);
    }
}

} // namespace
