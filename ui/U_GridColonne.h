#pragma once
// Column descriptors of the table control and the cell values that travel between the table
// and its form. The table holds no data: values come from the form in the internal unit and
// are shown in the user's unit through the column's descriptor.

#include "platform/U_Canvas.h"
#include "ui/U_ControlliLegati.h"
#include "ui/U_TestoNumerico.h"
#include "ui/U_UnitaMisura.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// "No colour": the forced text colour is off.
inline constexpr TColor clNone = 0x1FFFFFFF;

// Cell kinds.
enum eColType : int { ctEdit = 0, ctCombo = 1, ctCheck = 2, ctButton = 3, ctMenu = 4 };
// Text alignment.
enum eTextAlign : int { taLeft = 0, taCenter = 1, taRight = 2 };

// A cell value: empty, a double, an int or a text (UTF-8).
class Variante {
public:
    Variante() = default;
    Variante(double v) : v_(v) {}
    Variante(int v) : v_(v) {}
    Variante(std::string v) : v_(std::move(v)) {}
    Variante(const char* v) : v_(std::string(v)) {}

    bool Vuoto() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsDouble() const { return std::holds_alternative<double>(v_); }
    bool IsInt() const { return std::holds_alternative<int>(v_); }
    bool IsTesto() const { return std::holds_alternative<std::string>(v_); }

    // The value as a number: a text is parsed with the system's separator or '.', and gives
    // nullopt when it is not a number; empty gives 0.
    std::optional<double> Numero() const;
    // The value as a double (0 when it is no number).
    double ComeDouble() const { return Numero().value_or(0.0); }
    // The value as an int: doubles truncate towards zero, saturating at the int range.
    int ComeInt() const;
    // The value as text: doubles in the general format with 15 digits.
    std::string ComeTesto() const;

    bool operator==(const Variante&) const = default;

private:
    std::variant<std::monostate, double, int, std::string> v_;
};

// Font description: an empty name keeps the grid's font.
struct cCarFont {
    std::string Name;
    int Size = 8;
    TColor Color = clBlack;
    uint8_t Style = 0;   // fsBold, fsItalic, fsUnderline, fsStrikeOut
};

struct TVSGridColumn {
    int kind = ctEdit;
    std::string header = "Col";
    std::string hint = "Hint";
    int width = 0;
    bool editable = true;
    bool hasHint = false;
    TColor textColor = clBlack;
    TColor background = clWhite;
    TColor forcedTextColor = clNone;
    // When set, replaces the background of the cells drawn after it (see SetDataCol).
    const TColor* cellBackground = nullptr;
    cCarFont headerFont;
    cCarFont textFont;
    int textAlign = taLeft;
    int headerAlign = taCenter;
    int visible = 1;
    int unit = UDIM;
    int valueType = TDOUBLE;  // TipoEdit; TFLOAT is shown as text and never written back
    TipoMsg tipomsg = 0;     // kinds of change announced when a cell changes
    double minimum = 0;
    double maximum = 100;
    int decimals = 2;        // display decimals after the unit adjustment
    int notifyTarget = NOTIFICA_MAIN;
    double unitFactor = 1.0;
    int exponent = 0;        // non-zero: exponent notation
};

// The grid's columns, 0-based; owns the descriptors.
class TVSGridColumns {
public:
    TVSGridColumns() = default;
    TVSGridColumns(const TVSGridColumns& o) { *this = o; }
    TVSGridColumns& operator=(const TVSGridColumns& o);
    TVSGridColumns(TVSGridColumns&&) = default;
    TVSGridColumns& operator=(TVSGridColumns&&) = default;

    int Count() const { return static_cast<int>(cols_.size()); }
    // Appends a descriptor and takes it over.
    void Add(std::unique_ptr<TVSGridColumn> c) { cols_.push_back(std::move(c)); }
    // Appends a copy.
    void Copy(const TVSGridColumn& c) { cols_.push_back(std::make_unique<TVSGridColumn>(c)); }
    TVSGridColumn* operator[](int i) const { return cols_[static_cast<size_t>(i)].get(); }
    int IndexOf(const TVSGridColumn* c) const;
    // Out-of-range indexes are ignored.
    void Delete(int i);
    void Delete(const TVSGridColumn* c) { Delete(IndexOf(c)); }
    void DeleteList() { cols_.clear(); }
    // Declares 1-based column col: updates it when it exists, else appends a new one.
    TVSGridColumn& SetVarCol(int col, const std::string& header, int kind, int unit, bool editable,
                             int width, TColor text, TColor background);
    // The descriptor of 1-based column col, appended when col is past the last one.
    TVSGridColumn& Dichiara(int col);

private:
    std::vector<std::unique_ptr<TVSGridColumn>> cols_;
};

// Column conversions between model values (internal unit) and cell texts (user's unit).
// The cell text of a model value.
std::string ConvertDataToGrid(const TVSGridColumn& c, const Variante& v);
// The model value of a typed text, as a number; nullopt when the text is no number of the
// column's type. Only for numeric columns.
std::optional<double> ValoreDaTesto(const TVSGridColumn& c, const std::string& text);
// The model value of a typed text, as text: doubles keep every digit of the value; a text
// that is no number gives "".
std::string ConvertGridToData(const TVSGridColumn& c, const std::string& text);
// True when the value (model text) lies within the column's limits; always true for other
// kinds than edit and for text columns; false for a text that is no number.
bool CheckRange(const TVSGridColumn& c, const std::string& value);
// The out-of-range message of the column: its limits in the user's unit with 2 decimals.
std::string MessaggioLimitiColonna(const TVSGridColumn& c);
// The exact text of a double: fixed with 16 decimals when that gives the value back, else the
// shortest text that does; the system's decimal separator.
std::string TestoDoubleEsatto(double v);
