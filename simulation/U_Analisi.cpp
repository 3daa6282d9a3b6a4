#include "simulation/U_Analisi.h"

#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "platform/U_Avanzamento.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "platform/U_Random.h"
#include "simulation/U_DinamicaPunto.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Discards what a run left behind: errors, results and barrier records.
void ScartaRisultati()
{
    FreeError();
    Des.NErrori = 0;
    Des.AnalisiEseguita = 0;
    RisCM.Azzera();
    AzzeraResBarriere();
}

// The message of a replay file that could not be written, with the system's reason.
void MessaggioFileMoto(const std::string& file, int codice)
{
    std::string testo = "Impossibile scrivere il file " + file;
    if (codice != 0)
        testo += " (" + std::string(std::strerror(codice)) + ")";
    VSMessageBox(testo + ".\nL'analisi non è stata eseguita.", VS_MB_OK | VS_MB_ICONERROR);
}

// What a launch needs besides its engine.
struct DatiLancio {
    uint64_t seme = 0;
    int tipo = 0; // 0 2D, 1 3D
    bool variaPunto = false;
    bool variaVelocita = false;
};

// Launch j of release position i through engine m: the trajectory's own random stream, its
// start point and velocity, and the trajectory.
cTraiettoria CalcolaLancio(cDinamicaPunto& m, const DatiLancio& d, int i, int j)
{
    const cPosizione& pos = gPosMassi[i];
    VSSrand(VSTrajectorySeed(d.seme, i, j));
    cPoint3D p = pos.Punto;
    if (d.variaPunto)
        p = pos.IsArea() ? m.GetRandomPositionArea(d.tipo, i) : m.GetRandomPosition(i);
    cPoint3D v = pos.VelocitaIniziale();
    if (d.variaVelocita)
        v = pos.IsArea() ? m.GetRandomVelocitaArea(d.tipo, i) : m.GetRandomVelocita(i);
    if (d.tipo != 0)
        return m.Calcola3D(p, v, cPoint3D(0.0, 0.0, -GRAVITA), p, i);
    return m.Calcola(cPointR(p.x, p.z), cPointR(v.x, v.z), cPointR(0.0, -GRAVITA), i);
}

// A launch computed by a worker, with everything it would have left in the shared state: the
// replay record's bytes, the passages over the elements and the diagnostics, in their order.
// Each on cache lines of its own: the worker filling one does not slow the run reading the next.
struct alignas(64) Risultato {
    cTraiettoria traiettoria;
    std::vector<uint8_t> record;
    std::vector<cDinamicaPunto::PassaggioElemento> passaggi;
    std::vector<std::string> diagnostiche;
    std::exception_ptr eccezione;
};

// Keeps the diagnostics of the worker's current launch.
class DiagnosticheLancio : public DiagnosticSink {
public:
    void Report(const std::string& text) override
    {
        if (destinazione != nullptr)
            destinazione->push_back(text);
    }
    std::vector<std::string>* destinazione = nullptr;
};

// The workers of a run. Each has an engine of its own (a copy of the run's); they take the
// launches in order from a shared counter and leave each result in a ring of slots. The run
// takes the results in launch order (Attendi, then Consegna), and a collecting thread then
// hands each, in the same order, to `raccogli` (what must follow launch order but need not
// wait for the run: the element passages, the replay record) before its slot is free again.
// A worker waits while its launch is a ring's length ahead of the oldest slot not yet free,
// which bounds the memory held. The ring is long (256 launches a worker): one long trajectory
// keeps the oldest slot busy while the other workers go on, and a short ring would soon hold
// them all back behind it.
class CalcoloParallelo {
public:
    // raccogli(k, r): 0, or the error that stops it (errno); after an error the results are
    // only freed.
    using Raccolta = std::function<int(size_t, Risultato&)>;

    CalcoloParallelo(const cDinamicaPunto& modello, const DatiLancio& dati,
                     std::vector<std::pair<int, int>> lanci, int thread, bool registra,
                     Raccolta raccogli)
        : dati_(dati), lanci_(std::move(lanci)), registra_(registra), raccogli_(std::move(raccogli)),
          finestra_(static_cast<size_t>(thread) * 256), slot_(finestra_), pronto_(finestra_, 0)
    {
        for (int t = 0; t < thread; t++)
            motori_.push_back(modello.Copia());
        for (int t = 0; t < thread; t++)
            thread_.emplace_back([this, t] { Lavora(*motori_[static_cast<size_t>(t)]); });
        raccoglitore_ = std::thread([this] { Raccogli(); });
    }
    ~CalcoloParallelo() { Ferma(); }
    CalcoloParallelo(const CalcoloParallelo&) = delete;
    CalcoloParallelo& operator=(const CalcoloParallelo&) = delete;

    // The result of launch k (the oldest not yet taken) once it is ready, waiting at most
    // `attesa`; null when it is not ready yet. The run may use it until Consegna(k).
    Risultato* Attendi(size_t k, std::chrono::milliseconds attesa)
    {
        const size_t i = k % finestra_;
        std::unique_lock<std::mutex> l(mutex_);
        if (pronto_[i] == k + 1)
            return &slot_[i];
        // About to wait: the workers held back by a full ring may go on, and the collecting
        // thread takes what it has been handed.
        if (inAttesa_ > 0)
            cvSpazio_.notify_all();
        if (raccoglitoreInAttesa_)
            cvConsegnati_.notify_one();
        atteso_ = k + 1;
        const bool pronto = cvPronto_.wait_for(l, attesa, [&] { return pronto_[i] == k + 1; });
        atteso_ = 0;
        return pronto ? &slot_[i] : nullptr;
    }

    // Launch k is taken by the run: on to the collecting thread, which waiting is woken every
    // few launches (and whenever the run waits), not at every launch.
    void Consegna(size_t k)
    {
        bool sveglia = false;
        {
            std::lock_guard<std::mutex> l(mutex_);
            consegnati_ = k + 1;
            sveglia = raccoglitoreInAttesa_ && consegnati_ % 32 == 0;
        }
        if (sveglia)
            cvConsegnati_.notify_one();
    }

    // The error that stopped the collecting (0 while none).
    int Errore() const { return errore_.load(); }

    // Waits until every launch handed over is collected and stops; the collecting error.
    int Concludi()
    {
        {
            std::lock_guard<std::mutex> l(mutex_);
            concluso_ = true;
        }
        cvConsegnati_.notify_one();
        if (raccoglitore_.joinable())
            raccoglitore_.join();
        return Errore();
    }

    // Stops the workers after the launches they are computing, and the collecting, and waits
    // for them.
    void Ferma()
    {
        {
            std::lock_guard<std::mutex> l(mutex_);
            fermo_ = true;
        }
        cvSpazio_.notify_all();
        cvConsegnati_.notify_one();
        for (std::thread& t : thread_)
            if (t.joinable())
                t.join();
        if (raccoglitore_.joinable())
            raccoglitore_.join();
    }

private:
    void Lavora(cDinamicaPunto& m)
    {
        DiagnosticheLancio diagnostiche;
        DiagnosticSink* prima = SetThreadDiagnosticSink(&diagnostiche);
        for (;;) {
            const size_t k = prossimo_.fetch_add(1);
            if (k >= lanci_.size())
                break;
            {
                std::unique_lock<std::mutex> l(mutex_);
                if (!fermo_ && k >= liberati_ + finestra_) {
                    inAttesa_++;
                    cvSpazio_.wait(l, [&] { return fermo_ || k < liberati_ + finestra_; });
                    inAttesa_--;
                }
                if (fermo_)
                    break;
            }
            // The slot is this worker's until it is marked ready: its previous launch is
            // collected, and the run reads it again only once ready.
            Risultato& r = slot_[k % finestra_];
            m.RecordMoto = registra_ ? &r.record : nullptr;
            m.Passaggi = &r.passaggi;
            diagnostiche.destinazione = &r.diagnostiche;
            try {
                r.traiettoria = CalcolaLancio(m, dati_, lanci_[k].first, lanci_[k].second);
            } catch (...) {
                r.eccezione = std::current_exception();
            }
            m.RecordMoto = nullptr;
            m.Passaggi = nullptr;
            diagnostiche.destinazione = nullptr;
            bool sveglia = false;
            {
                std::lock_guard<std::mutex> l(mutex_);
                pronto_[k % finestra_] = k + 1;
                sveglia = atteso_ == k + 1;
            }
            // Only the launch the run waits for wakes it.
            if (sveglia)
                cvPronto_.notify_one();
        }
        SetThreadDiagnosticSink(prima);
    }

    // The collecting thread: each launch the run has taken, in order, then its slot is free.
    void Raccogli()
    {
        for (size_t k = 0; k < lanci_.size(); k++) {
            {
                std::unique_lock<std::mutex> l(mutex_);
                if (!fermo_ && !concluso_ && consegnati_ <= k) {
                    // About to wait: the workers held back by a full ring may go on.
                    if (inAttesa_ > 0)
                        cvSpazio_.notify_all();
                    raccoglitoreInAttesa_ = true;
                    cvConsegnati_.wait(l, [&] { return fermo_ || concluso_ || consegnati_ > k; });
                    raccoglitoreInAttesa_ = false;
                }
                if (fermo_ || consegnati_ <= k)
                    return;
            }
            Risultato& r = slot_[k % finestra_];
            if (errore_.load() == 0)
                if (const int e = raccogli_(k, r); e != 0)
                    errore_.store(e);
            Libera(k);
        }
    }

    // Launch k is collected: its slot is free for a launch further on. Workers held back by a
    // full ring are woken once a quarter of it is free, not at every launch.
    void Libera(size_t k)
    {
        const size_t i = k % finestra_;
        // Emptied, not freed: the next worker of this slot fills the same blocks again, and
        // no other thread frees what a worker allocated (which would contend for its heap).
        Risultato& r = slot_[i];
        r.record.clear();
        r.passaggi.clear();
        r.diagnostiche.clear();
        r.eccezione = nullptr;
        bool sveglia = false;
        {
            std::lock_guard<std::mutex> l(mutex_);
            pronto_[i] = 0;
            liberati_++;
            sveglia = inAttesa_ > 0 && liberati_ % (finestra_ / 4) == 0;
        }
        if (sveglia)
            cvSpazio_.notify_all();
    }

    const DatiLancio dati_;
    const std::vector<std::pair<int, int>> lanci_; // (release position, launch) in launch order
    const bool registra_;                          // the run writes a replay file
    const Raccolta raccogli_;
    const size_t finestra_;
    std::vector<Risultato> slot_;
    std::vector<size_t> pronto_; // per slot: 1 + the launch it holds once ready, else 0
    std::vector<std::unique_ptr<cDinamicaPunto>> motori_;
    std::vector<std::thread> thread_;
    std::thread raccoglitore_;
    std::atomic<size_t> prossimo_{0};
    std::atomic<int> errore_{0};
    std::mutex mutex_;
    std::condition_variable cvPronto_, cvSpazio_, cvConsegnati_;
    size_t liberati_ = 0;   // launches collected
    size_t consegnati_ = 0; // launches taken by the run
    size_t atteso_ = 0;     // 1 + the launch the run waits for, 0 while it does not wait
    int inAttesa_ = 0;      // workers waiting for a free slot
    bool raccoglitoreInAttesa_ = false;
    bool concluso_ = false; // the run hands over no more launches
    bool fermo_ = false;
};

} // namespace


int CheckDati()
{
    if (!gPosMassi.Check())
        return 0;
    if (Des.IsAnalisiPiana())
        return (Profilo.Check() && Profilo.CheckBarriere()) ? 1 : 0;
    if (!Profilo3D.Check())
        return 0;
    if (!Des.MeshGenerata || Profilo3D.NElementi() == 0) {
        VSMessageBox("Il modello del terreno non è stato generato.\nImpossibile avviare l'analisi",
                     VS_MB_OK);
        return 0;
    }
    if (OpzCamp.Automatiche && !(OpzCamp.Suddivisione > 0.0 && OpzCamp.Distanza > 0.0)) {
        VSMessageBox("Le sezioni di campionatura automatiche richiedono una suddivisione e una "
                     "distanza fra le sezioni maggiori di zero.\nImpossibile avviare l'analisi",
                     VS_MB_OK);
        return 0;
    }
    return 1;
}

void AzzeraAnalisi()
{
    FreeError();
    Des.NErrori = 0;
    if (!Des.AnalisiEseguita)
        return;
    Des.AnalisiEseguita = 0;
    RisCM.Azzera();
    SezCamp.Azzera();
    // The drawings chosen for the report show the results.
    opzrel.Disegni.Delete();
    AzzeraResBarriere();
}

void AzzeraResBarriere()
{
    if (!Des.IsAnalisiPiana()) {
        for (int i = 0; i < RisBarriere3D.count; i++) {
            RisBarriere3D[i].Barriera = nullptr;
            RisBarriere3D[i].Delete();
        }
        RisBarriere3D.Delete();
    } else {
        for (int i = 0; i < RisBarriere.count; i++) {
            RisBarriere[i].Barriera = nullptr;
            RisBarriere[i].Azzera();
        }
        RisBarriere.Delete();
    }
}

void InitResBarriere()
{
    if (!Des.IsAnalisiPiana()) {
        const int n = Profilo3D.Barriere.count;
        RisBarriere3D.Delete();
        if (!RisBarriere3D.Resize(n))
            return;
        for (int k = 0; k < n; k++) {
            cRisBarriera3D& r = RisBarriere3D[k];
            r.Barriera = &Profilo3D.Barriere[k];
            (void)r.Tratti.Resize(Profilo3D.Barriere[k].NTratti());
        }
        return;
    }
    const int n = Profilo.NBarriere();
    RisBarriere.Delete();
    if (!RisBarriere.Resize(n))
        return;
    for (int k = 0; k < n; k++)
        RisBarriere[k].Barriera = &Profilo.Barriere[static_cast<size_t>(k)];
}

namespace {

// The launches of a run in order, (release position, launch); an active position that gives
// none is reported (error 1107).
std::vector<std::pair<int, int>> ElencoLanci(int tipo)
{
    std::vector<std::pair<int, int>> lanci;
    for (int i = 0; i < gPosMassi.Count(); i++) {
        const cPosizione& pos = gPosMassi[i];
        const int n = pos.NTraiettorie(tipo, 1);
        if (pos.Attiva && n == 0)
            AddErrore(1107, 1, 0, i + 1, -1, -1, -1);
        for (int j = 0; j < n; j++)
            lanci.emplace_back(i, j);
    }
    return lanci;
}

// How the computation of the launches ended.
struct FineCalcolo {
    bool interrotta = false;
    int erroreFile = 0; // errno of a failed write to the replay file
};

// The reference: every launch in order through the run's engine, the meter moving and the stop
// button watched before each.
FineCalcolo CalcolaInOrdine(cDinamicaPunto& motore, const DatiLancio& dati,
                            const std::vector<std::pair<int, int>>& lanci, cAvanzamento& avanzamento)
{
    FineCalcolo fine;
    int fatte = 0;
    for (const auto& [i, j] : lanci) {
        if (avanzamento.Passo(fatte)) {
            fine.interrotta = true;
            break;
        }
        errno = 0;
        RisCM.AddTraiettoria(CalcolaLancio(motore, dati, i, j));
        fatte++;
        if (motore.ErroreFileMoto) {
            // The replay records are incomplete: the run cannot be trusted to replay.
            fine.erroreFile = errno != 0 ? errno : EIO;
            break;
        }
    }
    return fine;
}

// The workers compute, this thread takes the results in launch order and does with them what
// the reference does: the element passages, the replay record, the trajectory. Meanwhile it
// keeps the meter moving and watches the stop button.
FineCalcolo CalcolaInParallelo(cDinamicaPunto& motore, const DatiLancio& dati,
                               std::vector<std::pair<int, int>> lanci, int thread,
                               cAvanzamento& avanzamento)
{
    // The terrain's element grid is built on first use: before the workers read it.
    if (dati.tipo != 0)
        (void)Profilo3D.GetElemento(cPointR(Profilo3D.LimiteInf.x, Profilo3D.LimiteInf.y));
    // The records go out in large writes.
    if (motore.FileMoto != nullptr)
        std::setvbuf(motore.FileMoto, nullptr, _IOFBF, size_t{1} << 20);
    // The collecting thread adds the passages over the elements and writes the replay records,
    // in launch order; nothing else touches them until it is done.
    std::vector<cRisElemento>* elementi =
        RisCM.RisEle.size() == static_cast<size_t>(motore.NElementi) ? &RisCM.RisEle : nullptr;
    FILE* file = motore.FileMoto;
    auto raccogli = [elementi, file](size_t lancio, Risultato& r) {
        if (elementi != nullptr)
            for (const cDinamicaPunto::PassaggioElemento& p : r.passaggi)
                cDinamicaPunto::AggiungiPassaggio((*elementi)[static_cast<size_t>(p.elemento)], p);
        if (file == nullptr)
            return 0;
        // The records reach the file every few launches, so that a full disk shows soon.
        errno = 0;
        if (std::fwrite(r.record.data(), 1, r.record.size(), file) != r.record.size() ||
            (lancio % 64 == 63 && std::fflush(file) != 0))
            return errno != 0 ? errno : EIO;
        return 0;
    };
    const size_t n = lanci.size();
    CalcoloParallelo calcolo(motore, dati, std::move(lanci), thread, file != nullptr, raccogli);
    FineCalcolo fine;
    for (size_t k = 0; k < n && !fine.interrotta && fine.erroreFile == 0; k++) {
        const int fatte = static_cast<int>(k);
        if (avanzamento.Passo(fatte)) {
            fine.interrotta = true;
            break;
        }
        Risultato* r = nullptr;
        while ((r = calcolo.Attendi(k, std::chrono::milliseconds(10))) == nullptr && calcolo.Errore() == 0)
            if (avanzamento.Passo(fatte)) {
                fine.interrotta = true;
                break;
            }
        if (fine.interrotta || (fine.erroreFile = calcolo.Errore()) != 0)
            break;
        if (r->eccezione)
            std::rethrow_exception(r->eccezione);
        for (const std::string& d : r->diagnostiche)
            VSDiagnostic(d);
        RisCM.AddTraiettoria(std::move(r->traiettoria));
        calcolo.Consegna(k);
    }
    if (!fine.interrotta && fine.erroreFile == 0)
        fine.erroreFile = calcolo.Concludi();
    calcolo.Ferma();
    if (fine.erroreFile != 0)
        motore.ErroreFileMoto = true;
    return fine;
}

// The end of a run that leaves no results: the engine destroyed (which closes the replay file)
// and the meter closed. A failed or stopped run keeps no replay file and no errors (with a
// message for the file); a run without trajectories keeps its errors, with error 1108.
EsitoAnalisi SenzaRisultati(EsitoAnalisi esito, std::unique_ptr<cDinamicaPunto>& motore,
                            const std::string& fileMoto, int erroreFile)
{
    motore.reset();
    if (esito == EsitoAnalisi::NessunaTraiettoria) {
        AddErrore(1108, 1, 0, -1, -1, -1, -1);
        Des.NErrori = NUMERO_ERRORI;
        RisCM.Azzera();
        AzzeraResBarriere();
    } else {
        if (!fileMoto.empty())
            std::remove(fileMoto.c_str());
        ScartaRisultati();
    }
    CloseMMeter();
    if (esito == EsitoAnalisi::FileNonScritto)
        MessaggioFileMoto(fileMoto, erroreFile);
    return esito;
}

} // namespace

EsitoAnalisi EseguiAnalisi(const std::string& cartellaProgetto, uint64_t seme)
{
    if (!CheckDati())
        return EsitoAnalisi::DatiNonValidi;

    AzzeraAnalisi();
    // Barrier records left by an interrupted run (the project not analysed) go too.
    AzzeraResBarriere();
    InitResBarriere();

    const bool tre = !Des.IsAnalisiPiana();
    std::unique_ptr<cDinamicaPunto> motore;
    if (tre) {
        motore = std::make_unique<cDinamicaPunto>(&Profilo3D, gPosMassi, OpzAna);
        // One zeroed record per element, into which the engine accumulates the passages.
        RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    } else {
        motore = std::make_unique<cDinamicaPunto>(Profilo, gPosMassi, OpzAna);
    }
    motore->Modo = 0;
    std::string fileMoto;
    if (!cartellaProgetto.empty()) {
        const std::string analisi = UnisciPercorso(cartellaProgetto, CARTELLA_ANALISI);
        const std::string dinamica = UnisciPercorso(cartellaProgetto, CARTELLA_DINAMICA);
        SvuotaCartella(analisi, 0);
        SvuotaCartella(dinamica, 0);
        fileMoto = UnisciPercorso(dinamica, FILE_MOTO);
        errno = 0;
        if (CreaCartella(dinamica))
            motore->FileMoto = std::fopen(fileMoto.c_str(), "wb");
        if (motore->FileMoto == nullptr) {
            const int codice = errno;
            ScartaRisultati();
            MessaggioFileMoto(fileMoto, codice);
            return EsitoAnalisi::FileNonScritto;
        }
    }

    const bool deterministica = OpzAna.TipoAnalisi != 1;
    DatiLancio dati;
    dati.seme = seme;
    dati.tipo = tre ? 1 : 0;
    dati.variaPunto = !deterministica && OpzAna.VarPosizione;
    dati.variaVelocita = !deterministica && OpzAna.VarVelocita;

    std::vector<std::pair<int, int>> lanci = ElencoLanci(dati.tipo);
    const int totale = static_cast<int>(lanci.size());
    cAvanzamento avanzamento(totale);
    FormInterrompi(0, "Analisi cinematismi", 0, 0);
    const int thread = std::min(ThreadAnalisi(), totale);
    FineCalcolo fine = thread <= 1 ? CalcolaInOrdine(*motore, dati, lanci, avanzamento)
                                   : CalcolaInParallelo(*motore, dati, std::move(lanci), thread, avanzamento);
    CloseInterrompi();
    if (fine.erroreFile == 0 && !fine.interrotta && !fileMoto.empty()) {
        errno = 0;
        if (!motore->ChiudiFileMoto())
            fine.erroreFile = errno != 0 ? errno : EIO;
    }

    if (fine.erroreFile != 0)
        return SenzaRisultati(EsitoAnalisi::FileNonScritto, motore, fileMoto, fine.erroreFile);
    if (fine.interrotta)
        return SenzaRisultati(EsitoAnalisi::Interrotta, motore, fileMoto, 0);
    if (RisCM.NTraiettorie() == 0)
        return SenzaRisultati(EsitoAnalisi::NessunaTraiettoria, motore, fileMoto, 0);

    if (tre) {
        motore->Elaborazioni3D();
        cDinamicaPunto::ResBarriere(1);
    } else {
        motore->Elaborazioni();
        cDinamicaPunto::ResBarriere(0);
    }
    Des.AnalisiEseguita = 1;
    Des.NErrori = NUMERO_ERRORI;
    // The report's trajectory selection follows the new results.
    opzrel.DimensionaSelezione(RisCM.NTraiettorie());
    CloseMMeter();
    return EsitoAnalisi::Eseguita;
}
