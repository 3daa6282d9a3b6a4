#pragma once
// The canvas over a QPainter: a widget in its paint event, a QImage, a printer. The logical
// mapping is applied here (the painter keeps an identity transform), so texts stay upright
// under a y axis that grows upwards and are placed with the font metrics.

#include "platform/U_Canvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <array>
#include <memory>
#include <string>

class QPainter;
class QPaintDevice;

// The platform's colour values (red in the low byte) and Qt's colours.
QColor Colore(TColor c);
TColor DaQColor(QColor c);

class TQtCanvas : public TCanvas {
public:
    // Draws with a painter that is already active on its device (not owned).
    explicit TQtCanvas(QPainter* painter);
    // Opens its own painter on the device for the canvas's lifetime.
    explicit TQtCanvas(QPaintDevice* device);
    ~TQtCanvas() override;

    QPainter* Painter() const { return painter_; }

    // The fast path, on by default for every canvas: the Qt pen and brush of the last primitive
    // are kept while the canvas's pen and brush stay the same, the painter's state is set only
    // where it differs, and the points go through one buffer. Off, every primitive builds and
    // sets them afresh; both paint the same pixels.
    static void SetRapido(bool rapido);
    static bool Rapido();

    void LineTo(int x, int y) override;
    void Polyline(const TPoint* pts, int count) override;
    void Polygon(const TPoint* pts, int count) override;
    void PolyBezier(const TPoint* pts, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    TColor GetPixel(int x, int y) override;
    int GetDeviceCaps(int index) const override;

private:
    void Prepara(bool conPennello);
    void PreparaSemplice(bool conPennello);
    // The logical points in device units, unrounded, in the canvas's buffer.
    const QPolygonF& InDispositivo(const TPoint* pts, int count);
    QFont FontQt() const;
    QString TestoQt(const std::string& text) const;

    QPainter* painter_ = nullptr;
    std::unique_ptr<QPainter> proprio_;

    // The Qt pens built for the last primitives (arcs alternate between a few colours), each
    // with what it was built from; the oldest gives way to a new one.
    struct ChiavePenna {
        TColor colore = 0;
        double larghezza = -1.0; // never a built pen's width
        TPenStyle stile = psSolid;
        bool operator==(const ChiavePenna&) const = default;
    };
    struct PennaQt {
        ChiavePenna chiave;
        QPen penna;
    };
    std::array<PennaQt, 4> penne_;
    size_t prossimaPenna_ = 0;
    TBrush chiavePennello_{};
    bool pennelloValido_ = false;
    QBrush pennello_;
    QPolygonF punti_;
};

// The installed family that stands in for a face name of the drawings (metric-compatible
// where one exists: Arial -> Liberation Sans, Times New Roman -> Liberation Serif,
// Courier New -> Liberation Mono).
QString FamigliaFont(const std::string& nome);
// The text as drawn in the Symbol face: Latin letters become the Greek ones of that face.
QString TestoSymbol(const QString& s);
