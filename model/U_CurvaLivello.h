#pragma once
// A contour line of the 3D terrain: a plan polyline at one elevation. The input polyline holds
// the points as entered, imported or generated; the elaborated polyline is derived from it (the
// input clipped to the work-area extents and, with the model option, smoothed by a spline) and
// is what model generation triangulates. It is stored so that an opened project needs no
// rebuild.
//
// Copying: the copy constructor puts a copy of the source's input polyline into both polylines
// (an edited line written back through a copy reaches its elaborated polyline at once), while
// assignment and moves copy every field as it is. A list of contour lines copied as a whole goes
// through the copy constructor too; appending faithfully means appending a default line and
// assigning to it.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_Canvas.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <cstdio>

class BinReader;
class BinWriter;
class VS_Dxf;
class WOpenGL;

// Colour of the elaborated polylines (orange).
inline constexpr TColor kColoreCurvaEla = 41215;

class cCurvaLivello {
public:
    int32_t Selezionata = 0;   // drawn red, taken by copy and move
    double z = 0.0;            // elevation, m
    cPolilinea Curva;          // input polyline, plan points in order, no coinciding points
    cPolilinea CurvaEla;       // elaborated polyline; empty until built

    cCurvaLivello() = default;
    cCurvaLivello(const cPolilinea& p, double quota);
    cCurvaLivello(const cCurvaLivello& o);
    cCurvaLivello(cCurvaLivello&& o) noexcept = default;
    cCurvaLivello& operator=(const cCurvaLivello& o);
    cCurvaLivello& operator=(cCurvaLivello&& o) noexcept = default;

    // Exactly the same elevation and equal input polylines (flag and elaborated line ignored).
    bool operator==(const cCurvaLivello& o) const;

    // Empties both polylines; flag and elevation stay.
    void Delete();
    void SetZ(double quota) { z = quota; }
    int NPoint() const { return Curva.NPoint(); }
    // Appends the plan point to the input polyline unless it coincides with one already there;
    // returns the input polyline's count.
    int Add(cPointR p);
    int Add(const cPoint3D& p) { return Add(cPointR(p.x, p.y)); }
    // Elevation + v.z, both polylines moved by (v.x, v.y).
    void Trasla(const cPoint3D& v);

    // Clips the input polyline to the work-area extents (restored when nothing is inside) and
    // rebuilds the elaborated polyline from it (its spline with the model option).
    void SetCurva();
    // 1 when the line has two points or more and a point, or a side's midpoint, lies in the
    // extents; otherwise 0, with a message when messaggio is non-zero.
    int Check(int messaggio) const;

    // Record: float64 z, the input polyline, the elaborated polyline (int32 count and points
    // each). The flag is not stored; reading clears it. A short or damaged record is refused
    // and leaves the line unchanged.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    [[nodiscard]] bool ReadFromFile(FILE* f);

    // Drawing at the line's elevation. On the surface: the input polyline (red when selected,
    // else the colour, else black), then the elaborated one (red, the colour, or orange);
    // pen put back. SegnaVertice: a filled circle at input point i (red with the flag). In the
    // 3D view (drawing/gl): yellow segments of width 2, never picked.
    void Disegna(VS_Dxf* d, double s, const TColor* colore) const;
    void SegnaVertice(VS_Dxf* d, double s, int i, int flag);
    void Disegna(WOpenGL* gl) const;
    void DisegnaEla(WOpenGL* gl) const;
};
