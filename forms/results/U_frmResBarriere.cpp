/*
 * Builds the 2D barrier results: a SEL/MEL tab bar, a read-only grid with one row per barrier, a
 * panel of four figures for the current row, and two detail buttons. Cells come on demand from
 * CellaBarriera2D for livello_, and the FS columns get a font color from their value. Changing the
 * current row refreshes the panel and, while the design-values window exists, calls
 * AggiornaDiagramma, which sends the current barrier's height or velocity list there according to
 * tipo_.
 */
#include "forms/results/U_frmResBarriere.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_LogicaBarriere.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_RisBarriera.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

TfrmResBarriere* frmResBarriere = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;
} // namespace

// Column c goes to grid column c + 1; h picks which of the three hints each header gets, so it
// must be 0, 1 or 2.
void ColonneBarriere(VSGrid* g, int h)
{
    struct C {
        const char* titolo;
        int tipo;
        int unita;
        int decimali;
        const char* hint[3];
    };
    static const C colonne[kColonneBarriere] = {
        {"n°", TINT, UDIM, 0, {"Indice barriera", "Indice barriera", "Indice tratto barriera"}},
        {"Vd [m/s]", TDOUBLE, UDIM, 2, {"Velocità di progetto", "Velocità di progetto", "Velocità di progetto"}},
        {"Esd [kJ]", TDOUBLE, UDIM, 2,
         {"Energia cinetica sollecitante di progetto", "Energia cinetica sollecitante di progetto",
          "Energia cinetica sollecitante di progetto"}},
        {"Eb [kJ]", TDOUBLE, UDIM, 2,
         {"Energia cinetica barriera", "Energia cinetica MEL barriera", "Energia cinetica MEL tratto barriera"}},
        {"FS", TDOUBLE, UDIM, 2,
         {"Fattore di sicurezza (rapporto Ebl/Esd)", "Fattore di sicurezza (rapporto Eb/Esd)",
          "Fattore di sicurezza (rapporto Eb/Esd)"}},
        {"Hd ", TDOUBLE, LUNG1, 2,
         {"Altezza di intercettazione di progetto della barriera",
          "Altezza di progetto di intercettazione della barriera",
          "Altezza di progetto di intercettazione della barriera"}},
        {"H ", TDOUBLE, LUNG1, 2, {"Altezza barriera definita", "Altezza barriera definita", "Altezza barriera definita"}},
        {"FSh", TDOUBLE, UDIM, 2,
         {"Fattore di sicurezza (rapporto H/Htot)", "Fattore di sicurezza (rapporto H/Hd)",
          "Fattore di sicurezza (rapporto H/Hd)"}},
    };
    g->ReadOnly = true;
    g->SetWidthCol0(12);
    // The index column takes integers with no decimals and the rest take doubles with two; widths
    // are 40 for the index and 80 for the others, and every column is disabled for editing.
    for (int c = 0; c < kColonneBarriere; ++c) {
        const C& x = colonne[c];
        g->SetVarCol(c + 1, x.tipo, x.unita, x.decimali, 0.0, 100.0);
        g->SetColHeader(c + 1, x.titolo, x.hint[h], taCenter);
        g->SetColTextAlign(c + 1, c == 0 ? taCenter : taRight);
        g->SetWidthCol(c + 1, c == 0 ? 40 : 80);
        g->SetColEnabled(c + 1, false);
    }
    g->SetFont("Arial", 9, 8, kMarrone, clBlack);
}

TfrmResBarriere::TfrmResBarriere(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Risultati barriere");

    TabControl1 = new QTabBar(this);
    TabControl1->addTab("SEL");
    TabControl1->addTab("MEL");
    // MEL is index 1 and becomes current before currentChanged is connected, so the handler does
    // not run here; livello_ already starts at 1 to match. The SEL tab shows only when
    // OpzAna.VerificaSEL is nonzero.
    TabControl1->setCurrentIndex(1);
    TabControl1->setTabVisible(0, OpzAna.VerificaSEL != 0);

    VSGrid1 = new VSGrid(this);
    ColonneBarriere(VSGrid1, 0);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        // Every cell arrives as a double, and column 1 is cast back to int. The font color of an
        // FS column is set from the value before the value is returned.
        const double x = CellaBarriera2D(livello_, col, row);
        if (ColonnaFS(col)) VSGrid1->SetColorFont(col, ColoreFS(x));
        v = col == 1 ? Variante(static_cast<int>(x)) : Variante(x);
    };
    VSGrid1->OnRowChanged = [this](int, int) {
        AggiornaPannello();
        // The diagram is refreshed only if the design-values window already exists, so moving the
        // row never opens it.
        if (frmValoriSez != nullptr) AggiornaDiagramma();
    };

    auto* pannello = new QWidget(this);
    lbVmax = new QLabel(pannello);
    lbVmed = new QLabel(pannello);
    lbNmi = new QLabel(pannello);
    lbNmp = new QLabel(pannello);
    for (QLabel* l : {lbVmax, lbVmed, lbNmi, lbNmp}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(180);
    }
    lbNmi->setToolTip("Numero massi che impatta sulla barriera");
    lbNmp->setToolTip("Numero massi che oltrepassa la barriera");
    btAltezze = new QPushButton("Dettagli altezza ...", pannello);
    btVelocita = new QPushButton("Dettagli velocità ...", pannello);
    for (QPushButton* b : {btAltezze, btVelocita}) b->setMinimumWidth(120);
    auto* gp = new QGridLayout(pannello);
    gp->addWidget(lbVmax, 0, 0);
    gp->addWidget(lbVmed, 0, 1);
    gp->addWidget(lbNmi, 1, 0);
    gp->addWidget(lbNmp, 1, 1);
    gp->setColumnStretch(2, 1);
    gp->addWidget(btAltezze, 0, 3);
    gp->addWidget(btVelocita, 1, 3);
    connect(btAltezze, &QPushButton::clicked, this, [this] { Dettagli(3); });
    connect(btVelocita, &QPushButton::clicked, this, [this] { Dettagli(5); });

    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(62); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(TabControl1);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(pannello);
    lay->addLayout(basso);
    resize(652, 260);

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) {
        // Tab 0 sets SEL (0) and any other tab sets MEL (1); the cells are then read again for
        // that level.
        livello_ = i == 0 ? 0 : 1;
        VSGrid1->RefreshData();
        if (frmValoriSez != nullptr) AggiornaDiagramma();
    });
    Aggiorna();
}

TfrmResBarriere::~TfrmResBarriere()
{
    if (frmResBarriere == this) frmResBarriere = nullptr;
}

void TfrmResBarriere::Aggiorna()
{
    VSGrid1->SetDataRowCount(NBarriere2D());
    VSGrid1->RefreshData();
    AggiornaPannello();
}

void TfrmResBarriere::AggiornaPannello()
{
    // Data rows are 1-based, so row 1 is barrier 0.
    const PannelloBarriera p = Pannello2D(VSGrid1->CurrentDataRow() - 1);
    lbVmax->setText(QString::fromStdString(p.vmax));
    lbVmed->setText(QString::fromStdString(p.vmed));
    lbNmi->setText(QString::fromStdString(p.nmi));
    lbNmp->setText(QString::fromStdString(p.nmp));
}

void TfrmResBarriere::Dettagli(int tipo)
{
    tipo_ = tipo;
    AggiornaDiagramma();
}

void TfrmResBarriere::AggiornaDiagramma()
{
    const cRisTrattoBarriera* r = RisultatoBarriera2D(VSGrid1->CurrentDataRow() - 1);
    // Nothing is shown when the current row has no result. A tipo_ still at 0, before any detail
    // button is pressed, sends the velocity list with kind 5.
    if (r == nullptr) return;
    MostraValoriSez(this, nullptr, nullptr, tipo_ == 3 ? r->ListaH : r->ListaV, tipo_ == 3 ? 3 : 5);
}

void TfrmResBarriere::closeEvent(QCloseEvent* e)
{
    // The design-values window closes together with this one.
    ChiudiValoriSez();
    QWidget::closeEvent(e);
}
