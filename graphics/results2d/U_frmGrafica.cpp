/*
 * Shows the results of a rockfall analysis: a drawing area surrounded by bars whose enabled and
 * checked states are derived from the cStatoGrafica member Stato. Handlers change Stato first,
 * then call AggiornaComandi to sync the bars and Ridisegna to repaint. Each drawing goes through
 * SetDC and DisegnaGrafica, on the screen, an image, a DXF file or a page of the layout. SetWorld
 * refits the world from AngoliMondo and from the measured size of the texts. The window also moves
 * a block along the trajectories on a timer, drags captions and the 3D legend, edits sampling
 * sections and registers itself with the main window for its whole life.
 */
#include "graphics/results2d/U_frmGrafica.h"

#include "graphics/common/U_AzioniBarra.h"
#include "drawing/U_Didascalia.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_FontDisegno.h"
#include "drawing/U_World.h"
#include "forms/results/U_FinestreRisultati.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmGestioneMoto.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmValNum.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "graphics/captions/U_DidascalieFinestra.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/layout/U_ComandiImpaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "graphics/results2d/U_DisegnoGrafica.h"
#include "graphics/results2d/U_frmOpzVisDiag.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Posizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_CanvasIngombro.h"
#include "platform/U_Jpeg.h"
#include "platform/U_Messaggi.h"
#include "platform/U_MetafileCanvas.h"
#include "platform/U_Notifica.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>

// The one results window. It is set by the registered factory and cleared on close or destruction,
// but only while it still points to this window.
TfrmGrafica* frmGrafica = nullptr;

namespace {

// Action names indexed by view number. There are eight, so the motion view (8) has no button and
// its index must be checked before use, as AggiornaComandi does.
constexpr const char* kViste[] = {"btGeometria", "btTraiettorie", "btEnergiaCinetica", "btAltezzeMassime",
                                  "btEnergiaTotale", "btVelocita", "btFlusso", "btPosMassi"};

// A trajectory the 2D animation can follow: it has arcs of the project's kind.
bool Animabile2D(const cTraiettoria& t) { return Des.IsAnalisiPiana() ? t.N2D() > 0 : t.N3D() > 0; }

} // namespace

// The order matters. AggiornaFatti fills the project facts that Stato.Inizia keeps, and area_ must
// exist before CreaBarre puts it into the layout.
TfrmGrafica::TfrmGrafica(QWidget* owner) : QWidget(owner), world_(std::make_unique<WORLD>())
{
    setObjectName("frmGrafica");
    setWindowTitle("Grafica");
    setAttribute(Qt::WA_DeleteOnClose);
    AggiornaFatti();
    Stato.Inizia(Des.IsAnalisiPiana() != 0);

    area_ = new TAreaImmagine(this);
    area_->setObjectName("AreaDisegno");
    area_->SetSfondo(OpzGOutput.ColoreSfondo);
    area_->setMinimumSize(200, 150);
    CreaBarre();

    world_->SetFormA(area_);
    // The screen paint draws without a DXF file.
    area_->Disegnatore = [this](TCanvas* c) { Disegna(c, nullptr); };
    area_->Ridimensionato = [this] { world_->Resize(); };
    area_->MousePremuto = [this](QMouseEvent* e) { MousePremuto(e); };
    area_->DoppioClic = [this](QMouseEvent* e) {
        // On a caption: its editor (an empty text removes it); elsewhere a single click.
        const TPoint l = Logico(e->position().toPoint());
        // Only a left double click can hit a caption. GetDidascalia returns the index of the
        // caption under the point, or a negative value.
        int k = LDidascalia.count > 0 && e->button() == Qt::LeftButton
                    ? GetDidascalia(l, Stato.Vista, LDidascalia, -1, 0)
                    : -1;
        if (k < 0) {
            MousePremuto(e);
            return;
        }
        trascinaDida_ = false;
        // The project counts as modified only when the editor reports a change.
        if (ModificaDidascalia(&LDidascalia, k, 116, -1)) NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
        if (frmElencoDida) frmElencoDida->Aggiorna();
        Ridisegna();
    };
    area_->MouseMosso = [this](QMouseEvent* e) { MouseMosso(e); };
    area_->MouseRilasciato = [this](QMouseEvent* e) { MouseRilasciato(e); };
    // Wheel up or still zooms one way (argument 1) and wheel down the other (0).
    area_->Rotella = [this](QWheelEvent* e) { world_->Zoom(e->angleDelta().y() >= 0 ? 1 : 0); };

    MostraBande();
    SetPanelTraiettoria();
    // The first fit sets the world corners, which InitFont needs to size the default fonts.
    SetWorld();
    InitFont(0);
    // Once more with the fonts, which the drawing's labels take their size from.
    SetWorld();
    // The interval is only the initial one; AvviaMoto and ImpostaPasso replace it from the motion
    // settings.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Each registration here is undone by closeEvent and again by the destructor.
    OffriServizi(this);
    RegistraSorgenteDisegni(this);
    RegistraGraficaRisultati(this);
    RegistraSorgenteImpaginazione(kDisegnoRisultati, this);
    RegistraNomiViste(kDisegnoRisultati, cStatoGrafica::NomiViste());
    AggiornaComandi();
}

// With WA_DeleteOnClose the destructor runs after closeEvent. The checks for frmGrafica and for
// the drawing source clear them only if they still point to this window.
TfrmGrafica::~TfrmGrafica()
{
    StaccaGraficaRisultati(this);
    if (frmGrafica == this) frmGrafica = nullptr;
    RitiraServizi(this);
    if (SorgenteDisegni() == this) RegistraSorgenteDisegni(nullptr);
    RimuoviSorgenteImpaginazione(this);
}

QAction* TfrmGrafica::NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                                 bool checkable)
{
    return NuovaAzioneBarra(this, barra, nome, testo, hint, checkable);
}

// Finds an action by object name among the children. abilita in AggiornaComandi skips a name that
// is not found.
QAction* TfrmGrafica::Azione(const char* nome) const { return findChild<QAction*>(nome); }

// CreaBandaDestra sets bandaDestra_ before the two vertical bars use it as their parent.
void TfrmGrafica::CreaBarre()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreaBarraViste());

    // Middle: the drawing and the right band.
    auto* centro = new QHBoxLayout;
    centro->setSpacing(0);
    centro->addWidget(area_, 1);
    centro->addWidget(CreaBandaDestra());
    layout->addLayout(centro, 1);

    // Bottom: navigation and outputs, then the trajectories.
    auto* basso = new QHBoxLayout;
    basso->setSpacing(0);
    basso->addWidget(CreaBarraBasso());
    basso->addWidget(CreaBarraTraiettorie());
    basso->addStretch(1);
    layout->addLayout(basso);

    CreaPopup();
}

// The buttons are added in bar order, while the arrays are indexed by view number. This keeps
// name, text and hint matched to each view whatever the order on the bar.
QToolBar* TfrmGrafica::CreaBarraViste()
{
    barraViste_ = new QToolBar(this);
    barraViste_->setObjectName("ToolBarR");
    barraViste_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* gruppo = new QActionGroup(this);
    const char* testi[] = {"Geometria", "Traiettorie", "En. cinetica", "Altezza", "En. totale", "Velocità",
                           "Flusso", "Arrivo massi"};
    const char* hint[] = {"Geometria", "Traiettorie", "Energia cinetica", "Altezza sul piano campagna",
                          "Energia totale", "Velocità massime", "Flusso", "Posizione arrivo massi"};
    // Order of the bar: geometry, trajectories, height, velocity, kinetic energy, total energy,
    // flow, arrivals.
    for (int v : {vgGeometria, vgTraiettorie, vgAltezza, vgVelocita, vgEnergiaCinetica, vgEnergiaTotale, vgFlusso,
                  vgArrivoMassi}) {
        QAction* a = NuovaAzione(barraViste_, kViste[v], QString::fromUtf8(testi[v]), QString::fromUtf8(hint[v]), true);
        gruppo->addAction(a);
        // Every view button goes through CambiaVista, which may refuse the change and re-sync the
        // checks.
        connect(a, &QAction::triggered, this, [this, v] { CambiaVista(v); });
    }
    // This matches the initial Stato.Vista (geometry).
    Azione("btGeometria")->setChecked(true);
    barraViste_->addSeparator();
    connect(NuovaAzione(barraViste_, "btInterroga", "Valore progetto", "Calcola valore di progetto", true),
            &QAction::triggered, this, [this] {
                Stato.ClickInterroga();
                AggiornaComandi();
            });
    barraViste_->addSeparator();
    connect(NuovaAzione(barraViste_, "btOpzVisDiag", "Opzioni", "Opzioni visualizzazione diagrammi", false),
            &QAction::triggered, this, &TfrmGrafica::btOpzVisDiagClick);
    return barraViste_;
}

QWidget* TfrmGrafica::CreaBandaDestra()
{
    bandaDestra_ = new QWidget(this);
    bandaDestra_->setObjectName("CoolBar1");
    auto* lb = new QVBoxLayout(bandaDestra_);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(CreaBarraMappe());
    lb->addWidget(CreaBarraCurve());
    lb->addStretch(1);
    return bandaDestra_;
}

QToolBar* TfrmGrafica::CreaBarraMappe()
{
    toolBar1_ = new QToolBar(bandaDestra_);
    toolBar1_->setObjectName("ToolBar1");
    toolBar1_->setOrientation(Qt::Vertical);
    toolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The map of the elements or of the sampling sections.
    auto* gMappa = new QActionGroup(this);
    // Elements and sections are exclusive in one group, matching TipoMappa 0 and 1.
    QAction* a = NuovaAzione(toolBar1_, "btMappa", "Elementi", "Risultati elementi", true);
    a->setChecked(true);
    gMappa->addAction(a);
    connect(a, &QAction::triggered, this, [this] {
        Stato.TipoMappa = 0;
        AggiornaComandi();
        Ridisegna();
    });
    a = NuovaAzione(toolBar1_, "btSezCamp", "Sezioni", "Risultati sezioni di campionatura", true);
    gMappa->addAction(a);
    connect(a, &QAction::triggered, this, [this] {
        Stato.TipoMappa = 1;
        AggiornaComandi();
        Ridisegna();
    });
    toolBar1_->addSeparator();
    // The statistic of the map.
    auto* gStat = new QActionGroup(this);
    const char* nomiStat[] = {"btMAX", "btMED", "btSCARTO", "btMEL", "btSEL"};
    const char* testiStat[] = {"Max", "Medi", "SQM", "MEL", "SEL"};
    const char* hintStat[] = {"Valori massimi", "Valori medi", "Scarto quadratico medio", "Valori MEL", "Valori SEL"};
    // k is also the value of Stato.Statistica: 0 max, 1 mean, 2 SQM, 3 MEL, 4 SEL.
    for (int k = 0; k < 5; ++k) {
        a = NuovaAzione(toolBar1_, nomiStat[k], testiStat[k], hintStat[k], true);
        gStat->addAction(a);
        connect(a, &QAction::triggered, this, [this, k] {
            Stato.Statistica = k;
            AggiornaComandi();
            Ridisegna();
        });
    }
    Azione("btMAX")->setChecked(true);
    toolBar1_->addSeparator();
    // The sampling-section tables come with the result windows.
    connect(NuovaAzione(toolBar1_, "btElencoSezCamp", "Elenco", "Elenco sezioni di campionatura", false),
            &QAction::triggered, this, [this] { btElencoSezCampClick(); });
    toolBar1_->addSeparator();
    connect(NuovaAzione(toolBar1_, "btDelSezCamp", "Cancella", "Cancella sezione di campionatura", true),
            &QAction::triggered, this, [this] {
                Stato.ClickCancellaSezione();
                AggiornaComandi();
            });
    connect(NuovaAzione(toolBar1_, "btInsSezCamp", "Inserisci", "Inserisci sezione di campionatura", true),
            &QAction::triggered, this, [this] {
                Stato.ClickInserisciSezione();
                AggiornaComandi();
            });
    return toolBar1_;
}

QToolBar* TfrmGrafica::CreaBarraCurve()
{
    toolBar2_ = new QToolBar(bandaDestra_);
    toolBar2_->setObjectName("ToolBar2");
    toolBar2_->setOrientation(Qt::Vertical);
    toolBar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each 2D curve button writes its own flag in Stato through a pointer to member, and also
    // records the statistic of that curve.
    struct Curva {
        const char* nome;
        const char* testo;
        const char* hint;
        bool cStatoGrafica::*campo;
        int statistica;
    };
    for (const Curva& c : {Curva{"max2D", "Max", "Valori massimi", &cStatoGrafica::Max2D, 0},
                           Curva{"btMEL2D", "MEL", "MEL", &cStatoGrafica::MEL2D, 3},
                           Curva{"btSEL2D", "SEL", "SEL", &cStatoGrafica::SEL2D, 4}}) {
        QAction* a = NuovaAzione(toolBar2_, c.nome, c.testo, c.hint, true);
        // The initial check is set before connecting, so it does not run the handler.
        a->setChecked(Stato.*c.campo);
        // This uses toggled, so turning a curve off also runs the handler. The last curve toggled,
        // on or off, decides Stato.Statistica.
        connect(a, &QAction::toggled, this, [this, c](bool giu) {
            Stato.*c.campo = giu;
            Stato.Statistica = c.statistica;
            Ridisegna();
        });
    }
    toolBar2_->addSeparator();
    // The numeric-values table comes with the result windows.
    connect(NuovaAzione(toolBar2_, "ToolButton8", "Valori", "Valori numerici", false), &QAction::triggered, this,
            [this] { ToolButton8Click(); });
    return toolBar2_;
}

QToolBar* TfrmGrafica::CreaBarraBasso()
{
    barraBasso_ = new QToolBar(this);
    barraBasso_->setObjectName("ToolBarDown");
    barraBasso_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds the zoom and pan navigation to the bottom bar, with a callback that refits the world
    // when the view is reset.
    AggiungiNavigazione(this, barraBasso_, *world_, area_, [this] { SetWorld(); }, "Pan", Qt::OpenHandCursor);
    // Placing captions with the mouse, the page layout and the preview come with their windows.
    connect(NuovaAzione(barraBasso_, "btDida", "Didascalia", "Didascalia", false), &QAction::triggered, this,
            [this] { btDidaClick(); });
    connect(NuovaAzione(barraBasso_, "btDxf", "Esporta", "Esporta", false), &QAction::triggered, this,
            &TfrmGrafica::btDxfClick);
    connect(NuovaAzione(barraBasso_, "btOpzImpaginatore", "Impaginatore", "Opzioni impaginatore", false),
            &QAction::triggered, this, &TfrmGrafica::btOpzImpaginatoreClick);
    connect(NuovaAzione(barraBasso_, "btPreview", "Preview", "Preview", false), &QAction::triggered, this,
            &TfrmGrafica::btPreviewClick);
    connect(NuovaAzione(barraBasso_, "btHelp", "?", "Help", false), &QAction::triggered, this,
            [] { ApplicationHelpContext(81); });
    // This panel shows the cursor position in model units (see MouseMosso).
    panel1_ = new QLabel(barraBasso_);
    panel1_->setObjectName("Panel1");
    panel1_->setFixedWidth(185);
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    barraBasso_->addWidget(panel1_);
    return barraBasso_;
}

QToolBar* TfrmGrafica::CreaBarraTraiettorie()
{
    barraTraiettorie_ = new QToolBar(this);
    barraTraiettorie_->setObjectName("tbTraiettorie");
    barraTraiettorie_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(NuovaAzione(barraTraiettorie_, "btPrec", "<", "Traiettoria precedente", false), &QAction::triggered,
            this, &TfrmGrafica::btPrecClick);
    // The flat button shows the selection text ("Tutte", "3 / 120") and opens the trajectory
    // selector when clicked.
    pc_ = new QPushButton(barraTraiettorie_);
    pc_->setObjectName("PC");
    pc_->setFixedWidth(150);
    pc_->setFlat(true);
    pc_->setStyleSheet("QPushButton { border: 1px inset gray; }");
    connect(pc_, &QPushButton::clicked, this, &TfrmGrafica::PCClick);
    barraTraiettorie_->addWidget(pc_);
    connect(NuovaAzione(barraTraiettorie_, "btSucc", ">", "Traiettoria successiva", false), &QAction::triggered,
            this, &TfrmGrafica::btSuccClick);
    // It starts checked, matching the initial selection of -1 (all).
    QAction* tutte = NuovaAzione(barraTraiettorie_, "btAllTra", "Tutte", "Tutte le traiettorie", true);
    tutte->setChecked(true);
    connect(tutte, &QAction::triggered, this, &TfrmGrafica::btAllTraClick);
    connect(NuovaAzione(barraTraiettorie_, "btVisMoto", "Moto", "Visualizza moto", false), &QAction::triggered,
            this, &TfrmGrafica::btVisMotoClick);
    connect(NuovaAzione(barraTraiettorie_, "btCarTra", "Caratteristiche", "Caratteristiche traiettoria", false),
            &QAction::triggered, this, &TfrmGrafica::btCarTraClick);
    connect(NuovaAzione(barraTraiettorie_, "btSezTra", "Sezione", "Proietta traiettoria sul piano", true),
            &QAction::triggered, this, &TfrmGrafica::btSezTraClick);
    return barraTraiettorie_;
}

void TfrmGrafica::CreaPopup()
{
    // The popup of the drawing (right button).
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    auto voce = [this](const char* nome, const QString& testo, std::function<void()> f) {
        return VoceMenu(this, popup_, nome, testo, std::move(f));
    };
    // The copy action is also added to the window itself, so Ctrl+C works while the popup is
    // closed.
    QAction* copia = voce("Copiaimmagine1", "Copia immagine ", [this] { CopyToClipBoard(); });
    copia->setShortcut(QKeySequence("Ctrl+C"));
    copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copia);
    voce("Impaginadisegno1", "Impagina disegno", [this] { Impaginadisegno1Click(); });
    voce("Didascalie1", "Didascalie", [this] { DidascalieClick(); });
    voce("Impostacomeunica1", "Imposta come unica traiettoria di calcolo",
         [this] { Impostacomeunicatraiettoriadicalcolo1Click(); });
}

// Copies the project facts into Stato. Every method that reads the results calls this first.
void TfrmGrafica::AggiornaFatti()
{
    Stato.Piana = Des.IsAnalisiPiana() != 0;
    Stato.AnalisiEseguita = Des.AnalisiEseguita != 0;
    Stato.NTraiettorie = static_cast<int>(RisCM.Traiettorie.size());
    Stato.VerificaSEL = OpzAna.VerificaSEL != 0;
    // Results replaced by fewer trajectories leave no selection beyond them.
    if (Stato.Selezionata >= Stato.NTraiettorie) Stato.Selezionata = -1;
}

// The maps bar belongs only to 3D and the curves bar only to 2D. In the motion view both bands
// keep their visibility because the band functions return -1.
void TfrmGrafica::MostraBande()
{
    const int destra = cStatoGrafica::BandaDestra(Stato.Vista);
    if (destra >= 0) bandaDestra_->setVisible(destra == 1);
    toolBar1_->setVisible(!Stato.Piana);
    toolBar2_->setVisible(Stato.Piana);
    const int tr = cStatoGrafica::BandaTraiettorie(Stato.Vista);
    if (tr >= 0) barraTraiettorie_->setVisible(tr == 1);
    Azione("btFlusso")->setVisible(!Stato.Piana);
}

// Enabled states come from Stato.Abilitazioni. The checked states are then set from Stato, so
// changes made in code, not by clicks, also show on the bars.
void TfrmGrafica::AggiornaComandi()
{
    const AbilitazioniGrafica a = Stato.Abilitazioni();
    auto abilita = [this](const char* nome, bool on) {
        if (QAction* x = Azione(nome)) x->setEnabled(on);
    };
    abilita("btGeometria", a.Geometria);
    abilita("btOpzVisDiag", a.OpzVisDiag);
    abilita("btAllTra", a.TutteTraiettorie);
    abilita("btVisMoto", a.VisualizzaMoto);
    abilita("btTraiettorie", a.Traiettorie);
    abilita("btMappa", a.RisultatiElementi);
    abilita("btSezCamp", a.RisultatiSezioni);
    for (const char* v : {"btEnergiaCinetica", "btAltezzeMassime", "btEnergiaTotale", "btVelocita", "btFlusso",
                          "btPosMassi"})
        abilita(v, a.VisteRisultati);
    abilita("btInterroga", a.Interroga);
    for (const char* v : {"btMAX", "btMED", "btSCARTO"}) abilita(v, a.MaxMedSqm);
    abilita("btSezTra", a.ProiettaTraiettoria);
    abilita("btElencoSezCamp", a.ElencoSezioni && !Stato.Piana);
    // The numeric values exist only in 2D after an analysis, for kinetic energy (2), height (3)
    // and velocity (5), not for total energy (4).
    abilita("ToolButton8", Stato.Piana && Stato.AnalisiEseguita && Stato.Vista >= 2 && Stato.Vista <= 5 && Stato.Vista != 4);
    abilita("Impostacomeunica1", a.UnicaTraiettoria);
    abilita("btInsSezCamp", a.SezioniCampionatura);
    abilita("btDelSezCamp", a.SezioniCampionatura);
    abilita("btMEL", a.MEL);
    abilita("btMEL2D", a.MEL);
    abilita("btSEL", a.SEL);
    abilita("btSEL2D", a.SEL);
    // The query button mirrors the 2D switch or the 3D tool, whichever applies to the project.
    Azione("btInterroga")->setChecked(Stato.Piana ? Stato.Interroga != 0 : Stato.ModoStrumento == 13);
    Azione("btInsSezCamp")->setChecked(Stato.StrumentoSezione == 0);
    Azione("btDelSezCamp")->setChecked(Stato.StrumentoSezione == 1);
    Azione("btSezTra")->setChecked(Stato.SezioneTraiettoria != 0);
    Azione("btAllTra")->setChecked(Stato.Selezionata == -1);
    // The motion view has no button, so the check group is left as it is.
    if (Stato.Vista < 8) Azione(kViste[Stato.Vista])->setChecked(true);
}

bool TfrmGrafica::event(QEvent* e)
{
    // The commands follow the state whenever the window is activated.
    if (e->type() == QEvent::WindowActivate) AggiornaComandi();
    return QWidget::event(e);
}

// SetDim before SetDC: the mapping of a canvas follows the current world and area size. Every
// drawing path calls this first.
void TfrmGrafica::SetDC(TCanvas* c)
{
    world_->SetDim();
    world_->SetDC(c);
}

// This only unchecks "Tutte". AggiornaComandi is what checks it again when the selection returns
// to -1.
void TfrmGrafica::SetPanelTraiettoria()
{
    pc_->setText(ToQString(Stato.TestoPannello()));
    if (Stato.Selezionata != -1) Azione("btAllTra")->setChecked(false);
}

// The corners are in logical units, model coordinates times status.Scala. The ink box is measured
// between SetWorldDim and SetWorld so the final world also covers the texts.
void TfrmGrafica::SetWorld()
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    const double s = status.Scala;
    AngoliMondo(Stato, sezione_, s, xmin, ymin, xmax, ymax);
    world_->SetWorldDim(cPointR(xmin, ymin), cPointR(xmax, ymax), margine_);
    MisuraIngombro();
    world_->SetWorld();
    // The extent is in logical units and truncated to whole numbers: Est.Min.x 12.56 at scale 100
    // gives 1256.
    w_xmin = static_cast<int32_t>(Est.Min.x * s);
    w_ymin = static_cast<int32_t>(Est.Min.y * s);
    w_xmax = static_cast<int32_t>(Est.Max.x * s);
    w_ymax = static_cast<int32_t>(Est.Max.y * s);
}

// Draws the whole view once through a canvas that only records the box covered. Without fonts, or
// when nothing is drawn, the box stays unknown.
void TfrmGrafica::MisuraIngombro()
{
    world_->IngombroNoto = false;
    if (!world_->FontTesto || !world_->FontQuote) return;
    // The texts measured 1:1, so in the fonts' logical units.
    QImage immagine(1, 1, QImage::Format_RGB32);
    TQtCanvas misura(&immagine);
    TCanvasIngombro c(&misura);
    VS_Dxf d(&c);
    DisegnaGrafica(&d, Stato, sezione_, {world_->FontTesto.get(), world_->FontQuote.get(), ScalaDidascalie()});
    if (c.Vuoto()) return;
    // Top is the largest y and bottom the smallest, because y grows upward in the world.
    world_->Ingombro = TRect(c.Min().x, c.Max().y, c.Max().x, c.Min().y);
    world_->IngombroNoto = true;
}

// The default size is the larger world side divided by 150 and made even: a side of 30000 gives
// 200. Each of the ten font slots gets it unless the user set that slot, and forza overrides even
// those.
void TfrmGrafica::InitFont(int forza)
{
    const int s = DimensioneFontDefault(world_->WXmax - world_->WXmin, world_->WYmax - world_->WYmin, 150);
    TFont f;
    f.Name = "Times New Roman";
    f.SetSize(s);
    const LOGFONTA lf = CreaLogFont(&f, 0);
    for (int i = 0; i <= 9; ++i) {
        if (forza || !OpzFont[static_cast<size_t>(i)].TestoImpostato()) OpzFont[static_cast<size_t>(i)].Testo = lf;
        if (forza || !OpzFont[static_cast<size_t>(i)].QuoteImpostato()) OpzFont[static_cast<size_t>(i)].Quote = lf;
    }
    CreaFontVista();
}

void TfrmGrafica::CreaFontVista()
{
    // The view is clamped to the ten slots 0..9, so the motion view (8) uses its own slot.
    const FONT_DISEGNO& r = OpzFont[static_cast<size_t>(std::clamp(Stato.Vista, 0, 9))];
    world_->FontQuote = CreaFont(&r.Quote, r.ColoreQuote);
    world_->FontTesto = CreaFont(&r.Testo, r.ColoreTesto);
}

// The background is set again each time so a change in the output options shows on the next paint.
void TfrmGrafica::Ridisegna()
{
    area_->SetSfondo(OpzGOutput.ColoreSfondo);
    area_->Ridisegna();
}

// Draws on top of the current image without clearing it, and only while the window is visible.
void TfrmGrafica::Evidenzia(const DisegnoSopra& disegno)
{
    if (!isVisible()) return;
    TCanvas* c = area_->Canvas();
    SetDC(c);
    {
        VS_Dxf d(c);
        disegno(&d);
    }
    area_->update();
}

void TfrmGrafica::Rinfresca()
{
    if (isVisible()) Ridisegna();
}

// With a file name the same drawing is also written to that DXF. False means the file could not be
// opened or could not be closed.
bool TfrmGrafica::Disegna(TCanvas* c, const std::string* dxf)
{
    SetDC(c);
    VS_Dxf d(c);
    if (dxf != nullptr && !d.SetFile(*dxf)) return false;
    DisegnaGrafica(&d, Stato, sezione_, {world_->FontTesto.get(), world_->FontQuote.get(), ScalaDidascalie()});
    if (dxf != nullptr) return d.CloseDxf();
    return true;
}

// risultati: the results changed. estensioni: the extents of the model changed, so the world is
// refitted.
void TfrmGrafica::Aggiorna(int risultati, int estensioni)
{
    AggiornaFatti();
    AggiornaFinestreRisultati();
    SetPanelTraiettoria();
    if (risultati) {
        if (Stato.AnalisiEseguita && frmCarTraiettorie) {
            // The characteristics window shows one trajectory, so it closes when all are selected.
            if (Stato.Selezionata < 0) frmCarTraiettorie->close();
            else frmCarTraiettorie->Aggiorna(Stato.Selezionata);
        }
        if (!Stato.AnalisiEseguita) {
            // The trajectories are gone: nothing of them may be read any longer.
            FermaMoto();
            if (frmCarTraiettorie) frmCarTraiettorie->close();
            // If the view is already geometry, CambiaVista only re-syncs the commands.
            CambiaVista(vgGeometria);
            if (Stato.SezioneTraiettoria) {
                Stato.SezioneTraiettoria = 0;
                SetWorld();
            }
        }
    }
    // The fonts are rebuilt on every refresh because the font options may have changed elsewhere.
    CreaFontVista();
    if (estensioni) SetWorld();
    Ridisegna();
    AggiornaComandi();
}

// Leaves trajectory-section mode. Nothing happens when it is already off.
void TfrmGrafica::AzzeraSezioneTraiettoria()
{
    if (!Stato.SezioneTraiettoria) return;
    Stato.SezioneTraiettoria = 0;
    SetWorld();
    Ridisegna();
    AggiornaComandi();
}

void TfrmGrafica::CambiaVista(int vista)
{
    // The statistic is saved so a reset by the total-energy view can be shown on the Max button.
    const int prima = Stato.Statistica;
    // A refused change only re-syncs the checks, so the clicked button gives way to the current
    // view.
    if (!Stato.CambiaVista(vista)) {
        AggiornaComandi();
        return;
    }
    MostraBande();
    if (vista == vgEnergiaTotale && prima != 0) Azione("btMAX")->setChecked(true);
    // Solito
    if (opzVisDiag_) opzVisDiag_->AggiornaFont(&OpzFont[static_cast<size_t>(std::clamp(vista, 0, 9))]);
    CreaFontVista();
    // The world is refitted to the new view only when the optimal zoom option is on.
    if (OpzGOutput.ZoomOttimale) SetWorld();
    AggiornaComandi();
    Ridisegna();
}

// In section mode the section is rebuilt for the newly selected trajectory. Aggiorna(1, 0) then
// updates the detail windows and repaints.
void TfrmGrafica::DopoSelezione()
{
    if (Stato.SezioneTraiettoria && Stato.Selezionata >= 0) {
        sezione_ = CreaSezioneTraiettoria(Stato.Selezionata);
        SetWorld();
    }
    SetPanelTraiettoria();
    Aggiorna(1, 0);
}

void TfrmGrafica::btPrecClick()
{
    if (Stato.Precedente()) DopoSelezione();
}

void TfrmGrafica::btSuccClick()
{
    if (Stato.Successiva()) DopoSelezione();
}

void TfrmGrafica::btAllTraClick()
{
    if (Stato.Tutte()) DopoSelezione();
    else AggiornaComandi();
}

void TfrmGrafica::PCClick()
{
    const std::string predefinito = Stato.TestoDefaultPannello();
    std::string risposta;
    bool ok = false;
    // An installed ChiediTraiettoria replaces the Qt input dialog.
    if (ChiediTraiettoria) {
        ok = ChiediTraiettoria(predefinito, risposta);
    } else {
        const QString t = QInputDialog::getText(this, "Seleziona traiettoria", "Indice", QLineEdit::Normal,
                                                ToQString(predefinito), &ok);
        risposta = FromQString(t);
    }
    // Cancel or "0" changes nothing. "0" is also what the box proposes when all trajectories are
    // shown.
    if (!ok || risposta == "0") return;
    // Without trajectories a refusal stays silent. Otherwise the refused text is reported.
    if (!Stato.DaPannello(risposta)) {
        // The conversion error of the platform.
        if (Stato.NTraiettorie > 0) VSShowMessage("'" + risposta + "' is not a valid integer value");
        return;
    }
    DopoSelezione();
}

// The world is refitted even when the mode is turned off, because AngoliMondo uses the section box
// only in section mode.
void TfrmGrafica::btSezTraClick()
{
    Stato.SezioneTraiettoria = Stato.SezioneTraiettoria ? 0 : 1;
    if (Stato.SezioneTraiettoria && Stato.Selezionata >= 0) sezione_ = CreaSezioneTraiettoria(Stato.Selezionata);
    SetWorld();
    AggiornaComandi();
    Ridisegna();
}

// Converts device pixels to logical units through the canvas mapping of the drawing area.
TPoint TfrmGrafica::Logico(QPoint p)
{
    TCanvas* c = area_->Canvas();
    return c->DPtoLP(TPoint{p.x(), p.y()});
}

// Priority of a press: the zoom or pan tool, dragging a caption (left button), the
// sampling-section tools, the popup (right button), dragging the 3D legend, and finally the query.
void TfrmGrafica::MousePremuto(QMouseEvent* e)
{
    const TMouseButton b = e->button() == Qt::MiddleButton ? mbMiddle
                           : e->button() == Qt::RightButton ? mbRight
                                                            : mbLeft;
    if (world_->InitMoveZoom(b, e->position().toPoint().x(), e->position().toPoint().y())) return;
    const TPoint l = Logico(e->position().toPoint());
    riferimento_ = l;
    didascalia_ = LDidascalia.count > 0 ? GetDidascalia(l, Stato.Vista, LDidascalia, -1, 0) : -1;
    if (didascalia_ >= 0 && b == mbLeft) {
        trascinaDida_ = true;
        return;
    }
    // Logical units divided by the scale give model coordinates: logical 2500 at scale 100 is 25.
    const cPointR p(l.x / status.Scala, l.y / status.Scala);
    if (Stato.TipoMappa == 1 && (Stato.StrumentoSezione == 0 || Stato.StrumentoSezione == 1) &&
        ActionSezCampionatura(b, p))
        return;
    if (b == mbRight) {
        popup_->popup(e->globalPosition().toPoint());
        return;
    }
    // The legend can be dragged only in 3D result views, outside the query tool and once it has a
    // position (x below 1e19).
    if (!Stato.Piana && Stato.Vista != vgGeometria && Stato.ModoStrumento != 13 && Profilo3D.PosLegenda.x < 1e19) {
        const cPointR a = Profilo3D.PosLegenda, d = Profilo3D.DimLegenda;
        // The legend rectangle hangs down from its anchor: a.y is its top and a.y - d.y its
        // bottom.
        if (p.x >= a.x && p.x <= a.x + d.x && p.y <= a.y && p.y >= a.y - d.y) {
            trascinaLegenda_ = true;
            return;
        }
    }
    Interroga(p);
}

void TfrmGrafica::Interroga(cPointR p)
{
    // MEL and SEL (statistics 3 and 4) ask the detail windows for design values.
    const int progetto = Stato.Statistica > 2 ? 1 : 0;
    const int vista = Stato.Vista;
    // The 2D result views 2 to 5 are answered from the diagrams at the abscissa clicked.
    if (Stato.Piana && vista >= 2 && vista <= 5) {
        if (Stato.Interroga && Des.AnalisiEseguita) {
            // With the design-value switch on, only height (3) and velocity (5) have section
            // values.
            if (vista != 3 && vista != 5) {
                VSShowMessage("Funzione attiva nelle viste Altezza e Velocità");
                return;
            }
            // The values are stored in this window because the detail windows are given the
            // address of this copy (see closeEvent).
            valoriQ_ = RisCM.GetValueDiagrammi(p.x);
            const double x = valoriQ_.P.x;
            MostraValoriSez(this, &x, nullptr, RisCM.GetValoriSezione(x, vista), vista);
            return;
        }
        valoriQ_ = RisCM.GetValueDiagrammi(p.x);
        const double x = valoriQ_.P.x;
        MostraValueDia(this, valoriQ_, progetto, &x);
        return;
    }
    // In 3D only the query tool with results available answers a click.
    if (Stato.ModoStrumento != 13 || !Des.AnalisiEseguita) return;
    if (Stato.TipoMappa == 1) {
        // Without sections there is nothing to show.
        int s = -1;
        int t = SezCamp.GetSezione(p, s);
        if (s < 0 || s >= SezCamp.NPoint()) return;
        // The section is copied into sezioneQ_ for the same reason: the values window keeps its
        // address.
        sezioneQ_ = SezCamp[s];
        MostraValueCampionatura(this, &sezioneQ_, progetto, &t);
        if (frmValoriSez != nullptr && t >= 0) frmValoriSez->Aggiorna(nullptr, &t, sezioneQ_.GetValoriSezione(t, vista), vista);
        return;
    }
    // In the element map the click asks the 3D results for the element under the point.
    valoriQ_ = RisCM.GetValue3D(p, 1);
    MostraValueDia(this, valoriQ_, progetto, nullptr);
    if (frmValoriSez != nullptr)
        frmValoriSez->Aggiorna(nullptr, nullptr, RisCM.GetValoriElemento(p, 1, vista), vista);
}

// Returns true when the click was used, and false lets MousePremuto go on. In delete mode a click
// removes the section under the point. In insert mode other buttons add vertices and the right
// button ends the section.
bool TfrmGrafica::ActionSezCampionatura(int bottone, cPointR p)
{
    if (Stato.StrumentoSezione == 1) {
        const int k = SezCamp.Get(p);
        if (k < 0) return false;
        SezCamp.DelPos(k);
        if (frmSezCampionatura) frmSezCampionatura->Aggiorna();
        if (frmSezCampionaturaFrattile) frmSezCampionaturaFrattile->Aggiorna();
        NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
        return true;
    }
    if (Stato.StrumentoSezione != 0) return false;
    if (bottone != mbRight) {
        if (frmValueCampionatura) frmValueCampionatura->close();
        // Each vertex is added to the section being built and the partial polyline is drawn on top
        // at once, without a full repaint.
        sezioneInCorso_.Add(p, 0);
        TCanvas* c = area_->Canvas();
        SetDC(c);
        VS_Dxf d(c);
        // The width grows with the scale in integer steps: scale 100 gives 2 and scale 150 gives
        // 3.
        TPen penna{0x400080, 2 * static_cast<int>(status.Scala) / 100, psSolid};  // purple
        sezioneInCorso_.Disegna(&d, status.Scala, &penna);
        area_->update();
        return true;
    }
    if (sezioneInCorso_.NPoint() == 0) return false;
    // When SezCamp accepts the section, the new one (the last) is shown with its values and the
    // project is marked modified.
    if (SezCamp.Add(sezioneInCorso_)) {
        sezioneQ_ = SezCamp[SezCamp.NPoint() - 1];
        MostraValueCampionatura(this, &sezioneQ_, Stato.Statistica > 2 ? 1 : 0, nullptr);
        status.Modificato = 1;
        if (frmSezCampionatura) frmSezCampionatura->Aggiorna();
        if (frmSezCampionaturaFrattile) frmSezCampionaturaFrattile->Aggiorna();
    }
    // The section being built is cleared whether or not it was accepted.
    sezioneInCorso_.Delete();
    NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
    return true;
}

void TfrmGrafica::ToolButton8Click()
{
    // The values window is bound to one view, so a window showing another view is closed and one
    // for the current view is requested.
    if (frmValNum && frmValNum->Vista() != Stato.Vista) frmValNum->close();
    TfrmValNum* f = IstanzaUnica(frmValNum, this, Stato.Vista);
    f->Aggiorna();
    f->show();
    f->raise();
}

void TfrmGrafica::btElencoSezCampClick()
{
    // MEL and SEL use the fractile tables. With the section map and no sections, nothing opens.
    const bool progetto = Stato.Statistica > 2;
    QWidget* w = nullptr;
    if (Stato.TipoMappa == 1) {
        if (SezCamp.NPoint() == 0) return;
        if (progetto) w = IstanzaUnica(frmSezCampionaturaFrattile, this);
        else w = IstanzaUnica(frmSezCampionatura, this);
    } else {
        if (progetto) w = IstanzaUnica(frmResElementiFrattile, this);
        else w = IstanzaUnica(frmResElementi, this);
    }
    w->show();
    w->raise();
}

// Adds a copy of the release position of the selected trajectory, starting exactly where and as
// fast as that trajectory does. The stepping counts and steps are zeroed, the original position is
// switched off and the copy is switched on. The trajectory is not recalculated here.
void TfrmGrafica::Impostacomeunicatraiettoriadicalcolo1Click()
{
    const int i = Stato.Selezionata;
    if (i < 0 || i >= RisCM.NTraiettorie()) return;
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    if (t.Posizione < 0 || t.Posizione >= static_cast<int>(gPosMassi.Pos.size())) return;
    cPosizione copia = gPosMassi[t.Posizione];
    copia.Tipo = 0;
    if (Des.IsAnalisiPiana()) {
        if (t.N2D() == 0) return;
        const cPointR p0 = t.Parabole.front().P0;
        // A 2D arc point (x, y) becomes the 3D point (x, 0, y), with elevation in z.
        copia.Punto = cPoint3D(p0.x, 0.0, p0.y);
    } else {
        if (t.N3D() == 0) return;
        copia.Punto = t.Parabole3D.front().P0;
    }
    copia.Velocita = t.FirstVelocita(Des.TipoAnalisi);
    for (int k = 0; k < 3; ++k) copia.NPassi[k] = copia.NPassiV[k] = 0;
    copia.Passi = cPoint3D();
    copia.PassiV = cPoint3D();
    copia.Attiva = 1;
    gPosMassi[t.Posizione].Attiva = 0;
    gPosMassi.Add(copia);
    VSShowMessage("Per analizzare la sola traiettoria selezionata, occorre azzerare e rieseguire il calcolo.", "");
    NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
}

void TfrmGrafica::MouseMosso(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const TPoint l = Logico(p);
    const double s = status.Scala;
    // The panel shows model coordinates in the length unit, two decimals.
    panel1_->setText(QString("X = %1  Y = %2")
                         .arg(ToQString(ToStrUM(l.x / s, LUNG1, 2)), ToQString(ToStrUM(l.y / s, LUNG1, 2))));
    // A zoom or pan drag in progress takes the move.
    if (world_->MoveZoom(p.x(), p.y(), l)) {
        area_->update();
        return;
    }
    if (trascinaDida_ && didascalia_ >= 0 && didascalia_ < LDidascalia.count) {
        CorniceDidascalia& c = LDidascalia[didascalia_].Cornice;
        const double dx = l.x - riferimento_.x, dy = l.y - riferimento_.y;
        // The caption frame moves by the logical delta since the last event. Updating riferimento_
        // each time keeps the deltas from adding up twice.
        c.Left += dx, c.Right += dx, c.Top += dy, c.Bottom += dy;
        riferimento_ = l;
        Ridisegna();
        return;
    }
    if (trascinaLegenda_) {
        // The legend moves by one hundredth of the logical delta: 250 logical units shift it by
        // 2.5.
        Profilo3D.PosLegenda.x += (l.x - riferimento_.x) * 0.01;
        Profilo3D.PosLegenda.y += (l.y - riferimento_.y) * 0.01;
        riferimento_ = l;
        Ridisegna();
        return;
    }
    // The reference follows the cursor even when nothing is dragged, so a drag starts from the
    // last known point.
    riferimento_ = l;
}

void TfrmGrafica::MouseRilasciato(QMouseEvent* e)
{
    const bool pan = Azione("btPan")->isChecked();
    const TPoint l = Logico(e->position().toPoint());
    // The pan state is read so the navigation knows which gesture to end.
    if (world_->EndMoveZoom(pan, l)) {
        area_->update();
        return;
    }
    // The last delta is applied before the drag flags are cleared.
    if (trascinaDida_ || trascinaLegenda_) {
        if (trascinaDida_ && didascalia_ >= 0 && didascalia_ < LDidascalia.count) {
            CorniceDidascalia& c = LDidascalia[didascalia_].Cornice;
            const double dx = l.x - riferimento_.x, dy = l.y - riferimento_.y;
            c.Left += dx, c.Right += dx, c.Top += dy, c.Bottom += dy;
        }
        if (trascinaLegenda_) {
            Profilo3D.PosLegenda.x += (l.x - riferimento_.x) * 0.01;
            Profilo3D.PosLegenda.y += (l.y - riferimento_.y) * 0.01;
        }
        const bool dida = trascinaDida_;
        trascinaDida_ = trascinaLegenda_ = false;
        didascalia_ = -1;
        if (dida && frmElencoDida) frmElencoDida->Aggiorna();
        // The moved caption or legend is a change of the project.
        NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
        Ridisegna();
    }
}

// A new caption for the current view is either the last caption of that view moved down and right
// by its own size, or a default one. For example, a frame with left 100, right 400, top 50 and
// bottom 120 becomes 400, 700, 120, 190.
void TfrmGrafica::btDidaClick()
{
    DIDASCALIA d;
    d.Visibile = 1;
    int ultima = -1;
    for (int i = 0; i < LDidascalia.count; ++i)
        if (LDidascalia[i].Vista == Stato.Vista) ultima = i;
    if (ultima >= 0) {
        d = LDidascalia[ultima];
        CorniceDidascalia& c = d.Cornice;
        const double w = c.Right - c.Left, h = c.Bottom - c.Top;
        c.Left += w, c.Right += w, c.Top += h, c.Bottom += h;
    } else {
        // Default texts for views 0 to 7. The motion view gets "Disegno" with a number instead.
        static const char* const testi[8] = {"Geometria modello", "Traiettorie", "Energia cinetica", "Altezze",
                                             "Energia potenziale", "Velocità", "Flusso",
                                             "Posizioni di arresto dei massi"};
        int mie = 0;
        for (int i = 0; i < LDidascalia.count; ++i) mie += LDidascalia[i].Vista == Stato.Vista;
        d.SetTestoUtf8(Stato.Vista >= 0 && Stato.Vista < 8 ? std::string(testi[Stato.Vista])
                                                          : "Disegno " + std::to_string(mie + 1));
        d.Vista = Stato.Vista;
        // The caption uses the text font of the view, made horizontal.
        d.Font = OpzFont[static_cast<size_t>(std::clamp(Stato.Vista, 0, 9))].Testo;
        d.Font.lfEscapement = d.Font.lfOrientation = 0;
        d.Colore = 0;
        d.Angolo = 0;
        d.Indice = -1;
        d.Cornice = CorniceDidascalia();
    }
    // Nothing is added if the dialog returns 2 or the text is left empty.
    if (SetDidascalia(&d, 116, nullptr) == 2 || d.TestoUtf8().empty()) return;
    LDidascalia.Add(d);
    NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
    if (frmElencoDida) frmElencoDida->Aggiorna();
    Ridisegna();
}

void TfrmGrafica::keyPressEvent(QKeyEvent* e)
{
    // Navigation keys are handled first, with a refit as the reset callback.
    if (TastoNavigazione(e, *world_, [this] { SetWorld(); })) return;
    switch (e->key()) {
    case Qt::Key_Insert:
        // Ctrl+Insert copies like Ctrl+C.
        if (e->modifiers() & Qt::ControlModifier) {
            CopyToClipBoard();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void TfrmGrafica::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The MDI frame is maximized only at the first show, so a later size chosen by the user is
    // kept.
    if (ingrandito_) return;
    ingrandito_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWindowTitle("Grafica");
        sub->showMaximized();
    }
}

// Closes the windows that depend on this one, stops the animation and unregisters. The destructor
// repeats the unregistrations, guarded.
void TfrmGrafica::closeEvent(QCloseEvent* e)
{
    // The detail windows show this window's copies of the queried values.
    if (frmValueDia && frmValueDia->parentWidget() == this) frmValueDia->close();
    if (frmValueCampionatura && frmValueCampionatura->parentWidget() == this) frmValueCampionatura->close();
    if (opzVisDiag_) opzVisDiag_->close();
    if (elencoDida_) elencoDida_->close();
    animazione.Ferma();
    Timer1->stop();
    StaccaGraficaRisultati(this);
    if (frmCarTraiettorie) frmCarTraiettorie->close();
    if (frmGestioneMoto && frmGestioneMoto->parentWidget() == this) frmGestioneMoto->close();
    if (frmGrafica == this) frmGrafica = nullptr;
    RitiraServizi(this);
    RimuoviSorgenteImpaginazione(this);
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------------ outputs

DisegnoEsportabile TfrmGrafica::Esportabile()
{
    // Gathers what the export helpers need: the area size, the background, a callback that maps a
    // canvas and a callback that draws on it.
    DisegnoEsportabile d;
    d.Larghezza = area_->width();
    d.Altezza = area_->height();
    d.Sfondo = OpzGOutput.ColoreSfondo;
    d.Mappa = [this](TCanvas* c) { SetDC(c); };
    d.Disegna = [this](TCanvas* c, const std::string* dxf) { return Disegna(c, dxf); };
    return d;
}

QImage TfrmGrafica::DisegnaImmagine() { return ::DisegnaImmagine(Esportabile()); }

bool TfrmGrafica::CopyToClipBoard() { return CopiaNegliAppunti(Esportabile()); }

bool TfrmGrafica::SalvaBitmap(const std::string& file) { return ::SalvaBitmap(Esportabile(), file); }

bool TfrmGrafica::SalvaMetafile(const std::string& file) { return ::SalvaMetafile(Esportabile(), file); }

bool TfrmGrafica::SalvaDxf(const std::string& file) { return ::SalvaDxf(Esportabile(), file); }

void TfrmGrafica::btDxfClick() { EsportaDisegno(Esportabile(), fileEsporta_); }

bool TfrmGrafica::StampaSuStream(std::vector<uint8_t>& stream, int& larghezza, int& altezza)
{
    // RGB888 gives the three-byte pixels passed to the JPEG encoder. The line stride goes with
    // them because rows may be padded.
    const QImage img = DisegnaImmagine().convertToFormat(QImage::Format_RGB888);
    larghezza = img.width();
    altezza = img.height();
    stream.clear();
    return CodificaJpeg(img.constBits(), img.width(), img.height(), static_cast<int>(img.bytesPerLine()), stream);
}

// Reports the drawing parameters of the current state, to be saved with a report.
void TfrmGrafica::GetParametriRtf(int& vista, int& traiettoria, int& mappa, int& statistica) const
{
    vista = Stato.Vista;
    traiettoria = Stato.Selezionata;
    mappa = Stato.TipoMappa;
    statistica = Stato.Statistica;
}

// The view is clamped to 0..8 and an out-of-range trajectory becomes all (-1). Map and statistic
// are taken as given.
void TfrmGrafica::ImpostaParametriRtf(int vista, int traiettoria, int mappa, int statistica)
{
    Stato.Vista = std::clamp(vista, 0, kNumeroViste - 1);
    Stato.Selezionata = traiettoria >= -1 && traiettoria < Stato.NTraiettorie ? traiettoria : -1;
    Stato.TipoMappa = mappa;
    Stato.Statistica = statistica;
}

// ------------------------------------------------------------------------ page layout

void TfrmGrafica::Impaginadisegno1Click()
{
    // The trajectory is recorded only for the trajectories view. The frame runs from the top-left
    // corner (WYmax) to the bottom-right corner of the world.
    const int traiettoria = Stato.Vista == vgTraiettorie ? Stato.Selezionata : -1;
    const TVSRect cornice(cPointR(world_->WXmin, world_->WYmax), cPointR(world_->WXmax, world_->WYmin));
    ImpaginaDisegnoFinestra(kDisegnoRisultati, Stato.Vista, traiettoria, cornice);
}

void TfrmGrafica::btOpzImpaginatoreClick() { OpzioniImpaginatore(this); }

void TfrmGrafica::btPreviewClick()
{
    PreviewImpaginatore(this, [this] { Impaginadisegno1Click(); }, cStatoGrafica::NomiViste());
}

bool TfrmGrafica::Stampa(IMPAGINATORE* imp) { return ::Stampa(this, imp); }

// The page may show another view or trajectory, so both are switched, drawn and restored, and the
// fonts with them. The bars are not touched. A trajectory out of range leaves the current
// selection.
void TfrmGrafica::DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno)
{
    const int vista = Stato.Vista, selezionata = Stato.Selezionata;
    Stato.Vista = std::clamp(disegno.Vista, 0, kNumeroViste - 1);
    if (disegno.Traiettoria >= -1 && disegno.Traiettoria < Stato.NTraiettorie) Stato.Selezionata = disegno.Traiettoria;
    CreaFontVista();
    DisegnaGrafica(d, Stato, sezione_, {world_->FontTesto.get(), world_->FontQuote.get(), ScalaDidascalie()});
    Stato.Vista = vista;
    Stato.Selezionata = selezionata;
    CreaFontVista();
}

void TfrmGrafica::btOpzVisDiagClick()
{
    // Created once as a child of this window, with the font slot of the view current at that time.
    // CambiaVista keeps it up to date afterwards.
    if (!opzVisDiag_) {
        frmOpzVisDiag = new TfrmOpzVisDiag(this, this, &OpzFont[static_cast<size_t>(std::clamp(Stato.Vista, 0, 9))], 0, 8);
        opzVisDiag_ = frmOpzVisDiag;
    }
    opzVisDiag_->show();
    opzVisDiag_->raise();
}

void TfrmGrafica::DidascalieClick()
{
    elencoDida_ = IstanzaUnica(frmElencoDida, this, LDidascalia, cStatoGrafica::NomiViste(), nullptr, 115);
    elencoDida_->show();
    elencoDida_->raise();
}

// ------------------------------------------------------------------------ trajectory windows

bool TfrmGrafica::Attiva() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub;
    return isVisible();
}

// Used by other windows. An index out of range selects all, and Aggiorna(0, 0) refreshes without
// treating the results as changed.
void TfrmGrafica::SelezionaTraiettoria(int n)
{
    AggiornaFatti();
    Stato.Selezionata = n >= 0 && n < Stato.NTraiettorie ? n : -1;
    // The section shown follows the trajectory.
    if (Stato.SezioneTraiettoria && Stato.Selezionata >= 0) {
        sezione_ = CreaSezioneTraiettoria(Stato.Selezionata);
        SetWorld();
    }
    SetPanelTraiettoria();
    Aggiorna(0, 0);
}

void TfrmGrafica::EvidenziaArco(int k)
{
    // A negative arc index removes the highlight by repainting everything.
    if (k < 0) {
        Ridisegna();
        return;
    }
    const int sel = Stato.Selezionata;
    // The arcs are drawn in the plan or the profile: the section along a trajectory has neither.
    if (sel < 0 || sel >= static_cast<int>(RisCM.Traiettorie.size()) || Stato.SezioneTraiettoria) return;
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(sel)];
    TCanvas* c = area_->Canvas();
    SetDC(c);
    VS_Dxf d(c);
    if (Des.IsAnalisiPiana()) {
        // 2D arcs are drawn with their own pen, 3D arcs in red.
        if (k < static_cast<int>(t.Parabole.size())) t.Parabole[static_cast<size_t>(k)].Disegna(&d, status.Scala);
    } else if (k < t.N3D()) {
        TColor rosso = clRed;
        t.Parabole3D[static_cast<size_t>(k)].Disegna(&d, status.Scala, &rosso);
    }
    area_->update();
}

// In 3D this selects trajectory n, goes to the trajectories view and shows its section, then
// brings the window to the front.
void TfrmGrafica::ProiettaTraiettoria(int n)
{
    AggiornaFatti();
    if (Stato.Piana || n < 0 || n >= Stato.NTraiettorie) return;
    Stato.Selezionata = n;
    btTraiettorieClick();
    // With the mode off, the same toggle as the button turns it on and builds the section. With
    // the mode on, only the section is rebuilt.
    if (!Stato.SezioneTraiettoria) {
        btSezTraClick();
    } else {
        sezione_ = CreaSezioneTraiettoria(n);
        SetWorld();
    }
    Azione("btAllTra")->setChecked(false);
    SetPanelTraiettoria();
    AggiornaComandi();
    Ridisegna();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->show();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        show();
        raise();
    }
}

void TfrmGrafica::btVisMotoClick()
{
    TfrmGestioneMoto* f = IstanzaUnica(frmGestioneMoto, this);
    f->show();
    f->raise();
}

void TfrmGrafica::btCarTraClick()
{
    // The characteristics window needs one trajectory. A second click closes it.
    if (Stato.Selezionata < 0) return;
    if (frmCarTraiettorie) {
        frmCarTraiettorie->close();
        return;
    }
    // The window is given the address of Stato.Selezionata, so it reads the live selection.
    frmCarTraiettorie = new TfrmCarTraiettorie(this, &Stato.Selezionata);
    frmCarTraiettorie->show();
}

// ------------------------------------------------------------------------ animation

bool TfrmGrafica::InizioMasso(int i, cPointR& p) const
{
    if (i < 0 || i >= static_cast<int>(RisCM.Traiettorie.size())) return false;
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    if (!Animabile2D(t)) return false;
    if (Des.IsAnalisiPiana()) {
        p = t.FirstPoint2D().P0;
    } else {
        const cPoint3D q = t.FirstPoint().P0;
        p = cPointR(q.x, q.y);
    }
    return true;
}

void TfrmGrafica::AvviaMoto(double intervallo, double velocita)
{
    AggiornaFatti();
    // The tick draws the block of the first release position.
    const bool avviata = Stato.AnalisiEseguita && gPosMassi.Count() > 0 &&
                         animazione.Avvia(Stato.Selezionata, Stato.NTraiettorie, intervallo);
    cPointR inizio;
    bool ok = avviata && InizioMasso(animazione.indice, inizio);
    // When all trajectories are animated, indexes without arcs are skipped up to the first one
    // that has a start point.
    if (avviata && !ok && animazione.tutte) {
        // A trajectory without arcs has no start point: start from the first one that has.
        for (int k = animazione.indice + 1; k < Stato.NTraiettorie && !ok; ++k)
            if (InizioMasso(k, inizio)) {
                animazione.indice = k;
                ok = true;
            }
    }
    // A failed start stops the animation and gives the interval control back to the motion window.
    if (!ok) {
        animazione.Ferma();
        if (frmGestioneMoto) frmGestioneMoto->AbilitaIntervallo(true);
        return;
    }
    Timer1->setInterval(PeriodoMoto(intervallo, velocita));
    posMasso_ = inizio;
    // The view is set directly, not through CambiaVista, so the bands and the fonts stay those of
    // the previous view.
    Stato.Vista = vgMoto;
    // The panel shows the animated trajectory, 1-based, out of the total.
    pc_->setText(QString("%1 / %2").arg(animazione.indice + 1).arg(Stato.NTraiettorie));
    AggiornaComandi();
    Ridisegna();
    Timer1->start();
}

void TfrmGrafica::ImpostaPasso(double intervallo, double velocita)
{
    animazione.ImpostaPasso(intervallo);
    Timer1->setInterval(PeriodoMoto(intervallo, velocita));
}

void TfrmGrafica::ArrestaMoto() { animazione.stop = 1; }

// Stops at once. The end routine runs, without a message, only if something was running.
void TfrmGrafica::FermaMoto()
{
    const bool andava = animazione.attiva || Timer1->isActive();
    animazione.Ferma();
    Timer1->stop();
    if (andava) FineMoto(false);
}

void TfrmGrafica::Timer1Timer()
{
    // If the results or the release positions disappear during the animation, it stops.
    if (!Des.AnalisiEseguita || gPosMassi.Count() == 0) {
        FermaMoto();
        return;
    }
    const cAnimazioneMoto::Passo p = animazione.Tick(RisCM.Traiettorie, &Animabile2D);
    const auto& tr = RisCM.Traiettorie;
    if (p.disegna) {
        const cTraiettoria& t = tr[static_cast<size_t>(p.disegnata)];
        if (Des.IsAnalisiPiana()) {
            posMasso_ = t.GetPosizione2D(p.t);
        } else {
            const cPoint3D q = t.GetPosizione(p.t);
            posMasso_ = cPointR(q.x, q.y);
        }
        // The marks of the ticks trace the path until the next repaint.
        TCanvas* c = area_->Canvas();
        SetDC(c);
        VS_Dxf d(c);
        // The block of the first release position is drawn at the new point. Earlier marks stay
        // until the next full repaint.
        gPosMassi[0].DisegnaMasso(&d, status.Scala, posMasso_);
        area_->update();
    }
    // On passing to the next trajectory, the block restarts from its start, and the repaint clears
    // the marks of the previous one.
    if (p.successiva && !p.finita) {
        InizioMasso(animazione.indice, posMasso_);
        pc_->setText(QString("%1 / %2").arg(animazione.indice + 1).arg(tr.size()));
        Ridisegna();
    }
    if (p.finita) FineMoto(true);
}

// The animation hands the window back to the trajectories view, or to geometry if the results are
// gone. A full CambiaVista restores the bands and fonts that AvviaMoto left unchanged.
void TfrmGrafica::FineMoto(bool messaggio)
{
    Timer1->stop();
    if (messaggio) VSShowMessage("Visualizzazione moto terminata.");
    if (frmGestioneMoto) frmGestioneMoto->AbilitaIntervallo(true);
    AggiornaFatti();
    CambiaVista(Stato.AnalisiEseguita ? vgTraiettorie : vgGeometria);
    SetPanelTraiettoria();
    Ridisegna();
}

void TfrmGrafica::ControlloChiuso()
{
    // The facts are refreshed first, so the trajectories view is chosen only when results exist.
    AggiornaFatti();
    if (Stato.AnalisiEseguita) CambiaVista(vgTraiettorie);
    Ridisegna();
}
