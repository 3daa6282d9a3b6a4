// Where lines, segments and 3D polylines meet the surface of a cPrisma.

#include "regions/U_Prisma.h"

#include "regions/U_PrismaAiuti.h"
#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea3D.h"

#include <cmath>

namespace {
using prisma::Arrotonda4;
using prisma::kSuFaccia;
// The face's plane and 2D polygon, and whether X (on the plane) lies inside or on the polygon;
// frame coordinates below 1e-6 taken as 0 when azzera.
bool DentroFaccia(const cPiano& piano, const cPoligono& f, const cPoint3D& X, bool azzera)
{
    cPointR q = piano.ToCLocale(X).P2();
    if (azzera) {
        // Frame coordinates this close to 0 are snapped to it, so boundary points are not lost to
        // rounding.
        if (std::fabs(q.x) < 1e-6) q.x = 0.0;
        if (std::fabs(q.y) < 1e-6) q.y = 0.0;
    }
    return f.Contiene(q, 1) != 0;
}
} // namespace

// The line through s is met against each face plane. The points are not tested against the face
// polygons, and an x above 1e10 marks a plane with no meeting.
std::vector<cPoint3D> cPrisma::Intersezione(const cSegmento3D& s, int& count, std::vector<int>* facce) const
{
    std::vector<cPoint3D> p;
    if (facce) facce->clear();
    for (int i = 0; i < FacceQuery(); ++i) {
        const cPoint3D X = GetFaccia(i).IntersezioneRetta(s.P1, s.P2);
        if (X.x > 1e10) continue;
        p.push_back(X);
        if (facce) facce->push_back(i);
    }
    count = static_cast<int>(p.size());
    return p;
}

// Keeps a meeting point only when its plane is valid and the point lies inside or on the face
// polygon, with near-zero coordinates snapped first.
std::vector<cPoint3D> cPrisma::IntersezioneCheck(const cSegmento3D& s, int& count, std::vector<int>* facce) const
{
    std::vector<cPoint3D> p;
    if (facce) facce->clear();
    for (int i = 0; i < FacceQuery(); ++i) {
        cPoligono f;
        const cPiano piano = GetFaccia(i, &f);
        if (!piano.IsValid()) continue;
        const cPoint3D X = piano.IntersezioneRetta(s.P1, s.P2);
        if (X.x > 1e10 || !DentroFaccia(piano, f, X, true)) continue;
        p.push_back(X);
        if (facce) facce->push_back(i);
    }
    count = static_cast<int>(p.size());
    return p;
}

std::vector<cPoint3D> cPrisma::IntersezioniSeg(const cSegmento3D& s, int& count) const
{
    int k = 0;
    std::vector<cPoint3D> p = cilindro ? IntersezioneCilindro(s, k, 1) : IntersezioneCheck(s, k);
    std::vector<cPoint3D> r;
    // Keeps only the points within 1e-6 of the segment itself.
    for (const cPoint3D& X : p)
        if (s.Contiene(X, 1e-6)) r.push_back(X);
    count = static_cast<int>(r.size());
    return r;
}

// Collects the meetings with both base planes first, then those with the lateral surface. With
// check set, base points must lie inside the cylinder. For a prism that is not a cylinder, the
// result is empty with count 0.
std::vector<cPoint3D> cPrisma::IntersezioneCilindro(const cSegmento3D& s, int& count, int check) const
{
    std::vector<cPoint3D> p;
    count = 0;
    if (!cilindro) return p;
    for (int j = 0; j < 2; ++j) {
        const cPoint3D X = PianoBaseCilindro(j).IntersezioneRetta(s.P1, s.P2);
        if (X.Norm() > 1e10) continue;
        if (check && !CilindroContiene(X)) continue;
        p.push_back(X);
    }
    int k = 0;
    for (const cPoint3D& X : IntersezioneSupericieCil(s, k, check)) p.push_back(X);
    count = static_cast<int>(p.size());
    return p;
}

std::vector<cPoint3D> cPrisma::IntersezioneSupericieCil(const cSegmento3D& s, int& count, int check) const
{
    std::vector<cPoint3D> p;
    count = 0;
    const double r = raggio;
    // A cylinder without radius or length has no lateral surface to meet.
    if (!cilindro || !(r > 0.0) || asse.Norm() == 0.0) return p;
    // The work is done in the frame of plane F through asse.P1, normal to the axis. There the
    // lateral surface is x²+y²=r² with 0 <= z <= h.
    const cPoint3D u = Vers();
    const cPiano F(u, asse.P1);
    const double h = Arrotonda4(asse.Norm());
    const cPoint3D K = F.ToCLocale(s.P1);
    const cPoint3D v = F.ToSistemaLocale(s.Vers());
    cPoint3D a = F.ToSistemaLocale(u);
    a.Arrotonda(1e-12);
    // A line parallel to the axis never crosses the lateral surface, so the result is empty.
    if (1.0 - std::fabs(a * v) < 1e-12) return p;
    std::vector<cPoint3D> loc;
    const auto tieni = [&](const cPoint3D& q, double z) {
        if (!check || (z >= 0.0 && z <= h)) loc.push_back(q);
    };
    // When the line has no x motion, x stays at K.x, and the crossings lie at the angles whose
    // cosine is K.x/r.
    if (std::fabs(v.x) < 1e-12) {
        if (std::fabs(K.x) > r) return p;
        const double phi = std::acos(K.x / r);
        for (const double f : {phi, -phi}) {
            const double y = r * std::sin(f);
            const double t = (y - K.y) / v.y;
            const double z = K.z + t * v.z;
            tieni(cPoint3D(K.x, K.y + t * v.y, z), z);
        }
    } else if (std::fabs(v.y) < 1e-12) {
        if (std::fabs(K.y) > r) return p;
        const double phi = std::asin(K.y / r);
        for (const double f : {phi, kPi - phi}) {
            const double x = r * std::cos(f);
            const double t = (x - K.x) / v.x;
            const double z = Arrotonda4(K.z + t * v.z);
            tieni(cPoint3D(K.x + t * v.x, K.y, z), z);
        }
    } else {
        // Points on the line satisfy v.y*x - v.x*y = e. Putting x and y on the circle through
        // t2=tan(phi/2) gives A*t2² + B*t2 + C = 0. For example, with r=1, K at the origin and
        // v=(0.6,0.8), the roots are -2 and 0.5. Then 2*atan(0.5) gives the point (0.6,0.8) at
        // t=1.
        const double e = v.y * K.x - v.x * K.y;
        const double A = r * v.y + e;
        const double B = 2.0 * r * v.x;
        const double C = e - r * v.y;
        std::vector<double> radici;
        bool pi = false;
        if (std::fabs(A) < 1e-12) {
            // The equation lost its square term: its second root went to infinity, which is
            // the point at angle pi.
            radici.push_back(-C / B);
            pi = true;
        } else {
            const double D = B * B - 4.0 * A * C;
            if (std::fabs(D) < 1e-12)
                radici.push_back(-B / (2.0 * A));
            else if (D > 0.0) {
                radici.push_back((-B - std::sqrt(D)) / (2.0 * A));
                radici.push_back((std::sqrt(D) - B) / (2.0 * A));
            }
        }
        for (const double t2 : radici) {
            const double phi = 2.0 * std::atan(t2);
            const double x = r * std::cos(phi);
            const double t = (x - K.x) / v.x;
            // The height is rounded by Arrotonda4 before the 0 to h test that check applies.
            tieni(K + v * t, Arrotonda4(K.z + t * v.z));
        }
        if (pi) {
            // At the angle pi, the point on the circle has x equal to -r.
            const double t = (-r - K.x) / v.x;
            tieni(K + v * t, Arrotonda4(K.z + t * v.z));
        }
    }
    for (const cPoint3D& q : loc) p.push_back(F.ToCGlobale(q));
    count = static_cast<int>(p.size());
    return p;
}

Lista<cPoint3D> cPrisma::IntersezioneFaccieLat(const cSegmento3D& s) const
{
    Lista<cPoint3D> l;
    // A segment shorter than 1e-4 gives no direction, so an empty list is returned.
    if (s.Norm() < 1e-4) return l;
    if (cilindro) {
        int k = 0;
        for (const cPoint3D& X : IntersezioneSupericieCil(s, k, 1)) l.Add(X);
        return l;
    }
    if (nFacce <= 2) return l;
    const cPoint3D d = s.Vers();
    for (int i = 1; i <= n; ++i) {
        const cPiano piano = GetFaccia(i);
        // Lateral faces nearly parallel to s are skipped. The points are tested against neither
        // the face polygon nor the segment.
        if (std::fabs(d * piano.Versore()) < 1e-4) continue;
        const cPoint3D X = piano.IntersezioneRetta(s.P1, s.P2);
        if (X.x <= 1e10) l.Add(X);
    }
    return l;
}

int cPrisma::IntersezioneFaccia(const cSegmento3D& s, int i, cPoint3D& X, int inFaccia, int inSegmento) const
{
    cPoligono f;
    const cPiano piano = GetFaccia(i, &f);
    // X is written even when 0 is returned.
    X = piano.IntersezioneRetta(s.P1, s.P2);
    if (X.x > 1e10) return 0;
    // The polygon test here is made without snapping near-zero coordinates.
    if (inFaccia && !DentroFaccia(piano, f, X, false)) return 0;
    if (inSegmento) return s > X ? 1 : 0;
    return 1;
}

int cPrisma::HaIntersezioni(const cSegmento3D& s) const
{
    if (cilindro) {
        int k = 0;
        // Only the count is read. The cylinder test applies check, so only points inside the solid
        // count.
        IntersezioneCilindro(s, k, 1);
        return k > 0 ? 1 : 0;
    }
    for (int i = 0; i < nFacce; ++i) {
        cPoligono f;
        const cPiano piano = GetFaccia(i, &f);
        if (!piano.IsValid()) continue;
        const cPoint3D X = piano.IntersezioneRetta(s.P1, s.P2);
        // The point comes from IntersezioneRetta and is tested against the face polygon. The
        // segment filter that IntersezioniSeg adds is not applied here.
        if (X.x <= 1e10 && DentroFaccia(piano, f, X, false)) return 1;
    }
    return 0;
}

int cPrisma::HaIntersezioni(const cPolilinea3D& pl) const
{
    if (cilindro) {
        for (int j = 0; j + 1 < pl.NPoint(); ++j) {
            const cSegmento3D lato = pl.Lato(j);
            int k = 0;
            for (const cPoint3D& X : IntersezioneCilindro(lato, k, 1))
                if (lato > X) return 1;
        }
        return 0;
    }
    for (int i = 0; i < nFacce; ++i) {
        cPoligono f;
        const cPiano piano = GetFaccia(i, &f);
        for (int j = 0; j + 1 < pl.NPoint(); ++j) {
            cPoint3D X;
            // Each side of the polyline is tested against each face, through the plane's segment
            // intersection and the face polygon.
            if (piano.IntersezioneSegmento(pl.Lato(j), X) && DentroFaccia(piano, f, X, false)) return 1;
        }
    }
    return 0;
}

namespace {
// The nearest (lontana false) or farthest meeting of the line through P along d.
int Estrema(const cPrisma& s, const cPoint3D& P, const cPoint3D& d, cPoint3D& X, int check, int avanti, bool lontana)
{
    // The line is stood in for by a segment reaching 1000 times d on each side of P. Meetings
    // farther out than that are not found.
    const cSegmento3D seg(P - d * 1000.0, P + d * 1000.0);
    int k = 0;
    const std::vector<cPoint3D> p = s.cilindro ? s.IntersezioneCilindro(seg, k, check)
                                    : check    ? s.IntersezioneCheck(seg, k)
                                               : s.Intersezione(seg, k);
    if (p.empty()) return 0;
    double migliore = lontana ? -1e30 : 1e30;
    int trovato = -1;
    for (size_t i = 0; i < p.size(); ++i) {
        // With avanti set, points behind P along d are skipped. A point that matches P through
        // `&&` is still kept.
        if (avanti && !(p[i] && P) && (p[i] - P).Vers() * d < 0.0) continue;
        const double d2 = (p[i] - P).Norm2();
        if (lontana ? d2 > migliore : d2 < migliore) {
            migliore = d2;
            trovato = static_cast<int>(i);
        }
    }
    if (trovato < 0) return 0;
    X = p[static_cast<size_t>(trovato)];
    return 1;
}
} // namespace

int cPrisma::IntersVicina(const cPoint3D& P, const cPoint3D& d, cPoint3D& X, int check, int avanti) const
{
    return Estrema(*this, P, d, X, check, avanti, false);
}

int cPrisma::IntersLontana(const cPoint3D& P, const cPoint3D& d, cPoint3D& X, int check, int avanti) const
{
    return Estrema(*this, P, d, X, check, avanti, true);
}
