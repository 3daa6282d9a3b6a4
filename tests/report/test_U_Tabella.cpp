// The RTF table writer: column widths and edges, the three row kinds byte for byte, cells cut
// at "#", and the calls it refuses.

#include "report/U_Tabella.h"
#include "report/U_GeneratoreRelazione.h"
#include "platform/U_Diagnostica.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using vsrel::ProgettoRelazione;

// What a table writes for the calls of f.
template <class F>
std::string Scritto(F f)
{
    // open_memstream gives a FILE that writes into a growing buffer. buf and n hold the whole
    // output only once fclose has flushed it, so the string is built after that call and the
    // buffer is then released with free.
    char* buf = nullptr;
    size_t n = 0;
    FILE* s = open_memstream(&buf, &n);
    f(s);
    std::fclose(s);
    std::string r(buf, n);
    std::free(buf);
    return r;
}

// The six row border groups (top, left, bottom, right, inner horizontal, inner vertical). Each is
// a single line of width 5 in colour 41, and every row kind repeats them.
const std::string kBordiRiga =
    "\\trbrdrt\\brdrs\\brdrw5\\brdrcf41\\trbrdrl\\brdrs\\brdrw5\\brdrcf41\\trbrdrb\\brdrs\\brdrw5\\brdrcf41"
    "\\trbrdrr\\brdrs\\brdrw5\\brdrcf41\\trbrdrh\\brdrs\\brdrw5\\brdrcf41\\trbrdrv\\brdrs\\brdrw5\\brdrcf41";

// One cell definition: four borders, the shading ombra written twice, and the right edge x. Edges
// add up, so three 3175-twip columns end at 3175, 6350 and 9525.
std::string Cella(int ombra, int x)
{
    return "\\clvertalt\\clbrdrt\\brdrs\\brdrw5\\brdrcf41\\clbrdrl\\brdrs\\brdrw5\\brdrcf41"
           "\\clbrdrb\\brdrs\\brdrw5\\brdrcf41\\clbrdrr\\brdrs\\brdrw5\\brdrcf41\\clcbpat" +
           std::to_string(ombra) + "\\cltxlrtb\\clcbpatraw" + std::to_string(ombra) + "\\cellx" + std::to_string(x);
}

TEST(Tabella, RigheByteperByte)
{
    ProgettoRelazione progetto;
    GeneratoreRelazione g;
    g.SetStili();
    TABLE t(0);
    // The second text holds the heading letters and the third the body letters. The equal widths
    // fit 56 mm per column at 1440 twips per inch: 56 × 1440 / 25.4 ≈ 3175.
    ASSERT_TRUE(t.SetCols(3, "CCC", "LRJ"));
    EXPECT_EQ(t.Larghezze, (std::vector<int>{3175, 3175, 3175}));
    const std::string s = Scritto([&t](FILE* f) {
        EXPECT_TRUE(t.PrintHeading(f, "Nome#Kn#Kt"));
        EXPECT_TRUE(t.PrintUnitaMisura(f, std::vector<std::string>{"", "[-]", "[-]"}));
        EXPECT_TRUE(t.PrintRow(f, "Roccia#0.50#0.80"));
        t.Close(f);
    });
    // The heading row uses shading 38, style 18 in bold and the heading letters "CCC", so every
    // cell is \qc. Like the units row, it carries \trhdr.
    const std::string testata = "\\trowd\\trgaph0\\trqc\\trleft0\\trhdr" + kBordiRiga + "\\trcbpat38" + Cella(38, 3175) +
                                Cella(38, 6350) + Cella(38, 9525) +
                                "\\pard\\li57\\ri57\\intbl\\adjustright{\\s18\\f18\\cf18\\qj\\fs12\\b"
                                "\\qc Nome\\cell\\qc Kn\\cell\\qc Kt\\cell}\\row";
    const std::string unita = "\\trowd\\trgaph0\\trqc\\trleft0\\trhdr" + kBordiRiga + "\\trcbpat39" + Cella(39, 3175) +
                              Cella(39, 6350) + Cella(39, 9525) +
                              "\\pard\\li57\\ri57\\intbl\\adjustright{\\s19\\f19\\cf19\\fs12\\i"
                              "\\qc \\cell\\qc [-]\\cell\\qc [-]\\cell}\\row";
    // The body row has no \trhdr and uses shading 40. Its alignments come from the body letters,
    // so "LRJ" gives \ql, \qr and \qj.
    const std::string riga = "\\trowd\\trgaph0\\trqc\\trleft0" + kBordiRiga + "\\trcbpat40" + Cella(40, 3175) +
                             Cella(40, 6350) + Cella(40, 9525) +
                             "\\pard\\li57\\ri57\\intbl\\adjustright{\\s20\\f20\\cf20\\fs12"
                             "\\ql Roccia\\cell\\qr 0.50\\cell\\qj 0.80\\cell}\\row";
    EXPECT_EQ(s, testata + unita + riga + "\\pard\\par ");
    // Close drops the columns, so the table needs SetCols again before any further row.
    EXPECT_EQ(t.NCol, 0) << "Close frees the columns";

    // With the plain flag every row takes the body-text character format.
    TABLE semplice(1);
    ASSERT_TRUE(semplice.SetCols(1, "C", "L"));
    // TestoRiga builds a row's text without writing it. Kind 0 here is the heading, since the cell
    // is centred from the heading letter C and not the body L.
    EXPECT_NE(semplice.TestoRiga(0, {"x"}).find("{\\s18\\f16\\cf16\\qj\\fs16\\qc x\\cell}"), std::string::npos);
}

TEST(Tabella, LarghezzeECelle)
{
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    TABLE t;
    ASSERT_TRUE(t.SetCols(7, "CCCCCCC", "LLLLLLL"));
    // 24 mm per column: 24 × 1440 / 25.4 ≈ 1361.
    EXPECT_EQ(t.Larghezze, std::vector<int>(7, 1361));
    // Widths are given in millimetres and set from the first column on: 20 → 1134 and 30 → 1701.
    // Column 2 keeps its 1361.
    ASSERT_TRUE(t.SetDimCols({20, 30}));
    EXPECT_EQ(t.Larghezze[0], 1134);
    EXPECT_EQ(t.Larghezze[1], 1701);
    EXPECT_EQ(t.Larghezze[2], 1361);

    ASSERT_TRUE(t.SetCols(2, "CC", "LX"));
    struct Caso {
        const char* celle;
        bool scritta;
    } const casi[] = {{"a#b#", true}, {"a#b", true}, {"a##b", false}, {"", false}, {"#", false}};
    for (const Caso& c : casi) {
        const std::string s = Scritto([&](FILE* f) { EXPECT_EQ(t.PrintRow(f, c.celle), c.scritta) << c.celle; });
        // A refused row writes nothing at all, so the output is empty exactly when PrintRow
        // returns false.
        EXPECT_EQ(!s.empty(), c.scritta) << c.celle;
    }
    // A letter other than L, C, R, J: a space and the text, no alignment word.
    EXPECT_NE(t.TestoRiga(2, {"a", "b"}).find("\\ql a\\cell b\\cell}"), std::string::npos);
    TABLE tre;
    ASSERT_TRUE(tre.SetCols(3, "CCC", "LLL"));
    // With three columns "a##b" fits, so an empty middle cell is accepted. The call returns true
    // here even with a null stream.
    EXPECT_TRUE(tre.PrintRow(nullptr, "a##b"));
}

TEST(Tabella, ChiamateRifiutate)
{
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    TABLE t;
    // Rows and widths before the columns.
    EXPECT_FALSE(t.SetDimCols({20}));
    // Before SetCols both row kinds are refused without writing a byte, whatever the text.
    EXPECT_EQ(Scritto([&t](FILE* f) { EXPECT_FALSE(t.PrintRow(f, "")); }), "");
    EXPECT_EQ(Scritto([&t](FILE* f) { EXPECT_FALSE(t.PrintHeading(f, "a")); }), "");

    ASSERT_TRUE(t.SetCols(2, "CC", "LL"));
    struct Caso {
        int n;
        const char* testata;
        const char* corpo;
        const char* verticale;
        const char* messaggio;
    } const casi[] = {
        {0, "", "", nullptr, "Numero di colonne non valido!"},
        {33, nullptr, nullptr, nullptr, "Numero di colonne non valido!"},
        {3, "CC", "LLL", nullptr, "Allineamenti orizzontali testata non validi!"},
        {3, "CCC", "LLLL", nullptr, "Allineamenti orizzontali non validi!"},
        {3, "CCC", "LLL", "TT", "Allineamenti verticali non validi!"},
    };
    // Each bad call reports exactly one message and leaves the earlier two-column setup whole. The
    // 33 case passes null letter texts and still gets the count message.
    for (const Caso& c : casi) {
        diag.reports.clear();
        EXPECT_FALSE(t.SetCols(c.n, c.testata, c.corpo, c.verticale));
        ASSERT_EQ(diag.reports.size(), 1u);
        EXPECT_EQ(diag.reports[0], c.messaggio);
        EXPECT_EQ(t.NCol, 2);
        EXPECT_EQ(t.Larghezze.size(), 2u);
        EXPECT_EQ(t.AllTestata, "CC");
    }
    // More widths than columns.
    EXPECT_FALSE(t.SetDimCols({10, 20, 30}));
    // A refused width list leaves both columns at their 85 mm.
    EXPECT_EQ(t.Larghezze, std::vector<int>(2, MmToTwip(85)));
    // Letter texts over 32.
    const std::string trentatre(33, 'L');
    EXPECT_FALSE(t.SetOAllCells(trentatre.c_str()));
    EXPECT_FALSE(t.SetVAllCells(trentatre.c_str()));
    // Both refused letter texts leave the body letters as they were.
    EXPECT_EQ(t.AllCorpo, "LL");
    // Fewer body letters than columns: the columns past them get no alignment word.
    ASSERT_TRUE(t.SetOAllCells("R"));
    // A body text shorter than the columns is accepted; only column 0 gets \qr.
    EXPECT_NE(t.TestoRiga(2, {"a", "b"}).find("\\qr a\\cell b\\cell}"), std::string::npos);
    // 32 columns are allowed.
    EXPECT_TRUE(t.SetCols(32, std::string(32, 'C').c_str(), std::string(32, 'L').c_str()));
    // 32 columns fit at 5 mm each.
    EXPECT_EQ(t.Larghezze[31], MmToTwip(5));
}

} // namespace
