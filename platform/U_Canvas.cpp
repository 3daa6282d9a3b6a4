#include "platform/U_Canvas.h"

#include <cmath>
#include <cstdlib>

namespace {
// a * b / c rounded half away from zero, as the classic MulDiv.
int MulDivRound(int a, int b, int c)
{
    if (c == 0) return 0;
    double v = static_cast<double>(a) * b / c;
    return static_cast<int>(std::lround(v));
}

// Device units per logical unit along x and y: viewport extent over window extent; in
// MM_ISOTROPIC both axes take the smaller magnitude, each keeping its sign.
void Scale(const TCanvas& c, double& sx, double& sy)
{
    const TSize w = c.GetWindowExt();
    const TSize v = c.GetViewportExt();
    if (c.GetMapMode() == MM_TEXT || w.cx == 0 || w.cy == 0) {
        sx = sy = 1.0;
        return;
    }
    sx = static_cast<double>(v.cx) / w.cx;
    sy = static_cast<double>(v.cy) / w.cy;
    if (c.GetMapMode() == MM_ISOTROPIC) {
        const double m = std::fmin(std::fabs(sx), std::fabs(sy));
        sx = sx < 0 ? -m : m;
        sy = sy < 0 ? -m : m;
    }
}
} // namespace

int32_t TCanvas::Arrotonda(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(std::lround(v));
}

int TFont::Size() const { return MulDivRound(-Height, 72, PixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDivRound(points, PixelsPerInch, 72); }

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

TColor TCanvas::GetPixel(int, int) { return clWhite; }

int TCanvas::GetDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case NUMCOLORS: return 1 << 24;
    default: return 0;
    }
}

int TCanvas::SetTextAlign(int flags)
{
    int old = textAlign_;
    textAlign_ = flags;
    return old;
}

int TCanvas::SetBkMode(int mode)
{
    int old = bkMode_;
    bkMode_ = mode;
    return old;
}

TColor TCanvas::SetBkColor(TColor c)
{
    TColor old = bkColor_;
    bkColor_ = c;
    return old;
}

int TCanvas::SetROP2(int rop)
{
    int old = rop2_;
    rop2_ = rop;
    return old;
}

int TCanvas::SetMapMode(int mode)
{
    int old = mapMode_;
    mapMode_ = mode;
    return old;
}

void TCanvas::SetWindowExtEx(int cx, int cy) { windowExt_ = {cx, cy}; }

void TCanvas::SetViewportExtEx(int cx, int cy) { viewportExt_ = {cx, cy}; }

void TCanvas::SetWindowOrgEx(int x, int y) { windowOrg_ = {x, y}; }

void TCanvas::SetViewportOrgEx(int x, int y) { viewportOrg_ = {x, y}; }

double TCanvas::ScaleX() const
{
    double sx, sy;
    Scale(*this, sx, sy);
    return sx;
}

double TCanvas::ScaleY() const
{
    double sx, sy;
    Scale(*this, sx, sy);
    return sy;
}

void TCanvas::LPtoDPf(double lx, double ly, double& dx, double& dy) const
{
    double sx, sy;
    Scale(*this, sx, sy);
    dx = (lx - windowOrg_.x) * sx + viewportOrg_.x;
    dy = (ly - windowOrg_.y) * sy + viewportOrg_.y;
}

TPoint TCanvas::LPtoDP(TPoint p) const
{
    double dx, dy;
    LPtoDPf(p.x, p.y, dx, dy);
    return {Arrotonda(dx), Arrotonda(dy)};
}

TPoint TCanvas::DPtoLP(TPoint p) const
{
    double sx, sy;
    Scale(*this, sx, sy);
    if (sx == 0 || sy == 0) return windowOrg_;
    double lx = (p.x - viewportOrg_.x) / sx + windowOrg_.x;
    double ly = (p.y - viewportOrg_.y) / sy + windowOrg_.y;
    return {Arrotonda(lx), Arrotonda(ly)};
}

void TCanvas::LPtoDP(TPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i) pts[i] = LPtoDP(pts[i]);
}

void TCanvas::DPtoLP(TPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i) pts[i] = DPtoLP(pts[i]);
}
