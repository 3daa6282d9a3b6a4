#include "platform/U_CanvasIngombro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TCanvasIngombro::TCanvasIngombro(TCanvas* misura) : misura_(misura) {}

void TCanvasIngombro::Aggiungi(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (vuoto_) {
        xmin_ = xmax_ = x;
        ymin_ = ymax_ = y;
        vuoto_ = false;
        return;
    }
    xmin_ = std::min(xmin_, x);
    xmax_ = std::max(xmax_, x);
    ymin_ = std::min(ymin_, y);
    ymax_ = std::max(ymax_, y);
}

void TCanvasIngombro::AggiungiPunti(const TPoint* pts, int count)
{
    if (pts == nullptr) return;
    for (int i = 0; i < count; ++i) Aggiungi(pts[i].x, pts[i].y);
}

TPoint TCanvasIngombro::Min() const
{
    return {Arrotonda(std::floor(xmin_)), Arrotonda(std::floor(ymin_))};
}

TPoint TCanvasIngombro::Max() const
{
    return {Arrotonda(std::ceil(xmax_)), Arrotonda(std::ceil(ymax_))};
}

void TCanvasIngombro::LineTo(int x, int y)
{
    Aggiungi(penPos_.x, penPos_.y);
    Aggiungi(x, y);
    penPos_ = {x, y};
}

void TCanvasIngombro::Polyline(const TPoint* pts, int count) { AggiungiPunti(pts, count); }

void TCanvasIngombro::Polygon(const TPoint* pts, int count) { AggiungiPunti(pts, count); }

// The control points enclose the curve.
void TCanvasIngombro::PolyBezier(const TPoint* pts, int count) { AggiungiPunti(pts, count); }

void TCanvasIngombro::Rectangle(int x1, int y1, int x2, int y2)
{
    Aggiungi(x1, y1);
    Aggiungi(x2, y2);
}

void TCanvasIngombro::Ellipse(int x1, int y1, int x2, int y2)
{
    Aggiungi(x1, y1);
    Aggiungi(x2, y2);
}

// The whole ellipse: never smaller than the arc.
void TCanvasIngombro::Arc(int x1, int y1, int x2, int y2, int, int, int, int)
{
    Aggiungi(x1, y1);
    Aggiungi(x2, y2);
}

TSize TCanvasIngombro::TextExtent(const std::string& text)
{
    if (misura_ == nullptr) return {};
    const TFont prima = *misura_->Font;
    *misura_->Font = *Font;
    const TSize e = misura_->TextExtent(text);
    *misura_->Font = prima;
    return e;
}

void TCanvasIngombro::TextOut(int x, int y, const std::string& text)
{
    if (text.empty()) return;
    const TSize e = TextExtent(text);
    const double w = e.cx, h = e.cy;
    // The text's box around its reference point, x along the text and y up its letters.
    double u0 = 0.0, u1 = w;
    switch (GetTextAlign() & TA_HORZ_MASK) {
    case TA_RIGHT: u0 = -w, u1 = 0.0; break;
    case TA_CENTER: u0 = -w / 2.0, u1 = w / 2.0; break;
    default: break;
    }
    double v0 = -h, v1 = 0.0; // top: the letters hang below the point
    if ((GetTextAlign() & TA_VERT_MASK) == TA_BASELINE) v0 = -h / 4.0, v1 = h * 3.0 / 4.0;
    else if (GetTextAlign() & TA_BOTTOM) v0 = 0.0, v1 = h;
    const double a = Font->Escapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    for (double u : {u0, u1})
        for (double v : {v0, v1}) Aggiungi(x + u * c - v * s, y + u * s + v * c);
}
