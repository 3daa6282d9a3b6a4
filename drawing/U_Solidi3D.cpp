#include "drawing/U_Solidi3D.h"

#include "geometry/U_Numerici.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"

#include <algorithm>
#include <cmath>

cPoint3D PuntoOrdinamento;

namespace {

cPoint3D Per(const MatriceRotazione& m, const cPoint3D& p) { return cPoint3D(m[0] * p, m[1] * p, m[2] * p); }

double DistanzaY(const FACCIA& f) { return std::fabs(f.centro.y - PuntoOrdinamento.y); }

// The points in perspective, at scale s.
std::vector<TPoint> Proiezioni(const Disegno3D& v, const cPoint3D* pts, int n, double s)
{
    std::vector<TPoint> t;
    t.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) t.push_back(v.To2D(pts[i]).ToTPoint(s));
    return t;
}
} // namespace

int sort_faccia(const FACCIA* a, const FACCIA* b)
{
    const double da = DistanzaY(*a), db = DistanzaY(*b);
    if (db > da) return 1;
    if (da > db) return -1;
    return 0;
}

Disegno3D::Disegno3D() { Init3D(); }

void Disegno3D::ImpostaVista3D()
{
    Rotazione = cPoint3D(30, 10, 0);
    Spostamento = cPoint3D(0, 1000, 0);
    Occhio = cPoint3D(0, -1000, 0);
}

void Disegno3D::Init3D()
{
    ImpostaVista3D();
    ColoreFaccia = 0xC0C0C0;
    StilePennaFaccia = 0;
    TagFaccia = 0;
    CostruisciMatriciRotazione();
}

void Disegno3D::SetParametri(int colore, int stilePenna, int tag)
{
    ColoreFaccia = colore;
    StilePennaFaccia = stilePenna;
    TagFaccia = tag;
}

MatriceRotazione Disegno3D::RotMat(cPoint3D angoli)
{
    if (angoli.x != 0) {
        const double a = GradiInRadianti(angoli.x), c = std::cos(a), s = std::sin(a);
        return {cPoint3D(1, 0, 0), cPoint3D(0, c, -s), cPoint3D(0, s, c)};
    }
    if (angoli.y != 0) {
        const double a = GradiInRadianti(angoli.y), c = std::cos(a), s = std::sin(a);
        return {cPoint3D(c, 0, s), cPoint3D(0, 1, 0), cPoint3D(-s, 0, c)};
    }
    const double a = GradiInRadianti(angoli.z), c = std::cos(a), s = std::sin(a);
    return {cPoint3D(c, -s, 0), cPoint3D(s, c, 0), cPoint3D(0, 0, 1)};
}

void Disegno3D::CostruisciMatriciRotazione()
{
    Rx = RotMat(cPoint3D(Rotazione.x, 0, 0));
    Ry = RotMat(cPoint3D(0, Rotazione.y, 0));
    Rz = RotMat(cPoint3D(0, 0, Rotazione.z));
}

void Disegno3D::Ruota3D(double ax, double ay, double az, int reset)
{
    if (reset) Rotazione = cPoint3D(ax, ay, az);
    else Rotazione += cPoint3D(ax, ay, az);
    CostruisciMatriciRotazione();
}

void Disegno3D::Sposta3D(double dx, double dy, double dz, int reset)
{
    if (reset) Occhio = cPoint3D(0, -2000, 0);
    else Occhio += cPoint3D(dx, dy, dz);
    if (Occhio.y == 0) Occhio.y += dy;
}

cPointR Disegno3D::To2D(cPoint3D p) const
{
    const cPoint3D q = Per(Rz, Per(Ry, Per(Rx, p))) + Spostamento;
    const double f = std::fabs(Occhio.y);
    return cPointR(f * q.x / q.y, f * q.z / q.y);
}

void Disegno3D::MakeFaccia(int n, cPoint3D* pts, cPoint3D, cPoint3D spostamento) const
{
    if (pts == nullptr) return;
    for (int i = 0; i < n; ++i) pts[i] = Per(Rz, Per(Ry, Per(Rx, pts[i]))) + spostamento;
}

int Disegno3D::CostruisciFaccia(FACCIA* f, int n, const cPoint3D* pts, const cPoint3D* occhio, int culling) const
{
    if (f == nullptr || pts == nullptr || n <= 0) return 0;
    f->n = n;
    f->vertici.assign(pts, pts + n);
    f->proiezioni.assign(static_cast<size_t>(n), cPointR());
    const cPoint3D e = occhio != nullptr ? *occhio : Occhio;
    f->visibile = 0;
    if (n >= 3) {
        const cPoint3D N = (pts[1] - pts[0]) ^ (pts[2] - pts[1]);
        f->visibile = N * (e - pts[0]) > 0 ? 1 : 0;
    }
    if (culling && !f->visibile) return 0;
    f->colore = ColoreFaccia;
    f->stilePenna = StilePennaFaccia;
    f->tag = TagFaccia;
    const double fe = std::fabs(e.y);
    for (int i = 0; i < n; ++i) {
        const cPoint3D& v = pts[i];
        if (std::fabs(v.y) >= 1e-5) f->proiezioni[static_cast<size_t>(i)] = cPointR(v.x * fe / v.y, v.z * fe / v.y);
    }
    return f->visibile;
}

void Disegno3D::PuntoMedioFaccia(FACCIA* f)
{
    if (f == nullptr || f->vertici.empty()) return;
    cPoint3D c;
    for (const cPoint3D& v : f->vertici) c += v;
    f->centro = c / static_cast<double>(f->vertici.size());
}

void Disegno3D::FreeFaccia(std::vector<FACCIA>& facce)
{
    facce.clear();
    facce.shrink_to_fit();
}

int Disegno3D::Prisma(int n, const cPointR* base, double z, double h, std::vector<FACCIA>& facce) const
{
    facce.clear();
    if (base == nullptr || n < 2) return 0;

    // The base ring clockwise seen from above.
    bool antiorario = false;
    if (n >= 3) {
        const cPointR a = base[1] - base[0], b = base[2] - base[1];
        antiorario = (a ^ b) > 0;
    }
    std::vector<cPoint3D> q(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        const int k = antiorario ? (n - j) % n : j;
        q[static_cast<size_t>(j)] = cPoint3D(base[k].x, base[k].y, z);
    }
    const cPoint3D alto(0, 0, h);

    auto aggiungi = [&](std::vector<cPoint3D> v) {
        MakeFaccia(static_cast<int>(v.size()), v.data(), cPoint3D(), Spostamento);
        FACCIA f;
        if (CostruisciFaccia(&f, static_cast<int>(v.size()), v.data(), &Occhio, 1)) {
            PuntoMedioFaccia(&f);
            facce.push_back(std::move(f));
        }
    };
    for (int j = 0; j < n; ++j) {
        const cPoint3D& a = q[static_cast<size_t>(j)];
        const cPoint3D& b = q[static_cast<size_t>((j + 1) % n)];
        aggiungi({b, a, a + alto, b + alto});
    }
    std::vector<cPoint3D> top;
    for (int j = 0; j < n; ++j) top.push_back(q[static_cast<size_t>((n - j) % n)] + alto);
    aggiungi(top);
    aggiungi(q);
    return static_cast<int>(facce.size());
}

int Disegno3D::PrismaRett(cPointR c, double larghezza, double profondita, double z, double h,
                          std::vector<FACCIA>& facce) const
{
    const cPointR b[4] = {c, c + cPointR(0, profondita), c + cPointR(larghezza, profondita), c + cPointR(larghezza, 0)};
    return Prisma(4, b, z, h, facce);
}

int Disegno3D::Cilindro(cPointR c, double diametro, double z, double h, std::vector<FACCIA>& facce) const
{
    const double r = diametro / 2;
    cPointR b[8];
    for (int k = 0; k < 8; ++k) {
        const double a = GradiInRadianti(k * 45.0);
        b[k] = c + cPointR(r * std::cos(a), r * std::sin(a));
    }
    return Prisma(8, b, z, h, facce);
}

void Disegno3D::DisegnaPoligono3D(VS_Dxf* d, const cPoint3D* pts, int n, double s) const
{
    if (d == nullptr || pts == nullptr || n <= 0) return;
    d->Polygon(Proiezioni(*this, pts, n, s).data(), n);
}

void Disegno3D::DisegnaPolilyne3D(VS_Dxf* d, const cPoint3D* pts, int n, double s) const
{
    if (d == nullptr || pts == nullptr || n <= 0) return;
    d->Polyline(Proiezioni(*this, pts, n, s).data(), n - 1);
}

void Disegno3D::Rectangle3D(VS_Dxf* d, cPointR a, cPointR b, double z, double s) const
{
    const cPoint3D p[4] = {cPoint3D(a.x, a.y, z), cPoint3D(a.x, b.y, z), cPoint3D(b.x, b.y, z), cPoint3D(b.x, a.y, z)};
    DisegnaPoligono3D(d, p, 4, s);
}

void Disegno3D::DisegnaSuperf3D(VS_Dxf* d, cPoint3D* pts, int n) const
{
    if (d == nullptr || pts == nullptr || n <= 0) return;
    MakeFaccia(n, pts, cPoint3D(), Spostamento);
    FACCIA f;
    CostruisciFaccia(&f, n, pts, &Occhio, 0);
    if (d->pen != nullptr) d->pen->Style = static_cast<TPenStyle>(f.stilePenna);
    if (d->brush != nullptr) d->brush->Color = f.colore;
    d->Polygon(f.proiezioni.data(), n, 1.0);
}

void Disegno3D::DisegnaVolume(VS_Dxf* d, const cPoint3D* pts, const int* const* quads, int nQuads, cPoint3D marker,
                              int etichetteAssi) const
{
    if (d == nullptr) return;
    std::vector<FACCIA> facce;
    for (int j = 0; j < nQuads && pts != nullptr && quads != nullptr; ++j) {
        cPoint3D v[4];
        for (int k = 0; k < 4; ++k) v[k] = pts[quads[j][k]];
        MakeFaccia(4, v, cPoint3D(), Spostamento);
        FACCIA f;
        CostruisciFaccia(&f, 4, v, &Occhio, 0);
        PuntoMedioFaccia(&f);
        facce.push_back(std::move(f));
    }
    const cPointR cubo[4] = {cPointR(marker.x - 2, marker.y - 2), cPointR(marker.x + 2, marker.y - 2),
                             cPointR(marker.x + 2, marker.y + 2), cPointR(marker.x - 2, marker.y + 2)};
    std::vector<FACCIA> marcatore;
    Prisma(4, cubo, marker.z - 2, 4, marcatore);
    for (FACCIA& f : marcatore) {
        f.colore = clRed;
        facce.push_back(std::move(f));
    }

    PuntoOrdinamento = Occhio;
    std::stable_sort(facce.begin(), facce.end(),
                     [](const FACCIA& a, const FACCIA& b) { return sort_faccia(&a, &b) < 0; });

    // Kept here rather than in the one saved level, which the axes use themselves.
    const TPen penna = d->pen != nullptr ? *d->pen : TPen{};
    const TBrush pennello = d->brush != nullptr ? *d->brush : TBrush{};
    SetPen(d, clBlack, psSolid, 0, 0);
    SetBrush(d, clWhite, bsSolid, 0);
    for (const FACCIA& f : facce) {
        if (f.n <= 0) continue;
        if (d->pen != nullptr) d->pen->Style = static_cast<TPenStyle>(f.stilePenna);
        if (d->brush != nullptr) d->brush->Color = f.colore;
        d->Polygon(f.proiezioni.data(), f.n, 1.0);
    }
    FreeFaccia(facce);

    DisegnaAssi3D(d, etichetteAssi);
    if (d->pen != nullptr) {
        d->pen->Color = clRed;
        d->pen->Style = psSolid;
    }
    d->Line(To2D(cPoint3D(0, 0, 0)), To2D(marker), 1.0);
    if (d->pen != nullptr) *d->pen = penna;
    if (d->brush != nullptr) *d->brush = pennello;
}

void Disegno3D::DisegnaAssi3D(VS_Dxf* d, int etichetteAssi) const
{
    if (d == nullptr) return;
    SetPen(d, clBlue, psSolid, 1, 1);
    if (d->canvas != nullptr) d->canvas->SetBkMode(TRANSPARENT);
    const TPoint o = To2D(cPoint3D(0, 0, 0)).ToTPoint(1.0);
    const cPoint3D estremi[3] = {cPoint3D(150, 0, 0), cPoint3D(0, 150, 0), cPoint3D(0, 0, 150)};
    const char* const nomi0[3] = {"Mx", "My", "N"};
    const char* const nomi1[3] = {"My", "Mz", "N"};
    for (int k = 0; k < 3; ++k) {
        const cPointR e = To2D(estremi[k]);
        d->Line(o, e.ToTPoint(1.0));
        d->TextOutA(static_cast<int>(e.x), static_cast<int>(e.y), etichetteAssi ? nomi1[k] : nomi0[k], 0);
    }
    RestoreObjs(d, 0, 1);
}
