#include "drawing/U_Didascalia.h"

#include "drawing/U_FontDisegno.h"
#include "platform/U_BinIO.h"
#include "platform/U_Testo.h"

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
