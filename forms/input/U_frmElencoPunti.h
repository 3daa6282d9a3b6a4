#pragma once
// "Punti Piano": the spot heights of a 3D project, typed, added, inserted and deleted in place;
// imports from a text file or an elevation grid, and the removal of near points with the small
// dialog "Eliminazione punti vicini".

#include <QDialog>
#include <QWidget>

class QPushButton;
class TVSEdit;
class VSGrid;

class TfrmElencoPunti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoPunti(QWidget* owner);
    ~TfrmElencoPunti() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);

    void Aggiorna();

    VSGrid* VSGrid1;
    QPushButton* btAdd;
    QPushButton* btIns;
    QPushButton* btDel;
    QPushButton* btHelp;
    QPushButton* Button1;    // near points
    QPushButton* btImporta;
};

class TfrmTolleranza : public QDialog {
    Q_OBJECT
public:
    TfrmTolleranza(QWidget* owner, double* distanza);
    ~TfrmTolleranza() override;
    TVSEdit* VSEdit1;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
};

extern TfrmElencoPunti* frmElencoPunti;
extern TfrmTolleranza* frmTolleranza;
