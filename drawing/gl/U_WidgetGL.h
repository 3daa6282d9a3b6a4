#pragma once
// The window side of the OpenGL views: a QOpenGLWidget with a compatibility-profile context
// (GL 1.x calls, display lists, GLU quadrics, selection-mode picking), and the display lists
// of a view kept by their builders so that they come back after the context is re-created
// (the widget moved to another top-level window re-creates its context).

#include <QOpenGLWidget>
#include <QPointer>
#include <QSurfaceFormat>

#include "drawing/gl/U_TriangoliGL.h"

#include <functional>
#include <map>
#include <memory>

class QOpenGLContext;

// Display lists by id. A list is compiled from its builder on first use in a context and again
// whenever the context has changed or the list was marked stale. While a list is compiled its
// plain filled triangles drawn without pick names go to the list's triangle arrays
// (cTriangoliGL), drawn after the list: lists without pick names hold nothing else that draws.
class cListeGL {
public:
    cListeGL() = default;
    ~cListeGL() = default;
    cListeGL(const cListeGL&) = delete;
    cListeGL& operator=(const cListeGL&) = delete;

    // Sets the builder of a list (replacing an earlier one); the list is stale until used.
    void Definisci(int id, std::function<void()> costruisci);
    bool Definita(int id) const { return voci_.count(id) != 0; }
    void Elimina(int id);
    // Marks lists stale: they are compiled again at their next use.
    void Invalida(int id);
    void InvalidaTutte();
    // Compiles when needed and calls the list in the current context; false for an unknown id
    // or without a current context.
    bool Chiama(int id);
    // Deletes the GL lists of the current context (called while the context is still current,
    // before it goes); the builders stay.
    void Rilascia();
    // The triangle arrays of a list (null when none), for tests and measurements.
    const cTriangoliGL* Triangoli(int id) const;

private:
    struct Voce {
        std::function<void()> costruisci;
        unsigned int nome = 0;              // GL list name, 0 when none
        QPointer<QOpenGLContext> contesto;  // the context the list was compiled in
        bool valida = false;
        std::unique_ptr<cTriangoliGL> triangoli; // null when the list kept none
    };
    std::map<int, Voce> voci_;
};

// The GL window. The owner fills in the hooks: inizializza runs each time a context has been
// created (also after a re-creation), ridimensiona at each resize, disegna at each frame, and
// rilascia just before the context goes, while it is still current.
class VSWidgetGL : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit VSWidgetGL(QWidget* parent = nullptr, unsigned long flags = 0x25);
    ~VSWidgetGL() override;

    std::function<void()> inizializza;
    std::function<void(int, int)> ridimensiona;
    std::function<void()> disegna;
    std::function<void()> rilascia;

    cListeGL liste;

    // The format of the views: RGBA, depth 32 (the nearest the display offers), compatibility
    // profile; double buffered when flags hold 0x1 (the classic pixel-format flag).
    static QSurfaceFormat FormatoGL(unsigned long flags);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void Rilascia();
};
