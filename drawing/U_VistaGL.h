#pragma once
// VistaGL: the state of a 3D view and its arithmetic, without GL. The viewport and the
// orthographic volume, the rotations of the model about X and Z, the view presets, the zoom
// factor and view centre, the zoom window dragged with the mouse, the model limits and the 2D
// extent of the rotated limits box. The OpenGL view engine (drawing/gl) derives from it and
// hands these numbers to GL; everything here can be checked without a context.
//
// Angles are in degrees; lengths in model units; view units are those of the orthographic
// volume in eye space. Pixels are counted from the top left of the drawing area, y downwards.

#include "drawing/U_OpzioniGL.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cstdint>

// 0 plan view (XY plane), 1 front view (XZ plane), 2 side view (YZ plane), 3 3D view.
enum TipoVista : int32_t {
    VistaPianta = 0,
    VistaFrontale = 1,
    VistaLaterale = 2,
    Vista3D = 3,
};

// The mouse command a view's owner arms: its drags pan, rotate, open a zoom window or zoom.
enum ComandoGL : int32_t {
    ComandoNessuno = 0,
    ComandoPan = 1,
    ComandoRotazione = 2,
    ComandoZoomFinestra = 3,
    ComandoZoomDinamico = 4,
};

// The perspective projection: field of view, aspect, clipping planes, and the shift along the
// view axis that puts the centre of the model at the given distance in front of the eye.
struct ParametriProspettiva {
    double fovy = 100.0;   // degrees
    double aspect = 1.0;
    double zNear = 0.1;
    double zFar = 100.0;
    double spostamento = 0.0; // added to eye z of every point
};

class VistaGL {
public:
    int32_t vpX = 0, vpY = 0;                 // viewport origin, pixels from the bottom left
    int32_t larghezzaArea = 0, altezzaArea = 0; // drawing area of the owning window
    int32_t altezzaVp = 1, larghezzaVp = 1;   // viewport size in pixels
    double aspect = 1.0;                      // viewport width / height, set by the owner
    double semiAltezzaAdatta = 500.0;         // half-height of the volume at zoom factor 1
    double unitaPixelY = 1.0, unitaPixelX = 1.0; // view units per pixel
    double semiLarghezza = 1.0, semiAltezza = 1.0; // half sizes of the volume
    double xMinDis = 0.0, xMaxDis = 0.0, yMinDis = 0.0, yMaxDis = 0.0; // rotated limits box, 2D
    int32_t zoomFinestraVisibile = 0;         // a zoom window is being dragged
    int32_t comandoAttivo = 0;                // a mouse command of the owner is armed
    ComandoGL comando = ComandoNessuno;       // the command armed
    int32_t trascinaPan = 0, trascinaRotazione = 0, trascinaZoomFinestra = 0, trascinaZoomDinamico = 0;
    double rotX = 0.0;                        // rotation about X, degrees
    double rotZ = 0.0;                        // rotation about Z, degrees
    cPoint3D bersaglioTelecamera{0.0, 0.0, 10000.0};
    cPoint3D direzioneTelecamera{0.0, 0.0, 0.0};
    TipoVista tipoVista = VistaPianta;
    cPoint3D limitiMin, limitiMax;            // opposite corners of the model limits box
    double zNear = -10000.0, zFar = 100000.0; // planes of the orthographic volume
    cPoint3D centroVista;                     // centre of the viewport in the rotated drawing
    double fattoreZoom = 1.0;                 // half-height / fit half-height; smaller is closer
    cGLOpzioni opzioni;
    int32_t zfInizioX = 0, zfInizioY = 0, zfFineX = 0, zfFineY = 0; // zoom window, pixels
    double zfX1 = 0.0, zfY1 = 0.0, zfX2 = 0.0, zfY2 = 0.0;          // the same in view units
    int32_t ultimoMouseX = 0, ultimoMouseY = 0;
    int32_t panTastoCentrale = 0;
    int32_t noSwapBuffer = 0;
    cPoint3D direzioneVista;                  // from where the model is seen

    // Arms a mouse command, or none.
    void ArmaComando(ComandoGL c)
    {
        comandoAttivo = 1;
        comando = c;
    }
    void DisarmaComando()
    {
        comandoAttivo = 0;
        comando = ComandoNessuno;
    }

    // ------------------------------------------------------------ fitting
    // The fit half-height from the drawing limits, the margins and the aspect.
    void Setta_drworld();
    // The volume for the current zoom factor: fit half-height, half sizes, units per pixel.
    void CalcolaVolume();
    // Zoom factor 1, the volume, and the view centre at the centre of the drawing limits.
    void AdattaTutto();
    // The drawing limits from the limits box turned by the current rotations; margins 1.15;
    // view centre at their centre.
    void LimitiDisegno();

    // ------------------------------------------------------------ presets and rotations
    // The view type and its preset direction; with calcola non-zero also the rotations.
    void SetView(TipoVista tipo, int calcola);
    // The direction of the work plane of the current view type (reverse option honoured).
    void DirezionePianoLavoro();
    // X and Z rotation from the view direction.
    void CalcolaRotazioni();
    cPoint3D RuotaX(cPoint3D p) const;
    cPoint3D RuotaZ(cPoint3D p) const;
    // The rotation the view applies to the model: about Z, then about X.
    cPoint3D MatrixRot(cPoint3D p) const;
    cPoint3D MatrixRotInv(cPoint3D p) const;
    // (b - a) x (c - a), not normalised.
    static cPoint3D Normale(cPoint3D a, cPoint3D b, cPoint3D c);

    // ------------------------------------------------------------ pixels and view units
    // Pixel to the rotated drawing plane.
    cPointR DpToLpOpenGL(int x, int y) const;
    // Pixel to a point on the plane of the view types 0 to 2 ((0, 0, 0) for any other type).
    cPoint3D DpToLpPiano(int x, int y) const;

    // ------------------------------------------------------------ zoom window
    void InitZoomFinestra(int x, int y);
    // The zoom-window corners in view units from its pixels.
    void CalcolaZoomFinestra();
    // Ends the zoom window at a pixel: view centre and zoom factor from the rectangle. A window
    // without width and height (a click) changes nothing but the flags.
    void Effettua_Zoom_Finestra(int x, int y);

    // ------------------------------------------------------------ projection
    // True when the projection is the perspective one (option set and 3D view type).
    bool Prospettiva() const { return opzioni.proiezione == 1 && tipoVista == Vista3D; }
    // Eye z of the centre of the limits box after the frame transform.
    double ZOcchioCentro() const;
    // The perspective for the current volume: the plane through the centre of the model shows
    // the same half-height as the orthographic volume; the clipping planes enclose the model.
    ParametriProspettiva Prospettiva3D() const;
};
