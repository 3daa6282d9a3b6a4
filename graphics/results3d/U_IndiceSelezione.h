#pragma once
// The terrain elements in groups by plan cells, each group with the 3D box of its elements, so
// that a pick draws under their names only the elements of the groups whose projected box
// covers the picked pixel: on a large terrain the selection pass then handles a few thousand
// elements instead of every one, and finds the same hits in the same order.

#include "geometry/U_Point3D.h"

#include <vector>

class cProfilo3D;

class cIndiceSelezione {
public:
    // Groups the visible elements of the terrain, about perGruppo to a group.
    void Costruisci(const cProfilo3D& terreno, int perGruppo = 256);
    void Invalida() { valido_ = false; }
    bool Valido() const { return valido_; }
    int Gruppi() const { return static_cast<int>(gruppi_.size()); }

    // The elements, in increasing index, of the groups whose box, projected by m (4 x 4,
    // column-major: projection times model view) into the viewport vp (x, y, width, height),
    // comes within margine pixels of the window point (x, y) (y from the bottom). A box partly
    // behind the eye is always taken.
    std::vector<int> Candidati(const double* m, const int* vp, double x, double y, double margine) const;

private:
    struct Gruppo {
        cPoint3D lo{1e300, 1e300, 1e300};
        cPoint3D hi{-1e300, -1e300, -1e300};
        std::vector<int> elementi;
    };
    std::vector<Gruppo> gruppi_;
    bool valido_ = false;
};
