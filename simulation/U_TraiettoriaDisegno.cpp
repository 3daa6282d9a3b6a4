// Drawing of the flight arcs and trajectories on the drawing surface.
#include "simulation/U_Traiettoria.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "model/U_DisegnoModello.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_PointR.h"

#include <cmath>

namespace {

// roundl(v) inlined for the many samples of the arcs: floor(v + 0.5) by truncation where the
// int holds it, the library's rounding (saturated, 0 for NaN) elsewhere.
inline int Arrotonda05(double v)
{
    const double f = v + 0.5;
    if (f > -2147483648.0 && f < 2147483647.0) {
        const int i = static_cast<int>(f);
        return i > f ? i - 1 : i;
    }
    return roundl(v);
}

// cPointR(x, y).ToTPoint(scale), inlined.
inline TPoint InLogico(double x, double y, double scale)
{
    return TPoint(Arrotonda05(x * scale), Arrotonda05(y * scale));
}

// A 2D arc as one polyline at height 0.3: red towards +x, blue otherwise; the pen's colour is
// black afterwards. y(x) gives the curve at the abscissa. The points go straight to logical
// units on the stack (rounded as a scaled polyline rounds them), with the pen saved and
// restored as a polyline of the model does.
template <class Curva>
void DisegnaArco(VS_Dxf* dxf, double scale, const cParabola& p, Curva y)
{
    if (dxf == nullptr)
        return;
    const TPenStyle stile = dxf->pen ? dxf->pen->Style : psSolid;
    const int spessore = dxf->pen ? dxf->pen->Width : 0;
    SetPen(dxf, p.P1.x > p.P0.x ? clRed : clBlue, stile, spessore, 0);
    constexpr int PASSI = 20;
    TPoint punti[PASSI + 1];
    int n = 0;
    if (p.a2 != 0.0) {
        for (int k = 0; k <= PASSI; ++k) {
            const double x = p.P0.x + k * (p.P1.x - p.P0.x) / 20.0;
            punti[n++] = InLogico(x, y(x), scale);
        }
    } else {
        punti[n++] = p.P0.ToTPoint(scale);
        punti[n++] = p.P1.ToTPoint(scale);
    }
    PennaSelezione(dxf, nullptr, nullptr, 0);
    dxf->Polyline(punti, n - 1);
    RestoreObjs(dxf, 0, 1);
    SetPen(dxf, clBlack, stile, spessore, 0);
}

} // namespace

void cParabola::Disegna(VS_Dxf* dxf, double scale) const
{
    DisegnaArco(dxf, scale, *this, [this](double x) { return a0 + a1 * x + a2 * x * x; });
}

void cParabola::Disegna2(VS_Dxf* dxf, double scale) const
{
    DisegnaArco(dxf, scale, *this, [this](double x) {
        const double s = x - P0.x;
        return a0 + a1 * s + a2 * s * s;
    });
}

TColor cParabola3D::Colore(const TColor* evidenzia) const
{
    if (evidenzia != nullptr)
        return clRed;
    return TipoMoto != 0 ? clLime : clFuchsia;
}

std::vector<cPoint3D> cParabola3D::PuntiDisegno() const
{
    if (a2 == 0.0)
        return {P0, P1};
    std::vector<cPoint3D> v;
    if (std::fabs(t1 - t0) < 1e-8)
        return v;
    for (int k = 0; k <= 10; ++k)
        v.push_back(GetPosizione(t0 + k * (t1 - t0) / 10.0));
    return v;
}

void cParabola3D::Disegna(VS_Dxf* dxf, double scale, TColor* evidenzia) const
{
    if (dxf == nullptr)
        return;
    SetPen(dxf, Colore(evidenzia), psSolid, 1, 1);
    const std::vector<cPoint3D> v = PuntiDisegno();
    for (size_t k = 1; k < v.size(); ++k)
        dxf->Line(v[k - 1], v[k], scale);
    RestoreObjs(dxf, 0, 1);
}

void cTraiettoria::Disegna2D(VS_Dxf* dxf, double scale) const
{
    std::vector<cParabola> appoggio;
    for (const cParabola& p : Lista2D(appoggio))
        p.Disegna(dxf, scale);
}

void cTraiettoria::Disegna3D(VS_Dxf* dxf, double scale, int unrolled) const
{
    if (unrolled) {
        std::vector<cParabola> appoggio;
        for (const cParabola& p : Lista2D(appoggio))
            p.Disegna2(dxf, scale);
    } else {
        for (const cParabola3D& p : Parabole3D)
            p.Disegna(dxf, scale, nullptr);
    }
}
