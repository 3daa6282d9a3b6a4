#pragma once
// Minor point types: the interval VPoint, the index triples TPOINT3D and POINT3D, and the
// indexed 3D point cPointI.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <string>
#include <vector>

// A closed interval [first, second]; nothing enforces first <= second.
struct VPoint {
    double first = 0.0;
    double second = 0.0;

    constexpr VPoint() = default;
    constexpr explicit VPoint(const cPointR& p) : first(p.x), second(p.y) {}
    VPoint& operator=(const cPointR& p)
    {
        first = p.x;
        second = p.y;
        return *this;
    }
    VPoint& operator=(const double& v)
    {
        first = second = v;
        return *this;
    }
    VPoint& operator*=(double d)
    {
        first *= d;
        second *= d;
        return *this;
    }
    VPoint& operator/=(double d)
    {
        first /= d;
        second /= d;
        return *this;
    }
    cPointR ToPointR() const { return cPointR(first, second); }
    // x inside the closed interval.
    bool operator>(double x) const { return first <= x && x <= second; }
    bool IsConcordi() const;
    double Norm() const { return second - first; }
    double PMedio() const { return (first + second) * 0.5; }
    double Xi(double x) const { return (x - first) / (second - first); }
    double Xi05(double x) const { return (x - PMedio()) / (second - first); }
    double DX(int n) const { return (second - first) / n; }
    double Vmax() const;
    double Vmin() const;
    double Vmaxsgn() const;
    double Vminsgn() const;
};

std::vector<VPoint> VectorV(int n);

// A triple of node indices.
struct TPOINT3D {
    int i = 0;
    int j = 0;
    int k = 0;

    constexpr TPOINT3D() = default;
    constexpr TPOINT3D(int pi, int pj, int pk) : i(pi), j(pj), k(pk) {}
    explicit TPOINT3D(const int* p) : i(p[0]), j(p[1]), k(p[2]) {}
    TPOINT3D& operator=(int v)
    {
        i = j = k = v;
        return *this;
    }
    bool operator==(const TPOINT3D& o) const { return i == o.i && j == o.j && k == o.k; }
    bool operator&&(const TPOINT3D& o) const { return *this == o; }
    // 0 i, 1 j, 2 k; the index is not tested (any other value gives k).
    int& operator[](int n) { return n == 0 ? i : (n == 1 ? j : k); }
    const int& operator[](int n) const { return n == 0 ? i : (n == 1 ? j : k); }
};

// A plain triple of ints.
struct POINT3D {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr POINT3D() = default;
    constexpr POINT3D(int px, int py, int pz) : x(px), y(py), z(pz) {}
};

// A 3D point with an index (-1: none).
class cPointI {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int index = -1;

    constexpr cPointI() = default;
    constexpr cPointI(int idx, double px, double py, double pz) : x(px), y(py), z(pz), index(idx) {}
    constexpr cPointI(const cPointR& p, int idx) : x(p.x), y(p.y), z(0.0), index(idx) {}
    constexpr cPointI(const cPoint3D& p, int idx) : x(p.x), y(p.y), z(p.z), index(idx) {}
    cPointI& operator=(const cPointR& p);
    cPointI& operator=(const cPoint3D& p);

    void SwapIndex(cPointI q) { index = q.index; }
    bool IsPrec(const cPointI& q) const { return index < q.index; }
    bool IsSucc(const cPointI& q) const { return index > q.index; }
    bool IsEqual(const cPointI& q) const { return index == q.index; }
    std::string name() const { return "cPointI"; }
};

cPointI PointI(double x, double y, int index);
cPointI PointI(const cPointR& p, int index);
cPointI PointI(const cPoint3D& p, int index);
void Swap(cPointI& a, cPointI& b);
