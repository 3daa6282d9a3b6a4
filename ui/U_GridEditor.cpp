/*
 * Drives a grid control that holds no data. It keeps the column descriptors and the current cell,
 * asks the form for each value through OnCellLoaded, and draws, edits and writes values back
 * through GridVista and the form's callbacks. An edit runs in steps: KeyPress, Enter/F2 or a click
 * opens the inner edit or combo, and EnterEdit or LoadCombo records the starting value in
 * iniziale_. ExitEdit then CellExit, in that order as Commit calls them, parse the text, hand it
 * to OnEndCellEdit in the model unit and announce a change. editato_ keeps the last edited value
 * for GetDataCol, and inRange_ carries a refusal from ExitEdit to CellExit.
 */
#include "ui/U_GridEditor.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Only these two types are parsed from the typed text, range-checked and treated as partial while
// the user types.
bool Numerico(const TVSGridColumn& c) { return c.valueType == TDOUBLE || c.valueType == TINT; }

// Characters (not bytes) of a UTF-8 text.
int Caratteri(const std::string& s)
{
    // Counts every byte that is not a continuation byte (10xxxxxx), so "aé", which is three bytes,
    // counts 2. Caret positions in the inner edit are characters.
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80)
            n++;
    return n;
}

} // namespace

// Keeps a reference to the view, so the view must outlive the editor.
GridEditor::GridEditor(GridVista& vista) : vista_(vista) {}

// Maps the 1-based grid column to the 0-based list. It gives null for column 0 (the row marker)
// and past the last column, so every setter below ignores unknown columns.
TVSGridColumn* GridEditor::Col(int col) const
{
    if (col < 1 || col > colonne_.Count())
        return nullptr;
    return colonne_[col - 1];
}

// ---------------------------------------------------------------- declaration

TVSGridColumn& GridEditor::Dichiara(int col)
{
    // The view is resized only when a descriptor was appended. It gets Count+1 columns, the extra
    // one being the marker column 0.
    const int prima = colonne_.Count();
    TVSGridColumn& c = colonne_.Dichiara(col);
    if (colonne_.Count() != prima)
        vista_.SetColonnePiattaforma(colonne_.Count() + 1);
    return c;
}

void GridEditor::SetVarCol(int col, int valueType, int unit, int decimals, double minimum,
                           double maximum)
{
    TVSGridColumn& c = Dichiara(col);
    c.valueType = valueType;
    c.minimum = minimum;
    c.maximum = maximum;
    FattoreColonna(c, unit, decimals);
}

void GridEditor::SetVarCol(int col, int valueType, int unit, int decimals, int exponent)
{
    TVSGridColumn& c = Dichiara(col);
    c.valueType = valueType;
    // Limits of ±1e20, so CheckRange refuses only values beyond that magnitude.
    c.minimum = -1e20;
    c.maximum = 1e20;
    c.exponent = exponent;
    FattoreColonna(c, unit, decimals);
}

void GridEditor::SetVarCol(int col, const std::string& header, int kind, int unit, bool editable,
                           int width, TColor text, TColor background)
{
    // The same appended-or-not check as Dichiara, because the list's SetVarCol may append too.
    const int prima = colonne_.Count();
    colonne_.SetVarCol(col, header, kind, unit, editable, width, text, background);
    if (colonne_.Count() != prima)
        vista_.SetColonnePiattaforma(colonne_.Count() + 1);
}

void GridEditor::FattoreColonna(TVSGridColumn& c, int unit, int decimals)
{
    // The decimals are adjusted to the unit afresh from the value given.
    c.unit = unit;
    int dec = 0;
    // Converti returns the factor and writes the adjusted decimals into dec. Only dec is stored,
    // so c.decimals never feeds back into a later call.
    c.unitFactor = Converti(unit, &decimals, &dec);
    c.decimals = dec;
}

void GridEditor::SetColFactConv(int col, int unit, int decimals)
{
    // Unlike SetVarCol, this does not declare a column; an unknown column is ignored.
    if (TVSGridColumn* c = Col(col))
        FattoreColonna(*c, unit, decimals);
}

void GridEditor::SetTipoCol(int col, int kind)
{
    if (TVSGridColumn* c = Col(col))
        c->kind = kind;
}

void GridEditor::SetColHeader(int col, const std::string& text, int align)
{
    if (TVSGridColumn* c = Col(col)) {
        c->header = text;
        c->headerAlign = align;
    }
}

void GridEditor::SetColHeader(int col, const std::string& text, const std::string& hint, int align)
{
    SetColHeader(col, text, align);
    SetColHint(col, hint);
}

void GridEditor::SetColHint(int col, const std::string& hint)
{
    // hasHint is set even for an empty hint, and HintIntestazione then returns it as given.
    if (TVSGridColumn* c = Col(col)) {
        c->hint = hint;
        c->hasHint = true;
    }
}

void GridEditor::SetColTextAlign(int col, int align)
{
    if (TVSGridColumn* c = Col(col))
        c->textAlign = align;
}

void GridEditor::SetWidthCol(int col, int width)
{
    if (TVSGridColumn* c = Col(col)) {
        // The descriptor and the view share the index, because column 0 of the view is the marker.
        c->width = width;
        vista_.SetLarghezzaColonna(col, width);
    }
}

void GridEditor::SetWidthCol0(int width)
{
    // Column 0 has no descriptor, so its width is kept here apart from the others.
    larghezza0_ = width;
    vista_.SetLarghezzaColonna(0, width);
}

void GridEditor::SetColEnabled(int col, bool editable)
{
    if (TVSGridColumn* c = Col(col))
        c->editable = editable;
}

void GridEditor::SetColor(int col, TColor background, TColor text)
{
    if (TVSGridColumn* c = Col(col)) {
        c->background = background;
        c->textColor = text;
    }
}

void GridEditor::SetColorFont(int col, TColor color)
{
    // Passing clNone turns the forced colour off again; Disegna checks for it.
    if (TVSGridColumn* c = Col(col))
        c->forcedTextColor = color;
}

void GridEditor::SetHeaderFont(const cCarFont& font, int col)
{
    // A col of -1 means every column; any other col outside 1..Count changes nothing.
    for (int i = 1; i <= colonne_.Count(); i++)
        if (col == -1 || col == i)
            Col(i)->headerFont = font;
}

void GridEditor::SetTxtFont(const cCarFont& font, int col)
{
    for (int i = 1; i <= colonne_.Count(); i++)
        if (col == -1 || col == i)
            Col(i)->textFont = font;
}

void GridEditor::SetFont(const std::string& name, int headerSize, int textSize, TColor header,
                         TColor text)
{
    SetHeaderFont(cCarFont{name, headerSize, header, fsBold}, -1);
    SetTxtFont(cCarFont{name, textSize, text, 0}, -1);
}

// ---------------------------------------------------------------- data flow

void GridEditor::SetDataRowCount(int n)
{
    // Negative counts clamp to 0. With no rows, row_ goes back to 1 so a later Seleziona names a
    // real cell.
    righe_ = std::max(n, 0);
    vista_.SetRighePiattaforma(RighePiattaforma());
    if (righe_ == 0)
        row_ = 1;
    // A table without rows cannot be edited: the first call decides, later calls of a managed
    // grid make it editable again (RefreshData makes an empty one read-only).
    if (gestito_) {
        // For example, a first call with 0 makes the grid read-only and a later call with 3 makes
        // it editable. A grid already ReadOnly before its first call never becomes managed and
        // stays read-only.
        ReadOnly = false;
    } else if (!ReadOnly) {
        ReadOnly = righe_ == 0;
        gestito_ = true;
    }
}

void GridEditor::RefreshData()
{
    // Open editors are hidden first so none keeps showing a value the form may have replaced.
    Nascondi();
    if (righe_ > 0) {
        // Keeps the current row inside the data when rows shrank: row 8 with 5 rows becomes 5.
        if (row_ > righe_)
            row_ = righe_;
        Seleziona(col_, row_);
    } else {
        row_ = 1;
        // An empty table still gets two platform rows, the header and one blank row drawn as
        // background only.
        vista_.SetRighePiattaforma(2);
        // Like the first SetDataRowCount, this only turns read-only on; it never clears ReadOnly.
        if (!ReadOnly) {
            ReadOnly = true;
            gestito_ = true;
        }
        Seleziona(1, 1);
    }
    vista_.RidisegnaTutto();
}

void GridEditor::SetCurrentDataRow(int row)
{
    row_ = std::clamp(row, 1, UltimaRiga());
    Seleziona(col_, row_);
}

void GridEditor::SetDataCol(int col, const Variante& value, Variante& out, const TColor* colour)
{
    // Meant to be called by the form from OnCellLoaded. The colour pointer is kept, not copied,
    // and Disegna reads it right after loading, so the colour must live until then; nullptr clears
    // it.
    out = value;
    if (TVSGridColumn* c = Col(col))
        c->cellBackground = colour;
}

void GridEditor::GetDataCol(int col, double& var) const
{
    const TVSGridColumn* c = Col(col);
    // Reads editato_, the last value edited, not the model. var stays untouched for an unknown or
    // TFLOAT column, an empty value or a text that is no number.
    if (c == nullptr || c->valueType == TFLOAT || editato_.Vuoto())
        return;
    if (const std::optional<double> x = editato_.Numero())
        var = *x;
}

void GridEditor::GetDataCol(int col, int& var) const
{
    const TVSGridColumn* c = Col(col);
    // ComeInt truncates, so an edited 2.7 gives 2.
    if (c == nullptr || c->valueType == TFLOAT || editato_.Vuoto() || !editato_.Numero())
        return;
    var = editato_.ComeInt();
}

void GridEditor::GetDataCol(int col, std::string& var) const
{
    const TVSGridColumn* c = Col(col);
    if (c == nullptr || c->valueType == TFLOAT || editato_.Vuoto())
        return;
    var = editato_.ComeTesto();
}

void GridEditor::GetDataCol(int col, char* var, size_t size) const
{
    const TVSGridColumn* c = Col(col);
    if (c == nullptr || c->valueType == TFLOAT || editato_.Vuoto() || var == nullptr || size == 0)
        return;
    const std::string s = editato_.ComeTesto();
    // Keeps room for the terminator. If the cut falls inside a character, n steps back to drop it
    // whole: size 4 with "ab" plus a two-byte character gives n 3, then 2, and copies "ab".
    size_t n = std::min(s.size(), size - 1);
    // Never split a character.
    while (n > 0 && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        n--;
    std::memcpy(var, s.data(), n);
    var[n] = '\0';
}

std::string GridEditor::ConvertDataToGrid(int col, const Variante& value) const
{
    const TVSGridColumn* c = Col(col);
    // Without a descriptor the value passes through as plain text.
    return c ? ::ConvertDataToGrid(*c, value) : value.ComeTesto();
}

std::string GridEditor::ConvertGridToData(int col, const std::string& text) const
{
    const TVSGridColumn* c = Col(col);
    return c ? ::ConvertGridToData(*c, text) : text;
}

bool GridEditor::CheckRange(int col, const std::string& value) const
{
    const TVSGridColumn* c = Col(col);
    return c ? ::CheckRange(*c, value) : true;
}

void GridEditor::InvalidateCell(int gridCol, int gridRow)
{
    // A -1 coordinate marks no cell, so nothing is redrawn.
    if (gridCol == -1 || gridRow == -1)
        return;
    vista_.RidisegnaCella(gridCol, gridRow);
}

void GridEditor::Change()
{
    if (OnChange)
        OnChange();
}

void GridEditor::DrawHeaders()
{
    // Header texts go to the platform text cache at row 0.
    for (int i = 1; i <= colonne_.Count(); i++)
        SetTestoCellaPiattaforma(i, 0, Col(i)->header);
}

void GridEditor::CellLoaded(int gridCol, int gridRow, Variante& value)
{
    // The form is asked only for cells inside the data area.
    if (righe_ > 0 && gridCol >= 1 && gridCol <= colonne_.Count() && gridRow >= 1 &&
        gridRow <= righe_ && OnCellLoaded)
        OnCellLoaded(gridCol, gridRow, value);
}

std::string GridEditor::TestoCellaPiattaforma(int gridCol, int gridRow) const
{
    const auto it = cellePiattaforma_.find({gridCol, gridRow});
    return it == cellePiattaforma_.end() ? std::string() : it->second;
}

void GridEditor::SetTestoCellaPiattaforma(int gridCol, int gridRow, const std::string& text)
{
    cellePiattaforma_[{gridCol, gridRow}] = text;
}

Variante GridEditor::Carica(int col, int row)
{
    // v stays empty when the callback is missing or the cell lies outside the data, and callers
    // treat that as an empty cell.
    Variante v;
    // The form is asked only for cells that exist.
    if (OnCellLoaded && righe_ > 0 && Col(col) != nullptr && row >= 1 && row <= righe_)
        OnCellLoaded(col, row, v);
    return v;
}

// ---------------------------------------------------------------- drawing

std::string GridEditor::TestoIntestazione(int col) const
{
    const TVSGridColumn* c = Col(col);
    // The unit's text from UMToStr is appended to the header.
    return c ? c->header + UMToStr(c->unit) : std::string();
}

std::string GridEditor::HintIntestazione(int col) const
{
    const TVSGridColumn* c = Col(col);
    return (c && c->hasHint) ? c->hint : std::string();
}

std::string GridEditor::TestoScelta(int col, int row, int valore)
{
    // Runs the same callbacks as LoadCombo without filling a combo. Item texts are loaded 1..conta
    // until the 0-based item valore is reached: valore 2 stops at item 3. A valore outside the
    // list yields the last item's text, or "" when conta is 0 or less. Disegna checks both
    // callbacks before calling.
    GridCombo& cb = vista_.Combo();
    if (OnComboInit)
        OnComboInit(cb, col, row);
    Variante n;
    OnComboDropDown(col, row, n);
    const int conta = n.ComeInt();
    std::string testo;
    for (int i = 1; i <= conta; i++) {
        Variante t;
        OnComboCellLoaded(cb, col, i, t);
        testo = t.ComeTesto();
        if (i - 1 == valore)
            break;
    }
    return testo;
}

DisegnoCella GridEditor::Disegna(int gridCol, int gridRow, const RettangoloCella& r)
{
    DisegnoCella d;
    if (gridRow == 0) {
        const TVSGridColumn* c = Col(gridCol);
        // A column with visible 0 draws nothing, not even its header.
        if (c == nullptr || c->visible == 0)
            return d;
        d.disegna = true;
        d.testo = TestoIntestazione(gridCol);
        d.allineamento = c->headerAlign;
        if (!c->headerFont.Name.empty()) {
            d.font = c->headerFont;
            d.colore = c->headerFont.Color;
        } else {
            d.colore = c->textColor;
        }
        return d;
    }
    if (gridCol == 0) {
        // Only the current row shows the marker, with a radius of a quarter of the row height: 20
        // pixels give 5.
        if (gridRow == row_) {
            d.disegna = true;
            d.marcatore = true;
            d.raggio = r.Height() / 4;
        }
        return d;
    }
    const TVSGridColumn* c = Col(gridCol);
    if (c == nullptr || c->visible == 0)
        return d;
    if (OnDrawCell)
        OnDrawCell(gridCol, gridRow);
    d.disegna = true;
    d.sfondo = c->background;
    // Rows past the data, and grids without a loader, get only the background.
    if (righe_ == 0 || gridRow > righe_ || !OnCellLoaded) {
        d.soloSfondo = true;
        return d;
    }
    Variante v;
    OnCellLoaded(gridCol, gridRow, v);
    // The form may have set the background pointer while it gave the value.
    if (c->cellBackground != nullptr)
        d.sfondo = *c->cellBackground;
    if (v.Vuoto()) {
        d.soloSfondo = true;
        return d;
    }
    if (!c->textFont.Name.empty()) {
        d.font = c->textFont;
        d.colore = c->textFont.Color;
    } else {
        d.colore = c->textColor;
    }
    // A forced colour overrides both the font colour and the column's text colour.
    if (c->forcedTextColor != clNone)
        d.colore = c->forcedTextColor;
    d.allineamento = c->textAlign;
    const int cy = r.top + r.Height() / 2;
    switch (c->kind) {
    case ctCombo:
    case ctMenu:
        // Combo and menu cells need both callbacks to find the item text; otherwise only the
        // background is drawn.
        if (!OnComboDropDown || !OnComboCellLoaded) {
            d.soloSfondo = true;
            return d;
        }
        d.testo = TestoScelta(gridCol, gridRow, v.ComeInt());
        d.bitmap = DisegnoCella::freccia;
        d.xBitmap = r.right - 20;
        d.yBitmap = cy - 7;
        break;
    case ctCheck:
        // Any non-zero value draws as checked.
        d.bitmap = v.ComeInt() != 0 ? DisegnoCella::spuntata : DisegnoCella::nonSpuntata;
        d.xBitmap = r.left + r.Width() / 2 - 8;
        d.yBitmap = cy - 8;
        break;
    case ctButton:
        d.testo = v.ComeTesto();
        // Button cells are always left-aligned, whatever textAlign says.
        d.allineamento = taLeft;
        d.bitmap = DisegnoCella::bottone;
        d.xBitmap = r.right - 14;
        d.yBitmap = cy - 7;
        break;
    default:
        // Edit cells show the value in the user's unit through the column conversion.
        d.testo = ::ConvertDataToGrid(*c, v);
        break;
    }
    return d;
}

// ---------------------------------------------------------------- focus and editors

void GridEditor::Seleziona(int col, int row)
{
    // OnSelectCell can veto by setting ok to false. The view's selection then stays, though
    // callers may already have moved col_ and row_.
    bool ok = true;
    if (OnSelectCell)
        OnSelectCell(col, row, ok);
    if (ok)
        vista_.SelezionaCella(col, row);
}

void GridEditor::SetVisibleEdit(int col, int row)
{
    editVisibile_ = true;
    vista_.MostraEdit(col, row);
}

void GridEditor::Nascondi()
{
    // The view is told only about editors that are shown, and each flag is cleared first.
    if (editVisibile_) {
        editVisibile_ = false;
        vista_.NascondiEdit();
    }
    if (comboVisibile_) {
        comboVisibile_ = false;
        vista_.NascondiCombo();
    }
}

void GridEditor::FocusAEdit()
{
    // EnterEdit runs only when the focus newly arrives, so repeated calls do not reload the text
    // over what was typed.
    const bool aveva = vista_.EditHaFocus();
    vista_.FocusEdit();
    if (!aveva)
        EnterEdit();
}

void GridEditor::FocusACombo()
{
    if (!comboVisibile_)
        return;
    // An inner edit that loses the focus to the combo commits through ExitEdit. ComboEnter reloads
    // the choice only when the combo gains the focus.
    const bool edit = vista_.EditHaFocus();
    const bool aveva = vista_.ComboHaFocus();
    vista_.FocusCombo();
    if (edit)
        ExitEdit();
    if (!aveva)
        ComboEnter();
}

void GridEditor::FocusAGriglia()
{
    const bool edit = vista_.EditHaFocus();
    vista_.FocusGriglia();
    // The inner edit that loses the focus commits.
    if (edit)
        ExitEdit();
}

// ---------------------------------------------------------------- editing

bool GridEditor::SetValue(std::string& key) const
{
    // Decides whether a typed key is accepted, and may rewrite it. Text columns accept every key.
    const TVSGridColumn* c = Col(col_);
    if (c == nullptr)
        return false;
    if (c->valueType == TSTRING || c->valueType == TCHARP)
        return true;
    const std::string t = vista_.TestoEdit();
    const std::string sep(1, DecimalSeparator());
    // Digits and backspace are accepted; keys longer than one byte are refused here.
    bool ok = key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '\b');
    // Either separator becomes the system one, accepted only once per text: after "3,5" a further
    // "." is refused. Int columns keep the refusal from the line above.
    if ((key == "," || key == ".") && c->valueType != TINT) {
        key = sep;
        ok = t.find(sep) == std::string::npos;
    }
    // A minus is accepted only when the minimum is negative, none is typed yet and the caret is at
    // the start.
    if (key == "-" && c->minimum < 0)
        ok = t.find('-') == std::string::npos && vista_.CaretEdit() == 0;
    return ok;
}

bool GridEditor::TestoInvariato(const TVSGridColumn& c, const std::string& text) const
{
    // Partial numeric texts count as unchanged so they write nothing. Otherwise the text is
    // compared with what the starting value shows, decimals included.
    if (Numerico(c) && (text.empty() || text == "-" || text == "." || text == ","))
        return true;
    return text == ::ConvertDataToGrid(c, iniziale_);
}

void GridEditor::KeyPress(const std::string& ch)
{
    const TVSGridColumn* c = Col(col_);
    // stato_ 2 means an editor was opened by Enter, F2 or a click, so typing does not restart it.
    if (c == nullptr || ReadOnly || !c->editable || stato_ == 2 || c->kind != ctEdit || righe_ == 0)
        return;
    vista_.SetTestoEdit(std::string());
    std::string k = ch;
    if (!SetValue(k))
        return;
    // The value the typed text replaces: it decides whether the text changed and is handed
    // back when the new one is refused.
    SetFValue(col_, row_);
    // The next EnterEdit skips loading, so the typed key is not overwritten by the cell's value.
    caricaInEntrata_ = false;
    SetVisibleEdit(col_, row_);
    vista_.SetTestoEdit(k);
    FocusAEdit();
    // The caret goes after the typed character, counted in characters.
    vista_.SetCaretEdit(Caratteri(k));
}

void GridEditor::EnterEdit()
{
    // The flag is consumed once: only the entry that follows KeyPress is skipped.
    if (!caricaInEntrata_) {
        caricaInEntrata_ = true;
        return;
    }
    if (OnCellLoaded && righe_ > 0) {
        iniziale_ = Carica(col_, row_);
        // The user-unit text is fully selected so that typing replaces it.
        vista_.SetTestoEdit(ConvertDataToGrid(col_, iniziale_));
        vista_.SelezionaTuttoEdit();
    }
}

void GridEditor::ExitEdit()
{
    const TVSGridColumn* c = Col(col_);
    if (!editVisibile_ || c == nullptr || c->kind != ctEdit)
        return;
    const std::string testo = vista_.TestoEdit();
    // A text left as it was shown writes nothing back: the shown text may be rounded.
    if (TestoInvariato(*c, testo)) {
        editato_ = iniziale_;
        inRange_ = true;
        stato_ = 0;
        return;
    }
    // The text in the model unit, or "" when it is no number of the column's type.
    const std::string data = ::ConvertGridToData(*c, testo);
    // A numeric text that is no number is refused. Text columns go through CheckRange, which
    // accepts any text in an edit column.
    inRange_ = Numerico(*c) ? !data.empty() && ::CheckRange(*c, data) : ::CheckRange(*c, data);
    std::string consegnato;
    if (inRange_) {
        // The stored value is parsed again from the typed text at full precision: with factor
        // 1000, "2.5" becomes 2500.
        if (c->valueType == TDOUBLE)
            editato_ = Variante(*ValoreDaTesto(*c, testo));
        else if (c->valueType == TINT)
            editato_ = Variante(static_cast<int>(*ValoreDaTesto(*c, testo)));
        else
            editato_ = Variante(data);
        consegnato = data;
    } else {
        // The form gets the value it had, in the internal unit like an accepted one.
        editato_ = iniziale_;
        // A refused double is handed back through TestoDoubleEsatto so that no digit of the old
        // value is lost.
        if (c->valueType == TDOUBLE && !iniziale_.Vuoto())
            consegnato = TestoDoubleEsatto(iniziale_.ComeDouble());
        else if (c->valueType == TINT && !iniziale_.Vuoto())
            consegnato = std::to_string(iniziale_.ComeInt());
        else
            consegnato = iniziale_.ComeTesto();
    }
    if (OnEndCellEdit)
        OnEndCellEdit(col_, row_, consegnato);
    // stato_ 0 lets KeyPress start a new edit.
    stato_ = 0;
}

void GridEditor::CellExit(int col, int row)
{
    const TVSGridColumn* c = Col(col);
    if (c != nullptr && c->kind == ctEdit && editVisibile_) {
        bool cambiato = false;
        if (inRange_) {
            const std::string testo = vista_.TestoEdit();
            if (TestoInvariato(*c, testo)) {
                editato_ = iniziale_;
            } else if (c->valueType == TDOUBLE) {
                if (const std::optional<double> x = ValoreDaTesto(*c, testo)) {
                    editato_ = Variante(*x);
                    // The value is compared, not the text: a starting 2500 shown as "2.50" and
                    // retyped as "2.5" gives 2500 again, which is no change.
                    cambiato = iniziale_.Vuoto() || *x != iniziale_.ComeDouble();
                }
            } else if (c->valueType == TINT) {
                if (const std::optional<double> x = ValoreDaTesto(*c, testo)) {
                    // The scaled value is truncated to an int, as in ExitEdit.
                    const int i = static_cast<int>(*x);
                    editato_ = Variante(i);
                    cambiato = iniziale_.Vuoto() || i != iniziale_.ComeInt();
                }
            } else {
                editato_ = Variante(testo);
                cambiato = iniziale_.ComeTesto() != testo;
            }
        }
        // A refused edit goes too: the cell shows the value it keeps.
        editVisibile_ = false;
        vista_.NascondiEdit();
        if (cambiato)
            GridSendMessage(col);
    }
    // The limits message is shown once here, and inRange_ is reset even without a column so the
    // refusal does not carry to the next cell.
    if (!inRange_) {
        if (c != nullptr)
            VSShowMessage(MessaggioLimitiColonna(*c));
        inRange_ = true;
    }
    if (OnCellExit)
        OnCellExit(col, row);
    stato_ = 0;
}

void GridEditor::CellEnter(int col, int row)
{
    if (OnCellEnter)
        OnCellEnter(col, row);
    // The old cell and its marker are redrawn before col_ and row_ move, then the new ones, so the
    // old marker is erased.
    vista_.RidisegnaCella(0, row_);
    vista_.RidisegnaCella(col_, row_);
    stato_ = 1;
    col_ = col;
    row_ = row;
    vista_.RidisegnaCella(0, row_);
    vista_.RidisegnaCella(col_, row_);
}

void GridEditor::RowChanged(int oldRow, int newRow)
{
    if (OnRowChanged)
        OnRowChanged(oldRow, newRow);
}

void GridEditor::MoveCellPos(int& col, int& row, TMoveDirection dir)
{
    // Column steps wrap: with 3 columns, mdNext from column 3 of the last row goes to column 1 of
    // row 1. Row steps stop at the edges.
    const int ultimaCol = colonne_.Count();
    const int ultimaRiga = UltimaRiga();
    // With no columns there is nowhere to go; col and row stay as they are.
    if (ultimaCol == 0)
        return;
    const int prima = row;
    switch (dir) {
    case mdPrev:
        if (--col < 1) {
            col = ultimaCol;
            if (--row < 1)
                row = ultimaRiga;
        }
        break;
    case mdNext:
        if (++col > ultimaCol) {
            col = 1;
            if (++row > ultimaRiga)
                row = 1;
        }
        break;
    case mdNextRow:
        if (row < ultimaRiga)
            row++;
        break;
    case mdPrevRow:
        if (row > 1)
            row--;
        break;
    }
    // RowChanged fires only when the row actually changed, after col and row were updated.
    if (row != prima)
        RowChanged(prima, row);
}

void GridEditor::Muovi(TMoveDirection dir)
{
    // The marker is redrawn on both the old and the new row.
    vista_.RidisegnaCella(0, row_);
    MoveCellPos(col_, row_, dir);
    vista_.RidisegnaCella(0, row_);
}

void GridEditor::Commit()
{
    // ExitEdit must run first: CellExit hides the edit, after which ExitEdit would return without
    // writing the value.
    ExitEdit();
    CellExit(col_, row_);
}

void GridEditor::Chiudi()
{
    Nascondi();
    Seleziona(col_, row_);
    FocusAGriglia();
}

void GridEditor::GridSendMessage(int col)
{
    const TVSGridColumn* c = Col(col);
    if (c == nullptr)
        return;
    // Columns whose tipomsg gives no bits announce nothing.
    const int bits = BitsNotifica(c->tipomsg);
    if (bits == 0)
        return;
    if (c->notifyTarget == NOTIFICA_MAIN)
        NotificaMain(bits, Tag);
    else
        vista_.NotificaForm(bits, Tag);
}

void GridEditor::Toggle()
{
    // Reads the model through Carica, not editato_. Any non-zero value becomes 0 and 0 becomes 1,
    // and the change is always announced.
    if (righe_ == 0)
        return;
    const int v = Carica(col_, row_).ComeInt();
    const int nuovo = v == 0 ? 1 : 0;
    editato_ = Variante(nuovo);
    if (OnEndCellEdit)
        OnEndCellEdit(col_, row_, nuovo ? "1" : "0");
    stato_ = 1;
    vista_.RidisegnaCella(col_, row_);
    GridSendMessage(col_);
}

void GridEditor::Bottone()
{
    // Without OnButtonClick, v stays empty, editato_ keeps its value and the form receives "".
    Variante v;
    if (OnButtonClick) {
        OnButtonClick(col_, row_, v);
        editato_ = v;
    }
    if (OnEndCellEdit)
        OnEndCellEdit(col_, row_, v.ComeTesto());
    stato_ = 1;
    vista_.RidisegnaCella(col_, row_);
}

void GridEditor::LoadCombo(int col, int row)
{
    // Also records the starting choice for ComboSelect's comparison.
    iniziale_ = Carica(col, row);
    editato_ = iniziale_;
    GridCombo& cb = vista_.Combo();
    if (OnComboInit)
        OnComboInit(cb, col, row);
    if (!OnComboDropDown)
        return;
    Variante n;
    OnComboDropDown(col, row, n);
    // A negative count gives an empty list.
    const int conta = std::max(0, n.ComeInt());
    if (OnComboCellLoaded) {
        // The combo is cleared only when items can be loaded; otherwise it keeps its earlier
        // items.
        cb.Clear();
        for (int i = 1; i <= conta; i++) {
            Variante t;
            // The callback counts items from 1, while the combo's indexes start at 0.
            OnComboCellLoaded(cb, col, i, t);
            cb.Add(t.ComeTesto());
        }
    }
    const int scelta = iniziale_.ComeInt();
    cb.SetItemIndex(scelta);
    // The cached cell text is the chosen item, or "" when the stored index lies outside the list.
    SetTestoCellaPiattaforma(col, row, scelta >= 0 && scelta < cb.Count() ? cb.Text(scelta) : "");
    const TVSGridColumn* c = Col(col);
    // Menu cells show a menu instead, and comboVisibile_ stays false, so Nascondi and DoExit leave
    // it alone.
    if (c != nullptr && c->kind == ctMenu) {
        std::vector<std::string> voci;
        for (int i = 0; i < cb.Count(); i++)
            voci.push_back(cb.Text(i));
        vista_.MostraMenu(col, row, voci, scelta);
        return;
    }
    SetVisibleCombo(col, row);
}

void GridEditor::SetVisibleCombo(int col, int row)
{
    comboVisibile_ = true;
    vista_.MostraCombo(col, row);
}

void GridEditor::ComboEnter()
{
    iniziale_ = Carica(col_, row_);
    vista_.Combo().SetItemIndex(iniziale_.ComeInt());
}

void GridEditor::OpenComboDown() { iniziale_ = Variante(vista_.Combo().ItemIndex()); }

void GridEditor::ComboSelect()
{
    // The choice is always written back, but it is announced only when it differs from iniziale_.
    const int i = vista_.Combo().ItemIndex();
    editato_ = Variante(i);
    if (OnEndCellEdit)
        OnEndCellEdit(col_, row_, std::to_string(i));
    if (i != iniziale_.ComeInt())
        GridSendMessage(col_);
    stato_ = 0;
}

void GridEditor::CloseComboUp()
{
    GridCombo& cb = vista_.Combo();
    const int i = cb.ItemIndex();
    // An index outside the list caches an empty text.
    SetTestoCellaPiattaforma(col_, row_, i >= 0 && i < cb.Count() ? cb.Text(i) : "");
    editato_ = Variante(i);
    if (comboVisibile_) {
        comboVisibile_ = false;
        vista_.NascondiCombo();
    }
    FocusAGriglia();
}

void GridEditor::MenuSelect(int item)
{
    // A menu pick goes through the combo's index, so it is written and announced like a combo
    // choice.
    vista_.Combo().SetItemIndex(item);
    ComboSelect();
    vista_.RidisegnaCella(col_, row_);
}

// ---------------------------------------------------------------- keys, mouse, wheel

bool GridEditor::KeyDown(int key, bool shift)
{
    // True means the key was handled. With no rows or no columns, navigation keys are still
    // reported as handled, but nothing moves.
    const bool navigazione = key == tTab || key == tSinistra || key == tSu || key == tDestra ||
                             key == tGiu || key == tInvio || key == tF2;
    if (righe_ == 0 || colonne_.Count() == 0)
        return navigazione;
    const TVSGridColumn* c = Col(col_);
    switch (key) {
    case tTab:
        Muovi(shift ? mdPrev : mdNext);
        Seleziona(col_, row_);
        SetFValue(col_, row_);
        return true;
    case tSinistra:
    case tSu:
    case tDestra:
    case tGiu: {
        const TMoveDirection dir = key == tSinistra ? mdPrev
                                   : key == tSu     ? mdPrevRow
                                   : key == tDestra ? mdNext
                                                    : mdNextRow;
        Muovi(dir);
        Seleziona(col_, row_);
        SetFValue(col_, row_);
        return true;
    }
    case tInvio:
    case tF2:
        if (c != nullptr && !ReadOnly && c->editable && c->kind != ctButton) {
            // The editor now counts as opened by the keyboard, which blocks KeyPress.
            stato_ = 2;
            switch (c->kind) {
            case ctEdit:
                SetVisibleEdit(col_, row_);
                FocusAEdit();
                break;
            case ctCombo:
                LoadCombo(col_, row_);
                // LoadCombo set the combo to the stored choice, so iniziale_ becomes that index as
                // the combo holds it.
                iniziale_ = Variante(vista_.Combo().ItemIndex());
                FocusACombo();
                break;
            case ctCheck:
                Toggle();
                break;
            default:
                break;
            }
        }
        return true;
    case tSpazio:
        // Space acts only on check cells; otherwise false passes the key on.
        if (c != nullptr && !ReadOnly && c->editable && c->kind == ctCheck) {
            Toggle();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool GridEditor::EditKeyDown(int key, bool shift)
{
    // Keys that reach the inner edit: each navigation commits the cell first, then moves and
    // closes the editor.
    switch (key) {
    case tTab:
        Commit();
        Muovi(shift ? mdPrev : mdNext);
        Chiudi();
        return true;
    case tInvio:
    case tF2:
        Commit();
        // Re-entering the same cell redraws it and sets stato_ back to 1.
        CellEnter(col_, row_);
        Chiudi();
        return true;
    case tSinistra:
        // Left leaves the cell only from the start of the text, and Right only from its end,
        // counted in characters.
        if (vista_.CaretEdit() != 0)
            return false;
        Commit();
        Muovi(mdPrev);
        Chiudi();
        return true;
    case tDestra:
        if (vista_.CaretEdit() != Caratteri(vista_.TestoEdit()))
            return false;
        Commit();
        Muovi(mdNext);
        Chiudi();
        return true;
    case tSu:
    case tGiu:
        Commit();
        Muovi(key == tSu ? mdPrevRow : mdNextRow);
        Chiudi();
        return true;
    default:
        return false;
    }
}

bool GridEditor::EditKeyPress(std::string& ch) { return SetValue(ch); }

void GridEditor::MouseDown(int x, int y)
{
    if (!vista_.Abilitata())
        return;
    int c = -1;
    int r = -1;
    // Clicks outside any cell or on the header row do nothing. Column 0 falls through as not
    // editable, because Col gives null there.
    if (!vista_.CellaDa(x, y, c, r) || c < 0 || r < 1)
        return;
    TVSGridColumn* k = Col(c);
    const bool editabile = k != nullptr && !ReadOnly && k->editable && righe_ > 0;
    if (!editabile) {
        // A press that edits nothing only moves the current row (and column). An open
        // inner edit commits first, so what was typed is kept.
        if (editVisibile_)
            Commit();
        const int vecchiaCol = col_;
        const int vecchiaRiga = row_;
        // RowChanged gets the old row before row_ is updated.
        if (r != row_)
            RowChanged(row_, r);
        vista_.RidisegnaCella(0, row_);
        row_ = r;
        vista_.RidisegnaCella(0, row_);
        Nascondi();
        FocusAGriglia();
        vista_.RidisegnaCella(vecchiaCol, vecchiaRiga);
        // A click on the marker column keeps the current column.
        if (c >= 1)
            col_ = c;
        vista_.RidisegnaCella(col_, row_);
        Seleziona(col_, row_);
        return;
    }

    // Combo cells skip this so the combo can take the focus below.
    if (k->kind != ctCombo) {
        FocusAGriglia();
        Seleziona(c, r);
    }
    const RettangoloCella rc = vista_.Rettangolo(c, r);
    const int cy = rc.top + rc.Height() / 2;
    const int cx = rc.left + rc.Width() / 2;
    // Hit zones: within 6 pixels of the cell centre for a check box, and within 7 pixels of a
    // point 7 pixels in from the right edge for a button. In a cell spanning 100..200, the button
    // zone covers x 186..200.
    const bool suCheck = std::abs(x - cx) <= 6 && std::abs(y - cy) <= 6;
    const bool suBottone = std::abs(x - (rc.right - 7)) <= 7 && std::abs(y - cy) <= 7;
    // Opens the drop-down list only when LoadCombo showed a combo. OpenComboDown then records the
    // index it opens with.
    auto apriCombo = [&] {
        iniziale_ = Carica(c, r);
        editato_ = iniziale_;
        LoadCombo(c, r);
        if (comboVisibile_) {
            FocusACombo();
            vista_.ApriListaCombo();
            OpenComboDown();
        }
        Seleziona(c, r);
    };

    // A click on the current cell opens its editor without leaving it.
    if (c == col_ && r == row_) {
        switch (k->kind) {
        case ctEdit:
            stato_ = 2;
            SetVisibleEdit(c, r);
            FocusAEdit();
            break;
        case ctCombo:
            apriCombo();
            break;
        case ctCheck:
            if (suCheck)
                Toggle();
            break;
        case ctButton:
            if (suBottone)
                Bottone();
            break;
        default:
            break;
        }
    } else {
        if (vista_.ComboHaFocus() && comboVisibile_) {
            comboVisibile_ = false;
            vista_.NascondiCombo();
            FocusAGriglia();
            Seleziona(c, r);
        }
        // An open inner edit hands its value over before its cell is left, whatever the kind
        // of the cell pressed.
        if (vista_.EditHaFocus())
            FocusAGriglia();
        if (r != row_)
            RowChanged(row_, r);
        vista_.RidisegnaCella(0, row_);
        // CellExit must run while col_ and row_ still name the old cell; CellEnter then moves
        // them.
        CellExit(col_, row_);
        CellEnter(c, r);
        stato_ = 1;
        vista_.RidisegnaCella(0, r);
        switch (k->kind) {
        case ctEdit:
            // An edit cell only loads its value here; the editor opens on a second click.
            SetFValue(c, r);
            break;
        case ctCombo:
            apriCombo();
            break;
        case ctCheck:
            if (suCheck)
                Toggle();
            break;
        case ctButton:
            if (suBottone) {
                SetFValue(c, r);
                Bottone();
            }
            break;
        case ctMenu:
            SetFValue(c, r);
            LoadCombo(c, r);
            break;
        default:
            break;
        }
    }
    // Also covers the same-cell branch; in the other branch CellEnter already set them.
    col_ = c;
    row_ = r;
    Seleziona(c, r);
}

bool GridEditor::DoMouseWheelDown() { return Rotella(+1); }

bool GridEditor::DoMouseWheelUp() { return Rotella(-1); }

bool GridEditor::Rotella(int passo)
{
    // While an editor has the focus, the wheel is left to it. Otherwise the wheel is always
    // reported as handled, even at the first or last row.
    if (vista_.EditHaFocus() || vista_.ComboHaFocus())
        return false;
    const int nuova = row_ + passo;
    if (nuova >= 1 && nuova <= UltimaRiga()) {
        const int prima = row_;
        RowChanged(prima, nuova);
        row_ = nuova;
        vista_.RidisegnaCella(0, prima);
        vista_.RidisegnaCella(0, row_);
        Seleziona(col_, row_);
        // The value of the cell that is current now.
        SetFValue(col_, row_);
    }
    return true;
}

void GridEditor::DoExit(bool editHadFocus, bool comboHadFocus)
{
    // The edit that the focus leaves commits as on Enter, so the change is announced and a
    // refused value is reported now.
    if (editHadFocus && editVisibile_)
        Commit();
    // Only the combo is hidden here; its choice was written when it was selected.
    if (comboHadFocus && comboVisibile_) {
        comboVisibile_ = false;
        vista_.NascondiCombo();
    }
}
