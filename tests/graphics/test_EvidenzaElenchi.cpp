// The list tables mark the item of their current row on the open graphic input window.

#include "Esempi.h"
#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoCurveLivello.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmProfilo.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Materiale.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

namespace {

// Counts pixels whose value equals qRgb(255, 0, 0) exactly, alpha included; the tests compare this
// count with and without a table open.
int Rossi(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 0, 0)) ++n;
    return n;
}

// A point of the 3D terrain at fractions (fx, fy) of the box of its spot heights and nodes.
cPointR Terreno(double fx, double fy)
{
    // The bounds start inverted, so the first point of either list sets them; with no points at
    // all they stay at ±1e30 and the point returned lies far off the terrain.
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    auto estendi = [&](const Lista<cPoint3D>& l) {
        for (int i = 0; i < l.count; ++i) {
            x0 = std::min(x0, l[i].x), x1 = std::max(x1, l[i].x);
            y0 = std::min(y0, l[i].y), y1 = std::max(y1, l[i].y);
        }
    };
    estendi(Profilo3D.Punti);
    estendi(Profilo3D.Nodi);
    // Linear interpolation in the box: with x from 0 to 100, fx = 0.3 gives x = 30.
    return cPointR(x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy);
}

// A point of the 2D profile partway along it.
cPointR Profilo2D(double f)
{
    // The index is truncated toward zero, and f must lie in [0, 1] to stay in range: with 11
    // points, f = 0.5 gives (10 * 0.5) = point 5, and f = 0.25 gives 2.5, truncated to point 2.
    return Profilo.Punti[static_cast<int>((Profilo.NPoint() - 1) * f)];
}

// A two-point polyline from a to b, the shape given to the added level curves, constraint lines
// and 3D barriers.
cPolilinea Linea(cPointR a, cPointR b)
{
    cPolilinea l;
    l.Add(a);
    l.Add(b);
    return l;
}

// One list table under test: the example to load, how to count and add its items until there are
// two, how to open it, and optionally how to read an item's selection flag and narrow the view.
struct Caso {
    const char* nome;
    const char* esempio;
    std::function<int()> conta;
    std::function<void()> aggiungi;          // adds one item
    // Returns a new window with no parent; the test deletes it itself.
    std::function<QWidget*()> apri;
    std::function<int(int)> selezionata;     // the item's selection flag, when it has one
    std::function<void()> vista = nullptr;   // narrows the view onto the items when they are thin
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// The 2D barriers are 0.2 m thick: the view closes in on them so that their fill shows.
void VistaBarriere()
{
    // The x range comes from the barriers alone; y only from profile points within 20 units of
    // that range, so the slope far away does not widen the view. The test adds barriers first, so
    // the bounds are never left at ±1e30.
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const cBarriera& b : Profilo.Barriere) x0 = std::min(x0, b.X), x1 = std::max(x1, b.X);
    for (int i = 0; i < Profilo.NPoint(); ++i) {
        const cPointR& p = Profilo.Punti[i];
        if (p.x < x0 - 20 || p.x > x1 + 20) continue;
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Margins of 2 on the sides and below and 5 above.
    Est.Min = cPointR(x0 - 2, y0 - 2);
    Est.Max = cPointR(x1 + 2, y1 + 5);
}

// Each aggiungi places the new item by the current count, so the two items never coincide: 2D
// barriers at 0.2 then 0.5 along the profile. Only missing items are added, so items the example
// already has are kept.
const Caso kCasi[] = {
    {"Barriere2D", "Esempio2D", [] { return Profilo.NBarriere(); },
     [] { Profilo.AddBarriera(cBarriera(Profilo2D(0.2 + 0.3 * Profilo.NBarriere()).x)); },
     [] { return static_cast<QWidget*>(new TfrmElencoBarriere(nullptr)); }, nullptr, VistaBarriere},
    {"PosizioniMassi", "Esempio2D", [] { return gPosMassi.Count(); },
     [] {
         const cPointR p = Profilo2D(0.3 + 0.3 * gPosMassi.Count());
         // The boulder position is 1.0 above the profile point, with z = 0.
         gPosMassi.Add(cPosizione(cPoint3D(p.x, p.y + 1.0, 0.0)));
     },
     [] { return static_cast<QWidget*>(new TfrmElencoPosMassi(nullptr)); }, nullptr},
    {"PuntiQuotati", "Esempio3D", [] { return Profilo3D.Punti.count; },
     [] {
         const cPointR p = Terreno(0.3 + 0.2 * Profilo3D.Punti.count, 0.5);
         Profilo3D.Punti.Add(cPoint3D(p.x, p.y, 0.0));
     },
     [] { return static_cast<QWidget*>(new TfrmElencoPunti(nullptr)); }, nullptr},
    {"CurveLivello", "Esempio3D", [] { return Profilo3D.CurveLivello.count; },
     [] {
         // f is both the line's y fraction and a tenth of its elevation: the first curve lies at
         // 0.2 with elevation 2, the second at 0.5 with elevation 5.
         const double f = 0.2 + 0.3 * Profilo3D.CurveLivello.count;
         Profilo3D.AddCurvaLivello(Linea(Terreno(0.1, f), Terreno(0.9, f)), 10.0 * f);
     },
     [] { return static_cast<QWidget*>(new TfrmElencoCurveLivello(nullptr)); },
     [](int i) { return static_cast<int>(Profilo3D.CurveLivello[i].Selezionata); }},
    {"LineeVincolo", "Esempio3D", [] { return Profilo3D.LineeVincolo.count; },
     [] {
         const double f = 0.2 + 0.3 * Profilo3D.LineeVincolo.count;
         Profilo3D.AddLineaVincolo(Linea(Terreno(f, 0.1), Terreno(f, 0.9)));
     },
     [] { return static_cast<QWidget*>(new TfrmElencoLineeVincolo(nullptr)); },
     [](int i) { return Profilo3D.LineeVincolo[i].IsSelected(); }},
    {"Barriere3D", "Esempio3D", [] { return Profilo3D.Barriere.count; },
     [] {
         const double f = 0.3 + 0.3 * Profilo3D.Barriere.count;
         Profilo3D.AddBarriera(cBarriera3D(Linea(Terreno(0.2, f), Terreno(0.8, f))));
     },
     [] { return static_cast<QWidget*>(new TfrmElencoBarriere3D(nullptr)); },
     [](int i) { return Profilo3D.Barriere[i].Punti.IsSelected(); }},
    {"CurveDaPuntiQuotati", "Esempio3D", [] { return CurveLivPQ.count; },
     [] {
         const double f = 0.2 + 0.3 * CurveLivPQ.count;
         CurveLivPQ.Add(cCurvaLivello(Linea(Terreno(0.1, f), Terreno(0.9, f)), 10.0 * f));
     },
     [] { return static_cast<QWidget*>(new TfrmCurveLivelloPQ(nullptr)); },
     [](int i) { return static_cast<int>(CurveLivPQ[i].Selezionata); }},
    {"AreeMateriali", "Esempio3D", [] { return PolMat.Count(); },
     [] {
         // Squares 0.3 wide: the first spans x fractions 0.1 to 0.4, the second 0.5 to 0.8, so
         // they do not overlap.
         const double f = 0.1 + 0.4 * PolMat.Count();
         cPoligono q;
         q.Add(Terreno(f, 0.2));
         q.Add(Terreno(f + 0.3, 0.2));
         q.Add(Terreno(f + 0.3, 0.8));
         q.Add(Terreno(f, 0.8));
         PolMat.AddPol(q);
     },
     [] { return static_cast<QWidget*>(new TfrmElencoPolMat(nullptr)); },
     [](int i) { return PolMat.Poligoni[static_cast<size_t>(i)].IsSelected(); }},
};

class EvidenzaElenchi : public vsprog::ProgettoFileTest, public ::testing::WithParamInterface<Caso> {
protected:
    void TearDown() override
    {
        // The graphic window is deleted before the base teardown; deleting nullptr does nothing
        // when a test never made one.
        delete w;
        vsprog::ProgettoFileTest::TearDown();
    }
    TfrmInputGrafico* w = nullptr;
};

VSGrid* Griglia(QWidget* f)
{
    // The first VSGrid child of the table, or nullptr when there is none.
    return f->findChild<VSGrid*>();
}

TEST_P(EvidenzaElenchi, LaRigaCorrenteSegnaLaSuaVoce)
{
    const Caso& c = GetParam();
    ASSERT_TRUE(vsgraf::CaricaEsempio(c.esempio));
    // Set before the window is created, so the same setting holds for every picture compared
    // below.
    OpzGInput.Griglia = 0;
    while (c.conta() < 2) c.aggiungi();
    if (c.vista) c.vista();
    w = new TfrmInputGrafico(nullptr);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    // Redrawn before the capture, so prima is the drawing with no table open.
    w->Ridisegna();
    const QImage prima = w->Area()->Immagine();

    // Opening marks the item of row 1.
    QWidget* f = c.apri();
    f->show();
    QApplication::processEvents();
    const QImage aperta = w->Area()->Immagine();
    EXPECT_GT(Rossi(aperta), Rossi(prima));
    if (c.selezionata) {
        // Item indices are 0-based and rows 1-based: row 1 is item 0.
        EXPECT_EQ(c.selezionata(0), 1);
        EXPECT_EQ(c.selezionata(1), 0);
    }

    // Moving to row 2 unmarks item 1 and marks item 2.
    VSGrid* g = Griglia(f);
    ASSERT_NE(g, nullptr);
    g->setFocus();
    // The key goes to the grid's focus proxy when it has one, since that widget receives the keys;
    // otherwise to the grid.
    QWidget* k = g->focusProxy() != nullptr ? g->focusProxy() : g;
    QTest::keyClick(k, Qt::Key_Down);
    QApplication::processEvents();
    // One Down from row 1 must reach row 2, or the checks below would be testing the wrong row.
    ASSERT_EQ(g->CurrentDataRow(), 2);
    const QImage seconda = w->Area()->Immagine();
    EXPECT_NE(seconda, aperta);
    EXPECT_GT(Rossi(seconda), Rossi(prima));
    if (c.selezionata) {
        EXPECT_EQ(c.selezionata(0), 0);
        EXPECT_EQ(c.selezionata(1), 1);
    }

    // Closing the table leaves no item selected; the next redraw shows the plain drawing.
    delete f;
    if (c.selezionata) {
        EXPECT_EQ(c.selezionata(0), 0);
        EXPECT_EQ(c.selezionata(1), 0);
    }
    w->Ridisegna();
    // Equality is checked only after an explicit redraw, not straight after the table is deleted.
    EXPECT_EQ(w->Area()->Immagine(), prima);
}

TEST_P(EvidenzaElenchi, SenzaFinestraGraficaNonDisegnaNulla)
{
    const Caso& c = GetParam();
    ASSERT_TRUE(vsgraf::CaricaEsempio(c.esempio));
    while (c.conta() < 2) c.aggiungi();
    // No graphic window is open: moving to row 2 and closing must still leave item 0 unselected.
    ASSERT_EQ(frmInputGrafico, nullptr);
    QWidget* f = c.apri();
    f->show();
    VSGrid* g = Griglia(f);
    g->SetCurrentDataRow(2);
    QApplication::processEvents();
    delete f;
    if (c.selezionata) {
        EXPECT_EQ(c.selezionata(0), 0);
    }
}

// The editors of one object mark the vertex (or segment) of their current row; opening marks none.
struct CasoSegni {
    const char* nome;
    const char* esempio;
    std::function<QWidget*()> apri;
};

void PrintTo(const CasoSegni& c, std::ostream* os)
{
    *os << c.nome;
}

// The editors get pointers to these objects, so they must outlive the editor windows; being at
// namespace scope they do. Each apri rebuilds its object, so one case never sees another's
// vertices.
cCurvaLivello gCurva;
cBarriera3D gBarriera(cPolilinea{});
cPolilinea gLinea;

// Editors of one object get four vertices, at x fractions 0.2, 0.4, 0.6 and 0.8 on one horizontal
// line of the terrain.
const CasoSegni kSegni[] = {
    {"TrattiProfilo", "Esempio2D", [] { return static_cast<QWidget*>(new TfrmCarTratti(nullptr)); }},
    {"VerticiCurva", "Esempio3D",
     [] {
         gCurva = cCurvaLivello();
         for (int i = 0; i < 4; ++i) gCurva.Add(Terreno(0.2 + 0.2 * i, 0.5));
         return static_cast<QWidget*>(new TfrmPuntiCurvaLivello(nullptr, &gCurva, nullptr));
     }},
    {"VerticiLineaVincolo", "Esempio3D",
     [] {
         gLinea = cPolilinea();
         for (int i = 0; i < 4; ++i) gLinea.Add(Terreno(0.2 + 0.2 * i, 0.6));
         return static_cast<QWidget*>(new TfrmPuntiLineaVincolo(nullptr, &gLinea));
     }},
    {"ElementiModello", "Esempio3D", [] { return static_cast<QWidget*>(new TfrmElencoElementi(nullptr)); }},
    {"PaliBarriera3D", "Esempio3D",
     [] {
         cPolilinea l;
         for (int i = 0; i < 4; ++i) l.Add(Terreno(0.2 + 0.2 * i, 0.4));
         gBarriera = cBarriera3D(l);
         return static_cast<QWidget*>(new TfrmBarriera3D(nullptr, &gBarriera));
     }},
};

// Same teardown order as EvidenzaElenchi: the graphic window goes before the base teardown.
class SegniEditori : public vsprog::ProgettoFileTest, public ::testing::WithParamInterface<CasoSegni> {
protected:
    void TearDown() override
    {
        delete w;
        vsprog::ProgettoFileTest::TearDown();
    }
    TfrmInputGrafico* w = nullptr;
};

TEST_P(SegniEditori, LaRigaNuovaSegnataInRosso)
{
    const CasoSegni& c = GetParam();
    ASSERT_TRUE(vsgraf::CaricaEsempio(c.esempio));
    OpzGInput.Griglia = 0;
    w = new TfrmInputGrafico(nullptr);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    w->Ridisegna();
    const QImage prima = w->Area()->Immagine();
    QWidget* f = c.apri();
    f->show();
    QApplication::processEvents();
    // Opening alone must leave the drawing exactly as it was.
    EXPECT_EQ(w->Area()->Immagine(), prima);
    VSGrid* g = Griglia(f);
    ASSERT_NE(g, nullptr);
    // Row 1 is made current first, so one Down reaches row 2 whatever row the editor opened on.
    g->SetCurrentDataRow(1);
    g->setFocus();
    QWidget* k = g->focusProxy() != nullptr ? g->focusProxy() : g;
    QTest::keyClick(k, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(g->CurrentDataRow(), 2);
    const QImage seconda = w->Area()->Immagine();
    EXPECT_GT(Rossi(seconda), Rossi(prima));
    QTest::keyClick(k, Qt::Key_Down);
    QApplication::processEvents();
    // A second Down moves the mark to row 3, so the picture must change again.
    EXPECT_NE(w->Area()->Immagine(), seconda);
    delete f;
}

// "Aggiungi" makes the new last row current: the mark leaves the old row's point for the new one.
TEST_F(SegniEditori, AggiuntaSpostaIlSegnoSulNuovoPunto)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    OpzGInput.Griglia = 0;
    while (Profilo3D.Punti.count < 2) Profilo3D.Punti.Add(cPoint3D(Terreno(0.5, 0.5).x + Profilo3D.Punti.count, Terreno(0.5, 0.5).y, 0.0));
    w = new TfrmInputGrafico(nullptr);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    w->Ridisegna();
    // Reads the window pixel under a project point: x and y are multiplied by status.Scala and
    // rounded to logical units, then the canvas maps them to device pixels. SetDim and SetDC are
    // called on every use, before the conversion.
    auto pixel = [&](const cPoint3D& p) {
        TCanvas* c = w->Area()->Canvas();
        w->World().SetDim();
        w->World().SetDC(c);
        const TPoint d = c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * status.Scala)),
                                          static_cast<int>(std::lround(p.y * status.Scala))});
        return w->Area()->Immagine().pixel(d.x, d.y);
    };
    auto* f = new TfrmElencoPunti(nullptr);
    f->show();
    QApplication::processEvents();
    // With row 1 current on opening, point 0 is drawn red.
    EXPECT_EQ(pixel(Profilo3D.Punti[0]), qRgb(255, 0, 0));
    f->btAdd->click();
    QApplication::processEvents();
    // Rows are 1-based, so the new last row's number equals the point count.
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), Profilo3D.Punti.count);
    EXPECT_EQ(pixel(Profilo3D.Punti[Profilo3D.Punti.count - 1]), qRgb(255, 0, 0));
    EXPECT_NE(pixel(Profilo3D.Punti[0]), qRgb(255, 0, 0));
    delete f;
}

// While a profile is being entered, the profile table draws the line entered so far over the window.
TEST_F(SegniEditori, ProfiloInInserimentoDisegnaLaLinea)
{
    // The test starts from a project with an empty profile.
    ASSERT_EQ(Profilo.NPoint(), 0);
    OpzGInput.Griglia = 0;
    w = new TfrmInputGrafico(nullptr);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    w->Ridisegna();
    const QImage prima = w->Area()->Immagine();
    auto* f = new TfrmProfilo(nullptr);
    f->show();
    for (int i = 0; i < 5; ++i) f->btAggiungi->click();
    QApplication::processEvents();
    // The clicks add points to the table's own polyline, not to Profilo, which the next checks
    // confirm: the window shows the line while Profilo stays empty.
    ASSERT_EQ(f->Logica().Poli.NPoint(), 5);
    EXPECT_NE(w->Area()->Immagine(), prima);
    EXPECT_EQ(Profilo.NPoint(), 0);
    delete f;
    // The window's own redraw shows the project profile, not the line being entered.
    w->Ridisegna();
    EXPECT_EQ(w->Area()->Immagine(), prima);
}

// Each test takes the case's nome as its name, so every nome must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editori, SegniEditori, ::testing::ValuesIn(kSegni),
                         [](const ::testing::TestParamInfo<CasoSegni>& i) { return std::string(i.param.nome); });

INSTANTIATE_TEST_SUITE_P(Elenchi, EvidenzaElenchi, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
