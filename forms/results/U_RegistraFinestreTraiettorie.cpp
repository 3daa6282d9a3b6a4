#include "forms/results/U_RegistraFinestreTraiettorie.h"

#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmErroriTraiett.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreTraiettorie()
{
    RegistraFinestra(IdFinestra::CarTraiettorie, [](QWidget* owner) -> QWidget* {
        // One instance, whoever opened it; the main window opens it on trajectory 0.
        if (frmCarTraiettorie) return frmCarTraiettorie;
        static const int primo = 0;
        return new TfrmCarTraiettorie(owner, &primo);
    });
    RegistraFinestra(IdFinestra::ErroriTraiett, [](QWidget* owner) -> QWidget* {
        if (frmErroriTraiett) return frmErroriTraiett;
        return new TfrmErroriTraiett(owner);
    });
}
