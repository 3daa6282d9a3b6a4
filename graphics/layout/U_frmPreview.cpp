/*
 * A print preview dialog that shows one layout page at a time on a white sheet inside a grey
 * centre panel. DimFoglio lays out the sheet and printable area whenever the panel, dialog or
 * printer geometry changes. The area's paint callback, DisegnaScena, maps the page and draws the
 * ticks, the page's drawings and the selection outline. Mouse handlers turn device points into
 * page units with Logico, then move drawings through Logica or move captions by editing their
 * frames. Commands change the global Impaginatore through Logica, then refresh the counts, the
 * scene and the drawings list window.
 */
#include "graphics/layout/U_frmPreview.h"

#include "graphics/common/U_AzioniBarra.h"
#include "drawing/U_Didascalia.h"
#include "graphics/captions/U_DidascalieFinestra.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/layout/U_DialoghiImpaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_Finestre.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// Set by the constructor; the destructor clears it only while it still points to that instance.
TfrmPreview* frmPreview = nullptr;

// The default set-up is Qt's page dialog; SetupStampanteClick does nothing when this is emptied or
// returns false.
std::function<bool(QWidget*, QPrinter&)> TfrmPreview::SetupStampante = [](QWidget* owner, QPrinter& p) {
    QPageSetupDialog d(&p, owner);
    return d.exec() == QDialog::Accepted;
};

namespace {

// The grey background that holds the sheet; it sizes the sheet whenever it changes size.
class CentroPreview : public QWidget {
public:
    // The grey panel that holds the sheet; Ridimensionato runs after the base resize, so the new
    // size is already in effect when the sheet is laid out again.
    explicit CentroPreview(QWidget* parent) : QWidget(parent)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    std::function<void()> Ridimensionato;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (Ridimensionato) Ridimensionato();
    }
};

} // namespace

// Without an explicit geometria, the page comes from the application printer as it stands at
// construction.
TfrmPreview::TfrmPreview(QWidget* owner, int* richiestaStampa, const std::vector<std::string>& nomiViste,
                         const GeometriaFoglio* geometria)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      Logica(Impaginatore, geometria != nullptr ? *geometria : GeometriaStampante(StampanteApplicazione())),
      richiesta_(richiestaStampa), nomi_(nomiViste)
{
    setObjectName("frmPreview");
    setWindowTitle("Anteprima di stampa");
    frmPreview = this;
    resize(900, 700);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    alta_ = new QToolBar(this);
    alta_->setObjectName("ToolBarAlta");
    alta_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(NuovaAzione(alta_, "btCentraH", "Centra H", "Centra H", false), &QAction::triggered, this,
            &TfrmPreview::CentraHClick);
    connect(NuovaAzione(alta_, "btCentraV", "Centra V", "Centra V", false), &QAction::triggered, this,
            &TfrmPreview::CentraVClick);
    alta_->addSeparator();
    connect(NuovaAzione(alta_, "btDecScala", "-", "Decrementa scala", false), &QAction::triggered, this,
            &TfrmPreview::DecrementaScalaClick);
    pnScala = new QLabel(alta_);
    pnScala->setObjectName("pnScala");
    pnScala->setFrameShape(QFrame::Panel);
    pnScala->setFrameShadow(QFrame::Sunken);
    pnScala->setMinimumWidth(110);
    pnScala->setAlignment(Qt::AlignCenter);
    alta_->addWidget(pnScala);
    connect(NuovaAzione(alta_, "btIncScala", "+", "Incrementa scala", false), &QAction::triggered, this,
            &TfrmPreview::IncrementaScalaClick);
    alta_->addSeparator();
    connect(NuovaAzione(alta_, "btOpzioni", "Opzioni", "Opzioni", false), &QAction::triggered, this,
            &TfrmPreview::OpzioniClick);
    connect(NuovaAzione(alta_, "btStampa", "Stampa", "Stampa", false), &QAction::triggered, this,
            &TfrmPreview::StampaClick);
    connect(NuovaAzione(alta_, "btSetup", "Setup stampante", "Setup stampante", false), &QAction::triggered, this,
            &TfrmPreview::SetupStampanteClick);
    connect(NuovaAzione(alta_, "btHelp", "?", "Help", false), &QAction::triggered, this,
            [] { ApplicationHelpContext(82); });
    lay->addWidget(alta_);

    auto* centro = new CentroPreview(this);
    centro->setObjectName("Centro");
    centro_ = centro;
    Foglio = new QFrame(centro_);
    Foglio->setObjectName("Foglio");
    Foglio->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Foglio->setLineWidth(2);
    Foglio->setAutoFillBackground(true);
    QPalette pf = Foglio->palette();
    pf.setColor(QPalette::Window, Qt::white);
    Foglio->setPalette(pf);
    Area = new TAreaImmagine(Foglio);
    Area->setObjectName("AreaStampabile");
    Area->SetSfondo(clWhite);
    // The area only forwards its events: painting and all mouse events come back to this dialog.
    Area->Disegnatore = [this](TCanvas* c) { DisegnaScena(c); };
    Area->MousePremuto = [this](QMouseEvent* e) { Premuto(e); };
    Area->MouseMosso = [this](QMouseEvent* e) { Mosso(e); };
    Area->MouseRilasciato = [this](QMouseEvent* e) { Rilasciato(e); };
    centro->Ridimensionato = [this] { DimPanelGrph(); };
    lay->addWidget(centro_, 1);

    bassa_ = new QToolBar(this);
    bassa_->setObjectName("ToolBarBassa");
    bassa_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(NuovaAzione(bassa_, "btSposta", "Sposta", "Sposta", true), &QAction::toggled, this,
            &TfrmPreview::SpostaClick);
    pnLettura = new QLabel("---", bassa_);
    pnLettura->setObjectName("pnLettura");
    pnLettura->setFrameShape(QFrame::Panel);
    pnLettura->setFrameShadow(QFrame::Sunken);
    pnLettura->setMinimumWidth(170);
    bassa_->addWidget(pnLettura);
    QAction* snap = NuovaAzione(bassa_, "btSnap", " SNAP ", "Snap spostamento", true);
    // Snap is kept only as a flag on Logica, which reads it while drawings are moved.
    connect(snap, &QAction::toggled, this, [this](bool giu) { Logica.Snap = giu; });
    connect(NuovaAzione(bassa_, "btSeleziona", "Seleziona", "Seleziona singolo disegno", true), &QAction::toggled,
            this, &TfrmPreview::SelezionaClick);
    connect(NuovaAzione(bassa_, "btElimina", "Elimina", "Elimina singolo disegno", false), &QAction::triggered, this,
            &TfrmPreview::EliminaClick);
    connect(NuovaAzione(bassa_, "btCancellaTutti", "Cancella tutti", "Cancella tutti", false), &QAction::triggered,
            this, &TfrmPreview::CancellaTuttiClick);
    connect(NuovaAzione(bassa_, "btElencoDisegni", "Elenco disegni", "Elenco disegni", false), &QAction::triggered,
            this, &TfrmPreview::ElencoDisegniClick);
    pnConteggi = new QLabel(bassa_);
    pnConteggi->setObjectName("pnConteggi");
    pnConteggi->setFrameShape(QFrame::Panel);
    pnConteggi->setFrameShadow(QFrame::Sunken);
    pnConteggi->setMinimumWidth(200);
    bassa_->addWidget(pnConteggi);
    connect(NuovaAzione(bassa_, "btPrec", "<", "Pagina precedente", false), &QAction::triggered, this,
            &TfrmPreview::PaginaPrecedenteClick);
    pnPagina = new QLabel("1", bassa_);
    pnPagina->setObjectName("pnPagina");
    pnPagina->setFrameShape(QFrame::Panel);
    pnPagina->setFrameShadow(QFrame::Sunken);
    pnPagina->setMinimumWidth(40);
    pnPagina->setAlignment(Qt::AlignCenter);
    bassa_->addWidget(pnPagina);
    connect(NuovaAzione(bassa_, "btSucc", ">", "Pagina successiva", false), &QAction::triggered, this,
            &TfrmPreview::PaginaSuccessivaClick);
    lay->addWidget(bassa_);

    Popup = new QMenu(this);
    Popup->setObjectName("PopupMenu1");
    Taglia1 = Popup->addAction("Taglia");
    Taglia1->setObjectName("Taglia1");
    connect(Taglia1, &QAction::triggered, this, &TfrmPreview::TagliaClick);
    Incolla1 = Popup->addAction("Incolla");
    Incolla1->setObjectName("Incolla1");
    connect(Incolla1, &QAction::triggered, this, &TfrmPreview::IncollaClick);
    // Paste starts disabled; ContaPagine and each right-click enable it again from
    // Logica.PuoIncollare.
    Incolla1->setEnabled(false);

    // The sheet margin is 1/40 of the dialog height at construction, at least 1; e.g. 700 pixels
    // gives 17.
    margine_ = std::max(1, height() / 40);
    ScriviScala();
    // The first drawing places the drawings; then every page is centred down when asked.
    Logica.Avvia();
    // Run after Avvia, so the counts reflect the first placement.
    ContaPagine();
    pnPagina->setText("1");
    setWindowState(windowState() | Qt::WindowMaximized);
}

TfrmPreview::~TfrmPreview()
{
    // elenco_ is a QPointer, so it is null once that window is gone, and only a live window is
    // deleted.
    if (elenco_) delete elenco_.data();
    if (frmPreview == this) frmPreview = nullptr;
}

QAction* TfrmPreview::NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                                 bool toggle)
{
    return NuovaAzioneBarra(this, barra, nome, testo, hint, toggle);
}

QAction* TfrmPreview::Azione(const char* nome) const { return findChild<QAction*>(nome); }

void TfrmPreview::DimPanelGrph()
{
    // Both rectangles are recomputed from the centre panel size, the margin and the current sheet
    // geometry; the area is placed inside the sheet frame, its parent.
    const RettangoliFoglio r = DimFoglio(centro_->width(), centro_->height(), 0, 0, margine_, Logica.Geometria());
    Foglio->setGeometry(r.Foglio.left, r.Foglio.top, r.Foglio.Width(), r.Foglio.Height());
    Area->setGeometry(r.Stampabile.left, r.Stampabile.top, r.Stampabile.Width(), r.Stampabile.Height());
    Disegna();
}

void TfrmPreview::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Resize and show both relayout, so the sheet fits before the first paint and after
    // maximising.
    DimPanelGrph();
}

void TfrmPreview::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DimPanelGrph();
}

void TfrmPreview::closeEvent(QCloseEvent* e)
{
    // The list window is closed on both exit paths: closing the window and done (accept or
    // reject).
    if (elenco_) elenco_->close();
    QDialog::closeEvent(e);
}

void TfrmPreview::done(int r)
{
    if (elenco_) elenco_->close();
    QDialog::done(r);
}

void TfrmPreview::Disegna() { Area->Ridisegna(); }

void TfrmPreview::DisegnaScena(TCanvas* c)
{
    // Runs on every paint: CalcolaPagina refreshes W and H, which change with scale and geometry,
    // before the mapping uses them.
    Logica.Avvia();
    Logica.CalcolaPagina();
    MappaPagina(c, Logica.W, Logica.H, TRect(0, 0, Area->width(), Area->height()));
    TaccheFoglio(c, Impaginatore, Logica.Geometria(), Logica.W, Logica.H);
    DisegnaPagina(c, Impaginatore, Logica.Pagina, Logica.W, Logica.H);
    // The selection outline is drawn last, on top of the page.
    if (Logica.Selezionato >= 0) DrawMetafile(c, Logica.Selezionato);
}

void TfrmPreview::DrawMetafile(TCanvas* c, int i)
{
    if (i < 0 || i >= Impaginatore.NDisegni()) return;
    const DISEGNO_PAGINA& d = Impaginatore.Disegni[static_cast<size_t>(i)];
    // R2_NOT inverts pixels, so drawing the same outline twice erases it; Mosso relies on this
    // while dragging.
    const int rop = c->SetROP2(R2_NOT);
    c->Pen->Color = i == Logica.Selezionato ? clRed : clBlack;
    c->Pen->Style = psSolid;
    c->Pen->Width = 0;
    c->Brush->Style = bsClear;
    const int x1 = static_cast<int>(d.SxPagina()), y1 = static_cast<int>(d.AltoPagina());
    const int x2 = static_cast<int>(d.DxPagina()), y2 = static_cast<int>(d.BassoPagina());
    c->Rectangle(x1, y1, x2, y2);
    // A marker circle at the drawing's top-left corner, with a radius of 1/50 of its height, e.g.
    // 20 for a height of 1000; y1 + r is the top because y grows upwards.
    const int r = static_cast<int>(std::trunc(d.Altezza() / 50.0));
    c->Ellipse(x1 - r, y1 + r, x1 + r, y1 - r);
    c->SetROP2(rop);
    c->Brush->Style = bsSolid;
}

// The conversion uses the mapping left on the area's canvas by its last paint.
TPoint TfrmPreview::Logico(QPoint p) const { return Area->Canvas()->DPtoLP(TPoint{p.x(), p.y()}); }

void TfrmPreview::ContaPagine()
{
    // The layout is recounted first, so the counts text and paste state read fresh values.
    Impaginatore.ContaPagine();
    pnConteggi->setText(ToQString(Logica.TestoConteggi()));
    Incolla1->setEnabled(Logica.PuoIncollare());
}

void TfrmPreview::ScriviScala() { pnScala->setText(ToQString(Logica.TestoScala())); }

void TfrmPreview::AggiornaElenco()
{
    if (elenco_) elenco_->Aggiorna();
}

// ------------------------------------------------------------------------------ mouse

void TfrmPreview::Premuto(QMouseEvent* e)
{
    const TPoint p = Logico(e->position().toPoint());
    // Right-click stores the page point where IncollaClick will paste, then shows the popup menu.
    if (e->button() == Qt::RightButton) {
        destro_ = p;
        Incolla1->setEnabled(Logica.PuoIncollare());
        Popup->popup(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    // In move or select mode a hit on a drawing of this page wins: move mode selects it and starts
    // dragging from p, and select mode toggles its selection. Any other press falls through to the
    // captions.
    if (Impaginatore.NDisegni() > 0 && (pan_ || seleziona_)) {
        const int i = Impaginatore.GetDisegno(Logica.Pagina, p.x, p.y);
        if (i >= 0) {
            if (pan_) {
                Logica.Selezionato = i;
                muove_ = true;
                ancora_ = p;
                Disegna();
            } else if (i == Logica.Selezionato) {
                Logica.Selezionato = -1;
                Disegna();
            } else {
                Logica.Selezionato = i;
                Disegna();
            }
            return;
        }
    }
    const int k = GetDidascalia(p, Logica.Pagina, Impaginatore.Didascalie, 0, 0);
    if (k < 0) return;
    // A double click edits the caption under the pointer; a single press starts dragging it.
    if (e->type() == QEvent::MouseButtonDblClick || (e->flags() & Qt::MouseEventCreatedDoubleClick)) {
        int sel = k;
        ModificaDidascalia(&Impaginatore.Didascalie, sel, 116, -1);
        Disegna();
        return;
    }
    didascalia_ = k;
    muoveDida_ = true;
    ancoraDida_ = p;
}

void TfrmPreview::Mosso(QMouseEvent* e)
{
    const TPoint p = Logico(e->position().toPoint());
    TCanvas* c = Area->Canvas();
    // While dragging, the old outline is inverted away, the drawing is moved by the delta since
    // the last event, and the new outline is inverted in.
    if (muove_ && Logica.Selezionato >= 0) {
        DrawMetafile(c, Logica.Selezionato);
        Logica.Sposta(Logica.Selezionato, p.x - ancora_.x, p.y - ancora_.y);
        ancora_ = p;
        DrawMetafile(c, Logica.Selezionato);
        // Read after Sposta, so the readout shows the drawing's new top-left corner rather than
        // the pointer.
        const DISEGNO_PAGINA& d = Impaginatore.Disegni[static_cast<size_t>(Logica.Selezionato)];
        pnLettura->setText(ToQString(Logica.Lettura(d.SxPagina(), d.AltoPagina())));
        Area->update();
        return;
    }
    pnLettura->setText(ToQString(Logica.Lettura(p.x, p.y)));
    // The caption frame moves by the delta from the last anchor, with its old and new outlines
    // inverted like a drawing's.
    if (muoveDida_ && didascalia_ >= 0 && didascalia_ < Impaginatore.Didascalie.count) {
        CorniceDidascalia& f = Impaginatore.Didascalie[didascalia_].Cornice;
        const int rop = c->SetROP2(R2_NOT);
        c->Brush->Style = bsClear;
        c->Rectangle(static_cast<int>(f.Left), static_cast<int>(f.Top), static_cast<int>(f.Right),
                     static_cast<int>(f.Bottom));
        const double dx = p.x - ancoraDida_.x, dy = p.y - ancoraDida_.y;
        f.Left += dx;
        f.Right += dx;
        f.Top += dy;
        f.Bottom += dy;
        ancoraDida_ = p;
        c->Rectangle(static_cast<int>(f.Left), static_cast<int>(f.Top), static_cast<int>(f.Right),
                     static_cast<int>(f.Bottom));
        c->SetROP2(rop);
        c->Brush->Style = bsSolid;
        Area->update();
    }
}

void TfrmPreview::Rilasciato(QMouseEvent* e)
{
    const TPoint p = Logico(e->position().toPoint());
    // FineSpostamento closes the move of the selected drawing; a full repaint then replaces the
    // inverted outlines.
    if (muove_) {
        muove_ = false;
        Logica.FineSpostamento(Logica.Selezionato);
        Disegna();
        AggiornaElenco();
        return;
    }
    if (muoveDida_) {
        // The bounds are checked again because the caption list may have changed during the drag;
        // the last stretch since the final move is applied here.
        if (didascalia_ >= 0 && didascalia_ < Impaginatore.Didascalie.count) {
            CorniceDidascalia& f = Impaginatore.Didascalie[didascalia_].Cornice;
            const double dx = p.x - ancoraDida_.x, dy = p.y - ancoraDida_.y;
            f.Left += dx;
            f.Right += dx;
            f.Top += dy;
            f.Bottom += dy;
        }
        muoveDida_ = false;
        didascalia_ = -1;
        Disegna();
    }
}

// ------------------------------------------------------------------------------ commands

void TfrmPreview::SpostaClick(bool giu)
{
    // Move and select modes exclude each other; the blocker keeps the unchecking of the other
    // button from re-entering its handler.
    pan_ = giu;
    seleziona_ = false;
    if (QAction* a = Azione("btSeleziona")) {
        const QSignalBlocker b(a);
        a->setChecked(false);
    }
    Logica.Selezionato = -1;
    Disegna();
}

void TfrmPreview::SelezionaClick(bool giu)
{
    seleziona_ = giu;
    pan_ = false;
    if (QAction* a = Azione("btSposta")) {
        const QSignalBlocker b(a);
        a->setChecked(false);
    }
    Logica.Selezionato = -1;
    Disegna();
}

void TfrmPreview::TagliaClick()
{
    if (!Logica.Taglia()) return;
    ContaPagine();
    Disegna();
    AggiornaElenco();
}

void TfrmPreview::IncollaClick()
{
    // Pastes at the point of the last right-click.
    if (!Logica.Incolla(destro_.x, destro_.y)) return;
    Disegna();
    ContaPagine();
    AggiornaElenco();
}

void TfrmPreview::EliminaClick()
{
    if (Logica.Selezionato < 0) return;
    // Only a "yes" answer deletes.
    if (VSMessageBox("Cancellare il disegno selezionato? ", VS_MB_YESNO, ApplicationTitle()) != VS_IDYES) return;
    Logica.Elimina(Logica.Selezionato);
    ContaPagine();
    Disegna();
    AggiornaElenco();
}

void TfrmPreview::CancellaTuttiClick()
{
    if (VSMessageBox("Cancellare i disegni impaginati? ", VS_MB_YESNO, ApplicationTitle()) != VS_IDYES) return;
    Logica.EliminaTutti();
    ContaPagine();
    Disegna();
    AggiornaElenco();
}

void TfrmPreview::PaginaPrecedenteClick()
{
    if (!Logica.PaginaPrecedente()) return;
    // The label is 1-based, while Logica.Pagina is 0-based.
    pnPagina->setText(QString::number(Logica.Pagina + 1));
    Disegna();
}

void TfrmPreview::PaginaSuccessivaClick()
{
    if (!Logica.PaginaSuccessiva()) return;
    pnPagina->setText(QString::number(Logica.Pagina + 1));
    Disegna();
}

void TfrmPreview::CentraHClick()
{
    // Centres the drawings of the current page across the page width W.
    Impaginatore.CentraH(Logica.W, Logica.Pagina);
    Disegna();
}

void TfrmPreview::CentraVClick()
{
    Impaginatore.CentraV(Logica.H, Logica.Pagina);
    Disegna();
}

void TfrmPreview::DecrementaScalaClick()
{
    if (!Logica.DecrementaScala()) return;
    ScriviScala();
    Disegna();
}

void TfrmPreview::IncrementaScalaClick()
{
    if (!Logica.IncrementaScala()) return;
    ScriviScala();
    Disegna();
}

void TfrmPreview::OpzioniClick()
{
    // The options dialog edits Impaginatore directly, so these saved values are put back on
    // cancel.
    const double scala = Impaginatore.Scala, distanza = Impaginatore.Distanza;
    const int riposiziona = Impaginatore.Riposiziona;
    TfrmScala d(this, &Impaginatore, 0);
    if (EseguiModale(d) != QDialog::Accepted) {
        Impaginatore.Scala = scala;
        Impaginatore.Distanza = distanza;
        Impaginatore.Riposiziona = riposiziona;
        return;
    }
    ScriviScala();
    Logica.CalcolaPagina();
    // When repositioning is requested or the distance changed, every drawing is unassigned with
    // Pagina -1 and placed again.
    if (Impaginatore.Riposiziona || Impaginatore.Distanza != distanza) {
        // Every drawing is placed again from the first page.
        for (DISEGNO_PAGINA& x : Impaginatore.Disegni) x.Pagina = -1;
        Logica.Riposiziona();
    }
    ContaPagine();
    Disegna();
    AggiornaElenco();
}

void TfrmPreview::SetupStampanteClick()
{
    QPrinter& p = StampanteApplicazione();
    if (!SetupStampante || !SetupStampante(this, p)) return;
    // The new printer geometry resizes the sheet and printable area.
    Logica.SetGeometria(GeometriaStampante(p));
    DimPanelGrph();
}

void TfrmPreview::ElencoDisegniClick()
{
    // The list window is created once and reused; its callback recounts and redraws, and its
    // deletions go through Logica.
    if (!elenco_) {
        frmElencoDisegni = new TfrmElencoDisegni(this, nomi_, &Impaginatore, 0, [this] {
            ContaPagine();
            Disegna();
        });
        elenco_ = frmElencoDisegni;
        elenco_->EliminaDisegno = [this](int i) {
            Logica.Elimina(i);
            ContaPagine();
        };
    }
    elenco_->show();
    elenco_->raise();
}

void TfrmPreview::StampaClick()
{
    // Only records the request and closes; the caller does the printing.
    if (richiesta_ != nullptr) *richiesta_ = 1;
    accept();
}
