#include "app/U_frmMain.h"

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("VornaSlip");
    resize(1024, 700);
}
