#pragma once
// "Copia e Trasla": the vector, the action (copies or a move) and the number of copies with which
// the graphic input window copies or moves its selected objects.

#include "geometry/U_Point3D.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TRadioG;
class TVSEdit;

class TfrmCopiaTrasla : public QDialog {
    Q_OBJECT
public:
    // piana: a 2D project (no y; no z either in the barrier phase, fase 5).
    TfrmCopiaTrasla(QWidget* owner, cPoint3D* vettore, int* azione, int* numero, bool piana, int fase);
    ~TfrmCopiaTrasla() override;
    void RadioG1Click();

    TRadioG* RadioG1;
    TVSEdit* VSEdit1;
    TVSEdit* VSEdit2;
    TVSEdit* VSEdit3;
    TVSEdit* VSEdit4;
    QLabel* Label[4];
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* btHelp;
};

extern TfrmCopiaTrasla* frmCopiaTrasla;
