#pragma once
// Cerchio: a full circle or a circular arc in the plane. The circular sampling sections are built
// with it (circles about a point crossed with the terrain outline, the stretches between
// crossings turned into polygons); it also crosses lines, segments and polylines, measures
// lengths and sector areas, draws itself with an optional arrow and dimensions, and has a
// 60-byte record.
//
// Angles are radians counter-clockwise from +x. The polar angle of a point is measured about the
// centre in [0, 2 pi). An arc runs counter-clockwise from P1 to P2; its sweep is the difference
// of their polar angles plus 2 pi when that is below -0.000005, so an arc whose ends coincide
// has sweep 0. Only the directions of the ends are used: nothing puts them on the circle.
//
// Constructions that have no centre (three collinear points, a zero subtended angle) leave the
// missing-point centre (1e20, 1e20); Valido() tells them apart and the callers check it.
//
// Record (little-endian, 60 bytes): int32 arco, then float64 centro.x, centro.y, P1.x, P1.y,
// P2.x, P2.y, raggio.

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class cPoligono;
class cPolilinea;
class VS_Dxf;

class Cerchio {
public:
    int32_t arco = 0;    // 0 full circle, non-zero arc
    cPointR centro;
    cPointR P1;          // start of the arc (or a point the circle was built from)
    cPointR P2;          // end of the arc
    double raggio = 0.0;

    Cerchio() = default;
    Cerchio(cPointR c, double r) : centro(c), raggio(r) {}
    // Arc from a to b about the centre c, radius |a - c|; the double is not read.
    Cerchio(cPointR a, cPointR b, cPointR c, double);
    // Arc of centre c and radius r between two angles (degrees unless inRadians), the smaller
    // first; a span of a full turn or more is a full circle.
    Cerchio(cPointR c, double r, double a1, double a2, int inRadians);
    // Full circle through three points (P1 = a, P2 = b).
    Cerchio(cPointR a, cPointR b, cPointR c);
    // Arc from a to b that subtends the angle at its centre (left of a->b for a positive angle
    // below pi).
    Cerchio(cPointR a, cPointR b, double angle);
    // Full circle on the segment as diameter.
    explicit Cerchio(const cSegmento& s);

    // 1 when the circle has a centre and a finite radius.
    int Valido() const;

    cPointR& Centro() { return centro; }
    double& CX() { return centro.x; }
    double& CY() { return centro.y; }
    double& Radius() { return raggio; }
    // P2 for a non-zero index, P1 for 0.
    cPointR& PP(int i) { return i != 0 ? P2 : P1; }

    Cerchio& operator+=(cPointR v);
    // Exactly the same centre and radius, and for an arc the same ends.
    int operator==(const Cerchio& o) const;
    // Inside or on the circle (within 1e-9); strictly inside; on the circle. Arcs are tested as
    // their full circle.
    int operator>=(cPointR p) const;
    int operator>(cPointR p) const;
    int operator||(cPointR p) const;

    // ------------------------------------------------------------ measures
    // Polar angle of p about the centre, in [0, 2 pi).
    double Angolo(cPointR p) const;
    // Sweep of the arc (2 pi for a full circle).
    double Ampiezza() const;
    double Length() const;
    // Full circle: pi r^2, centroid (the centre) and first moments into the outputs given. Arc:
    // the sector's area, its centroid and first moments.
    double Area(cPointR* c = nullptr, cPointR* m = nullptr) const;
    // Sorts the n points by polar angle, ascending.
    void OrdinaPunti(int n, cPointR* p) const;

    // ------------------------------------------------------------ points and polygons
    // Points of the circle (n) or of the arc (n + 1, from P1's direction to P2's), as the polygon
    // keeps them: a point within 1e-6 of the first one is not kept.
    std::vector<cPointR> PuntiPoligono(int n) const;
    // The polygon through those points. Defined with the polygons.
    cPoligono Poligono(int n) const;
    // The region bounded by the arc and by the polygon's outline from P2 back to P1; empty for
    // a full circle, for two vertices or fewer, and when the outline walk cannot reach P1
    // (reported). Defined with the polygons.
    cPoligono PoligonoMisto(const cPoligono& pol, int n) const;
    // n points strictly between the directions of a and b (the difference of their angles split
    // into n + 1 steps), into out (room for n); with an angle the steps split that angle from a.
    void PuntiArco(cPointR* out, int n, cPointR a, cPointR b) const;
    void PuntiArco(cPointR* out, int n, cPointR a, cPointR b, double angle) const;
    // The inner points, with a first and b last unless innerOnly.
    LPointR PuntiArco(int n, cPointR a, cPointR b, int innerOnly) const;

    // ------------------------------------------------------------ crossings (arcs as circles)
    // With the infinite line through a and b: none, or two points in ascending x (y on a
    // vertical line), coincident for a tangent.
    std::vector<cPointR> Intersezione(cPointR a, cPointR b, int& n) const;
    // With the closed segment: 0, 1 or 2 points.
    std::vector<cPointR> Intersezione(const cSegmento& s, int& n) const;
    // With every side of the polygon, each point once (1e-6); sides (when given) receives the
    // side of each point; with a direction the points are sorted by x then y (y then x for a
    // vertical direction). Defined with the polygons.
    std::vector<cPointR> Intersezione(const cPoligono& pol, int& n, const cPointR* dir = nullptr,
                                      Lista<int>* sides = nullptr) const;
    std::vector<cPointR> Intersezione(const cPolilinea& pl, int& n, const cPointR* dir = nullptr) const;

    // ------------------------------------------------------------ drawing
    void Disegna(VS_Dxf* d, double scale) const;
    // With an arrowhead of 0.05 |a - b| (nothing below 0.01): at the start when atStart, at the
    // end otherwise.
    void DisegnaOrientato(VS_Dxf* d, double scale, cPointR a, cPointR b, int atStart) const;
    // The same with the flag the other way: the arrow at the end when atEnd is 1.
    void DisegnaOrientatoNew(VS_Dxf* d, double scale, cPointR a, cPointR b, int atEnd) const;
    // Texts of the radius (with its line), the centre and the arc's ends; the canvas's text
    // alignment and font are restored afterwards.
    void Quota(VS_Dxf* d, double scale, int radiusText, int centreText, int startText, int endText) const;

    // ------------------------------------------------------------ record
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // A short record is refused (false) and the circle left unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }

private:
    // The points of the circle or arc before the polygon's closing rule.
    std::vector<cPointR> PuntiGenerati(int n) const;
    void DisegnaFreccia(VS_Dxf* d, double scale, cPointR a, cPointR b, bool allaFine) const;
};
