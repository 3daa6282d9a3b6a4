#pragma once
// Registers the input forms of a project with the main window: the tables of the profile, its
// segments, the materials, the 2D barriers and the release positions; of a 3D terrain the spot
// heights, the entered and generated contour lines, the constraint lines, the 3D barriers, the
// material areas and the elements; and the standard, analysis, model and sampling-section option
// dialogs. The application calls it once at start-up.

void RegistraFinestreInput();
