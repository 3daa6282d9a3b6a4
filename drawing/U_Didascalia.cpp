#include "drawing/U_Didascalia.h"

#include "drawing/U_FontDisegno.h"
#include "platform/U_BinIO.h"
#include "platform/U_Testo.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Numerici.h"
#include "platform/U_FormatoNumeri.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include <cstring>

std::string DIDASCALIA::TestoUtf8() const
{
    return Cp1252ToUtf8(std::string(Testo, strnlen(Testo, kTesto)));
}

void DIDASCALIA::SetTestoUtf8(const std::string& utf8)
{
    std::string s = Utf8ToCp1252(utf8);
    if (s.size() > static_cast<size_t>(kMaxTesto)) s.resize(kMaxTesto);
    std::memcpy(Testo, s.data(), s.size());
    Testo[s.size()] = '\0';
}

void DIDASCALIA::Scrivi(BinWriter& w) const
{
    w.Raw(Testo, kTesto);
    ScriviLogFont(w, Font);
    w.I32(Colore);
    w.F64(Cornice.Left);
    w.F64(Cornice.Top);
    w.F64(Cornice.Right);
    w.F64(Cornice.Bottom);
    w.I32(Cornice.Angle);
    w.Raw(Cornice.Riempimento, sizeof Cornice.Riempimento);
    w.F64(Cornice.TopLeft.x);
    w.F64(Cornice.TopLeft.y);
    w.F64(Cornice.BottomRight.x);
    w.F64(Cornice.BottomRight.y);
    w.I32(Vista);
    w.I32(Visibile);
    w.I32(Angolo);
    w.I32(Indice);
}

bool DIDASCALIA::Leggi(BinReader& r)
{
    DIDASCALIA d;
    CorniceDidascalia& c = d.Cornice;
    if (!r.Raw(d.Testo, kTesto) || !LeggiLogFont(r, d.Font) || !r.I32(d.Colore) ||
        !r.F64(c.Left) || !r.F64(c.Top) || !r.F64(c.Right) || !r.F64(c.Bottom) ||
        !r.I32(c.Angle) || !r.Raw(c.Riempimento, sizeof c.Riempimento) ||
        !r.F64(c.TopLeft.x) || !r.F64(c.TopLeft.y) || !r.F64(c.BottomRight.x) ||
        !r.F64(c.BottomRight.y) || !r.I32(d.Vista) || !r.I32(d.Visibile) || !r.I32(d.Angolo) ||
        !r.I32(d.Indice))
        return false;
    *this = d;
    return true;
}

namespace {

// Position of the first occurrence of what in s, case-insensitive or not; npos when none.
size_t Trova(const std::string& s, const std::string& what, bool nocase)
{
    if (!nocase) return s.find(what);
    auto basso = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string a(s.size(), '\0'), b(what.size(), '\0');
    std::transform(s.begin(), s.end(), a.begin(), basso);
    std::transform(what.begin(), what.end(), b.begin(), basso);
    return a.find(b);
}

bool Sostituisci(std::string& s, const std::string& what, const std::string& con, bool nocase)
{
    const size_t p = Trova(s, what, nocase);
    if (p == std::string::npos) return false;
    s.replace(p, what.size(), con);
    return true;
}

std::string Intero(int v) { return std::to_string(v); }

} // namespace

std::string TestoScala(double scala, char separatore)
{
    const int r = roundint(scala, 1.0);
    if (std::fabs(r - scala) > 0.1) {
        char b[64];
        std::snprintf(b, sizeof b, "%.1f", scala);
        std::string t = b;
        for (char& c : t)
            if (c == '.') c = separatore;
        return t;
    }
    return std::to_string(r);
}

std::string DIDASCALIA::GetTesto(int valore, double scala, int palo, int plinto) const
{
    std::string s(Testo, strnlen(Testo, kTesto));
    const std::string scalaTesto = "1:" + TestoScala(scala, DecimalSeparator());
    // Every pass replaces at most one occurrence of each placeholder; passes go on while a
    // "_SCALA" is found (each pass removes one, so they end).
    for (;;) {
        if (!Sostituisci(s, "_COMB", Intero(valore), true)) Sostituisci(s, "_FASE", Intero(valore), true);
        if (palo != -1) Sostituisci(s, "_PALO", Intero(palo), false);
        if (plinto != -1) Sostituisci(s, "_PLINTO", Intero(plinto), false);
        if (!Sostituisci(s, "_SCALA", scalaTesto, true)) break;
    }
    return s;
}

void DIDASCALIA::GetTesto(int valore, char* buffer, int size, double scala, int palo, int plinto) const
{
    if (buffer == nullptr || size <= 0) return;
    const std::string s = GetTesto(valore, scala, palo, plinto);
    const size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
}

void ScriviDidascalie(VS_Dxf* d, Lista<DIDASCALIA>& lista, int vista, int valore, const double* scala, int indice,
                      int palo, int plinto, int modoIndice)
{
    if (lista.count == 0 || d == nullptr || d->canvas == nullptr) return;
    TCanvas* c = d->canvas;
    const int allinea = c->SetTextAlign(TA_LEFT | TA_TOP);
    const TFont fontPrima = *c->Font;
    const TBrush pennelloPrima = *c->Brush;
    for (int i = 0; i < lista.count; ++i) {
        DIDASCALIA& D = lista[i];
        if (D.Vista != vista || !D.Visibile) continue;
        if (modoIndice == 0) {
            if (indice != -1 && D.Indice != indice) continue;
        } else if (D.Indice != -1 && D.Indice != indice) {
            continue;
        }
        const std::unique_ptr<TFont> f = CreaFont(&D.Font, D.Colore);
        VSSetFont(c, -10 * D.Angolo, f.get());
        c->Brush->Style = bsClear;
        const std::string t = Cp1252ToUtf8(D.GetTesto(valore, scala ? *scala : 100.0, palo, plinto));
        const int x = static_cast<int>(D.Cornice.Left), y = static_cast<int>(D.Cornice.Top);
        Testo(d, x, y, t, 0);
        const TSize ext = c->TextExtent(t);
        CorniceDidascalia& k = D.Cornice;
        k.Right = k.Left + ext.cx;
        k.Bottom = k.Top - ext.cy;
        k.TopLeft = cPointR(k.Left, k.Top);
        k.BottomRight = cPointR(k.Right, k.Bottom);
    }
    *c->Font = fontPrima;
    *c->Brush = pennelloPrima;
    c->SetTextAlign(allinea);
}

int GetDidascalia(TPoint p, int vista, const Lista<DIDASCALIA>& lista, int indice, int modoIndice)
{
    for (int i = 0; i < lista.count; ++i) {
        const DIDASCALIA& D = lista[i];
        if (D.Vista != vista) continue;
        if (modoIndice == 0 ? D.Indice != indice : (D.Indice != -1 && D.Indice != indice)) continue;
        const CorniceDidascalia& k = D.Cornice;
        const double xmin = std::min(k.Left, k.Right), xmax = std::max(k.Left, k.Right);
        const double ymin = std::min(k.Top, k.Bottom), ymax = std::max(k.Top, k.Bottom);
        if (p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax) return i;
    }
    return -1;
}
