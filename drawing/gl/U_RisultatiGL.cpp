// The results in the 3D view: the colour map of the element results, the trajectories, the
// arrival points of the blocks and the tracts of the sampling sections.

#include "drawing/gl/U_WOpenGL.h"

#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo3D.h"
#include "polygons/U_Poligono3D.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "simulation/U_Traiettoria.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

void cParabola3D::Disegna(WOpenGL* gl, int pickId, TColor* evidenzia) const
{
    // A parabola whose parameter span is under 1e-8 is not drawn.
    if (gl == nullptr || std::fabs(t1 - t0) < 1e-8)
        return;
    const std::vector<cPoint3D> v = PuntiDisegno();
    glColor4fv(GLfloat4(Colore(evidenzia), 1.0f).Data());
    glPushName(static_cast<GLuint>(pickId));
    // Each segment is sent as its own vertex pair, so every inner point goes twice. The pushed
    // name makes a pick inside this block report pickId.
    glBegin(GL_LINES);
    for (size_t k = 1; k < v.size(); ++k) {
        glVertex3d(v[k - 1].x, v[k - 1].y, v[k - 1].z);
        glVertex3d(v[k].x, v[k].y, v[k].z);
    }
    glEnd();
    glPopName();
}

void cRisultati::DisegnaRisultatiInElementi(WOpenGL* gl, int tipo, int statistica) const
{
    if (gl == nullptr)
        return;
    // The map scale is computed once and used for every element.
    const double scala = ScalaMappa(tipo, statistica, 1);
    const int nRis = static_cast<int>(RisEle.size());
    for (int i = 0; i < Profilo3D.Elementi.count; ++i) {
        const cElemento& e = Profilo3D.Elementi[i];
        if (!e.Visibile)
            continue;
        double t = 0.0;
        // The map colour is used only when the element has a result record with at least one
        // passage and PosizioneMappa gives a position. Otherwise null makes DisegnaRisultato3D use
        // its default grey. Hidden elements are skipped here, because DisegnaRisultato3D does not
        // check visibility.
        if (i < nRis && RisEle[static_cast<size_t>(i)].NPassaggi > 0 &&
            PosizioneMappa(RisEle[static_cast<size_t>(i)], tipo, statistica, scala, t)) {
            const TColor c = GetColor(t);
            e.DisegnaRisultato3D(gl, &c);
        } else {
            e.DisegnaRisultato3D(gl, nullptr);
        }
    }
}

void cRisultati::DisegnaTraiettorie(WOpenGL* gl, int indice) const
{
    // Index -1 draws every trajectory with pick name -1. A single trajectory gets names
    // kNomeArcoGL + k, so a pick identifies the arc.
    if (gl == nullptr || indice < -1 || indice >= NTraiettorie())
        return;
    if (indice == -1) {
        for (const cTraiettoria& t : Traiettorie)
            for (const cParabola3D& p : t.Parabole3D)
                p.Disegna(gl, -1, nullptr);
        return;
    }
    const cTraiettoria& t = Traiettorie[static_cast<size_t>(indice)];
    for (int k = 0; k < t.N3D(); ++k)
        t.Parabole3D[static_cast<size_t>(k)].Disegna(gl, kNomeArcoGL + k, nullptr);
}

void cRisultati::DisegnaPosizioneArrivoMassi(WOpenGL* gl) const
{
    if (gl == nullptr)
        return;
    for (const cTraiettoria& t : Traiettorie) {
        if (t.N3D() == 0)
            continue;
        const cPosizione& p = PosizioneTraiettoria(t);
        const cPoint3D c = t.LastPoint();
        glColor4fv(GLfloat4(p.Colore, 1.0f).Data());
        // The translation is undone by its opposite rather than by a matrix push and pop. This
        // draws a unit sphere at the last point, in the colour of the trajectory's release
        // position.
        glTranslated(c.x, c.y, c.z);
        gl->GLSfera(1.0f, 1, 20, 20);
        glTranslated(-c.x, -c.y, -c.z);
    }
}

void cSezCampionatura::DisegnaTratto(WOpenGL* gl, int k, TColor* col) const
{
    const cPoligono q = QuadrilateroTratto(k);
    if (gl == nullptr || q.NPoint() < 3)
        return;
    // Tracts lie 1 unit above the terrain's upper z bound, so they show over the surface.
    const double z = Profilo3D.LimiteSup.z + 1.0;
    std::vector<cPoint3D> v;
    for (int i = 0; i < q.NPoint(); ++i)
        v.emplace_back(q[i], z);
    const TColor c = col != nullptr ? *col : clRed;
    gl->Faccia(cPoligono3D(v.data(), static_cast<int>(v.size())), -1, 2.0, &c, &c);
}

void cRisSezCampionatura::DisegnaSezioneSel(WOpenGL* gl, int k) const
{
    if (k < 0 || k >= NPoint())
        return;
    // The selected section is drawn in one fixed colour instead of DisegnaTratto's default red.
    TColor col = 0x808000;
    const cSezCampionatura& sez = Sezioni[static_cast<size_t>(k)];
    // A line of n points has n - 1 tracts, so t stops one short of the last point.
    for (int t = 0; t + 1 < sez.Linea.NPoint(); ++t)
        sez.DisegnaTratto(gl, t, &col);
}
