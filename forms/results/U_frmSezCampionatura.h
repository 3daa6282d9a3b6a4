#pragma once
// "Sezioni di campionatura" and "Sezioni di campionatura al frattile": one row per sampling
// section with the statistics (or the design values at MEL or SEL) of the whole section, the
// largest values over all tracts, and the section detail window on the current section.

#include "geometry/U_Point3D.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTabBar;
class VSGrid;

class TfrmTabellaSezioni : public QWidget {
    Q_OBJECT
public:
    // frattile: the design values with their tabs, otherwise the statistics.
    TfrmTabellaSezioni(QWidget* owner, bool frattile);

    // The sections were added or removed: re-reads the count.
    void Aggiorna();
    void VSGrid2SelectCell(int col, int row);
    void btdettagliClick();
    void PageControl1Change();
    void Disegna(int prima, int dopo);
    int Livello() const { return livello_; }
    bool Frattile() const { return frattile_; }

    QTabBar* PageControl1 = nullptr;
    VSGrid* VSGrid1;
    VSGrid* VSGrid2;
    QPushButton* btDettagli;
    QPushButton* btHelp;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const std::vector<cPoint3D>& Sintesi(int riga) const;
    bool frattile_;
    int livello_ = 1;
    std::vector<cPoint3D> sintesi_[3];  // statistics: maxima, means, SQMs; design values: MEL, SEL
};

class TfrmSezCampionatura : public TfrmTabellaSezioni {
    Q_OBJECT
public:
    explicit TfrmSezCampionatura(QWidget* owner);
    ~TfrmSezCampionatura() override;
};

class TfrmSezCampionaturaFrattile : public TfrmTabellaSezioni {
    Q_OBJECT
public:
    explicit TfrmSezCampionaturaFrattile(QWidget* owner);
    ~TfrmSezCampionaturaFrattile() override;
};

extern TfrmSezCampionatura* frmSezCampionatura;
extern TfrmSezCampionaturaFrattile* frmSezCampionaturaFrattile;
