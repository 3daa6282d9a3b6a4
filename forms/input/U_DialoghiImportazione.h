#pragma once
// The dialogs of the terrain imports, installed for the import commands: the reading step of an
// elevation grid and the choices of a DXF import; the DXF import itself is registered with the
// main window's command. The application calls this once at start-up.

void InstallaDialoghiImportazione();
