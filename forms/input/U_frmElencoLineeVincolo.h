#pragma once
// "Linee di Vincolo": the constraint lines with their point editor "Linea di vincolo" and the
// import from a text file; "Elenco poligoni materiale": the material areas with the material
// chooser "Proprieta", which also edits an area's vertices in place.

#include "forms/input/U_frmElencoLinee.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QWidget;
class TVSCheck;
class TVSCombo;
class VSGrid;
class cPoligono;
class cPolilinea;

// The table of the constraint lines with their length L; a refresh makes row 1 current.
class TfrmElencoLineeVincolo : public TfrmElencoLinee {
    Q_OBJECT
public:
    explicit TfrmElencoLineeVincolo(QWidget* owner);
    ~TfrmElencoLineeVincolo() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);
};

// The vertices of a constraint line; "Inserisci" appends as "Aggiungi" does.
class TfrmPuntiLineaVincolo : public TfrmPuntiLinea {
    Q_OBJECT
public:
    TfrmPuntiLineaVincolo(QWidget* owner, cPolilinea* linea);
    ~TfrmPuntiLineaVincolo() override;
};

class TfrmElencoPolMat : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoPolMat(QWidget* owner);
    ~TfrmElencoPolMat() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);
    void Aggiorna();
    void Modifica();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btModifica;
    QPushButton* btElimina;
    QPushButton* btHelp;
};

// The material chooser: the material index (required), the polygon edited in place (or null),
// the apply flag of several objects (or null).
class TfrmProprieta : public QDialog {
    Q_OBJECT
public:
    TfrmProprieta(QWidget* owner, int* materiale, cPoligono* poligono, int* applica);
    ~TfrmProprieta() override;
    void Aggiorna();
    void SetLabel();

    TVSCheck* Check;
    TVSCombo* Combo;
    QWidget* PanelVertici;
    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btInserisci;
    QPushButton* btElimina;
    QLabel* Label[6];
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

private:
    int* m_;
    cPoligono* pol_;
    int* applica_;
};

extern TfrmElencoLineeVincolo* frmElencoLineeVincolo;
extern TfrmPuntiLineaVincolo* frmPuntiLineaVincolo;
extern TfrmElencoPolMat* frmElencoPolMat;
extern TfrmProprieta* frmProprieta;
