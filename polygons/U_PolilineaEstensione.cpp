// Frames, slopes, prolonging and shortening, points along the polyline, subdivision of the
// sides, reversal and the parallel offset.

#include "polygons/U_Polilinea.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pieces per side beyond which a subdivision is refused as a bad step.
constexpr double kPezziMassimi = 1e7;

}   // namespace

// ============================================================ frames and slopes

void cPolilinea::LocalToGlobal(cPointR o, cPointR a)
{
    for (cPointR& p : punti_)
        p = LocaleToGlobale(o, a, p);
    Modificato();
}

void cPolilinea::GlobalToLocal(cPointR o, cPointR a)
{
    for (cPointR& p : punti_)
        p = GlobaleToLocale(o, a, p);
    Modificato();
}

double cPolilinea::Pendenza(int i) const
{
    const cPointR u = VersLato(i);
    const double ux = std::fabs(u.x) <= 1e-16 ? 1e-20 : u.x;
    return u.y / ux;
}

double cPolilinea::PendenzaMedia(cPointR a, cPointR b) const
{
    const int n = NPoint();
    if (n < 2)
        return 0.0;
    auto angolo = [this](int j) {
        const cPointR d = punti_[static_cast<size_t>(j) + 1] - punti_[static_cast<size_t>(j)];
        return std::atan2(d.y, d.x);
    };
    if (n == 2)
        return angolo(0);
    double d = 0.0;
    const int c = GetLato(a, &d);
    const int g = GetLato(b);
    // A or B beside every side, or B's side before A's: no stretch to average over.
    if (c < 0 || g < 0 || g < c)
        return 0.0;
    if (std::fabs(d) > 1e-10)
        a = punti_[static_cast<size_t>(c)];
    double somma = 0.0, pesi = 0.0;
    for (int j = c; j <= g; ++j) {
        double w;
        if (j == c)
            w = (a - punti_[static_cast<size_t>(c) + 1]).Norm();
        else if (j < g)
            w = LengthSide(j);
        else
            w = (punti_[static_cast<size_t>(g)] - b).Norm();
        somma += angolo(j) * w;
        pesi += w;
    }
    // No length between A and B: the direction of A's side.
    return pesi > 0.0 ? somma / pesi : angolo(c);
}

// ============================================================ prolonging and shortening

void cPolilinea::Prolunga(double L, bool add)
{
    if (punti_.size() < 2)
        return;
    if (L == 0.0)
        L = LengthSide(0);
    const cPointR u0 = VersLato(0);
    const cPointR inizio = punti_[0] - u0 * L;
    if (add)
        AddPos(0, inizio);
    else
        punti_[0] = inizio;
    Modificato();
    const int n = NPoint();
    const cPointR u1 = VersLato(n - 2);
    const cPointR fine = punti_.back() + u1 * L;
    if (add) {
        Add(fine, 0);
    } else {
        punti_.back() = fine;
        Modificato();
    }
}

void cPolilinea::Prolunga(double L, int which)
{
    if (punti_.size() < 2)
        return;
    if (L == 0.0)
        L = LengthSide(0);
    if (which == -1)
        punti_[0] = punti_[0] - VersLato(0) * L;
    else
        punti_.back() = punti_.back() + VersLato(NPoint() - 2) * L;
    Modificato();
}

void cPolilinea::Estendi(double L)
{
    Prolunga(L, -1);
    Prolunga(L, 1);
}

void cPolilinea::Riduci(double L, int which)
{
    if (punti_.size() < 2)
        return;
    if (L == 0.0)
        L = LengthSide(0);
    const cPointR p = which == -1 ? GetPointAt(L, 0) : GetPointAt(Length() - L, 0);
    int k = -1;
    AddPointToLato(p, &k, nullptr, 1);
    if (k < 0)
        return;
    EliminaPuntiPos(k, which == -1 ? -1 : 1);
}

void cPolilinea::Accorcia(double L)
{
    Riduci(L, -1);
    Riduci(L, 1);
}

// ============================================================ points along the polyline

cPointR cPolilinea::GetPointAt(double s, int normalised) const
{
    const int n = NPoint();
    if (n == 0)
        return cPointR(1e20, 1e20);
    if (n == 1)
        return punti_[0];
    const double h = normalised ? Length() : 1.0;
    if (h == 0.0)
        return punti_[0];
    // Abscissae at 1/100000, rounded in double: a long line would overflow an int.
    const double is = doubleround(s * 100000.0);
    if (is <= 0)
        return punti_[0] + VersLato(0) * (s * h);
    int j = 0;
    double inizio = 0.0;
    if (n >= 3) {
        double accumulata = 0.0, precedente = 0.0;
        j = n - 2;
        for (int k = 0; k <= n - 3; ++k) {
            accumulata += LengthSide(k);
            const double c = accumulata / h;
            if (doubleround(c * 100000.0) > is) {
                j = k;
                break;
            }
            precedente = c;
        }
        inizio = precedente;
    }
    return punti_[static_cast<size_t>(j)] + VersLato(j) * ((s - inizio) * h);
}

cPointR cPolilinea::IncrementaAscissa(const cPointR& p, double ds, double* s) const
{
    const double nuova = GetXi(p, 0) + ds;
    if (s)
        *s = nuova;
    return GetPointAt(nuova, 0);
}

int cPolilinea::GetFirst(cPointR a, cPointR b, double* sa, double* sb) const
{
    const double xa = GetXi(a, 0);
    const double xb = GetXi(b, 0);
    if (sa)
        *sa = xa;
    if (sb)
        *sb = xb;
    if (std::fabs(xa - xb) < 1e-4)
        return 0;
    return xb > xa ? 1 : 2;
}

// ============================================================ subdivision and reversal

void cPolilinea::DividiLati(double step, int rounding, int minPieces, int type,
                            const double* minLength)
{
    if (punti_.empty())
        return;
    cPolilinea r;
    for (size_t i = 0; i + 1 < punti_.size(); ++i) {
        const cPointR a = punti_[i];
        const cPointR d = punti_[i + 1] - a;
        const double len = d.Norm();
        const cPointR u = d.Vers();
        r.Add(a, 0);
        if (minPieces == 0 && step > len)
            continue;
        const double quoziente = len / step;
        double e;
        if (!(step > 0.0) || !std::isfinite(quoziente))
            e = 1.0;   // no usable step: the side stays whole unless pieces are asked for
        else
            e = rounding ? doubleround(quoziente) : std::ceil(quoziente);
        if (type == 1 && std::fabs(u.y) < 1e-6)
            continue;
        if (type == 2 && std::fabs(u.x) < 1e-6)
            continue;
        if (minPieces != 0 && e < minPieces) {
            e = minPieces;
            if (minLength && len / minPieces < *minLength)
                continue;
        }
        if (e > kPezziMassimi) {
            VSDiagnostic("DividiLati: " + std::to_string(e) + " pezzi per lato");
            continue;
        }
        const int pezzi = static_cast<int>(e);
        for (int k = 1; k < pezzi; ++k)
            r.Add(a + u * (len / pezzi) * k, 0);
    }
    r.Add(punti_.back(), 0);
    punti_ = std::move(r.punti_);
    selezionato_ = 0;
    Modificato();
}

void cPolilinea::Inverti()
{
    std::reverse(punti_.begin(), punti_.end());
    Modificato();
}

// ============================================================ parallel offset

cPolilinea cPolilinea::operator||(double d) const
{
    cPolilinea r;
    const int n = NPoint();
    if (n < 2)
        return r;
    auto traslato = [&](int i) {
        cSegmento s = Lato(i);
        s.Trasla(d);
        return s;
    };
    r.Add(traslato(0).P1, 0);
    for (int k = 1; k + 1 < n; ++k) {
        const cSegmento a = traslato(k - 1);
        const cSegmento b = traslato(k);
        cPointR giunto = a.P2;
        if (!a.Allineato(b)) {
            const cPointR x = a * b;
            // Parallel lines have no crossing: keep the translated end of the earlier side.
            if (!(x.x == 1e20 && x.y == 1e20))
                giunto = x;
        }
        r.Add(giunto, 0);
    }
    r.Add(traslato(n - 2).P2, 0);
    return r;
}
