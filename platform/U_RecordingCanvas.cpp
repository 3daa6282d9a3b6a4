#include "platform/U_RecordingCanvas.h"

#include <cstdlib>

namespace {
std::vector<TPoint> Copia(const TPoint* pts, int count)
{
    return count > 0 ? std::vector<TPoint>(pts, pts + count) : std::vector<TPoint>{};
}
} // namespace

TRecordingCanvas::TRecordingCanvas() = default;

void TRecordingCanvas::Record(const char* op, std::vector<TPoint> pts, const std::string& text)
{
    Call c;
    c.op = op;
    c.pts = std::move(pts);
    c.text = text;
    c.pen = *Pen;
    c.brush = *Brush;
    c.font = *Font;
    c.textAlign = GetTextAlign();
    c.bkMode = GetBkMode();
    c.rop2 = GetROP2();
    calls.push_back(std::move(c));
}

void TRecordingCanvas::MoveTo(int x, int y)
{
    TCanvas::MoveTo(x, y);
    Record("MoveTo", {{x, y}});
}

void TRecordingCanvas::LineTo(int x, int y)
{
    Record("LineTo", {penPos_, {x, y}});
    penPos_ = {x, y};
}

void TRecordingCanvas::Polyline(const TPoint* pts, int count)
{
    Record("Polyline", Copia(pts, count));
}

void TRecordingCanvas::Polygon(const TPoint* pts, int count)
{
    Record("Polygon", Copia(pts, count));
}

void TRecordingCanvas::PolyBezier(const TPoint* pts, int count)
{
    Record("PolyBezier", Copia(pts, count));
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) { Record("Rectangle", {{x1, y1}, {x2, y2}}); }

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) { Record("Ellipse", {{x1, y1}, {x2, y2}}); }

void TRecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Record("Arc", {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) { Record("TextOut", {{x, y}}, text); }

TSize TRecordingCanvas::TextExtent(const std::string& text)
{
    int h = std::abs(Font->Height);
    if (h == 0) h = 16;
    int chars = 0;
    for (unsigned char b : text)
        if ((b & 0xC0) != 0x80) ++chars;
    return {chars * h / 2, h};
}

int TRecordingCanvas::GetDeviceCaps(int index) const
{
    auto it = caps.find(index);
    if (it != caps.end()) return it->second;
    return TCanvas::GetDeviceCaps(index);
}

int TRecordingCanvas::Count(const std::string& op) const
{
    int n = 0;
    for (const Call& c : calls)
        if (c.op == op) ++n;
    return n;
}

std::vector<TRecordingCanvas::Call> TRecordingCanvas::Of(const std::string& op) const
{
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}
