// The triangles of display lists drawn through cTriangoliGL: the frame keeps only the triangles
// that cover a pixel centre, and must show the very pixels of the plain display list.

#include "tests/gl/ProvaGL.h"
#include "tests/model/Terreno3DTest.h"

#include "drawing/gl/U_TriangoliGL.h"
#include "model/U_Elemento.h"

#include <GL/gl.h>

#include <cmath>
#include <functional>

namespace {

class TriangoliGL : public Terreno3DTest {
protected:
    void TearDown() override
    {
        cTriangoliGL::attivo = true;
        Terreno3DTest::TearDown();
    }

    // A wavy n x n grid of 1 m cells, two elements per cell.
    static void Griglia(int n)
    {
        Profilo3D.Nodi.Delete();
        const int m = n + 1;
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i)
                Profilo3D.Nodi.Add(cPoint3D(i, j, 0.3 * (n - i) + 2.0 * std::sin(i * 0.3) * std::cos(j * 0.2)));
        Profilo3D.Elementi.Delete();
        Profilo3D.Elementi.Resize(2 * n * n);
        int k = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int a = j * m + i;
                const int tri[2][3] = {{a, a + 1, a + m + 1}, {a, a + m + 1, a + m}};
                for (const auto& t : tri) {
                    cElemento& e = Profilo3D.Elementi[k++];
                    e.NVertici = 3;
                    for (int v = 0; v < 3; ++v) {
                        e.Nodi[v] = t[v];
                        e.Adiacenti[v] = -1;
                    }
                    e.SetGeometria();
                    e.SetCaratteristicheMat(0);
                }
            }
        Profilo3D.SetLimiti();
    }

    // The list of the map as the 3D window compiles it: every element in a colour of its own,
    // filled, without pick names; drawn lit as in the window.
    static void Scena(FinestraGL& f, std::function<void()> stato = {})
    {
        f.gl.opzioni.modello = ModelloRender;
        f.widget->liste.Definisci(1, [&f] {
            f.gl.nomi = 0;
            f.gl.spessoreLista = -1.0f;
            for (int i = 0; i < Profilo3D.Elementi.count; ++i) {
                const TColor c = static_cast<TColor>((i * 2654435761u) & 0xFFFFFF);
                Profilo3D.Elementi[i].DisegnaRisultato3D(&f.gl, &c);
            }
            f.gl.nomi = 1;
        });
        f.scena = [&f, stato] {
            if (stato) stato();
            const GLfloat luce[4] = {-1000.0f, 1000.0f, 500.0f, 1.0f};
            glLightfv(GL_LIGHT0, GL_POSITION, luce);
            glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
            glEnable(GL_LIGHT0);
            glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
            glEnable(GL_LIGHTING);
            f.widget->liste.Chiama(1);
            glDisable(GL_LIGHTING);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glDisable(GL_POLYGON_SMOOTH);
        };
    }

    // The frame with the triangles chosen (or all of them in the plain list).
    static QImage Frame(FinestraGL& f, bool scelti)
    {
        cTriangoliGL::attivo = scelti;
        f.Corrente();
        f.widget->liste.InvalidaTutte();
        return f.Fotografa();
    }
};

struct CasoFrame {
    const char* nome;
    int celle;
    int larghezza, altezza;
    TipoVista vista;
    int prospettiva;
    double rotZ;
    double zoom; // share of the terrain framed (1: all of it)
    bool sottoPixel; // elements well below a pixel: most triangles are left out
};

TEST_F(TriangoliGL, StessiPixelDellaListaCompleta)
{
    const CasoFrame casi[] = {
        {"pianta, elementi sotto il pixel", 150, 64, 48, VistaPianta, 0, 0.0, 1.0, true},
        {"3D ruotata, elementi sotto il pixel", 150, 80, 60, Vista3D, 0, 23.0, 1.0, true},
        {"3D in prospettiva", 150, 80, 60, Vista3D, 1, -40.0, 1.0, true},
        {"elementi di molti pixel", 6, 120, 90, Vista3D, 0, 10.0, 1.0, false},
        {"ingrandita: triangoli fuori dalla finestra", 60, 100, 80, Vista3D, 0, 5.0, 0.3, false},
    };
    for (const CasoFrame& c : casi) {
        SCOPED_TRACE(c.nome);
        Griglia(c.celle);
        FinestraGL f(c.larghezza, c.altezza);
        f.gl.opzioni.proiezione = c.prospettiva;
        const cPoint3D lo = Profilo3D.LimiteInf, hi = Profilo3D.LimiteSup;
        const cPoint3D centro = (lo + hi) * 0.5;
        f.Inquadra(c.vista, centro + (lo - centro) * c.zoom, centro + (hi - centro) * c.zoom);
        f.gl.rotZ += c.rotZ;
        Scena(f);

        const QImage tutti = Frame(f, false);
        EXPECT_EQ(f.widget->liste.Triangoli(1), nullptr);
        const QImage scelti = Frame(f, true);
        const cTriangoliGL* t = f.widget->liste.Triangoli(1);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Numero(), Profilo3D.Elementi.count);
        if (c.sottoPixel) {
            EXPECT_LT(t->Disegnati(), t->Numero() / 2);
        }

        ASSERT_EQ(tutti.size(), scelti.size());
        int diversi = 0, terreno = 0;
        const QRgb sfondo = tutti.pixel(0, 0);
        for (int y = 0; y < tutti.height(); ++y)
            for (int x = 0; x < tutti.width(); ++x) {
                if (tutti.pixel(x, y) != scelti.pixel(x, y)) ++diversi;
                if (tutti.pixel(x, y) != sfondo) ++terreno;
            }
        EXPECT_EQ(diversi, 0);
        EXPECT_GT(terreno, tutti.width() * tutti.height() / 8); // the terrain fills much of it
    }
}

TEST_F(TriangoliGL, VistaCambiataSceglieDiNuovo)
{
    Griglia(150);
    FinestraGL f(64, 48);
    f.Inquadra(Vista3D, Profilo3D.LimiteInf, Profilo3D.LimiteSup);
    Scena(f);
    Frame(f, true);
    // Turning the view without recompiling: the kept triangles follow the new view.
    for (double angolo : {15.0, 90.0, 200.0}) {
        SCOPED_TRACE(angolo);
        f.gl.rotZ += angolo;
        const QImage scelti = f.Fotografa();
        const QImage tutti = Frame(f, false);
        EXPECT_EQ(scelti, tutti);
        Frame(f, true);
    }
}

TEST_F(TriangoliGL, SelezioneEFeedbackVedonoTuttiITriangoli)
{
    Griglia(40);
    FinestraGL f(32, 32);
    f.Inquadra(VistaPianta, Profilo3D.LimiteInf, Profilo3D.LimiteSup);
    Scena(f);
    Frame(f, true);
    ASSERT_LT(f.widget->liste.Triangoli(1)->Disegnati(), Profilo3D.Elementi.count);
    f.Corrente();
    const FeedbackGL fb = Feedback([&] { f.widget->liste.Chiama(1); });
    EXPECT_EQ(static_cast<int>(fb.triangoli.size()), Profilo3D.Elementi.count);
    // The colour of each triangle, in order.
    for (int i : {0, 1, 777, Profilo3D.Elementi.count - 1}) {
        const GLfloat4 atteso(static_cast<TColor>((i * 2654435761u) & 0xFFFFFF), 1.0f);
        EXPECT_FLOAT_EQ(fb.triangoli[static_cast<size_t>(i)].colore[0], atteso.r) << i;
        EXPECT_FLOAT_EQ(fb.triangoli[static_cast<size_t>(i)].colore[2], atteso.b) << i;
    }
}

// Polygons drawn as lines or smoothed reach pixels whose centre they miss.
TEST_F(TriangoliGL, PoligoniInLineeOSmussati)
{
    const struct {
        const char* nome;
        std::function<void()> stato;
    } casi[] = {
        {"linee", [] { glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); }},
        {"punti", [] { glPolygonMode(GL_FRONT_AND_BACK, GL_POINT); }},
        {"smussati", [] { glEnable(GL_POLYGON_SMOOTH); }},
    };
    Griglia(100);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraGL f(48, 40);
        f.Inquadra(Vista3D, Profilo3D.LimiteInf, Profilo3D.LimiteSup);
        Scena(f, c.stato);
        const QImage tutti = Frame(f, false);
        EXPECT_EQ(Frame(f, true), tutti);
    }
}

// Lists that draw outlines or pick names keep their triangles in the display list.
TEST_F(TriangoliGL, ContorniENomiRestanoNellaLista)
{
    Griglia(4);
    FinestraGL f(64, 64);
    f.Inquadra(VistaPianta, Profilo3D.LimiteInf, Profilo3D.LimiteSup);
    f.gl.opzioni.modello = ModelloSolido;
    f.widget->liste.Definisci(2, [&f] {
        f.gl.nomi = 0;
        Profilo3D.DisegnaElementi(&f.gl, nullptr);
        f.gl.nomi = 1;
    });
    f.widget->liste.Definisci(3, [&f] { Profilo3D.DisegnaElementi(&f.gl, nullptr); });
    f.scena = [&f] {
        f.widget->liste.Chiama(2);
        f.widget->liste.Chiama(3);
    };
    f.Fotografa();
    EXPECT_EQ(f.widget->liste.Triangoli(2), nullptr);
    EXPECT_EQ(f.widget->liste.Triangoli(3), nullptr);
}

} // namespace
