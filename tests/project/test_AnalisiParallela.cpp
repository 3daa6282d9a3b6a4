// The analysis run on several threads leaves exactly what the one-thread run leaves: results
// (trajectories, sections, elements, maxima), barrier results, sampling sections, errors in
// their order, diagnostics in their order and the replay file, byte for byte.

#include "ProgettoFile.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Diagnostica.h"
#include "simulation/U_SezCampionatura.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vsprog;

namespace {

const std::string kSorgenti = VS_SOURCE_DIR;

// Everything a run leaves.
struct Lascito {
    EsitoAnalisi esito = EsitoAnalisi::DatiNonValidi;
    int32_t analisiEseguita = 0, nErrori = 0;
    Bytes risultati, barriere, sezioni, moto;
    std::vector<ERRORE> errori_;
    std::vector<std::string> diagnostiche;
};

// Sets the number of threads of the runs while it lives.
class Thread {
public:
    explicit Thread(int n) { setenv("VS_THREADS", std::to_string(n).c_str(), 1); }
    ~Thread() { unsetenv("VS_THREADS"); }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
};

// Opens the example, lets prepara change it, runs the analysis on `thread` threads.
Lascito Esegui(const std::string& marker, const std::function<void()>& prepara, int thread)
{
    AzzeraTutto();
    Lascito l;
    int vecchio = 0;
    if (StatFile.ReadFromFile(kSorgenti + "/" + marker) != 1 || ReadData(kSorgenti + "/" + marker, vecchio) != 1) {
        ADD_FAILURE() << marker << " not read";
        return l;
    }
    prepara();
    CartellaTemporanea cartella;
    {
        Thread t(thread);
        RecordingDiagnostics diagnostiche;
        l.esito = EseguiAnalisi(cartella.percorso);
        l.diagnostiche = diagnostiche.reports;
    }
    l.analisiEseguita = Des.AnalisiEseguita;
    l.nErrori = Des.NErrori;
    l.risultati = vstest::Written(RisCM);
    for (int k = 0; k < RisBarriere.count; k++) {
        const Bytes b = vstest::Written(RisBarriere[k]);
        l.barriere.insert(l.barriere.end(), b.begin(), b.end());
    }
    for (int k = 0; k < RisBarriere3D.count; k++) {
        const Bytes b = vstest::Written(RisBarriere3D[k]);
        l.barriere.insert(l.barriere.end(), b.begin(), b.end());
    }
    l.sezioni = vstest::Written(SezCamp);
    l.moto = LeggiFile(cartella / "_dynamics/moto.bin");
    l.errori_ = errori;
    AzzeraTutto();
    return l;
}

// A grid position: the first of the example moved to (x, y), with nx x ny start points.
cPosizione Griglia(double x, double y, int nx, int ny)
{
    cPosizione p = gPosMassi[0];
    p.Tipo = 0;
    p.Punto.x = x;
    p.Punto.y = y;
    p.NPassi[0] = nx - 1;
    p.NPassi[1] = ny - 1;
    return p;
}

// An area position: a square of side 4 m about (x, y) (z for a 2D area).
cPosizione Area(double x, double yz, int distacchi)
{
    cPosizione p = gPosMassi[0];
    p.Tipo = 1;
    p.NDistacchi = distacchi;
    p.Area = cPoligono();
    for (const cPointR& v : {cPointR(x - 2, yz - 2), cPointR(x + 2, yz - 2), cPointR(x + 2, yz + 2), cPointR(x - 2, yz + 2)})
        p.Area.Add(v, 0);
    p.RangeVelocita = cPointR(0.5, 3.0);
    p.RangeAzimut = cPointR(-20.0, 20.0);
    p.RangeElevazione = cPointR(-10.0, 10.0);
    p.H = 1.0;
    return p;
}

struct Caso {
    const char* nome;
    const char* marker;
    std::function<void()> prepara;
};

const Caso kCasi[] = {
    {"2D example as saved", "examples/Esempio2D.vsl", [] {}},
    {"3D example as saved", "examples/Esempio3D.vsl", [] {}},
    {"2D probabilistic, many launches and an area", "examples/Esempio2D.vsl",
     [] {
         OpzAna.TipoAnalisi = 1;
         OpzAna.VarPosizione = 1;
         OpzAna.VarVelocita = 1;
         gPosMassi[0].NPassi[0] = 29;
         gPosMassi[0].NPassiV[0] = 9;
         const cPoint3D p = gPosMassi[0].Punto;
         gPosMassi.Add(Area(p.x + 3.0, p.z + 3.0, 300));
     }},
    {"2D with an area and no position variation (no launches there)", "examples/Esempio2D.vsl",
     [] {
         OpzAna.TipoAnalisi = 1;
         OpzAna.VarPosizione = 0;
         OpzAna.VarVelocita = 1;
         gPosMassi[0].NPassiV[0] = 49;
         const cPoint3D p = gPosMassi[0].Punto;
         cPosizione a = Area(p.x + 3.0, p.z + 3.0, 300);
         cPosizione ultima = gPosMassi[gPosMassi.Count() - 1];
         gPosMassi.Add(a);
         gPosMassi.Add(ultima);
     }},
    {"3D probabilistic, many launches, an area and failing starts", "examples/Esempio3D.vsl",
     [] {
         OpzAna.TipoAnalisi = 1;
         OpzAna.VarPosizione = 1;
         OpzAna.VarVelocita = 1;
         const cPoint3D p = gPosMassi[0].Punto;
         gPosMassi[0].NPassi[1] = 79;
         // Over no element: these launches fail, each with its error.
         gPosMassi.Add(Griglia(Profilo3D.LimiteSup.x + 50.0, p.y, 2, 3));
         gPosMassi.Add(Area(p.x + 2.0, p.y + 4.0, 60));
         // Automatic sections along circles, and a user section across the valley side.
         OpzCamp.Automatiche = 1;
         OpzCamp.Forma = 0;
         cPolilinea linea;
         linea.Add(cPointR(p.x + 10.0, p.y - 20.0));
         linea.Add(cPointR(p.x + 10.0, p.y + 20.0));
         SezCamp.Add(cSezCampionatura(linea));
     }},
    {"3D probabilistic, automatic sections along straight lines", "examples/Esempio3D.vsl",
     [] {
         OpzAna.TipoAnalisi = 1;
         OpzAna.VarPosizione = 1;
         OpzAna.VarVelocita = 1;
         gPosMassi[0].NPassi[1] = 39;
         OpzCamp.Automatiche = 1;
         OpzCamp.Forma = 1;
     }},
};

TEST(AnalisiParallela, SameResultsOnAnyNumberOfThreads)
{
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        const Lascito uno = Esegui(c.marker, c.prepara, 1);
        ASSERT_EQ(uno.esito, EsitoAnalisi::Eseguita);
        ASSERT_FALSE(uno.moto.empty());
        for (int thread : {2, 3, 8}) {
            SCOPED_TRACE(thread);
            const Lascito molti = Esegui(c.marker, c.prepara, thread);
            EXPECT_EQ(molti.esito, uno.esito);
            EXPECT_EQ(molti.analisiEseguita, uno.analisiEseguita);
            EXPECT_EQ(molti.nErrori, uno.nErrori);
            EXPECT_TRUE(molti.risultati == uno.risultati) << "results";
            EXPECT_TRUE(molti.barriere == uno.barriere) << "barrier results";
            EXPECT_TRUE(molti.sezioni == uno.sezioni) << "sampling sections";
            EXPECT_TRUE(molti.moto == uno.moto) << "replay file";
            EXPECT_EQ(molti.errori_, uno.errori_);
            EXPECT_EQ(molti.diagnostiche, uno.diagnostiche);
        }
    }
}

// The cases do what they are meant to: many launches, errors where launches fail or are missing.
TEST(AnalisiParallela, CasesCoverWhatTheyShould)
{
    const Lascito l2 = Esegui(kCasi[2].marker, kCasi[2].prepara, 1);
    EXPECT_GT(l2.risultati.size(), 100000u);
    const Lascito l3 = Esegui(kCasi[3].marker, kCasi[3].prepara, 1);
    ASSERT_FALSE(l3.errori_.empty());
    EXPECT_EQ(l3.errori_[0].codice, 1107);
    const Lascito l4 = Esegui(kCasi[4].marker, kCasi[4].prepara, 1);
    EXPECT_GE(l4.errori_.size(), 6u);
    // Sampling sections, automatic and the user's, with values.
    for (const Caso* c : {&kCasi[4], &kCasi[5]}) {
        SCOPED_TRACE(c->nome);
        const Lascito l = Esegui(c->marker, c->prepara, 1);
        EXPECT_GT(l.sezioni.size(), 10000u);
    }
}

} // namespace
