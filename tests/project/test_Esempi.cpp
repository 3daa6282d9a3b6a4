// The example projects shipped in examples/: each opens, holds what it should and is saved
// again byte for byte. With VS_RIGENERA_ESEMPI=1 the examples are first written anew by the
// program's own writer (run from the source folder, so that the markers hold relative paths).

#include "ProgettoFile.h"
#include "model/U_Barriera3D.h"
#include "model/U_GeneraModello.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisBarriera.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "drawing/U_Dxf.h"
#include "import/U_LetturaDXF.h"
#include "platform/U_Random.h"
#include "platform/U_RecordingCanvas.h"
#include "simulation/U_DinamicaPunto.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using namespace vsprog;

namespace {

const std::string kSorgenti = VS_SOURCE_DIR;

// A slope in three materials (rock face, coarse scree, meadow), two net barriers on the scree,
// two release positions with ten launches each, analysed probabilistically.
void CreaEsempio2D()
{
    AzzeraTutto();
    Gen.Progetto = "Esempio 2D: versante con due barriere";
    Gen.Ditta = "VornaSlip";
    Gen.Comune = "Val di Prova";
    Est.Min = cPointR(0.0, 0.0);
    Est.Max = cPointR(200.0, 120.0);
    Des.NMateriali = 3;
    InitMat();
    Mat[0] = MaterialeDefault(0, 8);
    Mat[1] = MaterialeDefault(2, 8);
    Mat[2] = MaterialeDefault(6, 8);
    Profilo = cProfilo(Est.Min, Est.Max);
    cPolilinea linea;
    for (const cPointR& p : {cPointR(0, 110), cPointR(20, 100), cPointR(40, 78), cPointR(60, 58),
                             cPointR(90, 40), cPointR(120, 27), cPointR(150, 18), cPointR(175, 14),
                             cPointR(200, 12)})
        linea.AddF(p);
    Profilo = linea;
    const int materiali[8] = {0, 0, 0, 1, 1, 1, 2, 2};
    for (int i = 0; i < 8; ++i) Profilo.SetCaratteristicheTratto(materiali[i], i);
    const double barriere[2][3] = {{70.0, 4.0, 1000.0}, {88.0, 3.0, 500.0}};
    for (const auto& d : barriere) {
        cBarriera b(d[0]);
        b.Altezza = d[1];
        b.Rmel = d[2];
        b.Rsel = d[2] / 3.0;
        b.Kr = 0.2;
        Profilo.AddBarriera(b);
    }
    for (const double x : {8.0, 32.0}) {
        double z = 0.0;
        ASSERT_TRUE(Profilo.Ordinata(cPointR(x, 0), z));
        cPosizione p;
        p.Punto = cPoint3D(x, 0.0, z + 1.0);
        p.Velocita = cPoint3D(1.0, 0.0, 0.0);
        p.NPassi[0] = 9;
        p.Passi = cPoint3D(0.5, 0.0, 0.0);
        p.Masso.Peso = 2500.0;
        p.Masso.Diametro = 1.2;
        gPosMassi.Add(p);
    }
    gPosMassi[1].Colore = 0x00A000;
    OpzAna.TipoAnalisi = 1;
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
}

// A valley side from spot heights on a 10 m grid: a 35-degree slope in its upper half, a gentle
// fan below, a hollow along the middle; a net barrier low on the slope, one release area at the top
// launching twenty blocks, analysed probabilistically.
double QuotaEsempio3D(double x, double y)
{
    const double pendio = std::tan(GradiInRadianti(35.0));
    const double z = x < 100.0 ? 150.0 - pendio * x : 150.0 - pendio * 100.0 - 0.08 * (x - 100.0);
    return z + 0.004 * (y - 60.0) * (y - 60.0);
}

void CreaEsempio3D()
{
    AzzeraTutto();
    Gen.Progetto = "Esempio 3D: versante da punti quotati con una barriera";
    Gen.Ditta = "VornaSlip";
    Gen.Comune = "Val di Prova";
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(0.0, 0.0);
    Est.Max = cPointR(200.0, 120.0);
    Des.NMateriali = 1;
    InitMat();
    Mat[0] = MaterialeDefault(0, 8);
    for (int j = 0; j <= 12; ++j)
        for (int i = 0; i <= 20; ++i) {
            const double x = 10.0 * i, y = 10.0 * j;
            Profilo3D.Punti.Add(cPoint3D(x, y, QuotaEsempio3D(x, y)));
        }
    cBarriera3D b;
    for (const double y : {25.0, 60.0, 95.0})
        b.AddPunto(cPointR(80.0, y), 0.0, 4.0, 1000.0, 0.2, 500.0);
    Profilo3D.Barriere.Add(b);
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    ASSERT_EQ(Des.MeshGenerata, 1);

    cPosizione p;
    p.Punto = cPoint3D(8.0, 50.0, QuotaEsempio3D(8.0, 50.0) + 1.0);
    p.Velocita = cPoint3D(1.0, 0.0, 0.0);
    p.NPassi[0] = 1;
    p.NPassi[1] = 9;
    p.Passi = cPoint3D(2.0, 2.0, 0.0);
    p.Masso.Peso = 2500.0;
    p.Masso.Diametro = 1.2;
    gPosMassi.Add(p);
    OpzAna.TipoAnalisi = 1;
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
}

// Writes the example anew when asked, then opens it from the source folder; the caller checks
// what it holds.
template <class Crea>
void ApriEsempio(const std::string& marker, Crea crea)
{
    if (std::getenv("VS_RIGENERA_ESEMPI") != nullptr) {
        const fs::path prima = fs::current_path();
        fs::current_path(kSorgenti);
        crea();
        StatFile.SetCartella(marker);
        fs::create_directories(StatFile.Cartella);
        EXPECT_EQ(StatFile.SaveToFile(marker), 1);
        EXPECT_EQ(SaveData(0), 1);
        fs::current_path(prima);
    }
    AzzeraTutto();
    ASSERT_EQ(StatFile.ReadFromFile(kSorgenti + "/" + marker), 1);
    int vecchio = 0;
    ASSERT_EQ(ReadData(kSorgenti + "/" + marker, vecchio), 1);
    EXPECT_EQ(vecchio, 0);
}

// What was read is saved again byte for byte.
void RisalvaUguale()
{
    const Bytes letto = LeggiFile(StatFile.GetFileName("dati.dat"));
    CartellaTemporanea t;
    StatFile.Cartella = t.percorso;
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_EQ(LeggiFile(t / "dati.dat"), letto);
}

TEST(Esempi, Esempio2D)
{
    ApriEsempio("examples/Esempio2D.vsl", [] { CreaEsempio2D(); });
    EXPECT_EQ(Mat.size(), 3u);
    std::set<int> usati(Profilo.Materiali.begin(), Profilo.Materiali.end() - 1);
    EXPECT_EQ(usati.size(), 3u);
    EXPECT_EQ(Profilo.NBarriere(), 2);
    EXPECT_EQ(gPosMassi.Count(), 2);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(RisCM.NTraiettorie(), 20);
    ASSERT_EQ(RisBarriere.count, 2);
    EXPECT_GT(RisBarriere[0].Tratto.Nmi + RisBarriere[0].Tratto.Nmp, 0) << "blocks reach the first barrier";
    RisalvaUguale();
    AzzeraTutto();
}

TEST(Esempi, Esempio3D)
{
    ApriEsempio("examples/Esempio3D.vsl", [] { CreaEsempio3D(); });
    EXPECT_EQ(Des.TipoAnalisi, 1);
    EXPECT_EQ(Profilo3D.Punti.count, 21 * 13);
    ASSERT_EQ(Des.MeshGenerata, 1);
    EXPECT_GT(Profilo3D.NElementi(), 400);
    EXPECT_EQ(Profilo3D.Barriere.count, 1);
    EXPECT_EQ(gPosMassi.Count(), 1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(RisCM.NTraiettorie(), 20);
    EXPECT_EQ(RisCM.RisEle.size(), static_cast<size_t>(Profilo3D.NElementi()));
    ASSERT_EQ(RisBarriere3D.count, 1);
    int passaggi = 0;
    for (const cRisTrattoBarriera& t : RisBarriere3D[0].Tratti) passaggi += t.Nmi + t.Nmp;
    EXPECT_GT(passaggi, 0) << "blocks reach the barrier";
    RisalvaUguale();
    AzzeraTutto();
}

// In the 3D example the valley's floor (a fold of the mesh along y = 60) runs through a post of
// the barrier at (80, 60). A block that rests in the fold is stored with one arc for the steps it
// takes there, except where those steps cross a barrier's line: the crossing is measured on
// them, so they stay. One launch of 20 000 over the example's box crawls through the post.
TEST(Esempi, StepsInAFoldThatCrossABarrierStay)
{
    AzzeraTutto();
    int vecchio = 0;
    ASSERT_EQ(StatFile.ReadFromFile(kSorgenti + "/examples/Esempio3D.vsl"), 1);
    ASSERT_EQ(ReadData(kSorgenti + "/examples/Esempio3D.vsl", vecchio), 1);
    cPosizione& p = gPosMassi[0];
    p.Passi.x *= static_cast<double>(p.NPassi[0]) / 19.0;
    p.Passi.y *= static_cast<double>(p.NPassi[1]) / 999.0;
    p.NPassi[0] = 19;
    p.NPassi[1] = 999;
    OpzAna.TipoAnalisi = 1;
    OpzAna.VarPosizione = 1;
    OpzAna.VarVelocita = 1;
    cDinamicaPunto unito(&Profilo3D, gPosMassi, OpzAna), passi(&Profilo3D, gPosMassi, OpzAna);
    passi.UnisciRiposoInPiega = false;
    auto lancio = [](cDinamicaPunto& m) {
        VSSrand(VSTrajectorySeed(SEME_ANALISI, 0, 10848));
        const cPoint3D P = m.GetRandomPosition(0), V = m.GetRandomVelocita(0);
        return m.Calcola3D(P, V, cPoint3D(0.0, 0.0, -GRAVITA), P, 0);
    };
    const cTraiettoria a = lancio(unito), b = lancio(passi);
    // The steps: slow in the fold at the end, across the barrier's line at x = 80.
    ASSERT_GT(b.N3D(), 100);
    const cParabola3D ultimo = b.Parabole3D.back();
    EXPECT_NEAR(ultimo.P1.y, 60.0, 1e-6);
    EXPECT_LT(ultimo.V1.Norm(), VELOCITA_ARRESTO_3D);
    int lenti = 0, oltre = 0;
    for (const cParabola3D& c : b.Parabole3D) {
        lenti += c.V0.Norm() < VELOCITA_ARRESTO_3D;
        oltre += c.V0.Norm() < VELOCITA_ARRESTO_3D && c.P0.x < 80.0 && c.P1.x >= 80.0;
    }
    EXPECT_GT(lenti, 100);
    EXPECT_EQ(oltre, 1);
    // Kept as they are.
    ASSERT_EQ(a.N3D(), b.N3D());
    for (int k = 0; k < a.N3D(); k++)
        EXPECT_TRUE(a.Parabole3D[static_cast<size_t>(k)] == b.Parabole3D[static_cast<size_t>(k)]) << "arc " << k;
    AzzeraTutto();
}

// The user's locale may write numbers with a comma: under the Italian one (the whole C and C++
// locale, numbers included, a harsher case than the program's, which keeps numbers in C) the
// examples are read and saved again byte for byte, and a DXF drawing is written with points and
// read back.
class LocaleItaliano {
public:
    LocaleItaliano() : c_(std::setlocale(LC_ALL, nullptr)), cpp_(std::locale())
    {
        ok = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
        if (ok) std::locale::global(std::locale("it_IT.UTF-8"));
    }
    ~LocaleItaliano()
    {
        std::setlocale(LC_ALL, c_.c_str());
        std::locale::global(cpp_);
    }
    LocaleItaliano(const LocaleItaliano&) = delete;
    LocaleItaliano& operator=(const LocaleItaliano&) = delete;
    bool ok = false;

private:
    std::string c_;
    std::locale cpp_;
};

TEST(Esempi, NumeriInvariatiConLocaleItaliano)
{
    LocaleItaliano it;
    ASSERT_TRUE(it.ok) << "it_IT.UTF-8 missing (scripts/install-deps.sh)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    for (const char* marker : {"examples/Esempio2D.vsl", "examples/Esempio3D.vsl"}) {
        SCOPED_TRACE(marker);
        AzzeraTutto();
        ASSERT_EQ(StatFile.ReadFromFile(kSorgenti + "/" + marker), 1);
        int vecchio = 0;
        ASSERT_EQ(ReadData(kSorgenti + "/" + marker, vecchio), 1);
        ASSERT_EQ(Des.AnalisiEseguita, 1);
        RisalvaUguale();
    }
    AzzeraTutto();

    // A chain of lines with fractional coordinates on one layer.
    CartellaTemporanea t;
    const std::string file = t / "profilo.dxf";
    const std::vector<cPoint3D> punti = {{0.25, 1.5, 100.125}, {10.75, 1.5, 100.125}, {20.5, 1.5, 100.125}};
    InitLAYER();
    TRecordingCanvas canvas;
    Uscita = 6;
    {
        VS_Dxf d(&canvas);
        ASSERT_TRUE(d.SetFile(file));
        LayerCorrente = 0;
        for (size_t i = 0; i + 1 < punti.size(); ++i) d.Line(punti[i], punti[i + 1], 1.0);
        EXPECT_TRUE(d.CloseDxf());
    }
    Uscita = 0;
    Lista<cPolilinea> linee;
    Lista<double> quote;
    ASSERT_TRUE(ImportaLineeDXF(file, Layer[0], 1.0, linee, quote));
    FreeLAYER();
    ASSERT_EQ(linee.count, 1);
    ASSERT_EQ(linee[0].NPoint(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(linee[0][i].x, punti[static_cast<size_t>(i)].x) << i;
        EXPECT_DOUBLE_EQ(linee[0][i].y, punti[static_cast<size_t>(i)].y) << i;
    }
    ASSERT_EQ(quote.count, 1);
    EXPECT_DOUBLE_EQ(quote[0], 100.12);
}

} // namespace
