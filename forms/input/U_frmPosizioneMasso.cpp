/*
 * Builds the position editor from 29 field slots. Each slot gets a switch, and each slot with a
 * bound variable also gets a label and a TVSEdit that writes straight into the cPosizione held by
 * reference. Slot 26 stands for the vertex table and slot 28 for "Attiva", so those two have only
 * a switch. MostraPagina shows one tab, Griglia or Poligono, after the position's type. The
 * switches drive AggiornaCheck, and done refuses an accepted position that ControllaPosizione
 * reports on. The global frmPosizioneMasso points at the open dialog.
 */
#include "forms/input/U_frmPosizioneMasso.h"

#include "forms/input/U_ServiziInput.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"
#include "ui/widgets/U_BottoniDialogo.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor of the same instance.
TfrmPosizioneMasso* frmPosizioneMasso = nullptr;

namespace {

// dec is the number of decimals shown; min and max are the limits handed to NuovoEdit.
struct Campo {
    const char* testo;
    const char* hint;
    TipoUnita unita;
    int dec;
    double min, max;
};

// The fields of the switches 0 to 25 and 27.
const Campo kCampi[kCampiPosizione] = {
    {"X", "", LUNG1, 2, -99999, 99999},       {"Y", "", LUNG1, 2, -99999, 99999},
    {"Z", "", LUNG1, 2, -99999, 99999},       {"Nx", "", UDIM, 0, 0, 999999},
    {"Ny", "", UDIM, 0, 0, 999999},           {"Nz", "", UDIM, 0, 0, 999999},
    {"Dx", "", UDIM, 2, -9999, 99999},        {"Dy", "", UDIM, 2, -9999, 99999},
    {"Dz", "", UDIM, 2, -9999, 99999},        {"Vx [m/s]", "", UDIM, 2, -100, 99999},
    {"Vy [m/s]", "", UDIM, 2, -100, 99999},   {"Vz [m/s]", "", UDIM, 2, -100, 99999},
    {"Nx", "", UDIM, 0, 0, 999999},           {"Ny", "", UDIM, 0, 0, 999999},
    {"Nz", "", UDIM, 0, 0, 999999},           {"Dx", "", UDIM, 2, -9999, 99999},
    {"Dy", "", UDIM, 2, -9999, 99999},        {"Dz", "", UDIM, 2, -9999, 99999},
    {"Vi [m/s]", "Velocità iniziale", UDIM, 2, 0, 99999},
    {"Vf [m/s]", "Velocità iniziale", UDIM, 2, 0, 99999},
    {"Ai [°]", "Angolo velocità inziale rispetto all' asse X", UDIM, 2, 0, 360},
    {"Af [°]", "Angolo velocità finale rispetto all' asse X", UDIM, 2, 0, 360},
    {"Bi [°]", "Angolo velocità inziale rispetto all' asse Z", UDIM, 2, -90, 90},
    {"Bf [°]", "Angolo velocità finale rispetto all' asse Z", UDIM, 2, -90, 90},
    {"Nd", "Numero distacchi", UDIM, 0, 0, 99999999},
    {"H", "", LUNG1, 2, 0, 99999999},
    {"", "", UDIM, 0, 0, 0},
    {"Peso", "", FORZA1, 2, 0, 9999999},
    {"", "", UDIM, 0, 0, 0},
};

} // namespace

TfrmPosizioneMasso::TfrmPosizioneMasso(QWidget* owner, cPosizione& p, int tipoModificabile, int* flag)
    : QDialog(owner, kFlagDialogo), p_(p), flag_(flag)
{
    frmPosizioneMasso = this;
    setWindowTitle("Condizioni iniziali");

    // Slots 26 and 28 are null: the loop below gives them a switch but no label or edit, and campo
    // is never called for them.
    void* var[kCampiPosizione] = {
        &p_.Punto.x,          &p_.Punto.y,          &p_.Punto.z,          &p_.NPassi[0],        &p_.NPassi[1],
        &p_.NPassi[2],        &p_.Passi.x,          &p_.Passi.y,          &p_.Passi.z,          &p_.Velocita.x,
        &p_.Velocita.y,       &p_.Velocita.z,       &p_.NPassiV[0],       &p_.NPassiV[1],       &p_.NPassiV[2],
        &p_.PassiV.x,         &p_.PassiV.y,         &p_.PassiV.z,         &p_.RangeVelocita.x,  &p_.RangeVelocita.y,
        &p_.RangeAzimut.x,    &p_.RangeAzimut.y,    &p_.RangeElevazione.x, &p_.RangeElevazione.y, &p_.NDistacchi,
        &p_.H,                nullptr,              &p_.Masso.Peso,       nullptr};
    // Must match the real type of each variable, because the void* is cast back without any check.
    // The true slots are 3–5 and 12–14 (the NPassi arrays) and 24 (NDistacchi).
    const bool intero[kCampiPosizione] = {false, false, false, true, true, true, false, false, false, false,
                                          false, false, true,  true, true, false, false, false, false, false,
                                          false, false, false, false, true, false, false, false, false};
    for (int k = 0; k < kCampiPosizione; ++k) {
        Check[k] = new TVSCheck(this);
        // Label and Edit stay null for null slots, as the header zero-initialises them;
        // AggiornaCheck relies on that.
        if (!var[k]) continue;
        Label[k] = new QLabel(kCampi[k].testo, this);
        if (*kCampi[k].hint) Label[k]->setToolTip(kCampi[k].hint);
        Edit[k] = NuovoEdit(this, kCampi[k].unita, kCampi[k].dec, kCampi[k].min, kCampi[k].max, Label[k]);
        Edit[k]->setFixedWidth(70);
        if (*kCampi[k].hint) Edit[k]->setToolTip(kCampi[k].hint);
        if (intero[k])
            Edit[k]->SetVar(static_cast<int*>(var[k]));
        else
            Edit[k]->SetVar(static_cast<double*>(var[k]));
    }
    // A field: its switch, its label and its edit side by side.
    auto campo = [this](QGridLayout* g, int k, int riga, int col) {
        // A field takes three columns starting at col, so fields placed at columns 0, 3 and 6 line
        // up side by side.
        g->addWidget(Check[k], riga, col);
        g->addWidget(Label[k], riga, col + 1);
        g->addWidget(Edit[k], riga, col + 2);
    };

    // Top: active flag, colour, type, block.
    ckAttiva = new TVSCheck("Attiva", this);
    // Check[28] sits beside "Attiva" because it is the switch for that box.
    ckAttiva->SetVar(&p_.Attiva, NOTIFICA_FORM);
    PanelColore = new TPanelColor(this);
    PanelColore->setFixedSize(60, 20);
    PanelColore->SetColor(p_.Colore);
    // Clicks on the colour panel are caught by eventFilter below.
    PanelColore->installEventFilter(this);
    RadioTipo = new TRadioG(" Tipo ", {"Griglia", "Poligono"}, 2, this);
    RadioTipo->SetVar(&p_.Tipo, NOTIFICA_FORM);
    // When the type cannot be changed, the radio group is disabled but still shows the type.
    RadioTipo->setEnabled(tipoModificabile != 0);
    RadioTipo->OnClick = [this] { MostraPagina(); };
    lbDiametro = new QLabel("Diametro", this);
    edDiametro = NuovoEdit(this, LUNG1, 2, 0, 1000, lbDiametro);
    edDiametro->setFixedWidth(70);
    edDiametro->SetVar(&p_.Masso.Diametro);
    auto* alto = new QGridLayout;
    alto->addWidget(Check[28], 0, 0);
    alto->addWidget(ckAttiva, 0, 1);
    alto->addWidget(PanelColore, 0, 2);
    alto->addWidget(RadioTipo, 0, 3, 2, 1);
    alto->addWidget(lbDiametro, 0, 5);
    alto->addWidget(edDiametro, 0, 6);
    campo(alto, 27, 1, 4);
    alto->setColumnStretch(3, 1);

    // "Griglia": start point and velocity grids.
    Pagine = new QTabWidget(this);
    auto* griglia = new QWidget;
    auto* lg = new QHBoxLayout(griglia);
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        auto* box = new QGroupBox(gruppo == 0 ? " Posizione " : " Velocità ", griglia);
        auto* g = new QGridLayout(box);
        // Slots 0–8 belong to "Posizione" and 9–17 to "Velocità". For example, in Velocità row 1
        // the slots are 10 (Vy), 13 (Ny) and 16 (Dy).
        const int base = gruppo * 9;
        for (int asse = 0; asse < 3; ++asse) {
            campo(g, base + asse, asse, 0);
            campo(g, base + 3 + asse, asse, 3);
            campo(g, base + 6 + asse, asse, 6);
        }
        lg->addWidget(box);
    }
    Pagine->addTab(griglia, "Griglia");

    // "Poligono": ranges, launches, H and the vertex table.
    auto* poligono = new QWidget;
    auto* lp = new QHBoxLayout(poligono);
    auto* ga = new QGridLayout;
    // Pairs the start and end values on one row. For k=21 (Af), the row is (21-18)/2=1 and the
    // column is (3%2)*3=3, beside Ai on the same row. Rows 0–3 hold V, A, B, then Nd with H.
    for (int k = 18; k <= 25; ++k)
        campo(ga, k, (k - 18) / 2, ((k - 18) % 2) * 3);
    ga->setRowStretch(4, 1);
    lp->addLayout(ga);
    GridVertici = new VSGrid(poligono);
    GridVertici->SetWidthCol0(12);
    Colonna(GridVertici, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 30, false);
    Colonna(GridVertici, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "X ", taRight, 80, true);
    Colonna(GridVertici, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Y ", taRight, 80, true);
    FontTabella(GridVertici);
    GridVertici->setMinimumWidth(240);
    GridVertici->OnCellLoaded = [this](int col, int row, Variante& v) {
        // Data rows are 1-based and vertex indices 0-based. Rows outside the area's point count
        // are left unfilled.
        const int i = row - 1;
        if (i < 0 || i >= p_.Area.NPoint()) return;
        // Column 1 shows the row number; columns 2 and 3 show the vertex's x and y.
        v = col == 1 ? Variante(row) : Variante(col == 2 ? p_.Area[i].x : p_.Area[i].y);
    };
    GridVertici->OnEndCellEdit = [this](int col, int row, const std::string&) {
        const int i = row - 1;
        // The number column (col 1) is never written back.
        if (i < 0 || i >= p_.Area.NPoint() || col < 2) return;
        // GetDataCol writes into the referenced coordinate of the vertex, so the area changes as
        // the cell is left.
        GridVertici->GetDataCol(col, col == 2 ? p_.Area[i].x : p_.Area[i].y);
    };
    btAggiungi = new QPushButton("Aggiungi", poligono);
    btInserisci = new QPushButton("Inserisci", poligono);
    btElimina = new QPushButton("Elimina", poligono);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        p_.Area.Add(cPointR(0.0, 0.0));
        // Every change to the vertex list goes through MostraPagina, which resets the grid's row
        // count to the new number of points.
        MostraPagina();
    });
    connect(btInserisci, &QPushButton::clicked, this, [this] {
        const int r = GridVertici->CurrentDataRow();
        // Row 1 and rows with no vertex are refused, so InsertMidLato always gets an index of at
        // least 1.
        if (r <= 1 || r > p_.Area.NPoint()) return;
        p_.Area.InsertMidLato(r - 1);
        MostraPagina();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        const int r = GridVertici->CurrentDataRow();
        // Any existing vertex row can be deleted, including the first.
        if (r < 1 || r > p_.Area.NPoint()) return;
        p_.Area.DelPos(r - 1);
        MostraPagina();
    });
    auto* tabella = new QVBoxLayout;
    auto* lcheck = new QHBoxLayout;
    lcheck->addWidget(Check[26]);
    lcheck->addWidget(GridVertici, 1);
    tabella->addLayout(lcheck, 1);
    auto* bv = new QHBoxLayout;
    for (QPushButton* b : {btAggiungi, btInserisci, btElimina}) bv->addWidget(b);
    tabella->addLayout(bv);
    lp->addLayout(tabella, 1);
    Pagine->addTab(poligono, "Poligono");

    // The buttons call GetValueForm(this) through this callback.
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 38, [this] { GetValueForm(this); });
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* b = bottoni.riga;

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(alto);
    lay->addWidget(Pagine, 1);
    lay->addLayout(b);
    resize(760, 330);

    for (int k = 0; k < kCampiPosizione; ++k) {
        // Without switches every field stays editable. The boxes are hidden, and AggiornaCheck
        // gets a null flag_.
        if (flag_) {
            Check[k]->SetVar(&flag_[k], NOTIFICA_FORM);
            Check[k]->OnClick = [this] { AggiornaCheck(); };
        } else {
            Check[k]->hide();
        }
    }
    AggiornaCheck();
    MostraPagina();
}

TfrmPosizioneMasso::~TfrmPosizioneMasso()
{
    if (frmPosizioneMasso == this) frmPosizioneMasso = nullptr;
}

// AbilitaPosizione decides per slot from the plane-analysis flag and the switches. Null edits (26,
// 28) are skipped; slot 26 drives the vertex grid and slot 28 the "Attiva" box.
void TfrmPosizioneMasso::AggiornaCheck()
{
    const AbilitazionePosizione a = AbilitaPosizione(Des.IsAnalisiPiana() != 0, flag_);
    for (int k = 0; k < kCampiPosizione; ++k)
        if (Edit[k]) Edit[k]->SetEnabled(a[static_cast<size_t>(k)]);
    GridVertici->setEnabled(a[26]);
    ckAttiva->setEnabled(a[28]);
}

void TfrmPosizioneMasso::MostraPagina()
{
    // Tab 0 is Griglia and tab 1 Poligono. The type is read back through p_.IsArea(), so this also
    // follows a click on RadioTipo.
    const int tipo = p_.IsArea() ? 1 : 0;
    // The wanted tab is made visible and current before the other is hidden, so the current index
    // never rests on the tab being hidden.
    Pagine->setTabVisible(tipo, true);
    Pagine->setCurrentIndex(tipo);
    Pagine->setTabVisible(1 - tipo, false);
    GridVertici->SetDataRowCount(p_.Area.NPoint());
    GridVertici->RefreshData();
}

void TfrmPosizioneMasso::done(int r)
{
    // Only acceptance is checked; cancelling always closes. The position is checked against the x
    // range held in Est.
    if (r == QDialog::Accepted) {
        const std::string msg = ControllaPosizione(p_, Est.Min.x, Est.Max.x);
        if (!msg.empty()) {
            VSShowMessage(msg);
            return;
        }
    }
    QDialog::done(r);
}

bool TfrmPosizioneMasso::eventFilter(QObject* o, QEvent* e)
{
    if (o == PanelColore && e->type() == QEvent::MouseButtonRelease) {
        TColor c = p_.Colore;
        // The colour changes only when the chooser returns a different one. The panel is repainted
        // either way.
        if (ScegliColore(this, c) && c != p_.Colore) p_.Colore = c;
        PanelColore->SetColor(p_.Colore);
        // Returning true consumes the release so it goes no further.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
