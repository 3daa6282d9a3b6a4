#pragma once
// A canvas that paints nothing and keeps every call, for tests. Text is measured with a fixed
// rule so that layouts are predictable: height |font height| (16 when 0), width half the
// height per character (UTF-8 code points).

#include "platform/U_Canvas.h"

#include <map>
#include <string>
#include <vector>

class TRecordingCanvas : public TCanvas {
public:
    struct Call {
        std::string op; // "MoveTo", "LineTo", "Polyline", "Polygon", "PolyBezier",
                        // "Rectangle", "Ellipse", "Arc", "TextOut"
        std::vector<TPoint> pts; // the points as passed (logical units)
        std::string text;
        TPen pen;
        TBrush brush;
        TFont font;
        int textAlign = 0;
        int bkMode = 0;
        int rop2 = 0;
    };

    TRecordingCanvas();

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const TPoint* pts, int count) override;
    void Polygon(const TPoint* pts, int count) override;
    void PolyBezier(const TPoint* pts, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    int GetDeviceCaps(int index) const override;

    // Number of recorded calls of one kind.
    int Count(const std::string& op) const;
    // The recorded calls of one kind, in order.
    std::vector<Call> Of(const std::string& op) const;
    void Clear() { calls.clear(); }

    std::vector<Call> calls;
    // Device capabilities answered instead of the defaults (e.g. {NUMCOLORS, 2}).
    std::map<int, int> caps;

private:
    void Record(const char* op, std::vector<TPoint> pts, const std::string& text = {});
};
