/*
 * Defines the element results window entirely as data. kRisultati supplies the title, the
 * per-element columns, the string columns of the summary grid, the three summary row labels and
 * the starting size, and TfrmTabellaElementi builds and fills the window from this model. The
 * global pointer refers to the open instance.
 */
#include "forms/results/U_frmResElementi.h"

#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

TfrmResElementi* frmResElementi = nullptr;

namespace {
const ModelloElementi kRisultati = {
    "Risultati elementi",
    63,
    false,
    {{TINT, UDIM, 0, "n°", "", taCenter, 50},
     {TSTRING, LUNG1, 2, "G ", "Baricentro elemento", taLeft, 140},
     {TINT, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 80},
     {TDOUBLE, LUNG1, 2, "Hmax ", "Altezza massima", taRight, 100},
     {TDOUBLE, UDIM, 2, "Vmax [m/s]", "Velocità massima", taRight, 100},
     {TDOUBLE, UDIM, 2, "Ecmax [kJ]", "Energia cinetica massima", taRight, 100},
     {TDOUBLE, UDIM, 2, "Etmax [kJ]", "Energia totale massima", taRight, 100}},
    {{TSTRING, UDIM, 0, "", "", taLeft, 190},
     {TSTRING, UDIM, 0, "Nm", "Numero traiettorie che lo attraversano", taRight, 80},
     {TSTRING, LUNG1, 2, "Hmax ", "Altezza massima", taRight, 100},
     {TSTRING, UDIM, 2, "Vmax [m/s]", "Velocità massima", taRight, 100},
     {TSTRING, UDIM, 0, "Ecmax [kJ]", "Energia cinetica massima", taRight, 100},
     {TSTRING, UDIM, 0, "Etmax [kJ]", "Energia totale massima", taRight, 100}},
    {"MASSIMI", "MEDI", "SCARTO"},
    QSize(720, 480),
};
} // namespace

TfrmResElementi::TfrmResElementi(QWidget* owner) : TfrmTabellaElementi(owner, kRisultati) {}

TfrmResElementi::~TfrmResElementi()
{
    // The pointer is compared before it is cleared, so destroying a window that is no longer
    // registered leaves a newer instance's pointer untouched.
    if (frmResElementi == this) frmResElementi = nullptr;
}
