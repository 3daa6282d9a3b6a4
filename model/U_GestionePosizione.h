#pragma once
// The release positions of a project: adding, copying, moving, bulk editing, selecting and
// deleting them, the block-consistency check before a run, drawing and the record.

#include "platform/U_BinIO.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "model/U_Posizione.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class cPolilinea;
class cPoligono;
class VS_Dxf;

// Number of switches of the bulk edit (one per editable field).
inline constexpr int kSwitchPosizione = 29;

class cGestionePosizione {
public:
    std::vector<cPosizione> Pos;  // the positions in list order

    int Count() const { return static_cast<int>(Pos.size()); }
    cPosizione& operator[](int i) { return Pos[static_cast<size_t>(i)]; }
    const cPosizione& operator[](int i) const { return Pos[static_cast<size_t>(i)]; }

    // Empties the list.
    void Delete() { Pos.clear(); }

    // Appends a copy; returns the new count.
    int Add(const cPosizione& p);
    // Appends an area from a polyline (made counter-clockwise), every other field zero:
    // inactive, no launches, no block, colour 0. Returns the new count.
    int Add(const cPolilinea& pl);
    // move != 0: moves every listed position by d (an area by the plan vector of d, a grid's
    // start point by d) and returns how many were listed. move == 0: appends n copies of each
    // listed position, the k-th shifted by k d, and returns how many were appended.
    int CopiaTraslaPosizioneMasso(int t, cPoint3D d, int move, int n, Lista<int> indici);

    // Removes position i; a bad index changes nothing.
    void DelPos(int i);
    // Removes the listed positions; returns 1.
    int Delete(Lista<int> indici);

    // First position whose outline contains p (outline counts); -1 when none.
    int Contiene(int t, cPointR p) const;
    int PosizioneArea() const;
    // Area-weighted centroid of the active positions; (0, 0) when there is none.
    cPointR Baricentro(int t) const;
    // Appends to out the positions lying inside sel (an area with all vertices, a grid with
    // its start point).
    void SelPol(int t, const cPoligono* sel, Lista<int>* out) const;
    int GetPunto(int t, cPointR p, double tol) const;
    int GetPoligono(int t, cPointR p) const { return Contiene(t, p); }
    void Contiene(const cPoligono& sel, Lista<int>* out) const { SelPol(0, &sel, out); }

    void ChangePosition(int t, cPointR d, Lista<int>* indici);
    // Splits the side near p of the first area containing p; 1 when done.
    int SpezzaLatoArea(cPointR p, double tol);
    // Copies the switched fields of tmpl into the listed positions (sw: 29 switches); returns
    // the number of fields changed.
    int SetPosizioneMassi(const cPosizione& tmpl, Lista<int> indici, const int* sw);

    // Before a run: the active positions must share one block (weight, then diameter); asks
    // to keep only the heaviest (largest) ones. 0 when the list is empty or the user refuses.
    int Check();
    // Every position against the outline of the area of investigation (3D only; t == 0: 1).
    int Check(int t, const cPoligono& contorno) const;

    void Disegna(VS_Dxf* d, double s, int t, Lista<int>* sel) const;
    void DisegnaContorno(VS_Dxf* d, double s, int t) const;
    void Quota(VS_Dxf* d, double s, int t) const;

    // int32 count, then the position records (full or short). A short or damaged record is
    // refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r, int full);
    [[nodiscard]] bool ReadFromFile(FILE* f, int full) { return LeggiRecord(*this, f, full); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // The start position of project files of 20141022 or older: a short position record and
    // a separate block record, appended as one grid position.
    [[nodiscard]] bool LeggiVecchia(BinReader& r);
    [[nodiscard]] bool ReadVecchiaFromFile(FILE* f)
    {
        BinReader r(f);
        return LeggiVecchia(r);
    }

    // Index of the position held at p in this list, -1 when it is not one of them.
    int Indice(const cPosizione* p) const;
};
