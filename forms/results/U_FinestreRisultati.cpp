#include "forms/results/U_FinestreRisultati.h"

#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmRisultati.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmRisBarriere3D.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreRisultati()
{
    RegistraFinestra(IdFinestra::ResBarriere, [](QWidget* o) { return new TfrmResBarriere(o); });
    RegistraFinestra(IdFinestra::Risultati, [](QWidget* o) { return new TfrmRisultati(o); });
    RegistraFinestra(IdFinestra::ResElementi, [](QWidget* o) { return new TfrmResElementi(o); });
    RegistraFinestra(IdFinestra::ResElementiFrattile, [](QWidget* o) { return new TfrmResElementiFrattile(o); });
    RegistraFinestra(IdFinestra::SezCampionatura, [](QWidget* o) { return new TfrmSezCampionatura(o); });
    RegistraFinestra(IdFinestra::SezCampionaturaFrattile,
                     [](QWidget* o) { return new TfrmSezCampionaturaFrattile(o); });
    RegistraFinestra(IdFinestra::RisBarriere3D, [](QWidget* o) { return new TfrmRisBarriere3D(o); });
}
