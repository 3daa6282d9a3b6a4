/*
 * Registers a factory that builds the 2D results window and stores it in the global frmGrafica
 * pointer.
 */
#include "graphics/results2d/U_RegistraRisultati2D.h"

#include "graphics/results2d/U_frmGrafica.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreRisultati2D()
{
    RegistraFinestra(IdFinestra::Grafica, [](QWidget* owner) -> QWidget* { return frmGrafica = new TfrmGrafica(owner); });
}
