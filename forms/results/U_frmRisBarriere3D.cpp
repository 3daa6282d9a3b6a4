/*
 * Shows 3D barrier results in two linked grids. VSGrid1 lists the barriers and VSGrid2 lists the
 * spans of the barrier selected in it. Labels summarise the current barrier and span. Cells are
 * pulled on demand through OnCellLoaded from CellaBarriera3D and CellaTratto3D, using livello_ and
 * barriera_, so those members must be correct before RefreshData. A barrier row change resizes the
 * span grid. A span row or SEL/MEL tab change refreshes the labels, and refreshes the diagram when
 * the design-values window is open.
 */
#include "forms/results/U_frmRisBarriere3D.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_LogicaBarriere.h"
#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_RisBarriera.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

TfrmRisBarriere3D* frmRisBarriere3D = nullptr;

TfrmRisBarriere3D::TfrmRisBarriere3D(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Risultati barriere");

    TabControl1 = new QTabBar(this);
    TabControl1->addTab("SEL");
    TabControl1->addTab("MEL");
    // MEL (index 1) is selected before the currentChanged connection is made below, so no refresh
    // runs before the grids exist, and it matches livello_'s initial value of 1. The SEL tab is
    // hidden unless the SEL check is enabled.
    TabControl1->setCurrentIndex(1);
    TabControl1->setTabVisible(0, OpzAna.VerificaSEL != 0);

    // Shared cell formatter for both grids. It colours the font of columns accepted by ColonnaFS
    // according to ColoreFS of the value, and it yields column 1 as an integer and every other
    // column as a double.
    auto fs = [](VSGrid* g, int col, double x, Variante& v) {
        if (ColonnaFS(col)) g->SetColorFont(col, ColoreFS(x));
        v = col == 1 ? Variante(static_cast<int>(x)) : Variante(x);
    };
    VSGrid1 = new VSGrid(this);
    ColonneBarriere(VSGrid1, 1);
    VSGrid1->OnCellLoaded = [this, fs](int col, int row, Variante& v) {
        fs(VSGrid1, col, CellaBarriera3D(livello_, col, row), v);
    };
    VSGrid1->OnRowChanged = [this](int, int) { CambiaBarriera(); };
    VSGrid2 = new VSGrid(this);
    ColonneBarriere(VSGrid2, 2);
    VSGrid2->setFixedHeight(98);
    VSGrid2->OnCellLoaded = [this, fs](int col, int row, Variante& v) {
        fs(VSGrid2, col, CellaTratto3D(livello_, barriera_, col, row), v);
    };
    VSGrid2->OnRowChanged = [this](int, int) {
        AggiornaPannello();
        if (frmValoriSez != nullptr) AggiornaDiagramma();
    };

    auto grassetto = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    lbNmi = new QLabel(this);
    lbNmp = new QLabel(this);
    lbVmax = new QLabel(this);
    lbVmed = new QLabel(this);
    lbNm = new QLabel(this);
    for (QLabel* l : {lbNmi, lbNmp, lbVmax, lbVmed, lbNm}) grassetto(l);
    lbNmi->setToolTip("Numero massi che impatta sulla barriera");
    lbNmp->setToolTip("Numero massi che oltrepassa la barriera");
    lbNm->setToolTip("Numero massi che impatta la barriera");
    auto* riga = new QHBoxLayout;
    for (QLabel* l : {lbNmi, lbNmp, lbVmax, lbVmed}) {
        l->setFixedWidth(150);
        riga->addWidget(l);
    }
    riga->addStretch();

    btAltezze = new QPushButton("Dettagli altezza ...", this);
    btVelocita = new QPushButton("Dettagli velocità ...", this);
    for (QPushButton* b : {btAltezze, btVelocita}) b->setMinimumWidth(120);
    // The values 3 and 5 choose heights or velocities in AggiornaDiagramma and are also passed on
    // as the diagram type.
    connect(btAltezze, &QPushButton::clicked, this, [this] { Dettagli(3); });
    connect(btVelocita, &QPushButton::clicked, this, [this] { Dettagli(5); });
    auto* riga2 = new QHBoxLayout;
    riga2->addWidget(lbNm);
    riga2->addStretch();
    riga2->addWidget(btAltezze);
    riga2->addWidget(btVelocita);

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(62); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(TabControl1);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(riga);
    lay->addWidget(VSGrid2);
    lay->addLayout(riga2);
    lay->addLayout(basso);
    resize(680, 380);

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) {
        // Tab 0 is SEL (level 0) and any other index is MEL (level 1). Both grids are reloaded
        // because their cells depend on livello_.
        livello_ = i == 0 ? 0 : 1;
        VSGrid1->RefreshData();
        VSGrid2->RefreshData();
        if (frmValoriSez != nullptr) AggiornaDiagramma();
    });
    // The grids are filled only after every label and handler exists, because AggiornaPannello
    // writes to all the labels.
    Aggiorna();
}

TfrmRisBarriere3D::~TfrmRisBarriere3D()
{
    if (frmRisBarriere3D == this) frmRisBarriere3D = nullptr;
}

void TfrmRisBarriere3D::Aggiorna()
{
    VSGrid1->SetDataRowCount(NBarriere3D());
    VSGrid1->RefreshData();
    // Grid rows are 1-based and barrier indices are 0-based; for example, row 3 gives barrier 2.
    // With no current row (0 or less), barrier 0 is used.
    barriera_ = std::max(0, VSGrid1->CurrentDataRow() - 1);
    VSGrid2->SetDataRowCount(NTratti3D(barriera_));
    VSGrid2->RefreshData();
    AggiornaPannello();
}

void TfrmRisBarriere3D::CambiaBarriera()
{
    barriera_ = std::max(0, VSGrid1->CurrentDataRow() - 1);
    // Each newly selected barrier starts from its first span, and the span count is then taken
    // from that barrier.
    VSGrid2->SetCurrentDataRow(1);
    VSGrid2->SetDataRowCount(NTratti3D(barriera_));
    VSGrid2->RefreshData();
    AggiornaPannello();
    if (frmValoriSez != nullptr) AggiornaDiagramma();
}

void TfrmRisBarriere3D::AggiornaPannello()
{
    const PannelloBarriera p = Pannello3D(barriera_);
    lbVmax->setText(QString::fromStdString(p.vmax));
    lbVmed->setText(QString::fromStdString(p.vmed));
    lbNmi->setText(QString::fromStdString(p.nmi));
    lbNmp->setText(QString::fromStdString(p.nmp));
    // Only this label depends on the current span (as a 0-based index). The other four labels
    // depend on the barrier alone.
    lbNm->setText(QString::fromStdString(TestoNm(barriera_, VSGrid2->CurrentDataRow() - 1)));
}

void TfrmRisBarriere3D::Dettagli(int tipo)
{
    tipo_ = tipo;
    // Opens the design-values window if it is closed. The row-change handlers, by contrast, only
    // update the window when it is already open.
    AggiornaDiagramma();
}

void TfrmRisBarriere3D::AggiornaDiagramma()
{
    const cRisTrattoBarriera* r = RisultatoTratto3D(barriera_, VSGrid2->CurrentDataRow() - 1);
    // When there is no result for the current barrier and span, the design-values window is left
    // as it is.
    if (r == nullptr) return;
    // Any tipo_ other than 3, including the initial 0, shows velocities with type 5.
    MostraValoriSez(this, nullptr, nullptr, tipo_ == 3 ? r->ListaH : r->ListaV, tipo_ == 3 ? 3 : 5);
}

void TfrmRisBarriere3D::closeEvent(QCloseEvent* e)
{
    // The design-values window is closed together with this one, whichever form opened it.
    ChiudiValoriSez();
    QWidget::closeEvent(e);
}
