#pragma once
// A canvas that paints nothing and keeps the box of everything drawn on it, in logical units:
// the extent of a drawing, its texts included, for fitting a view to it. Texts are measured by
// another canvas (so with the device's own fonts), placed by the text alignment and turned by
// the font's escapement, in the 2D windows' logical space where the y axis grows upwards.

#include "platform/U_Canvas.h"

class TCanvasIngombro : public TCanvas {
public:
    // misura measures the texts (not owned); with a 1:1 mapping its measure is in the font's
    // logical units.
    explicit TCanvasIngombro(TCanvas* misura);

    void LineTo(int x, int y) override;
    void Polyline(const TPoint* pts, int count) override;
    void Polygon(const TPoint* pts, int count) override;
    void PolyBezier(const TPoint* pts, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;

    // True while nothing was drawn.
    bool Vuoto() const { return vuoto_; }
    // The corners of the box (logical units, rounded outwards); meaningless while empty.
    TPoint Min() const;
    TPoint Max() const;

private:
    void Aggiungi(double x, double y);
    void AggiungiPunti(const TPoint* pts, int count);

    TCanvas* misura_;
    bool vuoto_ = true;
    double xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
};
