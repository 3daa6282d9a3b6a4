#pragma once
// A small line chart: a title, a left and a bottom axis with titles and fixed ranges, and two
// line series (the first with small round marks). Its pop-up menu copies the chart to the
// clipboard as a bitmap or prints it.

#include "geometry/U_PointR.h"

#include <QColor>
#include <QWidget>

#include <string>
#include <vector>

class QMenu;
class QPainter;

class TGraficoLinee : public QWidget {
    Q_OBJECT
public:
    struct Serie {
        std::vector<cPointR> punti;
        QColor colore = Qt::blue;
        int marca = 0;  // radius of the round marks, 0 none
    };

    explicit TGraficoLinee(QWidget* parent = nullptr);

    std::string titolo;
    std::string titoloX;
    std::string titoloY;
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;
    Serie serie[2];

    // The chart inside r.
    void Disegna(QPainter& p, const QRect& r) const;
    // The chart as a bitmap of the window's size.
    QImage Immagine() const;
    void CopiaImmagine() const;
    void Stampa();

    QMenu* Menu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QMenu* menu_;
};
