#include "forms/results/U_RegistraFinestreTraiettorie.h"

#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmErroriTraiett.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreTraiettorie()
{
    RegistraFinestra(IdFinestra::CarTraiettorie, [](QWidget* owner) -> QWidget* {
        // One instance, whoever opened it; the main window opens it on trajectory 0.
        static const int primo = 0;
        return IstanzaUnica(frmCarTraiettorie, owner, &primo);
    });
    RegistraFinestra(IdFinestra::ErroriTraiett, [](QWidget* owner) -> QWidget* {
        return IstanzaUnica(frmErroriTraiett, owner);
    });
}
