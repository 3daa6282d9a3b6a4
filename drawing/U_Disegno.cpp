#include "drawing/U_Disegno.h"

#include "drawing/U_Dxf.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_PointR.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TColor oldcolbr = 0;
TBrushStyle oldstybr = bsSolid;
TColor oldcolpen = 0;
TPenStyle oldstypen = psSolid;
int oldwidthpen = 0;

// ---------------------------------------------------------------------------------------------
// Pens and brushes

void SetBrush(VS_Dxf* d, TColor colore, TBrushStyle stile, int salva)
{
    if (d == nullptr || d->brush == nullptr) return;
    if (salva) {
        oldcolbr = d->brush->Color;
        oldstybr = d->brush->Style;
    }
    d->brush->Color = colore;
    d->brush->Style = stile;
    d->ColoreRiempDxf = colore;
}

void SetPen(VS_Dxf* d, TColor colore, TPenStyle stile, int spessore, int salva)
{
    if (d == nullptr || d->pen == nullptr) return;
    if (salva) {
        oldcolpen = d->pen->Color;
        oldwidthpen = d->pen->Width;
        oldstypen = d->pen->Style;
    }
    d->pen->Style = stile;
    d->pen->Color = colore;
    d->pen->Width = spessore;
    d->SpessorePenna = std::max(static_cast<double>(spessore), 0.1);
    d->ColorePennaDxf = colore;
}

void SetGraphObj(VS_Dxf* d, TColor colorePenna, TPenStyle stilePenna, int spessore, TColor colorePennello,
                 TBrushStyle stilePennello)
{
    SetPen(d, colorePenna, stilePenna, spessore, 0);
    SetBrush(d, colorePennello, stilePennello, 0);
}

void RestoreObjs(VS_Dxf* d, int pennello, int penna)
{
    if (d == nullptr) return;
    if (pennello && d->brush != nullptr) {
        d->brush->Color = oldcolbr;
        d->brush->Style = oldstybr;
        d->ColoreRiempDxf = oldcolbr;
    }
    if (penna && d->pen != nullptr) {
        d->pen->Color = oldcolpen;
        d->pen->Width = oldwidthpen;
        d->pen->Style = oldstypen;
        d->SpessorePenna = oldwidthpen;
        d->ColorePennaDxf = oldcolpen;
    }
}

void PennaSelezione(VS_Dxf* d, const TPen* pen, const TBrush* brush, int selezionato)
{
    if (d == nullptr) return;
    d->SetPenObj(pen);
    d->SetBrushObj(brush);
    if (d->pen == nullptr) return;
    const TPen corrente = *d->pen;
    SetPen(d, selezionato ? clRed : corrente.Color, corrente.Style, corrente.Width, 1);
}

// ---------------------------------------------------------------------------------------------
// Fonts

LOGFONTA CreaLogFont(const TFont* f, int angolo)
{
    LOGFONTA lf;
    if (f == nullptr) return lf;
    lf.lfHeight = f->Height;
    lf.lfWidth = 0;
    lf.lfEscapement = angolo;
    lf.lfOrientation = angolo;
    lf.lfWeight = f->Bold() ? 700 : 400;
    lf.lfItalic = (f->Style & fsItalic) ? 1 : 0;
    lf.lfUnderline = (f->Style & fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = (f->Style & fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = f->Charset;
    lf.lfOutPrecision = 7;
    lf.lfClipPrecision = 0;
    lf.lfQuality = 0;
    lf.lfPitchAndFamily = 2;
    const std::string nome = Utf8ToCp1252(f->Name);
    const size_t n = std::min<size_t>(nome.size(), sizeof lf.lfFaceName - 1);
    std::memcpy(lf.lfFaceName, nome.data(), n);
    lf.lfFaceName[n] = '\0';
    return lf;
}

std::unique_ptr<TFont> CreaFont(const LOGFONTA* lf, TColor colore)
{
    auto f = std::make_unique<TFont>();
    if (lf != nullptr) {
        // The face name may lack its terminator in a damaged record.
        const size_t n = strnlen(lf->lfFaceName, sizeof lf->lfFaceName);
        f->Name = Cp1252ToUtf8(std::string_view(lf->lfFaceName, n));
        f->Height = lf->lfHeight;
        f->Style = (lf->lfWeight >= 700 ? fsBold : 0) | (lf->lfItalic ? fsItalic : 0) |
                   (lf->lfUnderline ? fsUnderline : 0) | (lf->lfStrikeOut ? fsStrikeOut : 0);
        f->Escapement = lf->lfEscapement;
        f->Orientation = lf->lfOrientation;
        f->Charset = lf->lfCharSet;
    }
    f->Color = colore;
    return f;
}

void VSSetFont(TCanvas* c, int angolo, const TFont* f)
{
    if (c == nullptr || f == nullptr) return;
    const LOGFONTA lf = CreaLogFont(f, angolo);
    std::unique_ptr<TFont> nuovo = CreaFont(&lf, f->Color);
    nuovo->PixelsPerInch = f->PixelsPerInch;
    *c->Font = *nuovo;
}

// ---------------------------------------------------------------------------------------------
// Markup

namespace {
constexpr const char* kMarcatori[8] = {"__S", "__B", "__I", "__U", "__R", "__P", "__A", "__C"};
constexpr const char* kGraffe[7] = {"{\\S", "{\\B", "{\\I", "{\\R", "{\\P", "{\\A", "{\\C"};
constexpr const char* kGraffeMarcatori[7] = {"__S", "__B", "__I", "__R", "__P", "__A", "__C"};

// Draws one piece of text: on the surface (with DXF) or directly on the canvas.
struct Scrittore {
    VS_Dxf* d;
    TCanvas* c;
    int box;
    void Scrivi(int x, int y, const std::string& t) const
    {
        if (d != nullptr) d->TextOutA(x, y, t, box);
        else c->TextOut(x, y, t);
    }
};

// The steps shared by the surface and the canvas forms; 'completo' applies subscript,
// superscript and colour runs, otherwise they are drawn plain.
void TestoMarcato(const Scrittore& w, TCanvas* c, int x, int y, const std::string& testo, bool completo)
{
    TFont* f = c->Font;
    const std::string nomeSalvato = f->Name;
    const int H = f->Height;
    const TColor coloreSalvato = f->Color;
    const int meta = static_cast<int>(H * 0.5);
    int px = x, py = y;
    std::string resto = testo;

    while (true) {
        const std::string m = GetFmt(resto);
        if (m.empty()) {
            if (!resto.empty()) w.Scrivi(px, py, resto);
            break;
        }
        const size_t pos = resto.find(m);
        if (pos > 0) {
            const std::string prima = resto.substr(0, pos);
            w.Scrivi(px, py, prima);
            px += c->TextWidth(prima);
            resto.erase(0, pos);
            continue;
        }
        resto.erase(0, 3);
        const size_t fine = resto.find(m);
        const std::string run = fine == std::string::npos ? resto : resto.substr(0, fine);
        const char k = m[2];
        int h = 0;
        switch (k) {
        case 'S': f->Name = "Symbol"; break;
        case 'B': f->Style = fsBold; break;
        case 'I': f->Style = fsItalic; break;
        case 'U': f->Style = fsUnderline; break;
        case 'R':
            py -= c->TextHeight(resto);
            px = x;
            break;
        case 'P':
            if (completo) {
                h = c->TextHeight(resto);
                f->Height = meta;
                py = static_cast<int>(py - 0.5 * h);
            }
            break;
        case 'A':
            if (completo) {
                h = c->TextHeight(resto);
                f->Height = meta;
                py = static_cast<int>(py + 0.25 * h);
            }
            break;
        case 'C':
            if (completo) f->Color = clRed;
            break;
        default: break;
        }
        w.Scrivi(px, py, run);
        const int larghezza = c->TextWidth(run);
        resto = fine == std::string::npos ? std::string() : resto.substr(fine + 3);
        switch (k) {
        case 'S': f->Name = nomeSalvato; break;
        case 'B':
        case 'I':
        case 'U': f->Style = 0; break;
        case 'P':
            if (completo) {
                f->Height = H;
                py = static_cast<int>(py + 0.5 * c->TextHeight(resto));
            }
            break;
        case 'A':
            if (completo) {
                f->Height = H;
                py = static_cast<int>(py - 0.25 * c->TextHeight(resto));
            }
            break;
        case 'C':
            if (completo) f->Color = coloreSalvato;
            break;
        default: break;
        }
        if (resto.empty()) break;
        px += larghezza;
    }
    f->Name = nomeSalvato;
}
} // namespace

std::string GetFmt(const std::string& testo)
{
    std::string scelto;
    size_t migliore = std::string::npos;
    for (const char* m : kMarcatori) {
        const size_t p = testo.find(m);
        if (p != std::string::npos && (migliore == std::string::npos || p < migliore)) {
            migliore = p;
            scelto = m;
        }
    }
    return scelto;
}

std::string NewGetFmt(const std::string& testo)
{
    std::string scelto;
    size_t migliore = std::string::npos;
    for (int i = 0; i < 7; ++i) {
        const size_t p = testo.find(kGraffe[i]);
        if (p != std::string::npos && (migliore == std::string::npos || p < migliore)) {
            migliore = p;
            scelto = kGraffeMarcatori[i];
        }
    }
    return scelto;
}

void Testo(VS_Dxf* d, int x, int y, const std::string& testo, int box)
{
    if (d == nullptr || d->canvas == nullptr) return;
    TestoMarcato(Scrittore{d, d->canvas, box}, d->canvas, x, y, testo, true);
}

void Testo(VS_Dxf* d, cPointR p, const std::string& testo, int box)
{
    Testo(d, static_cast<int>(p.x), static_cast<int>(p.y), testo, box);
}

void SetTesto(TCanvas* c, int x, int y, const std::string& testo)
{
    if (c == nullptr) return;
    TestoMarcato(Scrittore{nullptr, c, 0}, c, x, y, testo, false);
}

// ---------------------------------------------------------------------------------------------
// Colours

void GetIntRGB(TColor c, int& r, int& g, int& b)
{
    r = c & 0xFF;
    g = (c >> 8) & 0xFF;
    b = (c >> 16) & 0xFF;
}

TColor GetColor(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

void GetDeltaRGB(TColor a, TColor b, int& dr, int& dg, int& db)
{
    int ra, ga, ba, rb, gb, bb;
    GetIntRGB(a, ra, ga, ba);
    GetIntRGB(b, rb, gb, bb);
    dr = rb - ra;
    dg = gb - ga;
    db = bb - ba;
}

namespace {
int HueToRGBInt(int basso, int alto, int tinta)
{
    if (tinta > 240) tinta -= 240;
    if (tinta < 0) tinta += 240;
    if (tinta < 40) return basso + ((alto - basso) * tinta + 20) / 40;
    if (tinta < 120) return alto;
    if (tinta < 160) return basso + ((alto - basso) * (160 - tinta) + 20) / 40;
    return basso;
}
} // namespace

unsigned short HueToRGB(unsigned short basso, unsigned short alto, unsigned short tinta)
{
    return static_cast<unsigned short>(HueToRGBInt(basso, alto, tinta));
}

TColor HLStoRGB(unsigned short tinta, unsigned short luce, unsigned short saturazione)
{
    const int h = tinta, l = luce, s = saturazione;
    if (s == 0) {
        const int grigio = l * 255 / 240;
        return GetColor(grigio, grigio, grigio);
    }
    const int m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
    const int m1 = 2 * l - m2;
    const int r = (HueToRGBInt(m1, m2, h + 80) * 255 + 120) / 240;
    const int g = (HueToRGBInt(m1, m2, h) * 255 + 120) / 240;
    const int b = (HueToRGBInt(m1, m2, h - 80) * 255 + 120) / 240;
    return GetColor(r, g, b);
}

void RGBtoHLS(TColor c, int& tinta, int& luce, int& saturazione)
{
    int ri, gi, bi;
    GetIntRGB(c, ri, gi, bi);
    const double r = ri / 255.0, g = gi / 255.0, b = bi / 255.0;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double l = (mx + mn) * 0.5;
    if (std::fabs(mx - mn) < 1e-10) {
        luce = roundint(l * 240, 1.0);
        tinta = 0;
        saturazione = 0;
        return;
    }
    const double d = mx - mn;
    const double s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    const double dR = ((mx - r) / 6 + d / 2) / d;
    const double dG = ((mx - g) / 6 + d / 2) / d;
    const double dB = ((mx - b) / 6 + d / 2) / d;
    double h = 0;
    if (std::fabs(r - mx) < 1e-8) h = dB - dG;
    if (std::fabs(g - mx) < 1e-8) h = 1.0 / 3.0 + dR - dB;
    if (std::fabs(b - mx) < 1e-8) h = 2.0 / 3.0 + dG - dR;
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    tinta = roundint(h * 240, 1.0);
    saturazione = roundint(s * 240, 1.0);
    luce = roundint(l * 240, 1.0);
}
