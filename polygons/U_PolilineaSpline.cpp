// Spline smoothing, parabola and arc fits, reflection and coordinate extraction.

#include "polygons/U_Polilinea.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "linalg/U_Parabola3P.h"
#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Second derivatives of the natural cubic spline through the points (x strictly monotone):
// M[0] = M[n-1] = 0 and the tridiagonal system of the interior ones, solved by LU
// factorisation without pivoting. False when the system is singular.
bool DeriveSeconde(const std::vector<cPointR>& p, std::vector<double>& M)
{
    const int n = static_cast<int>(p.size());
    M.assign(static_cast<size_t>(n), 0.0);
    if (n < 3)
        return true;
    const int m = n - 2;
    Vettore sotto(m), diag(m), sopra(m), b(m);
    for (int k = 0; k < m; ++k) {
        const size_t i = static_cast<size_t>(k) + 1;
        const double hp = p[i].x - p[i - 1].x;
        const double h = p[i + 1].x - p[i].x;
        if (i >= 2)
            sotto[k] = hp;
        diag[k] = 2.0 * (p[i + 1].x - p[i - 1].x);
        if (k + 1 < m)
            sopra[k] = h;
        b[k] = 6.0 * (p[i + 1].y - p[i].y) / h - 6.0 * (p[i].y - p[i - 1].y) / hp;
    }
    if (!RisolviTridiagonale(sotto, diag, sopra, b))
        return false;
    for (int k = 0; k < m; ++k)
        M[static_cast<size_t>(k) + 1] = b[k];
    return true;
}

// True when the coordinate (x with useY 0) strictly increases or strictly decreases at 1/10000.
bool StrettamenteMonotona(const cPolilinea& p, int useY)
{
    return p.IsCrescente(useY, 0) || p.IsDecrescente(useY, 0);
}

}   // namespace

// ============================================================ splines

cPolilinea cPolilinea::SpLine3() const
{
    cPolilinea r;
    const size_t n = punti_.size();
    if (n < 2) {
        r.punti_ = punti_;
        return r;
    }
    // The spline is a function of x: with x repeated or turning back there is none (the sides
    // of zero width would give non-numbers), and the points are handed back as they are.
    const double verso = punti_[1].x - punti_[0].x;
    bool monotona = verso != 0.0;
    for (size_t i = 1; i < n && monotona; ++i) {
        const double h = punti_[i].x - punti_[i - 1].x;
        monotona = verso > 0.0 ? h > 0.0 : h < 0.0;
    }
    std::vector<double> M;
    if (!monotona || !DeriveSeconde(punti_, M)) {
        r.punti_ = punti_;
        return r;
    }
    for (size_t i = 1; i < n; ++i) {
        const double x0 = punti_[i - 1].x, y0 = punti_[i - 1].y;
        const double x1 = punti_[i].x, y1 = punti_[i].y;
        const double m0 = M[i - 1], m1 = M[i];
        const double h = x1 - x0;
        for (int j = 0; j <= 9; ++j) {
            const double t = x0 + j * h / 9.0;
            const double a = x1 - t;
            const double c = t - x0;
            const double s = m0 * (a * a * a) / (6.0 * h) + m1 * (c * c * c) / (6.0 * h)
                             + (y1 / h - m1 * h / 6.0) * c + (y0 / h - m0 * h / 6.0) * a;
            r.Add(cPointR(t, s), 0);
        }
    }
    return r;
}

cPolilinea cPolilinea::SpLine() const
{
    cPolilinea w(*this);
    const int n = NPoint();
    if (n < 2)
        return cPolilinea();
    if (n == 2) {
        w.DividiLati(w.Length() / 10.0, 0, 0, 0, nullptr);
        return w;
    }
    if (StrettamenteMonotona(w, 0))
        return w.SpLine3();

    const cPointR o = Bottom();
    auto inCornice = [&w](const cPointR& o, const cPointR& q) {
        cPolilinea t(w);
        t.GlobalToLocal(o, q);
        return t;
    };
    auto spline = [](const cPolilinea& t, const cPointR& o, const cPointR& q) {
        cPolilinea r = t.SpLine3();
        r.LocalToGlobal(o, q);
        return r;
    };
    if (StrettamenteMonotona(w, 1)) {
        const cPointR q = o + cPointR(0.0, 10.0);
        return spline(inCornice(o, q), o, q);
    }
    // A rotated frame in which the polyline is a function of the local x.
    for (int k = 0; k < 72; ++k) {
        const double a = GradiInRadianti(-5.0 + 5.0 * k);
        const cPointR q = o + cPointR(std::cos(a), std::sin(a));
        const cPolilinea t = inCornice(o, q);
        if (StrettamenteMonotona(t, 0))
            return spline(t, o, q);
    }
    w.DividiLati(w.Length() / 10.0, 0, 0, 0, nullptr);
    return w;
}

cPolilinea cPolilinea::SpLine2() const
{
    // A C1 quadratic spline through the points: the first piece straight, each later piece the
    // parabola through its two ends leaving its start with the slope the previous piece ended
    // with. Ten samples per side.
    cPolilinea r;
    const size_t n = punti_.size();
    if (n < 2) {
        r.punti_ = punti_;
        return r;
    }
    double pendenza = 0.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const cPointR& a = punti_[i];
        const cPointR& b = punti_[i + 1];
        const double h = b.x - a.x;
        if (h == 0.0) {
            r.Add(a, 0);
            r.Add(b, 0);
            continue;
        }
        if (i == 0)
            pendenza = (b.y - a.y) / h;
        const double c2 = i == 0 ? 0.0 : (b.y - a.y - pendenza * h) / (h * h);
        for (int j = 0; j <= 9; ++j) {
            const double t = j * h / 9.0;
            r.Add(cPointR(a.x + t, a.y + pendenza * t + c2 * t * t), 0);
        }
        pendenza = pendenza + 2.0 * c2 * h;
    }
    return r;
}

// ============================================================ curve fits

void cPolilinea::ToParabola(double step, const double* xs, int m)
{
    if (punti_.size() < 3)
        return;
    const cPointR p0 = punti_[0], p1 = punti_[1], p2 = punti_[2];
    double a = 0.0, b = 0.0, c = 0.0;
    // No parabola through two points of the same abscissa: the polyline stays as it is.
    if (!CoefficientiParabola(p0, p1, p2, a, b, c))
        return;
    auto y = [&](double x) { return a * x * x + b * x + c; };
    cPolilinea t;
    t.Add(p0, 0);
    if (!xs) {
        t.Add(p1, 0);
    } else {
        for (int i = 0; i < m; ++i)
            if (std::fabs(xs[i] - p0.x) > 0.001 && std::fabs(xs[i] - p2.x) > 0.001)
                t.Add(cPointR(xs[i], y(xs[i])), 0);
    }
    t.Add(p2, 0);
    t.DividiLati(step, 0, 0, 0, nullptr);
    for (cPointR& p : t.punti_)
        p.y = y(p.x);
    punti_ = std::move(t.punti_);
    selezionato_ = 0;
    Modificato();
}

void cPolilinea::ToCerchio(double step, const double* xs, int m)
{
    if (punti_.size() < 2)
        return;
    const cPointR p0 = punti_[0], p1 = punti_[1], pn = punti_.back();
    const double r = p0.Norm();
    // No circle through an end at the centre.
    if (r == 0.0 || pn.Norm() == 0.0)
        return;
    const double a0 = std::atan(p0.x / p0.y);
    const double a1 = std::atan(pn.x / pn.y);
    auto y = [r](double x) { return r * std::cos(std::asin(x / r)); };
    cPolilinea t;
    if (xs) {
        t.Add(cPointR(r * std::sin(a0), r * std::cos(a0)), 0);
        for (int i = 0; i < m; ++i)
            if (std::fabs(xs[i] - p0.x) > 0.001 && std::fabs(xs[i] - p1.x) > 0.001)
                t.Add(cPointR(xs[i], y(xs[i])), 0);
        t.Add(cPointR(r * std::sin(a1), r * std::cos(a1)), 0);
        t.DividiLati(step, 0, 0, 0, nullptr);
        for (cPointR& p : t.punti_)
            p.y = y(p.x);
    } else {
        const double pezzi = (a1 - a0) * r / step;
        if (!std::isfinite(pezzi) || std::fabs(pezzi) > 1e7) {
            VSDiagnostic("ToCerchio: passo non valido");
            return;
        }
        const int conta = std::max(roundint(pezzi, 1.0) + 1, 4);
        const double da = (a1 - a0) / (conta - 1);
        for (int k = 0; k < conta; ++k)
            t.Add(cPointR(r * std::sin(a0 + k * da), r * std::cos(a0 + k * da)), 0);
    }
    punti_ = std::move(t.punti_);
    selezionato_ = 0;
    Modificato();
}

void cPolilinea::RuotaIntorno(cPointR a, cPointR b)
{
    for (cPointR& p : punti_) {
        cPointR l = GlobaleToLocale(a, b, p);
        l.y = -l.y;
        p = LocaleToGlobale(a, b, l);
    }
    Modificato();
}

std::vector<double> cPolilinea::GetAscisse(int useY) const
{
    std::vector<double> v;
    v.reserve(punti_.size());
    for (const cPointR& p : punti_)
        v.push_back(useY ? p.y : p.x);
    return v;
}

Lista<double> cPolilinea::GetValueAscisse(int useY) const
{
    Lista<double> l;
    for (const cPointR& p : punti_)
        l.Add(useY ? p.y : p.x);
    return l;
}
