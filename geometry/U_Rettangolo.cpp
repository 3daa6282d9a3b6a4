#include "geometry/U_Rettangolo.h"

#include "geometry/U_TVSRegionR.h"
#include "geometry/U_Segmento.h"

#include <algorithm>
#include <cmath>

TVSRect::TVSRect(cPointR a, cPointR b) { Normalizza(a, b); }

TVSRect::TVSRect(double x1, double y1, double x2, double y2) { Normalizza(cPointR(x1, y1), cPointR(x2, y2)); }

TVSRect::TVSRect(const TVSRect& o) : Angle(o.Angle), TopLeft(o.TopLeft), BottomRight(o.BottomRight) { Aggiorna(); }

TVSRect& TVSRect::operator=(const TVSRect& o)
{
    Angle = o.Angle;
    TopLeft = o.TopLeft;
    BottomRight = o.BottomRight;
    Aggiorna();
    return *this;
}

void TVSRect::Normalizza(cPointR a, cPointR b)
{
    TopLeft = cPointR(std::min(a.x, b.x), std::max(a.y, b.y));
    BottomRight = cPointR(std::max(a.x, b.x), std::min(a.y, b.y));
    Aggiorna();
}

void TVSRect::Aggiorna()
{
    Left = TopLeft.x;
    Top = TopLeft.y;
    Right = BottomRight.x;
    Bottom = BottomRight.y;
}

void TVSRect::Trasla(cPointR v)
{
    TopLeft += v;
    BottomRight += v;
    Aggiorna();
}

void TVSRect::SetLeft(double x) { Trasla(x - TopLeft.x, 0.0); }

void TVSRect::SetTop(double y) { Trasla(0.0, y - TopLeft.y); }

void TVSRect::SetRigth(double x) { Trasla(x - BottomRight.x, 0.0); }

void TVSRect::SetBottom(double y) { Trasla(0.0, y - BottomRight.y); }

void TVSRect::SetWidth(double w) { Normalizza(TopLeft, cPointR(TopLeft.x + w, BottomRight.y)); }

void TVSRect::SetHeight(double h) { Normalizza(TopLeft, cPointR(BottomRight.x, TopLeft.y - h)); }

void TVSRect::SetNewRect(cPointR a, cPointR b) { Normalizza(a, b); }

void TVSRect::GetPoligono(cPointR* corners) const
{
    corners[0] = TopLeft;
    corners[1] = cPointR(TopLeft.x, BottomRight.y);
    corners[2] = BottomRight;
    corners[3] = cPointR(BottomRight.x, TopLeft.y);
    if (Angle == 0)
        return;
    const double theta = Angle * 3.141592653589793 / 180.0;
    for (int k = 1; k < 4; ++k) {
        const cPointR v = corners[k] - corners[0];
        const double r = v.Norm();
        const double phi = std::atan2(v.y, v.x) + theta;
        corners[k] = corners[0] + cPointR(r * std::cos(phi), r * std::sin(phi));
    }
}

int TVSRect::Contiene(cPointR p) const
{
    if (Angle == 0)
        return (TopLeft.x <= p.x && p.x <= BottomRight.x && BottomRight.y <= p.y && p.y <= TopLeft.y) ? 1 : 0;
    cPointR c[4];
    GetPoligono(c);
    const TVSRegionR regione(c, 4);
    return regione.Contiene(p, 1, nullptr) ? 1 : 0;
}

LPointR TVSRect::GetMatricePunti(int nx, int ny) const
{
    const std::vector<cPointR> riga = cSegmento(cPointR(TopLeft.x, BottomRight.y), BottomRight) / nx;
    LPointR out(riga.data(), static_cast<int>(riga.size()));
    if (ny > 0 && !riga.empty()) {
        const double dy = (TopLeft.y - BottomRight.y) / ny;
        std::vector<cPointR> r = riga;
        for (int j = 0; j < ny; ++j) {
            for (cPointR& p : r)
                p.y += dy;
            out.AddPoints(r.data(), static_cast<int>(r.size()), 0);
        }
    }
    return out;
}
