#pragma once
// Pen and brush of the drawing surface, and the text settings of its canvas, kept by a drawing
// routine and put back when it ends. The surface's own saved slot holds one level only, and the
// polygons and polylines a routine draws use it themselves, so a routine keeps what it found here.

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Point3D.h"
#include "polygons/U_Polilinea.h"

#include <vector>

class OggettiSalvati {
public:
    explicit OggettiSalvati(VS_Dxf* d) : d_(d)
    {
        if (d_ != nullptr && d_->pen != nullptr) pen_ = *d_->pen;
        if (d_ != nullptr && d_->brush != nullptr) brush_ = *d_->brush;
    }
    ~OggettiSalvati()
    {
        if (d_ == nullptr) return;
        SetPen(d_, pen_.Color, pen_.Style, pen_.Width, 0);
        SetBrush(d_, brush_.Color, brush_.Style, 0);
    }
    OggettiSalvati(const OggettiSalvati&) = delete;
    OggettiSalvati& operator=(const OggettiSalvati&) = delete;

private:
    VS_Dxf* d_;
    TPen pen_;
    TBrush brush_;
};

// Font, background mode and text alignment of a canvas.
class TestoSalvato {
public:
    explicit TestoSalvato(TCanvas* c)
        : c_(c), font_(*c->Font), sfondo_(c->GetBkMode()), allinea_(c->GetTextAlign())
    {
    }
    ~TestoSalvato()
    {
        c_->SetTextAlign(allinea_);
        c_->SetBkMode(sfondo_);
        *c_->Font = font_;
    }
    TestoSalvato(const TestoSalvato&) = delete;
    TestoSalvato& operator=(const TestoSalvato&) = delete;

private:
    TCanvas* c_;
    TFont font_;
    int sfondo_;
    int allinea_;
};

// A polyline with the surface's pen: in plan, or lifted to height z (a 3D polyline in 3D DXF).
inline void DisegnaLinea(VS_Dxf* d, const cPolilinea& l, double s)
{
    if (d == nullptr || l.NPoint() == 0) return;
    d->Polyline(l.Data(), l.NPoint() - 1, s);
}

inline void DisegnaLinea(VS_Dxf* d, const cPolilinea& l, double s, double z)
{
    if (d == nullptr || l.NPoint() == 0) return;
    std::vector<cPoint3D> v;
    v.reserve(static_cast<size_t>(l.NPoint()));
    for (int i = 0; i < l.NPoint(); ++i) v.emplace_back(l[i].x * s, l[i].y * s, z * s);
    d->Polyline(v.data(), l.NPoint() - 1, 1.0);
}
