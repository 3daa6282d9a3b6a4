// Drawing of a polyline on the drawing surface.

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Point3D.h"
#include "polygons/U_Polilinea.h"
#include "platform/U_Testo.h"

#include <vector>

void cPolilinea::Disegna(VS_Dxf* s, double scale, TPen* pen, TBrush* brush)
{
    if (s == nullptr || NPoint() == 0) return;
    PennaSelezione(s, pen, brush, IsSelected());
    std::vector<cPointR> v;
    for (const cPointR& p : punti_) v.push_back(p * scale);
    s->Polyline(v.data(), NPoint() - 1, 1.0);
    RestoreObjs(s, 0, 1);
}

void cPolilinea::Disegna(VS_Dxf* s, double sx, double sy, cPointR offset)
{
    if (s == nullptr || NPoint() == 0) return;
    PennaSelezione(s, nullptr, nullptr, IsSelected());
    std::vector<cPointR> v;
    for (const cPointR& p : punti_) v.push_back(cPointR(p.x * sx + offset.x, p.y * sy + offset.y));
    s->Polyline(v.data(), NPoint() - 1, 1.0);
    RestoreObjs(s, 0, 1);
}

void cPolilinea::Disegna(VS_Dxf* s, double sx, double sy, cPointR offset, TPen* pen, TBrush* brush)
{
    if (s == nullptr || NPoint() == 0) return;
    PennaSelezione(s, pen, brush, IsSelected());
    std::vector<cPointR> v;
    for (const cPointR& p : punti_) v.push_back(cPointR(offset.x - p.x * sx, p.y * sy));
    s->Polyline(v.data(), NPoint() - 1, 1.0);
    RestoreObjs(s, 0, 1);
}

void cPolilinea::Disegna(VS_Dxf* s, double scale, double z, TPen* pen, TBrush* brush)
{
    if (s == nullptr || NPoint() == 0) return;
    PennaSelezione(s, pen, brush, IsSelected());
    std::vector<cPoint3D> v;
    for (const cPointR& p : punti_) v.push_back(cPoint3D(p.x * scale, p.y * scale, z * scale));
    s->Polyline(v.data(), NPoint() - 1, 1.0);
    RestoreObjs(s, 0, 1);
}

void cPolilinea::Disegna2(VS_Dxf* s, double scale)
{
    if (s == nullptr || NPoint() == 0) return;
    std::vector<cPointR> v;
    for (const cPointR& p : punti_) v.push_back(p * scale);
    s->Polyline(v.data(), NPoint() - 1, 1.0);
}

int cPolilinea::DisegnaVertici(VS_Dxf* s, double scale, double half, int circles, TPen* pen, TBrush* brush)
{
    if (s == nullptr) return NPoint();
    s->SetPenObj(pen);
    s->SetBrushObj(brush);
    for (const cPointR& p : punti_) {
        const TPoint P = p.ToTPoint(scale);
        const int l = static_cast<int>(P.x - half), t = static_cast<int>(P.y + half);
        const int r = static_cast<int>(P.x + half), b = static_cast<int>(P.y - half);
        if (circles) s->Ellipse(l, t, r, b);
        else s->Rectangle(l, t, r, b);
    }
    return NPoint();
}

void cPolilinea::DisegnaVertici3D(VS_Dxf* s, double scale, double half, double z, TPen* pen, TBrush* brush)
{
    if (s == nullptr) return;
    s->SetPenObj(pen);
    s->SetBrushObj(brush);
    for (const cPointR& p : punti_)
        s->Ellipse(cPoint3D(p.x - half, p.y + half, z), cPoint3D(p.x + half, p.y - half, z), cPoint3D(p.x, p.y, z),
                   scale);
}

void cPolilinea::SegnaVertice(VS_Dxf* s, double scale, double half, int i, int red, double z, TColor* colour)
{
    if (s == nullptr || i < 0 || i >= NPoint()) return;
    const TColor c = colour != nullptr ? *colour : (red ? clRed : clBlack);
    SetPen(s, c, psSolid, 0, 1);
    SetBrush(s, c, bsSolid, 1);
    const cPointR& p = punti_[static_cast<size_t>(i)];
    s->Ellipse(cPoint3D(p.x - half, p.y + half, z), cPoint3D(p.x + half, p.y - half, z), cPoint3D(p.x, p.y, z), scale);
    RestoreObjs(s, 1, 1);
}

void cPolilinea::DrawVertice(VS_Dxf* s, int i, double scale)
{
    if (s == nullptr || i < 0 || i >= NPoint()) return;
    const cPointR& p = punti_[static_cast<size_t>(i)];
    if (i > 0) s->Line(punti_[static_cast<size_t>(i - 1)] * scale, p * scale, 1.0);
    if (i < NPoint() - 1) s->Line(punti_[static_cast<size_t>(i + 1)] * scale, p * scale, 1.0);
}

void cPolilinea::NumeraLati(VS_Dxf* s, double scale, const int* labels)
{
    if (s == nullptr || NPoint() < 2) return;
    for (int i = 0; i + 1 < NPoint(); ++i) {
        s->TextOutA(PMedio(i) * scale, FormatC("%d", labels != nullptr ? labels[i] : i + 1), 0);
    }
}

void cPolilinea::QuotaVertici(VS_Dxf* s, double scale, int mode, cPointR offset)
{
    if (s == nullptr || NPoint() < 1) return;
    for (int i = 0; i < NPoint(); ++i) {
        const cPointR& p = punti_[static_cast<size_t>(i)];
        std::string t;
        switch (mode) {
        case 1: t = FormatC("%.2f %.2f", p.x + offset.x, p.y + offset.y); break;
        case 2: t = FormatC("%.d", i + 1); break;
        case 3: t = FormatC("%d (%.2f %.2f)", i + 1, p.x + offset.x, p.y + offset.y); break;
        default: break;
        }
        s->TextOutA(p * scale, t, 0);
    }
}
