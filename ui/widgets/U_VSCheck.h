#pragma once
// Check box bound to an int, a byte or one bit of an int; every click writes the variable and
// is announced.

#include "ui/U_ControlliLegati.h"

#include <QCheckBox>
#include <cstdint>
#include <functional>

class TVSCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit TVSCheck(QWidget* parent = nullptr);
    TVSCheck(const QString& caption, QWidget* parent = nullptr);

    TipoIng Itype = T_INT;
    int IBit = -1; // 0..31 for T_BIT
    TipoMsg tipomsg = 0;
    std::function<void()> OnClick; // after every change of the checked state

    // Shows the variable's state, then binds (so showing it writes nothing).
    void SetVar(void* var, int target);
    // Typed forms: an int keeps T_BIT when chosen and is T_INT otherwise; a byte is T_BOOL.
    void SetVar(int32_t* var, int target = NOTIFICA_MAIN);
    void SetVar(uint8_t* var, int target = NOTIFICA_MAIN);
    void SetVar(bool* var, int target = NOTIFICA_MAIN);

private:
    void Click();
    void* var_ = nullptr;
    int target_ = NOTIFICA_MAIN;
};
