/*
 * A check box whose every toggle, by the user or the program, goes through Click. With a variable
 * bound, Click writes the state through ScriviSpunta using Itype and IBit and sends a
 * notification, then runs OnClick. The typed SetVar forms set Itype and hand on to the void* form.
 */
#include "ui/widgets/U_VSCheck.h"

#include "ui/widgets/U_VSNotifica.h"

TVSCheck::TVSCheck(QWidget* parent) : TVSCheck(QString(), parent) {}

TVSCheck::TVSCheck(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    resize(70, 20);
    connect(this, &QCheckBox::toggled, this, [this] { Click(); });
}

void TVSCheck::SetVar(void* var, int target)
{
    // The state is shown before var_ is set, so a toggle raised here finds no variable and writes
    // nothing, though OnClick still runs.
    if (var) setChecked(LeggiSpunta(var, Itype, IBit));
    var_ = var;
    target_ = target;
}

void TVSCheck::SetVar(int32_t* var, int target)
{
    // An int already set to T_BIT stays a single bit; any other setting becomes T_INT.
    if (Itype != T_BIT) Itype = T_INT;
    SetVar(static_cast<void*>(var), target);
}

void TVSCheck::SetVar(uint8_t* var, int target)
{
    Itype = T_BOOL;
    SetVar(static_cast<void*>(var), target);
}

void TVSCheck::SetVar(bool* var, int target)
{
    // A bool goes through the byte path, which needs bool to be exactly one byte.
    static_assert(sizeof(bool) == 1);
    Itype = T_BOOL;
    SetVar(static_cast<void*>(var), target);
}

void TVSCheck::Click()
{
    if (var_) {
        ScriviSpunta(var_, Itype, IBit, isChecked());
        InviaNotifica(this, tipomsg, target_, 0);
    }
    if (OnClick) OnClick();
}
