/*
 * A read-only table of the 2D profile's barriers. Column 1 shows the row number on the barrier's
 * colour, and the other cells come from CellaBarriera. Aggiungi, Modifica and a double click open
 * TfrmBarriera without switches on a local copy, and the profile changes only on confirmation.
 * After a change the table is resized and the main window is notified. The drawing highlight of
 * the current row's barrier is attached in the constructor and removed in the destructor.
 */
#include "forms/input/U_frmElencoBarriere.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaBarriere.h"
#include "forms/input/U_ServiziInput.h"
#include "forms/input/U_frmBarriera.h"
#include "model/U_Barriera.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmElencoBarriere* frmElencoBarriere = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;

// Shows the editor on the copy; true on confirmation.
bool Modifica(QWidget* owner, cBarriera& copia)
{
    // A null flag means a single barrier: the editor's check boxes are hidden.
    TfrmBarriera d(owner, copia, nullptr);
    return EseguiModale(d) == QDialog::Accepted;
}
} // namespace

namespace {
void DisegnoElencoBarriere(VS_Dxf* d, double s, int i, int sel)
{
    // i is zero-based and is used directly as the index into Barriere.
    Profilo.Barriere[static_cast<size_t>(i)].Disegna(d, s, sel);
}
} // namespace

void TfrmElencoBarriere::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, Profilo.NBarriere(), DisegnoElencoBarriere);
}

TfrmElencoBarriere::TfrmElencoBarriere(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Elenco Barriere");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -1e9, 1e9, "X ", taRight, 80, false);
    Colonna(VSGrid1, 3, TDOUBLE, UDIM, 2, -1e9, 1e9, "A [°]", taRight, 80, false);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, -1e9, 1e9, "H ", taRight, 80, false);
    Colonna(VSGrid1, 5, TDOUBLE, UDIM, 2, -1e9, 1e9, "Rmel [kJ]", taRight, 80, false);
    Colonna(VSGrid1, 6, TDOUBLE, UDIM, 2, -1e9, 1e9, "Rsel [kJ]", taRight, 80, false);
    Colonna(VSGrid1, 7, TDOUBLE, UDIM, 3, -1e9, 1e9, "Kr", taRight, 80, false);
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 9, kMarrone, fsBold}, -1);
    VSGrid1->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        if (col == 1 && row >= 1 && row <= Profilo.NBarriere()) {
            // sfondo_ is a member, so the pointer handed to SetDataCol stays valid after the
            // lambda returns; it holds the colour of the last row loaded.
            sfondo_ = Profilo.Barriere[static_cast<size_t>(row - 1)].Colore;
            VSGrid1->SetDataCol(col, row, v, &sfondo_);
            return;
        }
        // All other cells, including out-of-range rows, come from CellaBarriera.
        v = CellaBarriera(col, row);
    };
    // Runs after the click has moved the current row, so the clicked barrier is the one edited.
    SuDoppioClic(VSGrid1, [this] { Modifica(); });

    btAggiungi = new QPushButton("Aggiungi", this);
    btModifica = new QPushButton("Modifica", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] { Aggiungi(); });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btElimina, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(39); });
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {btAggiungi, btModifica, btElimina}) b->addWidget(x);
    b->addStretch();
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(b);
    resize(610, 240);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return Profilo.NBarriere(); }, DisegnoVoce(DisegnoElencoBarriere));
}

TfrmElencoBarriere::~TfrmElencoBarriere()
{
    // The highlight is removed before the window goes away.
    TogliEvidenza(VSGrid1, Profilo.NBarriere(), DisegnoVoce(DisegnoElencoBarriere));
    if (frmElencoBarriere == this) frmElencoBarriere = nullptr;
}

void TfrmElencoBarriere::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo.NBarriere());
    VSGrid1->RefreshData();
}

void TfrmElencoBarriere::Aggiungi()
{
    // A barrier needs a profile: with no points, the add is refused with a message.
    if (Profilo.NPoint() == 0) {
        VSShowMessage("Occorre definire prima il profilo!");
        return;
    }
    cBarriera b;
    // The :: qualifier selects the namespace helper rather than the member Modifica.
    if (!::Modifica(this, b)) return;
    Profilo.AddBarriera(b);
    Aggiorna();
    // Moves to the new last row and highlights its barrier.
    VaiARiga(VSGrid1, Profilo.NBarriere(), Profilo.NBarriere(), DisegnoElencoBarriere);
    VSGrid1->RefreshData();
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

void TfrmElencoBarriere::Modifica()
{
    // Rows count from 1; with no valid current row, nothing happens.
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= Profilo.NBarriere()) return;
    cBarriera& stored = Profilo.Barriere[static_cast<size_t>(i)];
    cBarriera copia = stored;
    // Nothing is stored or announced when the editor is cancelled or the copy equals the stored
    // barrier.
    if (!::Modifica(this, copia) || copia.StessiValori(stored)) return;
    stored = copia;
    Aggiorna();
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

void TfrmElencoBarriere::Elimina()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= Profilo.NBarriere()) return;
    // DelBarriera takes the zero-based index; the row count is then reduced before the main window
    // is told.
    Profilo.DelBarriera(i);
    Aggiorna();
    NotificaMain(NOTIFY_MODEL_CHANGE);
}
