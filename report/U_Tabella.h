#pragma once
// Bordered RTF tables in the report: a heading row, a row of units and data rows, each given as
// one text with the cells separated by "#" (or as a list of cells). Widths in millimetres,
// alignments by letters; shading and borders come from the table paragraph styles. Rows are
// written without line breaks. Invalid calls are reported through VSDiagnostic and write
// nothing.

#include "platform/U_Canvas.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

inline constexpr int kMaxColonne = 32;

class TABLE {
public:
    std::vector<int> Larghezze;                   // column widths in twips
    int NCol = 0;                                 // 1 to 32, 0 when no columns are set
    std::string AllTestata;                       // L C R J per column: heading and unit rows
    std::string AllCorpo = std::string(32, 'L');  // per column: data rows
    std::string AllVerticale = std::string(32, 'T');  // T C B per column: all rows
    std::string Font, Bold, Italic, Underline;    // stored only
    int Allineamento = 0;                         // rows: -1 left, 0 centred, 1 right
    int Plain = 0;                                // not 0: every row in the body-text style
    int Posizione = 0;                            // left offset of the rows, twips
    int MargineSx = 57;                           // cell margins, twips
    int MargineDx = 57;

    explicit TABLE(int plain = 0) : Plain(plain) {}
    void Delete();

    // n equal columns of 170 / n whole millimetres; each letter text given (null keeps the
    // current one) must have exactly n letters. False, with nothing changed, otherwise.
    bool SetCols(int n, const char* testata, const char* corpo, const char* verticale = nullptr);
    // Widths in millimetres of the first columns; after SetCols, at most one per column.
    bool SetDimCols(std::initializer_list<int> mm);
    void SetMarginiCelle(int sxMM, int dxMM);
    void SetPosition(int mm);
    void SetAllineamento(int a) { Allineamento = a; }
    // At most 32 letters each.
    bool SetOAllCells(const char* lettere);
    bool SetVAllCells(const char* lettere);
    void Setfont(const std::string& s) { Font = s; }
    void SetBold(const std::string& s) { Bold = s; }
    void SetItalic(const std::string& s) { Italic = s; }
    void SetUnderline(const std::string& s) { Underline = s; }
    void SetColorText(TColor) {}
    void SetColorBkg(FILE*, TColor) {}

    // One row; false (nothing written) when no columns are set or the cell count differs from
    // the column count.
    bool PrintHeading(FILE* f, const std::string& celle);
    bool PrintHeading(FILE* f, const std::vector<std::string>& celle);
    bool PrintUnitaMisura(FILE* f, const std::string& celle);
    bool PrintUnitaMisura(FILE* f, const std::vector<std::string>& celle);
    bool PrintRow(FILE* f, const std::string& celle);
    bool PrintRow(FILE* f, const std::vector<std::string>& celle);
    // Ends the table and frees the columns.
    void Close(FILE* f);

    // The text of one row (0 heading, 1 units, 2 data); empty when it cannot be written.
    std::string TestoRiga(int tipo, const std::vector<std::string>& celle) const;

private:
    bool Riga(FILE* f, int tipo, const std::vector<std::string>& celle);
};
