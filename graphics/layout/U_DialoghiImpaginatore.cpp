/*
 * Qt dialogs over an IMPAGINATORE: an options dialog and a scale dialog whose controls are linked
 * by SetVar to the layout's fields, and a floating list of the placed drawings backed by a VSGrid.
 * The list reads cells on demand through OnCellLoaded and writes edits back to a drawing's
 * position or page. After each edit it calls the owner's repaint callback and refreshes. The
 * options dialog and the list are reachable through the globals frmOpzImpaginatore and
 * frmElencoDisegni, which their destructors clear only while they still point at them.
 */
#include "graphics/layout/U_DialoghiImpaginatore.h"

#include "platform/U_Aiuto.h"
#include "ui/U_ControlliLegati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_BottoniDialogo.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The open options dialog, set by its constructor and cleared by its destructor.
TfrmOpzImpaginatore* frmOpzImpaginatore = nullptr;
// Cleared by the list's destructor while it still points at that list; the list's constructor does
// not set it.
TfrmElencoDisegni* frmElencoDisegni = nullptr;

namespace {

// Fixed-size dialog with only a title bar, a system menu and a close button.
constexpr Qt::WindowFlags kDialogo =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Builds a right-aligned, 70-pixel-wide edit with the unit UDIM, the given decimals and the
// accepted range min..max.
TVSEdit* Edit(QWidget* parent, int decimali, double min, double max)
{
    auto* e = new TVSEdit(parent);
    e->SetVuni(UDIM);
    e->Setndec(decimali);
    e->SetVmin(min);
    e->SetVmax(max);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(70);
    return e;
}

// Wraps child widgets in a panel whose background is filled with the grid palette colour colore,
// so each section shows as a coloured band.
QWidget* Pannello(QWidget* parent, int colore)
{
    auto* p = new QWidget(parent);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, VSGrid::Colore(colore));
    p->setPalette(pal);
    p->setAutoFillBackground(true);
    return p;
}

} // namespace

// --------------------------------------------------------------------------- options

TfrmOpzImpaginatore::TfrmOpzImpaginatore(QWidget* owner, IMPAGINATORE* imp, int help)
    : QDialog(owner, kDialogo), imp_(imp)
{
    setObjectName("frmOpzImpaginatore");
    setWindowTitle("Opzioni Impaginatore");
    // Published globally as soon as it is built; the destructor undoes this only if the slot still
    // holds this dialog.
    frmOpzImpaginatore = this;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    QWidget* alto = Pannello(this, 16777170);
    auto* la = new QVBoxLayout(alto);
    auto* form = new QFormLayout;
    // Scale accepts 1 to 9999 with one decimal; the spacing below accepts 0 to 1000 cm.
    edScala = Edit(alto, 1, 1, 9999);
    edScala->setObjectName("edScala");
    form->addRow("Scala disegni  1 cm =", edScala);
    edDistanza = Edit(alto, 1, 0, 1000);
    edDistanza->setObjectName("edDistanza");
    form->addRow("Distanza tra i disegni (cm)", edDistanza);
    la->addLayout(form);
    ckCentraH = new TVSCheck("Centra disegni orizzontalmente", alto);
    ckCentraH->setObjectName("ckCentraH");
    ckCentraV = new TVSCheck("Centra disegni verticalmente", alto);
    ckCentraV->setObjectName("ckCentraV");
    la->addWidget(ckCentraH);
    la->addWidget(ckCentraV);
    // The three choices in this order are ModoInserimento 0, 1 and 2, which ImpaginaDisegno reads
    // (2 refuses a duplicate).
    rgInserimento = new TRadioG("Inserimento disegni",
                                {"Aggiorna disegno ", "Inserisci sempre", "Non inserire se presente"}, 1, alto);
    rgInserimento->setObjectName("rgInserimento");
    la->addWidget(rgInserimento);
    lay->addWidget(alto);

    QWidget* basso = Pannello(this, 16777170);
    auto* lb = new QHBoxLayout(basso);
    lbConta = new QLabel(basso);
    lbConta->setObjectName("lbConta");
    btCancella = new QPushButton("Cancella tutto", basso);
    btCancella->setObjectName("btCancella");
    connect(btCancella, &QPushButton::clicked, this, &TfrmOpzImpaginatore::CancellaClick);
    lb->addWidget(lbConta);
    lb->addStretch(1);
    lb->addWidget(btCancella);
    lay->addWidget(basso);

    // CreaBottoniDialogo supplies the button row; help is the context passed to it.
    const BottoniDialogo b = CreaBottoniDialogo(this, help);
    b.riga->setContentsMargins(6, 6, 6, 6);
    lay->addLayout(b.riga);
    // SetFixedSize makes the dialog take its layout's size hint and not be resizable.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // With a null layout the controls stay unlinked, and Conta shows 0 drawings with the button
    // disabled.
    if (imp_ != nullptr) {
        edScala->SetVar(&imp_->Scala, nullptr, nullptr, NOTIFICA_FORM);
        edDistanza->SetVar(&imp_->Distanza, nullptr, nullptr, NOTIFICA_FORM);
        ckCentraH->SetVar(&imp_->CentraOrizzontale, NOTIFICA_FORM);
        ckCentraV->SetVar(&imp_->CentraVerticale, NOTIFICA_FORM);
        rgInserimento->SetVar(&imp_->ModoInserimento, NOTIFICA_FORM);
    }
    // Conta needs lbConta and btCancella, so it runs only after they are built.
    Conta();
}

TfrmOpzImpaginatore::~TfrmOpzImpaginatore()
{
    if (frmOpzImpaginatore == this) frmOpzImpaginatore = nullptr;
}

// Shows the count and enables "Cancella tutto" only when there is something to delete; 0 drawings
// leaves it greyed.
void TfrmOpzImpaginatore::Conta()
{
    const int n = imp_ != nullptr ? imp_->NDisegni() : 0;
    lbConta->setText(QString::fromUtf8("N° disegni %1").arg(n));
    btCancella->setEnabled(n > 0);
}

void TfrmOpzImpaginatore::CancellaClick()
{
    if (imp_ == nullptr) return;
    // Delete also drops the page captions and sets NPagine to 0, not just the drawings; Conta then
    // disables the button.
    imp_->Delete();
    Conta();
}

// --------------------------------------------------------------------------- scale

TfrmScala::TfrmScala(QWidget* owner, IMPAGINATORE* imp, int help) : QDialog(owner, kDialogo), imp_(imp)
{
    setObjectName("frmScala");
    setWindowTitle("Scala disegno");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);

    QWidget* p1 = Pannello(this, 14674687);
    auto* l1 = new QHBoxLayout(p1);
    // Range 1..10000 here; the snap edit below takes 0..100 with two decimals.
    edScala = Edit(p1, 1, 1, 10000);
    edScala->setObjectName("edScala");
    l1->addWidget(new QLabel("Scala  1  cm = ", p1));
    l1->addWidget(edScala);
    l1->addWidget(new QLabel("cm", p1));
    lay->addWidget(p1);

    QWidget* p2 = Pannello(this, 14674687);
    auto* l2 = new QFormLayout(p2);
    ckRiposiziona = new TVSCheck("Riposiziona disegni", p2);
    ckRiposiziona->setObjectName("ckRiposiziona");
    l2->addRow(ckRiposiziona);
    edDistanza = Edit(p2, 1, 0, 100);
    edDistanza->setObjectName("edDistanza");
    l2->addRow("Distanza tra i disegni (cm)", edDistanza);
    lay->addWidget(p2);

    QWidget* p3 = Pannello(this, 14674687);
    auto* l3 = new QFormLayout(p3);
    ckSnap = new TVSCheck("Attiva snap spostamento", p3);
    ckSnap->setObjectName("ckSnap");
    l3->addRow(ckSnap);
    edSnap = Edit(p3, 2, 0, 100);
    edSnap->setObjectName("edSnap");
    l3->addRow("Snap spostamento (cm)", edSnap);
    lay->addWidget(p3);

    const BottoniDialogo b = CreaBottoniDialogo(this, help);
    b.riga->setContentsMargins(6, 6, 6, 6);
    lay->addLayout(b.riga);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    if (imp_ != nullptr) {
        edScala->SetVar(&imp_->Scala, nullptr, nullptr, NOTIFICA_FORM);
        ckRiposiziona->SetVar(&imp_->Riposiziona, NOTIFICA_FORM);
        edDistanza->SetVar(&imp_->Distanza, nullptr, nullptr, NOTIFICA_FORM);
        ckSnap->SetVar(&imp_->SnapAttivo, NOTIFICA_FORM);
        edSnap->SetVar(&imp_->SnapSpostamento, nullptr, nullptr, NOTIFICA_FORM);
        // The spacing only applies when repositioning, so its edit follows Riposiziona at opening
        // and after each click on the check; the handler reads the layout field, not the check
        // box.
        edDistanza->SetEnabled(imp_->Riposiziona != 0);
        ckRiposiziona->OnClick = [this] { edDistanza->SetEnabled(imp_->Riposiziona != 0); };
    }
}

TfrmScala::~TfrmScala() = default;

void TfrmScala::done(int r)
{
    // Only OK collects the controls' values through GetValueForm; any other result closes without
    // it.
    if (r == QDialog::Accepted) GetValueForm(this);
    QDialog::done(r);
}

// --------------------------------------------------------------------------- drawings list

namespace {
// Column numbers start at 1, which is why the header tables below are indexed with c - 1.
enum { cN = 1, cDisegno, cX, cY, cPag };
}

TfrmElencoDisegni::TfrmElencoDisegni(QWidget* owner, const std::vector<std::string>& nomiViste, IMPAGINATORE* imp,
                                     int help, std::function<void()> ridisegna)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), nomi_(nomiViste), imp_(imp), ridisegna_(std::move(ridisegna))
{
    setObjectName("frmElencoDisegni");
    setWindowTitle("Elenco disegni");
    // The list deletes itself when closed, which runs the destructor that clears frmElencoDisegni.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    Grid = new VSGrid(this);
    Grid->setObjectName("VSGrid1");
    Grid->SetVarCol(cN, TINT, UDIM, 0, 0, 0);
    Grid->SetVarCol(cDisegno, TSTRING, UDIM, 0, 0, 0);
    Grid->SetVarCol(cX, TDOUBLE, LUNG2, 1, 0, 100000);
    Grid->SetVarCol(cY, TDOUBLE, LUNG2, 1, 0, 100000);
    // The page range 1..1 is only initial; Aggiorna widens it to 1..NPagine+1 once a layout is
    // known.
    Grid->SetVarCol(cPag, TINT, UDIM, 0, 1, 1);
    const char* titoli[] = {"N°", "Disegno", "X ", "Y ", "nr.pag."};
    const int larghezze[] = {40, 120, 80, 80, 50};
    const int allinea[] = {taCenter, taLeft, taRight, taRight, taCenter};
    for (int c = cN; c <= cPag; ++c) {
        Grid->SetColHeader(c, titoli[c - 1], taCenter);
        Grid->SetWidthCol(c, larghezze[c - 1]);
        Grid->SetColTextAlign(c, allinea[c - 1]);
    }
    // Row number and name are derived, so only X, Y and page are editable.
    Grid->SetColEnabled(cN, false);
    Grid->SetColEnabled(cDisegno, false);
    Grid->SetFont("Arial", 9, 8, clMaroon, clBlack);
    // Cells are pulled from the layout on demand rather than stored in the grid, so a RefreshData
    // shows the layout's current values.
    Grid->OnCellLoaded = [this](int c, int r, Variante& v) { Carica(c, r, v); };
    Grid->OnEndCellEdit = [this](int c, int r, const std::string&) { Modifica(c, r); };
    lay->addWidget(Grid, 1);
    auto* basso = new QHBoxLayout;
    btElimina = new QPushButton("Elimina", this);
    btElimina->setObjectName("btElimina");
    connect(btElimina, &QPushButton::clicked, this, &TfrmElencoDisegni::EliminaClick);
    auto* aiuto = new QPushButton("Help", this);
    connect(aiuto, &QPushButton::clicked, this, [help] { ApplicationHelpContext(help); });
    basso->addStretch(1);
    basso->addWidget(btElimina);
    basso->addWidget(aiuto);
    lay->addLayout(basso);
    resize(428, 192);
    Aggiorna();
}

TfrmElencoDisegni::~TfrmElencoDisegni()
{
    if (frmElencoDisegni == this) frmElencoDisegni = nullptr;
}

std::string TfrmElencoDisegni::NomeDisegno(const DISEGNO_PAGINA& d, const std::vector<std::string>& nomi)
{
    // The names of the drawing's own window kind when it registered them, else those given.
    const std::vector<std::string>& proprie = NomiViste(d.Tipo);
    const std::vector<std::string>& n = proprie.empty() ? nomi : proprie;
    std::string s;
    // Example: with no names, Vista 2 and Traiettoria 0 give "Disegno 3 (comb 1)"; with names but
    // Vista out of range the name part stays empty.
    if (n.empty()) s = "Disegno " + std::to_string(d.Vista + 1);
    else if (d.Vista >= 0 && d.Vista < static_cast<int>(n.size())) s = n[static_cast<size_t>(d.Vista)];
    if (d.Traiettoria != -1) s += " (comb " + std::to_string(d.Traiettoria + 1) + ")";
    return s;
}

void TfrmElencoDisegni::Aggiorna()
{
    const int n = imp_ != nullptr ? imp_->NDisegni() : 0;
    // The top accepted page is NPagine + 1 (1-based), one past the last used page, so a drawing
    // can be moved onto a fresh page.
    if (imp_ != nullptr) Grid->SetVarCol(cPag, TINT, UDIM, 0, 1, imp_->NPagine + 1);
    Grid->SetDataRowCount(n);
    btElimina->setEnabled(n > 0);
    Grid->RefreshData();
}

void TfrmElencoDisegni::Carica(int col, int row, Variante& v)
{
    // Grid rows are 1-based: row r shows Disegni[r - 1]; rows outside 1..NDisegni leave v
    // untouched.
    if (imp_ == nullptr || row < 1 || row > imp_->NDisegni()) return;
    const DISEGNO_PAGINA& d = imp_->Disegni[static_cast<size_t>(row - 1)];
    // A non-positive scale is treated as 1, so the division below never uses it.
    const double s = imp_->Scala > 0 ? imp_->Scala : 1.0;
    switch (col) {
    case cN: v = row; break;
    case cDisegno: v = NomeDisegno(d, nomi_); break;
    // X and Y are cm of paper from the page's upper-left corner, with Y growing downwards: at
    // Scala 100, a left edge at 250 shows X 2.5 and a top at -300 shows Y 3.
    case cX: v = d.SxPagina() / s; break;
    case cY: v = -d.AltoPagina() / s; break;
    case cPag: v = d.Pagina + 1; break;
    default: break;
    }
}

void TfrmElencoDisegni::Modifica(int col, int row)
{
    if (imp_ == nullptr || row < 1 || row > imp_->NDisegni()) return;
    DISEGNO_PAGINA& d = imp_->Disegni[static_cast<size_t>(row - 1)];
    const double s = imp_->Scala;
    switch (col) {
    case cX: {
        // The variable starts from the shown value before GetDataCol fills it with the edited one.
        double x = d.SxPagina() / s;
        Grid->GetDataCol(col, x);
        // Inverse of the X column, solving SxPagina = x * s for Posizione.x: x 2.5 at Scala 100
        // with Cornice.Left -40 gives Posizione.x 290.
        d.Posizione.x = x * s - d.Cornice.Left;
        break;
    }
    case cY: {
        double y = -d.AltoPagina() / s;
        Grid->GetDataCol(col, y);
        // Y is flipped back to the upward page axis, so that AltoPagina = -(y * s).
        d.Posizione.y = -(y * s) - d.Cornice.Top;
        break;
    }
    case cPag: {
        int p = d.Pagina + 1;
        Grid->GetDataCol(col, p);
        // The 1-based page from the grid is stored 0-based, then the page count is recomputed,
        // since the move may add a page or empty the last one.
        d.Pagina = p - 1;
        imp_->ContaPagine();
        break;
    }
    // Other columns are read-only, so nothing changed and no repaint is needed.
    default: return;
    }
    if (ridisegna_) ridisegna_();
    Grid->RefreshData();
}

void TfrmElencoDisegni::EliminaClick()
{
    if (imp_ == nullptr) return;
    const int r = Grid->CurrentDataRow();
    if (r < 1 || r > imp_->NDisegni()) return;
    // The owner's hook, when set, does the deleting, so it can also adjust its own indices into
    // the list; otherwise the drawing is removed here and the pages are recounted.
    if (EliminaDisegno) {
        EliminaDisegno(r - 1);
    } else {
        imp_->CancellaDisegno(r - 1);
        imp_->ContaPagine();
    }
    if (ridisegna_) ridisegna_();
    // Aggiorna shrinks the row count and disables "Elimina" once the last drawing is gone.
    Aggiorna();
}
