#include "simulation/U_Analisi.h"

#include "ProgettoProva.h"
#include "Terreno3DProva.h"
#include "tests/model/RecordTest.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "platform/U_Random.h"
#include "simulation/U_DinamicaPunto.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr double g = GRAVITA;

class AnalisiTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova::PendioConBarriera(4, 2);
    }
    void TearDown() override
    {
        // A stopped run leaves the stop button pressed until the next long operation opens its
        // window, which the model generation of the next tests does not.
        interrompianalisi = 0;
        std::error_code ec;
        if (!cartella.empty())
            std::filesystem::remove_all(cartella, ec);
    }

    std::string CartellaProgetto()
    {
        char modello[] = "/tmp/vs_analisi_XXXXXX";
        char* c = mkdtemp(modello);
        EXPECT_NE(c, nullptr);
        cartella = c != nullptr ? c : "";
        return cartella;
    }

    std::string cartella;
};

// Everything a run leaves, for comparing two runs.
struct Istantanea {
    std::vector<cTraiettoria> traiettorie;
    cRisSezione sezioni;
    std::vector<ERRORE> errori_;
    std::vector<int32_t> nmi;

    Istantanea()
        : traiettorie(RisCM.Traiettorie), sezioni(RisCM.RisSez), errori_(errori)
    {
        for (int k = 0; k < RisBarriere.count; k++)
            nmi.push_back(RisBarriere[k].Tratto.Nmi);
    }
};

bool Uguali(const Istantanea& a, const Istantanea& b)
{
    if (a.traiettorie.size() != b.traiettorie.size() || a.errori_ != b.errori_ || a.nmi != b.nmi)
        return false;
    for (size_t i = 0; i < a.traiettorie.size(); i++)
        if (!prova::StessiBit(a.traiettorie[i], b.traiettorie[i]))
            return false;
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        if (a.sezioni.Array(k) != b.sezioni.Array(k))
            return false;
    return true;
}

TEST_F(AnalisiTest, DeterministicRun)
{
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_EQ(RisCM.NTraiettorie(), 8);
    EXPECT_EQ(RisCM.NSezioni, 101);
    // Deterministic: every launch starts from the base point with the base velocity.
    for (const cTraiettoria& t : RisCM.Traiettorie) {
        EXPECT_TRUE(prova::StessiBit(t, RisCM.Traiettorie[0]));
        EXPECT_EQ(t.Posizione, 0);
        ASSERT_GE(t.N2D(), 1);
        EXPECT_EQ(t.Parabole[0].P0, cPointR(5, 52));
    }
    ASSERT_EQ(RisBarriere.count, 1);
    EXPECT_EQ(RisBarriere[0].Barriera, &Profilo.Barriere[0]);
    const cRisTrattoBarriera& r = RisBarriere[0].Tratto;
    EXPECT_EQ(r.Nmi, 8);
    EXPECT_EQ(Des.NErrori, NUMERO_ERRORI);

    // A second run first discards everything and gives the same results.
    const Istantanea prima;
    AddErrore(1199, 1, 0, -1, -1, -1, -1);
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    EXPECT_TRUE(Uguali(prima, Istantanea()));
}

TEST_F(AnalisiTest, ProbabilisticRunIsReproducibleAndReplayable)
{
    OpzAna.TipoAnalisi = 1;
    const std::string dir = CartellaProgetto();
    const std::string dinamica = UnisciPercorso(dir, "_dynamics");
    const std::string analisi = UnisciPercorso(dir, "_analysis");
    ASSERT_TRUE(CreaCartella(analisi));
    ASSERT_TRUE(CreaCartella(dinamica));
    for (const std::string& sotto : {analisi, dinamica}) {
        FILE* vecchio = std::fopen(UnisciPercorso(sotto, "vecchio.txt").c_str(), "w");
        ASSERT_NE(vecchio, nullptr);
        std::fclose(vecchio);
    }

    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_FALSE(FileEsiste(UnisciPercorso(analisi, "vecchio.txt")));
    EXPECT_FALSE(FileEsiste(UnisciPercorso(dinamica, "vecchio.txt")));
    const std::string moto = UnisciPercorso(dinamica, "moto.bin");
    ASSERT_TRUE(FileEsiste(moto));
    const Istantanea prima;
    ASSERT_EQ(prima.traiettorie.size(), 8u);
    // The launches differ: start points and velocities are drawn.
    EXPECT_FALSE(prova::StessiBit(prima.traiettorie[0], prima.traiettorie[1]));

    // Replaying the run's records gives the same trajectories, in order.
    {
        cDinamicaPunto m(Profilo, gPosMassi);
        m.FileMoto = std::fopen(moto.c_str(), "rb");
        ASSERT_NE(m.FileMoto, nullptr);
        for (const cTraiettoria& t : prima.traiettorie)
            EXPECT_TRUE(prova::StessiBit(m.Calcola2(), t));
    }
    // Any trajectory can be computed again alone from its seed.
    {
        cDinamicaPunto m(Profilo, gPosMassi);
        VSSrand(VSTrajectorySeed(SEME_ANALISI, 0, 5));
        const cPoint3D p = m.GetRandomPosition(0);
        const cPoint3D v = m.GetRandomVelocita(0);
        const cTraiettoria t = m.Calcola({p.x, p.z}, {v.x, v.z}, {0, -g}, 0);
        EXPECT_TRUE(prova::StessiBit(t, prima.traiettorie[5]));
    }
    // The same project gives the same results.
    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_TRUE(Uguali(prima, Istantanea()));
}

TEST_F(AnalisiTest, InputRefused)
{
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    gPosMassi.Delete();
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(EseguiAnalisi(), EsitoAnalisi::DatiNonValidi);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Nothing changed: the previous results stay.
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(RisCM.NTraiettorie(), 8);

    Des.TipoAnalisi = 1;
    EXPECT_EQ(EseguiAnalisi(), EsitoAnalisi::DatiNonValidi);
}

TEST_F(AnalisiTest, PositionsWithoutLaunches)
{
    // An inactive grid and, in a deterministic analysis, an active area: nothing to compute.
    gPosMassi[0].Attiva = 0;
    cPosizione area;
    area.Tipo = 1;
    area.NDistacchi = 10;
    area.Area.Add(cPointR(2, 52), 0);
    area.Area.Add(cPointR(8, 52), 0);
    area.Area.Add(cPointR(8, 55), 0);
    gPosMassi.Add(area);
    EXPECT_EQ(EseguiAnalisi(), EsitoAnalisi::NessunaTraiettoria);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_EQ(RisBarriere.count, 0);
    EXPECT_EQ(errori, (std::vector<ERRORE>{{1107, 1, 0, 2, -1, -1, -1},
                                           {1108, 1, 0, -1, -1, -1, -1}}));
    EXPECT_EQ(Des.NErrori, 2);
}

TEST_F(AnalisiTest, FailedTrajectoriesAndBarrierChecks)
{
    // Thrown along the plain at 1000 m/s: it lands beyond the lengthened profile, not computed.
    gPosMassi.Add(prova::Posizione(60, 10, 1000, 0));
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    ASSERT_EQ(RisCM.NTraiettorie(), 9);
    EXPECT_EQ(RisCM.Traiettorie[8].Esito, 5);
    EXPECT_EQ(RisCM.NTraiettorieCalcolate(), 8);
    // Errors: the failed trajectory by its number, then the barrier checks (SEL not asked).
    ASSERT_GE(NUMERO_ERRORI, 1);
    EXPECT_EQ(errori[0], (ERRORE{1106, 1, 0, 9, -1, -1, -1}));
    for (const ERRORE& e : errori) {
        EXPECT_NE(e.codice, 1111);
        if (e.codice >= 1110) {
            EXPECT_EQ(e.p1, 1);
        }
    }
}

TEST_F(AnalisiTest, ProjectWithoutBarriers)
{
    Profilo.Barriere.clear();
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    EXPECT_EQ(RisBarriere.count, 0);
    for (const ERRORE& e : errori)
        EXPECT_LT(e.codice, 1110);
}

// Presses the stop button at its call number `allaChiamata` (the first pump comes before the
// first launch, the next ones every 50 ms at most).
struct PompaCheFerma : EventPump {
    void ProcessEvents() override
    {
        if (++chiamate >= allaChiamata)
            RichiediStop();
    }
    int chiamate = 0;
    int allaChiamata = 1;
};

// The number of threads of the runs while it lives; the one set for the whole test run comes
// back.
class NumeroThread {
public:
    explicit NumeroThread(const char* n) : prima_(std::getenv("VS_THREADS") ? std::getenv("VS_THREADS") : "")
    {
        setenv("VS_THREADS", n, 1);
    }
    ~NumeroThread()
    {
        if (prima_.empty())
            unsetenv("VS_THREADS");
        else
            setenv("VS_THREADS", prima_.c_str(), 1);
    }
    NumeroThread(const NumeroThread&) = delete;
    NumeroThread& operator=(const NumeroThread&) = delete;

private:
    std::string prima_;
};

struct PompaCheConta : EventPump {
    void ProcessEvents() override { chiamate++; }
    int chiamate = 0;
};

TEST_F(AnalisiTest, EventsAreLetThroughAtMostEvery50Milliseconds)
{
    // 1000 quick launches: the trajectory loop lets events through (and polls the stop flag)
    // once at the start and then at most every 50 ms; the elaboration once per abscissa.
    gPosMassi[0].NPassi[0] = 49;
    gPosMassi[0].NPassiV[2] = 19;
    Des.NIntervalli = 10;
    PompaCheConta pompa;
    EventPump* prima = SetEventPump(&pompa);
    const auto inizio = std::chrono::steady_clock::now();
    const EsitoAnalisi esito = EseguiAnalisi();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - inizio)
                        .count();
    SetEventPump(prima);
    ASSERT_EQ(esito, EsitoAnalisi::Eseguita);
    ASSERT_EQ(RisCM.NTraiettorie(), 1000);
    EXPECT_GE(pompa.chiamate, 1 + 11);
    EXPECT_LE(pompa.chiamate, 1 + 11 + ms / 50 + 1) << ms << " ms";
}

// What a stopped run leaves: a project not analysed, no results, errors or replay file.
void NienteTenuto(const std::string& dir)
{
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_EQ(RisBarriere.count, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_FALSE(FileEsiste(UnisciPercorso(UnisciPercorso(dir, "_dynamics"), "moto.bin")));
}

TEST_F(AnalisiTest, StopMidRunKeepsNothing)
{
    // 100 000 launches, stopped at the second pump (some launches taken, others being
    // computed, records being written): on one thread and on several.
    gPosMassi[0].NPassi[0] = 49;
    gPosMassi[0].NPassiV[2] = 1999;
    const std::string dir = CartellaProgetto();
    for (const char* thread : {"1", "3"}) {
        SCOPED_TRACE(std::string("threads ") + thread);
        const NumeroThread numero(thread);
        PompaCheFerma pompa;
        pompa.allaChiamata = 2;
        EventPump* prima = SetEventPump(&pompa);
        const EsitoAnalisi esito = EseguiAnalisi(dir);
        SetEventPump(prima);
        EXPECT_EQ(esito, EsitoAnalisi::Interrotta);
        EXPECT_EQ(pompa.chiamate, 2);
        NienteTenuto(dir);
    }
}

TEST_F(AnalisiTest, StoppedRunLeavesTheProjectNotAnalysed)
{
    const std::string dir = CartellaProgetto();
    PompaCheFerma pompa;
    EventPump* prima = SetEventPump(&pompa);
    const EsitoAnalisi esito = EseguiAnalisi(dir);
    SetEventPump(prima);
    EXPECT_EQ(esito, EsitoAnalisi::Interrotta);
    EXPECT_GE(pompa.chiamate, 1);
    NienteTenuto(dir);
    // The next run is not affected.
    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_EQ(RisCM.NTraiettorie(), 8);
}

TEST_F(AnalisiTest, ResetOfTheAnalysis)
{
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    AddErrore(1106, 1, 0, 1, -1, -1, -1);
    opzrel.Disegni.Add(3);
    AzzeraAnalisi();
    EXPECT_EQ(opzrel.Disegni.count, 0);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    // A new analysis sizes the report's trajectory selection again.
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    EXPECT_EQ(opzrel.Disegni.count, RisCM.NTraiettorie());
    AzzeraAnalisi();
    EXPECT_EQ(Des.NErrori, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_EQ(RisCM.NSezioni, 0);
    EXPECT_EQ(RisBarriere.count, 0);

    // Not analysed: only the errors go.
    InitResBarriere();
    AddErrore(1106, 1, 0, 1, -1, -1, -1);
    opzrel.Disegni.Add(3);
    AzzeraAnalisi();
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_EQ(RisBarriere.count, 1);
    EXPECT_EQ(opzrel.Disegni.count, 1);
    AzzeraResBarriere();
    EXPECT_EQ(RisBarriere.count, 0);
}

// Files may grow to a given size at most while the object lives (a full disk, even for root);
// a write beyond it fails instead of raising a signal.
class LimiteFile {
public:
    explicit LimiteFile(rlim_t byte) : segnale_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit l = prima_;
        l.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteFile()
    {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteFile(const LimiteFile&) = delete;
    LimiteFile& operator=(const LimiteFile&) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int);
};

TEST_F(AnalisiTest, AReplayFileThatCannotBeWrittenFailsTheRun)
{
    // The replay file cannot be created (its folder is a file, or its name a folder) or the
    // disk fills up while it is written: the run fails with a message, the project is not
    // analysed (the results of the run before are gone too), and no replay file is left.
    OpzAna.TipoAnalisi = 1;
    struct Caso {
        const char* nome;
        std::function<void(const std::string& dinamica)> prepara;
        bool limite;
    } casi[] = {
        {"folder is a file",
         [](const std::string& d) {
             std::filesystem::remove_all(d);
             FILE* f = std::fopen(d.c_str(), "w");
             ASSERT_NE(f, nullptr);
             std::fclose(f);
         },
         false},
        {"file is a folder",
         [](const std::string& d) {
             const std::string m = UnisciPercorso(d, "moto.bin");
             std::filesystem::remove(m);
             ASSERT_TRUE(CreaCartella(m));
         },
         false},
        {"disk full", [](const std::string&) {}, true},
    };
    const std::string dir = CartellaProgetto();
    const std::string dinamica = UnisciPercorso(dir, "_dynamics");
    const std::string moto = UnisciPercorso(dinamica, "moto.bin");
    // On one thread, and on several, where the records are written by a thread of their own.
    for (const char* thread : {"1", "3"})
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("threads ") + thread);
        const NumeroThread numero(thread);
        ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita) << c.nome;
        c.prepara(dinamica);
        ScriptedMessageBoxes boxes;
        EsitoAnalisi esito;
        {
            LimiteFile limite(c.limite ? 200 : RLIM_INFINITY);
            esito = EseguiAnalisi(dir);
        }
        EXPECT_EQ(esito, EsitoAnalisi::FileNonScritto) << c.nome;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.nome;
        EXPECT_NE(boxes.shown[0].text.find("Impossibile scrivere il file " + moto), std::string::npos)
            << boxes.shown[0].text;
        EXPECT_EQ(Des.AnalisiEseguita, 0) << c.nome;
        EXPECT_EQ(RisCM.NTraiettorie(), 0) << c.nome;
        EXPECT_EQ(RisCM.NSezioni, 0) << c.nome;
        EXPECT_EQ(RisBarriere.count, 0) << c.nome;
        EXPECT_EQ(NUMERO_ERRORI, 0) << c.nome;
        EXPECT_FALSE(FileEsiste(moto)) << c.nome;
        // Mended, the next run goes through.
        std::filesystem::remove_all(dinamica);
    }
    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_TRUE(FileEsiste(moto));
}

// A 3D project: a 30-degree slope onto level ground with a barrier on it, one grid
// release position over the crest launching four blocks.
class Analisi3DTest : public AnalisiTest {
protected:
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        auto f = [](double x, double) { return -std::tan(GradiInRadianti(30.0)) * std::min(x, 20.0); };
        ASSERT_TRUE(prova3d::Griglia(21, 11, 2.0, cPointR(0, 0), f, 0.02));
        prova3d::Intervalli({0.3, 0.4}, {0.75, 0.85}, {30.0, 35.0});
        Profilo3D.Barriere.Add(prova3d::Barriera({{12, 1}, {12, 19}}, 3.0, 0.3, 0.0, 50.0, 30.0));
        cPosizione p;
        p.Punto = cPoint3D(1.0, 6.0, 1.0);
        p.NPassi[0] = 1;
        p.NPassi[1] = 1;
        p.Passi = cPoint3D(2.0, 8.0, 0.0);
        p.Velocita = cPoint3D(2.0, 0.0, 0.0);
        p.Masso.Peso = 500.0;
        gPosMassi.Add(p);
        OpzCamp.Automatiche = 1;
        OpzCamp.Forma = 1;
    }

    // Everything a 3D run leaves, for comparing two runs.
    struct Istantanea3D {
        std::vector<cTraiettoria> traiettorie = RisCM.Traiettorie;
        std::vector<ERRORE> errori_ = errori;
        vstest::Bytes elementi, sezioni, barriere;
        Istantanea3D()
        {
            cRisultati r;
            r.RisEle = RisCM.RisEle;
            elementi = vstest::Written(r);
            sezioni = vstest::Written(SezCamp);
            for (int k = 0; k < RisBarriere3D.count; k++) {
                const vstest::Bytes b = vstest::Written(RisBarriere3D[k]);
                barriere.insert(barriere.end(), b.begin(), b.end());
            }
        }
        bool operator==(const Istantanea3D& o) const
        {
            if (traiettorie.size() != o.traiettorie.size() || errori_ != o.errori_ || elementi != o.elementi ||
                sezioni != o.sezioni || barriere != o.barriere)
                return false;
            for (size_t i = 0; i < traiettorie.size(); i++)
                if (vstest::Written(traiettorie[i]) != vstest::Written(o.traiettorie[i]))
                    return false;
            return true;
        }
    };
};

TEST_F(Analisi3DTest, ProbabilisticRunIsReproducibleAndReplayable)
{
    OpzAna.TipoAnalisi = 1;
    // A user section across the slope stays through the run and is computed.
    auto sezioneUtente = [] {
        cPolilinea linea;
        linea.Add(cPointR(8.0, 1.0));
        linea.Add(cPointR(8.0, 19.0));
        SezCamp.Add(cSezCampionatura(linea));
    };
    sezioneUtente();
    const std::string dir = CartellaProgetto();
    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_EQ(RisCM.NTraiettorie(), 4);
    ASSERT_EQ(RisCM.RisEle.size(), static_cast<size_t>(Profilo3D.NElementi()));
    int passaggi = 0;
    for (const cRisElemento& r : RisCM.RisEle)
        passaggi += r.NPassaggi;
    EXPECT_GT(passaggi, 0);
    for (const cTraiettoria& t : RisCM.Traiettorie) {
        EXPECT_EQ(t.Esito, ESITO_OK);
        EXPECT_EQ(t.N2D(), t.N3D());
    }
    ASSERT_EQ(RisBarriere3D.count, 1);
    const cRisTrattoBarriera& b = RisBarriere3D[0].Tratti[0];
    EXPECT_EQ(b.Nmi + b.Nmp, 4);
    ASSERT_GT(SezCamp.NPoint(), 1);
    EXPECT_EQ(SezCamp[0].Automatica, -1);
    ASSERT_EQ(SezCamp[0].NValori(), 2);
    EXPECT_EQ(SezCamp[0][1].Nm, 4);
    const Istantanea3D prima;

    // The replay file gives every trajectory again, bit for bit.
    {
        const std::string moto = UnisciPercorso(UnisciPercorso(dir, "_dynamics"), "moto.bin");
        cDinamicaPunto m(&Profilo3D, gPosMassi);
        m.FileMoto = std::fopen(moto.c_str(), "rb");
        ASSERT_NE(m.FileMoto, nullptr);
        for (const cTraiettoria& t : prima.traiettorie) {
            cTraiettoria r = m.Calcola3D_2();
            r.ToParabole2D();
            EXPECT_EQ(vstest::Written(r), vstest::Written(t));
        }
    }
    // Discarding the analysis empties the sections, the element and the barrier results.
    AzzeraAnalisi();
    EXPECT_EQ(SezCamp.NPoint(), 0);
    EXPECT_TRUE(RisCM.RisEle.empty());
    EXPECT_EQ(RisBarriere3D.count, 0);
    EXPECT_EQ(Des.AnalisiEseguita, 0);

    // The same project gives the same results.
    sezioneUtente();
    ASSERT_EQ(EseguiAnalisi(dir), EsitoAnalisi::Eseguita);
    EXPECT_TRUE(prima == Istantanea3D());
}

TEST_F(Analisi3DTest, InputRefused)
{
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
    };
    const Caso casi[] = {
        {"no terrain", [] { Profilo3D.Delete(); Des.MeshGenerata = 0; }},
        {"terrain not meshed", [] { Des.MeshGenerata = 0; }},
        {"automatic sections without spacing", [] { OpzCamp.Distanza = 0.0; }},
        {"automatic sections without subdivision", [] { OpzCamp.Suddivisione = 0.0; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
        const cDescrittore des = Des;
        const cOpzCampionatura camp = OpzCamp;
        const int elementi = Profilo3D.NElementi();
        const auto punti = Profilo3D.Punti;
        c.guasta();
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(EseguiAnalisi(), EsitoAnalisi::DatiNonValidi);
        EXPECT_EQ(boxes.shown.size(), 1u);
        // Nothing changed: the previous results stay.
        EXPECT_EQ(Des.AnalisiEseguita, 1);
        EXPECT_EQ(RisCM.NTraiettorie(), 4);
        Des = des;
        OpzCamp = camp;
        if (Profilo3D.NElementi() != elementi) {
            Profilo3D.Punti = punti;
            ASSERT_TRUE(prova3d::Genera());
            prova3d::Intervalli({0.3, 0.4}, {0.75, 0.85}, {30.0, 35.0});
            Profilo3D.Barriere.Add(prova3d::Barriera({{12, 1}, {12, 19}}, 3.0, 0.3, 0.0, 50.0, 30.0));
        }
    }
}

TEST_F(Analisi3DTest, StoppedRunLeavesTheProjectNotAnalysed)
{
    const std::string dir = CartellaProgetto();
    PompaCheFerma pompa;
    EventPump* prima = SetEventPump(&pompa);
    const EsitoAnalisi esito = EseguiAnalisi(dir);
    SetEventPump(prima);
    EXPECT_EQ(esito, EsitoAnalisi::Interrotta);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_TRUE(RisCM.RisEle.empty());
    EXPECT_EQ(RisBarriere3D.count, 0);
    EXPECT_FALSE(FileEsiste(UnisciPercorso(UnisciPercorso(dir, "_dynamics"), "moto.bin")));
}

} // namespace
