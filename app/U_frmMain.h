#pragma once
// The main window: the document area with its painted background, the menus, the tool bar
// and the status bar (standard's name, progress meter), the settings and recent list, the
// change notification that every window and control sends, the enabling of the commands by
// the state of the project, the project commands and every other menu command, and the
// closing questions.

#include "app/U_Comandi.h"
#include "app/U_Impostazioni.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtProgresso.h"
#include "project/U_ComandiProgetto.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class TEtichettaClic;

// The document area: paints the background bands and reports the first paint and the
// Shift + left click that opens the colour dialog.
class TAreaSfondo : public QMdiArea {
    Q_OBJECT
public:
    explicit TAreaSfondo(QWidget* parent = nullptr);
    std::function<void()> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    const TCOLOR_FORM* colori = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class TfrmMain : public QMainWindow, public ChangeHandler, public FinestraProgetto, public DiagnosticSink {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Folders searched for the settings and the recent list, in order; by default the user's
    // configuration folder, then the current folder. Set before the window is built.
    static void SetCartelleImpostazioni(std::vector<std::string> cartelle);
    static std::vector<std::string> CartelleImpostazioni();

    // ---- components
    TAreaSfondo* Area;
    QLabel* Panel2;
    TEtichettaClic* PanelNorm;
    QWidget* Panel3;
    QLabel* LabelM;
    QProgressBar* MeterBarra;   // the progress bar "Meter"
    QToolBar* ToolBarMenu;
    QAction* Azione(Comando c) const { return azioni_[static_cast<size_t>(c)]; }
    QMenu* MenuBarra(Menu m) const { return menu_[static_cast<size_t>(m)]; }
    // The tool button of a name of the tool-bar table ("btNuovo" ...), null when none.
    QToolButton* Bottone(const std::string& nome) const;

    // ---- state
    ComandiProgetto comandi;
    Impostazioni impostazioni;      // colours of the background and background colour
    int32_t barra_inizio = 0xB4FF96;
    int32_t barra_fine = 0xFFFFFF;
    int32_t barra_direzione = 1;
    int32_t rigenera_liste = 0;
    int giafatto = 0;               // the first paint happened
    int noquery = 0;                // close without questions

    // ---- operations of the frame
    void InitProgram();
    void FormCreate();
    void FormPaint();
    void FormMouseDown(QMouseEvent* e);
    // The closing questions: true when the window may close.
    bool FormCloseQuery();
    void FormClose();
    // The change message 0x591.
    void GestioneMessaggi(int flags, int param);
    // Enables and disables the commands from the state of the project.
    void AggiornaComandi();
    StatoComandi Stato() const;
    // The file of the settings and of the recent list.
    FileImpostazioni& FileConfigurazione() { return file_; }

    // ---- FinestraProgetto
    void CloseAllWindows() override;
    void InitWindow() override;
    void SetTitolo(const std::string& titolo) override;
    int MostraNuovo(const std::string& ultimo) override;
    int ScegliRecente(const std::vector<std::string>& elenco) override;
    void MostraInputGrafico(int tipo) override;
    void MostraGrafica2D() override;
    void MostraGrafica3D() override;
    void MostraRiepilogo() override;
    void RisultatiBarriere() override;
    void MostraErrori() override;
    void ChiudiProgramma() override;
    ProgressMeter* Meter() override { return meter_.get(); }

    // ---- ChangeHandler, DiagnosticSink
    void Notify(int flags, int param) override { GestioneMessaggi(flags, param); }
    void Report(const std::string& text) override;
    // Diagnostics received, in order.
    const std::vector<std::string>& Diagnostiche() const { return diagnostiche_; }

    // ---- the windows of the other subsystems
    // The open instance of a window, null when none.
    QWidget* Finestra(IdFinestra id) const;
    // Creates the window when it is not open (a registered one) and shows it; null when the
    // window is not registered.
    QWidget* MostraFinestra(IdFinestra id);
    // The graphic-window tool buttons and the Window menu's marks: down and checked for the
    // document window in front, up and unchecked for the others and for closed ones.
    void SegnaGrafiche();

    // ---- commands (menu items and tool buttons)
    void Esegui(Comando c);
    void Nuovo1Click();
    void Apri1Click();
    void Filerecenti1Click();
    void Salva1Click();
    void SalvaconNome1Click();
    void Opzioniletturafile1Click();
    void Esci1Click();
    void Normativa1Click();
    void Tipoproblema1Click();
    void bt2DClick();
    void bt3DClick();
    void CheckTipoproblema(int precedente);
    void Unitdimisura1Click();
    void Estensioni1Click();
    void Punti1Click();
    void Barriere1Click();
    void Areemateriali1Click();
    void ImportaDXF1Click();
    void Opzionimodello1Click();
    void Generamodello1Click();
    void Azzeramodello1Click();
    void Opzionianalisi1Click();
    void Sezionicampionatura1Click();
    void Avviaanalisi1Click();
    void Azzeraanalisi1Click();
    void Visualizzarisultati1Click();
    void Risultati2Click();
    void Risultatitraiettorie1Click();
    void Risultatibarriere1Click();
    void Risultatielementi1Click();
    void Risultatielementialfrattile1Click();
    void Risultatisezionicampionatura1Click();
    void Risultatisezionicampionaturaalfrattile1Click();
    void VisualizzaErrori1Click();
    void Chiuditutto1Click();
    void Datigenerali1Click();
    void Formato1Click();
    void Generarelazione1Click();
    void Inputgrafico1Click();
    void GraficaRisultati1Click();
    void Graficarisultati3D1Click();
    void Conversioniunitdimisura1Click();
    void ManualePDF1Click();
    void Esempidivalidazione1Click();
    void Informazioni1Click();
    // The about box, modal.
    void MostraAbout();
    // The background colour dialog (Shift + left click on the document area).
    void ColoriSfondo();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CreaMenu();
    void CreaBarra();
    void CreaBarraStato();
    void ApplicaColori();
    void ColoraBarra();
    void AvvioProgramma();
    // After a project command: the recent list written when it changed.
    void SalvaElencoRecenti();
    // Opens a modal dialog of another subsystem; its result, or 0 when not registered.
    int Dialogo(IdDialogo id);
    // Shows the queued diagnostics in the status bar and the log window.
    void MostraDiagnostiche();
    int NumeroBarriere() const;
    // A window of another subsystem created when it is not open (not shown); null when the
    // window is not registered.
    QWidget* CreaFinestra(IdFinestra id);
    void Mostra(QWidget* w);
    void ChiudiFinestra(IdFinestra id);
    // Computations run by a command: their diagnostics also go to the log window at the end.
    void InizioCalcolo();
    void FineCalcolo();
    int calcolo_ = 0;
    std::vector<std::string> avvisiCalcolo_;

    FileImpostazioni file_;
    std::unique_ptr<QtProgressMeter> meter_;
    std::array<QAction*, kNumeroComandi> azioni_{};
    std::array<QMenu*, kNumeroMenu> menu_{};
    std::vector<std::pair<std::string, QToolButton*>> bottoni_;
    std::array<QPointer<QWidget>, kNumeroFinestre> finestre_;
    QActionGroup* gruppo2D3D_ = nullptr;
    std::string testoStato_;
    std::vector<std::string> diagnostiche_;
    std::optional<std::vector<std::string>> recentiScritti_;
    ChangeHandler* changePrima_ = nullptr;
    DiagnosticSink* diagPrima_ = nullptr;
};

// The main window, null before it is built and after it is gone.
extern TfrmMain* frmMain;

// The number of sampling sections of the analysis (registered by the results subsystem; 0
// while none is registered).
void RegistraContaSezioni(std::function<int()> conta);
int NumeroSezioniCampionatura();
