/*
 * Instantiates the generic line list for the constraint lines of Profilo3D through kLineeVincolo,
 * and their point editor through kEditorLinea. It builds by hand the list of the material areas of
 * PolMat and the dialog TfrmProprieta, which chooses a material from Mat and edits a polygon's
 * vertices in place. The lists read the global data at every refresh, while a dialog works on the
 * variables passed to it and its caller applies the result after it closes. The dialogs set their
 * global pointer when built; each destructor clears its pointer only while it still points to that
 * form.
 */
#include "forms/input/U_frmElencoLineeVincolo.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_SceltaFile.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Null whenever the form is not open.
TfrmElencoLineeVincolo* frmElencoLineeVincolo = nullptr;
TfrmPuntiLineaVincolo* frmPuntiLineaVincolo = nullptr;
TfrmElencoPolMat* frmElencoPolMat = nullptr;
TfrmProprieta* frmProprieta = nullptr;

namespace {
QHBoxLayout* Bottoni(std::initializer_list<QPushButton*> l)
{
    auto* b = new QHBoxLayout;
    for (QPushButton* x : l) b->addWidget(x);
    return b;
}

// A combo cell listing the material names, its value the index.
void ColonnaMateriali(VSGrid* g)
{
    // The dropdown lists one entry per material, and the cell's value is the entry's index: with 3
    // materials, entry 2 shows Mat[1].Nome. An entry out of range leaves the text unset.
    g->OnComboDropDown = [](int, int, Variante& n) { n = static_cast<int>(Mat.size()); };
    g->OnComboCellLoaded = [](GridCombo&, int, int i, Variante& t) {
        if (i >= 1 && i <= static_cast<int>(Mat.size())) t = Mat[static_cast<size_t>(i - 1)].Nome;
    };
}
} // namespace

// ================================================================ constraint lines

namespace {
void DisegnoElencoLineeVincolo(VS_Dxf* d, double s, int i, int sel)
{
    // The line's selected state is set before drawing, so the same call both highlights and clears
    // the highlight.
    cPolilinea& l = Profilo3D.LineeVincolo[i];
    l.Selected(sel);
    l.Disegna(d, s);
}

// Help topic 35; a read-only table with the length L; Aggiungi, Elimina and import go to the
// terrain logic; no added line becomes current, and each refresh makes row 1 current.
const ElencoLinee kLineeVincolo = {
    "Linee di Vincolo",
    "Importazione linee di vincolo",
    35,
    [] { return Profilo3D.LineeVincolo.count; },
    DisegnoElencoLineeVincolo,
    [](VSGrid* g) {
        // Cells can't be typed in; a line changes only through its point editor.
        g->ReadOnly = true;
        Colonna(g, 2, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 100, false);
        g->SetColHeader(2, "L ", "Lunghezza", taCenter);
        g->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaLinea(col, row); };
    },
    [](QWidget*) { return AggiungiLinea(); },
    [](QWidget* owner, int i) {
        {
            // The editor lives in an inner block, so it is destroyed, and frmPuntiLineaVincolo
            // cleared, before line i is checked.
            TfrmPuntiLineaVincolo d(owner, &Profilo3D.LineeVincolo[i]);
            EseguiModale(d);
        }
        ConvalidaLinea(i);
    },
    EliminaLinea,
    ImportaLinee,
    false,
    true,
};

// No L column; "Inserisci" appends; help topic 36; a 250 by 330 window.
const EditorLinea kEditorLinea = {false, false, 36, 250, 330};
} // namespace

void TfrmElencoLineeVincolo::AggiornaGrafica(int indice, int selezionata)
{
    // The item count is passed along with the draw function.
    EvidenziaVoce(indice, selezionata, Profilo3D.LineeVincolo.count, DisegnoElencoLineeVincolo);
}

TfrmElencoLineeVincolo::TfrmElencoLineeVincolo(QWidget* owner) : TfrmElencoLinee(owner, kLineeVincolo) {}

TfrmElencoLineeVincolo::~TfrmElencoLineeVincolo()
{
    if (frmElencoLineeVincolo == this) frmElencoLineeVincolo = nullptr;
}

TfrmPuntiLineaVincolo::TfrmPuntiLineaVincolo(QWidget* owner, cPolilinea* linea)
    : TfrmPuntiLinea(owner, "Linea di vincolo", *linea, nullptr, nullptr, kEditorLinea)
{
    // The dialog is reachable through frmPuntiLineaVincolo while it exists.
    frmPuntiLineaVincolo = this;
}

TfrmPuntiLineaVincolo::~TfrmPuntiLineaVincolo()
{
    if (frmPuntiLineaVincolo == this) frmPuntiLineaVincolo = nullptr;
}

// ================================================================ material areas

namespace {
void DisegnoElencoPolMat(VS_Dxf* d, double s, int i, int sel)
{
    cPoligono& p = PolMat.Poligoni[static_cast<size_t>(i)];
    p.SetSelected(sel);
    // Area polygons are drawn with no offset.
    p.Disegna(d, s, cPointR(0.0, 0.0));
}
} // namespace

void TfrmElencoPolMat::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, PolMat.Count(), DisegnoElencoPolMat);
}

TfrmElencoPolMat::TfrmElencoPolMat(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Elenco poligoni materiale");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, UDIM, 2, 0, 100, "Area [mq]", taRight, 100, false);
    // The Descrizione column holds an integer and is turned into a combo, so its value is the
    // material index shown by name.
    Colonna(VSGrid1, 3, TINT, UDIM, 0, 0, 1e9, "Descrizione", taLeft, 250, true);
    VSGrid1->SetTipoCol(3, ctCombo);
    FontTabella(VSGrid1);
    ColonnaMateriali(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaArea(col, row); };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        // Only the material column is editable; the new index replaces the area's material and the
        // table reloads. m starts at -1.
        if (col != 3) return;
        int m = -1;
        VSGrid1->GetDataCol(col, m);
        CambiaMaterialeArea(row, m);
        VSGrid1->RefreshData();
    };
    SuDoppioClic(VSGrid1, [this] {
        // A double-click on the material column does not open Modifica; on the other columns it
        // does.
        if (VSGrid1->CurrentDataCol() != 3) Modifica();
    });
    btAggiungi = new QPushButton("Aggiungi", this);
    btModifica = new QPushButton("Modifica", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        // The new area is built in locals, material 0, and added only when the dialog is not
        // rejected; then the last row becomes current.
        cPoligono p;
        int m = 0;
        {
            // A null apply flag hides the check, so the material combo stays enabled.
            TfrmProprieta d(this, &m, &p, nullptr);
            if (EseguiModale(d) == QDialog::Rejected) return;
        }
        AggiungiArea(p, m);
        Aggiorna();
        VaiARiga(VSGrid1, PolMat.Count(), PolMat.Count(), DisegnoElencoPolMat);
        VSGrid1->RefreshData();
    });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaArea(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(43); });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(Bottoni({btAggiungi, btModifica, btElimina, btHelp}));
    resize(440, 260);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return PolMat.Count(); }, DisegnoVoce(DisegnoElencoPolMat));
}

TfrmElencoPolMat::~TfrmElencoPolMat()
{
    TogliEvidenza(VSGrid1, PolMat.Count(), DisegnoVoce(DisegnoElencoPolMat));
    if (frmElencoPolMat == this) frmElencoPolMat = nullptr;
}

void TfrmElencoPolMat::Aggiorna()
{
    VSGrid1->SetDataRowCount(PolMat.Count());
    VSGrid1->RefreshData();
}

void TfrmElencoPolMat::Modifica()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= PolMat.Count()) return;
    // The material is a copy, applied by ModificaArea only on acceptance. The polygon is passed as
    // the stored one, so its vertex edits take effect in the dialog itself.
    int m = PolMat.Materiali[static_cast<size_t>(i)];
    int r = 0;
    {
        TfrmProprieta d(this, &m, &PolMat.Poligoni[static_cast<size_t>(i)], nullptr);
        r = EseguiModale(d);
    }
    if (r != QDialog::Rejected) ModificaArea(i, m);
    // The table is refreshed either way, so it follows the vertex edits.
    Aggiorna();
}

TfrmProprieta::TfrmProprieta(QWidget* owner, int* materiale, cPoligono* poligono, int* applica)
    : QDialog(owner, kFlagDialogo), m_(materiale), pol_(poligono), applica_(applica)
{
    frmProprieta = this;
    setWindowTitle("Proprieta");
    Check = new TVSCheck(this);
    Combo = new TVSCombo(this);
    // Items are added in Mat order, so the combo index is the material index bound to *m_.
    for (const cMateriale& x : Mat) Combo->addItem(QString::fromStdString(x.Nome));
    Combo->SetVar(m_, NOTIFICA_FORM);
    // The six labels follow the chosen material as the combo changes.
    Combo->OnChange = [this] { SetLabel(); };
    auto* testa = new QHBoxLayout;
    testa->addWidget(Check);
    testa->addWidget(new QLabel("Descrizione", this));
    testa->addWidget(Combo, 1);

    PanelVertici = new QWidget(this);
    VSGrid1 = new VSGrid(PanelVertici);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "X ", taRight, 100, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Y ", taRight, 100, true);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        // With no polygon the value is left unset; the panel is hidden then.
        if (pol_) v = CellaVerticeArea(*pol_, col, row);
    };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        double v = 0.0;
        VSGrid1->GetDataCol(col, v);
        if (pol_) ModificaVerticeArea(*pol_, col, row, v);
    };
    btAggiungi = new QPushButton("Aggiungi", PanelVertici);
    btInserisci = new QPushButton("Inserisci", PanelVertici);
    btElimina = new QPushButton("Elimina", PanelVertici);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        // The vertex buttons are reachable only on the visible panel, that is, when pol_ is not
        // null.
        AggiungiVerticeArea(*pol_);
        Aggiorna();
    });
    connect(btInserisci, &QPushButton::clicked, this, [this] {
        InserisciVerticeArea(*pol_, VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaVerticeArea(*pol_, VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    auto* pv = new QVBoxLayout(PanelVertici);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(VSGrid1, 1);
    pv->addLayout(Bottoni({btAggiungi, btInserisci, btElimina}));
    PanelVertici->setFixedHeight(232);

    auto* g = new QGridLayout;
    for (int k = 0; k < 6; ++k) {
        Label[k] = new QLabel(this);
        // The six labels fill a three-row grid column by column: k 0 to 2 in column 0, k 3 to 5 in
        // column 1.
        g->addWidget(Label[k], k % 3, k / 3);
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
    // Help topic 46 for a plane analysis, 44 otherwise.
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(Des.IsAnalisiPiana() ? 46 : 44); });
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(testa);
    lay->addWidget(PanelVertici);
    lay->addLayout(g);
    auto* fondo = Bottoni({btAccetta, btAnnulla, btHelp});
    fondo->insertStretch(0);
    lay->addLayout(fondo);
    // The dialog takes the size of its contents, so it shrinks when the vertex panel is hidden.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // With an apply flag each click of the check re-runs Aggiorna, which enables or disables the
    // combo.
    if (applica_) {
        Check->SetVar(applica_);
        Check->OnClick = [this] { Aggiorna(); };
    } else {
        Check->hide();
    }
    PanelVertici->setVisible(pol_ != nullptr);
    SetLabel();
    Aggiorna();
}

TfrmProprieta::~TfrmProprieta()
{
    if (frmProprieta == this) frmProprieta = nullptr;
}

void TfrmProprieta::Aggiorna()
{
    // The combo is editable when there is no apply flag or the flag is set.
    Combo->setEnabled(!applica_ || *applica_ != 0);
    if (!pol_) return;
    VSGrid1->SetDataRowCount(pol_->NPoint());
    VSGrid1->RefreshData();
}

void TfrmProprieta::SetLabel()
{
    // Each label k from 0 to 5 shows EtichettaMateriale of the current material index.
    for (int k = 0; k < 6; ++k) Label[k]->setText(QString::fromStdString(EtichettaMateriale(*m_, k)));
}
