#pragma once
// Engineering formulas of structural sections: polygon integrals, linearly varying loads, the
// 3 x 3 in-place inverse, the limit-state safety factor, reinforcing-bar counts, quadrature points,
// polynomial interpolation and the unit texts of flow rates and time scales. Plain functions
// without state.
//
// Units of the bar counts: section diameter, cover and side lengths in centimetres (the cover of
// MaxFerriLato in millimetres); bar and stirrup diameters and clear spacings in millimetres.

#include "geometry/U_LPointR.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "linalg/U_Vettore.h"

#include <string>

// ================================================================ section integrals
// Signed area of the closed polygon v[0..n-1] (positive counter-clockwise) and the integrals
// over it of x, y, x², y², xy, x³, y³, xy², x²y, in that order; all zero for n <= 0.
double Integrale(const cPointR* v, int n, double& sx, double& sy, double& ixx, double& iyy,
                 double& ixy, double& ix3, double& iy3, double& ixy2, double& ix2y);

// Area under the line through (x1, y1) and (x2, y2) from x1 to min(x2, xl), and in mom its
// moment about x = xl. Zero when xl is below x1 or the interval is empty.
double IntegraFunzioneLineare(double x1, double x2, double y1, double y2, double xl,
                              double& mom);
// The same for the three components independently.
cPoint3D IntegraFunzioneLineare(double x1, double x2, const cPoint3D& y1, const cPoint3D& y2,
                                double xl, cPoint3D& mom);

// Gauss-Jordan inverse in place of the n x n matrix (n from 1 to 3) held in rows of 3, without
// pivot search; a pivot below ZERO skips its step, and the result is then not the inverse.
void Invert(double (*a)[3], int n);

// Safety factor of the design point (xd, yd) against the resistance domain d[0..n-1] (two
// boundary points when n is 2): how far the point can be scaled along its ray before it reaches
// the boundary. Mode 0 scales both values, mode 1 the first value at a constant second value,
// other modes both values choosing the boundary point by the sign of yd. The capacity point goes
// to (*o2, *o1), the other boundary point to (*o4, *o3) when given. 1000 for a design point
// within 0.01 of the origin; 0 when the ray misses the domain.
double CoefficienteSicurezzaSLU(const cPointR* d, int n, double yd, double xd, double* o1,
                               double* o2, double* o3, double* o4, int modo);

// Copies the n1 points of the first diagram into out; returns 0.
int SommaDiagrammi(const cPointR* d1, int n1, const cPointR* d2, int n2, cPointR* out);
// Returns 0; the outputs are not written.
int VDia(const cPointR* d, int n, double x, double& v1, double& v2);

// The work record of a material: two two-point diagrams one after the other.
struct WORK_MATERIALE {
    cPointR diagramma[4];
};
// The first two points of each diagram into the record, first diagram first.
void SetDiagrammiMateriali(WORK_MATERIALE& w, const cPointR* d1, const cPointR* d2);

// ================================================================ reinforcing bars
// Bars of diameter fi that fit in the circular section of diameter D with stirrups fis and cover
// c, limited to a 6 % ratio and, with rho given, to that ratio (never fewer than 6); 0 when the
// bar circle is too small. Counts beyond the int range saturate.
int NmaxFerriC(double D, double fi, double fis, double c, const double* rho = nullptr);
// Smallest count of bars of diameter fi reaching the area As; fi is raised by 2 mm (to 32 at
// most) while the largest count that fits is not enough and the larger bars still fit 6 times.
int GetNumeroFerri(double D, double c, double As, double& fi, double fis);
// Adds dn bars, or with nuovoDiametro moves to the next diameter with an equivalent count;
// 1 on success, 0 (n and fi unchanged) when neither fits.
int IncrementaFerriPalo(double D, int& n, double& fi, double fis, double c, int dn,
                        int nuovoDiametro);
// Bars of diameter fi that fit along the side a-b between two covers c with clear spacing s
// (at least fi for bars above 20 mm, or for any bar with minimoDiametro); never negative.
int MaxFerriLato(cPointR a, cPointR b, double fi, double c, double s, int minimoDiametro);
// The side of the outline v[0..n-1] nearest to p among those onto which p projects; -1 and a
// distance of 1e20 when none.
int GetLatoX(const cPointR* v, int n, cPointR p, double* dist = nullptr);

// ================================================================ quadrature and interpolation
// Points (x abscissa, y weight) on [-1, 1] in ascending order. Gauss for n = 1 to 7; Lobatto for
// n = 2 to 7 and the trapezoidal rule beyond; closed Newton-Cotes for n = 2 to 5 (other counts
// reported). An empty list when the count has no rule.
LPointR PuntiGauss(int n);
LPointR PuntiLobatto(int n);
LPointR PuntiNewtonCotes(int n);
// Weights summing to 1 along an element side for n = 2, 3 and 5; n zeros otherwise.
Vettore GetFGaussLato(int n);
// Coefficients, highest power first, of the polynomial through the points; all zero when two
// abscissas coincide. The int is not used.
Vettore PolinomioInterpolante(const LPointR& p, int& nonUsato);
double ValorePolinomio(const Vettore& c, double x);
double ValorePolinomio(const LPointR& p, double x);
// The n Lagrange basis values at x over the abscissas xs; all zero when two abscissas coincide.
Vettore PolinomioLagrange(int n, const double* xs, double x);
double ValoreLagrange(const LPointR& p, double x);

// ================================================================ unit texts
// A flow rate in cm³/s per cm in the chosen unit (0 cm³/s per cm, 1 m³/h per m, 2 l/h per m,
// 3 m³/day per m); the unit text into *testo when given (empty for an unknown choice).
double ConvertiPortate(double v, int scelta, std::string* testo = nullptr);
// The factor from seconds to the chosen time unit (0 seconds, 1 hours, 2 days, 3 months of 30
// days) with its code and name when given; 1 and nothing written for another choice.
double FScalaTempo(int scelta, int* codice = nullptr, std::string* testo = nullptr);
