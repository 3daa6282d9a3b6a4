/*
 * Applies one operation to every bound edit, combo, check box or label of a form by a depth-first
 * walk over the widget tree. Visita stops when its callback returns true, which GetLabel uses to
 * stop at the first match; PerOgni wraps a typed action in a callback that never stops the walk.
 */
#include "ui/widgets/U_OperazioniForm.h"

#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QLabel>
#include <QPalette>
#include <QTabWidget>

namespace {

// Calls f on every control inside w in creation order, depth first, until f returns true.
// Tab pages are entered through their tab widget, the hidden ones only when asked.
template <class F>
bool Visita(QWidget* w, bool tabNascoste, F& f)
{
    if (!w) return false;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Child windows are skipped, so dialogs owned by the form are not touched.
        if (!c || c->isWindow()) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
            for (int i = 0; i < tabs->count(); ++i)
                if ((tabNascoste || tabs->isTabVisible(i)) && Visita(tabs->widget(i), tabNascoste, f)) return true;
            // Only the pages are walked, not the tab widget's other children such as its tab bar.
            continue;
        }
        // The control is offered before its children, so an outer match wins in GetLabel.
        if (f(c) || Visita(c, tabNascoste, f)) return true;
    }
    return false;
}

template <class T, class G>
void PerOgni(QWidget* form, bool tabNascoste, G g)
{
    auto f = [&g](QWidget* c) {
        if (auto* t = qobject_cast<T*>(c)) g(t);
        return false;
    };
    Visita(form, tabNascoste, f);
}

} // namespace

void GetValueForm(QWidget* form)
{
    // Hidden tabs are skipped here only, so edits on a page not shown are not committed.
    PerOgni<TVSEdit>(form, false, [](TVSEdit* e) { e->GetValue(); });
}

void AggiornaValueForm(QWidget* form)
{
    PerOgni<TVSEdit>(form, true, [](TVSEdit* e) { e->Aggiorna(); });
}

void AggiornaValueEdit(QWidget* container)
{
    PerOgni<TVSEdit>(container, true, [](TVSEdit* e) { e->Aggiorna(); });
}

void SciogliForm(QWidget* form)
{
    // Each control kind is walked separately and bound to null, so no later edit reaches the old
    // variables.
    PerOgni<TVSEdit>(form, true, [](TVSEdit* e) { e->SetVar(static_cast<void*>(nullptr), nullptr, nullptr, NOTIFICA_MAIN); });
    PerOgni<TVSCombo>(form, true, [](TVSCombo* c) { c->SetVar(nullptr); });
    PerOgni<TVSCheck>(form, true, [](TVSCheck* c) { c->SetVar(static_cast<void*>(nullptr), NOTIFICA_MAIN); });
}

void SetColorForm(QWidget* form, TColor colour)
{
    PerOgni<QLabel>(form, true, [colour](QLabel* l) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Colore(colour));
        l->setPalette(p);
    });
}

QLabel* GetLabel(QWidget* form, int tag)
{
    QLabel* found = nullptr;
    auto f = [&found, tag](QWidget* c) {
        auto* l = qobject_cast<QLabel*>(c);
        if (l && VSTag(l) == tag) found = l;
        return found != nullptr;
    };
    Visita(form, true, f);
    return found;
}

void SetLabel(QWidget* form, const std::string& caption, const std::string& hint)
{
    const QString c = ToQString(caption), h = ToQString(hint);
    PerOgni<QLabel>(form, true, [&](QLabel* l) {
        l->setText(c);
        l->setToolTip(h);
    });
}

void SetLabelVisible(QWidget* form, int flag)
{
    PerOgni<QLabel>(form, true, [flag](QLabel* l) { l->setVisible(flag != 0); });
}
