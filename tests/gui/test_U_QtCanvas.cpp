#include "platform/qt/U_QtCanvas.h"

#include "drawing/U_Dxf.h"
#include "geometry/U_PointR.h"
#include "polygons/U_Polilinea.h"
#include "tests/drawing/scena_prova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

bool Scuro(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
bool Rosso(QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }

// Bounding box of the dark pixels inside a region; empty when there are none.
QRect Inchiostro(const QImage& img, const QRect& zona)
{
    QRect r;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (img.valid(x, y) && Scuro(img.pixel(x, y))) r = r.united(QRect(x, y, 1, 1));
    return r;
}

bool QualcosaVicino(const QImage& img, QPoint p, bool (*test)(QRgb), int raggio = 2)
{
    for (int dy = -raggio; dy <= raggio; ++dy)
        for (int dx = -raggio; dx <= raggio; ++dx)
            if (img.valid(p.x() + dx, p.y() + dy) && test(img.pixel(p.x() + dx, p.y() + dy))) return true;
    return false;
}

// The drawing windows' mapping: 1000 x 600 logical units on 400 x 240 pixels, y upwards,
// the logical origin at device (0, 270).
void MappaYSu(TCanvas& c)
{
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExtEx(1000, 600);
    c.SetViewportExtEx(400, -240);
    c.SetViewportOrgEx(0, 270);
}

} // namespace

TEST(QtCanvas, TheTestSceneRendersIntoAnImage)
{
    AzzeraGlobaliDisegno();
    QImage img(400, 300, QImage::Format_RGB32);
    const QColor grigio(128, 128, 128);
    img.fill(grigio);
    {
        TQtCanvas c(&img);
        MappaYSu(c);
        VS_Dxf d(&c);
        DisegnaScena(d);
    }
    EXPECT_TRUE(QualcosaVicino(img, QPoint(200, 270), Scuro)); // the base line
    EXPECT_TRUE(QualcosaVicino(img, QPoint(0, 170), Scuro));   // the line from LineTo
    EXPECT_TRUE(QualcosaVicino(img, QPoint(100, 230), Scuro)); // the triangle's base
    EXPECT_EQ(img.pixelColor(100, 200), QColor(255, 255, 255)); // filled with the white brush
    EXPECT_TRUE(QualcosaVicino(img, QPoint(280, 190), Scuro)); // the circle's right side
    EXPECT_EQ(img.pixelColor(240, 190), QColor(255, 255, 255));
    EXPECT_TRUE(QualcosaVicino(img, QPoint(200, 70), Rosso));  // the selected polyline
    EXPECT_EQ(img.pixelColor(200, 30), QColor(255, 255, 255)); // the null pen still paints
    // The text's opaque background sits on its bottom-left reference point (40, 90) and above
    // it: y grows upwards.
    EXPECT_EQ(img.pixelColor(42, 88), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(38, 88), grigio);
    EXPECT_EQ(img.pixelColor(42, 92), grigio);
}

TEST(QtCanvas, TextStaysUprightUnderAFlippedAxisAndTurnsWithTheEscapement)
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    int larghezza = 0;
    {
        TQtCanvas c(&img);
        MappaYSu(c);
        c.SetBkMode(TRANSPARENT);
        c.Font->Height = -100; // 40 pixels
        c.SetTextAlign(TA_LEFT | TA_TOP);
        c.TextOut(100, 500, "T"); // device (40, 70)
        larghezza = c.TextExtent("TTTT").cx;
        c.Font->Escapement = 900;
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        c.TextOut(700, 0, "TTTT"); // device (280, 270), reading upwards
    }
    const QRect t = Inchiostro(img, QRect(0, 0, 200, 200));
    ASSERT_FALSE(t.isEmpty());
    EXPECT_GE(t.top(), 69); // hangs below its top reference point
    // The bar of the T is at the top of its ink.
    int alto = 0, basso = 0;
    for (int x = t.left(); x <= t.right(); ++x) {
        alto += Scuro(img.pixel(x, t.top() + 1));
        basso += Scuro(img.pixel(x, t.bottom() - 1));
    }
    EXPECT_GT(alto, 3 * basso);

    const QRect v = Inchiostro(img, QRect(220, 0, 180, 300));
    ASSERT_FALSE(v.isEmpty());
    EXPECT_GT(v.height(), 2 * v.width()); // turned a quarter
    EXPECT_LE(v.bottom(), 272);           // and going up from its point
    // The measured extent agrees with the painted ink (logical units, 0.4 pixel each).
    EXPECT_NEAR(larghezza * 0.4, v.height(), 0.25 * v.height());
}

// A transparent text after an opaque fill leaves the shape's colour around its letters.
TEST(QtCanvas, TransparentTextAfterAnOpaqueFill)
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        TQtCanvas c(&img);
        c.Brush->Color = clSilver;
        c.SetBkColor(clWhite);
        c.Rectangle(0, 0, 200, 100); // filled with the background mode opaque
        c.SetBkMode(TRANSPARENT);
        c.Font->Height = -40;
        c.SetTextAlign(TA_LEFT | TA_TOP);
        c.TextOut(20, 20, "1 1");
    }
    const QRect t = Inchiostro(img, QRect(10, 10, 150, 70));
    ASSERT_FALSE(t.isEmpty());
    int bianchi = 0;
    for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x)
            bianchi += img.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(bianchi, 0) << "no background box behind the text";
}

TEST(QtCanvas, InvertingTwiceRestoresTheImage)
{
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    const QImage prima = img.copy();
    {
        TQtCanvas c(&img);
        c.Brush->Style = bsClear;
        c.SetROP2(R2_NOT);
        c.Rectangle(10, 10, 60, 70);
        EXPECT_NE(c.GetPixel(10, 10), 0x1EC80A); // the outline is inverted
        c.Rectangle(10, 10, 60, 70);
    }
    EXPECT_EQ(img, prima);
}

TEST(QtCanvas, FacesDeviceCapsAndPixels)
{
    EXPECT_EQ(FamigliaFont("Arial"), "Liberation Sans");
    EXPECT_EQ(FamigliaFont("times new roman"), "Liberation Serif");
    EXPECT_EQ(FamigliaFont("Courier New"), "Liberation Mono");
    EXPECT_EQ(FamigliaFont("Comic"), "Comic");
    EXPECT_EQ(QFontInfo(QFont(FamigliaFont("Arial"))).family(), "Liberation Sans");
    EXPECT_EQ(TestoSymbol("abf \u00B2"), QString::fromUtf8("αβφ ″"));

    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(QColor(1, 2, 3));
    TQtCanvas c(&img);
    EXPECT_EQ(c.GetDeviceCaps(HORZRES), 120);
    EXPECT_EQ(c.GetDeviceCaps(VERTRES), 80);
    EXPECT_GT(c.GetDeviceCaps(NUMCOLORS), 2);
    EXPECT_GT(c.GetDeviceCaps(LOGPIXELSX), 0);
    EXPECT_EQ(c.GetPixel(5, 5), 0x030201);
    QImage mono(16, 16, QImage::Format_Mono);
    TQtCanvas m(&mono);
    EXPECT_EQ(m.GetDeviceCaps(NUMCOLORS), 2);
}

namespace {
// A window that paints through the canvas in its paint event, with a y-up mapping.
class FinestraProva : public QWidget {
public:
    FinestraProva() { resize(400, 300); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        TQtCanvas c(&p);
        MappaYSu(c);
        VS_Dxf d(&c);
        d.pen->Color = clBlue;
        d.Line(0, 0, 1000, 0);
        d.Line(500, 0, 500, 600);
    }
};
} // namespace

TEST(QtCanvas, PaintsAWindowThroughItsPainter)
{
    FinestraProva w;
    const QImage img = w.grab().toImage();
    EXPECT_EQ(img.pixelColor(100, 270), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(200, 100), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(100, 100), QColor(255, 255, 255));
}

TEST(QtCanvas, PrintsAPage)
{
    const QString file =
        QDir::temp().filePath(QString("vs_drawing_pagina_%1.pdf").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
    {
        TQtCanvas c(&printer);
        EXPECT_EQ(c.GetDeviceCaps(LOGPIXELSX), 300);
        EXPECT_NEAR(c.GetDeviceCaps(PHYSICALWIDTH), 210 / 25.4 * 300, 3);
        EXPECT_LE(c.GetDeviceCaps(HORZSIZE), 210);
        EXPECT_GT(c.GetDeviceCaps(HORZSIZE), 150);
        EXPECT_GT(c.GetDeviceCaps(NUMCOLORS), 2);
        VS_Dxf d(&c);
        d.Rectangle(100, 100, 1000, 1000);
        d.TextOutA(200, 200, "Pagina", 0);
    }
    EXPECT_GT(QFileInfo(file).size(), 500);
    QFile::remove(file);

    QPrinter grigi;
    grigi.setOutputFormat(QPrinter::PdfFormat);
    grigi.setOutputFileName(file);
    grigi.setColorMode(QPrinter::GrayScale);
    {
        TQtCanvas c(&grigi);
        EXPECT_EQ(c.GetDeviceCaps(NUMCOLORS), 2);
    }
    QFile::remove(file);
}

namespace {
// Primitives under changing pens, brushes, background and raster operation, with the painter
// also used directly between them (another pen, a transform, a brush) as a window may do.
void ScenaStati(TQtCanvas& c)
{
    MappaYSu(c);
    const TPoint zigzag[] = {{10, 10}, {200, 500}, {400, 20}, {600, 480}, {990, 30}};
    const TPoint punto[] = {{500, 300}};
    const TPoint tri[] = {{100, 100}, {300, 100}, {200, 350}};
    const TPoint bez[] = {{0, 0}, {300, 600}, {700, -100}, {1000, 550}};
    const struct {
        TColor colore;
        int spessore;
        TPenStyle stile;
        TColor pennello;
        TBrushStyle stilePennello;
        int rop;
    } stati[] = {
        {clRed, 0, psSolid, clWhite, bsSolid, R2_COPYPEN},
        {clRed, 0, psSolid, clWhite, bsSolid, R2_COPYPEN}, // unchanged
        {clBlue, 0, psSolid, clYellow, bsDiagCross, R2_COPYPEN},
        {clBlue, 12, psSolid, clYellow, bsDiagCross, R2_COPYPEN},
        {clBlue, 12, psDash, clLime, bsClear, R2_COPYPEN},
        {clBlack, 1, psDot, clLime, bsHorizontal, R2_NOT},
        {clRed, 0, psSolid, clWhite, bsSolid, R2_COPYPEN},
    };
    int k = 0;
    for (const auto& s : stati) {
        c.Pen->Color = s.colore;
        c.Pen->Width = s.spessore;
        c.Pen->Style = s.stile;
        c.Brush->Color = s.pennello;
        c.Brush->Style = s.stilePennello;
        c.SetROP2(s.rop);
        c.SetBkMode(k % 2 ? OPAQUE : TRANSPARENT);
        c.SetBkColor(k % 3 ? clAqua : clFuchsia);
        const int d = 13 * k;
        TPoint z[5];
        for (int i = 0; i < 5; ++i) z[i] = {zigzag[i].x + d, zigzag[i].y - d};
        c.Polyline(z, 5);
        c.Polyline(punto, 1);
        c.Polygon(tri, 3);
        c.PolyBezier(bez, 4);
        c.Rectangle(600 + d, 100, 800, 250 + d);
        c.Ellipse(50, 400 - d, 250 + d, 550);
        c.Arc(300, 300, 500, 500, 500, 400 - d, 300, 400);
        c.MoveTo(0, 600 - d);
        c.LineTo(1000, d);
        c.TextOut(20 + d, 560, "Ab");
        // Someone else's state on the shared painter.
        QPainter* p = c.Painter();
        if (k == 1) p->setPen(QPen(Qt::green, 5));
        if (k == 2) p->translate(17, 9);
        if (k == 3) p->setBrush(Qt::magenta);
        if (k == 4) p->setBackground(QBrush(Qt::gray, Qt::Dense4Pattern));
        ++k;
    }
}
} // namespace

TEST(QtCanvas, FastAndPlainPathsPaintTheSamePixels)
{
    const bool prima = TQtCanvas::Rapido();
    QImage immagini[2];
    for (int rapido = 0; rapido < 2; ++rapido) {
        TQtCanvas::SetRapido(rapido != 0);
        QImage& img = immagini[rapido];
        img = QImage(400, 300, QImage::Format_RGB32);
        img.fill(QColor(128, 128, 128));
        {
            TQtCanvas c(&img);
            ScenaStati(c);
        }
        {
            // A painter opened by its owner with a transform of its own.
            QPainter p(&img);
            p.scale(0.5, 0.5);
            TQtCanvas c(&p);
            ScenaStati(c);
        }
    }
    TQtCanvas::SetRapido(prima);
    EXPECT_TRUE(immagini[0] == immagini[1]);
    EXPECT_TRUE(QualcosaVicino(immagini[1], QPoint(4, 266), Rosso)); // the first zigzag
}
