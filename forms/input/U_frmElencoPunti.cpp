/*
 * Edits the points of Profilo3D in a VSGrid whose rows follow Profilo3D.Punti. Cells are read
 * through CellaPunto and edited through ModificaPunto. The buttons call the terrain helpers
 * AggiungiPunto, InserisciPunto, EliminaPunto, EliminaPuntiViciniTerreno and ImportaPunti, and
 * each then calls Aggiorna so that the row count matches the new point count. TfrmTolleranza is a
 * small modal dialog whose single edit is bound to a caller's double; here it supplies the minimum
 * distance for removing near points.
 */
#include "forms/input/U_frmElencoPunti.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_SceltaFile.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// frmElencoPunti is only cleared, by the destructor, and never assigned in this file;
// frmTolleranza is set by each TfrmTolleranza for as long as it exists.
TfrmElencoPunti* frmElencoPunti = nullptr;
TfrmTolleranza* frmTolleranza = nullptr;

namespace {
// Drawing callback for the highlighting helpers; i is the point index passed on to
// Profilo3D.DisegnaPunto.
void DisegnoElencoPunti(VS_Dxf* d, double s, int i, int sel)
{
    Profilo3D.DisegnaPunto(d, s, i, sel);
}
} // namespace

void TfrmElencoPunti::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, Profilo3D.Punti.count, DisegnoElencoPunti);
}

TfrmElencoPunti::TfrmElencoPunti(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Punti Piano");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -100000, 100000, "X ", taRight, 80, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -100000, 100000, "Y ", taRight, 80, true);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, -100000, 100000, "Z ", taRight, 80, true);
    FontTabella(VSGrid1);
    // Every cell, the number column included, comes from CellaPunto.
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaPunto(col, row); };
    // The edited text is ignored: GetDataCol reads the cell back as a double, and that value goes
    // with its column and row to ModificaPunto.
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        double v = 0.0;
        VSGrid1->GetDataCol(col, v);
        ModificaPunto(col, row, v);
    };

    btAdd = new QPushButton("Aggiungi", this);
    btIns = new QPushButton("Inserisci", this);
    btDel = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    Button1 = new QPushButton("Elimina punti a distanza inferiore a ...", this);
    btImporta = new QPushButton("Importa da file TXT/DTM", this);
    QFont grassetto = btImporta->font();
    grassetto.setBold(true);
    btImporta->setFont(grassetto);
    connect(btAdd, &QPushButton::clicked, this, [this] {
        // AggiungiPunto returns the row to select; Aggiorna grows the grid first, so that row
        // exists when VaiARiga moves to it.
        const int r = AggiungiPunto();
        Aggiorna();
        VaiARiga(VSGrid1, r, Profilo3D.Punti.count, DisegnoElencoPunti);
        VSGrid1->RefreshData();
    });
    connect(btIns, &QPushButton::clicked, this, [this] {
        // A result of 0 or less means there is no row to move to, but the grid is still resized
        // and refreshed.
        const int r = InserisciPunto(VSGrid1->CurrentDataRow());
        Aggiorna();
        if (r > 0) VaiARiga(VSGrid1, r, Profilo3D.Punti.count, DisegnoElencoPunti);
        VSGrid1->RefreshData();
    });
    connect(btDel, &QPushButton::clicked, this, [this] {
        // The current row goes to EliminaPunto without any range check here.
        EliminaPunto(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(32); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // 0.05 is the value shown when the dialog opens. The dialog edits d in place, and the
        // removal runs only if Accetta was pressed.
        double d = 0.05;
        {
            TfrmTolleranza t(this, &d);
            if (EseguiModale(t) != QDialog::Accepted) return;
        }
        EliminaPuntiViciniTerreno(d, MeterPrincipale(this));
        Aggiorna();
    });
    connect(btImporta, &QPushButton::clicked, this, [this] {
        OpzioniSceltaFile opz;
        opz.titolo = "Importazione piano quotato";
        // Description and pattern pairs separated by "|", giving a TXT choice and an ASC choice.
        opz.filtro = "Files TXT (*.txt)|*.txt|Files DTM (*.asc)|*.asc";
        opz.deveEsistere = true;
        std::string file;
        if (!ScegliFileDaAprire(opz, file)) return;
        // Aggiorna follows because the import can change the number of points.
        ImportaPunti(file);
        Aggiorna();
    });
    auto* riga = new QHBoxLayout;
    for (QPushButton* b : {btAdd, btIns, btDel, btHelp}) riga->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(riga);
    lay->addWidget(Button1);
    lay->addWidget(btImporta);
    resize(327, 394);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return Profilo3D.Punti.count; }, DisegnoVoce(DisegnoElencoPunti));
}

TfrmElencoPunti::~TfrmElencoPunti()
{
    TogliEvidenza(VSGrid1, Profilo3D.Punti.count, DisegnoVoce(DisegnoElencoPunti));
    if (frmElencoPunti == this) frmElencoPunti = nullptr;
}

void TfrmElencoPunti::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.Punti.count);
    VSGrid1->RefreshData();
}

TfrmTolleranza::TfrmTolleranza(QWidget* owner, double* distanza) : QDialog(owner, kFlagDialogo)
{
    // Registers the dialog globally; the destructor clears the pointer only while it still refers
    // to this dialog.
    frmTolleranza = this;
    setWindowTitle("Eliminazione punti vicini");
    auto* etichetta = new QLabel("Distanza minima punti", this);
    auto* unita = new QLabel(this);
    // Range 0 to 100 with 2 decimals in LUNG1 units; the empty unita label is handed to NuovoEdit
    // and placed after the edit.
    VSEdit1 = NuovoEdit(this, LUNG1, 2, 0, 100, unita);
    VSEdit1->SetVar(distanza);
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, [this] {
        // GetValueForm runs only on Accetta, before the dialog closes; Annulla rejects without it.
        GetValueForm(this);
        accept();
    });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* g = new QGridLayout(this);
    g->addWidget(etichetta, 0, 0);
    g->addWidget(VSEdit1, 0, 1);
    g->addWidget(unita, 0, 2);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btAccetta);
    b->addWidget(btAnnulla);
    g->addLayout(b, 1, 0, 1, 3);
    resize(288, 71);
}

TfrmTolleranza::~TfrmTolleranza()
{
    if (frmTolleranza == this) frmTolleranza = nullptr;
}
