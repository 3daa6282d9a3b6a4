#include "forms/results/U_FinestreRisultati.h"

#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmRisBarriere3D.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreRisultati()
{
    RegistraFinestra(IdFinestra::ResBarriere, [](QWidget* o) { return new TfrmResBarriere(o); });
    RegistraFinestra(IdFinestra::RisBarriere3D, [](QWidget* o) { return new TfrmRisBarriere3D(o); });
}
