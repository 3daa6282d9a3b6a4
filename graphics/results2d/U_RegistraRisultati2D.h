#pragma once
// Registers the 2D results window ("Grafica") with the main window.
void RegistraFinestreRisultati2D();
