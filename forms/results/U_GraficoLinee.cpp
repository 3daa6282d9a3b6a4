/*
 * Draws a line chart into any painter and rectangle, so one Disegna serves the screen, a clipboard
 * bitmap and the printer. It lays out the title, then a plot area with room for the y labels. It
 * widens degenerate ranges, draws grid lines at rounded steps, and strokes both series clipped to
 * the plot area.
 */
#include "forms/results/U_GraficoLinee.h"

#include "ui/widgets/U_Finestre.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace {
// About five round steps over [a, b].
double Passo(double a, double b)
{
    // Zero, infinite or NaN spans give a step of 1. Otherwise a fifth of the span is raised to the
    // next 1, 2, 5 or 10 times a power of ten. Span 37 gives 7.4, power 1 and step 10; span 0.8
    // gives 0.16, power 0.1 and step 0.2.
    const double d = std::fabs(b - a);
    if (!(d > 0.0) || !std::isfinite(d)) return 1.0;
    const double grezzo = d / 5.0;
    const double p = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (grezzo <= m * p) return m * p;
    return 10.0 * p;
}

QString Numero(double v, double passo)
{
    // Decimals follow the step: 0 at 1 or more, otherwise enough to show the step, capped at 6.
    // Step 0.2 gives 1 decimal and 0.05 gives 2.
    const int dec = passo >= 1.0 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(passo))));
    return QString::number(v, 'f', dec);
}
} // namespace

TGraficoLinee::TGraficoLinee(QWidget* parent) : QWidget(parent), menu_(new QMenu(this))
{
    setAutoFillBackground(false);
    setMinimumSize(200, 150);
    menu_->addAction("Copia immagine", this, [this] { CopiaImmagine(); });
    menu_->addAction("Stampa", this, [this] { Stampa(); });
}

void TGraficoLinee::Disegna(QPainter& p, const QRect& r) const
{
    p.save();
    p.fillRect(r, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f("Arial", 9);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int h = fm.height();

    QFont ft = f;
    ft.setBold(true);
    ft.setPointSize(10);
    p.setFont(ft);
    p.setPen(Qt::black);
    const QRect rTitolo(r.left(), r.top() + 4, r.width(), QFontMetrics(ft).height());
    p.drawText(rTitolo, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(titolo));
    p.setFont(f);

    // The left margin leaves room for the rotated y title and a label as wide as "00000.00". Only
    // the top-left corner is kept; right and bottom are set next.
    const QRect area(r.left() + 2 * h + fm.horizontalAdvance("00000.00"), rTitolo.bottom() + h,
                     0, 0);
    QRect a = area;
    a.setRight(r.right() - h);
    a.setBottom(r.bottom() - 3 * h);
    if (a.width() < 10 || a.height() < 10) {
        p.restore();
        return;
    }
    // A range of one value (a single class) is opened around it, the values down to zero.
    double x0 = xMin, x1 = xMax;
    // A single x value v is opened by at least 1 on each side: v = 10 shows 5 to 15, and v = 0
    // shows -1 to 1.
    if (!(x1 > x0)) {
        const double d = std::max(1.0, std::fabs(xMin) * 0.5);
        x0 = xMin - d;
        x1 = xMin + d;
    }
    double y0 = yMin, y1 = yMax;
    // Equal y values start at zero or below: y = 3 gives 0 to 3, y = -2 gives -2 to -1, and y = 0
    // gives 0 to 1.
    if (!(y1 > y0)) {
        y0 = std::min(0.0, yMin);
        y1 = y0 < yMin ? yMin : y0 + 1.0;
    }
    auto X = [&](double x) { return a.left() + (x - x0) / (x1 - x0) * a.width(); };
    auto Y = [&](double y) { return a.bottom() - (y - y0) / (y1 - y0) * a.height(); };

    // Grid, ticks and labels.
    const double px = Passo(x0, x1), py = Passo(y0, y1);
    QPen griglia(QColor(220, 220, 220));
    // Ticks start at the first multiple of the step inside the range. The tiny tolerance keeps the
    // tick at x1 despite rounding in the repeated addition.
    for (double x = std::ceil(x0 / px) * px; x <= x1 + px * 1e-9; x += px) {
        p.setPen(griglia);
        p.drawLine(QPointF(X(x), a.top()), QPointF(X(x), a.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(X(x), a.bottom()), QPointF(X(x), a.bottom() + 4));
        const QString t = Numero(x, px);
        p.drawText(QRectF(X(x) - 40, a.bottom() + 5, 80, h), Qt::AlignHCenter | Qt::AlignTop, t);
    }
    for (double y = std::ceil(y0 / py) * py; y <= y1 + py * 1e-9; y += py) {
        p.setPen(griglia);
        p.drawLine(QPointF(a.left(), Y(y)), QPointF(a.right(), Y(y)));
        p.setPen(Qt::black);
        p.drawLine(QPointF(a.left() - 4, Y(y)), QPointF(a.left(), Y(y)));
        p.drawText(QRectF(r.left(), Y(y) - h / 2.0, a.left() - 6 - r.left(), h), Qt::AlignRight | Qt::AlignVCenter,
                   Numero(y, py));
    }
    p.setPen(Qt::black);
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.bottomLeft(), a.topLeft());
    p.drawText(QRect(a.left(), a.bottom() + h + 6, a.width(), h), Qt::AlignHCenter,
               QString::fromStdString(titoloX));
    p.save();
    // The y title is drawn in a frame turned a quarter anticlockwise at the plot's mid height, so
    // it reads bottom to top.
    p.translate(r.left() + 2, a.center().y());
    p.rotate(-90);
    p.drawText(QRect(-a.height() / 2, 0, a.height(), h), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromStdString(titoloY));
    p.restore();

    // The series, clipped to the plot area.
    p.setClipRect(a.adjusted(-3, -3, 3, 3));
    for (const Serie& s : serie) {
        if (s.punti.empty()) continue;
        QPainterPath path;
        path.moveTo(X(s.punti[0].x), Y(s.punti[0].y));
        for (size_t i = 1; i < s.punti.size(); ++i) path.lineTo(X(s.punti[i].x), Y(s.punti[i].y));
        p.setPen(QPen(s.colore, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (s.marca > 0) {
            p.setBrush(s.colore);
            for (const cPointR& q : s.punti) p.drawEllipse(QPointF(X(q.x), Y(q.y)), s.marca, s.marca);
        }
    }
    p.restore();
}

QImage TGraficoLinee::Immagine() const
{
    QImage img(size(), QImage::Format_RGB32);
    QPainter p(&img);
    Disegna(p, img.rect());
    return img;
}

void TGraficoLinee::CopiaImmagine() const { QApplication::clipboard()->setImage(Immagine()); }

void TGraficoLinee::Stampa()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog d(&printer, this);
    if (EseguiModale(d) != QDialog::Accepted) return;
    QPainter p(&printer);
    const QRect pagina = p.viewport();
    // The chart at the window's proportions, scaled to the page width.
    const double s = static_cast<double>(pagina.width()) / std::max(1, width());
    p.scale(s, s);
    Disegna(p, QRect(0, 0, width(), height()));
}

void TGraficoLinee::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Disegna(p, rect());
}

void TGraficoLinee::contextMenuEvent(QContextMenuEvent* e) { menu_->popup(e->globalPos()); }
