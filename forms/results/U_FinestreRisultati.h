#pragma once
// Registers the result tables and windows with the main window. The application calls it once
// at start-up.

void RegistraFinestreRisultati();
