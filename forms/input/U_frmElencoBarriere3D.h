#pragma once
// "Elenco Barriere" of a 3D project: the barriers, read-only, changed through the editor
// "Barriera" on a copy: description, colour, the posts with the values of the span that starts at
// each, and five switches that give every span one value.

#include "forms/input/U_LogicaTerreno.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TPanelColor;
class TVSEdit;
class VSGrid;
class cBarriera3D;

class TfrmElencoBarriere3D : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoBarriere3D(QWidget* owner);
    ~TfrmElencoBarriere3D() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);
    void Aggiorna();
    void Modifica();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btElimina;
    QPushButton* btModifica;
    QPushButton* btHelp;

private:
    int sfondo_ = 0;
};

class TfrmBarriera3D : public QDialog {
    Q_OBJECT
public:
    TfrmBarriera3D(QWidget* owner, cBarriera3D* barriera);
    ~TfrmBarriera3D() override;
    // Applies the five switches: constant edits and grid columns.
    void Aggiorna();
    void done(int r) override;

    QLineEdit* EditNome;
    TPanelColor* PanelColore;
    QCheckBox* Check[5];
    TVSEdit* Edit[5];
    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btInserisci;
    QPushButton* btElimina;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ricarica();
    cBarriera3D* b_;
    CostantiBarriera c_;
};

extern TfrmElencoBarriere3D* frmElencoBarriere3D;
extern TfrmBarriera3D* frmBarriera3D;
