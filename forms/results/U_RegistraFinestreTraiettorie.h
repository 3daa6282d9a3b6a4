#pragma once
// Registers the trajectory windows (trajectory characteristics) with the main window.
void RegistraFinestreTraiettorie();
