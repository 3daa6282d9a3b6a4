#pragma once
// GrigliaLati: the sides of a set of outlines stored in the cells of a uniform grid that their
// padded boxes overlap. A segment query looks only at the sides in the cells that the segment's
// padded corridor meets and answers what a test against every side answers: whether the
// segment crosses (IntersezioneSegmenti code 3) a side that has neither of its ends as an end.

#include "geometry/U_PointR.h"
#include "polygons/U_Poligono.h"

#include <cstdint>
#include <vector>

class GrigliaLati {
public:
    struct Lato {
        cPointR a;
        cPointR b;
    };

    explicit GrigliaLati(const std::vector<const cPoligono*>& contorni);

    // Whether the segment p-q crosses (code 3) a side that has neither p nor q as an end.
    bool Attraversa(cPointR p, cPointR q) const;

private:
    std::vector<Lato> lati;
    std::vector<std::vector<int>> celle;
    mutable std::vector<uint32_t> visto;
    mutable uint32_t turno = 0;
    cPointR origine;
    double cx = 1.0;
    double cy = 1.0;
    double margine = 0.0;
    int nx = 1;
    int ny = 1;

    int Col(double x) const { return Indice((x - origine.x) / cx, nx); }
    int Riga(double y) const { return Indice((y - origine.y) / cy, ny); }
    // The cell of coordinate v (in cells), clamped to 0..n-1 before any conversion.
    static int Indice(double v, int n);
    size_t Cella(int i, int j) const { return static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i); }
};
