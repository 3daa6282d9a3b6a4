/*
 * Calls each subsystem's registration in turn and keeps no state of its own. The section count is
 * registered as a callback, so command enabling reads the current sampling-section count at each
 * check, not the count at start-up.
 */
#include "app/U_RegistraFinestre.h"

#include "app/U_frmMain.h"
#include "forms/input/U_DialoghiImportazione.h"
#include "forms/input/U_FinestreInput.h"
#include "forms/results/U_FinestreRisultati.h"
#include "graphics/input/U_RegistraInputGrafico.h"
#include "graphics/layout/U_ComandiImpaginatore.h"
#include "graphics/results2d/U_RegistraRisultati2D.h"
#include "graphics/results3d/U_RegistraGrafica3D.h"
#include "report/qt/U_FinestreRelazione.h"
#include "simulation/U_RisSezCampionatura.h"

void RegistraFinestreProgramma()
{
    RegistraContaSezioni([] { return SezCamp.NPoint(); });
    InstallaDialoghiImportazione();
    RegistraFinestreInput();
    RegistraFinestreRisultati2D();
    RegistraFinestreGrafica3D();
    RegistraImpaginatore();
    RegistraDialoghiRelazione();
    RegistraFinestreRisultati();
    RegistraFinestreInputGrafico();
}
