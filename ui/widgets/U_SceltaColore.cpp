/*
 * Keeps one colour chooser in a function-local static. ScegliColore calls the installed chooser;
 * with none installed, it opens the Qt colour dialog starting from c and packs the chosen colour
 * back with red in the low byte.
 */
#include "ui/widgets/U_SceltaColore.h"

#include "ui/widgets/U_VSGrid.h"

#include <QColorDialog>

namespace {
SceltaColore& Scelta()
{
    static SceltaColore s;
    return s;
}
} // namespace

SceltaColore SetSceltaColore(SceltaColore s)
{
    // Moving the old chooser out lets the caller keep it and install it again later.
    SceltaColore prima = std::move(Scelta());
    Scelta() = std::move(s);
    return prima;
}

bool ScegliColore(QWidget* owner, TColor& c)
{
    if (Scelta()) return Scelta()(owner, c);
    const QColor scelto = QColorDialog::getColor(VSGrid::Colore(c), owner, "Colore");
    if (!scelto.isValid()) return false;
    // Example: red 0x10, green 0x20, blue 0x30 pack to 0x302010.
    c = static_cast<TColor>(scelto.red() | (scelto.green() << 8) | (scelto.blue() << 16));
    return true;
}
