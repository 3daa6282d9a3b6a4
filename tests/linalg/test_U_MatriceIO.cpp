#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace linalgtest;

TEST(MatriceIO, RecordSizesAndLayout)
{
    Matrice m = M({{1, 2, 3}, {4, 5, 6}});
    m.SetBandata();
    EXPECT_EQ(m.Size(1), 64);
    EXPECT_EQ(m.Size(0), 48);

    FILE* f = std::tmpfile();
    ASSERT_EQ(m.SaveToFile(f, 0), 1);
    const std::vector<unsigned char> conHeader = Contents(f);
    ASSERT_EQ(conHeader.size(), 64u);
    const std::vector<unsigned char> header = {2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(conHeader.begin(), conHeader.begin() + 16), header);
    // 1.0 as a little-endian double, then the values row after row.
    const std::vector<unsigned char> uno = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    EXPECT_EQ(std::vector<unsigned char>(conHeader.begin() + 16, conHeader.begin() + 24), uno);
    std::fclose(f);

    f = std::tmpfile();
    ASSERT_EQ(m.SaveToFile(f, 1), 1);
    const std::vector<unsigned char> soloValori = Contents(f);
    EXPECT_EQ(soloValori.size(), 48u);
    EXPECT_EQ(soloValori, std::vector<unsigned char>(conHeader.begin() + 16, conHeader.end()));
    std::fclose(f);
}

TEST(MatriceIO, RoundTrips)
{
    Matrice m = M({{1.5, -2}, {3, 1e-300}, {0, 7}});
    m.SetDiagonal(1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(m.SaveToFile(f), 1);
    std::rewind(f);
    Matrice r = M({{9}});
    ASSERT_EQ(r.ReadFromFile(f), 1);
    EXPECT_EQ(r.ToDoubleP(), m.ToDoubleP());
    EXPECT_EQ(r.IsDiagonale(), 1);
    EXPECT_EQ(r.IfBandata(), 0);
    std::fclose(f);

    f = std::tmpfile();
    ASSERT_EQ(Matrice().SaveToFile(f), 1);
    EXPECT_EQ(Contents(f).size(), 16u) << "an empty matrix writes its header only";
    std::rewind(f);
    ASSERT_EQ(r.ReadFromFile(f), 1);
    EXPECT_EQ(r.Null(), 1);
    std::fclose(f);

    f = std::tmpfile();
    ASSERT_EQ(Matrice(3, 0).SaveToFile(f), 1);
    std::rewind(f);
    ASSERT_EQ(r.ReadFromFile(f), 1);
    EXPECT_EQ(r.nr, 3) << "rows without columns";
    EXPECT_EQ(r.nc, 0);
    EXPECT_EQ(r[2], nullptr);
    std::fclose(f);

    f = std::tmpfile();
    EXPECT_EQ(Vettore().SaveToFile(f), 4);
    EXPECT_EQ(Contents(f), (std::vector<unsigned char>{0, 0, 0, 0}));
    std::rewind(f);
    Vettore v = V({1, 2});
    ASSERT_EQ(v.ReadFromFile(f), 1);
    EXPECT_EQ(v.Dim(), 0);
    std::fclose(f);

    f = std::tmpfile();
    const Vettore w = V({0.25, -8});
    EXPECT_EQ(w.SaveToFile(f), 20);
    EXPECT_EQ(w.Size(1), 20);
    EXPECT_EQ(w.Size(0), 16);
    std::rewind(f);
    ASSERT_EQ(v.ReadFromFile(f), 1);
    EXPECT_EQ(v.val, w.val);
    std::fclose(f);
}

TEST(MatriceIO, DamagedRecordsAreRefused)
{
    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Caso> matrici = {
        {"short header", {1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"negative rows", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"counts beyond the file", {0x10, 0x27, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // No value bounds the rows of a matrix without columns: 2^31 - 1 of them are refused.
        {"countless rows without columns", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Nor do any values bound the columns of a matrix without rows (2^31 - 1 and 2^28 of
        // them once took 16 GB and 2 GB before the record was accepted).
        {"countless columns without rows", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"2^28 columns without rows", {0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"truncated values", {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 1, 2}},
    };
    for (const Caso& k : matrici) {
        FILE* f = StreamOf(k.bytes);
        Matrice m = M({{4, 5}});
        EXPECT_EQ(m.ReadFromFile(f), 0) << k.nome;
        EXPECT_EQ(m.ToDoubleP(), (Righe{{4, 5}})) << k.nome;
        std::fclose(f);
    }
    const std::vector<Caso> vettori = {
        {"short length", {1, 0}},
        {"negative length", {0xFE, 0xFF, 0xFF, 0xFF}},
        {"length beyond the file", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    };
    for (const Caso& k : vettori) {
        FILE* f = StreamOf(k.bytes);
        Vettore v = V({4, 5});
        EXPECT_EQ(v.ReadFromFile(f), 0) << k.nome;
        EXPECT_EQ(v.val, (std::vector<double>{4, 5})) << k.nome;
        std::fclose(f);
    }
}

TEST(MatriceIO, MemoListings)
{
    std::vector<std::string> righe;
    V({1.5, -2}).Print(LinesInto(righe), "x", 1);
    EXPECT_EQ(righe, (std::vector<std::string>{"x", "", "  1)   1.500000   ", "  2)  -2.000000   "}));

    righe.clear();
    V({3}).Print(LinesInto(righe), "", 0);
    EXPECT_EQ(righe, (std::vector<std::string>{"  3.000000   "}));

    righe.clear();
    M({{1, -2}, {0.5, 4}}).Print(LinesInto(righe), "A");
    EXPECT_EQ(righe, (std::vector<std::string>{"A", "  1.000000    -2.000000   ", "  0.500000     4.000000   "}));

    const std::string sep(40, '-');
    righe.clear();
    Matrice(1, 2).PrintE(LinesInto(righe), "");
    EXPECT_EQ(righe, (std::vector<std::string>{sep, "  0.000000   ", sep, "  0.000000     0.000000   ", sep}));

    righe.clear();
    M({{2, -4}}).PrintE(LinesInto(righe), "E");
    EXPECT_EQ(righe, (std::vector<std::string>{"E", sep, "  4.000000   ", sep, "  0.500000    -1.000000   ", sep}));
}

TEST(MatriceIO, StreamListings)
{
    FILE* f = std::tmpfile();
    M({{1.5, -2}}).printf(f, "T", 0, 15, 2);
    EXPECT_EQ(TextOf(f), "T\n1.50  -2.00  \n");
    std::fclose(f);

    f = std::tmpfile();
    V({1.5, 250}).printf(f, "", 1, 3, 2);
    EXPECT_EQ(TextOf(f), "1.50E+00\n2.50E+02\n");
    std::fclose(f);
}
