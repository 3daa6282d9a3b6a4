// cPoligono: drawing on the drawing surface (outlines, vertex handles, numbers, side lengths,
// grids and hatching clipped to the outline).

#include "polygons/U_Poligono.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <cmath>
#include <vector>

namespace {

// A pen or brush handed to a drawing operation becomes the surface's own.
void InstallaOggetti(VS_Dxf* d, const TPen* pen, const TBrush* brush)
{
    d->SetPenObj(pen);
    d->SetBrushObj(brush);
}

// The chords of the line through p along dir, drawn at scale s.
void DisegnaCorde(const cPoligono& p, VS_Dxf* d, double s, cPointR a, cPointR b)
{
    int n = 0;
    for (const cSegmento& c : p.Corde(a, b, n, 1))
        d->Line(c.P1, c.P2, s);
}

// The number of steps of length t that cover q: trunc(q / t), one more when q exceeds that.
int Passi(double q, double t)
{
    const double r = std::trunc(q / t);
    if (!std::isfinite(r) || r > 1e7)
        return 0;
    return static_cast<int>(r) + (q > r * t ? 1 : 0);
}

} // namespace

void cPoligono::Disegna(VS_Dxf* d, double s, cPointR o, TPen* pen, TBrush* brush) const
{
    if (d == nullptr || punti.empty())
        return;
    if (Smusso != 0 && DimSmusso != 0.0) {
        PoligonoSmussato().Disegna(d, s, o, pen, brush);
        return;
    }
    PennaSelezione(d, pen, brush, Selezionato);
    std::vector<cPointR> v;
    v.reserve(punti.size());
    for (const cPointR& p : punti)
        v.push_back(o + p * s);
    d->Polygon(v.data(), NPoint(), 1.0);
    RestoreObjs(d, 0, 1);
}

void cPoligono::Disegna3D(VS_Dxf* d, double s, double z, TPen* pen, TBrush* brush) const
{
    if (d == nullptr || punti.empty())
        return;
    PennaSelezione(d, pen, brush, Selezionato);
    std::vector<cPoint3D> v;
    v.reserve(punti.size());
    for (const cPointR& p : punti)
        v.emplace_back(p.x * s, p.y * s, z * s);
    d->Polygon(v.data(), NPoint(), 1, 1.0);
    RestoreObjs(d, 0, 1);
}

void cPoligono::DisegnaA(VS_Dxf* d, double sx, double sy, cPointR o, TPen* pen, TBrush* brush) const
{
    if (d == nullptr || punti.empty())
        return;
    InstallaOggetti(d, pen, brush);
    std::vector<cPointR> v;
    v.reserve(punti.size());
    for (const cPointR& p : punti)
        v.push_back(o + cPointR(p.x * sx, p.y * sy));
    d->Polygon(v.data(), NPoint(), 1.0);
}

void cPoligono::DisegnaC(VS_Dxf* d, double s) const
{
    if (d == nullptr || NPoint() < 2)
        return;
    std::vector<cPointR> v;
    for (const cPointR& p : punti)
        v.push_back(p * s);
    d->Polyline(v.data(), NPoint() - 1, 1.0);
}

void cPoligono::DisegnaContorno(VS_Dxf* d, double s) const
{
    if (d == nullptr || punti.empty())
        return;
    std::vector<cPointR> v;
    for (const cPointR& p : punti)
        v.push_back(p * s);
    v.push_back(punti.front() * s);
    d->Polyline(v.data(), NPoint(), 1.0);
}

void cPoligono::DisegnaVertici(VS_Dxf* d, double s, TPen* pen, TBrush* brush, double h) const
{
    if (d == nullptr || punti.empty())
        return;
    InstallaOggetti(d, pen, brush);
    for (const cPointR& p : punti) {
        const TPoint P = p.ToTPoint(s);
        d->Rectangle(static_cast<int>(P.x - h), static_cast<int>(P.y + h), static_cast<int>(P.x + h),
                     static_cast<int>(P.y - h));
    }
}

void cPoligono::DrawVertice(VS_Dxf* d, int i, double s) const
{
    if (d == nullptr || i < 0 || i >= NPoint())
        return;
    const cPointR& v = punti[static_cast<size_t>(i)];
    d->Line(Prec(i) * s, v * s, 1.0);
    d->Line(Succ(i) * s, v * s, 1.0);
}

int cPoligono::NumeraVertici(VS_Dxf* d, double s, const int* numeri, int base) const
{
    if (d == nullptr)
        return NPoint();
    for (int i = 0; i < NPoint(); ++i) {
        const int numero = base + (numeri != nullptr ? numeri[i] : i);
        d->TextOutA(punti[static_cast<size_t>(i)] * s, FormatC("%i", numero), 0);
    }
    return NPoint();
}

void cPoligono::NumeraLati(VS_Dxf* d, double s, double dist) const
{
    if (d == nullptr)
        return;
    for (int i = 0; i < NPoint(); ++i) {
        cSegmento lato = Lato(i);
        lato.Trasla(dist);
        d->TextOutA(lato.PMedio() * s, FormatC("%i", i + 1), 0);
    }
}

void cPoligono::Quota(VS_Dxf* d, double s, double f, int tipo, int aperti) const
{
    if (d == nullptr || d->canvas == nullptr)
        return;
    const int n = NPoint();
    const cPoligono sposta = *this || -0.1;
    const int decimali = 2 - roundint(std::log10(f), 1.0);
    TCanvas* c = d->canvas;
    for (int i = 0; i < n - aperti; ++i) {
        const int j = (i + 1) % n;
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>(j)];
        const cPointR u = (b - a).Vers();
        double t = RadiantiInGradi(std::atan2(u.y, u.x));
        int allineamento = TA_CENTER | TA_TOP;
        if (t > 90.0) {
            t -= 180.0;
            allineamento = TA_CENTER | TA_BOTTOM;
        } else if (t <= -90.0) {
            t += 180.0;
            allineamento = TA_CENTER | TA_BOTTOM;
        }
        const TFont font = *c->Font;
        VSSetFont(c, static_cast<int>(-10.0 * t), &font);
        c->SetTextAlign(allineamento);
        const std::string testo = ToStrUM(f * (b - a).Norm(), tipo, decimali);
        const cPointR m = sposta.NPoint() == n ? sposta.PuntoMedioLato(i) : PuntoMedioLato(i);
        cPointR l = GlobaleToLocale(a, b, m);
        l.y = -c->TextExtent(testo).cy * 0.01 * 0.25;
        const cPointR g = LocaleToGlobale(a, b, l) * s;
        d->TextOutA(static_cast<int>(g.x), static_cast<int>(g.y), testo, 0);
    }
}

void cPoligono::Griglia(VS_Dxf* d, double s, int modo, int n, cPointR o, TPen* pen) const
{
    if (d == nullptr || punti.empty())
        return;
    d->SetPenObj(pen);
    const int divisioni = n / 2 - 1;
    if (divisioni <= 0)
        return;
    cPointR lo;
    cPointR hi;
    const cPointR passo = Dim(&lo, &hi) / static_cast<double>(divisioni);
    // One pass along an axis: k = 1 the horizontal lines (they move in y), k = 0 the vertical.
    auto passata = [&](int k, double verso) {
        const cPointR dir = k == 1 ? cPointR(1, 0) : cPointR(0, 1);
        cPointR P = o;
        for (int j = 0; j <= n - 2; ++j) {
            if (j > 0) {
                if (verso > 0 ? P[k] > hi[k] : P[k] < lo[k])
                    break;
                cPointR a;
                cPointR b;
                if (Limiti(P, P + dir, a, b) < 2)
                    break;
                DisegnaCorde(*this, d, s, a, b);
            }
            P[k] += verso * passo[k];
        }
    };
    if (modo == 1 || modo == 3) {
        passata(1, 1.0);
        passata(1, -1.0);
    }
    if (modo == 2 || modo == 3) {
        passata(0, 1.0);
        passata(0, -1.0);
    }
}

void cPoligono::DisegnaGriglia(VS_Dxf* d, double s, int modo, int n, TPen* pen) const
{
    if (d == nullptr || punti.empty())
        return;
    d->SetPenObj(pen);
    if (n - 1 <= 0)
        return;
    cPointR lo;
    const cPointR passo = Dim(&lo, nullptr) / static_cast<double>(n - 1);
    auto serie = [&](int k) {
        const cPointR dir = k == 1 ? cPointR(1, 0) : cPointR(0, 1);
        cPointR P = lo;
        for (int i = 0; i <= n - 2; ++i) {
            if (i == 0) {
                P[k] += passo[k];
                continue;
            }
            cPointR a;
            cPointR b;
            if (Limiti(P, P + dir, a, b) >= 2) {
                DisegnaCorde(*this, d, s, a, b);
                P[k] += passo[k];
            }
        }
    };
    if (modo == 1 || modo == 3)
        serie(1);
    if (modo == 2 || modo == 3)
        serie(0);
}

void cPoligono::DisegnaGriglia(VS_Dxf* d, double s, int modo, cPointR passo, double x0, double,
                               TPen* pen) const
{
    if (d == nullptr || punti.empty())
        return;
    d->SetPenObj(pen);
    cPointR lo;
    cPointR hi;
    const cPointR D = Dim(&lo, &hi);
    if ((modo == 1 || modo == 3) && passo.y > 0.0) {
        cPointR P = hi;
        const int m = Passi(D.y, passo.y);
        for (int i = 0; i < m; ++i) {
            if (i >= 1)
                DisegnaCorde(*this, d, s, P, P + cPointR(1, 0));
            P.y -= passo.y;
        }
    }
    if ((modo == 2 || modo == 3) && passo.x > 0.0) {
        const cPointR inizio(lo.x + x0, lo.y);
        cPointR P = inizio;
        const int destra = Passi(D.x - x0, passo.x);
        for (int i = 0; i < destra; ++i) {
            DisegnaCorde(*this, d, s, P, P + cPointR(0, 1));
            P.x += passo.x;
        }
        P = inizio;
        const int sinistra = Passi(x0, passo.x);
        for (int i = 0; i < sinistra; ++i) {
            DisegnaCorde(*this, d, s, P, P + cPointR(0, 1));
            P.x -= passo.x;
        }
    }
}

void cPoligono::FillaTratteggio(VS_Dxf* d, double s, double angolo, const double* passo,
                                const int* nLinee, double rotazione) const
{
    if (d == nullptr || punti.empty())
        return;
    const double theta = GradiInRadianti(angolo + rotazione);
    const cPointR A = cPointR(std::cos(theta), std::sin(theta)) * 1000.0;
    const cPointR B = A * -1.0;
    cPointR S = punti.front();
    double lo = 1e20;
    double hi = -1e20;
    for (const cPointR& v : punti) {
        const double o = OrdinataSulLato(A, B, v);
        if (o < lo) {
            lo = o;
            S = v;
        }
        hi = rmax(hi, o);
    }
    const double W = std::fabs(lo) + std::fabs(hi);
    int n = 0;
    if (nLinee != nullptr)
        n = *nLinee;
    else if (passo != nullptr && *passo != 0.0)
        n = roundint(W / *passo, 1.0);
    if (n <= 0)
        return;
    const cPointR avanza = cPointR(std::sin(theta), -std::cos(theta)) * (W / n);
    for (int k = 0; k < n; ++k) {
        cPointR a;
        cPointR b;
        if (Limiti(S + A, S + B, a, b) >= 2)
            DisegnaCorde(*this, d, s, S + A, S + B);
        S += avanza;
    }
}
