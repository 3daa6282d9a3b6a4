#include "geometry/U_PuntiMinori.h"

#include <cmath>
#include <utility>

cPointR& cPointR::operator=(const VPoint& v)
{
    x = v.first;
    y = v.second;
    return *this;
}

bool VPoint::IsConcordi() const { return (first >= 0.0 && second >= 0.0) || (first <= 0.0 && second <= 0.0); }
double VPoint::Vmax() const { return std::fmax(std::fabs(first), std::fabs(second)); }
double VPoint::Vmin() const { return std::fmin(std::fabs(first), std::fabs(second)); }
double VPoint::Vmaxsgn() const { return std::fabs(second) < std::fabs(first) ? first : second; }
double VPoint::Vminsgn() const { return std::fabs(second) < std::fabs(first) ? second : first; }

std::vector<VPoint> VectorV(int n) { return std::vector<VPoint>(n > 0 ? static_cast<size_t>(n) : 0); }

cPointI& cPointI::operator=(const cPointR& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    index = -1;
    return *this;
}

cPointI& cPointI::operator=(const cPoint3D& p)
{
    x = p.x;
    y = p.y;
    z = p.z;
    index = -1;
    return *this;
}

cPointI PointI(double x, double y, int index) { return cPointI(index, x, y, 0.0); }
cPointI PointI(const cPointR& p, int index) { return cPointI(p, index); }
cPointI PointI(const cPoint3D& p, int index) { return cPointI(p, index); }
void Swap(cPointI& a, cPointI& b) { std::swap(a, b); }
