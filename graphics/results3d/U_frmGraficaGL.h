#pragma once
// The 3D results window: the terrain, its contour lines and barriers, and once the analysis is
// done the trajectories, the result maps on the elements, the arrival points and the animated
// boulder, in an OpenGL view that the user zooms, pans and rotates, and where a query click
// picks an element, an arc of the selected trajectory or a barrier.
//
// The scene is made of display lists kept by the GL widget: each list has a builder, so lists
// come back by themselves when Qt gives the widget a new context.

#include "drawing/gl/U_PrimitiveGL.h"
#include "drawing/gl/U_WOpenGL.h"
#include "forms/results/U_AnimazioneMoto.h"
#include "forms/results/U_GraficheRisultati.h"
#include "graphics/results3d/U_IndiceSelezione.h"
#include "graphics/results3d/U_LogicaGraficaGL.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_ServiziGrafici.h"

#include <QWidget>

#include <string>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class VSWidgetGL;

class TfrmGraficaGL : public QWidget, public FinestraGrafica, public GraficaRisultati, public ServiziGrafica3D {
    Q_OBJECT
public:
    explicit TfrmGraficaGL(QWidget* owner);
    ~TfrmGraficaGL() override;

    // FinestraGrafica
    void Aggiorna(int risultati, int estensioni) override;
    void RigeneraListe() override;

    void Aggiorna(int risultati);
    void Disegna();
    void CreaDiagrammiOggetti();
    // One highlighted object (kind, index; index -1 removes the highlight).
    void BuildListaRis(int tipo, int indice);
    // ServiziGrafica3D: the same for the result tables.
    void EvidenziaOggetto(int tipo, int indice) override { BuildListaRis(tipo, indice); }
    void RidisegnaModello() override { RigeneraListe(); }
    void BuildList();

    // GraficaRisultati
    bool Attiva() const override;
    int Vista() const override { return logica.vista; }
    int TraiettoriaSelezionata() const override { return logica.traiettoria; }
    void SelezionaTraiettoria(int n) override;
    void EvidenziaArco(int k) override;
    cAnimazioneMoto& Animazione() override { return animazione; }
    void AvviaMoto(double intervallo, double velocita) override;
    void ImpostaPasso(double intervallo, double velocita) override;
    void ArrestaMoto() override;
    void FermaMoto() override;

    // Commands (also driven by tests).
    void CambiaVista(int vista);
    void SetStatistica(int s);
    void btInterrogaClick();
    void btTraPClick();
    void btTraSClick();
    void btAllTraClick();
    void PCClick();
    void btVisMotoClick();
    void btCarTraClick();
    void btSezTraClick();
    void btOpzioniClick();
    void ImpostaUnicaTraiettoria();
    // "Elenco blocchi indipendenti": the list of the face blocks, owned by this window.
    void ElencoBlocchiClick();
    void ZoomPiu();
    void ZoomMeno();
    void ZoomTutto();
    void ZoomFinestra();
    void ZoomDinamico();
    void Sposta(int direzione);
    void PanClick();
    void RotazioneClick();
    // The drag command (pan or rotation) of 'bottone' on, with its cursor, or off when it was on.
    void ComandoMouse(ComandoGL comando, QAction* bottone, QAction* altro, CursoreVista cursore);
    void SetTipoVista(int tipo);
    void SetModello(int modello);
    void VisualizzaBox(int modo);
    void VisualizzaTutti();
    void Timer1Timer();

    // The pick of one query at a pixel of the view (y downwards): its kind, index to *indice.
    TipoOggetto ElaboraBuffer(int x, int y, int* indice);
    // A query click: the pick opens or refreshes its value window and is highlighted.
    void ElaboraSelezione(int x, int y);
    // The values of a picked object (kind, index) into the value windows.
    void MostraSelezione(TipoOggetto tipo, int indice);

    cLogicaGraficaGL logica;
    cAnimazioneMoto animazione;
    // The element groups of the pick on a result map (built at the first pick after a change).
    cIndiceSelezione indiceSelezione;
    WOpenGL* gl = nullptr;
    VSWidgetGL* Grafica = nullptr;
    cValueSezione valoriElemento;
    int ottimoZoom = 0;
    cPoint3D puntoMouse;
    // Visibility box.
    int boxInAttesa = 0;
    int boxModo = -1;
    cPointR boxA, boxB;
    // The highlighted object (list 6).
    int tipoEvidenza = OggettoNessuno;
    int indiceEvidenza = -1;
    // The last pick.
    TipoOggetto ultimoTipo = OggettoNessuno;
    int ultimoIndice = -1;

    QTimer* Timer1 = nullptr;
    QToolBar* CoolBar2 = nullptr; // top bar
    QToolBar* CoolBar1 = nullptr; // statistic band
    QToolBar* ToolBarInf = nullptr;
    QToolBar* ToolBar2 = nullptr; // trajectory band
    QStatusBar* Stato = nullptr;
    QLabel* PanelCoord = nullptr;
    QToolButton* PC = nullptr;
    QAction* btViste[8] = {};
    QAction* btStat[5] = {};
    QAction* btInterroga = nullptr;
    QAction* btOpzioni = nullptr;
    QAction* btHelp = nullptr;
    QAction* btTraP = nullptr;
    QAction* btTraS = nullptr;
    QAction* btAllTra = nullptr;
    QAction* btVisMoto = nullptr;
    QAction* btCarTra = nullptr;
    QAction* btSezTra = nullptr;
    QAction* btPan = nullptr;
    QAction* btRotazione = nullptr;
    QToolButton* btZoom = nullptr;
    QToolButton* btSposta = nullptr;
    QToolButton* btVista = nullptr;
    QToolButton* btModelloVista = nullptr;
    QAction* zoomVoci[5] = {};  // più, meno, finestra, dinamico, tutto
    QAction* spostaVoci[4] = {};
    QAction* vistaVoci[4] = {};
    QAction* modelloVoci[4] = {};
    QMenu* menuContesto = nullptr;
    QAction* mnUnicaTraiettoria = nullptr;

    // The enabling of the buttons by the state.
    void AggiornaAbilitazioni();
    void SetPanelTraiettoria();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The controls by what they hold: the view bar; the GL view and the statistic band; the
    // navigation bar with its menus; the trajectory band; the status bar; the context menu.
    void CreaControlli();
    QToolBar* CreaBarraViste();
    void CreaVista();
    QToolBar* CreaBandaStatistiche();
    QToolBar* CreaBarraNavigazione();
    // A button of the navigation bar with its drop-down menu.
    QToolButton* BottoneATendina(const char* testo, QMenu*& menu);
    void CreaMenuZoom();
    void CreaMenuSposta();
    void CreaMenuVista();
    void CreaMenuModello();
    QToolBar* CreaBarraTraiettorie();
    void CreaMenuContesto();
    void InitGL();
    void Render();
    void ImpostaSpazio(int w, int h);
    void SetLimitiGlobali();
    void Adatta();
    void PianoLavoro();
    void DisattivaComandoAttivo();
    void Ridisegna();
    void MouseDown(int x, int y, Qt::MouseButton b);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, Qt::MouseButton b);
    void LeggiPunto(int x, int y);
    void Cursore(CursoreVista id);
    // A zoom command (window or dynamic) on, with its cursor, or off when it was on.
    void ComandoZoom(ComandoGL comando, CursoreVista cursore);
    void FineMoto(bool messaggio);
    void AggiornaCarTraiettorie();
    void ChiudiFinestreDipendenti();
    // The value detail and design-values windows (they show the picked values).
    void ChiudiFinestreInterrogazione();
    bool Corrente();

    int ultimoZoom_ = -1;   // the ticked item of the zoom menu
    int ultimoSposta_ = -1; // of the move menu
    Qt::CursorShape cursoreSalvato_ = Qt::ArrowCursor;
    cPoint3D posMasso_;
    int indiceMasso_ = -1;
    bool chiuso_ = false;
    bool mostrata_ = false;
};

// The open 3D results window, null when none.
extern TfrmGraficaGL* frmGraficaGL;
