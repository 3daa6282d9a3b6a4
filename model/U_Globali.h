#pragma once
// The project objects that the slope model itself reads: the descriptor, the extents, the
// standard, the analysis and result-graphics options, the report options, the material table,
// the 2D profile and the release positions. Each exists once for the open project. They are
// built with their defaults at program start; resetting and releasing the project as a whole
// belongs to the project-wide operations, not to this unit.
//
// Include the header of a class to use its members; this header only declares the objects.

#include "geometry/U_Lista.h"

#include <cstdint>
#include <vector>

class cDescrittore;
class cDimensioni;
class cNormativa;
class cOpzAnalisi;
class cOpzGraficheOutput;
class cRelazione;
class cMateriale;
class cProfilo;
class cGestionePosizione;
class cProfilo3D;
class cCurvaLivello;
class cOpzModello;
class cPoligoniMateriale;

extern cDescrittore Des;
extern cDimensioni Est;
extern cNormativa Norma;
extern cOpzAnalisi OpzAna;
extern cOpzGraficheOutput OpzGOutput;
// The report options (its drawing list is emptied with the analysis).
extern cRelazione opzrel;
// The material table: Des.NMateriali entries (InitMat fills it with the defaults).
extern std::vector<cMateriale> Mat;
extern cProfilo Profilo;
extern cGestionePosizione gPosMassi;
// The 3D terrain, the contour lines traced on its mesh on request, the model options, the
// material areas, and the flag that asks to drop the mesh at the next change notification.
extern cProfilo3D Profilo3D;
extern Lista<cCurvaLivello> CurveLivPQ;
extern cOpzModello OpzMod;
extern cPoligoniMateriale PolMat;
extern int32_t azzera_mesh;

// Material i of the table, or null when i lies outside it.
const cMateriale* GetMateriale(int i);
