#pragma once
// Label that shows a double in the user's unit, or adds a unit name to its caption.

#include "ui/U_UnitaMisura.h"

#include <QLabel>

class TVSLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVSLabel(QWidget* parent = nullptr);
    TVSLabel(const QString& caption, QWidget* parent = nullptr);

    TipoUnita VUnita = LUNG1;

    // Shows the value in the user's unit (not refreshed later: call again).
    void SetVar(double* var, int decimals);
    // When no value is bound: appends "[unit]" (bare: "unit") to the caption.
    void SetLabel(int bare);

private:
    double* var_ = nullptr;
};
