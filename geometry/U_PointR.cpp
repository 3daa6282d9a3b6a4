#include "geometry/U_PointR.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

double cPointR::Norm() const { return std::sqrt(x * x + y * y); }
double cPointR::Dist(const cPointR& q, double f) const { return NDP(q) * f; }
double cPointR::NDP(const cPointR& q) const
{
    const double dx = x - q.x;
    const double dy = y - q.y;
    return std::sqrt(dx * dx + dy * dy);
}
bool cPointR::IsNull(double t) const { return std::fabs(x) < t && std::fabs(y) < t; }

cPointR cPointR::Vers() const
{
    const double n = Norm();
    if (n == 0.0)
        return cPointR();
    return cPointR(x / n, y / n);
}

cPointR cPointR::Ortho() const
{
    const double n = Norm();
    if (n == 0.0)
        return cPointR();
    return cPointR(y / n, -x / n);
}

cPointR cPointR::ToLocale(const cPointR& p, const cPointR& o) const
{
    const cPointR u = Vers();
    const double dx = p.x - o.x;
    const double dy = p.y - o.y;
    return cPointR(u.x * dx + u.y * dy, u.x * dy - u.y * dx);
}

cPointR cPointR::ToGlobale(const cPointR& l, const cPointR& o) const
{
    const cPointR u = Vers();
    return cPointR(o.x + u.x * l.x - u.y * l.y, o.y + u.y * l.x + u.x * l.y);
}

void cPointR::Rmax(const cPointR& q)
{
    x = std::max(x, q.x);
    y = std::max(y, q.y);
}

void cPointR::Rmin(const cPointR& q)
{
    x = std::min(x, q.x);
    y = std::min(y, q.y);
}

double cPointR::Cmax() const { return std::max(std::fabs(x), std::fabs(y)); }
cPointR cPointR::Cmaxmin() const { return cPointR(std::min(x, y), std::max(x, y)); }
void cPointR::Swap() { std::swap(x, y); }

void cPointR::Round(int n)
{
    const double p = std::pow(10.0, n);
    x = std::ceil(x * p) / p;
    y = std::ceil(y * p) / p;
}

void cPointR::Arrotonda(double t)
{
    if (std::fabs(x) < t)
        x = 0.0;
    if (std::fabs(y) < t)
        y = 0.0;
}

double cPointR::Angle() const
{
    if (std::fabs(x) < 1e-10)
        return y < 0.0 ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
    return std::atan2(y, x);
}

int cPointR::Quadrante(int& axis, const cPointR* o) const
{
    const cPointR v = o != nullptr ? *this - *o : *this;
    const double t = 1e-8;
    axis = 0;
    if (std::fabs(v.y) < t) {
        if (std::fabs(v.x) >= t)
            axis = v.x > 0.0 ? 1 : -1;
        return -1;
    }
    if (std::fabs(v.x) < t) {
        axis = v.y > 0.0 ? 2 : -2;
        return -1;
    }
    if (v.x > 0.0)
        return v.y > 0.0 ? 0 : 3;
    return v.y > 0.0 ? 1 : 2;
}

void cPointR::ToVett(double* v) const
{
    v[0] = x;
    v[1] = y;
}

TPoint cPointR::ToTPoint(double s) const { return TPoint(roundl(x * s), roundl(y * s)); }

bool cPointR::SaveToTextFile(FILE* f, int endLine) const
{
    return endLine ? FprintfC(f, "%lf  %lf\n", x, y) : FprintfC(f, "%lf  %lf  ", x, y);
}

int cPointR::ReadFromTextFile(FILE* f, int)
{
    double vx = 0.0;
    double vy = 0.0;
    if (!ReadDoubleText(f, vx))
        return 0;
    x = vx;
    if (!ReadDoubleText(f, vy))
        return 1;
    y = vy;
    return 2;
}

std::string cPointR::Stringa(int dec, char sep, int) const
{
    dec = std::clamp(dec, 0, 9);
    return FormatC("%.*f", dec, x) + sep + FormatC("%.*f", dec, y);
}

cPointR PointR(double x, double y) { return cPointR(x, y); }
cPointR PointR(double v) { return cPointR(v); }
cPointR PointR(const double* p) { return cPointR(p); }
cPointR PointR(TPoint p) { return cPointR(p); }

cPointR operator<<(const cPointR& a, const cPointR& b)
{
    return cPointR(std::min(a.x, b.x), std::min(a.y, b.y));
}
cPointR operator>>(const cPointR& a, const cPointR& b)
{
    return cPointR(std::max(a.x, b.x), std::max(a.y, b.y));
}

bool operator&&(const cPointR& a, const cPointR& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-16;
}

bool operator>(const cPointR& a, double d) { return a.Norm() > d; }
bool operator==(const cPointR& a, double d) { return a.Norm() == d; }

bool operator||(const cPointR& a, const cPointR& b) { return a.Vers() && b.Vers(); }

bool operator%(const cPointR& a, const cPointR& b)
{
    return std::fabs(std::fabs(a.Vers() * b.Vers()) - 1.0) < 1e-16;
}

bool operator&(const cPointR& a, const cPointR& b) { return std::fabs(a * b) < 1e-16; }

void Swap(cPointR& a, cPointR& b) { std::swap(a, b); }
cPointR fabs(const cPointR& a) { return cPointR(std::fabs(a.x), std::fabs(a.y)); }

std::vector<cPointR> VectorP(int n, const cPointR* src, double s)
{
    if (n <= 0)
        return {};
    std::vector<cPointR> r(static_cast<size_t>(n));
    if (src != nullptr)
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = s != 1.0 ? src[i] * s : src[i];
    return r;
}

void ReallocP(int n, std::vector<cPointR>& p, int)
{
    if (n <= 0)
        std::vector<cPointR>().swap(p);
    else
        p.resize(static_cast<size_t>(n));
}

std::vector<std::vector<cPointR>> MatrixP(int rows, int cols)
{
    if (rows <= 0)
        return {};
    return std::vector<std::vector<cPointR>>(static_cast<size_t>(rows),
                                             std::vector<cPointR>(cols > 0 ? static_cast<size_t>(cols) : 0));
}

int PuntoEsiste(const cPointR& p, int n, const cPointR* v)
{
    for (int i = 0; i < n; ++i)
        if (p.NDP(v[i]) < 1e-6)
            return i;
    return -1;
}

int PuntiAllineati(const cPointR& a, const cPointR& b, const cPointR& c)
{
    if (a.NDP(c) < 1e-6)
        return 1;
    return std::fabs(std::fabs((b - a).Vers() * (c - a).Vers()) - 1.0) < 1e-8 ? 1 : 0;
}

bool ReadDoubleText(FILE* f, double& v)
{
    int ch = std::fgetc(f);
    while (ch != EOF && std::isspace(ch))
        ch = std::fgetc(f);
    std::string s;
    while (ch != EOF && (std::isalnum(ch) || ch == '.' || ch == '-' || ch == '+')) {
        s += static_cast<char>(ch);
        ch = std::fgetc(f);
    }
    if (ch != EOF)
        std::ungetc(ch, f);
    return !s.empty() && ParseDouble(s, v);
}
