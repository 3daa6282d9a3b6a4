#include "forms/results/U_frmResElementi.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_ServiziRisultati.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmResElementi* frmResElementi = nullptr;

TfrmResElementi::TfrmResElementi(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Risultati elementi");
    for (int k = 0; k < 3; ++k) sintesi_[k] = RisCM.MaxRisEle(k);
    mappa_.Imposta(false);

    VSCheck1 = new TVSCheck("Visualizza solo i risultati degli elementi attraversati dai massi", this);
    VSCheck1->SetVar(&filtro, NOTIFICA_FORM);
    VSCheck1->OnClick = [this] { VSCheck1Click(); };

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    ColonnaRisultati(VSGrid1, 1, TINT, UDIM, 0, "n°", "", taCenter, 50);
    ColonnaRisultati(VSGrid1, 2, TSTRING, LUNG1, 2, "G ", "Baricentro elemento", taLeft, 140);
    ColonnaRisultati(VSGrid1, 3, TINT, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 80);
    ColonnaRisultati(VSGrid1, 4, TDOUBLE, LUNG1, 2, "Hmax ", "Altezza massima", taRight, 100);
    ColonnaRisultati(VSGrid1, 5, TDOUBLE, UDIM, 2, "Vmax [m/s]", "Velocità massima", taRight, 100);
    ColonnaRisultati(VSGrid1, 6, TDOUBLE, UDIM, 2, "Ecmax [kJ]", "Energia cinetica massima", taRight, 100);
    ColonnaRisultati(VSGrid1, 7, TDOUBLE, UDIM, 2, "Etmax [kJ]", "Energia totale massima", taRight, 100);
    FontRisultati(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        const int e = mappa_.Elemento(row);
        if (e < 0) return;
        if (col == 2) v = TestoBaricentro(e);
        else if (col == 1 || col == 3) v = static_cast<int>(CellaRisElemento(col, e));
        else v = CellaRisElemento(col, e);
    };
    VSGrid1->OnRowChanged = [this](int p, int n) {
        if (p < 1 && n < 1) return;
        Disegna(mappa_.Elemento(p), mappa_.Elemento(n));
    };

    VSGrid2 = new VSGrid(this);
    VSGrid2->ReadOnly = true;
    VSGrid2->SetWidthCol0(12);
    ColonnaRisultati(VSGrid2, 1, TSTRING, UDIM, 0, "", "", taLeft, 190);
    ColonnaRisultati(VSGrid2, 2, TSTRING, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 80);
    ColonnaRisultati(VSGrid2, 3, TSTRING, LUNG1, 2, "Hmax ", "Altezza massima", taRight, 100);
    ColonnaRisultati(VSGrid2, 4, TSTRING, UDIM, 2, "Vmax [m/s]", "Velocità massima", taRight, 100);
    ColonnaRisultati(VSGrid2, 5, TSTRING, UDIM, 0, "Ecmax [kJ]", "Energia cinetica massima", taRight, 100);
    ColonnaRisultati(VSGrid2, 6, TSTRING, UDIM, 0, "Etmax [kJ]", "Energia totale massima", taRight, 100);
    FontRisultati(VSGrid2);
    VSGrid2->SetDataRowCount(3);
    VSGrid2->OnCellLoaded = [this](int col, int row, Variante& v) {
        static const char* const nomi[3] = {"MASSIMI", "MEDI", "SCARTO"};
        if (row < 1 || row > 3) return;
        if (col == 1) {
            v = nomi[row - 1];
            return;
        }
        if (col == 2 && row > 1) {
            v = std::string();
            return;
        }
        const int unita = col == 3 ? LUNG1 : UDIM;
        const int dec = col == 2 || col >= 5 ? 0 : 2;
        v = TestoSintesi(sintesi_[row - 1], PuntoSintesi(col), unita, dec, false);
    };
    VSGrid2->OnSelectCell = [this](int col, int row, bool&) { VSGrid2SelectCell(col, row); };
    VSGrid2->setFixedHeight(4 * 20 + 6);

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(63); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSCheck1);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(VSGrid2);
    lay->addLayout(basso);
    resize(720, 480);

    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

TfrmResElementi::~TfrmResElementi()
{
    if (frmResElementi == this) frmResElementi = nullptr;
}

void TfrmResElementi::VSCheck1Click()
{
    VSGrid1->SetCurrentDataRow(1);
    mappa_.Imposta(filtro != 0);
    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
}

void TfrmResElementi::VSGrid2SelectCell(int col, int row)
{
    if (col < 2 || row < 1 || row > 3 || NElementiRisultati() == 0) return;
    const int punto = PuntoSintesi(col);
    const LPointR& lista = col == 2 ? sintesi_[0] : sintesi_[row - 1];
    if (punto < 0 || punto >= lista.count || lista.items[punto].y <= -1e10) return;
    const int k = static_cast<int>(lista.items[punto].x);
    const int riga = mappa_.RigaDi(k);
    if (riga < 1) return;
    const int prima = VSGrid1->CurrentDataRow();
    VSGrid1->RefreshData();
    VSGrid1->SetCurrentDataRow(riga);
    Disegna(mappa_.Elemento(prima), k);
}

void TfrmResElementi::Disegna(int prima, int dopo)
{
    Evidenzia3D(0, dopo);
    EvidenziaElemento2D(prima, dopo);
}

void TfrmResElementi::closeEvent(QCloseEvent* e)
{
    EvidenziaElemento2D(mappa_.Elemento(VSGrid1->CurrentDataRow()), -1);
    TogliEvidenza3D();
    QWidget::closeEvent(e);
}
