#include "drawing/U_FontDisegno.h"

#include "platform/U_BinIO.h"

void ScriviLogFont(BinWriter& w, const LOGFONTA& lf)
{
    w.I32(lf.lfHeight);
    w.I32(lf.lfWidth);
    w.I32(lf.lfEscapement);
    w.I32(lf.lfOrientation);
    w.I32(lf.lfWeight);
    w.U8(lf.lfItalic);
    w.U8(lf.lfUnderline);
    w.U8(lf.lfStrikeOut);
    w.U8(lf.lfCharSet);
    w.U8(lf.lfOutPrecision);
    w.U8(lf.lfClipPrecision);
    w.U8(lf.lfQuality);
    w.U8(lf.lfPitchAndFamily);
    w.Raw(lf.lfFaceName, sizeof lf.lfFaceName);
}

bool LeggiLogFont(BinReader& r, LOGFONTA& lf)
{
    LOGFONTA l;
    if (!r.I32(l.lfHeight) || !r.I32(l.lfWidth) || !r.I32(l.lfEscapement) ||
        !r.I32(l.lfOrientation) || !r.I32(l.lfWeight) || !r.U8(l.lfItalic) ||
        !r.U8(l.lfUnderline) || !r.U8(l.lfStrikeOut) || !r.U8(l.lfCharSet) ||
        !r.U8(l.lfOutPrecision) || !r.U8(l.lfClipPrecision) || !r.U8(l.lfQuality) ||
        !r.U8(l.lfPitchAndFamily) || !r.Raw(l.lfFaceName, sizeof l.lfFaceName))
        return false;
    lf = l;
    return true;
}

void FONT_DISEGNO::Scrivi(BinWriter& w) const
{
    ScriviLogFont(w, Testo);
    ScriviLogFont(w, Quote);
    w.I32(ColoreTesto);
    w.I32(ColoreQuote);
}

bool FONT_DISEGNO::Leggi(BinReader& r)
{
    FONT_DISEGNO f;
    if (!LeggiLogFont(r, f.Testo) || !LeggiLogFont(r, f.Quote) || !r.I32(f.ColoreTesto) ||
        !r.I32(f.ColoreQuote))
        return false;
    *this = f;
    return true;
}
