// The terrain model's queries: the element under a plan point, heights, picking, limits, the
// input check, vertical sections and the crossings of constraint lines with contour lines.

#include "model/U_Profilo3D.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Messaggi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The integer box test of the element search: v * k rounded half up, computed in double so that
// no value overflows (the same integer as roundint wherever that fits in 32 bits).
inline double Scalato(double v, double k) { return std::floor(v * k + 0.5); }

// Plan box of element e from the nodes; false for an element without a usable vertex.
bool ScatolaPiana(const cElemento& e, const Lista<cPoint3D>& nodi, double& x0, double& y0, double& x1,
                  double& y1)
{
    if (e.NVertici <= 0)
        return false;
    x0 = y0 = 1e20;
    x1 = y1 = -1e20;
    for (int k = 0; k < e.NVertici; ++k) {
        const int j = e.Nodi[k];
        if (j < 0 || j >= nodi.count)
            return false;
        const cPoint3D& p = nodi[j];
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return true;
}

// The point nearest to p in plan (the first of equal distances) and its squared distance; -1
// for an empty list.
int PuntoPiuVicino(const Lista<cPoint3D>& l, cPointR p, double& d2)
{
    int r = -1;
    for (int i = 0; i < l.count; ++i) {
        const double dx = l[i].x - p.x, dy = l[i].y - p.y;
        const double d = dx * dx + dy * dy;
        if (r < 0 || d < d2) {
            r = i;
            d2 = d;
        }
    }
    return r;
}

// Most lines of the list of barrier posts outside the outline shown in the warning.
constexpr int kMaxRigheVertici = 20;

} // namespace

// A uniform grid over the plan boxes of the elements, each widened by the rounding margin of the
// integer box test, so that every element that can pass that test for a point is listed in the
// point's cell. The lists hold increasing element indices.
class cProfilo3D::IndiceElementi {
public:
    // What the grid was built from.
    const cPoint3D* nodi = nullptr;
    int nNodi = -1;
    const cElemento* elementi = nullptr;
    int nElementi = -1;
    cPoint3D inf, sup;

    double k = 1.0;
    bool vuoto = true;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;   // union of the widened boxes
    double inv = 1.0;                                        // cells per metre
    int nx = 1, ny = 1;
    std::vector<int32_t> inizio;   // nx * ny + 1 offsets into voci
    std::vector<int32_t> voci;

    bool Valido(const cProfilo3D& m) const
    {
        // The limits compared bit for bit (a limit that is not a number still matches itself).
        return nodi == m.Nodi.items && nNodi == m.Nodi.count && elementi == m.Elementi.items &&
               nElementi == m.Elementi.count && std::memcmp(&inf, &m.LimiteInf, sizeof inf) == 0 &&
               std::memcmp(&sup, &m.LimiteSup, sizeof sup) == 0;
    }

    int Cx(double x) const { return std::clamp(static_cast<int>(std::floor((x - xmin) * inv)), 0, nx - 1); }
    int Cy(double y) const { return std::clamp(static_cast<int>(std::floor((y - ymin) * inv)), 0, ny - 1); }

    void Costruisci(const cProfilo3D& m)
    {
        nodi = m.Nodi.items;
        nNodi = m.Nodi.count;
        elementi = m.Elementi.items;
        nElementi = m.Elementi.count;
        inf = m.LimiteInf;
        sup = m.LimiteSup;
        k = m.Scala();
        const int n = m.Elementi.count;
        // An element passes the test for points up to one scaled unit outside its box.
        const double margine = 2.0 / k;
        auto scatola = [&](int i, double& x0, double& y0, double& x1, double& y1) {
            if (!ScatolaPiana(m.Elementi[i], m.Nodi, x0, y0, x1, y1))
                return false;
            const double mx = margine + 1e-12 * (std::fabs(x0) + std::fabs(x1));
            const double my = margine + 1e-12 * (std::fabs(y0) + std::fabs(y1));
            x0 -= mx, y0 -= my, x1 += mx, y1 += my;
            return x0 <= x1 && y0 <= y1 && std::isfinite(x0 + y0 + x1 + y1);
        };
        vuoto = true;
        double x0, y0, x1, y1;
        for (int i = 0; i < n; ++i) {
            if (!scatola(i, x0, y0, x1, y1))
                continue;
            if (vuoto) {
                xmin = x0, ymin = y0, xmax = x1, ymax = y1;
                vuoto = false;
            } else {
                xmin = std::min(xmin, x0), ymin = std::min(ymin, y0);
                xmax = std::max(xmax, x1), ymax = std::max(ymax, y1);
            }
        }
        inizio.assign(2, 0);
        voci.clear();
        nx = ny = 1;
        inv = 1.0;
        if (vuoto)
            return;
        // About three elements per cell.
        const double w = xmax - xmin, h = ymax - ymin;
        const double celle = std::max(1.0, n / 3.0);
        double lato = std::sqrt(std::max(w * h, 1e-300) / celle);
        if (!(lato > 0.0) || w * h <= 0.0)
            lato = std::max(w, h) / celle;
        if (!(lato > 0.0))
            lato = 1.0;
        nx = static_cast<int>(std::min(4096.0 * 4, std::floor(w / lato) + 1));
        ny = static_cast<int>(std::min(4096.0 * 4, std::floor(h / lato) + 1));
        while (static_cast<double>(nx) * ny > 4.0 * n + 16) {
            nx = std::max(1, nx / 2);
            ny = std::max(1, ny / 2);
        }
        inv = 1.0 / std::max(w / nx, h / ny);
        if (!std::isfinite(inv) || !(inv > 0.0))
            inv = 1.0;
        const size_t nc = static_cast<size_t>(nx) * static_cast<size_t>(ny);
        inizio.assign(nc + 1, 0);
        // Two passes over the boxes: count the entries of each cell, then fill them.
        for (int i = 0; i < n; ++i) {
            if (!scatola(i, x0, y0, x1, y1))
                continue;
            for (int y = Cy(y0); y <= Cy(y1); ++y)
                for (int x = Cx(x0); x <= Cx(x1); ++x)
                    ++inizio[static_cast<size_t>(y) * nx + x + 1];
        }
        for (size_t c = 0; c < nc; ++c)
            inizio[c + 1] += inizio[c];
        voci.resize(static_cast<size_t>(inizio[nc]));
        std::vector<int32_t> pos(inizio.begin(), inizio.end() - 1);
        for (int i = 0; i < n; ++i) {
            if (!scatola(i, x0, y0, x1, y1))
                continue;
            for (int y = Cy(y0); y <= Cy(y1); ++y)
                for (int x = Cx(x0); x <= Cx(x1); ++x)
                    voci[static_cast<size_t>(pos[static_cast<size_t>(y) * nx + x]++)] = i;
        }
    }
};

cProfilo3D::cProfilo3D() = default;
cProfilo3D::~cProfilo3D() = default;

void cProfilo3D::InvalidaIndiceElementi() const
{
    indice_.reset();
}

const cProfilo3D::IndiceElementi& cProfilo3D::Indice() const
{
    if (!indice_ || !indice_->Valido(*this)) {
        auto nuovo = std::make_unique<IndiceElementi>();
        indice_.reset();
        nuovo->Costruisci(*this);
        indice_ = std::move(nuovo);
    }
    return *indice_;
}

double cProfilo3D::Scala() const
{
    const double E = std::max(LimiteSup.x - std::min(LimiteInf.x, 0.0), LimiteSup.y - std::min(LimiteInf.y, 0.0));
    if (!(E > 0.0) || !std::isfinite(E))
        return 1.0;
    return std::ceil(2e9 / E);
}

bool cProfilo3D::ContienePunto(int i, cPointR p, double px, double py, double k) const
{
    const cElemento& e = Elementi[i];
    double x0, y0, x1, y1;
    if (!ScatolaPiana(e, Nodi, x0, y0, x1, y1))
        return false;
    if (px < Scalato(x0, k) || py < Scalato(y0, k) || px > Scalato(x1, k) || py > Scalato(y1, k))
        return false;
    return e.Contiene(p, Nodi) != 0;
}

// ------------------------------------------------------------------------------ location

int cProfilo3D::GetElemento(cPointR p) const
{
    if (Elementi.count == 0)
        return -1;
    const IndiceElementi& g = Indice();
    // Outside every widened box no element can pass the box test: answered before scaling.
    if (g.vuoto || !(p.x >= g.xmin && p.x <= g.xmax && p.y >= g.ymin && p.y <= g.ymax))
        return -1;
    const double px = Scalato(p.x, g.k), py = Scalato(p.y, g.k);
    const size_t c = static_cast<size_t>(g.Cy(p.y)) * g.nx + g.Cx(p.x);
    for (int32_t j = g.inizio[c]; j < g.inizio[c + 1]; ++j) {
        const int i = g.voci[static_cast<size_t>(j)];
        if (ContienePunto(i, p, px, py, g.k))
            return i;
    }
    return -1;
}

int cProfilo3D::GetElementoSemplice(cPointR p) const
{
    if (Elementi.count == 0)
        return -1;
    const double k = Scala();
    const double px = Scalato(p.x, k), py = Scalato(p.y, k);
    for (int i = 0; i < Elementi.count; ++i)
        if (ContienePunto(i, p, px, py, k))
            return i;
    return -1;
}

int cProfilo3D::GetElementoFromAttivi(cPointR p, const Lista<int>& attivi) const
{
    if (Elementi.count == 0 || attivi.count == 0)
        return -1;
    const double k = Scala();
    const double px = Scalato(p.x, k), py = Scalato(p.y, k);
    for (int i : attivi)
        if (i >= 0 && i < Elementi.count && ContienePunto(i, p, px, py, k))
            return i;
    return -1;
}

double cProfilo3D::Ordinata(cPointR p) const
{
    const int e = GetElemento(p);
    if (e < 0)
        return 1e20;
    const cElemento& el = Elementi[e];
    return cPiano(Nodi[el.Nodi[0]], Nodi[el.Nodi[1]], Nodi[el.Nodi[2]]).Ordinata(p);
}

// ------------------------------------------------------------------------------ picking

int cProfilo3D::GetPunto(cPointR p, double tol) const
{
    double d2 = 0.0;
    const int r = PuntoPiuVicino(Punti, p, d2);
    return r >= 0 && std::sqrt(d2) > tol ? -1 : r;
}

int cProfilo3D::GetNodo(cPointR p) const
{
    double d2 = 0.0;
    return PuntoPiuVicino(Nodi, p, d2);
}

int cProfilo3D::GetCurvaLivello(cPointR p, double tol) const
{
    return PiuVicino(CurveLivello.count, tol, [&](int i) { return CurveLivello[i].Curva.GetDMinima(p); });
}

// ------------------------------------------------------------------------------ limits and checks

void cProfilo3D::SetLimiti()
{
    if (Nodi.count > 0) {
        LimiteInf = Nodi.Pmin();
        LimiteSup = Nodi.Pmax();
    } else if (CurveLivello.count > 0) {
        cPoint3D lo(1e10, 1e10, 1e10), hi(-1e10, -1e10, -1e10);
        for (const cCurvaLivello& c : CurveLivello) {
            lo.z = std::min(lo.z, c.z);
            hi.z = std::max(hi.z, c.z);
            const cPointR a = c.Curva.Pmin(), b = c.Curva.Pmax();
            lo.x = std::min(lo.x, a.x);
            lo.y = std::min(lo.y, a.y);
            hi.x = std::max(hi.x, b.x);
            hi.y = std::max(hi.y, b.y);
        }
        LimiteInf = lo;
        LimiteSup = hi;
    }
    InvalidaIndiceElementi();
}

int cProfilo3D::Check() const
{
    if (Profilo3D.Punti.count + Profilo3D.CurveLivello.count + Profilo3D.Facce.count == 0) {
        VSMessageBox("Non è stato definito il piano quotato.\nImpossibile avviare l'analisi", 0, "");
        return 0;
    }
    if (Barriere.count == 0)
        return 1;
    const cPoligono contorno = Elementi.count > 0 ? Contorno : cPoligono(Est.Min, Est.Max);
    std::string elenco;
    int fuori = 0;
    for (int b = 0; b < Barriere.count; ++b) {
        const cPolilinea& pt = Barriere[b].Punti;
        for (int v = 0; v < pt.NPoint(); ++v) {
            if (contorno.Contiene(pt[v], 1))
                continue;
            if (++fuori <= kMaxRigheVertici) {
                if (!elenco.empty())
                    elenco += "\n";
                elenco += "- Barriera " + std::to_string(b + 1) + " - Vertice " + std::to_string(v + 1);
            }
        }
    }
    if (fuori > kMaxRigheVertici)
        elenco += "\n- ... altri " + std::to_string(fuori - kMaxRigheVertici) + " vertici";
    if (fuori > 0)
        VSShowMessage("Alcuni vertici delle barriere sono esterni all'ingombro definito.\n" + elenco);
    return 1;
}

// ------------------------------------------------------------------------------ sections

cSezionePiano cProfilo3D::Sezione(cPointR a, cPointR b, int e0) const
{
    cSezionePiano r;
    const cPointR u = (b - a).Vers();
    const double L = (b - a).Norm();
    if (e0 == -1)
        e0 = GetElemento(a);
    if (e0 < 0 || e0 >= Elementi.count)
        return r;
    int corrente = e0;
    cPiano piano = Elementi[corrente].Piano();
    r.Sezione.Add(cPointR(0.0, piano.Ordinata(a)), 0);
    r.Elementi.push_back(e0);
    cPointR da = a, verso = b;
    cPointR ultimo;
    bool uscita = false;
    // Every step moves forward along the path; the bound only guards against a mesh that
    // would send the walk round in a circle.
    for (int passi = 0; passi <= Elementi.count; ++passi) {
        constexpr double kNessuno = 1e300;
        cPointR X(kNessuno, kNessuno);
        const int e = Elementi[corrente].Adiacente(da, verso, X);
        if (X.x != kNessuno) {
            ultimo = X;
            uscita = true;
        }
        if (e < 0 || e >= Elementi.count)
            break;
        corrente = e;
        piano = Elementi[corrente].Piano();
        const double s = (X - a).Norm();
        const bool aggiunto = r.Sezione.Add(cPointR(s, piano.Ordinata(X)), 0) != 0;
        da = X;
        verso = X + u * 50.0;
        if (s > L)
            break;
        if (aggiunto)
            r.Elementi.push_back(e);
    }
    if (uscita)
        r.Sezione.Add(cPointR((ultimo - a).Norm(), piano.Ordinata(ultimo)), 0);
    return r;
}

std::vector<cPolilinea> cProfilo3D::IntersezioneVincoliCurve() const
{
    std::vector<cPolilinea> r;
    if (LineeVincolo.count == 0 || CurveLivello.count == 0)
        return r;
    for (const cPolilinea& linea : LineeVincolo) {
        cPolilinea x;
        for (const cCurvaLivello& c : CurveLivello) {
            const LPointR p = linea.Intersezione(c.CurvaEla);
            for (int k = 0; k < p.count; ++k)
                x.AddPointCheck(p[k]);
        }
        // Exchange sort by the normalised abscissa along the constraint line.
        const int n = x.NPoint();
        std::vector<double> xi(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            xi[static_cast<size_t>(i)] = linea.GetXi(std::as_const(x)[i], 1);
        for (int b = 0; b < n; ++b)
            for (int i = b + 1; i < n; ++i)
                if (xi[static_cast<size_t>(b)] > xi[static_cast<size_t>(i)]) {
                    std::swap(xi[static_cast<size_t>(b)], xi[static_cast<size_t>(i)]);
                    const cPointR t = x[b];
                    x[b] = x[i];
                    x[i] = t;
                }
        r.push_back(std::move(x));
    }
    return r;
}
