/*
 * Builds the 3D results window: a Qt widget around a VSWidgetGL view and a WOpenGL engine `gl`.
 * The widget's callbacks send context creation, resize, paint and release to InitGL,
 * ImpostaSpazio, Render and gl->Delete. The scene is a set of display lists kept in
 * Grafica->liste: geometry lists come from BuildList, results and the moving block from
 * CreaDiagrammiOggetti, and the highlight from BuildListaRis. Render plays the lists that
 * ListeVista picks for logica.vista. Toolbar handlers change `logica`, rebuild the lists they
 * affect and call Disegna, which only schedules a frame. Mouse, wheel and key input reach the view
 * through eventFilter and drive the navigation commands armed on `gl` or picking through
 * ElaboraBuffer, while Timer1 steps the motion animation.
 */
#include "graphics/results3d/U_frmGraficaGL.h"

#include "drawing/gl/U_PrimitiveGL.h"
#include "drawing/gl/U_WidgetGL.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmGestioneMoto.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueDia.h"
#include "graphics/results3d/U_frmOpzioniGL.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Traiettoria.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

// Current instance: set by the registered factory, and reset in the destructor and closeEvent only
// while it still points to the window being closed.
TfrmGraficaGL* frmGraficaGL = nullptr;

namespace {

// Help context that the Help button passes to ApplicationHelpContext.
constexpr int kAiuto = 81;

// Indexed by the view value in CreaBarraViste, from DisegnoGeometria to DisegnoNumeroMassi, so
// those constants must fall within these eight slots.
const char* const kViste[8] = {"Geometria",        "Traiettorie", "Energia cinetica", "Altezze massime",
                               "Energia totale",   "Velocità",    "Flusso",           "Numero massi"};
// The texts of the view buttons (their hints are the names above).
const char* const kVisteBreve[8] = {"Geometria", "Traiettorie", "En. cinetica", "Altezze", "En. totale", "Velocità",
                                    "Flusso",    "N° massi"};
// Tooltips of the statistic band, indexed from StatisticaMassimi to StatisticaSEL; kStatBreve
// holds the button texts in the same order.
const char* const kStatistiche[5] = {"Valori massimi", "Valori medi", "Scarto quadratico medio", "MEL", "SEL"};
const char* const kStatBreve[5] = {"MAX", "MED", "SQM", "MEL", "SEL"};
// Also written on the zoom button when an item is picked, so the button shows the zoom it repeats.
const char* const kZoom[5] = {"Zoom più", "Zoom meno", "Zoom finestra", "Zoom Dinamico", "Zoom tutto"};
// The items of the zoom menu, in the order of kZoom.
enum VoceZoom : int { VocePiu = 0, VoceMeno = 1, VoceFinestra = 2, VoceDinamico = 3, VoceTutto = 4 };
// Index order is the direction passed to Sposta, and it matches the arrow keys in eventFilter:
// Left 0, Right 1, Up 2, Down 3.
const char* const kSposta[4] = {"Left", "Right", "Up", "Down"};
// Indexed by the view kind from VistaPianta to Vista3D; the constructor and SetTipoVista take
// index 3 as the 3D view.
const char* const kVistaMenu[4] = {"Piano XY", "Piano XZ", "Piano YZ", "Vista 3D"};
const char* const kVistaHint[4] = {"Piano X-Y", "Piano X-Z", "Piano Y-Z", "Vista 3D"};
// Indexed by gl->opzioni.modello; the model button starts with index 2.
const char* const kModelli[4] = {"Modello Filo", "Modello Solido", "Modello Render", "Modello Contorno"};

// Only trajectories with 3D arcs can be animated; AvviaMoto and animazione.Tick use this test to
// skip the others.
bool Animabile3D(const cTraiettoria& t) { return t.N3D() > 0; }

bool AnalisiFatta() { return Des.AnalisiEseguita != 0; }

int NTraiettorie() { return RisCM.NTraiettorie(); }

} // namespace

// The order of steps matters: `gl` and the controls must exist before the GL callbacks and
// ImpostaSpazio use them, and the limits must be set before the lists are built.
TfrmGraficaGL::TfrmGraficaGL(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle("Grafica 3D");
    setAttribute(Qt::WA_DeleteOnClose);
    OffriServizi(this);
    // While ottimoZoom is nonzero, Aggiorna and CambiaVista refit the view after each change.
    ottimoZoom = OpzGOutput.ZoomOttimale;
    gl = new WOpenGL();
    CreaControlli();

    // Runs when the widget's context is created. InitGL sets the GL state only if gl->Open returns
    // 1; otherwise the state stays unset and Render draws nothing, because gl->contesto is
    // missing.
    Grafica->inizializza = [this] {
        if (gl->Open(Grafica) != 1) return;
        InitGL();
    };
    Grafica->ridimensiona = [this](int w, int h) { ImpostaSpazio(w, h); };
    Grafica->disegna = [this] { Render(); };
    // The destructor deletes Grafica before `gl`, so this callback can still reach the engine.
    Grafica->rilascia = [this] { gl->Delete(); };

    // The geometry view has neither band; CambiaVista shows them when a result view asks for them.
    CoolBar1->setVisible(false);
    ToolBar2->setVisible(false);
    // Gives the engine an aspect ratio before the first resize callback, so the fit below has a
    // viewport to work with.
    ImpostaSpazio(Grafica->width(), Grafica->height());
    SetLimitiGlobali();
    gl->LimitiDisegno();
    gl->AdattaTutto();
    BuildList();
    SetPanelTraiettoria();
    // The 3D view, without a redraw.
    gl->tipoVista = Vista3D;
    // Sets tipoVista directly and calls PianoLavoro without SetTipoVista, so the menu check and
    // the button text are set by hand on the next lines.
    PianoLavoro();
    vistaVoci[3]->setChecked(true);
    btVista->setText(kVistaHint[3]);
    btRotazione->setEnabled(true);
    // Joins the list of result graphics that GraficheRisultati returns; btSezTraClick in other
    // windows reaches this window through it.
    RegistraGraficaRisultati(this);
    AggiornaAbilitazioni();
    resize(900, 640);
}

TfrmGraficaGL::~TfrmGraficaGL()
{
    // Repeats the detaching done in closeEvent, so deleting the window without a close event still
    // leaves no stale registration or global pointer.
    StaccaGraficaRisultati(this);
    if (frmGraficaGL == this) frmGraficaGL = nullptr;
    RitiraServizi(this);
    // Stops the animation before the view and the engine go, so a late timeout cannot draw into
    // them.
    if (Timer1) Timer1->stop();
    // The GL widget releases its lists and the engine's quadric while its context lives.
    delete Grafica;
    Grafica = nullptr;
    // Deleted last: the view's release callback calls gl->Delete.
    delete gl;
}

// ------------------------------------------------------------------------ controls

void TfrmGraficaGL::CreaControlli()
{
    // Layout: view bar on top; the view with the vertical statistic band in the middle; navigation
    // and trajectory bars below; the status bar at the bottom.
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);
    radice->setSpacing(0);
    radice->addWidget(CreaBarraViste());

    // Middle: the view and the statistic band.
    auto* centro = new QHBoxLayout();
    centro->setSpacing(0);
    // CreaVista sets Grafica, which the next line adds to the layout.
    CreaVista();
    centro->addWidget(Grafica, 1);
    centro->addWidget(CreaBandaStatistiche());
    radice->addLayout(centro, 1);

    // Bottom: navigation, then the trajectory band.
    auto* sotto = new QHBoxLayout();
    sotto->setSpacing(0);
    sotto->addWidget(CreaBarraNavigazione());
    sotto->addWidget(CreaBarraTraiettorie());
    sotto->addStretch(1);
    // The bars keep their buttons in view: none folds into an overflow menu.
    for (QToolBar* b : {CoolBar2, ToolBarInf, ToolBar2}) b->setMinimumWidth(b->sizeHint().width());
    radice->addLayout(sotto);

    Stato = new QStatusBar(this);
    Stato->setSizeGripEnabled(false);
    PanelCoord = new QLabel(this);
    // Shows the world coordinates of the mouse that MouseMove writes.
    PanelCoord->setMinimumWidth(260);
    Stato->addPermanentWidget(PanelCoord);
    radice->addWidget(Stato);

    CreaMenuContesto();

    // Drives the motion animation. The 10 ms is only a starting value: AvviaMoto and ImpostaPasso
    // replace it with PeriodoMoto.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

QToolBar* TfrmGraficaGL::CreaBarraViste()
{
    CoolBar2 = new QToolBar(this);
    CoolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The action group is exclusive, so checking one view unchecks the others.
    auto* gruppoViste = new QActionGroup(this);
    for (int v = DisegnoGeometria; v <= DisegnoNumeroMassi; ++v) {
        QAction* a = CoolBar2->addAction(kVisteBreve[v]);
        a->setToolTip(kViste[v]);
        a->setCheckable(true);
        gruppoViste->addAction(a);
        // `v` is captured by value, so each button passes its own view to CambiaVista.
        connect(a, &QAction::triggered, this, [this, v] { CambiaVista(v); });
        btViste[v] = a;
    }
    btViste[DisegnoGeometria]->setChecked(true);
    CoolBar2->addSeparator();
    btInterroga = CoolBar2->addAction("Interroga");
    btInterroga->setToolTip("Interrogazione");
    btInterroga->setCheckable(true);
    connect(btInterroga, &QAction::triggered, this, [this] { btInterrogaClick(); });
    btOpzioni = CoolBar2->addAction("Opzioni");
    connect(btOpzioni, &QAction::triggered, this, [this] { btOpzioniClick(); });
    btHelp = CoolBar2->addAction("Help");
    connect(btHelp, &QAction::triggered, this, [] { ApplicationHelpContext(kAiuto); });
    return CoolBar2;
}

void TfrmGraficaGL::CreaVista()
{
    // The event filter sends the view's mouse, wheel and key events to eventFilter. StrongFocus
    // lets the view receive keys, and mouse tracking makes MouseMove fire with no button held,
    // which keeps the coordinate panel live.
    Grafica = new VSWidgetGL(this, 0x25);
    Grafica->setMinimumSize(200, 150);
    Grafica->setFocusPolicy(Qt::StrongFocus);
    Grafica->setMouseTracking(true);
    Grafica->installEventFilter(this);
}

QToolBar* TfrmGraficaGL::CreaBandaStatistiche()
{
    CoolBar1 = new QToolBar(this);
    // Vertical band beside the view; CambiaVista shows it only for views that use a statistic.
    CoolBar1->setOrientation(Qt::Vertical);
    CoolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Exclusive group: one statistic is checked at a time.
    auto* gruppoStat = new QActionGroup(this);
    for (int s = StatisticaMassimi; s <= StatisticaSEL; ++s) {
        QAction* a = CoolBar1->addAction(kStatBreve[s]);
        a->setToolTip(kStatistiche[s]);
        a->setCheckable(true);
        gruppoStat->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] { SetStatistica(s); });
        btStat[s] = a;
    }
    btStat[StatisticaMassimi]->setChecked(true);
    return CoolBar1;
}

// Builds a split button: its main part emits clicked and its arrow opens the menu. The menu is
// owned by the button and handed back through `menu`.
QToolButton* TfrmGraficaGL::BottoneATendina(const char* testo, QMenu*& menu)
{
    auto* b = new QToolButton(ToolBarInf);
    b->setText(testo);
    b->setToolTip(testo);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    menu = new QMenu(b);
    b->setMenu(menu);
    ToolBarInf->addWidget(b);
    return b;
}

QToolBar* TfrmGraficaGL::CreaBarraNavigazione()
{
    ToolBarInf = new QToolBar(this);
    ToolBarInf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    CreaMenuZoom();
    CreaMenuSposta();
    btPan = ToolBarInf->addAction("Pan");
    btPan->setCheckable(true);
    connect(btPan, &QAction::triggered, this, [this] { PanClick(); });
    btRotazione = ToolBarInf->addAction("Rotazione");
    btRotazione->setCheckable(true);
    connect(btRotazione, &QAction::triggered, this, [this] { RotazioneClick(); });
    CreaMenuVista();
    CreaMenuModello();
    return ToolBarInf;
}

void TfrmGraficaGL::CreaMenuZoom()
{
    QMenu* menuZoom = nullptr;
    btZoom = BottoneATendina("Zoom", menuZoom);
    // The items have no action group, so the lambda checks the chosen one by hand. It stores the
    // item in ultimoZoom_, so a click on the button can trigger it again and run this same lambda.
    for (int i = VocePiu; i <= VoceTutto; ++i) {
        zoomVoci[i] = menuZoom->addAction(kZoom[i]);
        zoomVoci[i]->setCheckable(true);
        connect(zoomVoci[i], &QAction::triggered, this, [this, i] {
            ultimoZoom_ = i;
            for (int k = VocePiu; k <= VoceTutto; ++k) zoomVoci[k]->setChecked(k == i);
            btZoom->setText(kZoom[i]);
            btZoom->setToolTip(kZoom[i]);
            switch (i) {
            case VocePiu: ZoomPiu(); break;
            case VoceMeno: ZoomMeno(); break;
            case VoceFinestra: ZoomFinestra(); break;
            case VoceDinamico: ZoomDinamico(); break;
            default: ZoomTutto(); break;
            }
        });
    }
    connect(btZoom, &QToolButton::clicked, this, [this] {
        // Does nothing while ultimoZoom_ is negative, that is, until an item has been picked.
        if (ultimoZoom_ >= 0) zoomVoci[ultimoZoom_]->trigger();
    });
}

void TfrmGraficaGL::CreaMenuSposta()
{
    QMenu* menuSposta = nullptr;
    btSposta = BottoneATendina("Sposta", menuSposta);
    for (int i = 0; i < 4; ++i) {
        spostaVoci[i] = menuSposta->addAction(kSposta[i]);
        spostaVoci[i]->setCheckable(true);
        connect(spostaVoci[i], &QAction::triggered, this, [this, i] {
            ultimoSposta_ = i;
            for (int k = 0; k < 4; ++k) spostaVoci[k]->setChecked(k == i);
            btSposta->setText(kSposta[i]);
            btSposta->setToolTip(kSposta[i]);
            Sposta(i);
        });
    }
    // Repeats the last direction by calling Sposta directly, without re-triggering the item.
    connect(btSposta, &QToolButton::clicked, this, [this] {
        if (ultimoSposta_ >= 0) Sposta(ultimoSposta_);
    });
}

void TfrmGraficaGL::CreaMenuVista()
{
    QMenu* menuViste = nullptr;
    btVista = BottoneATendina("Vista 3D", menuViste);
    for (int i = VistaPianta; i <= Vista3D; ++i) {
        vistaVoci[i] = menuViste->addAction(kVistaMenu[i]);
        vistaVoci[i]->setCheckable(true);
        connect(vistaVoci[i], &QAction::triggered, this, [this, i] { SetTipoVista(i); });
    }
    // Cycles through the four kinds of view: from 3, the 3D view, (3+1)%4 gives 0.
    connect(btVista, &QToolButton::clicked, this, [this] { SetTipoVista((gl->tipoVista + 1) % 4); });
}

void TfrmGraficaGL::CreaMenuModello()
{
    QMenu* menuModello = nullptr;
    btModelloVista = BottoneATendina(kModelli[2], menuModello);
    for (int i = 0; i < 4; ++i) {
        modelloVoci[i] = menuModello->addAction(kModelli[i]);
        modelloVoci[i]->setCheckable(true);
        connect(modelloVoci[i], &QAction::triggered, this, [this, i] { SetModello(i); });
    }
    // The model can also change through the button cycle or the options dialog, so the checks are
    // taken from gl->opzioni.modello each time the menu opens.
    connect(menuModello, &QMenu::aboutToShow, this, [this] {
        for (int k = 0; k < 4; ++k) modelloVoci[k]->setChecked(k == gl->opzioni.modello);
    });
    connect(btModelloVista, &QToolButton::clicked, this, [this] { SetModello((gl->opzioni.modello + 1) % 4); });
}

QToolBar* TfrmGraficaGL::CreaBarraTraiettorie()
{
    ToolBar2 = new QToolBar(this);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btTraP = ToolBar2->addAction("<<");
    btTraP->setToolTip("Traiettoria precedente");
    connect(btTraP, &QAction::triggered, this, [this] { btTraPClick(); });
    // Shows the panel text from SetPanelTraiettoria; a click asks for a trajectory index in
    // PCClick.
    PC = new QToolButton(ToolBar2);
    PC->setMinimumWidth(80);
    PC->setToolTip("Seleziona traiettoria");
    connect(PC, &QToolButton::clicked, this, [this] { PCClick(); });
    ToolBar2->addWidget(PC);
    btTraS = ToolBar2->addAction(">>");
    btTraS->setToolTip("Traiettoria successiva");
    connect(btTraS, &QAction::triggered, this, [this] { btTraSClick(); });
    btAllTra = ToolBar2->addAction("Tutte le traiettorie");
    btAllTra->setToolTip("Tutte le traiettorie");
    btAllTra->setCheckable(true);
    // Starts checked to match a start with no single trajectory selected.
    btAllTra->setChecked(true);
    connect(btAllTra, &QAction::triggered, this, [this] { btAllTraClick(); });
    btVisMoto = ToolBar2->addAction("Moto");
    btVisMoto->setToolTip("Visualizza moto");
    connect(btVisMoto, &QAction::triggered, this, [this] { btVisMotoClick(); });
    btCarTra = ToolBar2->addAction("Caratteristiche");
    btCarTra->setToolTip("Caratteristiche traiettoria");
    connect(btCarTra, &QAction::triggered, this, [this] { btCarTraClick(); });
    btSezTra = ToolBar2->addAction("Sezione");
    btSezTra->setToolTip("Proietta traiettoria sul piano");
    connect(btSezTra, &QAction::triggered, this, [this] { btSezTraClick(); });
    return ToolBar2;
}

void TfrmGraficaGL::CreaMenuContesto()
{
    menuContesto = new QMenu(this);
    // The box modes 1 and 0 become boxModo, which Profilo3D.SetVisible uses after a rectangle is
    // dragged on the view.
    connect(menuContesto->addAction("Visualizza Box"), &QAction::triggered, this, [this] { VisualizzaBox(1); });
    connect(menuContesto->addAction("Nascondi Box"), &QAction::triggered, this, [this] { VisualizzaBox(0); });
    connect(menuContesto->addAction("Visualizza tutti"), &QAction::triggered, this, [this] { VisualizzaTutti(); });
    menuContesto->addSeparator();
    // AggiornaAbilitazioni enables this item from logica's rules; it is refreshed again just
    // before the menu pops up.
    mnUnicaTraiettoria = menuContesto->addAction("Imposta come unica traiettoria di calcolo");
    connect(mnUnicaTraiettoria, &QAction::triggered, this, [this] { ImpostaUnicaTraiettoria(); });
    connect(menuContesto->addAction("Elenco blocchi indipendenti"), &QAction::triggered, this,
            [this] { ElencoBlocchiClick(); });
}

void TfrmGraficaGL::AggiornaAbilitazioni()
{
    // Returns until the view buttons exist, because event() calls this on activation, show, mouse
    // press and key press.
    if (!btViste[DisegnoGeometria]) return;
    // logica derives every flag from three inputs: whether the analysis has run, whether it is a
    // plane analysis, and whether SEL checking is on. One flag covers all the result views.
    const AbilitazioniGL a = logica.Abilitazioni(AnalisiFatta(), Des.IsAnalisiPiana() != 0, OpzAna.VerificaSEL != 0);
    for (int v = DisegnoTraiettorie; v <= DisegnoNumeroMassi; ++v) btViste[v]->setEnabled(a.vistePrisultati);
    btSezTra->setEnabled(a.sezioneTraiettoria);
    btInterroga->setEnabled(a.interroga);
    btStat[StatisticaMEL]->setEnabled(a.mel);
    btStat[StatisticaSEL]->setEnabled(a.sel);
    mnUnicaTraiettoria->setEnabled(a.unicaTraiettoria);
}

bool TfrmGraficaGL::event(QEvent* e)
{
    // The base class handles the event first; the enabling is then refreshed, so the buttons
    // follow the analysis state at each of the listed events.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show || e->type() == QEvent::MouseButtonPress ||
        e->type() == QEvent::KeyPress)
        AggiornaAbilitazioni();
    return r;
}

void TfrmGraficaGL::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show maximises: mostrata_ stops later shows from undoing a size the user
    // chose.
    if (mostrata_) return;
    mostrata_ = true;
    // The document window opens maximised.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
}

// ------------------------------------------------------------------------ GL set-up and frame

void TfrmGraficaGL::ImpostaSpazio(int w, int h)
{
    // Works in device pixels. For example, an 800x600 widget at ratio 1.5 gives a 1200x900
    // viewport with aspect 1.333. The max(1, …) keeps the height at least 1, so the aspect never
    // divides by zero.
    const qreal r = Grafica ? Grafica->devicePixelRatioF() : 1.0;
    gl->vpX = 0;
    gl->vpY = 0;
    gl->larghezzaVp = std::max(1, static_cast<int>(w * r));
    gl->altezzaVp = std::max(1, static_cast<int>(h * r));
    gl->larghezzaArea = gl->larghezzaVp;
    gl->altezzaArea = gl->altezzaVp;
    gl->aspect = static_cast<float>(gl->larghezzaVp) / static_cast<float>(gl->altezzaVp);
}

void TfrmGraficaGL::InitGL()
{
    // Needs the view's context current: it is called from the init callback or after Corrente
    // succeeds.
    const cGLOpzioni& o = gl->opzioni;
    glShadeModel(GL_SMOOTH);
    glClearColor(o.sfondo.r, o.sfondo.g, o.sfondo.b, o.sfondo.a);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    gl->CreaQuadrica();
    CreaQuadratica();
    const cGLLuce& l = o.luce;
    // Each light and material component is set only when the options enable it; a disabled one
    // keeps the GL default.
    if (o.componenteAmbiente) glLightfv(GL_LIGHT0, GL_AMBIENT, l.luceAmbiente.Data());
    if (o.componenteDiffusa) glLightfv(GL_LIGHT0, GL_DIFFUSE, l.luceDiffusa.Data());
    if (o.componenteSpeculare) glLightfv(GL_LIGHT0, GL_SPECULAR, l.luceSpeculare.Data());
    glLightfv(GL_LIGHT0, GL_POSITION, l.posizione.Data());
    if (o.componenteAmbiente) glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, l.materialeAmbiente.Data());
    if (o.componenteDiffusa) glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, l.materialeDiffuso.Data());
    if (o.componenteSpeculare) glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, l.materialeSpeculare.Data());
    // With colour material on, glColor drives the ambient and diffuse material, so each object's
    // own colour shows under the light.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHT0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Two-sided lighting lights the back faces of surfaces. GL_NORMALIZE rescales normals that a
    // scaled modelview would otherwise stretch.
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glEnable(GL_NORMALIZE);
}

void TfrmGraficaGL::Render()
{
    // No frame is drawn until gl->Open has given the engine a context.
    if (!gl->contesto) return;
    // Projection and base state come first, then axes and limits, then the lists of the current
    // view in the order ListeVista returns.
    gl->ResizeGlScene();
    gl->InitGraficaGL();
    if (gl->opzioni.assi.visibile) gl->DisegnaAssi(0.4);
    if (gl->opzioni.limiti.visibile) gl->DisegnaLimiti3D();
    glMatrixMode(GL_MODELVIEW);
    for (int l : ListeVista(logica.vista)) Grafica->liste.Chiama(l);
}

bool TfrmGraficaGL::Corrente()
{
    // Makes the view's context current before GL work outside a paint. It returns false when the
    // view, its context or the engine's context is missing, and callers then skip their GL calls.
    if (!Grafica || !Grafica->context() || !gl->contesto) return false;
    Grafica->makeCurrent();
    return QOpenGLContext::currentContext() == Grafica->context();
}

void TfrmGraficaGL::Disegna()
{
    // Only schedules a repaint: the drawing happens in Render from the paint callback, and Qt
    // merges several update calls into one frame.
    if (Grafica) Grafica->update();
}

void TfrmGraficaGL::Ridisegna() { Disegna(); }

void TfrmGraficaGL::SetLimitiGlobali()
{
    cPoint3D lo, hi;
    Profilo3D.Limiti(lo, hi);
    // An empty profile gets a default box from (0,0,0) to (10,10,5).
    if (Profilo3D.Elementi.count == 0) {
        lo = cPoint3D(0.0, 0.0, 0.0);
        hi = cPoint3D(10.0, 10.0, 5.0);
    }
    const cPoint3D d = hi - lo;
    // The margin is 10% of each extent, capped at 1. With the default box, d=(10,10,5) gives
    // m=(1,1,0.5) and limits from (-1,-1,-0.5) to (11,11,5.5); an extent of 50 gets a margin of 1,
    // not 5.
    const cPoint3D m(std::min(0.1 * d.x, 1.0), std::min(0.1 * d.y, 1.0), std::min(0.1 * d.z, 1.0));
    gl->SetLimiti(lo - m, hi + m);
}

// Same refit sequence as the constructor: global limits, drawing limits, then fit all.
void TfrmGraficaGL::Adatta()
{
    SetLimitiGlobali();
    gl->LimitiDisegno();
    gl->AdattaTutto();
}

void TfrmGraficaGL::BuildList()
{
    // The pick index is built from the elements, so it is invalidated here and rebuilt by
    // ElaboraBuffer on the next map pick.
    indiceSelezione.Invalida();
    Grafica->liste.Definisci(ListaElementi, [this] {
        glInitNames();
        // A list for rendering only: the pick never calls it.
        gl->nomi = 0;
        gl->spessoreLista = -1.0f;
        // With ColoraMateriali on, a null colour lets each element use its material colour;
        // otherwise one section colour covers all of them.
        if (OpzGOutput.ColoraMateriali) {
            Profilo3D.DisegnaElementi(gl, nullptr);
        } else {
            const TColor c = OpzGOutput.ColoreSezione;
            Profilo3D.DisegnaElementi(gl, &c);
        }
        gl->nomi = 1;
    });
    Grafica->liste.Definisci(ListaCurve, [this] {
        if (OpzMod.Spline)
            Profilo3D.DisegnaCurveLivelloEla(gl);
        else
            Profilo3D.DisegnaCurveLivello(gl);
    });
    // The barrier list is also drawn in the pick for the result maps (see ElaboraBuffer).
    Grafica->liste.Definisci(ListaBarriere, [this] { Profilo3D.DisegnaBarriere(gl); });
}

void TfrmGraficaGL::RigeneraListe()
{
    BuildList();
    Disegna();
}

void TfrmGraficaGL::CreaDiagrammiOggetti()
{
    const int vista = logica.vista;
    // In the motion view only the block list is redefined, and the results list is left as it is.
    // The position and index are captured by value, so each animation step needs a new call.
    if (vista == DisegnoMoto) {
        const cPoint3D p = posMasso_;
        const int i = indiceMasso_;
        Grafica->liste.Definisci(ListaMasso, [this, p, i] {
            // The block of the trajectory's own release position.
            if (i < 0 || i >= NTraiettorie()) return;
            const int pos = RisCM.Traiettorie[static_cast<size_t>(i)].Posizione;
            if (pos < 0 || pos >= gPosMassi.Count()) return;
            gPosMassi[pos].DisegnaMasso(gl, p);
        });
        return;
    }
    // Deleted first, so a view without results leaves no old map behind.
    Grafica->liste.Elimina(ListaRisultati);
    if (!VistaRisultati(vista)) return;
    const int stat = logica.statistica;
    const int tr = logica.traiettoria;
    // View, statistic and trajectory are captured as they are now, so any later change in `logica`
    // needs another call to show.
    Grafica->liste.Definisci(ListaRisultati, [this, vista, stat, tr] {
        if (!AnalisiFatta()) return;
        gl->picking = 1;
        glInitNames();
        if (vista == DisegnoTraiettorie) {
            // An index beyond the trajectory count is passed as -1, the same as having no
            // selection.
            RisCM.DisegnaTraiettorie(gl, tr < NTraiettorie() ? tr : -1);
        } else if (vista == DisegnoNumeroMassi) {
            RisCM.DisegnaPosizioneArrivoMassi(gl);
        } else {
            // The pick draws the elements of a map itself (ElaboraBuffer): this list only renders.
            gl->nomi = 0;
            gl->spessoreLista = -1.0f;
            RisCM.DisegnaRisultatiInElementi(gl, vista, stat);
            gl->nomi = 1;
        }
        gl->picking = 0;
    });
}

void TfrmGraficaGL::BuildListaRis(int tipo, int indice)
{
    // A negative index only clears the highlight and records OggettoNessuno, so MostraSelezione
    // and the pick see no highlighted object.
    Grafica->liste.Elimina(ListaEvidenza);
    tipoEvidenza = indice >= 0 ? tipo : OggettoNessuno;
    indiceEvidenza = indice >= 0 ? indice : -1;
    if (indice >= 0) {
        const int sel = logica.traiettoria;
        // The arc index refers to the Parabole3D of the trajectory selected when the list was
        // defined. Both indices are bounds-checked when the list is drawn, since the profile or
        // the results may have changed by then.
        Grafica->liste.Definisci(ListaEvidenza, [this, tipo, indice, sel] {
            TColor rosso = clRed;
            if (tipo == OggettoElemento && indice < Profilo3D.Elementi.count) {
                Profilo3D.Elementi[indice].DisegnaContorno(gl, &rosso);
            } else if (tipo == OggettoArco && sel >= 0 && sel < NTraiettorie()) {
                const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(sel)];
                if (indice < t.N3D()) t.Parabole3D[static_cast<size_t>(indice)].Disegna(gl, -1, &rosso);
            }
        });
    }
    Disegna();
}

// ------------------------------------------------------------------------ refresh

void TfrmGraficaGL::Aggiorna(int risultati, int) { Aggiorna(risultati); }

void TfrmGraficaGL::Aggiorna(int risultati)
{
    // Geometry lists are always rebuilt; results are reworked only when `risultati` is nonzero.
    if (ottimoZoom) Adatta();
    BuildList();
    if (risultati) {
        if (AnalisiFatta()) {
            // A selection beyond the new trajectory count falls back to -1, the all-trajectories
            // state.
            if (logica.traiettoria >= NTraiettorie()) logica.traiettoria = -1;
            if (logica.traiettoria >= 0) AggiornaCarTraiettorie();
            CreaDiagrammiOggetti();
        } else {
            // The analysis is gone: nothing of it may be read any longer.
            FermaMoto();
            ChiudiFinestreDipendenti();
            logica.traiettoria = -1;
            Grafica->liste.Elimina(ListaRisultati);
            Grafica->liste.Elimina(ListaEvidenza);
            // Setting -1 first makes logica.CambiaVista report a change even when the geometry
            // view is already current, so the bands and the view buttons are reset.
            logica.vista = -1;
            CambiaVista(DisegnoGeometria);
            btViste[DisegnoGeometria]->setChecked(true);
            logica.strumento = StrumentoNessuno;
            btInterroga->setChecked(false);
        }
        SetPanelTraiettoria();
    }
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::CambiaVista(int vista)
{
    const CambioVista c = logica.CambiaVista(vista);
    if (!c.cambiata) return;
    // The query windows show values from the old view, so they close on every real change.
    ChiudiFinestreInterrogazione();
    if (vista >= DisegnoGeometria && vista <= DisegnoNumeroMassi) btViste[vista]->setChecked(true);
    CoolBar1->setVisible(c.bandaStatistica);
    ToolBar2->setVisible(c.bandaTraiettorie);
    if (c.statisticaAzzerata) btStat[StatisticaMassimi]->setChecked(true);
    if (ottimoZoom) {
        if (vista == DisegnoAltezze || vista == DisegnoVelocita) {
            // Heights and velocities fit through the "Zoom tutto" item, which also updates the
            // zoom button and ultimoZoom_. The other views recompute the global limits with
            // Adatta.
            zoomVoci[VoceTutto]->trigger();
        } else {
            Adatta();
        }
    }
    if (c.risultati) CreaDiagrammiOggetti();
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::SetStatistica(int s)
{
    logica.SetStatistica(s);
    btStat[s]->setChecked(true);
    // The open values of a picked element show the new statistic.
    if (frmValueDia && ultimoTipo == OggettoElemento)
        frmValueDia->AggiornaElemento(valoriElemento, StatisticaProgetto(logica.statistica) ? 1 : 0, nullptr);
    CreaDiagrammiOggetti();
    Disegna();
}

void TfrmGraficaGL::SetPanelTraiettoria()
{
    // A single selection unchecks "all trajectories"; this method never checks it again.
    if (logica.traiettoria >= 0) btAllTra->setChecked(false);
    PC->setText(QString::fromStdString(logica.TestoPannello(AnalisiFatta(), NTraiettorie())));
}

bool TfrmGraficaGL::Attiva() const
{
    // Inside an MDI area the window counts as active only when it is the area's current subwindow;
    // otherwise its visibility decides.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub;
    return isVisible();
}

// ------------------------------------------------------------------------ trajectory band

void TfrmGraficaGL::AggiornaCarTraiettorie()
{
    if (frmCarTraiettorie && logica.traiettoria >= 0 && logica.traiettoria < NTraiettorie())
        frmCarTraiettorie->Aggiorna(logica.traiettoria);
}

void TfrmGraficaGL::btTraPClick()
{
    // logica.Precedente returns false when the selection cannot move, and then nothing is redrawn.
    if (!logica.Precedente(NTraiettorie())) return;
    AggiornaCarTraiettorie();
    SetPanelTraiettoria();
    btAllTra->setChecked(false);
    CreaDiagrammiOggetti();
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::btTraSClick()
{
    if (!logica.Successiva(NTraiettorie())) return;
    AggiornaCarTraiettorie();
    SetPanelTraiettoria();
    btAllTra->setChecked(false);
    CreaDiagrammiOggetti();
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::btAllTraClick()
{
    logica.TutteLeTraiettorie();
    // The check mark follows the state after the toggle: checked only when no single trajectory is
    // selected.
    btAllTra->setChecked(logica.traiettoria < 0);
    SetPanelTraiettoria();
    // The characteristics and the picked values belong to one trajectory or one pick, so they
    // close with the switch.
    if (frmCarTraiettorie) frmCarTraiettorie->close();
    if (frmValueDia) frmValueDia->close();
    CreaDiagrammiOggetti();
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::PCClick()
{
    if (!AnalisiFatta()) return;
    bool ok = false;
    const QString t = QInputDialog::getText(this, "Seleziona traiettoria", "Indice", QLineEdit::Normal,
                                            QString::fromStdString(logica.TestoImmissione()), &ok);
    if (!ok) return;
    const std::string testo = t.toStdString();
    // An entry of "0" is ignored, leaving the selection unchanged.
    if (testo == "0") return;
    // Text that logica.Immissione rejects brings up a message and keeps the current selection.
    if (!logica.Immissione(testo, NTraiettorie())) {
        VSShowMessage("'" + testo + "' non è un valore intero valido");
        return;
    }
    AggiornaCarTraiettorie();
    SetPanelTraiettoria();
    CreaDiagrammiOggetti();
    AggiornaAbilitazioni();
    Disegna();
}

void TfrmGraficaGL::btVisMotoClick()
{
    // IstanzaUnica keeps a single motion manager in frmGestioneMoto and reuses it.
    TfrmGestioneMoto* f = IstanzaUnica(frmGestioneMoto, this);
    f->show();
    f->raise();
}

void TfrmGraficaGL::btCarTraClick()
{
    if (logica.traiettoria < 0) return;
    // The button toggles: if the window is open, a click closes it.
    if (frmCarTraiettorie) {
        frmCarTraiettorie->close();
        return;
    }
    // Gets the address of logica.traiettoria, not a copy of it.
    frmCarTraiettorie = new TfrmCarTraiettorie(this, &logica.traiettoria);
    frmCarTraiettorie->show();
}

void TfrmGraficaGL::btSezTraClick()
{
    if (logica.traiettoria < 0) return;
    // The vertical section is drawn by the 2D results window, opened when it is closed.
    const int n = logica.traiettoria;
    // Sends the projection to every other registered result graphic. If none exists, the 2D
    // results window is opened and the projection is sent again.
    auto proietta = [this, n] {
        bool fatto = false;
        for (GraficaRisultati* g : GraficheRisultati())
            if (g != this) {
                g->ProiettaTraiettoria(n);
                fatto = true;
            }
        return fatto;
    };
    if (!proietta() && ApriFinestra(IdFinestra::Grafica)) proietta();
}

void TfrmGraficaGL::SelezionaTraiettoria(int n)
{
    // An index outside the trajectory count becomes -1. Aggiorna(0) then rebuilds the geometry and
    // redraws without reworking the results.
    logica.traiettoria = n >= 0 && n < NTraiettorie() ? n : -1;
    SetPanelTraiettoria();
    CreaDiagrammiOggetti();
    Aggiorna(0);
}

void TfrmGraficaGL::EvidenziaArco(int k) { BuildListaRis(k >= 0 ? OggettoArco : OggettoNessuno, k); }

void TfrmGraficaGL::ElencoBlocchiClick()
{
    TfrmElencoBlocchiDistinti* f = IstanzaUnica(frmElencoBlocchiDistinti, this);
    f->show();
    f->raise();
}

void TfrmGraficaGL::ImpostaUnicaTraiettoria()
{
    const int i = logica.traiettoria;
    // Acts only in the trajectory view, with a valid selection whose trajectory has 3D arcs and a
    // valid release position.
    if (logica.vista != DisegnoTraiettorie || i < 0 || i >= NTraiettorie()) return;
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    if (t.N3D() == 0 || t.Posizione < 0 || t.Posizione >= gPosMassi.Count()) return;
    // Works on a copy of the release position: it starts at the trajectory's first point with its
    // first velocity and with all step counts and steps zeroed. The original position is switched
    // off and the copy is appended, active.
    cPosizione p = gPosMassi[t.Posizione];
    p.Punto = t.FirstPoint().P0;
    p.Velocita = t.FirstVelocita(Des.TipoAnalisi);
    for (int k = 0; k < 3; ++k) p.NPassi[k] = p.NPassiV[k] = 0;
    p.Passi = cPoint3D(0.0, 0.0, 0.0);
    p.PassiV = cPoint3D(0.0, 0.0, 0.0);
    p.Tipo = 0;
    p.Attiva = 1;
    gPosMassi[t.Posizione].Attiva = 0;
    gPosMassi.Add(p);
    // Tells the main window to redraw and marks the model as modified.
    NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED, 0);
}

// ------------------------------------------------------------------------ animation

void TfrmGraficaGL::AvviaMoto(double intervallo, double velocita)
{
    // Nothing starts when there is no analysis or when animazione.Avvia refuses the selection.
    if (!AnalisiFatta() || !animazione.Avvia(logica.traiettoria, NTraiettorie(), intervallo)) return;
    // A trajectory without 3D arcs has no start point: start from the first one that has.
    const auto& tr = RisCM.Traiettorie;
    if (!Animabile3D(tr[static_cast<size_t>(animazione.indice)])) {
        // When animating all trajectories, the search goes forward from the next one. With a
        // single trajectory, k starts at the count, so the animation stops. For example, if
        // trajectory 2 has no arcs and 3 has, it starts at 3.
        int k = animazione.tutte ? animazione.indice + 1 : NTraiettorie();
        while (k < NTraiettorie() && !Animabile3D(tr[static_cast<size_t>(k)])) ++k;
        if (k >= NTraiettorie()) {
            animazione.Ferma();
            return;
        }
        animazione.indice = k;
    }
    Timer1->setInterval(PeriodoMoto(intervallo, velocita));
    indiceMasso_ = animazione.indice;
    posMasso_ = tr[static_cast<size_t>(indiceMasso_)].FirstPoint().P0;
    // Sets the view directly rather than through CambiaVista, so the bands and view buttons stay
    // as they are during the animation.
    logica.vista = DisegnoMoto;
    // The panel counts from 1: index 3 of 10 shows "4 / 10".
    PC->setText(QString("%1 / %2").arg(animazione.indice + 1).arg(NTraiettorie()));
    CreaDiagrammiOggetti();
    Timer1->start();
    Disegna();
}

void TfrmGraficaGL::ImpostaPasso(double intervallo, double velocita)
{
    // Changes the step during the animation without restarting it.
    animazione.ImpostaPasso(intervallo);
    Timer1->setInterval(PeriodoMoto(intervallo, velocita));
}

// Only raises the stop flag; animazione.Tick acts on it at the next timeout.
void TfrmGraficaGL::ArrestaMoto() { animazione.stop = 1; }

void TfrmGraficaGL::FermaMoto()
{
    // FineMoto runs only if something was running, and without the end message.
    const bool andava = animazione.attiva || Timer1->isActive();
    animazione.Ferma();
    Timer1->stop();
    if (andava) FineMoto(false);
}

void TfrmGraficaGL::Timer1Timer()
{
    // If the analysis goes away during the animation, the animation stops before any trajectory is
    // read.
    if (!AnalisiFatta()) {
        FermaMoto();
        return;
    }
    const cAnimazioneMoto::Passo p = animazione.Tick(RisCM.Traiettorie, &Animabile3D);
    const auto& tr = RisCM.Traiettorie;
    // A move to the next trajectory places the block at that trajectory's start. Otherwise the
    // block is drawn at time p.t on trajectory p.disegnata.
    if (p.successiva && !p.finita) {
        // The next trajectory starts from its start point.
        indiceMasso_ = animazione.indice;
        posMasso_ = tr[static_cast<size_t>(indiceMasso_)].FirstPoint().P0;
        PC->setText(QString("%1 / %2").arg(animazione.indice + 1).arg(NTraiettorie()));
    } else if (p.disegna) {
        indiceMasso_ = p.disegnata;
        posMasso_ = tr[static_cast<size_t>(indiceMasso_)].GetPosizione(p.t);
    }
    // Redraws only when the tick moved the block or the trajectory.
    if (p.disegna || p.successiva) {
        CreaDiagrammiOggetti();
        Disegna();
    }
    if (p.finita) {
        Timer1->stop();
        FineMoto(true);
    }
}

void TfrmGraficaGL::FineMoto(bool messaggio)
{
    Timer1->stop();
    if (messaggio) VSShowMessage("Visualizzazione moto terminata.");
    // Gives the motion manager its interval control back.
    if (frmGestioneMoto) frmGestioneMoto->AbilitaIntervallo(true);
    // After closeEvent the closing window changes no view.
    if (chiuso_) return;
    Grafica->liste.Elimina(ListaMasso);
    // Setting the motion view first makes CambiaVista see a real change and restore the bands: the
    // trajectory view after an analysis, the geometry view otherwise.
    logica.vista = DisegnoMoto;
    CambiaVista(AnalisiFatta() ? DisegnoTraiettorie : DisegnoGeometria);
    SetPanelTraiettoria();
    CreaDiagrammiOggetti();
    Disegna();
}

// ------------------------------------------------------------------------ navigation

void TfrmGraficaGL::ZoomPiu()
{
    // The volume is recomputed only when NavigazioneGL::ZoomPiu reports a change; ZoomMeno always
    // recomputes it.
    if (NavigazioneGL::ZoomPiu(*gl)) gl->CalcolaVolume();
    Ridisegna();
}

void TfrmGraficaGL::ZoomMeno()
{
    NavigazioneGL::ZoomMeno(*gl);
    gl->CalcolaVolume();
    Ridisegna();
}

void TfrmGraficaGL::PianoLavoro()
{
    // The work plane's arithmetic only: the projection reaches GL at the next frame, in this
    // view's own context (outside a frame another context may be the current one).
    gl->DirezionePianoLavoro();
    gl->CalcolaRotazioni();
    gl->LimitiDisegno();
    gl->AdattaTutto();
}

void TfrmGraficaGL::ZoomTutto()
{
    gl->LimitiDisegno();
    gl->AdattaTutto();
    Ridisegna();
}

void TfrmGraficaGL::ZoomFinestra() { ComandoZoom(ComandoZoomFinestra, crZoomFinestra); }

void TfrmGraficaGL::ZoomDinamico() { ComandoZoom(ComandoZoomDinamico, crZoomDinamico); }

void TfrmGraficaGL::ComandoZoom(ComandoGL comando, CursoreVista cursore)
{
    // Choosing the armed zoom command again disarms it and restores the arrow cursor. Arming a
    // zoom releases pan and rotation.
    if (gl->comandoAttivo && gl->comando == comando) {
        gl->DisarmaComando();
        Cursore(crFreccia);
        return;
    }
    gl->ArmaComando(comando);
    Cursore(cursore);
    btPan->setChecked(false);
    btRotazione->setChecked(false);
}

void TfrmGraficaGL::Sposta(int direzione)
{
    NavigazioneGL::Sposta(*gl, direzione);
    Ridisegna();
}

void TfrmGraficaGL::DisattivaComandoAttivo()
{
    // With the query tool on, only that tool is turned off; the armed GL command is kept.
    if (logica.strumento == StrumentoInterroga) {
        logica.strumento = StrumentoNessuno;
        btInterroga->setChecked(false);
        return;
    }
    btPan->setChecked(false);
    btRotazione->setChecked(false);
    zoomVoci[VoceFinestra]->setChecked(false);
    zoomVoci[VoceDinamico]->setChecked(false);
    gl->DisarmaComando();
    Cursore(crFreccia);
}

void TfrmGraficaGL::PanClick() { ComandoMouse(ComandoPan, btPan, btRotazione, crManoAperta); }

void TfrmGraficaGL::RotazioneClick() { ComandoMouse(ComandoRotazione, btRotazione, btPan, crRotazione); }

void TfrmGraficaGL::ComandoMouse(ComandoGL comando, QAction* bottone, QAction* altro, CursoreVista cursore)
{
    // Records whether this command was armed before DisattivaComandoAttivo disarms it, so a second
    // click leaves it off instead of arming it again.
    const bool era = gl->comandoAttivo && gl->comando == comando;
    DisattivaComandoAttivo();
    if (era) {
        gl->DisarmaComando();
        bottone->setChecked(false);
        Cursore(crFreccia);
        return;
    }
    gl->ArmaComando(comando);
    bottone->setChecked(true);
    altro->setChecked(false);
    Cursore(cursore);
}

void TfrmGraficaGL::SetTipoVista(int tipo)
{
    gl->tipoVista = static_cast<TipoVista>(tipo);
    btVista->setText(kVistaHint[tipo]);
    btVista->setToolTip(kVistaHint[tipo]);
    for (int k = 0; k < 4; ++k) vistaVoci[k]->setChecked(k == tipo);
    // Rotation is allowed only in the 3D view; PianoLavoro then resets the work plane and refits.
    btRotazione->setEnabled(tipo == Vista3D);
    PianoLavoro();
    Ridisegna();
}

void TfrmGraficaGL::SetModello(int modello)
{
    btModelloVista->setText(kModelli[modello]);
    btModelloVista->setToolTip(kModelli[modello]);
    // The lists are rebuilt only for a real change of model; the button text follows every call.
    if (gl->opzioni.modello != modello) {
        gl->opzioni.modello = static_cast<TipoModelloGL>(modello);
        BuildList();
        if (VistaRisultati(logica.vista)) CreaDiagrammiOggetti();
    }
    Ridisegna();
}

void TfrmGraficaGL::VisualizzaBox(int modo)
{
    // Arms the zoom-window command with boxInAttesa set, so the dragged rectangle sets the
    // elements' visibility in MouseUp instead of zooming.
    boxInAttesa = 1;
    boxModo = modo;
    gl->ArmaComando(ComandoZoomFinestra);
}

void TfrmGraficaGL::VisualizzaTutti()
{
    // A null polygon with mode 1 makes every element visible.
    Profilo3D.SetVisible(nullptr, 1);
    BuildList();
    CreaDiagrammiOggetti();
    Ridisegna();
}

void TfrmGraficaGL::btInterrogaClick()
{
    logica.strumento = logica.strumento == StrumentoInterroga ? StrumentoNessuno : StrumentoInterroga;
    btInterroga->setChecked(logica.strumento == StrumentoInterroga);
}

void TfrmGraficaGL::Cursore(CursoreVista id)
{
    Qt::CursorShape c = Qt::ArrowCursor;
    switch (id) {
    case crManoChiusa: c = Qt::ClosedHandCursor; break;
    case crManoAperta: c = Qt::OpenHandCursor; break;
    case crRotazione: c = Qt::SizeAllCursor; break;
    case crZoomFinestra: c = Qt::CrossCursor; break;
    case crZoomDinamico: c = Qt::SizeVerCursor; break;
    default: break;
    }
    Grafica->setCursor(c);
}

void TfrmGraficaGL::LeggiPunto(int x, int y)
{
    if (!Corrente()) return;
    const qreal r = Grafica->devicePixelRatioF();
    // Widget coordinates are scaled to device pixels before conversion to world coordinates:
    // (100,50) at ratio 2 becomes (200,100). Without a context, puntoMouse keeps its last value.
    gl->DpToLpOpenGL(static_cast<int>(x * r), static_cast<int>(y * r), puntoMouse);
}

void TfrmGraficaGL::MouseDown(int x, int y, Qt::MouseButton b)
{
    LeggiPunto(x, y);
    // The right button only reads the point; the context menu opens on release in eventFilter.
    if (b == Qt::RightButton) return;
    // In query mode the left and middle buttons pick instead of navigating.
    if (logica.Interrogazione() && (b == Qt::LeftButton || b == Qt::MiddleButton)) {
        ElaboraSelezione(x, y);
        return;
    }
    // Middle-button pan works with no armed command. The cursor is saved so the release can
    // restore it.
    if (b == Qt::MiddleButton) {
        gl->panTastoCentrale = 1;
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        cursoreSalvato_ = Grafica->cursor().shape();
        Cursore(crManoChiusa);
        return;
    }
    if (!gl->comandoAttivo) return;
    switch (gl->comando) {
    case ComandoPan:
        gl->trascinaPan = 1;
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        cursoreSalvato_ = Grafica->cursor().shape();
        Cursore(crManoChiusa);
        break;
    case ComandoRotazione:
        gl->trascinaRotazione = 1;
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        Cursore(crRotazione);
        break;
    case ComandoZoomFinestra:
        // A new rectangle starts only while none is shown. In box mode the first corner is stored
        // in world coordinates.
        if (!gl->zoomFinestraVisibile) {
            gl->InitZoomFinestra(x, y);
            gl->trascinaZoomFinestra = 1;
        }
        if (boxInAttesa) boxA = cPointR(puntoMouse.x, puntoMouse.y);
        break;
    case ComandoZoomDinamico:
        gl->trascinaZoomDinamico = 1;
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        break;
    case ComandoNessuno: break;
    }
}

void TfrmGraficaGL::MouseMove(int x, int y)
{
    LeggiPunto(x, y);
    // Two decimals per coordinate; `simplified` removes the padding that the width of 15 adds.
    PanelCoord->setText(QString("%1; %2; %3")
                            .arg(puntoMouse.x, 15, 'f', 2)
                            .arg(puntoMouse.y, 15, 'f', 2)
                            .arg(puntoMouse.z, 15, 'f', 2)
                            .simplified());
    if (!gl->comandoAttivo && !gl->panTastoCentrale) return;
    // The drag delta is measured from the last stored mouse position, which each branch below
    // updates.
    const int dx = x - gl->ultimoMouseX, dy = y - gl->ultimoMouseY;
    // The middle-button pan takes precedence over any armed command.
    if (gl->panTastoCentrale || (gl->comando == ComandoPan && gl->trascinaPan)) {
        NavigazioneGL::Pan(*gl, dx, dy);
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        Ridisegna();
    } else if (gl->comando == ComandoRotazione && gl->trascinaRotazione) {
        NavigazioneGL::Ruota(*gl, dx, dy);
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        // With the auto-zoom option, each rotation step refits the drawing to the view.
        if (gl->opzioni.rotazioneAutoZoom) {
            gl->LimitiDisegno();
            gl->AdattaTutto();
        }
        Ridisegna();
    } else if (gl->comando == ComandoZoomFinestra && gl->zoomFinestraVisibile) {
        gl->zfFineX = x;
        gl->zfFineY = y;
        Ridisegna();
    } else if (gl->comando == ComandoZoomDinamico) {
        // Only vertical motion zooms, and the volume is recomputed only when
        // NavigazioneGL::ZoomDinamico reports a change.
        if (gl->trascinaZoomDinamico && NavigazioneGL::ZoomDinamico(*gl, dy)) gl->CalcolaVolume();
        gl->ultimoMouseX = x;
        gl->ultimoMouseY = y;
        Ridisegna();
    }
}

void TfrmGraficaGL::MouseUp(int x, int y, Qt::MouseButton b)
{
    if (!gl->contesto) return;
    LeggiPunto(x, y);
    if (b == Qt::MiddleButton) {
        if (gl->panTastoCentrale) {
            gl->panTastoCentrale = 0;
            Grafica->setCursor(cursoreSalvato_);
        }
        return;
    }
    if (!gl->comandoAttivo) return;
    switch (gl->comando) {
    case ComandoPan:
        gl->trascinaPan = 0;
        Grafica->setCursor(cursoreSalvato_);
        break;
    case ComandoRotazione: gl->trascinaRotazione = 0; break;
    case ComandoZoomFinestra:
        if (!gl->zoomFinestraVisibile) break;
        if (!boxInAttesa) {
            Cursore(crFreccia);
            // Zooms to the rectangle, then re-arms the command so another rectangle can follow.
            gl->Effettua_Zoom_Finestra(x, y);
            // The zoom-window command stays active until it is ended.
            gl->ArmaComando(ComandoZoomFinestra);
            gl->CalcolaVolume();
            Ridisegna();
        } else {
            boxB = cPointR(puntoMouse.x, puntoMouse.y);
            gl->DisarmaComando();
            gl->zoomFinestraVisibile = 0;
            gl->trascinaZoomFinestra = 0;
            // Builds a polygon from the two world corners and applies the box mode to the elements
            // inside it. The lists are rebuilt, and the box state is reset so the next rectangle
            // zooms again.
            const cPoligono box = NavigazioneGL::Box(boxA, boxB);
            Profilo3D.SetVisible(&box, boxModo);
            BuildList();
            CreaDiagrammiOggetti();
            boxInAttesa = 0;
            boxModo = -1;
            Ridisegna();
        }
        break;
    case ComandoZoomDinamico:
        // The dynamic zoom is disarmed on release, so each drag needs the command armed again.
        gl->trascinaZoomDinamico = 0;
        gl->DisarmaComando();
        break;
    case ComandoNessuno: break;
    }
}

bool TfrmGraficaGL::eventFilter(QObject* o, QEvent* e)
{
    // Mouse events return false, so the view still receives them. The wheel and the handled keys
    // return true, which consumes them.
    if (o != Grafica) return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        MouseDown(p.x(), p.y(), m->button());
        AggiornaAbilitazioni();
        return false;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        MouseMove(p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        MouseUp(p.x(), p.y(), m->button());
        // The enabling is refreshed first, so the context menu items match the current state.
        if (m->button() == Qt::RightButton) {
            AggiornaAbilitazioni();
            menuContesto->popup(m->globalPosition().toPoint());
        }
        return false;
    }
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        if (NavigazioneGL::Rotella(*gl, w->angleDelta().y())) gl->CalcolaVolume();
        Ridisegna();
        return true;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const bool tastierino = k->modifiers() & Qt::KeypadModifier;
        switch (k->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Page Up and Page Down rotate by one step, with Ctrl passed as the step modifier; the
            // drawing is refit if auto-zoom is on.
            if (NavigazioneGL::TastoRotazione(*gl, k->key() == Qt::Key_PageUp, ctrl)) {
                if (gl->opzioni.rotazioneAutoZoom) {
                    gl->LimitiDisegno();
                    gl->AdattaTutto();
                }
                Ridisegna();
            }
            return true;
        case Qt::Key_Home: ZoomTutto(); return true;
        case Qt::Key_Left: Sposta(0); return true;
        case Qt::Key_Right: Sposta(1); return true;
        case Qt::Key_Up: Sposta(2); return true;
        case Qt::Key_Down: Sposta(3); return true;
        // Plus and minus zoom only from the keypad; the returned flag lets the main keyboard's
        // keys pass on.
        case Qt::Key_Plus:
            if (tastierino) ZoomPiu();
            return tastierino;
        case Qt::Key_Minus:
            if (tastierino) ZoomMeno();
            return tastierino;
        default: break;
        }
        return false;
    }
    default: return false;
    }
}

// ------------------------------------------------------------------------ picking

TipoOggetto TfrmGraficaGL::ElaboraBuffer(int x, int y, int* indice)
{
    if (indice) *indice = -1;
    if (!Corrente()) return OggettoNessuno;
    const qreal r = Grafica->devicePixelRatioF();
    const int px = static_cast<int>(x * r), py = static_cast<int>(y * r);
    // Sets up the same projection as a frame, so the pick matrices match what is on screen.
    gl->ResizeGlScene();
    gl->InitGraficaGL();
    const int vista = logica.vista;
    // On a result map only the elements whose group covers the pixel can be hit: they are drawn
    // under their names in index order, as the map draws them.
    const bool mappa = VistaMappa(vista) && AnalisiFatta();
    std::vector<int> candidati;
    if (mappa) {
        // The selection index is rebuilt only after BuildList has invalidated it.
        if (!indiceSelezione.Valido()) indiceSelezione.Costruisci(Profilo3D);
        GLdouble mv[16], pr[16], m[16];
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        // Builds the column-major product projection × modelview: entry (row rr, column c) sums
        // pr[k*4+rr]*mv[c*4+k].
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                double v = 0.0;
                for (int k = 0; k < 4; ++k) v += pr[k * 4 + rr] * mv[c * 4 + k];
                m[c * 4 + rr] = v;
            }
        const int vpi[4] = {vp[0], vp[1], vp[2], vp[3]};
        // GL window y grows upward, so the pixel is flipped: with a viewport at y 0 and height
        // 900, py 100 becomes 800.
        candidati = indiceSelezione.Candidati(m, vpi, px, vp[3] - py + vp[1], 3.0);
    }
    std::vector<unsigned int> buffer;
    // In a map only the candidate elements are drawn with names; other views draw the results
    // list. For the result maps from kinetic energy to block count, the barriers are drawn too, so
    // they can be hit.
    const int hits = gl->Seleziona(px, py, buffer, [&] {
        glMatrixMode(GL_MODELVIEW);
        if (mappa) {
            for (int i : candidati) Profilo3D.Elementi[i].DisegnaRisultato3D(gl, nullptr);
        } else {
            Grafica->liste.Chiama(ListaRisultati);
        }
        if (vista >= DisegnoEnergiaCinetica && vista <= DisegnoNumeroMassi) Grafica->liste.Chiama(ListaBarriere);
    });
    // OggettoSelezionato turns the hit records into the object kind and sets *indice.
    return OggettoSelezionato(buffer.data(), static_cast<int>(buffer.size()), hits, indice);
}

void TfrmGraficaGL::ElaboraSelezione(int x, int y)
{
    int indice = -1;
    const TipoOggetto tipo = ElaboraBuffer(x, y, &indice);
    // A click that hits nothing leaves the last pick and its highlight as they are.
    if (tipo == OggettoNessuno) return;
    MostraSelezione(tipo, indice);
    BuildListaRis(tipo, indice);
}

void TfrmGraficaGL::MostraSelezione(TipoOggetto tipo, int indice)
{
    // Stores the last pick so SetStatistica can refresh the values window.
    ultimoTipo = tipo;
    ultimoIndice = indice;
    if (tipo == OggettoElemento) {
        valoriElemento = RisCM.GetResElemento(indice);
        MostraValueDia(this, valoriElemento, StatisticaProgetto(logica.statistica) ? 1 : 0, nullptr);
        // The design values follow the element under the clicked point.
        if (frmValoriSez) {
            // Heights, or else velocities, numbered as their maps.
            const int q = logica.vista == DisegnoAltezze ? DisegnoAltezze : DisegnoVelocita;
            frmValoriSez->Aggiorna(nullptr, nullptr,
                                   RisCM.GetValoriElemento(cPointR(puntoMouse.x, puntoMouse.y), 1, q), q);
        }
    } else if (tipo == OggettoArco) {
        const int sel = logica.traiettoria;
        if (sel < 0 || sel >= NTraiettorie()) return;
        const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(sel)];
        // The arc index refers to the Parabole3D of the selected trajectory; an index outside them
        // is ignored.
        if (indice >= t.N3D()) return;
        const cParabola3D& a = t.Parabole3D[static_cast<size_t>(indice)];
        // An open values window is reused; otherwise a new one is created and shown.
        if (frmValueDia) frmValueDia->AggiornaParabola3D(a, indice);
        else (frmValueDia = new TfrmValueDia(this, a, indice))->show();
    } else if (tipo == OggettoBarriera) {
        if (indice >= RisBarriere3D.count) return;
        const cRisBarriera3D& r = RisBarriere3D[indice];
        if (frmValueDia) frmValueDia->AggiornaBarriera3D(r);
        else (frmValueDia = new TfrmValueDia(this, r))->show();
    }
}

void TfrmGraficaGL::ChiudiFinestreInterrogazione()
{
    if (frmValueDia) frmValueDia->close();
    ChiudiValoriSez();
}

// ------------------------------------------------------------------------ options

void TfrmGraficaGL::btOpzioniClick()
{
    // The dialog edits gl->opzioni and gl->opzDis in place, so copies are kept to restore them.
    const cGLOpzioni copiaOpz = gl->opzioni;
    const cOpzDis copiaDis = gl->opzDis;
    int r = 0;
    {
        // Scoped so the dialog is destroyed before the options are applied.
        TfrmOpzioniGL dlg(this, gl->opzioni, gl->opzDis);
        r = EseguiModale(dlg);
    }
    // A result of 2 restores the copies, undoing the dialog's edits.
    if (r == 2) {
        gl->opzioni = copiaOpz;
        gl->opzDis = copiaDis;
        return;
    }
    // The light, material and background settings act on the open context at once.
    if (Corrente()) InitGL();
    BuildList();
    if (VistaRisultati(logica.vista)) CreaDiagrammiOggetti();
    Disegna();
}

// ------------------------------------------------------------------------ closing

void TfrmGraficaGL::ChiudiFinestreDipendenti()
{
    ChiudiFinestreInterrogazione();
    if (frmCarTraiettorie) frmCarTraiettorie->close();
    // The motion manager closes only when this window is its parent.
    if (frmGestioneMoto && frmGestioneMoto->parentWidget() == this) frmGestioneMoto->close();
}

void TfrmGraficaGL::closeEvent(QCloseEvent* e)
{
    // Set first, so a FineMoto reached while closing changes no view.
    chiuso_ = true;
    animazione.Ferma();
    Timer1->stop();
    ChiudiFinestreDipendenti();
    // The block list goes with the window that owns it; a change of the model leaves it open.
    if (frmElencoBlocchiDistinti && frmElencoBlocchiDistinti->parentWidget() == this) frmElencoBlocchiDistinti->close();
    // Same detaching as the destructor, so a closed window is no longer reached as a result
    // graphic or through frmGraficaGL.
    StaccaGraficaRisultati(this);
    if (frmGraficaGL == this) frmGraficaGL = nullptr;
    RitiraServizi(this);
    e->accept();
}
