/*
 * Shows, in a tool window with three tab pages, either a queried element's statistics or design
 * values, the data of one trajectory arc, or the impacts on one 3D barrier. Each constructor
 * builds all pages with Costruisci and then fills one of them, and SoloPagina leaves only that
 * page's tab visible. The element page copies the values into valori_, and its grid reads cells
 * from that copy through CellaValueDia, with column widths from LarghezzaValueDia that depend on
 * plane analysis and design mode. The arc and barrier pages take their label texts from TestiArco
 * and TestiBarriera. The details buttons open the design-values window on the copy's height or
 * velocity list.
 */
#include "forms/results/U_frmValueDia.h"

#include "forms/input/U_ServiziInput.h"
#include "forms/results/U_LogicaValueDia.h"
#include "forms/results/U_ServiziRisultati.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmValueDia* frmValueDia = nullptr;

namespace {
// A tool window kept on top, with only a title and a close button.
constexpr Qt::WindowFlags kFlagStrumento =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Tab titles in page order; AggiornaElemento restores title 0, which plane analysis may have
// replaced with the abscissa.
const char* const kPagine[3] = {"Elemento", "Traiettoria", "Barriera"};
} // namespace

void TfrmValueDia::Costruisci()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Valori diagrammi");
    PageControl1 = new QTabWidget(this);

    // Pages are created without a parent; addTab gives them to the tab widget.
    auto* elemento = new QWidget;
    lbBaricentroTitolo = new QLabel("Baricentro elemento", elemento);
    lbBaricentro = new QLabel(elemento);
    lbNumero = new QLabel(elemento);
    auto* testa = new QGridLayout;
    testa->addWidget(lbBaricentroTitolo, 0, 0);
    testa->addWidget(lbBaricentro, 0, 1);
    testa->addWidget(new QLabel("Numero massi che impattano", elemento), 1, 0);
    testa->addWidget(lbNumero, 1, 1);
    testa->setColumnStretch(2, 1);
    VSGrid1 = new VSGrid(elemento);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    struct C {
        const char* titolo;
        const char* hint;
        int allineamento;
    };
    const C colonne[7] = {{"", "", taLeft},
                          {"U.M.", "Unità di misura", taCenter},
                          {"Massimo", "", taRight},
                          {"Medio", "", taRight},
                          {"SQM", "Scarto quadratico medio", taRight},
                          {"MEL", "Di progetto MEL", taRight},
                          {"SEL", "Di progetto SEL", taRight}};
    // Widths are 100 for the name column, 50 for units and 80 for the numeric ones;
    // AggiornaElemento then overrides them through LarghezzaValueDia.
    for (int c = 0; c < 7; ++c)
        ColonnaRisultati(VSGrid1, c + 1, TSTRING, UDIM, 2, colonne[c].titolo, colonne[c].hint, colonne[c].allineamento,
                         c == 0 ? 100 : c == 1 ? 50 : 80);
    FontRisultati(VSGrid1);
    VSGrid1->SetDataRowCount(4);
    // Cells read valori_, so the grid shows what the last AggiornaElemento copied in.
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { v = CellaValueDia(valori_, col, row); };
    auto* le = new QVBoxLayout(elemento);
    le->addLayout(testa);
    le->addWidget(VSGrid1, 1);
    PageControl1->addTab(elemento, kPagine[0]);

    auto* arco = new QWidget;
    const char* const titoliArco[8] = {"Indice tratto traiettoria", "Punto iniziale", "Punto finale",
                                       "Velocità iniziale [m/s]", "Velocità finale [m/s]", "Tempo iniziale [s]",
                                       "Tempo finale [s]", "Tipo Moto"};
    auto* la = new QGridLayout(arco);
    // Row i holds the title and value of field i; AggiornaParabola3D fills lbArco in the same
    // order as titoliArco.
    for (int i = 0; i < 8; ++i) {
        lbArcoTitolo[i] = new QLabel(titoliArco[i], arco);
        lbArco[i] = new QLabel(arco);
        la->addWidget(lbArcoTitolo[i], i, 0);
        la->addWidget(lbArco[i], i, 1);
    }
    PageControl1->addTab(arco, kPagine[1]);

    auto* barriera = new QWidget;
    const char* const titoliBarriera[6] = {"Numero massi impattanti", "Numero massi sezione",
                                           "Velocita massima di impatto [m/s]", "Velocità media di impatto [m/s]",
                                           "Scarto quadratico medio [m/s]", "Energia cinetica di impatto [kJ]"};
    auto* lb = new QGridLayout(barriera);
    // Only the first four titles get a row, matching the four texts AggiornaBarriera3D sets.
    for (int i = 0; i < 4; ++i) {
        lbBarriera[i] = new QLabel(barriera);
        lb->addWidget(new QLabel(titoliBarriera[i], barriera), i, 0);
        lb->addWidget(lbBarriera[i], i, 1);
    }
    PageControl1->addTab(barriera, kPagine[2]);

    pnDettagli = new QFrame(this);
    auto* testo = new QLabel(
        "Cliccare sui pulsanti a lato per visualizzare i dettagli che hanno portato ai valori di progetto", pnDettagli);
    testo->setWordWrap(true);
    btDettagliH = new QPushButton("Dettagli altezza ...", pnDettagli);
    btDettagliV = new QPushButton("Dettagli velocità ...", pnDettagli);
    // 3 selects the height list and 5 the velocity list; btDettagliHClick passes the number on as
    // the type.
    connect(btDettagliH, &QPushButton::clicked, this, [this] { btDettagliHClick(3); });
    connect(btDettagliV, &QPushButton::clicked, this, [this] { btDettagliHClick(5); });
    auto* lp = new QHBoxLayout(pnDettagli);
    lp->addWidget(testo, 1);
    auto* bottoni = new QVBoxLayout;
    bottoni->addWidget(btDettagliH);
    bottoni->addWidget(btDettagliV);
    lp->addLayout(bottoni);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(PageControl1, 1);
    lay->addWidget(pnDettagli);
    resize(560, 260);
}

TfrmValueDia::TfrmValueDia(QWidget* owner, const cValueSezione& valori, int progetto, const double* ascissa)
    : QWidget(owner, kFlagStrumento)
{
    Costruisci();
    AggiornaElemento(valori, progetto, ascissa);
}

TfrmValueDia::TfrmValueDia(QWidget* owner, const cParabola3D& arco, int indice) : QWidget(owner, kFlagStrumento)
{
    Costruisci();
    AggiornaParabola3D(arco, indice);
}

TfrmValueDia::TfrmValueDia(QWidget* owner, const cRisBarriera3D& barriera) : QWidget(owner, kFlagStrumento)
{
    Costruisci();
    AggiornaBarriera3D(barriera);
}

TfrmValueDia::~TfrmValueDia()
{
    if (frmValueDia == this) frmValueDia = nullptr;
}

void TfrmValueDia::SoloPagina(int i)
{
    // Hides every tab but i and selects it, so the window shows one kind of data at a time.
    for (int k = 0; k < 3; ++k) PageControl1->setTabVisible(k, k == i);
    PageControl1->setCurrentIndex(i);
    // The details panel belongs to the element page only; for page 0, AggiornaElemento sets its
    // visibility itself.
    if (i != 0) pnDettagli->setVisible(false);
}

void TfrmValueDia::AggiornaElemento(const cValueSezione& valori, int progetto, const double* ascissa)
{
    SoloPagina(0);
    progetto_ = progetto;
    // The values are kept as a copy, so the grid and the details buttons read them after this call
    // returns.
    valori_ = valori;
    lbNumero->setText(QString::fromStdString(ToStrUM(valori_.Nm, UDIM, 0)));
    const bool piana = Des.IsAnalisiPiana() != 0;
    for (int c = 1; c <= 7; ++c) VSGrid1->SetWidthCol(c, LarghezzaValueDia(c, piana, progetto != 0));
    VSGrid1->RefreshData();
    pnDettagli->setVisible(progetto != 0);
    PageControl1->setTabText(0, kPagine[0]);
    // In plane analysis the centroid labels are cleared, the window title is left as it was, and,
    // when an abscissa is given, the tab reads "xs = " followed by it to two decimals and its
    // unit.
    if (piana) {
        lbBaricentroTitolo->setText("");
        lbBaricentro->setText("");
        if (ascissa != nullptr)
            PageControl1->setTabText(
                0, QString::fromStdString("xs = " + ToStrUM(*ascissa, LUNG1, 2) + " " + UMToStrNp(LUNG1)));
    } else {
        // The title counts from 1: Indice 0 shows "Elemento n° 1".
        setWindowTitle(QString("Elemento n° %1").arg(valori_.Indice + 1));
        lbBaricentroTitolo->setText("Baricentro elemento");
        lbBaricentro->setText(QString::fromStdString("(" + ToStrUM(valori_.G.x, LUNG1, 2) + "; " +
                                                     ToStrUM(valori_.G.y, LUNG1, 2) + ")"));
    }
}

void TfrmValueDia::AggiornaParabola3D(const cParabola3D& arco, int indice)
{
    SoloPagina(1);
    const PaginaArco a = TestiArco(arco, indice);
    // Pointers in the order of the labels, so one loop fills all eight.
    const std::string* v[8] = {&a.indice, &a.puntoIniziale, &a.puntoFinale, &a.velocitaIniziale,
                               &a.velocitaFinale, &a.tempoIniziale, &a.tempoFinale, &a.tipoMoto};
    for (int i = 0; i < 8; ++i) lbArco[i]->setText(QString::fromStdString(*v[i]));
    // The length unit is appended to the two point titles on every update.
    lbArcoTitolo[1]->setText(QString::fromStdString("Punto iniziale " + UMToStr(LUNG1)));
    lbArcoTitolo[2]->setText(QString::fromStdString("Punto finale " + UMToStr(LUNG1)));
}

void TfrmValueDia::AggiornaBarriera3D(const cRisBarriera3D& barriera)
{
    SoloPagina(2);
    const PaginaBarriera b = TestiBarriera(barriera);
    const std::string* v[4] = {&b.nmi, &b.nmp, &b.vmax, &b.vmed};
    for (int i = 0; i < 4; ++i) lbBarriera[i]->setText(QString::fromStdString(*v[i]));
}

void TfrmValueDia::btDettagliHClick(int tipo)
{
    // progetto_ is overwritten with the button's type, 3 or 5, which Progetto() then returns.
    progetto_ = tipo;
    MostraValoriSez(this, nullptr, nullptr, tipo == 3 ? valori_.ListaH : valori_.ListaV, tipo);
}

// When the window is open it is updated in place and owner is ignored; otherwise a new one is
// created and shown.
void MostraValueDia(QWidget* owner, const cValueSezione& valori, int progetto, const double* ascissa)
{
    if (frmValueDia != nullptr) {
        frmValueDia->AggiornaElemento(valori, progetto, ascissa);
        return;
    }
    frmValueDia = new TfrmValueDia(owner, valori, progetto, ascissa);
    frmValueDia->show();
}
