#include "geometry/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A coordinate compared at 1/1000: r(v * 1000) with r(v) = 0 below half a unit, else
// floor(v + 0.5), kept in double so that projected coordinates cannot overflow an int.
inline double Millesimi(double v)
{
    const double s = v * 1000.0;
    return std::fabs(s) < 0.5 ? 0.0 : std::floor(s + 0.5);
}

// Even-odd decision by the winding number of the ring about P (P not on the outline).
bool DentroPerAvvolgimento(const cPointR* v, int n, cPointR P)
{
    int wn = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = v[i];
        const cPointR& b = v[(i + 1) % n];
        const double lato = (b - a) ^ (P - a);
        if (a.y <= P.y) {
            if (b.y > P.y && lato > 0.0)
                ++wn;
        } else if (b.y <= P.y && lato < 0.0) {
            --wn;
        }
    }
    return wn % 2 != 0;
}

}  // namespace

TVSRegionR::TVSRegionR(const cPointR* p, int n)
    : npunti(p != nullptr && n > 0 ? n : 0), punti(p)
{
    for (int i = 0; i < npunti; ++i) {
        xmax = rmax(xmax, p[i].x);
        xmin = rmin(xmin, p[i].x);
        ymax = rmax(ymax, p[i].y);
        ymin = rmin(ymin, p[i].y);
    }
    convessa = FiguraConvessa();
}

int TVSRegionR::FiguraConvessa() const
{
    const int n = npunti;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (punti[i] && punti[j])
            continue;
        for (int k = 0; k < n; ++k) {
            if (k == i || k == j)
                continue;
            if (OrdinataSulLato(punti[i], punti[j], punti[k]) < 0.0)
                return 0;
        }
    }
    return 1;
}

bool TVSRegionR::Contiene(cPointR P, int border, int* onBorder) const
{
    if (onBorder != nullptr)
        *onBorder = 0;
    constexpr double kLimite = 2147483647.0;
    const auto entra = [](double v) { return std::fabs(v * 1000.0) < kLimite; };
    if (entra(xmax) && entra(ymax) && entra(xmin) && entra(ymin) && entra(P.x) && entra(P.y)) {
        const double px = Millesimi(P.x);
        const double py = Millesimi(P.y);
        if (px > Millesimi(xmax) || px < Millesimi(xmin) || py < Millesimi(ymin) ||
            py > Millesimi(ymax))
            return false;
    } else {
        const double px = P.x * 1000.0;
        const double py = P.y * 1000.0;
        if (px > xmax * 1000.0 || px < xmin * 1000.0 || py < ymin * 1000.0 || py > ymax * 1000.0)
            return false;
    }
    return convessa == 1 ? ConvessaContiene(P, border, onBorder)
                         : ConcavaContiene(P, border, onBorder);
}

bool TVSRegionR::ConvessaContiene(cPointR P, int border, int* onBorder) const
{
    const int n = npunti;
    if (n <= 0)
        return true;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if (a && b)
            continue;
        if (PuntoSuLato(a, b, P)) {
            if (onBorder != nullptr)
                *onBorder = 1;
            return border != 0;
        }
        if (OrdinataSulLato(a, b, P) < 0.0)
            return false;
    }
    return true;
}

bool TVSRegionR::ConcavaContiene(cPointR P, int border, int* onBorder) const
{
    const int n = npunti;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if ((P && a) || (!(a && b) && PuntoSuLato(a, b, P))) {
            if (onBorder != nullptr)
                *onBorder = 1;
            return border != 0;
        }
    }
    if (n <= 0)
        return false;

    std::vector<cPointR> q(static_cast<size_t>(n));   // at most one crossing per side
    int dir = -1;
    const int k = SetRetta(P, q.data(), dir);
    if (k == 0)
        return false;
    if (k < 0)
        return DentroPerAvvolgimento(punti, n, P);

    const auto coord = [dir](const cPointR& p) { return dir == 1 ? p.x : p.y; };
    const double pc = coord(P);
    if (coord(q[0]) * 1000.0 > pc * 1000.0 || pc * 1000.0 > coord(q[static_cast<size_t>(k - 1)]) * 1000.0)
        return false;
    if (k == 2)
        return true;
    const double rp = Millesimi(pc);
    for (int m = 0; m < k - 1; m += 2) {
        if (rp >= Millesimi(coord(q[static_cast<size_t>(m)])) &&
            rp <= Millesimi(coord(q[static_cast<size_t>(m + 1)])))
            return true;
    }
    return false;
}

int TVSRegionR::SetRetta(cPointR P, cPointR* out, int& dir) const
{
    dir = -1;
    const double R = 1.1 * (cPointR(xmin, ymin) - cPointR(xmax, ymax)).Norm();
    // Directions t and t + pi give the same line: 100 distinct chords, then give up.
    for (int passo = 0; passo < 100; ++passo) {
        const double t = passo * std::numbers::pi / 100.0;
        const cPointR u(std::cos(t), std::sin(t));
        const cPointR A = P - u * R;
        const cPointR B = P + u * R;
        const int k = IntersezioneLati(A, B, punti, npunti, out, 1);
        if (k == 0)
            return 0;
        bool pulita = k % 2 == 0;
        for (int m = 0; m < k && pulita; ++m)
            if (IsVertice(npunti, punti, out[m]) >= 0)
                pulita = false;
        if (!pulita)
            continue;
        if (std::fabs(B.x - A.x) >= std::fabs(B.y - A.y)) {
            OrdinaPunti(out, k, 0);
            dir = 1;
        } else {
            OrdinaPunti(out, k, 1);
            dir = 2;
        }
        return k;
    }
    return -1;
}

int TVSRegionR::IntersezioneLati(cPointR A, cPointR B, const cPointR* v, int n, cPointR* out,
                                 int withEnds)
{
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = v[i];
        const cPointR& b = v[(i + 1) % n];
        cPointR X;
        if (withEnds != 0) {
            if (B && a)
                out[k++] = a;
            else if (B && b)
                out[k++] = b;
            else if (A && a)
                out[k++] = a;
            else if (A && b)
                out[k++] = b;
            else if (IntersezioneSegmenti(A, B, a, b, &X) == 3)
                out[k++] = X;
        } else if (IntersezioneSegmenti(A, B, a, b, &X) == 3 && !(X && a) && !(X && b)) {
            out[k++] = X;
        }
    }
    return k;
}

bool TVSRegionR::ConcavaContiene2(cPointR P, int border, int* onBorder) const
{
    const auto suContorno = [&]() {
        if (onBorder != nullptr)
            *onBorder = 1;
        return border != 0;
    };
    const int n = npunti;
    int iv = -1;
    double dv = 1e20;
    for (int i = 0; i < n; ++i) {
        if (P && punti[i])
            return suContorno();
        const double d2 = (P - punti[i]).Norm2();
        if (d2 < dv) {
            dv = d2;
            iv = i;
        }
    }
    if (iv < 0)
        return false;

    double ymin = 1e20;
    double yLato = 0.0;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if (a && b)
            continue;
        const cPointR l = GlobaleToLocale(a, b, P);
        const double x = std::fabs(l.x) < 1e-9 ? 0.0 : l.x;
        const double y = std::fabs(l.y) < 1e-9 ? 0.0 : l.y;
        if (x < 0.0 || Millesimi(x) > Millesimi((b - a).Norm()))
            continue;
        if (std::fabs(y) <= 1e-9)
            return suContorno();
        if (std::fabs(y) < ymin) {
            ymin = std::fabs(y);
            yLato = y;
        }
    }
    if (std::sqrt(dv) > ymin)
        return yLato > 0.0;
    const cPointR& V = punti[iv];
    const cPointR& U = punti[(iv + n - 1) % n];
    const cPointR& W = punti[(iv + 1) % n];
    return geopunti_detail::SvoltaOraria(V - U, W - V);
}

bool CheckPuntoRegione(cPointR P, int n, const TVSRegionR* r)
{
    if (n <= 0 || r == nullptr)
        return true;
    if (!r[0].Contiene(P, 1, nullptr))
        return false;
    for (int i = 1; i < n; ++i)
        if (r[i].Contiene(P, 1, nullptr))
            return false;
    return true;
}

bool PuntoInSezione(const cPointR* const* rings, int n, const int* counts, cPointR P, int skip)
{
    if (n <= 0 || rings == nullptr || counts == nullptr)
        return true;
    std::vector<cPointR> inverso;
    for (int i = 0; i < n; ++i) {
        if (i == skip)
            continue;
        const int m = counts[i] > 0 && rings[i] != nullptr ? counts[i] : 0;
        if (i == 0) {
            if (!TVSRegionR(rings[0], m).Contiene(P, 1, nullptr))
                return false;
            continue;
        }
        inverso.assign(rings[i], rings[i] + m);
        std::reverse(inverso.begin(), inverso.end());
        if (TVSRegionR(inverso.data(), m).Contiene(P, 1, nullptr))
            return false;
    }
    return true;
}
