#pragma once
// Group of radio buttons under a caption, in one or more columns; bound to an int that holds
// InitItem plus the index of the chosen button.

#include "ui/U_ControlliLegati.h"

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioG : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioG(QWidget* parent = nullptr);
    TRadioG(const QString& caption, const QStringList& items, int columns = 1, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int i) const;
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    // The chosen button, −1 for none; an index outside the list chooses none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    int InitItem() const { return initItem_; }
    void SetInitItem(int v) { initItem_ = v; }
    TipoMsg tipomsg = 0;
    // After every change of the chosen button, by the user or the program.
    std::function<void()> OnClick;

    // Binds and chooses button *var − InitItem; binding writes and announces nothing.
    void SetVar(int* var, int target = NOTIFICA_MAIN);

private:
    void Click();
    void Disponi();

    std::vector<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QGridLayout* grid_;
    int columns_ = 1;
    int initItem_ = 0;
    int* var_ = nullptr;
    int target_ = NOTIFICA_MAIN;
    bool binding_ = false;
};
