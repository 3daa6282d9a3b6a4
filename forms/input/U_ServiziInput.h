#pragma once
// Helpers shared by the input forms: the declaration of a table column, the bound edits and the
// main window's meter; with the window flags and the colour choice of the widgets.

#include "platform/U_Canvas.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_FlagFinestre.h"
#include "ui/widgets/U_SceltaColore.h"

#include <functional>
#include <string>

class ProgressMeter;
class QLabel;
class QWidget;
class TVSEdit;
class VSGrid;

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
