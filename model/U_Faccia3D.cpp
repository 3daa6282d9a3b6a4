/*
 * Implements a three-cornered 3D face: it moves the face, compares faces regardless of corner
 * order, gives the plan bounds and the area, and reads and writes the three corners as a record.
 * IsValid rejects corners with no plane and otherwise orders them counter-clockwise in the plane's
 * own frame.
 */
#include "model/U_Faccia3D.h"

#include "geometry/U_Piano.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Poligono3D.h"

#include <algorithm>
#include <utility>

cFaccia3D& cFaccia3D::operator+=(const cPoint3D& v)
{
    for (cPoint3D& p : Vertici)
        p += v;
    return *this;
}

// True when each corner of o equals some corner of this face, in any order.
bool cFaccia3D::operator==(const cFaccia3D& o) const
{
    for (const cPoint3D& q : o.Vertici)
        if (!(q == Vertici[0] || q == Vertici[1] || q == Vertici[2]))
            return false;
    return true;
}

cPointR cFaccia3D::Pmin() const
{
    // The bounds start at ±1e10, so coordinates beyond that range are not reached.
    cPointR r(1e10, 1e10);
    for (const cPoint3D& p : Vertici)
        r = cPointR(std::min(r.x, p.x), std::min(r.y, p.y));
    return r;
}

cPointR cFaccia3D::Pmax() const
{
    cPointR r(-1e10, -1e10);
    for (const cPoint3D& p : Vertici)
        r = cPointR(std::max(r.x, p.x), std::max(r.y, p.y));
    return r;
}

// Not const: besides checking, it may swap corners 1 and 2.
bool cFaccia3D::IsValid()
{
    cPoligono3D pol;
    for (const cPoint3D& v : Vertici)
        pol.Add(v, 1);
    cPiano piano;
    if (!pol.EsistePiano(piano))
        return false;
    // The corners in the plane's frame; a clockwise turn exchanges the second and the third.
    // Three corners lie on their own plane already: they keep their exact coordinates.
    cPoligono locale;
    for (const cPoint3D& v : Vertici) {
        const cPoint3D q = piano.ToCLocale(v);
        locale.Add(cPointR(q.x, q.y), 1);
    }
    if (locale.Area() < 0.0)
        std::swap(Vertici[1], Vertici[2]);
    return true;
}

double cFaccia3D::Area() const
{
    cPoligono3D pol;
    for (const cPoint3D& v : Vertici)
        pol.Add(v, 1);
    return pol.Area();
}

void cFaccia3D::Scrivi(BinWriter& w) const
{
    for (const cPoint3D& v : Vertici)
        vsrec::ScriviPunto(w, v);
}

bool cFaccia3D::Leggi(BinReader& r)
{
    // The corners are read into a new face, so a short record leaves this one unchanged.
    cFaccia3D f;
    for (cPoint3D& v : f.Vertici)
        if (!vsrec::LeggiPunto(r, v))
            return false;
    *this = f;
    return true;
}

bool cFaccia3D::SaveToFile(FILE* f) const
{
    return vsrec::SalvaSuFile(*this, f);
}

bool cFaccia3D::ReadFromFile(FILE* f)
{
    return vsrec::LeggiDaFile(*this, f);
}
