#pragma once
// The 2D profile: the slope as a vertical section (x abscissa, y elevation, metres), a ground
// material per segment with a copy of that material's ranges, the profile's rectangle and the
// barriers standing on it.
//
// Segment i runs from point i to point i + 1. The material array and the three range lists
// have one entry per point; the entry of the last point belongs to no segment. "Work area"
// below is the project's extents (Est).

#include "platform/U_BinIO.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "model/U_Barriera.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class cPoligono;
class VS_Dxf;
struct TFont;

class cProfilo {
public:
    LPointR Kn;                        // (min, max) of Kn per segment
    LPointR Kt;                        // (min, max) of Kt per segment
    LPointR Phi;                       // (min, max) of the friction angle per segment, degrees
    std::vector<int32_t> Materiali;    // index into the material table per segment
    cPointR Min;                       // lower-left corner of the profile's rectangle
    cPointR Max;                       // upper-right corner
    std::vector<cBarriera> Barriere;   // the barriers
    cPolilinea Punti;                  // the profile points

    cProfilo() = default;
    // Empty profile whose rectangle is spanned by the two points.
    cProfilo(cPointR a, cPointR b);
    explicit cProfilo(const cPolilinea& pl);

    int NPoint() const { return Punti.NPoint(); }
    int NBarriere() const { return static_cast<int>(Barriere.size()); }

    // Replaces the points: materials and ranges follow the new number of points (new segments
    // take material 0) and the ranges are refreshed.
    cProfilo& operator=(const cPolilinea& pl);
    // Empties points, materials, ranges and barriers; the rectangle stays.
    void DeleteProfilo();
    // Turns a drawn or imported line into the profile, clipped to the work area (with flag set
    // a two-point line first gets its midpoint). 0 when the line does not cross the work area
    // twice (the profile is unchanged).
    int FineInserimento(cPolilinea& linea, int flag);

    // Points.
    int SetPunto(cPointR valore, Lista<int> indici, const int* sw = nullptr);
    int InserisciPunto(cPointR p, double tol);
    void MovePunto(int i, cPointR v);
    int CheckPunto(int i, cPointR prima);
    int DelPunto(int i);

    // Materials.
    void SetCaratteristicheTratto(int materiale, int tratto);
    int SetCaratteristicheTratto(int materiale, Lista<int> tratti, const int* conferma = nullptr);
    // Copies the ranges of every segment's material from the table.
    void AggiornaTratti();

    // The elevation at p's abscissa: 1 when the abscissa lies on the profile (prolonged by
    // 1000 m past its downhill end with estensione set), else 0 (y not to be used). tratto
    // receives the first segment spanning the abscissa. Allocates nothing; a last segment of
    // zero length has no direction and is not prolonged.
    int Ordinata(cPointR p, double& y, int* tratto = nullptr, int estensione = 0) const;
    int OrdinataBarriera(int b, double& y, int* tratto = nullptr) const;

    // Barriers.
    void AddBarriera(const cBarriera& b);
    int DelBarriera(int b);
    int GetBarriera(cPointR p, double* dmax = nullptr) const;
    int DelBarriera(cPointR p, double* dmax = nullptr);
    void ChangePositionBarriere(double dx, Lista<int> indici);
    int CopiaTraslaBarriera(double dx, int move, int n, Lista<int> indici);
    int SetCaratteristicheBarriere(const cBarriera& modello, Lista<int> indici, const int* sw = nullptr);

    // Selection by a window polygon: toggles the indices in sel.
    void SelPuntiPol(const cPoligono* finestra, Lista<int>* sel) const;
    void SelBarrierePol(const cPoligono* finestra, Lista<int>* sel) const;
    void SelMaterialePol(const cPoligono* finestra, Lista<int>* sel) const;

    // Validation before a run.
    int Check() const;
    int CheckBarriere();

    // Points, three range lists, materials, rectangle, barriers. A short or damaged record is
    // refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }

    // Drawing.
    void Disegna(VS_Dxf* d, double s, int selezionato, int fill) const;
    void Filla(VS_Dxf* d, double s, int flag) const;
    void DisegnaTratti(VS_Dxf* d, double s) const;
    void DisegnaTratto(VS_Dxf* d, double s, int tratto, int selezionato) const;
    void DisegnaPunto(VS_Dxf* d, double s, int i, int selezionato) const;
    void DisegnaBarriere(VS_Dxf* d, double s, Lista<int>* sel = nullptr) const;
    void QuotaBarriere(VS_Dxf* d, double s) const;
    void Quota(VS_Dxf* d, double s, TFont* font) const;
    void QuotaMateriali(VS_Dxf* d, double s) const;

    // Index of the barrier held at b in this profile, -1 when it is not one of them.
    int IndiceBarriera(const cBarriera* b) const;

private:
    // The offset line of the coloured segment bands.
    cPolilinea LineaBande() const;
    void DisegnaBanda(VS_Dxf* d, double s, const cPolilinea& offset, int i) const;
};

// Pen and brush in the colour of material i, both solid, the previous ones saved.
void SetColor(VS_Dxf* d, int materiale);
