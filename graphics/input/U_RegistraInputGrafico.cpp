/*
 * Registers the factory that builds the graphic input window and stores it in frmInputGrafico.
 */
#include "graphics/input/U_RegistraInputGrafico.h"

#include "graphics/input/U_frmInputGrafico.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreInputGrafico()
{
    RegistraFinestra(IdFinestra::InputGrafico, [](QWidget* owner) -> QWidget* { return frmInputGrafico = new TfrmInputGrafico(owner); });
}
