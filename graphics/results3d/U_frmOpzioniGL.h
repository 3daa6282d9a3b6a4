#pragma once
// The options of the 3D view: light, material, background, rotation (and, on a page whose tab
// is hidden, the limits box, axes and element colours). The controls edit the two records of the
// open 3D window in place; its caller puts copies back on Cancel.

#include "drawing/U_OpzioniGL.h"

#include <QDialog>

#include <functional>

class QSlider;
class QTabWidget;
class TPanelColor;
class TRadioG;

// The swatch colour of a GL colour: each component times 255, truncated, its low byte.
TColor ColoreSwatch(const GLfloat4& c);
// The red, green and blue of a swatch colour into c (alpha unchanged).
void ColoreDaSwatch(TColor swatch, GLfloat4& c);

class TfrmOpzioniGL : public QDialog {
    Q_OBJECT
public:
    TfrmOpzioniGL(QWidget* owner, cGLOpzioni& opzioni, cOpzDis& opzDis);

    // The colour chooser: true with the chosen colour; tests replace it.
    static std::function<bool(TColor& colore)> ScegliColore;

    // Opens the chooser on the colour; on confirmation the swatch and the colour take it.
    void SetColorFromDialog(TPanelColor* swatch, GLfloat4& colore);
    void RadioG1Click();

    QTabWidget* Pagine = nullptr;
    QSlider* TrackBar1 = nullptr;
    TRadioG* RadioG1 = nullptr;
    // Swatches by their numbers 1..13 (0 unused).
    TPanelColor* Shape[14] = {};

    // The rotation speed from the track bar; the system button gives Cancel (2).
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* PaginaScena();
    QWidget* PaginaLuce();
    QWidget* PaginaVarie();
    // Colour swatch number n of the colour, opening the chooser on a click.
    TPanelColor* Campione(int n, GLfloat4& colore, QWidget* padre);

    cGLOpzioni& opz_;
    cOpzDis& dis_;
    int tipoLuce_ = 1;
    GLfloat4* coloreShape_[14] = {};
};
