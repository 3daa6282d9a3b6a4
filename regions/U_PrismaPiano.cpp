// Position of cPrisma against a plane and its sections by a plane.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>

namespace {
// Plane values below this count as on the plane.
constexpr double kSulPiano = 1e-5;
// Steps the chaining of loose points may take without closing a polygon.
constexpr int kPassiMax = 100;
// Points of a cylinder's base circle taken as its section.
constexpr int kLatiSezioneCilindro = 32;

// Counts the plane values by sign. Only an exact 0.0 counts as lying on the plane.
struct Conta {
    int pos = 0, neg = 0, zero = 0;
    void Add(double v)
    {
        if (v > 0.0) ++pos;
        else if (v < 0.0) ++neg;
        else ++zero;
    }
};
} // namespace

// The result codes are these. 1 and -1 mean every vertex is on the positive or the negative side.
// 5 means the bases lie on opposite sides with no vertex on the plane, and 0 means the plane cuts
// through. With vertices on the plane and the rest on one side, the sign gives that side. 2, 12
// and 22 mean more than two vertices touch, from both bases, base1 only or base2 only. 3 means
// exactly two vertices touch, and 4 means one.
int cPrisma::PosPiano(const cPiano& piano) const
{
    std::vector<cPoint3D> b1 = base1;
    std::vector<cPoint3D> b2 = base2;
    if (cilindro) {
        // A cylinder is tested through 8 points taken on each base circle.
        b1 = BaseCilindro(8, 0);
        b2 = BaseCilindro(8, 1);
    }
    const int m2 = static_cast<int>(b1.size() + b2.size());
    Conta c1, c2;
    for (const cPoint3D& v : b1) c1.Add(piano.FValue(v, kSulPiano));
    for (const cPoint3D& v : b2) c2.Add(piano.FValue(v, kSulPiano));
    const int P = c1.pos + c2.pos, N = c1.neg + c2.neg, Z = c1.zero + c2.zero;
    if (P == m2) return 1;
    if (N == m2) return -1;
    const int m1 = static_cast<int>(b1.size()), mb = static_cast<int>(b2.size());
    if (Z == 0) {
        if ((c1.pos == m1 && c2.neg == mb) || (c1.neg == m1 && c2.pos == mb)) return 5;
        return 0;
    }
    if (N > 0 && P > 0) return 0;
    // For example, a lateral face lying on the plane puts two zeros in each base, which gives 2.
    const int tocca = c1.zero > 0 && c2.zero > 0 ? 2 : (c1.zero > 0 ? 12 : 22);
    if (Z > 2 && P + Z == m2) return tocca;
    if (Z > 2 && N + Z == m2) return -tocca;
    if (Z == 2) return P + Z == m2 ? 3 : -3;
    return P + Z == m2 ? 4 : -4;
}

std::vector<cPoligono> cPrisma::GetPoligoniPiani(const cPiano& piano, int count, const cPoligono3D* p)
{
    std::vector<cPoligono> r;
    for (int i = 0; i < count; ++i) {
        cPoligono q = p[i].Proiezione(piano);
        // Each projected polygon is made counterclockwise.
        if (q.Area() < 0.0) q.OrarioToAntiorario();
        r.push_back(std::move(q));
    }
    return r;
}

cPoligono3D cPrisma::GetSezionePianoOrtogonale(const cPiano& piano) const
{
    // Every base1 vertex is moved by the distance of asse.P1 from the plane. The move follows the
    // axis when basiUguali is set, and otherwise each lateral edge's own direction.
    const double s = piano.DistanzaPunto(asse.P1);
    cPoint3D v = asse.Vers();
    v.Arrotonda(1e-12);
    cPoligono3D r;
    if (cilindro) {
        // A cylinder has no base vertices: its base circle moved up to the plane.
        for (const cPoint3D& q : BaseCilindro(kLatiSezioneCilindro, 0)) r.Add(q + v * s);
        return r;
    }
    for (int i = 0; i < n; ++i) {
        const cPoint3D d = basiUguali ? v : SpigoloLat(i).Vers();
        r.Add(base1[static_cast<size_t>(i)] + d * s);
    }
    return r;
}

std::vector<cPoligono3D> cPrisma::GetPoligoniFacceTangenti(const cPiano& piano, int& count) const
{
    std::vector<cPoligono3D> r;
    // Keeps the lateral faces whose plane compares equal to piano.
    for (int i = 1; i <= n; ++i)
        if (GetFaccia(i) == piano) r.push_back(GetPoligono3DFaccia(i));
    count = static_cast<int>(r.size());
    return r;
}

// Each polygon is chained from point 0. At each step the chain moves to the first unused point
// whose midpoint with the chain's last point is accepted by FacciaContiene. It closes once the
// first point qualifies after at least three points. The step count passi is shared by all the
// polygons.
std::vector<cPoligono3D> cPrisma::PoligonoFromPoints(Lista<cPoint3D>& punti, int& count) const
{
    count = 0;
    std::vector<cPoligono3D> r;
    int passi = 0;
    while (punti.count > 0) {
        std::vector<int> catena{0};
        bool chiusa = false;
        while (!chiusa) {
            const int b = catena.back();
            for (int j = 0; j < punti.count; ++j) {
                if (j == b) continue;
                const bool inCatena = std::find(catena.begin(), catena.end(), j) != catena.end();
                const bool primo = j == catena.front() && catena.size() > 2;
                if (inCatena && !primo) continue;
                const cPoint3D m = (punti[b] + punti[j]) * 0.5;
                if (FacciaContiene(m, nullptr) < 0) continue;
                if (primo) chiusa = true;
                else catena.push_back(j);
                break;
            }
            if (chiusa) break;
            // A pass that finds no next point repeats unchanged. After 100 steps the cap ends the
            // search and returns an empty result with count 0.
            if (passi == kPassiMax) {
                count = 0;
                return {};
            }
            ++passi;
        }
        cPoligono3D pol;
        for (const int k : catena) pol.Add(punti[k], 1);
        r.push_back(std::move(pol));
        ++count;
        // The used points are deleted from the highest index down, so each deletion leaves the
        // lower indices still valid.
        std::sort(catena.begin(), catena.end(), std::greater<int>());
        for (const int k : catena) punti.DelPos(k);
    }
    return r;
}

std::vector<cPoligono3D> cPrisma::GetSezione(const cPiano& piano, int& count, std::vector<cPoligono>* piani) const
{
    count = 0;
    const int c = PosPiano(piano);
    const int ac = std::abs(c);
    // A plane with everything on one side, or touching only one or two vertices, gives no section.
    if (ac == 1 || ac == 3 || ac == 4) return {};
    cPoligono3D unica;
    // When only one base touches the plane, the section is that base's outline. For a cylinder it
    // is 32 points of its circle.
    if (ac == 22 || ac == 12) {
        if (cilindro) {
            for (const cPoint3D& q : BaseCilindro(kLatiSezioneCilindro, ac == 22 ? 1 : 0)) unica.Add(q);
        } else {
            for (const cPoint3D& q : ac == 22 ? base2 : base1) unica.Add(q);
        }
    } else if (piano.IsOrtogonale(asse)) {
        unica = GetSezionePianoOrtogonale(piano);
    } else if (ac == 2) {
        std::vector<cPoligono3D> r = GetPoligoniFacceTangenti(piano, count);
        if (piani) *piani = GetPoligoniPiani(piano, count, r.data());
        return r;
    } else {
        Lista<cPoint3D> pt = Intersezione(piano, c == 5 ? 1 : 0, 0);
        // Fewer than three meeting points cannot bound a polygon.
        if (pt.count <= 2) return {};
        std::vector<cPoligono3D> r;
        // With the bases on opposite sides, the points are taken as one polygon in the order the
        // intersection returned them. Otherwise they are chained by PoligonoFromPoints.
        if (c == 5) {
            cPoligono3D pol;
            for (const cPoint3D& q : pt) pol.Add(q, 1);
            r.push_back(std::move(pol));
            count = 1;
        } else {
            r = PoligonoFromPoints(pt, count);
            if (r.empty()) count = 0;
        }
        if (piani) *piani = GetPoligoniPiani(piano, count, r.data());
        return r;
    }
    std::vector<cPoligono3D> r{std::move(unica)};
    count = 1;
    if (piani) *piani = GetPoligoniPiani(piano, 1, r.data());
    return r;
}
