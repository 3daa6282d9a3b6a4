#pragma once
// TfrmInputGrafico: the graphic input window. The slope and the objects of the project drawn by
// input phase (the 2D profile, or the 3D terrain in plan), with the tool bars of the phases and
// tools, zoom and pan, the input grid with its snap and the selection of the active phase's
// objects. Its state lives in cStatoInput, its drawing in U_DisegnoInput.

#include "graphics/input/U_ModificheInput.h"
#include "graphics/input/U_StatoInput.h"
#include "graphics/input/U_frmGriglia.h"
#include "graphics/input/U_frmOpzVisualizzazione.h"
#include "graphics/captions/U_DidascalieFinestra.h"
#include "graphics/common/U_Esportazione.h"
#include "graphics/layout/U_Impaginatore.h"
#include "platform/U_Canvas.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"
#include "ui/U_IdFinestre.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_ServiziGrafici.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TAreaImmagine;
class WORLD;
class VS_Dxf;

class TfrmInputGrafico : public QWidget,
                         public FinestraGrafica,
                         public SorgenteImpaginazione,
                         public ServiziInputGrafico,
                         public FinestraOpzioniInput {
    Q_OBJECT
public:
    explicit TfrmInputGrafico(QWidget* owner = nullptr);
    ~TfrmInputGrafico() override;

    // FinestraGrafica
    void Aggiorna(int risultati, int estensioni) override;

    cStatoInput Stato;
    WORLD& World() override { return *world_; }
    TAreaImmagine* Area() const { return area_; }
    QAction* Azione(const char* nome) const;
    QMenu* Popup() const { return popup_; }
    const cPoligono& PoligonoSelezione() const { return selPol_; }
    bool SelezionePoligonoAttiva() const { return polAttivo_; }
    bool SelezioneBoxAttiva() const { return boxAttivo_; }
    cPointR PuntoClick() const { return click_; }

    void SetWorld();
    void InitFont();
    // The fonts of the active phase from its drawing-font record.
    void CreaFontFase();
    void Ridisegna();
    // Draws the drawing of the active phase on a surface's canvas with the window's mapping;
    // with a file name also as DXF (false when it could not be written).
    bool Disegna(TCanvas* c, const std::string* dxf = nullptr);
    // ServiziInputGrafico: a highlight drawn directly on the window, over the drawing, with the
    // window's mapping (the list forms mark their current item so), until the next redraw; the
    // marks of profile vertices a and b (negative indices skipped).
    void Evidenzia(const DisegnoSopra& disegno) override;
    void SegnaVertice(int a, int b, int segnoA, int segnoB) override;
    void Rinfresca() override { Ridisegna(); }

    // Phase and tool buttons.
    void CambiaFase(int fase);
    void Strumento(int modo, bool giu);
    void DeselezionaModoAttivo();
    void AggiornaComandi();
    // Option buttons "SNAP", "GRID", "NUM", "FILL".
    void OpzioneClick(int quale);
    // The option buttons follow the options.
    void SegnaOpzioni();
    // Selection commands.
    void btSelAllClick();
    void btDeselezionaClick();
    // The display options ("Opzioni di visualizzazione").
    void btFiltroClick();
    TfrmOpzVisualizzazione* OpzVisualizzazione() const { return opzVis_; }
    // FinestraOpzioniInput: the phase shown, a redraw, and the window's background colour.
    int VistaOpzioni() const override { return Stato.Fase; }
    void RidisegnaOpzioni() override { Aggiorna(1, 0); }
    TColor Sfondo() const override { return sfondo_; }
    void SetSfondo(TColor c) override;
    // Opens the grid dialog.
    void btGrigliaClick();
    // "Scala profilo" of the popup.
    void ScalaProfiloClick();
    TfrmGriglia* Griglia() const { return griglia_; }
    // Closes the grid dialog and the query windows.
    void CloseWindows();
    // Closes the node and the element query windows when open.
    void ChiudiInterrogazioni();

    // The editing tools. The dialogs they open (replaceable by tests).
    EditoriInput Editori;
    const cPolilinea& Gomma() const { return gomma_; }
    void btInserisciClick(bool giu);
    void Griglia1Click();
    void Poligono1Click();
    void btCancellaClick(bool giu);
    void btModificaClick();
    void btCopiaClick();
    void Specchiaprofilo1Click();
    void Invertiprofilo1Click();
    // Outputs: the drawing as the shared export routines take it, the clipboard ("Copia
    // immagine ", Ctrl+C, Ctrl+Insert) and "Esporta" (the file name is kept for the next time).
    DisegnoEsportabile Esportabile();
    bool CopyToClipBoard();
    void btDxfClick();
    std::string FileEsporta = "disegno";
    // Captions: "Didascalia" (a new caption of the phase) and the caption list ("Didascalie").
    void btDidaClick();
    void Didascalie1Click();
    // The default caption font.
    TFont FontDialog;
    const TrascinaDidascalia& Trascinamento() const { return dida_; }
    // Page layout: "Impagina disegno", "Opzioni impaginatore", "Preview".
    void Impaginadisegno1Click();
    void btOpzImpClick();
    void btPreviewClick();
    // SorgenteImpaginazione: the phase of a placed drawing, on a page.
    void DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno) override;

    // The queries of the mesh node and element at the click.
    void InterrogaNodo();
    void InterrogaElemento();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    QAction* NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint, bool checkable);
    void CreaBarre();
    void InitWindow();
    // The common tail of a phase change: the display options and the fonts follow the phase.
    void Solito();
    void MousePremuto(QMouseEvent* e);
    void MouseMosso(QMouseEvent* e);
    void MouseRilasciato(QMouseEvent* e);
    TPoint Logico(QPoint p);
    void SetDC(TCanvas* c = nullptr);
    // Rubber bands, drawn by inversion on the retained image.
    void BandaBox();
    void BandaPoligono();
    void SelezionaPoligono();
    void ApplicaPoligono();
    void ApriElenco();
    void CreaEditori();
    // Insertion: a press, the rubber band following the mouse, the end of a line.
    void Inserimento(int b); // b: a TMouseButton
    void ActionMoveInsLinea(cPointR w);
    void TerminaInserimento();
    void LineaGomma();
    void DisegnaGomma();
    // Moving: the press, the drag and the release.
    void Spostamento();
    void ActionMoveVertex(Qt::KeyboardModifiers m, cPointR w);
    void ActionEndMove(Qt::KeyboardModifiers m, cPointR w);
    void Ortogonale(Qt::KeyboardModifiers m, cPointR& w) const;
    void DopoModifica();

    std::unique_ptr<WORLD> world_;
    TAreaImmagine* area_ = nullptr;
    double margine_ = 0.05;
    bool ingrandito_ = false;
    cPointR click_;     // metres
    cPointR trascina_;  // metres
    TPoint box1_{}, box2_{};
    bool boxAttivo_ = false;
    bool polAttivo_ = false;
    cPoligono selPol_;
    cPolilinea gomma_;
    cPoligono chiusura_;     // the outline fed while a closed line is entered
    cPointR prima_;          // the picked vertex's place at the press of a move
    bool spostando_ = false;
    int nodo_ = -1;          // the node and the element the query windows show
    int elemento_ = -1;
    QMenu* menuInserimento_ = nullptr;
    QToolBar* barraFasi_ = nullptr;
    QToolBar* barraTerreno_ = nullptr;
    QToolBar* barraStrumenti_ = nullptr;
    QToolBar* barraBasso_ = nullptr;
    QToolBar* barraOpzioni_ = nullptr;
    QLabel* panel1_ = nullptr;
    QMenu* popup_ = nullptr;
    QPointer<TfrmGriglia> griglia_;
    QPointer<TfrmOpzVisualizzazione> opzVis_;
    TColor sfondo_ = clWhite;
    std::array<QPointer<QWidget>, kNumeroFinestre> elenchi_;
    TrascinaDidascalia dida_;
};

// The open graphic input window, null when none.
extern TfrmInputGrafico* frmInputGrafico;
