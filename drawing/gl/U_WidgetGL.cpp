/*
 * Keeps display lists by id, each rebuilt from its stored callback when first called or after
 * being invalidated, and tied to the GL context it was compiled in. While a list compiles,
 * cTriangoliGL::raccolta points at a fresh triangle collector so face drawing can set plain
 * triangles aside; a non-empty collector is kept with the list and drawn after it. VSWidgetGL asks
 * Qt for a 2.1 compatibility context, hands init, resize and paint to callbacks, and releases the
 * lists and its own resources before its context goes. Define an id first, then call it from the
 * paint callback.
 */
#include "drawing/gl/U_WidgetGL.h"

#include <QOpenGLContext>

#include <GL/gl.h>

// ---------------------------------------------------------------- cListeGL

void cListeGL::Definisci(int id, std::function<void()> costruisci)
{
    // operator[] creates the entry on first use; redefining an id keeps its GL name for reuse and
    // forces a rebuild.
    Voce& v = voci_[id];
    v.costruisci = std::move(costruisci);
    v.valida = false;
}

void cListeGL::Elimina(int id)
{
    const auto it = voci_.find(id);
    if (it == voci_.end()) return;
    // The GL list is deleted only when its own context is current; otherwise the name is just
    // dropped with the entry.
    const bool viva = it->second.contesto && it->second.contesto == QOpenGLContext::currentContext();
    if (it->second.nome && viva) glDeleteLists(it->second.nome, 1);
    if (it->second.triangoli) it->second.triangoli->Rilascia(viva);
    voci_.erase(it);
}

void cListeGL::Invalida(int id)
{
    const auto it = voci_.find(id);
    if (it != voci_.end()) it->second.valida = false;
}

void cListeGL::InvalidaTutte()
{
    for (auto& [id, v] : voci_) v.valida = false;
}

bool cListeGL::Chiama(int id)
{
    const auto it = voci_.find(id);
    QOpenGLContext* corrente = QOpenGLContext::currentContext();
    if (it == voci_.end() || !corrente) return false;
    Voce& v = it->second;
    if (v.contesto != corrente) {
        // Compiled in a context that is gone or another one: the name means nothing here.
        v.nome = 0;
        v.valida = false;
        if (v.triangoli) v.triangoli->Rilascia(false);
    }
    if (!v.valida) {
        // An existing name is recompiled in place rather than a new one being allocated.
        if (!v.nome) v.nome = glGenLists(1);
        // glGenLists returns 0 when it fails, and then nothing is drawn and false is returned.
        if (!v.nome) return false;
        if (v.triangoli) v.triangoli->Rilascia(v.contesto == corrente);
        v.triangoli.reset();
        v.contesto = corrente;
        auto triangoli = cTriangoliGL::attivo ? std::make_unique<cTriangoliGL>() : nullptr;
        // Set only for the compile so later direct draws are not diverted, and cleared right after
        // glEndList.
        cTriangoliGL::raccolta = triangoli.get();
        glNewList(v.nome, GL_COMPILE);
        if (v.costruisci) v.costruisci();
        glEndList();
        cTriangoliGL::raccolta = nullptr;
        if (triangoli && !triangoli->Vuoto()) v.triangoli = std::move(triangoli);
        v.valida = true;
    }
    glCallList(v.nome);
    // The set-aside triangles are drawn after the list, every call.
    if (v.triangoli) v.triangoli->Disegna();
    return true;
}

void cListeGL::Rilascia()
{
    QOpenGLContext* corrente = QOpenGLContext::currentContext();
    for (auto& [id, v] : voci_) {
        // Names from another or dead context are only forgotten, never deleted in the current one.
        const bool viva = v.contesto && v.contesto == corrente;
        if (v.nome && viva) glDeleteLists(v.nome, 1);
        if (v.triangoli) v.triangoli->Rilascia(viva);
        v.nome = 0;
        v.contesto = nullptr;
        v.valida = false;
    }
}

const cTriangoliGL* cListeGL::Triangoli(int id) const
{
    const auto it = voci_.find(id);
    return it == voci_.end() ? nullptr : it->second.triangoli.get();
}

// ---------------------------------------------------------------- VSWidgetGL

QSurfaceFormat VSWidgetGL::FormatoGL(unsigned long flags)
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    // A 32-bit depth buffer and no alpha or stencil buffer.
    f.setDepthBufferSize(32);
    f.setStencilBufferSize(0);
    // Bit 0 of flags selects double buffering; any other bit has no effect here.
    f.setSwapBehavior((flags & 0x1) ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    return f;
}

VSWidgetGL::VSWidgetGL(QWidget* parent, unsigned long flags) : QOpenGLWidget(parent)
{
    setFormat(FormatoGL(flags));
}

VSWidgetGL::~VSWidgetGL()
{
    // The base class destroys the context after this object's members are gone: release what
    // lives in it now.
    if (QOpenGLContext* c = context()) {
        // Disconnecting first keeps the context's own signal from running Rilascia a second time.
        disconnect(c, &QOpenGLContext::aboutToBeDestroyed, this, &VSWidgetGL::Rilascia);
        Rilascia();
    }
}

void VSWidgetGL::Rilascia()
{
    // Made current so the deletions reach this widget's context.
    makeCurrent();
    if (rilascia) rilascia();
    liste.Rilascia();
    doneCurrent();
}

void VSWidgetGL::initializeGL()
{
    // A new context each time the widget creates one (first show, moves between top-level
    // windows): what lives in it is released before it goes.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &VSWidgetGL::Rilascia, Qt::DirectConnection);
    // Names from an earlier context are invalid in the new one, so every list is rebuilt on its
    // next call.
    liste.InvalidaTutte();
    if (inizializza) inizializza();
}

void VSWidgetGL::resizeGL(int w, int h)
{
    if (ridimensiona) ridimensiona(w, h);
}

void VSWidgetGL::paintGL()
{
    if (disegna) disegna();
}
