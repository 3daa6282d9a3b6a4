#pragma once
// The 2D point and vector. Two points are the same point when their squared distance is below
// 1e-16 (operator&&).

#include "platform/U_TPoint.h"

// <cmath> comes before the fabs overload below: declared first, the overload keeps GCC from
// treating fabs as its built-in in every file that includes this header before <cmath>, and
// each std::fabs(double) there becomes a library call.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct VPoint;

class cPointR {
public:
    double x = 0.0;
    double y = 0.0;

    constexpr cPointR() = default;
    constexpr cPointR(double px, double py) : x(px), y(py) {}
    constexpr explicit cPointR(double v) : x(v), y(v) {}
    explicit cPointR(const double* p) : x(p[0]), y(p[1]) {}
    constexpr explicit cPointR(TPoint p) : x(p.x), y(p.y) {}

    cPointR& operator=(double v)
    {
        x = y = v;
        return *this;
    }
    // From an interval: x = first, y = second.
    cPointR& operator=(const VPoint& v);

    cPointR& operator+=(const cPointR& q)
    {
        x += q.x;
        y += q.y;
        return *this;
    }
    cPointR& operator-=(const cPointR& q)
    {
        x -= q.x;
        y -= q.y;
        return *this;
    }
    cPointR& operator+=(double d)
    {
        x += d;
        y += d;
        return *this;
    }
    cPointR& operator-=(double d)
    {
        x -= d;
        y -= d;
        return *this;
    }
    cPointR& operator*=(double d)
    {
        x *= d;
        y *= d;
        return *this;
    }
    cPointR& operator/=(double d)
    {
        x /= d;
        y /= d;
        return *this;
    }
    // 0 is x, 1 is y; the index is not tested.
    double& operator[](int i) { return i == 0 ? x : y; }
    const double& operator[](int i) const { return i == 0 ? x : y; }

    double Norm2() const { return x * x + y * y; }
    double Norm() const;
    double Dist(const cPointR& q, double f = 1.0) const;
    double NDP(const cPointR& q) const;
    cPointR DP(const cPointR& q) const { return cPointR(x - q.x, y - q.y); }
    bool Null() const { return x == 0.0 && y == 0.0; }
    bool IsNull(double t) const;
    // Unit vector; the zero vector gives (0, 0).
    cPointR Vers() const;
    // Unit normal turned clockwise, (y, -x) / Norm(); the zero vector gives (0, 0).
    cPointR Ortho() const;
    // Coordinates of p in the frame with origin o whose first axis is this vector.
    cPointR ToLocale(const cPointR& p, const cPointR& o) const;
    // The global point whose local coordinates are l.
    cPointR ToGlobale(const cPointR& l, const cPointR& o) const;
    void Rmax(const cPointR& q);
    void Rmin(const cPointR& q);
    double Cmax() const;
    cPointR Cmaxmin() const;   // (smaller coordinate, larger coordinate)
    void Swap();
    // Each coordinate becomes ceil(c * 10^n) / 10^n (rounds upwards).
    void Round(int n);
    void Arrotonda(double t);
    double Angle() const;
    // Quadrant 0..3 counter-clockwise, or -1 on an axis (axis = +-1 on x, +-2 on y) or at the
    // origin (axis 0).
    int Quadrante(int& axis, const cPointR* o = nullptr) const;
    void ToVett(double* v) const;
    double* ToDoubleP() { return &x; }
    const double* ToDoubleP() const { return &x; }
    // The screen point at scale s: floor(c * s + 0.5), saturated to the 32-bit range.
    TPoint ToTPoint(double s = 1.0) const;
    // "%lf  %lf\n" (endLine non-zero) or "%lf  %lf  ", in the C locale.
    [[nodiscard]] bool SaveToTextFile(FILE* f, int endLine = 1) const;
    // Returns the number of values read (0, 1 or 2).
    int ReadFromTextFile(FILE* f, int endLine = 1);
    // x, sep, y in fixed notation with dec decimals (0..9, clamped).
    std::string Stringa(int dec, char sep, int = 0) const;
};

cPointR PointR(double x, double y);
cPointR PointR(double v);
cPointR PointR(const double* p);
cPointR PointR(TPoint p);

inline cPointR operator+(const cPointR& a, const cPointR& b) { return cPointR(a.x + b.x, a.y + b.y); }
inline cPointR operator-(const cPointR& a, const cPointR& b) { return cPointR(a.x - b.x, a.y - b.y); }
inline cPointR operator-(const cPointR& a) { return cPointR(-a.x, -a.y); }
inline cPointR operator*(const cPointR& a, double d) { return cPointR(a.x * d, a.y * d); }
inline cPointR operator/(const cPointR& a, double d) { return cPointR(a.x / d, a.y / d); }
// Dot product.
inline double operator*(const cPointR& a, const cPointR& b) { return a.x * b.x + a.y * b.y; }
// Cross product, positive when b turns counter-clockwise from a.
inline double operator^(const cPointR& a, const cPointR& b) { return a.x * b.y - a.y * b.x; }
// Midpoint.
inline cPointR operator|(const cPointR& a, const cPointR& b) { return (a + b) * 0.5; }
// Component-wise minimum and maximum.
cPointR operator<<(const cPointR& a, const cPointR& b);
cPointR operator>>(const cPointR& a, const cPointR& b);
// Height at x of the line through a and b (a.x != b.x): the elevation of a side at an abscissa.
inline double QuotaSuRetta(const cPointR& a, const cPointR& b, double x)
{
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

inline bool operator==(const cPointR& a, const cPointR& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const cPointR& a, const cPointR& b) { return !(a == b); }
// The same point: squared distance below 1e-16.
bool operator&&(const cPointR& a, const cPointR& b);
// Squared lengths compared.
inline bool operator>(const cPointR& a, const cPointR& b) { return a.Norm2() > b.Norm2(); }
inline bool operator<(const cPointR& a, const cPointR& b) { return a.Norm2() < b.Norm2(); }
bool operator>(const cPointR& a, double d);    // Norm() > d
bool operator==(const cPointR& a, double d);   // Norm() == d
// Same direction: the unit vectors within 1e-16 squared distance.
bool operator||(const cPointR& a, const cPointR& b);
// Parallel in either sense.
bool operator%(const cPointR& a, const cPointR& b);
// Perpendicular: |a * b| < 1e-16.
bool operator&(const cPointR& a, const cPointR& b);
void Swap(cPointR& a, cPointR& b);
cPointR fabs(const cPointR& a);

// Arrays of points (0 points gives an empty array).
std::vector<cPointR> VectorP(int n, const cPointR* src = nullptr, double s = 1.0);
void ReallocP(int n, std::vector<cPointR>& p, int from = -1);
std::vector<std::vector<cPointR>> MatrixP(int rows, int cols);
// Index of the first of the n points closer than 1e-6 to p, or -1.
int PuntoEsiste(const cPointR& p, int n, const cPointR* v);
// 1 when c lies on the line through a and b.
int PuntiAllineati(const cPointR& a, const cPointR& b, const cPointR& c);

// Reads one number of a text record in the C locale (blanks skipped); false at the end of the
// file or on a malformed number.
bool ReadDoubleText(FILE* f, double& v);
