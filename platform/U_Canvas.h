#pragma once
// The canvas: what the drawing code asks of a 2D device (window, bitmap, printer page,
// metafile, or a recording for tests). Coordinates are logical units; the logical-to-device
// mapping follows the classic mapping modes (text, isotropic, anisotropic) with window and
// viewport extents and origins. Pen, brush and font are plain values owned by the canvas and
// read at every call, so changing them between calls is all it takes.

#include "platform/U_TPoint.h"

#include <cstdint>
#include <string>

// Colour as 0x00BBGGRR: red in the low byte.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// Pen and brush styles keep the classic numbering (records store them as bytes).
enum TPenStyle : uint8_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,
};

enum TBrushStyle : uint8_t {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7,
};

// Font style bits.
enum : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Text alignment flags (horizontal: left 0, right 2, centre 6; vertical: top 0, bottom 8,
// baseline 24).
enum : int {
    TA_LEFT = 0,
    TA_TOP = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
constexpr int TA_HORZ_MASK = 6;
constexpr int TA_VERT_MASK = 24;

// Background modes of text and hatched brushes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Raster operations: R2_NOT inverts the destination (rubber bands), R2_COPYPEN paints.
enum : int { R2_NOT = 6, R2_COPYPEN = 13 };

// Mapping modes.
enum : int { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };

// Device capabilities (GetDeviceCaps indices).
enum : int {
    HORZSIZE = 4,        // width in millimetres
    VERTSIZE = 6,        // height in millimetres
    HORZRES = 8,         // width in pixels
    VERTRES = 10,        // height in pixels
    NUMCOLORS = 24,      // number of colours (2 for a monochrome device)
    LOGPIXELSX = 88,     // pixels per inch
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110, // paper width in device units (printers; else HORZRES)
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(TPoint a, TPoint b) : left(a.x), top(a.y), right(b.x), bottom(b.y) {}
    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // logical units; 0 is one device pixel whatever the mapping
    TPenStyle Style = psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

// A font: the logical-font description plus its colour. Height follows the classic rule:
// negative is the character height, positive the cell height, in logical units.
struct TFont {
    std::string Name = "Arial"; // UTF-8
    int Height = -13;
    int Style = 0;       // fsBold | fsItalic | fsUnderline | fsStrikeOut
    int Escapement = 0;  // tenths of a degree, counter-clockwise as seen on the device
    int Orientation = 0; // kept with the escapement; drawing uses the escapement
    uint8_t Charset = 1; // DEFAULT_CHARSET; 2 is the symbol set
    TColor Color = clBlack;
    int PixelsPerInch = 96;

    bool Bold() const { return (Style & fsBold) != 0; }
    // Size in points from the height, and back (the classic MulDiv rounding).
    int Size() const;
    void SetSize(int points);
    friend bool operator==(const TFont&, const TFont&) = default;
};

// The platform's logical-font record (60 bytes when stored: five int32, eight bytes, and 32
// characters of face name in Windows-1252, zero-terminated).
struct LOGFONTA {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
using tagLOGFONTA = LOGFONTA;

// The drawing device. Implementations paint (Qt), record (tests) or write a file.
// State that every implementation shares (pen position, text alignment, background,
// raster operation, mapping) lives here; the primitives are virtual.
class TCanvas {
protected:
    TPen penObj_;
    TBrush brushObj_;
    TFont fontObj_;

public:
    TCanvas() = default;
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The canvas's own pen, brush and font; assign to them to change what is drawn with.
    TPen* const Pen = &penObj_;
    TBrush* const Brush = &brushObj_;
    TFont* const Font = &fontObj_;

    // Primitives, in logical units. Counts are numbers of points.
    virtual void MoveTo(int x, int y);
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const TPoint* pts, int count) = 0;
    virtual void Polygon(const TPoint* pts, int count) = 0;
    virtual void PolyBezier(const TPoint* pts, int count) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise as seen on the
    // device, from the ray through (x3, y3) to the ray through (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Text (UTF-8) at a reference point under the current text alignment, turned by the font's
    // escapement, upright whatever the direction of the y axis.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Width and height of the text with the current font, in logical units.
    virtual TSize TextExtent(const std::string& text) = 0;
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }
    // Colour of the pixel at a logical point (white where unknown).
    virtual TColor GetPixel(int x, int y);
    virtual int GetDeviceCaps(int index) const;

    TPoint PenPos() const { return penPos_; }

    int SetTextAlign(int flags); // returns the previous flags
    int GetTextAlign() const { return textAlign_; }
    int SetBkMode(int mode);     // returns the previous mode
    int GetBkMode() const { return bkMode_; }
    TColor SetBkColor(TColor c); // returns the previous colour
    TColor GetBkColor() const { return bkColor_; }
    int SetROP2(int rop);        // returns the previous raster operation
    int GetROP2() const { return rop2_; }

    // Mapping. Device = (logical - window origin) * viewport extent / window extent +
    // viewport origin; in MM_ISOTROPIC both axes use the smaller of the two scales, signs kept.
    int SetMapMode(int mode); // returns the previous mode
    int GetMapMode() const { return mapMode_; }
    void SetWindowExtEx(int cx, int cy);
    void SetViewportExtEx(int cx, int cy);
    void SetWindowOrgEx(int x, int y);
    void SetViewportOrgEx(int x, int y);
    TSize GetWindowExt() const { return windowExt_; }
    TSize GetViewportExt() const { return viewportExt_; }
    TPoint GetWindowOrg() const { return windowOrg_; }
    TPoint GetViewportOrg() const { return viewportOrg_; }
    // Converts points in place, rounding to the nearest integer.
    void LPtoDP(TPoint* pts, int count) const;
    void DPtoLP(TPoint* pts, int count) const;
    TPoint LPtoDP(TPoint p) const;
    TPoint DPtoLP(TPoint p) const;
    // Device units per logical unit along x and y (signed), and the exact conversion.
    double ScaleX() const;
    double ScaleY() const;
    void LPtoDPf(double lx, double ly, double& dx, double& dy) const;

protected:
    // The nearest integer (halves away from zero, as device coordinates round), saturated to
    // the 32-bit range; not-a-number gives 0.
    static int32_t Arrotonda(double v);

    TPoint penPos_{};

private:
    int textAlign_ = TA_LEFT | TA_TOP;
    int bkMode_ = OPAQUE;
    TColor bkColor_ = clWhite;
    int rop2_ = R2_COPYPEN;
    int mapMode_ = MM_TEXT;
    TSize windowExt_{1, 1};
    TSize viewportExt_{1, 1};
    TPoint windowOrg_{};
    TPoint viewportOrg_{};
};
