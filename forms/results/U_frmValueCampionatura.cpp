/*
 * Shows the statistics or design values of one sampling section in a read-only grid whose cells
 * come from cLogicaValueCampionatura, with a strip for the count of blocks, a details panel and
 * arrows to step through items. AggiornaWindow passes the section, mode and tract to the logic
 * object, then sets column widths and panel visibility from the mode. Aggiorna refreshes the texts
 * and the grid and hands SegnaTratto2D both the previous and the current item. The details buttons
 * open the design-values window on the current record's height or velocity list, and closing this
 * window also closes that one and clears the 2D and 3D highlights.
 */
#include "forms/results/U_frmValueCampionatura.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_ServiziRisultati.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "simulation/U_SezCampionatura.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The one open window, or null; MostraValueCampionatura reuses it and the destructor clears it.
TfrmValueCampionatura* frmValueCampionatura = nullptr;

TfrmValueCampionatura::TfrmValueCampionatura(QWidget* owner, const cSezCampionatura* sezione, int modo,
                                             const int* tratto)
    : QWidget(owner, kFlagTabella)
{
    // The widget deletes itself when closed, so the destructor runs and resets the global pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* striscia = new QFrame(this);
    striscia->setAutoFillBackground(true);
    QPalette pal = striscia->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    striscia->setPalette(pal);
    lbNmassi = new QLabel(striscia);
    auto* ls = new QHBoxLayout(striscia);
    ls->addWidget(new QLabel("Nmassi", striscia));
    ls->addWidget(lbNmassi);
    ls->addStretch();

    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    struct C {
        const char* titolo;
        const char* hint;
        int allineamento;
        int larghezza;
    };
    // Entry c of this table becomes grid column c + 1, after the fixed column whose width
    // SetWidthCol0 sets.
    const C colonne[7] = {{"", "", taLeft, 100},           {"U.M.", "Unità di misura", taCenter, 50},
                          {"Massimo", "", taRight, 80},    {"Medio", "", taRight, 80},
                          {"SQM", "Scarto quadratico medio", taRight, 80}, {"MEL", "Di progetto MEL", taRight, 80},
                          {"SEL", "Di progetto SEL", taRight, 80}};
    for (int c = 0; c < 7; ++c)
        ColonnaRisultati(VSGrid1, c + 1, TSTRING, UDIM, 2, colonne[c].titolo, colonne[c].hint, colonne[c].allineamento,
                         colonne[c].larghezza);
    FontRisultati(VSGrid1);
    VSGrid1->SetDataRowCount(4);
    // The grid asks for each cell on refresh, so it always shows the logic object's current state
    // and holds no copy of its own.
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { v = logica_.Cella(col, row); };

    pnDettagli = new QFrame(this);
    static_cast<QFrame*>(pnDettagli)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(pnDettagli)->setFrameShadow(QFrame::Sunken);
    auto* testo = new QLabel(
        "Cliccare sui pulsanti a lato per visualizzare i dettagli che hanno portato ai valori di progetto", pnDettagli);
    testo->setWordWrap(true);
    testo->setStyleSheet("color: red; font-weight: bold");
    btAltezze = new QPushButton("Dettagli altezza ...", pnDettagli);
    btVelocita = new QPushButton("Dettagli velocità ...", pnDettagli);
    // The argument 3 or 5 is the type passed on to MostraValoriSez; btDettagliHClick takes ListaH
    // for 3 and ListaV otherwise.
    connect(btAltezze, &QPushButton::clicked, this, [this] { btDettagliHClick(3); });
    connect(btVelocita, &QPushButton::clicked, this, [this] { btDettagliHClick(5); });
    auto* lp = new QHBoxLayout(pnDettagli);
    lp->addWidget(testo, 1);
    auto* bottoni = new QVBoxLayout;
    bottoni->addWidget(btAltezze);
    bottoni->addWidget(btVelocita);
    lp->addLayout(bottoni);

    sbprec = new QPushButton("<", this);
    sbsucc = new QPushButton(">", this);
    for (QPushButton* b : {sbprec, sbsucc}) b->setFixedWidth(30);
    lbElemento = new QLabel(this);
    lbElemento->setAlignment(Qt::AlignCenter);
    lbElemento->setStyleSheet("color: blue; font-weight: bold");
    connect(sbprec, &QPushButton::clicked, this, [this] { sbprecClick(); });
    connect(sbsucc, &QPushButton::clicked, this, [this] { sbsuccClick(); });
    auto* basso = new QHBoxLayout;
    basso->addWidget(sbprec);
    basso->addWidget(lbElemento, 1);
    basso->addWidget(sbsucc);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(striscia);
    lay->addWidget(VSGrid1, 1);
    lay->addWidget(pnDettagli);
    lay->addLayout(basso);
    resize(600, 260);

    AggiornaWindow(sezione, modo, tratto);
}

TfrmValueCampionatura::~TfrmValueCampionatura()
{
    // Clears the global only when it points at this window.
    if (frmValueCampionatura == this) frmValueCampionatura = nullptr;
}

void TfrmValueCampionatura::AggiornaWindow(const cSezCampionatura* sezione, int modo, const int* tratto)
{
    logica_.Imposta(sezione, modo, tratto);
    // Any nonzero mode counts as design mode: columns 3 to 5 (maximum, mean, SQM) get width -1 and
    // MEL 80, and SEL gets 80 only when OpzAna.VerificaSEL is also set; with mode 0 the widths are
    // the other way round.
    const bool progetto = modo != 0;
    for (int c = 3; c <= 5; ++c) VSGrid1->SetWidthCol(c, progetto ? -1 : 80);
    VSGrid1->SetWidthCol(6, progetto ? 80 : -1);
    VSGrid1->SetWidthCol(7, progetto && OpzAna.VerificaSEL ? 80 : -1);
    pnDettagli->setVisible(progetto);
    setWindowTitle(QString::fromStdString(logica_.Titolo()));
    // Both arrows follow PassiAttivi, so stepping is enabled or disabled in both directions
    // together.
    sbprec->setEnabled(logica_.PassiAttivi());
    sbsucc->setEnabled(logica_.PassiAttivi());
    // On a fresh setup the current index is passed as the previous one too, so SegnaTratto2D gets
    // the same item twice.
    Aggiorna(logica_.corrente);
}

void TfrmValueCampionatura::Aggiorna(int precedente)
{
    lbNmassi->setText(QString::fromStdString(logica_.TestoPassaggi()));
    VSGrid1->RefreshData();
    lbElemento->setText(QString::fromStdString(logica_.TestoElemento()));
    // No 2D marking when the logic object holds no section.
    if (logica_.sezione != nullptr) SegnaTratto2D(*logica_.sezione, precedente, logica_.corrente);
}

void TfrmValueCampionatura::sbprecClick()
{
    // The index is saved before stepping so SegnaTratto2D receives both the item left and the one
    // reached.
    const int p = logica_.corrente;
    logica_.Precedente();
    Aggiorna(p);
}

void TfrmValueCampionatura::sbsuccClick()
{
    const int p = logica_.corrente;
    logica_.Successivo();
    Aggiorna(p);
}

void TfrmValueCampionatura::btDettagliHClick(int tipo)
{
    tipo_ = tipo;
    // When there is no record for the current item, no window is opened.
    const cValSezCamp* r = logica_.Record();
    if (r == nullptr) return;
    const int i = logica_.corrente;
    // The current index is passed by address and the abscissa as null; type 3 picks the heights, 5
    // the velocities.
    MostraValoriSez(this, nullptr, &i, tipo == 3 ? r->ListaH : r->ListaV, tipo);
}

void TfrmValueCampionatura::closeEvent(QCloseEvent* e)
{
    // The design-values window is closed and the 2D and 3D highlights are cleared before the base
    // handler processes the close.
    ChiudiValoriSez();
    RidisegnaGrafica2D();
    TogliEvidenza3D(true);
    QWidget::closeEvent(e);
}

// When the window is already open it is updated in place and owner is ignored; otherwise a new one
// is created with owner as parent and shown.
void MostraValueCampionatura(QWidget* owner, const cSezCampionatura* sezione, int modo, const int* tratto)
{
    if (frmValueCampionatura != nullptr) {
        frmValueCampionatura->AggiornaWindow(sezione, modo, tratto);
        return;
    }
    frmValueCampionatura = new TfrmValueCampionatura(owner, sezione, modo, tratto);
    frmValueCampionatura->show();
}
