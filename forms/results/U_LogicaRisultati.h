#pragma once
// The cells of the summary, of the values along the profile and of the element result tables,
// without the windows. Rows and columns from 1; everything is read from the results in place
// when it is asked for.

#include "geometry/U_LPointR.h"

#include <string>
#include <vector>

// ------------------------------------------------------------------------ summary
struct SintesiRisultati {
    int traiettorie = 0;
    double distMin = 0.0;
    double distMax = 0.0;
    double vMax = 0.0;  // 2D: the velocity maximum of the profile results; 3D: over the crossed elements
    double hMax = 0.0;
};
SintesiRisultati CalcolaSintesi();

// ------------------------------------------------------------------------ values along the profile
// Columns of the view (2 kinetic energy, 3 height, 5 velocity: four; any other view: two).
int ColonneValNum(int vista);
// Header text (the length unit label is added by the table) and unit kind of column col.
std::string TitoloValNum(int vista, int col);
int UnitaValNum(int vista, int col);
int RigheValNum();
double CellaValNum(int vista, int col, int row);

// ------------------------------------------------------------------------ elements
// Which element each data row shows: all of them, or only those with a recorded passage.
class cMappaElementi {
public:
    void Imposta(bool soloAttraversati);
    int NRighe() const { return static_cast<int>(mappa_.size()); }
    // Element of data row r, -1 outside.
    int Elemento(int r) const;
    // Data row of element e (from 1), 0 when it is not listed.
    int RigaDi(int e) const;
    bool Filtro() const { return filtro_; }

private:
    std::vector<int> mappa_;
    bool filtro_ = false;
};

// Elements that have a result record.
int NElementiRisultati();
// "x=%.2f;  y=%.2f" of the centroid in the user's length unit.
std::string TestoBaricentro(int e);
// Main table of the element results: col 1 e + 1, 3 crossing trajectories, 4 Hmax, 5 Vmax,
// 6 Ecmax, 7 Etmax (col 2 is the text above).
double CellaRisElemento(int col, int e);
// Design values at a level (1 MEL, 0 SEL): col 1 e + 1, 3 crossings, 4 H, 5 V, 6 E.
double CellaElementoFrattile(int livello, int col, int e);

// Summary point of a summary column (2 crossings, 3 height, 4 velocity, 5 kinetic, 6 total).
int PuntoSintesi(int col);
// "(k) value" (element results) or "value(k)" (design values) of point i of a list; empty when
// no element holds a value.
std::string TestoSintesi(const LPointR& lista, int punto, int unita, int decimali, bool valorePrima);
