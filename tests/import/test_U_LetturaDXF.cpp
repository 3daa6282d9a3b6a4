#include "import/U_LetturaDXF.h"

#include "DxfProva.h"
#include "ImportProva.h"

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vstest;

struct Letto {
    std::vector<std::vector<cPointR>> linee;
    std::vector<double> quote;
    bool ok = false;
};

Letto Converti(bool ok, const Lista<cPolilinea>& l, const Lista<double>& q)
{
    Letto r;
    r.ok = ok;
    for (const cPolilinea& pl : l) {
        std::vector<cPointR> v;
        for (int i = 0; i < pl.NPoint(); ++i)
            v.push_back(pl[i]);
        r.linee.push_back(v);
    }
    r.quote.assign(q.begin(), q.end());
    return r;
}

Letto Linee(const std::string& file, const std::string& layer, double scala)
{
    Lista<cPolilinea> l;
    Lista<double> q;
    const bool ok = ImportaLineeDXF(file, layer, scala, l, q);
    return Converti(ok, l, q);
}

Letto Polilinee(const std::string& file, const std::string& layer, double scala, bool r12)
{
    Lista<cPolilinea> l;
    Lista<double> q;
    const bool ok = r12 ? ImportaPolilineeDXF(file, layer, scala, l, q) : ImportaPolilineeDXF_New(file, layer, scala, l, q);
    return Converti(ok, l, q);
}

void Uguali(const Letto& r, const std::vector<std::vector<cPointR>>& linee, const std::vector<double>& quote,
            const std::string& caso)
{
    EXPECT_TRUE(r.ok) << caso;
    ASSERT_EQ(r.linee.size(), linee.size()) << caso;
    ASSERT_EQ(r.quote.size(), quote.size()) << caso;
    for (size_t i = 0; i < linee.size(); ++i) {
        EXPECT_DOUBLE_EQ(r.quote[i], quote[i]) << caso << " line " << i;
        ASSERT_EQ(r.linee[i].size(), linee[i].size()) << caso << " line " << i;
        for (size_t k = 0; k < linee[i].size(); ++k) {
            EXPECT_NEAR(r.linee[i][k].x, linee[i][k].x, 1e-9) << caso << " line " << i << " point " << k;
            EXPECT_NEAR(r.linee[i][k].y, linee[i][k].y, 1e-9) << caso << " line " << i << " point " << k;
        }
    }
}

class LetturaDXFTest : public ImportTest {};

TEST_F(LetturaDXFTest, VersionOfTheDrawing)
{
    EXPECT_EQ(LeggiVersioneDxf(File("a.dxf", Disegno("AC1009", {"0"}, ""))), "AC1009");
    EXPECT_EQ(LeggiVersioneDxf(File("b.dxf", Disegno("AC1015", {"0"}, ""))), "AC1015");
    EXPECT_EQ(LeggiVersioneDxf(File("c.dxf", Disegno("", {"0"}, ""))), "");
    EXPECT_EQ(LeggiVersioneDxf(Percorso("manca.dxf")), "");
    EXPECT_TRUE(VersioneR12("AC1009"));
    EXPECT_TRUE(VersioneR12(""));
    EXPECT_FALSE(VersioneR12("AC1015"));
}

TEST_F(LetturaDXFTest, LayerNamesOfBothLayouts)
{
    std::vector<std::string> quaranta;
    for (int i = 0; i < 40; ++i)
        quaranta.push_back("L" + std::to_string(i));
    const std::vector<std::string> primi32(quaranta.begin(), quaranta.begin() + 32);
    struct Caso {
        const char* versione;
        std::vector<std::string> scritti;
        std::vector<std::string> letti;
    };
    const std::vector<Caso> casi = {
        {"AC1009", {"0", "CURVE", "PUNTI"}, {"0", "CURVE", "PUNTI"}},
        {"AC1015", {"0", "CURVE", "PUNTI"}, {"0", "CURVE", "PUNTI"}},
        {"", {"0", "CURVE", "PUNTI"}, {"0", "CURVE", "PUNTI"}},
        {"AC1009", quaranta, primi32},
        {"AC1024", quaranta, primi32},
        {"AC1009", {"MY LAYER"}, {"MYLAYER"}},
        {"AC1009", {"QUOTE_\xC0"}, {"QUOTE_\xC3\x80"}},
        {"AC1024", {"QUOTE_\xC3\x80"}, {"QUOTE_\xC3\x80"}},
        {"AC1009", {}, {}},
        {"AC1009", {std::string(300, 'L')}, {std::string(300, 'L')}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> nomi = {"stale"};
        const std::string f = File("l.dxf", Disegno(c.versione, c.scritti, ""));
        EXPECT_EQ(LeggiLayer(f, c.versione, nomi), static_cast<int>(c.letti.size())) << c.versione;
        EXPECT_EQ(nomi, c.letti) << c.versione;
    }
    std::vector<std::string> nomi = {"stale"};
    EXPECT_EQ(LeggiLayer(Percorso("manca.dxf"), "", nomi), 0);
    EXPECT_TRUE(nomi.empty());
}

TEST_F(LetturaDXFTest, NumbersAreCutAfterTheSecondDecimal)
{
    const struct {
        const char* testo;
        double valore;
    } casi[] = {
        {"12.3456", 12.34}, {"12.345", 12.34}, {"7.5", 7.5},       {"-12.349", -12.34}, {"12", 12},
        {"12.", 12},        {".5", 0.5},       {"+2.345", 2.34},   {"\t3.999", 3.99},   {"1.25E+02", 125},
        {"1.2345e2", 123.45}, {"1e-05", 0},    {"5E-1", 0.5},      {"1.5e", 1.5},       {"5.678abc", 5.67},
        {"1,5", 1},         {"abc", 0},        {"", 0},            {"nan", 0},          {"inf", 0},
        {"1e999", 0},       {"-0.009", 0},     {"000123.4567", 123.45},
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(AtoF(c.testo), c.valore) << c.testo;
    // The drawing's numbers use the point whatever the user's locale.
    const std::string vecchio = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "it_IT.UTF-8 missing (scripts/install-deps.sh)";
    const double v = AtoF("12.3456"), w = AtoF("12,3456");
    std::setlocale(LC_ALL, vecchio.c_str());
    EXPECT_DOUBLE_EQ(v, 12.34);
    EXPECT_DOUBLE_EQ(w, 12.0);
}

TEST_F(LetturaDXFTest, LinesAreChainedWithinATenthOfAMetre)
{
    for (const bool r12 : {true, false}) {
        const std::string versione = r12 ? "AC1009" : "AC1015";
        const std::string e = Linea(r12, "CURVE", {0, 0, 100}, {10, 0, 100}) + Linea(r12, "CURVE", {10.05, 0, 90}, {20, 0, 90}) +
                              Linea(r12, "CURVE", {50, 0, 80}, {60, 0, 80});
        Uguali(Linee(File("l.dxf", Disegno(versione, {"CURVE"}, e)), "CURVE", 1.0), {{{0, 0}, {10, 0}, {20, 0}}, {{50, 0}, {60, 0}}},
               {100, 80}, versione);
    }
    // A drawing in millimetres: 50 units (0.05 m) apart chained, 150 (0.15 m) not.
    const std::string mm = Linea(true, "C", {0, 0, 0}, {1000, 0, 0}) + Linea(true, "C", {1050, 0, 0}, {2000, 0, 0}) +
                           Linea(true, "C", {2150, 0, 0}, {3000, 0, 0});
    Uguali(Linee(File("mm.dxf", Disegno("AC1009", {"C"}, mm)), "C", 0.001), {{{0, 0}, {1, 0}, {2, 0}}, {{2.15, 0}, {3, 0}}},
           {0, 0}, "millimetres");
    // A chain that closes on its first point does not repeat it; a line may turn back.
    const std::string anello = Linea(true, "C", {0, 0, 5}, {10, 0, 5}) + Linea(true, "C", {10, 0, 5}, {10, 10, 5}) +
                               Linea(true, "C", {10, 10, 5}, {0, 0, 5});
    Uguali(Linee(File("a.dxf", Disegno("AC1009", {"C"}, anello)), "C", 1.0), {{{0, 0}, {10, 0}, {10, 10}}}, {5}, "ring");
}

TEST_F(LetturaDXFTest, OnlyTheLayersEntitiesAreRead)
{
    // Entities of other layers, and other groups between the layer and the coordinates, are
    // read by their codes.
    const std::string e = Linea(true, "ALTRO", {0, 0, 0}, {5, 5, 0}) + G(0, "LINE") + G(5, "30") + G(8, "CURVE") +
                          G(6, "DASHED") + G(62, "3") + G(39, "0.0") + G(10, "1") + G(20, "2") + G(30, "3") + G(11, "4") +
                          G(21, "5") + G(31, "3") + Linea(true, "ALTRO", {4, 5, 0}, {9, 9, 0});
    Uguali(Linee(File("l.dxf", Disegno("AC1009", {"ALTRO", "CURVE"}, e)), "CURVE", 1.0), {{{1, 2}, {4, 5}}}, {3}, "layer");
    // No entity on the layer: the line reader still gives one empty polyline.
    Uguali(Linee(File("l.dxf", Disegno("AC1009", {"ALTRO", "CURVE"}, e)), "NESSUNO", 1.0), {{}}, {0}, "none");
}

TEST_F(LetturaDXFTest, LightweightPolylinesWithElevationAndBulges)
{
    const std::vector<P3> quattro = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // The vertices are those the entity holds, whatever count it declares.
    std::string bugiarda = LwPolilinea("CURVE", {{1, 1, 0}, {2, 1, 0}}, true, 7);
    const std::string conta = G(90, "2");
    bugiarda.replace(bugiarda.find(conta), conta.size(), G(90, "1000000"));
    const std::string e = LwPolilinea("CURVE", quattro, true, 120, 1) + LwPolilinea("ALTRO", quattro, true, 50) +
                          LwPolilinea("CURVE", {{0, 0, 0}, {5, 5, 0}}, false, 0, -1, true) + bugiarda;
    Uguali(Polilinee(File("p.dxf", Disegno("AC1015", {"CURVE", "ALTRO"}, e)), "CURVE", 2.0, false),
           {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{0, 0}, {10, 10}}, {{2, 2}, {4, 2}}}, {240, 0, 14}, "lwpolyline");
}

TEST_F(LetturaDXFTest, R12PolylinesOnTheirLayer)
{
    const std::string e = PolilineaR12("ALTRO", {{0, 0, 7}, {1, 1, 7}}, 8) +
                          PolilineaR12("CURVE", {{0, 0, 101}, {5, 0, 102}, {10, 5, 103}}, 8) +
                          PolilineaR12("CURVE", {{0, 20, 0}, {10, 20, 0}}, 0, 150) +
                          PolilineaR12("CURVE", {{0, 30, 0}, {10, 30, 0}}, 0, 0, false) + Linea(true, "CURVE", {0, 0, 0}, {1, 0, 0}) +
                          PolilineaR12("CURVE", {{0, 40, 3}, {1, 40, 3}, {0, 40, 3}}, 8);
    Uguali(Polilinee(File("p.dxf", Disegno("AC1009", {"CURVE", "ALTRO"}, e)), "CURVE", 1.0, true),
           {{{0, 0}, {5, 0}, {10, 5}}, {{0, 20}, {10, 20}}, {{0, 40}, {1, 40}}}, {103, 150, 3}, "polyline");
}

TEST_F(LetturaDXFTest, PointsOfBothLayouts)
{
    for (const bool r12 : {true, false}) {
        const std::string e = Punto(r12, "PUNTI", {1, 2, 3}) + Punto(r12, "ALTRO", {4, 5, 6}) + Punto(r12, "PUNTI", {1, 2, 3}) +
                              Punto(r12, "PUNTI", {7.256, 8, 9});
        Lista<cPoint3D> punti;
        punti.Add(cPoint3D(-1, -1, -1));
        EXPECT_TRUE(ImportaPuntiDXF(File("p.dxf", Disegno(r12 ? "AC1009" : "AC1018", {"PUNTI", "ALTRO"}, e)), "PUNTI", 10.0, punti));
        ASSERT_EQ(punti.count, 4) << "appended, without duplicate check";
        EXPECT_TRUE(punti[1] == cPoint3D(10, 20, 30));
        EXPECT_TRUE(punti[2] == cPoint3D(10, 20, 30));
        EXPECT_NEAR(punti[3].x, 72.5, 1e-12);
    }
}

TEST_F(LetturaDXFTest, FacesAreTrianglesOfAPlane)
{
    const std::string e = Faccia("F", {0, 0, 0}, {10, 0, 1}, {0, 10, 2}, {0, 10, 2}) +      // triangle
                          Faccia("F", {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {2, 2, 0}) +        // on a line
                          Faccia("F", {20, 0, 0}, {20, 10, 5}, {30, 10, 5}, {30, 0, 0}) +  // quadrilateral
                          Faccia("G", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0});
    Lista<cFaccia3D> facce;
    EXPECT_TRUE(ImportaFacce3DDXF(File("f.dxf", Disegno("AC1015", {"F", "G"}, e)), "F", 1.0, facce));
    ASSERT_EQ(facce.count, 3);
    double area = 0.0;
    for (int i = 1; i < 3; ++i)
        area += facce[i].Area();
    EXPECT_NEAR(area, 10.0 * std::hypot(10.0, 5.0), 1e-9) << "both halves of the quadrilateral";
    for (const cFaccia3D& f : facce) {
        EXPECT_EQ(f.Attiva, 1);
        EXPECT_EQ(f.Selezionata, 0);
    }
}

TEST_F(LetturaDXFTest, BlockContentsAreNotRead)
{
    const std::string blocco = G(0, "BLOCK") + G(8, "0") + G(2, "B") + G(70, "0") + G(10, 0.0) + G(20, 0.0) + G(30, 0.0) +
                               Linea(true, "C", {0, 0, 0}, {1, 1, 0}) + Punto(true, "C", {5, 5, 5}) + G(0, "ENDBLK");
    const std::string insert = G(0, "INSERT") + G(8, "C") + G(2, "B") + G(10, 0.0) + G(20, 0.0) + G(30, 0.0);
    const std::string f = File("b.dxf", Disegno("AC1009", {"C"}, insert, blocco));
    Uguali(Linee(f, "C", 1.0), {{}}, {0}, "block lines");
    Lista<cPoint3D> punti;
    EXPECT_TRUE(ImportaPuntiDXF(f, "C", 1.0, punti));
    EXPECT_EQ(punti.count, 0);
}

TEST_F(LetturaDXFTest, LineEndsAndTheLastLineReadAlike)
{
    const std::string e = Linea(true, "C", {0, 0, 1}, {10, 0, 1}) + PolilineaR12("C", {{0, 5, 2}, {3, 5, 2}}, 8);
    std::string lf = Disegno("AC1009", {"C"}, e);
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    lf.pop_back();   // no line feed after EOF
    for (const std::string& t : {lf, crlf, "\xEF\xBB\xBF" + crlf}) {
        const std::string f = File("e.dxf", t);
        EXPECT_EQ(LeggiVersioneDxf(f), "AC1009");
        std::vector<std::string> nomi;
        EXPECT_EQ(LeggiLayer(f, "AC1009", nomi), 1);
        Uguali(Linee(f, "C", 1.0), {{{0, 0}, {10, 0}}}, {1}, "lines");
        Uguali(Polilinee(f, "C", 1.0, true), {{{0, 5}, {3, 5}}}, {2}, "polylines");
    }
    std::string riga;
    FILE* f = std::fopen(File("r.txt", "  1 0\r\nultima").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(LeggiStringa(f, 1, riga));
    EXPECT_EQ(riga, "10");
    EXPECT_FALSE(LeggiStringa(f, 0, riga));
    EXPECT_EQ(riga, "ultima");
    EXPECT_TRUE(LeggiStringa(f, 1, riga));
    EXPECT_EQ(riga, "");
    std::fclose(f);
}

TEST_F(LetturaDXFTest, DamagedDrawingsAreRefused)
{
    const std::string buono = Disegno("AC1009", {"C"}, Linea(true, "C", {0, 0, 0}, {1, 0, 0}) + Punto(true, "C", {1, 1, 1}));
    const size_t entita = buono.find("ENTITIES");
    struct Caso {
        const char* nome;
        std::string testo;
    };
    const std::vector<Caso> casi = {
        {"cut inside the entities", buono.substr(0, entita + 60)},
        {"cut before the end of the section", buono.substr(0, buono.find("ENDSEC", entita) - 4)},
        {"cut after a code", buono.substr(0, buono.find("ENDSEC", entita))},
        {"a code that is no number", Disegno("AC1009", {"C"}, Linea(true, "C", {0, 0, 0}, {1, 0, 0}) + "abc\nLINE\n")},
        {"binary drawing", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x01\x02\x03"},
    };
    for (const Caso& c : casi) {
        const std::string f = File("d.dxf", c.testo);
        Lista<cPolilinea> l;
        Lista<double> q;
        Lista<cPoint3D> p;
        Lista<cFaccia3D> fa;
        EXPECT_FALSE(ImportaLineeDXF(f, "C", 1.0, l, q)) << c.nome;
        EXPECT_FALSE(ImportaPolilineeDXF(f, "C", 1.0, l, q)) << c.nome;
        EXPECT_FALSE(ImportaPolilineeDXF_New(f, "C", 1.0, l, q)) << c.nome;
        EXPECT_FALSE(ImportaPuntiDXF(f, "C", 1.0, p)) << c.nome;
        EXPECT_FALSE(ImportaFacce3DDXF(f, "C", 1.0, fa)) << c.nome;
    }
    Lista<cPoint3D> p;
    EXPECT_FALSE(ImportaPuntiDXF(Percorso("manca.dxf"), "C", 1.0, p));
    // A drawing without entities is read, empty.
    EXPECT_TRUE(ImportaPuntiDXF(File("v.dxf", G(0, "SECTION") + G(2, "HEADER") + G(0, "ENDSEC") + G(0, "EOF")), "C", 1.0, p));
    EXPECT_EQ(p.count, 0);
}

TEST_F(LetturaDXFTest, CoordinatesBeyondAnyTerrainMarkTheDrawingDamaged)
{
    const P3 lontano = {1e20, 0, 0};
    const std::string e = Linea(true, "C", {0, 0, 0}, lontano) + PolilineaR12("C", {{0, 0, 0}, lontano}, 8) +
                          Punto(true, "C", lontano) + Faccia("C", {0, 0, 0}, {1, 0, 0}, lontano, lontano) +
                          LwPolilinea("C", {{0, 0, 0}, lontano}, true, 0);
    for (const std::string layer : {"C", "ALTRO"}) {
        const std::string f = File("d.dxf", Disegno("AC1009", {"C", "ALTRO"}, e));
        const bool atteso = layer == "ALTRO";
        Lista<cPolilinea> l;
        Lista<double> q;
        Lista<cPoint3D> p;
        Lista<cFaccia3D> fa;
        EXPECT_EQ(ImportaLineeDXF(f, layer, 1.0, l, q), atteso) << layer;
        EXPECT_EQ(ImportaPolilineeDXF(f, layer, 1.0, l, q), atteso) << layer;
        EXPECT_EQ(ImportaPolilineeDXF_New(f, layer, 1.0, l, q), atteso) << layer;
        EXPECT_EQ(ImportaPuntiDXF(f, layer, 1.0, p), atteso) << layer;
        EXPECT_EQ(ImportaFacce3DDXF(f, layer, 1.0, fa), atteso) << layer;
    }
    // The same coordinate in a drawing of millimetres lies within reach.
    Lista<cPoint3D> p;
    EXPECT_TRUE(ImportaPuntiDXF(File("mm.dxf", Disegno("AC1009", {"C"}, Punto(true, "C", {1e11, 0, 0}))), "C", 0.001, p));
    ASSERT_EQ(p.count, 1);
    EXPECT_DOUBLE_EQ(p[0].x, 1e8);
}

// The drawings written by ezdxf (tests/import/genera_dxf.py).
class DisegniEzdxfTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        const std::string out = Esegui("/usr/bin/python3 '" VS_SOURCE_DIR "/tests/import/genera_dxf.py' '" + cartella + "'");
        ASSERT_EQ(out, "") << "ezdxf (python3-ezdxf, scripts/install-deps.sh) could not write the drawings";
    }
};

TEST_F(DisegniEzdxfTest, EveryReaderOnBothVersions)
{
    constexpr double X = 5000, Y = 3000;
    for (const char* nome : {"terreno_R12.dxf", "terreno_R2010.dxf"}) {
        const std::string f = Percorso(nome);
        const std::string versione = LeggiVersioneDxf(f);
        const bool r12 = VersioneR12(versione);
        EXPECT_EQ(r12, std::string(nome) == "terreno_R12.dxf") << versione;
        std::vector<std::string> nomi;
        LeggiLayer(f, versione, nomi);
        for (const char* l : {"0", "PROFILO", "DISTACCO", "CURVE", "LINEE", "PUNTI", "FACCE", "VINCOLI", "BARRIERE",
                              "MATERIALI", "QUOTE\xC3\x80"})
            EXPECT_NE(std::find(nomi.begin(), nomi.end(), l), nomi.end()) << nome << " layer " << l;

        Uguali(Polilinee(f, "PROFILO", 1.0, r12), {{{250, 100}, {300, 80}, {400, 20}}, {{0, 0}, {10, 10}}}, {0, 0}, nome);
        Uguali(Polilinee(f, "CURVE", 1.0, r12),
               {{{X, Y}, {X + 100, Y + 10}, {X + 200, Y}}, {{X, Y + 50}, {X + 100, Y + 60}, {X + 200, Y + 50}}}, {100, 110}, nome);
        Uguali(Linee(f, "LINEE", 1.0), {{{X, Y}, {X + 10, Y}, {X + 20, Y + 5}, {X + 30, Y + 5}}, {{X, Y + 20}, {X + 10, Y + 20}}},
               {100, 105}, nome);

        Lista<cPoint3D> punti, quote;
        EXPECT_TRUE(ImportaPuntiDXF(f, "PUNTI", 1.0, punti));
        ASSERT_EQ(punti.count, 2) << nome;
        EXPECT_TRUE(punti[0] == cPoint3D(X + 1, Y + 2, 101.5)) << nome;
        EXPECT_TRUE(punti[1] == cPoint3D(X + 3, Y + 4, 102.25)) << nome;
        EXPECT_TRUE(ImportaPuntiDXF(f, "QUOTE\xC3\x80", 1.0, quote));
        ASSERT_EQ(quote.count, 1) << nome;
        EXPECT_TRUE(quote[0] == cPoint3D(X + 7, Y + 8, 99)) << nome;

        Lista<cFaccia3D> facce;
        EXPECT_TRUE(ImportaFacce3DDXF(f, "FACCE", 1.0, facce));
        EXPECT_EQ(facce.count, 3) << nome << ": a triangle and the two halves of a quadrilateral";
    }
}

} // namespace
