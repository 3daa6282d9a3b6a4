#include "forms/results/U_frmResElementiFrattile.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_ServiziRisultati.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

TfrmResElementiFrattile* frmResElementiFrattile = nullptr;

TfrmResElementiFrattile::TfrmResElementiFrattile(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Risultati elementi (valori di progetto)");
    mel_ = RisCM.MaxRisEle(3);
    if (OpzAna.VerificaSEL) sel_ = RisCM.MaxRisEle(4);
    mappa_.Imposta(false);

    VSCheck1 = new TVSCheck("Visualizza solo i risultati degli elementi attraversati dai massi", this);
    VSCheck1->SetVar(&filtro, NOTIFICA_FORM);
    VSCheck1->OnClick = [this] { VSCheck1Click(); };
    PageControl1 = TabLivelli(this);
    connect(PageControl1, &QTabBar::currentChanged, this, [this] { PageControl1Change(); });

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    ColonnaRisultati(VSGrid1, 1, TINT, UDIM, 0, "n°", "", taCenter, 50);
    ColonnaRisultati(VSGrid1, 2, TSTRING, LUNG1, 2, "G ", "Baricentro elemento", taLeft, 140);
    ColonnaRisultati(VSGrid1, 3, TINT, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 50);
    ColonnaRisultati(VSGrid1, 4, TDOUBLE, LUNG1, 2, "H ", "Altezza", taRight, 90);
    ColonnaRisultati(VSGrid1, 5, TDOUBLE, UDIM, 2, "V [m/s]", "Velocità", taRight, 90);
    ColonnaRisultati(VSGrid1, 6, TDOUBLE, UDIM, 2, "E [kJ]", "Energia cinetica", taRight, 90);
    FontRisultati(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        const int e = mappa_.Elemento(row);
        if (e < 0) return;
        if (col == 2) v = TestoBaricentro(e);
        else if (col == 1 || col == 3) v = static_cast<int>(CellaElementoFrattile(livello_, col, e));
        else v = CellaElementoFrattile(livello_, col, e);
    };
    VSGrid1->OnRowChanged = [this](int p, int n) {
        if (p < 1 && n < 1) return;
        Disegna(mappa_.Elemento(p), mappa_.Elemento(n));
        if (frmValoriSez != nullptr) AggiornaDiagramma();
    };

    VSGrid2 = new VSGrid(this);
    VSGrid2->ReadOnly = true;
    VSGrid2->SetWidthCol0(12);
    ColonnaRisultati(VSGrid2, 1, TSTRING, UDIM, 0, "", "", taLeft, 190);
    ColonnaRisultati(VSGrid2, 2, TSTRING, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 50);
    ColonnaRisultati(VSGrid2, 3, TSTRING, LUNG1, 2, "H ", "Altezza", taRight, 90);
    ColonnaRisultati(VSGrid2, 4, TSTRING, UDIM, 2, "V [m/s]", "Velocità", taRight, 90);
    ColonnaRisultati(VSGrid2, 5, TSTRING, UDIM, 0, "E [kJ]", "Energia cinetica", taRight, 90);
    FontRisultati(VSGrid2);
    VSGrid2->SetDataRowCount(1);
    VSGrid2->OnCellLoaded = [this](int col, int row, Variante& v) {
        if (row != 1) return;
        if (col == 1) {
            v = "MASSIMI";
            return;
        }
        const int unita = col == 3 ? LUNG1 : UDIM;
        const int dec = col == 3 || col == 4 ? 2 : 0;
        v = TestoSintesi(Sintesi(), PuntoSintesi(col), unita, dec, true);
    };
    VSGrid2->OnSelectCell = [this](int col, int row, bool&) { VSGrid2SelectCell(col, row); };
    VSGrid2->setFixedHeight(2 * 20 + 6);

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

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(64); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSCheck1);
    lay->addWidget(PageControl1);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(VSGrid2);
    lay->addWidget(pannello);
    lay->addLayout(basso);
    resize(620, 520);

    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

TfrmResElementiFrattile::~TfrmResElementiFrattile()
{
    if (frmResElementiFrattile == this) frmResElementiFrattile = nullptr;
}

void TfrmResElementiFrattile::VSCheck1Click()
{
    VSGrid1->SetCurrentDataRow(1);
    mappa_.Imposta(filtro != 0);
    VSGrid1->SetDataRowCount(mappa_.NRighe());
    VSGrid1->RefreshData();
}

void TfrmResElementiFrattile::PageControl1Change()
{
    livello_ = PageControl1->currentIndex() == 0 ? 0 : 1;
    VSGrid1->RefreshData();
    VSGrid2->RefreshData();
}

void TfrmResElementiFrattile::VSGrid2SelectCell(int col, int row)
{
    if (col < 2 || row != 1 || NElementiRisultati() == 0) return;
    const int punto = PuntoSintesi(col);
    const LPointR& lista = Sintesi();
    if (punto < 0 || punto >= lista.count || lista.items[punto].y <= -1e10) return;
    const int k = static_cast<int>(lista.items[punto].x);
    const int riga = mappa_.RigaDi(k);
    if (riga < 1) return;
    const int prima = VSGrid1->CurrentDataRow();
    VSGrid1->RefreshData();
    VSGrid1->SetCurrentDataRow(riga);
    Disegna(mappa_.Elemento(prima), k);
}

void TfrmResElementiFrattile::btDettagliVClick(int tipo)
{
    tipo_ = tipo;
    AggiornaDiagramma();
}

void TfrmResElementiFrattile::AggiornaDiagramma()
{
    const int e = mappa_.Elemento(VSGrid1->CurrentDataRow());
    if (e < 0) return;
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    MostraValoriSez(this, nullptr, &e, tipo_ == 3 ? r.ListaH : r.ListaV, tipo_);
}

void TfrmResElementiFrattile::Disegna(int prima, int dopo)
{
    Evidenzia3D(0, dopo);
    EvidenziaElemento2D(prima, dopo);
}

void TfrmResElementiFrattile::closeEvent(QCloseEvent* e)
{
    EvidenziaElemento2D(mappa_.Elemento(VSGrid1->CurrentDataRow()), -1);
    TogliEvidenza3D();
    ChiudiValoriSez();
    QWidget::closeEvent(e);
}
