// cSpiraleLog: evaluation, sampling, crossings, fitting and record of a logarithmic spiral arc.

#include "regions/U_SpiraleLog.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPiSp = std::numbers::pi;
// Tolerance under which a residual counts as zero: the arc closes at its end, a polyline point
// lies on the spiral, or a fitting search stops.
constexpr double kTollChiusura = 1e-4;

} // namespace

// Stores the values as given, with no check that they agree. fine becomes P1 and inizio becomes
// P2, so the arc runs from P2 (radius r1, angle t1) to P1 (radius r2, angle t2).
void cSpiraleLog::SetParams(cPointR centro, double ra, double rb, double ta, double tb,
                            double pitch, cPointR fine, cPointR inizio)
{
    O = centro;
    r1 = ra;
    r2 = rb;
    t1 = ta;
    t2 = tb;
    a = pitch;
    P1 = fine;
    P2 = inizio;
}

// The y component is negated so the angle grows with y running downward, matching CoordXY, which
// subtracts r·sin(t). A point on the centre gets angle 0.
double cSpiraleLog::AngoloPunto(cPointR p) const
{
    const double d = (p - O).Norm();
    if (!(d > 0.0))
        return 0.0;
    return Angolo((O - p).y / d, (p - O).x / d);
}

// Radius and angle at the start (r1, t1) come from inizio, and at the end (r2, t2) from fine; the
// pitch is kept as given.
void cSpiraleLog::SetParams(cPointR centro, cPointR fine, cPointR inizio, double pitch)
{
    O = centro;
    P1 = fine;
    P2 = inizio;
    a = pitch;
    r1 = (inizio - centro).Norm();
    r2 = (fine - centro).Norm();
    t1 = AngoloPunto(inizio);
    t2 = AngoloPunto(fine);
}

// Radius the spiral through the start reaches at t2, minus the actual end radius. Example: r1 = 1,
// a = 45° (tan = 1), t2 − t1 = ln 2 gives 2; with r2 = 2 the residual is 0.
double cSpiraleLog::Residuo() const
{
    return r1 * std::exp(std::tan(a) * (t2 - t1)) - r2;
}

double cSpiraleLog::ResiduoDi(cPointR centro, cPointR fine, cPointR inizio, double pitch)
{
    cSpiraleLog s;
    s.SetParams(centro, fine, inizio, pitch);
    return s.Residuo();
}

int cSpiraleLog::IsValid(double toll, double* residuo) const
{
    const double e = Residuo();
    if (residuo)
        *residuo = e;
    return std::fabs(e) < toll ? 1 : 0;
}

int cSpiraleLog::CheckSpirale(cPointR centro, cPointR fine, cPointR inizio, double pitch) const
{
    return std::fabs(ResiduoDi(centro, fine, inizio, pitch)) < kTollChiusura ? 1 : 0;
}

// Pitch that closes the arc exactly, from tan(a) = ln(r2/r1)/(t2 − t1). Example: r1 = 1, r2 = e,
// t2 − t1 = 1 gives atan(1) = π/4. With equal angles it gives ±π/2 by the sign of the log, or 0
// for equal radii; it gives 0 when either end is on the centre.
double cSpiraleLog::GetPhi(cPointR centro, cPointR fine, cPointR inizio) const
{
    cSpiraleLog s;
    s.SetParams(centro, fine, inizio, 0.0);
    if (!(s.r1 > 0.0) || !(s.r2 > 0.0))
        return 0.0;
    const double l = std::log(s.r2 / s.r1);
    if (s.t2 == s.t1)
        return l > 0.0 ? kPiSp / 2.0 : (l < 0.0 ? -kPiSp / 2.0 : 0.0);
    return std::atan(l / (s.t2 - s.t1));
}

double cSpiraleLog::ValR(double t) const
{
    return r1 * std::exp(std::tan(a) * (t - t1));
}

// Inverse of ValR. For zero pitch (a circle, where the radius fixes no angle), or a radius or r1
// that is not positive, it returns t1.
double cSpiraleLog::ValTeta(double r) const
{
    const double k = std::tan(a);
    if (k == 0.0 || !(r > 0.0) || !(r1 > 0.0))
        return t1;
    return t1 + std::log(r / r1) / k;
}

cPointR cSpiraleLog::CoordXY(double t) const
{
    const double r = ValR(t);
    return cPointR(O.x + r * std::cos(t), O.y - r * std::sin(t));
}

cPointR cSpiraleLog::CoordXYFromR(double r) const
{
    const double t = ValTeta(r);
    return cPointR(O.x + r * std::cos(t), O.y - r * std::sin(t));
}

// Central difference with a step of 1e-4 in the angle, normalised, so the direction points towards
// growing t.
cPointR cSpiraleLog::Tangente(double t) const
{
    return (CoordXY(t + 1e-4) - CoordXY(t - 1e-4)).Vers();
}

// The product of the unit tangent with the unit radius direction must match at both ends within
// 1e-6, and must equal sin(a).
int cSpiraleLog::CheckTangenti() const
{
    const double c1 = Tangente(t1) * (P2 - O).Vers();
    const double c2 = Tangente(t2) * (P1 - O).Vers();
    return std::fabs(c1 - c2) < 1e-6 && std::fabs(std::sin(a) - c1) < 1e-6 ? 1 : 0;
}

int cSpiraleLog::PuntoSpirale(cPointR p, double toll, double* residuo) const
{
    const double e = (p - O).Norm() - ValR(AngoloPunto(p));
    if (residuo)
        *residuo = e;
    return std::fabs(e) < toll ? 1 : 0;
}

// P1 is tested first, so a point within 1e-4 of both ends reports 1.
int cSpiraleLog::IsPuntoEstremo(const cPointR& p, int* quale) const
{
    if ((p - P1).Norm() < 1e-4) {
        if (quale)
            *quale = 1;
        return 1;
    }
    if ((p - P2).Norm() < 1e-4) {
        if (quale)
            *quale = 2;
        return 1;
    }
    return 0;
}

// Samples are evenly spaced in angle from t1 to t2.
cPolilinea cSpiraleLog::ToPolilinea(int n, int monotono) const
{
    // Fewer than two samples would leave no step between the ends: the two ends are kept.
    if (n < 2)
        n = 2;
    cPolilinea pl;
    for (int i = 0; i < n; ++i)
        pl.Add(CoordXY(t1 + i * (t2 - t1) / (n - 1)), 0);
    // The reversal makes the line run from the end (P1) to the start (P2). The sampled end points
    // are then replaced by the stored points, so rounding in CoordXY does not move them.
    pl.Inverti();
    if (pl.NPoint() == 0)
        return pl;
    pl[0] = P1;
    pl[pl.NPoint() - 1] = P2;
    // Walking backwards, a point is dropped when its x exceeds that of the point now after it.
    // What remains has non-decreasing x, and the last point (P2) is never removed.
    if (monotono) {
        for (int k = pl.NPoint() - 1; k >= 1; --k)
            if (pl[k - 1].x > pl[k].x)
                pl.DelPos(k - 1);
    }
    return pl;
}

// The outline continues after the spiral points with the profile vertices whose GetXi value lies
// strictly between the values of the spiral's two ends. They are taken from the last profile
// vertex backwards, skipping those at or past inizio's value and stopping at the first at or below
// fine's value.
cPoligono cSpiraleLog::ToPoligono(int n, const cPolilinea& profilo, int monotono) const
{
    const cPolilinea pl = ToPolilinea(n, monotono);
    cPoligono p;
    for (int i = 0; i < pl.NPoint(); ++i)
        p.Add(pl[i], 1);
    if (pl.NPoint() == 0 || profilo.NPoint() == 0)
        return p;
    const double xs = profilo.GetXi(pl[pl.NPoint() - 1], 1);
    const double xe = profilo.GetXi(pl[0], 1);
    for (int v = profilo.NPoint() - 1; v >= 0; --v) {
        const double x = profilo.GetXi(profilo[v], 1);
        if (x >= xs)
            continue;
        if (x <= xe)
            break;
        p.Add(profilo[v], 1);
    }
    return p;
}

// For each side of pl, an end within tolerance is recorded and the side is not searched further.
// Otherwise, a sign change of the radial residual between the ends starts a false-position search
// of up to 100 steps. Points within 1e-9 of one already found are dropped; with escludiEstremi,
// points at P1 or P2 are dropped too.
LPointR cSpiraleLog::Intersezione(const cPolilinea& pl, int escludiEstremi) const
{
    LPointR r;
    auto residuo = [this](cPointR p) { return (p - O).Norm() - ValR(AngoloPunto(p)); };
    auto elenca = [&](cPointR p) {
        if (escludiEstremi && IsPuntoEstremo(p))
            return;
        for (const cPointR& q : r)
            if ((q - p).Norm() < 1e-9)
                return;
        r.Add(p);
    };
    for (int i = 0; i + 1 < pl.NPoint(); ++i) {
        const cPointR P = pl[i];
        const cPointR Q = pl[i + 1];
        const double eP = residuo(P);
        const double eQ = residuo(Q);
        bool suEstremo = false;
        if (std::fabs(eP) < kTollChiusura) {
            elenca(P);
            suEstremo = true;
        }
        if (std::fabs(eQ) < kTollChiusura) {
            elenca(Q);
            suEstremo = true;
        }
        if (suEstremo || eP * eQ > 0.0)
            continue;
        cPointR A = P;
        cPointR B = Q;
        double g = eP;
        double v = eQ;
        for (int k = 0; k < 100; ++k) {
            const double den = std::fabs(g) + std::fabs(v);
            if (!(den > 0.0))
                break;
            // Interpolated point. Example: g = −1, v = 3 puts X a quarter of the way from A to B.
            const cPointR X = A + (B - A) * (std::fabs(g) / den);
            const double e = residuo(X);
            if (std::fabs(e) < kTollChiusura) {
                elenca(X);
                break;
            }
            if (e * g < 0.0) {
                B = X;
                v = e;
            } else {
                A = X;
                g = e;
            }
        }
    }
    return r;
}

// With verso non-zero the piece keeps the start P2 and ends at p; otherwise it starts at p and
// keeps the end P1. Centre and pitch stay, and the radii and angles are recomputed from the
// points.
cSpiraleLog cSpiraleLog::Spezza(cPointR p, int verso) const
{
    cSpiraleLog s;
    if (verso)
        s.SetParams(O, p, P2, a);
    else
        s.SetParams(O, P1, p, a);
    return s;
}

bool cSpiraleLog::operator==(const cSpiraleLog& o) const
{
    return std::fabs(a - o.a) < 1e-6 && std::fabs(t1 - o.t1) < 1e-6 &&
           std::fabs(t2 - o.t2) < 1e-6 && std::fabs(r1 - o.r1) < 1e-4 &&
           std::fabs(r2 - o.r2) < 1e-4 && (O - o.O).Norm() <= 1e-4 &&
           (P1 - o.P1).Norm() <= 1e-4 && (P2 - o.P2).Norm() <= 1e-4;
}

// ================================================================ fitting

int cSpiraleLog::GetSpirale2Tang(cPointR fine, cPointR inizio, cSegmento& s, double pitch)
{
    // Bisection for the centre along a ray from fine, with distances from lo to 101·lo. The
    // caller's segment s is rotated in place by the pitch in degrees, and its normal gives the
    // ray, replaced by (0, 1) when it points towards positive x.
    double lo = inizio.y - fine.y + 1.0;
    s.Ruota(s.P1, -pitch * 180.0 / kPiSp);
    const cSegmento n = s.OrthoI();
    cPointR d = (n.P1 - n.P2);
    if (d.x > 0.0)
        d = cPointR(0.0, 1.0);
    double hi = 101.0 * lo;
    auto prova = [&](double dist) {
        SetParams(fine + d * dist, fine, inizio, pitch);
        return Residuo();
    };
    const double elo = prova(lo);
    const double ehi = prova(hi);
    // Without a sign change the search succeeds only if the far end already closes. On failure
    // this object keeps the last parameters tried.
    if (elo * ehi > 0.0)
        return std::fabs(ehi) < kTollChiusura ? 1 : 0;
    // The end whose residual has the sign of the new one moves, whichever way the residual
    // runs along the ray.
    const double segnoLo = elo < 0.0 ? -1.0 : 1.0;
    for (int k = 0; k < 100; ++k) {
        const double m = (lo + hi) / 2.0;
        const double e = prova(m);
        if (std::fabs(e) < kTollChiusura)
            return 1;
        if (e * segnoLo > 0.0)
            lo = m;
        else
            hi = m;
    }
    return 0;
}

// The centre is searched on a ray from inizio: the downward vertical turned by −(90° + pitch) and
// then by −T degrees, at distances 1 to 10000.
int cSpiraleLog::GetSpiraleTang(cPointR fine, cPointR inizio, double pitch, double T)
{
    cSegmento s(inizio, inizio - cPointR(0.0, 1.0));
    s.Ruota(inizio, -(kPiSp / 2.0 + pitch) * (180.0 / kPiSp) - T);
    const cPointR u = s.Vers();
    double lo = 1.0;
    double hi = 10000.0;
    auto prova = [&](double dist) {
        SetParams(inizio + u * dist, fine, inizio, pitch);
        return Residuo();
    };
    double elo = prova(lo);
    double ehi = prova(hi);
    if (elo * ehi > 0.0)
        return std::fabs(ehi) < kTollChiusura ? 1 : 0;
    for (int k = 0; k < 100; ++k) {
        double m = (lo + hi) / 2.0;
        // For the first five steps the split point is weighted by exp of the residuals. Example:
        // elo = −1, ehi = 1 gives weights of about 0.37 and 2.72, so m = (lo·2.72 + hi·0.37)/3.09
        // lies nearer lo.
        if (k < 5) {
            const double wlo = std::exp(elo);
            const double whi = std::exp(ehi);
            // Weights that overflow fall back on the halving.
            if (std::isfinite(wlo) && std::isfinite(whi) && wlo + whi > 0.0)
                m = (lo * whi + hi * wlo) / (wlo + whi);
        }
        const double e = prova(m);
        if (std::fabs(e) < kTollChiusura)
            return 1;
        if ((e < 0.0) == (elo < 0.0)) {
            lo = m;
            elo = e;
        } else {
            hi = m;
            ehi = e;
        }
    }
    return 0;
}

// With the centre fixed, false position along s looks for a start point whose arc closes at fine.
// It gives 0 when the ends of s do not bracket a sign change, or when x moves less than 1e-5
// between steps.
int cSpiraleLog::GetSpirale(cPointR centro, cPointR fine, cSegmento s, double pitch,
                            int checkTangente)
{
    cPointR Sa = s.P1;
    cPointR Sb = s.P2;
    double Ea = ResiduoDi(centro, fine, Sa, pitch);
    double Eb = ResiduoDi(centro, fine, Sb, pitch);
    if (Ea * Eb > 0.0)
        return 0;
    cPointR Q;
    cPointR Qprec;
    bool trovato = false;
    for (int k = 0; k < 100; ++k) {
        const double den = std::fabs(Ea) + std::fabs(Eb);
        Q = den > 0.0 ? Sa + (Sb - Sa) * (std::fabs(Ea) / den) : Sa;
        SetParams(centro, fine, Q, pitch);
        const double E = Residuo();
        if (std::fabs(E) < kTollChiusura) {
            trovato = true;
            break;
        }
        if (k > 0 && std::fabs(Q.x - Qprec.x) < 1e-5)
            return 0;
        Qprec = Q;
        if ((E < 0.0) == (Ea < 0.0)) {
            Sa = Q;
            Ea = E;
        } else {
            Sb = Q;
            Eb = E;
        }
    }
    // The found point must also pass s >> Q. With checkTangente, a start tangent with x above
    // 0.001 is rejected.
    if (!trovato || !(s >> Q))
        return 0;
    if (checkTangente && Tangente(t1).x > 0.001)
        return 0;
    return 1;
}

int cSpiraleLog::GetSpirale(cPointR fine, cPointR inizio, double pitch, int modo, double T,
                            int checkTangente)
{
    if (modo)
        return GetSpiraleTang(fine, inizio, pitch, T);
    // Pattern search for the centre, starting at distance L along Ortho from the chord's midpoint.
    // Candidates failing the && test against either end, or giving t1 > t2, are skipped.
    const double L = (fine - inizio).Norm();
    const cPointR M = (fine + inizio) / 2.0;
    const cPointR n = (fine - inizio).Ortho();
    cPointR C = M + n * L;
    double sx = 1.0;
    double sy = 1.0;
    double e = 1e20;
    cPointR migliore = C;
    for (int passo = 0; passo < 100; ++passo) {
        bool migliorato = false;
        int bi = 0;
        int bj = 0;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                const cPointR c = C + cPointR(i * sx, j * sy);
                if ((c && fine) || (c && inizio))
                    continue;
                SetParams(c, fine, inizio, pitch);
                if (t1 > t2)
                    continue;
                const double E = std::fabs(Residuo());
                if (E < kTollChiusura) {
                    if (checkTangente && Tangente(t1).x > 0.001)
                        return 0;
                    return 1;
                }
                if (E < e) {
                    e = E;
                    migliore = c;
                    migliorato = true;
                    bi = i;
                    bj = j;
                }
            }
        }
        C = migliore;
        // The steps shrink by a quarter whenever no candidate improved or the best one is the
        // current centre, since bi and bj stay 0 in both cases.
        if ((sx > e && !migliorato) || (bi == 0 && bj == 0)) {
            sx *= 0.75;
            sy *= 0.75;
        }
    }
    return 0;
}

// The first point of pl is the arc's end and the last its start. T is 90 minus the direction of
// the last side, in degrees, and the tangent search is tried before the pattern search.
int cSpiraleLog::GetSpiraleFromPolilinea(const cPolilinea& pl, double pitchGradi)
{
    if (pl.NPoint() < 2)
        return 0;
    const double pitch = pitchGradi * kPiSp / 180.0;
    const cPointR fine = pl[0];
    const cPointR inizio = pl[pl.NPoint() - 1];
    const double T = 90.0 - pl.Lato(pl.NPoint() - 2).Alpha() * 180.0 / kPiSp;
    if (GetSpiraleTang(fine, inizio, pitch, T))
        return 1;
    return GetSpirale(fine, inizio, pitch, 0, T, 1);
}

// ================================================================ record

bool cSpiraleLog::SaveToFile(FILE* f) const
{
    // Record of eleven doubles: O, P1 and P2 as x, y pairs, then t1, t2, r1, r2 and a.
    // ReadFromFile maps them back in this order.
    BinWriter w(f);
    for (const cPointR& p : {O, P1, P2}) {
        w.F64(p.x);
        w.F64(p.y);
    }
    for (double v : {t1, t2, r1, r2, a})
        w.F64(v);
    return w.Ok();
}

bool cSpiraleLog::ReadFromFile(FILE* f)
{
    BinReader r(f);
    double v[11];
    for (double& x : v)
        if (!r.F64(x))
            return false;
    // Indices 6 to 10 hold t1, t2, r1, r2 and a, reordered to the parameter order of SetParams. A
    // short read returns false before this line, leaving the object unchanged.
    SetParams(cPointR(v[0], v[1]), v[8], v[9], v[6], v[7], v[10], cPointR(v[2], v[3]),
              cPointR(v[4], v[5]));
    return true;
}
