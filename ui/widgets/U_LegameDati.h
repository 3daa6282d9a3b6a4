#pragma once
// Windows whose controls point into the project's entities (a mesh node's coordinates, the
// vertices of a contour line, ...). Before the model releases or replaces those entities, every
// window registered on them lets go of its controls' variables (a value being typed is dropped,
// never written into the storage that goes) and closes.

#include "model/U_AvvisoDati.h"

class QWidget;

// Registers w until it is destroyed. A window on the mesh goes when the mesh is dropped or
// rebuilt and when the whole project goes; a window on the project only with the project.
void LegaAiDati(QWidget* w, DatiSostituiti legame);
