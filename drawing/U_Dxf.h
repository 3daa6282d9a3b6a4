#pragma once
// VS_Dxf: the 2D drawing surface. Every drawable object paints itself through it on a canvas;
// while the output device asks for it, the same primitives are written entity by entity into
// an ASCII DXF file kept open beside the canvas.

#include "platform/U_Canvas.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class cPointR;
class cPoint3D;
template <typename T> class Lista;

// Output device of the current drawing pass: 0 screen, 1 printing and print preview,
// 2 screen or bitmap plus a 2D DXF file, 3 metafile, 6 a 3D DXF file.
extern int32_t Uscita;
// Colour printing: 1 unless printing on a device of two colours or fewer.
extern int32_t stampacolori;
// While printing, turned texts are drawn with their escapement negated.
extern int32_t invertichar;
// Index of the layer that the next DXF entity goes to.
extern int32_t LayerCorrente;
// While non-zero the result diagrams leave out their value labels.
extern int32_t ModoGrafico;
// Drawing limits in logical units, written into the DXF header.
extern int32_t w_xmin, w_ymin, w_xmax, w_ymax;

// The DXF layer table: count, names (UTF-8) and ACI colours, same index.
extern int32_t nLayer;
extern std::vector<std::string> Layer;
extern Lista<int> colorLayer;

// With names: the table becomes a copy of the given colours and names (names missing at an
// index are empty). Without: the 19 default layers.
void InitLAYER(Lista<int>* colori = nullptr, const std::vector<std::string>* nomi = nullptr);
void FreeLAYER();

class VS_Dxf {
public:
    explicit VS_Dxf(TCanvas* c);
    // Closes (and terminates) a DXF file still open.
    ~VS_Dxf();
    VS_Dxf(const VS_Dxf&) = delete;
    VS_Dxf& operator=(const VS_Dxf&) = delete;

    // Fields. pen, brush and font point at the canvas's own objects (null without a canvas).
    TCanvas* canvas = nullptr;
    TBrush* brush = nullptr;
    TPen* pen = nullptr;
    TFont* font = nullptr;
    TFont* FontTesto = nullptr; // plain labels; set by the owning window
    TFont* FontQuote = nullptr; // dimension texts; set by the owning window
    TColor ColorePennaDxf = 0;  // pen colour last set through SetPen / RestoreObjs
    TColor ColoreRiempDxf = 0;  // brush colour last set through SetBrush / RestoreObjs
    double SpessorePenna = 0;   // pen width last set through SetPen / RestoreObjs
    FILE* fdxf = nullptr;       // the DXF stream opened by SetFile
    TPoint PuntoCorrente{};     // logical point of the last MoveTo/LineTo in DXF mode
    double ScalaRetino = 1.0;
    std::string TagLayer;       // "8\n" + layer name + "\n" (Windows-1252)
    std::string StileTesto = "Romans";
    std::string Retinatura;     // hatch pattern name
    int ModoTesto = 3;          // TEXT entities are written in text modes 3 and 4

    // True when the canvas pen is white, the null pen: painted but never written to DXF.
    bool PennaNulla() const;

    // Installs a caller's pen or brush as the canvas's (copied); null changes nothing.
    void SetPenObj(const TPen* p);
    void SetBrushObj(const TBrush* b);

    // DXF file. SetFile opens the file and writes the header, tables and the opening of the
    // entities; false (and no stream) when the file cannot be created or written.
    [[nodiscard]] bool SetFile(const std::string& nome);
    bool InitFileDxf();
    void SetLayer();
    // Terminates and closes an open file whatever the output device; false when a write
    // failed at any point since SetFile (or no file was open).
    bool CloseDxf();
    // Writes the hatch record (an INSERT of the anonymous hatch block); the argument is unused.
    void Retino(const char* nome = nullptr);
    // True while a DXF stream is open and no write has failed.
    bool DxfOk() const { return fdxf != nullptr && !erroreScrittura_; }

    // Lines and marks.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Line(TPoint a, TPoint b);
    void Line(cPointR a, cPointR b, double s);
    void Line(cPoint3D a, cPoint3D b, double s);
    void DLine(cPointR a, cPointR b, double s, int tipo);
    void Cross(cPointR c, double size, double s, double angolo);
    void CrossDiagonal(cPointR c, double size, double s);
    void Freccia(cPointR a, cPointR b, int piena, double s, int dueTeste, int saltaCorte, double* dim,
                 double offset);
    void Assi(double lunghezza, double s);

    // Closed shapes.
    void Polygon(const TPoint* pts, int n);
    void Polygon(const cPointR* pts, int n, double s);
    void Polygon(const cPoint3D* pts, int n, int, double s);
    void Polygon(const cPoint3D* pts, int n, double s, int, double*, double*);
    void Polygon(const cPoint3D* pts, int n, double s, int, double, double, TColor, TColor);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r);
    void Rectangle(const TPoint& a, const TPoint& b);
    void Rectangle(cPointR a, cPointR b, double s);
    void Rectangle(cPointR c, double meta, double s);
    void Rectangle(cPoint3D a, cPoint3D b, double s);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(cPointR a, cPointR b, double s);
    void Ellipse(cPoint3D a, cPoint3D b, cPoint3D, double s);
    void Cerchio(cPointR a, cPointR b, double s);
    void Cerchio(TPoint a, TPoint b);
    void Cerchio(cPointR c, double r, double s);
    void Cerchio(TPoint c, double r);
    void Cerchio(cPointR c, double r);
    void Triangolo(cPointR c, double size, double s, double direzione);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Arco(cPointR a, cPointR b, cPointR p, cPointR q, double s);

    // Open lines; the int is the last index (count - 1).
    void Polyline(const TPoint* pts, int last);
    void Polyline(const cPointR* pts, int last, double s);
    void Polyline(const cPoint3D* pts, int last, double s);
    void PolylineNew(const TPoint* pts, int last);
    void Polyline(const cPoint3D* pts, int last);
    void PolyBezier(const cPointR* pts, int last, double s);

    // Texts (UTF-8) at a reference point under the canvas's text alignment. box 1 also draws
    // a frame; any other non-zero box only measures.
    void TextOutA(int x, int y, const std::string& testo, int box = 0);
    void TextOutA(TPoint p, const std::string& testo, int box = 0);
    TSize TextOutA(cPointR p, const std::string& testo, int box = 0);
    void IntOut(TPoint p, int valore);
    TSize NumOut(int x, int y, double valore, int decimali, int tipo);
    TSize NumOutC(cPointR p, double valore, int decimali, int tipo, const std::string& affisso, int lato);
    void TextRect(TPoint p, const std::string& testo, TColor sfondo);

private:
    bool ScriviDxf() const; // Uscita 2, an open stream, a pen that is not white
    void Scrivi(const std::string& s);
    void DxfLine(int x1, int y1, int x2, int y2);
    void DxfPolyline(const TPoint* pts, int count, bool chiusa);
    void DxfCircle(int x1, int y1, int x2, int y2);
    void ScriviTesto(int x, int y, const std::string& testo);

    bool erroreScrittura_ = false;
};
