/*
 * Shows one list of design values in three ways (as read, sorted or as frequencies), together with
 * a frequency chart and a MEL/SEL summary table. All data and derived text live in logica_, and
 * this window copies them into the grid, the labels and the chart. The radio group and the
 * fractile edit are bound directly to logica_.vista and logica_.frattile, and their handlers then
 * rebuild the display. MostraValoriSez keeps a single instance and updates it in place when it is
 * already open; ChiudiValoriSez closes it.
 */
#include "forms/results/U_frmValoriSez.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_GraficoLinee.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmValoriSez* frmValoriSez = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;
const char* const kHint = "Altezza di progetto più franco minimo";
} // namespace

TfrmValoriSez::TfrmValoriSez(QWidget* owner, const double* ascissa, const int* indice, const Lista<double>& valori,
                             int tipo)
    : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Valori di progetto");

    RadioG1 = new TRadioG(" Valori ", {"Come da lettura", "Ordinati", "Frequenze"}, 2, this);
    // logica_.vista is the value that InitGriglia, NRighe and VSEdit1Exit read to pick the view.
    RadioG1->SetVar(&logica_.vista, NOTIFICA_FORM);
    RadioG1->OnClick = [this] { RadioG1Click(); };

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    VSGrid1->SetFont("Arial", 9, 8, kMarrone, clBlack);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { v = logica_.Cella(col, row); };

    auto* pannello = new QWidget(this);
    QFont grassetto("Tahoma");
    grassetto.setBold(true);
    pannello->setFont(grassetto);
    auto* lbFrattile = new QLabel("Frattile del [%]", pannello);
    VSEdit1 = NuovoEdit(pannello, UDIM, 2, 0.0, 100.0);
    VSEdit1->SetVar(&logica_.frattile, nullptr, nullptr, NOTIFICA_FORM);
    VSEdit1->OnExit = [this] { VSEdit1Exit(); };
    lbRiga1 = new QLabel(" ", pannello);
    lbRiga2 = new QLabel(" ", pannello);
    for (QLabel* l : {lbRiga1, lbRiga2}) l->setStyleSheet("color: red");
    auto* tabella = new QGridLayout;
    // Row 0 holds the headers. Rows 1 to 3 are filled by MostraEtichette from logica_.righe, with
    // the MEL and SEL columns shown in red.
    const char* teste[4] = {"", "MEL", "SEL", "U.M."};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            QLabel* l = new QLabel(r == 0 ? teste[c] : "", pannello);
            l->setToolTip(kHint);
            if (r > 0 && (c == 1 || c == 2)) l->setStyleSheet("color: red");
            l->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            lbTabella[r][c] = l;
            tabella->addWidget(l, r, c);
        }
    auto* lp = new QVBoxLayout(pannello);
    auto* riga = new QHBoxLayout;
    riga->addWidget(lbFrattile);
    riga->addWidget(VSEdit1);
    riga->addStretch();
    lp->addLayout(riga);
    lp->addWidget(lbRiga1);
    lp->addWidget(lbRiga2);
    lp->addLayout(tabella);

    auto* sinistra = new QWidget(this);
    sinistra->setFixedWidth(265);
    auto* ls = new QVBoxLayout(sinistra);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(RadioG1);
    ls->addWidget(VSGrid1, 1);
    ls->addWidget(pannello);

    Chart1 = new TGraficoLinee(this);
    Chart1->titolo = "Classi di frequenza";
    Chart1->serie[0].colore = QColor(0, 0, 255);
    Chart1->serie[0].marca = 2;
    Chart1->serie[1].colore = QColor(255, 0, 0);

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(67); });

    auto* centro = new QHBoxLayout;
    centro->addWidget(sinistra);
    centro->addWidget(Chart1, 1);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(centro, 1);
    lay->addLayout(basso);
    resize(760, 520);

    // The data are set only after all widgets exist, because InitGriglia and MostraEtichette write
    // to them.
    logica_.Imposta(ascissa, indice, valori, tipo);
    InitGriglia();
    MostraEtichette();
    VSGrid1->RefreshData();
}

TfrmValoriSez::~TfrmValoriSez()
{
    if (frmValoriSez == this) frmValoriSez = nullptr;
}

void TfrmValoriSez::Aggiorna(const double* ascissa, const int* indice, const Lista<double>& valori, int tipo)
{
    logica_.Imposta(ascissa, indice, valori, tipo);
    InitGriglia();
    MostraEtichette();
    VSGrid1->RefreshData();
}

void TfrmValoriSez::InitGriglia()
{
    VSGrid1->SetDataRowCount(logica_.NRighe());
    const bool altezze = logica_.Altezze();
    // When Altezze() is true, the value column uses the length unit with four decimals; otherwise
    // it uses UDIM with two decimals.
    auto valore = [&](int col) {
        Colonna(VSGrid1, col, TDOUBLE, altezze ? LUNG1 : UDIM, altezze ? 4 : 2, -1e20, 1e20, logica_.TitoloValore(),
                taRight, 80, false);
    };
    // Vista 2 shows a value column and a percentage column. The other views show the reading
    // number followed by the value.
    if (logica_.vista == 2) {
        valore(1);
        Colonna(VSGrid1, 2, TDOUBLE, UDIM, 2, -1e20, 1e20, "F [%]", taRight, 80, false);
    } else {
        Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 60, false);
        valore(2);
        VSGrid1->SetCurrentDataRow(1);
    }
    VSGrid1->SetFont("Arial", 9, 8, kMarrone, clBlack);
    VSGrid1->DrawHeaders();
}

void TfrmValoriSez::CostruisciClassiFrequenza()
{
    // When Calcola fails, the previous labels and chart are kept.
    if (!logica_.Calcola()) return;
    MostraEtichette();
}

void TfrmValoriSez::MostraEtichette()
{
    // With no frequency classes, the labels and the chart keep their earlier content.
    if (logica_.classi.count == 0) return;
    lbRiga1->setText(QString::fromStdString(logica_.riga1));
    lbRiga2->setText(QString::fromStdString(logica_.riga2));
    for (int r = 0; r < 3; ++r) {
        const cLogicaValoriSez::Riga& x = logica_.righe[r];
        lbTabella[r + 1][0]->setText(QString::fromStdString(x.nome));
        lbTabella[r + 1][1]->setText(QString::fromStdString(x.mel));
        lbTabella[r + 1][2]->setText(QString::fromStdString(x.sel));
        lbTabella[r + 1][3]->setText(QString::fromStdString(x.um));
    }
    Chart1->titoloX = logica_.titoloX;
    Chart1->titoloY = logica_.titoloY;
    Chart1->xMin = logica_.xMin;
    Chart1->xMax = logica_.xMax;
    Chart1->yMin = logica_.yMin;
    Chart1->yMax = logica_.yMax;
    // serie1 feeds the blue, marked series and serie2 feeds the red series.
    Chart1->serie[0].punti = logica_.serie1;
    Chart1->serie[1].punti = logica_.serie2;
    Chart1->update();
}

void TfrmValoriSez::RadioG1Click()
{
    InitGriglia();
    // The first row is made current before the new view's row count is applied.
    VSGrid1->SetCurrentDataRow(1);
    VSGrid1->SetDataRowCount(logica_.NRighe());
    VSGrid1->RefreshData();
}

void TfrmValoriSez::VSEdit1Exit()
{
    CostruisciClassiFrequenza();
    // Only the frequency view changes its rows with the fractile; the other views just get new
    // labels.
    if (logica_.vista == 2) {
        VSGrid1->SetDataRowCount(logica_.NRighe());
        VSGrid1->RefreshData();
    }
}

void MostraValoriSez(QWidget* owner, const double* ascissa, const int* indice, const Lista<double>& valori, int tipo)
{
    // The open window is reused, so owner only matters on the first call.
    if (frmValoriSez != nullptr) {
        frmValoriSez->Aggiorna(ascissa, indice, valori, tipo);
        return;
    }
    frmValoriSez = new TfrmValoriSez(owner, ascissa, indice, valori, tipo);
    frmValoriSez->show();
}

void ChiudiValoriSez()
{
    if (frmValoriSez != nullptr) {
        TfrmValoriSez* f = frmValoriSez;
        // The global is cleared before close(), so code that runs during closing sees no window,
        // and the destructor's check leaves the global alone.
        frmValoriSez = nullptr;
        f->close();
    }
}
