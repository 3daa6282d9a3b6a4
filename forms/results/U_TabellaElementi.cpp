/*
 * A results table window for the profile elements, configured by a ModelloElementi with title,
 * columns, summary rows and whether design values are shown. VSGrid1 lists one element per row
 * through mappa_, which maps grid rows to element indices and can leave out elements not crossed.
 * VSGrid2 shows summary rows read from the LPointR lists that sintesi_ gathers at construction.
 * Changing rows or clicking a summary cell moves the highlight in the 2D and 3D windows; row
 * changes also move it in the input window. In design mode the level tabs set livello_, and the
 * detail buttons open the design-values window for the current element.
 */
#include "forms/results/U_TabellaElementi.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/results/U_ServiziRisultati.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_FlagFinestre.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Model columns go to consecutive grid columns, the first one landing on column prima.
void Colonne(VSGrid* g, const std::vector<ColonnaElementi>& colonne, int prima)
{
    for (size_t i = 0; i < colonne.size(); ++i) {
        const ColonnaElementi& c = colonne[i];
        ColonnaRisultati(g, prima + static_cast<int>(i), c.tipo, c.unita, c.decimali, c.titolo, c.hint,
                         c.allineamento, c.larghezza);
    }
}
} // namespace

TfrmTabellaElementi::TfrmTabellaElementi(QWidget* owner, const ModelloElementi& modello)
    : QWidget(owner, kFlagTabella), m_(modello)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_.titolo);
    if (m_.valoriProgetto) {
        // In design mode sintesi_ holds two lists indexed by level, 0 SEL (empty without the SEL
        // option) and 1 MEL, matching the tab indices; otherwise it holds the first three
        // MaxRisEle lists, one per summary row.
        sintesi_ = {OpzAna.VerificaSEL ? RisCM.MaxRisEle(4) : LPointR(), RisCM.MaxRisEle(3)};
    } else {
        for (int k = 0; k < 3; ++k) sintesi_.push_back(RisCM.MaxRisEle(k));
    }
    // The table starts unfiltered, with one row per element.
    mappa_.Imposta(false);

    VSCheck1 = new TVSCheck("Visualizza solo i risultati degli elementi attraversati dai massi", this);
    VSCheck1->SetVar(&filtro, NOTIFICA_FORM);
    VSCheck1->OnClick = [this] { VSCheck1Click(); };
    if (m_.valoriProgetto) {
        PageControl1 = TabLivelli(this);
        connect(PageControl1, &QTabBar::currentChanged, this, [this] { PageControl1Change(); });
    }

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    Colonne(VSGrid1, m_.colonne, 1);
    FontRisultati(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        // A row that maps to no element leaves the cell untouched.
        const int e = mappa_.Elemento(row);
        if (e < 0) return;
        // Column 2 gets the centroid text, columns 1 and 3 are shown as integers, and the other
        // columns as numbers.
        if (col == 2) v = TestoBaricentro(e);
        else if (col == 1 || col == 3) v = static_cast<int>(Cella(col, e));
        else v = Cella(col, e);
    };
    VSGrid1->OnRowChanged = [this](int p, int n) {
        // Nothing happens when neither the old row nor the new row is a data row.
        if (p < 1 && n < 1) return;
        Disegna(mappa_.Elemento(p), mappa_.Elemento(n));
        // An open design-values window follows the newly selected element.
        if (m_.valoriProgetto && frmValoriSez != nullptr) AggiornaDiagramma();
    };

    VSGrid2 = new VSGrid(this);
    VSGrid2->ReadOnly = true;
    VSGrid2->SetWidthCol0(12);
    Colonne(VSGrid2, m_.colonneSintesi, 1);
    FontRisultati(VSGrid2);
    const int righe = static_cast<int>(m_.righeSintesi.size());
    VSGrid2->SetDataRowCount(righe);
    VSGrid2->OnCellLoaded = [this, righe](int col, int row, Variante& v) {
        if (row < 1 || row > righe) return;
        if (col == 1) {
            v = m_.righeSintesi[static_cast<size_t>(row - 1)];
            return;
        }
        // The crossings only in the row of the maxima.
        if (col == 2 && row > 1) {
            v = std::string();
            return;
        }
        // Column 3 uses the length unit; columns 3 and 4 get 2 decimals and the others whole
        // numbers.
        const int unita = col == 3 ? LUNG1 : UDIM;
        const int dec = col == 3 || col == 4 ? 2 : 0;
        v = TestoSintesi(Sintesi(col, row), PuntoSintesi(col), unita, dec, m_.valoriProgetto);
    };
    VSGrid2->OnSelectCell = [this](int col, int row, bool&) { VSGrid2SelectCell(col, row); };
    // The height fits the header plus each summary row at 20 pixels, plus 6: 3 rows give
    // (3+1)*20+6 = 86.
    VSGrid2->setFixedHeight((righe + 1) * 20 + 6);

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [this] { ApplicationHelpContext(m_.help); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSCheck1);
    if (PageControl1) lay->addWidget(PageControl1);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(VSGrid2);
    if (m_.valoriProgetto) lay->addWidget(PannelloDettagli());
    lay->addLayout(basso);
    resize(m_.dimensione);

    // The row count is set after the layout, from the mapping chosen above.
    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

TfrmTabellaElementi::~TfrmTabellaElementi() = default;

QWidget* TfrmTabellaElementi::PannelloDettagli()
{
    auto* pannello = new QFrame(this);
    pannello->setFrameShape(QFrame::Panel);
    pannello->setFrameShadow(QFrame::Sunken);
    lbIstruzioni = new QLabel("Selezionare l'elemento nella griglia e cliccare sui pulsanti a lato per visualizzare i "
                              "dettagli che hanno portato ai valori di progetto",
                              pannello);
    lbIstruzioni->setWordWrap(true);
    lbIstruzioni->setStyleSheet("color: red; font-weight: bold");
    btAltezze = new QPushButton("Dettagli altezza ...", pannello);
    btVelocita = new QPushButton("Dettagli velocità ...", pannello);
    connect(btAltezze, &QPushButton::clicked, this, [this] { btDettagliVClick(3); });
    connect(btVelocita, &QPushButton::clicked, this, [this] { btDettagliVClick(5); });
    auto* lp = new QHBoxLayout(pannello);
    lp->addWidget(lbIstruzioni, 1);
    auto* bottoni = new QVBoxLayout;
    bottoni->addWidget(btAltezze);
    bottoni->addWidget(btVelocita);
    lp->addLayout(bottoni);
    return pannello;
}

double TfrmTabellaElementi::Cella(int col, int e) const
{
    // livello_ selects SEL or MEL only in design mode.
    return m_.valoriProgetto ? CellaElementoFrattile(livello_, col, e) : CellaRisElemento(col, e);
}

const LPointR& TfrmTabellaElementi::Sintesi(int col, int row) const
{
    // In design mode every summary row reads the list of the current level.
    if (m_.valoriProgetto) return sintesi_[static_cast<size_t>(livello_)];
    // The crossings always from the maxima.
    return sintesi_[static_cast<size_t>(col == 2 ? 0 : row - 1)];
}

void TfrmTabellaElementi::VSCheck1Click()
{
    // The grid moves to row 1 first, since the old current row may not exist once the filter
    // changes the row count.
    VSGrid1->SetCurrentDataRow(1);
    mappa_.Imposta(filtro != 0);
    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
}

void TfrmTabellaElementi::PageControl1Change()
{
    if (!PageControl1) return;
    livello_ = PageControl1->currentIndex() == 0 ? 0 : 1;
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

void TfrmTabellaElementi::VSGrid2SelectCell(int col, int row)
{
    // Column 1 holds the row names, so only value columns react; nothing happens without element
    // results.
    if (col < 2 || row < 1 || row > static_cast<int>(m_.righeSintesi.size()) || NElementiRisultati() == 0) return;
    const int punto = PuntoSintesi(col);
    const LPointR& lista = Sintesi(col, row);
    // A missing point, or a value at or below -1e10, means no element holds it.
    if (punto < 0 || punto >= lista.count || lista.items[punto].y <= -1e10) return;
    const int k = static_cast<int>(lista.items[punto].x);
    // An element hidden by the filter has no row, so the click is ignored.
    const int riga = mappa_.RigaDi(k);
    if (riga < 1) return;
    // The previous row is read before the move so the 2D highlight can be taken off its element.
    const int prima = VSGrid1->CurrentDataRow();
    VSGrid1->RefreshData();
    VSGrid1->SetCurrentDataRow(riga);
    // The graphic input window is left as it is here.
    Evidenzia3D(0, k);
    EvidenziaElemento2D(mappa_.Elemento(prima), k);
}

void TfrmTabellaElementi::btDettagliVClick(int tipo)
{
    // tipo_ is 3 for heights and 5 for velocities; it is kept so that later row changes refresh
    // the same kind.
    tipo_ = tipo;
    AggiornaDiagramma();
}

void TfrmTabellaElementi::AggiornaDiagramma()
{
    const int e = mappa_.Elemento(VSGrid1->CurrentDataRow());
    if (e < 0) return;
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    // The element index is passed as the place, with no abscissa, together with the list of the
    // chosen kind.
    MostraValoriSez(this, nullptr, &e, tipo_ == 3 ? r.ListaH : r.ListaV, tipo_);
}

void TfrmTabellaElementi::Disegna(int prima, int dopo)
{
    Evidenzia3D(0, dopo);
    EvidenziaElemento2D(prima, dopo);
    EvidenziaElementoInput(prima, dopo);
}

void TfrmTabellaElementi::closeEvent(QCloseEvent* e)
{
    // All highlights of the current element are cleared and, in design mode, the design-values
    // window is closed before the base close; WA_DeleteOnClose then destroys this window.
    const int corrente = mappa_.Elemento(VSGrid1->CurrentDataRow());
    EvidenziaElemento2D(corrente, -1);
    EvidenziaElementoInput(corrente, -1);
    TogliEvidenza3D();
    if (m_.valoriProgetto) ChiudiValoriSez();
    QWidget::closeEvent(e);
}
