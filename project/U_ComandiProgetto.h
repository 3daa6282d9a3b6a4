#pragma once
// The project commands of the File menu as sequences a main window drives: new project, open,
// open a recent project, save and save as (with the conversion of an old single-file project),
// and the list of recently used projects. Questions go through the platform message boxes,
// file choices through the platform file-choice service; what only the window can do (its
// dialogs, its document windows, its title) it provides through FinestraProgetto.

#include <optional>
#include <string>
#include <vector>

class ProgressMeter;

// Program heading and platform word of the window titles.
extern std::string IntestazioneProgramma;
extern std::string splat;

// Modal results of the new-project dialog.
enum : int {
    NUOVO_CREA = 1,          // "Crea Nuovo Lavoro"
    NUOVO_ANNULLA = 2,       // "Annulla": the program ends
    NUOVO_RECENTE = 4,       // "Apri Lavoro Recente ... "
    NUOVO_APRI = 6,          // "Apri Lavoro Esistente"
    NUOVO_ULTIMO = 7,        // "Apri Ultimo Lavoro"
};

// What the project commands ask of the main window.
class FinestraProgetto {
public:
    virtual ~FinestraProgetto() = default;
    // Closes every document window and every single-instance window.
    virtual void CloseAllWindows() = 0;
    // Shows the commands of the project's analysis type and the standard's name.
    virtual void InitWindow() = 0;
    virtual void SetTitolo(const std::string& titolo) = 0;
    // The new-project dialog (it edits the general data and shows the units); ultimo is the
    // newest recent project. Returns the dialog's modal result.
    virtual int MostraNuovo(const std::string& ultimo) = 0;
    // The recent-files chooser; the chosen index, or -1.
    virtual int ScegliRecente(const std::vector<std::string>& elenco) = 0;
    // The graphic input window, made the current drawing (tool-bar and menu state included);
    // tipo is the analysis type of the new project, or -1 after an open.
    virtual void MostraInputGrafico(int tipo) = 0;
    // The 2D results window, or the 3D window, after opening an analysed project.
    virtual void MostraGrafica2D() = 0;
    virtual void MostraGrafica3D() = 0;
    // The results summary, the barrier results (when there are barriers) and the error list.
    virtual void MostraRiepilogo() = 0;
    virtual void RisultatiBarriere() = 0;
    virtual void MostraErrori() = 0;
    // Ends the program without any further question.
    virtual void ChiudiProgramma() = 0;
    // The progress meter of the main window (null: none).
    virtual ProgressMeter* Meter() = 0;
};

class ComandiProgetto {
public:
    static constexpr int kMaxRecenti = 16;

    explicit ComandiProgetto(FinestraProgetto& finestra) : finestra_(finestra) {}

    std::string nome_file;                        // marker of the open project; empty: unnamed
    std::optional<std::vector<std::string>> lfile; // recent projects, newest first
    std::string work_dir;                         // folder the save dialog starts in
    int apri_grafica = 1;                         // open the drawing after reading

    // "Nuovo": after a confirmation writes a named project, then runs the new-project sequence.
    void Nuovo1Click();
    // The new-project sequence: an empty 2D project and the new-project dialog.
    void NuovoFile(int);
    // "Apri": the save question for a modified project, the file choice, the open sequence.
    int Apri1Click();
    // The open sequence for nome_file. 1 when the project was opened; otherwise the previous
    // project stays open with its folder (the caller puts its name back).
    int LetturaFile();
    // "Salva": writes a named project, passes an unnamed one to "Salva con nome". 1 when saved.
    int Salva1Click();
    // "Salva con nome".
    int SalvaconNome1Click() { return SalvaconNome(1, 1); }
    // The save-as sequence: with chiedi the file choice, with copia the files of the previous
    // project folder come along. 1 when saved; otherwise the project keeps its name and folder.
    int SalvaconNome(int copia, int chiedi);
    // Puts nome_file at the top of the recent list (letter case ignored), at most 16 entries.
    void AggiornaElencoFile();
    // The newest recent project, or an empty string.
    std::string GetLastFileName() const;
    // "File recenti >>": the chooser, then the open sequence.
    int Filerecenti1Click();

private:
    // Asks whether to save a modified project: false when the user cancels or the save fails.
    bool SalvaSeModificato(const std::string& titolo);
    FinestraProgetto& finestra_;
};

// Paths compared without regard to letter case (ASCII and the accented Latin letters).
bool StessoPercorsoSenzaMaiuscole(const std::string& a, const std::string& b);
