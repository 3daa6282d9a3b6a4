#include "linalg/U_TabellaInt.h"

#include "MatriciProva.h"

#include "platform/U_Diagnostica.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace linalgtest;

namespace {
// A variable-mode table with the given rows.
cIntMatrix Tabella(const std::vector<std::vector<int32_t>>& rows)
{
    cIntMatrix t;
    for (const auto& r : rows) t.AddRow(r.data(), static_cast<int>(r.size()));
    return t;
}

std::vector<int32_t> Riga(const cIntMatrix& t, int i)
{
    const int32_t* r = t[i];
    return r ? std::vector<int32_t>(r, r + t.NValue(i)) : std::vector<int32_t>();
}

// Rows, lengths and storage agree.
void Coerente(const cIntMatrix& t)
{
    ASSERT_GE(static_cast<int>(t.righe.size()), t.rows);
    if (t.variabile) {
        ASSERT_GE(static_cast<int>(t.lunghezze.size()), t.rows);
    }
    for (int i = 0; i < t.rows; ++i) ASSERT_LE(t.NValue(i), static_cast<int>(t.righe[i].size())) << "row " << i;
}

} // namespace

TEST(TabellaInt, FixedAndVariableRows)
{
    cIntMatrix fissa(2, 3, 0);
    fissa.InitValue(4);
    EXPECT_EQ(Riga(fissa, 1), (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(fissa.NValueTot(), 6);
    EXPECT_EQ(fissa.GetValenze(), nullptr);

    cIntMatrix var(2, 3, 1);
    EXPECT_EQ(var.NValue(0), 0) << "variable rows start empty, with room for 3";
    var.AddToRow(0, 5);
    var.AddToRow(0, 6);
    EXPECT_EQ(Riga(var, 0), (std::vector<int32_t>{5, 6}));
    var.InitValue(9);
    EXPECT_EQ(Riga(var, 0), (std::vector<int32_t>{5, 6})) << "InitValue acts on fixed tables only";
    // Filling past the room grows the row instead of writing beyond it.
    for (int v = 0; v < 5; ++v) var.AddToRow(1, v);
    EXPECT_EQ(Riga(var, 1), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    Coerente(var);

    fissa.SetBandata();
    EXPECT_EQ(fissa.IsBandata(), 1);
    EXPECT_EQ(fissa.NValue(1), 0);
    Coerente(fissa);
}

TEST(TabellaInt, AddToRowAllocCreatesAnAbsentRow)
{
    cIntMatrix t(2, 0, 1);
    EXPECT_EQ(t[0], nullptr);
    t.AddToRowAlloc(0, 7);
    EXPECT_EQ(Riga(t, 0), (std::vector<int32_t>{7}));
    EXPECT_EQ(t.NValue(0), 1);
    Coerente(t);
}

TEST(TabellaInt, DeleteRow)
{
    {
        RecordingDiagnostics diag;
        cIntMatrix t = Tabella({{1}, {2, 3}, {4}});
        t.DeleteRow(3);
        ASSERT_EQ(diag.reports, (std::vector<std::string>{"Errore riga"}));
        EXPECT_EQ(t.rows, 3);
        EXPECT_EQ(Riga(t, 1), (std::vector<int32_t>{2, 3}));
        t.DeleteRow(-1);
        EXPECT_EQ(diag.reports.size(), 2u);
        EXPECT_EQ(t.rows, 3);
        t.DeleteRow(1);
        EXPECT_EQ(t.rows, 2);
        EXPECT_EQ(Riga(t, 1), (std::vector<int32_t>{4}));
        EXPECT_EQ(t.NValue(1), 1) << "the lengths move up with the rows";
        Coerente(t);
    }
    cIntMatrix uno = Tabella({{1, 2}});
    uno.DeleteRow(0);
    EXPECT_EQ(uno.rows, 0);
    EXPECT_EQ(uno.columns, 0);
    EXPECT_EQ(uno.variabile, 1) << "the mode stays";
}

TEST(TabellaInt, ResizeDropsEmptyRows)
{
    cIntMatrix t(4, 3, 1);
    t.AddToRow(1, 8);
    t.AddToRow(3, 9);
    t.Resize();
    ASSERT_EQ(t.rows, 2);
    EXPECT_EQ(Riga(t, 0), (std::vector<int32_t>{8}));
    EXPECT_EQ(Riga(t, 1), (std::vector<int32_t>{9}));
    EXPECT_EQ(t.righe[0].size(), 1u) << "each row keeps exactly its length";
    Coerente(t);
}

TEST(TabellaInt, Searches)
{
    const cIntMatrix t = Tabella({{1, 4}, {4, 4}, {2}});
    int count = -1;
    EXPECT_EQ(t.FindValue(4, count), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(t.FindValue(99, count).empty());
    EXPECT_EQ(count, 0);

    int pos = 7;
    EXPECT_EQ(t.EsisteInRow(1, 4, &pos), 1);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(t.EsisteInRow(2, 4, &pos), 0);
    EXPECT_EQ(pos, -1);

    const cIntMatrix c = Tabella({{3, 5, 9}, {9, 5}});
    EXPECT_EQ(c.FindConnessione(0, 1, nullptr), 5) << "the first value of row 0 found in row 1";
    std::vector<int32_t> comuni;
    EXPECT_EQ(c.FindConnessione(0, 1, &comuni), 2);
    EXPECT_EQ(comuni, (std::vector<int32_t>{5, 9}));

    cIntMatrix vuota(2, 0, 1);
    vuota.AddToRowAlloc(0, 1);
    EXPECT_EQ(vuota.FindConnessione(0, 1, nullptr), -1) << "row 1 is absent";
    EXPECT_EQ(vuota.FindConnessione(0, 1, &comuni), 0);
}

TEST(TabellaInt, ValenceSpreadRenumberSort)
{
    const cIntMatrix v = Tabella({{1, 2}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    int w = -1;
    EXPECT_EQ(v.ValenzaMassima(-1, nullptr, &w), 5);
    EXPECT_EQ(w, 1) << "the first row with the largest length";
    const int lista[] = {2, 0, -1};
    EXPECT_EQ(v.ValenzaMassima(-1, lista, &w), 5);
    EXPECT_EQ(w, 2) << "a negative count reads the list up to -1";
    EXPECT_EQ(cIntMatrix(2, 2, 0).ValenzaMassima(-1, nullptr, &w), -1) << "fixed mode has no lengths";

    cIntMatrix d = Tabella({{1, 4}, {2, 9}});
    d.AddRow(nullptr, 0);
    int maxDiff = -1, sum = -1;
    EXPECT_EQ(d.DiffMaxRow(&maxDiff, &sum), 1);
    EXPECT_EQ(maxDiff, 7);
    EXPECT_EQ(sum, 10);

    struct Caso {
        int mode;
        std::vector<int32_t> atteso;
    };
    for (const Caso& k : {Caso{-1, {2, 4, 7}}, Caso{1, {2, 6, 9}}, Caso{0, {2, 5, 8}}}) {
        cIntMatrix r = Tabella({{2, 5, 8}});
        r.Rinumera(5, k.mode);
        EXPECT_EQ(Riga(r, 0), k.atteso) << "mode " << k.mode;
    }

    cIntMatrix s = Tabella({{5, 1, 3}, {}, {2, 2, 0}});
    s.SortRows();
    EXPECT_EQ(Riga(s, 0), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Riga(s, 2), (std::vector<int32_t>{0, 2, 2}));
}

TEST(TabellaInt, RecordRoundTripAndLayout)
{
    cIntMatrix var = Tabella({{1, 4}, {}, {7}});
    FILE* f = std::tmpfile();
    ASSERT_EQ(var.SaveToFile(f), 1);
    const std::vector<unsigned char> atteso = {
        3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,            // rows 3, columns 0, variable
        2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0,            // row 0: length 2, values 1 4
        0, 0, 0, 0,                                    // row 1: empty
        1, 0, 0, 0, 7, 0, 0, 0};                       // row 2: length 1, value 7
    EXPECT_EQ(Contents(f), atteso);
    std::rewind(f);
    cIntMatrix letto;
    ASSERT_EQ(letto.ReadFromFile(f), 1);
    EXPECT_EQ(letto.rows, 3);
    EXPECT_EQ(Riga(letto, 0), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(letto[1], nullptr) << "an empty row stays absent";
    EXPECT_EQ(Riga(letto, 2), (std::vector<int32_t>{7}));
    std::fclose(f);

    cIntMatrix fissa(2, 2, 0);
    fissa.InitValue(3);
    f = std::tmpfile();
    ASSERT_EQ(fissa.SaveToFile(f), 1);
    EXPECT_EQ(Contents(f).size(), 12u + 16u);
    std::rewind(f);
    ASSERT_EQ(letto.ReadFromFile(f), 1);
    EXPECT_EQ(letto.variabile, 0);
    EXPECT_EQ(Riga(letto, 1), (std::vector<int32_t>{3, 3}));
    std::fclose(f);
}

TEST(TabellaInt, DamagedRecordIsRefused)
{
    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Caso> casi = {
        {"short header", {1, 0, 0, 0, 2, 0}},
        {"negative rows", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"unknown mode", {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
        {"row length beyond the file", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x10, 0x27, 0, 0, 1, 0, 0, 0}},
        {"fixed rows beyond the file", {0x40, 0x42, 0x0F, 0, 0x40, 0x42, 0x0F, 0, 0, 0, 0, 0}},
        {"countless fixed rows without columns", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"countless fixed columns without rows", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"countless capacity of variable rows", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
        {"truncated value", {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0}},
    };
    for (const Caso& k : casi) {
        FILE* f = StreamOf(k.bytes);
        cIntMatrix t = Tabella({{9, 8}});
        EXPECT_EQ(t.ReadFromFile(f), 0) << k.nome;
        EXPECT_EQ(t.rows, 1) << k.nome;
        EXPECT_EQ(Riga(t, 0), (std::vector<int32_t>{9, 8})) << k.nome;
        std::fclose(f);
    }
}

TEST(TabellaInt, PrintListsEveryRow)
{
    cIntMatrix t = Tabella({{}, {}, {}, {1, 4}});
    std::vector<std::string> righe;
    t.Print(LinesInto(righe));
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], "   0)  ");
    EXPECT_EQ(righe[3], "   3)     [   3 ,  2,   0]     1     4  ");
}
