#pragma once
// Pieces shared by the chapter writers of the report: the symbol legend, a bordered table with
// its heading and unit rows, point tables several points to a row, and length texts in the
// user's unit.

#include "report/U_GeneratoreRelazione.h"
#include "report/U_Tabella.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vscap {

// A length held in metres, in the user's unit with two decimals.
std::string L(double metri);
// The user's length unit in brackets.
std::string UL();
// The Greek letters of the tables, in the Symbol font with the Unicode character first.
inline constexpr const char* kAlfa = "{\\f1\\u945 a}";
inline constexpr const char* kFi = "{\\f1\\u966 f}";
inline constexpr const char* kGamma = "{\\f1\\u947 g}";

// The legend block: "Simbologia adottata" and the given lines (each "\par {\i sym}\tab text")
// in the legend style, with a tab stop at 20 mm.
void Legenda(GeneratoreRelazione& g, std::initializer_list<std::string> righe);

// A table written into the report: columns, widths in millimetres, the heading row and (when
// not null) the unit row at construction; closed when it goes out of scope.
class Tabella {
public:
    Tabella(FILE* f, int colonne, const char* testata, const char* corpo, std::initializer_list<int> mm,
            const std::string& intestazione, const std::string* unita);
    ~Tabella() { t.Close(f_); }
    Tabella(const Tabella&) = delete;
    Tabella& operator=(const Tabella&) = delete;
    bool Riga(const std::string& celle) { return t.PrintRow(f_, celle); }
    TABLE t;

private:
    FILE* f_;
};

// Rows of groups (each group already "#"-joined), perRiga groups to a row, a missing group
// written as `vuoto` (blank cells, each a single space).
void RighePunti(Tabella& tab, const std::vector<std::string>& gruppi, int perRiga, const std::string& vuoto);

// Appends a line to a stacked cell: "\par " before it when the cell is not empty.
void Accoda(std::string& cella, const std::string& riga);

} // namespace vscap
