#pragma once
// The fixed test scene of the drawing surface and helpers shared by the drawing tests.

#include "drawing/U_Dxf.h"

#include <filesystem>
#include <functional>
#include <string>

// Resets the module globals of the surface and of its helpers (saved pen and brush, face
// sorting) and builds the default layer table.
void AzzeraGlobaliDisegno();

// Lines (one through LineTo), a closed polygon, a circle from Ellipse, an arc, a text on the
// TITOLI layer, a selected polyline (red) on layer 6, and a white line (the null pen).
void DisegnaScena(VS_Dxf& d);

// The whole file as bytes.
std::string LeggiFile(const std::filesystem::path& p);

// A file name in a fresh temporary folder of the test (and of this process).
std::filesystem::path FileTemporaneo(const std::string& nome);

// Draws with a surface over a recording canvas while Uscita is 'uscita' and a DXF file is open,
// closes the file and returns its path.
std::filesystem::path ScriviFileDxf(const std::function<void(VS_Dxf&)>& disegna, int uscita = 2);

// The same, returning the ENTITIES section's content (between its opening and the end records).
std::string Entita(const std::function<void(VS_Dxf&)>& disegna, int uscita = 2);

// Runs the ezdxf reader (check_dxf.py) on a file and returns what it printed.
std::string LettoreEzdxf(const std::string& file);
