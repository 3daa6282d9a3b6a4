#include "linalg/U_Skyline.h"

#include "MatriciProva.h"

#include "platform/U_Progresso.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace linalgtest;

namespace {
// Order 3 with profile (0, 0, 1): column 0 = (4), column 1 = (2, 5), column 2 = (1, 3).
SkyMatrice Piccola()
{
    const int prof[] = {0, 0, 1};
    SkyMatrice s(3, prof);
    s[0][0] = 4;
    s[1][0] = 2;
    s[1][1] = 5;
    s[2][0] = 1;
    s[2][1] = 3;
    return s;
}

// A symmetric positive definite matrix of order 5 with a ragged profile.
SkyMatrice Media()
{
    const int prof[] = {0, 0, 1, 0, 2};
    SkyMatrice s(5, prof);
    const Righe colonne = {{10}, {1, 9}, {2, 11}, {1, 0, -1, 12}, {3, 1, 8}};
    for (int i = 0; i < 5; ++i)
        for (size_t k = 0; k < colonne[i].size(); ++k) s[i][k] = colonne[i][k];
    return s;
}

// The interrupt window's Stop button, pressed while the first poll lets the window events
// through; the pump counts the polls. The stop flag is cleared again whatever happens.
struct StopAlPrimoPoll : EventPump {
    int poll = 0;
    EventPump* prima;
    StopAlPrimoPoll() { prima = SetEventPump(this); }
    ~StopAlPrimoPoll() override
    {
        SetEventPump(prima);
        FormInterrompi(1, "", 0, 0);
    }
    void ProcessEvents() override
    {
        if (++poll == 1) RichiediStop();
    }
};

Vettore SoluzioneDensa(const Matrice& A, const Vettore& b)
{
    Matrice lu = A;
    Vettore x = b;
    EXPECT_EQ(lu.DecomposeNS(), 1);
    EXPECT_TRUE(lu.SolveNS(x));
    return x;
}
} // namespace

TEST(Skyline, AddressingAndFullForm)
{
    const SkyMatrice s = Piccola();
    EXPECT_EQ(s.ValueAt(0, 2), 0) << "above the profile";
    EXPECT_EQ(s.ValueAt(2, 1), 1);
    EXPECT_EQ(s.ValueAt(1, 2), 1);
    EXPECT_EQ(s.ToMatrice().ToDoubleP(), (Righe{{4, 2, 0}, {2, 5, 1}, {0, 1, 3}}));
    EXPECT_EQ(s.Index(2, 1), TPoint(0, 2));
    EXPECT_EQ(s.Banda(), 2);
    EXPECT_EQ(s.Size(), 5 * 8);
    EXPECT_EQ(s.IsSkyLine(), 1);
    EXPECT_EQ(s.IndexMax(0, 1), 1) << "column 1 starts above row 1, column 2 does not";
    EXPECT_EQ(s.IndexMax(0, 5), 2);

    // The virtual product is the symmetric product of the full matrix.
    const Matrice& comeMatrice = s;
    EXPECT_EQ((comeMatrice * V({1, 2, 3})).val, (s.ToMatrice() * V({1, 2, 3})).val);
    EXPECT_EQ(s.Diagonal().val, (std::vector<double>{4, 5, 3}));
    EXPECT_EQ(s.SumRows(0).val, (std::vector<double>{4, 7, 4})) << "per column, partners not added";
}

TEST(Skyline, FactorisesAndSolvesASmallSpdMatrix)
{
    SkyMatrice s = Piccola();
    ASSERT_EQ(s.DecomposizioneMatrice(0), 1);
    EXPECT_EQ(s.Diagonal().val, (std::vector<double>{4, 4, 2.75}));
    EXPECT_EQ(s.ValueAt(0, 1), 0.5);
    EXPECT_EQ(s.ValueAt(1, 2), 0.25);
    Vettore b = V({6, 8, 4});
    double energia = 0;
    ASSERT_EQ(s.Solve(b, &energia), 1);
    EXPECT_EQ(b.val, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(energia, 18);

    // Through the Matrice interface, on a larger profile, against the dense solver.
    SkyMatrice m = Media();
    const Matrice densa = m.ToMatrice();
    Matrice& base = m;
    ASSERT_EQ(base.DecomposizioneMatrice(0), 1);
    Vettore x = V({1, -2, 3, 0.5, 4});
    const Vettore atteso = SoluzioneDensa(densa, x);
    Vettore b0 = x;
    ASSERT_EQ(base.Solve(x, &energia), 1);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(x[i], atteso[i], 1e-14) << i;
    EXPECT_NEAR(energia, b0 * atteso, 1e-12);

    // The partial factorisation gives the same factors when no entry of the profile is 0.
    SkyMatrice p = Piccola();
    EXPECT_EQ(p.DecomposizioneMatriceParziale(0), 1);
    EXPECT_EQ(p.Diagonal().val, (std::vector<double>{4, 4, 2.75}));
}

TEST(Skyline, StopFlagEndsTheFactorisationAfterOneColumn)
{
    // From column 1: column 1 is factorised, then the poll stops the work before column 2.
    SkyMatrice s = Piccola();
    {
        StopAlPrimoPoll stop;
        EXPECT_EQ(s.DecomposizioneMatrice(1), 0);
        EXPECT_EQ(stop.poll, 1);
        EXPECT_EQ(s.ValueAt(0, 1), 0.5) << "column 1 is factorised";
        EXPECT_EQ(s.ValueAt(1, 1), 4);
        EXPECT_EQ(s.ValueAt(1, 2), 1) << "column 2 is untouched";
        EXPECT_EQ(s.ValueAt(2, 2), 3);
        Vettore b = V({6, 8, 4});
        double energia = -1;
        EXPECT_EQ(s.Solve(b, &energia), 0);
        EXPECT_EQ(b.val, (std::vector<double>{6, 8, 4})) << "b untouched when stopped";
        EXPECT_EQ(energia, -1);
    }
    // The stop is cleared: the factorisation goes on from column 2.
    ASSERT_EQ(s.DecomposizioneMatrice(2), 1);
    EXPECT_EQ(s.Diagonal().val, (std::vector<double>{4, 4, 2.75}));

    // From the start: one column, one poll. The partial factorisation never polls.
    SkyMatrice t = Piccola();
    {
        StopAlPrimoPoll stop;
        EXPECT_EQ(t.DecomposizioneMatrice(0), 0);
        EXPECT_EQ(stop.poll, 1);
        EXPECT_EQ(t.ValueAt(0, 1), 2) << "column 1 is untouched";
    }
    {
        StopAlPrimoPoll stop;
        SkyMatrice p = Piccola();
        EXPECT_EQ(p.DecomposizioneMatriceParziale(0), 1);
        EXPECT_EQ(stop.poll, 0);
    }
}

TEST(Skyline, SmallValuesAndMap)
{
    const int prof[] = {0, 1, 0};
    SkyMatrice s(3, prof);
    s[0][0] = 1;
    s[1][0] = 2;
    s[2][0] = 1e-12;
    s[2][1] = 0;
    s[2][2] = 7;
    int total = 0;
    EXPECT_EQ(s.ContaZeri(total), 1) << "values below 1e-24";
    EXPECT_EQ(total, 5);
    double media = 0;
    EXPECT_EQ(s.EliminaZeri(1e-9, total, media), 1);
    EXPECT_EQ(s.profilo[2], 2) << "the two leading zeros are dropped";
    EXPECT_EQ(s.ValueAt(2, 2), 7);
    EXPECT_EQ(total, 3);
    EXPECT_DOUBLE_EQ(media, 1.0);

    const int p2[] = {0, 0};
    SkyMatrice m(2, p2);
    m[1][1] = 2.5;
    std::vector<std::string> righe;
    m.Mappa(LinesInto(righe));
    EXPECT_EQ(righe, (std::vector<std::string>{"0", "01"}));
    righe.clear();
    m.Print(LinesInto(righe), "S");
    EXPECT_EQ(righe, (std::vector<std::string>{"S", "0.00000000000000E+00  ",
                                               "0.00000000000000E+00  2.50000000000000E+00  "}));
}

TEST(Skyline, ResizeGrowthGivesTheNewColumnsStorage)
{
    SkyMatrice s = Piccola();
    s.Resize(0, 5);
    ASSERT_EQ(s.Ordine(), 5);
    EXPECT_EQ(s.profilo[3], 3);
    s.AddToDiagonal(6.0, 3);
    s.AddToDiagonal(1.0, 4);
    EXPECT_EQ(s.Diagonal().val, (std::vector<double>{4, 5, 3, 6, 1}));
    EXPECT_EQ(s.ToMatrice()[2][1], 1) << "old columns keep their values";
    ASSERT_EQ(s.DecomposizioneMatrice(0), 1);
    s.Resize(0, 2);
    EXPECT_EQ(s.ToMatrice().nr, 2);
}

TEST(Skyline, RecordRoundTripAndRefusal)
{
    SkyMatrice s = Media();
    s.nr = 3;   // the row count field travels with the record
    FILE* f = std::tmpfile();
    ASSERT_EQ(s.SaveToFile(f), 1);
    EXPECT_EQ(Contents(f).size(), 8u + 4 * 5 + static_cast<size_t>(s.Size()));
    std::rewind(f);
    SkyMatrice r;
    ASSERT_EQ(r.ReadFromFile(f), 1);
    EXPECT_EQ(r.nr, 3);
    EXPECT_EQ(r.profilo, s.profilo);
    EXPECT_EQ(r.ToMatrice().ToDoubleP(), s.ToMatrice().ToDoubleP());
    std::fclose(f);

    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Caso> casi = {
        {"short header", {0, 0, 0, 0, 2}},
        {"row field beyond the order", {0x10, 0, 0, 0, 0, 0, 0, 0}},
        {"profile below its column", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative profile", {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"values beyond the file", {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& k : casi) {
        FILE* g = StreamOf(k.bytes);
        SkyMatrice t = Piccola();
        EXPECT_EQ(t.ReadFromFile(g), 0) << k.nome;
        EXPECT_EQ(t.ToMatrice().ToDoubleP(), Piccola().ToMatrice().ToDoubleP()) << k.nome;
        std::fclose(g);
    }
}

// A block of columns written in place must land on its own values, not on the header.
TEST(Skyline, BlockTransferKeepsTheRecord)
{
    SkyMatrice s = Media();
    FILE* f = std::tmpfile();
    ASSERT_EQ(s.SaveToFile(f), 1);

    SkyMatrice cambiata = s;
    cambiata *= 2.0;
    ASSERT_EQ(cambiata.SaveBlockToFile(f, 2, 3), 1);

    std::rewind(f);
    SkyMatrice letta;
    ASSERT_EQ(letta.ReadFromFile(f), 1);
    EXPECT_EQ(letta.profilo, s.profilo) << "the profile is intact";
    for (int i = 0; i < 5; ++i)
        for (int k = s.profilo[i]; k <= i; ++k) {
            const double atteso = (i == 2 || i == 3) ? 2 * s.ValueAt(k, i) : s.ValueAt(k, i);
            EXPECT_EQ(letta.ValueAt(k, i), atteso) << k << "," << i;
        }

    SkyMatrice blocco = s;
    ASSERT_EQ(blocco.ReadBlockFromFile(f, 3, 10), 1);
    EXPECT_TRUE(blocco.righe[0].empty()) << "the columns before the block are freed";
    EXPECT_EQ(blocco.ValueAt(0, 3), 2 * s.ValueAt(0, 3));
    EXPECT_EQ(blocco.ValueAt(4, 4), s.ValueAt(4, 4));

    SkyMatrice aperta = s;
    aperta.Azzera(0);
    ASSERT_EQ(aperta.ReadFromOpenFile(f), 1);
    EXPECT_EQ(aperta.ValueAt(3, 3), 2 * s.ValueAt(3, 3));
    EXPECT_EQ(aperta.ValueAt(1, 1), s.ValueAt(1, 1));
    std::fclose(f);

    FILE* corto = std::tmpfile();
    std::fwrite("\0\0\0\0", 1, 4, corto);
    SkyMatrice intatta = s;
    EXPECT_EQ(intatta.ReadBlockFromFile(corto, 0, 4), 0);
    EXPECT_EQ(intatta.ToMatrice().ToDoubleP(), s.ToMatrice().ToDoubleP());
    std::fclose(corto);
}

TEST(Skyline, StaticCondensationAgreesWithTheDenseForm)
{
    SkyMatrice s = Media();
    const Matrice densa = s.ToMatrice();
    const int m = 2;
    Vettore fc;
    const Vettore f = V({1, 2, 3, 4, 5});
    const Matrice atteso = densa.CondensazioneStaticaCas(m, &f, &fc);

    const Matrice c = s.CondensazioneStatica(m, nullptr);
    ASSERT_EQ(c.nr, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(c[i][j], atteso[i][j], 1e-13) << i << "," << j;
    EXPECT_EQ(s.Ordine(), 5) << "the order is restored";

    // Load reduction, solution of the condensed system, back-substitution: the full solution.
    Vettore carichi = f;
    const Vettore ridotto = s.TermineNotoMatriceCondensata(m, carichi.Data());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ridotto[i], fc[i], 1e-13);
    const Vettore xb = SoluzioneDensa(c, ridotto);
    const Vettore x = s.SoluzioneMatriceCondensata(m, xb, f, 1);
    const Vettore xd = SoluzioneDensa(densa, f);
    ASSERT_EQ(x.Dim(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(x[i], xd[i], 1e-13) << i;

    int lista[] = {4};
    double f2[] = {1, 2, 3, 4, 5};
    const Matrice e = Media().CondensazioneStatica(1, lista, f2);
    EXPECT_EQ(e.nr, 5);
    EXPECT_EQ(e.Row(4).val, (std::vector<double>{0, 0, 0, 0, 0}));
}
