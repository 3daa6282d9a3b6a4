#pragma once
// Registers the graphic input window with the main window; called once at start-up.
void RegistraFinestreInputGrafico();
