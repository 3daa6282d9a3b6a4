#pragma once
// The DXF import: a drawing becomes a new project. The choices (the record IMPORTDXF, edited in
// the type dialog) say how surfaces are drawn, the scale, which kinds of object to read and the
// layer of each. The 2D driver reads a slope profile and boulder start areas; the 3D driver
// reads spot heights, contour lines, constraint lines, start areas, barriers, material areas and
// 3D faces and moves them so that their lower-left corner lies at the origin.
//
// The drivers fill a cDatiDXF and leave the project alone; SostituisciProgettoDXF then puts the
// data in place of the project, only when the drawing gave usable data.

#include "geometry/U_Lista.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "polygons/U_Polilinea.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The layers of the import choices, in the order of the dialog's rows.
enum LayerDXF : int {
    kLayerProfilo,
    kLayerPunti,
    kLayerCurveLivello,
    kLayerLineeVincolo,
    kLayerPosizioni,
    kLayerBarriere,
    kLayerPoligoniMateriale,
    kLayerFacce3D,
    kNumeroLayerDXF
};

// The choices of a DXF import.
struct IMPORTDXF {
    int32_t Tipo = 0;                 // 1 surfaces drawn as single LINE entities, else polylines
    double Scala = 1.0;               // metres per drawing unit
    int32_t Punti = 0;                // import spot heights (3D)
    int32_t CurveLivello = 0;         // contour lines (3D)
    int32_t LineeVincolo = 0;         // constraint lines (3D)
    int32_t Posizioni = 0;            // boulder start areas (2D and 3D)
    int32_t Barriere = 0;             // 3D barriers
    int32_t PoligoniMateriale = 0;    // material areas (3D)
    int32_t Facce3D = 0;              // 3D faces
    std::array<std::string, kNumeroLayerDXF> Layer;   // indexed by LayerDXF
};

// The last choices, kept while the program runs.
extern IMPORTDXF importdxf;

// The first of the drawing's layer names in every layer field (nothing changes without names):
// the choice of a dialog whose combos the user leaves alone.
void ScegliPrimoLayer(IMPORTDXF& imp, const std::vector<std::string>& nomi);

// What a drawing gives, before it becomes the project.
struct cDatiDXF {
    cPolilinea Profilo;               // 2D: the slope profile
    cProfilo3D Terreno;               // 3D: spot heights, contour and constraint lines, barriers, faces
    cGestionePosizione Posizioni;     // start areas
    cPoligoniMateriale PolMat;        // material areas

    // Nothing usable: no profile of two points or more (2D), no spot heights, contour lines or
    // faces (3D).
    bool Vuoto(int tipoAnalisi) const;
};

// The drivers: false when the drawing cannot be read or is damaged (dati is then to be thrown
// away). Only polylines of two points or more become objects.
[[nodiscard]] bool ImportaProfiloPianoDXF(const std::string& file, const std::string& versione, IMPORTDXF imp, cDatiDXF& dati);
[[nodiscard]] bool ImportaProfiloSpazialeDXF(const std::string& file, const std::string& versione, IMPORTDXF imp, cDatiDXF& dati);

// Empties the project (FreeDati, InitDati; a 3D import keeps the spline option of the model),
// sets the analysis type and puts the data in; the contour lines' elaborated polylines are
// rebuilt and the extents fitted. The data are taken over.
void SostituisciProgettoDXF(cDatiDXF& dati, int tipoAnalisi);
