/*
 * A combo box that writes to its bound int only on the activated signal, which Qt emits for the
 * user's choices, so programmatic index changes write nothing. Each write is announced, then
 * OnChange runs.
 */
#include "ui/widgets/U_VSCombo.h"

#include "ui/widgets/U_VSNotifica.h"

TVSCombo::TVSCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    resize(120, sizeHint().height());
    connect(this, &QComboBox::activated, this, [this] { Change(); });
}

void TVSCombo::SetVar(int* var, int target)
{
    var_ = var;
    // Example: *var 5 with 3 items selects −1, no item, and leaves *var unchanged.
    if (var_) setCurrentIndex(*var_ >= 0 && *var_ < count() ? *var_ : -1);
    target_ = target;
}

void TVSCombo::Change()
{
    if (var_) {
        *var_ = currentIndex();
        InviaNotifica(this, tipomsg, target_, 0);
    }
    if (OnChange) OnChange();
}
