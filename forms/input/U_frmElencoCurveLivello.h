#pragma once
// "Curve di Livello": the entered contour lines (elevation typed in the table, points through the
// point editor "Punti curva di livello", import from a text file); and "Curve di livello da
// piano quotato": the contour lines traced on the mesh, with the options dialog of their levels.

#include "forms/input/U_frmElencoLinee.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class TVSCheck;
class TVSEdit;
class VSGrid;
class cCurvaLivello;

// The table of the contour lines: the elevation Z typed in it, the length L.
class TfrmElencoCurveLivello : public TfrmElencoLinee {
    Q_OBJECT
public:
    explicit TfrmElencoCurveLivello(QWidget* owner);
    ~TfrmElencoCurveLivello() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);
};

// Edits the line in place, with its elevation; with an apply flag only the common elevation of
// several lines.
class TfrmPuntiCurvaLivello : public TfrmPuntiLinea {
    Q_OBJECT
public:
    TfrmPuntiCurvaLivello(QWidget* owner, cCurvaLivello* curva, int* applica);
    ~TfrmPuntiCurvaLivello() override;
};

class TfrmCurveLivelloPQ : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCurveLivelloPQ(QWidget* owner);
    ~TfrmCurveLivelloPQ() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);
    void Aggiorna();

    VSGrid* VSGrid1;
    QPushButton* btGenera;
    QPushButton* btElimina;
    QPushButton* btHelp;
};

class TfrmOpzGenCL : public QDialog {
    Q_OBJECT
public:
    TfrmOpzGenCL(QWidget* owner, double& minima, double& passo, int& n);
    ~TfrmOpzGenCL() override;
    void Aggiorna();

    TVSEdit* Edit[6]; // lowest and highest terrain level, lowest level, spacing, count, highest level
    QPushButton* btOk;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

private:
    double& minima_;
    double& passo_;
    int& n_;
    double massima_ = 0.0;
    double zmin_ = 0.0;
    double zmax_ = 0.0;
};

extern TfrmElencoCurveLivello* frmElencoCurveLivello;
extern TfrmPuntiCurvaLivello* frmPuntiCurvaLivello;
extern TfrmCurveLivelloPQ* frmCurveLivelloPQ;
extern TfrmOpzGenCL* frmOpzGenCL;
