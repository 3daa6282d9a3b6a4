#pragma once
// The project objects that the slope model itself reads: the descriptor, the extents, the
// standard, the analysis and result-graphics options, the report options, the material table,
// the 2D profile and the release positions. Each exists once for the open project. They are
// built with their defaults at program start; resetting and releasing the project as a whole
// belongs to the project-wide operations, not to this unit.
//
// Include the header of a class to use its members; this header only declares the objects.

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

// Material i of the table, or null when i lies outside it.
const cMateriale* GetMateriale(int i);
