#include "graphics/results2d/U_frmGrafica.h"

#include "drawing/U_Didascalia.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_FontDisegno.h"
#include "drawing/U_World.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/layout/U_ComandiImpaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "graphics/results2d/U_DisegnoGrafica.h"
#include "graphics/results2d/U_frmOpzVisDiag.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Jpeg.h"
#include "platform/U_Messaggi.h"
#include "platform/U_MetafileCanvas.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>

TfrmGrafica* frmGrafica = nullptr;

namespace {

constexpr const char* kViste[] = {"btGeometria", "btTraiettorie", "btEnergiaCinetica", "btAltezzeMassime",
                                  "btEnergiaTotale", "btVelocita", "btFlusso", "btPosMassi"};

} // namespace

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
    area_->Disegnatore = [this](TCanvas* c) { Disegna(c, nullptr); };
    area_->Ridimensionato = [this] { world_->Resize(); };
    area_->MousePremuto = [this](QMouseEvent* e) { MousePremuto(e); };
    area_->MouseMosso = [this](QMouseEvent* e) { MouseMosso(e); };
    area_->MouseRilasciato = [this](QMouseEvent* e) { MouseRilasciato(e); };
    area_->Rotella = [this](QWheelEvent* e) { world_->Zoom(e->angleDelta().y() >= 0 ? 1 : 0); };

    MostraBande();
    SetPanelTraiettoria();
    SetWorld();
    InitFont(0);
    frmGrafica = this;
    RegistraSorgenteDisegni(this);
    RegistraSorgenteImpaginazione(kDisegnoRisultati, this);
    RegistraNomiViste(kDisegnoRisultati, cStatoGrafica::NomiViste());
    AggiornaComandi();
}

TfrmGrafica::~TfrmGrafica()
{
    if (frmGrafica == this) frmGrafica = nullptr;
    if (SorgenteDisegni() == this) RegistraSorgenteDisegni(nullptr);
    RimuoviSorgenteImpaginazione(this);
}

QAction* TfrmGrafica::NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                                  bool checkable)
{
    auto* a = new QAction(testo, this);
    a->setObjectName(nome);
    a->setToolTip(hint);
    a->setCheckable(checkable);
    if (barra != nullptr) {
        barra->addAction(a);
        if (QWidget* w = barra->widgetForAction(a)) w->setObjectName(nome);
    }
    return a;
}

QAction* TfrmGrafica::Azione(const char* nome) const { return findChild<QAction*>(nome); }

void TfrmGrafica::CreaBarre()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Top bar: the views.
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
    for (int v : {0, 1, 3, 5, 2, 4, 6, 7}) {
        QAction* a = NuovaAzione(barraViste_, kViste[v], QString::fromUtf8(testi[v]), QString::fromUtf8(hint[v]), true);
        gruppo->addAction(a);
        connect(a, &QAction::triggered, this, [this, v] { CambiaVista(v); });
    }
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
    layout->addWidget(barraViste_);

    // Middle: the drawing and the right band.
    auto* centro = new QHBoxLayout;
    centro->setSpacing(0);
    centro->addWidget(area_, 1);
    bandaDestra_ = new QWidget(this);
    bandaDestra_->setObjectName("CoolBar1");
    auto* lb = new QVBoxLayout(bandaDestra_);
    lb->setContentsMargins(0, 0, 0, 0);
    toolBar1_ = new QToolBar(bandaDestra_);
    toolBar1_->setObjectName("ToolBar1");
    toolBar1_->setOrientation(Qt::Vertical);
    toolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* gMappa = new QActionGroup(this);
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
    auto* gStat = new QActionGroup(this);
    const char* nomiStat[] = {"btMAX", "btMED", "btSCARTO", "btMEL", "btSEL"};
    const char* testiStat[] = {"Max", "Medi", "SQM", "MEL", "SEL"};
    const char* hintStat[] = {"Valori massimi", "Valori medi", "Scarto quadratico medio", "Valori MEL", "Valori SEL"};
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
    NuovaAzione(toolBar1_, "btElencoSezCamp", "Elenco", "Elenco sezioni di campionatura", false)->setEnabled(false);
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
    lb->addWidget(toolBar1_);
    toolBar2_ = new QToolBar(bandaDestra_);
    toolBar2_->setObjectName("ToolBar2");
    toolBar2_->setOrientation(Qt::Vertical);
    toolBar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
        a = NuovaAzione(toolBar2_, c.nome, c.testo, c.hint, true);
        a->setChecked(Stato.*c.campo);
        connect(a, &QAction::toggled, this, [this, c](bool giu) {
            Stato.*c.campo = giu;
            Stato.Statistica = c.statistica;
            Ridisegna();
        });
    }
    toolBar2_->addSeparator();
    // The numeric-values table comes with the result windows.
    NuovaAzione(toolBar2_, "ToolButton8", "Valori", "Valori numerici", false)->setEnabled(false);
    lb->addWidget(toolBar2_);
    lb->addStretch(1);
    centro->addWidget(bandaDestra_);
    layout->addLayout(centro, 1);

    // Bottom bar: navigation and outputs, then the trajectories.
    auto* basso = new QHBoxLayout;
    basso->setSpacing(0);
    barraBasso_ = new QToolBar(this);
    barraBasso_->setObjectName("ToolBarDown");
    barraBasso_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menuZoom = new QMenu(this);
    menuZoom->setObjectName("PopupMenuZoom");
    auto voce = [this](QMenu* m, const char* nome, const QString& testo, std::function<void()> f) {
        QAction* v = m->addAction(testo);
        v->setObjectName(nome);
        connect(v, &QAction::triggered, this, std::move(f));
        return v;
    };
    voce(menuZoom, "Zoomp", "Zoom +", [this] { world_->Zoom(0); });
    voce(menuZoom, "Zoomm", "Zoom -", [this] { world_->Zoom(1); });
    voce(menuZoom, "Zoomf", "Zoom finestra", [this] {
        world_->BandaRichiesta = 1;
        world_->ModoZoom = 0;
    });
    voce(menuZoom, "ZoomD1", "Zoom dinamico", [this] {
        world_->ModoZoom = 1;
        world_->BandaRichiesta = 0;
        world_->ModoPan = 0;
        if (QAction* p = Azione("btPan")) p->setChecked(false);
    });
    voce(menuZoom, "Zoomt", "Zoom tutto", [this] {
        SetWorld();
        world_->Move(0);
    });
    QAction* zoom = NuovaAzione(barraBasso_, "btZoom", "Zoom", "Zoom", false);
    zoom->setMenu(menuZoom);
    connect(zoom, &QAction::triggered, this, [this] { world_->Zoom(0); });
    if (auto* b = qobject_cast<QToolButton*>(barraBasso_->widgetForAction(zoom)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menuMuovi = new QMenu(this);
    menuMuovi->setObjectName("PopupMenuMuovi");
    voce(menuMuovi, "Left", "Sinistra", [this] { world_->Move(2); });
    voce(menuMuovi, "Right", "Destra", [this] { world_->Move(1); });
    voce(menuMuovi, "Up", "Su", [this] { world_->Move(3); });
    voce(menuMuovi, "Down", "Giù", [this] { world_->Move(4); });
    QAction* muovi = NuovaAzione(barraBasso_, "btMuovi", "Sposta", "Sposta", false);
    muovi->setMenu(menuMuovi);
    connect(muovi, &QAction::triggered, this, [this] { world_->Move(2); });
    if (auto* b = qobject_cast<QToolButton*>(barraBasso_->widgetForAction(muovi)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    connect(NuovaAzione(barraBasso_, "btPan", "Pan", "Pan", true), &QAction::toggled, this, [this](bool on) {
        world_->ModoPan = on ? 1 : 0;
        world_->ModoZoom = 0;
        if (on) area_->setCursor(Qt::OpenHandCursor);
        else area_->unsetCursor();
    });
    // Placing captions with the mouse comes with the mouse of this window.
    NuovaAzione(barraBasso_, "btDida", "Didascalia", "Didascalia", false)->setEnabled(false);
    connect(NuovaAzione(barraBasso_, "btDxf", "Esporta", "Esporta", false), &QAction::triggered, this,
            &TfrmGrafica::btDxfClick);
    connect(NuovaAzione(barraBasso_, "btOpzImpaginatore", "Impaginatore", "Opzioni impaginatore", false),
            &QAction::triggered, this, &TfrmGrafica::btOpzImpaginatoreClick);
    connect(NuovaAzione(barraBasso_, "btPreview", "Preview", "Preview", false), &QAction::triggered, this,
            &TfrmGrafica::btPreviewClick);
    connect(NuovaAzione(barraBasso_, "btHelp", "?", "Help", false), &QAction::triggered, this,
            [] { ApplicationHelpContext(81); });
    panel1_ = new QLabel(barraBasso_);
    panel1_->setObjectName("Panel1");
    panel1_->setFixedWidth(185);
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    barraBasso_->addWidget(panel1_);
    basso->addWidget(barraBasso_);

    barraTraiettorie_ = new QToolBar(this);
    barraTraiettorie_->setObjectName("tbTraiettorie");
    barraTraiettorie_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(NuovaAzione(barraTraiettorie_, "btPrec", "<", "Traiettoria precedente", false), &QAction::triggered,
            this, &TfrmGrafica::btPrecClick);
    pc_ = new QPushButton(barraTraiettorie_);
    pc_->setObjectName("PC");
    pc_->setFixedWidth(150);
    pc_->setFlat(true);
    pc_->setStyleSheet("QPushButton { border: 1px inset gray; }");
    connect(pc_, &QPushButton::clicked, this, &TfrmGrafica::PCClick);
    barraTraiettorie_->addWidget(pc_);
    connect(NuovaAzione(barraTraiettorie_, "btSucc", ">", "Traiettoria successiva", false), &QAction::triggered,
            this, &TfrmGrafica::btSuccClick);
    QAction* tutte = NuovaAzione(barraTraiettorie_, "btAllTra", "Tutte", "Tutte le traiettorie", true);
    tutte->setChecked(true);
    connect(tutte, &QAction::triggered, this, &TfrmGrafica::btAllTraClick);
    // The motion animation and the trajectory characteristics come with their windows.
    NuovaAzione(barraTraiettorie_, "btVisMoto", "Moto", "Visualizza moto", false)->setEnabled(false);
    NuovaAzione(barraTraiettorie_, "btCarTra", "Caratteristiche", "Caratteristiche traiettoria", false)
        ->setEnabled(false);
    connect(NuovaAzione(barraTraiettorie_, "btSezTra", "Sezione", "Proietta traiettoria sul piano", true),
            &QAction::triggered, this, &TfrmGrafica::btSezTraClick);
    basso->addWidget(barraTraiettorie_);
    basso->addStretch(1);
    layout->addLayout(basso);

    // The popup of the drawing (right button).
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    QAction* copia = voce(popup_, "Copiaimmagine1", "Copia immagine ", [this] { CopyToClipBoard(); });
    copia->setShortcut(QKeySequence("Ctrl+C"));
    copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copia);
    voce(popup_, "Impaginadisegno1", "Impagina disegno", [this] { Impaginadisegno1Click(); });
    voce(popup_, "Didascalie1", "Didascalie", [this] { DidascalieClick(); });
    voce(popup_, "Impostacomeunica1", "Imposta come unica traiettoria di calcolo", [] {})->setEnabled(false);
}

void TfrmGrafica::AggiornaFatti()
{
    Stato.Piana = Des.IsAnalisiPiana() != 0;
    Stato.AnalisiEseguita = Des.AnalisiEseguita != 0;
    Stato.NTraiettorie = static_cast<int>(RisCM.Traiettorie.size());
    Stato.VerificaSEL = OpzAna.VerificaSEL != 0;
    // Results replaced by fewer trajectories leave no selection beyond them.
    if (Stato.Selezionata >= Stato.NTraiettorie) Stato.Selezionata = -1;
}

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

void TfrmGrafica::AggiornaComandi()
{
    const AbilitazioniGrafica a = Stato.Abilitazioni();
    auto abilita = [this](const char* nome, bool on) {
        if (QAction* x = Azione(nome)) x->setEnabled(on);
    };
    abilita("btGeometria", a.Geometria);
    abilita("btOpzVisDiag", a.OpzVisDiag);
    abilita("btAllTra", a.TutteTraiettorie);
    abilita("btTraiettorie", a.Traiettorie);
    abilita("btMappa", a.RisultatiElementi);
    abilita("btSezCamp", a.RisultatiSezioni);
    for (const char* v : {"btEnergiaCinetica", "btAltezzeMassime", "btEnergiaTotale", "btVelocita", "btFlusso",
                          "btPosMassi"})
        abilita(v, a.VisteRisultati);
    abilita("btInterroga", a.Interroga);
    for (const char* v : {"btMAX", "btMED", "btSCARTO"}) abilita(v, a.MaxMedSqm);
    abilita("btSezTra", a.ProiettaTraiettoria);
    abilita("btInsSezCamp", a.SezioniCampionatura);
    abilita("btDelSezCamp", a.SezioniCampionatura);
    abilita("btMEL", a.MEL);
    abilita("btMEL2D", a.MEL);
    abilita("btSEL", a.SEL);
    abilita("btSEL2D", a.SEL);
    Azione("btInterroga")->setChecked(Stato.Piana ? Stato.Interroga != 0 : Stato.ModoStrumento == 13);
    Azione("btInsSezCamp")->setChecked(Stato.StrumentoSezione == 0);
    Azione("btDelSezCamp")->setChecked(Stato.StrumentoSezione == 1);
    Azione("btSezTra")->setChecked(Stato.SezioneTraiettoria != 0);
    Azione("btAllTra")->setChecked(Stato.Selezionata == -1);
    if (Stato.Vista < 8) Azione(kViste[Stato.Vista])->setChecked(true);
}

bool TfrmGrafica::event(QEvent* e)
{
    // The commands follow the state whenever the window is activated.
    if (e->type() == QEvent::WindowActivate) AggiornaComandi();
    return QWidget::event(e);
}

void TfrmGrafica::SetDC(TCanvas* c)
{
    world_->SetDim();
    world_->SetDC(c);
}

void TfrmGrafica::SetPanelTraiettoria()
{
    pc_->setText(ToQString(Stato.TestoPannello()));
    if (Stato.Selezionata != -1) Azione("btAllTra")->setChecked(false);
}

void TfrmGrafica::SetWorld()
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    const double s = status.Scala;
    AngoliMondo(Stato, sezione_, s, xmin, ymin, xmax, ymax);
    world_->SetWorldDim(cPointR(xmin, ymin), cPointR(xmax, ymax), margine_);
    world_->SetWorld();
    w_xmin = static_cast<int32_t>(Est.Min.x * s);
    w_ymin = static_cast<int32_t>(Est.Min.y * s);
    w_xmax = static_cast<int32_t>(Est.Max.x * s);
    w_ymax = static_cast<int32_t>(Est.Max.y * s);
}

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
    const FONT_DISEGNO& r = OpzFont[static_cast<size_t>(std::clamp(Stato.Vista, 0, 9))];
    world_->FontQuote = CreaFont(&r.Quote, r.ColoreQuote);
    world_->FontTesto = CreaFont(&r.Testo, r.ColoreTesto);
}

void TfrmGrafica::Ridisegna()
{
    area_->SetSfondo(OpzGOutput.ColoreSfondo);
    area_->Ridisegna();
}

bool TfrmGrafica::Disegna(TCanvas* c, const std::string* dxf)
{
    SetDC(c);
    VS_Dxf d(c);
    if (dxf != nullptr && !d.SetFile(*dxf)) return false;
    DisegnaGrafica(&d, Stato, sezione_, {world_->FontTesto.get(), world_->FontQuote.get(), ScalaDidascalie()});
    if (dxf != nullptr) return d.CloseDxf();
    return true;
}

void TfrmGrafica::Aggiorna(int risultati, int estensioni)
{
    AggiornaFatti();
    SetPanelTraiettoria();
    if (risultati) {
        if (!Stato.AnalisiEseguita) {
            CambiaVista(vgGeometria);
            if (Stato.SezioneTraiettoria) {
                Stato.SezioneTraiettoria = 0;
                SetWorld();
            }
        }
    }
    if (estensioni) SetWorld();
    CreaFontVista();
    Ridisegna();
    AggiornaComandi();
}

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
    const int prima = Stato.Statistica;
    if (!Stato.CambiaVista(vista)) {
        AggiornaComandi();
        return;
    }
    MostraBande();
    if (vista == vgEnergiaTotale && prima != 0) Azione("btMAX")->setChecked(true);
    // Solito
    if (opzVisDiag_) opzVisDiag_->AggiornaFont(&OpzFont[static_cast<size_t>(std::clamp(vista, 0, 9))]);
    if (OpzGOutput.ZoomOttimale) SetWorld();
    CreaFontVista();
    AggiornaComandi();
    Ridisegna();
}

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
    if (ChiediTraiettoria) {
        ok = ChiediTraiettoria(predefinito, risposta);
    } else {
        const QString t = QInputDialog::getText(this, "Seleziona traiettoria", "Indice", QLineEdit::Normal,
                                                ToQString(predefinito), &ok);
        risposta = FromQString(t);
    }
    if (!ok || risposta == "0") return;
    if (!Stato.DaPannello(risposta)) {
        // The conversion error of the platform.
        if (Stato.NTraiettorie > 0) VSShowMessage("'" + risposta + "' is not a valid integer value");
        return;
    }
    DopoSelezione();
}

void TfrmGrafica::btSezTraClick()
{
    Stato.SezioneTraiettoria = Stato.SezioneTraiettoria ? 0 : 1;
    if (Stato.SezioneTraiettoria && Stato.Selezionata >= 0) sezione_ = CreaSezioneTraiettoria(Stato.Selezionata);
    SetWorld();
    AggiornaComandi();
    Ridisegna();
}

TPoint TfrmGrafica::Logico(QPoint p)
{
    TCanvas* c = area_->Canvas();
    return c->DPtoLP(TPoint{p.x(), p.y()});
}

void TfrmGrafica::MousePremuto(QMouseEvent* e)
{
    const TMouseButton b = e->button() == Qt::MiddleButton ? mbMiddle
                           : e->button() == Qt::RightButton ? mbRight
                                                            : mbLeft;
    if (world_->InitMoveZoom(b, e->position().toPoint().x(), e->position().toPoint().y())) return;
    if (b == mbRight) popup_->popup(e->globalPosition().toPoint());
}

void TfrmGrafica::MouseMosso(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const TPoint l = Logico(p);
    const double s = status.Scala;
    panel1_->setText(QString("X = %1  Y = %2")
                         .arg(ToQString(ToStrUM(l.x / s, LUNG1, 2)), ToQString(ToStrUM(l.y / s, LUNG1, 2))));
    if (world_->MoveZoom(p.x(), p.y(), l)) area_->update();
}

void TfrmGrafica::MouseRilasciato(QMouseEvent* e)
{
    const bool pan = Azione("btPan")->isChecked();
    if (world_->EndMoveZoom(pan, Logico(e->position().toPoint()))) area_->update();
}

void TfrmGrafica::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Home:
        SetWorld();
        world_->Move(0);
        return;
    case Qt::Key_Left: world_->Move(2); return;
    case Qt::Key_Right: world_->Move(1); return;
    case Qt::Key_Up: world_->Move(3); return;
    case Qt::Key_Down: world_->Move(4); return;
    case Qt::Key_Plus:
        if (e->modifiers() & Qt::KeypadModifier) {
            world_->Zoom(0);
            return;
        }
        break;
    case Qt::Key_Minus:
        if (e->modifiers() & Qt::KeypadModifier) {
            world_->Zoom(1);
            return;
        }
        break;
    case Qt::Key_Insert:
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
    if (ingrandito_) return;
    ingrandito_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWindowTitle("Grafica");
        sub->showMaximized();
    }
}

void TfrmGrafica::closeEvent(QCloseEvent* e)
{
    if (opzVisDiag_) opzVisDiag_->close();
    if (elencoDida_) elencoDida_->close();
    if (frmGrafica == this) frmGrafica = nullptr;
    RimuoviSorgenteImpaginazione(this);
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------------ outputs

DisegnoEsportabile TfrmGrafica::Esportabile()
{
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
    const QImage img = DisegnaImmagine().convertToFormat(QImage::Format_RGB888);
    larghezza = img.width();
    altezza = img.height();
    stream.clear();
    return CodificaJpeg(img.constBits(), img.width(), img.height(), static_cast<int>(img.bytesPerLine()), stream);
}

void TfrmGrafica::GetParametriRtf(int& vista, int& traiettoria, int& mappa, int& statistica) const
{
    vista = Stato.Vista;
    traiettoria = Stato.Selezionata;
    mappa = Stato.TipoMappa;
    statistica = Stato.Statistica;
}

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
    if (!opzVisDiag_) {
        opzVisDiag_ = new TfrmOpzVisDiag(this, &OpzFont[static_cast<size_t>(std::clamp(Stato.Vista, 0, 9))], 0, 8);
    }
    opzVisDiag_->show();
    opzVisDiag_->raise();
}

void TfrmGrafica::DidascalieClick()
{
    if (!frmElencoDida) new TfrmElencoDida(this, LDidascalia, cStatoGrafica::NomiViste(), nullptr, 115);
    elencoDida_ = frmElencoDida;
    frmElencoDida->show();
    frmElencoDida->raise();

}
