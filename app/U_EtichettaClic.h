#pragma once
// A label that runs a handler when clicked with the left button (status-bar panels, links of
// the about box).

#include <QLabel>
#include <QMouseEvent>

#include <functional>

class TEtichettaClic : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
        QLabel::mouseReleaseEvent(e);
    }
};
