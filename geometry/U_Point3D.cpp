#include "geometry/U_Point3D.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>

namespace {

double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }
}  // namespace

cPointR cPoint3D::VersPV() const
{
    const double n = Norm();
    if (n == 0.0)
        return cPointR();
    return cPointR(std::sqrt(x * x + y * y) / n, z / n);
}

void cPoint3D::Infinito(double f) { x = y = z = f * 1e20; }

double cPoint3D::Norm() const { return std::sqrt(x * x + y * y + z * z); }
double cPoint3D::Dist(const cPoint3D& q, double f) const { return (*this - q).Norm() * f; }

double cPoint3D::Dist2(const cPoint3D& q, double f) const
{
    const double dx = x - q.x;
    const double dy = y - q.y;
    return std::sqrt(dx * dx + dy * dy) * f;
}

cPoint3D cPoint3D::Vers() const
{
    const double n = Norm();
    if (n == 0.0)
        return cPoint3D();
    return *this / n;
}

cPoint3D cPoint3D::Ortho() const
{
    const double t = 1e-12;
    if (std::fabs(x) > t && std::fabs(y) > t && std::fabs(z) > t)
        return cPoint3D(-y, x, 0.0) / Norm();
    if (std::fabs(x) <= t)
        return cPoint3D(1.0, 0.0, 0.0);
    if (std::fabs(y) <= t)
        return cPoint3D(0.0, 1.0, 0.0);
    return cPoint3D(0.0, 0.0, 1.0);
}

cPoint3D cPoint3D::OrthoH() const
{
    const double t = 1e-12;
    const bool bx = std::fabs(x) > t;
    const bool by = std::fabs(y) > t;
    if (bx && by)
        return cPoint3D(-y, x, 0.0) / Norm();
    if (!bx && by)
        return cPoint3D(-Sign(y), 0.0, 0.0);
    if (bx && !by)
        return cPoint3D(0.0, Sign(x), 0.0);
    if (std::fabs(z) > t)
        return cPoint3D(Sign(z), 0.0, 0.0);
    return cPoint3D(0.0, 0.0, 1.0);
}

cPoint3D cPoint3D::SQRT() const { return cPoint3D(std::sqrt(x), std::sqrt(y), std::sqrt(z)); }

bool cPoint3D::IsNull(double t) const { return std::fabs(x) < t && std::fabs(y) < t && std::fabs(z) < t; }

bool cPoint3D::Mono() const
{
    const double t = 1e-6;
    const int above = (std::fabs(x) > t) + (std::fabs(y) > t) + (std::fabs(z) > t);
    const int below = (std::fabs(x) < t) + (std::fabs(y) < t) + (std::fabs(z) < t);
    return above == 1 && below == 2;
}

void cPoint3D::Rmax(const cPoint3D& q)
{
    x = std::max(x, q.x);
    y = std::max(y, q.y);
    z = std::max(z, q.z);
}

void cPoint3D::Rmin(const cPoint3D& q)
{
    x = std::min(x, q.x);
    y = std::min(y, q.y);
    z = std::min(z, q.z);
}

void cPoint3D::Rmaxsgn(const cPoint3D& q)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(q[i]) > std::fabs((*this)[i]))
            (*this)[i] = q[i];
}

void cPoint3D::Rminsgn(const cPoint3D& q)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(q[i]) < std::fabs((*this)[i]))
            (*this)[i] = q[i];
}

double cPoint3D::MaxC() const { return std::max({x, y, z}); }
double cPoint3D::MinC() const { return std::min({x, y, z}); }

void cPoint3D::AddSgn(cPoint3D& pos, cPoint3D& neg) const
{
    for (int i = 0; i < 3; ++i) {
        if ((*this)[i] > 0.0)
            pos[i] += (*this)[i];
        else
            neg[i] += (*this)[i];
    }
}

int cPoint3D::Quadrante(int& k, int& onPlane, const cPoint3D* o) const
{
    const cPoint3D v = o != nullptr ? *this - *o : *this;
    const double t = 1e-8;
    k = 0;
    onPlane = 0;
    if (v.IsNull(t))
        return -1;
    int r = -1;
    if (std::fabs(v.x) >= t && std::fabs(v.y) >= t) {
        if (v.x > 0.0)
            r = v.y > 0.0 ? 0 : 3;
        else
            r = v.y > 0.0 ? 1 : 2;
    }
    if (std::fabs(v.z) < t)
        onPlane = 1;
    return r;
}

cPoint3D cPoint3D::Round(int n) const
{
    const double p = std::pow(10.0, n);
    return cPoint3D(std::ceil(x * p) / p, std::ceil(y * p) / p, std::ceil(z * p) / p);
}

void cPoint3D::Arrotonda(double t)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs((*this)[i]) < t)
            (*this)[i] = 0.0;
}

cPoint3D cPoint3D::ToCl(int deg) const
{
    const double r = std::sqrt(x * x + y * y);
    double th = 0.0;
    if (r != 0.0) {
        const double cx = x / r;
        const double cy = y / r;
        if (cx == 0.0)
            th = std::fabs(cy - 1.0) < 1e-6 ? kPi / 2.0 : 3.0 * kPi / 2.0;
        else if (cy == 0.0)
            th = std::fabs(cx - 1.0) < 1e-6 ? 0.0 : kPi;
        else {
            th = std::atan2(cy, cx);
            if (th < 0.0)
                th += 2.0 * kPi;
        }
        if (deg)
            th = RadiantiInGradi(th);
    }
    return cPoint3D(r, th, z);
}

cPoint3D cPoint3D::ClToCart(int deg) const
{
    const double r = x;
    if (r == 0.0)
        return cPoint3D(0.0, 0.0, z);
    const double th = deg ? GradiInRadianti(y) : y;
    return cPoint3D(r * std::cos(th), r * std::sin(th), z);
}

cPoint3D cPoint3D::ToSf(int deg) const
{
    const double rho = Norm();
    const double h = std::sqrt(x * x + y * y);
    double th = 0.0;
    double ph = 0.0;
    if (h < 1e-12) {
        ph = z < 0.0 ? kPi : 0.0;
    } else {
        ph = std::acos(z / rho);
        const double cx = x / h;
        const double cy = y / h;
        if (std::fabs(cx) < 1e-6)
            th = std::fabs(cy - 1.0) < 1e-6 ? kPi / 2.0 : 3.0 * kPi / 2.0;
        else {
            th = std::atan2(cy, cx);
            if (th < 0.0)
                th += 2.0 * kPi;
        }
    }
    if (deg) {
        th = RadiantiInGradi(th);
        ph = RadiantiInGradi(ph);
    }
    return cPoint3D(rho, th, ph);
}

cPoint3D cPoint3D::SfToCart(int deg) const
{
    const double rho = x;
    const double th = deg ? GradiInRadianti(y) : y;
    const double ph = deg ? GradiInRadianti(z) : z;
    return cPoint3D(rho * std::sin(ph) * std::cos(th), rho * std::sin(ph) * std::sin(th), rho * std::cos(ph));
}

void cPoint3D::ToVett3(double* v) const
{
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

bool cPoint3D::SaveToTextFile(FILE* f, int endLine) const
{
    return endLine ? FprintfC(f, "%lf  %lf  %lf\n", x, y, z) : FprintfC(f, "%lf  %lf  %lf  ", x, y, z);
}

int cPoint3D::ReadFromTextFile(FILE* f, int)
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        double v = 0.0;
        if (!ReadDoubleText(f, v))
            break;
        (*this)[i] = v;
        ++n;
    }
    return n;
}

std::string cPoint3D::Stringa(int dec, char sep, int) const
{
    dec = std::clamp(dec, 0, 9);
    return FormatC("%.*f", dec, x) + sep + FormatC("%.*f", dec, y) + sep + FormatC("%.*f", dec, z);
}

std::string cPoint3D::StringaC(int dec, char sep, int n) const { return Stringa(dec, sep, n); }

cPoint3D Point3D(double x, double y, double z) { return cPoint3D(x, y, z); }
cPoint3D Point3D(const double* p) { return cPoint3D(p); }
cPoint3D Point3D(const cPointR& p, double z) { return cPoint3D(p, z); }
cPoint3D Point3D(double x, const cPointR& p) { return cPoint3D(x, p); }
cPointR PointR(const cPoint3D& p) { return cPointR(p.x, p.y); }
cPointR PointRx(const cPoint3D& p) { return cPointR(p.x, p.z); }
cPointR PointRy(const cPoint3D& p) { return cPointR(-p.z, p.y); }
cPointR PointRyy(const cPoint3D& p) { return cPointR(p.y, p.z); }

cPoint3D operator<<(const cPoint3D& a, const cPoint3D& b)
{
    return cPoint3D(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}
cPoint3D operator>>(const cPoint3D& a, const cPoint3D& b)
{
    return cPoint3D(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

bool operator&&(const cPoint3D& a, const cPoint3D& b) { return (a - b).Norm() < 1e-9; }
bool operator>(const cPoint3D& a, const cPoint3D& b) { return a.Norm() > b.Norm(); }
bool operator<(const cPoint3D& a, const cPoint3D& b) { return a.Norm() < b.Norm(); }

cPoint3D operator*(const double* const* m, const cPoint3D& a)
{
    cPoint3D r;
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * a.x + m[i][1] * a.y + m[i][2] * a.z;
    return r;
}

cPoint3D operator^(const double* const* m, const cPoint3D& a)
{
    cPoint3D r;
    for (int i = 0; i < 3; ++i)
        r[i] = m[0][i] * a.x + m[1][i] * a.y + m[2][i] * a.z;
    return r;
}

void Swap(cPoint3D& a, cPoint3D& b) { std::swap(a, b); }
cPoint3D fabs(const cPoint3D& a) { return cPoint3D(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)); }

double cMax(const cPoint3D& p) { return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }
double cMin(const cPoint3D& p) { return std::min({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }
void cMaxMin(const cPoint3D& p, double& mx, double& mn)
{
    mx = cMax(p);
    mn = cMin(p);
}

std::vector<cPoint3D> VectorP3(int n, const cPoint3D* src)
{
    if (n <= 0)
        return {};
    if (src != nullptr)
        return std::vector<cPoint3D>(src, src + n);
    return std::vector<cPoint3D>(static_cast<size_t>(n));
}

void ReallocP3(int n, std::vector<cPoint3D>& p, int, const cPoint3D* src)
{
    if (n <= 0) {
        std::vector<cPoint3D>().swap(p);
        return;
    }
    if (src != nullptr)
        p.assign(src, src + n);
    else
        p.resize(static_cast<size_t>(n));
}

std::vector<std::vector<cPoint3D>> MatrixP3(int n)
{
    if (n <= 0)
        return {};
    return std::vector<std::vector<cPoint3D>>(static_cast<size_t>(n));
}

std::vector<std::vector<cPoint3D>> MatrixP3(int rows, int cols)
{
    if (rows <= 0)
        return {};
    return std::vector<std::vector<cPoint3D>>(static_cast<size_t>(rows),
                                              std::vector<cPoint3D>(cols > 0 ? static_cast<size_t>(cols) : 0));
}

int PuntiAllineati(const cPoint3D& a, const cPoint3D& b, const cPoint3D& c, double t)
{
    if (a.Dist(b) < 1e-5 || a.Dist(c) < 1e-5 || b.Dist(c) < 1e-5)
        return 1;
    return std::fabs(std::fabs((b - a).Vers() * (c - a).Vers()) - 1.0) < t ? 1 : 0;
}

namespace {
const cPoint3D& P(const void* a) { return *static_cast<const cPoint3D*>(a); }
}  // namespace

int Lsort_X(const void* a, const void* b) { return Confronta(P(a).x, P(b).x); }
int Lsort_Y(const void* a, const void* b) { return Confronta(P(a).y, P(b).y); }
int Lsort_Z(const void* a, const void* b) { return Confronta(P(a).z, P(b).z); }
int sort_Z(const void* a, const void* b) { return Confronta(P(a).z, P(b).z); }
int Lsort_Xinv(const void* a, const void* b) { return Confronta(P(b).x, P(a).x); }
int Lsort_Yinv(const void* a, const void* b) { return Confronta(P(b).y, P(a).y); }
int Lsort_Zinv(const void* a, const void* b) { return Confronta(P(b).z, P(a).z); }

int sort_xyz(const void* a, const void* b)
{
    if (int c = Confronta(P(a).x, P(b).x))
        return c;
    if (int c = Confronta(P(a).y, P(b).y))
        return c;
    return Confronta(P(a).z, P(b).z);
}

int sort_xy(const void* a, const void* b)
{
    if (int c = Confronta(P(a).x, P(b).x))
        return c;
    return Confronta(P(a).y, P(b).y);
}

double cMatrix3D::Det() const
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

cMatrix3D cMatrix3D::Invert() const
{
    cMatrix3D r;
    const double d = Det();
    if (d == 0.0)
        return r;
    // Adjugate (transposed cofactors) divided by the determinant.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r0 = (j + 1) % 3;
            const int r1 = (j + 2) % 3;
            const int c0 = (i + 1) % 3;
            const int c1 = (i + 2) % 3;
            r.m[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / d;
        }
    return r;
}

cMatrix3D Matrix3D(const cPoint3D& r0, const cPoint3D& r1, const cPoint3D& r2)
{
    cMatrix3D r;
    const cPoint3D* rows[3] = {&r0, &r1, &r2};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = (*rows[i])[j];
    return r;
}

bool operator==(const cMatrix3D& a, const cMatrix3D& b)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j])
                return false;
    return true;
}

bool operator!=(const cMatrix3D& a, const cMatrix3D& b) { return !(a == b); }

cPoint3D operator*(const cMatrix3D& m, const cPoint3D& p)
{
    cPoint3D r;
    for (int i = 0; i < 3; ++i)
        r[i] = m.m[i][0] * p.x + m.m[i][1] * p.y + m.m[i][2] * p.z;
    return r;
}
