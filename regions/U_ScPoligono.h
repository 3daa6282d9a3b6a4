#pragma once
// cScPoligono: a polygon that splits itself into pieces fit for a quadrilateral-dominant mesh.
//
// Two services:
// - one split step towards a target piece size (Scomponi with a size): an outline of three real
//   sides becomes three quadrilaterals through its centroid and side midpoints, one of four real
//   sides loses a corner triangle, any other is cut in two along the best-scoring chord between
//   two vertices, with points laid on the chord about the target size apart;
// - convex decomposition of a concave polygon (ScomposizioneConcavo).
//
// The outline is counter-clockwise as cPoligono keeps it. Real corners are the vertices whose
// interior angle differs from a straight angle by 40 degrees or more. The cached measures describe
// the polygon at construction or at the last assignment; the split steps do not refresh them.
// The chord score uses seven process-wide weights (GetParms / SetParms), each 1 at start.

#include "polygons/U_Poligono.h"

#include <vector>

class GrigliaLati;

class cScPoligono : public cPoligono {
public:
    double angoloMin = 0.0;      // smallest interior angle
    double angoloMax = 0.0;      // largest interior angle, straight vertices left out
    double area = 0.0;           // signed area
    double perimetro = 0.0;
    double dimensione = 0.0;     // target side length of the pieces
    // The kind of the last split step (Scomponi with a size): the Divisione values.
    enum class Divisione { Nessuna, Pizzico, Triangolo, Quadrilatero, Corda, CordaRipiego };
    Divisione ultimaDivisione = Divisione::Nessuna;
    double angoliRetti = 0.0;    // 1 when every vertex is a right angle within one degree
    cPointR baricentro;

    // Empty polygon with a target size.
    explicit cScPoligono(double dimensione);
    // Copy of the polygon with its measures; target size 0.
    explicit cScPoligono(const cPoligono& p);
    cScPoligono(const cScPoligono& o) = default;
    cScPoligono& operator=(const cScPoligono& o) = default;
    // Copies the polygon and recomputes its measures (the target size stays).
    cScPoligono& operator=(const cPoligono& p);

    // ------------------------------------------------------------ corners and sides
    // The real corners in vertex order into angoli; returns their count: 3 for a 3-vertex
    // polygon; for 3 or 4 corners the count when the sides pass CheckLati, else minus the count,
    // and 0 for 4 corners with an interior angle below 45 degrees; any other count as it is.
    int DefineLati(std::vector<int>& angoli) const;
    // 1 when the outline between consecutive corners makes acceptable real sides.
    int CheckLati(const std::vector<int>& angoli, int k) const;
    // The corner count of DefineLati; for 3 or 4 corners the area and perimeter of the polygon of
    // the corners alone into *a and *p when both are given.
    int IsPoligonoSemplice(double* a, double* p) const;
    // Outline length from vertex a forward to vertex b (0 when a = b).
    double LengthTratto(int a, int b) const;
    // Point at fraction t of the outline from vertex a forward to vertex b.
    cPointR PuntoTratto(int a, int b, double t) const;

    // ------------------------------------------------------------ chords
    // Angle score of the chord i-j (lower is better).
    double FAngle(int i, int j) const;
    // Bisection score of the chord i-j.
    double FAngleBisettrice(int i, int j) const;
    // Score of the cut i-j into the pieces of the vertex lists l1[0..n1-1] and l2[0..n2-1]; lower
    // is better, 1e20 for a rejected cut.
    double QualitaScomposizione(int i, int j, int n1, const int* l1, int n2, const int* l2) const;
    // 1 when the chord i-j (interior angles ai and aj at its ends) is admissible.
    int CheckPunti(int i, int j, double ai, double aj) const;
    // The two pieces of the cut i-j, with points on the chord about the target size apart.
    void InserisciRettaSuddivisione(int i, int j, cPoligono* p1, cPoligono* p2) const;
    // The chord of the general split as (i, j), i < j: the best admissible chord, else the
    // fallback chord; (-1, -1) when the polygon has no chord inside it.
    TPoint CercaCorda() const;
    // The best admissible chord; (-1, -1) when none. The plain search over every pair of
    // vertices, each checked against the whole outline and scored by building its pieces.
    TPoint CercaCordaAmmessa() const;
    // The same chord as CercaCordaAmmessa, found by bounding each pair's score from prefix sums
    // and scoring in full only the pairs whose bound does not exceed the best score.
    TPoint CercaCordaIndicizzata() const;
    // Fallback when no chord is admissible: of the chords that run strictly inside the polygon
    // from vertex to vertex, the one that leaves the widest smallest angle at its two ends (the
    // first in (i, j) order on a tie). (-1, -1) when there is none (fewer than four vertices).
    TPoint CordaRipiego() const;
    // At the first point the outline passes more than once, in an order whose turns there
    // overlap: the outline with its loops through the point in the order of their directions
    // (one polygon), or the parts that only touch at the point (two or more). Empty when the
    // outline needs no such change.
    std::vector<cPoligono> Passaggi() const;
    // The first chords (at most massimo) of the same order.
    std::vector<TPoint> CordeRipiego(int massimo = 8) const;
    // The smallest of the four angles the chord i-j leaves at its ends (ai, aj the interior
    // angles there); negative when the chord leaves an end outside the polygon.
    double AperturaCorda(int i, int j, double ai, double aj) const;
    // 1 when the chord i-j runs strictly inside the polygon: it leaves both ends inside their
    // angles and neither crosses nor touches any other side or vertex.
    int CordaInterna(int i, int j, double ai, double aj) const;
    // 1 when q lies inside this polygon: a positive area, no angle of zero, its vertices and the
    // middles of its sides inside or on the outline, and no side crossing the outline.
    int PezzoInterno(const cPoligono& q) const;
    // 1 when the filled pieces (two at least) lie inside this polygon and their areas add up to
    // its area: they cover it exactly.
    int Ricopre(const std::vector<const cPoligono*>& pezzi) const;

    // ------------------------------------------------------------ split steps
    // Triangle (three real corners) into three quadrilaterals; returns 1.
    int ScomponiTriangolo(cPoligono* p1, cPoligono* p2, cPoligono* p3);
    // Quadrilateral (corners in angoli) into a corner triangle and the rest; p3 is not touched.
    // Returns 1.
    int ScomponiQuadrilatero(cPoligono* p1, cPoligono* p2, cPoligono* p3,
                             const std::vector<int>& angoli);
    // One split step with the target size; the kind of split shows in which pieces are filled
    // (none when the polygon has no chord inside it, or when its only chords would leave a
    // corner under one degree, sharper than any corner it has). A corner split whose pieces do
    // not cover the polygon (a reflex vertex between the corners) and an admissible chord that
    // leaves a piece of no area give way to a chord split, by the fallback chord when needed.
    // Returns 1.
    int Scomponi(double dimensione, cPoligono* p1, cPoligono* p2, cPoligono* p3);
    // Sets the target size and inserts on the long sides the feet of the concave vertices.
    void ProiettaConcavita(double dimensione);

    // ------------------------------------------------------------ convex decomposition
    // Two pieces: a convex one cut off at a concave vertex, and the rest. Empty for a convex
    // polygon or when no such cut exists.
    std::vector<cPoligono> Scomponi() const;
    // Convex pieces of the polygon and their number. Empty (n = 0) for a convex polygon, when the
    // first split fails, or, with limite non-zero, once the pieces reach the vertex count.
    std::vector<cPoligono> ScomposizioneConcavo(int& n, int limite) const;

private:
    // This outline is already the reordered one (no second reordering).
    bool riordinato = false;
    void Misure();
    // FAngle of the chord i-j from the interior angles at its ends and their parts between the
    // chord and the previous sides.
    double FAngle(int i, int j, double ai, double aj, double pi, double pj) const;
    // CheckPunti with the crossing test through the grid of this polygon's sides when given.
    int CheckPunti(int i, int j, double ai, double aj, const GrigliaLati* griglia) const;
    // The size of the outline, for the tolerances of the inside tests.
    double Scala() const;
    int Prima(int i) const { return i == 0 ? NPoint() - 1 : i - 1; }
    int Dopo(int i) const { return (i + 1) % NPoint(); }
};

// Weights c1 to c7 of the chord score, in that order.
void GetParms(double& c1, double& c2, double& c3, double& c4, double& c5, double& c6, double& c7);
void SetParms(double c1, double c2, double c3, double c4, double c5, double c6, double c7);

// Deviation of an angle from the nearer of 90 and 180 degrees, normalised.
double vangle(double x);
