// The faces of 3D polygons in the 3D drawing engine.

#include "drawing/gl/U_WOpenGL.h"

#include "drawing/gl/U_TriangoliGL.h"
#include "polygons/U_Poligono3D.h"

#include <GL/gl.h>

namespace {
void NormaleGL(const cPiano& piano)
{
    const cPoint3D v = piano.Versore();
    glNormal3f(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

void Vertici(const cPoligono3D& f)
{
    for (int i = 0; i < f.NPoint(); ++i) glVertex3d(f[i].x, f[i].y, f[i].z);
}
} // namespace

bool WOpenGL::Faccia(const cPoligono3D& f, int nome, const int* contorno, const double* spessore,
                     const TColor* riemp, const TColor* bordo)
{
    cPiano piano;
    if (!f.EsistePiano(piano)) return false;
    if (nomi) glPushName(static_cast<GLuint>(nome));
    // An unset face alpha draws opaque. Colour and normal are set inside the face's begin-end
    // when it is filled, where a display list keeps consecutive faces in one batch (a triangle
    // goes as GL_TRIANGLES for the same reason); the current state afterwards is the same.
    cTriangoliGL* raccolta = cTriangoliGL::raccolta;
    if (spessore && raccolta && !nomi && !contorno && !bordo && riemp && f.NPoint() == 3) {
        // A plain filled triangle of a list: kept aside in the list's triangle arrays.
        const cPoint3D n = piano.Versore();
        const float normale[3] = {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)};
        const double a[3] = {f[0].x, f[0].y, f[0].z}, b[3] = {f[1].x, f[1].y, f[1].z}, c[3] = {f[2].x, f[2].y, f[2].z};
        raccolta->Aggiungi(a, b, c, GLfloat4(*riemp, Alfa()).Data(), normale);
        const float w = static_cast<float>(*spessore);
        if (w != spessoreLista) glLineWidth(w);
        spessoreLista = w;
        return true;
    }
    if (spessore) {
        glBegin(f.NPoint() == 3 ? GL_TRIANGLES : GL_POLYGON);
        if (riemp) glColor4fv(GLfloat4(*riemp, Alfa()).Data());
        NormaleGL(piano);
        Vertici(f);
        glEnd();
        const float w = static_cast<float>(*spessore);
        if (nomi || w != spessoreLista) glLineWidth(w);
        if (!nomi) spessoreLista = w;
    } else {
        if (riemp) glColor4fv(GLfloat4(*riemp, Alfa()).Data());
        NormaleGL(piano);
    }
    if (bordo) glColor4fv(GLfloat4(*bordo, Alfa()).Data());
    if (contorno) {
        const int n = f.NPoint();
        glBegin(GL_LINES);
        for (int i = 0; i < n; ++i) {
            const cPoint3D& a = f[i];
            const cPoint3D& b = f[(i + 1) % n];
            glVertex3d(a.x, a.y, a.z);
            glVertex3d(b.x, b.y, b.z);
        }
        glEnd();
    }
    if (nomi) glPopName();
    return true;
}

bool WOpenGL::Faccia(const cPoligono3D& f, int, double spessore, const TColor* riemp, const TColor* bordo)
{
    const int contorno = 1;
    return Faccia(f, -1, &contorno, &spessore, riemp, bordo);
}

bool WOpenGL::Faccia(const cPoligono3D& f, const TColor* colore, const double* alfa, int nome, int lati)
{
    const double a = alfa ? *alfa : 0.75;
    if (colore) glColor4fv(GLfloat4(*colore, Alfa(a)).Data());
    cPiano piano;
    const bool esiste = f.EsistePiano(piano) != 0;
    if (esiste) {
        NormaleGL(piano);
        glPushName(static_cast<GLuint>(nome));
        glBegin(GL_POLYGON);
        Vertici(f);
        glEnd();
        glPopName();
    }
    if (lati && f.NPoint() >= 2) {
        // Every side but the closing one.
        for (int i = 0; i + 1 < f.NPoint(); ++i) {
            alfaFaccia = 1.0;
            Linea(f.Lato(i), nullptr, colore);
        }
    }
    return esiste;
}

bool WOpenGL::FacciaLaterale(const cPoligono3D& f, TColor basso, TColor alto, const double* alfa)
{
    const float a = Alfa(alfa ? *alfa : 0.75);
    cPiano piano;
    if (!f.EsistePiano(piano)) return false;
    NormaleGL(piano);
    const GLfloat4 cb(basso, a), ca(alto, a);
    glBegin(GL_POLYGON);
    for (int i = 0; i < f.NPoint(); ++i) {
        glColor4fv(i < 2 ? cb.Data() : ca.Data());
        glVertex3d(f[i].x, f[i].y, f[i].z);
    }
    glEnd();
    return true;
}
