#pragma once
// WOpenGL: the 3D drawing engine handed to everything that draws itself in the 3D view. On top
// of the view engine: the model limits and the fitting of the view to them, the work planes of
// the view presets, pixel <-> model conversions through the depth buffer, the grid, faces and
// lines with their colours and pick names, selection-mode picking, and the solids and load
// symbols (U_WOpenGLSolidi.cpp).
//
// Colours are 0x00BBGGRR values turned into GLfloat4 with an alpha. Pick names are pushed on the
// GL name stack around each object; -1 is the name of objects never picked. The primitives set
// the GL state they need and restore none of it. Every call needs the context current.

#include "drawing/gl/U_VSOpenGL.h"
#include "geometry/U_Segmento3D.h"

#include <functional>
#include <string>
#include <vector>

class cPoligono;
class cPoligono3D;
class cPrisma;

class WOpenGL : public VSOpenGL {
public:
    cOpzDis opzDis;
    double scala = 0.15;     // |limits max - limits min| / 100: the size of symbols
    int32_t picking = 0;     // 1 between InitPicking and ClosePicking
    // Alpha of the primitives that take none of their own; a value not above 0 is unset and
    // counts as opaque (or as the fallback a primitive names).
    double alfaFaccia = -1.0;
    // Set by ClosePicking when the last selection failed (buffer too small or name stack full).
    int32_t selezioneFallita = 0;
    // 0 while a display list meant only for rendering is compiled: the main faces go without
    // their pick names and repeat no line width, so that GL keeps them in one batch.
    int32_t nomi = 1;
    // The line width last set by a main face while nomi is 0 (-1: none yet); set it to -1 at
    // the start of such a list.
    float spessoreLista = -1.0f;

    // The initial selection buffer and the largest one a retried selection grows to.
    static constexpr int kBufferSelezione = 1000;
    static constexpr int kBufferSelezioneMax = 1 << 22;

    WOpenGL();
    // The view of a copy starts from the defaults and it is not open; the drawing options,
    // scale, picking flag and face alpha are copied.
    WOpenGL(const WOpenGL& o);
    // Copies the drawing options, scale, picking flag and face alpha; the view is kept.
    WOpenGL& operator=(const WOpenGL& o);
    ~WOpenGL() = default;
    // Releases the member quadric.
    void Delete();

    // ------------------------------------------------------------ limits, view, coordinates
    void SetLimiti(cPoint3D pmin, cPoint3D pmax);
    // The view direction of the current view type, the rotations, the limits, fit to them.
    void SetPianoLavoro();
    // The model point under a pixel (y downwards) through the depth buffer; false on the
    // background, with p unchanged.
    bool DpToLpOpenGL(int x, int y, cPoint3D& p);
    // The pixel on the plane of the current view; the depth-buffer point in the 3D view
    // ((0, 0, 0) on the background).
    cPoint3D DpToLpOpenGL(int x, int y);
    // (window x, window y from the bottom, depth) of a model point.
    cPoint3D LpToDpOpenGL(const cPoint3D& p);
    void DisegnaGriglia(int nxNeg, int nxPos, int nyNeg, int nyPos, double z, double dx, double dy);
    // Moves the matrix to p (it stays there) and draws the axes of length 0.4.
    void DisegnaAssi3D(const cPoint3D& p);

    // ------------------------------------------------------------ faces and lines
    // The main face: filled when width is given (then the line width), outlined when outline is
    // given, in fill and then edge colour; false when the polygon has no plane.
    bool Faccia(const cPoligono3D& f, int nome, const int* contorno, const double* spessore, const TColor* riemp,
                const TColor* bordo);
    // The main face, always filled and outlined, never picked.
    bool Faccia(const cPoligono3D& f, int, double spessore, const TColor* riemp, const TColor* bordo);
    // A face in one colour (the current one when null), with its sides but the closing one
    // when lati is set (the face alpha is then 1).
    bool Faccia(const cPoligono3D& f, const TColor* colore, const double* alfa, int nome, int lati);
    // A face through n points; alpha below 0 takes the face alpha or 0.75.
    void Faccia(const cPoint3D* p, int n, TColor colore, double alfa, int nome);
    // The open chain of the points, each segment its own line.
    void FacciaFilo(const cPoint3D* p, int n, TColor colore, int nome);
    // A face shaded from the lower colour (vertices 0 and 1) to the upper one.
    bool FacciaLaterale(const cPoligono3D& f, TColor basso, TColor alto, const double* alfa);
    void Linea(const cPoint3D& a, const cPoint3D& b, int nome, TColor colore, double spessore);
    // In the given colour with the face alpha, else in the contour colour; no pick name.
    void Linea(const cSegmento3D& s, const double* spessore, const TColor* colore);
    // Closed outline through the points.
    void Polilinea(const cPoint3D* p, int n, TColor colore, double spessore, double alfa);
    void Poligono(const cPoint3D* p, int n, TColor colore, double spessore, double alfa);
    // A 2D polygon at z = 0, vertices from the last to the first.
    void DisegnaPoligonoSolido(const cPoligono& p, GLfloat4 colore);

    // ------------------------------------------------------------ picking
    // Starts a selection at a pixel (y downwards) into the caller's buffer of n entries.
    void InitPicking(int x, int y, unsigned int* buffer, int n = kBufferSelezione);
    // Ends the selection: the number of hits, or -1 when it failed (buffer too small for the
    // hits, or name stack overflow), which is reported ("abort") unless silenzioso.
    int ClosePicking(unsigned int* buffer, bool silenzioso = false);
    // A whole selection: draws with disegna under the pick matrix, retrying with a larger buffer
    // while the hits do not fit. The hits, or -1 (reported) when even the largest buffer failed.
    int Seleziona(int x, int y, std::vector<unsigned int>& buffer, const std::function<void()>& disegna);

    // ------------------------------------------------------------ text (through cListFontGL)
    int BuildFont(const tagLOGFONTA&) { return 1; }
    void TextOutA(const char*, const cPoint3D&, float, int, int) {}
    void TextOutA(const std::string&, const cPoint3D&, float, int, int) {}

    // ------------------------------------------------------------ solids and loads
    void CilindroFilo(const cPoint3D& a, const cPoint3D& b, GLfloat4 colore);
    void CilindroSolido(const cPoint3D& a, const cPoint3D& b, double r, GLfloat4 colore);
    void CilindroRender(const cPoint3D& a, const cPoint3D& b, double r, GLfloat4 colore);
    void CilindroTrasp(const cPoint3D& a, const cPoint3D& b, double r);
    void Cilindro(const cPoint3D& a, const cPoint3D& b, double r, int nome, TColor colore);

    void PrismaFilo(const cPoint3D& a, const cPoint3D& b);
    // The section outline moved by half the axis; the caller's points are not changed.
    void PrismaFilo(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n);
    void PrismaContorno(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n);
    void PrismaSolido(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n);
    void PrismaRender(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n, const int* latiVisibili);
    void Prisma(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int nome, int n, TColor colore,
                const int* latiVisibili = nullptr);
    void Prisma(const cPoint3D& dir, double lunghezza, const cPoint3D* s, int nome, int n, TColor colore);

    void PrismaFilo(const cPrisma& p);
    void PrismaSolido(const cPrisma& p, int basi, int lati);
    void PrismaRender(const cPrisma& p, int basi, int lati);
    void PrismaContorno(const cPrisma& p, TColor colore, double spessore);
    void Prisma(const cPrisma& p, int nome, TColor colore, int modello, const double* alfa, int basi, int lati);
    void PrismaSolidoS(const cPrisma& p, TColor basso, TColor alto, const double* alfa);
    void PrismaRenderS(const cPrisma& p, TColor basso, TColor alto, const double* alfa);
    void PrismaS(const cPrisma& p, int nome, TColor basso, TColor alto, int modello, const double* alfa);

    void Sfera(const cPoint3D& c, double r, TColor colore, int fette, int pile);
    // Square-based arrowhead at the end of the segment; a second one behind it when doppia.
    // The segment is not changed.
    void Cono(const cSegmento3D& s, double semiLarghezza, double altezza, TColor colore, int, int, int doppia);
    void Cono(const cPoint3D& p, double angolo, double raggio, double altezza, TColor colore, int fette, int pile);
    void DiscoParziale(const cPoint3D& c, const cSegmento3D& asse, double interno, double esterno, double inizio,
                       double ampiezza, TColor colore, int fette, int anelli);
    void Freccia(const cSegmento3D& s, double semiLarghezza, double altezzaTesta, double spessore, TColor colore, int,
                 int, int doppia);
    void GLNodo(cPoint3D p, int nome, TColor colore, double dim);
    void GLNodoNC(cPoint3D p, int nome, TColor colore, double dim);
    void GLNodoG(cPoint3D p, TColor colore, double dim, int nome);
    void DisegnaDeformataTrave(int n, const cPoint3D* p, const cPoint3D* spost, double fattore);
    void LineaCarico(const cPoligono3D& f, int k, TColor colore);
    void LineaCaricoMomento(cSegmento3D s);
    void SuperficieCarico(const cPrisma& p, int k, TColor colore);

    // ------------------------------------------------------------ alpha rules
    // The face alpha, or the fallback when it is unset.
    float Alfa(double fallback = 1.0) const
    {
        return static_cast<float>(alfaFaccia > 0.0 ? alfaFaccia : fallback);
    }

private:
    // Translation and rotations that lay the GLU +Z axis along a -> b; the length of a -> b.
    double OrientaAsse(const cPoint3D& a, const cPoint3D& b, double* azimut = nullptr, double* tilt = nullptr);
    // Side of a cylinder along +Z with its caps (when the options want them); the matrix is left
    // at the top cap.
    void CilindroConTappi(float r, float L, int solido);
    // The points as one primitive of the given mode.
    void Contorno(const cPoint3D* p, int n, TColor colore, double spessore, double alfa, unsigned int modo);
    void FaccePrismaSezione(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n, const int* lati);
    void FaccePrisma(const cPrisma& p, int basi, int lati);
    void SpigoliPrisma(const cPrisma& p);
    void TestaFreccia(const cPoint3D& fine, const cPoint3D& u, double w, double h, TColor colore);
    void Cubo(const cPoint3D& p, double x0, double x1, double y0, double y1, double d);
};
