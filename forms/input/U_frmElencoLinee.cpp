/*
 * Implements the two generic forms of the header. The list delegates every action on its lines
 * (count, draw, columns, add, edit, delete, import) to the function pointers of an ElencoLinee,
 * and refreshes by resetting the grid's row count from conta() and reloading. The highlight of the
 * current row on the graphic input window is connected after the first refresh and removed by the
 * destructor. The point editor edits a cPolilinea in place through the shared vertex helpers. It
 * can show an elevation row above its table, which in the several-lines case is the only part left
 * editable.
 */
#include "forms/input/U_frmElencoLinee.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Aiuto.h"
#include "platform/U_SceltaFile.h"
#include "polygons/U_Polilinea.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Puts the given buttons side by side in a new horizontal layout, which the caller adds to its own
// layout.
QHBoxLayout* Bottoni(std::initializer_list<QPushButton*> l)
{
    auto* b = new QHBoxLayout;
    for (QPushButton* x : l) b->addWidget(x);
    return b;
}
} // namespace

// ================================================================ the list of the lines

TfrmElencoLinee::TfrmElencoLinee(QWidget* owner, const ElencoLinee& tipo) : QWidget(owner, kFlagTabella), tipo_(tipo)
{
    setWindowTitle(tipo_.titolo);
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    // Column 1 is the row number common to every list; tipo_.colonne then declares the columns
    // from 2 on and binds their cells.
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    tipo_.colonne(VSGrid1);
    FontTabella(VSGrid1);
    SuDoppioClic(VSGrid1, [this] { Modifica(); });
    btAggiungi = new QPushButton("Aggiungi", this);
    btModifica = new QPushButton("Modifica", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    btImporta = new QPushButton("Importa da file TXT", this);
    QFont grassetto = btImporta->font();
    grassetto.setBold(true);
    btImporta->setFont(grassetto);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        // aggiungi returns 0 when nothing was added, and then the table is not refreshed.
        if (!tipo_.aggiungi(this)) return;
        Aggiorna();
        if (!tipo_.nuovaCorrente) return;
        // With nuovaCorrente the added line, the last one, becomes the current row: with 4 lines
        // after the add, row 4 of 4, passing the list's draw function.
        VaiARiga(VSGrid1, tipo_.conta(), tipo_.conta(), tipo_.disegna);
        VSGrid1->RefreshData();
    });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        // elimina gets the 1-based current row; the table is refreshed only when it reports a
        // removal.
        if (tipo_.elimina(VSGrid1->CurrentDataRow())) Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [this] { ApplicationHelpContext(tipo_.aiuto); });
    connect(btImporta, &QPushButton::clicked, this, [this] {
        OpzioniSceltaFile opz;
        opz.titolo = tipo_.titoloImportazione;
        opz.filtro = "Files TXT (*.txt)|*.txt";
        // Only an existing .txt file can be chosen; cancelling the chooser returns before any
        // import.
        opz.deveEsistere = true;
        std::string file;
        if (!ScegliFileDaAprire(opz, file)) return;
        if (tipo_.importa(file)) Aggiorna();
    });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(Bottoni({btAggiungi, btModifica, btElimina, btHelp}));
    lay->addWidget(btImporta);
    resize(330, 300);
    Aggiorna();
    // The highlight is connected only after the first Aggiorna has set the row count.
    CollegaEvidenza(VSGrid1, tipo_.conta, DisegnoVoce(tipo_.disegna));
}

// Undoes the CollegaEvidenza of the constructor with the same draw function and the current count.
TfrmElencoLinee::~TfrmElencoLinee() { TogliEvidenza(VSGrid1, tipo_.conta(), DisegnoVoce(tipo_.disegna)); }

void TfrmElencoLinee::Aggiorna()
{
    // With primaCorrente every refresh moves to row 1 before the row count is reset.
    if (tipo_.primaCorrente) VaiARiga(VSGrid1, 1, tipo_.conta(), tipo_.disegna);
    // The count is read from conta() at every refresh, so lines added, removed or imported show up
    // here.
    VSGrid1->SetDataRowCount(tipo_.conta());
    VSGrid1->RefreshData();
}

void TfrmElencoLinee::Modifica()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= tipo_.conta()) return;
    tipo_.modifica(this, i);
    Aggiorna();
}

// ================================================================ the point editor of a line

TfrmPuntiLinea::TfrmPuntiLinea(QWidget* owner, const std::string& titolo, cPolilinea& linea, double* quota,
                               int* applica, const EditorLinea& tipo)
    : QDialog(owner, kFlagDialogo), linea_(linea)
{
    setWindowTitle(QString::fromStdString(titolo));
    QHBoxLayout* testa = nullptr;
    // The elevation row exists only when quota is given; otherwise Check and EditZ stay null,
    // which later code tests.
    if (quota != nullptr) {
        testa = new QHBoxLayout;
        Check = new TVSCheck(this);
        auto* etichetta = new QLabel("Quota z", this);
        auto* unita = new QLabel(this);
        EditZ = NuovoEdit(this, LUNG1, 2, -9999999, 9999999, unita);
        // EditZ is bound to *quota, so the elevation is edited in the caller's variable.
        EditZ->SetVar(quota);
        testa->addWidget(Check);
        testa->addWidget(etichetta);
        testa->addWidget(EditZ);
        testa->addWidget(unita);
        testa->addStretch();
    }
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "X ", taRight, 80, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Y ", taRight, 80, true);
    if (tipo.lunghezze) Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 80, false);
    FontTabella(VSGrid1);
    const int colonne = tipo.lunghezze ? 4 : 3;
    VSGrid1->OnCellLoaded = [this, colonne](int col, int row, Variante& v) {
        // colonne is 4 with the L column and 3 without; any further column gets an empty value.
        v = col <= colonne ? CellaVerticeCurva(linea_, col, row) : Variante();
    };
    const bool lunghezze = tipo.lunghezze;
    VSGrid1->OnEndCellEdit = [this, lunghezze](int col, int row, const std::string&) {
        double v = 0.0;
        VSGrid1->GetDataCol(col, v);
        ModificaVertice(linea_, col, row, v);
        // With the L column the whole grid is reloaded, so the lengths follow the changed vertex.
        if (lunghezze) VSGrid1->RefreshData();
    };
    btAggiungi = new QPushButton("Aggiungi", this);
    btInserisci = new QPushButton("Inserisci", this);
    btElimina = new QPushButton("Elimina", this);
    btOk = new QPushButton("Ok", this);
    btHelp = new QPushButton("Help", this);
    btOk->setDefault(true);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        AggiungiVertice(linea_, 2.0);
        Aggiorna();
    });
    const bool inMezzo = tipo.inserisciInMezzo;
    connect(btInserisci, &QPushButton::clicked, this, [this, inMezzo] {
        // With inserisciInMezzo the new vertex goes at the current row; otherwise "Inserisci"
        // appends just as "Aggiungi" does.
        if (inMezzo) InserisciVertice(linea_, VSGrid1->CurrentDataRow(), 2.0);
        else AggiungiVertice(linea_, 2.0);
        Aggiorna();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaVertice(linea_, VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btOk, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    const int aiuto = tipo.aiuto;
    connect(btHelp, &QPushButton::clicked, this, [aiuto] { ApplicationHelpContext(aiuto); });
    auto* lay = new QVBoxLayout(this);
    if (testa != nullptr) lay->addLayout(testa);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(Bottoni({btAggiungi, btInserisci, btElimina}));
    auto* fondo = Bottoni({btOk, btHelp});
    // The leading stretch pushes Ok and Help to the right edge.
    fondo->insertStretch(0);
    lay->addLayout(fondo);
    // With an apply flag the editor sets only the common elevation of several lines: the table and
    // the vertex buttons are disabled, and EditZ is enabled only while *applica is nonzero,
    // rechecked on each click. Without the flag the check is hidden.
    if (Check != nullptr && applica != nullptr) {
        Check->SetVar(applica);
        Check->OnClick = [this, applica] { EditZ->SetEnabled(*applica != 0); };
        EditZ->SetEnabled(*applica != 0);
        VSGrid1->setEnabled(false);
        for (QPushButton* b : {btAggiungi, btInserisci, btElimina}) b->setEnabled(false);
    } else if (Check != nullptr) {
        Check->hide();
    }
    resize(tipo.larghezza, tipo.altezza);
    Aggiorna();
    // The vertex of the current row marked red, the previous one black.
    CollegaEvidenza(
        VSGrid1, [this] { return linea_.NPoint(); },
        [this, quota](VS_Dxf* d, double s, int i, int sel) {
            // The mark size is half of 0.5% of the drawing's width: an extent of 0 to 1000 in x
            // gives 2.5. Marks are drawn at *quota, or at 0 without an elevation.
            linea_.SegnaVertice(d, s, (Est.Max.x - Est.Min.x) * 0.005 * 0.5, i, sel, quota != nullptr ? *quota : 0.0);
        },
        false);
}

void TfrmPuntiLinea::Aggiorna()
{
    // The rows follow the polyline's vertex count, read again at every refresh.
    VSGrid1->SetDataRowCount(linea_.NPoint());
    VSGrid1->RefreshData();
}
