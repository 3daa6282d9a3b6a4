/*
 * Defines the design-values element window purely as a model passed to TfrmTabellaElementi, which
 * builds and fills it. The global pointer tracks the open instance, and the destructor clears it
 * only while it still points to this window.
 */
#include "forms/results/U_frmResElementiFrattile.h"

#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

TfrmResElementiFrattile* frmResElementiFrattile = nullptr;

namespace {
// This model has the same shape as the statistics model, but it has one summary row, no
// total-energy column and a narrower Nm column. Its third field is true, where the statistics
// model's is false.
const ModelloElementi kValoriProgetto = {
    "Risultati elementi (valori di progetto)",
    64,
    true,
    {{TINT, UDIM, 0, "n°", "", taCenter, 50},
     {TSTRING, LUNG1, 2, "G ", "Baricentro elemento", taLeft, 140},
     {TINT, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 50},
     {TDOUBLE, LUNG1, 2, "H ", "Altezza", taRight, 90},
     {TDOUBLE, UDIM, 2, "V [m/s]", "Velocità", taRight, 90},
     {TDOUBLE, UDIM, 2, "E [kJ]", "Energia cinetica", taRight, 90}},
    {{TSTRING, UDIM, 0, "", "", taLeft, 190},
     {TSTRING, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 50},
     {TSTRING, LUNG1, 2, "H ", "Altezza", taRight, 90},
     {TSTRING, UDIM, 2, "V [m/s]", "Velocità", taRight, 90},
     {TSTRING, UDIM, 0, "E [kJ]", "Energia cinetica", taRight, 90}},
    {"MASSIMI"},
    QSize(620, 520),
};
} // namespace

TfrmResElementiFrattile::TfrmResElementiFrattile(QWidget* owner) : TfrmTabellaElementi(owner, kValoriProgetto) {}

TfrmResElementiFrattile::~TfrmResElementiFrattile()
{
    if (frmResElementiFrattile == this) frmResElementiFrattile = nullptr;
}
