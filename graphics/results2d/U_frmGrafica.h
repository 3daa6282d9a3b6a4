#pragma once
// TfrmGrafica: the 2D results window. The slope and the analysis results as a plane drawing in
// nine views (geometry, trajectories, four result maps, flow, arrival positions, motion); the
// trajectory selection and the vertical section along a trajectory of a 3D analysis; zoom and
// pan; the drawing to the clipboard, to BMP, JPEG, metafile and DXF files and to the report.
// Its state lives in cStatoGrafica, its drawing in U_DisegnoGrafica.

#include "forms/results/U_AnimazioneMoto.h"
#include "forms/results/U_GraficheRisultati.h"
#include "graphics/common/U_Esportazione.h"
#include "graphics/common/U_FontOpzioni.h"
#include "graphics/layout/U_Impaginatore.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "platform/U_TPoint.h"
#include "polygons/U_Polilinea.h"
#include "report/U_DisegniRelazione.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_ServiziGrafici.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QPushButton;
class QTimer;
class TAreaImmagine;
class TfrmOpzVisDiag;
class WORLD;
class TCanvas;
struct TFont;

class TfrmGrafica : public QWidget,
                    public FinestraGrafica,
                    public SorgenteDisegniRelazione,
                    public GraficaRisultati,
                    public SorgenteImpaginazione,
                    public ServiziGrafica2D,
                    public FinestraOpzioni {
    Q_OBJECT
public:
    explicit TfrmGrafica(QWidget* owner = nullptr);
    ~TfrmGrafica() override;

    // FinestraGrafica
    void Aggiorna(int risultati, int estensioni) override;
    void AzzeraSezioneTraiettoria() override;

    // GraficaRisultati: the trajectory windows and the motion control.
    bool Attiva() const override;
    int Vista() const override { return Stato.Vista; }
    int TraiettoriaSelezionata() const override { return Stato.Selezionata; }
    void SelezionaTraiettoria(int n) override;
    void EvidenziaArco(int k) override;
    cAnimazioneMoto& Animazione() override { return animazione; }
    void AvviaMoto(double intervallo, double velocita) override;
    void ImpostaPasso(double intervallo, double velocita) override;
    void ArrestaMoto() override;
    void FermaMoto() override;
    void ControlloChiuso() override;
    void ProiettaTraiettoria(int n) override;

    // ServiziGrafica2D: a drawing over the picture and a redraw, while the window is shown.
    void Evidenzia(const DisegnoSopra& disegno) override;
    void Rinfresca() override;

    // FinestraOpzioni: the view shown and a redraw for the options dialog.
    int VistaOpzioni() const override { return Stato.Vista; }
    void RidisegnaOpzioni() override { Aggiorna(1, 0); }

    cStatoGrafica Stato;
    cAnimazioneMoto animazione;
    QTimer* Timer1 = nullptr;
    // The boulder of the animation, plan or profile coordinates.
    cPointR PosizioneMasso() const { return posMasso_; }
    WORLD& World() override { return *world_; }
    TAreaImmagine* Area() const { return area_; }
    const cPolilinea& Sezione() const { return sezione_; }

    // Applies the window's mapping to a canvas (the area's own when null).
    void SetDC(TCanvas* c = nullptr);
    void SetPanelTraiettoria();
    void SetWorld();
    // The extent of the current view's drawing, labels and legend included, for the fit.
    void MisuraIngombro();
    void InitFont(int forza);
    // The fonts of the current view from its drawing-font record.
    void CreaFontVista();
    void Ridisegna();

    // Views and trajectory commands.
    void CambiaVista(int vista);
    void btTraiettorieClick() { CambiaVista(vgTraiettorie); }
    void btSezTraClick();
    void btPrecClick();
    void btSuccClick();
    void btAllTraClick();
    void PCClick();
    // "Visualizza moto": the motion control; "Caratteristiche traiettoria": opens or closes the
    // characteristics of the selected trajectory.
    void btVisMotoClick();
    void btCarTraClick();
    // One tick of the animation.
    void Timer1Timer();
    // The answer of the trajectory input box (tests replace the box).
    std::function<bool(const std::string& predefinito, std::string& risposta)> ChiediTraiettoria;

    // Outputs. Every picture is the drawing area's size.
    DisegnoEsportabile Esportabile();
    QImage DisegnaImmagine();
    bool CopyToClipBoard();
    bool SalvaBitmap(const std::string& file);     // BMP or, for any other extension, JPEG
    bool SalvaMetafile(const std::string& file);   // placeable WMF
    bool SalvaDxf(const std::string& file);
    void btDxfClick();                             // "Esporta"
    // The JPEG picture of the current view for the report, and its size.
    // SorgenteDisegniRelazione: the report's figures, while the window is open.
    bool StampaSuStream(std::vector<uint8_t>& stream, int& larghezza, int& altezza) override;
    void GetParametriRtf(int& vista, int& traiettoria, int& mappa, int& statistica) const override;
    void ImpostaParametriRtf(int vista, int traiettoria, int mappa, int statistica) override;

    // Page layout: "Impagina disegno", "Opzioni impaginatore", "Preview" and the printing of
    // the laid-out pages.
    void Impaginadisegno1Click();
    void btOpzImpaginatoreClick();
    void btPreviewClick();
    bool Stampa(IMPAGINATORE* imp);
    // SorgenteImpaginazione: the view and trajectory of a placed drawing, on a page.
    void DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno) override;

    void btOpzVisDiagClick();
    // "Valori numerici": the values along the profile of the view shown.
    void ToolButton8Click();
    // "Elenco": the element or sampling-section table of the map shown (design values for the
    // statistics MEL and SEL).
    void btElencoSezCampClick();
    // Entry (tool 0) and deletion (tool 1) of sampling sections at world point p; true when the
    // click was used.
    bool ActionSezCampionatura(int bottone, cPointR p);
    // The queries of a click at world point p with the left or middle button.
    void Interroga(cPointR p);
    // "Didascalia": a new caption of the view, beside the last one of the view.
    void btDidaClick();
    // The caption being dragged (-1 none) and whether the legend is being dragged.
    int DidascaliaTrascinata() const { return trascinaDida_ ? didascalia_ : -1; }
    bool LegendaTrascinata() const { return trascinaLegenda_; }
    // Turns the selected trajectory into the only one of the next analysis.
    void Impostacomeunicatraiettoriadicalcolo1Click();
    // The section being entered (world coordinates), empty when no entry is under way.
    const cPolilinea& SezioneInCorso() const { return sezioneInCorso_; }
    const cValueSezione& ValoriInterrogati() const { return valoriQ_; }
    void DidascalieClick();

    // Enabling of the commands from the state.
    void AggiornaComandi();
    QAction* Azione(const char* nome) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    QAction* NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                         bool checkable);
    // The bars and the popup, by what they hold: the views; the right band of the map and
    // statistic buttons and of the 2D curves; navigation and outputs; the trajectories.
    void CreaBarre();
    QToolBar* CreaBarraViste();
    QWidget* CreaBandaDestra();
    QToolBar* CreaBarraMappe();
    QToolBar* CreaBarraCurve();
    QToolBar* CreaBarraBasso();
    QToolBar* CreaBarraTraiettorie();
    void CreaPopup();
    // Draws the current view on a canvas with the window's mapping; with a file name also as DXF.
    bool Disegna(TCanvas* c, const std::string* dxf);
    void AggiornaFatti();
    void MostraBande();
    void DopoSelezione();
    void MouseMosso(QMouseEvent* e);
    void MousePremuto(QMouseEvent* e);
    void MouseRilasciato(QMouseEvent* e);
    TPoint Logico(QPoint p);
    // The start of trajectory i in the drawing's coordinates; false when it has none.
    bool InizioMasso(int i, cPointR& p) const;
    void FineMoto(bool messaggio);

    std::unique_ptr<WORLD> world_;
    TAreaImmagine* area_ = nullptr;
    cPolilinea sezione_;
    double margine_ = 0.05;
    bool ingrandito_ = false;

    QToolBar* barraViste_ = nullptr;
    QToolBar* barraBasso_ = nullptr;
    QToolBar* barraTraiettorie_ = nullptr;
    QWidget* bandaDestra_ = nullptr;
    QToolBar* toolBar1_ = nullptr; // 3D maps
    QToolBar* toolBar2_ = nullptr; // 2D curves
    QPushButton* pc_ = nullptr;
    QLabel* panel1_ = nullptr;
    QMenu* popup_ = nullptr;
    QPointer<TfrmOpzVisDiag> opzVisDiag_;
    QPointer<QWidget> elencoDida_;
    std::string fileEsporta_ = "disegno";
    cValueSezione valoriQ_;           // the values of the last query
    cSezCampionatura sezioneQ_;       // the section of the last query
    cPolilinea sezioneInCorso_;       // the sampling section being entered
    int didascalia_ = -1;             // caption under the mouse at the last press
    bool trascinaDida_ = false;
    bool trascinaLegenda_ = false;
    TPoint riferimento_{0, 0};        // drag reference, logical units
    cPointR posMasso_;
};

// The open 2D results window, null when none.
extern TfrmGrafica* frmGrafica;
