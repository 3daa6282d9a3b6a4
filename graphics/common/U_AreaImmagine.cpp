/*
 * A widget that keeps an RGB32 image the size of itself: Ridisegna clears it to the background and
 * calls Disegnatore with a canvas built lazily over it, and paintEvent only copies it to the
 * screen. A resize replaces the image and drops the canvas, then calls Ridimensionato or redraws.
 * Mouse and wheel events are passed to optional callbacks, and an absent handler leaves the event
 * unused.
 */
#include "graphics/common/U_AreaImmagine.h"

#include "platform/qt/U_QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TAreaImmagine::TAreaImmagine(QWidget* parent) : QWidget(parent)
{
    // The image covers the whole widget, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    NuovaImmagine();
}

TAreaImmagine::~TAreaImmagine() = default;

void TAreaImmagine::NuovaImmagine()
{
    // The canvas was built over the old image, so it is dropped before the image is replaced.
    canvas_.reset();
    // At least 1 by 1, so a widget of zero size still has a valid image.
    const QSize s(std::max(1, width()), std::max(1, height()));
    immagine_ = QImage(s, QImage::Format_RGB32);
    immagine_.fill(Colore(sfondo_));
}

TCanvas* TAreaImmagine::Canvas()
{
    if (!canvas_) canvas_ = std::make_unique<TQtCanvas>(&immagine_);
    return canvas_.get();
}

void TAreaImmagine::Ridisegna()
{
    // A fresh canvas for every scene: pen, brush, font and mapping start from their defaults.
    canvas_.reset();
    immagine_.fill(Colore(sfondo_));
    if (Disegnatore) Disegnatore(Canvas());
    update();
}

void TAreaImmagine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, immagine_);
}

void TAreaImmagine::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    NuovaImmagine();
    if (Ridimensionato) Ridimensionato();
    else Ridisegna();
}

void TAreaImmagine::mousePressEvent(QMouseEvent* e)
{
    // Takes focus on a press, so keys reach the area after a click.
    setFocus();
    if (MousePremuto) MousePremuto(e);
}

void TAreaImmagine::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (DoppioClic) DoppioClic(e);
    else if (MousePremuto) MousePremuto(e);
}

void TAreaImmagine::mouseMoveEvent(QMouseEvent* e)
{
    if (MouseMosso) MouseMosso(e);
}

void TAreaImmagine::mouseReleaseEvent(QMouseEvent* e)
{
    if (MouseRilasciato) MouseRilasciato(e);
}

void TAreaImmagine::wheelEvent(QWheelEvent* e)
{
    if (Rotella) Rotella(e);
}
