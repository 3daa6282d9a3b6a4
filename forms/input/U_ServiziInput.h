#pragma once
// Helpers shared by the input forms: the colour choice (replaceable by tests), the window flags
// of the list tables and the declaration of a table column.

#include "platform/U_Canvas.h"
#include "ui/U_UnitaMisura.h"

#include <Qt>
#include <functional>
#include <string>

class ProgressMeter;
class QLabel;
class QWidget;
class TVSEdit;
class VSGrid;

// Asks for a colour starting from c; true with c changed when the user confirmed.
using SceltaColore = std::function<bool(QWidget* owner, TColor& c)>;
// Installs the chooser (an empty function: the colour dialog). Returns the previous one.
SceltaColore SetSceltaColore(SceltaColore s);
bool ScegliColore(QWidget* owner, TColor& c);

// A non-modal table that stays on top with a system menu only.
inline constexpr Qt::WindowFlags kFlagTabella = Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// A modal dialog with a title and a close box.
inline constexpr Qt::WindowFlags kFlagDialogo =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Declares data column col: value type, unit, decimals, limits, header (centred), alignment,
// width and whether its cells can be edited.
void Colonna(VSGrid* g, int col, int tipo, int unita, int decimali, double min, double max, const std::string& titolo,
             int allineamento, int larghezza, bool modificabile);
// Calls f after a double click on the table has moved its current cell.
void SuDoppioClic(VSGrid* g, std::function<void()> f);
// Headers Arial 8 bold, cells Arial 8.
void FontTabella(VSGrid* g);

// A bound edit: unit, decimals and limits, right-aligned; the unit label, when given, shows the
// unit of the edit's quantity.
TVSEdit* NuovoEdit(QWidget* parent, TipoUnita unita, int decimali, double min, double max, QLabel* etichetta = nullptr);

// The progress meter of the main window that owns w (null when none).
ProgressMeter* MeterPrincipale(QWidget* w);
