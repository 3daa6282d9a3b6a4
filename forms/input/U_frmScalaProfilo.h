#pragma once
// "Scala profilo": one factor by which every plan coordinate of the project is multiplied.

#include <QWidget>

class QLabel;
class QPushButton;
class TVSEdit;

class TfrmScalaProfilo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScalaProfilo(QWidget* owner);
    ~TfrmScalaProfilo() override;

    double Fattore = 1.0;
    QLabel* Label1;
    TVSEdit* VSEdit1;
    QPushButton* btApplica;

    // "Applica": scales the project and closes.
    void Applica();
};

extern TfrmScalaProfilo* frmScalaProfilo;
