#pragma once
// What the menu commands of the main window change in the project, apart from their windows:
// the extents applied to the 2D profile, the change of the analysis type, the contour lines
// rebuilt after the model options. Headless, so that the effects are tested without windows.

// After the extents changed: an empty 2D profile becomes the profile spanning the extents;
// otherwise the profile's rectangle takes the extents and its line, lengthened at both ends by
// the width of the extents (xmax - xmin), is clipped to them. A 3D project is not touched.
void ApplicaEstensioni();

// True when switching to the analysis type nuovo discards entered data: the reset empties the
// profile and its barriers, the terrain model (spot heights, contour and constraint lines,
// faces, 3D barriers), the release positions and the material areas, whatever the new type.
bool CambioTipoPerdeDati(int nuovo);
// Releases the project's entities (materials kept) and resets it to an empty project of the
// analysis type nuovo.
void ReimpostaPerTipo(int nuovo);

// Rebuilds the elaborated polyline of every entered contour line from its input polyline: its
// spline with the model's spline option, else an exact copy. Shows its progress on the main
// meter when one is registered. Returns the number of contour lines.
int RicostruisciCurveLivello();
