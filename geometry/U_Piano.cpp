#include "geometry/U_Piano.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_Segmento3D.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const cPoint3D kNessunPunto(1e20, 1e20, 1e20);

}  // namespace

// ================================================================ construction
cPiano::cPiano(cPoint3D p1, cPoint3D p2, cPoint3D p3)
{
    Coefficienti(p1, p2, p3);
    // Collinear or coincident points: no frame, the axes stay zero.
    if (std::fabs(a) > 1e-6 || std::fabs(b) > 1e-6 || std::fabs(c) > 1e-6)
        SistemaLocale(e1, e2, e3);
}

cPiano cPiano::SenzaSistema(cPoint3D p1, cPoint3D p2, cPoint3D p3)
{
    cPiano r;
    r.Coefficienti(p1, p2, p3);
    return r;
}

void cPiano::Coefficienti(cPoint3D p1, cPoint3D p2, cPoint3D p3)
{
    P1 = p1;
    P2 = p2;
    P3 = p3;
    a = (p2.y - p1.y) * (p3.z - p1.z) - (p3.y - p1.y) * (p2.z - p1.z);
    b = (p2.z - p1.z) * (p3.x - p1.x) - (p3.z - p1.z) * (p2.x - p1.x);
    c = (p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y);
    d = -(a * p1.x + b * p1.y + c * p1.z);
    norma = cPoint3D(a, b, c).Norm();
    orizzontale = (IsEq(p1.z, p2.z, 1e-8) && IsEq(p1.z, p3.z, 1e-8)) ? 1 : 0;
    tipoAssi = 0;
}

cPiano::cPiano(cPoint3D n, cPoint3D P) : a(n.x), b(n.y), c(n.z), P1(P)
{
    d = -(a * P.x + b * P.y + c * P.z);
    norma = n.Norm();
    orizzontale = (std::fabs(a) < 1e-6 && std::fabs(b) < 1e-6) ? 1 : 0;
    tipoAssi = 0;
    SistemaLocale(e1, e2, e3);
    P2 = P1 + e1;
    P3 = P1 + e2;
}

cPiano::cPiano(cPointR A, cPointR B)
{
    const cPointR o = (B - A).Ortho();
    a = o.x;
    b = o.y;
    c = 0.0;
    d = -(a * A.x + b * A.y);
    P1 = cPoint3D(A, 0.0);
    P2 = cPoint3D(B, 0.0);
    P3 = P1 + ((P2 - P1) ^ cPoint3D(a, b, c));
    norma = cPoint3D(a, b, c).Norm();
    orizzontale = 0;
    tipoAssi = 0;
    SistemaLocale(e1, e2, e3);
}

cPiano::cPiano(double pa, double pb, double pc, double pd) : a(pa), b(pb), c(pc), d(pd)
{
    // Points over the plan corners when the plane has a usable height. A plane with
    // 0 < |c| <= 1e-6 has no height (1e20) to put them at: when its normal is mostly vertical
    // the heights are computed all the same, otherwise it takes its points as a vertical plane
    // does, with the two in-plane steps kept in the plane itself. Either way the three points
    // lie on the plane.
    const bool senzaQuota = c != 0.0 && !(std::fabs(c) > 1e-6);
    if (c != 0.0 && (!senzaQuota || std::fabs(c) >= std::max(std::fabs(a), std::fabs(b)))) {
        const auto z = [this](double x, double y) { return (-d - a * x - b * y) / c; };
        P1 = cPoint3D(0.0, 0.0, z(0.0, 0.0));
        P2 = cPoint3D(1.0, 0.0, z(1.0, 0.0));
        P3 = cPoint3D(0.0, 1.0, z(0.0, 1.0));
    } else if (a != 0.0 || b != 0.0) {
        cPoint3D n = cPoint3D(a, b, 0.0).Vers();
        cPoint3D passo = n.Ortho();
        if (senzaQuota) {
            n = cPoint3D(a, b, c).Vers();
            passo = (passo - n * (passo * n)).Vers();
        }
        P1 = a != 0.0 ? cPoint3D(-(b + d) / a, 1.0, 0.0) : cPoint3D(1.0, -d / b, 0.0);
        P2 = P1 + passo;
        P3 = P1 + ((P2 - P1) ^ n);
    }
    norma = cPoint3D(a, b, c).Norm();
    orizzontale = (std::fabs(a) < 1e-6 && std::fabs(b) < 1e-6) ? 1 : 0;
    tipoAssi = 0;
    SistemaLocale(e1, e2, e3);
}

cPiano Piano(cPoint3D p1, cPoint3D p2, cPoint3D p3) { return cPiano(p1, p2, p3); }

cPiano Piano(double z)
{
    return cPiano(cPoint3D(0.0, 0.0, z), cPoint3D(1.0, 0.0, z), cPoint3D(0.0, 1.0, z));
}

cPiano PianoVerticaleX(double x)
{
    return cPiano(cPoint3D(x, 0.0, 0.0), cPoint3D(x, 1.0, 0.0), cPoint3D(x, 1.0, 1.0));
}

cPiano PianoVerticaleY(double y)
{
    return cPiano(cPoint3D(0.0, y, 0.0), cPoint3D(0.0, y, 1.0), cPoint3D(1.0, y, 1.0));
}

cPiano EsistePiano(const Lista<cPoint3D>& L)
{
    if (L.count < 3)
        return cPiano();
    int ic = -1;
    for (int i = 2; i < L.count; ++i) {
        if (!PuntiAllineati(L[0], L[1], L[i], 1e-8)) {
            ic = i;
            break;
        }
    }
    if (ic < 0)
        return cPiano();
    const cPiano p(L[0], L[1], L[ic]);
    for (const cPoint3D& q : L)
        if (!(p > q))
            return cPiano();
    return p;
}

// ================================================================ queries
double cPiano::DistanzaPunto(cPoint3D Q) const
{
    return std::fabs(FattoreNormalizzantePiano() * Valore(Q));
}

double cPiano::FValue(cPoint3D Q, double tol) const
{
    const double v = Valore(Q);
    return std::fabs(v) < tol ? 0.0 : v;
}

double cPiano::DValue(cPoint3D Q, double tol) const
{
    const double v = FValue(Q, tol);
    return norma > 0.0 ? v / norma : v;
}

int cPiano::Contiene(const cSegmento3D& s) const { return (*this > s.P1 && *this > s.P2) ? 1 : 0; }

int cPiano::Parallelo(const cPiano* q) const
{
    if (q == nullptr)
        return 0;
    const double v = Versore() * q->Versore();
    return std::fabs(std::fabs(v) - 1.0) < 1e-9 ? 1 : 0;
}

int cPiano::Ortogonale(const cPiano* q) const
{
    if (q == nullptr)
        return 0;
    return std::fabs(Versore() * q->Versore()) < 1e-9 ? 1 : 0;
}

bool cPiano::operator==(const cPiano& q) const { return q.Parallelo(this) && (*this > q.P1); }

int cPiano::IsOrtogonale(const cSegmento3D& s) const
{
    return std::fabs(std::fabs(s.Vers() * e3) - 1.0) < 1e-8 ? 1 : 0;
}

int cPiano::Verticale() const
{
    if (std::fabs(c) > 1e-6)
        return 0;
    return 1 + (std::fabs(b) < 1e-6 ? 1 : 0) + 2 * (std::fabs(a) < 1e-6 ? 1 : 0);
}

const cPoint3D& cPiano::operator[](int i) const
{
    if (i == 1)
        return P2;
    if (i == 2)
        return P3;
    if (i != 0)
        VSDiagnostic("Errore indice piano");
    return P1;
}

cPoint3D& cPiano::operator[](int i) { return const_cast<cPoint3D&>(std::as_const(*this)[i]); }

cPoint3D cPiano::DirMassimaPendenza() const
{
    if (orizzontale)
        return cPoint3D(1.0, 0.0, 0.0);
    if (std::fabs(c) <= 1e-6)
        return cPoint3D(0.0, 0.0, -1.0);
    const cPointR u = cPointR(a, b).Vers();
    const double dz = -(a * u.x + b * u.y) / c;
    return cPoint3D(u.x, u.y, dz).Vers();
}

double cPiano::MassimaPendenza() const
{
    if (!(std::fabs(c) > 1e-6))
        return 1000.0;
    const cPoint3D e = DirMassimaPendenza();
    const double h = std::sqrt(e.x * e.x + e.y * e.y);
    return h > 0.0 ? e.z / h : 0.0;
}

double cPiano::FattoreNormalizzantePiano() const
{
    const double s = std::fabs(d) > 1e-10 ? -std::fabs(d) / d : 1.0;
    return s / cPoint3D(a, b, c).Norm();
}

cPiano cPiano::EquazioneNormale() const
{
    const double f = FattoreNormalizzantePiano();
    return cPiano(f * a, f * b, f * c, f * d);
}

cPiano cPiano::Normalize()
{
    if (norma > 0.0) {
        a /= norma;
        b /= norma;
        c /= norma;
        d /= norma;
        norma = 1.0;
    }
    return *this;
}

// ================================================================ local frame and transforms
void cPiano::SistemaLocale(cPoint3D& E1, cPoint3D& E2, cPoint3D& E3) const
{
    const cPoint3D z = cPoint3D(a, b, c).Vers();
    const cPoint3D x = tipoAssi != 0 ? (P2 - P1).Vers() : DirMassimaPendenza();
    E3 = z;
    E1 = x;
    E2 = (z ^ x).Vers();
}

int cPiano::GetSistemaLocale(cPoint3D* E1, cPoint3D* E2, cPoint3D* E3, cPoint3D* O) const
{
    if (E1 != nullptr)
        *E1 = e1;
    if (E2 != nullptr)
        *E2 = e2;
    if (E3 != nullptr)
        *E3 = e3;
    if (O != nullptr)
        *O = P1;
    return (e1.x == 1.0 && e2.y == 1.0 && e3.z == 1.0) ? 1 : 0;
}

cPoint3D cPiano::ToPiano(cPoint3D Q) const
{
    cPoint3D q = ToCLocale(Q);
    q.z = 0.0;
    return ToCGlobale(q);
}

cPoint3D cPiano::Specchia(cPoint3D Q) const
{
    cPoint3D q = ToCLocale(Q);
    q.z = -q.z;
    return ToCGlobale(q);
}

cSegmento3D cPiano::Specchia(const cSegmento3D& s) const
{
    return cSegmento3D(Specchia(s.P1), Specchia(s.P2));
}

int cPiano::ChangeOrigine(cPoint3D Q)
{
    if (!(std::fabs(Valore(Q)) < 1e-10))
        return 0;
    P1 = Q;
    P2 = Q + e1;
    P3 = Q + e2;
    return 1;
}

// ================================================================ moves
cPiano& cPiano::operator+=(double t)
{
    const cPoint3D s = Versore() * t;
    *this = cPiano(P1 + s, P2 + s, P3 + s);
    return *this;
}

cPiano& cPiano::operator+=(cPoint3D v)
{
    *this = cPiano(P1 + v, P2 + v, P3 + v);
    return *this;
}

cPiano cPiano::PianoParallelo(cPoint3D Q) const
{
    return cPiano(Q, Q + (P2 - P1).Vers(), Q + (P3 - P1).Vers());
}

// ================================================================ intersections
cPoint3D cPiano::IntersezioneRetta(cPoint3D A, cPoint3D B) const
{
    const cPoint3D w = B - A;
    if (w.Norm() == 0.0)
        return kNessunPunto;   // two equal points give no line
    const cPoint3D u = w.Vers();
    const double den = cPoint3D(a, b, c) * u;
    if (std::fabs(den) < 1e-6)
        return kNessunPunto;
    return A + u * (-Valore(A) / den);
}

cPoint3D cPiano::IntersezioneRetta(const cSegmento3D& s) const { return IntersezioneRetta(s.P1, s.P2); }

int cPiano::IntersezioneSegmento(cPoint3D A, cPoint3D B, cPoint3D& X, int* meets) const
{
    X = cPoint3D(0.0, 0.0, 0.0);
    if (meets != nullptr)
        *meets = 0;
    const cPoint3D w = B - A;
    if (w.Norm() < 1e-8)
        return 0;
    const cPoint3D u = w.Vers();
    const double den = cPoint3D(a, b, c) * u;
    if (std::fabs(den) < 1e-6)
        return 0;
    if (meets != nullptr)
        *meets = 1;
    X = A + u * (-Valore(A) / den);
    return (cSegmento3D(A, B) > X) ? 1 : 0;
}

int cPiano::IntersezioneSegmento(const cSegmento3D& s, cPoint3D& X, int* meets) const
{
    return IntersezioneSegmento(s.P1, s.P2, X, meets);
}
