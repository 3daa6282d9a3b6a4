/*
 * Runs the File menu's project commands over shared project state: the marker name nome_file, the
 * folder held by StatFile and the modified flag. Opening goes from Apri1Click or Filerecenti1Click
 * through LetturaFile to ReadData. Saving goes from Salva1Click to SaveData, or through
 * SalvaconNome, which first settles the project folder. A command that fails gives back the
 * previous name, and CartellaSalvata snapshots the folder state so that a failed read or save can
 * put it back. AggiornaElencoFile moves each opened or saved name to the top of the recent list.
 */
#include "project/U_ComandiProgetto.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "platform/U_Progresso.h"
#include "platform/U_SceltaFile.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Analisi.h"
#include "ui/U_Errori.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string IntestazioneProgramma = "Vorna Systems * VornaSlip 18.0";
std::string splat = " 64-bit ";

namespace {

// One filter shared by the open and save dialogs.
constexpr const char* kFiltro = "Dati Vorna Slip|*.vsl|Tutti i files|*.*";

// The folder manager's state, put back when a command does not complete.
struct CartellaSalvata {
    // The members are initialised from StatFile when the object is built, so the snapshot is taken
    // at its declaration.
    std::string cartella = StatFile.Cartella;
    int32_t valore = StatFile.Valore;
    void Rimetti() const
    {
        StatFile.Cartella = cartella;
        StatFile.Valore = valore;
    }
};

// A UTF-8 text with ASCII letters and the accented Latin-1 capitals (U+00C0..U+00DE but
// U+00D7) in lower case.
std::string Minuscolo(const std::string& s)
{
    // Works byte by byte. An ASCII capital moves up by 32. A 0xC3 lead byte starts a two-byte
    // sequence whose trail byte, when in 0x80..0x9E and not 0x97, gains 0x20, so C3 89 becomes C3
    // A9. The trail is then skipped so that it is never taken for a lead byte.
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

bool StessaCartella(const std::string& a, const std::string& b)
{
    // Empty paths never match, not even each other, so an unnamed project's folder is never taken
    // for the chosen one.
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // equivalent needs both paths to exist; when it fails, the weakly canonical forms, which allow
    // missing trailing parts, are compared instead.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

} // namespace

bool StessoPercorsoSenzaMaiuscole(const std::string& a, const std::string& b)
{
    // Finds the opened project in the recent list whatever letter case the paths were written in.
    return Minuscolo(a) == Minuscolo(b);
}

void ComandiProgetto::Nuovo1Click()
{
    // A named project is written with SaveData without a further question, and a failed write
    // keeps it open. An unnamed project is dropped without saving.
    if (VSMessageBox("Avviare un nuovo lavoro?", VS_MB_YESNO) != VS_IDYES) return;
    // A project that cannot be written stays open.
    if (!nome_file.empty() && !SaveData(0)) return;
    NuovoFile(0);
}

void ComandiProgetto::NuovoFile(int)
{
    // Windows are closed and listeners notified before the data they show are freed. The data are
    // initialised again before InitWindow shows the commands of the analysis type.
    finestra_.CloseAllWindows();
    NotificaMain(NOTIFY_MODEL_CHANGE, 0);
    AzzeraAnalisi();
    FreeDati(1);
    nome_file.clear();
    // An unnamed project has no folder: nothing of the previous project's folder is emptied,
    // written or copied on its behalf.
    StatFile.Cartella.clear();
    StatFile.Valore = 0;
    InitDati();
    finestra_.InitWindow();
    finestra_.SetTitolo(IntestazioneProgramma + splat + " - [" + "]");
    const std::string ultimo = GetLastFileName();
    const int esito = finestra_.MostraNuovo(ultimo);
    // The dialog may edit the general data. The project is still reset to unnamed and unmodified
    // before the chosen action runs.
    nome_file.clear();
    status.Modificato = 0;
    switch (esito) {
    case NUOVO_RECENTE:
        // The recent chooser runs only when a recent list exists; without one the empty project
        // stays.
        if (lfile) Filerecenti1Click();
        break;
    case NUOVO_CREA:
        finestra_.MostraInputGrafico(Des.TipoAnalisi);
        break;
    case NUOVO_ANNULLA:
        finestra_.ChiudiProgramma();
        break;
    case NUOVO_APRI:
        Apri1Click();
        break;
    case NUOVO_ULTIMO:
        nome_file = ultimo;
        // With no last project the program ends. A failed read clears the name again, leaving the
        // empty project unnamed.
        if (ultimo.empty())
            finestra_.ChiudiProgramma();
        else if (!LetturaFile())
            nome_file.clear();
        break;
    default:
        break;
    }
}

bool ComandiProgetto::SalvaSeModificato(const std::string& titolo)
{
    // An unmodified project passes without a question. Yes saves (through Save as when unnamed)
    // and goes on only if the save succeeded; No goes on without saving.
    if (!status.Modificato) return true;
    const int r = VSMessageBox("Vuoi salvare i dati su file?", VS_MB_YESNOCANCEL, titolo);
    if (r == VS_IDCANCEL) return false;
    if (r == VS_IDYES) return Salva1Click() != 0;
    return true;
}

int ComandiProgetto::Apri1Click()
{
    if (!SalvaSeModificato("Apertura file")) return 0;
    OpzioniSceltaFile opz;
    opz.filtro = kFiltro;
    opz.estensione = "vsl";
    opz.nome = "*.vsl";
    opz.deveEsistere = true;
    std::string scelto;
    if (!ScegliFileDaAprire(opz, scelto)) return 0;
    const std::string prima = nome_file;
    // LetturaFile reads from nome_file. On failure the previous name returns, matching the project
    // that LetturaFile left open.
    nome_file = scelto;
    if (LetturaFile()) return 1;
    nome_file = prima;
    return 0;
}

int ComandiProgetto::LetturaFile()
{
    finestra_.CloseAllWindows();
    const std::string nomePrima = nome_file;
    // Taken before ReadData, which may move StatFile.Cartella while it looks for the data file, so
    // that a failed read can put the previous folder back.
    const CartellaSalvata cartellaPrima;
    InitMeter(finestra_.Meter());
    if (!StatFile.ReadFromFile(nome_file)) {
        EndMeter();
        VSShowMessage("Impossibile leggere il file " + nome_file);
        return 0;
    }
    int vecchio = 0;
    const int ok = ReadData(nome_file, vecchio);
    CloseMMeter();
    EndMeter();
    if (!ok) {
        cartellaPrima.Rimetti();
        return 0;
    }
    if (vecchio) {
        // An old single-file project is converted at once. ChangeNomeFile gives the name the _18
        // suffix, and SalvaconNome(0, 0) saves the project there without a dialog and without
        // copying a previous folder.
        StatusFile::ChangeNomeFile(nome_file, "_18", 1);
        if (!SalvaconNome(0, 0)) {
            // Not converted: the project stays unnamed, so that no later save can overwrite
            // the old file.
            nome_file.clear();
            StatFile.Cartella.clear();
            finestra_.SetTitolo(IntestazioneProgramma + splat + " - [" + "]");
        }
    }
    if (!nome_file.empty()) {
        finestra_.SetTitolo(IntestazioneProgramma + splat + " - [" + nome_file + "]");
        AggiornaElencoFile();
    }
    finestra_.CloseAllWindows();
    finestra_.InitWindow();
    // Plane analysis results open in 2D, other analysed projects in 3D, and projects not yet
    // analysed in the input window.
    if (apri_grafica) {
        if (Des.AnalisiEseguita && Des.IsAnalisiPiana())
            finestra_.MostraGrafica2D();
        else if (Des.AnalisiEseguita)
            finestra_.MostraGrafica3D();
        else
            finestra_.MostraInputGrafico(-1);
    }
    if (Des.AnalisiEseguita) {
        finestra_.MostraRiepilogo();
        finestra_.RisultatiBarriere();
        if (NUMERO_ERRORI != 0) finestra_.MostraErrori();
    }
    return 1;
}

int ComandiProgetto::Salva1Click()
{
    // An unnamed project has no folder, so only Save as can give it one.
    if (nome_file.empty()) return SalvaconNome1Click();
    return SaveData(0);
}

int ComandiProgetto::SalvaconNome(int copia, int chiedi)
{
    std::string nome = nome_file;
    // Without chiedi the current name is used, as in the conversion done by LetturaFile.
    if (chiedi) {
        OpzioniSceltaFile opz;
        opz.filtro = kFiltro;
        opz.estensione = "vsl";
        opz.nome = nome_file.empty() ? std::string("file1.vsl") : nome_file;
        opz.cartella = work_dir;
        opz.chiediSovrascrittura = true;
        if (!ScegliFileDaSalvare(opz, nome)) return 0;
    }
    const CartellaSalvata prima;
    StatusFile nuovo;
    // A temporary StatusFile derives the folder from the chosen name without touching StatFile.
    nuovo.SetCartella(nome);
    const std::string cartella = nuovo.Cartella;
    if (CartellaEsiste(cartella)) {
        if (VSMessageBox("La cartella selezionata gi\u00e0 esiste. Sovrascrivere i lavori contenuti ?",
                         VS_MB_YESNO) != VS_IDYES)
            return 0;
        // Compared with the folder held before the change, because StatFile.Cartella is
        // overwritten on the next line.
        const bool propria = StessaCartella(cartella, prima.cartella);
        StatFile.Cartella = cartella;
        // The project's own folder keeps its working files.
        if (!propria) StatFile.PulisciCartelle();
    } else {
        StatFile.Cartella = cartella;
        if (!CreaCartella(cartella)) {
            prima.Rimetti();
            VSShowMessage("Non riesco a creare la cartella " + cartella);
            return 0;
        }
        StatFile.CreaSottoDirectory(-1);
    }
    // Copying needs a previous folder that differs from the new one. SalvaconNome1Click passes
    // copia; the conversion does not.
    if (copia && !prima.cartella.empty() && !StessaCartella(prima.cartella, cartella))
        StatFile.CopiaCartella(prima.cartella, cartella);
    if (!StatFile.SaveToFile(nome)) {
        prima.Rimetti();
        VSShowMessage("Non riesco a scrivere il file " + nome);
        return 0;
    }
    if (!SaveData(0)) {
        prima.Rimetti();
        return 0;
    }
    // nome_file changes only after both files are written, so any earlier failure keeps the old
    // name.
    finestra_.SetTitolo(IntestazioneProgramma + " - [" + nome + "]");
    nome_file = nome;
    AggiornaElencoFile();
    return 1;
}

void ComandiProgetto::AggiornaElencoFile()
{
    // The list is created on first use. Filerecenti1Click treats a missing list as no recent
    // projects.
    if (!lfile) lfile.emplace();
    std::vector<std::string>& l = *lfile;
    const auto trovato = std::find_if(l.begin(), l.end(), [this](const std::string& s) {
        return StessoPercorsoSenzaMaiuscole(s, nome_file);
    });
    // Example: with [A.vsl, b.vsl, C.vsl] and nome_file B.vsl, b.vsl is removed and B.vsl inserted
    // first, giving [B.vsl, A.vsl, C.vsl]. An entry beyond kMaxRecenti falls off the end.
    if (trovato != l.end()) l.erase(trovato);
    l.insert(l.begin(), nome_file);
    if (l.size() > static_cast<size_t>(kMaxRecenti)) l.resize(kMaxRecenti);
}

std::string ComandiProgetto::GetLastFileName() const
{
    if (!lfile || lfile->empty()) return std::string();
    return lfile->front();
}

int ComandiProgetto::Filerecenti1Click()
{
    if (!lfile) return 0;
    const int indice = finestra_.ScegliRecente(*lfile);
    // A dismissed chooser or an out-of-range index ends here, before the save question, so nothing
    // changes.
    if (indice < 0 || indice >= static_cast<int>(lfile->size())) return 0;
    if (!SalvaSeModificato("Apertura file")) return 0;
    finestra_.CloseAllWindows();
    const std::string prima = nome_file;
    nome_file = (*lfile)[static_cast<size_t>(indice)];
    if (LetturaFile()) return 1;
    nome_file = prima;
    return 0;
}
