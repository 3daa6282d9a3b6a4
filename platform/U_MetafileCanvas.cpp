#include "platform/U_MetafileCanvas.h"

#include "platform/U_File.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Record functions of the metafile format.
enum : uint16_t {
    META_EOF = 0x0000,
    META_SETBKCOLOR = 0x0201,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETTEXTALIGN = 0x012E,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_ARC = 0x0817,
};

int16_t Corto(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int16_t>(std::clamp(std::lround(v), -32767L, 32767L));
}

void Parola(std::vector<uint8_t>& b, uint16_t w)
{
    b.push_back(static_cast<uint8_t>(w & 0xFF));
    b.push_back(static_cast<uint8_t>(w >> 8));
}

void Doppia(std::vector<uint8_t>& b, uint32_t w)
{
    Parola(b, static_cast<uint16_t>(w & 0xFFFF));
    Parola(b, static_cast<uint16_t>(w >> 16));
}

uint32_t Colore(TColor c) { return static_cast<uint32_t>(c) & 0x00FFFFFFu; }

} // namespace

TMetafileCanvas::TMetafileCanvas(int larghezza, int altezza, TCanvas* misuratore)
    : larghezza_(std::clamp(larghezza, 1, 32767)), altezza_(std::clamp(altezza, 1, 32767)), misuratore_(misuratore)
{
    Record(META_SETMAPMODE, {static_cast<int16_t>(MM_ANISOTROPIC)});
    Record(META_SETWINDOWORG, {0, 0});
    Record(META_SETWINDOWEXT, {static_cast<int16_t>(altezza_), static_cast<int16_t>(larghezza_)});
    Record(META_SETPOLYFILLMODE, {1}); // alternate
}

void TMetafileCanvas::Record(uint16_t funzione, const std::vector<int16_t>& parametri)
{
    const uint32_t size = 3 + static_cast<uint32_t>(parametri.size());
    parole_.push_back(static_cast<uint16_t>(size & 0xFFFF));
    parole_.push_back(static_cast<uint16_t>(size >> 16));
    parole_.push_back(funzione);
    for (int16_t p : parametri) parole_.push_back(static_cast<uint16_t>(p));
    maxRecord_ = std::max(maxRecord_, size);
}

void TMetafileCanvas::RecordByte(uint16_t funzione, const std::vector<uint8_t>& parametri)
{
    std::vector<int16_t> w((parametri.size() + 1) / 2, 0);
    for (size_t i = 0; i < parametri.size(); ++i)
        w[i / 2] = static_cast<int16_t>(static_cast<uint16_t>(w[i / 2]) | (parametri[i] << (8 * (i % 2))));
    Record(funzione, w);
}

int TMetafileCanvas::NuovoOggetto()
{
    for (int i = 0; i < static_cast<int>(oggetti_.size()); ++i)
        if (!oggetti_[static_cast<size_t>(i)]) {
            oggetti_[static_cast<size_t>(i)] = true;
            nOggetti_ = std::max(nOggetti_, i + 1);
            return i;
        }
    return -1;
}

void TMetafileCanvas::Seleziona(int& attuale, int nuovo)
{
    Record(META_SELECTOBJECT, {static_cast<int16_t>(nuovo)});
    if (attuale >= 0) {
        Record(META_DELETEOBJECT, {static_cast<int16_t>(attuale)});
        oggetti_[static_cast<size_t>(attuale)] = false;
    }
    attuale = nuovo;
}

void TMetafileCanvas::PreparaPenna()
{
    if (stato_.conPenna && stato_.pen == *Pen) return;
    const int slot = NuovoOggetto();
    if (slot < 0) return;
    const int w = Pen->Width <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(Pen->Width * std::fabs(ScaleX()))));
    const uint32_t c = Colore(Pen->Color);
    Record(META_CREATEPENINDIRECT, {static_cast<int16_t>(Pen->Style), static_cast<int16_t>(std::min(w, 32767)), 0,
                                    static_cast<int16_t>(c & 0xFFFF), static_cast<int16_t>(c >> 16)});
    Seleziona(penna_, slot);
    stato_.pen = *Pen;
    stato_.conPenna = true;
}

void TMetafileCanvas::PreparaPennello()
{
    if (stato_.conPennello && stato_.brush == *Brush) return;
    const int slot = NuovoOggetto();
    if (slot < 0) return;
    int16_t stile = 0, tratteggio = 0;
    switch (Brush->Style) {
    case bsSolid: stile = 0; break;
    case bsClear: stile = 1; break;
    default:
        stile = 2;
        tratteggio = static_cast<int16_t>(Brush->Style - bsHorizontal);
        break;
    }
    const uint32_t c = Colore(Brush->Color);
    Record(META_CREATEBRUSHINDIRECT,
           {stile, static_cast<int16_t>(c & 0xFFFF), static_cast<int16_t>(c >> 16), tratteggio});
    Seleziona(pennello_, slot);
    stato_.brush = *Brush;
    stato_.conPennello = true;
}

void TMetafileCanvas::PreparaFont()
{
    if (!(stato_.conFont && stato_.font == *Font)) {
        const int slot = NuovoOggetto();
        if (slot < 0) return;
        std::vector<uint8_t> b;
        const double h = Font->Height * std::fabs(ScaleY());
        Parola(b, static_cast<uint16_t>(Corto(h == 0.0 ? 0.0 : (h < 0 ? std::min(h, -1.0) : std::max(h, 1.0)))));
        Parola(b, 0);
        Parola(b, static_cast<uint16_t>(Font->Escapement));
        Parola(b, static_cast<uint16_t>(Font->Escapement));
        Parola(b, Font->Bold() ? 700 : 400);
        b.push_back((Font->Style & fsItalic) ? 1 : 0);
        b.push_back((Font->Style & fsUnderline) ? 1 : 0);
        b.push_back((Font->Style & fsStrikeOut) ? 1 : 0);
        b.push_back(Font->Charset == 2 ? 2 : 0);
        b.push_back(0); // output precision
        b.push_back(0); // clip precision
        b.push_back(0); // quality
        b.push_back(0); // pitch and family
        std::string nome = Utf8ToCp1252(Font->Name);
        if (nome.size() > 31) nome.resize(31);
        for (char ch : nome) b.push_back(static_cast<uint8_t>(ch));
        b.push_back(0);
        RecordByte(META_CREATEFONTINDIRECT, b);
        Seleziona(font_, slot);
        stato_.font = *Font;
        stato_.conFont = true;
    }
    if (coloreTesto_ != Font->Color) {
        const uint32_t c = Colore(Font->Color);
        Record(META_SETTEXTCOLOR, {static_cast<int16_t>(c & 0xFFFF), static_cast<int16_t>(c >> 16)});
        coloreTesto_ = Font->Color;
    }
    if (align_ != GetTextAlign()) {
        Record(META_SETTEXTALIGN, {static_cast<int16_t>(GetTextAlign())});
        align_ = GetTextAlign();
    }
}

void TMetafileCanvas::PreparaStato()
{
    if (bkMode_ != GetBkMode()) {
        Record(META_SETBKMODE, {static_cast<int16_t>(GetBkMode())});
        bkMode_ = GetBkMode();
    }
    if (coloreSfondo_ != GetBkColor()) {
        const uint32_t c = Colore(GetBkColor());
        Record(META_SETBKCOLOR, {static_cast<int16_t>(c & 0xFFFF), static_cast<int16_t>(c >> 16)});
        coloreSfondo_ = GetBkColor();
    }
    if (rop_ != GetROP2()) {
        Record(META_SETROP2, {static_cast<int16_t>(GetROP2())});
        rop_ = GetROP2();
    }
}

int16_t TMetafileCanvas::X(int x, int y) const
{
    double dx = 0, dy = 0;
    LPtoDPf(x, y, dx, dy);
    return Corto(dx);
}

int16_t TMetafileCanvas::Y(int x, int y) const
{
    double dx = 0, dy = 0;
    LPtoDPf(x, y, dx, dy);
    return Corto(dy);
}

void TMetafileCanvas::Punti(const TPoint* pts, int count, std::vector<int16_t>& out) const
{
    out.push_back(static_cast<int16_t>(count));
    for (int i = 0; i < count; ++i) {
        out.push_back(X(pts[i].x, pts[i].y));
        out.push_back(Y(pts[i].x, pts[i].y));
    }
}

void TMetafileCanvas::LineTo(int x, int y)
{
    PreparaStato();
    PreparaPenna();
    Record(META_MOVETO, {Y(penPos_.x, penPos_.y), X(penPos_.x, penPos_.y)});
    Record(META_LINETO, {Y(x, y), X(x, y)});
    penPos_ = {x, y};
}

void TMetafileCanvas::Polyline(const TPoint* pts, int count)
{
    if (pts == nullptr || count < 2) return;
    PreparaStato();
    PreparaPenna();
    for (int i = 0; i < count; i += 16000) {
        const int n = std::min(count - i, 16001);
        std::vector<int16_t> p;
        Punti(pts + i, n, p);
        Record(META_POLYLINE, p);
        if (n < 16001) break;
    }
}

void TMetafileCanvas::Polygon(const TPoint* pts, int count)
{
    if (pts == nullptr || count < 2) return;
    PreparaStato();
    PreparaPenna();
    PreparaPennello();
    std::vector<int16_t> p;
    Punti(pts, std::min(count, 16000), p);
    Record(META_POLYGON, p);
}

void TMetafileCanvas::PolyBezier(const TPoint* pts, int count)
{
    // Flattened: every cubic piece as 16 chords.
    if (pts == nullptr || count < 4) return;
    std::vector<TPoint> linea{pts[0]};
    for (int i = 0; i + 3 < count; i += 3) {
        for (int k = 1; k <= 16; ++k) {
            const double t = k / 16.0, u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            linea.push_back({static_cast<int32_t>(std::lround(a * pts[i].x + b * pts[i + 1].x + c * pts[i + 2].x +
                                                              d * pts[i + 3].x)),
                             static_cast<int32_t>(std::lround(a * pts[i].y + b * pts[i + 1].y + c * pts[i + 2].y +
                                                              d * pts[i + 3].y))});
        }
    }
    Polyline(linea.data(), static_cast<int>(linea.size()));
}

void TMetafileCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    PreparaStato();
    PreparaPenna();
    PreparaPennello();
    const int16_t a = X(x1, y1), b = Y(x1, y1), c = X(x2, y2), d = Y(x2, y2);
    Record(META_RECTANGLE, {std::max(b, d), std::max(a, c), std::min(b, d), std::min(a, c)});
}

void TMetafileCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    PreparaStato();
    PreparaPenna();
    PreparaPennello();
    const int16_t a = X(x1, y1), b = Y(x1, y1), c = X(x2, y2), d = Y(x2, y2);
    Record(META_ELLIPSE, {std::max(b, d), std::max(a, c), std::min(b, d), std::min(a, c)});
}

void TMetafileCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    PreparaStato();
    PreparaPenna();
    const int16_t a = X(x1, y1), b = Y(x1, y1), c = X(x2, y2), d = Y(x2, y2);
    Record(META_ARC, {Y(x4, y4), X(x4, y4), Y(x3, y3), X(x3, y3), std::max(b, d), std::max(a, c), std::min(b, d),
                      std::min(a, c)});
}

void TMetafileCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty()) return;
    PreparaStato();
    PreparaFont();
    std::string s = Utf8ToCp1252(text);
    if (s.size() > 4000) s.resize(4000);
    std::vector<uint8_t> b;
    Parola(b, static_cast<uint16_t>(s.size()));
    for (char ch : s) b.push_back(static_cast<uint8_t>(ch));
    if (s.size() % 2) b.push_back(0);
    Parola(b, static_cast<uint16_t>(Y(x, y)));
    Parola(b, static_cast<uint16_t>(X(x, y)));
    RecordByte(META_TEXTOUT, b);
}

TSize TMetafileCanvas::TextExtent(const std::string& text)
{
    if (misuratore_ != nullptr) {
        *misuratore_->Font = *Font;
        return misuratore_->TextExtent(text);
    }
    // An estimate: half the character height per character.
    const int h = std::abs(Font->Height);
    return {static_cast<int32_t>(h * static_cast<int>(text.size()) / 2), h};
}

int TMetafileCanvas::GetDeviceCaps(int index) const
{
    switch (index) {
    case HORZRES: return larghezza_;
    case VERTRES: return altezza_;
    case HORZSIZE: return larghezza_ * 254 / 960;
    case VERTSIZE: return altezza_ * 254 / 960;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case NUMCOLORS: return -1;
    default: return TCanvas::GetDeviceCaps(index);
    }
}

std::vector<uint8_t> TMetafileCanvas::Dati() const
{
    std::vector<uint8_t> b;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    std::vector<uint16_t> h = {0xCDD7, 0x9AC6, 0, 0, 0, static_cast<uint16_t>(larghezza_),
                               static_cast<uint16_t>(altezza_), 96, 0, 0};
    uint16_t somma = 0;
    for (uint16_t w : h) somma ^= w;
    for (uint16_t w : h) Parola(b, w);
    Parola(b, somma);
    // Metafile header: memory metafile, 9 words, version 3.0, size in words, objects, largest
    // record, no parameters.
    const uint32_t parole = 9 + static_cast<uint32_t>(parole_.size()) + 3;
    Parola(b, 1);
    Parola(b, 9);
    Parola(b, 0x0300);
    Doppia(b, parole);
    Parola(b, static_cast<uint16_t>(std::max(nOggetti_, 1)));
    Doppia(b, maxRecord_);
    Parola(b, 0);
    for (uint16_t w : parole_) Parola(b, w);
    Doppia(b, 3);
    Parola(b, META_EOF);
    return b;
}

bool TMetafileCanvas::Salva(const std::string& file) const
{
    const std::vector<uint8_t> d = Dati();
    return SalvaSicuro(file, [&](FILE* f) { return std::fwrite(d.data(), 1, d.size(), f) == d.size(); });
}
