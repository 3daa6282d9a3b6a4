/*
 * Lists the block release positions of gPosMassi in a read-only VSGrid whose row count Aggiorna
 * sets from gPosMassi.Count() after each addition or deletion. Aggiungi and Modifica run
 * TfrmPosizioneMasso modally on a local cPosizione and write into gPosMassi only when it is
 * accepted; Elimina removes the position of the current row. The context menu passes an
 * Attivazione choice and the current row to AttivaPosizioni. DisegnoElencoPosMassi, the per-item
 * drawing callback, is handed to the highlighting helpers when the grid is built and again when it
 * is destroyed, and to VaiARiga after an addition.
 */
#include "forms/input/U_frmElencoPosMassi.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaPosizioni.h"
#include "forms/input/U_ServiziInput.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSGrid.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// Only the destructor touches this pointer, clearing it if it still refers to the window being
// destroyed; the constructor never assigns it.
TfrmElencoPosMassi* frmElencoPosMassi = nullptr;

namespace {
// Callback shape the highlighting helpers expect: i is a 0-based index into gPosMassi, drawn with
// the analysis type from Des and sel passed through unchanged.
void DisegnoElencoPosMassi(VS_Dxf* d, double s, int i, int sel)
{
    gPosMassi[i].Disegna(d, s, Des.TipoAnalisi, sel);
}
} // namespace

void TfrmElencoPosMassi::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, gPosMassi.Count(), DisegnoElencoPosMassi);
}

TfrmElencoPosMassi::TfrmElencoPosMassi(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Elenco condizioni iniziali massi");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TSTRING, UDIM, 0, 0, 0, "Tipo", taLeft, 80, false);
    Colonna(VSGrid1, 3, TSTRING, LUNG1, 2, 0, 0, "Pi ", taRight, 120, false);
    Colonna(VSGrid1, 4, TSTRING, LUNG1, 2, 0, 0, "Pf ", taRight, 120, false);
    Colonna(VSGrid1, 5, TSTRING, UDIM, 2, 0, 0, "Vi [m/s]", taRight, 120, false);
    Colonna(VSGrid1, 6, TSTRING, UDIM, 2, 0, 0, "Vf [m/s]", taRight, 120, false);
    Colonna(VSGrid1, 7, TINT, UDIM, 0, 0, 1e9, "nd", taRight, 60, false);
    FontTabella(VSGrid1);
    // Grid rows are 1-based and gPosMassi is 0-based, so row 3 shows gPosMassi[2]. sfondo_ is a
    // member, so the address handed to SetDataCol stays valid after the lambda returns; it is
    // overwritten for each row loaded.
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        if (col == 1 && row >= 1 && row <= gPosMassi.Count()) {
            sfondo_ = gPosMassi[row - 1].Colore;
            VSGrid1->SetDataCol(col, row, v, &sfondo_);
            return;
        }
        v = CellaPosizione(col, row);
    };
    SuDoppioClic(VSGrid1, [this] { Modifica(); });

    PopupMenu1 = new QMenu(this);
    const std::pair<const char*, Attivazione> voci[] = {
        {"Attiva tutti", Attivazione::Tutte},
        {"Disattiva tutti", Attivazione::Nessuna},
        {"Attiva/Disattiva posizione corrente", Attivazione::Corrente},
        {"Attiva posizioni con diametro masso uguale alla posizione corrente", Attivazione::StessoDiametro},
        {"Attiva posizioni con massa del masso uguale alla posizione corrente", Attivazione::StessoPeso}};
    for (const auto& [testo, a] : voci) {
        // Structured bindings cannot be captured by a lambda before C++20, hence the plain copy;
        // each action keeps its own choice, while the current row is read only when the action
        // fires.
        const Attivazione scelta = a;
        PopupMenu1->addAction(testo, this, [this, scelta] {
            AttivaPosizioni(scelta, VSGrid1->CurrentDataRow());
            VSGrid1->RefreshData();
        });
    }
    VSGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VSGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(VSGrid1->mapToGlobal(p)); });

    btAggiungi = new QPushButton("Aggiungi", this);
    btElimina = new QPushButton("Elimina", this);
    btModifica = new QPushButton("Modifica", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] { Aggiungi(); });
    connect(btElimina, &QPushButton::clicked, this, [this] { Elimina(); });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(37); });
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {btAggiungi, btElimina, btModifica}) b->addWidget(x);
    b->addStretch();
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(b);
    resize(720, 240);
    // Aggiorna sizes the grid before the highlighting is connected; the count is passed as a
    // lambda, so it is read from gPosMassi whenever the helper calls it rather than fixed here.
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return gPosMassi.Count(); }, DisegnoVoce(DisegnoElencoPosMassi));
}

TfrmElencoPosMassi::~TfrmElencoPosMassi()
{
    // Uses the same drawing callback as the constructor, with the count at the moment of
    // destruction.
    TogliEvidenza(VSGrid1, gPosMassi.Count(), DisegnoVoce(DisegnoElencoPosMassi));
    if (frmElencoPosMassi == this) frmElencoPosMassi = nullptr;
}

void TfrmElencoPosMassi::Aggiorna()
{
    VSGrid1->SetDataRowCount(gPosMassi.Count());
    VSGrid1->RefreshData();
}

void TfrmElencoPosMassi::Aggiungi()
{
    // A plane analysis with no profile points gets only the message, and no editor is opened.
    if (Des.IsAnalisiPiana() && Profilo.NPoint() == 0) {
        VSShowMessage("Occorre definire prima il profilo!");
        return;
    }
    cPosizione p;
    {
        // The editor gets 1 here and 0 in Modifica; the inner block destroys the dialog before
        // gPosMassi is touched, and any result other than Accepted leaves the list unchanged.
        TfrmPosizioneMasso d(this, p, 1, nullptr);
        if (EseguiModale(d) != QDialog::Accepted) return;
    }
    gPosMassi.Add(p);
    Aggiorna();
    // The new position is the last one, so its 1-based row equals the new count: with 3 positions
    // before, row 4 becomes current.
    VaiARiga(VSGrid1, gPosMassi.Count(), gPosMassi.Count(), DisegnoElencoPosMassi);
    VSGrid1->RefreshData();
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

void TfrmElencoPosMassi::Modifica()
{
    // CurrentDataRow is 1-based; a row of 0, or any row past the end, gives an index outside the
    // list and the method does nothing.
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= gPosMassi.Count()) return;
    cPosizione copia = gPosMassi[i];
    {
        TfrmPosizioneMasso d(this, copia, 0, nullptr);
        if (EseguiModale(d) != QDialog::Accepted) return;
    }
    cPosizione& stored = gPosMassi[i];
    // The colour is written back on every acceptance and only triggers a redraw. Because it is
    // copied first, a colour difference can no longer make the comparison below differ, so
    // NOTIFY_ADDITION and the full replacement happen only when some other part of the position
    // changed.
    stored.Colore = copia.Colore;
    NotificaMain(NOTIFY_REDRAW);
    VSGrid1->RefreshData();
    if (copia != stored) {
        stored = copia;
        VSGrid1->RefreshData();
        NotificaMain(NOTIFY_ADDITION);
    }
}

void TfrmElencoPosMassi::Elimina()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= gPosMassi.Count()) return;
    // DelPos takes the 0-based index; Aggiorna then shrinks the grid by one row.
    gPosMassi.DelPos(i);
    Aggiorna();
    NotificaMain(NOTIFY_MODEL_CHANGE);
}
