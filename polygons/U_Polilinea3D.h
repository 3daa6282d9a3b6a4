#pragma once
// cPolilinea3D: the open polyline in space. An ordered list of 3D points joined by straight
// sides; side i runs from point i to point i + 1 and there is no closing side.
//
// Conventions:
// - Two points are the same point when cPoint3D's operator&& holds (distance below 1e-9) unless a
//   member names another tolerance.
// - Missing results: -1 for an index, 1e20 for a distance; the bounding box of an empty polyline
//   comes out inverted.
// - Indices are the caller's responsibility: accessors and side queries do not check them.
// - Appends refuse a point that is already present; refused appends and insertions return 0 or
//   -1 and leave the polyline unchanged.

#include "geometry/U_Lista.h"
#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_Segmento3D.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class cPolilinea;

class cPolilinea3D {
public:
    // A mark for the owner: cleared by every constructor and by the rebuilding operations,
    // copied by assignment, never stored.
    int32_t flag = 0;

    // ============================================================ construction and lifetime
    cPolilinea3D();
    // n points at (0, 0, 0).
    explicit cPolilinea3D(int n);
    // Deep copy of the points; the flag is not copied.
    cPolilinea3D(const cPolilinea3D& o);
    cPolilinea3D(cPolilinea3D&& o) noexcept;
    // n points, point k = l[idx[k]].
    cPolilinea3D(int n, const int* idx, const Lista<cPoint3D>& l);
    // Copy of n points.
    cPolilinea3D(const cPoint3D* p, int n);
    explicit cPolilinea3D(const Lista<cPoint3D>& l);
    // A 2D polyline set upright in the plane X = d: point k is (d, x_k, y_k).
    cPolilinea3D(const cPolilinea& p, double d);
    // A 2D polyline laid in the plane Z = 0.
    explicit cPolilinea3D(const cPolilinea& p);
    // The segment's start and end.
    explicit cPolilinea3D(const cSegmento3D& s);
    // n evenly spaced points from the segment's start to its end.
    cPolilinea3D(const cSegmento3D& s, int n);
    // Helical coil about the vertical axis through c: radius r, rise passo per turn, giri turns
    // (16 points each) from the angle inizio (degrees), counter-clockwise seen from above; with
    // guide non-zero straight leads along the axis before and after the coil.
    cPolilinea3D(cPoint3D c, double r, double passo, int giri, double inizio, int guide);
    ~cPolilinea3D();

    // Deep copy of the points and of the flag; self-assignment leaves it unchanged.
    cPolilinea3D& operator=(const cPolilinea3D& o);
    cPolilinea3D& operator=(cPolilinea3D&& o) noexcept;
    void Delete();

    // ============================================================ accessors
    bool Null() const { return punti.empty(); }
    int NPoint() const { return static_cast<int>(punti.size()); }
    cPoint3D* Data() { return punti.empty() ? nullptr : punti.data(); }
    const cPoint3D* Data() const { return punti.empty() ? nullptr : punti.data(); }
    cPoint3D* First() { return Data(); }
    const cPoint3D* First() const { return Data(); }
    cPoint3D* Last() { return punti.empty() ? nullptr : &punti.back(); }
    const cPoint3D* Last() const { return punti.empty() ? nullptr : &punti.back(); }
    cPoint3D& operator[](int i) { return punti[static_cast<size_t>(i)]; }
    const cPoint3D& operator[](int i) const { return punti[static_cast<size_t>(i)]; }
    void Azzera();

    cPolilinea3D& operator+=(const cPoint3D& v);
    cPolilinea3D& operator-=(const cPoint3D& v);
    // Point k +/- the other's point k, for k below this count (the other has at least as many).
    cPolilinea3D& operator+=(const cPolilinea3D& o);
    cPolilinea3D& operator-=(const cPolilinea3D& o);
    cPolilinea3D& operator*=(const double& f);
    cPolilinea3D& operator/=(const double& f);
    // Component by component: x by v.x, y by v.y, z by v.z.
    cPolilinea3D& operator*=(const cPoint3D& v);
    bool operator==(const cPolilinea3D& o) const;
    bool operator!=(const cPolilinea3D& o) const { return !(*this == o); }

    cSegmento3D Lato(int i) const { return cSegmento3D(punti[static_cast<size_t>(i)], punti[static_cast<size_t>(i + 1)]); }
    cSegmento3D LatoFirst() const { return Lato(0); }
    cSegmento3D LatoLast() const { return Lato(NPoint() - 2); }
    cPoint3D VersLato(int i) const { return Lato(i).Vers(); }
    cPoint3D GetMidLato(int i) const { return Lato(i).PMedio(); }
    cPoint3D Pmin() const;
    cPoint3D Pmax() const;
    cPoint3D Dim() const { return Pmax() - Pmin(); }

    // ============================================================ point editing and lookup
    // Appends p without any check; the new count.
    int AddF(cPoint3D p);
    // 0 when p coincides with a point; mode 1 also refuses p when its x is below the last x at
    // 1/1000. Otherwise appended; the new count.
    int Add(cPoint3D p, int mode = 0);
    // 0 when p coincides with the last point, else Add(p, 0).
    int AddPoint(cPoint3D p);
    // 0 when p coincides with any point, else Add(p, 0).
    int AddPointCheck(cPoint3D p);
    // 0 when some point lies within toll (inclusive), else Add(p, 0).
    int AddPointToll(cPoint3D p, double toll);
    // Inserts p at index i (0..count); the new count (0 for a bad index).
    int AddPos(int i, cPoint3D p);
    // 0 when p coincides with the point now at index i, else AddPos.
    int AddPosCheck(int i, cPoint3D p);
    // Removes point i; the new count.
    int DelPos(int i);
    // Removes the first point coinciding with p; 1, or 0 when none.
    int DelPunto(cPoint3D p);
    // First point other than the skipped one that coincides with p; -1.
    int PuntoEsiste(cPoint3D p, int salta = -1) const;
    // Nearest point (the first on ties); -1 and 1e20 when empty.
    int GetPunto(cPoint3D p, double* dist = nullptr) const;
    // Nearest side among those onto which p projects (ends widened by 0.01); -1 and 1e20.
    int GetLato(cPoint3D p, double* dist = nullptr) const;
    // Inserts p into the side it lies on (see the source); the new count or 0.
    int AddPointLato(cPoint3D p, int* indice = nullptr, const double* toll = nullptr);
    void InsertMidLato(int i);
    // n points become 2n - 1.
    void InsertMidPoint();
    // Inserts the midpoint of the side nearest to p (not p); that side + 1, or -1.
    int InsertPoint(cPoint3D p);
    // Inserts p's projection onto its nearest side; its index, or -1.
    int Insert(cPoint3D p, int check);

    // ============================================================ records
    // Binary record: int32 n, then n x (float64 x, y, z).
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    bool SaveToFile(BinWriter& w) const; // the writer keeps a failure
    // Replaces the points; a short or damaged record is refused (false), the polyline unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f);
    [[nodiscard]] bool ReadFromFile(BinReader& r);

    // ============================================================ measures and shape
    double Length() const;
    double LengthSide(int i) const { return Lato(i).Norm(); }
    void Inverti();
    // Moves every point by a displacement varying linearly with its abscissa from a to b.
    void Trasla(cPoint3D a, cPoint3D b);
    // Removes the interior points where the polyline goes straight on.
    void EliminaPuntiLati();
    // Removes repeated points; the new count.
    int EliminaPuntiCoincidenti();
    // Every point on the line from the first to the last point.
    int PuntiAllineati() const;
    int IsComplanare() const;
    // The plane of the polyline, or null when none holds every point.
    std::unique_ptr<cPiano> Piano() const;
    int GetPiano(cPiano& piano) const;
    // Crossings of the sides with the plane; the sides when asked. A side lying in the plane
    // gives its two ends.
    Lista<cPoint3D> Intersezioni(const cPiano& piano, Lista<int>* lati = nullptr) const;
    // First side holding p (ends excluded with strict non-zero); -1.
    int Contiene(cPoint3D p, int strict) const;
    // The whole segment on one side (collinear runs taken as one).
    int Contiene(const cSegmento3D& s) const;
    // Curvilinear abscissa of a point on the polyline; -1 when on no side.
    double AscissaLocale(cPoint3D p) const;
    // The point at curvilinear abscissa s, extrapolated along the end sides.
    cPoint3D GetPointAt(double s) const;
    // The point whose x is the given one, for a polyline running towards increasing x;
    // extrapolated along the end sides beyond the ends.
    cPoint3D GetPointAtX(double x) const;
    // 0 unchanged, -1 shortened, 1 lengthened.
    int SetNewLength(double L);
    // The part from p to the end; this polyline keeps the part up to p.
    cPolilinea3D Spezza(cPoint3D p);
    // Moves the start (0), the end (1) or both (2) outward by L; keepZ keeps their heights.
    int Prolunga(int estremo, double L, int keepZ);
    cPolilinea ToPolilineaXY(int tutti) const;
    cPolilinea ToPolilineaXZ(int tutti) const;
    cPolilinea ToPolilineaYZ(int tutti) const;

private:
    std::vector<cPoint3D> punti;

    bool Coincide(const cPoint3D& p) const;
};
