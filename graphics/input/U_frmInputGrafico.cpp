/*
 * The graphic input window: a drawing area with toolbars for phases, editing tools, selection,
 * navigation and outputs. It works on the shared input state Stato and on the global model and
 * options (Profilo, Profilo3D, Des, Est, OpzGInput). Toolbar actions are found by object name
 * through Azione. Most handlers change Stato and then call DeselezionaModoAttivo to resync the
 * tool buttons, DopoModifica to refresh the open list, or Ridisegna to repaint. Mouse positions
 * are turned into logical units by Logico and into model units in click_ by dividing by
 * status.Scala. Rubber bands are drawn in the inverting R2_NOT mode, so each one is drawn twice to
 * erase it. Edits run through the Editori callbacks set in CreaEditori, which open modal dialogs.
 */
#include "graphics/input/U_frmInputGrafico.h"

#include "graphics/common/U_AzioniBarra.h"
#include "drawing/U_Didascalia.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_FontDisegno.h"
#include "drawing/U_World.h"
#include "forms/input/U_ServiziInput.h"
#include "forms/input/U_frmBarriera.h"
#include "forms/input/U_frmCopiaTrasla.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoCurveLivello.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/input/U_frmScalaProfilo.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_DisegnoInput.h"
#include "graphics/input/U_frmGriglia.h"
#include "graphics/layout/U_ComandiImpaginatore.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Posizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/U_UnitaMisura.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

// Points to the open input window. The destructor and closeEvent clear it only while it still
// points to this window.
TfrmInputGrafico* frmInputGrafico = nullptr;

namespace {

// One checkable phase button: object name, text, tooltip and the phase it selects.
struct BottoneFase {
    const char* nome;
    const char* testo;
    const char* hint;
    int fase;
};
// Phases of both analysis kinds. InitWindow hides the model button for planar analyses.
constexpr BottoneFase kFasi[] = {
    {"btProfilo", "Profilo", "Profilo", fiProfilo},
    {"btMasso", "Masso", "Masso", fiMassi},
    {"btBarriere", "Barriere", "Barriere", fiBarriere},
    {"btMateriali", "Materiali", "Materiali", fiMateriali},
    {"btGeneraModello", "Modello", "Modello", fiModello},
};
// Terrain phases, on a toolbar that InitWindow hides for planar analyses. These buttons share one
// action group with the buttons above.
constexpr BottoneFase kFasiTerreno[] = {
    {"btPunti", "Punti", "Piano quotato", fiPunti},
    {"btCurveLivello", "Curve", "Curve di livello", fiCurveLivello},
    {"btLineeVincolo", "Vincoli", "Linee di vincolo", fiLineeVincolo},
    {"btFacce", "Facce", "Facce 3D", fiFacce},
    {"btCurveGenerate", "Curve PQ", "Curve di livello da generare", fiCurveGenerate},
};
// A tool button. A non-negative modo makes a checkable mode button, -1 a plain button, and an
// entry with a null name makes a separator.
struct BottoneModo {
    const char* nome;
    const char* testo;
    const char* hint;
    int modo; // -1: a plain button
};
// The toolbar order follows this table. DeselezionaModoAttivo walks the table and checks only the
// mode button equal to Stato.Modo.
constexpr BottoneModo kStrumenti[] = {
    {"btInserisci", "Inserisci", "Inserisci", miInserisci},
    {"btSposta", "Sposta", "Sposta", miSposta},
    {"btModifica", "Modifica", "Modifica", -1},
    {"btCancella", "Elimina", "Elimina", miCancella},
    {"btSpezza", "Spezza", "Spezza", miSpezza},
    {"btCopia", "Copia", "Copia e/o trasla", -1},
    {"btProprieta", "Elenco", "Elenco", -1},
    {nullptr, nullptr, nullptr, -1},
    {"btSelSingolo", "Sel. singolo", "Seleziona singolo", miSelSingolo},
    {"btSelBox", "Sel. box", "Seleziona box", miSelBox},
    {"btSelPol", "Sel. poligono", "Seleziona poligono", miSelPol},
    {"btSelAll", "Sel. tutto", "Seleziona tutto", -1},
    {"btDeseleziona", "Deseleziona", "Deseleziona", -1},
    {nullptr, nullptr, nullptr, -1},
    {"btIntNodo", "Nodo", "Interroga nodo", miIntNodo},
    {"btIntEle", "Elemento", "Interroga elemento", miIntEle},
};

// The list form of a phase (IdFinestra::Numero: none).
IdFinestra ElencoFase(int fase, bool piana)
{
    using F = IdFinestra;
    // A planar analysis maps only four phases. The same phase can pick a different form in 3D:
    // fiBarriere gives ElencoBarriere when planar and ElencoBarriere3D otherwise.
    if (piana) {
        switch (fase) {
        case fiProfilo: return F::Profilo;
        case fiMassi: return F::ElencoPosMassi;
        case fiBarriere: return F::ElencoBarriere;
        case fiMateriali: return F::CarTratti;
        default: return F::Numero;
        }
    }
    switch (fase) {
    case fiPunti: return F::ElencoPunti;
    case fiCurveLivello: return F::ElencoCurveLivello;
    case fiLineeVincolo: return F::ElencoLineeVincolo;
    case fiMassi: return F::ElencoPosMassi;
    case fiBarriere: return F::ElencoBarriere3D;
    case fiModello: return F::ElencoElementi;
    case fiMateriali: return F::ElencoPolMat;
    case fiCurveGenerate: return F::CurveLivelloPQ;
    default: return F::Numero; // the 3D faces list is not part of the program
    }
}

} // namespace

TfrmInputGrafico::TfrmInputGrafico(QWidget* owner) : QWidget(owner), world_(std::make_unique<WORLD>())
{
    setObjectName("frmInputGrafico");
    setWindowTitle("Input grafico");
    setAttribute(Qt::WA_DeleteOnClose);
    // Stato is set for a planar or 3D analysis first, because InitWindow, the fonts and the
    // commands all read Stato.Piana and Stato.Fase.
    Stato.Inizia(Des.IsAnalisiPiana() != 0);

    // The area must exist before CreaBarre places it in the layout and before the world is tied to
    // it.
    area_ = new TAreaImmagine(this);
    area_->setObjectName("AreaDisegno");
    area_->SetSfondo(clWhite);
    area_->setMinimumSize(200, 150);
    CreaBarre();

    // The world maps model coordinates onto the area. The area's callbacks send painting,
    // resizing, mouse and wheel events back to this window.
    world_->SetFormA(area_);
    area_->Disegnatore = [this](TCanvas* c) { Disegna(c); };
    area_->Ridimensionato = [this] { world_->Resize(); };
    area_->MousePremuto = [this](QMouseEvent* e) { MousePremuto(e); };
    area_->MouseMosso = [this](QMouseEvent* e) { MouseMosso(e); };
    area_->MouseRilasciato = [this](QMouseEvent* e) { MouseRilasciato(e); };
    // A forward wheel step, or none, passes 1 to Zoom; a backward step passes 0.
    area_->Rotella = [this](QWheelEvent* e) { world_->Zoom(e->angleDelta().y() >= 0 ? 1 : 0); };

    // The editors are set before any edit can run. SetWorld comes before InitFont because InitFont
    // reads the world's extent.
    CreaEditori();
    InitWindow();
    SetWorld();
    InitFont();
    OffriServizi(this);
    // The window registers as a page-layout source with the phase names as its views. The
    // destructor and closeEvent withdraw it again.
    RegistraSorgenteImpaginazione(kDisegnoInput, this);
    RegistraNomiViste(kDisegnoInput, cStatoInput::NomiFasi());
    AggiornaComandi();
}

// Repeats the withdrawals of closeEvent, for a destruction that skips closing.
TfrmInputGrafico::~TfrmInputGrafico()
{
    RimuoviSorgenteImpaginazione(this);
    if (frmInputGrafico == this) frmInputGrafico = nullptr;
    RitiraServizi(this);
}

QAction* TfrmInputGrafico::NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                                      bool checkable)
{
    return NuovaAzioneBarra(this, barra, nome, testo, hint, checkable);
}

// Returns null when no child action has that name. Callers that dereference the result directly
// depend on the name being created in CreaBarre or AggiungiNavigazione.
QAction* TfrmInputGrafico::Azione(const char* nome) const { return findChild<QAction*>(nome); }

void TfrmInputGrafico::CreaBarre()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Top: the phases, the display options, then the terrain phases of a 3D project.
    auto* alto = new QHBoxLayout;
    alto->setSpacing(0);
    barraFasi_ = new QToolBar(this);
    barraFasi_->setObjectName("ToolBarFasi");
    barraFasi_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A single exclusive group spans both phase toolbars, so only one phase button is down at a
    // time.
    auto* gruppo = new QActionGroup(this);
    for (const BottoneFase& b : kFasi) {
        QAction* a = NuovaAzione(barraFasi_, b.nome, b.testo, b.hint, true);
        gruppo->addAction(a);
        const int fase = b.fase;
        // Each button captures its own phase id.
        connect(a, &QAction::triggered, this, [this, fase] { CambiaFase(fase); });
    }
    barraFasi_->addSeparator();
    connect(NuovaAzione(barraFasi_, "btFiltro", "Visualizzazione", "Opzioni di visualizzazione", false),
            &QAction::triggered, this, &TfrmInputGrafico::btFiltroClick);
    alto->addWidget(barraFasi_);
    barraTerreno_ = new QToolBar(this);
    barraTerreno_->setObjectName("ToolBarTerreno");
    barraTerreno_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const BottoneFase& b : kFasiTerreno) {
        QAction* a = NuovaAzione(barraTerreno_, b.nome, b.testo, b.hint, true);
        gruppo->addAction(a);
        const int fase = b.fase;
        connect(a, &QAction::triggered, this, [this, fase] { CambiaFase(fase); });
    }
    alto->addWidget(barraTerreno_);
    alto->addStretch(1);
    layout->addLayout(alto);

    // Middle: the drawing and the tools.
    auto* centro = new QHBoxLayout;
    centro->setSpacing(0);
    centro->addWidget(area_, 1);
    barraStrumenti_ = new QToolBar(this);
    barraStrumenti_->setObjectName("ToolBarStrumenti");
    barraStrumenti_->setOrientation(Qt::Vertical);
    barraStrumenti_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const BottoneModo& b : kStrumenti) {
        if (b.nome == nullptr) {
            barraStrumenti_->addSeparator();
            continue;
        }
        // Only mode buttons are checkable. Inserisci and Cancella are connected to their own
        // handlers below instead of Strumento, because they also open a menu, generate curves or
        // delete the selection.
        QAction* a = NuovaAzione(barraStrumenti_, b.nome, b.testo, b.hint, b.modo >= 0);
        if (b.modo >= 0 && b.modo != miInserisci && b.modo != miCancella) {
            const int modo = b.modo;
            connect(a, &QAction::triggered, this, [this, modo](bool giu) { Strumento(modo, giu); });
        }
    }
    connect(Azione("btInserisci"), &QAction::triggered, this, &TfrmInputGrafico::btInserisciClick);
    connect(Azione("btCancella"), &QAction::triggered, this, &TfrmInputGrafico::btCancellaClick);
    connect(Azione("btModifica"), &QAction::triggered, this, &TfrmInputGrafico::btModificaClick);
    connect(Azione("btCopia"), &QAction::triggered, this, &TfrmInputGrafico::btCopiaClick);
    menuInserimento_ = new QMenu(this);
    menuInserimento_->setObjectName("PopupMenuInserimento");
    // The mass insertion choice, grid or polygon. Griglia1Click and Poligono1Click keep the two
    // checks exclusive without an action group. Griglia starts checked.
    for (const char* nome : {"Griglia1", "Poligono1"}) {
        QAction* v = menuInserimento_->addAction(nome[0] == 'G' ? "Griglia" : "Poligono");
        v->setObjectName(nome);
        v->setCheckable(true);
    }
    menuInserimento_->findChild<QAction*>("Griglia1")->setChecked(true);
    connect(menuInserimento_->findChild<QAction*>("Griglia1"), &QAction::triggered, this,
            &TfrmInputGrafico::Griglia1Click);
    connect(menuInserimento_->findChild<QAction*>("Poligono1"), &QAction::triggered, this,
            &TfrmInputGrafico::Poligono1Click);
    connect(Azione("btSelAll"), &QAction::triggered, this, &TfrmInputGrafico::btSelAllClick);
    connect(Azione("btDeseleziona"), &QAction::triggered, this, &TfrmInputGrafico::btDeselezionaClick);
    // The Elenco button opens the list form of the current phase.
    connect(Azione("btProprieta"), &QAction::triggered, this, &TfrmInputGrafico::ApriElenco);
    centro->addWidget(barraStrumenti_);
    layout->addLayout(centro, 1);

    // Bottom: navigation, grid, outputs, the coordinates, the option buttons.
    auto* basso = new QHBoxLayout;
    basso->setSpacing(0);
    barraBasso_ = new QToolBar(this);
    barraBasso_->setObjectName("ToolBarBasso");
    barraBasso_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto voce = [this](QMenu* m, const char* nome, const QString& testo, std::function<void()> f) {
        return VoceMenu(this, m, nome, testo, std::move(f));
    };
    // The navigation actions come from AggiungiNavigazione, which calls SetWorld after it changes
    // the view.
    AggiungiNavigazione(this, barraBasso_, *world_, area_, [this] { SetWorld(); }, "Spostamento dinamico",
                        Qt::SizeAllCursor);
    barraBasso_->addSeparator();
    connect(NuovaAzione(barraBasso_, "btGriglia", "Griglia", "Snap/Griglia", false), &QAction::triggered, this,
            &TfrmInputGrafico::btGrigliaClick);
    connect(NuovaAzione(barraBasso_, "btDida", "Didascalia", "Didascalia", false), &QAction::triggered, this,
            &TfrmInputGrafico::btDidaClick);
    connect(NuovaAzione(barraBasso_, "btDxf", "Esporta", "Esporta", false), &QAction::triggered, this,
            &TfrmInputGrafico::btDxfClick);
    connect(NuovaAzione(barraBasso_, "btOpzImp", "Impaginatore", "Opzioni impaginatore", false), &QAction::triggered,
            this, &TfrmInputGrafico::btOpzImpClick);
    connect(NuovaAzione(barraBasso_, "btPreview", "Preview", "Preview", false), &QAction::triggered, this,
            &TfrmInputGrafico::btPreviewClick);
    connect(NuovaAzione(barraBasso_, "btHelp", "?", "Help", false), &QAction::triggered, this,
            [] { ApplicationHelpContext(80); });
    // Shows the pointer coordinates that MouseMosso writes.
    panel1_ = new QLabel(barraBasso_);
    panel1_->setObjectName("Panel1");
    panel1_->setFixedWidth(185);
    panel1_->setAutoFillBackground(true);
    panel1_->setStyleSheet("QLabel { background: white; }");
    barraBasso_->addWidget(panel1_);
    basso->addWidget(barraBasso_);
    barraOpzioni_ = new QToolBar(this);
    barraOpzioni_->setObjectName("ToolBarOpzioni");
    barraOpzioni_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Index k maps to Snap, Griglia, Numera and Filla, in that order, in OpzioneClick and
    // SegnaOpzioni. All of these arrays must keep the same order.
    const char* opzioni[] = {"btSNAP", "btGRID", "btNUM", "btFILL"};
    const char* testi[] = {"SNAP", "GRID", "NUM", "FILL"};
    for (int k = 0; k < 4; ++k)
        connect(NuovaAzione(barraOpzioni_, opzioni[k], testi[k], testi[k], true), &QAction::triggered, this,
                [this, k] { OpzioneClick(k); });
    basso->addWidget(barraOpzioni_);
    basso->addStretch(1);
    layout->addLayout(basso);

    // The popup of the drawing.
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    // The action is also added to the widget, so Ctrl+C copies the image whenever focus is in this
    // window or its children, without opening the popup.
    QAction* copia = voce(popup_, "Copiaimmagine1", "Copia immagine ", [this] { CopyToClipBoard(); });
    copia->setShortcut(QKeySequence("Ctrl+C"));
    copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copia);
    voce(popup_, "Didascalie1", "Didascalie", [this] { Didascalie1Click(); });
    voce(popup_, "Impaginadisegno1", "Impagina disegno", [this] { Impaginadisegno1Click(); });
    popup_->addSeparator();
    // Draws the 3D contour in black over the current picture through Evidenzia. selPol_ holds the
    // contour while it is drawn.
    voce(popup_, "Disegnapoligonocontorno1", "Disegna poligono contorno", [this] {
        // Lasts until the next repaint.
        selPol_ = Profilo3D.Contorno;
        Evidenzia([this](VS_Dxf* d) {
            SetPen(d, clBlack, psSolid, 0, 0);
            selPol_.DisegnaContorno(d, status.Scala);
        });
    })->setVisible(false);
    voce(popup_, "Specchiaprofilo1", "Specchia profilo", [this] { Specchiaprofilo1Click(); });
    voce(popup_, "Invertiprofilo1", "Inverti profilo", [this] { Invertiprofilo1Click(); });
    voce(popup_, "Scalaprofilo1", "Scala profilo", [this] { ScalaProfiloClick(); });
}

void TfrmInputGrafico::InitWindow()
{
    const bool piana = Stato.Piana;
    barraTerreno_->setVisible(!piana);
    Azione("btGeneraModello")->setVisible(!piana);
    Azione("btIntNodo")->setVisible(!piana);
    Azione("btIntEle")->setVisible(!piana);
    // The faces button is hidden in both kinds of analysis.
    Azione("btFacce")->setVisible(false);
    // setChecked does not emit triggered, so checking the starting phase button does not run
    // CambiaFase.
    Azione(piana ? "btProfilo" : "btPunti")->setChecked(true);
    SegnaOpzioni();
    // The world's mode and drawing kind mirror Stato. Ridisegna copies them again before every
    // repaint.
    world_->Modo = Stato.Modo;
    world_->TipoDisegno = Stato.Fase;
}

bool TfrmInputGrafico::event(QEvent* e)
{
    // The commands follow the state whenever the window is activated or a key or mouse event
    // went through.
    const bool r = QWidget::event(e);
    switch (e->type()) {
    case QEvent::WindowActivate:
    case QEvent::KeyRelease:
    case QEvent::Show: AggiornaComandi(); break;
    default: break;
    }
    return r;
}

void TfrmInputGrafico::AggiornaComandi()
{
    // Enablement comes from Stato, given whether a mesh exists and how many profile points there
    // are. abilita skips actions that are absent.
    const AbilitazioniInput a = Stato.Abilitazioni(Des.MeshGenerata != 0, Profilo.NPoint());
    auto abilita = [this](const char* nome, bool on) {
        if (QAction* x = Azione(nome)) x->setEnabled(on);
    };
    abilita("btPunti", a.Punti);
    abilita("btCurveLivello", a.CurveLivello);
    abilita("btFacce", a.Facce);
    abilita("btLineeVincolo", a.LineeVincolo);
    abilita("btCurveGenerate", a.CurveGenerate);
    abilita("btInserisci", a.Inserisci);
    abilita("btSposta", a.Sposta);
    abilita("btCancella", a.Cancella);
    abilita("btModifica", a.Modifica);
    abilita("btSpezza", a.Spezza);
    abilita("btCopia", a.Copia);
    abilita("btIntNodo", a.IntNodo);
    abilita("btIntEle", a.IntEle);
    const IdFinestra elenco = ElencoFase(Stato.Fase, Stato.Piana);
    // The list button needs both a form for the phase and a registered factory for that form.
    abilita("btProprieta", elenco != IdFinestra::Numero && FinestraRegistrata(elenco));
    // Mirror and invert also need at least one profile point.
    abilita("Specchiaprofilo1", a.Specchia && Profilo.NPoint() > 0);
    abilita("Invertiprofilo1", a.Inverti && Profilo.NPoint() > 0);
}

void TfrmInputGrafico::SetDC(TCanvas* c)
{
    // The world is sized to the current area before the canvas is bound. Every drawing and every
    // coordinate conversion passes through here first.
    world_->SetDim();
    world_->SetDC(c);
}

void TfrmInputGrafico::SetWorld()
{
    // Est is in model units, and multiplying by status.Scala gives world units: Est.Max.x 12.5
    // with Scala 100 gives 1250. The w_ bounds hold the same values truncated to integers.
    const double s = status.Scala;
    world_->SetWorldDim(cPointR(Est.Min.x * s, Est.Min.y * s), cPointR(Est.Max.x * s, Est.Max.y * s), margine_);
    world_->SetWorld();
    w_xmin = static_cast<int32_t>(Est.Min.x * s);
    w_ymin = static_cast<int32_t>(Est.Min.y * s);
    w_xmax = static_cast<int32_t>(Est.Max.x * s);
    w_ymax = static_cast<int32_t>(Est.Max.y * s);
}

void TfrmInputGrafico::InitFont()
{
    const int s = DimensioneFontDefault(world_->WXmax - world_->WXmin, world_->WYmax - world_->WYmin, 100);
    TFont f;
    f.Name = "Times New Roman";
    f.SetSize(s);
    const LOGFONTA lf = CreaLogFont(&f, 0);
    FontDialog = f;
    // OpzFont slots 15 to 24 belong to phases 0 to 9. Only slots the user has not set receive the
    // default font, for text and for dimensions alike.
    for (size_t i = 15; i <= 24; ++i) {
        if (!OpzFont[i].TestoImpostato()) OpzFont[i].Testo = lf;
        if (!OpzFont[i].QuoteImpostato()) OpzFont[i].Quote = lf;
    }
    CreaFontFase();
}

void TfrmInputGrafico::CreaFontFase()
{
    // Phase 3 uses OpzFont[18]. Phases outside 0..9 are clamped, so phase 12 would use slot 24.
    const FONT_DISEGNO& r = OpzFont[static_cast<size_t>(15 + std::clamp(Stato.Fase, 0, 9))];
    world_->FontQuote = CreaFont(&r.Quote, r.ColoreQuote);
    world_->FontTesto = CreaFont(&r.Testo, r.ColoreTesto);
}

void TfrmInputGrafico::Ridisegna()
{
    world_->Modo = Stato.Modo;
    world_->TipoDisegno = Stato.Fase;
    area_->Ridisegna();
}

// With dxf null the drawing goes to the canvas only. Otherwise it also goes into the file named by
// *dxf, and a file that cannot be set returns false before anything is drawn.
bool TfrmInputGrafico::Disegna(TCanvas* c, const std::string* dxf)
{
    SetDC(c);
    VS_Dxf d(c);
    if (dxf != nullptr && !d.SetFile(*dxf)) return false;
    d.FontTesto = world_->FontTesto.get();
    d.FontQuote = world_->FontQuote.get();
    DisegnaInput(&d, Stato, ScalaDidascalie());
    // The selected vertices and the current stroke are drawn last, on top of the input.
    SegnaVerticiSelezionati(&d, Stato);
    SegnaTratto(&d, Stato);
    if (dxf != nullptr) return d.CloseDxf();
    return true;
}

// ------------------------------------------------------------------------ outputs

DisegnoEsportabile TfrmInputGrafico::Esportabile()
{
    // Packs the window for copy and export: the area's size, the background, and callbacks that
    // map a canvas and draw onto it. The callbacks capture this, so they are valid only while the
    // window exists.
    DisegnoEsportabile d;
    d.Larghezza = area_->width();
    d.Altezza = area_->height();
    d.Sfondo = sfondo_;
    d.Mappa = [this](TCanvas* c) { SetDC(c); };
    d.Disegna = [this](TCanvas* c, const std::string* dxf) { return Disegna(c, dxf); };
    return d;
}

bool TfrmInputGrafico::CopyToClipBoard() { return CopiaNegliAppunti(Esportabile()); }

void TfrmInputGrafico::btDxfClick() { EsportaDisegno(Esportabile(), FileEsporta); }

// ------------------------------------------------------------------------ captions

void TfrmInputGrafico::btDidaClick()
{
    // The window repaints only if the caption was actually added. The new caption gets the current
    // phase and the dialog font.
    if (AggiungiDidascalia(LDida, NuovaDidascalia(LDida, Stato.Fase, CreaLogFont(&FontDialog, 0)))) Ridisegna();
}

void TfrmInputGrafico::Didascalie1Click()
{
    TfrmElencoDida* f = IstanzaUnica(frmElencoDida, this, LDida, cStatoInput::NomiFasi(), &OpzGInput.Didascalie, 115);
    f->show();
    f->raise();
}

// ------------------------------------------------------------------------ page layout

void TfrmInputGrafico::Impaginadisegno1Click()
{
    // The frame is the world's whole extent, given as minimum x with maximum y and then maximum x
    // with minimum y.
    const TVSRect cornice(cPointR(world_->WXmin, world_->WYmax), cPointR(world_->WXmax, world_->WYmin));
    ImpaginaDisegnoFinestra(kDisegnoInput, Stato.Fase, -1, cornice);
}

void TfrmInputGrafico::btOpzImpClick() { OpzioniImpaginatore(this); }

void TfrmInputGrafico::btPreviewClick()
{
    PreviewImpaginatore(this, [this] { Impaginadisegno1Click(); }, cStatoInput::NomiFasi());
}

void TfrmInputGrafico::DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno)
{
    // The page's surface carries its own mapping: only the phase changes while drawing.
    const int fase = Stato.Fase;
    // The page's Vista chooses the phase, clamped to 0..9. The fonts are rebuilt for that phase
    // and then again for the restored phase, so the window is left as it was.
    Stato.Fase = std::clamp(disegno.Vista, 0, 9);
    CreaFontFase();
    d->FontTesto = world_->FontTesto.get();
    d->FontQuote = world_->FontQuote.get();
    DisegnaInput(d, Stato, ScalaDidascalie());
    Stato.Fase = fase;
    CreaFontFase();
}

// The first argument is unused. A non-zero estensioni means the extents changed, so the world is
// recomputed before the redraw.
void TfrmInputGrafico::Aggiorna(int, int estensioni)
{
    if (estensioni) SetWorld();
    CreaFontFase();
    Ridisegna();
    AggiornaComandi();
}

void TfrmInputGrafico::Evidenzia(const DisegnoSopra& disegno)
{
    // Draws straight onto the area's canvas, over the current picture, without a full repaint.
    TCanvas* c = area_->Canvas();
    SetDC(c);
    {
        VS_Dxf d(c);
        // Numbers and labels in the window's own fonts.
        d.FontTesto = world_->FontTesto.get();
        d.FontQuote = world_->FontQuote.get();
        // The VS_Dxf lives in its own block, so it is destroyed before update schedules the
        // repaint.
        disegno(&d);
    }
    area_->update();
}

void TfrmInputGrafico::SegnaVertice(int a, int b, int segnoA, int segnoB)
{
    Evidenzia([&](VS_Dxf* d) {
        const double s = status.Scala;
        // Indexes out of range, such as -1, are skipped.
        if (a >= 0 && a < Profilo.NPoint()) Profilo.DisegnaPunto(d, s, a, segnoA);
        if (b >= 0 && b < Profilo.NPoint()) Profilo.DisegnaPunto(d, s, b, segnoB);
    });
}

// ------------------------------------------------------------------------ phases and tools

void TfrmInputGrafico::CambiaFase(int fase)
{
    // Stato.CambiaFase reports whether the phase changed. The buttons are resynced either way, so
    // a refused change puts the old phase's button back down.
    const bool cambiata = Stato.CambiaFase(fase);
    // The button group keeps the active phase's button down.
    for (const auto* gruppo : {&kFasi, &kFasiTerreno})
        for (const BottoneFase& b : *gruppo)
            if (b.fase == Stato.Fase && !(b.fase == fiProfilo && !Stato.Piana)) Azione(b.nome)->setChecked(true);
    if (!cambiata) return;
    // Masses, materials and faces drop the active tool. Materials and faces also release the box
    // and polygon selection buttons.
    if (Stato.Fase == fiMassi || Stato.Fase == fiMateriali || Stato.Fase == fiFacce) {
        if (Stato.Fase != fiMassi) {
            Azione("btSelBox")->setChecked(false);
            Azione("btSelPol")->setChecked(false);
        }
        DeselezionaModoAttivo();
    }
    // Any box or polygon in progress and the rubber line are discarded.
    boxAttivo_ = polAttivo_ = false;
    gomma_.Delete();
    // The node and element queries belong to the model phase; its own button keeps them.
    if (Stato.Fase != fiModello) ChiudiInterrogazioni();
    if (Stato.Fase == fiModello) {
        // The main window's model generation, when it is there.
        if (QAction* g = window()->findChild<QAction*>("Generamodello1"); g != nullptr && g->isEnabled())
            g->trigger();
        Azione("btIntNodo")->setChecked(false);
        Azione("btIntEle")->setChecked(false);
        // Clears a query tool left active from an earlier visit to this phase.
        if (Stato.Modo == miIntNodo || Stato.Modo == miIntEle) Stato.Modo = miNessuno;
    }
    Solito();
}

// If the visibility options form is open, it moves to the new phase's font slot. The fonts, the
// commands and the picture then follow the phase.
void TfrmInputGrafico::Solito()
{
    // The selection went with the phase (cStatoInput::CambiaFase).
    if (opzVis_) opzVis_->Aggiorna(&OpzFont[static_cast<size_t>(15 + std::clamp(Stato.Fase, 0, 9))]);
    CreaFontFase();
    AggiornaComandi();
    Ridisegna();
}

void TfrmInputGrafico::Strumento(int modo, bool giu)
{
    // Stato chooses the new mode from the button and its checked state. The buttons are then reset
    // from Stato, so pressing one mode releases the others.
    Stato.Strumento(modo, giu);
    DeselezionaModoAttivo();
}

void TfrmInputGrafico::DeselezionaModoAttivo()
{
    for (const BottoneModo& b : kStrumenti)
        if (b.nome != nullptr && b.modo >= 0) Azione(b.nome)->setChecked(b.modo == Stato.Modo);
    world_->Modo = Stato.Modo;
}

void TfrmInputGrafico::SegnaOpzioni()
{
    // The order matches the option buttons built in CreaBarre.
    const int32_t valori[] = {OpzGInput.Snap, OpzGInput.Griglia, OpzGInput.Numera, OpzGInput.Filla};
    const char* nomi[] = {"btSNAP", "btGRID", "btNUM", "btFILL"};
    for (int k = 0; k < 4; ++k)
        if (QAction* a = Azione(nomi[k])) a->setChecked(valori[k] != 0);
}

void TfrmInputGrafico::OpzioneClick(int quale)
{
    int32_t* campi[] = {&OpzGInput.Snap, &OpzGInput.Griglia, &OpzGInput.Numera, &OpzGInput.Filla};
    const char* nomi[] = {"btSNAP", "btGRID", "btNUM", "btFILL"};
    if (quale < 0 || quale > 3) return;
    *campi[quale] = *campi[quale] ? 0 : 1;
    // The button shows the toggled value, and the drawing follows it at once.
    Azione(nomi[quale])->setChecked(*campi[quale] != 0);
    CreaFontFase();
    Ridisegna();
}

void TfrmInputGrafico::btSelAllClick()
{
    Stato.SelezionaTutto();
    Ridisegna();
}

void TfrmInputGrafico::btDeselezionaClick()
{
    Stato.Deseleziona();
    Ridisegna();
}

void TfrmInputGrafico::btGrigliaClick()
{
    // Built on first use, with SegnaOpzioni as its callback, so the SNAP, GRID, NUM and FILL
    // buttons follow its checkboxes.
    if (!griglia_) griglia_ = new TfrmGriglia(this, [this] { SegnaOpzioni(); });
    griglia_->show();
    griglia_->raise();
}

void TfrmInputGrafico::CloseWindows()
{
    if (griglia_) griglia_->close();
    ChiudiInterrogazioni();
}

void TfrmInputGrafico::ChiudiInterrogazioni()
{
    if (frmNodo != nullptr) frmNodo->close();
    if (frmInterrogaElemento != nullptr) frmInterrogaElemento->close();
}

void TfrmInputGrafico::ScalaProfiloClick()
{
    TfrmScalaProfilo* f = IstanzaUnica(frmScalaProfilo, this);
    f->show();
    f->raise();
}

void TfrmInputGrafico::btFiltroClick()
{
    if (!opzVis_) {
        frmOpzVisualizzazione =
            new TfrmOpzVisualizzazione(this, this, &OpzFont[static_cast<size_t>(15 + std::clamp(Stato.Fase, 0, 9))], 0, 9);
        opzVis_ = frmOpzVisualizzazione;
    }
    opzVis_->show();
    opzVis_->raise();
}

void TfrmInputGrafico::SetSfondo(TColor c)
{
    // The background is also kept for exports through Esportabile.
    sfondo_ = c;
    area_->SetSfondo(c);
    Ridisegna();
}

void TfrmInputGrafico::ApriElenco()
{
    const IdFinestra id = ElencoFase(Stato.Fase, Stato.Piana);
    if (id == IdFinestra::Numero || !FinestraRegistrata(id)) return;
    // One cached form per list kind, indexed by IdFinestra. The QPointer becomes null when its
    // form is destroyed, and the form is then rebuilt on the next request.
    QPointer<QWidget>& w = elenchi_[static_cast<size_t>(id)];
    // The form is parented to the top-level window. A factory that returns null leaves nothing to
    // show.
    if (!w) w = FabbricaFinestra(id)(window());
    if (!w) return;
    w->show();
    w->raise();
}

// ------------------------------------------------------------------------ mouse and keys

TPoint TfrmInputGrafico::Logico(QPoint p)
{
    TCanvas* c = area_->Canvas();
    SetDC(c);
    // Converts device coordinates to logical ones through the canvas mapping set by SetDC.
    return c->DPtoLP(TPoint{p.x(), p.y()});
}

void TfrmInputGrafico::BandaBox()
{
    TCanvas* c = area_->Canvas();
    SetDC(c);
    // R2_NOT inverts pixels, so drawing the same rectangle twice restores the picture. MouseMosso
    // relies on this to erase the old band before it draws the new one. The brush is cleared so
    // only the outline is drawn, then restored.
    const int rop = c->SetROP2(R2_NOT);
    const TBrushStyle stile = c->Brush->Style;
    c->Brush->Style = bsClear;
    c->Rectangle(box1_.x, box1_.y, box2_.x, box2_.y);
    c->Brush->Style = stile;
    c->SetROP2(rop);
    area_->update();
}

void TfrmInputGrafico::BandaPoligono()
{
    // With no vertex yet there is no band to draw.
    if (selPol_.NPoint() == 0) return;
    TCanvas* c = area_->Canvas();
    SetDC(c);
    const int rop = c->SetROP2(R2_NOT);
    VS_Dxf d(c);
    // The band runs from the last vertex to the moving point click_.
    d.Line(selPol_[selPol_.NPoint() - 1], click_, status.Scala);
    c->SetROP2(rop);
    area_->update();
}

void TfrmInputGrafico::ApplicaPoligono()
{
    Stato.SelezionaPoligono(selPol_);
    NotificaMain(NOTIFY_REDRAW);
    Ridisegna();
}

void TfrmInputGrafico::SelezionaPoligono()
{
    // The first click starts a new polygon and sets the drag reference.
    if (!polAttivo_) {
        trascina_ = click_;
        polAttivo_ = true;
        selPol_ = cPoligono();
    }
    // A click within 0.001 of closing the polygon ends it. Otherwise the partial polygon is
    // redrawn in 0x0000FF, red in the TColor layout, and the selection waits for more clicks.
    const int chiuso = selPol_.Closed(click_, 0.001);
    TCanvas* c = area_->Canvas();
    SetDC(c);
    VS_Dxf d(c);
    SetPen(&d, 0x0000FF, psSolid, 0, 0);
    if (!chiuso) {
        selPol_.DisegnaC(&d, status.Scala);
        SetPen(&d, clBlack, psSolid, 0, 0);
        area_->update();
        return;
    }
    SetBrush(&d, clWhite, bsClear, 0);
    selPol_.DisegnaContorno(&d, status.Scala);
    SetPen(&d, clBlack, psSolid, 0, 0);
    // The polygon is finished, so the next click starts a new one.
    polAttivo_ = false;
    ApplicaPoligono();
}

void TfrmInputGrafico::MousePremuto(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    // Any button other than middle or right counts as left.
    const TMouseButton b = e->button() == Qt::MiddleButton ? mbMiddle
                           : e->button() == Qt::RightButton ? mbRight
                                                            : mbLeft;
    const TPoint p = Logico(q);
    // A press taken by zoom or pan ends here.
    if (world_->InitMoveZoom(b, q.x(), q.y())) return;
    world_->PuntoTrascina = p;
    if (OpzGInput.Didascalie && b == mbLeft) {
        // A double click edits the caption under the point, a press on one starts dragging it.
        bool ridisegna = false;
        if (dida_.Premi(area_->Canvas(), LDida, Stato.Fase, p, e->type() == QEvent::MouseButtonDblClick, ridisegna)) {
            if (ridisegna) Ridisegna();
            return;
        }
    }
    // A right click opens the popup, except during insertion, where it ends the line.
    if (b == mbRight && Stato.Modo != miInserisci) {
        popup_->popup(e->globalPosition().toPoint());
        return;
    }
    const double s = status.Scala;
    // click_ is in model units: logical 1250 with Scala 100 gives 12.5.
    click_ = cPointR(p.x / s, p.y / s);
    if (Stato.Modo == miInserisci) {
        Inserimento(b);
        return;
    }
    // Apart from insertion, the tools respond only to the left button.
    if (b != mbLeft) return;
    switch (Stato.Modo) {
    case miSposta: Spostamento(); break;
    case miCancella:
        CancellaClick(Stato, click_, OpzGInput.Tolleranza);
        DopoModifica();
        break;
    case miSpezza:
        SpezzaClick(Stato, click_, OpzGInput.Tolleranza);
        DopoModifica();
        break;
    case miIntNodo: InterrogaNodo(); break;
    case miIntEle: InterrogaElemento(); break;
    case miSelSingolo:
        Stato.SelezioneSingola(click_, OpzGInput.Tolleranza);
        Ridisegna();
        break;
    case miSelBox:
        boxAttivo_ = true;
        selPol_ = cPoligono();
        // Both box corners start at the press point, back in logical units and truncated to
        // integers.
        box1_ = box2_ = TPoint{static_cast<int>(click_.x * s), static_cast<int>(click_.y * s)};
        break;
    case miSelPol: SelezionaPoligono(); break;
    default: break;
    }
}

void TfrmInputGrafico::MouseMosso(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    const TPoint p = Logico(q);
    const double s = status.Scala;
    // The coordinates are updated on every move, before any drag handling returns.
    panel1_->setText(QString("X = %1;  Y = %2")
                         .arg(ToQString(ToStrUM(p.x / 100.0, LUNG1, 2)), ToQString(ToStrUM(p.y / 100.0, LUNG1, 2))));
    // A zoom or pan drag comes first, then a caption drag, then the box band. The first one that
    // takes the move ends the handler.
    if (world_->MoveZoom(q.x(), q.y(), p)) {
        area_->update();
        return;
    }
    if (dida_.Muovi(area_->Canvas(), LDida, p)) {
        area_->update();
        return;
    }
    if (boxAttivo_) {
        BandaBox();
        // Erases the old band, moves the corner, then draws the new band.
        box2_ = p;
        BandaBox();
        return;
    }
    const cPointR w(p.x / s, p.y / s);
    if (Stato.Modo == miInserisci) {
        ActionMoveInsLinea(w);
        return;
    }
    if (spostando_) {
        ActionMoveVertex(e->modifiers(), w);
        return;
    }
    if (polAttivo_) {
        BandaPoligono();
        // click_ moves by the pointer's displacement since the last move, in model units. For
        // example, trascina_ (2,3) to w (2.5,3) moves click_ by 0.5 in x.
        click_ = click_ + (w - trascina_);
        BandaPoligono();
        trascina_ = w;
    }
}

void TfrmInputGrafico::MouseRilasciato(QMouseEvent* e)
{
    const TPoint p = Logico(e->position().toPoint());
    // The pan button's state is passed to EndMoveZoom when a zoom or pan drag ends.
    if (world_->EndMoveZoom(Azione("btPan")->isChecked(), p)) {
        area_->update();
        return;
    }
    if (dida_.Rilascia(LDida, p)) {
        Ridisegna();
        return;
    }
    if (spostando_) {
        const double s = status.Scala;
        ActionEndMove(e->modifiers(), cPointR(p.x / s, p.y / s));
        return;
    }
    if (boxAttivo_) {
        boxAttivo_ = false;
        // Erases the last band. The box then becomes a polygon in model units and applies the
        // selection.
        BandaBox();
        box2_ = p;
        const double s = status.Scala;
        selPol_ = cPoligono(cPointR(box1_.x / s, box1_.y / s), cPointR(box2_.x / s, box2_.y / s));
        ApplicaPoligono();
    }
}

void TfrmInputGrafico::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        // Escape drops an insertion or polygon selection in progress, and the repaint clears its
        // bands. The key is consumed in every mode.
        if (Stato.Modo == miInserisci) {
            gomma_.Delete();
            chiusura_ = cPoligono();
            Ridisegna();
        } else if (Stato.Modo == miSelPol) {
            selPol_ = cPoligono();
            polAttivo_ = false;
            Ridisegna();
        }
        return;
    case Qt::Key_Insert:
        // Ctrl+Insert copies the image, just like Ctrl+C.
        if (e->modifiers() & Qt::ControlModifier) {
            CopyToClipBoard();
            return;
        }
        break;
    default:
        // Other keys may move the view. Keys that are not handled go on to the base class.
        if (TastoNavigazione(e, *world_, [this] { SetWorld(); })) return;
        break;
    }
    QWidget::keyPressEvent(e);
}

void TfrmInputGrafico::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show maximizes the MDI frame, so a size the user chooses later is kept.
    if (ingrandito_) return;
    ingrandito_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWindowTitle("Input grafico");
        sub->showMaximized();
    }
}

void TfrmInputGrafico::closeEvent(QCloseEvent* e)
{
    // Closes the child forms, clears the rubber line and withdraws the registrations before the
    // base close.
    CloseWindows();
    if (opzVis_) opzVis_->close();
    gomma_.Delete();
    if (!Stato.Piana) Profilo3D.Selected(0, -1);
    if (frmInputGrafico == this) frmInputGrafico = nullptr;
    RitiraServizi(this);
    RimuoviSorgenteImpaginazione(this);
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------------ editing tools

void TfrmInputGrafico::CreaEditori()
{
    // A dialog counts as confirmed unless it was rejected.
    auto esegui = [](QDialog& d) { return EseguiModale(d) != QDialog::Rejected; };
    // Each editor builds its modal dialog on the stack around the object being edited. The model
    // code calls these editors through Editori, with no reference to the window.
    Editori.Posizione = [this, esegui](cPosizione& p, int* sw) {
        TfrmPosizioneMasso d(this, p, 0, sw);
        return esegui(d);
    };
    Editori.Barriera = [this, esegui](cBarriera& b, int* sw) {
        TfrmBarriera d(this, b, sw);
        return esegui(d);
    };
    Editori.Barriera3D = [this, esegui](cBarriera3D& b) {
        TfrmBarriera3D d(this, &b);
        return esegui(d);
    };
    Editori.CurvaLivello = [this, esegui](cCurvaLivello& c, int* sw) {
        TfrmPuntiCurvaLivello d(this, &c, sw);
        return esegui(d);
    };
    Editori.LineaVincolo = [this, esegui](cPolilinea& l) {
        TfrmPuntiLineaVincolo d(this, &l);
        return esegui(d);
    };
    Editori.Proprieta = [this, esegui](int& m, cPoligono* pol, int* sw) {
        TfrmProprieta d(this, &m, pol, sw);
        return esegui(d);
    };
    Editori.Punto3D = [this, esegui](cPoint3D& p, int* sw) {
        TfrmModPunto3D d(this, p, sw);
        return esegui(d);
    };
    Editori.CopiaTrasla = [this, esegui](cPoint3D& v, int& azione, int& numero) {
        TfrmCopiaTrasla d(this, &v, &azione, &numero, Stato.Piana, Stato.Fase);
        return esegui(d);
    };
    Editori.Messaggio = [](const std::string& m) { VSShowMessage(m); };
    // Answering yes returns true.
    Editori.Conferma = [](const std::string& m) { return VSMessageBox(m, VS_MB_YESNO, "") == VS_IDYES; };
}

void TfrmInputGrafico::DopoModifica()
{
    // The open list of the edited kind shows the change.
    switch (Stato.Fase) {
    case fiProfilo:
        if (frmProfilo != nullptr) frmProfilo->Aggiorna();
        break;
    case fiPunti:
        if (frmElencoPunti != nullptr) frmElencoPunti->Aggiorna();
        break;
    case fiCurveLivello:
        if (frmElencoCurveLivello != nullptr) frmElencoCurveLivello->Aggiorna();
        break;
    case fiLineeVincolo:
        if (frmElencoLineeVincolo != nullptr) frmElencoLineeVincolo->Aggiorna();
        break;
    case fiMassi:
        if (frmElencoPosMassi != nullptr) frmElencoPosMassi->Aggiorna();
        break;
    case fiBarriere:
        // Barriers and materials have separate lists for planar and 3D projects. For materials,
        // only the 3D list is refreshed.
        if (Stato.Piana && frmElencoBarriere != nullptr) frmElencoBarriere->Aggiorna();
        if (!Stato.Piana && frmElencoBarriere3D != nullptr) frmElencoBarriere3D->Aggiorna();
        break;
    case fiMateriali:
        if (!Stato.Piana && frmElencoPolMat != nullptr) frmElencoPolMat->Aggiorna();
        break;
    default: break;
    }
    Ridisegna();
    AggiornaComandi();
}

void TfrmInputGrafico::btInserisciClick(bool giu)
{
    // Stato decides whether insertion is on. The rubber line and the closing polygon start empty
    // every time.
    Stato.Strumento(miInserisci, giu);
    DeselezionaModoAttivo();
    gomma_.Delete();
    chiusura_ = cPoligono();
    // For masses, the grid/polygon menu pops up at the button, or at the cursor when the button's
    // widget is not found.
    if (Stato.Fase == fiMassi && Stato.Modo == miInserisci) {
        QWidget* b = barraStrumenti_->widgetForAction(Azione("btInserisci"));
        menuInserimento_->popup(b != nullptr ? b->mapToGlobal(QPoint(0, 0)) : QCursor::pos());
    }
    // Generated level curves need a model, so with no elements only a message is shown. The dialog
    // starts from a minimum of 0, a step of 20 and 5 curves, and may change them.
    if (Stato.Fase == fiCurveGenerate) {
        if (Profilo3D.NElementi() == 0) {
            VSShowMessage("Non è possibile costruire le curve di livello.\nGenerare prima il modello.");
            return;
        }
        double minima = 0.0, passo = 20.0;
        int n = 5;
        TfrmOpzGenCL d(nullptr, minima, passo, n);
        if (EseguiModale(d) == QDialog::Rejected) return;
        GeneraCurveLivello(minima, passo, n, MeterPrincipale(this));
        NotificaMain(NOTIFY_MODIFIED);
        Ridisegna();
    }
}

void TfrmInputGrafico::Griglia1Click()
{
    Stato.InserimentoGriglia = 1;
    menuInserimento_->findChild<QAction*>("Griglia1")->setChecked(true);
    menuInserimento_->findChild<QAction*>("Poligono1")->setChecked(false);
}

void TfrmInputGrafico::Poligono1Click()
{
    Stato.InserimentoGriglia = 0;
    menuInserimento_->findChild<QAction*>("Griglia1")->setChecked(false);
    menuInserimento_->findChild<QAction*>("Poligono1")->setChecked(true);
}

void TfrmInputGrafico::LineaGomma()
{
    if (gomma_.NPoint() == 0) return;
    TCanvas* c = area_->Canvas();
    SetDC(c);
    const int rop = c->SetROP2(R2_NOT);
    VS_Dxf d(c);
    SetPen(&d, clBlack, psSolid, 0, 0);
    d.Line(static_cast<const cPolilinea&>(gomma_)[gomma_.NPoint() - 1], click_, status.Scala);
    c->SetROP2(rop);
    area_->update();
}

void TfrmInputGrafico::DisegnaGomma()
{
    TCanvas* c = area_->Canvas();
    SetDC(c);
    VS_Dxf d(c);
    SetPen(&d, clBlack, psSolid, 0, 0);
    gomma_.Disegna(&d, status.Scala);
    area_->update();
}

void TfrmInputGrafico::Inserimento(int b)
{
    const bool piana = Stato.Piana;
    // Masses in grid mode are inserted with a left click only, at the unsnapped point.
    if (Stato.Fase == fiMassi && Stato.InserimentoGriglia == 1) {
        if (b != mbLeft) return;
        if (piana) InserisciPosizioneMassoGriglia(click_, Editori);
        else InserisciPosizioneMassoGriglia3D(click_, Editori);
        DopoModifica();
        return;
    }
    // Every other insertion snaps click_ first, using OpzGInput and the extents' minimum.
    PuntoToSnap(click_, OpzGInput, Est.Min);
    if (piana && Stato.Fase == fiProfilo) {
        // For profile points a right click ends the line. Result 2 leaves insertion mode, and
        // result 0 redraws the rubber line.
        const int r = InserisciPuntoProfilo(gomma_, click_, b == mbRight, Editori);
        trascina_ = click_;
        if (r == 2) {
            Stato.Strumento(miInserisci, false);
            DeselezionaModoAttivo();
            DopoModifica();
        } else if (r == 0) {
            DisegnaGomma();
        }
        return;
    }
    // With Geometria 0, each left click inserts a point or a barrier at once.
    if (Stato.Geometria == 0) {
        if (b != mbLeft) return;
        if (Stato.Fase == fiPunti) InserisciPuntoPianoQuotato(click_);
        else if (Stato.Fase == fiBarriere) InserisciBarriera(click_, Editori);
        else return;
        DopoModifica();
        return;
    }
    // The rubber line of the last mouse move goes: its end is the drag reference.
    const cPointR fine = click_;
    click_ = trascina_;
    if (gomma_.NPoint() > 0) LineaGomma();
    click_ = fine;
    if (b == mbRight) {
        TerminaInserimento();
        return;
    }
    gomma_.AddF(click_);
    DisegnaGomma();
    trascina_ = click_;
    // With Geometria 2, a click that closes chiusura_ within 0.001 ends the line, and the line is
    // replaced by chiusura_'s points.
    if (Stato.Geometria == 2) {
        if (gomma_.NPoint() == 1) chiusura_ = cPoligono();
        if (chiusura_.Closed(click_, 0.001)) {
            cPolilinea chiusa;
            for (int k = 0; k < chiusura_.NPoint(); ++k) chiusa.AddF(chiusura_[k]);
            gomma_ = chiusa;
            TerminaInserimento();
        }
    }
}

void TfrmInputGrafico::ActionMoveInsLinea(cPointR w)
{
    if (gomma_.NPoint() == 0) return;
    LineaGomma();
    // Moves the rubber end by the pointer's displacement, erasing the old segment and drawing the
    // new one.
    click_ = click_ + (w - trascina_);
    LineaGomma();
    trascina_ = w;
}

void TfrmInputGrafico::TerminaInserimento()
{
    // The line is copied before the rubber line is cleared, so TerminaLinea gets the points while
    // the window's own line is already empty.
    const cPolilinea linea = gomma_;
    gomma_.Delete();
    chiusura_ = cPoligono();
    TerminaLinea(Stato, linea, Editori);
    DopoModifica();
}

void TfrmInputGrafico::Ortogonale(Qt::KeyboardModifiers m, cPointR& w) const
{
    // Shift locks the move to the axis with the larger displacement. From click_ (0,0) to (5,2), y
    // is set back to 0.
    if (!(m & Qt::ShiftModifier)) return;
    if (std::abs(w.x - click_.x) > std::abs(w.y - click_.y)) w.y = click_.y;
    else w.x = click_.x;
}

void TfrmInputGrafico::Spostamento()
{
    cPointR c = click_;
    // PrendiOggetto may move c onto the grabbed object. click_, the drag reference and the start
    // point prima_ all take that value.
    spostando_ = PrendiOggetto(Stato, c, OpzGInput.Tolleranza);
    click_ = trascina_ = prima_ = c;
}

void TfrmInputGrafico::ActionMoveVertex(Qt::KeyboardModifiers m, cPointR w)
{
    // A negative Vertice means nothing was grabbed, so nothing moves.
    if (Stato.Vertice < 0) return;
    Ortogonale(m, w);
    // Each call moves by the step since the last event, so the steps add up to the whole drag.
    SpostaOggetto(Stato, w - trascina_);
    trascina_ = w;
    Ridisegna();
}

void TfrmInputGrafico::ActionEndMove(Qt::KeyboardModifiers m, cPointR w)
{
    spostando_ = false;
    // The final point is snapped and constrained. FineSpostamento gets the last step and the start
    // point prima_.
    PuntoToSnap(w, OpzGInput, Est.Min);
    Ortogonale(m, w);
    FineSpostamento(Stato, w - trascina_, prima_);
    DopoModifica();
}

void TfrmInputGrafico::btCancellaClick(bool giu)
{
    // With nothing selected the button toggles the delete mode. With a selection it deletes the
    // selection at once and releases the button.
    if (!CiSonoSelezionati(Stato)) {
        Stato.Strumento(miCancella, giu);
        DeselezionaModoAttivo();
        return;
    }
    Azione("btCancella")->setChecked(false);
    if (Stato.Modo == miCancella) Stato.Modo = miNessuno;
    CancellaSelezione(Stato, Editori);
    DopoModifica();
}

void TfrmInputGrafico::btModificaClick()
{
    ModificaSelezione(Stato, Editori);
    DopoModifica();
}

void TfrmInputGrafico::btCopiaClick()
{
    CopiaTraslaSelezione(Stato, Editori);
    DopoModifica();
}

void TfrmInputGrafico::Specchiaprofilo1Click()
{
    // Mirroring and inverting apply to planar profiles only.
    if (!Stato.Piana) return;
    SpecchiaProfilo();
    DopoModifica();
}

void TfrmInputGrafico::Invertiprofilo1Click()
{
    if (!Stato.Piana) return;
    InvertiProfilo();
    DopoModifica();
}

void TfrmInputGrafico::InterrogaNodo()
{
    // A point far from every node does nothing. The form reads nodo_ through a pointer, so nodo_
    // is set before the form is updated or created.
    const int n = Profilo3D.GetNodo(click_);
    if (n < 0) return;
    nodo_ = n;
    if (frmNodo != nullptr) frmNodo->Aggiorna(n);
    else frmNodo = new TfrmNodo(this, &nodo_);
    frmNodo->show();
}

void TfrmInputGrafico::InterrogaElemento()
{
    // The element query works in the same way as the node query, through elemento_.
    const int e = Profilo3D.GetElemento(click_);
    if (e < 0) return;
    elemento_ = e;
    if (frmInterrogaElemento != nullptr) frmInterrogaElemento->Aggiorna(e);
    else frmInterrogaElemento = new TfrmInterrogaElemento(this, &elemento_);
    frmInterrogaElemento->show();
}
