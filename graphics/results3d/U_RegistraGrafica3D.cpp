/*
 * Registers a factory for the 3D results window, which stores each new instance in the global
 * frmGraficaGL, and then registers the trajectory windows.
 */
#include "graphics/results3d/U_RegistraGrafica3D.h"

#include "forms/results/U_RegistraFinestreTraiettorie.h"
#include "graphics/results3d/U_frmGraficaGL.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreGrafica3D()
{
    RegistraFinestra(IdFinestra::GraficaGL, [](QWidget* owner) -> QWidget* { return frmGraficaGL = new TfrmGraficaGL(owner); });
    RegistraFinestreTraiettorie();
}
