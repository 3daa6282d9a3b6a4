// Ordinate lookup, positions against the polyline, monotonicity and shape tests.
//
// The lookups read a summary of the points (first extremes in x, direction, whether x is
// monotonic, number of vertical sides) that is computed once after every change. On a polyline
// whose x never decreases (a slope profile) the side that spans an abscissa is found by
// bisection; the results are those of the plain scan over every side.

#include "polygons/U_Polilinea.h"

#include "geometry/U_Numerici.h"

#include <cmath>

namespace {

constexpr double kFuori = -1e20;   // ordinate outside the polyline's range

// A value at 1/1000 and at 1/10000: roundint's rounding, kept in double so that projected
// coordinates (eastings and northings of contour lines) cannot overflow an int.
double Mm(double v) { return doubleround(v * 1000.0); }
double DecimiMm(double v) { return doubleround(v * 10000.0); }

}   // namespace

const cPolilinea::RiassuntoX& cPolilinea::Riassunto() const
{
    RiassuntoX& r = riassunto_;
    if (r.valido)
        return r;
    r = RiassuntoX();
    const size_t n = punti_.size();
    bool nonDecresce = true, nonCresce = true;
    for (size_t i = 0; i < n; ++i) {
        const cPointR& p = punti_[i];
        if (p.x < punti_[static_cast<size_t>(r.imin)].x)
            r.imin = static_cast<int32_t>(i);
        if (p.x > punti_[static_cast<size_t>(r.imax)].x)
            r.imax = static_cast<int32_t>(i);
        if (i + 1 == n)
            break;
        const cPointR& q = punti_[i + 1];
        if (!(q.x >= p.x)) nonDecresce = false;
        if (!(q.x <= p.x)) nonCresce = false;
        if (!r.decrescente && DecimiMm(q.x) < DecimiMm(p.x))
            r.decrescente = true;
        const cPointR d = q - p;
        if (d.Norm() >= 1e-10 && std::fabs(d.Vers().x) < 1e-4)
            ++r.verticali;
    }
    r.monotona = nonDecresce ? 1 : (nonCresce ? -1 : 0);
    r.valido = true;
    return r;
}

// ============================================================ ordinates

double cPolilinea::Ordinata(double x, int* side, double* slope) const
{
    const int n = NPoint();
    if (n < 2) {
        // Not a function of x: the lone point's height, or the missing ordinate.
        if (slope)
            *slope = 0.0;
        return n == 1 ? punti_[0].y : kFuori;
    }
    const RiassuntoX& r = Riassunto();
    const cPointR& pmin = punti_[static_cast<size_t>(r.imin)];
    const cPointR& pmax = punti_[static_cast<size_t>(r.imax)];
    const int basso = r.decrescente ? n - 2 : 0;
    const int alto = r.decrescente ? 0 : n - 2;

    // Before the low end: along the low-end side, unless it is vertical.
    if (x <= pmin.x) {
        const cPointR u = VersLato(basso);
        if (std::fabs(u.x) > 1e-8) {
            if (side) *side = basso;
            if (slope) *slope = u.y / u.x;
            return pmin.y + (x - pmin.x) * u.y / u.x;
        }
    }
    // Beyond the high end (at 1/10000): along the high-end side.
    if (DecimiMm(x) >= DecimiMm(pmax.x)) {
        if (LengthSide(alto) < 1e-6) {
            if (slope) *slope = 0.0;
            return punti_[static_cast<size_t>(alto)].y;
        }
        const cPointR u = VersLato(alto);
        if (std::fabs(u.x) > 1e-8) {
            if (side) *side = alto;
            if (slope) *slope = u.y / u.x;
            return pmax.y + (x - pmax.x) * u.y / u.x;
        }
    }
    // Inside: the first side whose half-open x-range holds x, in the polyline's direction.
    int lato = -1;
    if (!r.decrescente && r.monotona == 1) {
        // x[k] never decreases: k is the first point beyond x, the side ends there.
        int lo = 0, hi = n;
        while (lo < hi) {
            const int m = lo + (hi - lo) / 2;
            if (punti_[static_cast<size_t>(m)].x > x) hi = m;
            else lo = m + 1;
        }
        if (lo >= 1 && lo <= n - 1)
            lato = lo - 1;
    } else if (r.decrescente && r.monotona == -1) {
        // x[k] never increases: k is the first point at or before x.
        int lo = 0, hi = n;
        while (lo < hi) {
            const int m = lo + (hi - lo) / 2;
            if (punti_[static_cast<size_t>(m)].x > x) lo = m + 1;
            else hi = m;
        }
        if (lo >= 1 && lo <= n - 1)
            lato = lo - 1;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            const double a = punti_[static_cast<size_t>(i)].x;
            const double b = punti_[static_cast<size_t>(i) + 1].x;
            if (r.decrescente ? (b <= x && x < a) : (a <= x && x < b)) {
                lato = i;
                break;
            }
        }
    }
    if (lato < 0) {
        // Outside the range with a vertical end side: the height of the polyline's end point
        // on that side (the top of a wall that closes a profile).
        const bool prima = x <= pmin.x;
        const bool primoPunto = prima != r.decrescente;
        if (side) *side = prima ? basso : alto;
        if (slope) *slope = 0.0;
        return primoPunto ? punti_.front().y : punti_.back().y;
    }
    const cPointR& a = punti_[static_cast<size_t>(lato)];
    const cPointR u = VersLato(lato);
    if (side) *side = lato;
    if (slope) *slope = u.y / u.x;
    return a.y + (x - a.x) * u.y / u.x;
}

void cPolilinea::Ordinata(double x, LPointR& out) const
{
    out.Delete();
    const int n = NPoint();
    if (n < 2)
        return;
    const double c = Mm(x);
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (Mm(punti_[static_cast<size_t>(k)].x) >= c) {
            i = k;
            break;
        }
    const int k = i >= 1 ? i : (i == 0 ? 1 : n - 1);
    const cPointR& a = punti_[static_cast<size_t>(k) - 1];
    const cPointR& b = punti_[static_cast<size_t>(k)];
    double y = a.y;
    if (std::fabs(b.x - a.x) > 1e-8)
        y = QuotaSuRetta(a, b, x);
    out.Add(x, y);
    if (i < 0)
        return;
    for (int j = i + 1; j < n; ++j)
        if (Mm(punti_[static_cast<size_t>(j)].x) == c)
            out.Add(x, punti_[static_cast<size_t>(j)].y);
}

double cPolilinea::OrdinataMax(double x) const
{
    LPointR l;
    Ordinata(x, l);
    if (l.count == 0)
        return -100000.0;
    return l.Ymax(0);
}

double cPolilinea::OrdinataNewScansione(const cPointR& p, int lo, int hi, Lista<int>* sides) const
{
    const double c = Mm(p.x);
    bool trovato = false;
    double ultima = kFuori, massima = kFuori;
    for (int i = lo; i <= hi; ++i) {
        const cPointR& a = punti_[static_cast<size_t>(i)];
        const cPointR d = punti_[static_cast<size_t>(i) + 1] - a;
        if (d.Norm() < 1e-10)
            continue;
        const cPointR u = d.Vers();
        if (std::fabs(u.x) < 1e-4)
            continue;
        if (!(Mm(a.x) <= c && c <= Mm(punti_[static_cast<size_t>(i) + 1].x)))
            continue;
        const double y = (u.y / u.x) * (p.x - a.x) + a.y;
        if (!trovato || y > massima)
            massima = y;
        ultima = y;
        trovato = true;
        if (sides)
            sides->Add(i);
    }
    if (!trovato)
        return kFuori;
    return riassunto_.verticali == 0 ? ultima : massima;
}

double cPolilinea::OrdinataNew(const cPointR& p, int& inRange, Lista<int>* sides) const
{
    if (sides)
        sides->Delete();
    const int n = NPoint();
    const double c = Mm(p.x);
    if (n == 0 || c < Mm(punti_.front().x) || c > Mm(punti_.back().x)) {
        inRange = 0;
        return kFuori;
    }
    inRange = 1;
    const RiassuntoX& r = Riassunto();
    int lo = 0, hi = n - 2;
    if (r.monotona == 1 && n >= 2) {
        // The rounded x never decrease either: the spanning sides are the run between the
        // first side that ends at or beyond c and the last side that starts at or before c.
        int a = 1, b = n;
        while (a < b) {
            const int m = a + (b - a) / 2;
            if (Mm(punti_[static_cast<size_t>(m)].x) >= c) b = m;
            else a = m + 1;
        }
        lo = a - 1;
        a = 0;
        b = n - 1;
        while (a < b) {
            const int m = a + (b - a) / 2;
            if (Mm(punti_[static_cast<size_t>(m)].x) > c) b = m;
            else a = m + 1;
        }
        hi = a - 1;
    }
    return OrdinataNewScansione(p, lo, hi, sides);
}

double cPolilinea::Ascissa(double y) const
{
    const int n = NPoint();
    if (n < 2)
        return n == 1 ? punti_[0].x : kFuori;
    size_t ilo = 0, ihi = 0;
    for (size_t i = 1; i < punti_.size(); ++i) {
        if (punti_[i].y < punti_[ilo].y) ilo = i;
        if (punti_[i].y > punti_[ihi].y) ihi = i;
    }
    const cPointR& plo = punti_[ilo];
    const cPointR& phi = punti_[ihi];
    // Along a side; a side without rise gives the point it starts from.
    auto lungo = [](const cPointR& base, double dy, const cPointR& u) {
        return u.y == 0.0 ? base.x : base.x + dy * u.x / u.y;
    };
    if (y <= plo.y)
        return lungo(plo, y - plo.y, VersLato(0));
    if (y >= phi.y)
        return lungo(phi, y - phi.y, VersLato(n - 2));
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR& a = punti_[static_cast<size_t>(i)];
        if (a.y <= y && y < punti_[static_cast<size_t>(i) + 1].y)
            return lungo(a, y - a.y, VersLato(i));
    }
    // y is inside the range but no side rises through it.
    return phi.x;
}

double cPolilinea::DX() const
{
    if (punti_.size() < 2)
        return 0.0;
    return Pmax().x - Pmin().x;
}

double cPolilinea::DY() const
{
    if (punti_.size() < 2)
        return 0.0;
    return Pmax().y - Pmin().y;
}

// ============================================================ positions

int cPolilinea::PosPunto(cPointR p, int useNew) const
{
    double y;
    if (useNew) {
        int dentro = 0;
        y = OrdinataNew(p, dentro, nullptr);
        // Outside the x-range, or over no side: the point counts as above.
        if (!dentro || y <= kFuori)
            return 1;
    } else {
        y = Ordinata(p.x);
        if (y <= kFuori)
            return 1;
    }
    const double ym = Mm(y), pm = Mm(p.y);
    if (ym < pm)
        return 1;
    if (pm < ym)
        return -1;
    return 0;
}

int cPolilinea::PosPolilinea(const cPolilinea& o) const
{
    if (NPoint() < 2)
        return 0;
    int sopra = 0, sotto = 0;
    auto conta = [&](const cPointR& q) {
        const double ym = Mm(Ordinata(q.x)), qm = Mm(q.y);
        if (ym < qm) ++sopra;
        else if (qm < ym) ++sotto;
    };
    for (const cPointR& q : o.punti_)
        conta(q);
    for (size_t k = 0; k + 1 < o.punti_.size(); ++k)
        conta((o.punti_[k] + o.punti_[k + 1]) * 0.5);
    if (sopra > 0 && sotto == 0)
        return 1;
    if (sopra == 0 && sotto > 0)
        return -1;
    return 0;
}

int cPolilinea::Contiene(cPointR p) const
{
    for (size_t i = 0; i + 1 < punti_.size(); ++i) {
        const cSegmento s(punti_[i], punti_[i + 1]);
        if (s.Norm() >= 1e-4 && (s > p))
            return 1;
    }
    return 0;
}

int cPolilinea::GetLatoProiezione(cPointR p, int axis, int* atStart) const
{
    if (atStart)
        *atStart = 0;
    if (axis != 0 && axis != 1)
        return -1;
    const double v = p[axis];
    const int n = NPoint();
    for (int i = 0; i + 1 < n; ++i) {
        const double a = punti_[static_cast<size_t>(i)][axis];
        const double b = punti_[static_cast<size_t>(i) + 1][axis];
        if (a < b && a <= v && v < b) {
            if (atStart)
                *atStart = std::fabs(v - a) < 1e-6 ? 1 : 0;
            return i;
        }
    }
    if (n >= 2 && std::fabs(v - punti_.back()[axis]) < 1e-6) {
        if (atStart)
            *atStart = 1;
        return n - 2;
    }
    return -1;
}

cPointR cPolilinea::PuntoToLato(cPointR p, cPointR dir) const
{
    const int a = GetLato(p);
    if (a < 0)
        return p;
    if (dir.Norm() == 0.0)
        dir = Lato(a).Ortho();
    const cSegmento retta(p, p + dir);
    const cPointR q = retta * Lato(a);
    if (q.Norm() > 1e10)
        return p;
    if (a < 1 || Contiene(q))
        return q;
    const cPointR q1 = retta * Lato(a - 1);
    return q1.Norm() < 1e10 ? q1 : p;
}

// ============================================================ monotonicity and shape

int cPolilinea::IsCrescente(int useY, int allowEqual) const
{
    const int c = useY ? 1 : 0;
    for (size_t i = 0; i + 1 < punti_.size(); ++i) {
        const double a = DecimiMm(punti_[i][c]);
        const double b = DecimiMm(punti_[i + 1][c]);
        if (allowEqual ? b < a : !(b > a))
            return 0;
    }
    return 1;
}

int cPolilinea::IsDecrescente(int useY, int allowEqual) const
{
    const int c = useY ? 1 : 0;
    for (size_t i = 0; i + 1 < punti_.size(); ++i) {
        const double a = DecimiMm(punti_[i][c]);
        const double b = DecimiMm(punti_[i + 1][c]);
        if (allowEqual ? b > a : !(b < a))
            return 0;
    }
    return 1;
}

int cPolilinea::IsMonotona(int useY) const
{
    if (IsCrescente(useY, 0))
        return 1;
    if (IsDecrescente(useY, 0))
        return -1;
    return 0;
}

int cPolilinea::TrattiVerticali() const
{
    int k = 0;
    for (size_t i = 0; i + 1 < punti_.size(); ++i)
        if (DecimiMm(punti_[i].x) == DecimiMm(punti_[i + 1].x))
            ++k;
    return k;
}

int cPolilinea::IsVerticale() const
{
    if (punti_.empty())
        return 0;
    return TrattiVerticali() == NPoint() - 1 ? 1 : 0;
}

int cPolilinea::Concavita() const
{
    const int n = NPoint();
    if (n < 2)
        return 0;
    int sinistra = 0, destra = 0;
    for (int k = 1; k + 1 < n; ++k) {
        const cPointR a = VersLato(k - 1);
        const cPointR b = VersLato(k);
        if (roundint((a ^ b) * 10000000.0, 1.0) >= 0)
            ++sinistra;
        else
            ++destra;
    }
    if (destra == 0)
        return 1;
    if (sinistra == 0)
        return -1;
    return 0;
}

int cPolilinea::Allineata() const
{
    for (int i = 0; i + 2 < NPoint(); ++i)
        if (!Lato(i).Allineato(Lato(i + 1)))
            return 0;
    return 1;
}
