/*
 * Shows one stored trajectory of RisCM at a time. Aggiorna fills the seven header labels from
 * Intestazione and sizes the arc table, whose cells VSGrid1CellLoaded then fetches from CellaArco
 * on demand. mostrata_ is the trajectory whose arcs the table reads, and indice_ is where "<<" and
 * ">>" start from when they step through TraiettoriaPrecedente or TraiettoriaSuccessiva. The
 * active results graphics follow the window: Aggiorna selects the new trajectory in them, the
 * current row highlights its arc, and closing sends them -1.
 */
#include "forms/results/U_frmCarTraiettorie.h"

#include "forms/results/U_GraficheRisultati.h"
#include "forms/results/U_LogicaTraiettorie.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Aiuto.h"
#include "simulation/U_Risultati.h"
#include "ui/U_TestoNumerico.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmCarTraiettorie* frmCarTraiettorie = nullptr;

namespace {
constexpr int kAiuto = 61;
// Captions of the seven header rows, in the same order as the valori array in Aggiorna; Aggiorna
// replaces captions 1, 3 and 6 for each trajectory.
const char* const kCaption[7] = {"Durata traiettoria [s]", "Xmax raggiunta", "N° curve", "Lunghezza totale",
                                 "Velocità di partenza", "Angolo di partenza", "Punto iniziale"};
} // namespace

TfrmCarTraiettorie::TfrmCarTraiettorie(QWidget* owner, const int* indice)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Caratteristiche Traiettoria");
    auto* radice = new QVBoxLayout(this);
    auto* testa = new QGridLayout();
    for (int i = 0; i < 7; ++i) {
        caption[i] = new QLabel(kCaption[i], this);
        valore[i] = new QLabel(this);
        valore[i]->setFrameShape(QFrame::Panel);
        valore[i]->setFrameShadow(QFrame::Sunken);
        valore[i]->setMinimumWidth(200);
        testa->addWidget(caption[i], i, 0);
        testa->addWidget(valore[i], i, 1);
    }
    radice->addLayout(testa);

    VSGrid1 = new VSGrid(this);
    struct Col {
        const char* testa;
        int tipo, unita, larghezza, allinea;
    };
    // The grid is 1-based, so entry c goes to column c + 1. Ti and Tf are declared TDOUBLE, but
    // the loop makes them string columns, so every column except n° takes the text that CellaArco
    // formats.
    const Col col[7] = {{"n°", TINT, UDIM, 40, taCenter},          {"P ", TSTRING, LUNG1, 150, taRight},
                        {"Vi [m/s]", TSTRING, UDIM, 140, taRight}, {"Vf [m/s]", TSTRING, UDIM, 140, taRight},
                        {"Ti [s]", TDOUBLE, UDIM, 60, taRight},    {"Tf [s]", TDOUBLE, UDIM, 60, taRight},
                        {"Tipo moto ", TSTRING, UDIM, 80, taLeft}};
    for (int c = 0; c < 7; ++c) {
        VSGrid1->SetVarCol(c + 1, col[c].tipo == TDOUBLE ? TSTRING : col[c].tipo, col[c].unita, 2, 0, 100);
        VSGrid1->SetColHeader(c + 1, col[c].testa, taCenter);
        VSGrid1->SetWidthCol(c + 1, col[c].larghezza);
        VSGrid1->SetColTextAlign(c + 1, col[c].allinea);
    }
    VSGrid1->SetWidthCol0(0);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 8, clBlack, fsBold}, -1);
    VSGrid1->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
    VSGrid1->OnCellLoaded = [this](int c, int r, Variante& v) { VSGrid1CellLoaded(c, r, v); };
    VSGrid1->OnRowChanged = [this](int, int r) { VSGrid1RowChanged(r); };
    radice->addWidget(VSGrid1, 1);

    auto* fondo = new QHBoxLayout();
    sbprec = new QToolButton(this);
    sbprec->setText("<<");
    PC = new QLabel("1", this);
    PC->setAlignment(Qt::AlignCenter);
    PC->setMinimumWidth(80);
    sbsucc = new QToolButton(this);
    sbsucc->setText(">>");
    btHelp = new QPushButton("Help", this);
    fondo->addWidget(sbprec);
    fondo->addWidget(PC);
    fondo->addWidget(sbsucc);
    fondo->addStretch(1);
    fondo->addWidget(btHelp);
    radice->addLayout(fondo);
    connect(sbprec, &QToolButton::clicked, this, [this] { sbprecClick(); });
    connect(sbsucc, &QToolButton::clicked, this, [this] { sbsuccClick(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(kAiuto); });
    resize(700, 460);

    // A null indice shows trajectory 0; an index out of range leaves the table empty under "-- /
    // --".
    Aggiorna(indice ? *indice : 0);
    // mostrata_ >= 0 guards the vector index, because Aggiorna sets it to -1 when nothing is
    // shown; only a trajectory with ESITO_OK gets its first arc (row 1, arc 0) highlighted.
    if (mostrata_ >= 0 && RisCM.Traiettorie[static_cast<size_t>(mostrata_)].Esito == ESITO_OK)
        for (GraficaRisultati* g : GraficheAttive()) g->EvidenziaArco(0);
}

TfrmCarTraiettorie::~TfrmCarTraiettorie() { Stacca(); }

void TfrmCarTraiettorie::Stacca()
{
    // Clears the global only while it still points at this window, so a newer window stored there
    // is kept; a repeat call from the destructor after closeEvent does nothing.
    if (frmCarTraiettorie == this) frmCarTraiettorie = nullptr;
}

void TfrmCarTraiettorie::Aggiorna(int n)
{
    const int nt = RisCM.NTraiettorie();
    if (n < 0 || n >= nt) {
        // Nothing to show: no trajectory stored (or none by that index).
        mostrata_ = -1;
        VSGrid1->SetDataRowCount(0);
        VSGrid1->RefreshData();
        PC->setText("-- / --");
        return;
    }
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(n)];
    const IntestazioneTraiettoria h = Intestazione(t, n, Des.TipoAnalisi);
    setWindowTitle(QString::fromStdString(h.titolo));
    mostrata_ = n;
    // The pointers follow caption order, so label i gets text i of the header.
    const std::string* valori[7] = {&h.durata, &h.xmax, &h.curve, &h.lunghezza, &h.velocita, &h.angolo, &h.punto};
    // When h.ok is false, only the first six values are written and the table is emptied; indice_,
    // the page label and the graphics keep their earlier state.
    if (!h.ok) {
        VSGrid1->SetDataRowCount(0);
        VSGrid1->RefreshData();
        for (int i = 0; i < 6; ++i) valore[i]->setText(QString::fromStdString(*valori[i]));
        return;
    }
    caption[1]->setText(QString::fromStdString(h.captionXmax));
    caption[3]->setText(QString::fromStdString(h.captionLunghezza));
    caption[6]->setText(QString::fromStdString(h.captionPunto));
    for (int i = 0; i < 7; ++i) valore[i]->setText(QString::fromStdString(*valori[i]));
    indice_ = n;
    // 1-based display: n = 2 with 10 stored trajectories shows "3 / 10".
    PC->setText(QString("%1 / %2").arg(n + 1).arg(nt));
    VSGrid1->SetDataRowCount(h.righe);
    VSGrid1->RefreshData();
    // Only graphics that are on another trajectory are asked to select n.
    for (GraficaRisultati* g : GraficheAttive())
        if (g->TraiettoriaSelezionata() != n) g->SelezionaTraiettoria(n);
}

void TfrmCarTraiettorie::sbprecClick()
{
    // A negative result means there is no step to take, and the window stays as it is.
    const int n = TraiettoriaPrecedente(indice_, RisCM.NTraiettorie());
    if (n < 0) return;
    indice_ = n;
    VSGrid1->SetCurrentDataRow(1);
    Aggiorna(n);
}

void TfrmCarTraiettorie::sbsuccClick()
{
    const int n = TraiettoriaSuccessiva(indice_, RisCM.NTraiettorie());
    if (n < 0) return;
    indice_ = n;
    VSGrid1->SetCurrentDataRow(1);
    Aggiorna(n);
}

void TfrmCarTraiettorie::VSGrid1CellLoaded(int col, int row, Variante& v)
{
    if (mostrata_ < 0 || mostrata_ >= RisCM.NTraiettorie()) return;
    const std::string s = CellaArco(RisCM.Traiettorie[static_cast<size_t>(mostrata_)], Des.TipoAnalisi, col, row);
    // Column 1 shows the row number itself; the text from CellaArco fills every other column.
    if (col == 1)
        v = row;
    else
        v = s;
}

void TfrmCarTraiettorie::VSGrid1RowChanged(int row)
{
    // Grid rows are 1-based and arcs 0-based, so row 3 highlights arc 2; row 0, or no trajectory
    // shown, does nothing.
    if (row < 1 || mostrata_ < 0) return;
    for (GraficaRisultati* g : GraficheAttive()) g->EvidenziaArco(row - 1);
}

void TfrmCarTraiettorie::closeEvent(QCloseEvent* e)
{
    // Stacca runs first so the global stops pointing at a closing window; then -1, an index no
    // grid row produces, goes to each active graphic.
    Stacca();
    for (GraficaRisultati* g : GraficheAttive()) g->EvidenziaArco(-1);
    e->accept();
}
