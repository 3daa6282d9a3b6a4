/*
 * One class serves both sampling-section tables. The frattile flag decides the columns, title,
 * summary rows and whether SEL/MEL tabs exist. VSGrid1 lists the sections, filled on demand from
 * CellaSezione or CellaSezioneFrattile. VSGrid2 shows summary rows built from the sintesi_ point
 * lists, which are computed once in the constructor. Selecting a section row highlights it in 2D
 * and 3D and updates the detail window if it is open. Clicking a summary value jumps to the
 * section that holds it. Closing the window clears the selection flag and the highlights.
 */
#include "forms/results/U_frmSezCampionatura.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_LogicaRisultati.h"
#include "forms/results/U_LogicaSezioni.h"
#include "forms/results/U_ServiziRisultati.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_RisSezCampionatura.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

TfrmSezCampionatura* frmSezCampionatura = nullptr;
TfrmSezCampionaturaFrattile* frmSezCampionaturaFrattile = nullptr;

TfrmTabellaSezioni::TfrmTabellaSezioni(QWidget* owner, bool frattile) : QWidget(owner, kFlagTabella), frattile_(frattile)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(frattile ? "Sezioni di campionatura al frattile" : "Sezioni di campionatura");
    // Only the design-value table gets level tabs. Otherwise PageControl1 stays null, which the
    // layout code checks for.
    if (frattile) {
        PageControl1 = TabLivelli(this);
        connect(PageControl1, &QTabBar::currentChanged, this, [this] { PageControl1Change(); });
    }

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    ColonnaRisultati(VSGrid1, 1, TINT, UDIM, 0, "n°", "", taCenter, 40);
    ColonnaRisultati(VSGrid1, 2, TSTRING, LUNG1, 2, "Pi ", "Punto iniziale", taRight, 120);
    ColonnaRisultati(VSGrid1, 3, TSTRING, LUNG1, 2, "Pf ", "Punto finale", taRight, 120);
    ColonnaRisultati(VSGrid1, 4, TINT, UDIM, 0, frattile ? "N" : "Nmax", "Numero di massi che la attraversa", taRight, 60);
    if (frattile) {
        ColonnaRisultati(VSGrid1, 5, TDOUBLE, LUNG1, 2, "Hd ", "Altezza di progetto", taRight, 90);
        ColonnaRisultati(VSGrid1, 6, TDOUBLE, UDIM, 2, "Vd [m/s]", "Velocità di progetto", taRight, 90);
        ColonnaRisultati(VSGrid1, 7, TDOUBLE, UDIM, 2, "Ed [kJ]", "Energia cinetica di progetto", taRight, 90);
    } else {
        ColonnaRisultati(VSGrid1, 5, TDOUBLE, LUNG1, 2, "Hmax ", "Altezza ", taRight, 90);
        ColonnaRisultati(VSGrid1, 6, TDOUBLE, UDIM, 2, "Vmax [m/s]", "Velocità", taRight, 90);
        ColonnaRisultati(VSGrid1, 7, TDOUBLE, UDIM, 2, "Ecmax [kJ]", "Energia cinetica", taRight, 90);
        ColonnaRisultati(VSGrid1, 8, TDOUBLE, UDIM, 2, "Etmax [kJ]", "Energia potenziale", taRight, 90);
    }
    FontRisultati(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        // Rows outside 1..NSezioni() leave the cell as it is.
        if (row < 1 || row > NSezioni()) return;
        // Columns 2 and 3 show the start and end points as text (true selects the end point) and
        // skip the numeric lookups.
        if (col == 2 || col == 3) {
            v = TestoEstremo(row - 1, col == 3);
            return;
        }
        const double x = frattile_ ? CellaSezioneFrattile(livello_, col, row) : CellaSezione(col, row);
        // Columns 1 and 4, the row number and the block count, are shown as integers; all other
        // columns are doubles.
        v = col == 1 || col == 4 ? Variante(static_cast<int>(x)) : Variante(x);
    };
    VSGrid1->OnRowChanged = [this](int p, int n) {
        // Does nothing when there are no sections or when neither the old nor the new row is a
        // data row. p and n are 1-based, so Disegna receives 0-based indices, with -1 meaning no
        // row.
        if (NSezioni() == 0 || (p < 1 && n < 1)) return;
        Disegna(p - 1, n - 1);
        // The detail window is only updated here, never opened, and only for a valid new row. It
        // receives 1 for the design-value table and 0 otherwise.
        if (frmValueCampionatura != nullptr && n >= 1 && n <= NSezioni())
            frmValueCampionatura->AggiornaWindow(&SezCamp[n - 1], frattile_ ? 1 : 0, nullptr);
    };

    VSGrid2 = new VSGrid(this);
    VSGrid2->ReadOnly = true;
    VSGrid2->SetWidthCol0(12);
    ColonnaRisultati(VSGrid2, 1, TSTRING, UDIM, 0, "", "", taLeft, 280);
    if (frattile) {
        ColonnaRisultati(VSGrid2, 2, TSTRING, UDIM, 0, "N", "Numero di massi che la attraversa", taRight, 60);
        ColonnaRisultati(VSGrid2, 3, TSTRING, LUNG1, 2, "Hd ", "Altezza di progetto", taRight, 90);
        ColonnaRisultati(VSGrid2, 4, TSTRING, UDIM, 2, "Vd [m/s]", "Velocità di progetto", taRight, 90);
        ColonnaRisultati(VSGrid2, 5, TSTRING, UDIM, 0, "Ed [kJ]", "Energia cinetica di progetto", taRight, 90);
    } else {
        ColonnaRisultati(VSGrid2, 2, TSTRING, UDIM, 0, "Nmax", "Numero di massi che la attraversa", taLeft, 60);
        ColonnaRisultati(VSGrid2, 3, TSTRING, LUNG1, 2, "Hmax ", "Altezza ", taRight, 90);
        ColonnaRisultati(VSGrid2, 4, TSTRING, UDIM, 2, "Vmax [m/s]", "Velocità", taRight, 90);
        ColonnaRisultati(VSGrid2, 5, TSTRING, UDIM, 0, "Ecmax [kJ]", "Energia cinetica", taRight, 90);
        ColonnaRisultati(VSGrid2, 6, TSTRING, UDIM, 0, "Etmax [kJ]", "Energia potenziale", taRight, 90);
    }
    FontRisultati(VSGrid2);
    // The design table has two summary rows (maxima and position); the statistics table has three.
    VSGrid2->SetDataRowCount(frattile ? 2 : 3);
    VSGrid2->OnCellLoaded = [this](int col, int row, Variante& v) {
        if (col == 1) {
            static const char* const stat[3] = {"MASSIMI", "MEDI", "SCARTO"};
            static const char* const prog[2] = {"MASSIMI", "Sezione/Posizione"};
            if (row >= 1 && row <= (frattile_ ? 2 : 3)) v = frattile_ ? prog[row - 1] : stat[row - 1];
            return;
        }
        // Column 3 is the height and uses the length unit. Heights and velocities get two
        // decimals, while counts and energies get none.
        const int unita = col == 3 ? LUNG1 : UDIM;
        const int dec = col == 3 || col == 4 ? 2 : 0;
        if (frattile_) {
            // In the design table, both rows read the same level's list; row 1 prints the value
            // and row 2 prints where that value occurs.
            v = TestoSintesiSez(Sintesi(row), PuntoSintesi(col), unita, dec, row == 1 ? sintesiValore : sintesiPosizione);
            return;
        }
        // The count column is filled only in the maxima row and stays blank for the means and
        // SQMs.
        if (col == 2 && row > 1) return;
        v = TestoSintesiSez(Sintesi(row), PuntoSintesi(col), unita, dec, sintesiDove);
    };
    VSGrid2->OnSelectCell = [this](int col, int row, bool&) { VSGrid2SelectCell(col, row); };
    // The height allows for the header plus each summary row at 20 pixels: 3 × 20 + 6 = 66 for the
    // design table and 86 for the statistics table.
    VSGrid2->setFixedHeight((frattile ? 3 : 4) * 20 + 6);

    btDettagli = new QPushButton("Dettagli >>", this);
    QFont f = btDettagli->font();
    f.setBold(true);
    // The font is one point below the default, but never below 6.
    f.setPointSize(std::max(6, f.pointSize() - 1));
    btDettagli->setFont(f);
    connect(btDettagli, &QPushButton::clicked, this, [this] { btdettagliClick(); });
    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [frattile] { ApplicationHelpContext(frattile ? 66 : 65); });
    auto* basso = new QHBoxLayout;
    basso->addWidget(btDettagli);
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    if (PageControl1) lay->addWidget(PageControl1);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(VSGrid2);
    lay->addLayout(basso);
    resize(frattile ? 680 : 780, 420);

    // Highlights the first section in 3D when one exists, and passes -1 when there are none.
    Evidenzia3D(OggettoSezione, NSezioni() > 0 ? 0 : -1);
    if (NSezioni() > 0) {
        if (frattile) {
            // For the design table, slot 0 gets argument 3 and slot 1 gets argument 4. Slot 1 is
            // filled only when the SEL check is on; otherwise it stays empty.
            sintesi_[0] = SezCamp.MaxSezCampionatura(3);
            if (OpzAna.VerificaSEL) sintesi_[1] = SezCamp.MaxSezCampionatura(4);
        } else {
            // For the statistics table, slots 0 to 2 come from arguments 0 to 2, in the order of
            // the summary rows.
            for (int k = 0; k < 3; ++k) sintesi_[k] = SezCamp.MaxSezCampionatura(k);
        }
    }
    Aggiorna();
}

const std::vector<cPoint3D>& TfrmTabellaSezioni::Sintesi(int riga) const
{
    // This empty list is returned for rows outside 1..3, so callers always get a valid reference.
    static const std::vector<cPoint3D> vuota;
    // The design table ignores the row: level 1 (MEL) reads slot 0 and level 0 (SEL) reads slot 1.
    if (frattile_) return livello_ ? sintesi_[0] : sintesi_[1];
    return riga >= 1 && riga <= 3 ? sintesi_[riga - 1] : vuota;
}

void TfrmTabellaSezioni::Aggiorna()
{
    VSGrid1->SetDataRowCount(NSezioni());
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

void TfrmTabellaSezioni::VSGrid2SelectCell(int col, int row)
{
    // Column 1 holds the row labels, so only value columns can lead to a section.
    if (NSezioni() == 0 || col < 2) return;
    int s = -1;
    if (frattile_) {
        // In the design table, only the position row (row 2) identifies a section.
        if (row != 2) return;
        s = SezioneSintesi(Sintesi(row), PuntoSintesi(col));
    } else {
        if (row < 1 || row > 3) return;
        // The count appears only in the maxima row, so a click in column 2 always searches the
        // maxima list.
        s = SezioneSintesi(col == 2 ? Sintesi(1) : Sintesi(row), PuntoSintesi(col));
    }
    // A negative index means no section matched, and then nothing changes.
    if (s < 0) return;
    // The previous row is read before moving, so Disegna can clear its highlight while
    // highlighting the 0-based section s.
    const int prima = VSGrid1->CurrentDataRow();
    VSGrid1->RefreshData();
    VSGrid1->SetCurrentDataRow(s + 1);
    Disegna(prima - 1, s);
}

void TfrmTabellaSezioni::btdettagliClick()
{
    const int r = VSGrid1->CurrentDataRow();
    if (NSezioni() == 0 || r < 1 || r > NSezioni()) return;
    MostraValueCampionatura(nullptr, &SezCamp[r - 1], frattile_ ? 1 : 0, nullptr);
}

void TfrmTabellaSezioni::PageControl1Change()
{
    // Tab 0 is SEL (level 0) and any other index is MEL (level 1). Both grids are reloaded because
    // their cells and Sintesi depend on livello_.
    livello_ = PageControl1->currentIndex() == 0 ? 0 : 1;
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

void TfrmTabellaSezioni::Disegna(int prima, int dopo)
{
    // prima and dopo are 0-based section indices, and -1 means no section.
    EvidenziaSezione2D(prima, dopo);
    Evidenzia3D(OggettoSezione, dopo);
}

void TfrmTabellaSezioni::closeEvent(QCloseEvent* e)
{
    const int r = VSGrid1->CurrentDataRow();
    // The current section's Selezionata flag is cleared before the 2D graphics are redrawn and the
    // 3D highlights are removed.
    if (r >= 1 && r <= NSezioni()) SezCamp[r - 1].Selezionata = 0;
    RidisegnaGrafica2D();
    TogliEvidenza3D(true);
    QWidget::closeEvent(e);
}

TfrmSezCampionatura::TfrmSezCampionatura(QWidget* owner) : TfrmTabellaSezioni(owner, false) {}

TfrmSezCampionatura::~TfrmSezCampionatura()
{
    if (frmSezCampionatura == this) frmSezCampionatura = nullptr;
}

TfrmSezCampionaturaFrattile::TfrmSezCampionaturaFrattile(QWidget* owner) : TfrmTabellaSezioni(owner, true)
{
}

TfrmSezCampionaturaFrattile::~TfrmSezCampionaturaFrattile()
{
    if (frmSezCampionaturaFrattile == this) frmSezCampionaturaFrattile = nullptr;
}
