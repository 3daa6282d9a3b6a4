#pragma once
// Plain panel used as a colour swatch.

#include "platform/U_Canvas.h"

#include <QFrame>

class TPanelColor : public QFrame {
    Q_OBJECT
public:
    explicit TPanelColor(QWidget* parent = nullptr);
    // The platform's colour value (red in the low byte).
    TColor Color() const { return color_; }
    void SetColor(TColor c);

private:
    TColor color_ = 0xFFFFFF;
};
