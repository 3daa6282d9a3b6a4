/*
 * Checks the 2D section results, the container of all analysis results, and their binary records.
 * cRisSezione holds one array per quantity across the sections, with array 0 as the abscissa, plus
 * height and velocity sample lists. The tests look these up by abscissa and by index, take their
 * maxima, and write and read records, including records laid out as in the older file version that
 * VersioneFile selects. cRisultati wraps the sections together with trajectories, diagram curves,
 * maxima and per-element records, and a read that runs short must fail without changing the
 * target.
 */
#include "simulation/U_Risultati.h"

#include "ProgettoProva.h"

#include "model/U_IdFile.h"
#include "platform/U_BinIO.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using prova::Contenuto;
using prova::VersioneFile;

// Four sections at 0, 10, 20, 30; array k holds 100 k + i at section i.
cRisSezione Sezioni()
{
    cRisSezione s(4);
    s.Alloca();
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        for (int i = 0; i < 4; i++)
            s.Array(k)[static_cast<size_t>(i)] = k == 0 ? 10.0 * i : 100.0 * k + i;
    // Only section 1 has samples: one height and two velocities.
    s.ListeH[1].Add(1.5);
    s.ListeV[1].Add(2.5);
    s.ListeV[1].Add(3.5);
    return s;
}

TEST(RisSezione, ValuesByAbscissa)
{
    const cRisSezione s = Sezioni();
    struct Caso {
        double x;
        int sezione; // -1: outside
    } casi[] = {{-0.1, -1}, {0.0, 0}, {9.99, 0}, {10.0, 1}, {25.0, 2},
                {20.0, 2},  {30.0, 3}, {30.01, -1}};
    // A section covers its abscissa up to the next one, so 9.99 is still section 0 and 25 is
    // section 2; the last abscissa, 30, belongs to section 3, and anything below 0 or beyond 30 is
    // outside.
    for (const Caso& c : casi) {
        const cValueSezione v = s.GetValueSezione(c.x);
        if (c.sezione < 0) {
            // Outside, the point keeps the requested abscissa at height 0, the index is -1 and
            // every value is 0.
            EXPECT_EQ(v.P, cPointR(c.x, 0.0));
            EXPECT_EQ(v.Indice, -1);
            for (int k = 1; k <= N_VALORI_SEZIONE; k++)
                EXPECT_EQ(v.Valore(k), 0.0);
            continue;
        }
        // Inside, the point moves to the section's own abscissa, and Valore(k) returns array k.
        EXPECT_EQ(v.P, cPointR(10.0 * c.sezione, 0.0)) << c.x;
        for (int k = 1; k <= N_VALORI_SEZIONE; k++)
            EXPECT_EQ(v.Valore(k), 100.0 * k + c.sezione) << c.x << " " << k;
    }
    // The int argument selects section 1 by index; abscissa 1.0 would fall in section 0 and give
    // 300, not 301.
    const cValueSezione v1 = s.GetValueSezione(1);
    EXPECT_EQ(v1.Vmax, 301.0);
    EXPECT_EQ(v1.EcdSEL, 2301.0);
    EXPECT_EQ(v1.ListaH.count, 1);
    EXPECT_EQ(v1.ListaV.count, 2);
    EXPECT_EQ(v1.ListaV[1], 3.5);
}

TEST(RisSezione, Maxima)
{
    cRisSezione vuota;
    // With no sections the maxima start from -1e20.
    vuota.SetMassimi();
    EXPECT_EQ(vuota.MaxV, -1e20);
    EXPECT_EQ(vuota.MaxNm, -1e20);

    cRisSezione s(2);
    s.Alloca();
    s.Vmax = {1, 2};
    s.VdMEL = {5, 3};
    s.VdSEL = {4, 4};
    s.Hmax = {7, 0};
    s.Ecmax = {0, 1};
    s.EcdSEL = {0, 9};
    s.Etmax = {6, 8};
    s.Nm = {3, 2};
    s.SetMassimi();
    // MaxV is the largest of Vmax, VdMEL and VdSEL (5), and MaxEc is the largest of Ecmax and
    // EcdSEL (9).
    EXPECT_EQ(s.MaxV, 5.0);
    EXPECT_EQ(s.MaxH, 7.0);
    EXPECT_EQ(s.MaxEc, 9.0);
    EXPECT_EQ(s.MaxEt, 8.0);
    EXPECT_EQ(s.MaxNm, 3.0);
}

TEST(Risultati, RunOutAndCounts)
{
    cRisultati r;
    // With no trajectories DistMax is 0 and DistMin is 1e20.
    r.SetMassimi2D();
    EXPECT_EQ(r.DistMax, 0.0);
    EXPECT_EQ(r.DistMin, 1e20);
    EXPECT_EQ(r.NTraiettorieCalcolate(), 0);
    const double xm[] = {40.0, 12.0, 55.0};
    const int esito[] = {0, 5, 2};
    for (int i = 0; i < 3; i++) {
        cTraiettoria t;
        t.Xmax = xm[i];
        t.Esito = esito[i];
        r.AddTraiettoria(std::move(t));
    }
    r.SetMassimi2D();
    EXPECT_EQ(r.DistMax, 55.0);
    EXPECT_EQ(r.DistMin, 12.0); // whatever the outcome
    // Only two of the trajectories, with outcomes 0, 5 and 2, count as computed.
    EXPECT_EQ(r.NTraiettorieCalcolate(), 2);
    r.TipoDiagramma = 3;
    r.MaxMax[0] = 9;
    // Azzera drops the trajectories and sets DistMin to 0 and TipoDiagramma to -1, but leaves
    // MaxMax as it was.
    r.Azzera();
    EXPECT_EQ(r.NTraiettorie(), 0);
    EXPECT_EQ(r.TipoDiagramma, -1);
    EXPECT_EQ(r.DistMin, 0.0);
    EXPECT_EQ(r.MaxMax[0], 9.0); // kept until the next elaboration
}

TEST(RisultatiRecord, SectionsRoundTripAndDateGate)
{
    // No sections: the count and the five maxima only.
    cRisSezione vuota;
    vuota.MaxH = 2.0;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(vuota.SaveToFile(f));
    // A count plus five doubles comes to 44 bytes.
    EXPECT_EQ(std::ftell(f), 4 + 5 * 8);
    std::rewind(f);
    // Reading into an object that already holds sections must drop them.
    cRisSezione letta = Sezioni();
    ASSERT_TRUE(letta.ReadFromFile(f));
    EXPECT_EQ(letta.N, 0);
    EXPECT_TRUE(letta.X.empty());
    EXPECT_EQ(letta.MaxH, 2.0);
    std::fclose(f);

    const cRisSezione s = Sezioni();
    f = std::tmpfile();
    ASSERT_TRUE(s.SaveToFile(f));
    const std::vector<unsigned char> b = Contenuto(f);
    // 44 bytes of count and maxima, 24 arrays of four doubles, then the height lists (four counts
    // and one value) and the velocity lists (four counts and two values).
    EXPECT_EQ(b.size(), 44u + 24 * 4 * 8 + 4 * 4 + 8 + 4 * 4 + 16);
    std::rewind(f);
    cRisSezione r;
    ASSERT_TRUE(r.ReadFromFile(f));
    FILE* f2 = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f2));
    EXPECT_EQ(Contenuto(f2), b);
    std::fclose(f2);
    std::fclose(f);

    // A file dated 20211205: arrays 0 to 17 only; design values zero, lists empty.
    VersioneFile vecchia(20211205);
    f = std::tmpfile();
    BinWriter w(f);
    w.I32(2);
    for (int k = 0; k < 5; k++)
        w.F64(1.0);
    // Array k gets k at section 0 and k + 0.5 at section 1, so Hmax[1] = 7.5 shows that Hmax is
    // array 7, and Etvar[0] = 17 shows that Etvar is array 17.
    for (int k = 0; k < 18; k++) {
        w.F64(k);
        w.F64(k + 0.5);
    }
    std::rewind(f);
    cRisSezione o;
    ASSERT_TRUE(o.ReadFromFile(f));
    EXPECT_EQ(o.Hmax[1], 7.5);
    EXPECT_EQ(o.Etvar[0], 17.0);
    EXPECT_EQ(o.VdMEL, std::vector<double>(2, 0.0));
    EXPECT_EQ(o.EcdSEL, std::vector<double>(2, 0.0));
    EXPECT_EQ(o.ListeH[1].count, 0);
    // The reader consumed exactly the count, the five maxima and 18 arrays of two doubles.
    EXPECT_EQ(std::ftell(f), 44 + 18 * 2 * 8);
    std::fclose(f);
}

TEST(RisultatiRecord, ContainerRoundTrip)
{
    cRisultati r;
    r.NSezioni = 4;
    r.RisSez = Sezioni();
    cTraiettoria t;
    cParabola p;
    p.P1 = {3, 4};
    t.AddParabola(p);
    t.Xmax = 3;
    r.AddTraiettoria(std::move(t));
    r.Diagramma[0].Add(cPointR(1, 2));
    r.Diagramma[1].Add(cPointR(7, 7));
    r.DistMax = 3;
    r.MaxProg[2] = 6.5;
    r.MaxNPassaggi = 2;
    r.TipoDiagramma = 4;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f));
    const std::vector<unsigned char> b = Contenuto(f);
    std::rewind(f);
    cRisultati l;
    // A point added to the second curve before reading survives, because that curve is not part of
    // the record.
    l.Diagramma[1].Add(cPointR(9, 9));
    ASSERT_TRUE(l.ReadFromFile(f));
    EXPECT_EQ(l.TipoDiagramma, -1); // rebuilt at the next diagram request
    EXPECT_EQ(l.NTraiettorie(), 1);
    EXPECT_EQ(l.MaxProg[2], 6.5);
    EXPECT_EQ(l.Diagramma[0].count, 1);
    EXPECT_EQ(l.Diagramma[1][0], cPointR(9, 9)); // not stored
    EXPECT_TRUE(l.RisEle.empty());
    // Setting the type back to 4 reproduces the saved bytes, so the type is written even though
    // the read discards it.
    l.TipoDiagramma = 4;
    FILE* f2 = std::tmpfile();
    ASSERT_TRUE(l.SaveToFile(f2));
    EXPECT_EQ(Contenuto(f2), b);
    std::fclose(f2);

    // Up to 20211205 the design maxima are absent (24 bytes less) and read as 0.
    {
        VersioneFile vecchia(20211205);
        cRisultati v;
        v.Diagramma[0].Add(cPointR(1, 2));
        FILE* f3 = std::tmpfile();
        BinWriter w(f3);
        w.I32(0);
        cRisSezione().Scrivi(w);
        w.I32(0);             // trajectories
        w.I32(0);             // diagram points
        for (int k = 0; k < 6; k++)
            w.F64(1.0);       // DistMax, DistMin, MaxMax
        w.I32(3);
        for (int k = 0; k < 8; k++)
            w.F64(2.0);       // MaxMed, MaxVar
        w.I32(5);             // TipoDiagramma
        std::rewind(f3);
        // A value set before reading must be zeroed, since the old layout has no design maxima.
        v.MaxProg[0] = 4.0;
        ASSERT_TRUE(v.ReadFromFile(f3));
        EXPECT_EQ(v.MaxProg[0], 0.0);
        EXPECT_EQ(v.MaxNPassaggi, 3);
        EXPECT_EQ(v.TipoDiagramma, -1);
        std::fclose(f3);
    }

    // Cut short: refused, nothing changed.
    FILE* f4 = std::tmpfile();
    // One byte short of a full record.
    std::fwrite(b.data(), 1, b.size() - 1, f4);
    std::rewind(f4);
    cRisultati c;
    c.DistMax = 42;
    EXPECT_FALSE(c.ReadFromFile(f4));
    // The refused read leaves DistMax and the trajectories as they were.
    EXPECT_EQ(c.DistMax, 42.0);
    EXPECT_EQ(c.NTraiettorie(), 0);
    std::fclose(f4);
    std::fclose(f);
}

TEST(RisultatiRecord, ElementRecords)
{
    cRisultati r;
    r.RisEle.resize(2);
    r.RisEle[1].NMassi = 4;
    r.RisEle[1].ListaV.Add(1.0);
    r.RisEle[1].EcdSEL = 3.0;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f));
    std::rewind(f);
    cRisultati l;
    // With 2 passed, both saved element records come back.
    ASSERT_TRUE(l.ReadFromFile(f, 2));
    ASSERT_EQ(l.RisEle.size(), 2u);
    EXPECT_EQ(l.RisEle[1].NMassi, 4);
    EXPECT_EQ(l.RisEle[1].ListaV.count, 1);
    EXPECT_EQ(l.RisEle[1].EcdSEL, 3.0);
    FILE* g = std::tmpfile();
    ASSERT_TRUE(l.SaveToFile(g));
    // Saving the read object again gives the same bytes.
    EXPECT_EQ(prova::Contenuto(g), prova::Contenuto(f));
    std::fclose(g);
    std::fclose(f);

    // An element record of a file dated 20211205: no design values, no samples.
    VersioneFile vecchia(20211205);
    f = std::tmpfile();
    BinWriter w(f);
    // NMassi, 16 doubles, then three int32 values: 0, the crossing count 9, and 0.
    w.I32(7);
    for (int k = 0; k < 16; k++)
        w.F64(k);
    w.I32(0);
    w.I32(9);
    w.I32(0);
    std::rewind(f);
    cRisElemento e;
    // Design values and samples set beforehand must be cleared by the old-layout read.
    e.EcdMEL = 5;
    e.ListaH.Add(1);
    ASSERT_TRUE(e.ReadFromFile(f));
    EXPECT_EQ(e.NMassi, 7);
    EXPECT_EQ(e.Vmax, 1.0);
    EXPECT_EQ(e.Vvar, 3.0); // the variance is stored third in its group
    EXPECT_EQ(e.Etvar, 15.0);
    EXPECT_EQ(e.NPassaggi, 9);
    EXPECT_EQ(e.EcdMEL, 0.0);
    EXPECT_EQ(e.ListaH.count, 0);
    // 4 + 128 + 12 bytes: the reader stopped right after the three trailing integers.
    EXPECT_EQ(std::ftell(f), 4 + 16 * 8 + 12);
    std::fclose(f);
}

} // namespace
