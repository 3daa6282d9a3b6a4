#pragma once
// TVSRect: a rectangle in real (world or page) coordinates with y upwards, optionally turned
// about its top-left corner by a whole number of degrees. Drawing captions and the page layout
// keep their frames in it; the graphic windows move, pick and size them.
//
// The corners TopLeft (min x, max y) and BottomRight (max x, min y) are authoritative and
// always stored normalised; Left, Top, Right and Bottom are copies of them refreshed by every
// constructor and setter. The corners describe the unturned rectangle: Angle (counter-clockwise
// degrees about TopLeft, written by the owner) is applied when corners are produced, when
// containment is tested and when drawing.

#include "geometry/U_LPointR.h"
#include "geometry/U_PointR.h"
#include "platform/U_TPoint.h"

#include <cstdint>

class TCanvas;
class VS_Dxf;

class TVSRect {
public:
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
    int32_t Angle = 0;
    cPointR TopLeft;
    cPointR BottomRight;

    TVSRect() = default;
    // From two opposite corners in any order.
    TVSRect(cPointR a, cPointR b);
    TVSRect(double x1, double y1, double x2, double y2);
    TVSRect(const TVSRect& o);
    TVSRect& operator=(const TVSRect& o);

    // ------------------------------------------------------------ setters
    void Trasla(cPointR v);
    void Trasla(double dx, double dy) { Trasla(cPointR(dx, dy)); }
    // Moves the rectangle (size kept) so that the named edge lies at the value.
    void SetLeft(double x);
    void SetTop(double y);
    void SetRigth(double x);
    void SetBottom(double y);
    // Keeps TopLeft and puts the right edge at Left + w (the bottom edge at Top - h); a negative
    // value turns the rectangle over the kept edge.
    void SetWidth(double w);
    void SetHeight(double h);
    // New corners from two opposite points; Angle is kept.
    void SetNewRect(cPointR a, cPointR b);

    // ------------------------------------------------------------ queries
    double Width() const { return BottomRight.x - TopLeft.x; }
    double Height() const { return TopLeft.y - BottomRight.y; }
    cPointR TopL() const { return TopLeft; }
    cPointR BotR() const { return BottomRight; }
    cPointR TopR() const { return cPointR(BottomRight.x, TopLeft.y); }
    cPointR BotL() const { return cPointR(TopLeft.x, BottomRight.y); }
    cPointR Center() const { return (TopLeft + BottomRight) * 0.5; }
    // The four corners counter-clockwise from TopLeft (top-left, bottom-left, bottom-right,
    // top-right), turned by Angle about TopLeft; corners needs room for 4.
    void GetPoligono(cPointR* corners) const;
    // 1 when the point lies inside or on the outline of the (turned) rectangle.
    int Contiene(cPointR p) const;
    int Contiene(TPoint p) const { return Contiene(cPointR(p)); }
    int Contiene(double x, double y) const { return Contiene(cPointR(x, y)); }
    // A grid of (nx + 1) (ny + 1) points over the unturned rectangle, rows from bottom to top,
    // each from left to right; only the bottom row for ny <= 0, nothing for nx < 1.
    LPointR GetMatricePunti(int nx, int ny) const;

    // ------------------------------------------------------------ drawing
    // Outline and fill with the canvas's current pen and brush.
    void Disegna(TCanvas* c, double scale) const;
    // The same on the drawing surface (a closed polyline in DXF); hollow draws with a clear
    // brush, restored afterwards.
    void Disegna(VS_Dxf* d, double scale, int hollow) const;
    // A grey frame a sixtieth larger than the rectangle to the left and downwards; the pen
    // width is restored afterwards, the pen stays grey. The rectangle is not changed.
    void Bordo(VS_Dxf* d, double) const;

private:
    void Normalizza(cPointR a, cPointR b);
    void Aggiorna();
};
