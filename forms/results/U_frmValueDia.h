#pragma once
// "Valori diagrammi": the statistics or design values of one queried element or profile
// abscissa, the data of one trajectory arc, or the impacts on one 3D barrier. One instance,
// behind frmValueDia.

#include "simulation/U_Risultati.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class VSGrid;
class cParabola3D;
class cRisBarriera3D;

class TfrmValueDia : public QWidget {
    Q_OBJECT
public:
    TfrmValueDia(QWidget* owner, const cValueSezione& valori, int progetto, const double* ascissa);
    TfrmValueDia(QWidget* owner, const cParabola3D& arco, int indice);
    TfrmValueDia(QWidget* owner, const cRisBarriera3D& barriera);
    ~TfrmValueDia() override;

    void AggiornaElemento(const cValueSezione& valori, int progetto, const double* ascissa);
    void AggiornaParabola3D(const cParabola3D& arco, int indice);
    void AggiornaBarriera3D(const cRisBarriera3D& barriera);
    void btDettagliHClick(int tipo);

    const cValueSezione& Valori() const { return valori_; }
    int Progetto() const { return progetto_; }

    QTabWidget* PageControl1;
    QLabel* lbBaricentroTitolo;
    QLabel* lbBaricentro;
    QLabel* lbNumero;
    VSGrid* VSGrid1;
    QLabel* lbArco[8];
    QLabel* lbArcoTitolo[8];
    QLabel* lbBarriera[4];
    QWidget* pnDettagli;
    QPushButton* btDettagliH;
    QPushButton* btDettagliV;

private:
    void Costruisci();
    void SoloPagina(int i);
    cValueSezione valori_;  // a copy of the values queried
    int progetto_ = 0;
};

extern TfrmValueDia* frmValueDia;

// Shows the values in the open window, or opens it.
void MostraValueDia(QWidget* owner, const cValueSezione& valori, int progetto, const double* ascissa);
