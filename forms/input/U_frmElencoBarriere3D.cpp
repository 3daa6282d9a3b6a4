/*
 * Holds two windows for 3D barriers. The list is a read-only table whose column 1 shows the
 * barrier's colour and whose other cells come from CellaBarriera3D; adding and modifying open the
 * editor on a copy and store it through the logic functions. The editor works in place on the
 * barrier it is given and reads its five constants into c_ when built. A ticked constant enables
 * its edit and greys out its grid column, and leaving the edit writes the value into the spans. OK
 * goes through ChiudiBarriera3D, whose message keeps the editor open.
 */
#include "forms/input/U_frmElencoBarriere3D.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmElencoBarriere3D* frmElencoBarriere3D = nullptr;
TfrmBarriera3D* frmBarriera3D = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;
constexpr TColor kArgento = 0xC0C0C0;
constexpr TColor kBianco = 0xFFFFFF;

void FontBarriere(VSGrid* g)
{
    g->SetHeaderFont(cCarFont{"Arial", 9, kMarrone, fsBold}, -1);
    g->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
}

bool Edita(QWidget* owner, cBarriera3D& b)
{
    // The editor changes b in place, so callers pass a copy to keep the stored barrier intact
    // until confirmation.
    TfrmBarriera3D d(owner, &b);
    return EseguiModale(d) == QDialog::Accepted;
}
} // namespace

namespace {
void DisegnoElencoBarriere3D(VS_Dxf* d, double s, int i, int sel)
{
    cBarriera3D& b = Profilo3D.Barriere[i];
    // The points' selection is set from sel before drawing, so the highlight shows on the posts
    // rather than through the draw mode.
    b.Punti.Selected(sel);
    b.Disegna(d, s, 0);
}
} // namespace

void TfrmElencoBarriere3D::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, Profilo3D.Barriere.count, DisegnoElencoBarriere3D);
}

TfrmElencoBarriere3D::TfrmElencoBarriere3D(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Elenco Barriere");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TSTRING, UDIM, 0, 0, 0, "Descrizione", taLeft, 200, false);
    Colonna(VSGrid1, 3, TINT, UDIM, 0, 0, 1e9, "nt", taRight, 40, false);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0, 1e12, "L ", taRight, 80, false);
    Colonna(VSGrid1, 5, TDOUBLE, UDIM, 2, 0, 1e12, "Rm,mel [kJ]", taRight, 80, false);
    Colonna(VSGrid1, 6, TDOUBLE, UDIM, 2, 0, 1e12, "Rm,sel [kJ]", taRight, 80, false);
    // Columns 3 to 6 get their headers again with a longer description beside the short title.
    VSGrid1->SetColHeader(3, "nt", "Numero tratti", taCenter);
    VSGrid1->SetColHeader(4, "L ", "Lunghezza", taCenter);
    VSGrid1->SetColHeader(5, "Rm,mel [kJ]", "Resistenza media MEL", taCenter);
    VSGrid1->SetColHeader(6, "Rm,sel [kJ]", "Resistenza media SEL", taCenter);
    FontBarriere(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        // As in the 2D list, the member sfondo_ keeps the colour pointer valid after the lambda
        // returns.
        if (col == 1 && row >= 1 && row <= Profilo3D.Barriere.count) {
            sfondo_ = Profilo3D.Barriere[row - 1].Colore;
            v = row;
            VSGrid1->SetDataCol(col, row, v, &sfondo_);
            return;
        }
        v = CellaBarriera3D(col, row);
    };
    SuDoppioClic(VSGrid1, [this] { Modifica(); });
    btAggiungi = new QPushButton("Aggiungi", this);
    btElimina = new QPushButton("Elimina", this);
    btModifica = new QPushButton("Modifica", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        // A cancelled editor discards the new barrier; nothing is stored.
        cBarriera3D b = NuovaBarriera3D();
        if (!Edita(this, b)) return;
        AggiungiBarriera3D(b);
        Aggiorna();
        // Moves to the new last row and highlights its barrier.
        VaiARiga(VSGrid1, Profilo3D.Barriere.count, Profilo3D.Barriere.count, DisegnoElencoBarriere3D);
        VSGrid1->RefreshData();
    });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        // The 1-based current row is passed as is, matching the row numbering of
        // EliminaBarriera3D.
        EliminaBarriera3D(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(41); });
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {btAggiungi, btElimina, btModifica}) b->addWidget(x);
    b->addStretch();
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(b);
    resize(600, 240);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return Profilo3D.Barriere.count; }, DisegnoVoce(DisegnoElencoBarriere3D));
}

TfrmElencoBarriere3D::~TfrmElencoBarriere3D()
{
    // The highlight is removed before the window goes away.
    TogliEvidenza(VSGrid1, Profilo3D.Barriere.count, DisegnoVoce(DisegnoElencoBarriere3D));
    if (frmElencoBarriere3D == this) frmElencoBarriere3D = nullptr;
}

void TfrmElencoBarriere3D::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.Barriere.count);
    VSGrid1->RefreshData();
}

void TfrmElencoBarriere3D::Modifica()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= Profilo3D.Barriere.count) return;
    // Editing a copy lets Annulla leave the stored barrier unchanged; ModificaBarriera3D then
    // works out what changed.
    cBarriera3D copia = Profilo3D.Barriere[i];
    if (!Edita(this, copia)) return;
    ModificaBarriera3D(i, copia);
    // Only a refresh is needed, since modifying does not change the number of barriers.
    VSGrid1->RefreshData();
}

// ================================================================ editor

TfrmBarriera3D::TfrmBarriera3D(QWidget* owner, cBarriera3D* barriera)
    : QDialog(owner, kFlagDialogo), b_(barriera), c_(LeggiCostanti(*barriera))
{
    // c_ was read in the initialiser list, so the check boxes and edits start from the barrier's
    // spans.
    frmBarriera3D = this;
    setWindowTitle("Barriera");
    EditNome = new QLineEdit(QString::fromStdString(b_->Nome), this);
    EditNome->setMaxLength(63);
    // The name is written into the edited barrier on every keystroke; since callers pass a copy,
    // Annulla still discards it.
    connect(EditNome, &QLineEdit::textEdited, this, [this](const QString& t) { b_->Nome = t.toStdString(); });
    PanelColore = new TPanelColor(this);
    PanelColore->setFixedSize(60, 20);
    PanelColore->SetColor(b_->Colore);
    PanelColore->installEventFilter(this);
    auto* testa = new QHBoxLayout;
    testa->addWidget(new QLabel("Descrizione", this));
    testa->addWidget(EditNome, 1);
    testa->addWidget(PanelColore);

    const char* testi[5] = {"Altezza costante ", "Inclinazione costante [°]", "Resistenza MEL costante [kJ]",
                            "Resistenza SEL costante [kJ]", "Coeff. di restituzione"};
    const double lim[5][2] = {{0.1, 100}, {0, 90}, {0, 99999999}, {0, 99999999}, {0, 1}};
    auto* g = new QGridLayout;
    for (int k = 0; k < 5; ++k) {
        // Only the height label gets the length unit appended to it.
        const std::string t = k == 0 ? testi[k] + UMToStr(LUNG1) : testi[k];
        Check[k] = new QCheckBox(QString::fromStdString(t), this);
        Check[k]->setChecked(c_.attivo[k] != 0);
        Edit[k] = NuovoEdit(this, k == 0 ? LUNG1 : UDIM, 2, lim[k][0], lim[k][1]);
        Edit[k]->SetVar(&c_.valore[k], nullptr, nullptr, NOTIFICA_FORM);
        // On leaving edit k, ApplicaCostante writes constant k from c_ into the spans, and the
        // grid is reloaded to show the result.
        Edit[k]->OnExit = [this, k] {
            ApplicaCostante(*b_, c_, k);
            VSGrid1->RefreshData();
        };
        connect(Check[k], &QCheckBox::toggled, this, [this, k](bool on) {
            // The switch is updated first, so Aggiorna sees the new state when it swaps the edit
            // and the grid column.
            c_.attivo[k] = on ? 1 : 0;
            Aggiorna();
        });
        Edit[k]->setFixedWidth(90);
        g->addWidget(Check[k], k, 0);
        g->addWidget(Edit[k], k, 1);
    }
    g->setColumnStretch(2, 1);

    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -999999, 999999, "X ", taRight, 80, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -999999, 999999, "Y ", taRight, 80, true);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0.1, 999, "H ", taRight, 80, true);
    Colonna(VSGrid1, 5, TDOUBLE, UDIM, 2, -60, 60, "A [°]", taRight, 80, true);
    Colonna(VSGrid1, 6, TDOUBLE, UDIM, 2, 0, 999999, "Rmel [kJ]", taRight, 80, true);
    Colonna(VSGrid1, 7, TDOUBLE, UDIM, 2, 0, 999999, "Rsel [kJ]", taRight, 80, true);
    Colonna(VSGrid1, 8, TDOUBLE, UDIM, 2, 0, 100, "Kr", taRight, 80, true);
    FontBarriere(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { v = CellaPalo(*b_, col, row); };
    // Columns 4 to 8 are span values; rows without a span refuse them. Example: 3 posts have 2
    // spans, so row 3's span cells cannot be selected.
    VSGrid1->OnSelectCell = [this](int col, int row, bool& ok) {
        if (col >= 4 && !CellaTrattoValida(*b_, row)) ok = false;
    };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        double v = 0.0;
        // v is read as a double for every column, so X, Y and the span values all pass through
        // ModificaPalo.
        VSGrid1->GetDataCol(col, v);
        ModificaPalo(*b_, col, row, v);
        VSGrid1->RefreshData();
    };
    btAggiungi = new QPushButton("Aggiungi", this);
    btInserisci = new QPushButton("Inserisci", this);
    btElimina = new QPushButton("Elimina", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        // The grid is reloaded only when a post was actually added.
        if (AggiungiPalo(*b_)) Ricarica();
    });
    connect(btInserisci, &QPushButton::clicked, this, [this] {
        // Reloaded every time, since the insert may change the number of posts.
        InserisciPalo(*b_, VSGrid1->CurrentDataRow());
        Ricarica();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaPalo(*b_, VSGrid1->CurrentDataRow());
        Ricarica();
    });
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, [this] {
        // GetValueForm runs on the dialog before accept, and accept then passes through done.
        GetValueForm(this);
        accept();
    });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(42); });

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(testa);
    lay->addLayout(g);
    lay->addWidget(VSGrid1, 1);
    auto* r1 = new QHBoxLayout;
    for (QPushButton* x : {btAggiungi, btInserisci, btElimina}) r1->addWidget(x);
    r1->addStretch();
    lay->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    r2->addStretch();
    for (QPushButton* x : {btAccetta, btAnnulla, btHelp}) r2->addWidget(x);
    lay->addLayout(r2);
    resize(700, 480);
    // Ricarica sets the row count before Aggiorna colours and enables the span columns.
    Ricarica();
    Aggiorna();
    // The post of the current row marked, the previous one plain.
    CollegaEvidenza(
        VSGrid1, [this] { return b_->Punti.NPoint(); },
        [this](VS_Dxf* d, double s, int i, int sel) {
            // The marker size is a quarter of a percent of the extent's width: an extent 400 wide
            // gives 1.0.
            b_->Punti.SegnaVertice(d, s, (Est.Max.x - Est.Min.x) * 0.005 * 0.5, i, sel, 0.0);
        },
        false);
}

TfrmBarriera3D::~TfrmBarriera3D()
{
    if (frmBarriera3D == this) frmBarriera3D = nullptr;
}

void TfrmBarriera3D::Ricarica()
{
    // One row per post.
    VSGrid1->SetDataRowCount(b_->NPoint());
    VSGrid1->RefreshData();
}

void TfrmBarriera3D::Aggiorna()
{
    for (int k = 0; k < 5; ++k) {
        const bool on = c_.attivo[k] != 0;
        Edit[k]->SetEnabled(on);
        // Grid columns H, A, Rmel, Rsel, Kr follow switches 0, 1, 2, 3, 4.
        VSGrid1->SetColEnabled(4 + k, !on);
        // A ticked constant overrides its column, so that column is grey and locked; unticked
        // columns are white.
        VSGrid1->SetColor(4 + k, on ? kArgento : kBianco, clBlack);
    }
    VSGrid1->RefreshData();
}

void TfrmBarriera3D::done(int r)
{
    // Only OK runs ChiudiBarriera3D, while Annulla closes without checks; a non-empty message
    // keeps the editor open.
    if (r == QDialog::Accepted) {
        const std::string msg = ChiudiBarriera3D(*b_, c_);
        if (!msg.empty()) {
            VSShowMessage(msg);
            return;
        }
    }
    QDialog::done(r);
}

bool TfrmBarriera3D::eventFilter(QObject* o, QEvent* e)
{
    // Only a release on the colour panel opens the chooser; the barrier's colour changes only on
    // confirmation, and the event is consumed either way.
    if (o == PanelColore && e->type() == QEvent::MouseButtonRelease) {
        TColor c = b_->Colore;
        if (ScegliColore(this, c)) {
            b_->Colore = c;
            PanelColore->SetColor(c);
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}
