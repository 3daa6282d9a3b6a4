#pragma once
// Ground materials (ranges of the restitution coefficients and of the friction angle from
// which the engine draws at each impact) and the material areas of a 3D project.

#include "geometry/U_Lista.h"
#include "platform/U_BinIO.h"
#include "geometry/U_PointR.h"
#include "polygons/U_Poligono.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class VS_Dxf;

class cMateriale {
public:
    std::string Nome = "Roccia";   // at most 63 bytes on file
    std::string CampoNome;         // the name field as stored (see vsrec::LeggiTesto)
    int32_t Colore = 0x000080;     // fill colour of its segments and areas
    cPointR Kn{0.4, 0.4};          // (min, max) normal restitution coefficient
    cPointR Kt{0.85, 0.85};        // (min, max) tangential restitution coefficient
    cPointR Phi{35.0, 35.0};       // (min, max) friction angle, degrees

    // The same three ranges (name and colour do not count).
    int operator==(const cMateriale& o) const;
    // Same name, colour and ranges.
    int operator&&(const cMateriale& o) const;

    // 116 bytes: name (64), colour, Kn, Kt, phi.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

inline constexpr int kMaterialeBytes = 116;

// The default material i of a table of n entries.
cMateriale MaterialeDefault(int i, int n);
// Fills the project's material table (Mat) with Des.NMateriali default materials.
void InitMat();

// Material areas: plan polygons, each with an index into the material table. Each polygon's
// selection flag is the selection of its area.
class cPoligoniMateriale {
public:
    std::vector<cPoligono> Poligoni;  // area outlines in plan
    std::vector<int32_t> Materiali;   // one material index per area

    int Count() const { return static_cast<int>(Poligoni.size()); }

    // Appends a copy with material 0.
    void AddPol(const cPoligono& p);
    // Removes area i: 1, or 0 for a bad index.
    int DelPol(int i);
    // Removes the area containing p: 1, or -1 when none.
    int DelPol(cPointR p);
    // The last area whose polygon contains p (outline counts); -1 when none.
    int GetPoligono(cPointR p) const;
    void Delete();
    int Selected() const;
    void SetSelected(int s);
    void ChangePosition(cPointR v, Lista<int> indici);
    // Toggles the selection of every area lying wholly inside the window.
    void SelMaterialePol(const cPoligono* finestra, Lista<int>* sel);
    // Copies (move == 0) or moves the selected areas n times by v; 1 when any was selected.
    int CopiaTraslaMateriale(cPointR v, int n, int move);
    // Gives the listed areas the material; returns how many changed (0 when conferma points
    // to 0).
    int SetMaterialePol(int materiale, Lista<int> indici, const int* conferma = nullptr);

    void Disegna(VS_Dxf* d, double s, int vertici) const;
    void Quota(VS_Dxf* d, double s) const;

    // int32 count, the polygons (the older points-only record up to 20141022), the indices.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};
