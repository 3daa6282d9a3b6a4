#include "tests/gl/ProvaGL.h"

#include "drawing/U_Disegno.h"

#include <QApplication>
#include <QOpenGLContext>

#include <GL/gl.h>

#include <cmath>

FinestraGL::FinestraGL(int larghezza, int altezza) : widget(std::make_unique<VSWidgetGL>())
{
    widget->resize(larghezza, altezza);
    widget->inizializza = [this] {
        ++inizializzazioni;
        gl.Open(widget.get());
        StatoGL();
    };
    widget->ridimensiona = [this](int w, int h) {
        gl.larghezzaVp = w;
        gl.altezzaVp = h;
        gl.aspect = static_cast<double>(w) / h;
    };
    widget->disegna = [this] {
        gl.ResizeGlScene();
        gl.InitGraficaGL();
        if (scena) scena();
    };
    widget->show();
    for (int i = 0; i < 100 && !widget->context(); ++i) QApplication::processEvents();
    // The first frame: the context exists and the size is known.
    widget->grabFramebuffer();
}

FinestraGL::~FinestraGL()
{
    // Release the engine's hold on the context before the window goes.
    gl.Delete();
    gl.VSOpenGL::Delete();
}

void FinestraGL::StatoGL()
{
    const GLfloat4& s = gl.opzioni.sfondo;
    glClearColor(s.r, s.g, s.b, s.a);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_NORMALIZE);
    gl.opzioni.illuminazione = 0;
}

void FinestraGL::Inquadra(TipoVista tipo, cPoint3D pmin, cPoint3D pmax)
{
    gl.larghezzaVp = widget->width();
    gl.altezzaVp = widget->height();
    gl.aspect = static_cast<double>(gl.larghezzaVp) / gl.altezzaVp;
    gl.SetLimiti(pmin, pmax);
    gl.tipoVista = tipo;
    widget->makeCurrent();
    gl.SetPianoLavoro();
    gl.InitGraficaGL();
}

QImage FinestraGL::Fotografa()
{
    return widget->grabFramebuffer();
}

void FinestraGL::Corrente()
{
    widget->makeCurrent();
    gl.ResizeGlScene();
    gl.InitGraficaGL();
}

void FinestraGL::Ridisegna()
{
    Corrente();
    if (scena) scena();
    glFinish();
}

FeedbackGL Feedback(const std::function<void()>& disegno)
{
    std::vector<GLfloat> buf(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
    glRenderMode(GL_FEEDBACK);
    disegno();
    const int n = glRenderMode(GL_RENDER);
    FeedbackGL f;
    // GL_3D_COLOR in RGBA mode: x, y, z and four colour values per vertex.
    const auto vertice = [&](int& i, float* colore) {
        const cPoint3D p(buf[i], buf[i + 1], buf[i + 2]);
        if (colore)
            for (int k = 0; k < 4; ++k) colore[k] = buf[i + 3 + k];
        i += 7;
        return p;
    };
    for (int i = 0; i < n;) {
        const int t = static_cast<int>(buf[i++]);
        if (t == GL_POLYGON_TOKEN) {
            const int k = static_cast<int>(buf[i++]);
            FeedbackGL::Triangolo tr{};
            for (int j = 0; j < k; ++j) {
                const cPoint3D p = vertice(i, tr.colore);
                if (j < 3) tr.v[j] = p;
            }
            f.triangoli.push_back(tr);
        } else if (t == GL_LINE_TOKEN || t == GL_LINE_RESET_TOKEN) {
            FeedbackGL::Linea l{};
            l.a = vertice(i, l.colore);
            l.b = vertice(i, nullptr);
            f.linee.push_back(l);
        } else if (t == GL_POINT_TOKEN) {
            vertice(i, nullptr);
        } else if (t == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            ++i;
        }
    }
    return f;
}

std::vector<Colpo> LeggiColpi(const unsigned int* buffer, int colpi)
{
    std::vector<Colpo> c;
    const unsigned int* p = buffer;
    for (int h = 0; h < colpi; ++h) {
        Colpo k;
        const unsigned int n = *p++;
        k.zmin = *p++;
        k.zmax = *p++;
        for (unsigned int j = 0; j < n; ++j) k.nomi.push_back(*p++);
        c.push_back(k);
    }
    return c;
}

QRect Riquadro(const QImage& img, const std::function<bool(QRgb)>& test)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test(img.pixel(x, y))) r = r.united(QRect(x, y, 1, 1));
    return r;
}

bool Rosso(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool Nero(QRgb c)
{
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

QPoint Pixel(WOpenGL& gl, const cPoint3D& p)
{
    const cPoint3D w = gl.LpToDpOpenGL(p);
    return QPoint(static_cast<int>(std::floor(w.x)), gl.altezzaVp - 1 - static_cast<int>(std::floor(w.y)));
}

TColor ColoreGL(const float* c)
{
    return GetColor(static_cast<int>(std::lround(c[0] * 255)), static_cast<int>(std::lround(c[1] * 255)),
                    static_cast<int>(std::lround(c[2] * 255)));
}

std::vector<unsigned int> NomiSotto(FinestraGL& f, const cPoint3D& p, const std::function<void()>& disegna)
{
    f.Corrente();
    std::vector<unsigned int> buffer;
    const QPoint q = Pixel(f.gl, p);
    const int n = f.gl.Seleziona(q.x(), q.y(), buffer, disegna);
    std::vector<unsigned int> nomi;
    for (const Colpo& c : LeggiColpi(buffer.data(), n))
        nomi.insert(nomi.end(), c.nomi.begin(), c.nomi.end());
    return nomi;
}
