#pragma once
// The report's paragraph styles: 20 styles, each a font with its effects, a text colour, a
// background colour and an alignment, kept in one global set (opzF) that the RTF writer turns
// into the document's font table, colour table and stylesheet, and that the settings file keeps.

#include "platform/U_Canvas.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Index of each style; style k is paragraph style k + 2 of the document's stylesheet.
enum StileFormato : int {
    sfTitolo01 = 0,   // level-0 headings, the word "Indice"
    sfTitolo02 = 1,   // level-1 headings
    sfTitolo03 = 2,   // level-2 headings
    sfTitolo04 = 3,   // level-3 headings; the document's default font
    sfTitolo05 = 4,
    sfTitolo06 = 5,
    sfTitolo07 = 6,
    sfTitolo08 = 7,
    sfTitolo09 = 8,
    sfTitolo10 = 9,
    sfTitolo11 = 10,
    sfTitolo12 = 11,
    sfTitolo13 = 12,
    sfStileNO = 13,           // headings of level -1
    sfCorpoTesto = 14,        // body text, running header, table-of-contents entries
    sfSimbologia = 15,        // symbol legends under the tables
    sfTestataTabella = 16,    // table heading rows
    sfUnitaTabella = 17,      // table rows of units
    sfCorpoTabella = 18,      // table data rows
    sfVerificheNonSoddisfatte = 19,  // failed checks; its background is the table border colour
};

inline constexpr int kNumeroStili = 20;
// The styles the format dialog gives a font button, in the order of its rows.
inline constexpr int kStiliConFont[] = {sfTitolo01,   sfTitolo02,       sfTitolo03,     sfSimbologia,
                                        sfCorpoTesto, sfTestataTabella, sfUnitaTabella, sfCorpoTabella,
                                        sfVerificheNonSoddisfatte};
// Stored font heights are negative character heights; a size above this many points is no
// font a report can use.
inline constexpr int kPuntiMassimi = 1638;
// Bytes of one stored style and of the whole record (count, 20 styles, column format).
inline constexpr int kStileBytes = 1096;
inline constexpr int kRecordStiliBytes = 4 + kNumeroStili * kStileBytes + 4;
// Room of the stored RTF prefix, terminator included.
inline constexpr int kPrefissoBytes = 1024;

class cStileParagrafo {
public:
    int32_t Allineamento = 0;        // 0 justified, 1 left, 2 centred, 3 right
    TColor ColoreTesto = clBlack;    // 0x00BBGGRR
    TColor ColoreSfondo = clWhite;
    LOGFONTA Font;                   // all zero: the style is not set up yet
    std::string Prefisso;            // RTF character prefix, rebuilt by each report

    // Gives the font the size and effects (the caller's font keeps them), takes its record
    // (angle 0) and stores the colours. Alignment and prefix stay.
    void Init(TFont* font, int punti, int effetti, TColor testo, TColor sfondo);
    bool Impostato() const { return Font.lfHeight != 0; }
};

class cOpzFormato {
public:
    int32_t N = kNumeroStili;
    cStileParagrafo Stili[kNumeroStili];
    int32_t FormatoColonne = 1;      // 0 "Tabulazioni", 1 "Tabelle" (stored only)

    cOpzFormato();

    // Every style gets its default size, effects and colours in the face and character set of
    // the given font; the font is left at 6 points without effects. Alignments and prefixes stay.
    void Init(TFont* font);
    // The defaults in the face of the dialogs' font (FontDialoghi).
    void InitPredefinito();
    // Each style with a font button that has no font yet (height 0) takes the record of the
    // given font (angle 0); its colours and alignment stay.
    void CompletaFont(const TFont& font);
    static int Index(StileFormato s) { return static_cast<int>(s); }
    cStileParagrafo& operator[](int k) { return Stili[k]; }
    const cStileParagrafo& operator[](int k) const { return Stili[k]; }

    // The settings-file record: int32 count (20), 20 styles of 1096 bytes (alignment, text
    // colour, background colour, 60-byte font record, 1024-byte prefix), int32 column format.
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    // Reads the record. A damaged record (count other than 20, fewer bytes than the whole
    // record, an alignment or column format out of range, a font of no positive size or of
    // more than kPuntiMassimi points) is refused: false, and the set is left as it was. Face
    // names and prefixes are always terminated.
    [[nodiscard]] bool ReadFromFile(FILE* f);
};

// The font of the report dialogs' font dialog: "Tahoma", Western character set, 8 points.
TFont FontDialoghi();

// The global set: 20 blank styles (no font) until the settings file or the defaults fill it.
extern cOpzFormato opzF;
