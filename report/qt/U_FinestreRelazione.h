#pragma once
// Registers the report dialogs ("Genera relazione" and "Formato") with the main window.
void RegistraDialoghiRelazione();
