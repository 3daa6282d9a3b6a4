#include "drawing/U_Solidi3D.h"

#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

class Solidi3DTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

// The centres of the faces, ordered, to compare two sets of faces.
std::vector<std::array<double, 3>> Centri(const std::vector<FACCIA>& f)
{
    std::vector<std::array<double, 3>> v;
    for (const FACCIA& x : f)
        v.push_back({std::round(x.centro.x * 1e6) / 1e6, std::round(x.centro.y * 1e6) / 1e6,
                     std::round(x.centro.z * 1e6) / 1e6});
    std::sort(v.begin(), v.end());
    return v;
}

FACCIA FacciaIn(double y)
{
    FACCIA f;
    f.n = 1;
    f.centro = cPoint3D(0, y, 0);
    return f;
}

} // namespace

TEST_F(Solidi3DTest, DefaultProjection)
{
    Disegno3D g;
    EXPECT_EQ(g.Rotazione, cPoint3D(30, 10, 0));
    EXPECT_EQ(g.Spostamento, cPoint3D(0, 1000, 0));
    EXPECT_EQ(g.Occhio, cPoint3D(0, -1000, 0));
    EXPECT_EQ(g.ColoreFaccia, 0xC0C0C0);
    const cPointR o = g.To2D(cPoint3D(0, 0, 0));
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(o.y, 0);
    const cPointR x = g.To2D(cPoint3D(100, 0, 0));
    EXPECT_GT(x.x, 90);
    // Turned by 10 degrees about y, the end of the x axis drops below the horizon.
    EXPECT_NEAR(x.y, -100 * std::sin(10 * M_PI / 180) * 1000 / (1000 + 0.0), 1e-9);
    // Higher points are higher in the picture.
    EXPECT_GT(g.To2D(cPoint3D(0, 0, 50)).y, 0);
}

TEST_F(Solidi3DTest, RotationsAndViewpoint)
{
    Disegno3D g;
    g.Ruota3D(10, 0, 0, 0);
    g.Ruota3D(10, 0, 0, 0);
    EXPECT_EQ(g.Rotazione, cPoint3D(50, 10, 0));
    const MatriceRotazione atteso = Disegno3D::RotMat(cPoint3D(50, 0, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Rx[i], atteso[i]);
    g.Ruota3D(0, 0, 90, 1);
    EXPECT_EQ(g.Rotazione, cPoint3D(0, 0, 90));
    const MatriceRotazione z = g.Rz;
    EXPECT_NEAR(z[0].x, 0, 1e-15);
    EXPECT_EQ(z[0].y, -1);
    EXPECT_EQ(z[1].x, 1);
    EXPECT_EQ(z[2], cPoint3D(0, 0, 1));
    // RotMat turns about the first axis with a non-zero angle only.
    const MatriceRotazione x = Disegno3D::RotMat(cPoint3D(90, 45, 0));
    EXPECT_EQ(x[0], cPoint3D(1, 0, 0));

    g.Sposta3D(0, 0, 0, 1);
    EXPECT_EQ(g.Occhio, cPoint3D(0, -2000, 0));
    g.Sposta3D(5, 2000, 1, 0); // y would be exactly 0: moved once more
    EXPECT_EQ(g.Occhio, cPoint3D(5, 2000, 1));
    g.ImpostaVista3D();
    EXPECT_EQ(g.Occhio, cPoint3D(0, -1000, 0));
    EXPECT_EQ(g.Rotazione, cPoint3D(30, 10, 0));
}

TEST_F(Solidi3DTest, PrismFacesDoNotDependOnTheBaseOrientation)
{
    Disegno3D g;
    const cPointR antiorario[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    const cPointR orario[4] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    std::vector<FACCIA> a, b;
    const int na = g.Prisma(4, antiorario, 0, 30, a);
    const int nb = g.Prisma(4, orario, 0, 30, b);
    EXPECT_EQ(na, nb);
    EXPECT_GT(na, 0);
    EXPECT_LT(na, 6); // some faces turn away from the eye
    EXPECT_EQ(Centri(a), Centri(b));
    for (const FACCIA& f : a) {
        EXPECT_EQ(f.visibile, 1);
        EXPECT_EQ(f.n, 4);
        EXPECT_EQ(f.colore, 0xC0C0C0);
    }

    std::vector<FACCIA> r;
    EXPECT_EQ(g.PrismaRett(cPointR(0, 0), 100, 50, 0, 30, r), na);
    EXPECT_EQ(Centri(r), Centri(a));

    std::vector<FACCIA> c;
    const int nc = g.Cilindro(cPointR(0, 0), 20, 0, 10, c);
    EXPECT_GT(nc, 0);
    EXPECT_LE(nc, 10);

    std::vector<FACCIA> nessuna(3);
    const cPointR uno[1] = {{0, 0}};
    EXPECT_EQ(g.Prisma(1, uno, 0, 1, nessuna), 0);
    EXPECT_TRUE(nessuna.empty());
}

TEST_F(Solidi3DTest, FaceConstruction)
{
    Disegno3D g;
    g.SetParametri(clRed, psDash, 7);
    const cPoint3D eye(0, -1000, 0);
    // Counter-clockwise seen from the eye (normal towards -y), the last vertex on the picture
    // plane's vanishing plane.
    const cPoint3D verso[4] = {cPoint3D(10, 100, 10), cPoint3D(0, 100, 10), cPoint3D(0, 100, 0), cPoint3D(5, 0, 5)};
    FACCIA f;
    EXPECT_EQ(g.CostruisciFaccia(&f, 4, verso, &eye, 1), 1);
    EXPECT_EQ(f.colore, clRed);
    EXPECT_EQ(f.stilePenna, psDash);
    EXPECT_EQ(f.tag, 7);
    EXPECT_EQ(f.proiezioni[0], cPointR(100, 100));
    EXPECT_EQ(f.proiezioni[3], cPointR(0, 0)); // kept as it was
    Disegno3D::PuntoMedioFaccia(&f);
    EXPECT_EQ(f.centro, cPoint3D(3.75, 75, 6.25));

    const cPoint3D via[3] = {verso[2], verso[1], verso[0]}; // turned away
    FACCIA h;
    EXPECT_EQ(g.CostruisciFaccia(&h, 3, via, &eye, 1), 0);
    EXPECT_EQ(h.colore, 0); // culled: nothing more filled
    EXPECT_EQ(g.CostruisciFaccia(&h, 3, via, &eye, 0), 0);
    EXPECT_EQ(h.colore, clRed);
}

TEST_F(Solidi3DTest, FaceOrderIsAConsistentComparator)
{
    PuntoOrdinamento = cPoint3D(0, -1000, 0);
    const FACCIA vicina = FacciaIn(10), lontana = FacciaIn(500), pari = FacciaIn(10);
    EXPECT_EQ(sort_faccia(&vicina, &lontana), 1);
    EXPECT_EQ(sort_faccia(&lontana, &vicina), -1);
    EXPECT_EQ(sort_faccia(&vicina, &pari), 0);
    EXPECT_EQ(sort_faccia(&pari, &vicina), 0);
}

TEST_F(Solidi3DTest, SingleFaceIsDrawnWhateverItsOrientationAndSize)
{
    Disegno3D g;
    g.SetParametri(clGreen, psDot, 0);
    for (int n : {3, 4, 6}) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        std::vector<cPoint3D> p;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n;
            p.emplace_back(50 * std::cos(a), 50 * std::sin(a), 0); // flat, turned away or not
        }
        std::vector<cPoint3D> attesi = p;
        g.MakeFaccia(n, attesi.data(), cPoint3D(), g.Spostamento);
        g.DisegnaSuperf3D(&d, p.data(), n);
        EXPECT_EQ(p, attesi); // turned in place
        ASSERT_EQ(c.Count("Polygon"), 1) << n;
        const auto poly = c.Of("Polygon")[0];
        EXPECT_EQ(poly.pts.size(), static_cast<size_t>(n));
        EXPECT_EQ(poly.pen.Style, psDot);
        EXPECT_EQ(poly.brush.Color, clGreen);
        const cPoint3D& v = attesi[1];
        EXPECT_EQ(poly.pts[1], cPointR(v.x * 1000 / v.y, v.z * 1000 / v.y).ToTPoint(1.0));
    }
}

TEST_F(Solidi3DTest, PolygonsPolylinesAndRectanglesInPerspective)
{
    Disegno3D g;
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoint3D p[3] = {cPoint3D(0, 0, 0), cPoint3D(100, 0, 0), cPoint3D(0, 0, 100)};
    g.DisegnaPoligono3D(&d, p, 3, 2.0);
    g.DisegnaPolilyne3D(&d, p, 3, 2.0);
    g.Rectangle3D(&d, cPointR(0, 0), cPointR(10, 20), 5, 1.0);
    const auto poly = c.Of("Polygon");
    ASSERT_EQ(poly.size(), 2u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(poly[0].pts[i], g.To2D(p[i]).ToTPoint(2.0));
    EXPECT_EQ(c.Of("Polyline")[0].pts, poly[0].pts);
    EXPECT_EQ(poly[1].pts[2], g.To2D(cPoint3D(10, 20, 5)).ToTPoint(1.0));
}

TEST_F(Solidi3DTest, VolumeWithMarkerAndAxes)
{
    Disegno3D g;
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clMaroon, 3, psDash};
    *d.brush = TBrush{clYellow, bsCross};
    const cPoint3D p[4] = {cPoint3D(0, 0, 0), cPoint3D(100, 0, 0), cPoint3D(100, 100, 0), cPoint3D(0, 100, 0)};
    const int q[4] = {0, 1, 2, 3};
    const int* quads[1] = {q};
    const cPoint3D marker(50, 50, 20);
    g.DisegnaVolume(&d, p, quads, 1, marker, 1);

    std::vector<FACCIA> cubo;
    const cPointR base[4] = {{48, 48}, {52, 48}, {52, 52}, {48, 52}};
    const int visibili = g.Prisma(4, base, 18, 4, cubo);
    const auto poly = c.Of("Polygon");
    ASSERT_EQ(poly.size(), static_cast<size_t>(1 + visibili));
    int rosse = 0;
    for (const auto& f : poly) {
        EXPECT_EQ(f.pen.Color, clBlack);
        if (f.brush.Color == clRed) ++rosse;
    }
    EXPECT_EQ(rosse, visibili);
    // The quadrilateral lies below and behind the small cube: it is painted first.
    EXPECT_EQ(poly[0].brush.Color, 0xC0C0C0);

    const auto testi = c.Of("TextOut");
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[0].text, "My");
    EXPECT_EQ(testi[1].text, "Mz");
    EXPECT_EQ(testi[2].text, "N");
    EXPECT_EQ(testi[0].pen.Color, clBlue);
    EXPECT_EQ(testi[0].bkMode, TRANSPARENT);

    const auto linee = c.Of("LineTo");
    ASSERT_EQ(linee.size(), 4u);
    EXPECT_EQ(linee.back().pen.Color, clRed);
    EXPECT_EQ(linee.back().pts,
              (std::vector<TPoint>{g.To2D(cPoint3D(0, 0, 0)).ToTPoint(1.0), g.To2D(marker).ToTPoint(1.0)}));
    EXPECT_EQ(*d.pen, (TPen{clMaroon, 3, psDash}));
    EXPECT_EQ(*d.brush, (TBrush{clYellow, bsCross}));
}

TEST_F(Solidi3DTest, AxesLabels)
{
    Disegno3D g;
    TRecordingCanvas c;
    VS_Dxf d(&c);
    d.pen->Color = clGreen;
    g.DisegnaAssi3D(&d, 0);
    std::vector<std::string> t;
    for (const auto& x : c.Of("TextOut")) t.push_back(x.text);
    EXPECT_EQ(t, (std::vector<std::string>{"Mx", "My", "N"}));
    const auto linee = c.Of("LineTo");
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(linee[0].pen, (TPen{clBlue, 1, psSolid}));
    EXPECT_EQ(linee[2].pts[1], g.To2D(cPoint3D(0, 0, 150)).ToTPoint(1.0));
    EXPECT_EQ(d.pen->Color, clGreen);
}
