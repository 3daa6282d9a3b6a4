// The prisms and cylinders of the regions subsystem in the 3D drawing engine. A cylinder is
// drawn through its inscribed 8-sided prism, whose faces and edges its queries answer for.

#include "drawing/gl/U_WOpenGL.h"

#include "polygons/U_Poligono3D.h"
#include "regions/U_Prisma.h"

#include <GL/gl.h>

#include <vector>

namespace {
// The solid whose faces are drawn: the prism itself, or the 8-sided prism of a cylinder.
cPrisma PrismaDaDisegnare(const cPrisma& p)
{
    // A cylinder is replaced by what CilindroToPrisma(8) returns, and any other prism is returned
    // by value, so every drawing path below queries faces and edges of the same solid.
    return p.cilindro ? p.CilindroToPrisma(8) : p;
}

// The pieces a base is drawn in: convex pieces (modo 1), or the triangles of its mesh (modo 2).
std::vector<cPoligono3D> PezziBase(const cPoligono3D& f, const cPiano& piano, int modo)
{
    // The count filled in by either call is not used; the returned vector alone gives the pieces.
    int n = 0;
    if (modo == 2) return f.MeshPoligono(n, piano);
    // Any modo other than 2, not just 1, takes the convex split.
    return f.ScomponiPoligono(n, 1);
}
} // namespace

void WOpenGL::FaccePrisma(const cPrisma& p, int basi, int lati)
{
    // Face 0 and face nFacce-1 are the bases, so side faces run from 1 to nFacce-2; with two faces
    // or fewer there are none.
    if (lati && p.nFacce > 2) {
        for (int i = 1; i <= p.nFacce - 2; ++i) {
            cPiano piano;
            const cPoligono3D f = p.GetPoligono3DFaccia(i, &piano);
            // With lati == 2 a side whose plane reports Verticale() is skipped; lati == 1 draws
            // every side.
            if (lati == 2 && piano.Verticale()) continue;
            // Null colour and alpha set no colour here, so the face takes whatever colour the
            // caller made current; lati 0 draws no outline.
            Faccia(f, nullptr, nullptr, -1, 0);
        }
    }
    if (basi) {
        // The first and last face in turn; with nFacce == 1 both are face 0, drawn twice.
        for (const int i : {0, p.nFacce - 1}) {
            cPiano piano;
            const cPoligono3D f = p.GetPoligono3DFaccia(i, &piano);
            for (const cPoligono3D& pezzo : PezziBase(f, piano, basi)) Faccia(pezzo, nullptr, nullptr, -1, 0);
        }
    }
}

void WOpenGL::SpigoliPrisma(const cPrisma& p)
{
    int n = 0;
    // Null width and colour leave the edges in the current line width and colour, which the
    // callers set just before.
    for (const cSegmento3D& s : p.GetSpigoli(n, 0, 0)) Linea(s, nullptr, nullptr);
}

void WOpenGL::PrismaFilo(const cPrisma& p)
{
    glBegin(GL_LINES);
    glVertex3d(p.asse.P1.x, p.asse.P1.y, p.asse.P1.z);
    glVertex3d(p.asse.P2.x, p.asse.P2.y, p.asse.P2.z);
    glEnd();
}

void WOpenGL::PrismaSolido(const cPrisma& p, int basi, int lati)
{
    const cPrisma q = PrismaDaDisegnare(p);
    FaccePrisma(q, basi, lati);
    // The edges go on after the faces at width 1 in the outline colour, and that colour and width
    // are still current on return.
    glLineWidth(1.0f);
    glColor4fv(opzDis.coloreContorno.Data());
    SpigoliPrisma(q);
}

void WOpenGL::PrismaRender(const cPrisma& p, int basi, int lati)
{
    FaccePrisma(PrismaDaDisegnare(p), basi, lati);
}

void WOpenGL::PrismaContorno(const cPrisma& p, TColor colore, double spessore)
{
    // The outline is fully opaque, whatever the face alpha.
    glColor4fv(GLfloat4(colore, 1.0f).Data());
    glLineWidth(static_cast<float>(spessore));
    SpigoliPrisma(PrismaDaDisegnare(p));
}

void WOpenGL::Prisma(const cPrisma& p, int nome, TColor colore, int modello, const double* alfa, int basi, int lati)
{
    // An explicit alfa wins, otherwise Alfa() with no argument.
    const float a = alfa ? static_cast<float>(*alfa) : Alfa();
    glColor4fv(GLfloat4(colore, a).Data());
    if (modello == -1) modello = opzioni.modello;
    // The name wraps every model, so a selection hit on any face or edge reports nome.
    glPushName(static_cast<GLuint>(nome));
    switch (modello) {
    case ModelloFilo: PrismaFilo(p); break;
    case ModelloSolido: PrismaSolido(p, basi, lati); break;
    case ModelloRender: PrismaRender(p, basi, lati); break;
    // The outline model ignores the colour set above and always uses black at width 1.
    case ModelloContorno: PrismaContorno(p, clBlack, 1.0); break;
    default: break;
    }
    glPopName();
}

void WOpenGL::PrismaRenderS(const cPrisma& p, TColor basso, TColor alto, const double* alfa)
{
    const cPrisma q = PrismaDaDisegnare(p);
    // FacciaLaterale gives the first two vertices of each side the basso colour and the rest alto,
    // so each side shades from one base to the other.
    for (int i = 1; i <= q.nFacce - 2; ++i) FacciaLaterale(q.GetPoligono3DFaccia(i), basso, alto, alfa);
    const struct {
        int faccia;
        TColor colore;
    } basi[2] = {{0, basso}, {q.nFacce - 1, alto}};
    for (const auto& b : basi) {
        cPiano piano;
        const cPoligono3D f = q.GetPoligono3DFaccia(b.faccia, &piano);
        // Bases are always split into convex pieces here and carry their own colour with the
        // shared alpha.
        for (const cPoligono3D& pezzo : PezziBase(f, piano, 1)) Faccia(pezzo, &b.colore, alfa, -1, 0);
    }
}

void WOpenGL::PrismaSolidoS(const cPrisma& p, TColor basso, TColor alto, const double* alfa)
{
    PrismaRenderS(p, basso, alto, alfa);
    glLineWidth(1.0f);
    glColor4fv(opzDis.coloreContorno.Data());
    SpigoliPrisma(PrismaDaDisegnare(p));
}

void WOpenGL::PrismaS(const cPrisma& p, int nome, TColor basso, TColor alto, int modello, const double* alfa)
{
    // Alpha priority: explicit alfa, else alfaFaccia when positive, else 1; for example alfa null
    // with alfaFaccia 0.5 gives 0.5.
    double a = 1.0;
    if (alfaFaccia > 0.0) a = alfaFaccia;
    if (alfa) a = *alfa;
    if (modello == -1) modello = opzioni.modello;
    glPushName(static_cast<GLuint>(nome));
    switch (modello) {
    // Passing &a means the callees never see null, so their 0.75 fallback is not reached from
    // here.
    case ModelloRender: PrismaRenderS(p, basso, alto, &a); break;
    case ModelloSolido: PrismaSolidoS(p, basso, alto, &a); break;
    case ModelloFilo: PrismaFilo(p); break;
    // Any other model, the outline one included, draws nothing but still pushes and pops the name.
    default: break;
    }
    glPopName();
}

void WOpenGL::SuperficieCarico(const cPrisma& p, int k, TColor colore)
{
    const cPrisma q = PrismaDaDisegnare(p);
    // Half-transparent colour made current for both bases, which Faccia draws with null colour.
    glColor4fv(GLfloat4(colore, 0.5f).Data());
    Faccia(q.GetPoligono3DFaccia(0), nullptr, nullptr, -1, 0);
    Faccia(q.GetPoligono3DFaccia(q.nFacce - 1), nullptr, nullptr, -1, 0);
    alfaFaccia = 1.0;
    // Each side face gets its load arrows from LineaCarico, with k passed through to choose which
    // side of the face they start from.
    for (int i = 1; i <= q.nFacce - 2; ++i) LineaCarico(q.GetPoligono3DFaccia(i), k, colore);
}
