/*
 * Keeps a set of radio buttons in one exclusive button group, each button's id equal to its
 * position, and lays them out in a grid column by column. Every switch of the check to a new
 * button goes through Click. When an int is bound and no binding is under way, Click writes
 * InitItem plus the chosen index into it and sends a notification; OnClick runs in every case.
 * SetVar raises binding_ around its own selection, so showing the bound value writes nothing back.
 */
#include "ui/widgets/U_RadioG.h"

#include "ui/widgets/U_VSNotifica.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioG::TRadioG(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    group_->setExclusive(true);
    // idToggled fires both for the button losing the check and for the one gaining it; only the
    // gaining one reaches Click, so one change makes one call.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Click();
    });
}

TRadioG::TRadioG(const QString& caption, const QStringList& items, int columns, QWidget* parent) : TRadioG(parent)
{
    setTitle(caption);
    // Fewer than one column is clamped to one, so the ceiling division in Disponi never divides by
    // zero.
    columns_ = columns < 1 ? 1 : columns;
    SetItems(items);
}

void TRadioG::SetItems(const QStringList& items)
{
    // Each old button leaves the group and is deleted; the new buttons take ids 0..n−1, which is
    // what ItemIndex returns through checkedId.
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        buttons_.push_back(b);
    }
    Disponi();
}

QStringList TRadioG::Items() const
{
    QStringList l;
    for (const QRadioButton* b : buttons_)
        l << b->text();
    return l;
}

QRadioButton* TRadioG::Button(int i) const { return i >= 0 && i < Count() ? buttons_[i] : nullptr; }

void TRadioG::SetColumns(int columns)
{
    columns_ = columns < 1 ? 1 : columns;
    Disponi();
}

void TRadioG::Disponi()
{
    // Items run down the first column, then the next, as in a classic radio group.
    const int n = Count();
    // Ceiling division: 7 items in 3 columns give 3 rows, so item i goes to row i % 3 and column i
    // / 3 (item 4 lands at row 1, column 1). With no items rows is 0, and the guards keep the
    // modulo and division off zero.
    const int rows = (n + columns_ - 1) / columns_;
    for (QRadioButton* b : buttons_)
        grid_->removeWidget(b);
    for (int i = 0; i < n; ++i)
        grid_->addWidget(buttons_[i], rows ? i % rows : 0, rows ? i / rows : 0);
    // A stretch on the row after the last button keeps the buttons packed at the top of the box.
    grid_->setRowStretch(rows, 1);
}

int TRadioG::ItemIndex() const { return group_->checkedId(); }

void TRadioG::SetItemIndex(int index)
{
    if (index >= 0 && index < Count()) {
        buttons_[index]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is turned off just
    // long enough to clear the choice. The idToggled this raises carries checked false, so Click
    // is not called.
    if (QAbstractButton* b = group_->checkedButton()) {
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
}

void TRadioG::SetVar(int* var, int target)
{
    var_ = var;
    target_ = target;
    if (!var_) return;
    binding_ = true;
    // Example: InitItem 1 and *var 3 check button 2; with binding_ set, the Click this raises
    // neither writes back nor announces, but OnClick still runs.
    SetItemIndex(*var_ - initItem_);
    binding_ = false;
}

void TRadioG::Click()
{
    // Click runs only when a button became checked, so ItemIndex is a valid index here.
    if (var_ && !binding_) {
        *var_ = initItem_ + ItemIndex();
        InviaNotifica(this, tipomsg, target_, 0);
    }
    if (OnClick) OnClick();
}
