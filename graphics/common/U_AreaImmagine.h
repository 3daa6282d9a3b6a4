#pragma once
// The drawing area of a 2D window: a retained image the size of the area that every drawing
// targets (the scene, highlights drawn by other windows, rubber bands, animation trails),
// shown by the paint event. The area is the mapping's window (TForm): its client is the
// drawing area itself, the window's bars lie outside it.

#include "drawing/U_World.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class TQtCanvas;

class TAreaImmagine : public QWidget, public TForm {
    Q_OBJECT
public:
    explicit TAreaImmagine(QWidget* parent = nullptr);
    ~TAreaImmagine() override;

    // Draws the whole scene on the canvas of the image (already cleared and mapped by the caller).
    std::function<void(TCanvas*)> Disegnatore;
    // Mouse and wheel of the area, in device coordinates of the area.
    std::function<void(QMouseEvent*)> MousePremuto, MouseMosso, MouseRilasciato;
    // A double click; without it the second press goes to MousePremuto.
    std::function<void(QMouseEvent*)> DoppioClic;
    std::function<void(QWheelEvent*)> Rotella;
    // After a change of size (the new image is blank); without it the scene is redrawn.
    std::function<void()> Ridimensionato;

    // Background of the image.
    void SetSfondo(TColor c) { sfondo_ = c; }
    TColor Sfondo() const { return sfondo_; }

    // Clears the image and draws the scene again; the screen shows it at the next paint.
    void Ridisegna();
    // The retained image and its canvas (for drawing over the scene).
    const QImage& Immagine() const { return immagine_; }
    TCanvas* Canvas();

    // TForm
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    std::vector<TControlloFinestra> Controlli() const override { return {}; }
    TCanvas* GetCanvas() override { return Canvas(); }
    void Invalidate() override { Ridisegna(); }
    void CursoreNormale() override { unsetCursor(); }
    bool DoubleBuffered() const override { return true; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void NuovaImmagine();

    QImage immagine_;
    std::unique_ptr<TQtCanvas> canvas_;
    TColor sfondo_ = clWhite;
};
