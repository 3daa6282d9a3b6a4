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

    // The text with its placeholders expanded: "_COMB" (or, without one, "_FASE") by the
    // value, "_PALO" by the pile unless it is -1, "_PLINTO" by the plinth unless it is -1, and
    // "_SCALA" by "1:" and the scale; one occurrence of each per pass, passes repeated while a
    // "_SCALA" was found. The result is Windows-1252 as the text.
    std::string GetTesto(int valore, double scala, int palo, int plinto) const;
    // The same into a buffer of size bytes (at least 1), zero-terminated and cut to fit.
    void GetTesto(int valore, char* buffer, int size, double scala, int palo, int plinto) const;

    // 280 bytes.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
};

inline constexpr int kDidascaliaBytes = 280;

class VS_Dxf;
template <typename T> class Lista;

// Draws the visible captions of a view that pass the index filter (indexMode 0: index -1
// accepts all, another only that index; otherwise captions with index -1 or that index), each
// in its font turned by its angle, at (Left, Top), also to DXF; the frame is reset to the
// measured text. scala: the page layout's scale (null: 100).
void ScriviDidascalie(VS_Dxf* d, Lista<DIDASCALIA>& lista, int vista, int valore, const double* scala, int indice,
                      int palo, int plinto, int modoIndice);
// The first caption of the view whose frame contains the point and whose index passes the
// filter (indexMode 0: exactly the index; otherwise -1 or the index); -1 when none.
int GetDidascalia(TPoint p, int vista, const Lista<DIDASCALIA>& lista, int indice, int modoIndice);
// The scale text of "_SCALA": an integer when within 0.1 of one, else one decimal with the
// decimal separator given.
std::string TestoScala(double scala, char separatore);
