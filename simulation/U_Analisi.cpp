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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

EsitoAnalisi EseguiAnalisi(const std::string& cartellaProgetto, uint64_t seme)
{
    if (!CheckDati())
        return EsitoAnalisi::DatiNonValidi;

    AzzeraAnalisi();
    // Barrier records left by an interrupted run (the project not analysed) go too.
    AzzeraResBarriere();
    InitResBarriere();

    const bool tre = !Des.IsAnalisiPiana();
    const int tipo = tre ? 1 : 0;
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
    const bool variaPunto = !deterministica && OpzAna.VarPosizione;
    const bool variaVelocita = !deterministica && OpzAna.VarVelocita;
    const cPointR gravita(0.0, -GRAVITA);
    const cPoint3D gravita3D(0.0, 0.0, -GRAVITA);

    int totale = 0;
    for (int i = 0; i < gPosMassi.Count(); i++)
        totale += gPosMassi[i].NTraiettorie(tipo, 1);
    cAvanzamento avanzamento(totale);
    FormInterrompi(0, "Analisi cinematismi", 0, 0);

    bool interrotta = false;
    int erroreFile = 0; // errno of a failed write to the replay file
    int fatte = 0;
    for (int i = 0; i < gPosMassi.Count() && !interrotta; i++) {
        const cPosizione& pos = gPosMassi[i];
        const int lanci = pos.NTraiettorie(tipo, 1);
        if (pos.Attiva && lanci == 0)
            AddErrore(1107, 1, 0, i + 1, -1, -1, -1);
        for (int j = 0; j < lanci; j++) {
            if (avanzamento.Passo(fatte)) {
                interrotta = true;
                break;
            }
            VSSrand(VSTrajectorySeed(seme, i, j));
            cPoint3D p = pos.Punto;
            if (variaPunto)
                p = pos.IsArea() ? motore->GetRandomPositionArea(tipo, i) : motore->GetRandomPosition(i);
            cPoint3D v = pos.VelocitaIniziale();
            if (variaVelocita)
                v = pos.IsArea() ? motore->GetRandomVelocitaArea(tipo, i) : motore->GetRandomVelocita(i);
            errno = 0;
            if (tre)
                RisCM.AddTraiettoria(motore->Calcola3D(p, v, gravita3D, p, i));
            else
                RisCM.AddTraiettoria(
                    motore->Calcola(cPointR(p.x, p.z), cPointR(v.x, v.z), gravita, i));
            fatte++;
            if (motore->ErroreFileMoto) {
                // The replay records are incomplete: the run cannot be trusted to replay.
                erroreFile = errno != 0 ? errno : EIO;
                break;
            }
        }
        if (erroreFile != 0)
            break;
    }
    CloseInterrompi();
    if (erroreFile == 0 && !interrotta && !fileMoto.empty()) {
        errno = 0;
        if (!motore->ChiudiFileMoto())
            erroreFile = errno != 0 ? errno : EIO;
    }

    if (erroreFile != 0) {
        motore.reset();
        std::remove(fileMoto.c_str());
        ScartaRisultati();
        CloseMMeter();
        MessaggioFileMoto(fileMoto, erroreFile);
        return EsitoAnalisi::FileNonScritto;
    }
    if (interrotta) {
        motore.reset();
        if (!fileMoto.empty())
            std::remove(fileMoto.c_str());
        ScartaRisultati();
        CloseMMeter();
        return EsitoAnalisi::Interrotta;
    }
    if (RisCM.NTraiettorie() == 0) {
        AddErrore(1108, 1, 0, -1, -1, -1, -1);
        Des.NErrori = NUMERO_ERRORI;
        RisCM.Azzera();
        AzzeraResBarriere();
        CloseMMeter();
        return EsitoAnalisi::NessunaTraiettoria;
    }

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
