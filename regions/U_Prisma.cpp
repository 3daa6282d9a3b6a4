/*
 * Builds and keeps the solid, either a prism or a cylinder. Every prism constructor gathers the
 * two bases into arrays and hands them to Imposta, which resets the other fields and derives the
 * axis from the bases' area centroids through Seg. A cylinder instead stores its axis, radius and
 * base normals and leaves the bases empty. Translation, extension, inversion and the local-frame
 * copy move bases and axis together. The binary record writes the fields in one fixed order, which
 * ReadFromFile checks in full before changing anything.
 */
#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
// Area and centroid of a base in the frame of its own plane, and the centre taken back to 3D;
// false when the base has no plane.
bool CentroBase(const std::vector<cPoint3D>& base, double& area, cPointR& g, cPoint3D& centro)
{
    const cPoligono3D f(base.data(), static_cast<int>(base.size()));
    cPiano piano;
    // With no plane there is no frame to measure in, so the outputs are left untouched.
    if (!f.EsistePiano(piano)) return false;
    cPoligono p;
    for (const cPoint3D& v : base) p.AddPointCheck(piano.ToCLocale(v).P2());
    // A clockwise outline is reversed first so the area comes out positive, and g, in the plane's
    // 2D frame, is the centroid of the filled region.
    if (p.Area() < 0.0) p.OrarioToAntiorario();
    area = p.Area(&g);
    centro = piano.ToCGlobale(cPoint3D(g, 0.0));
    return true;
}

bool Finito(const cPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void ScriviPunto(BinWriter& w, const cPoint3D& p)
{
    w.F64(p.x);
    w.F64(p.y);
    w.F64(p.z);
}

bool LeggiPunto(BinReader& r, cPoint3D& p)
{
    return r.F64(p.x) && r.F64(p.y) && r.F64(p.z) && Finito(p);
}
} // namespace

void cPrisma::Imposta(const cPoint3D* b1, const cPoint3D* b2, int nv)
{
    // A negative count is taken as 0, so the assigns copy nothing and null pointers, as the
    // refusing constructors pass, are never read.
    n = nv > 0 ? nv : 0;
    nFacce = n + 2;
    cilindro = 0;
    raggio = 0.0;
    tag = -1;
    basiUguali = 0;
    normale1 = normale2 = cPoint3D(0.0, 0.0, 1.0);
    base1.assign(b1, b1 + n);
    base2.assign(b2, b2 + n);
    interno.reset();
    // The axis comes last because Seg measures the bases just copied, and it also sets basiUguali.
    asse = Seg();
}

cPrisma::cPrisma(const cPoint3D* p, int nv, cPoint3D d, double h)
{
    std::vector<cPoint3D> sopra(p, p + (nv > 0 ? nv : 0));
    // d is not normalised: with d = (0,0,2) and h = 3 the second base lies 6 above the first.
    for (cPoint3D& q : sopra) q += d * h;
    Imposta(p, sopra.data(), nv);
}

cPrisma::cPrisma(const cPoint3D* b1, const cPoint3D* b2, int nv)
{
    Imposta(b1, b2, nv);
}

cPrisma::cPrisma(const Lista<cPoint3D>& b1, const Lista<cPoint3D>& b2)
{
    // The second list must hold as many points as the first; a shorter one is refused.
    if (b2.count < b1.count) {
        Imposta(nullptr, nullptr, 0);
        return;
    }
    Imposta(b1.items, b2.items, b1.count);
}

cPrisma::cPrisma(const cPoligono3D& b, cPoint3D d, double h) : cPrisma(b.Data(), b.NPoint(), d, h) {}

cPrisma::cPrisma(const cPoligono3D& b1, const cPoligono3D& b2)
{
    if (b2.NPoint() < b1.NPoint()) {
        Imposta(nullptr, nullptr, 0);
        return;
    }
    Imposta(b1.Data(), b2.Data(), b1.NPoint());
}

cPrisma::cPrisma(const cPoligono& p, const cPiano& piano, double h)
{
    std::vector<cPoint3D> sotto, sopra;
    const cPoint3D d = piano.Versore() * h;
    for (int i = 0; i < p.NPoint(); ++i) {
        // Vertex i at height 0 in the plane's frame is a point of the plane, and the second base
        // adds the unit normal times h.
        sotto.push_back(piano.ToCGlobale(cPoint3D(p[i], 0.0)));
        sopra.push_back(sotto.back() + d);
    }
    Imposta(sotto.data(), sopra.data(), p.NPoint());
}

cPrisma::cPrisma(const cPoint3D& a, const cPoint3D& b, double r)
    : nFacce(2), cilindro(1), raggio(r), asse(a, b)
{
    // Vers reads asse, which the initialiser list has already set, so both normals point from a to
    // b.
    normale1 = normale2 = Vers();
}

cPrisma::cPrisma(const cPrisma& o)
    : n(o.n), nFacce(o.nFacce), cilindro(o.cilindro), basiUguali(o.basiUguali), raggio(o.raggio), tag(o.tag),
      base1(o.base1), base2(o.base2), normale1(o.normale1), normale2(o.normale2), asse(o.asse),
      interno(o.interno ? std::make_unique<cPrisma>(*o.interno) : nullptr)
{
}

cPrisma& cPrisma::operator=(const cPrisma& o)
{
    if (this == &o) return *this;
    // Copying into a local first and then moving keeps *this unchanged if the deep copy throws.
    // The face count is then rebuilt from the cylinder flag and n.
    cPrisma copia(o);
    *this = std::move(copia);
    nFacce = cilindro ? 2 : n + 2;
    return *this;
}

void cPrisma::Delete()
{
    base1.clear();
    base2.clear();
    n = 0;
    nFacce = 0;
    cilindro = 0;
    raggio = 0.0;
    interno.reset();
}

void CancellaPrismi(std::vector<cPrisma>& p)
{
    for (cPrisma& q : p) q.Delete();
    p.clear();
}

bool cPrisma::operator==(const cPrisma& o) const
{
    if (n != o.n || cilindro != o.cilindro || raggio != o.raggio || tag != o.tag) return false;
    for (size_t i = 0; i < base1.size(); ++i)
        if (!(base1[i] && o.base1[i]) || !(base2[i] && o.base2[i])) return false;
    return (normale1 && o.normale1) && (normale2 && o.normale2);
}

cPrisma& cPrisma::operator+=(const cPoint3D& v)
{
    // A cylinder has no vertices, so moving its axis moves the whole solid, and its normals, being
    // directions, stay.
    if (cilindro) {
        asse.P1 += v;
        asse.P2 += v;
        return *this;
    }
    for (cPoint3D& p : base1) p += v;
    for (cPoint3D& p : base2) p += v;
    // The axis ends must follow the bases, so Seg recomputes them.
    asse = Seg();
    return *this;
}

cSegmento3D cPrisma::AsseBasi(int* uguali) const
{
    if (cilindro) return asse;
    double a0 = 0.0, a1 = 0.0;
    cPointR g0, g1;
    cPoint3D c0, c1;
    if (!CentroBase(base1, a0, g0, c0)) return cSegmento3D();
    if (!CentroBase(base2, a1, g1, c1)) return cSegmento3D();
    // The centroids are in each base's own plane frame. Areas must differ by less than 1e-6 and
    // centroids by less than 1e-8 (squared 1e-16): areas 4 and 4.0000005 pass.
    if (uguali) *uguali = (std::fabs(a0 - a1) < 1e-6 && (g0 - g1).Norm2() < 1e-16) ? 1 : 0;
    return cSegmento3D(c0, c1);
}

cSegmento3D cPrisma::Seg()
{
    return AsseBasi(&basiUguali);
}

cPoint3D cPrisma::Vers() const
{
    cPoint3D u = asse.Vers();
    u.Arrotonda(1e-12);
    return u;
}

void cPrisma::InvertiBasi()
{
    std::swap(base1, base2);
    asse.Swap();
}

void cPrisma::Estendi(double d, int modo)
{
    // The direction is taken once before anything moves. With an axis from z 0 to z 5 and d = 1,
    // mode 2 gives -1 to 6, and any other mode changes nothing.
    const cPoint3D u = Vers() * d;
    if (modo == 0 || modo == 2) {
        for (cPoint3D& p : base1) p -= u;
        asse.P1 -= u;
    }
    if (modo == 1 || modo == 2) {
        for (cPoint3D& p : base2) p += u;
        asse.P2 += u;
    }
}

cPrisma cPrisma::ToLocale() const
{
    const cPoint3D u = Vers();
    const cPiano F(u, asse.P1);
    cPrisma r(*this);
    // F's origin is the axis start, so that end becomes the origin and only the other end needs
    // mapping.
    r.asse = cSegmento3D(cPoint3D(), F.ToCLocale(asse.P2));
    if (cilindro) {
        // The axis start maps to the origin, so the mapped point already is the local direction.
        r.normale1 = F.ToCLocale(asse.P1 + normale1).Vers();
        // The second normal as a direction: the end moved by it, less the end, made unit.
        r.normale2 = (F.ToCLocale(asse.P2 + normale2) - r.asse.P2).Vers();
        return r;
    }
    for (cPoint3D& p : r.base1) p = F.ToCLocale(p);
    for (cPoint3D& p : r.base2) p = F.ToCLocale(p);
    return r;
}

// ================================================================ record

bool cPrisma::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    return SaveToFile(w);
}

bool cPrisma::SaveToFile(BinWriter& w) const
{
    // The order here is the one ReadFromFile expects. The bases are written only for a prism and
    // the normals only for a cylinder.
    w.I32(n);
    w.I32(nFacce);
    w.I32(cilindro);
    w.I32(basiUguali);
    w.F64(raggio);
    w.I32(tag);
    if (cilindro) {
        ScriviPunto(w, normale1);
        ScriviPunto(w, normale2);
    } else {
        for (const cPoint3D& p : base1) ScriviPunto(w, p);
        for (const cPoint3D& p : base2) ScriviPunto(w, p);
    }
    ScriviPunto(w, asse.P1);
    ScriviPunto(w, asse.P2);
    return w.Ok();
}

bool cPrisma::ReadFromFile(FILE* f)
{
    BinReader r(f);
    return ReadFromFile(r);
}

bool cPrisma::ReadFromFile(BinReader& r)
{
    // Everything is read into locals and copied into the members only after the whole record has
    // passed, so a failure leaves the solid as it was.
    int32_t nv = 0, facce = 0, cil = 0, uguali = 0, t = 0;
    double rag = 0.0;
    if (!r.I32(nv) || !r.I32(facce) || !r.I32(cil) || !r.I32(uguali) || !r.F64(rag) || !r.I32(t)) return false;
    // The flags are 0 or 1; a cylinder has no vertices and two faces; a prism n + 2 faces, or
    // none when it was emptied; the vertices must fit in what is left.
    if ((cil != 0 && cil != 1) || (uguali != 0 && uguali != 1) || !std::isfinite(rag)) return false;
    if (cil && (nv != 0 || facce != 2)) return false;
    if (!cil && (nv < 0 || (facce != static_cast<int64_t>(nv) + 2 && !(nv == 0 && facce == 0)))) return false;
    // Before allocating, the reader is asked whether 2n + 2 items of 24 bytes (three doubles each)
    // remain.
    if (!r.Fits(2 * static_cast<int64_t>(nv) + 2, 24)) return false;
    // Starting from the current normals means a prism, whose record holds none, keeps the ones it
    // had.
    cPoint3D n1 = normale1, n2 = normale2, a, b;
    std::vector<cPoint3D> b1(static_cast<size_t>(nv)), b2(static_cast<size_t>(nv));
    if (cil && (!LeggiPunto(r, n1) || !LeggiPunto(r, n2))) return false;
    for (cPoint3D& p : b1)
        if (!LeggiPunto(r, p)) return false;
    for (cPoint3D& p : b2)
        if (!LeggiPunto(r, p)) return false;
    if (!LeggiPunto(r, a) || !LeggiPunto(r, b)) return false;
    n = nv;
    nFacce = facce;
    cilindro = cil;
    basiUguali = uguali;
    raggio = rag;
    tag = t;
    base1 = std::move(b1);
    base2 = std::move(b2);
    normale1 = n1;
    normale2 = n2;
    asse = cSegmento3D(a, b);
    return true;
}
