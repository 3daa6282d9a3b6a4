#pragma once
// The table control without its window: column declarations, the data flow between the
// table and its form, what each cell draws, and the editing state machine driven by keys,
// mouse presses, the wheel and focus changes. The window (ui/widgets/U_VSGrid) forwards its
// events here and carries out the view requests of GridVista; tests drive it with a
// recording view.
//
// Numbering: grid row 0 is the header, grid column 0 the marker of the current row; data
// column c >= 1 and data row r >= 1 are the numbers every event and operation uses.

#include "ui/U_GridColonne.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A cell's rectangle in the view's pixels; right and bottom are exclusive.
struct RettangoloCella {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The inner combo box as the table and its form see it.
class GridCombo {
public:
    virtual ~GridCombo() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& text) = 0;
    virtual int Count() const = 0;
    virtual std::string Text(int i) const = 0;
    // -1: nothing selected.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int i) = 0;
};

// What the table asks of its window. The core calls the event handlers that its own focus
// changes cause (EnterEdit, ExitEdit, ComboEnter, OpenComboDown), so a view reports only
// the focus changes and list events that the user causes.
class GridVista {
public:
    virtual ~GridVista() = default;
    // Inner edit: placed over the cell and shown; hidden.
    virtual void MostraEdit(int col, int row) = 0;
    virtual void NascondiEdit() = 0;
    virtual std::string TestoEdit() const = 0;
    virtual void SetTestoEdit(const std::string& text) = 0;
    // Start of the selection (the caret when nothing is selected), in characters.
    virtual int CaretEdit() const = 0;
    virtual void SetCaretEdit(int pos) = 0;
    virtual void SelezionaTuttoEdit() = 0;
    virtual void FocusEdit() = 0;
    virtual bool EditHaFocus() const = 0;
    // Inner combo box with its panel over the cell.
    virtual GridCombo& Combo() = 0;
    virtual void MostraCombo(int col, int row) = 0;
    virtual void NascondiCombo() = 0;
    virtual void FocusCombo() = 0;
    virtual bool ComboHaFocus() const = 0;
    virtual void ApriListaCombo() = 0;
    // Popup menu of a menu cell at the cell's lower left corner; item i stands for choice i.
    virtual void MostraMenu(int col, int row, const std::vector<std::string>& voci, int scelta) = 0;
    // The grid itself.
    virtual void FocusGriglia() = 0;
    virtual void SelezionaCella(int col, int row) = 0;  // current cell of the view, kept visible
    virtual void RidisegnaCella(int col, int row) = 0;
    virtual void RidisegnaTutto() = 0;
    virtual void SetRighePiattaforma(int n) = 0;        // header row included
    virtual void SetColonnePiattaforma(int n) = 0;      // marker column included
    virtual void SetLarghezzaColonna(int col, int width) = 0;  // -1 hides
    virtual bool CellaDa(int x, int y, int& col, int& row) const = 0;
    virtual RettangoloCella Rettangolo(int col, int row) const = 0;
    virtual bool Abilitata() const = 0;
    // The change message to the form that holds the grid.
    virtual void NotificaForm(int bits, int param) = 0;
};

// What a cell draws.
struct DisegnoCella {
    enum Bitmap { nessuna, nonSpuntata, spuntata, freccia, bottone };
    bool disegna = false;       // false: the platform's own look only
    bool marcatore = false;     // marker column: a filled black circle of radius raggio
    int raggio = 0;
    bool soloSfondo = false;    // the background and nothing else
    TColor sfondo = clWhite;
    std::string testo;
    int allineamento = taLeft;
    cCarFont font;              // an empty name: the grid's font
    TColor colore = clBlack;    // text colour
    Bitmap bitmap = nessuna;
    int xBitmap = 0;            // top-left corner of the bitmap
    int yBitmap = 0;
};

class GridEditor {
public:
    // Keys the table reacts to.
    enum Tasto : int {
        tTab = 9,
        tInvio = 13,
        tSpazio = 32,
        tSinistra = 37,
        tSu = 38,
        tDestra = 39,
        tGiu = 40,
        tF2 = 113,
    };
    // Move directions.
    enum TMoveDirection : int { mdPrev = 0, mdNext = 1, mdNextRow = 2, mdPrevRow = 3 };

    explicit GridEditor(GridVista& vista);
    virtual ~GridEditor() = default;
    GridEditor(const GridEditor&) = delete;
    GridEditor& operator=(const GridEditor&) = delete;

    // Events of the form.
    std::function<void(int col, int row, Variante& value)> OnCellLoaded;
    std::function<void(int col, int row, const std::string& value)> OnEndCellEdit;
    std::function<void(int col, int row)> OnCellEnter;
    std::function<void(int col, int row)> OnCellExit;
    std::function<void(int oldRow, int newRow)> OnRowChanged;
    std::function<void(GridCombo& combo, int col, int row)> OnComboInit;
    std::function<void(int col, int row, Variante& count)> OnComboDropDown;
    std::function<void(GridCombo& combo, int col, int item, Variante& text)> OnComboCellLoaded;
    std::function<void(int col, int row, Variante& value)> OnButtonClick;
    std::function<void(int col, int row)> OnDrawCell;
    std::function<void()> OnChange;
    // May veto the selection of a cell in the view.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

    bool ReadOnly = false;
    int Tag = 0;
    // Kept for forms that set it; always 0.
    int Editor() const { return 0; }
    void SetEditor(int) {}

    // Declaration and appearance.
    void SetVarCol(int col, int valueType, int unit, int decimals, double minimum, double maximum);
    void SetVarCol(int col, int valueType, int unit, int decimals, int exponent);
    void SetVarCol(int col, const std::string& header, int kind, int unit, bool editable, int width,
                   TColor text, TColor background);
    void SetColFactConv(int col, int unit, int decimals);
    void SetTipoCol(int col, int kind);
    void SetColHeader(int col, const std::string& text, int align);
    void SetColHeader(int col, const std::string& text, const std::string& hint, int align);
    void SetColHint(int col, const std::string& hint);
    void SetColTextAlign(int col, int align);
    void SetWidthCol(int col, int width);
    void SetWidthCol0(int width);
    void SetColEnabled(int col, bool editable);
    void SetColor(int col, TColor background, TColor text);
    void SetColorFont(int col, TColor color);
    void SetHeaderFont(const cCarFont& font, int col);
    void SetTxtFont(const cCarFont& font, int col);
    void SetFont(const std::string& name, int headerSize, int textSize, TColor header, TColor text);

    // Data flow.
    void SetDataRowCount(int n);
    void RefreshData();
    void SetCurrentDataRow(int row);
    // Inside OnCellLoaded: out = value; the cells of the column drawn from now on take the
    // background *colour (null: the column's background).
    void SetDataCol(int col, const Variante& value, Variante& out, const TColor* colour);
    // Inside OnEndCellEdit: the edited value into the variable. Nothing is written for a
    // column of value type 2 or when there is no edited value.
    void GetDataCol(int col, double& var) const;
    void GetDataCol(int col, int& var) const;
    void GetDataCol(int col, std::string& var) const;
    // Copies at most size - 1 bytes and always ends the text.
    void GetDataCol(int col, char* var, size_t size) const;
    std::string ConvertDataToGrid(int col, const Variante& value) const;
    std::string ConvertGridToData(int col, const std::string& text) const;
    bool CheckRange(int col, const std::string& value) const;
    // Grid column and row; nothing when either is -1.
    virtual void InvalidateCell(int gridCol, int gridRow);
    virtual void Change();
    void DrawHeaders();
    // Raises OnCellLoaded for a data cell when there are data rows.
    void CellLoaded(int gridCol, int gridRow, Variante& value);

    // Drawing: what grid cell (col, row) shows. Header cells are grid row 0.
    DisegnoCella Disegna(int gridCol, int gridRow, const RettangoloCella& r);
    // The header's text (header and unit label) and its tooltip (empty when the column has
    // no hint of its own).
    std::string TestoIntestazione(int col) const;
    std::string HintIntestazione(int col) const;

    // Events of the window.
    bool KeyDown(int key, bool shift);
    void KeyPress(const std::string& ch);
    bool EditKeyDown(int key, bool shift);
    // A refused key gives false; an accepted one may come back replaced.
    bool EditKeyPress(std::string& ch);
    void EnterEdit();
    void ExitEdit();
    void MouseDown(int x, int y);
    bool DoMouseWheelDown();
    bool DoMouseWheelUp();
    // The focus left the grid; which of its editors had it.
    void DoExit(bool editHadFocus, bool comboHadFocus);
    void ComboEnter();
    void OpenComboDown();
    void ComboSelect();
    void CloseComboUp();
    // A choice of a menu cell's popup.
    void MenuSelect(int item);

    // State.
    const TVSGridColumns& Colonne() const { return colonne_; }
    // The descriptor of data column col (null when it is not declared).
    TVSGridColumn* Colonna(int col) const { return Col(col); }
    int ColCount() const { return colonne_.Count(); }
    int DataRowCount() const { return righe_; }
    int CurrentDataCol() const { return col_; }
    int CurrentDataRow() const { return row_; }
    int CellState() const { return stato_; }
    bool InRange() const { return inRange_; }
    bool EditVisibile() const { return editVisibile_; }
    bool ComboVisibile() const { return comboVisibile_; }
    const Variante& StartingValue() const { return iniziale_; }
    const Variante& EditedValue() const { return editato_; }
    int Width0() const { return larghezza0_; }
    int DefaultRowHeight() const { return 18; }
    // Text of the view's cell store (the headers after DrawHeaders, combo choices).
    std::string TestoCellaPiattaforma(int gridCol, int gridRow) const;

    // Key filter of edit cells for the current column.
    bool SetValue(std::string& key) const;
    void MoveCellPos(int& col, int& row, TMoveDirection dir);

private:
    TVSGridColumn* Col(int col) const;
    TVSGridColumn& Dichiara(int col);
    static void FattoreColonna(TVSGridColumn& c, int unit, int decimals);
    int RighePiattaforma() const { return righe_ > 0 ? righe_ + 1 : 2; }
    int UltimaRiga() const { return RighePiattaforma() - 1; }
    Variante Carica(int col, int row);
    void SetFValue(int col, int row) { iniziale_ = Carica(col, row); }
    void SetVisibleEdit(int col, int row);
    void Nascondi();
    void FocusAEdit();
    void FocusACombo();
    void FocusAGriglia();
    void Seleziona(int col, int row);
    void Commit();
    void Chiudi();
    void CellEnter(int col, int row);
    void CellExit(int col, int row);
    void RowChanged(int oldRow, int newRow);
    void Toggle();
    void Bottone();
    void LoadCombo(int col, int row);
    void SetVisibleCombo(int col, int row);
    void GridSendMessage(int col);
    void Muovi(TMoveDirection dir);
    bool Rotella(int passo);
    bool TestoInvariato(const TVSGridColumn& c, const std::string& text) const;
    std::string TestoScelta(int col, int row, int valore);
    void SetTestoCellaPiattaforma(int gridCol, int gridRow, const std::string& text);

    GridVista& vista_;
    TVSGridColumns colonne_;
    int col_ = 1;
    int row_ = 1;
    int righe_ = 0;
    bool gestito_ = false;     // ReadOnly is managed by the row count
    int stato_ = 1;
    bool caricaInEntrata_ = true;
    bool inRange_ = true;
    bool editVisibile_ = false;
    bool comboVisibile_ = false;
    Variante iniziale_;
    Variante editato_;
    int larghezza0_ = 20;
    std::map<std::pair<int, int>, std::string> cellePiattaforma_;
};
