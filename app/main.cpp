/*
 * Starts the Qt application, installs the platform layer and window services, and registers the
 * program's windows. Then it shows the main window maximized and runs the event loop.
 */
#include "app/U_RegistraFinestre.h"
#include "app/U_frmMain.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_ServiziFinestre.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vornaslip");
    InstallQtPlatform();
    InstallaServiziFinestre();
    RegistraFinestreProgramma();
    TfrmMain w;
    w.showMaximized();
    return app.exec();
}
