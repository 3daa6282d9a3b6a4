#pragma once
// cSpiraleLog: an arc of a logarithmic spiral about a centre, from a start point to an end point.
//
// Angles are measured clockwise from +x about the centre O: the point at angle t and radius r is
// (O.x + r cos t, O.y - r sin t), and every angle lies in [0, 2 pi). The law is
// r(t) = r1 exp(tan(a) (t - t1)); the closure residual E = r1 exp(tan(a) (t2 - t1)) - r2 is zero
// when the spiral leaving the start point at pitch a passes through the end point. The fitting
// operations drive |E| below 1e-4, return 1 on success and 0 on failure, and leave the object
// holding the last spiral they tried.
//
// Record (88 bytes, little-endian, no header): O, end point, start point (x, y as float64 each),
// then t1, t2, r1, r2, a as float64.

#include "geometry/U_LPointR.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cstdio>

class VS_Dxf;

class cSpiraleLog {
public:
    cPointR O;        // centre
    cPointR P1;       // end point (angle t2, radius r2)
    cPointR P2;       // start point (angle t1, radius r1)
    double t1 = 0.0;  // start angle, radians clockwise
    double t2 = 0.0;  // end angle
    double r1 = 0.0;  // start radius
    double r2 = 0.0;  // end radius
    double a = 0.0;   // pitch angle, radians

    static constexpr int kDimensioneRecord = 88;

    cSpiraleLog() = default;

    // Stores the fields as given.
    void SetParams(cPointR centro, double ra, double rb, double ta, double tb, double pitch,
                   cPointR fine, cPointR inizio);
    // Centre, end point, start point and pitch; radii and angles derived from the points.
    void SetParams(cPointR centro, cPointR fine, cPointR inizio, double pitch);

    // |E| < toll; E into *residuo when given.
    int IsValid(double toll, double* residuo = nullptr) const;
    // 1 when the spiral of these data closes within 1e-4; this object is not changed.
    int CheckSpirale(cPointR centro, cPointR fine, cPointR inizio, double pitch) const;
    // The pitch angle closing the spiral through the two points; 0 when the radii are not
    // positive, plus or minus pi/2 (0 for equal radii) when the two angles coincide.
    double GetPhi(cPointR centro, cPointR fine, cPointR inizio) const;

    double ValR(double t) const;
    // The angle at radius r; t1 for a pitch of 0 (a circle) or a radius that is not positive.
    double ValTeta(double r) const;
    cPointR CoordXY(double t) const;
    cPointR CoordXYFromR(double r) const;
    // Unit direction of increasing angle at t.
    cPointR Tangente(double t) const;
    // 1 when both end tangents make the spiral's angle with the radius.
    int CheckTangenti() const;
    double GetH() const { return P2.y - P1.y; }
    double GetB() const { return P2.x - P1.x; }
    // Residual |P - O| - r(angle of P) into *residuo; 1 when it is below toll in magnitude.
    int PuntoSpirale(cPointR p, double toll, double* residuo = nullptr) const;
    // 1 and *quale 1 near the end point, 1 and 2 near the start point (1e-4), else 0.
    int IsPuntoEstremo(const cPointR& p, int* quale = nullptr) const;
    // Angle of a point about the centre.
    double AngoloPunto(cPointR p) const;

    // n samples from the end point to the start point (at least the two ends); with monotono the
    // points whose x exceeds the next one's are dropped.
    cPolilinea ToPolilinea(int n, int monotono) const;
    // The sampled spiral closed along the profile's vertices between its two ends.
    cPoligono ToPoligono(int n, const cPolilinea& profilo, int monotono) const;
    // Crossings with a polyline; with escludiEstremi the spiral's own end points are left out.
    LPointR Intersezione(const cPolilinea& pl, int escludiEstremi) const;
    // The piece from the start point to p (verso non-zero) or from p to the end point.
    cSpiraleLog Spezza(cPointR p, int verso) const;
    bool operator==(const cSpiraleLog& o) const;

    // ------------------------------------------------------------ fitting
    int GetSpirale2Tang(cPointR fine, cPointR inizio, cSegmento& s, double pitch);
    int GetSpiraleTang(cPointR fine, cPointR inizio, double pitch, double tangenteGradi);
    int GetSpirale(cPointR centro, cPointR fine, cSegmento s, double pitch, int checkTangente);
    int GetSpirale(cPointR fine, cPointR inizio, double pitch, int modo, double tangenteGradi,
                   int checkTangente);
    int GetSpiraleFromPolilinea(const cPolilinea& pl, double pitchGradi);

    // ------------------------------------------------------------ drawing
    void Disegna(VS_Dxf* d, double scala) const;
    void Quota(VS_Dxf* d, double scala, int linee, int etichetta, int versoFine,
               int versoInizio) const;

    // ------------------------------------------------------------ record
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    // A short record is refused (false) and leaves the spiral unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f);

private:
    double Residuo() const;
    static double ResiduoDi(cPointR centro, cPointR fine, cPointR inizio, double pitch);
};
