#include "drawing/U_World.h"

#include "geometry/U_PointR.h"
#include "platform/U_RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// A window as the mapping sees it, with a recording canvas.
class FormaProva : public TForm {
public:
    int ClientWidth() const override { return larghezza; }
    int ClientHeight() const override { return altezza; }
    std::vector<TControlloFinestra> Controlli() const override { return controlli; }
    TCanvas* GetCanvas() override { return &canvas; }
    void Invalidate() override { ++ridisegni; }
    void CursoreNormale() override { ++cursori; }
    bool DoubleBuffered() const override { return doppioBuffer; }

    int larghezza = 800;
    int altezza = 600;
    std::vector<TControlloFinestra> controlli;
    TRecordingCanvas canvas;
    int ridisegni = 0;
    int cursori = 0;
    bool doppioBuffer = false;
};

struct Estensioni {
    int x, y;
    friend bool operator==(const Estensioni&, const Estensioni&) = default;
};

std::ostream& operator<<(std::ostream& o, const Estensioni& e) { return o << e.x << "x" << e.y; }

} // namespace

TEST(WorldTest, WorldDimensionsAndFit)
{
    WORLD w;
    w.SetWorldDim(cPointR(0, 0), cPointR(1000, 200), 0.05);
    EXPECT_EQ(w.MargineX, 50);
    EXPECT_EQ(w.MargineY, 10);
    EXPECT_EQ(w.EstX, 0); // not refitted yet
    w.PanX = 7;
    w.SetWorld();
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{1050, 210}));
    EXPECT_EQ(w.VistaMin, (TPoint{0, 0}));
    EXPECT_EQ(w.VistaMax, (TPoint{1000, 200}));
    EXPECT_EQ(w.PanX, 7); // the pan stays

    // Corners are rounded half up, margins of the rounded world.
    w.SetWorldDim(cPointR(-10.5, 0.49), cPointR(99.5, 10.5), 0.1);
    EXPECT_EQ((std::vector<int>{w.WXmin, w.WYmin, w.WXmax, w.WYmax}), (std::vector<int>{-10, 0, 100, 11}));
    EXPECT_EQ(w.MargineX, 11);
    EXPECT_EQ(w.MargineY, 1);
}

// A fit takes in what is drawn around the world (labels below and beside it, a legend beyond a
// corner); the margins stay those of the world. An empty or missing extent leaves the world.
TEST(WorldTest, FitTakesInTheDrawingsExtent)
{
    struct Caso {
        const char* caso;
        bool noto;
        TRect r; // left, top, right, bottom with top the larger y
        VistaAdattata atteso;
    } casi[] = {
        {"no extent", false, {}, {{0, 0}, {1000, 200}, 1050, 210}},
        {"empty extent", true, {0, 0, -1, -1}, {{0, 0}, {1000, 200}, 1050, 210}},
        {"inside the world", true, {10, 150, 900, 20}, {{0, 0}, {1000, 200}, 1050, 210}},
        {"labels below", true, {0, 200, 1000, -40}, {{0, -40}, {1000, 200}, 1050, 250}},
        {"labels right", true, {0, 200, 1080, 0}, {{0, 0}, {1080, 200}, 1130, 210}},
        {"legend beyond the top right corner", true, {900, 260, 1300, 120}, {{0, 0}, {1300, 260}, 1350, 270}},
        {"around every side", true, {-5, 205, 1005, -5}, {{-5, -5}, {1005, 205}, 1060, 220}},
    };
    for (const Caso& c : casi) {
        const VistaAdattata v = AdattaVista({0, 0}, {1000, 200}, 50, 10, c.noto ? &c.r : nullptr);
        EXPECT_EQ(v.Min, c.atteso.Min) << c.caso;
        EXPECT_EQ(v.Max, c.atteso.Max) << c.caso;
        EXPECT_EQ((Estensioni{v.EstX, v.EstY}), (Estensioni{c.atteso.EstX, c.atteso.EstY})) << c.caso;
    }

    // The window's fit and its return to the whole drawing (Home) use it.
    FormaProva f;
    WORLD w;
    w.SetFormA(&f);
    w.SetWorldDim(cPointR(0, 0), cPointR(1000, 200), 0.05);
    w.Ingombro = TRect(0, 200, 1000, -40);
    w.IngombroNoto = true;
    w.SetWorld();
    EXPECT_EQ(w.VistaMin, (TPoint{0, -40}));
    w.EstX = w.EstY = 5;
    w.Move(0);
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{1050, 250}));
    EXPECT_EQ((std::vector<int>{w.WXmin, w.WYmin, w.WXmax, w.WYmax}), (std::vector<int>{0, 0, 1000, 200}))
        << "the world itself stays, and with it the fonts sized on it";
}

TEST(WorldTest, StepPans)
{
    struct Caso {
        int est;
        int dir;
        int panX, panY;
    };
    const Caso casi[] = {
        {39, 1, 1, 0}, {19, 1, 0, 0}, {40, 2, -2, 0}, {40, 3, 0, 2}, {40, 4, 0, -2}, {40, 9, 0, 0},
    };
    for (const Caso& c : casi) {
        FormaProva f;
        WORLD w;
        w.SetFormA(&f);
        w.EstX = w.EstY = c.est;
        w.Move(c.dir);
        EXPECT_EQ((TPoint{w.PanX, w.PanY}), (TPoint{c.panX, c.panY})) << c.est << " " << c.dir;
        EXPECT_EQ(f.ridisegni, 1);
    }
    // Move(0) fits and clears the pan whatever it was.
    WORLD w;
    w.SetWorldDim(cPointR(0, 0), cPointR(100, 50), 0);
    w.PanX = 30;
    w.PanY = -4;
    w.EstX = 7;
    w.Move(0);
    EXPECT_EQ((TPoint{w.PanX, w.PanY}), (TPoint{0, 0}));
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{100, 50}));
}

TEST(WorldTest, StepZooms)
{
    struct Caso {
        Estensioni prima;
        int dir;
        Estensioni dopo;
    };
    const Caso casi[] = {
        {{1000, 500}, 1, {1100, 550}},
        {{1100, 550}, 0, {1000, 500}},
        {{10, 10}, 0, {9, 9}},
        {{1000, 500}, 5, {1000, 500}},
        // Small extents still change, and never reach 0.
        {{1, 2}, 0, {1, 1}},
        {{5, 9}, 1, {6, 10}},
        {{1, 1}, 1, {2, 2}},
    };
    for (const Caso& c : casi) {
        FormaProva f;
        WORLD w;
        w.SetFormA(&f);
        w.EstX = c.prima.x;
        w.EstY = c.prima.y;
        w.Zoom(c.dir);
        EXPECT_EQ((Estensioni{w.EstX, w.EstY}), c.dopo) << c.prima << " dir " << c.dir;
        EXPECT_EQ(f.ridisegni, 1);
    }
    // Zooming in all the way and out again comes back.
    WORLD w;
    w.EstX = w.EstY = 3;
    for (int i = 0; i < 20; ++i) w.Zoom(0);
    EXPECT_EQ(w.EstX, 1);
    for (int i = 0; i < 3; ++i) w.Zoom(1);
    EXPECT_EQ(w.EstX, 4);
}

TEST(WorldTest, DynamicZoomDrag)
{
    FormaProva f;
    WORLD w;
    w.SetFormA(&f);
    w.EstX = 1000;
    w.EstY = 500;
    EXPECT_EQ(w.InitMoveZoom(mbLeft, 100, 100), 0); // no tool chosen
    w.ModoZoom = 1;
    EXPECT_EQ(w.InitMoveZoom(mbLeft, 100, 100), 1);
    EXPECT_EQ(w.ModoTrascina, 2);

    EXPECT_EQ(w.MoveZoom(100, 119, TPoint{}), 1); // 19 pixels: nothing
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{1000, 500}));
    EXPECT_EQ(w.PuntoTrascina.y, 100);
    EXPECT_EQ(f.ridisegni, 0);

    EXPECT_EQ(w.MoveZoom(100, 80, TPoint{}), 1); // 20 pixels up: closer
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{909, 454}));
    EXPECT_EQ(w.PuntoTrascina.y, 80);
    EXPECT_EQ(w.MoveZoom(100, 100, TPoint{}), 1); // 20 down: farther
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{999, 499}));
    EXPECT_EQ(f.ridisegni, 2);

    EXPECT_EQ(w.EndMoveZoom(false, TPoint{}), 1);
    EXPECT_EQ(w.ModoTrascina, 0);
    EXPECT_EQ(w.EndMoveZoom(false, TPoint{}), 0);
}

TEST(WorldTest, DragToPan)
{
    FormaProva f; // identity mapping: device and logical points coincide
    WORLD w;
    w.SetFormA(&f);
    EXPECT_EQ(w.InitMoveZoom(mbMiddle, 100, 100), 1);
    EXPECT_EQ(w.ModoPan, 1);
    EXPECT_EQ(w.ModoTrascina, 1);
    EXPECT_EQ(w.MoveZoom(120, 90, TPoint{120, 90}), 1);
    EXPECT_EQ((TPoint{w.PanX, w.PanY}), (TPoint{20, -10}));
    EXPECT_EQ(w.PuntoTrascina, (TPoint{120, 90}));
    EXPECT_EQ(w.MoveZoom(125, 90, TPoint{125, 90}), 1);
    EXPECT_EQ(w.PanX, 25);

    // The pan mode ends with the drag unless the pan tool stays down.
    EXPECT_EQ(w.EndMoveZoom(true, TPoint{}), 1);
    EXPECT_EQ(w.ModoPan, 1);
    w.InitSpostamentoDinamico(0, 0);
    EXPECT_EQ(w.ModoTrascina, 1);
    w.SpostamentoDinamico(3, 4, TPoint{3, 4});
    EXPECT_EQ((TPoint{w.PanX, w.PanY}), (TPoint{28, -6}));
    EXPECT_EQ(w.EndMoveZoom(false, TPoint{}), 1);
    EXPECT_EQ(w.ModoPan, 0);
}

TEST(WorldTest, ZoomWindowInAnyDirection)
{
    struct Caso {
        TPoint da, a;
    };
    const Caso casi[] = {
        {{10, 20}, {110, 70}},
        {{110, 70}, {10, 20}},
        {{10, 70}, {110, 20}},
        {{110, 20}, {10, 70}},
    };
    for (const Caso& c : casi) {
        FormaProva f;
        WORLD w;
        w.SetFormA(&f);
        w.PanX = 5;
        w.BandaRichiesta = 1;
        EXPECT_EQ(w.InitMoveZoom(mbLeft, c.da.x, c.da.y), 1);
        EXPECT_EQ(w.BandaAttiva, 1);
        EXPECT_EQ(w.MoveZoom(60, 60, TPoint{60, 60}), 1);
        EXPECT_EQ(w.EndMoveZoom(false, c.a), 1);

        EXPECT_EQ(w.VistaMin, (TPoint{10, 20}));
        EXPECT_EQ(w.VistaMax, (TPoint{110, 70}));
        EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{100, 50}));
        EXPECT_EQ((TPoint{w.PanX, w.PanY}), (TPoint{0, 0}));
        EXPECT_EQ(w.BandaAttiva, 0);
        EXPECT_EQ(w.BandaRichiesta, 0);
        EXPECT_EQ(f.cursori, 1);
        EXPECT_EQ(f.ridisegni, 1);
        // The band is drawn inverted and hollow: twice while moving, once at the end.
        const auto r = f.canvas.Of("Rectangle");
        ASSERT_EQ(r.size(), 3u);
        for (const auto& call : r) {
            EXPECT_EQ(call.rop2, R2_NOT);
            EXPECT_EQ(call.brush.Style, bsClear);
        }
        EXPECT_EQ(r[2].pts[1], c.a);
        EXPECT_EQ(f.canvas.GetROP2(), R2_COPYPEN);
        EXPECT_EQ(f.canvas.Brush->Style, bsSolid);
    }

    // A click without a drag keeps a usable view.
    WORLD w;
    w.Banda1 = w.Banda2 = TPoint{5, 5};
    w.ImpostaVistaFinestra();
    EXPECT_EQ((Estensioni{w.EstX, w.EstY}), (Estensioni{1, 1}));
}

TEST(WorldTest, BarsAreLeftOutAndTheViewIsCentred)
{
    FormaProva f;
    f.controlli = {
        {"TToolBar", alRight, 30, 600},
        {"TPanel", alTop, 800, 25},
        {"TButton", alLeft, 50, 50},   // not a bar
        {"TCoolBar", alClient, 800, 600}, // not docked on a side
    };
    WORLD w;
    w.SetFormA(&f);
    EXPECT_EQ((std::vector<int>{w.BarreSx, w.BarreAlto, w.BarreDx, w.BarreBasso}), (std::vector<int>{0, 25, 30, 0}));
    EXPECT_EQ(w.BarreOrizzontali, 30);
    EXPECT_EQ(w.BarreVerticali, 25);

    w.SetWorldDim(cPointR(0, 0), cPointR(1000, 500), 0);
    w.SetWorld();
    TRecordingCanvas& c = f.canvas;
    c.SetViewportOrgEx(333, -77); // whatever the canvas had before
    w.SetDC(nullptr);
    EXPECT_EQ(c.GetMapMode(), MM_ISOTROPIC);
    const TPoint centro = c.LPtoDP(TPoint{500, 250});
    EXPECT_NEAR(centro.x, (800 - 30) / 2.0, 1.0);
    EXPECT_NEAR(centro.y, 25 + (600 - 25) / 2.0, 1.0);
    // y grows upwards, and the whole world is visible.
    EXPECT_LT(c.LPtoDP(TPoint{500, 500}).y, centro.y);
    EXPECT_LE(w.VisibileAltoSx.x, 0);
    EXPECT_GE(w.VisibileAltoSx.y, 500);
    EXPECT_GE(w.VisibileBassoDx.x, 1000);
    EXPECT_LE(w.VisibileBassoDx.y, 0);
    EXPECT_EQ(w.OrigineViewport, c.GetViewportOrg());

    // The pan shifts the view; a double-buffered owner centres on its whole client area.
    w.PanX = 100;
    w.SetDC(&c);
    EXPECT_NEAR(c.LPtoDP(TPoint{500, 250}).x, centro.x + 100 * std::fabs(c.ScaleX()), 1.0);
    w.PanX = 0;
    f.doppioBuffer = true;
    w.SetDC(&c);
    EXPECT_NEAR(c.LPtoDP(TPoint{500, 250}).y, 600 / 2.0, 1.0);
}

TEST(WorldTest, DeviceAndLogicalRoundTrip)
{
    FormaProva f;
    WORLD w;
    w.SetFormA(&f);
    w.SetWorldDim(cPointR(0, 0), cPointR(100000, 30000), 0.05);
    w.SetWorld();
    w.SetDC(nullptr);
    const TCanvas& c = f.canvas;
    const double s = std::fabs(c.ScaleX());
    EXPECT_DOUBLE_EQ(std::fabs(c.ScaleY()), s);
    for (const TPoint d : {TPoint{0, 0}, TPoint{799, 599}, TPoint{400, 17}, TPoint{-5, 1000}}) {
        EXPECT_EQ(c.LPtoDP(c.DPtoLP(d)), d);
    }
    for (const TPoint l : {TPoint{0, 0}, TPoint{100000, 30000}, TPoint{-1234, 5678}}) {
        const TPoint back = c.DPtoLP(c.LPtoDP(l));
        EXPECT_LE(std::abs(back.x - l.x), 1.0 / s);
        EXPECT_LE(std::abs(back.y - l.y), 1.0 / s);
    }
}

TEST(WorldTest, CanvasMappingModes)
{
    TRecordingCanvas c;
    EXPECT_EQ(c.LPtoDP(TPoint{7, -3}), (TPoint{7, -3})); // text mode: identity
    c.SetViewportOrgEx(10, 20);
    EXPECT_EQ(c.LPtoDP(TPoint{7, -3}), (TPoint{17, 17}));

    // Isotropic: the smaller scale on both axes, signs kept.
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExtEx(1000, 1000);
    c.SetViewportExtEx(400, -200);
    EXPECT_DOUBLE_EQ(c.ScaleX(), 0.2);
    EXPECT_DOUBLE_EQ(c.ScaleY(), -0.2);
    EXPECT_EQ(c.LPtoDP(TPoint{100, 100}), (TPoint{30, 0}));
    EXPECT_EQ(c.DPtoLP(TPoint{30, 0}), (TPoint{100, 100}));

    // Anisotropic: each axis its own scale.
    c.SetMapMode(MM_ANISOTROPIC);
    EXPECT_DOUBLE_EQ(c.ScaleX(), 0.4);
    EXPECT_DOUBLE_EQ(c.ScaleY(), -0.2);
    c.SetWindowOrgEx(100, 0);
    EXPECT_EQ(c.LPtoDP(TPoint{100, 100}), (TPoint{10, 0}));

    // The view on a rectangle of a canvas.
    WORLD w;
    w.EstX = 1000;
    w.EstY = 500;
    TRecordingCanvas r;
    w.SetDCR(TRect(20, 10, 220, 110), &r);
    EXPECT_EQ(r.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(r.GetWindowExt(), (TSize{1000, 500}));
    EXPECT_EQ(r.GetViewportExt(), (TSize{220, -110}));
    EXPECT_EQ(r.GetViewportOrg(), (TPoint{20, 60}));
    EXPECT_EQ(w.OrigineViewport, (TPoint{20, 60}));
}

TEST(WorldTest, ResizeAndOwnedObjects)
{
    FormaProva f;
    WORLD w;
    w.SetFormA(&f);
    w.PanX = 9;
    f.larghezza = 1024;
    w.Resize();
    EXPECT_EQ(w.PanX, 0);
    EXPECT_EQ(w.ClientW, 1024);
    EXPECT_EQ(f.ridisegni, 1);

    w.FontTesto = std::make_unique<TFont>();
    w.FontQuote = std::make_unique<TFont>();
    w.PuntoTrascina = {4, 4};
    w.Init();
    EXPECT_EQ(w.FontTesto, nullptr);
    EXPECT_EQ(w.FontQuote, nullptr);
    EXPECT_EQ(w.PuntoTrascina, (TPoint{0, 0}));

    // Without an owner nothing is measured.
    WORLD senza;
    senza.SetDim();
    senza.SetDC(nullptr);
    EXPECT_EQ(senza.ClientW, 0);
    EXPECT_EQ(senza.GetCanvas(), nullptr);
}
