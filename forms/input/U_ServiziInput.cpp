/*
 * Builds the widgets the input forms share. A grid column gets its value type, unit, limits,
 * header, alignment, width and editability in that order. An edit is bound to a unit and limits,
 * right-aligned and 80 pixels wide. A double-click callback is hooked to a grid's viewport, and
 * the progress meter is found by walking up from any widget to its project window.
 */
#include "forms/input/U_ServiziInput.h"

#include "project/U_ComandiProgetto.h"

#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QEvent>
#include <QLabel>

namespace {
class FiltroDoppioClic : public QObject {
public:
    FiltroDoppioClic(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            // The table moves to the clicked cell first.
            QMetaObject::invokeMethod(this, [this] { f_(); }, Qt::QueuedConnection);
        }
        // Returning the base result lets the viewport still receive the double click.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};
} // namespace

void Colonna(VSGrid* g, int col, int tipo, int unita, int decimali, double min, double max, const std::string& titolo,
             int allineamento, int larghezza, bool modificabile)
{
    g->SetVarCol(col, tipo, unita, decimali, min, max);
    g->SetColHeader(col, titolo, taCenter);
    g->SetColTextAlign(col, allineamento);
    g->SetWidthCol(col, larghezza);
    g->SetColEnabled(col, modificabile);
}

void FontTabella(VSGrid* g)
{
    g->SetHeaderFont(cCarFont{"Arial", 8, clBlack, fsBold}, -1);
    g->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
}

TVSEdit* NuovoEdit(QWidget* parent, TipoUnita unita, int decimali, double min, double max, QLabel* etichetta)
{
    auto* e = new TVSEdit(parent);
    e->SetVuni(unita);
    e->Setndec(decimali);
    e->SetVmin(min);
    e->SetVmax(max);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(80);
    e->VLabelAss = etichetta;
    return e;
}

void SuDoppioClic(VSGrid* g, std::function<void()> f)
{
    // The filter is parented to the grid, so Qt deletes it together with the grid.
    g->viewport()->installEventFilter(new FiltroDoppioClic(g, std::move(f)));
}

ProgressMeter* MeterPrincipale(QWidget* w)
{
    // w itself is checked first, then each ancestor; the first FinestraProgetto found supplies the
    // meter.
    for (; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<FinestraProgetto*>(w)) return f->Meter();
    return nullptr;
}
