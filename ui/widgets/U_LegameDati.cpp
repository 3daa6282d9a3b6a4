/*
 * Keeps a list of windows bound to model data and, when the model announces a replacement, unbinds
 * and closes the affected ones; entries of destroyed windows are dropped on each registration and
 * after each replacement.
 */
#include "ui/widgets/U_LegameDati.h"

#include "ui/widgets/U_OperazioniForm.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Legame {
    QPointer<QWidget> finestra;
    DatiSostituiti dati;
};

std::vector<Legame>& Legami()
{
    static std::vector<Legame> l;
    return l;
}

void Pulisci()
{
    auto& l = Legami();
    l.erase(std::remove_if(l.begin(), l.end(), [](const Legame& x) { return x.finestra.isNull(); }), l.end());
}

void Sostituzione(DatiSostituiti cosa)
{
    // A copy: a closing window may open or register another one.
    const std::vector<Legame> legami = Legami();
    for (const Legame& x : legami) {
        if (x.finestra.isNull()) continue;
        // A mesh replacement closes only the mesh windows; any other kind closes every window.
        if (cosa == DatiSostituiti::Mesh && x.dati != DatiSostituiti::Mesh) continue;
        SciogliForm(x.finestra);
        x.finestra->close();
    }
    Pulisci();
}

} // namespace

void LegaAiDati(QWidget* w, DatiSostituiti legame)
{
    // The listener is installed once, on the first registration.
    static const bool installato = [] {
        SetAscoltoDati(Sostituzione);
        return true;
    }();
    (void)installato;
    Pulisci();
    Legami().push_back({w, legame});
}
