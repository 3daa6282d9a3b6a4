// The 3D terrain in the 3D view: elements, contour lines, 3D barriers, and the block of a
// release position.

#include "drawing/gl/U_WOpenGL.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo3D.h"
#include "polygons/U_Poligono3D.h"

#include <GL/gl.h>

#include <cmath>

namespace {

TColor ColoreMateriale(int m)
{
    // An unknown material number draws silver.
    const cMateriale* p = GetMateriale(m);
    return p ? p->Colore : clSilver;
}

// The segments of a plan polyline at height z, yellow, width 2, never picked.
void LineaQuota(WOpenGL* gl, const cPolilinea& l, double z)
{
    for (int i = 0; i + 1 < l.NPoint(); ++i)
        gl->Linea(cPoint3D(l[i], z), cPoint3D(l[i + 1], z), -1, clYellow, 2.0);
}

// The post segment of a barrier nearest to a point of its base: the nearest side whose span
// holds the point's projection, else the nearest side at all.
int TrattoVicino(const cBarriera3D& b, cPointR p)
{
    // GetLato's answer is used only when it is a valid segment index; anything else falls back to
    // the full scan.
    const int k = b.Punti.GetLato(p);
    if (k >= 0 && k < b.NTratti())
        return k;
    int migliore = 0;
    // The huge start makes the first side always win; ties keep the earlier side.
    double dmin = 1e300;
    for (int i = 0; i < b.NTratti(); ++i) {
        const double d = DistanzaPuntoSegmento(p, b.Punti[i], b.Punti[i + 1], nullptr);
        if (d < dmin) {
            dmin = d;
            migliore = i;
        }
    }
    return migliore;
}

} // namespace

// ---------------------------------------------------------------------------- elements

void cElemento::Disegna(WOpenGL* gl, const TColor* colore, const int* contorno, const double* spessore,
                        const TColor* bordo) const
{
    cPoint3D v[3];
    if (gl == nullptr || !Visibile || !Vertici(v))
        return;
    // Selection overrides everything: a selected element is red whatever colore says. Otherwise
    // the given colour is used, else its material's colour.
    const TColor riempimento = Selezionato ? clRed : (colore ? *colore : ColoreMateriale(Materiale));
    gl->Faccia(cPoligono3D(v, 3), kNomeElementoGL + Indice(), contorno, spessore, &riempimento, bordo);
}

void cElemento::DisegnaContorno(WOpenGL* gl, const TColor* colore) const
{
    cPoint3D v[3];
    if (gl == nullptr || !Visibile || !Vertici(v))
        return;
    const TColor c = colore ? *colore : clRed;
    const int contorno = 1;
    // Not picked (name -1). A contour flag with no thickness is the pairing that DisegnaElementi
    // uses for the wire model.
    gl->Faccia(cPoligono3D(v, 3), -1, &contorno, nullptr, &c, nullptr);
}

void cElemento::DisegnaRisultato3D(WOpenGL* gl, const TColor* colore) const
{
    cPoint3D v[3];
    if (gl == nullptr || !Vertici(v))
        return;
    const TColor c = colore ? *colore : 0xB4B4B4;
    const double spessore = 1.0;
    const int contorno = 1;
    // In the render model the edges are left out, and the faces are drawn without outline.
    const bool render = gl->opzioni.modello == ModelloRender;
    gl->Faccia(cPoligono3D(v, 3), kNomeElementoGL + Indice(), render ? nullptr : &contorno, &spessore, &c, nullptr);
}

// ---------------------------------------------------------------------------- contour lines

void cCurvaLivello::Disegna(WOpenGL* gl) const
{
    if (gl != nullptr)
        LineaQuota(gl, Curva, z);
}

void cCurvaLivello::DisegnaEla(WOpenGL* gl) const
{
    if (gl != nullptr)
        LineaQuota(gl, CurvaEla, z);
}

// ---------------------------------------------------------------------------- 3D barriers

void cBarriera3D::Disegna(WOpenGL* gl) const
{
    // A barrier needs points, at least two base vertices and one post segment.
    if (gl == nullptr || Punti.NPoint() == 0 || Base.count < 2 || NTratti() == 0)
        return;
    const int modo = gl->opzioni.modello;
    // Wire and contour models pass no thickness for the faces, and the render model passes no
    // edges.
    const bool pieno = modo != ModelloFilo && modo != ModelloContorno;
    const bool bordo = modo != ModelloRender;
    const double spessore = 1.0;
    const int contorno = 1;
    const TColor colore = Colore;
    const int nome = kNomeBarrieraGL + Indice();
    for (int j = 0; j + 1 < Base.count; ++j) {
        const cPoint3D& a = Base[j];
        const cPoint3D& b = Base[j + 1];
        // Each base segment takes the height and tilt of the post segment nearest to its start
        // point a.
        const int k = TrattoVicino(*this, cPointR(a.x, a.y));
        const double dx = b.x - a.x, dy = b.y - a.y;
        // A vertical segment (dx = 0) takes pi/2. Since atan folds directions into (-pi/2, pi/2),
        // a segment and its reverse give the same teta.
        const double teta = dx == 0.0 ? kPi / 2.0 : std::atan(dy / dx);
        const double alfa = GradiInRadianti(Inclinazione[static_cast<size_t>(k)]);
        const double H = Altezza[static_cast<size_t>(k)];
        // The top is offset by H tilted alfa from the vertical toward (sin teta, -cos teta). For a
        // segment along +x (teta 0): alfa 0 gives (0, 0, H), straight up, and alfa 90° gives (0,
        // -H, 0).
        const cPoint3D o(H * std::sin(alfa) * std::sin(teta), -H * std::sin(alfa) * std::cos(teta),
                         H * std::cos(alfa));
        // A quad made of the base edge and the same edge moved by o, in order around its boundary.
        const cPoint3D faccia[4] = {a, b, b + o, a + o};
        gl->Faccia(cPoligono3D(faccia, 4), nome, bordo ? &contorno : nullptr, pieno ? &spessore : nullptr, &colore,
                   &colore);
    }
}

// ---------------------------------------------------------------------------- terrain model

void cProfilo3D::DisegnaElementi(WOpenGL* gl, const TColor* colori) const
{
    if (gl == nullptr || Elementi.count == 0)
        return;
    // Faces are drawn fully opaque.
    gl->alfaFaccia = 1.0;
    const int contorno = 1;
    const double pieno = 1.0;
    const int* lati = &contorno;
    const double* spessore = &pieno;
    const TColor* bordo = nullptr;
    // Wire drops the thickness and render drops the edges. Contour drops the thickness and colours
    // the edges with colori, which may be null. Other models keep both settings.
    switch (gl->opzioni.modello) {
    case ModelloFilo: spessore = nullptr; break;
    case ModelloRender: lati = nullptr; break;
    case ModelloContorno:
        spessore = nullptr;
        bordo = colori;
        break;
    default: break;
    }
    for (const cElemento& e : Elementi)
        e.Disegna(gl, colori, lati, spessore, bordo);
}

void cProfilo3D::DisegnaCurveLivello(WOpenGL* gl) const
{
    for (const cCurvaLivello& c : CurveLivello)
        c.Disegna(gl);
}

void cProfilo3D::DisegnaCurveLivelloEla(WOpenGL* gl) const
{
    for (const cCurvaLivello& c : CurveLivello)
        c.DisegnaEla(gl);
}

void cProfilo3D::DisegnaBarriere(WOpenGL* gl) const
{
    for (const cBarriera3D& b : Barriere)
        b.Disegna(gl);
}

// ---------------------------------------------------------------------------- release position

void cPosizione::DisegnaMasso(WOpenGL* gl, cPoint3D p) const
{
    if (gl == nullptr)
        return;
    // The sphere's centre is raised by its radius so the block rests on p; the translation is
    // undone afterwards.
    const double r = Masso.Diametro * 0.5;
    glColor4fv(GLfloat4(Colore, 1.0f).Data());
    glTranslated(p.x, p.y, p.z + r);
    gl->GLSfera(static_cast<float>(r), 1, 20, 20);
    glTranslated(-p.x, -p.y, -(p.z + r));
}
