#include "graphics/common/U_AzioniBarra.h"

#include <QAction>
#include <QToolBar>

QAction* NuovaAzioneBarra(QWidget* owner, QToolBar* barra, const char* nome, const QString& testo,
                          const QString& hint, bool checkable)
{
    auto* a = new QAction(testo, owner);
    a->setObjectName(nome);
    a->setToolTip(hint);
    a->setCheckable(checkable);
    if (barra != nullptr) {
        barra->addAction(a);
        if (QWidget* w = barra->widgetForAction(a)) w->setObjectName(nome);
    }
    return a;
}
