#pragma once
// Registers every window, dialog and import dialog of the program with the main window, and the
// count of sampling sections its command enabling reads. The application calls it once at
// start-up, after the platform's services; the end-to-end tests call the same function.
void RegistraFinestreProgramma();
