#include "app/U_frmMain.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "simulation/U_RisSezCampionatura.h"
#include "ui/widgets/U_ServiziFinestre.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vornaslip");
    InstallQtPlatform();
    InstallaServiziFinestre();
    RegistraContaSezioni([] { return SezCamp.NPoint(); });
    TfrmMain w;
    w.showMaximized();
    return app.exec();
}
