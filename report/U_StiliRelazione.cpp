/*
 * Holds the report's paragraph styles in the global opzF. It covers factory defaults from a fixed
 * table, filling in missing fonts, and a binary record of the styles. The record holds a style
 * count, then each style's alignment, colours, font and prefix, then the column format.
 * ReadFromFile validates the whole record into a copy before replacing anything.
 */
#include "report/U_StiliRelazione.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_FontDisegno.h"
#include "platform/U_BinIO.h"

cOpzFormato opzF;

namespace {

struct Predefinito {
    int punti;
    int effetti;
    TColor testo;
    TColor sfondo;
};

// Red goes in the low byte and blue in the third: Rgb(128, 128, 0) is 128 + 128·256 = 32896.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr TColor kBianco = Rgb(255, 255, 255);
constexpr TColor kAzzurro = Rgb(185, 225, 255);

constexpr Predefinito kPredefiniti[kNumeroStili] = {
    {10, fsBold, 0, kBianco},      {10, fsUnderline, 0, kBianco}, {10, fsItalic, 0, kBianco},
    {9, fsBold, 0, kBianco},       {9, fsUnderline, 0, kBianco},  {9, fsItalic, 0, kBianco},
    {8, fsBold, 0, kBianco},       {8, fsUnderline, 0, kBianco},  {8, fsItalic, 0, kBianco},
    {8, 0, 0, kBianco},            {8, 0, 0, kBianco},            {8, 0, 0, kBianco},
    {8, 0, Rgb(255, 0, 0), kBianco},   {8, 0, Rgb(128, 128, 0), kBianco},
    {8, 0, 0, kBianco},            {6, 0, 0, kBianco},
    {6, fsBold, 0, kAzzurro},      {6, fsItalic, 0, kAzzurro},    {6, 0, 0, kBianco},
    {6, 0, Rgb(255, 0, 0), Rgb(200, 200, 200)},
};

} // namespace

// The caller's font is overwritten with each style's size and effects before the font is captured,
// so one TFont serves every style. With no font, only the colours change.
void cStileParagrafo::Init(TFont* font, int punti, int effetti, TColor testo, TColor sfondo)
{
    if (font != nullptr) {
        font->SetSize(punti);
        font->Style = effetti;
        Font = CreaLogFont(font, 0);
    }
    ColoreTesto = testo;
    ColoreSfondo = sfondo;
}

cOpzFormato::cOpzFormato()
{
    for (cStileParagrafo& s : Stili) s.ColoreSfondo = 0;
}

void cOpzFormato::Init(TFont* font)
{
    for (int k = 0; k < kNumeroStili; ++k) {
        const Predefinito& p = kPredefiniti[k];
        Stili[k].Init(font, p.punti, p.effetti, p.testo, p.sfondo);
    }
}

TFont FontDialoghi()
{
    TFont font;
    font.Name = "Tahoma";
    font.Charset = 0;  // the Western character set
    font.SetSize(8);
    return font;
}

void cOpzFormato::InitPredefinito()
{
    TFont font = FontDialoghi();
    Init(&font);
}

void cOpzFormato::CompletaFont(const TFont& font)
{
    for (int k : kStiliConFont)
        if (!Stili[k].Impostato()) Stili[k].Font = CreaLogFont(&font, 0);
}

bool cOpzFormato::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    w.I32(kNumeroStili);
    for (const cStileParagrafo& s : Stili) {
        w.I32(s.Allineamento);
        w.U32(static_cast<uint32_t>(s.ColoreTesto));
        w.U32(static_cast<uint32_t>(s.ColoreSfondo));
        ScriviLogFont(w, s.Font);
        // At most kPrefissoBytes - 1 characters go into the fixed field, leaving room for a
        // terminator.
        w.Text(s.Prefisso.substr(0, kPrefissoBytes - 1), kPrefissoBytes);
    }
    w.I32(FormatoColonne);
    return w.Ok();
}

namespace {

// A stored height the report can write: a character height of 1 to kPuntiMassimi points.
bool AltezzaValida(int32_t altezza)
{
    TFont massimo;
    massimo.SetSize(kPuntiMassimi);
    // Heights are negative character heights. The largest point size gives the lower bound, so
    // valid values run from massimo.Height to -1.
    return altezza < 0 && altezza >= massimo.Height;
}

} // namespace

bool cOpzFormato::ReadFromFile(FILE* f)
{
    BinReader r(f);
    // Everything is read into a copy, so a short, foreign or out-of-range record leaves the
    // current styles unchanged.
    cOpzFormato letto;
    bool ok = r.Left() >= kRecordStiliBytes;
    int32_t n = 0;
    ok = ok && r.I32(n) && n == kNumeroStili;
    for (int k = 0; ok && k < kNumeroStili; ++k) {
        cStileParagrafo& s = letto.Stili[k];
        uint32_t testo = 0, sfondo = 0;
        ok = r.I32(s.Allineamento) && s.Allineamento >= 0 && s.Allineamento <= 3 && r.U32(testo) &&
             r.U32(sfondo) && LeggiLogFont(r, s.Font) && AltezzaValida(s.Font.lfHeight) &&
             r.Text(s.Prefisso, kPrefissoBytes);
        s.ColoreTesto = static_cast<TColor>(testo);
        s.ColoreSfondo = static_cast<TColor>(sfondo);
        // Forces a terminator on the face name, whatever the file held.
        s.Font.lfFaceName[sizeof s.Font.lfFaceName - 1] = '\0';
    }
    ok = ok && r.I32(letto.FormatoColonne) && (letto.FormatoColonne == 0 || letto.FormatoColonne == 1);
    if (!ok) return false;
    *this = letto;
    return true;
}
