#pragma once
// The open project: one global object of each kind, built with its defaults at program start,
// and the operations over the project as a whole: the reset to an empty 2D project
// (InitDati), the release of its entities (FreeDati) and the length-unit factors of the
// terrain text files (FCLunghezze).
//
// Include the header of a class to use its members; this header only declares the objects.

#include "geometry/U_Lista.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class cDescrittore;
class cDimensioni;
class cNormativa;
class cOpzAnalisi;
class cOpzCampionatura;
class cOpzModello;
class cOpzGraficheInput;
class cOpzGraficheOutput;
class cRelazione;
class cMateriale;
class cPoligoniMateriale;
class cProfilo;
class cGestionePosizione;
class cProfilo3D;
class cCurvaLivello;
struct cDatiGenerali;
struct FONT_DISEGNO;
struct DIDASCALIA;

// The project status record.
struct cStatoProgetto {
    int32_t Modificato = 0;   // the project has changes not yet saved
    double Scala = 100.0;     // drawing factor: logical units per metre
    double Riserva = 0.0;
    std::string Tag;          // at most 16 characters

    // Modified flag 0, drawing factor 100, the other fields cleared.
    void Azzera() { *this = cStatoProgetto(); }
};

// Number of show flags of the graphic input drawing, and of drawing-font records.
inline constexpr int kNumeroOpzVis = 8;
inline constexpr int kNumeroOpzFont = 25;

extern cStatoProgetto status;
extern cDescrittore Des;
extern cDimensioni Est;
extern cNormativa Norma;
extern cOpzAnalisi OpzAna;
extern cOpzCampionatura OpzCamp;
// The report options (its drawing list is emptied with the analysis).
extern cRelazione opzrel;
extern cOpzModello OpzMod;
// Show flags of the graphic input drawing: spot heights, contour lines, constraint lines,
// release positions, barriers, material areas, 3D faces, generated contour lines. Not stored.
extern int32_t OpzVis[kNumeroOpzVis];
// The 3D terrain model.
extern cProfilo3D Profilo3D;
extern cProfilo Profilo;
extern cGestionePosizione gPosMassi;
extern cPoligoniMateriale PolMat;
extern cOpzGraficheInput OpzGInput;
extern cOpzGraficheOutput OpzGOutput;
// Captions of the 2D results drawing and of the graphic input drawing.
extern Lista<DIDASCALIA> LDidascalia;
extern Lista<DIDASCALIA> LDida;
// The material table: Des.NMateriali entries (InitMat fills it with the defaults).
extern std::vector<cMateriale> Mat;
// The general data of the project heading; a new project keeps those of the previous one.
extern cDatiGenerali Gen;
// Drawing fonts: views 0 to 9 of the results drawing, then (from 15) the input phases 0 to 9.
// All zero at program start; not reset by a new project.
extern std::array<FONT_DISEGNO, kNumeroOpzFont> OpzFont;
// The contour lines traced on the terrain mesh on request.
extern Lista<cCurvaLivello> CurveLivPQ;
// Set when the terrain mesh must be dropped at the next change notification.
extern int32_t azzera_mesh;

// Material i of the table, or null when i lies outside it.
const cMateriale* GetMateriale(int i);

// Resets the project to an empty 2D project with the eight default materials. The standard,
// the report options, the show flags, the general data and the drawing fonts stay; the
// entities are emptied beforehand with FreeDati.
void InitDati();
// Releases the project's entities (profile, terrain model, generated contour lines, material
// areas, release positions, drawing layers); the material table too when conMateriali is
// non-zero. Whoever points into them is told first (AvvisaSostituzione).
void FreeDati(int conMateriali);
// The factor from a length unit ("M", "CM", "MM", "YRD", "FT", "INCH", any letter case) to
// metres; 0.0 for an unknown name.
double FCLunghezze(const std::string& nome);
