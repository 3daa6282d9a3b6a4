#include "app/U_frmMain.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallQtPlatform();
    TfrmMain w;
    w.show();
    return app.exec();
}
