#pragma once
// The dialogs of the terrain imports, installed for the import commands: the reading step of an
// elevation grid and the choices of a DXF import. The application calls this once at start-up.

void InstallaDialoghiImportazione();
