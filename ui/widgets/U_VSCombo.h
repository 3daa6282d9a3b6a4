#pragma once
// Combo box (choices from the list only) bound to an int item index; every choice of the
// user writes the index and is announced.

#include "ui/U_ControlliLegati.h"

#include <QComboBox>
#include <functional>

class TVSCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TVSCombo(QWidget* parent = nullptr);

    TipoMsg tipomsg = 0;
    std::function<void()> OnChange; // after the user chose an item

    // Binds and selects item *var (an index outside the list selects nothing).
    void SetVar(int* var, int target = NOTIFICA_MAIN);

private:
    void Change();
    int* var_ = nullptr;
    int target_ = NOTIFICA_MAIN;
};
