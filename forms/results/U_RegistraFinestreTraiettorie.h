#pragma once
// Registers the trajectory windows (trajectory characteristics, trajectory outcomes) with the main window.
void RegistraFinestreTraiettorie();
