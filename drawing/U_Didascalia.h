#pragma once
// Drawing captions: a text with placeholders, its font and colour, its frame in the logical
// units of the drawing, and the view it belongs to. The record is kept as stored (280 bytes):
// the text is a Windows-1252 character field whose bytes after the terminating zero are kept,
// and the four filler bytes of the frame are written back as they were read.

#include "geometry/U_PointR.h"
#include "platform/U_Canvas.h"

#include <cstdint>
#include <string>

class BinReader;
class BinWriter;

// The caption's frame, in the layout of the real-coordinate rectangle: the four edges, the
// rotation, four filler bytes, then the corners (min x, max y) and (max x, min y).
struct CorniceDidascalia {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
    int32_t Angle = 0;
    uint8_t Riempimento[4] = {0, 0, 0, 0};  // no meaning; kept as read
    cPointR TopLeft;
    cPointR BottomRight;
};

struct DIDASCALIA {
    static constexpr int kTesto = 128;    // bytes of the text field
    static constexpr int kMaxTesto = 126; // characters that may be typed

    char Testo[kTesto] = {};  // Windows-1252, zero-terminated
    LOGFONTA Font;
    int32_t Colore = 0;
    CorniceDidascalia Cornice;
    int32_t Vista = -1;       // view or input phase the caption belongs to
    int32_t Visibile = 1;     // 1 drawn, 0 not drawn
    int32_t Angolo = 0;       // rotation in degrees, -360 to 360
    int32_t Indice = 0;       // sub-index of the selection filters; -1 any

    // The text up to its terminating zero, in UTF-8.
    std::string TestoUtf8() const;
    // Replaces the text (at most 126 characters); the bytes after the new terminating zero
    // stay as they were, as in a character field edited in place.
    void SetTestoUtf8(const std::string& utf8);

    // 280 bytes.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
};

inline constexpr int kDidascaliaBytes = 280;
