#pragma once
// Registers the 3D results window for "Grafica 3D", with the trajectory windows it opens.
void RegistraFinestreGrafica3D();
