#pragma once
// The lists of the mesh's sources and products: "Elenco facce 3D" (read-only), "Elenco blocchi
// distinti" (discard a block or keep only one) and "Elementi" (material per element); and the
// small windows on one object: "Coordinate punto", "Nodo", "Elemento" and "Interroga".

#include <QDialog>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class TVSCheck;
class TVSCombo;
class TVSEdit;
class VSGrid;
class cPoint3D;
#include "model/U_Elemento.h"

class TfrmElencoFacce3D : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoFacce3D(QWidget* owner);
    ~TfrmElencoFacce3D() override;
    void Aggiorna();
    VSGrid* VSGrid1;
};

class TfrmElencoBlocchiDistinti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoBlocchiDistinti(QWidget* owner);
    ~TfrmElencoBlocchiDistinti() override;
    void Aggiorna();
    // Selects (1) or deselects (0) the faces of block `blocco` (0-based) and their elements, and
    // redraws the graphic input window and the 3D window; nothing while the input window is closed.
    void AggiornaGrafica(int blocco, int selezionato);
    VSGrid* VSGrid1;
    QLabel* LabelFacce;
    QPushButton* btElimina;
    QPushButton* btEliminaAltri;
};

class TfrmElencoElementi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoElementi(QWidget* owner);
    ~TfrmElencoElementi() override;
    void Aggiorna();
    VSGrid* VSGrid1;
    QPushButton* btHelp;
};

class TfrmModPunto3D : public QDialog {
    Q_OBJECT
public:
    TfrmModPunto3D(QWidget* owner, cPoint3D& punto, int* flag);
    ~TfrmModPunto3D() override;
    void Aggiorna();
    TVSCheck* Check[3];
    TVSEdit* Edit[3];
    QLabel* Label[3];
    QWidget* PanelCheck;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

private:
    int* flag_;
};

class TfrmNodo : public QWidget {
    Q_OBJECT
public:
    TfrmNodo(QWidget* owner, int* nodo);
    ~TfrmNodo() override;
    void Aggiorna(int nodo);
    TVSEdit* Edit[3];

protected:
    void closeEvent(QCloseEvent* e) override;
};

class TfrmInterrogaElemento : public QWidget {
    Q_OBJECT
public:
    TfrmInterrogaElemento(QWidget* owner, int* elemento);
    ~TfrmInterrogaElemento() override;
    void Aggiorna(int elemento);
    QLabel* LabelNormale;
    QLabel* LabelPendenza;
    TVSCombo* Combo;
    QGroupBox* GruppoNodi;
    TVSEdit* Edit[9];

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int n_ = -1;
    cElemento copia_;
};

class TfrmInterroga : public QDialog {
    Q_OBJECT
public:
    TfrmInterroga(QWidget* owner, double* valore);
    ~TfrmInterroga() override;
    TVSEdit* Edit;
    QPushButton* btAccetta;
};

extern TfrmElencoFacce3D* frmElencoFacce3D;
extern TfrmElencoBlocchiDistinti* frmElencoBlocchiDistinti;
extern TfrmElencoElementi* frmElencoElementi;
extern TfrmModPunto3D* frmModPunto3D;
extern TfrmNodo* frmNodo;
extern TfrmInterrogaElemento* frmInterrogaElemento;
extern TfrmInterroga* frmInterroga;
