/*
 * Builds the windows that show and edit the 3D mesh: read-only lists of faces and distinct blocks,
 * the element table with a material column, the point coordinate dialog, node and element query
 * windows, and a one-value query dialog. The tables load cells on demand through the Cella
 * helpers, and their Aggiorna resets the row count from Profilo3D and refreshes. The node and
 * element windows bind their edits directly to coordinates in Profilo3D.Nodi and are tied to the
 * mesh through LegaAiDati. Each window clears its global pointer in the destructor only while the
 * pointer still points at it, and the two query windows also clear it on close.
 */
#include "forms/input/U_frmElencoElementi.h"

#include "drawing/U_Dxf.h"
#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "ui/U_ControlliLegati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_LegameDati.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_ServiziGrafici.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Only the faces list, the point dialog and the one-value dialog set their pointer in the
// constructor here; every destructor clears only its own.
TfrmElencoFacce3D* frmElencoFacce3D = nullptr;
TfrmElencoBlocchiDistinti* frmElencoBlocchiDistinti = nullptr;
TfrmElencoElementi* frmElencoElementi = nullptr;
TfrmModPunto3D* frmModPunto3D = nullptr;
TfrmNodo* frmNodo = nullptr;
TfrmInterrogaElemento* frmInterrogaElemento = nullptr;
TfrmInterroga* frmInterroga = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;
// Redraw, project modified, analysis discarded.
constexpr TipoMsg kMsg7 = MsgSet({MSG_GRAPH, MSG_DATACNG, MSG_AZZERAANA});

// Header in bold brown Arial 9, text in black Arial 8, applied to every column (-1).
void FontRisultato(VSGrid* g)
{
    g->SetHeaderFont(cCarFont{"Arial", 9, kMarrone, fsBold}, -1);
    g->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
}
} // namespace

// ================================================================ faces

TfrmElencoFacce3D::TfrmElencoFacce3D(QWidget* owner) : QWidget(owner, Qt::Window)
{
    // With WA_DeleteOnClose, closing the window deletes it, so the destructor clears the pointer.
    frmElencoFacce3D = this;
    setAttribute(Qt::WA_DeleteOnClose);
    LegaAiDati(this, DatiSostituiti::Progetto);
    setWindowTitle("Elenco facce 3D");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    // Columns 2 to 4 are titled P0, P1 and P2 (c - 2), one text cell per vertex of the face.
    for (int c = 2; c <= 4; ++c)
        Colonna(VSGrid1, c, TSTRING, LUNG1, 2, 0, 0, "P" + std::to_string(c - 2) + " ", taRight, 150, false);
    FontRisultato(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaFaccia(col, row); };
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    resize(530, 300);
    Aggiorna();
}

TfrmElencoFacce3D::~TfrmElencoFacce3D()
{
    if (frmElencoFacce3D == this) frmElencoFacce3D = nullptr;
}

void TfrmElencoFacce3D::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.Facce.count);
    VSGrid1->RefreshData();
}

// ================================================================ blocks

TfrmElencoBlocchiDistinti::TfrmElencoBlocchiDistinti(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    LegaAiDati(this, DatiSostituiti::Mesh);
    setWindowTitle("Elenco blocchi distinti");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TINT, UDIM, 2, 0, 100, "nf", taRight, 150, false);
    Colonna(VSGrid1, 3, TDOUBLE, AREA1, 2, 0, 100, "A ", taRight, 150, false);
    FontRisultato(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaBlocco(col, row); };
    LabelFacce = new QLabel(this);
    LabelFacce->setWordWrap(true);
    // Data rows count from 1 and blocks from 0, so row r is block r - 1. Moving from row 3 to row
    // 5 deselects block 2 and selects block 4. A row of 0 gives -1, which AggiornaGrafica ignores,
    // and the change is skipped when neither row is a data row. The face label gets the row
    // number, not the index.
    VSGrid1->OnRowChanged = [this](int vecchia, int nuova) {
        if (vecchia <= 0 && nuova <= 0) return;
        AggiornaGrafica(vecchia - 1, 0);
        AggiornaGrafica(nuova - 1, 1);
        LabelFacce->setText(QString::fromStdString(FacceBlocco(nuova)));
    };
    btElimina = new QPushButton("Elimina", this);
    btEliminaAltri = new QPushButton("Elimina tutti gli altri", this);
    // After either deletion, Aggiorna resets the row count and the face label of the new current
    // row.
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaBlocco(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btEliminaAltri, &QPushButton::clicked, this, [this] {
        EliminaAltriBlocchi(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    auto* b = new QHBoxLayout;
    b->addWidget(btElimina);
    b->addWidget(btEliminaAltri);
    b->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(LabelFacce);
    lay->addLayout(b);
    resize(400, 300);
    Aggiorna();
}

TfrmElencoBlocchiDistinti::~TfrmElencoBlocchiDistinti()
{
    if (frmElencoBlocchiDistinti == this) frmElencoBlocchiDistinti = nullptr;
}

void TfrmElencoBlocchiDistinti::AggiornaGrafica(int blocco, int selezionato)
{
    ServiziInputGrafico* input = ServizioInputGrafico();
    // Returns without doing anything when no graphic input window is open, when there are no
    // faces, or when the block is out of range.
    if (input == nullptr || Profilo3D.Facce.count == 0 || blocco < 0 || blocco >= Profilo3D.BlocchiFacce.count) return;
    Profilo3D.SetSelectedFacce3D(blocco, selezionato);
    input->Rinfresca();
    // The 3D view is redrawn only when a 3D graphics service exists.
    if (ServiziGrafica3D* g = ServizioGrafica3D()) g->RidisegnaModello();
}

void TfrmElencoBlocchiDistinti::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.BlocchiFacce.count);
    VSGrid1->RefreshData();
    // The label follows whatever row is current after the refresh, since deletions can move it.
    LabelFacce->setText(QString::fromStdString(FacceBlocco(VSGrid1->CurrentDataRow())));
}

// ================================================================ elements

TfrmElencoElementi::TfrmElencoElementi(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    LegaAiDati(this, DatiSostituiti::Mesh);
    setWindowTitle("Elementi");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 60, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -9999.9, 9999.9, "X ", taRight, 80, false);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -9999.9, 9999.9, "Y ", taRight, 80, false);
    // Only the material column is editable; it shows a drop-down list instead of a number.
    Colonna(VSGrid1, 4, TINT, UDIM, 0, 0, 1e9, "Materiale", taLeft, 200, true);
    VSGrid1->SetTipoCol(4, ctCombo);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaElemento(col, row); };
    // The list has one item per material, and item i (from 1) shows Mat[i - 1].Nome; any other
    // index leaves the text unset.
    VSGrid1->OnComboDropDown = [](int, int, Variante& n) { n = static_cast<int>(Mat.size()); };
    VSGrid1->OnComboCellLoaded = [](GridCombo&, int, int i, Variante& t) {
        if (i >= 1 && i <= static_cast<int>(Mat.size())) t = Mat[static_cast<size_t>(i - 1)].Nome;
    };
    // Only column 4 is committed; m starts at -1 in case the grid gives no value, and the full
    // refresh shows any other cells the change affects.
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        if (col != 4) return;
        int m = -1;
        VSGrid1->GetDataCol(col, m);
        CambiaMaterialeElemento(row, m);
        VSGrid1->RefreshData();
    };
    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(51); });
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(b);
    resize(480, 320);
    Aggiorna();
    // The element of the current row in red with its number, the previous one plain.
    CollegaEvidenza(VSGrid1, [] { return Profilo3D.NElementi(); }, DisegnoElementoInput, false);
}

TfrmElencoElementi::~TfrmElencoElementi()
{
    Profilo3D.Selected(0, 6);
    if (frmElencoElementi == this) frmElencoElementi = nullptr;
}

void TfrmElencoElementi::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.NElementi());
    VSGrid1->RefreshData();
}

// ================================================================ point editor

TfrmModPunto3D::TfrmModPunto3D(QWidget* owner, cPoint3D& punto, int* flag) : QDialog(owner, kFlagDialogo), flag_(flag)
{
    frmModPunto3D = this;
    setWindowTitle("Coordinate punto");
    PanelCheck = new QWidget(this);
    auto* pc = new QVBoxLayout(PanelCheck);
    pc->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    // The edits point straight at the caller's point, and GetValueForm on Accetta writes the typed
    // values into it.
    double* var[3] = {&punto.x, &punto.y, &punto.z};
    const char* testi[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        Check[k] = new TVSCheck(PanelCheck);
        pc->addWidget(Check[k]);
        Label[k] = new QLabel(testi[k], this);
        auto* unita = new QLabel(this);
        Edit[k] = NuovoEdit(this, LUNG1, 2, -99999, 99999, unita);
        Edit[k]->SetVar(var[k], nullptr, nullptr, NOTIFICA_FORM);
        g->addWidget(Label[k], k, 0);
        g->addWidget(Edit[k], k, 1);
        g->addWidget(unita, k, 2);
    }
    const bool piana = Des.IsAnalisiPiana();
    // Plane analysis has no Z, so its check, label and edit are disabled.
    if (piana) {
        Check[2]->setEnabled(false);
        Label[2]->setEnabled(false);
        Edit[2]->SetEnabled(false);
    }
    // With a flag array (three ints), each check is bound to one flag and a click re-enables the
    // edits; without it the check panel is hidden and the enabled state is left as set above.
    if (flag_) {
        for (int k = 0; k < 3; ++k) {
            Check[k]->SetVar(&flag_[k], NOTIFICA_FORM);
            Check[k]->OnClick = [this] { Aggiorna(); };
        }
        Aggiorna();
    } else {
        PanelCheck->hide();
    }
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* h = new QHBoxLayout;
    h->addWidget(PanelCheck);
    h->addLayout(g);
    auto* b = new QHBoxLayout;
    b->addStretch();
    for (QPushButton* x : {btAccetta, btAnnulla, btHelp}) b->addWidget(x);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(h);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmModPunto3D::~TfrmModPunto3D()
{
    if (frmModPunto3D == this) frmModPunto3D = nullptr;
}

void TfrmModPunto3D::Aggiorna()
{
    if (!flag_) return;
    // Edit k is enabled exactly when flag k is non-zero.
    for (int k = 0; k < 3; ++k) Edit[k]->SetEnabled(flag_[k] != 0);
}

// ================================================================ node

TfrmNodo::TfrmNodo(QWidget* owner, int* nodo) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The edits point at a node: the window goes before the nodes do.
    LegaAiDati(this, DatiSostituiti::Mesh);
    auto* g = new QGridLayout(this);
    const char* testi[3] = {"Coordinata X", "Coordinata Y", "Coordinata Z"};
    for (int k = 0; k < 3; ++k) {
        g->addWidget(new QLabel(testi[k], this), k, 0);
        g->addWidget(new QLabel(QString::fromStdString(UMToStr(LUNG1)), this), k, 1);
        // The unit is in a fixed label, so the edit gets none. Each change sends kMsg7.
        Edit[k] = NuovoEdit(this, LUNG1, 2, -9999999, 9999999);
        Edit[k]->SetTipoMsg(kMsg7);
        g->addWidget(Edit[k], k, 2);
    }
    // A null node pointer shows node 0; an index out of range leaves the window without a title or
    // bindings.
    Aggiorna(nodo ? *nodo : 0);
}

TfrmNodo::~TfrmNodo()
{
    if (frmNodo == this) frmNodo = nullptr;
}

void TfrmNodo::closeEvent(QCloseEvent* e)
{
    // Closed is gone: the next query builds a new window.
    if (frmNodo == this) frmNodo = nullptr;
    QWidget::closeEvent(e);
}

void TfrmNodo::Aggiorna(int n)
{
    // The same window is reused for each new query: an out-of-range node keeps the previous
    // binding. The title numbers nodes from 1.
    if (n < 0 || n >= Profilo3D.Nodi.count) return;
    setWindowTitle(QString::fromStdString("Nodo n° " + std::to_string(n + 1)));
    cPoint3D& p = Profilo3D.Nodi[n];
    Edit[0]->SetVar(&p.x);
    Edit[1]->SetVar(&p.y);
    Edit[2]->SetVar(&p.z);
}

// ================================================================ element

TfrmInterrogaElemento::TfrmInterrogaElemento(QWidget* owner, int* elemento) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The edits point at the element's nodes: the window goes before the mesh does.
    LegaAiDati(this, DatiSostituiti::Mesh);
    auto* g = new QGridLayout;
    LabelNormale = new QLabel(this);
    LabelPendenza = new QLabel(this);
    Combo = new TVSCombo(this);
    for (const cMateriale& m : Mat) Combo->addItem(QString::fromStdString(m.Nome));
    Combo->tipomsg = kMsg7;
    // The combo edits the copy (bound at 769), and the change reaches the real element only while
    // n_ is still a valid index.
    Combo->OnChange = [this] {
        if (n_ >= 0 && n_ < Profilo3D.NElementi()) Profilo3D.Elementi[n_].SetCaratteristicheMat(copia_.Materiale);
    };
    g->addWidget(new QLabel("Normale", this), 0, 0);
    g->addWidget(LabelNormale, 0, 1);
    g->addWidget(new QLabel("Direzione massima pendenza", this), 1, 0);
    g->addWidget(LabelPendenza, 1, 1);
    g->addWidget(new QLabel("Materiale", this), 2, 0);
    g->addWidget(Combo, 2, 1);
    GruppoNodi = new QGroupBox(QString::fromStdString(" Coordinate nodi " + UMToStr(LUNG1) + " "), this);
    auto* gn = new QGridLayout(GruppoNodi);
    for (int k = 0; k < 9; ++k) {
        // Node k / 3, coordinate k % 3: k = 4 gives label "Y2" in row 1, column 2, with its edit
        // in column 3.
        const std::string t = std::string(1, "XYZ"[k % 3]) + std::to_string(k / 3 + 1);
        gn->addWidget(new QLabel(QString::fromStdString(t), GruppoNodi), k / 3, (k % 3) * 2);
        Edit[k] = NuovoEdit(GruppoNodi, LUNG1, 2, -9999999, 9999999);
        Edit[k]->SetTipoMsg(kMsg7);
        gn->addWidget(Edit[k], k / 3, (k % 3) * 2 + 1);
    }
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addWidget(GruppoNodi);
    Aggiorna(elemento ? *elemento : 0);
}

TfrmInterrogaElemento::~TfrmInterrogaElemento()
{
    if (frmInterrogaElemento == this) frmInterrogaElemento = nullptr;
}

void TfrmInterrogaElemento::closeEvent(QCloseEvent* e)
{
    if (frmInterrogaElemento == this) frmInterrogaElemento = nullptr;
    QWidget::closeEvent(e);
}

void TfrmInterrogaElemento::Aggiorna(int n)
{
    if (n < 0 || n >= Profilo3D.NElementi()) return;
    n_ = n;
    // Reads the element's data from a copy, but the coordinate edits below point at the live
    // nodes, so editing them moves the node for every element that shares it.
    copia_ = Profilo3D.Elementi[n];
    setWindowTitle(QString::fromStdString("Elemento n° " + std::to_string(n + 1)));
    // Unit vectors: no unit and no conversion.
    LabelNormale->setText(QString::fromStdString(TestoVersore(copia_.e2)));
    LabelPendenza->setText(QString::fromStdString(TestoVersore(copia_.e1)));
    Combo->SetVar(&copia_.Materiale);
    for (int k = 0; k < 9; ++k) {
        const int nodo = copia_.Nodi[k / 3];
        // A node index out of range is skipped, and its three edits keep whatever they were bound
        // to before.
        if (nodo < 0 || nodo >= Profilo3D.Nodi.count) continue;
        cPoint3D& p = Profilo3D.Nodi[nodo];
        Edit[k]->SetVar(k % 3 == 0 ? &p.x : k % 3 == 1 ? &p.y : &p.z);
    }
}

// ================================================================ one value

TfrmInterroga::TfrmInterroga(QWidget* owner, double* valore) : QDialog(owner, kFlagDialogo)
{
    frmInterroga = this;
    setWindowTitle("Interroga");
    Edit = NuovoEdit(this, LUNG1, 2, -999999, 999999);
    // The edit points at the caller's value, and Accetta writes it through GetValueForm; there is
    // no Annulla button.
    Edit->SetVar(valore, nullptr, nullptr, NOTIFICA_FORM);
    btAccetta = new QPushButton("Accetta", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(new QLabel("Visualizza valori nella posizione", this));
    lay->addWidget(Edit);
    lay->addWidget(btAccetta);
}

TfrmInterroga::~TfrmInterroga()
{
    if (frmInterroga == this) frmInterroga = nullptr;
}
