/*
 * Shows the slope materials of Mat in a table: a name, six Kn, Kt and Phi columns, and a button
 * column with the material's color. Cells are loaded through CellaMateriale and typed values
 * written back through ModificaMateriale. The button opens a color chooser whose choice goes to
 * ColoreMateriale. "Aggiungi" appends a material, and every refresh takes the row count from
 * Mat.size().
 */
#include "forms/input/U_frmElencoMateriali.h"

#include "forms/input/U_LogicaMateriali.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_VSGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmElencoMateriali* frmElencoMateriali = nullptr;

TfrmElencoMateriali::TfrmElencoMateriali(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Elenco materiali pendio");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 0, 0, 1e9, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TSTRING, UDIM, 0, 0, 0, "Descrizione", taLeft, 180, true);
    const char* titoli[] = {"Kn - min", "Kn / max", "Kt - min", "Kt / max", "Phi - min [°]", "Phi / max [°]"};
    for (int c = 3; c <= 8; ++c)
        Colonna(VSGrid1, c, TDOUBLE, UDIM, c <= 6 ? 3 : 2, 0, 100, titoli[c - 3], taRight, c <= 6 ? 60 : 80, true);
    Colonna(VSGrid1, 9, TSTRING, UDIM, 0, 0, 0, "Colore", taRight, 60, true);
    VSGrid1->SetTipoCol(9, ctButton);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        if (col == 9) {
            const cMateriale* m = GetMateriale(row - 1);
            if (!m) return;
            sfondo_ = m->Colore;
            // The color is copied into the member sfondo_, whose address goes to SetDataCol as the
            // cell's background with an empty text. With no material for the row the value stays
            // unset.
            VSGrid1->SetDataCol(col, std::string(), v, &sfondo_);
            return;
        }
        v = CellaMateriale(col, row);
    };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        std::string nome;
        double valore = 0.0;
        // Column 2 is read as text and the others as numbers; the value not read stays empty or 0.
        if (col == 2)
            VSGrid1->GetDataCol(col, nome);
        else
            VSGrid1->GetDataCol(col, valore);
        ModificaMateriale(col, row, nome, valore);
        VSGrid1->RefreshData();
    };
    VSGrid1->OnButtonClick = [this](int col, int row, Variante&) {
        const cMateriale* m = GetMateriale(row - 1);
        // Only the color column of an existing material opens the chooser; the grid reloads even
        // when the choice is cancelled.
        if (col != 9 || !m) return;
        TColor c = m->Colore;
        if (ScegliColore(this, c)) ColoreMateriale(row, c);
        VSGrid1->RefreshData();
    };

    btAggiungi = new QPushButton("Aggiungi", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        AggiungiMateriale();
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(25); });
    auto* b = new QHBoxLayout;
    b->addWidget(btAggiungi);
    b->addStretch();
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(b);
    resize(770, 260);
    Aggiorna();
}

TfrmElencoMateriali::~TfrmElencoMateriali()
{
    if (frmElencoMateriali == this) frmElencoMateriali = nullptr;
}

void TfrmElencoMateriali::Aggiorna()
{
    VSGrid1->SetDataRowCount(static_cast<int>(Mat.size()));
    VSGrid1->RefreshData();
}
