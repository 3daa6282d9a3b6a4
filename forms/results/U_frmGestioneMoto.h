#pragma once
// The motion control: starts and stops the boulder animation of the active results graphic
// windows and sets its pace (display interval and speed).

#include <QWidget>

class QPushButton;
class TVSEdit;

class TfrmGestioneMoto : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGestioneMoto(QWidget* owner);
    ~TfrmGestioneMoto() override;

    void btAvviaClick();
    void btArrestaClick();
    void precClick();
    void succClick();
    void VSEdit1Exit();
    // The interval edit enabled again at the end of an animation.
    void AbilitaIntervallo(bool si);

    TVSEdit* VSEdit1 = nullptr;
    TVSEdit* VSEdit2 = nullptr;
    QPushButton* btAvvia = nullptr;
    QPushButton* btArresta = nullptr;
    QPushButton* prec = nullptr;
    QPushButton* succ = nullptr;
    double intervalloPrecedente = 25.0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Stacca();
};

// The open motion control, null when none.
extern TfrmGestioneMoto* frmGestioneMoto;
