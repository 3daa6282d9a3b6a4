/*
 * Defines the frame's constructors, indexing, comparison, conversions, coordinate planes and
 * record input and output. Frames built from plan vectors take e3 as e1 x e2. Conversions between
 * frames always pass through global coordinates. Leggi reads into a temporary and assigns it only
 * after all thirteen fields are read.
 */
#include "geometry/U_SistemaRif.h"

#include "platform/U_Diagnostica.h"

#include <cmath>

cSistemaRif::cSistemaRif(cPointR a, cPointR b) : e1(a, 0.0), e2(b, 0.0), e3(e1 ^ e2) {}

// e1 is kept as given, while e2 is normalised, so the two have equal length only for a unit a.
cSistemaRif::cSistemaRif(cPointR a) : e1(a, 0.0), e2(cPointR(-a.y, a.x).Vers(), 0.0), e3(e1 ^ e2) {}

cPoint3D& cSistemaRif::operator[](int i) { return i == 0 ? e1 : (i == 1 ? e2 : (i == 2 ? e3 : origine)); }

const cPoint3D& cSistemaRif::operator[](int i) const { return i == 0 ? e1 : (i == 1 ? e2 : (i == 2 ? e3 : origine)); }

int cSistemaRif::operator==(const cSistemaRif& o) const
{
    // For unit axes, a dot product near 1 means the same direction; opposite axes fail.
    for (int i = 0; i < 3; ++i)
        if (std::fabs((*this)[i] * o[i] - 1.0) > 0.001)
            return 0;
    return 1;
}

int cSistemaRif::IsGlobale(int withOrigin) const
{
    if (!(e1 && cPoint3D(1.0, 0.0, 0.0)) || !(e2 && cPoint3D(0.0, 1.0, 0.0)) || !(e3 && cPoint3D(0.0, 0.0, 1.0)))
        return 0;
    return (withOrigin == 0 || origine.Null()) ? 1 : 0;
}

cPoint3D cSistemaRif::ToNewSistema(cPoint3D v, const cSistemaRif& R, int asVector) const
{
    // Out of this frame into global coordinates, then into R; a vector skips both origins.
    return asVector != 0 ? R.ToLocale(ToGlobale(v)) : R.ToCLocale(ToCGlobale(v));
}

cPoint3D cSistemaRif::FromSistema(cPoint3D v, const cSistemaRif& R, int asVector) const
{
    return asVector != 0 ? ToLocale(R.ToGlobale(v)) : ToCLocale(R.ToCGlobale(v));
}

cPiano cSistemaRif::Piano(int i) const
{
    // Wraps negative indices too: i = -1 gives k = 2, the plane of e1 and e2.
    const int k = ((i % 3) + 3) % 3;
    return cPiano(origine, origine + (*this)[(k + 1) % 3], origine + (*this)[(k + 2) % 3]);
}

cPiano cSistemaRif::PianoOttaedrale(double d, int i, int j, int k) const
{
    if (d <= 0.0)
        VSDiagnostic("Errore piano ottaedrale");
    return cPiano(origine + e1 * (d * i), origine + e2 * (d * j), origine + e3 * (d * k));
}

void cSistemaRif::Scrivi(BinWriter& w) const
{
    w.I32(tipo);
    for (const cPoint3D* p : {&e1, &e2, &e3, &origine}) {
        w.F64(p->x);
        w.F64(p->y);
        w.F64(p->z);
    }
}

bool cSistemaRif::Leggi(BinReader& r)
{
    // Filled first, so a read that fails part-way leaves *this unchanged.
    cSistemaRif s;
    if (!r.I32(s.tipo))
        return false;
    for (cPoint3D* p : {&s.e1, &s.e2, &s.e3, &s.origine})
        if (!r.F64(p->x) || !r.F64(p->y) || !r.F64(p->z))
            return false;
    *this = s;
    return true;
}

cSistemaRif cPiano::GetSistemaRif() const
{
    cSistemaRif s(e1, e2, e3);
    s.SetOrigine(P1);
    return s;
}
