/*
 * Builds the contour-line windows. The list of entered contour lines is a generic TfrmElencoLinee
 * driven by the kCurveLivello callback table. Those callbacks read and draw
 * Profilo3D.CurveLivello, commit the elevation typed in the table, and open the point editor on a
 * copy (to add) or in place (to modify). The list of generated lines shows CurveLivPQ read-only.
 * It generates them through TfrmOpzGenCL, which writes the chosen levels straight into the
 * caller's variables through references. Each window's global pointer is cleared by its destructor
 * only while it still points at that window.
 */
#include "forms/input/U_frmElencoCurveLivello.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "platform/U_Testo.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The constructors of the point editor and of the options dialog set their pointers; the two list
// windows only clear theirs.
TfrmElencoCurveLivello* frmElencoCurveLivello = nullptr;
TfrmPuntiCurvaLivello* frmPuntiCurvaLivello = nullptr;
TfrmCurveLivelloPQ* frmCurveLivelloPQ = nullptr;
TfrmOpzGenCL* frmOpzGenCL = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;

// Adds the buttons left to right in the order given; callers then add the stretch and the Help
// button themselves.
QHBoxLayout* Bottoni(std::initializer_list<QPushButton*> l)
{
    auto* b = new QHBoxLayout;
    for (QPushButton* x : l) b->addWidget(x);
    return b;
}
} // namespace

// ================================================================ entered contour lines

namespace {
// The selection flag is stored on the line itself before drawing, so Disegna draws it highlighted,
// and the flag stays set after the call; the index is not checked here, the callers bound it by
// the count.
void DisegnoElencoCurveLivello(VS_Dxf* d, double s, int i, int sel)
{
    cCurvaLivello& c = Profilo3D.CurveLivello[i];
    c.Selezionata = sel;
    c.Disegna(d, s, nullptr);
}

// The callback table the generic list works through; in the grid, Z (column 2) is editable and L
// (column 3) is shown only.
const ElencoLinee kCurveLivello = {
    "Curve di Livello",
    "Importazione curve di livello",
    33,
    [] { return Profilo3D.CurveLivello.count; },
    DisegnoElencoCurveLivello,
    [](VSGrid* g) {
        Colonna(g, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Z ", taRight, 100, true);
        Colonna(g, 3, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 100, false);
        g->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaCurva(col, row); };
        // Only column 2 is committed: the edited value is read back from the grid and passed with
        // the row to ModificaQuotaCurva.
        g->OnEndCellEdit = [g](int col, int row, const std::string&) {
            if (col != 2) return;
            double z = 0.0;
            g->GetDataCol(col, z);
            ModificaQuotaCurva(row, z);
        };
    },
    [](QWidget* owner) {
        // A new line is built on a local object; the dialog's scope ends first, so the dialog is
        // destroyed before AggiungiCurva runs; Annulla returns 0 and adds nothing.
        cCurvaLivello c;
        {
            TfrmPuntiCurvaLivello d(owner, &c, nullptr);
            if (EseguiModale(d) == QDialog::Rejected) return 0;
        }
        return AggiungiCurva(c);
    },
    [](QWidget* owner, int i) {
        {
            // Here the line is edited in place, and ConvalidaCurva runs after the dialog closes
            // whatever its result.
            TfrmPuntiCurvaLivello d(owner, &Profilo3D.CurveLivello[i], nullptr);
            EseguiModale(d);
        }
        ConvalidaCurva(i);
    },
    EliminaCurva,
    ImportaCurve,
    true,
    false,
};

const EditorLinea kEditorCurva = {true, true, 34, 330, 360};
} // namespace

void TfrmElencoCurveLivello::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, Profilo3D.CurveLivello.count, DisegnoElencoCurveLivello);
}

TfrmElencoCurveLivello::TfrmElencoCurveLivello(QWidget* owner) : TfrmElencoLinee(owner, kCurveLivello) {}

TfrmElencoCurveLivello::~TfrmElencoCurveLivello()
{
    if (frmElencoCurveLivello == this) frmElencoCurveLivello = nullptr;
}

// The apply flag is passed through unchanged, and the elevation pointer lets the generic editor
// edit z next to the points.
TfrmPuntiCurvaLivello::TfrmPuntiCurvaLivello(QWidget* owner, cCurvaLivello* curva, int* applica)
    : TfrmPuntiLinea(owner, TitoloCurva(*curva), curva->Curva, &curva->z, applica, kEditorCurva)
{
    frmPuntiCurvaLivello = this;
}

TfrmPuntiCurvaLivello::~TfrmPuntiCurvaLivello()
{
    if (frmPuntiCurvaLivello == this) frmPuntiCurvaLivello = nullptr;
}

// ================================================================ generated contour lines

namespace {
void DisegnoCurveLivelloPQ(VS_Dxf* d, double s, int i, int sel)
{
    cCurvaLivello& c = CurveLivPQ[i];
    c.Selezionata = sel;
    c.Disegna(d, s, nullptr);
}
} // namespace

void TfrmCurveLivelloPQ::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, CurveLivPQ.count, DisegnoCurveLivelloPQ);
}

TfrmCurveLivelloPQ::TfrmCurveLivelloPQ(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Curve di livello da piano quotato");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TINT, UDIM, 2, 0, 100, "np", taRight, 50, false);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Z ", taRight, 80, false);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 100, false);
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 9, kMarrone, fsBold}, -1);
    VSGrid1->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaCurvaPQ(col, row); };
    btGenera = new QPushButton("Genera", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    // ControllaGenerazione returns the reason generation cannot run, and any non-empty text stops
    // here. The defaults 0, 20 and 5 are set again on each click, and the dialog writes the user's
    // values into them before GeneraCurvePQ uses them.
    connect(btGenera, &QPushButton::clicked, this, [this] {
        const std::string msg = ControllaGenerazione();
        if (!msg.empty()) {
            VSShowMessage(msg);
            return;
        }
        double minima = 0.0, passo = 20.0;
        int n = 5;
        {
            TfrmOpzGenCL d(nullptr, minima, passo, n);
            if (EseguiModale(d) == QDialog::Rejected) return;
        }
        GeneraCurvePQ(minima, passo, n, MeterPrincipale(this));
        Aggiorna();
    });
    // The current data row is passed as it is; Aggiorna then shrinks the table to the new count.
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaCurvaPQ(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(48); });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    auto* b = Bottoni({btGenera, btElimina});
    b->addStretch();
    b->addWidget(btHelp);
    lay->addLayout(b);
    resize(330, 300);
    Aggiorna();
    // Links the grid's current row to the highlight of that line in the graphic window.
    CollegaEvidenza(VSGrid1, [] { return CurveLivPQ.count; }, DisegnoVoce(DisegnoCurveLivelloPQ));
}

TfrmCurveLivelloPQ::~TfrmCurveLivelloPQ()
{
    TogliEvidenza(VSGrid1, CurveLivPQ.count, DisegnoVoce(DisegnoCurveLivelloPQ));
    if (frmCurveLivelloPQ == this) frmCurveLivelloPQ = nullptr;
}

void TfrmCurveLivelloPQ::Aggiorna()
{
    VSGrid1->SetDataRowCount(CurveLivPQ.count);
    VSGrid1->RefreshData();
}

// minima_, passo_ and n_ are references, so the edits bound to them at 283-285 write into the
// caller's variables, with GetValueForm on Ok.
TfrmOpzGenCL::TfrmOpzGenCL(QWidget* owner, double& minima, double& passo, int& n)
    : QDialog(owner, kFlagDialogo), minima_(minima), passo_(passo), n_(n)
{
    frmOpzGenCL = this;
    setWindowTitle("Opzioni generazione curve livello");
    // The terrain's lowest and highest levels are shown only as a guide; their edits are disabled
    // at 287.
    zmin_ = Profilo3D.LimiteInf.z;
    zmax_ = Profilo3D.LimiteSup.z;
    const char* testi[6] = {"Quota minima piano quotato",    "Quota massima piano quotato",
                            "Quota curva di livello minima", "Distanza tra le curve di livello",
                            "Numero curve di livello",       "Quota curva di livello massima"};
    auto* g = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        g->addWidget(new QLabel(testi[i], this), i, 0);
        auto* unita = new QLabel(this);
        // Row 4 is the count: a whole number with no unit; its unit label is still placed in the
        // grid but stays empty.
        Edit[i] = NuovoEdit(this, i == 4 ? UDIM : LUNG1, i == 4 ? 0 : 2, -9999, 9999, i == 4 ? nullptr : unita);
        g->addWidget(Edit[i], i, 1);
        g->addWidget(unita, i, 2);
    }
    Edit[0]->SetVar(&zmin_);
    Edit[1]->SetVar(&zmax_);
    Edit[2]->SetVar(&minima_);
    Edit[3]->SetVar(&passo_);
    Edit[4]->SetVar(&n_);
    Edit[5]->SetVar(&massima_);
    for (int i : {0, 1, 5}) Edit[i]->SetEnabled(false);
    // Leaving the lowest level, the spacing or the count recomputes the highest level at once.
    for (int i : {2, 3, 4}) Edit[i]->OnExit = [this] { Aggiorna(); };
    btOk = new QPushButton("Ok", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(49); });
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    auto* b = Bottoni({btOk, btAnnulla, btHelp});
    b->insertStretch(0);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    Aggiorna();
}

TfrmOpzGenCL::~TfrmOpzGenCL()
{
    if (frmOpzGenCL == this) frmOpzGenCL = nullptr;
}

void TfrmOpzGenCL::Aggiorna()
{
    // Only the derived highest level changes here, so only its edit is refreshed.
    massima_ = QuotaMassimaCurve(minima_, passo_, n_);
    Edit[5]->Aggiorna();
}
