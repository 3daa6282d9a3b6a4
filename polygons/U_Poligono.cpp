// cPoligono: storage, construction, accessors, area and orientation, records.

#include "polygons/U_Poligono.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Polilinea.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

namespace {

constexpr double kChiusura = 1e-6;   // a point this close to vertex 0 closes an outline

} // namespace

// ================================================================ construction

cPoligono::cPoligono() = default;

cPoligono::cPoligono(int n)
{
    // Only reserves room; the polygon stays empty.
    if (n > 0)
        punti.reserve(static_cast<size_t>(n));
}

cPoligono::cPoligono(const cPoligono& o) = default;
cPoligono::cPoligono(cPoligono&& o) noexcept = default;
cPoligono::~cPoligono() = default;
cPoligono& cPoligono::operator=(const cPoligono& o) = default;
cPoligono& cPoligono::operator=(cPoligono&& o) noexcept = default;

cPoligono::cPoligono(const cPointR* p, int n)
{
    // A null array or a non-positive n gives an empty polygon.
    if (p != nullptr && n > 0)
        punti.assign(p, p + n);
    // A negative shoelace area means clockwise; the reversal keeps vertex 0 first.
    if (AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
}

cPoligono::cPoligono(const LPointR& l) : cPoligono(l.items, l.count) {}

cPoligono::cPoligono(const cPolilinea* pl, int ccw)
{
    if (pl != nullptr && pl->NPoint() > 0)
        punti.assign(pl->Data(), pl->Data() + pl->NPoint());
    // With ccw 0 the polyline's order is kept whatever its orientation.
    if (ccw && AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
}

cPoligono::cPoligono(const cPointR* p, const int* idx, int n)
{
    // The idx entries are used as they stand: each must be a valid index into p.
    if (p != nullptr && idx != nullptr && n > 0) {
        punti.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            punti.push_back(p[idx[i]]);
    }
    if (AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
}

cPoligono::cPoligono(int n, double L, double a)
{
    // Two vertices are always written: fewer than two would not fit the polygon.
    if (n < 2)
        return;
    punti.assign(static_cast<size_t>(n), cPointR());
    punti[1] = cPointR(L * std::cos(a), L * std::sin(a));
    // e is the exterior angle, 2*pi/n: each side turns by e from the one before, so side k runs at
    // angle a + (k-1)e.
    const double e = std::numbers::pi - (n - 2) * std::numbers::pi / n;
    // With n = 4, L = 1, a = 0 the vertices are (0,0), (1,0), (1,1), (0,1).
    for (int k = 2; k < n; ++k) {
        const double t = a + (k - 1) * e;
        punti[static_cast<size_t>(k)] = punti[static_cast<size_t>(k - 1)] + cPointR(L * std::cos(t), L * std::sin(t));
    }
    // Pmin is subtracted only on the axes where it is negative, so an outline already in the
    // positive quadrant stays put; a = pi puts vertex 1 at about (-L, 0), so x is shifted by L.
    const cPointR m = Pmin();
    for (cPointR& v : punti) {
        if (m.x < 0.0)
            v.x -= m.x;
        if (m.y < 0.0)
            v.y -= m.y;
    }
}

cPoligono::cPoligono(cPointR a, cPointR b)
{
    const double x0 = rmin(a.x, b.x);
    const double x1 = rmax(a.x, b.x);
    const double y0 = rmin(a.y, b.y);
    const double y1 = rmax(a.y, b.y);
    // Starting at the lower-left corner the vertices go counter-clockwise, whatever the order of a
    // and b.
    punti = {cPointR(x0, y0), cPointR(x1, y0), cPointR(x1, y1), cPointR(x0, y1)};
}

cPoligono::cPoligono(cPointR a, cPointR b, double w)
{
    const cPointR u = (b - a).Vers();
    const cPointR n(-u.y, u.x);   // unit normal on the left of a -> b
    // h is half the width along the left normal: the edge a-h, b-h is walked forward and the edge
    // b+h, a+h back, giving a counter-clockwise strip.
    const cPointR h = n * (w * 0.5);
    punti = {a - h, b - h, b + h, a + h};
}

cPoligono::cPoligono(const cSegmento& s, double d, int lato)
{
    // lato -1 reverses the segment, so the strip is built on its other side.
    cSegmento S = s;
    if (lato == -1)
        std::swap(S.P1, S.P2);
    cSegmento T = S;
    T.Trasla(d);
    // The vertices go through the closing rule, so one within 1e-6 of the first is not stored; the
    // result is then made counter-clockwise.
    Add(S.P2, 1);
    Add(S.P1, 1);
    Add(T.P1, 1);
    Add(T.P2, 1);
    if (AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
}

cPoligono::cPoligono(cPointR a, cPointR b, int n, double a0, double a1, int centro)
{
    const cPointR C = a | b;
    // rx and ry are half the box sizes, negative when b lies left of or below a.
    const double rx = (b.x - a.x) / 2.0;
    const double ry = (b.y - a.y) / 2.0;
    // Only an exact 360-degree span counts as a full ellipse: n points, the start not repeated;
    // any other span is an arc of divisioni + 1 points including both ends.
    const bool intera = (a1 - a0) == 360.0;
    if (n <= 0)
        return;
    int divisioni;
    int nPunti;
    if (intera) {
        divisioni = n;
        nPunti = n;
    } else {
        // divisioni scales n points per turn to the span through roundint: a0 0, a1 90, n 36 gives
        // 9 divisions, so 10 points 10 degrees apart.
        divisioni = roundint((a1 - a0) * n / 360.0, 1.0);
        nPunti = divisioni + 1;
        // A negative span counts its divisions as positive while passo keeps its sign, so the
        // points run back from a0 towards a1.
        if (divisioni < 0) {
            divisioni = -divisioni;
            nPunti = divisioni + 1;
        }
    }
    const double t0 = GradiInRadianti(a0);
    const double passo = divisioni > 0 ? GradiInRadianti(a1 - a0) / divisioni : 0.0;
    for (int j = 0; j < nPunti; ++j) {
        const double t = t0 + j * passo;
        // Points go through the closing rule, so one within 1e-6 of the first point is not stored.
        Add(C + cPointR(rx * std::cos(t), ry * std::sin(t)), 1);
    }
    // The centre is added only for a partial arc with centro equal to 1.
    if (!intera && centro == 1)
        Add(C, 1);
}

// ================================================================ growing and resetting

void cPoligono::InserisciVertice(int i, cPointR p)
{
    // Positions are not checked; with records on, an inserted vertex gets a default cDatiVertice,
    // so both arrays keep the same length.
    punti.insert(punti.begin() + i, p);
    if (conDati)
        dati.insert(dati.begin() + i, cDatiVertice());
}

void cPoligono::RimuoviVertice(int i)
{
    punti.erase(punti.begin() + i);
    if (conDati)
        dati.erase(dati.begin() + i);
}

int cPoligono::Add(cPointR p, int check)
{
    // A point near vertex 0 ends the outline: it is not stored, the outline is made
    // counter-clockwise and 0 is returned; points added after it are still appended.
    if (check && !punti.empty() && (p - punti.front()).Norm() < kChiusura) {
        if (AreaNetta(nullptr, nullptr) < 0.0)
            OrarioToAntiorario();
        return 0;
    }
    InserisciVertice(NPoint(), p);
    return NPoint();
}

int cPoligono::AddPos(int i, cPointR p)
{
    // i equal to NPoint() appends; AddPos never applies the closing rule.
    if (i < 0 || i > NPoint())
        return 0;
    InserisciVertice(i, p);
    return NPoint();
}

void cPoligono::SetTriangolo(cPointR a, cPointR b, cPointR c)
{
    // The corners are appended to any vertices already present.
    Add(a, 1);
    Add(b, 1);
    Add(c, 1);
    if (AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
}

void cPoligono::Rialloca(int n)
{
    // A negative size empties the polygon; vertices and records added by growing are default
    // values.
    if (n < 0)
        n = 0;
    punti.resize(static_cast<size_t>(n));
    if (conDati)
        dati.resize(static_cast<size_t>(n));
}

void cPoligono::Delete()
{
    // Swapping with empty vectors frees their storage, not only their contents.
    std::vector<cPointR>().swap(punti);
    std::vector<cDatiVertice>().swap(dati);
    conDati = 0;
}

void cPoligono::Azzera()
{
    for (cPointR& v : punti)
        v = cPointR();
}

void cPoligono::RuotaIndici(int k)
{
    const int n = NPoint();
    // k outside 1..n-1 does nothing; n 5 with k 2 gives the order 2, 3, 4, 0, 1.
    if (k <= 0 || k >= n)
        return;
    std::rotate(punti.begin(), punti.begin() + k, punti.end());
    if (conDati)
        std::rotate(dati.begin(), dati.begin() + k, dati.end());
}

cPoligono& cPoligono::operator+=(const cPointR& v)
{
    for (cPointR& p : punti)
        p += v;
    return *this;
}

cPoligono& cPoligono::operator-=(const cPointR& v)
{
    for (cPointR& p : punti)
        p -= v;
    return *this;
}

cPoligono& cPoligono::operator*=(const double& f)
{
    // Scales about the origin, not about the centroid.
    for (cPointR& p : punti)
        p *= f;
    return *this;
}

void cPoligono::SetDatiVertici(int on)
{
    if (on) {
        // Resizing keeps the records already present and adds default ones for the rest.
        dati.resize(punti.size());
        conDati = 1;
    } else {
        std::vector<cDatiVertice>().swap(dati);
        conDati = 0;
    }
}

// ================================================================ accessors

LPointR cPoligono::GetData() const
{
    return LPointR(Data(), NPoint());
}

cPointR cPoligono::Succ(int i, int* j) const
{
    // Wraps from the last vertex to vertex 0; the index reached goes back through j when asked.
    const int k = (i + 1) % NPoint();
    if (j != nullptr)
        *j = k;
    return punti[static_cast<size_t>(k)];
}

cPointR cPoligono::Prec(int i, int* j) const
{
    // Any i of 0 or less wraps to the last vertex.
    const int k = i <= 0 ? NPoint() - 1 : i - 1;
    if (j != nullptr)
        *j = k;
    return punti[static_cast<size_t>(k)];
}

cSegmento cPoligono::Lato(int i) const
{
    return cSegmento(punti[static_cast<size_t>(i)], Succ(i));
}

cSegmento cPoligono::LatoPrec(int i) const
{
    return cSegmento(Prec(i), punti[static_cast<size_t>(i)]);
}

cSegmento cPoligono::LatoInv(int i) const
{
    return cSegmento(punti[static_cast<size_t>(i)], Prec(i));
}

cSegmento cPoligono::LatoLast() const
{
    return cSegmento(punti.back(), punti.front());
}

cPointR cPoligono::VersLato(int i) const
{
    return (Succ(i) - punti[static_cast<size_t>(i)]).Vers();
}

double cPoligono::LengthSide(int i) const
{
    return (Succ(i) - punti[static_cast<size_t>(i)]).Norm();
}

cPointR cPoligono::PuntoMedioLato(int i) const
{
    return (punti[static_cast<size_t>(i)] + Succ(i)) * 0.5;
}

int cPoligono::SegmentiLati(cSegmento* out) const
{
    const int n = NPoint();
    // out must have room for NPoint() entries; nothing is checked.
    for (int i = 0; i < n; ++i)
        out[i] = Lato(i);
    return n;
}

std::vector<cSegmento> cPoligono::Lati(int& n) const
{
    std::vector<cSegmento> lati;
    n = 0;
    if (NPoint() <= 1)
        return lati;
    lati.reserve(punti.size());
    for (int i = 0; i < NPoint(); ++i)
        lati.push_back(Lato(i));
    n = NPoint();
    return lati;
}

cPointR cPoligono::Pmin() const
{
    cPointR r(1e20, 1e20);
    for (const cPointR& v : punti) {
        r.x = rmin(r.x, v.x);
        r.y = rmin(r.y, v.y);
    }
    return r;
}

cPointR cPoligono::Pmax() const
{
    cPointR r(-1e20, -1e20);
    for (const cPointR& v : punti) {
        r.x = rmax(r.x, v.x);
        r.y = rmax(r.y, v.y);
    }
    return r;
}

cSegmento cPoligono::Estremi() const
{
    return cSegmento(Pmin(), Pmax());
}

cPointR cPoligono::Dim(cPointR* pmin, cPointR* pmax) const
{
    const cPointR a = Pmin();
    const cPointR b = Pmax();
    if (pmin != nullptr)
        *pmin = a;
    if (pmax != nullptr)
        *pmax = b;
    return b - a;
}

cPoligono cPoligono::LimitiPol() const
{
    return cPoligono(Pmin(), Pmax());
}

cPointR cPoligono::MediaPunti() const
{
    // The plain average of the vertices, which differs from the area centroid when vertices are
    // unevenly spaced; (0, 0) when empty.
    if (punti.empty())
        return cPointR();
    cPointR s;
    for (const cPointR& v : punti)
        s += v;
    return s / static_cast<double>(punti.size());
}

std::vector<TPoint> cPoligono::GetTPoint(double s) const
{
    std::vector<TPoint> r;
    r.reserve(punti.size());
    for (const cPointR& v : punti)
        r.push_back(v.ToTPoint(s));
    return r;
}

void cPoligono::ToPolilinea(cPolilinea* pl, int chiudi) const
{
    if (pl == nullptr)
        return;
    pl->Delete();
    // The vertices go in with check 0; chiudi repeats vertex 0 at the end, closing the polyline
    // explicitly.
    for (const cPointR& v : punti)
        pl->Add(v, 0);
    if (chiudi && !punti.empty())
        pl->AddF(punti.front());
}

// ================================================================ area and orientation

double cPoligono::AreaNetta(cPointR* g, cPointR* q) const
{
    double a2 = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    const size_t n = punti.size();
    // Shoelace sums: c is twice the signed area of the triangle origin-a-b, and (a + b) times c
    // adds up six times the first moments.
    for (size_t i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        const double c = a.x * b.y - b.x * a.y;
        a2 += c;
        sx += (a.x + b.x) * c;
        sy += (a.y + b.y) * c;
    }
    // Unit square (0,0), (1,0), (1,1), (0,1): a2 = 2 and sx = sy = 3, so area 1, q = (0.5, 0.5)
    // and g = (0.5, 0.5).
    const double area = a2 * 0.5;
    const double qx = sx / 6.0;
    const double qy = sy / 6.0;
    if (g != nullptr) {
        *g = cPointR();
        if (area != 0.0)
            *g = cPointR(qx / area, qy / area);
    }
    if (q != nullptr)
        *q = cPointR(qx, qy);
    return area;
}

double cPoligono::Area(cPointR* g, cPointR* q) const
{
    // A treatment of size 0 leaves the outline as it is.
    if (Smusso != 0 && DimSmusso != 0.0)
        return PoligonoSmussato().AreaNetta(g, q);
    return AreaNetta(g, q);
}

int cPoligono::IsOrario() const
{
    // The sign comes from Area, so it follows the corner-treated outline when a treatment is set.
    return Area() < 0.0 ? 1 : 0;
}

void cPoligono::OrarioToAntiorario()
{
    // Reversing vertices 1..n-1 turns [0, 1, 2, 3] into [0, 3, 2, 1]; two vertices or fewer stay
    // as they are, and records are reversed the same way.
    if (punti.size() > 2)
        std::reverse(punti.begin() + 1, punti.end());
    if (conDati && dati.size() > 2)
        std::reverse(dati.begin() + 1, dati.end());
}

// ================================================================ records

bool cPoligono::SaveToFile(BinWriter& w) const
{
    // Every field is written whatever happened before; w.Ok() then reports whether any write
    // failed.
    w.I32(NPoint());
    for (const cPointR& v : punti) {
        w.F64(v.x);
        w.F64(v.y);
    }
    w.I16(Smusso);
    w.I16(TipoSmusso);
    w.I16(conDati);
    w.F64(DimSmusso);
    if (conDati) {
        for (const cDatiVertice& d : dati) {
            // The 16 opaque bytes go out raw, then the record's point: 32 bytes per vertex.
            w.Raw(d.dati, sizeof d.dati);
            w.F64(d.punto.x);
            w.F64(d.punto.y);
        }
    }
    return w.Ok();
}


namespace {

// The stored points of a record: int32 n, n x (float64 x, float64 y).
bool LeggiPunti(BinReader& r, std::vector<cPointR>& p)
{
    int32_t n = 0;
    // 16 is the stored size of one point, two float64 values.
    if (!r.Count(n, 16))
        return false;
    try {
        // A failed allocation becomes a refused record instead of an exception.
        p.resize(static_cast<size_t>(n));
    } catch (const std::exception&) {
        return false;
    }
    for (cPointR& v : p)
        if (!r.F64(v.x) || !r.F64(v.y))
            return false;
    return true;
}

} // namespace

bool cPoligono::ReadFromFile(BinReader& r)
{
    std::vector<cPointR> p;
    if (!LeggiPunti(r, p))
        return false;
    int16_t modo = 0;
    int16_t tipo = 0;
    int16_t flag = 0;
    double dim = 0.0;
    // The corner fields and flag go into locals; nothing reaches this polygon until the whole
    // record has been read.
    if (!r.I16(modo) || !r.I16(tipo) || !r.I16(flag) || !r.F64(dim))
        return false;
    std::vector<cDatiVertice> rec;
    if (flag) {
        // 32 is the stored size of one vertex record: 16 raw bytes and two float64 values.
        if (!r.Fits(static_cast<int64_t>(p.size()), 32))
            return false;
        rec.resize(p.size());
        for (cDatiVertice& d : rec)
            if (!r.Raw(d.dati, sizeof d.dati) || !r.F64(d.punto.x) || !r.F64(d.punto.y))
                return false;
    }
    // The points are added again under the closing rule; each kept point keeps its own record
    // (a reversal by the closing rule moves the records with their vertices).
    cPoligono t;
    // Setting conDati before the adds gives each inserted vertex a record slot.
    t.conDati = flag;
    for (size_t k = 0; k < p.size(); ++k) {
        // For a stored point m is the new count, so its record goes to slot m - 1; a point dropped
        // by the closing rule (m 0) loses its record.
        const int m = t.Add(p[k], 1);
        if (m > 0 && flag)
            t.dati[static_cast<size_t>(m - 1)] = rec[k];
    }
    t.Smusso = modo;
    t.TipoSmusso = tipo;
    t.DimSmusso = dim;
    // The selection state is the only field taken over from the current polygon.
    t.Selezionato = Selezionato;
    *this = std::move(t);
    return true;
}


bool cPoligono::ReadPointFromFile(BinReader& r)
{
    std::vector<cPointR> p;
    if (!LeggiPunti(r, p))
        return false;
    cPoligono t;
    for (const cPointR& v : p)
        t.Add(v, 1);
    // The older record has no corner treatment and no vertex records, so these are reset.
    t.Smusso = 0;
    t.TipoSmusso = 0;
    t.DimSmusso = 0.0;
    t.Selezionato = Selezionato;
    *this = std::move(t);
    return true;
}

bool cPoligono::ReadPointFromFile(FILE* f)
{
    BinReader r(f);
    return ReadPointFromFile(r);
}

bool cPoligono::ReadFromFile(BinReader& r, int32_t versioneFile)
{
    if (versioneFile <= DataUltimoRecordPuntiPoligono)
        return ReadPointFromFile(r);
    return ReadFromFile(r);
}

bool cPoligono::SaveToTextFile(FILE* f) const
{
    if (f == nullptr)
        return false;
    // Each call's result is combined into ok, so a failure is reported while the remaining points
    // are still written.
    bool ok = FprintfC(f, "%d\n", NPoint());
    for (const cPointR& v : punti)
        ok = v.SaveToTextFile(f, 0) && ok;
    ok = FprintfC(f, "\n") && ok;
    return ok;
}

bool cPoligono::ReadFromTextFile(FILE* f)
{
    if (f == nullptr)
        return false;
    int n = 0;
    // A negative or unreadable count is refused before anything changes.
    if (std::fscanf(f, "%d", &n) != 1 || n < 0)
        return false;
    // The points are gathered one by one, so a damaged count cannot ask for a huge block.
    std::vector<cPointR> p;
    for (int i = 0; i < n; ++i) {
        cPointR v;
        // Each point must give exactly two values; a short point refuses the record and leaves the
        // polygon unchanged.
        if (v.ReadFromTextFile(f, 0) != 2)
            return false;
        p.push_back(v);
    }
    // The points are taken as read, with no closing rule and no reorientation; vertex records are
    // dropped and the corner fields stay.
    punti = std::move(p);
    std::vector<cDatiVertice>().swap(dati);
    conDati = 0;
    return true;
}
