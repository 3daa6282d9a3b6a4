/*
 * A tool window that lists the captions of a Lista<DIDASCALIA>, held by reference, in a VSGrid:
 * the grid pulls each cell through Carica, writes edited cells back through Modifica, fills the
 * view combo from a copy of the view names and opens the font chooser from the font column's
 * button. Every change to the list, whether a cell edit, a font, an addition or a deletion, ends
 * in Annuncia, which repaints the owner and marks the project modified; after additions and
 * deletions Aggiorna first resizes the grid to the list. The window deletes itself when closed,
 * and its destructor clears the global frmElencoDida only when it still points at it.
 */
#include "graphics/captions/U_frmElencoDida.h"

#include "drawing/U_Disegno.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Notifica.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <cstdio>

TfrmElencoDida* frmElencoDida = nullptr;

namespace {
// Data columns are numbered from 1, column 0 being the narrow one set by SetWidthCol0; titoli and
// larghezze are indexed by c - 1.
enum { cVista = 1, cTesto, cX, cY, cA, cFont };
}

TfrmElencoDida::TfrmElencoDida(QWidget* owner, Lista<DIDASCALIA>& lista, const std::vector<std::string>& nomiViste,
                               int* attiva, int help)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(owner), lista_(lista), nomi_(nomiViste),
      attiva_(attiva)
{
    setObjectName("frmElencoDida");
    setWindowTitle("Elenco Didascalie");
    // Closing destroys the window, so the list reference must stay valid only while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VSGrid::Colore(15532012));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    Grid = new VSGrid(this);
    Grid->setObjectName("VSGrid1");
    // Each column's type, unit and limits: the view is an integer 0..10 chosen from a combo, X and
    // Y integers over the full int range, the angle 0..360; text and font carry no limits.
    Grid->SetVarCol(cVista, TINT, UDIM, 0, 0, 10);
    Grid->SetVarCol(cTesto, TSTRING, UDIM, 0, 0, 0);
    Grid->SetVarCol(cX, TINT, LUNG2, 0, -2147483647.0, 2147483647.0);
    Grid->SetVarCol(cY, TINT, LUNG2, 0, -2147483647.0, 2147483647.0);
    Grid->SetVarCol(cA, TINT, UDIM, 0, 0, 360);
    Grid->SetVarCol(cFont, TSTRING, UDIM, 0, 0, 0);
    const char* titoli[] = {"Vista", "Testo", "X", "Y", "A", "Font"};
    const int larghezze[] = {80, 160, 80, 80, 80, 80};
    for (int c = cVista; c <= cFont; ++c) {
        Grid->SetColHeader(c, titoli[c - 1], taCenter);
        Grid->SetWidthCol(c, larghezze[c - 1]);
        // Vista and Testo are left-aligned, the numeric columns and the font right-aligned.
        Grid->SetColTextAlign(c, c <= cTesto ? taLeft : taRight);
    }
    Grid->SetWidthCol0(20);
    Grid->SetTipoCol(cVista, ctCombo);
    Grid->SetTipoCol(cFont, ctButton);
    Grid->SetFont("Arial", 9, 8, clMaroon, clBlack);
    Grid->OnCellLoaded = [this](int c, int r, Variante& v) { Carica(c, r, v); };
    Grid->OnEndCellEdit = [this](int c, int r, const std::string&) { Modifica(c, r); };
    // The combo gets one entry per view name; entry i (from 1) shows nomi_[i - 1], and any index
    // outside that range shows an empty string.
    Grid->OnComboDropDown = [this](int, int, Variante& n) { n = static_cast<int>(nomi_.size()); };
    Grid->OnComboCellLoaded = [this](GridCombo&, int, int i, Variante& t) {
        t = i >= 1 && i <= static_cast<int>(nomi_.size()) ? nomi_[static_cast<size_t>(i - 1)] : std::string();
    };
    Grid->OnButtonClick = [this](int, int r, Variante&) { FontClick(r); };
    layout->addWidget(Grid, 1);

    auto* basso = new QHBoxLayout;
    CheckBox1 = new QCheckBox("Attiva didascalie", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setVisible(attiva_ != nullptr);
    if (attiva_) CheckBox1->setChecked(*attiva_ != 0);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (!attiva_) return;
        *attiva_ = on ? 1 : 0;
        NotificaMain(NOTIFY_REDRAW);
    });
    auto* aggiungi = new QPushButton("Aggiungi", this);
    aggiungi->setObjectName("btAggiungi");
    connect(aggiungi, &QPushButton::clicked, this, &TfrmElencoDida::AggiungiClick);
    btElimina = new QPushButton("Elimina", this);
    btElimina->setObjectName("btElimina");
    connect(btElimina, &QPushButton::clicked, this, &TfrmElencoDida::EliminaClick);
    auto* aiuto = new QPushButton("Help", this);
    connect(aiuto, &QPushButton::clicked, this, [help] { ApplicationHelpContext(help); });
    basso->addWidget(CheckBox1);
    basso->addStretch(1);
    basso->addWidget(aggiungi);
    basso->addWidget(btElimina);
    basso->addWidget(aiuto);
    layout->addLayout(basso);
    resize(568, 242);

    // Wraps the dialog's static chooser with this window as parent, so replacing
    // TfrmDidascalia::ScegliFont also acts here; it returns false while that chooser is empty.
    // Tests can still replace this member on its own.
    ScegliFont = [this](TFont& f) { return TfrmDidascalia::ScegliFont && TfrmDidascalia::ScegliFont(this, f); };
    // Called last, as it needs Grid and btElimina already built.
    Aggiorna();
}

TfrmElencoDida::~TfrmElencoDida()
{
    if (frmElencoDida == this) frmElencoDida = nullptr;
}

void TfrmElencoDida::Aggiorna()
{
    // Grid rows follow the list count, Elimina is enabled only with at least one caption, and
    // RefreshData reloads every cell through Carica.
    Grid->SetDataRowCount(lista_.count);
    btElimina->setEnabled(lista_.count > 0);
    Grid->RefreshData();
}

void TfrmElencoDida::Carica(int col, int row, Variante& v)
{
    // Grid rows are 1-based and the list 0-based; a row outside 1..count leaves v untouched.
    if (row < 1 || row > lista_.count) return;
    const DIDASCALIA& d = lista_[row - 1];
    switch (col) {
    case cVista: v = d.Vista; break;
    case cTesto: v = d.TestoUtf8(); break;
    // The frame's left and top are shown truncated to int: a Left of 12.7 shows as 12.
    case cX: v = static_cast<int>(d.Cornice.Left); break;
    case cY: v = static_cast<int>(d.Cornice.Top); break;
    case cA: v = d.Angolo; break;
    // strnlen stops at the end of the array, so a face name that fills it with no terminator is
    // still read within bounds.
    case cFont: v = std::string(d.Font.lfFaceName, strnlen(d.Font.lfFaceName, sizeof d.Font.lfFaceName)); break;
    default: break;
    }
}

void TfrmElencoDida::Modifica(int col, int row)
{
    if (row < 1 || row > lista_.count) return;
    DIDASCALIA& d = lista_[row - 1];
    switch (col) {
    case cVista: Grid->GetDataCol(col, d.Vista); break;
    // The current text is passed in as the starting value and written back through SetTestoUtf8.
    case cTesto: {
        std::string t = d.TestoUtf8();
        Grid->GetDataCol(col, t);
        d.SetTestoUtf8(t);
        break;
    }
    case cX: {
        // The value is read back as an int, so editing X stores a whole number in the frame's
        // Left.
        int x = static_cast<int>(d.Cornice.Left);
        Grid->GetDataCol(col, x);
        d.Cornice.Left = x;
        break;
    }
    case cY: {
        int y = static_cast<int>(d.Cornice.Top);
        Grid->GetDataCol(col, y);
        d.Cornice.Top = y;
        break;
    }
    case cA:
        Grid->GetDataCol(col, d.Angolo);
        // Keeps the frame's angle equal to the caption's.
        d.Cornice.Angle = d.Angolo;
        break;
    // The font column (changed only through its button) and any other column return without
    // announcing.
    default: return;
    }
    Annuncia();
}

void TfrmElencoDida::Annuncia()
{
    // A FinestraGrafica owner redraws through Aggiorna(0, 0), any other owner gets a Qt update, a
    // null owner nothing; the project is marked modified in every case.
    if (auto* g = dynamic_cast<FinestraGrafica*>(owner_)) g->Aggiorna(0, 0);
    else if (owner_) owner_->update();
    NotificaMain(NOTIFY_MODIFIED);
}

void TfrmElencoDida::FontClick(int riga)
{
    // Also returns when no chooser is set, leaving the caption as it was.
    if (riga < 1 || riga > lista_.count || !ScegliFont) return;
    DIDASCALIA& d = lista_[riga - 1];
    std::unique_ptr<TFont> f = CreaFont(&d.Font, d.Colore);
    if (!ScegliFont(*f)) return;
    d.Font = CreaLogFont(f.get(), 0);
    d.Colore = f->Color;
    // Reloads the grid so the font column shows the new face name.
    Grid->RefreshData();
    Annuncia();
}

void TfrmElencoDida::AggiungiClick()
{
    // Adds a caption directly, with no dialog: with 3 captions it is "Disegno 4", view 0, visible,
    // angle 0, index 0, with the font and colour of the last caption, or Arial 8 in black when the
    // list is empty.
    DIDASCALIA d;
    char testo[32];
    std::snprintf(testo, sizeof testo, "Disegno %d", lista_.count + 1);
    d.SetTestoUtf8(testo);
    d.Vista = 0;
    d.Visibile = 1;
    d.Angolo = 0;
    d.Indice = 0;
    if (lista_.count > 0) {
        d.Font = lista_[lista_.count - 1].Font;
        d.Colore = lista_[lista_.count - 1].Colore;
    } else {
        TFont f;
        f.Name = "Arial";
        f.SetSize(8);
        d.Font = CreaLogFont(&f, 0);
        d.Colore = clBlack;
    }
    lista_.Add(d);
    Aggiorna();
    Annuncia();
}

void TfrmElencoDida::EliminaClick()
{
    // Deletes the grid's current row (row r is list position r - 1); nothing happens without a
    // valid current row.
    const int r = Grid->CurrentDataRow();
    if (r < 1 || r > lista_.count) return;
    lista_.DelPos(r - 1);
    Aggiorna();
    Annuncia();
}
