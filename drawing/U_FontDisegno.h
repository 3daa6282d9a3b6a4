#pragma once
// Drawing fonts: a text font and a dimension font with their colours, one record per view of
// the result drawings and per phase of the graphic input window. The project keeps a table of
// 25 records (OpzFont) and stores it as one block of 3200 bytes.

#include "platform/U_Canvas.h"

#include <cstdint>

class BinReader;
class BinWriter;

struct FONT_DISEGNO {
    LOGFONTA Testo;            // text font
    LOGFONTA Quote;            // dimension font
    int32_t ColoreTesto = 0;   // 0x00BBGGRR
    int32_t ColoreQuote = 0;

    // A record whose text-font height is 0 counts as unset (likewise the dimension font).
    bool TestoImpostato() const { return Testo.lfHeight != 0; }
    bool QuoteImpostato() const { return Quote.lfHeight != 0; }

    // 128 bytes: the two 60-byte font records, then the two colours.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
};

inline constexpr int kFontDisegnoBytes = 128;
inline constexpr int kNumeroFontDisegno = 25;

// The platform's logical-font record, 60 bytes, every byte kept (the face name whole).
void ScriviLogFont(BinWriter& w, const LOGFONTA& lf);
[[nodiscard]] bool LeggiLogFont(BinReader& r, LOGFONTA& lf);
