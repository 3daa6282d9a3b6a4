// Nearest faces, points on faces and distances of cPrisma.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>

// Area fills g with the centroid of the 2D face polygon in the plane's frame, and the centroid is
// lifted back to global coordinates at local height 0.
cPoint3D cPrisma::BaricentroFaccia(int i) const
{
    cPoligono f;
    const cPiano piano = GetFaccia(i, &f);
    cPointR g;
    f.Area(&g);
    return piano.ToCGlobale(cPoint3D(g, 0.0));
}

double cPrisma::DistanzaFaccia(const cPoint3D& p, int i) const { return GetFaccia(i).DistanzaPunto(p); }

// Returns 1 when the point's projection on the plane of face i falls inside or on the face
// polygon. An invalid plane gives 0.
int cPrisma::FacciaContieneProiezione(const cPoint3D& p, int i) const
{
    cPoligono f;
    const cPiano piano = GetFaccia(i, &f);
    if (!piano.IsValid()) return 0;
    return f.Contiene(piano.ToCLocale(p).P2(), 1) ? 1 : 0;
}

// Only lateral faces 1 to nFacce-2 whose polygon holds the projection of p are candidates. The
// result is -1 when none qualifies or when there are fewer than three faces.
int cPrisma::FacciaLateraleVicina(const cPoint3D& p) const
{
    if (nFacce < 3) return -1;
    int r = -1;
    double best = 1e30;
    for (int i = 1; i <= nFacce - 2; ++i) {
        if (!FacciaContieneProiezione(p, i)) continue;
        const double d = DistanzaFaccia(p, i);
        if (d < best) {
            best = d;
            r = i;
        }
    }
    return r;
}

int cPrisma::BaseVicina(const cPoint3D& p) const
{
    if (nFacce < 1) return -1;
    // On equal distances, face 0 is chosen.
    return DistanzaFaccia(p, nFacce - 1) < DistanzaFaccia(p, 0) ? nFacce - 1 : 0;
}

// Compares squared distances from the centroid of the chosen base of this prism to the centroids
// of both bases of o. The nearer base of o is returned, and ties give 0.
int cPrisma::BaseVicina(const cPrisma& o, int base) const
{
    const cPoint3D c = BaricentroFaccia(base ? nFacce - 1 : 0);
    const cPoint3D c0 = o.BaricentroFaccia(0);
    const cPoint3D c1 = o.BaricentroFaccia(o.nFacce - 1);
    return (c - c0).Norm2() > (c - c1).Norm2() ? o.nFacce - 1 : 0;
}

namespace {
// For the faces that share an edge through p, takes the face opposite each one and keeps the
// farthest (massima) or the nearest. When p lies on no lateral edge, it uses the face opposite the
// nearest lateral face.
int FacciaOppostaEstrema(const cPrisma& s, const cPoint3D& p, bool massima)
{
    int nf = 0;
    const std::vector<int> facce = s.GetFaccieSpigolo(p, nf, 1);
    if (nf == 0) return s.FacciaOpposta(s.FacciaLateraleVicina(p), p);
    int r = -1;
    double best = massima ? -1e30 : 1e30;
    for (const int f : facce) {
        const int o = s.FacciaOpposta(f, p);
        const double d = s.DistanzaFaccia(p, o);
        if (massima ? d > best : d < best) {
            best = d;
            r = o;
        }
    }
    return r;
}
} // namespace

int cPrisma::FacciaOppostaDistMax(const cPoint3D& p) const { return FacciaOppostaEstrema(*this, p, true); }
int cPrisma::FacciaOppostaDistMin(const cPoint3D& p) const { return FacciaOppostaEstrema(*this, p, false); }

// Scans all faces by plane distance. With no faces, d receives 1e30 and -1 is returned.
int cPrisma::FacciaVicina(const cPoint3D& p, double* d) const
{
    int r = -1;
    double best = 1e30;
    for (int i = 0; i < nFacce; ++i) {
        const double di = DistanzaFaccia(p, i);
        if (di < best) {
            best = di;
            r = i;
        }
    }
    if (d) *d = best;
    return r;
}

// Unlike FacciaVicina, a face counts only when its plane is valid and its polygon holds the
// projection of p. When dir is given, faces whose normal is perpendicular to dir are also skipped.
// The distance is the magnitude of the local z.
int cPrisma::FacciaVicinaCheck(const cPoint3D& p, double* d, const cPoint3D* dir) const
{
    int r = -1;
    double best = 1e30;
    for (int i = 0; i < nFacce; ++i) {
        cPoligono f;
        const cPiano piano = GetFaccia(i, &f);
        if (!piano.IsValid()) continue;
        if (dir && std::fabs(*dir * piano.Versore()) < 1e-6) continue;
        const cPoint3D q = piano.ToCLocale(p);
        if (!f.Contiene(q.P2(), 1)) continue;
        if (std::fabs(q.z) < best) {
            best = std::fabs(q.z);
            r = i;
        }
    }
    if (d) *d = best;
    return r;
}

// Projects orthogonally onto the plane of face i by zeroing the local height.
cPoint3D cPrisma::PuntoSuFaccia(const cPoint3D& p, int i) const
{
    const cPiano piano = GetFaccia(i);
    cPoint3D q = piano.ToCLocale(p);
    q.z = 0.0;
    return piano.ToCGlobale(q);
}

cPoint3D cPrisma::PuntoSuFacciaCil(const cPoint3D& p, int i, int vicino) const
{
    // Indices 0 and 1 are the cylinder bases. Any other index means the lateral surface, reached
    // along the radial line from the axis foot c through p.
    if (i <= 1) return PuntoSuFaccia(p, i);
    cPoint3D v = asse.Vers();
    v.Arrotonda(1e-12);
    const cPoint3D c = cPiano(v, p).IntersezioneRetta(asse.P1, asse.P2);
    // A coordinate above 1e10 is the no-intersection marker, and it is passed back unchanged.
    if (c.x > 1e10) return c;
    const double rho = (p - c).Norm();
    int nx = 0;
    const std::vector<cPoint3D> X = IntersezioneSupericieCil(cSegmento3D(c, p), nx, 0);
    cPoint3D r = c;
    // A point beyond the radius, or a request for the near side, picks the closest crossing to p.
    // Otherwise the farthest crossing is picked. With no crossing, c is returned.
    const bool prendiVicino = rho > raggio || vicino;
    double best = prendiVicino ? 1e30 : -1e30;
    for (const cPoint3D& x : X) {
        const double d = (x - p).Norm2();
        if (prendiVicino ? d < best : d > best) {
            best = d;
            r = x;
        }
    }
    return r;
}

double cPrisma::DistanzaPunto(const cPoint3D& p, int& trovato, int* faccia) const
{
    if (Contiene(p)) {
        trovato = 1;
        return 0.0;
    }
    if (cilindro) {
        const double L = asse.Norm();
        double a = asse.AscissaLocale(p);
        if (std::fabs(a) < 1e-6) a = 0.0;
        const double d = asse.OrdinataLocale(p);
        const cPoint3D v = asse.Vers();
        if (a >= 0.0 && a <= L) {
            // Beside the lateral surface: the distance from it.
            trovato = 1;
            if (faccia) *faccia = -1;
            // Outside the cylinder but within the axis span, the distance to the lateral surface
            // is the local ordinate minus the radius.
            return d - raggio;
        }
        // Past an end and farther than the radius from the axis, no distance is reported.
        if (d > raggio) {
            trovato = 0;
            return 0.0;
        }
        const double e1 = cPiano(v, asse.P1).DistanzaPunto(p);
        const double e2 = cPiano(v, asse.P2).DistanzaPunto(p);
        trovato = 1;
        if (e1 > e2) {
            if (faccia) *faccia = 1;
            return e2;
        }
        if (faccia) *faccia = 0;
        return e1;
    }
    trovato = 0;
    double best = 1e30;
    for (int i = 0; i < nFacce; ++i) {
        // Only faces whose polygon holds the projection count. When none does, trovato stays 0 and
        // 0.0 is returned.
        if (!FacciaContieneProiezione(p, i)) continue;
        trovato = 1;
        const double d = DistanzaFaccia(p, i);
        if (d < best) {
            best = d;
            if (faccia) *faccia = i;
        }
    }
    return trovato ? best : 0.0;
}

// Returns the prism whose checked nearest face is closest to q. When no prism has such a face, a
// default cPrisma is returned.
cPrisma GetPrismaVicino(const cPrisma* p, int n, const cPoint3D& q)
{
    cPrisma r;
    double best = 1e30;
    for (int k = 0; k < n; ++k) {
        double d = 0.0;
        if (p[k].FacciaVicinaCheck(q, &d) >= 0 && d < best) {
            best = d;
            r = p[k];
        }
    }
    return r;
}

Lista<int> cPrisma::GetFacceParalleleToll(const cPiano& piano, const double* toll) const
{
    // A face is kept when its normal is within t of parallel to the plane's normal, in either
    // orientation. For example, a cosine of 0.99 leaves 0.01, which is under the default 0.015, so
    // that face is included.
    const double t = toll ? *toll : 0.015;
    const cPoint3D nv = piano.Versore();
    Lista<int> r;
    for (int i = 0; i < nFacce; ++i)
        if (1.0 - std::fabs(nv * GetFaccia(i).Versore()) < t) r.Add(i);
    return r;
}
