#include "platform/qt/U_QtCanvas.h"

#include "geometry/U_Numerici.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPrinter>
#include <algorithm>
#include <cmath>

QColor Colore(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor DaQColor(QColor c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

namespace {
Qt::PenStyle StilePenna(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle StilePennello(TBrushStyle s)
{
    switch (s) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

bool gRapido = true;

// The box of two logical corners in device units, unrounded.
QRectF Riquadro(const TCanvas& c, int x1, int y1, int x2, int y2)
{
    double ax, ay, bx, by;
    c.LPtoDPf(x1, y1, ax, ay);
    c.LPtoDPf(x2, y2, bx, by);
    return QRectF(QPointF(ax, ay), QPointF(bx, by)).normalized();
}
} // namespace

QString FamigliaFont(const std::string& nome)
{
    struct Voce {
        const char* windows;
        const char* qui;
    };
    static const Voce kVoci[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"Microsoft Sans Serif", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Segoe UI", "DejaVu Sans"},
        {"Symbol", "DejaVu Sans"},
    };
    const QString n = QString::fromStdString(nome);
    for (const Voce& v : kVoci)
        if (n.compare(QLatin1String(v.windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(v.qui);
    return n;
}

QString TestoSymbol(const QString& s)
{
    // The Greek letters that the Symbol face draws for the Latin ones, a..z and A..Z.
    static const char16_t kMinuscole[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                            0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                            0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    static const char16_t kMaiuscole[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                            0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                            0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z') c = QChar(kMinuscole[u - 'a']);
        else if (u >= 'A' && u <= 'Z') c = QChar(kMaiuscole[u - 'A']);
        else if (u == 0x00B2) c = QChar(0x2033); // the seconds mark
    }
    return out;
}

TQtCanvas::TQtCanvas(QPainter* painter) : painter_(painter) {}

TQtCanvas::TQtCanvas(QPaintDevice* device) : proprio_(std::make_unique<QPainter>(device))
{
    painter_ = proprio_.get();
    // Shapes are aliased, as on the classic devices: lines of whole pixels, and inverted
    // rubber bands that a second drawing removes exactly. Texts are smoothed.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

TQtCanvas::~TQtCanvas()
{
    if (proprio_ && proprio_->isActive()) proprio_->end();
}

void TQtCanvas::SetRapido(bool rapido) { gRapido = rapido; }

bool TQtCanvas::Rapido() { return gRapido; }

const QPolygonF& TQtCanvas::InDispositivo(const TPoint* pts, int count)
{
    punti_.resize(count);
    QPointF* q = punti_.data();
    if (gRapido) {
        // The mapping of LPtoDPf with its scale worked out once.
        const double sx = ScaleX(), sy = ScaleY();
        const TPoint wo = GetWindowOrg(), vo = GetViewportOrg();
        for (int i = 0; i < count; ++i) {
            const double lx = pts[i].x, ly = pts[i].y;
            q[i] = QPointF((lx - wo.x) * sx + vo.x, (ly - wo.y) * sy + vo.y);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            double dx, dy;
            LPtoDPf(pts[i].x, pts[i].y, dx, dy);
            q[i] = QPointF(dx, dy);
        }
    }
    return punti_;
}

void TQtCanvas::PreparaSemplice(bool conPennello)
{
    QPainter* p = painter_;
    p->setWorldTransform(QTransform());
    const double sx = std::fabs(ScaleX());
    double w = Pen->Width * sx;
    if (w < 1.0) w = 0.0; // one device pixel
    QPen pen(Colore(Pen->Color), w, StilePenna(Pen->Style), Qt::RoundCap, Qt::RoundJoin);
    if (w == 0.0) pen.setCosmetic(true);
    p->setPen(pen);
    if (conPennello) {
        p->setBrush(QBrush(Colore(Brush->Color), StilePennello(Brush->Style)));
        p->setBackground(QBrush(Colore(GetBkColor())));
        p->setBackgroundMode(GetBkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    } else {
        p->setBrush(Qt::NoBrush);
    }
    p->setCompositionMode(GetROP2() == R2_NOT ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::Prepara(bool conPennello)
{
    if (!gRapido) {
        PreparaSemplice(conPennello);
        return;
    }
    QPainter* p = painter_;
    // The painter may be shared with other code: its state is compared, not assumed.
    if (p->worldTransform().type() != QTransform::TxNone) p->setWorldTransform(QTransform());
    const double sx = std::fabs(ScaleX());
    double w = Pen->Width * sx;
    if (w < 1.0) w = 0.0; // one device pixel
    const ChiavePenna chiave{Pen->Color, w, Pen->Style};
    const PennaQt* scelta = nullptr;
    for (const PennaQt& q : penne_)
        if (q.chiave == chiave) scelta = &q;
    if (scelta == nullptr) {
        PennaQt& nuova = penne_[prossimaPenna_];
        prossimaPenna_ = (prossimaPenna_ + 1) % penne_.size();
        nuova.penna = QPen(Colore(Pen->Color), w, StilePenna(Pen->Style), Qt::RoundCap, Qt::RoundJoin);
        if (w == 0.0) nuova.penna.setCosmetic(true);
        nuova.chiave = chiave;
        scelta = &nuova;
    }
    // A painter holding this very pen sees it as equal at once.
    p->setPen(scelta->penna);
    if (conPennello) {
        if (!pennelloValido_ || !(chiavePennello_ == *Brush)) {
            pennello_ = QBrush(Colore(Brush->Color), StilePennello(Brush->Style));
            chiavePennello_ = *Brush;
            pennelloValido_ = true;
        }
        p->setBrush(pennello_);
        const QColor sfondo = Colore(GetBkColor());
        if (p->background().style() != Qt::SolidPattern || p->background().color() != sfondo)
            p->setBackground(QBrush(sfondo));
        p->setBackgroundMode(GetBkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    } else if (p->brush().style() != Qt::NoBrush) {
        p->setBrush(Qt::NoBrush);
    }
    p->setCompositionMode(GetROP2() == R2_NOT ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::LineTo(int x, int y)
{
    double x0, y0, x1, y1;
    LPtoDPf(penPos_.x, penPos_.y, x0, y0);
    LPtoDPf(x, y, x1, y1);
    Prepara(false);
    painter_->drawLine(QPointF(x0, y0), QPointF(x1, y1));
    penPos_ = {x, y};
}

void TQtCanvas::Polyline(const TPoint* pts, int count)
{
    if (pts == nullptr || count <= 0) return;
    const QPolygonF& q = InDispositivo(pts, count);
    Prepara(false);
    if (count == 1) painter_->drawPoint(q[0]);
    else painter_->drawPolyline(q);
}

void TQtCanvas::Polygon(const TPoint* pts, int count)
{
    if (pts == nullptr || count <= 0) return;
    const QPolygonF& q = InDispositivo(pts, count);
    Prepara(true);
    painter_->drawPolygon(q, Qt::OddEvenFill);
}

void TQtCanvas::PolyBezier(const TPoint* pts, int count)
{
    if (pts == nullptr || count < 4) return;
    const QPolygonF& d = InDispositivo(pts, count);
    QPainterPath path(d[0]);
    for (qsizetype i = 1; i + 2 < d.size(); i += 3) path.cubicTo(d[i], d[i + 1], d[i + 2]);
    Prepara(false);
    painter_->drawPath(path);
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRectF r = Riquadro(*this, x1, y1, x2, y2);
    Prepara(true);
    painter_->drawRect(r);
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRectF r = Riquadro(*this, x1, y1, x2, y2);
    Prepara(true);
    painter_->drawEllipse(r);
}

void TQtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    double sx, sy, ex, ey;
    LPtoDPf(x3, y3, sx, sy);
    LPtoDPf(x4, y4, ex, ey);
    const QRectF r = Riquadro(*this, x1, y1, x2, y2);
    const QPointF c = r.center();
    // Angles as seen on the device (y downwards), counter-clockwise.
    const double a1 = RadiantiInGradi(std::atan2(-(sy - c.y()), sx - c.x()));
    const double a2 = RadiantiInGradi(std::atan2(-(ey - c.y()), ex - c.x()));
    double sweep = a2 - a1;
    while (sweep <= 0) sweep += 360.0;
    while (sweep > 360.0) sweep -= 360.0;
    Prepara(false);
    painter_->drawArc(r, Arrotonda(a1 * 16), Arrotonda(sweep * 16));
}

QFont TQtCanvas::FontQt() const
{
    QFont f(FamigliaFont(Font->Name));
    f.setBold(Font->Bold());
    f.setItalic((Font->Style & fsItalic) != 0);
    f.setUnderline((Font->Style & fsUnderline) != 0);
    f.setStrikeOut((Font->Style & fsStrikeOut) != 0);
    const double sy = std::fabs(ScaleY());
    double px = std::fabs(static_cast<double>(Font->Height)) * sy;
    if (Font->Height == 0) px = 16.0;
    f.setPixelSize(std::max(1, Arrotonda(px)));
    if (Font->Height > 0) {
        // A positive height is the whole cell: ascent plus descent.
        const QFontMetricsF m(f, painter_->device());
        if (m.height() > 0) f.setPixelSize(std::max(1, Arrotonda(px * px / m.height())));
    }
    return f;
}

QString TQtCanvas::TestoQt(const std::string& text) const
{
    QString s = ToQString(text);
    if (Font->Name == "Symbol") s = TestoSymbol(s);
    return s;
}

void TQtCanvas::TextOut(int x, int y, const std::string& text)
{
    const QFont f = FontQt();
    const QString s = TestoQt(text);
    const QFontMetricsF m(f, painter_->device());
    const double w = m.horizontalAdvance(s);
    const int align = GetTextAlign();
    double dx = 0;
    switch (align & TA_HORZ_MASK) {
    case TA_RIGHT: dx = -w; break;
    case TA_CENTER: dx = -w / 2; break;
    default: break;
    }
    double dy = m.ascent(); // top
    if ((align & TA_VERT_MASK) == TA_BASELINE) dy = 0;
    else if (align & TA_BOTTOM) dy = -m.descent();

    double ox, oy;
    LPtoDPf(x, y, ox, oy);
    QPainter* p = painter_;
    p->save();
    p->setWorldTransform(QTransform());
    p->setCompositionMode(GetROP2() == R2_NOT ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
    p->translate(ox, oy);
    p->rotate(-Font->Escapement / 10.0);
    if (GetBkMode() == OPAQUE) p->fillRect(QRectF(dx, dy - m.ascent(), w, m.height()), Colore(GetBkColor()));
    // The box is filled above; the painter's mode may still be opaque from the last fill.
    p->setBackgroundMode(Qt::TransparentMode);
    p->setFont(f);
    p->setPen(Colore(Font->Color));
    p->drawText(QPointF(dx, dy), s);
    p->restore();
}

TSize TQtCanvas::TextExtent(const std::string& text)
{
    const QFont f = FontQt();
    const QFontMetricsF m(f, painter_->device());
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    const double w = m.horizontalAdvance(TestoQt(text));
    const double h = m.height();
    return {Arrotonda(sx > 0 ? w / sx : w), Arrotonda(sy > 0 ? h / sy : h)};
}

TColor TQtCanvas::GetPixel(int x, int y)
{
    const TPoint d = LPtoDP(TPoint{x, y});
    if (painter_->device() != nullptr && painter_->device()->devType() == QInternal::Image) {
        const QImage* img = static_cast<const QImage*>(painter_->device());
        if (img->valid(d.x, d.y)) return DaQColor(img->pixelColor(d.x, d.y));
    }
    return clWhite;
}

int TQtCanvas::GetDeviceCaps(int index) const
{
    const QPaintDevice* dev = painter_->device();
    if (dev == nullptr) return TCanvas::GetDeviceCaps(index);
    const QPrinter* printer = dev->devType() == QInternal::Printer ? static_cast<const QPrinter*>(dev) : nullptr;
    switch (index) {
    case HORZSIZE: return dev->widthMM();
    case VERTSIZE: return dev->heightMM();
    case HORZRES: return dev->width();
    case VERTRES: return dev->height();
    case LOGPIXELSX: return dev->logicalDpiX();
    case LOGPIXELSY: return dev->logicalDpiY();
    case NUMCOLORS:
        if (printer != nullptr && printer->colorMode() == QPrinter::GrayScale) return 2;
        if (dev->depth() <= 1) return 2;
        if (dev->depth() >= 24) return 1 << 24;
        return 1 << dev->depth();
    case PHYSICALWIDTH: return printer ? Arrotonda(printer->paperRect(QPrinter::DevicePixel).width()) : dev->width();
    case PHYSICALHEIGHT: return printer ? Arrotonda(printer->paperRect(QPrinter::DevicePixel).height()) : dev->height();
    case PHYSICALOFFSETX:
        return printer ? Arrotonda(printer->pageRect(QPrinter::DevicePixel).left() -
                                   printer->paperRect(QPrinter::DevicePixel).left())
                       : 0;
    case PHYSICALOFFSETY:
        return printer ? Arrotonda(printer->pageRect(QPrinter::DevicePixel).top() -
                                   printer->paperRect(QPrinter::DevicePixel).top())
                       : 0;
    default: return TCanvas::GetDeviceCaps(index);
    }
}
