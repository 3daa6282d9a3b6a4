#pragma once
// The 3D point and vector, and the 3x3 matrix. Two 3D points are the same point when their
// distance is below 1e-9 (operator&&).

#include "geometry/U_PointR.h"

#include <cstdio>
#include <string>
#include <vector>

class cPoint3D {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr cPoint3D() = default;
    constexpr cPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit cPoint3D(const double* p) : x(p[0]), y(p[1]), z(p[2]) {}
    constexpr cPoint3D(const cPointR& p, double pz) : x(p.x), y(p.y), z(pz) {}
    constexpr cPoint3D(double px, const cPointR& p) : x(px), y(p.x), z(p.y) {}

    // x and y from p; z is left unchanged.
    cPoint3D& operator=(const cPointR& p)
    {
        x = p.x;
        y = p.y;
        return *this;
    }
    cPoint3D& operator=(double v)
    {
        x = y = z = v;
        return *this;
    }
    cPoint3D& operator+=(const cPoint3D& q)
    {
        x += q.x;
        y += q.y;
        z += q.z;
        return *this;
    }
    cPoint3D& operator-=(const cPoint3D& q)
    {
        x -= q.x;
        y -= q.y;
        z -= q.z;
        return *this;
    }
    cPoint3D& operator*=(double d)
    {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    cPoint3D& operator/=(double d)
    {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
    // 0 x, 1 y, 2 z; the index is not tested (any other value gives z).
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    const double& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Plan projection scaled: (x * f, y * f).
    cPointR P2(double f = 1.0) const { return cPointR(x * f, y * f); }
    // (horizontal length, z) of the unit vector.
    cPointR VersPV() const;
    // The marker of a missing point: every coordinate f * 1e20.
    void Infinito(double f = 1.0);
    bool IsInfinito() const { return x > 1e10 && y > 1e10 && z > 1e10; }

    double Norm() const;
    double Norm2() const { return x * x + y * y + z * z; }
    double Dist(const cPoint3D& q, double f = 1.0) const;
    double Dist2(const cPoint3D& q, double f = 1.0) const;   // plan distance
    // Unit vector; the zero vector gives (0, 0, 0).
    cPoint3D Vers() const;
    cPoint3D Ortho() const;
    cPoint3D OrthoH() const;
    cPoint3D SQR() const { return cPoint3D(x * x, y * y, z * z); }
    cPoint3D SQRT() const;
    bool Null() const { return x == 0.0 && y == 0.0 && z == 0.0; }
    bool IsNull(double t) const;
    bool Mono() const;
    bool IsMinore(const cPoint3D& q) const { return x < q.x && y < q.y && z < q.z; }
    bool IsMaggiore(const cPoint3D& q) const { return x > q.x && y > q.y && z > q.z; }
    bool IsMinoreE(const cPoint3D& q) const { return x <= q.x && y <= q.y && z <= q.z; }
    bool IsMaggioreE(const cPoint3D& q) const { return x >= q.x && y >= q.y && z >= q.z; }
    bool IsMinoreOr(const cPoint3D& q) const { return x < q.x || y < q.y || z < q.z; }
    bool IsMaggioreOr(const cPoint3D& q) const { return x > q.x || y > q.y || z > q.z; }
    void Rmax(const cPoint3D& q);
    void Rmin(const cPoint3D& q);
    void Rmaxsgn(const cPoint3D& q);
    void Rminsgn(const cPoint3D& q);
    double MaxC() const;
    double MinC() const;
    void AddSgn(cPoint3D& pos, cPoint3D& neg) const;
    int Quadrante(int& k, int& onPlane, const cPoint3D* o = nullptr) const;
    // A new point, every coordinate ceil(c * 10^n) / 10^n; this point is unchanged.
    cPoint3D Round(int n) const;
    void Arrotonda(double t);
    cPoint3D ToCl(int deg = 0) const;
    cPoint3D ClToCart(int deg = 0) const;
    cPoint3D ToSf(int deg = 0) const;
    cPoint3D SfToCart(int deg = 0) const;
    void ToVett3(double* v) const;
    // "%lf  %lf  %lf\n" (endLine non-zero) or "%lf  %lf  %lf  ", in the C locale.
    [[nodiscard]] bool SaveToTextFile(FILE* f, int endLine = 1) const;
    int ReadFromTextFile(FILE* f, int endLine = 1);
    // x, sep, y, sep, z in fixed notation with dec decimals (0..9, clamped).
    std::string Stringa(int dec, char sep, int = 0) const;
    std::string StringaC(int dec, char sep, int = 0) const;
};

cPoint3D Point3D(double x, double y, double z);
cPoint3D Point3D(const double* p);
cPoint3D Point3D(const cPointR& p, double z);
cPoint3D Point3D(double x, const cPointR& p);
cPointR PointR(const cPoint3D& p);     // (x, y)
cPointR PointRx(const cPoint3D& p);    // (x, z)
cPointR PointRy(const cPoint3D& p);    // (-z, y)
cPointR PointRyy(const cPoint3D& p);   // (y, z)

inline cPoint3D operator+(const cPoint3D& a, const cPoint3D& b) { return cPoint3D(a.x + b.x, a.y + b.y, a.z + b.z); }
inline cPoint3D operator-(const cPoint3D& a, const cPoint3D& b) { return cPoint3D(a.x - b.x, a.y - b.y, a.z - b.z); }
inline cPoint3D operator-(const cPoint3D& a) { return cPoint3D(-a.x, -a.y, -a.z); }
inline cPoint3D operator*(const cPoint3D& a, double d) { return cPoint3D(a.x * d, a.y * d, a.z * d); }
inline cPoint3D operator/(const cPoint3D& a, double d) { return cPoint3D(a.x / d, a.y / d, a.z / d); }
// Dot product.
inline double operator*(const cPoint3D& a, const cPoint3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Cross product.
inline cPoint3D operator^(const cPoint3D& a, const cPoint3D& b)
{
    return cPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// Midpoint.
inline cPoint3D operator|(const cPoint3D& a, const cPoint3D& b) { return (a + b) * 0.5; }
// Component-wise product.
inline cPoint3D operator||(const cPoint3D& a, const cPoint3D& b) { return cPoint3D(a.x * b.x, a.y * b.y, a.z * b.z); }
cPoint3D operator<<(const cPoint3D& a, const cPoint3D& b);
cPoint3D operator>>(const cPoint3D& a, const cPoint3D& b);
inline bool operator==(const cPoint3D& a, const cPoint3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool operator!=(const cPoint3D& a, const cPoint3D& b) { return !(a == b); }
// The same point: distance below 1e-9.
bool operator&&(const cPoint3D& a, const cPoint3D& b);
// Lengths compared.
bool operator>(const cPoint3D& a, const cPoint3D& b);
bool operator<(const cPoint3D& a, const cPoint3D& b);
// M * a: the product with the matrix of three row pointers; M ^ a: with its transpose.
cPoint3D operator*(const double* const* m, const cPoint3D& a);
cPoint3D operator^(const double* const* m, const cPoint3D& a);
void Swap(cPoint3D& a, cPoint3D& b);
cPoint3D fabs(const cPoint3D& a);

// Largest / smallest magnitude of the coordinates.
double cMax(const cPoint3D& p);
double cMin(const cPoint3D& p);
void cMaxMin(const cPoint3D& p, double& mx, double& mn);

std::vector<cPoint3D> VectorP3(int n, const cPoint3D* src = nullptr);
// Resize to n points; with src all n points are copied from it, else new points are zero.
void ReallocP3(int n, std::vector<cPoint3D>& p, int from = -1, const cPoint3D* src = nullptr);
std::vector<std::vector<cPoint3D>> MatrixP3(int n);
std::vector<std::vector<cPoint3D>> MatrixP3(int rows, int cols);
int PuntiAllineati(const cPoint3D& a, const cPoint3D& b, const cPoint3D& c, double t);
// The display text of a point, GetString(p, kind), shows it in the user's units: it lives with
// the units of measure (ui/U_UnitaMisura.h), so that geometry depends on the platform only.

// Comparators with the signature of qsort over cPoint3D: -1, 0 (equal keys) or 1.
int Lsort_X(const void* a, const void* b);
int Lsort_Y(const void* a, const void* b);
int Lsort_Z(const void* a, const void* b);
int sort_Z(const void* a, const void* b);
int Lsort_Xinv(const void* a, const void* b);
int Lsort_Yinv(const void* a, const void* b);
int Lsort_Zinv(const void* a, const void* b);
int sort_xyz(const void* a, const void* b);
int sort_xy(const void* a, const void* b);

// 3x3 matrix of doubles, row by row.
class cMatrix3D {
public:
    double m[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};

    double Det() const;
    // The inverse; the zero matrix when the determinant is exactly 0.
    cMatrix3D Invert() const;
};

cMatrix3D Matrix3D(const cPoint3D& r0, const cPoint3D& r1, const cPoint3D& r2);
bool operator==(const cMatrix3D& a, const cMatrix3D& b);
bool operator!=(const cMatrix3D& a, const cMatrix3D& b);
cPoint3D operator*(const cMatrix3D& m, const cPoint3D& p);
