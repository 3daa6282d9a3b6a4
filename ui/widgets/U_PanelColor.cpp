/*
 * A sunken panel showing a colour: SetColor sets the palette's Window role, which is painted
 * because autofill is on.
 */
#include "ui/widgets/U_PanelColor.h"

#include "platform/qt/U_QtCanvas.h"

#include <QPalette>

TPanelColor::TPanelColor(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    SetColor(color_);
}

void TPanelColor::SetColor(TColor c)
{
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, Colore(c));
    setPalette(p);
}
