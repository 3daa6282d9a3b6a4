#pragma once
// Records shared by the 3D view and everything drawn in it: the RGBA colour GLfloat4 and its
// fixed palette, the line style, the light and material record, the 3D view options and the
// drawing options of the 3D engine, and the small angle helpers of the GL code (degrees).
// Nothing here calls GL: the records are plain values and the GL side reads them.

#include "geometry/U_Point3D.h"
#include "platform/U_Canvas.h"

#include <cstdint>
#include <vector>

// RGBA colour, each component in [0, 1]; laid out as four consecutive floats so that &r can be
// handed to glColor4fv, glLightfv and glMaterialfv.
struct GLfloat4 {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    GLfloat4() = default;
    GLfloat4(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // From a 0x00BBGGRR colour; the highest byte is ignored.
    GLfloat4(TColor c, float alpha);

    const float* Data() const { return &r; }
    float* Data() { return &r; }
    void Delete() {}
    friend bool operator==(const GLfloat4&, const GLfloat4&) = default;
};
static_assert(sizeof(GLfloat4) == 4 * sizeof(float));

// Palette index of GLColor.
enum TipoColoreGL : int32_t {
    glBianco = 0,
    glRosso = 1,
    glBlu = 2,
    glBluScuro = 3,
    glVerde = 4,
    glVerdeScuro = 5,
    glGiallo = 6,
    glCiano = 7,
    glMagenta = 8,
    glGrigio = 9,
    glGrigioChiaro = 10,
    glNero = 11,
    glMarroneTrasp = 12,
};

// The palette entry; an index outside 0..12 gives (0, 0, 0, 0).
GLfloat4 GLColor(int indice);

// Line style: shown, width, colour.
class cTipoLinea {
public:
    int32_t visibile = 0;
    float spessore = 1.0f;
    GLfloat4 colore{0.0f, 0.0f, 0.0f, 1.0f};

    cTipoLinea() = default;
    cTipoLinea(int vis, float sp, GLfloat4 col) : visibile(vis), spessore(sp), colore(col) {}
    void Set(int vis, float sp, GLfloat4 col)
    {
        visibile = vis;
        spessore = sp;
        colore = col;
    }
    void Delete() {}
};

// Light 0 and the material of both faces.
class cGLLuce {
public:
    GLfloat4 luceAmbiente{0.7f, 0.7f, 0.7f, 1.0f};
    GLfloat4 luceDiffusa{0.5f, 0.5f, 0.5f, 1.0f};
    GLfloat4 luceSpeculare{0.5f, 0.5f, 0.5f, 1.0f};
    GLfloat4 materialeAmbiente{0.5f, 0.5f, 0.5f, 1.0f};
    GLfloat4 materialeDiffuso{0.5f, 0.5f, 0.5f, 1.0f};
    GLfloat4 materialeSpeculare{0.5f, 0.5f, 0.5f, 1.0f};
    // The fourth value 1 makes the light positional, 0 directional.
    GLfloat4 posizione{-1000.0f, 1000.0f, 500.0f, 1.0f};

    void Delete() {}
};

// How solids are drawn.
enum TipoModelloGL : int32_t {
    ModelloFilo = 0,
    ModelloSolido = 1,
    ModelloRender = 2,
    ModelloContorno = 3,
};

// Options of the 3D view.
class cGLOpzioni {
public:
    int32_t proiezione = 0;          // 1: perspective in the 3D view type
    double passoZoomDinamico = 40.0; // divisor of the mouse zoom
    cGLLuce luce;
    int32_t illuminazione = 1;       // lighting on at every frame
    int32_t componenteAmbiente = 1;
    int32_t componenteDiffusa = 1;
    int32_t componenteSpeculare = 0;
    int32_t rotazioneAutoZoom = 0;   // rotate about the view centre and refit after each step
    double fattoreMargineX = 1.15;   // enlargement of the drawing limits when fitting
    double fattoreMargineY = 1.15;
    int32_t listeGrafiche = 0;       // draw through display lists
    cTipoLinea assi{0, 1.0f, GLfloat4(1.0f, 0.0f, 0.0f, 1.0f)};
    cTipoLinea limiti{0, 1.0f, GLfloat4(0.5f, 0.5f, 0.5f, 1.0f)};
    cTipoLinea griglia{0, 1.0f, GLfloat4(0.5f, 0.5f, 0.5f, 1.0f)};
    GLfloat4 sfondo{1.0f, 1.0f, 1.0f, 1.0f};
    GLfloat4 coloreZoomFinestra{0.0f, 0.0f, 0.0f, 1.0f};
    int32_t preselezione = 0;
    TipoModelloGL modello = ModelloRender;
    int32_t vistaInversa = 0;        // the work planes look from the opposite side
    int32_t velocitaRotazione = 5;   // degrees per view unit of mouse travel

    void Delete() {}
};

// Colours and flags of the 3D drawing engine.
class cOpzDis {
public:
    GLfloat4 coloreElementi = GLColor(glVerdeScuro);
    GLfloat4 coloreSelezionati = GLColor(glRosso);
    GLfloat4 colorePreselezione = GLColor(glGiallo);
    GLfloat4 coloreContorno = GLColor(glNero); // every outline drawn without a colour of its own
    float spessoreContorno = 1.0f;
    int32_t fillatura = 1;
    int32_t contorno = 1;
    int32_t tappi = 1;                          // cylinders closed by disks

    void Delete() {}
};

// Bearing of (x, y) measured from +y towards +x, in [0, 360) degrees; 1e-7 is zero.
double ArcTan(double x, double y);
// The same in radians, in [0, 2 pi).
double ArcTanR(double x, double y);
// A horizontal vector perpendicular to v (see the rules in the source).
cPoint3D OrtoZ(cPoint3D v);
// The vertices of the arc of radius r from angle a0 to a1 (degrees) at height z in n steps:
// n + 1 points for n > 0, none otherwise.
std::vector<cPoint3D> PuntiArco(float r, float a0, float a1, float z, int n);
