/*
 * A table window over a cLogicaProfilo that owns the profile data and its mode; the widget only
 * forwards grid edits and button presses to it. After each change, Ricarica asks the logic for its
 * mode, row count and which buttons apply, then refreshes the grid. The logic's state is drawn on
 * the open graphic input window, when there is one. Closing is refused while the logic's
 * PuoChiudere says no.
 */
#include "forms/input/U_frmProfilo.h"

#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "platform/U_Aiuto.h"
#include "platform/U_SceltaFile.h"
#include "ui/widgets/U_ServiziGrafici.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmProfilo* frmProfilo = nullptr;

TfrmProfilo::TfrmProfilo(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Profilo");

    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -100000, 100000, "X ", taRight, 80, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -100000, 100000, "Y ", taRight, 80, true);
    FontTabella(VSGrid1);
    // Column 1 shows the row number; the other columns take their value from logica_.Valore.
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        v = col == 1 ? Variante(row) : Variante(logica_.Valore(col, row));
    };
    // The current vertex marked on the graphic input window.
    VSGrid1->OnRowChanged = [](int prima, int dopo) {
        ServiziInputGrafico* finestra = ServizioInputGrafico();
        // Rows are 1-based and vertices 0-based, so moving from row 3 to row 4 calls
        // SegnaVertice(2, 3, 0, 1). Nothing is sent when both rows are 0 or less, or when no
        // graphic window is open.
        if ((prima > 0 || dopo > 0) && finestra != nullptr) finestra->SegnaVertice(prima - 1, dopo - 1, 0, 1);
    };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        // v is seeded from the stored value before GetDataCol fills it, then handed to
        // logica_.Modifica.
        double v = logica_.Valore(col, row);
        VSGrid1->GetDataCol(col, v);
        logica_.Modifica(col, row, v);
        VSGrid1->RefreshData();
        // The line is redrawn only in the mode where Modifica() returns 0, the same test Ricarica
        // uses.
        if (logica_.Modifica() == 0) DisegnaPoli();
    };

    btAggiungi = new QPushButton("Aggiungi", this);
    btInserisci = new QPushButton("Inserisci", this);
    btElimina = new QPushButton("Elimina", this);
    btImporta = new QPushButton("Importa da file TXT", this);
    QFont grassetto = btImporta->font();
    grassetto.setBold(true);
    btImporta->setFont(grassetto);
    btChiudi = new QPushButton("Chiudi profilo", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        logica_.Aggiungi();
        Ricarica();
    });
    connect(btInserisci, &QPushButton::clicked, this, [this] {
        const int r = logica_.Inserisci(VSGrid1->CurrentDataRow());
        Ricarica();
        // Inserisci returns the new row; the cursor moves there only for a positive row, after the
        // reload has resized the grid.
        if (r > 0) VSGrid1->SetCurrentDataRow(r);
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        logica_.Elimina(VSGrid1->CurrentDataRow());
        Ricarica();
    });
    connect(btImporta, &QPushButton::clicked, this, [this] { Importa(); });
    connect(btChiudi, &QPushButton::clicked, this, [this] {
        logica_.ChiudiProfilo();
        Ricarica();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(31); });

    auto* bottoni = new QVBoxLayout;
    for (QPushButton* b : {btAggiungi, btInserisci, btElimina, btImporta, btChiudi, btHelp})
        bottoni->addWidget(b);
    bottoni->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(bottoni);
    resize(420, 320);
    Ricarica();
}

TfrmProfilo::~TfrmProfilo()
{
    if (frmProfilo == this) frmProfilo = nullptr;
}

void TfrmProfilo::Ricarica()
{
    // The mode is refreshed first, because the row count and both button states below are read
    // from the logic afterwards.
    logica_.AggiornaModo();
    VSGrid1->SetDataRowCount(logica_.Righe());
    VSGrid1->RefreshData();
    btAggiungi->setEnabled(logica_.AggiungiAbilitato());
    btChiudi->setEnabled(logica_.ChiudiAbilitato());
    if (logica_.Modifica() == 0) DisegnaPoli();
}

void TfrmProfilo::DisegnaPoli()
{
    ServiziInputGrafico* finestra = ServizioInputGrafico();
    if (finestra == nullptr) return;
    // The scale is read once, outside the drawing callback, and the callback captures it by
    // reference.
    const double s = status.Scala;
    finestra->Evidenzia([&](VS_Dxf* d) { logica_.Poli.Disegna(d, s); });
}

// Public entry for callers outside the window; it does a full Ricarica.
void TfrmProfilo::Aggiorna() { Ricarica(); }

void TfrmProfilo::Importa()
{
    OpzioniSceltaFile opz;
    opz.titolo = "Importazione profilo";
    opz.filtro = "Files TXT (*.txt)|*.txt";
    opz.deveEsistere = true;
    std::string file;
    if (!ScegliFileDaAprire(opz, file)) return;
    // A cancelled chooser returns above, leaving the profile unchanged.
    logica_.Importa(file);
    Ricarica();
}

void TfrmProfilo::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the window open.
    if (!logica_.PuoChiudere()) {
        e->ignore();
        return;
    }
    e->accept();
}
