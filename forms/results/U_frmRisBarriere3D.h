#pragma once
// "Risultati barriere" of the 3D barriers: each barrier at its governing span, the spans of the
// current barrier below, the passages and the details of the current span's heights or
// velocities in the design-values window.

#include <QWidget>

class QLabel;
class QPushButton;
class QTabBar;
class VSGrid;

class TfrmRisBarriere3D : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRisBarriere3D(QWidget* owner);
    ~TfrmRisBarriere3D() override;

    void AggiornaPannello();
    void AggiornaDiagramma();
    void Dettagli(int tipo);
    void Aggiorna();

    int Livello() const { return livello_; }
    int Barriera() const { return barriera_; }

    QTabBar* TabControl1;
    VSGrid* VSGrid1;  // barriers
    VSGrid* VSGrid2;  // spans of the current barrier
    QLabel* lbNmi;
    QLabel* lbNmp;
    QLabel* lbVmax;
    QLabel* lbVmed;
    QLabel* lbNm;
    QPushButton* btAltezze;
    QPushButton* btVelocita;
    QPushButton* btHelp;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CambiaBarriera();
    int livello_ = 1;
    int tipo_ = 0;
    int barriera_ = 0;
};

extern TfrmRisBarriere3D* frmRisBarriere3D;
