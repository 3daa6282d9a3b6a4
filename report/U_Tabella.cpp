/*
 * Writes each table row as one RTF row. SetCols fixes the column count, default widths and
 * alignment letters, and SetDimCols and the margin and position setters adjust them. Each Print
 * call goes through Riga, which checks the cell count and writes the text TestoRiga builds.
 * Borders, shading and paragraph style come from fixed colour-table and stylesheet indices, and
 * the character prefix from the global opzF styles. Close ends the table and clears the columns,
 * so the next table must call SetCols again before any row.
 */
#include "report/U_Tabella.h"

#include "platform/U_Diagnostica.h"
#include "platform/U_Percorsi.h"
#include "platform/U_Testo.h"
#include "report/U_GeneratoreRelazione.h"
#include "report/U_StiliRelazione.h"

#include <cstring>

namespace {

// Turns an alignment letter into the RTF paragraph alignment word. Any other letter, including the
// space from Lettera, gives no word, so the cell keeps the paragraph's default alignment.
const char* ParolaOrizzontale(char c)
{
    switch (c) {
    case 'L': return "\\ql";
    case 'C': return "\\qc";
    case 'R': return "\\qr";
    case 'J': return "\\qj";
    default: return "";
    }
}

// Turns T, C or B into the RTF cell vertical alignment word; any other letter gives none.
const char* ParolaVerticale(char c)
{
    switch (c) {
    case 'T': return "\\clvertalt";
    case 'C': return "\\clvertalc";
    case 'B': return "\\clvertalb";
    default: return "";
    }
}

// Letter of column i, or a space past the end, so an alignment text shorter than the column count
// leaves the later columns without an alignment word.
char Lettera(const std::string& s, int i) { return i < static_cast<int>(s.size()) ? s[i] : ' '; }

// Border width in twips and the colour-table index given to every row and cell border.
constexpr int kBordo = 5;
constexpr int kColoreBordo = 41;

} // namespace

void TABLE::Delete()
{
    Larghezze.clear();
    NCol = 0;
}

bool TABLE::SetCols(int n, const char* testata, const char* corpo, const char* verticale)
{
    if (n < 1 || n > kMaxColonne) {
        VSDiagnostic("Numero di colonne non valido!");
        return false;
    }
    const char* testi[3] = {testata, corpo, verticale};
    const char* messaggi[3] = {"Allineamenti orizzontali testata non validi!", "Allineamenti orizzontali non validi!",
                               "Allineamenti verticali non validi!"};
    // Every non-null letter text is checked before any is stored, so a failure leaves the table as
    // it was.
    for (int k = 0; k < 3; ++k) {
        if (testi[k] != nullptr && std::strlen(testi[k]) != static_cast<size_t>(n)) {
            VSDiagnostic(messaggi[k]);
            return false;
        }
    }
    if (testata != nullptr) AllTestata = testata;
    if (corpo != nullptr) AllCorpo = corpo;
    if (verticale != nullptr) AllVerticale = verticale;
    NCol = n;
    // Whole millimetres by integer division: 3 columns get 56 mm each, 168 mm in all. The widths
    // replace any earlier ones.
    Larghezze.assign(static_cast<size_t>(n), MmToTwip(170 / n));
    return true;
}

bool TABLE::SetDimCols(std::initializer_list<int> mm)
{
    if (NCol == 0) {
        VSDiagnostic("Larghezze di colonna date prima delle colonne!");
        return false;
    }
    if (mm.size() > static_cast<size_t>(NCol)) {
        VSDiagnostic("Larghezze di colonna pi\u00f9 numerose delle colonne!");
        return false;
    }
    // Only the first mm.size() widths change; the rest keep the widths SetCols gave.
    size_t i = 0;
    for (int v : mm) Larghezze[i++] = MmToTwip(v);
    return true;
}

void TABLE::SetMarginiCelle(int sxMM, int dxMM)
{
    // 56.7 twips per millimetre, truncated: 1 mm gives 56 twips.
    MargineSx = static_cast<int>(sxMM * 56.7);
    MargineDx = static_cast<int>(dxMM * 56.7);
}

void TABLE::SetPosition(int mm) { Posizione = static_cast<int>(mm * 56.7); }

bool TABLE::SetOAllCells(const char* lettere)
{
    // Only the upper bound is checked, not the column count; missing letters become spaces through
    // Lettera.
    if (lettere == nullptr || std::strlen(lettere) > kMaxColonne) {
        VSDiagnostic("Numero allineamenti orizzontali non valido!");
        return false;
    }
    AllCorpo = lettere;
    return true;
}

bool TABLE::SetVAllCells(const char* lettere)
{
    if (lettere == nullptr || std::strlen(lettere) > kMaxColonne) {
        VSDiagnostic("Numero allineamenti verticali non valido!");
        return false;
    }
    AllVerticale = lettere;
    return true;
}

std::string TABLE::TestoRiga(int tipo, const std::vector<std::string>& celle) const
{
    // tipo must be 0, 1 or 2, since it indexes the three tables below without a check.
    if (NCol == 0 || static_cast<int>(celle.size()) != NCol) return {};
    // Per row kind: the colour-table index of the shading, the stylesheet number and the style
    // whose prefix is used. Style k is stylesheet style k + 2, so styles 16 to 18 give 18 to 20.
    static const int kOmbra[3] = {38, 39, 40};
    static const int kStile[3] = {18, 19, 20};
    static const int kCarattere[3] = {sfTestataTabella, sfUnitaTabella, sfCorpoTabella};
    const int ombra = kOmbra[tipo];
    // With Plain set, the character prefix is the body text's, while the \s number stays the table
    // style's.
    const std::string& prefisso = opzF.Stili[Plain == 0 ? kCarattere[tipo] : sfCorpoTesto].Prefisso;
    // Values of Allineamento other than -1, 0 and 1 give no row alignment word.
    const char* allRiga = Allineamento == -1 ? "\\trql" : Allineamento == 0 ? "\\trqc" : Allineamento == 1 ? "\\trqr" : "";

    // \trhdr marks heading and unit rows as header rows, repeated at the top of each page the
    // table crosses.
    std::string r = FormatC("\\trowd\\trgaph0%s\\trleft%d%s", allRiga, Posizione, tipo < 2 ? "\\trhdr" : "");
    for (const char* lato : {"t", "l", "b", "r", "h", "v"})
        r += FormatC("\\trbrdr%s\\brdrs\\brdrw%d\\brdrcf%d", lato, kBordo, kColoreBordo);
    r += FormatC("\\trcbpat%d", ombra);
    // \cellx takes each cell's right edge, so the widths are summed: widths of 1000 and 2000 twips
    // give edges at 1000 and 3000.
    int x = 0;
    for (int c = 0; c < NCol; ++c) {
        x += Larghezze[static_cast<size_t>(c)];
        r += ParolaVerticale(Lettera(AllVerticale, c));
        for (const char* lato : {"t", "l", "b", "r"})
            r += FormatC("\\clbrdr%s\\brdrs\\brdrw%d\\brdrcf%d", lato, kBordo, kColoreBordo);
        r += FormatC("\\clcbpat%d\\cltxlrtb\\clcbpatraw%d\\cellx%d", ombra, ombra, x);
    }
    // With \trgaph0 there is no cell gap, so the text's distance from the borders comes from \li
    // and \ri.
    r += FormatC("\\pard\\li%d\\ri%d\\intbl\\adjustright{\\s%d%s", MargineSx, MargineDx, kStile[tipo], prefisso.c_str());
    const std::string& lettere = tipo < 2 ? AllTestata : AllCorpo;
    // The space ends the alignment control word, so the cell text is not read as part of it.
    for (int c = 0; c < NCol; ++c)
        r += std::string(ParolaOrizzontale(Lettera(lettere, c))) + " " + celle[static_cast<size_t>(c)] + "\\cell";
    r += "}\\row";
    return r;
}

bool TABLE::Riga(FILE* f, int tipo, const std::vector<std::string>& celle)
{
    if (NCol == 0) {
        VSDiagnostic("Riga di tabella senza colonne!");
        return false;
    }
    if (static_cast<int>(celle.size()) != NCol) {
        VSDiagnostic("Numero dati diverso dal numero di colonne!");
        return false;
    }
    const std::string r = TestoRiga(tipo, celle);
    // A null file still passes the checks and returns true with nothing written.
    if (f != nullptr) std::fwrite(r.data(), 1, r.size(), f);
    return true;
}

// The text is split on "#" into the cells.
bool TABLE::PrintHeading(FILE* f, const std::string& celle) { return Riga(f, 0, SplitString(celle, "#", 1)); }
bool TABLE::PrintHeading(FILE* f, const std::vector<std::string>& celle) { return Riga(f, 0, celle); }
bool TABLE::PrintUnitaMisura(FILE* f, const std::string& celle) { return Riga(f, 1, SplitString(celle, "#", 1)); }
bool TABLE::PrintUnitaMisura(FILE* f, const std::vector<std::string>& celle) { return Riga(f, 1, celle); }
bool TABLE::PrintRow(FILE* f, const std::string& celle) { return Riga(f, 2, SplitString(celle, "#", 1)); }
bool TABLE::PrintRow(FILE* f, const std::vector<std::string>& celle) { return Riga(f, 2, celle); }

void TABLE::Close(FILE* f)
{
    // The plain paragraph after the last \row closes the table. Delete then clears the widths and
    // the count but keeps the alignments, margins and position.
    if (f != nullptr) std::fputs("\\pard\\par ", f);
    Delete();
}
