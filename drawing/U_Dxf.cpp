#include "drawing/U_Dxf.h"

#include "geometry/U_Lista.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

int32_t Uscita = 0;
int32_t stampacolori = 0;
int32_t invertichar = 0;
int32_t LayerCorrente = 0;
int32_t ModoGrafico = 0;
int32_t w_xmin = 0, w_ymin = 0, w_xmax = 0, w_ymax = 0;

int32_t nLayer = 0;
std::vector<std::string> Layer;
Lista<int> colorLayer;

namespace {
struct LayerPredefinito {
    const char* nome;
    int colore;
};

constexpr LayerPredefinito kLayerPredefiniti[19] = {
    {"PRINCIPALE", 4},         {"TITOLI", 5},          {"TESTO", 144},
    {"FERRI", 8},              {"LINEE_QUOTA", 7},     {"STAFFE", 96},
    {"LAYER_7", 11},           {"LAYER_8", 12},        {"PILASTRI", 32},
    {"TRAVI_ELEVAZIONE", 150}, {"TRAVI_FONDAZIONE", 84}, {"SOLAI", 161},
    {"PIASTRE", 246},          {"PIASTRE_FONDAZIONE", 118}, {"PARETI", 175},
    {"IMPALCATI", 185},        {"ELEMENTI_SECONDARI", 15}, {"PLINTI", 246},
    {"SEZIONE", 7},
};

// (int) of a double, saturated to the 32-bit range; not-a-number gives 0.
int TruncInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

TPoint Plan(const cPoint3D& p, double s) { return cPointR(p.x, p.y).ToTPoint(s); }

std::vector<TPoint> ConvertiPunti(const cPointR* pts, int n, double s)
{
    std::vector<TPoint> v;
    if (pts == nullptr || n <= 0) return v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(pts[i].ToTPoint(s));
    return v;
}

std::vector<TPoint> ConvertiPiano(const cPoint3D* pts, int n, double s)
{
    std::vector<TPoint> v;
    if (pts == nullptr || n <= 0) return v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(Plan(pts[i], s));
    return v;
}

// While printing without colours the pen is black for the length of one primitive.
class PennaNeraInStampa {
public:
    explicit PennaNeraInStampa(TPen* pen) : pen_(Uscita == 1 && stampacolori == 0 ? pen : nullptr)
    {
        if (pen_ != nullptr) {
            saved_ = pen_->Color;
            pen_->Color = clBlack;
        }
    }
    ~PennaNeraInStampa()
    {
        if (pen_ != nullptr) pen_->Color = saved_;
    }
    PennaNeraInStampa(const PennaNeraInStampa&) = delete;
    PennaNeraInStampa& operator=(const PennaNeraInStampa&) = delete;

private:
    TPen* pen_;
    TColor saved_ = 0;
};

// A text made safe for one DXF value line: Windows-1252, no line breaks.
std::string TestoDxf(const std::string& utf8)
{
    std::string s = Utf8ToCp1252(utf8);
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}
} // namespace

void InitLAYER(Lista<int>* colori, const std::vector<std::string>* nomi)
{
    colorLayer.Delete();
    Layer.clear();
    if (colori != nullptr && nomi != nullptr) {
        for (int i = 0; i < colori->count; ++i) {
            colorLayer.Add((*colori)[i]);
            Layer.push_back(static_cast<size_t>(i) < nomi->size() ? (*nomi)[static_cast<size_t>(i)] : std::string());
        }
        nLayer = colorLayer.count;
        return;
    }
    for (const LayerPredefinito& l : kLayerPredefiniti) {
        Layer.emplace_back(l.nome);
        colorLayer.Add(l.colore);
    }
    nLayer = 19;
}

void FreeLAYER()
{
    colorLayer.Delete();
    Layer.clear();
    Layer.shrink_to_fit();
}

// ---------------------------------------------------------------------------------------------
// Construction and state

VS_Dxf::VS_Dxf(TCanvas* c) : canvas(c)
{
    if (canvas != nullptr) {
        brush = canvas->Brush;
        pen = canvas->Pen;
        font = canvas->Font;
    }
    LayerCorrente = 0;
    stampacolori = 1;
    if (Uscita == 1 && canvas != nullptr) {
        // A device that reports a count of colours (not "many", which some report as -1).
        int n = canvas->GetDeviceCaps(NUMCOLORS);
        if (n > 0 && n <= 2) stampacolori = 0;
    }
}

VS_Dxf::~VS_Dxf()
{
    if (fdxf != nullptr) CloseDxf();
}

bool VS_Dxf::PennaNulla() const { return pen != nullptr && (pen->Color & 0xFFFFFF) == 0xFFFFFF; }

void VS_Dxf::SetPenObj(const TPen* p)
{
    if (p != nullptr && pen != nullptr && p != pen) *pen = *p;
}

void VS_Dxf::SetBrushObj(const TBrush* b)
{
    if (b != nullptr && brush != nullptr && b != brush) *brush = *b;
}

// ---------------------------------------------------------------------------------------------
// DXF file

bool VS_Dxf::SetFile(const std::string& nome)
{
    if (fdxf != nullptr) CloseDxf();
    erroreScrittura_ = false;
    fdxf = std::fopen(nome.c_str(), "w");
    if (fdxf == nullptr) return false;
    if (!InitFileDxf()) {
        std::fclose(fdxf);
        fdxf = nullptr;
        return false;
    }
    return true;
}

void VS_Dxf::Scrivi(const std::string& s)
{
    if (fdxf == nullptr) return;
    if (std::fputs(s.c_str(), fdxf) < 0) erroreScrittura_ = true;
}

bool VS_Dxf::InitFileDxf()
{
    if (fdxf == nullptr) return false;
    Scrivi("  0\nSECTION\n  2\nHEADER\n");
    Scrivi(FormatC("  9\n$LIMMIN\n 10\n%d\n 20\n%d\n", w_xmin, w_ymin));
    Scrivi(FormatC("  9\n$LIMMAX\n 10\n%d\n 20\n%d\n", w_xmax, w_ymax));
    Scrivi("  0\nENDSEC\n");

    Scrivi("  0\nSECTION\n  2\nTABLES\n");
    Scrivi("  0\nTABLE\n  2\nVPORT\n 70\n1\n  0\nENDTAB\n");
    Scrivi("  0\nTABLE\n  2\nLTYPE\n 70\n  1\n");
    Scrivi("  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n");
    Scrivi("  0\nENDTAB\n");
    Scrivi("  0\nTABLE\n  2\nSTYLE\n 70\n  4\n");
    Scrivi("  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n");
    Scrivi("  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n");
    Scrivi("  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n");
    Scrivi("  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n");
    Scrivi("  0\nENDTAB\n");

    // The count field says how many layers follow.
    int n = nLayer;
    if (n > static_cast<int>(Layer.size())) n = static_cast<int>(Layer.size());
    if (n > colorLayer.count) n = colorLayer.count;
    if (n < 0) n = 0;
    Scrivi(FormatC("  0\nTABLE\n  2\nLAYER\n 70\n%d\n", n));
    for (int i = 0; i < n; ++i)
        Scrivi(FormatC("  0\nLAYER\n  2\n%s\n 70\n 64\n  62\n  %d\n 6\nCONTINUOUS\n",
                       TestoDxf(Layer[static_cast<size_t>(i)]).c_str(), colorLayer[i]));
    Scrivi("  0\nENDTAB\n");
    Scrivi("  0\nENDSEC\n");

    Scrivi("  0\nSECTION\n  2\nENTITIES\n");
    return !erroreScrittura_;
}

void VS_Dxf::SetLayer()
{
    std::string nome = "0";
    if (LayerCorrente >= 0 && static_cast<size_t>(LayerCorrente) < Layer.size()) nome = Layer[static_cast<size_t>(LayerCorrente)];
    TagLayer = "8\n" + TestoDxf(nome) + "\n";
}

bool VS_Dxf::CloseDxf()
{
    if (fdxf == nullptr) return false;
    Scrivi("0\nENDSEC\n0\nEOF\n");
    if (std::fflush(fdxf) != 0 || std::ferror(fdxf)) erroreScrittura_ = true;
    if (std::fclose(fdxf) != 0) erroreScrittura_ = true;
    fdxf = nullptr;
    return !erroreScrittura_;
}

void VS_Dxf::Retino(const char*)
{
    if (fdxf == nullptr) return;
    SetLayer();
    Scrivi("0\nINSERT\n" + TagLayer + "2\n*X0\n10\n0.0\n20\n0.0\n");
    Scrivi("1001\nACAD\n1000\nHATCH\n1002\n{\n1070\n16\n");
    Scrivi("1000\n" + TestoDxf(Retinatura) + "\n");
    Scrivi(FormatC("1040\n%.2f\n1040\n0.0\n1002\n}\n", ScalaRetino));
}

bool VS_Dxf::ScriviDxf() const { return Uscita == 2 && fdxf != nullptr && !PennaNulla(); }

void VS_Dxf::DxfLine(int x1, int y1, int x2, int y2)
{
    SetLayer();
    Scrivi(FormatC("0\nLINE\n%s10\n%d\n20\n%d\n11\n%d\n21\n%d\n", TagLayer.c_str(), x1, y1, x2, y2));
}

void VS_Dxf::DxfPolyline(const TPoint* pts, int count, bool chiusa)
{
    if (pts == nullptr || count <= 0) return;
    SetLayer();
    if (chiusa) Scrivi(FormatC("0\nPOLYLINE\n%s66\n1\n10\n0.0\n20\n0.0\n70\n1\n", TagLayer.c_str()));
    else Scrivi(FormatC("0\nPOLYLINE\n%s66\n1\n10\n0.0\n20\n0.0\n", TagLayer.c_str()));
    for (int i = 0; i < count; ++i)
        Scrivi(FormatC("0\nVERTEX\n%s10\n%d\n20\n%d\n", TagLayer.c_str(), pts[i].x, pts[i].y));
    if (chiusa) Scrivi(FormatC("0\nVERTEX\n%s10\n%d\n20\n%d\n", TagLayer.c_str(), pts[0].x, pts[0].y));
    Scrivi("0\nSEQEND\n" + TagLayer);
}

void VS_Dxf::DxfCircle(int x1, int y1, int x2, int y2)
{
    const float cx = static_cast<float>(x1 + x2) * 0.5f;
    const float cy = static_cast<float>(y1 + y2) * 0.5f;
    const float r = static_cast<float>(std::abs(x2 - x1)) * 0.5f;
    SetLayer();
    Scrivi(FormatC("0\nCIRCLE\n%s10\n%.2f\n20\n%.2f\n40\n%.2f\n", TagLayer.c_str(), static_cast<double>(cx),
                   static_cast<double>(cy), static_cast<double>(r)));
}

// ---------------------------------------------------------------------------------------------
// Lines and marks

void VS_Dxf::MoveTo(int x, int y)
{
    if (canvas != nullptr) canvas->MoveTo(x, y);
    if (Uscita == 2) PuntoCorrente = {x, y};
}

void VS_Dxf::LineTo(int x, int y)
{
    if (canvas != nullptr) {
        PennaNeraInStampa nera(pen);
        canvas->LineTo(x, y);
    }
    if (Uscita == 2) {
        if (ScriviDxf()) DxfLine(PuntoCorrente.x, PuntoCorrente.y, x, y);
        PuntoCorrente = {x, y};
    }
}

void VS_Dxf::Line(int x1, int y1, int x2, int y2)
{
    if (canvas != nullptr) {
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    }
    if (ScriviDxf()) DxfLine(x1, y1, x2, y2);
}

void VS_Dxf::Line(TPoint a, TPoint b) { Line(a.x, a.y, b.x, b.y); }

void VS_Dxf::Line(cPointR a, cPointR b, double s) { Line(a.ToTPoint(s), b.ToTPoint(s)); }

void VS_Dxf::Line(cPoint3D a, cPoint3D b, double s)
{
    if (Uscita == 6) {
        if (fdxf != nullptr && !PennaNulla()) {
            SetLayer();
            Scrivi(FormatC("0\nLINE\n%s10\n%lf\n20\n%lf\n30\n%lf\n11\n%lf\n21\n%lf\n31\n%lf\n", TagLayer.c_str(), a.x,
                           a.y, a.z, b.x, b.y, b.z));
        }
        return;
    }
    Line(Plan(a, s), Plan(b, s));
}

void VS_Dxf::DLine(cPointR a, cPointR b, double s, int tipo)
{
    const cPointR d = b - a;
    const double len = d.Norm();
    if (!(len > 0)) return; // no direction to walk
    const double L = len / 21.0;
    const cPointR u = d / len;
    const double m = 0.25 * L;
    const int h = roundl(m * s);
    for (int k = 0; k < 21; ++k) {
        const cPointR p0 = a + u * (L * k);
        const cPointR p1 = a + u * (L * (k + 1));
        if (k % 2 == 0) {
            Line(p0, p1, s);
            continue;
        }
        const cPointR M = p0 | p1;
        switch (tipo) {
        case 2: {
            const TPoint c = M.ToTPoint(s);
            Ellipse(c.x - h, c.y - h, c.x + h, c.y + h);
            break;
        }
        case 1: Cross(M, m, s, 0.0); break;
        case 0: CrossDiagonal(M, m, s); break;
        default: break;
        }
    }
}

void VS_Dxf::Cross(cPointR c, double size, double s, double angolo)
{
    const double h = size * 0.5;
    const double sn = std::sin(angolo), cs = std::cos(angolo);
    Line(cPointR(c.x + sn * h, c.y - cs * h), cPointR(c.x - sn * h, c.y + cs * h), s);
    Line(cPointR(c.x - cs * h, c.y - sn * h), cPointR(c.x + cs * h, c.y + sn * h), s);
}

void VS_Dxf::CrossDiagonal(cPointR c, double size, double s)
{
    const double h = size * 0.5;
    Line(cPointR(c.x - h, c.y + h), cPointR(c.x + h, c.y - h), s);
    Line(cPointR(c.x + h, c.y + h), cPointR(c.x - h, c.y - h), s);
}

void VS_Dxf::Freccia(cPointR a, cPointR b, int piena, double s, int dueTeste, int saltaCorte, double* dim,
                     double offset)
{
    const double len = (a - b).Norm();
    double size = 0.05 * len;
    if (size < 1e-5) return;
    if (saltaCorte && size < 0.01) return;
    if (dim != nullptr) size = *dim;
    if (piena && brush != nullptr) brush->Style = bsSolid;

    const cPointR u = (b - a) / len;
    const cPointR n(u.y, -u.x);
    a += n * offset;
    b += n * offset;

    auto testa = [&](cPointR punta, cPointR base) {
        const cPointR c1 = base + n * (size / 2);
        const cPointR c2 = base - n * (size / 2);
        if (piena) {
            const TPoint t[3] = {punta.ToTPoint(s), c1.ToTPoint(s), c2.ToTPoint(s)};
            Polygon(t, 3);
        } else {
            Line(punta, c1, s);
            Line(punta, c2, s);
        }
    };

    Line(a, b, s);
    if (dueTeste) testa(a, a + u * size);
    testa(b, b - u * size);
}

void VS_Dxf::Assi(double lunghezza, double s)
{
    const double ls = lunghezza * s;
    const int L = TruncInt(ls);
    const double t = ls / 5.0;
    const int e = TruncInt(ls * (1.0 + 1.0 / 3.0));
    const int a = TruncInt(-0.5 * t);
    const int c = TruncInt(0.5 * t);

    Line(0, 0, 0, L);
    Line(0, 0, L, 0);
    Line(a, L, 0, e);
    Line(0, e, c, L);
    Line(a, L, c, L);
    Line(L, a, e, 0);
    Line(e, 0, L, c);
    Line(L, a, L, c);
    Rectangle(a, a, c, c);

    if (canvas != nullptr) {
        canvas->TextOut(0, e, "Y");
        const int w = canvas->TextWidth("X");
        const int h = canvas->TextHeight("Y");
        canvas->TextOut(TruncInt(ls * (1.0 + 1.0 / 3.0) + w), TruncInt(-h * 0.5), "X");
    }
}

// ---------------------------------------------------------------------------------------------
// Closed shapes

void VS_Dxf::Polygon(const TPoint* pts, int n)
{
    if (pts == nullptr || n <= 0) return;
    if (canvas != nullptr) {
        PennaNeraInStampa nera(pen);
        canvas->Polygon(pts, n);
    }
    if (ScriviDxf()) DxfPolyline(pts, n, true);
}

void VS_Dxf::Polygon(const cPointR* pts, int n, double s)
{
    const std::vector<TPoint> v = ConvertiPunti(pts, n, s);
    Polygon(v.data(), static_cast<int>(v.size()));
}

void VS_Dxf::Polygon(const cPoint3D* pts, int n, int, double s)
{
    const std::vector<TPoint> v = ConvertiPiano(pts, n, s);
    Polygon(v.data(), static_cast<int>(v.size()));
}

void VS_Dxf::Polygon(const cPoint3D* pts, int n, double s, int, double*, double*)
{
    const std::vector<TPoint> v = ConvertiPiano(pts, n, s);
    Polygon(v.data(), static_cast<int>(v.size()));
}

void VS_Dxf::Polygon(const cPoint3D* pts, int n, double s, int, double, double, TColor, TColor)
{
    const std::vector<TPoint> v = ConvertiPiano(pts, n, s);
    Polygon(v.data(), static_cast<int>(v.size()));
}

void VS_Dxf::Rectangle(int x1, int y1, int x2, int y2)
{
    if (canvas != nullptr) {
        PennaNeraInStampa nera(pen);
        canvas->Rectangle(x1, y1, x2, y2);
    }
    if (ScriviDxf()) {
        const int xa = std::min(x1, x2), xb = std::max(x1, x2);
        const int ya = std::min(y1, y2), yb = std::max(y1, y2);
        const TPoint c[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
        DxfPolyline(c, 4, true);
    }
}

void VS_Dxf::Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }

void VS_Dxf::Rectangle(const TPoint& a, const TPoint& b) { Rectangle(a.x, a.y, b.x, b.y); }

void VS_Dxf::Rectangle(cPointR a, cPointR b, double s)
{
    const TPoint A = a.ToTPoint(s), B = b.ToTPoint(s);
    Rectangle(A.x, A.y, B.x, B.y);
}

void VS_Dxf::Rectangle(cPointR c, double meta, double s)
{
    Rectangle(cPointR(c.x - meta, c.y - meta), cPointR(c.x + meta, c.y + meta), s);
}

void VS_Dxf::Rectangle(cPoint3D a, cPoint3D b, double s)
{
    const TPoint A = Plan(a, s), B = Plan(b, s);
    Rectangle(A.x, A.y, B.x, B.y);
}

void VS_Dxf::Ellipse(int x1, int y1, int x2, int y2)
{
    if (canvas != nullptr) {
        PennaNeraInStampa nera(pen);
        canvas->Ellipse(x1, y1, x2, y2);
    }
    if (ScriviDxf()) DxfCircle(x1, y1, x2, y2);
}

void VS_Dxf::Ellipse(cPointR a, cPointR b, double s)
{
    const TPoint A = a.ToTPoint(s), B = b.ToTPoint(s);
    Ellipse(A.x, A.y, B.x, B.y);
}

void VS_Dxf::Ellipse(cPoint3D a, cPoint3D b, cPoint3D, double s)
{
    const TPoint A = Plan(a, s), B = Plan(b, s);
    Ellipse(A.x, A.y, B.x, B.y);
}

void VS_Dxf::Cerchio(cPointR a, cPointR b, double s) { Ellipse(a, b, s); }

void VS_Dxf::Cerchio(TPoint a, TPoint b) { Ellipse(a.x, a.y, b.x, b.y); }

void VS_Dxf::Cerchio(cPointR c, double r, double s)
{
    const TPoint C = c.ToTPoint(s);
    const int d = roundl(r * s);
    Ellipse(C.x - d, C.y - d, C.x + d, C.y + d);
}

void VS_Dxf::Cerchio(TPoint c, double r)
{
    const int d = roundl(r);
    Ellipse(c.x - d, c.y - d, c.x + d, c.y + d);
}

void VS_Dxf::Cerchio(cPointR c, double r)
{
    const TPoint C = c.ToTPoint(1.0);
    const int d = roundl(r);
    Ellipse(C.x - d, C.y - d, C.x + d, C.y + d);
}

void VS_Dxf::Triangolo(cPointR c, double size, double s, double direzione)
{
    const double h = size * 0.5;
    cPointR p[3];
    if (direzione > 0) {
        p[0] = c + cPointR(-h, -h);
        p[1] = c + cPointR(h, -h);
        p[2] = c + cPointR(0, h);
    } else if (direzione < 0) {
        p[0] = c + cPointR(-h, h);
        p[1] = c + cPointR(0, -h);
        p[2] = c + cPointR(h, h);
    }
    const TPoint t[3] = {p[0].ToTPoint(s), p[1].ToTPoint(s), p[2].ToTPoint(s)};
    Polygon(t, 3);
}

void VS_Dxf::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (canvas != nullptr) canvas->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    if (!ScriviDxf()) return;
    const float cx = static_cast<float>(x1 + x2) * 0.5f;
    const float cy = static_cast<float>(y1 + y2) * 0.5f;
    const float r = static_cast<float>(std::abs(x2 - x1)) * 0.5f;
    const double a1 = RadiantiInGradi(std::atan2(static_cast<float>(y3) - cy, static_cast<float>(x3) - cx));
    const double a2 = RadiantiInGradi(std::atan2(static_cast<float>(y4) - cy, static_cast<float>(x4) - cx));
    SetLayer();
    Scrivi(FormatC("0\nARC\n%s10\n%.2f\n20\n%.2f\n40\n%.2f\n50\n%.2f\n51\n%.2f\n", TagLayer.c_str(),
                   static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(r), a1, a2));
}

void VS_Dxf::Arco(cPointR a, cPointR b, cPointR p, cPointR q, double s)
{
    const TPoint A = a.ToTPoint(s), B = b.ToTPoint(s), P = p.ToTPoint(s), Q = q.ToTPoint(s);
    Arc(A.x, A.y, B.x, B.y, P.x, P.y, Q.x, Q.y);
}

// ---------------------------------------------------------------------------------------------
// Open lines

void VS_Dxf::Polyline(const TPoint* pts, int last)
{
    if (pts == nullptr || last < 0) return;
    if (canvas != nullptr) {
        PennaNeraInStampa nera(pen);
        canvas->Polyline(pts, last + 1);
    }
    // Without a canvas there is no pen to test: the entity is written.
    if (last > 0 && Uscita == 2 && fdxf != nullptr && (canvas == nullptr || !PennaNulla()))
        DxfPolyline(pts, last + 1, false);
}

void VS_Dxf::Polyline(const cPointR* pts, int last, double s)
{
    const std::vector<TPoint> v = ConvertiPunti(pts, last + 1, s);
    Polyline(v.data(), static_cast<int>(v.size()) - 1);
}

void VS_Dxf::Polyline(const cPoint3D* pts, int last, double s)
{
    const std::vector<TPoint> v = ConvertiPiano(pts, last + 1, s);
    Polyline(v.data(), static_cast<int>(v.size()) - 1);
}

void VS_Dxf::PolylineNew(const TPoint* pts, int last)
{
    if (pts == nullptr || last <= 0 || Uscita != 2 || fdxf == nullptr) return;
    DxfPolyline(pts, last + 1, false);
}

void VS_Dxf::Polyline(const cPoint3D* pts, int last)
{
    if (pts == nullptr || last <= 0 || Uscita != 2 || fdxf == nullptr || PennaNulla()) return;
    SetLayer();
    Scrivi(FormatC("0\nPOLYLINE\n%s66\n1\n10\n0.0\n20\n0.0\n30\n0.0\n", TagLayer.c_str()));
    for (int i = 0; i <= last; ++i)
        Scrivi(FormatC("0\nVERTEX\n%s10\n%d\n20\n%d\n30\n%d\n", TagLayer.c_str(), TruncInt(pts[i].x),
                       TruncInt(pts[i].y), TruncInt(pts[i].z)));
    Scrivi("0\nSEQEND\n" + TagLayer);
}

void VS_Dxf::PolyBezier(const cPointR* pts, int last, double s)
{
    const std::vector<TPoint> v = ConvertiPunti(pts, last + 1, s);
    if (canvas != nullptr && !v.empty()) canvas->PolyBezier(v.data(), static_cast<int>(v.size()));
}

// ---------------------------------------------------------------------------------------------
// Texts

void VS_Dxf::TextOutA(int x, int y, const std::string& testo, int box)
{
    if (canvas == nullptr) return;
    if (box != 0) {
        const TSize e = canvas->TextExtent(testo);
        if (box == 1) Rectangle(x - e.cx, y, x + e.cx, y + e.cy);
    }
    if (Uscita == 1 && invertichar && font != nullptr && font->Escapement != 0) {
        const TFont saved = *font;
        font->Escapement = -saved.Escapement;
        font->Orientation = -saved.Orientation;
        canvas->TextOut(x, y, testo);
        *font = saved;
        return;
    }
    canvas->TextOut(x, y, testo);
    if (Uscita == 2 || Uscita == 6) ScriviTesto(x, y, testo);
}

void VS_Dxf::ScriviTesto(int x, int y, const std::string& testo)
{
    if (fdxf == nullptr || font == nullptr) return;
    const TSize e = canvas->TextExtent(testo);
    const bool symbol = font->Name == "Symbol";
    StileTesto = (symbol && ModoTesto != 3) ? "greeks" : "Standard";
    std::string t = TestoDxf(testo);
    if (symbol && ModoTesto == 3) {
        const size_t f = t.find('f');
        if (f != std::string::npos) t.replace(f, 1, "%%c");
        if (!t.empty() && static_cast<unsigned char>(t.back()) == 0xB2) t.back() = '"';
    }

    const int32_t salvato = LayerCorrente;
    if (LayerCorrente != 1 && LayerCorrente != 2 && LayerCorrente != 4) LayerCorrente = 2;
    SetLayer();
    if (ModoTesto == 3 || ModoTesto == 4) {
        const int align = canvas->GetTextAlign();
        const int orizz = align & TA_HORZ_MASK;
        const bool sinistra = orizz == TA_LEFT;
        int j72 = 0;
        if (orizz == TA_RIGHT) j72 = 2;
        else if (orizz == TA_CENTER) j72 = 1;
        const int j73 = (align & TA_BOTTOM) ? 1 : 3;
        Scrivi(FormatC("0\nTEXT\n%s10\n%d\n20\n%d\n40\n%d\n1\n%s\n50\n%.2f\n7\n%s\n72\n%d\n11\n%d\n21\n%d\n73\n%d\n",
                       TagLayer.c_str(), sinistra ? x : 0, sinistra ? y : 0, e.cy / 2, t.c_str(),
                       -(font->Escapement / 10.0) + 0.0 /* no "-0.00" */, StileTesto.c_str(), j72, x, y, j73));
    }
    LayerCorrente = salvato;
}

void VS_Dxf::TextOutA(TPoint p, const std::string& testo, int box) { TextOutA(p.x, p.y, testo, box); }

TSize VS_Dxf::TextOutA(cPointR p, const std::string& testo, int box)
{
    const TPoint P = p.ToTPoint(1.0);
    TextOutA(P.x, P.y, testo, box);
    return canvas != nullptr ? canvas->TextExtent(testo) : TSize{};
}

void VS_Dxf::IntOut(TPoint p, int valore) { TextOutA(p.x, p.y, FormatC("%i", valore), 0); }

TSize VS_Dxf::NumOut(int x, int y, double valore, int decimali, int tipo)
{
    const std::string t = ToStrUM(valore, tipo, decimali);
    TextOutA(x, y, t, 0);
    return canvas != nullptr ? canvas->TextExtent(t) : TSize{};
}

TSize VS_Dxf::NumOutC(cPointR p, double valore, int decimali, int tipo, const std::string& affisso, int lato)
{
    std::string t = ToStrUM(valore, tipo, decimali);
    if (!affisso.empty()) {
        if (lato == 1) t += affisso;
        else if (lato == -1) t = affisso + t;
    }
    TextOutA(TruncInt(p.x), TruncInt(p.y), t, 0);
    return canvas != nullptr ? canvas->TextExtent(t) : TSize{};
}

void VS_Dxf::TextRect(TPoint p, const std::string& testo, TColor sfondo)
{
    if (canvas == nullptr) return;
    const TSize e = canvas->TextExtent(testo);
    const TBrush salvato = *brush;
    brush->Style = bsSolid;
    brush->Color = sfondo;
    Rectangle(p.x, p.y + e.cy, p.x + e.cx, p.y);
    *brush = salvato;
    TextOutA(p.x, p.y, testo, 0);
}
