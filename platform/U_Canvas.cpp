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

int32_t RoundToInt(double v)
{
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(std::lround(v));
}
} // namespace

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
    if (mapMode_ == MM_TEXT || windowExt_.cx == 0 || windowExt_.cy == 0) return 1.0;
    double sx = static_cast<double>(viewportExt_.cx) / windowExt_.cx;
    if (mapMode_ == MM_ISOTROPIC) {
        double sy = static_cast<double>(viewportExt_.cy) / windowExt_.cy;
        double m = std::fmin(std::fabs(sx), std::fabs(sy));
        return sx < 0 ? -m : m;
    }
    return sx;
}

double TCanvas::ScaleY() const
{
    if (mapMode_ == MM_TEXT || windowExt_.cx == 0 || windowExt_.cy == 0) return 1.0;
    double sy = static_cast<double>(viewportExt_.cy) / windowExt_.cy;
    if (mapMode_ == MM_ISOTROPIC) {
        double sx = static_cast<double>(viewportExt_.cx) / windowExt_.cx;
        double m = std::fmin(std::fabs(sx), std::fabs(sy));
        return sy < 0 ? -m : m;
    }
    return sy;
}

void TCanvas::LPtoDPf(double lx, double ly, double& dx, double& dy) const
{
    dx = (lx - windowOrg_.x) * ScaleX() + viewportOrg_.x;
    dy = (ly - windowOrg_.y) * ScaleY() + viewportOrg_.y;
}

TPoint TCanvas::LPtoDP(TPoint p) const
{
    double dx, dy;
    LPtoDPf(p.x, p.y, dx, dy);
    return {RoundToInt(dx), RoundToInt(dy)};
}

TPoint TCanvas::DPtoLP(TPoint p) const
{
    double sx = ScaleX(), sy = ScaleY();
    if (sx == 0 || sy == 0) return windowOrg_;
    double lx = (p.x - viewportOrg_.x) / sx + windowOrg_.x;
    double ly = (p.y - viewportOrg_.y) / sy + windowOrg_.y;
    return {RoundToInt(lx), RoundToInt(ly)};
}

void TCanvas::LPtoDP(TPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i) pts[i] = LPtoDP(pts[i]);
}

void TCanvas::DPtoLP(TPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i) pts[i] = DPtoLP(pts[i]);
}
