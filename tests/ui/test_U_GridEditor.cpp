/*
 * Drives GridEditor through VistaProva, an in-memory GridVista. It tracks which editor is shown,
 * where the focus is, the edit text and its selection, and cell rectangles built from fixed
 * widths. The Griglia fixture declares six data columns over a vector of Riga, loads values
 * through OnCellLoaded and writes each edit back through GetDataCol in OnEndCellEdit. Callbacks,
 * form notices and message boxes all append to one Log, so tests can assert the order of end,
 * exit, enter and row events and messages. Tasto and Scrivi route keys and characters to the grid
 * or to the inner edit by the fake focus, and apply the edit's own caret moves and text
 * replacement when GridEditor leaves them. View column 0 is the marker column and view row 0 the
 * headers, so data cells keep their numbers in the view.
 */
#include "ui/U_GridEditor.h"

#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/ui/UnitaProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The window of the table as the core sees it: one edit, one combo box, the focus among the
// grid and its two editors, cells of fixed size (marker column 20, data columns 60, rows 18).
class VistaProva : public GridVista {
public:
    enum Focus { altrove, griglia, edit, combo };

    explicit VistaProva(Log& log) : log_(log) {}

    struct ComboProva : GridCombo {
        void Clear() override { voci.clear(), indice = -1; }
        void Add(const std::string& t) override { voci.push_back(t); }
        int Count() const override { return static_cast<int>(voci.size()); }
        std::string Text(int i) const override { return voci.at(static_cast<size_t>(i)); }
        int ItemIndex() const override { return indice; }
        // An index outside the items clears the selection to -1, and Clear resets it too.
        void SetItemIndex(int i) override { indice = (i >= 0 && i < Count()) ? i : -1; }
        std::vector<std::string> voci;
        int indice = -1;
    };

    void MostraEdit(int col, int row) override
    {
        editMostrato = true;
        editCella = {col, row};
    }
    // Hiding the edit hands the focus back to the grid only when the edit had it; NascondiCombo
    // does the same for the combo.
    void NascondiEdit() override
    {
        editMostrato = false;
        if (focus == edit)
            focus = griglia;
    }
    std::string TestoEdit() const override { return testo; }
    // New text clears the selection, leaving the caret at 0.
    void SetTestoEdit(const std::string& t) override
    {
        testo = t;
        selInizio = 0;
        selLung = 0;
    }
    int CaretEdit() const override { return selInizio; }
    void SetCaretEdit(int pos) override
    {
        selInizio = pos;
        selLung = 0;
    }
    void SelezionaTuttoEdit() override
    {
        selInizio = 0;
        selLung = static_cast<int>(testo.size());
    }
    // The edit can take the focus only while it is shown; FocusCombo follows the same rule.
    void FocusEdit() override
    {
        if (editMostrato)
            focus = edit;
    }
    bool EditHaFocus() const override { return focus == edit; }
    GridCombo& Combo() override { return cb; }
    void MostraCombo(int, int) override { comboMostrato = true; }
    void NascondiCombo() override
    {
        comboMostrato = false;
        listaAperta = false;
        if (focus == combo)
            focus = griglia;
    }
    void FocusCombo() override
    {
        if (comboMostrato)
            focus = combo;
    }
    bool ComboHaFocus() const override { return focus == combo; }
    void ApriListaCombo() override { listaAperta = true; }
    void MostraMenu(int, int, const std::vector<std::string>& voci, int) override { menu = voci; }
    void FocusGriglia() override { focus = griglia; }
    void SelezionaCella(int col, int row) override { selezionata = {col, row}; }
    void RidisegnaCella(int, int) override {}
    void RidisegnaTutto() override { ridisegni++; }
    void SetRighePiattaforma(int n) override { righe = n; }
    void SetColonnePiattaforma(int n) override { colonne = n; }
    void SetLarghezzaColonna(int col, int width) override { larghezze[col] = width; }
    bool CellaDa(int x, int y, int& col, int& row) const override
    {
        row = y / 18;
        // The y < 0 test is needed because integer division sends y from -17 to -1 to row 0; rows
        // at or beyond the declared count also miss.
        if (y < 0 || row >= righe)
            return false;
        // The column is found by scanning rectangles, so an x past the last column finds none.
        for (int c = 0; c < colonne; c++) {
            const RettangoloCella r = Rettangolo(c, row);
            if (x >= r.left && x < r.right) {
                col = c;
                return true;
            }
        }
        return false;
    }
    // The left edge is the sum of the widths before col: column 2 spans 80 to 140 (20 + 60, then +
    // 60).
    RettangoloCella Rettangolo(int col, int row) const override
    {
        int x = 0;
        for (int c = 0; c < col; c++)
            x += Larghezza(c);
        return RettangoloCella{x, row * 18, x + Larghezza(col), row * 18 + 18};
    }
    bool Abilitata() const override { return abilitata; }
    void NotificaForm(int bits, int param) override
    {
        log_.push_back("form " + std::to_string(bits) + " " + std::to_string(param));
    }

    // A width set through SetLarghezzaColonna wins, clamped at 0; otherwise the marker column is
    // 20 and data columns are 60.
    int Larghezza(int c) const
    {
        const auto it = larghezze.find(c);
        if (it != larghezze.end())
            return std::max(it->second, 0);
        return c == 0 ? 20 : 60;
    }

    bool editMostrato = false;
    std::pair<int, int> editCella;
    std::string testo;
    int selInizio = 0;
    int selLung = 0;
    Focus focus = griglia;
    ComboProva cb;
    bool comboMostrato = false;
    bool listaAperta = false;
    std::vector<std::string> menu;
    std::pair<int, int> selezionata;
    int ridisegni = 0;
    int righe = 0;
    int colonne = 0;
    std::map<int, int> larghezze;
    bool abilitata = true;

private:
    Log& log_;
};

// Message boxes go into the same log as the form's events, so that their order shows.
class MessaggiNelLog : public MessageBoxHandler {
public:
    // The handler installs itself on construction and restores the previous one on destruction;
    // copying is deleted so the restore happens once.
    explicit MessaggiNelLog(Log& log) : log_(log), previous_(SetMessageBoxHandler(this)) {}
    ~MessaggiNelLog() override { SetMessageBoxHandler(previous_); }
    MessaggiNelLog(const MessaggiNelLog&) = delete;
    MessaggiNelLog& operator=(const MessaggiNelLog&) = delete;
    int Show(const std::string& text, int, const std::string&) override
    {
        log_.push_back("msg " + text);
        // Every box answers VS_IDOK at once, so no test waits for a user.
        return VS_IDOK;
    }

private:
    Log& log_;
    MessageBoxHandler* previous_;
};

struct Riga {
    double quota;
    int numero;
    std::string nome;
    int attiva;
    int tipo;
    std::string dettagli;
};

// Data columns are numbered from 1 because view column 0 is the marker.
enum { cQuota = 1, cNumero, cNome, cAttiva, cTipo, cDettagli };

// A list form over three rows: a length, an int with limits, a name, a check box, a choice
// and a button. It writes every edit back through GetDataCol, as the forms do.
class Griglia : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetVarCol(cQuota, TDOUBLE, LUNG1, 3, -100, 100);
        g.SetVarCol(cNumero, TINT, UDIM, 0, 0.9, 5.7);
        g.SetVarCol(cNome, TSTRING, UDIM, 0, 0, 0);
        g.SetVarCol(cAttiva, TINT, UDIM, 0, 0, 1);
        g.SetVarCol(cTipo, TINT, UDIM, 0, 0, 2);
        g.SetVarCol(cDettagli, TSTRING, UDIM, 0, 0, 0);
        g.SetColHeader(cQuota, "Quota", taCenter);
        g.SetTipoCol(cAttiva, ctCheck);
        g.SetTipoCol(cTipo, ctCombo);
        g.SetTipoCol(cDettagli, ctButton);
        // Tag 7 comes back as the param of every change notice and form notice.
        g.Tag = 7;

        // Rows are 1-based, hence r - 1; at() throws for a row outside righe.
        g.OnCellLoaded = [this](int c, int r, Variante& v) {
            const Riga& x = righe.at(static_cast<size_t>(r - 1));
            switch (c) {
            case cQuota: v = x.quota; break;
            case cNumero: v = x.numero; break;
            case cNome: v = x.nome; break;
            case cAttiva: v = x.attiva; break;
            case cTipo: v = x.tipo; break;
            default: v = x.dettagli; break;
            }
        };
        // The "end" line carries the text GridEditor handed over, and GetDataCol then stores the
        // converted value in the row.
        g.OnEndCellEdit = [this](int c, int r, const std::string& t) {
            log.push_back("end " + std::to_string(c) + "," + std::to_string(r) + " " + t);
            Riga& x = righe.at(static_cast<size_t>(r - 1));
            switch (c) {
            case cQuota: g.GetDataCol(c, x.quota); break;
            case cNumero: g.GetDataCol(c, x.numero); break;
            case cNome: g.GetDataCol(c, x.nome); break;
            case cAttiva: g.GetDataCol(c, x.attiva); break;
            case cTipo: g.GetDataCol(c, x.tipo); break;
            default: g.GetDataCol(c, x.dettagli); break;
            }
        };
        g.OnCellEnter = [this](int c, int r) {
            log.push_back("enter " + std::to_string(c) + "," + std::to_string(r));
        };
        g.OnCellExit = [this](int c, int r) {
            log.push_back("exit " + std::to_string(c) + "," + std::to_string(r));
        };
        g.OnRowChanged = [this](int a, int b) {
            log.push_back("row " + std::to_string(a) + ">" + std::to_string(b));
        };
        // The combo offers three items; OnComboCellLoaded receives a 1-based index i.
        g.OnComboDropDown = [](int, int, Variante& n) { n = 3; };
        g.OnComboCellLoaded = [](GridCombo&, int, int i, Variante& t) {
            static const char* const scelte[] = {"Roccia", "Detrito", "Prato"};
            t = scelte[i - 1];
        };
        // The button writes "premuto", which lets the zone test detect a hit.
        g.OnButtonClick = [this](int, int r, Variante& v) {
            log.push_back("button " + std::to_string(r));
            v = "premuto";
        };
        // The log is cleared after the first load, so tests see only their own events.
        g.SetDataRowCount(static_cast<int>(righe.size()));
        g.RefreshData();
        log.clear();
    }

    // X is the middle of a data column plus dx; the x of a column does not depend on the row, so
    // row 1 serves. Column 1, for example, is centred at 50.
    int X(int c, int dx = 0) const
    {
        const RettangoloCella r = vista.Rettangolo(c, 1);
        return r.left + r.Width() / 2 + dx;
    }
    // Y is the middle of view row r, 9 pixels into its 18.
    int Y(int r, int dy = 0) const { return r * 18 + 9 + dy; }
    void Clic(int c, int r, int dx = 0, int dy = 0) { g.MouseDown(X(c, dx), Y(r, dy)); }

    // A key where the focus is: the inner edit moves its caret itself on the keys the
    // table leaves to it.
    void Tasto(int key, bool shift = false)
    {
        if (vista.focus == VistaProva::edit) {
            // EditKeyDown returning true means GridEditor took the key; otherwise the caret moves
            // as a native edit would, with Right going past the end of the selection.
            if (g.EditKeyDown(key, shift))
                return;
            if (key == GridEditor::tSinistra)
                vista.SetCaretEdit(std::max(0, vista.selInizio - 1));
            if (key == GridEditor::tDestra)
                vista.SetCaretEdit(std::min<int>(static_cast<int>(vista.testo.size()),
                                                 vista.selInizio + vista.selLung + 1));
        } else if (vista.focus == VistaProva::griglia) {
            g.KeyDown(key, shift);
        }
    }
    // Typed characters: on the grid they open the edit, in the edit they pass the filter and
    // replace the selection.
    void Scrivi(const std::string& testo)
    {
        for (char ch : testo) {
            std::string k(1, ch);
            if (vista.focus == VistaProva::griglia) {
                g.KeyPress(k);
            } else if (vista.focus == VistaProva::edit && g.EditKeyPress(k)) {
                vista.testo.replace(static_cast<size_t>(vista.selInizio),
                                    static_cast<size_t>(vista.selLung), k);
                vista.SetCaretEdit(vista.selInizio + static_cast<int>(k.size()));
            }
        }
    }

    // Members are built in declaration order: log comes before messaggi and vista, which keep
    // references to it, and vista before g, which keeps a reference to vista.
    vstest::UnitaProva unita;
    Log log;
    MessaggiNelLog messaggi{log};
    RecordingChanges notifiche;
    VistaProva vista{log};
    GridEditor g{vista};
    std::vector<Riga> righe{{1.25, 1, "a", 1, 0, "x"},
                            {2.5, 2, "b", 0, 1, "y"},
                            {-3.75, 3, "c", 1, 2, "z"}};
};

// ------------------------------------------------------------------ declaration and rows

TEST_F(Griglia, RedeclaringKeepsTheColumnsAndAdjustsDecimalsAfresh)
{
    umis.lung1 = 1; // cm
    // Declaring twice with the same arguments adjusts from the declared 3 each time, so the
    // decimals end at 1 (3 - 2), not -1.
    for (int round = 0; round < 2; round++)
        g.SetVarCol(cQuota, TDOUBLE, LUNG1, 3, -100, 100);
    g.SetVarCol(cDettagli, TSTRING, UDIM, 0, 0, 0);
    EXPECT_EQ(g.ColCount(), 6);
    // Six data columns plus the marker make seven view columns.
    EXPECT_EQ(vista.colonne, 7);
    EXPECT_EQ(g.Colonna(cQuota)->decimals, 1) << "3 - 2, not adjusted twice";
    EXPECT_DOUBLE_EQ(g.Colonna(cQuota)->unitFactor, 0.01);
    // The exponent form declares open limits.
    g.SetVarCol(cQuota, TDOUBLE, LUNG1, 2, 1);
    EXPECT_EQ(g.Colonna(cQuota)->exponent, 1);
    EXPECT_EQ(g.Colonna(cQuota)->minimum, -1e20);
    EXPECT_EQ(g.ColCount(), 6);
}

TEST_F(Griglia, HeadersCarryTheUnitAndTheirOwnHint)
{
    // The header text gets the unit in brackets; an untitled UDIM column shows the default "Col".
    EXPECT_EQ(g.TestoIntestazione(cQuota), "Quota[m]");
    EXPECT_EQ(g.TestoIntestazione(cNumero), "Col") << "UDIM shows the header alone";
    EXPECT_EQ(g.HintIntestazione(cQuota), "") << "a new column shows no tooltip";
    g.SetColHeader(cNumero, "N", "Numero della barriera", taRight);
    EXPECT_EQ(g.HintIntestazione(cNumero), "Numero della barriera");
    // Row 0 draws the header, with the text and alignment given to the four-argument SetColHeader.
    const DisegnoCella h = g.Disegna(cNumero, 0, {0, 0, 60, 18});
    EXPECT_EQ(h.testo, "N");
    EXPECT_EQ(h.allineamento, taRight);
    // Header cells take the font and colour given to SetFont.
    g.SetFont("Arial", 9, 8, clRed, clBlack);
    const DisegnoCella f = g.Disegna(cQuota, 0, {0, 0, 60, 18});
    EXPECT_EQ(f.font.Name, "Arial");
    EXPECT_EQ(f.font.Style, fsBold);
    EXPECT_EQ(f.colore, clRed);
    // DrawHeaders writes the bare header into the platform cell, without the unit shown by
    // TestoIntestazione.
    g.DrawHeaders();
    EXPECT_EQ(g.TestoCellaPiattaforma(cQuota, 0), "Quota");
}

TEST_F(Griglia, ReadOnlyFollowsTheRowCount)
{
    VistaProva v(log);
    GridEditor e(v);
    // With no rows the view still has two rows, the header and one empty row, the current row is 1
    // and ReadOnly is set; three rows clear it.
    e.SetDataRowCount(0);
    EXPECT_EQ(v.righe, 2) << "an empty table shows one empty row";
    EXPECT_EQ(e.CurrentDataRow(), 1);
    EXPECT_TRUE(e.ReadOnly);
    e.SetDataRowCount(3);
    EXPECT_FALSE(e.ReadOnly);
    EXPECT_EQ(v.righe, 4);

    // A grid its form made read-only stays so.
    VistaProva v2(log);
    GridEditor fisso(v2);
    fisso.ReadOnly = true;
    fisso.SetDataRowCount(3);
    fisso.SetDataRowCount(5);
    EXPECT_TRUE(fisso.ReadOnly);
}

TEST_F(Griglia, RefreshKeepsTheCurrentRowInRange)
{
    const Riga prima = righe[0];
    righe.resize(5, prima);
    g.SetDataRowCount(5);
    // Starting from row 5, shrinking to 4 keeps 4, to 2 clamps to 2, and growing back to 3 leaves
    // it at 2.
    g.SetCurrentDataRow(5);
    for (const auto& [rimaste, attesa] : {std::pair{4, 4}, std::pair{2, 2}, std::pair{3, 2}}) {
        righe.resize(static_cast<size_t>(rimaste));
        g.SetDataRowCount(rimaste);
        g.RefreshData();
        EXPECT_EQ(g.CurrentDataRow(), attesa) << rimaste;
        EXPECT_FALSE(g.ReadOnly);
    }
    righe.clear();
    // An empty table gives row 1 and ReadOnly again, and the view keeps the header plus one empty
    // row.
    g.SetDataRowCount(0);
    g.RefreshData();
    EXPECT_EQ(g.CurrentDataRow(), 1);
    EXPECT_TRUE(g.ReadOnly);
    EXPECT_EQ(vista.righe, 2);
    // Nothing reaches the form of an empty table.
    Clic(cQuota, 1);
    Tasto(GridEditor::tInvio);
    Scrivi("5");
    EXPECT_FALSE(vista.editMostrato);
}

// ------------------------------------------------------------------ drawing

TEST_F(Griglia, CellsDrawTheirKind)
{
    // One rectangle serves every case, so bitmap positions depend only on it: the centre is (130,
    // 45).
    const RettangoloCella r{100, 36, 160, 54};
    // Any nonzero check value draws ticked; row 3 is set to 0 below, so that case expects
    // nonSpuntata.
    righe[1].attiva = 2;
    struct Caso {
        int col, row;
        std::string testo;
        DisegnoCella::Bitmap bitmap;
        int xb, yb;
    } casi[] = {
        {cQuota, 1, "1.250", DisegnoCella::nessuna, 0, 0},
        {cNumero, 3, "3", DisegnoCella::nessuna, 0, 0},
        {cAttiva, 1, "", DisegnoCella::spuntata, 122, 37},
        {cAttiva, 2, "", DisegnoCella::spuntata, 122, 37},
        {cAttiva, 3, "", DisegnoCella::spuntata, 122, 37},
        {cTipo, 2, "Detrito", DisegnoCella::freccia, 140, 38},
        {cDettagli, 3, "z", DisegnoCella::bottone, 146, 38},
    };
    righe[2].attiva = 0;
    casi[4].bitmap = DisegnoCella::nonSpuntata;
    // The check bitmap sits 8 left of and above the centre (122, 37); the combo arrow starts 20
    // from the right edge (140) and the button 14 (146).
    for (const Caso& k : casi) {
        const DisegnoCella d = g.Disegna(k.col, k.row, r);
        EXPECT_TRUE(d.disegna);
        EXPECT_EQ(d.testo, k.testo) << k.col << "," << k.row;
        EXPECT_EQ(d.bitmap, k.bitmap) << k.col << "," << k.row;
        if (k.bitmap != DisegnoCella::nessuna) {
            EXPECT_EQ(d.xBitmap, k.xb) << k.col;
            EXPECT_EQ(d.yBitmap, k.yb) << k.col;
        }
    }
    // The marker shows on the current row only, radius a quarter of the row.
    EXPECT_TRUE(g.Disegna(0, 1, r).marcatore);
    EXPECT_EQ(g.Disegna(0, 1, r).raggio, 4);
    EXPECT_FALSE(g.Disegna(0, 2, r).disegna);
}

TEST_F(Griglia, ColoursFontsAndHiddenColumns)
{
    const RettangoloCella r{0, 18, 60, 36};
    // SetColorFont colours every row of the column; clNone brings back clBlack.
    g.SetColorFont(cQuota, clRed);
    EXPECT_EQ(g.Disegna(cQuota, 1, r).colore, clRed);
    EXPECT_EQ(g.Disegna(cQuota, 3, r).colore, clRed);
    g.SetColorFont(cQuota, clNone);
    EXPECT_EQ(g.Disegna(cQuota, 1, r).colore, clBlack);

    // A background set by the form while it gives the value.
    static const TColor giallo = 0x00FFFF;
    // The form can give a background with the value; row 2 gets it and the others stay clWhite.
    g.OnCellLoaded = [this](int c, int row, Variante& v) {
        g.SetDataCol(c, righe[static_cast<size_t>(row - 1)].quota, v, row == 2 ? &giallo : nullptr);
    };
    EXPECT_EQ(g.Disegna(cQuota, 2, r).sfondo, giallo);
    EXPECT_EQ(g.Disegna(cQuota, 1, r).sfondo, clWhite);

    // An empty value draws the background only; a hidden column nothing at all.
    g.OnCellLoaded = [](int, int, Variante&) {};
    EXPECT_TRUE(g.Disegna(cQuota, 1, r).soloSfondo);
    // A hidden column draws neither data cells nor its header.
    g.Colonna(cQuota)->visible = 0;
    EXPECT_FALSE(g.Disegna(cQuota, 1, r).disegna);
    EXPECT_FALSE(g.Disegna(cQuota, 0, r).disegna);
}

// ------------------------------------------------------------------ typing and Enter

TEST_F(Griglia, TypingOpensTheEditAndEnterHandsTheValueInTheInternalUnit)
{
    umis.lung1 = 1; // cm
    // The column is redeclared so it takes the centimetres set just above.
    g.SetVarCol(cQuota, TDOUBLE, LUNG1, 3, -100, 100);
    Scrivi("5");
    EXPECT_TRUE(vista.editMostrato);
    EXPECT_EQ(vista.testo, "5");
    EXPECT_EQ(vista.selInizio, 1) << "caret after the typed character";
    EXPECT_EQ(g.CellState(), 1);
    Tasto(GridEditor::tInvio);
    // "5" cm is handed over as model text in metres, 0.05. Enter on the open edit logs exit and
    // then enter of the same cell, and the focus returns to the grid.
    EXPECT_EQ(log, (Log{"end 1,1 0.0500000000000000", "exit 1,1", "enter 1,1"}));
    EXPECT_DOUBLE_EQ(righe[0].quota, 0.05);
    EXPECT_FALSE(vista.editMostrato);
    EXPECT_EQ(vista.focus, VistaProva::griglia);
    EXPECT_EQ(g.CurrentDataCol(), cQuota);
    EXPECT_EQ(g.CurrentDataRow(), 1);
}

TEST_F(Griglia, EnterOpensTheEditWithTheValueSelected)
{
    // F2 opens the edit in state 2 with the shown text fully selected (5 characters of "1.250"),
    // so "7" replaces all of it.
    Tasto(GridEditor::tF2);
    EXPECT_EQ(g.CellState(), 2);
    EXPECT_TRUE(vista.editMostrato);
    EXPECT_EQ(vista.testo, "1.250");
    EXPECT_EQ(vista.selLung, 5);
    Scrivi("7");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(righe[0].quota, 7.0);
    // Typing while the state is 2 is not the grid's: the edit has the focus.
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(g.CellState(), 2);
    // This press bypasses Scrivi's focus routing, and GridEditor ignores it while the edit is
    // open.
    g.KeyPress("9");
    EXPECT_EQ(vista.testo, "7.000");
}

TEST_F(Griglia, KeyFilter)
{
    struct Caso {
        const char* nome;
        int col;
        double vmin;
        const char* keys;
        const char* text;
    } casi[] = {
        {"a leading point becomes the separator", cQuota, -100, ".5", ".5"},
        {"a comma too", cQuota, -100, ",5", ".5"},
        {"one separator only", cQuota, -100, "1.2.3", "1.23"},
        {"no exponent", cQuota, -100, "1e5", "15"},
        {"minus at the start, once", cQuota, -100, "-1-2", "-12"},
        {"no minus when the minimum is not negative", cNumero, 0.9, "-3", "3"},
        {"int takes no separator", cNumero, 0.9, "2.5", "25"},
        {"text takes anything", cNome, 0, "a-b.c,e", "a-b.c,e"},
    };
    // Each case presses the marker of row 3 and then the cell of row 2, so that cell is entered
    // fresh and the first typed key opens an empty edit.
    for (const Caso& k : casi) {
        // The minus is allowed only where the minimum is negative, so it is set per case; "1.2.3",
        // for example, keeps its first point only and gives "1.23".
        g.Colonna(cQuota)->minimum = k.vmin;
        g.MouseDown(0, Y(3));
        g.MouseDown(X(k.col), Y(2));
        Scrivi(k.keys);
        EXPECT_EQ(vista.testo, k.text) << k.nome;
        Tasto(GridEditor::tInvio);
    }
    // A minus after the first character is refused even when the minimum allows it.
    g.Colonna(cQuota)->minimum = -100;
    g.MouseDown(X(cQuota), Y(1));
    Scrivi("1");
    // The caret is put after the first character, where a minus is refused.
    vista.SetCaretEdit(1);
    Scrivi("-");
    EXPECT_EQ(vista.testo, "1");

    vstest::UnitaProva virgola(',');
    // Under a comma separator a typed point becomes the comma and a second one is refused: "2.5."
    // gives "2,5".
    Tasto(GridEditor::tInvio);
    g.MouseDown(X(cQuota), Y(3));
    Scrivi("2.5.");
    EXPECT_EQ(vista.testo, "2,5");
}

TEST_F(Griglia, EmptyOrLoneSignLeavesTheValueAlone)
{
    // With 1 decimal, 1.26 opens as "1.3". Empty text, a lone sign, a lone separator or the
    // unchanged shown text must commit nothing, or 1.26 would be rounded to 1.3.
    g.Colonna(cQuota)->decimals = 1;
    righe[0].quota = 1.26;
    for (const char* testo : {"", "-", ".", "1.3"}) {
        Tasto(GridEditor::tInvio);
        ASSERT_EQ(vista.testo, "1.3");
        vista.SetTestoEdit(testo);
        Tasto(GridEditor::tInvio);
        EXPECT_EQ(righe[0].quota, 1.26) << '"' << testo << '"';
    }
    // Nothing was handed back, so nothing could be rounded.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("end", 0) == 0; }),
              0);
}

// A value typed with more digits than the column shows keeps them all.
TEST_F(Griglia, TypedDoublesKeepFullPrecision)
{
    // The maximum is raised so 4512345.678 is accepted; the cell then shows every digit its 3
    // decimals ask for.
    g.Colonna(cQuota)->maximum = 1e7;
    Scrivi("4512345.678");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(righe[0].quota, 4512345.678);
    EXPECT_EQ(g.Disegna(cQuota, 1, {0, 18, 60, 36}).testo, "4512345.678");
}

TEST_F(Griglia, ChangesAreComparedByValue)
{
    // This column announces changes; its notice arrives with flags 3.
    g.Colonna(cQuota)->tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG});
    g.Colonna(cQuota)->decimals = 4;
    righe[0].quota = 1.0001;
    // Open and leave unchanged: nothing is announced.
    Tasto(GridEditor::tInvio);
    Tasto(GridEditor::tInvio);
    EXPECT_TRUE(notifiche.sent.empty());
    // 1.0001 -> 1.0002 shares the thousandth above but is a change.
    Tasto(GridEditor::tInvio);
    vista.SetTestoEdit("1.0002");
    Tasto(GridEditor::tInvio);
    ASSERT_EQ(notifiche.sent.size(), 1u);
    // One notice for one real change; leaving the text as it was sent none.
    EXPECT_EQ(notifiche.sent[0].flags, 3);
    EXPECT_EQ(notifiche.sent[0].param, 7) << "the grid's Tag";
    EXPECT_EQ(righe[0].quota, 1.0002);
    // To the form when the column says so.
    g.Colonna(cQuota)->notifyTarget = NOTIFICA_FORM;
    // With NOTIFICA_FORM the notice goes to NotificaForm, logged after end and before exit, and
    // notifiche does not grow.
    log.clear();
    Scrivi("2");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(log, (Log{"end 1,1 2.0000000000000000", "form 3 7", "exit 1,1", "enter 1,1"}));
    EXPECT_EQ(notifiche.sent.size(), 1u);
}

// ------------------------------------------------------------------ range

TEST_F(Griglia, OutOfRangeHandsTheStartingValueThenShowsTheLimits)
{
    for (int lung1 : {0, 1}) {
        umis.lung1 = lung1;
        g.SetVarCol(cQuota, TDOUBLE, LUNG1, 2, 0, 10);
        log.clear();
        // 1200 exceeds the limit in both units, being 12 m when typed in centimetres. The form
        // gets the starting value 1.25 back, then the message, then exit and enter of the same
        // cell.
        Scrivi("1200");
        Tasto(GridEditor::tInvio);
        const std::string limiti = lung1 == 0 ? "[0.00..10.00]" : "[0.00..1000.00]";
        EXPECT_EQ(log, (Log{"end 1,1 1.2500000000000000",
                            "msg Valore fuori dai limiti ammessi " + limiti, "exit 1,1",
                            "enter 1,1"}));
        EXPECT_EQ(righe[0].quota, 1.25);
        EXPECT_TRUE(g.InRange());
    }
    // Ints: limits 0.9 and 5.7 take 0 to 5.
    Tasto(GridEditor::tDestra);
    log.clear();
    // Right moved to the int column; 6 is above 5.7, so its starting value 1 is handed back before
    // the message.
    Scrivi("6");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(log.at(0), "end 2,1 1");
    EXPECT_EQ(log.at(1), "msg Valore fuori dai limiti ammessi [0.90..5.70]");
    Scrivi("0");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(righe[0].numero, 0);
}

TEST_F(Griglia, RefusedEditIsClosedWhenAnotherCellIsClicked)
{
    g.SetVarCol(cQuota, TDOUBLE, LUNG1, 2, 0, 10);
    Scrivi("12");
    // A click on another cell with an out-of-range edit logs the end with the starting value, the
    // row change, the message, then exit and enter.
    Clic(cQuota, 2);
    EXPECT_EQ(log, (Log{"end 1,1 1.2500000000000000", "row 1>2",
                        "msg Valore fuori dai limiti ammessi [0.00..10.00]", "exit 1,1",
                        "enter 1,2"}));
    EXPECT_FALSE(vista.editMostrato);
    EXPECT_EQ(righe[0].quota, 1.25);
}

// The value that typing replaces is the one of the cell typed on, however it became current.
TEST_F(Griglia, TypingAfterTheWheelRefersToTheNewRow)
{
    g.SetVarCol(cQuota, TDOUBLE, LUNG1, 2, 0, 10);
    righe[1].quota = 2.5;
    EXPECT_TRUE(g.DoMouseWheelDown());
    // The wheel made row 2 current, so the refused 99 hands back row 2's 2.5; log[0] is the "row
    // 1>2" line.
    Scrivi("99");
    Tasto(GridEditor::tInvio);
    EXPECT_EQ(righe[1].quota, 2.5);
    EXPECT_EQ(log.at(1), "end 1,2 2.5000000000000000");
}

// ------------------------------------------------------------------ moving

TEST_F(Griglia, KeysMoveAroundTheTable)
{
    struct Caso {
        const char* nome;
        int col, row;
        int key;
        bool shift;
        int attCol, attRow;
        const char* rowChanged;
    } casi[] = {
        {"down in the last row stays", cQuota, 3, GridEditor::tGiu, false, cQuota, 3, nullptr},
        {"up in the first row stays", cNome, 1, GridEditor::tSu, false, cNome, 1, nullptr},
        {"right in the last column wraps", cDettagli, 1, GridEditor::tDestra, false, 1, 2, "row 1>2"},
        {"right in the last cell goes to row 1", cDettagli, 3, GridEditor::tDestra, false, 1, 1,
         "row 3>1"},
        {"shift+tab in the first cell", 1, 1, GridEditor::tTab, true, cDettagli, 3, "row 1>3"},
        {"tab", cNome, 2, GridEditor::tTab, false, cAttiva, 2, nullptr},
        {"left", cNome, 2, GridEditor::tSinistra, false, cNumero, 2, nullptr},
    };
    for (const Caso& k : casi) {
        g.MouseDown(0, Y(k.row));
        // A press on the current cell would open its edit, as a second click does, so the cell is
        // pressed only when it is not already current.
        if (k.col != g.CurrentDataCol())
            g.MouseDown(X(k.col), Y(k.row));
        log.clear();
        Tasto(k.key, k.shift);
        EXPECT_EQ(g.CurrentDataCol(), k.attCol) << k.nome;
        EXPECT_EQ(g.CurrentDataRow(), k.attRow) << k.nome;
        EXPECT_EQ(log, k.rowChanged ? Log{k.rowChanged} : Log{}) << k.nome;
        EXPECT_EQ(vista.selezionata, std::make_pair(k.attCol, k.attRow)) << k.nome;
        EXPECT_FALSE(vista.editMostrato);
    }
}

TEST_F(Griglia, KeysInTheEditCommitAndMove)
{
    // Left with the caret inside the text is the edit's; at position 0 it commits.
    Tasto(GridEditor::tDestra);
    // Right from the grid moved to cNumero, so "42" is typed there.
    Scrivi("42");
    Tasto(GridEditor::tSinistra);
    EXPECT_TRUE(vista.editMostrato);
    vista.SetCaretEdit(0);
    // With the caret at 0, Left commits: 42 is out of range, so the starting value 1 and the
    // message come first, then exit, and the move to cQuota logs no enter.
    Tasto(GridEditor::tSinistra);
    EXPECT_EQ(log, (Log{"end 2,1 1", "msg Valore fuori dai limiti ammessi [0.90..5.70]",
                        "exit 2,1"}));
    EXPECT_EQ(g.CurrentDataCol(), cQuota);
    log.clear();
    // Right at the end of the text commits and moves on.
    Scrivi("3");
    // With the caret at the end of "3", Right commits and moves to cNumero.
    Tasto(GridEditor::tDestra);
    EXPECT_EQ(log, (Log{"end 1,1 3.0000000000000000", "exit 1,1"}));
    EXPECT_EQ(g.CurrentDataCol(), cNumero);
    log.clear();
    // Down commits and moves one row; Shift+Tab goes back one cell.
    Scrivi("4");
    // Moving from the edit logs exit before the row change, while a click logs the row change
    // first.
    Tasto(GridEditor::tGiu);
    EXPECT_EQ(log, (Log{"end 2,1 4", "exit 2,1", "row 1>2"}));
    Scrivi("5");
    // Shift+Tab commits 5 into row 2 and moves back to cQuota of the same row.
    Tasto(GridEditor::tTab, true);
    EXPECT_EQ(righe[0].numero, 4);
    EXPECT_EQ(righe[1].numero, 5);
    EXPECT_EQ(g.CurrentDataCol(), cQuota);
    EXPECT_EQ(g.CurrentDataRow(), 2);
    EXPECT_EQ(vista.focus, VistaProva::griglia);
}

TEST_F(Griglia, NoRowsNoMoves)
{
    righe.clear();
    g.SetDataRowCount(0);
    g.RefreshData();
    // On an empty table every key is consumed, nothing moves and nothing is logged.
    for (int key : {GridEditor::tGiu, GridEditor::tDestra, GridEditor::tTab, GridEditor::tInvio})
        EXPECT_TRUE(g.KeyDown(key, false));
    EXPECT_EQ(g.CurrentDataRow(), 1);
    EXPECT_EQ(g.CurrentDataCol(), 1);
    EXPECT_TRUE(log.empty());
}

// ------------------------------------------------------------------ mouse

TEST_F(Griglia, ClicksEnterCellsAndASecondClickEdits)
{
    Clic(cQuota, 2);
    // The first click logs the row change before exit and enter, and loads the starting value 2.5
    // without opening an edit.
    EXPECT_EQ(log, (Log{"row 1>2", "exit 1,1", "enter 1,2"}));
    EXPECT_FALSE(vista.editMostrato) << "the first click only makes the cell current";
    EXPECT_EQ(g.StartingValue(), Variante(2.5));
    // The second press of a double click opens the edit with the value loaded.
    Clic(cQuota, 2);
    // A click on the current cell opens the edit in state 2 with the shown value and gives it the
    // focus.
    EXPECT_TRUE(vista.editMostrato);
    EXPECT_EQ(g.CellState(), 2);
    EXPECT_EQ(vista.testo, "2.500");
    EXPECT_EQ(vista.focus, VistaProva::edit);
    log.clear();
    // A click elsewhere commits the open edit first.
    vista.SetTestoEdit("3");
    // Pressing another cell commits the open edit before the row change, exit and enter.
    Clic(cNome, 3);
    EXPECT_EQ(log, (Log{"end 1,2 3.0000000000000000", "row 2>3", "exit 1,2", "enter 3,3"}));
    EXPECT_EQ(righe[1].quota, 3.0);
}

TEST_F(Griglia, CheckAndButtonZones)
{
    struct Caso {
        int col;
        int dx, dy;
        bool hit;
    } casi[] = {
        {cAttiva, 6, 0, true},  {cAttiva, 7, 0, false}, {cAttiva, 0, -6, true},
        {cAttiva, -7, 0, false}, {cDettagli, 23, 0, true}, {cDettagli, 16, 7, true},
        {cDettagli, 15, 0, false}, {cDettagli, 23, 8, false},
    };
    for (const Caso& k : casi) {
        g.MouseDown(0, Y(2));  // another row first: the press enters the cell
        log.clear();
        const int prima = righe[1].attiva;
        // A check cell reacts within 6 pixels of its centre; the button reacts from 16 to 23
        // pixels right of the centre and up to 7 below it.
        Clic(k.col, 2, k.dx, k.dy);
        const bool toccato =
            k.col == cAttiva ? righe[1].attiva != prima : righe[1].dettagli == "premuto";
        EXPECT_EQ(toccato, k.hit) << k.col << " " << k.dx << "," << k.dy;
        righe[1].dettagli = "y";
    }
    // On the current check cell a hit toggles again, and Space does the same.
    const int prima = righe[1].attiva;
    Clic(cAttiva, 2);
    EXPECT_NE(righe[1].attiva, prima);
    // Space toggles the current check cell back, and the end line carries the restored value.
    g.KeyDown(GridEditor::tSpazio, false);
    EXPECT_EQ(righe[1].attiva, prima);
    EXPECT_EQ(log.back(), "end 4,2 " + std::to_string(prima));
}

TEST_F(Griglia, ComboCellOpensAtOnceAndHandsTheChoice)
{
    g.Colonna(cTipo)->tipomsg = MsgSet({MSG_DATACNG});
    // A combo cell of another row opens at once: its items come from OnComboDropDown (3) and
    // OnComboCellLoaded, and the selection is row 3's tipo, 2.
    Clic(cTipo, 3);
    EXPECT_TRUE(vista.comboMostrato);
    EXPECT_TRUE(vista.listaAperta) << "a combo cell of another row opens its list at once";
    EXPECT_EQ(vista.focus, VistaProva::combo);
    EXPECT_EQ(vista.cb.voci, (std::vector<std::string>{"Roccia", "Detrito", "Prato"}));
    EXPECT_EQ(vista.cb.indice, 2);
    // The user picks Detrito: select, then the list closes.
    vista.cb.indice = 1;
    // Selecting and then closing hands index 1 as the value, sends one change notice, hides the
    // combo and updates the platform cell text.
    g.ComboSelect();
    g.CloseComboUp();
    EXPECT_EQ(righe[2].tipo, 1);
    EXPECT_EQ(log.back(), "end 5,3 1");
    EXPECT_EQ(notifiche.sent.size(), 1u);
    EXPECT_FALSE(vista.comboMostrato);
    EXPECT_EQ(vista.focus, VistaProva::griglia);
    EXPECT_EQ(g.TestoCellaPiattaforma(cTipo, 3), "Detrito");
    // Picking the same item again announces nothing.
    Clic(cTipo, 3);
    // The same item picked again is no change, so no notice is sent.
    g.ComboSelect();
    g.CloseComboUp();
    EXPECT_EQ(notifiche.sent.size(), 1u);
    // Enter on a combo cell opens it without the list.
    Tasto(GridEditor::tInvio);
    EXPECT_TRUE(vista.comboMostrato);
    EXPECT_FALSE(vista.listaAperta);
}

TEST_F(Griglia, ClickingAComboCellKeepsWhatWasTyped)
{
    Scrivi("8");
    // The edit open on cQuota is committed before the combo cell takes over.
    Clic(cTipo, 2);
    EXPECT_EQ(righe[0].quota, 8.0);
    EXPECT_EQ(log.front(), "end 1,1 8.0000000000000000");
}

TEST_F(Griglia, PressesThatEditNothingOnlyMoveTheRow)
{
    g.SetColEnabled(cNome, false);
    // x = 5 falls in the 20-pixel marker column, so only the row changes.
    g.MouseDown(5, Y(3));  // marker column
    EXPECT_EQ(log, (Log{"row 1>3"}));
    EXPECT_EQ(g.CurrentDataRow(), 3);
    EXPECT_EQ(g.CurrentDataCol(), cQuota) << "the marker column is no data column";
    // A disabled column becomes current but opens nothing.
    Clic(cNome, 2);
    EXPECT_EQ(g.CurrentDataCol(), cNome);
    EXPECT_EQ(g.CurrentDataRow(), 2);
    // What was typed before such a press is kept.
    Clic(cQuota, 1);
    log.clear();
    Scrivi("9");
    // A press on a disabled cell still commits what was typed: end, exit and row, with no enter.
    Clic(cNome, 3);
    EXPECT_EQ(righe[0].quota, 9.0);
    EXPECT_EQ(log, (Log{"end 1,1 9.0000000000000000", "exit 1,1", "row 1>3"}));
    EXPECT_FALSE(vista.editMostrato);
    // A disabled grid ignores presses.
    vista.abilitata = false;
    // With the view disabled the press is ignored and the row stays 3.
    Clic(cQuota, 1);
    EXPECT_EQ(g.CurrentDataRow(), 3);
}

TEST_F(Griglia, WheelMovesTheRowUnlessAnEditorHasTheFocus)
{
    // Each notch moves one row and returns true; the log shows down three times (stopping at row
    // 3) and then up.
    EXPECT_TRUE(g.DoMouseWheelDown());
    EXPECT_TRUE(g.DoMouseWheelDown());
    EXPECT_TRUE(g.DoMouseWheelDown());
    EXPECT_EQ(g.CurrentDataRow(), 3);
    EXPECT_TRUE(g.DoMouseWheelUp());
    EXPECT_EQ(log, (Log{"row 1>2", "row 2>3", "row 3>2"}));
    EXPECT_FALSE(vista.editMostrato);
    // Typing opened the edit, which has the focus, so the wheel returns false and the row stays.
    Scrivi("1");
    EXPECT_FALSE(g.DoMouseWheelDown());
    EXPECT_EQ(g.CurrentDataRow(), 2);
}

TEST_F(Griglia, LeavingTheGridCommits)
{
    g.Colonna(cQuota)->tipomsg = MsgSet({MSG_DATACNG});
    Scrivi("6");
    // The focus goes elsewhere first; DoExit then commits the open edit and sends its change
    // notice.
    vista.focus = VistaProva::altrove;
    g.DoExit(true, false);
    EXPECT_EQ(log, (Log{"end 1,1 6.0000000000000000", "exit 1,1"}));
    EXPECT_EQ(notifiche.sent.size(), 1u);
    EXPECT_FALSE(vista.editMostrato);
}

// ------------------------------------------------------------------ values back to the form

TEST_F(Griglia, GetDataColWritesByType)
{
    // Text into a small buffer: cut, always terminated; nothing before an edit.
    char buf[8] = "-------";
    // Before any edit GetDataCol leaves the buffer untouched.
    g.GetDataCol(cNome, buf, sizeof buf);
    EXPECT_STREQ(buf, "-------");
    // The handler is replaced so the end of each edit writes into buf.
    g.OnEndCellEdit = [&](int c, int, const std::string&) { g.GetDataCol(c, buf, sizeof buf); };
    g.MouseDown(X(cNome), Y(1));
    Scrivi("Detrito");
    Tasto(GridEditor::tInvio);
    EXPECT_STREQ(buf, "Detrito");
    Scrivi("Detrito fine");
    Tasto(GridEditor::tInvio);
    // "Detrito fine" is cut to 7 characters plus the terminator, which is the same text as before.
    EXPECT_STREQ(buf, "Detrito");

    // A float column is handed on as text and never written.
    g.SetVarCol(cNome, TFLOAT, UDIM, 2, 0, 10);
    double d = -1;
    // A TFLOAT column gives no double, so d keeps -1.
    g.GetDataCol(cNome, d);
    EXPECT_EQ(d, -1);
}

TEST_F(Griglia, AnglesAreTypedInTheUsersUnit)
{
    // In radians 45 degrees shows as 0.7854.
    umis.angoli = 1; // radians
    g.SetVarCol(cQuota, TDOUBLE, ANGOLI, 4, 0, 90);
    righe[0].quota = 45;
    EXPECT_EQ(g.Disegna(cQuota, 1, {0, 18, 60, 36}).testo, "0.7854");
    // Typing 1 radian stores 57.2957... degrees.
    Scrivi("1");
    Tasto(GridEditor::tInvio);
    EXPECT_NEAR(righe[0].quota, 57.29577951308232, 1e-12);
    Scrivi("2");
    // 2 radians is above 90 degrees (1.57 radians), so it is refused and the value stays.
    Tasto(GridEditor::tInvio);
    EXPECT_NE(std::find(log.begin(), log.end(), "msg Valore fuori dai limiti ammessi [0.00..1.57]"),
              log.end());
    EXPECT_NEAR(righe[0].quota, 57.29577951308232, 1e-12);
}

} // namespace
