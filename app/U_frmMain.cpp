/*
 * Runs the program's main window: an MDI area painted with the background gradient, menus and a
 * tool bar built from the command tables, and a status bar. Every menu entry and button goes
 * through Esegui, which checks the command against a Stato snapshot, runs its handler and
 * refreshes enabling. Child windows are made on demand by registered factories and kept in
 * finestre_ as QPointer, so a deleted window reads as absent. The frame installs itself as change
 * handler, window opener and diagnostic sink, and restores the previous ones when destroyed.
 */
#include "app/U_frmMain.h"

#include "app/U_EtichettaClic.h"
#include "app/U_OperazioniMenu.h"
#include "app/U_frmAbout.h"
#include "app/U_frmColorForm.h"
#include "app/U_frmDatiGen.h"
#include "app/U_frmEstensioni.h"
#include "app/U_frmFileRecenti.h"
#include "app/U_frmNuovo.h"
#include "app/U_frmOpzLettura.h"
#include "app/U_frmTipologia.h"
#include "forms/results/U_FinestreRisultati.h"
#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "platform/U_SceltaFile.h"
#include "platform/U_Testo.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_frmConversione.h"
#include "ui/widgets/U_frmErrori.h"
#include "ui/widgets/U_frmMemo.h"
#include "ui/widgets/U_frmUmisura.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TfrmMain* frmMain = nullptr;

namespace {

// Folders set through SetCartelleImpostazioni; while unset, CartelleImpostazioni falls back to its
// defaults.
std::optional<std::vector<std::string>> g_cartelle;
// Counter of sampling sections registered from outside; with none registered the count is 0, and
// Visualizzarisultati1Click opens no section windows.
std::function<int()> g_contaSezioni;

const char* const kTestoStato = " VornaSlip 18.0 - analisi della caduta massi";

// These three graphic windows live inside MDI subwindows of the area; every other window opens as
// its own top-level window.
bool Documento(IdFinestra id)
{
    return id == IdFinestra::InputGrafico || id == IdFinestra::Grafica || id == IdFinestra::GraficaGL;
}

// Null for a null widget or for one that is not a graphic window, so callers can chain it directly
// on Finestra.
FinestraGrafica* Grafica(QWidget* w) { return dynamic_cast<FinestraGrafica*>(w); }

// The document window that a Window-menu command shows; IdFinestra::Numero for any other.
IdFinestra FinestraDiComando(Comando c)
{
    switch (c) {
    case Comando::Inputgrafico1: return IdFinestra::InputGrafico;
    case Comando::GraficaRisultati1: return IdFinestra::Grafica;
    case Comando::Graficarisultati3D1: return IdFinestra::GraficaGL;
    default: return IdFinestra::Numero;
    }
}

// QColor::name gives "#rrggbb", the form that the tool-bar style sheet takes.
QString Esadecimale(int32_t c) { return Colore(c).name(); }

// The pictures of the tool buttons, drawn at 28 x 28.
QIcon Icona(const std::string& nome)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor inchiostro(40, 60, 90);
    p.setPen(QPen(inchiostro, 1.5));
    // testo replaces the pen with one of the text colour, so anything drawn after it uses that
    // colour.
    auto testo = [&](const QString& t, int pixel, QColor c) {
        QFont f;
        f.setPixelSize(pixel);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, t);
    };
    // foglio draws a sheet with its top-right corner cut.
    auto foglio = [&](QColor fondo) {
        QPainterPath f;
        f.moveTo(6, 3);
        f.lineTo(17, 3);
        f.lineTo(23, 9);
        f.lineTo(23, 25);
        f.lineTo(6, 25);
        f.closeSubpath();
        p.fillPath(f, fondo);
        p.drawPath(f);
    };
    auto disco = [&] {
        p.setBrush(QColor(70, 110, 170));
        p.drawRoundedRect(4, 4, 20, 20, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(8, 5, 12, 7);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(9, 16, 10, 7);
    };
    // A name not listed here gives a fully transparent icon.
    if (nome == "btNuovo") {
        foglio(Qt::white);
    } else if (nome == "btApri") {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(3, 8, 22, 15);
        p.setBrush(QColor(250, 220, 120));
        QPolygonF a({QPointF(3, 23), QPointF(8, 13), QPointF(27, 13), QPointF(25, 23)});
        p.drawPolygon(a);
    } else if (nome == "btSalva") {
        disco();
    } else if (nome == "btSalvaCome") {
        disco();
        p.setPen(QPen(QColor(200, 40, 40), 2.5));
        p.drawLine(17, 24, 26, 15);
    } else if (nome == "ToolButton3") {
        p.setBrush(QColor(150, 40, 40));
        p.drawRoundedRect(5, 3, 18, 22, 2, 2);
        testo("N", 14, Qt::white);
    } else if (nome == "btMateriali") {
        const QColor strati[3] = {QColor(170, 140, 100), QColor(150, 190, 110), QColor(120, 120, 120)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(strati[i]);
            p.drawRect(4, 5 + i * 7, 20, 6);
        }
    } else if (nome == "btUnitaMisura") {
        p.setBrush(QColor(250, 230, 140));
        p.drawRect(2, 9, 24, 10);
        // Ticks stand at x = 5, 8, ... 23; odd x stop at 13 and even x at 15, so short and long
        // ticks alternate.
        for (int x = 5; x < 26; x += 3) p.drawLine(x, 9, x, x % 2 ? 13 : 15);
    } else if (nome == "btPuntiPiano") {
        QPainterPath v;
        v.moveTo(2, 5);
        v.lineTo(9, 9);
        v.lineTo(15, 17);
        v.lineTo(26, 22);
        v.lineTo(26, 26);
        v.lineTo(2, 26);
        v.closeSubpath();
        p.fillPath(v, QColor(170, 140, 100));
        p.drawPath(v);
    } else if (nome == "btPosizioneMasso") {
        p.setBrush(QColor(120, 110, 100));
        p.drawEllipse(QPointF(14, 14), 9, 8);
    } else if (nome == "btBarriere") {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        // Posts stand at x = 5, 14 and 23, with wires every 4 pixels from y = 7 to 23.
        for (int x = 5; x <= 23; x += 9) p.drawLine(x, 5, x, 25);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int y = 7; y <= 23; y += 4) p.drawLine(5, y, 23, y);
    } else if (nome == "btOpzAna") {
        p.setBrush(QColor(180, 180, 190));
        p.drawEllipse(QPointF(14, 14), 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(14, 14), 3.5, 3.5);
    } else if (nome == "btAna") {
        p.setBrush(QColor(40, 160, 60));
        p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(24, 14), QPointF(8, 24)}));
    } else if (nome == "btAzzeraAna") {
        p.setPen(QPen(QColor(200, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(7, 7, 21, 21);
        p.drawLine(21, 7, 7, 21);
    } else if (nome == "btGenRel") {
        foglio(Qt::white);
        // Text lines at y = 10, 14 and 18.
        for (int y = 10; y <= 21; y += 4) p.drawLine(9, y, 20, y);
    } else if (nome == "btHelp") {
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QPointF(14, 14), 11, 11);
        testo("?", 16, Qt::white);
    } else if (nome == "bt2D") {
        testo("2D", 13, inchiostro);
    } else if (nome == "bt3D") {
        testo("3D", 13, inchiostro);
    }
    return QIcon(pm);
}

} // namespace

void RegistraContaSezioni(std::function<int()> conta) { g_contaSezioni = std::move(conta); }

int NumeroSezioniCampionatura() { return g_contaSezioni ? g_contaSezioni() : 0; }

// ------------------------------------------------------------------------ document area

TAreaSfondo::TAreaSfondo(QWidget* parent) : QMdiArea(parent) {}

void TAreaSfondo::paintEvent(QPaintEvent* e)
{
    QMdiArea::paintEvent(e); // the background colour
    if (colori) {
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        // Bands come from RDesk for the viewport size. Each band gets its own gradient from the
        // start colour to the end colour, reversed on bands marked inversa. With direzione 1 the
        // gradient runs top to bottom inside the band; any other value runs it left to right.
        for (const BandaSfondo& b : RDesk(colori->direzione, r.width(), r.height(), colori->bande)) {
            // QRect(QPoint, QPoint) includes both corners, so the far corner moves in by one: a
            // band with x1 0 and x2 100 fills columns 0..99.
            const QRect banda(QPoint(b.x1, b.y1), QPoint(b.x2 - 1, b.y2 - 1));
            QLinearGradient g = colori->direzione == 1 ? QLinearGradient(0, b.y1, 0, b.y2)
                                                       : QLinearGradient(b.x1, 0, b.x2, 0);
            g.setColorAt(0, Colore(b.inversa ? colori->fine : colori->inizio));
            g.setColorAt(1, Colore(b.inversa ? colori->inizio : colori->fine));
            p.fillRect(banda, g);
        }
    }
    // The hook runs after the bands, so FormPaint sees a drawn area.
    if (OnPaint) OnPaint();
}

void TAreaSfondo::mousePressEvent(QMouseEvent* e)
{
    // The hook sees the press before the MDI area handles it.
    if (OnMouseDown) OnMouseDown(e);
    QMdiArea::mousePressEvent(e);
}

// ------------------------------------------------------------------------ construction

void TfrmMain::SetCartelleImpostazioni(std::vector<std::string> cartelle) { g_cartelle = std::move(cartelle); }

// Default search order: the writable application-config folder first, then the current working
// folder.
std::vector<std::string> TfrmMain::CartelleImpostazioni()
{
    if (g_cartelle) return *g_cartelle;
    return {FromQString(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
            FromQString(QDir::currentPath())};
}

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), comandi(*this), file_(CartelleImpostazioni())
{
    // frmMain is set before anything else, so code reached during construction can find the frame.
    frmMain = this;
    changePrima_ = SetChangeHandler(this);
    RegistraApriFinestra([this](IdFinestra id) { return MostraFinestra(id); });
    // The previous handler and sink are kept so that the destructor can put them back.
    diagPrima_ = SetDiagnosticSink(this);
    resize(1024, 700);

    Area = new TAreaSfondo(this);
    Area->setObjectName("Area");
    Area->colori = &impostazioni.colori;
    Area->OnPaint = [this] { FormPaint(); };
    Area->OnMouseDown = [this](QMouseEvent* e) { FormMouseDown(e); };
    // The graphic-window buttons and the Window menu's marks follow the document window in front.
    connect(Area, &QMdiArea::subWindowActivated, this, [this] { SegnaGrafiche(); });
    setCentralWidget(Area);
    CreaMenu();
    CreaBarra();
    CreaBarraStato();
    // The meter drives the status-bar label and progress bar, so it can only be made after
    // CreaBarraStato.
    meter_ = std::make_unique<QtProgressMeter>(MeterBarra, LabelM);

    LabelM->hide();
    MeterBarra->hide();
    InitProgram();
    InitDati();
    InitWindow();
    // Fixed tool-bar gradient, used when the background colours are not applied to the bar; it
    // must be set before FormCreate, whose ApplicaColori reads it.
    barra_inizio = 0xB4FF96;
    barra_fine = 0xFFFFFF;
    barra_direzione = 1;
    FormCreate();
    AggiornaComandi();
}

TfrmMain::~TfrmMain()
{
    // The document windows go with the frame: their going marks nothing any more.
    disconnect(Area, nullptr, this, nullptr);
    for (QMdiSubWindow* sub : Area->findChildren<QMdiSubWindow*>()) disconnect(sub, nullptr, this, nullptr);
    // The meter is closed only when no calculation bracket is open.
    if (calcolo_ == 0) EndMeter();
    SetChangeHandler(changePrima_);
    SetDiagnosticSink(diagPrima_);
    RegistraApriFinestra({});
    if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::CreaMenu()
{
    // Menus are indexed by the Menu enum; opening one refreshes enabling first, so its entries
    // match the current state.
    for (int m = 0; m < kNumeroMenu; ++m) {
        menu_[static_cast<size_t>(m)] = menuBar()->addMenu(QString::fromUtf8(CaptionMenu(static_cast<Menu>(m))));
        connect(menu_[static_cast<size_t>(m)], &QMenu::aboutToShow, this, [this] { AggiornaComandi(); });
    }
    for (int i = 0; i < kNumeroVoci; ++i) {
        const VoceMenu& v = VociMenu()[i];
        QMenu* menu = menu_[static_cast<size_t>(v.menu)];
        QAction* a = menu->addAction(QString::fromUtf8(v.caption));
        a->setObjectName(v.nome);
        const Comando c = v.comando;
        connect(a, &QAction::triggered, this, [this, c] { Esegui(c); });
        // The Window menu's graphic windows carry a mark.
        a->setCheckable(FinestraDiComando(c) != IdFinestra::Numero);
        // Actions are stored by command number. InitWindow and AggiornaComandi walk slots 0 to
        // kNumeroVoci-1, so those slots must be filled from this table.
        azioni_[static_cast<size_t>(c)] = a;
        if (v.separatore) menu->addSeparator();
    }
}

void TfrmMain::CreaBarra()
{
    ToolBarMenu = new QToolBar("ToolBarMenu", this);
    ToolBarMenu->setObjectName("ToolBarMenu");
    ToolBarMenu->setMovable(false);
    ToolBarMenu->setIconSize(QSize(28, 28));
    addToolBar(Qt::TopToolBarArea, ToolBarMenu);
    gruppo2D3D_ = new QActionGroup(this);
    gruppo2D3D_->setExclusive(true);
    for (int i = 0; i < kNumeroBottoni; ++i) {
        const BottoneBarra& b = BottoniBarra()[i];
        auto* bt = new QToolButton(ToolBarMenu);
        bt->setObjectName(b.nome);
        bt->setMinimumHeight(34);
        auto* a = new QAction(bt);
        a->setObjectName(QString(b.nome) + "Azione");
        // An entry with a caption becomes a text button; one without gets the drawn icon and uses
        // its hint as text.
        if (*b.caption) {
            a->setText(QString::fromUtf8(b.caption));
            bt->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            a->setIcon(Icona(b.nome));
            a->setText(QString::fromUtf8(b.hint));
            bt->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        a->setToolTip(QString::fromUtf8(b.hint));
        const Comando c = b.comando;
        // 2D and 3D are exclusive checkable buttons. The window buttons are checkable only to show
        // the marks that SegnaGrafiche sets.
        if (c == Comando::bt2D || c == Comando::bt3D) {
            a->setCheckable(true);
            gruppo2D3D_->addAction(a);
        } else if (FinestraDiComando(c) != IdFinestra::Numero) {
            a->setCheckable(true);
        }
        bt->setDefaultAction(a);
        connect(a, &QAction::triggered, this, [this, c] { Esegui(c); });
        ToolBarMenu->addWidget(bt);
        // bottoni_ keeps table order; AggiornaComandi relies on this when it pairs buttons with
        // BottoniBarra entries by index.
        bottoni_.emplace_back(b.nome, bt);
        // separatore 1 adds a line, 2 a 16-pixel gap, and any other value nothing.
        if (b.separatore == 1) {
            ToolBarMenu->addSeparator();
        } else if (b.separatore == 2) {
            auto* spazio = new QWidget(ToolBarMenu);
            spazio->setFixedWidth(16);
            ToolBarMenu->addWidget(spazio);
        }
    }
    // 2D starts checked; InitWindow then checks the button that matches the analysis type.
    Bottone("bt2D")->defaultAction()->setChecked(true);
}

void TfrmMain::CreaBarraStato()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName("Panel1");
    barra->setFixedHeight(24);
    barra->setSizeGripEnabled(false);
    Panel2 = new QLabel(kTestoStato, barra);
    Panel2->setObjectName("Panel2");
    // The message panel takes the free width; Report and Esegui write into it.
    barra->addWidget(Panel2, 1);

    PanelNorm = new TEtichettaClic(barra);
    PanelNorm->setObjectName("PanelNorm");
    PanelNorm->setFixedWidth(300);
    PanelNorm->setAlignment(Qt::AlignCenter);
    PanelNorm->setFrameShape(QFrame::Panel);
    PanelNorm->setFrameShadow(QFrame::Sunken);
    QFont f = PanelNorm->font();
    f.setPixelSize(13);
    f.setBold(true);
    PanelNorm->setFont(f);
    PanelNorm->setCursor(Qt::PointingHandCursor);
    // Clicking the standard panel runs the same command as the menu, enabled check included.
    PanelNorm->OnClick = [this] { Esegui(Comando::Normativa1); };
    barra->addPermanentWidget(PanelNorm);

    Panel3 = new QWidget(barra);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedWidth(369);
    auto* lay = new QHBoxLayout(Panel3);
    lay->setContentsMargins(2, 0, 2, 0);
    LabelM = new QLabel("--", Panel3);
    LabelM->setObjectName("LabelM");
    LabelM->setFixedWidth(100);
    MeterBarra = new QProgressBar(Panel3);
    MeterBarra->setObjectName("Meter");
    MeterBarra->setTextVisible(false);
    MeterBarra->setMaximumHeight(16);
    lay->addWidget(LabelM);
    lay->addWidget(MeterBarra, 1);
    barra->addPermanentWidget(Panel3);
}

QToolButton* TfrmMain::Bottone(const std::string& nome) const
{
    // Linear search by object name; nullptr when the table has no such button.
    for (const auto& [n, b] : bottoni_)
        if (n == nome) return b;
    return nullptr;
}

void TfrmMain::InitProgram()
{
    setWindowTitle(ToQString(IntestazioneProgramma + splat));
    ApplicationHelpFile("VORNASLIP.chm");
}

void TfrmMain::FormCreate()
{
    std::optional<std::vector<std::string>> recenti;
    // If reading fails, the defaults stay in impostazioni and are still applied.
    if (!file_.Leggi(impostazioni, recenti)) {
        ApplicaColori();
        return;
    }
    if (recenti) {
        comandi.lfile = recenti;
        // Recording the list as already written keeps SalvaElencoRecenti from rewriting an
        // unchanged list.
        recentiScritti_ = recenti;
    }
    ApplicaColori();
}

void TfrmMain::ApplicaColori()
{
    Area->setBackground(QBrush(Colore(impostazioni.coloreFinestra)));
    ColoraBarra();
    Area->viewport()->update();
}

void TfrmMain::ColoraBarra()
{
    // With applicaBarra set, the bar copies the background colours and direction; otherwise it
    // uses the fixed barra_ values.
    const bool segue = impostazioni.colori.applicaBarra != 0;
    const int32_t inizio = segue ? impostazioni.colori.inizio : barra_inizio;
    const int32_t fine = segue ? impostazioni.colori.fine : barra_fine;
    const int32_t direzione = segue ? impostazioni.colori.direzione : barra_direzione;
    // direzione 1 gives a top-to-bottom gradient, as in TAreaSfondo::paintEvent; any other value
    // gives left to right.
    const QString fino = direzione == 1 ? "x2:0, y2:1" : "x2:1, y2:0";
    ToolBarMenu->setStyleSheet(QString("QToolBar#ToolBarMenu { background: qlineargradient(x1:0, y1:0, %1, "
                                       "stop:0 %2, stop:1 %3); border: none; }")
                                   .arg(fino, Esadecimale(inizio), Esadecimale(fine)));
}

void TfrmMain::FormPaint()
{
    // giafatto limits this to the first paint.
    if (giafatto) return;
    giafatto = 1;
    // The about box and the new-project dialog come once the window is on the screen.
    QTimer::singleShot(0, this, [this] { AvvioProgramma(); });
}

void TfrmMain::AvvioProgramma()
{
    MostraAbout();
    InizioCalcolo();
    // The first project is created inside a calculation bracket, so its warnings come up together
    // at FineCalcolo.
    comandi.NuovoFile(0);
    FineCalcolo();
    SalvaElencoRecenti();
    AggiornaComandi();
}

void TfrmMain::FormMouseDown(QMouseEvent* e)
{
    // Shift with the left button on the area opens the background colour dialog.
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier)) ColoriSfondo();
}

void TfrmMain::ColoriSfondo()
{
    // The dialog edits impostazioni.colori in place; the copy is put back on 2, and is used to
    // tell whether anything changed.
    const TCOLOR_FORM copia = impostazioni.colori;
    int esito;
    {
        // The inner block destroys the dialog before the record it refers to is restored or used.
        TfrmColorForm dlg(this, impostazioni.colori);
        esito = EseguiModale(dlg);
    }
    if (esito == 2) {
        impostazioni.colori = copia;
        return;
    }
    Area->viewport()->update();
    ColoraBarra();
    // The settings file is written only when the colours differ from those before the dialog.
    if (!(impostazioni.colori == copia) && !file_.ScriviImpostazioni(impostazioni))
        VSDiagnostic("Impossibile scrivere " + file_.PercorsoImpostazioni());
}

void TfrmMain::MostraAbout()
{
    TfrmAbout dlg(this);
    EseguiModale(dlg);
}

// ------------------------------------------------------------------------ closing

void TfrmMain::closeEvent(QCloseEvent* e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

bool TfrmMain::FormCloseQuery()
{
    // noquery, set by ChiudiProgramma, closes without any question.
    if (noquery) return true;
    if (status.Modificato) {
        const int r = VSMessageBox("Vuoi salvare i dati su file?", VS_MB_YESNOCANCEL);
        if (r == VS_IDCANCEL) return false;
        if (r == VS_IDYES) {
            // A save that did not happen (cancelled or failed) keeps the program open.
            const int salvato = comandi.Salva1Click();
            SalvaElencoRecenti();
            return salvato != 0;
        }
        // Answering No closes without saving.
        return true;
    }
    // An unmodified project still asks for confirmation before closing.
    return VSMessageBox("Uscire dal programma?", VS_MB_YESNO) == VS_IDYES;
}

void TfrmMain::FormClose()
{
    CloseAllWindows();
    AzzeraAnalisi();
    FreeDati(1);
}

void TfrmMain::ChiudiProgramma()
{
    noquery = 1;
    close();
}

// ------------------------------------------------------------------------ windows

QWidget* TfrmMain::Finestra(IdFinestra id) const { return finestre_[static_cast<size_t>(id)].data(); }

QWidget* TfrmMain::CreaFinestra(IdFinestra id)
{
    // The slot is a QPointer, so a window deleted on close reads as null here and is made afresh.
    QPointer<QWidget>& p = finestre_[static_cast<size_t>(id)];
    if (p) return p;
    const ::CreaFinestra& crea = FabbricaFinestra(id);
    // With no factory registered for the id, the result is nullptr, which Mostra accepts.
    if (!crea) return nullptr;
    QWidget* w = crea(this);
    if (!w) return nullptr;
    // Deleted on close so that the QPointer clears; graphic windows go into an MDI subwindow that
    // is also deleted on close.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (Documento(id)) {
        QMdiSubWindow* sub = Area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A closed window is no longer the one marked, whichever comes in front.
        connect(sub, &QObject::destroyed, this, [this] { SegnaGrafiche(); });
    }
    p = w;
    return w;
}

void TfrmMain::Mostra(QWidget* w)
{
    if (!w) return;
    // A graphic window's parent is its subwindow, which is shown and made active in place of the
    // widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->show();
        Area->setActiveSubWindow(sub);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

QWidget* TfrmMain::MostraFinestra(IdFinestra id)
{
    QWidget* w = CreaFinestra(id);
    Mostra(w);
    return w;
}

void TfrmMain::ChiudiFinestra(IdFinestra id)
{
    QPointer<QWidget>& p = finestre_[static_cast<size_t>(id)];
    if (!p) return;
    QWidget* daChiudere = p;
    // For a graphic window the subwindow is closed, which closes the widget with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget())) daChiudere = sub;
    // A window that refused to close stays the open one.
    if (daChiudere->close()) p = nullptr;
}

void TfrmMain::CloseAllWindows()
{
    const QList<QMdiSubWindow*> documenti = Area->subWindowList();
    // Closes the subwindows from last to first in the area's list.
    for (qsizetype i = documenti.size() - 1; i >= 0; --i) documenti[i]->close();
    // A closed document window goes at the next turn of the event loop; it is no longer the open one.
    for (IdFinestra d : {IdFinestra::InputGrafico, IdFinestra::Grafica, IdFinestra::GraficaGL}) {
        QPointer<QWidget>& p = finestre_[static_cast<size_t>(d)];
        // A subwindow that refused to close is still visible, so its slot is kept.
        if (p && p->parentWidget() && p->parentWidget()->isHidden()) p = nullptr;
    }
    // frmDatiGen and frmErrori are not kept in finestre_ and are closed through their own
    // pointers.
    if (frmDatiGen) frmDatiGen->close();
    using F = IdFinestra;
    for (F id : {F::Profilo, F::ElencoPunti, F::CurveLivelloPQ, F::ElencoCurveLivello, F::ElencoLineeVincolo,
                 F::ElencoPosMassi, F::ElencoBarriere, F::ElencoBarriere3D, F::ElencoPolMat, F::ElencoElementi,
                 F::Risultati, F::CarTraiettorie, F::ResBarriere, F::RisBarriere3D, F::ResElementi,
                 F::ResElementiFrattile, F::SezCampionatura, F::SezCampionaturaFrattile, F::ErroriTraiett})
        ChiudiFinestra(id);
    if (frmErrori) frmErrori->close();
    // The materials list and the segment materials refer to the project's materials and
    // segments too: they go with every change of project.
    ChiudiFinestra(F::ElencoMateriali);
    ChiudiFinestra(F::CarTratti);
}

void TfrmMain::SegnaGrafiche()
{
    // davanti is the widget of the front subwindow, or null when there is none or it is hidden.
    QMdiSubWindow* sub = Area->currentSubWindow();
    const QWidget* davanti = sub != nullptr && !sub->isHidden() ? sub->widget() : nullptr;
    const struct {
        const char* bottone;
        Comando voce;
    } grafiche[] = {{"btInputGrafico", Comando::Inputgrafico1},
                    {"btGrafica", Comando::GraficaRisultati1},
                    {"btGrafica3D", Comando::Graficarisultati3D1}};
    for (const auto& g : grafiche) {
        const QWidget* w = Finestra(FinestraDiComando(g.voce));
        // A window is marked only when it exists and is in front. Example: with the 3D graphic in
        // front, only btGrafica3D and its menu entry are checked; the other two are cleared.
        const bool segnata = w != nullptr && w == davanti;
        if (QToolButton* b = Bottone(g.bottone)) b->defaultAction()->setChecked(segnata);
        Azione(g.voce)->setChecked(segnata);
    }
}

void TfrmMain::InitWindow()
{
    rigenera_liste = 0;
    const bool piana = Des.IsAnalisiPiana() != 0;
    // setChecked on the action emits no triggered signal, so the mark changes without running
    // bt2DClick or bt3DClick.
    Bottone(piana ? "bt2D" : "bt3D")->defaultAction()->setChecked(true);
    for (int i = 0; i < kNumeroVoci; ++i) {
        const auto c = static_cast<Comando>(i);
        // Commands outside the current analysis type are hidden rather than disabled; whole menus
        // are enabled or disabled by type.
        azioni_[static_cast<size_t>(i)]->setVisible(Visibile(c, piana));
    }
    for (int m = 0; m < kNumeroMenu; ++m)
        menu_[static_cast<size_t>(m)]->menuAction()->setEnabled(MenuAbilitato(static_cast<Menu>(m), piana));
    PanelNorm->setText(ToQString(Norma.Nome()));
    AggiornaComandi();
}

void TfrmMain::SetTitolo(const std::string& titolo) { setWindowTitle(ToQString(titolo)); }

int TfrmMain::MostraNuovo(const std::string& ultimo)
{
    // modo is passed to the dialog and not read back here; the caller gets the dialog's result.
    int modo = 0;
    TfrmNuovo dlg(this, modo, ultimo);
    dlg.apri_grafica = &comandi.apri_grafica;
    return EseguiModale(dlg);
}

int TfrmMain::ScegliRecente(const std::vector<std::string>& elenco)
{
    // The dialog always writes indice: the row on Apri or double-click, -1 on Esci.
    int indice = 0;
    TfrmFileRecenti dlg(this, elenco, &indice);
    EseguiModale(dlg);
    return indice;
}

void TfrmMain::MostraInputGrafico(int tipo)
{
    // tipo < 0 leaves the 2D/3D mark as it is; 0 marks 2D and any other value marks 3D.
    if (tipo >= 0) Bottone(tipo == 0 ? "bt2D" : "bt3D")->defaultAction()->setChecked(true);
    MostraFinestra(IdFinestra::InputGrafico);
    SegnaGrafiche();
}

void TfrmMain::MostraGrafica2D()
{
    QWidget* w = CreaFinestra(IdFinestra::Grafica);
    if (!w) return;
    // The trajectory section of the 2D graphic is reset each time the window is brought up.
    if (FinestraGrafica* g = Grafica(w)) g->AzzeraSezioneTraiettoria();
    Mostra(w);
    SegnaGrafiche();
}

void TfrmMain::MostraGrafica3D()
{
    Graficarisultati3D1Click();
}

void TfrmMain::MostraRiepilogo() { MostraFinestra(IdFinestra::Risultati); }

void TfrmMain::RisultatiBarriere() { Risultatibarriere1Click(); }

void TfrmMain::MostraErrori()
{
    TfrmErrori* f = IstanzaUnica(frmErrori, this, 1, -1);
    f->show();
    f->raise();
}

// ------------------------------------------------------------------------ change message

void TfrmMain::GestioneMessaggi(int flags, int param)
{
    // A mesh reset requested by Opzionimodello1Click or Azzeramodello1Click is done first, before
    // any redraw.
    if (azzera_mesh) {
        AzzeraTriangolazione();
        azzera_mesh = 0;
    }
    if (flags & NOTIFY_MODIFIED) status.Modificato = 1;
    // NOTIFY_DISCARD closes the result windows, drops the analysis and redraws both result
    // graphics.
    if (flags & NOTIFY_DISCARD) {
        Chiuditutto1Click();
        AzzeraAnalisi();
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::Grafica))) g->Aggiorna(1, param);
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::GraficaGL))) g->Aggiorna(1, param);
    }
    if (flags & NOTIFY_REDRAW) {
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::Grafica))) g->Aggiorna(1, param);
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::GraficaGL))) g->Aggiorna(1, param);
        // Only a plain redraw also refreshes the input graphic.
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::InputGrafico))) g->Aggiorna(1, param);
    }
    // rigenera_liste stays set until InitWindow clears it, so until then the 3D graphic rebuilds
    // its lists on every message.
    if (rigenera_liste)
        if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::GraficaGL))) g->RigeneraListe();
    AggiornaComandi();
}

// ------------------------------------------------------------------------ enabling

int TfrmMain::NumeroBarriere() const
{
    // In 2D this counts the profile's barriers; in 3D, the entries of the 3D barrier list.
    return Des.IsAnalisiPiana() ? Profilo.NBarriere() : Profilo3D.Barriere.count;
}

StatoComandi TfrmMain::Stato() const
{
    StatoComandi s;
    s.analisiEseguita = Des.AnalisiEseguita != 0;
    s.piana = Des.IsAnalisiPiana() != 0;
    s.meshGenerata = Des.MeshGenerata != 0;
    s.sezioni = NumeroSezioniCampionatura();
    s.barriere = NumeroBarriere();
    // A command is available only if what it needs is registered: its window factory, its dialog
    // or the DXF import service. A command with any other requirement stays available.
    for (int i = 0; i < kNumeroComandi; ++i) {
        const Requisito r = RequisitoComando(static_cast<Comando>(i), s.piana);
        bool ok = true;
        switch (r.tipo) {
        case Requisito::Finestra: ok = FinestraRegistrata(static_cast<IdFinestra>(r.id)); break;
        case Requisito::Dialogo: ok = DialogoRegistrato(static_cast<IdDialogo>(r.id)); break;
        case Requisito::ImportazioneDxf: ok = ServizioImportazioneDXF() != nullptr; break;
        default: break;
        }
        s.disponibili.set(static_cast<size_t>(i), ok);
    }
    return s;
}

void TfrmMain::AggiornaComandi()
{
    const StatoComandi s = Stato();
    // One snapshot serves every action and button, so Stato runs once per refresh.
    for (int i = 0; i < kNumeroVoci; ++i)
        azioni_[static_cast<size_t>(i)]->setEnabled(Abilitato(static_cast<Comando>(i), s));
    // The buttons follow the table of the tool bar.
    for (size_t i = 0; i < bottoni_.size(); ++i)
        bottoni_[i].second->setEnabled(Abilitato(BottoniBarra()[i].comando, s));
}

// ------------------------------------------------------------------------ diagnostics

void TfrmMain::Report(const std::string& text)
{
    // Every report is kept and shown on the status bar; only reports made inside a calculation
    // bracket are queued for the warnings window.
    diagnostiche_.push_back(text);
    Panel2->setText(ToQString(" " + text));
    if (calcolo_ > 0) avvisiCalcolo_.push_back(text);
}

void TfrmMain::InizioCalcolo()
{
    // Nested brackets count up, and only the outermost opening clears the queue. Example:
    // Nuovo1Click goes 0 -> 1, an inner pair goes 1 -> 2 -> 1 and shows nothing, and the outer
    // FineCalcolo, back at 0, shows the queue.
    if (calcolo_++ == 0) avvisiCalcolo_.clear();
}

void TfrmMain::FineCalcolo()
{
    if (--calcolo_ > 0) return;
    if (!avvisiCalcolo_.empty()) MostraDiagnostiche();
}

void TfrmMain::MostraDiagnostiche()
{
    // The same warnings window is reused; each call appends the queued warnings and empties the
    // queue.
    TfrmMemo* f = IstanzaUnica(frmMemo, this);
    f->SetCaption("Avvisi del calcolo");
    for (const std::string& a : avvisiCalcolo_) f->Add(a);
    avvisiCalcolo_.clear();
    f->show();
    f->raise();
}

// ------------------------------------------------------------------------ commands

void TfrmMain::Esegui(Comando c)
{
    const size_t i = static_cast<size_t>(c);
    // A click marks nothing by itself: the marks show the window in front.
    if (i < azioni_.size() && FinestraDiComando(c) != IdFinestra::Numero) SegnaGrafiche();
    // A command not enabled for the current state does nothing except refresh the enabling.
    if (!Abilitato(c, Stato())) {
        AggiornaComandi();
        return;
    }
    // The status text goes back to the standard one, so any message shown afterwards comes from
    // this command.
    Panel2->setText(kTestoStato);
    using C = Comando;
    switch (c) {
    case C::Nuovo1: Nuovo1Click(); break;
    case C::Apri1: Apri1Click(); break;
    case C::Filerecenti1: Filerecenti1Click(); break;
    case C::Salva1: Salva1Click(); break;
    case C::SalvaconNome1: SalvaconNome1Click(); break;
    case C::Opzioniletturafile1: Opzioniletturafile1Click(); break;
    case C::Esci1: Esci1Click(); break;
    case C::Normativa1: Normativa1Click(); break;
    case C::Tipoproblema1: Tipoproblema1Click(); break;
    case C::Elencomateriali1: MostraFinestra(IdFinestra::ElencoMateriali); break;
    case C::Unitdimisura1: Unitdimisura1Click(); break;
    case C::Estensioni1: Estensioni1Click(); break;
    case C::Profilo1: MostraFinestra(IdFinestra::Profilo); break;
    case C::Punti1: Punti1Click(); break;
    case C::Elencocurvedilivellodapianoquotato1: MostraFinestra(IdFinestra::CurveLivelloPQ); break;
    case C::Curvedilivello1: MostraFinestra(IdFinestra::ElencoCurveLivello); break;
    case C::Lineedivincolo1: MostraFinestra(IdFinestra::ElencoLineeVincolo); break;
    case C::Condizioniinziali1: MostraFinestra(IdFinestra::ElencoPosMassi); break;
    case C::Barriere1: Barriere1Click(); break;
    case C::Areemateriali1: Areemateriali1Click(); break;
    case C::ImportaDXF1: ImportaDXF1Click(); break;
    case C::Opzionimodello1: Opzionimodello1Click(); break;
    case C::Generamodello1: Generamodello1Click(); break;
    case C::Elencoelementi1: MostraFinestra(IdFinestra::ElencoElementi); break;
    case C::Azzeramodello1: Azzeramodello1Click(); break;
    case C::Opzionianalisi1: Opzionianalisi1Click(); break;
    case C::Sezionicampionatura1: Sezionicampionatura1Click(); break;
    case C::Avviaanalisi1: Avviaanalisi1Click(); break;
    case C::Azzeraanalisi1: Azzeraanalisi1Click(); break;
    case C::Visualizzarisultati1: Visualizzarisultati1Click(); break;
    case C::Risultati2: Risultati2Click(); break;
    case C::Risultatitraiettorie1: Risultatitraiettorie1Click(); break;
    case C::Risultatibarriere1: Risultatibarriere1Click(); break;
    case C::Risultatielementi1: Risultatielementi1Click(); break;
    case C::Risultatielementialfrattile1: Risultatielementialfrattile1Click(); break;
    case C::Risultatisezionicampionatura1: Risultatisezionicampionatura1Click(); break;
    case C::Risultatisezionicampionaturaalfrattile1: Risultatisezionicampionaturaalfrattile1Click(); break;
    case C::VisualizzaErrori1: VisualizzaErrori1Click(); break;
    case C::Visualizzaerroritraiettorie1: MostraFinestra(IdFinestra::ErroriTraiett); break;
    case C::Chiuditutto1: Chiuditutto1Click(); break;
    case C::Datigenerali1: Datigenerali1Click(); break;
    case C::Formato1: Formato1Click(); break;
    case C::Generarelazione1: Generarelazione1Click(); break;
    case C::Inputgrafico1: Inputgrafico1Click(); break;
    case C::GraficaRisultati1: GraficaRisultati1Click(); break;
    case C::Graficarisultati3D1: Graficarisultati3D1Click(); break;
    case C::Affianca1: Area->tileSubWindows(); break;
    case C::Cascata1: Area->cascadeSubWindows(); break;
    case C::Conversioniunitdimisura1: Conversioniunitdimisura1Click(); break;
    case C::Indice1: ApplicationHelpContext(1); break;
    case C::ManualePDF1: ManualePDF1Click(); break;
    case C::Esempidivalidazione1: Esempidivalidazione1Click(); break;
    case C::Richiamiteorici1: ApplicationHelpContext(2); break;
    case C::Messaggidierrore1: ApplicationHelpContext(3); break;
    case C::Informazioni1: Informazioni1Click(); break;
    case C::bt2D: bt2DClick(); break;
    case C::bt3D: bt3DClick(); break;
    case C::Numero: break;
    }
    // Every command ends with a refresh, since any command can change what is available.
    AggiornaComandi();
}

// ---- File

void TfrmMain::Nuovo1Click()
{
    // Opening a project runs inside a calculation bracket, and the recent list is written
    // afterwards if it changed.
    InizioCalcolo();
    comandi.Nuovo1Click();
    FineCalcolo();
    SalvaElencoRecenti();
}

void TfrmMain::Apri1Click()
{
    InizioCalcolo();
    comandi.Apri1Click();
    FineCalcolo();
    SalvaElencoRecenti();
}

void TfrmMain::Filerecenti1Click()
{
    InizioCalcolo();
    comandi.Filerecenti1Click();
    FineCalcolo();
    SalvaElencoRecenti();
}

void TfrmMain::Salva1Click()
{
    // Saving has no bracket; only the recent list is written afterwards.
    comandi.Salva1Click();
    SalvaElencoRecenti();
}

void TfrmMain::SalvaconNome1Click()
{
    comandi.SalvaconNome1Click();
    SalvaElencoRecenti();
}

void TfrmMain::SalvaElencoRecenti()
{
    // Nothing is written when there is no list or it equals the list last written. A failed write
    // leaves recentiScritti_ unchanged, so the next call tries again.
    if (!comandi.lfile || comandi.lfile == recentiScritti_) return;
    if (file_.ScriviRecenti(*comandi.lfile, impostazioni))
        recentiScritti_ = comandi.lfile;
    else
        VSDiagnostic("Impossibile scrivere " + file_.PercorsoRecenti());
}

void TfrmMain::Opzioniletturafile1Click()
{
    {
        // The dialog writes the three options through their pointers; they are applied after it,
        // whatever its result.
        TfrmOpzLettura dlg(this, &leggianalisi, &comandi.apri_grafica, &leggimesh);
        EseguiModale(dlg);
    }
    RegolaOpzioniLettura(leggianalisi, leggimesh);
}

void TfrmMain::Esci1Click() { close(); }

// ---- Dati

int TfrmMain::Dialogo(IdDialogo id)
{
    const MostraDialogo& mostra = FabbricaDialogo(id);
    // Without a registered dialog the result is 2, which callers treat as a cancel.
    return mostra ? mostra(this) : 2;
}

void TfrmMain::Normativa1Click()
{
    const cNormativa copia = Norma;
    // The dialog edits Norma in place. A result of 2 puts the copy back, and only a real change
    // notifies the model and relabels the standard panel.
    if (Dialogo(IdDialogo::Normativa) == 2) {
        Norma = copia;
        return;
    }
    if (!(Norma == copia)) {
        NotificaMain(NOTIFY_MODEL_CHANGE, 0);
        PanelNorm->setText(ToQString(Norma.Nome()));
    }
}

void TfrmMain::Tipoproblema1Click()
{
    const int prima = Des.TipoAnalisi;
    int esito;
    {
        TfrmTipologia dlg(this);
        esito = EseguiModale(dlg);
    }
    // The type dialog edits Des.TipoAnalisi directly, so a result of 2 puts back the previous
    // type.
    if (esito == 2) {
        Des.TipoAnalisi = prima;
        return;
    }
    CheckTipoproblema(prima);
    // CheckTipoproblema may revert the type, so the mark follows the final value.
    Bottone(Des.TipoAnalisi == 0 ? "bt2D" : "bt3D")->defaultAction()->setChecked(true);
}

void TfrmMain::bt2DClick()
{
    const int prima = Des.TipoAnalisi;
    // The type is set first; CheckTipoproblema compares it with the previous one and reverts both
    // type and mark if the user refuses.
    Des.TipoAnalisi = 0;
    CheckTipoproblema(prima);
}

void TfrmMain::bt3DClick()
{
    const int prima = Des.TipoAnalisi;
    Des.TipoAnalisi = 1;
    CheckTipoproblema(prima);
}

void TfrmMain::CheckTipoproblema(int precedente)
{
    const int nuovo = Des.TipoAnalisi;
    // Choosing the type already in use does nothing.
    if (nuovo == precedente) return;
    // The question appears only when CambioTipoPerdeDati reports that data would be lost; No
    // restores the type and its button mark.
    if (CambioTipoPerdeDati(nuovo) &&
        VSMessageBox("Cambiando tipo di analisi tutti i dati inseriti saranno cancellati.\nVuoi continuare?",
                     VS_MB_YESNO) != VS_IDYES) {
        Des.TipoAnalisi = precedente;
        Bottone(precedente == 0 ? "bt2D" : "bt3D")->defaultAction()->setChecked(true);
        return;
    }
    // Windows close before the notification and the reset for the new type, and then the whole
    // frame is set up again for it.
    CloseAllWindows();
    NotificaMain(NOTIFY_MODEL_CHANGE, 0);
    ReimpostaPerTipo(nuovo);
    if (nuovo != 0) ImpostaScalaImpaginatore(500.0);
    InitWindow();
}

void TfrmMain::Unitdimisura1Click()
{
    TfrmUmisura dlg(this);
    EseguiModale(dlg);
}

// ---- Geometria

void TfrmMain::Estensioni1Click()
{
    int esito;
    {
        TfrmEstensioni dlg(this);
        esito = EseguiModale(dlg);
    }
    // On 2 the dialog has already put back the extents, so nothing is applied.
    if (esito == 2) return;
    ApplicaEstensioni();
    NotificaMain(NOTIFY_MODEL_CHANGE, NOTIFY_PARAM_REFIT);
}

// 2D points are edited in the profile window, 3D points in their list.
void TfrmMain::Punti1Click() { MostraFinestra(Des.IsAnalisiPiana() ? IdFinestra::Profilo : IdFinestra::ElencoPunti); }

void TfrmMain::Barriere1Click()
{
    MostraFinestra(Des.IsAnalisiPiana() ? IdFinestra::ElencoBarriere : IdFinestra::ElencoBarriere3D);
}

void TfrmMain::Areemateriali1Click()
{
    MostraFinestra(Des.IsAnalisiPiana() ? IdFinestra::CarTratti : IdFinestra::ElencoPolMat);
}

void TfrmMain::ImportaDXF1Click()
{
    ImportazioneDXF* dxf = ServizioImportazioneDXF();
    // With no DXF service registered, the command does nothing.
    if (!dxf) return;
    OpzioniSceltaFile opz;
    opz.titolo = "Importazione da file DXF";
    opz.filtro = "File DXF|*.dxf";
    opz.deveEsistere = true;
    std::string file;
    if (!ScegliFileDaAprire(opz, file)) return;
    // Existing data, meaning profile points in 2D or a non-empty 3D profile, need confirmation
    // before importing.
    if ((Profilo.NPoint() > 0 || !Profilo3D.Null()) &&
        VSMessageBox("L'importazione eliminer\u00e0 i dati inseriti. Procedere?", VS_MB_YESNO) != VS_IDYES)
        return;

    // The choices come first: a cancelled import leaves the project as it was.
    const std::string versione = dxf->LeggiVersioneDxf(file);
    const std::vector<std::string> layer = dxf->LeggiLayer(file, versione);
    const int tipo = Des.TipoAnalisi;
    if (dxf->Opzioni(this, tipo, layer) == 2) return;

    CloseAllWindows();
    AzzeraAnalisi();
    AzzeraTriangolazione();
    FreeDati(1);
    // The project in memory is no longer the one of the open file: it stays unnamed, so that
    // no save can write it over that project without a new name.
    comandi.nome_file.clear();
    StatFile.Cartella.clear();
    StatFile.Valore = 0;
    SetTitolo(IntestazioneProgramma + splat + " - [" + "]");

    InizioCalcolo();
    if (tipo == 0) {
        InitDati();
        Des.TipoAnalisi = 0;
        dxf->ImportaProfiloPiano(file, versione);
    } else {
        // OpzMod.Spline is kept across InitDati for a spatial import.
        const int32_t spline = OpzMod.Spline;
        InitDati();
        Des.TipoAnalisi = 1;
        OpzMod.Spline = spline;
        dxf->ImportaProfiloSpaziale(file, versione);
    }
    FineCalcolo();
    InitWindow();
    // An import that leaves no profile points in 2D, or an empty 3D profile, counts as failed.
    const bool vuoto = tipo == 0 ? Profilo.NPoint() == 0 : Profilo3D.Null() != 0;
    if (vuoto) {
        // TipoEntita picks the message: non-zero names lines, zero names polylines.
        VSShowMessage(dxf->TipoEntita() != 0
                          ? "Importazione da file DXF fallita * Non trovo curve definite per LINEE"
                          : "Importazione da file DXF fallita * Non trovo curve definite per POLILINEE");
        // After a failure the project is reset to an empty one of the chosen type and marked
        // unmodified.
        FreeDati(0);
        InitDati();
        Des.TipoAnalisi = tipo;
        status.Modificato = 0;
        InitWindow();
        return;
    }
    // The imported data are new work: modified, so that closing or opening asks to save them.
    NotificaMain(NOTIFY_MODIFIED | NOTIFY_REDRAW, NOTIFY_PARAM_REFIT);
    MostraFinestra(IdFinestra::InputGrafico);
    SegnaGrafiche();
}

// ---- Modello

void TfrmMain::Opzionimodello1Click()
{
    const cOpzModello copia = OpzMod;
    if (Dialogo(IdDialogo::OpzModello) == 2) {
        OpzMod = copia;
        return;
    }
    // Without contour lines nothing is rebuilt and no notification is sent.
    if (Profilo3D.CurveLivello.count == 0) return;
    InitMeter(meter_.get());
    RicostruisciCurveLivello();
    EndMeter();
    // azzera_mesh makes GestioneMessaggi clear the triangulation before it handles the change.
    azzera_mesh = 1;
    NotificaMain(NOTIFY_MODEL_CHANGE, 0);
}

void TfrmMain::Generamodello1Click()
{
    InitMeter(meter_.get());
    InizioCalcolo();
    FormInterrompi(1, "Generazione modello", 0, 0);
    GeneraTriangolazione();
    // The interrupt window and the meter close in the reverse order of opening, before the bracket
    // ends.
    CloseInterrompi();
    CloseMMeter();
    EndMeter();
    FineCalcolo();
    // The 3D graphic must rebuild its lists for the new mesh.
    rigenera_liste = 1;
    NotificaMain(NOTIFY_MODIFIED, 0);
}

void TfrmMain::Azzeramodello1Click()
{
    if (VSMessageBox("Azzerare la MESH?", VS_MB_YESNO) != VS_IDYES) return;
    if (FinestraGrafica* g = Grafica(Finestra(IdFinestra::InputGrafico))) g->Aggiorna(1, 0);
    azzera_mesh = 1;
    rigenera_liste = 1;
    NotificaMain(NOTIFY_MODEL_CHANGE, 0);
}

// ---- Analisi

void TfrmMain::Opzionianalisi1Click()
{
    const cOpzAnalisi copia = OpzAna;
    if (Dialogo(IdDialogo::OpzioniAnalisi) == 2) {
        OpzAna = copia;
        return;
    }
    if (!(OpzAna == copia)) NotificaMain(NOTIFY_MODEL_CHANGE, 0);
}

void TfrmMain::Sezionicampionatura1Click()
{
    const cOpzCampionatura copia = OpzCamp;
    if (Dialogo(IdDialogo::OpzSezCampionatura) == 2) {
        OpzCamp = copia;
        return;
    }
    // The automatic sections are built by the analysis: a change makes its results stale.
    if (!(OpzCamp == copia)) NotificaMain(NOTIFY_MODIFIED | NOTIFY_DISCARD, 0);
}

void TfrmMain::Avviaanalisi1Click()
{
    // An analysis that has already run is not repeated; the command shows its results instead.
    if (Des.AnalisiEseguita) {
        Visualizzarisultati1Click();
        return;
    }
    InitMeter(meter_.get());
    InizioCalcolo();
    // An unnamed project passes an empty folder to the analysis.
    const std::string cartella = comandi.nome_file.empty() ? std::string() : StatFile.Cartella;
    const EsitoAnalisi esito = EseguiAnalisi(cartella);
    CloseMMeter();
    EndMeter();
    switch (esito) {
    case EsitoAnalisi::Eseguita:
        NotificaMain(NOTIFY_MODIFIED, 0);
        Panel2->setText(ToQString(FormatC(" Analisi eseguita: %d traiettorie", RisCM.NTraiettorie())));
        break;
    case EsitoAnalisi::NessunaTraiettoria:
        Panel2->setText(" Analisi non eseguita: nessuna traiettoria calcolata");
        break;
    case EsitoAnalisi::Interrotta:
        Panel2->setText(" Analisi interrotta: i risultati parziali sono stati scartati");
        break;
    case EsitoAnalisi::FileNonScritto:
        // The run has shown why; nothing of it is kept.
        Panel2->setText(" Analisi non eseguita: file del moto non scritto");
        break;
    case EsitoAnalisi::DatiNonValidi:
        // Nothing is written to the status bar for invalid data.
        break;
    }
    FineCalcolo();
    // Results open after FineCalcolo, so the warnings window comes first; a run with no trajectory
    // opens them too.
    if (esito == EsitoAnalisi::Eseguita || esito == EsitoAnalisi::NessunaTraiettoria) Visualizzarisultati1Click();
}

void TfrmMain::Azzeraanalisi1Click()
{
    if (VSMessageBox("Azzerare l'analisi?", VS_MB_YESNO) != VS_IDYES) return;
    NotificaMain(NOTIFY_MODEL_CHANGE, 1);
}

// ---- Risultati

void TfrmMain::Visualizzarisultati1Click()
{
    const bool eseguita = Des.AnalisiEseguita != 0;
    const bool spaziale = !Des.IsAnalisiPiana();
    const bool sezioni = NumeroSezioniCampionatura() > 0;
    // Opening order: summary and trajectory characteristics, then barriers, then element and
    // section results in 3D, then the errors window, and finally the quantile windows.
    if (eseguita) {
        MostraFinestra(IdFinestra::Risultati);
        MostraFinestra(IdFinestra::CarTraiettorie);
    }
    // Barrier results check for themselves that the analysis ran and that barriers exist.
    Risultatibarriere1Click();
    if (eseguita && spaziale) {
        MostraFinestra(IdFinestra::ResElementi);
        if (sezioni) MostraFinestra(IdFinestra::SezCampionatura);
    }
    if (NUMERO_ERRORI != 0) MostraErrori();
    if (eseguita && spaziale) {
        MostraFinestra(IdFinestra::ResElementiFrattile);
        if (sezioni) MostraFinestra(IdFinestra::SezCampionaturaFrattile);
    }
}

void TfrmMain::Risultati2Click()
{
    if (Des.AnalisiEseguita) MostraFinestra(IdFinestra::Risultati);
}

void TfrmMain::Risultatitraiettorie1Click()
{
    if (Des.AnalisiEseguita) MostraFinestra(IdFinestra::CarTraiettorie);
}

void TfrmMain::Risultatibarriere1Click()
{
    // Nothing is shown without an analysis or when there are no barriers.
    if (!Des.AnalisiEseguita || NumeroBarriere() <= 0) return;
    MostraFinestra(Des.IsAnalisiPiana() ? IdFinestra::ResBarriere : IdFinestra::RisBarriere3D);
}

void TfrmMain::Risultatielementi1Click()
{
    if (Des.AnalisiEseguita && !Des.IsAnalisiPiana()) MostraFinestra(IdFinestra::ResElementi);
}

void TfrmMain::Risultatielementialfrattile1Click()
{
    if (Des.AnalisiEseguita && !Des.IsAnalisiPiana()) MostraFinestra(IdFinestra::ResElementiFrattile);
}

void TfrmMain::Risultatisezionicampionatura1Click()
{
    if (Des.AnalisiEseguita && !Des.IsAnalisiPiana() && NumeroSezioniCampionatura() > 0)
        MostraFinestra(IdFinestra::SezCampionatura);
}

void TfrmMain::Risultatisezionicampionaturaalfrattile1Click()
{
    if (Des.AnalisiEseguita && !Des.IsAnalisiPiana() && NumeroSezioniCampionatura() > 0)
        MostraFinestra(IdFinestra::SezCampionaturaFrattile);
}

void TfrmMain::VisualizzaErrori1Click()
{
    if (NUMERO_ERRORI != 0) MostraErrori();
}

void TfrmMain::Chiuditutto1Click()
{
    using F = IdFinestra;
    // Only the result windows close; data and graphic windows stay open.
    ChiudiFinestra(F::Risultati);
    ChiudiFinestra(F::ResBarriere);
    ChiudiFinestra(F::RisBarriere3D);
    ChiudiFinestra(F::ResElementi);
    ChiudiFinestra(F::ResElementiFrattile);
    ChiudiFinestra(F::SezCampionatura);
    ChiudiFinestra(F::SezCampionaturaFrattile);
    if (frmErrori) frmErrori->close();
    ChiudiFinestra(F::CarTraiettorie);
    AggiornaFinestreRisultati();
}

// ---- Relazione, Window, Strumenti, Help

void TfrmMain::Datigenerali1Click()
{
    TfrmDatiGen* f = IstanzaUnica(frmDatiGen, this);
    f->show();
    f->raise();
}

void TfrmMain::Formato1Click()
{
    // Accepted styles are kept in the settings file for the next start.
    if (Dialogo(IdDialogo::FRel) == 1 && !file_.ScriviImpostazioni(impostazioni))
        VSDiagnostic("Impossibile scrivere " + file_.PercorsoImpostazioni());
}

void TfrmMain::Generarelazione1Click() { Dialogo(IdDialogo::GenRelCM); }

void TfrmMain::Inputgrafico1Click()
{
    MostraFinestra(IdFinestra::InputGrafico);
    SegnaGrafiche();
}

void TfrmMain::GraficaRisultati1Click()
{
    QWidget* w = CreaFinestra(IdFinestra::Grafica);
    if (!w) return;
    if (FinestraGrafica* g = Grafica(w)) g->AzzeraSezioneTraiettoria();
    Mostra(w);
    SegnaGrafiche();
}

void TfrmMain::Graficarisultati3D1Click()
{
    if (Des.IsAnalisiPiana()) return;
    MostraFinestra(IdFinestra::GraficaGL);
    SegnaGrafiche();
}

void TfrmMain::Conversioniunitdimisura1Click()
{
    frmConversione = new TfrmConversione(this);
    frmConversione->show();
}

// Opens a document of the current folder with the desktop's program.
static void ApriDocumento(const std::string& nome)
{
    // The name is looked up relative to the current folder; the message shows the full path that
    // was not found.
    if (!FileEsiste(nome)) {
        VSShowMessage("File non trovato: " + UnisciPercorso(FromQString(QDir::currentPath()), nome));
        return;
    }
    // The file is opened by the desktop's handler for its type.
    OpenWebLink(nome);
}

void TfrmMain::ManualePDF1Click() { ApriDocumento("ManualeVORNASLIP.pdf"); }

void TfrmMain::Esempidivalidazione1Click() { ApriDocumento("EsempiValidazioneVORNASLIP.pdf"); }

void TfrmMain::Informazioni1Click() { MostraAbout(); }
