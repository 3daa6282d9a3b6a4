/*
 * Builds named tool bar actions and menu items, and the shared navigation commands of the 2D
 * windows, all driving a WORLD through Zoom, Move and its ModoZoom, ModoPan and BandaRichiesta
 * fields. Actions are children of the owner widget, so they can be found by object name, as the
 * dynamic zoom item finds btPan. TastoNavigazione maps keys to the same WORLD calls as the menu
 * items, returning false for any key it leaves to the window.
 */
#include "graphics/common/U_AzioniBarra.h"

#include "drawing/U_World.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <utility>

QAction* NuovaAzioneBarra(QWidget* owner, QToolBar* barra, const char* nome, const QString& testo,
                          const QString& hint, bool checkable)
{
    auto* a = new QAction(testo, owner);
    a->setObjectName(nome);
    a->setToolTip(hint);
    a->setCheckable(checkable);
    if (barra != nullptr) {
        barra->addAction(a);
        // The button takes the action's name too, so a lookup by name finds the widget as well as
        // the action.
        if (QWidget* w = barra->widgetForAction(a)) w->setObjectName(nome);
    }
    return a;
}

QAction* VoceMenu(QWidget* owner, QMenu* m, const char* nome, const QString& testo, std::function<void()> f)
{
    QAction* v = m->addAction(testo);
    v->setObjectName(nome);
    // The owner is the connection's context: when it is destroyed the connection goes with it.
    QObject::connect(v, &QAction::triggered, owner, std::move(f));
    return v;
}

void AggiungiNavigazione(QWidget* owner, QToolBar* barra, WORLD& world, QWidget* area,
                         std::function<void()> zoomTutto, const QString& hintPan, Qt::CursorShape cursorePan)
{
    // The WORLD is captured by pointer in every command, so it must outlive the owner's actions.
    WORLD* w = &world;
    auto voce = [owner](QMenu* m, const char* nome, const QString& testo, std::function<void()> f) {
        VoceMenu(owner, m, nome, testo, std::move(f));
    };
    // A button whose click does 'f' and whose arrow opens 'menu'.
    auto conMenu = [owner, barra](QMenu* menu, const char* nome, const QString& testo, std::function<void()> f) {
        QAction* a = NuovaAzioneBarra(owner, barra, nome, testo, testo, false);
        a->setMenu(menu);
        QObject::connect(a, &QAction::triggered, owner, std::move(f));
        // With MenuButtonPopup a click on the button runs f, Zoom + or a move left, while its
        // arrow opens the menu.
        if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    };
    auto* menuZoom = new QMenu(owner);
    menuZoom->setObjectName("PopupMenuZoom");
    voce(menuZoom, "Zoomp", "Zoom +", [w] { w->Zoom(0); });
    voce(menuZoom, "Zoomm", "Zoom -", [w] { w->Zoom(1); });
    voce(menuZoom, "Zoomf", "Zoom finestra", [w] {
        // Asks for a rubber band to pick the zoom window and leaves dynamic zoom.
        w->BandaRichiesta = 1;
        w->ModoZoom = 0;
    });
    voce(menuZoom, "ZoomD1", "Zoom dinamico", [w, owner] {
        w->ModoZoom = 1;
        w->BandaRichiesta = 0;
        w->ModoPan = 0;
        // Unchecks the pan button so it matches the modes just set.
        if (auto* p = owner->findChild<QAction*>("btPan")) p->setChecked(false);
    });
    voce(menuZoom, "Zoomt", "Zoom tutto", [w, zoomTutto] {
        // Fits the drawing to the window, then resets the view with Move(0), as the Home key does.
        zoomTutto();
        w->Move(0);
    });
    conMenu(menuZoom, "btZoom", "Zoom", [w] { w->Zoom(0); });
    auto* menuMuovi = new QMenu(owner);
    menuMuovi->setObjectName("PopupMenuMuovi");
    voce(menuMuovi, "Left", "Sinistra", [w] { w->Move(2); });
    voce(menuMuovi, "Right", "Destra", [w] { w->Move(1); });
    voce(menuMuovi, "Up", "Su", [w] { w->Move(3); });
    voce(menuMuovi, "Down", "Giù", [w] { w->Move(4); });
    conMenu(menuMuovi, "btMuovi", "Sposta", [w] { w->Move(2); });
    // The checkable pan button: on, pan mode with cursorePan over the area; off, the area's cursor
    // is restored; either way dynamic zoom is cancelled.
    QObject::connect(NuovaAzioneBarra(owner, barra, "btPan", "Pan", hintPan, true), &QAction::toggled, owner,
                     [w, area, cursorePan](bool on) {
                         w->ModoZoom = 0;
                         w->ModoPan = on ? 1 : 0;
                         if (on) area->setCursor(cursorePan);
                         else area->unsetCursor();
                     });
}

bool TastoNavigazione(const QKeyEvent* e, WORLD& world, const std::function<void()>& zoomTutto)
{
    // Plus and minus act only from the keypad; on the main keyboard they return false and stay
    // available to the window.
    const bool tastierino = (e->modifiers() & Qt::KeypadModifier) != 0;
    switch (e->key()) {
    case Qt::Key_Home:
        zoomTutto();
        world.Move(0);
        return true;
    case Qt::Key_Left: world.Move(2); return true;
    case Qt::Key_Right: world.Move(1); return true;
    case Qt::Key_Up: world.Move(3); return true;
    case Qt::Key_Down: world.Move(4); return true;
    case Qt::Key_Plus:
        if (!tastierino) return false;
        world.Zoom(0);
        return true;
    case Qt::Key_Minus:
        if (!tastierino) return false;
        world.Zoom(1);
        return true;
    default: return false;
    }
}
