/*
 * Tests the four TXT terrain readers: profile, spot heights, contour lines and constraint lines.
 * Each table case writes a text file, resets the project and calls the reader through Importa. It
 * then compares the returned code, the texts shown in message boxes (via Messaggi) and what the
 * project holds afterwards, read back by Punti for points and Linee for lines. Further tests cover
 * line endings and blanks, and decimal points read under an Italian locale. Others cover files
 * that cannot be opened, failed imports leaving data untouched, duplicates against data already in
 * the model, the spline option for elaborated contours, and the extents and grid steps an import
 * sets.
 */
#include "import/U_ImportaTXT.h"

#include "ImportProva.h"
#include "model/U_CurvaLivello.h"

#include <clocale>
#include <string>
#include <vector>

namespace {

using vstest::ImportTest;

// The tests compare shown texts character for character, so a change to a reader's wording must be
// made in these constants too.
const char* const kUnita = "Errore nell'importazione delle unità di misura delle lunghezze.";
const char* const kProfiloFallito = "Importazione PROFILO da file TXT fallita.";
const char* const kPuntiFallito = "Importazione PIANO QUOTATO da file TXT fallita.";
const char* const kCurveFallito = "Importazione CURVE DI LIVELLO da file TXT fallita.";
const char* const kVincoliFallito = "Importazione LINEE DI VINCOLO da file TXT fallita.";

// Maps a kind to its reader; a value outside the four enumerators falls through to 0.
int Importa(TipoFileTerreno t, const std::string& file)
{
    switch (t) {
    case TipoFileTerreno::Profilo:
        return ImportaProfiloTXT(file);
    case TipoFileTerreno::PianoQuotato:
        return ImportaPianoQuotatoTXT(file);
    case TipoFileTerreno::CurveLivello:
        return ImportaCurveLivelloTXT(file);
    case TipoFileTerreno::LineeVincolo:
        return ImportaLineeVincoloTXT(file);
    }
    return 0;
}

// A line as the tests compare it: its elevation (0 for constraint lines) and its plan points.
struct Linea {
    double z;
    std::vector<cPointR> punti;
};

// What the project holds of the kind after an import: points (x, y, z; z 0 for the profile) or
// lines.
std::vector<cPoint3D> Punti(TipoFileTerreno t)
{
    std::vector<cPoint3D> v;
    // The profile stores plan points only, so z is filled with 0 to share the 3D comparison; any
    // kind other than profile and spot heights yields an empty vector.
    if (t == TipoFileTerreno::Profilo)
        for (int i = 0; i < Profilo.NPoint(); ++i)
            v.emplace_back(Profilo.Punti[i].x, Profilo.Punti[i].y, 0.0);
    if (t == TipoFileTerreno::PianoQuotato)
        v.assign(Profilo3D.Punti.begin(), Profilo3D.Punti.end());
    return v;
}

// Collects contour lines with their z, or constraint lines with z 0; for the profile and spot
// heights it returns nothing, so those cases must expect no lines.
std::vector<Linea> Linee(TipoFileTerreno t)
{
    std::vector<Linea> v;
    const auto punti = [](const cPolilinea& pl) {
        std::vector<cPointR> p;
        for (int i = 0; i < pl.NPoint(); ++i)
            p.push_back(pl[i]);
        return p;
    };
    if (t == TipoFileTerreno::CurveLivello)
        for (const cCurvaLivello& c : Profilo3D.CurveLivello)
            v.push_back({c.z, punti(c.Curva)});
    if (t == TipoFileTerreno::LineeVincolo)
        for (const cPolilinea& pl : Profilo3D.LineeVincolo)
            v.push_back({0.0, punti(pl)});
    return v;
}

void AttesiPunti(const std::vector<cPoint3D>& attesi, const std::vector<cPoint3D>& letti, const std::string& caso)
{
    // On a count mismatch ASSERT_EQ leaves the helper before indexing; EXPECT_DOUBLE_EQ allows
    // only a few units in the last place, so unit conversions such as 10 ft to 3.048 m must come
    // out that close.
    ASSERT_EQ(letti.size(), attesi.size()) << caso;
    for (size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_DOUBLE_EQ(letti[i].x, attesi[i].x) << caso << " point " << i;
        EXPECT_DOUBLE_EQ(letti[i].y, attesi[i].y) << caso << " point " << i;
        EXPECT_DOUBLE_EQ(letti[i].z, attesi[i].z) << caso << " point " << i;
    }
}

void AttesiLinee(const std::vector<Linea>& attese, const std::vector<Linea>& lette, const std::string& caso)
{
    ASSERT_EQ(lette.size(), attese.size()) << caso;
    for (size_t i = 0; i < attese.size(); ++i) {
        EXPECT_DOUBLE_EQ(lette[i].z, attese[i].z) << caso << " line " << i;
        // A wrong point count ends the whole comparison, not just that line, because ASSERT
        // returns from the helper.
        ASSERT_EQ(lette[i].punti.size(), attese[i].punti.size()) << caso << " line " << i;
        for (size_t k = 0; k < attese[i].punti.size(); ++k) {
            EXPECT_DOUBLE_EQ(lette[i].punti[k].x, attese[i].punti[k].x) << caso << " line " << i;
            EXPECT_DOUBLE_EQ(lette[i].punti[k].y, attese[i].punti[k].y) << caso << " line " << i;
        }
    }
}

// One table row: the file text, the expected return code, the exact messages in order, and the
// project's points or lines afterwards.
struct Caso {
    const char* nome;
    TipoFileTerreno tipo;
    std::string testo;
    int risultato;
    std::vector<std::string> messaggi;
    std::vector<cPoint3D> punti;   // profile or spot heights afterwards
    std::vector<Linea> linee;      // contour or constraint lines afterwards
};

// Single-letter aliases keep the table rows short.
const TipoFileTerreno P = TipoFileTerreno::Profilo, Q = TipoFileTerreno::PianoQuotato,
                      C = TipoFileTerreno::CurveLivello, V = TipoFileTerreno::LineeVincolo;

const std::vector<Caso>& Casi()
{
    // Worked codes: "4 M 10 5 0 0 10 5 5 2" holds four pairs, so 3 + 4 = 7, though the repeated
    // (10,5) leaves three points. Spot heights "3 M 0 0 1 5 5 2 0 0 9" give 3 + 3 = 6, with the
    // third dropped for sharing (0,0) in plan. The contour example gives 2 + 2 blocks + 5 points =
    // 9. Units scale 10 FT to 3.048, 100 INCH to 2.54 and 100000 mm to 100. An unknown unit
    // returns -2 for the profile but 0 for the other readers.
    static const std::vector<Caso> casi = {
        // Profile: the count is not used; result 3 + pairs.
        {"profile header only", P, "0 M\n", 3, {}, {}, {}},
        {"profile lower-case unit", P, "2 cm\n100 200\n300 400\n", 5, {}, {{1, 2, 0}, {3, 4, 0}}, {}},
        {"profile backwards, repeat dropped", P, "4 M 10 5 0 0 10 5 5 2", 7, {}, {{10, 5, 0}, {0, 0, 0}, {5, 2, 0}}, {}},
        {"profile exponents and sign", P, "1 M 1e1 +2.5E0 -1.5 3", 5, {}, {{10, 2.5, 0}, {-1.5, 3, 0}}, {}},
        {"profile in feet", P, "1 FT 10 20", 4, {}, {{3.048, 6.096, 0}}, {}},
        {"profile decimal comma", P, "2 M\n0 0\n1,5 2\n", -4, {kProfiloFallito}, {}, {}},
        {"profile ends after x", P, "2 M 0 0 5", -4, {kProfiloFallito}, {}, {}},
        {"profile unknown unit", P, "2 KM 0 0 1 1", -2, {kUnita}, {}, {}},
        {"profile long unit word", P, "2 " + std::string(400, 'X') + " 0 0", -2, {kUnita}, {}, {}},
        {"profile without unit", P, "2", -2, {kUnita}, {}, {}},
        {"profile count not a number", P, "due M 0 0", -3, {kProfiloFallito}, {}, {}},
        {"profile empty file", P, "", -3, {kProfiloFallito}, {}, {}},
        {"profile not-a-number value", P, "1 M nan 0", -3, {kProfiloFallito}, {}, {}},
        {"profile overflowing value", P, "1 M 1e400 0", -3, {kProfiloFallito}, {}, {}},
        {"profile beyond any terrain", P, "2 M 0 0 2e9 0", -4, {kProfiloFallito}, {}, {}},
        {"profile far but in millimetres", P, "1 MM 2e11 -5e11", 4, {}, {{2e8, -5e8, 0}}, {}},
        // Spot heights: result 3 + triples; the count only chooses the message.
        {"spots all new", Q, "2 INCH 0 0 0 100 200 300", 5, {"Sono stati importati 2 punti."},
         {{0, 0, 0}, {2.54, 5.08, 7.62}}, {}},
        {"spots coinciding in plan", Q, "3 M 0 0 1 5 5 2 0 0 9", 6,
         {"Sono stati importati 2 punti rispetto ai 3 presenti nel file.\n"
          "Alcuni punti si sovrappongono totalmente a punti già presenti."},
         {{0, 0, 1}, {5, 5, 2}}, {}},
        {"spots last triple incomplete", Q, "2 M 0 0 0 1 1", -4, {kPuntiFallito}, {}, {}},
        {"spots decimal comma", Q, "1 M 0,5 0 0", -3, {kPuntiFallito}, {}, {}},
        {"spots unknown unit", Q, "1 km 0 0 0", 0, {kUnita}, {}, {}},
        // Contour lines: result 2 + blocks + points.
        {"contours of the example", C, "2 M 3 100 0 0 10 0 20 5 2 105 0 10 20 15", 9,
         {"Sono state importate 2 curve di livello."}, {},
         {{100, {{0, 0}, {10, 0}, {20, 5}}}, {105, {{0, 10}, {20, 15}}}}},
        {"contours in millimetres", C, "1 mm 2 100000 0 0 1000 0", 5, {"Sono state importate 1 curve di livello."}, {},
         {{100, {{0, 0}, {1, 0}}}}},
        {"contours, an empty block", C, "2 M 0 100 2 105 0 0 1 1", 6,
         {"Sono state importate 1 curve di livello rispetto alle 2 presenti nel file.\n"
          "Alcune curve di livello si sovrappongono totalmente ad altre già presenti."},
         {},
         {{105, {{0, 0}, {1, 1}}}}},
        {"contours repeated in the file", C, "2 M 2 100 0 0 1 1 2 100 0 0 1 1", 8,
         {"Sono state importate 1 curve di livello rispetto alle 2 presenti nel file.\n"
          "Alcune curve di livello si sovrappongono totalmente ad altre già presenti."},
         {},
         {{100, {{0, 0}, {1, 1}}}}},
        {"contours a millionth apart", C, "2 M 2 100 0 0 1 1 2 100.000001 0 0 1 1", 8,
         {"Sono state importate 2 curve di livello."}, {},
         {{100, {{0, 0}, {1, 1}}}, {100.000001, {{0, 0}, {1, 1}}}}},
        {"contours ending inside a block", C, "2 M 3 100 0 0 1 1", -4, {kCurveFallito}, {}, {}},
        {"contours with a huge point count", C, "1 M 2000000000 100 0 0", -3, {kCurveFallito}, {}, {}},
        {"contours with a negative count", C, "-1 M", -2, {kCurveFallito}, {}, {}},
        {"contours with a point beyond any terrain", C, "2 M 3 0 10 5 20 5 2 1e119 0 15", -4, {kCurveFallito}, {}, {}},
        {"contours with an elevation beyond any terrain", C, "1 FT 2 1e10 0 0 1 1", -2, {kCurveFallito}, {}, {}},
        {"contours unknown unit", C, "1 PIEDI 2 100 0 0 1 1", 0, {kUnita}, {}, {}},
        // Constraint lines.
        {"constraints", V, "2 MM 2 0 0 1000 0 3 0 0 0 1000 1000 1000", 9, {"Sono state importate 2 linee di vincolo."}, {},
         {{0, {{0, 0}, {1, 0}}}, {0, {{0, 0}, {0, 1}, {1, 1}}}}},
        {"constraints repeated", V, "2 M 2 0 0 1 0 2 0 0 1 0", 8,
         {"Sono state importate 1 linee di vincolo rispetto alle 2 presenti nel file.\n"
          "Alcune linee di vincolo si sovrappongono totalmente ad altre già presenti."},
         {},
         {{0, {{0, 0}, {1, 0}}}}},
        {"constraints not a number", V, "1 M 2 0 0 x 0", -3, {kVincoliFallito}, {}, {}},
        {"constraints unknown unit", V, "1 yard 2 0 0 1 0", 0, {kUnita}, {}, {}},
    };
    // The static table is built once, on the first call, and kept for the rest of the run.
    return casi;
}

class ImportaTXTTest : public ImportTest {};

TEST_F(ImportaTXTTest, ResultsMessagesAndDataOfEveryReader)
{
    // Each row starts from an empty project with no recorded messages, so Messaggi() reports only
    // this reader's output.
    for (const Caso& c : Casi()) {
        vstest::ProgettoVuoto();
        box.shown.clear();
        const int r = Importa(c.tipo, File("dati.txt", c.testo));
        EXPECT_EQ(r, c.risultato) << c.nome;
        EXPECT_EQ(Messaggi(), c.messaggi) << c.nome;
        // Every shown box must be a plain OK box, failures included.
        for (const auto& s : box.shown)
            EXPECT_EQ(s.flags, VS_MB_OK) << c.nome;
        // Both checks run for every row; each helper returns nothing for kinds it does not cover,
        // so each row's unused column must be empty.
        AttesiPunti(c.punti, Punti(c.tipo), c.nome);
        AttesiLinee(c.linee, Linee(c.tipo), c.nome);
    }
}

TEST_F(ImportaTXTTest, LineEndsMarksAndBlanksReadAlike)
{
    // The same three spot heights written four ways: LF endings, CRLF endings, a leading mark with
    // no final newline, and a mix of tabs, blank lines, vertical tab and form feed. Each must give
    // 3 + 3 = 6.
    const std::vector<std::string> varianti = {
        "3 M\n0 0 1\n10 0 2\n10 10.5 3\n",
        "3 M\r\n0 0 1\r\n10 0 2\r\n10 10.5 3\r\n",
        "\xEF\xBB\xBF" "3 M\r\n0 0 1\r\n10 0 2\r\n10 10.5 3",
        "3\tm\t0 0 1 10 0 2\n\n  10\t10.5\v3\f",
    };
    for (const std::string& t : varianti) {
        vstest::ProgettoVuoto();
        EXPECT_EQ(ImportaPianoQuotatoTXT(File("q.txt", t)), 6) << t;
        AttesiPunti({{0, 0, 1}, {10, 0, 2}, {10, 10.5, 3}}, Punti(Q), t);
    }
}

TEST_F(ImportaTXTTest, NumbersUseThePointWhateverTheLocale)
{
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string vecchio = std::setlocale(LC_ALL, nullptr);
    // This ASSERT fails only when setlocale changed nothing, so returning before the restore below
    // leaves the locale as it was.
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "it_IT.UTF-8 missing (scripts/install-deps.sh)";
    const int r = ImportaProfiloTXT(File("p.txt", "2 M 0.5 1.25 2.75 3"));
    const int virgola = ImportaPianoQuotatoTXT(File("q.txt", "1 M 0,5 1 2"));
    // The locale is restored before any expectation, so later tests run under the old one even if
    // these checks fail.
    std::setlocale(LC_ALL, vecchio.c_str());
    EXPECT_EQ(r, 5);
    AttesiPunti({{0.5, 1.25, 0}, {2.75, 3, 0}}, Punti(P), "profile");
    // Under the Italian locale, whose decimal separator is the comma, "0,5" is still rejected,
    // giving -3 and adding no point.
    EXPECT_EQ(virgola, -3);
    EXPECT_EQ(Profilo3D.Punti.count, 0);
}

TEST_F(ImportaTXTTest, FileThatCannotBeOpened)
{
    const std::string manca = Percorso("manca.txt");
    // An unopenable file gives -3 from the profile and spot readers and -2 from the contour and
    // constraint readers, each showing its own failure text, in call order.
    EXPECT_EQ(ImportaProfiloTXT(manca), -3);
    EXPECT_EQ(ImportaPianoQuotatoTXT(manca), -3);
    EXPECT_EQ(ImportaCurveLivelloTXT(manca), -2);
    EXPECT_EQ(ImportaLineeVincoloTXT(manca), -2);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{kProfiloFallito, kPuntiFallito, kCurveFallito, kVincoliFallito}));
}

TEST_F(ImportaTXTTest, FailedImportLeavesTheProjectAsItWas)
{
    // Existing data of all three 3D kinds, and the extents, are recorded so the failing imports
    // below can be shown to change none of them.
    Profilo3D.Punti.Add(cPoint3D(1, 2, 3));
    Profilo3D.AddCurvaLivello(cPolilinea(std::vector<cPointR>{{0, 0}, {1, 0}}.data(), 2), 50.0);
    Profilo3D.AddLineaVincolo(cPolilinea(std::vector<cPointR>{{0, 0}, {0, 1}}.data(), 2));
    const cDimensioni est = Est;

    // Each file fails partway through. The last spot triple lacks z, the second contour block has
    // three of its four coordinates, and the constraint line has three of four. EXPECT_LT(..., 1)
    // accepts 0 or any negative code.
    EXPECT_LT(ImportaPianoQuotatoTXT(File("q.txt", "3 M 5 5 5 6 6 6 7 7")), 1);
    EXPECT_LT(ImportaCurveLivelloTXT(File("c.txt", "2 M 2 100 0 0 1 1 2 101 0 0 1")), 1);
    EXPECT_LT(ImportaLineeVincoloTXT(File("v.txt", "1 M 2 5 5 6")), 1);

    AttesiPunti({{1, 2, 3}}, Punti(Q), "spot heights");
    AttesiLinee({{50, {{0, 0}, {1, 0}}}}, Linee(C), "contours");
    AttesiLinee({{0, {{0, 0}, {0, 1}}}}, Linee(V), "constraints");
    // Est is compared too, so a failed read must not recompute the extents.
    EXPECT_EQ(Est.Min, est.Min);
    EXPECT_EQ(Est.Max, est.Max);
}

TEST_F(ImportaTXTTest, SpotHeightsAlreadyInTheModelAreNotRepeated)
{
    // (3,4,100) is already in the model, and the file's (3,4,7) shares its plan position. Only
    // four of five points are added, after the old one in file order. The code still counts all
    // five: 3 + 5 = 8.
    Profilo3D.Punti.Add(cPoint3D(3, 4, 100));
    const int r = ImportaPianoQuotatoTXT(File("q.txt", "5 M 0 0 1 1 0 2 3 4 7 2 0 3 3 0 4"));
    EXPECT_EQ(r, 8);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Sono stati importati 4 punti rispetto ai 5 presenti nel file.\n"
                                                    "Alcuni punti si sovrappongono totalmente a punti già presenti."}));
    AttesiPunti({{3, 4, 100}, {0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}}, Punti(Q), "spots");
}

TEST_F(ImportaTXTTest, ContourLinesAlreadyInTheModelAreNotAddedAgain)
{
    const std::string f = File("c.txt", "2 M 3 100 0 0 10 0 20 5 2 105 0 10 20 15");
    // The code counts what the file holds, not what was added, so the second run also returns 2 +
    // 2 + 5 = 9 while adding nothing.
    EXPECT_EQ(ImportaCurveLivelloTXT(f), 9);
    // Clears the first run's message so only the second run's is compared.
    box.shown.clear();
    EXPECT_EQ(ImportaCurveLivelloTXT(f), 9);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Sono state importate 0 curve di livello rispetto alle 2 presenti nel file.\n"
                                                    "Alcune curve di livello si sovrappongono totalmente ad altre già presenti."}));
    EXPECT_EQ(Profilo3D.CurveLivello.count, 2);
}

TEST_F(ImportaTXTTest, ElaboratedContourLinesFollowTheSplineOption)
{
    // A line already in the model shows the option reaching old lines as well as new ones; the
    // file adds one block of four points, 2 + 1 + 4 = 7.
    Profilo3D.AddCurvaLivello(cPolilinea(std::vector<cPointR>{{0, 50}, {10, 52}, {20, 50}}.data(), 3), 90.0);
    const std::string f = File("c.txt", "1 M 4 100 0 0 10 3 20 0 30 4");
    OpzMod.Spline = 0;
    ASSERT_EQ(ImportaCurveLivelloTXT(f), 7);
    for (const cCurvaLivello& c : Profilo3D.CurveLivello)
        EXPECT_TRUE(c.CurvaEla == c.Curva) << "copy of the input, old and new lines";

    // Before the run with the option on, the project is reset and the old line re-added, so both
    // runs start from the same state.
    vstest::ProgettoVuoto();
    Profilo3D.AddCurvaLivello(cPolilinea(std::vector<cPointR>{{0, 50}, {10, 52}, {20, 50}}.data(), 3), 90.0);
    OpzMod.Spline = 1;
    ASSERT_EQ(ImportaCurveLivelloTXT(f), 7);
    for (const cCurvaLivello& c : Profilo3D.CurveLivello)
        EXPECT_TRUE(c.CurvaEla == c.Curva.SpLine()) << "spline of the input, old and new lines";
}

TEST_F(ImportaTXTTest, ExtentsAndGridAfterAnImport)
{
    // 3D: the box of the data together with the origin, 10 m around, steps a twentieth.
    ASSERT_EQ(ImportaPianoQuotatoTXT(File("q.txt", "2 M 200 300 1 400 500 2")), 5);
    // The box (200,300)-(400,500), widened to the origin and then by 10, gives
    // (-10,-10)-(410,510); the steps are 420/20 = 21 and 520/20 = 26.
    EXPECT_EQ(Est.Min, cPointR(-10, -10));
    EXPECT_EQ(Est.Max, cPointR(410, 510));
    EXPECT_DOUBLE_EQ(OpzGInput.PassoX, 21.0);
    EXPECT_DOUBLE_EQ(OpzGInput.PassoY, 26.0);

    // 2D: the profile's box, 10 m above and below, whole steps.
    vstest::ProgettoVuoto();
    ASSERT_EQ(ImportaProfiloTXT(File("p.txt", "3 M 0 30 25 10 50 20")), 6);
    // Abscissas 0 to 50 and elevations 10 to 30 give (0,0)-(50,40); the steps are 50/20 = 2.5
    // taken down to 2, and 40/20 = 2.
    EXPECT_EQ(Est.Min, cPointR(0, 0));
    EXPECT_EQ(Est.Max, cPointR(50, 40));
    EXPECT_DOUBLE_EQ(OpzGInput.PassoX, 2.0);
    EXPECT_DOUBLE_EQ(OpzGInput.PassoY, 2.0);
    // Each of the three profile points gets material 0, and the profile takes that material's Kn
    // and Phi.
    ASSERT_EQ(Profilo.Materiali.size(), 3u);
    for (int m : Profilo.Materiali)
        EXPECT_EQ(m, 0);
    EXPECT_EQ(Profilo.Kn[0], Mat[0].Kn);
    EXPECT_EQ(Profilo.Phi[1], Mat[0].Phi);

    // Beyond 1000 the extents still start at 1000.
    vstest::ProgettoVuoto();
    ASSERT_EQ(ImportaProfiloTXT(File("p.txt", "2 M 5000 300 5100 350")), 5);
    // Abscissas 5000 to 5100 leave Est.Min.x at 1000, while elevations 300 to 350 give 290 to 360.
    EXPECT_EQ(Est.Min, cPointR(1000, 290));
    EXPECT_EQ(Est.Max, cPointR(5100, 360));
}

TEST_F(ImportaTXTTest, ExtentsStaySoundWithoutData)
{
    // A profile of nothing leaves extents and grid as they were (the box would be inside out).
    OpzGInput.PassoX = 3.0;
    // "0 M" reads no pairs, so 3 is returned; the expected extents are those the project had
    // before the import.
    ASSERT_EQ(ImportaProfiloTXT(File("p.txt", "0 M")), 3);
    EXPECT_EQ(Est.Min, cPointR(0, 0));
    EXPECT_EQ(Est.Max, cPointR(100, 50));
    EXPECT_DOUBLE_EQ(OpzGInput.PassoX, 3.0);

    // A profile narrower than 20 m gets a step below a metre, never 0.
    ASSERT_EQ(ImportaProfiloTXT(File("p.txt", "2 M 0 0 10 5")), 5);
    // 10 m / 20 = 0.5, kept as is rather than taken down to a whole 0.
    EXPECT_DOUBLE_EQ(OpzGInput.PassoX, 0.5);
    EXPECT_GT(OpzGInput.PassoY, 0.0);

    // A profile of one abscissa gets a width.
    vstest::ProgettoVuoto();
    // Both points lie at x 5, a zero-width box, which must still end with Min.x below Max.x and a
    // positive step.
    ASSERT_EQ(ImportaProfiloTXT(File("p.txt", "2 M 5 0 5 10")), 5);
    EXPECT_LT(Est.Min.x, Est.Max.x);
    EXPECT_GT(OpzGInput.PassoX, 0.0);
}

} // namespace
