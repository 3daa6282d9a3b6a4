#pragma once
// Registers the result tables and windows with the main window. The application calls it once
// at start-up.

void RegistraFinestreRisultati();

// After a change message: with the analysis discarded every result and detail window closes;
// otherwise the tables re-read their counts. The windows that the main window does not keep
// (detail windows, the design values, the values along the profile, tables opened from the 2D
// results window) are reached through their own pointers.
void AggiornaFinestreRisultati();
