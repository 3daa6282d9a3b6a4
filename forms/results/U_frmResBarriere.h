#pragma once
// "Risultati barriere" of the 2D barriers: design velocity, energy and height against each
// barrier's capacity at MEL or SEL, failing factors in red, the passages of the current
// barrier and the details of its heights or velocities in the design-values window.

#include <QWidget>

class QLabel;
class QPushButton;
class QTabBar;
class VSGrid;

class TfrmResBarriere : public QWidget {
    Q_OBJECT
public:
    explicit TfrmResBarriere(QWidget* owner);
    ~TfrmResBarriere() override;

    void AggiornaPannello();
    void AggiornaDiagramma();
    void Dettagli(int tipo);
    // The results changed: re-reads the counts and the cells.
    void Aggiorna();

    int Livello() const { return livello_; }
    int Tipo() const { return tipo_; }

    QTabBar* TabControl1;
    VSGrid* VSGrid1;
    QLabel* lbVmax;
    QLabel* lbVmed;
    QLabel* lbNmi;
    QLabel* lbNmp;
    QPushButton* btAltezze;
    QPushButton* btVelocita;
    QPushButton* btHelp;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int livello_ = 1;
    int tipo_ = 0;
};

extern TfrmResBarriere* frmResBarriere;

// The columns of a barrier table, declared as the 2D and 3D barrier windows share them; hint
// set 0 2D, 1 3D barriers, 2 3D spans.
void ColonneBarriere(VSGrid* g, int suggerimenti);
