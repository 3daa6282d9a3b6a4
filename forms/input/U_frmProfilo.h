#pragma once
// "Profilo": the table of the profile points. While the project has no profile the user enters a
// polyline of his own and turns it into the profile with "Chiudi profilo"; afterwards the table
// edits the profile points in place. "Importa da file TXT" reads a profile from a text file.

#include "forms/input/U_LogicaProfilo.h"

#include <QWidget>

class QPushButton;
class VSGrid;

class TfrmProfilo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProfilo(QWidget* owner);
    ~TfrmProfilo() override;

    // Row count, mode and buttons again after the profile changed elsewhere.
    void Aggiorna();
    const cLogicaProfilo& Logica() const { return logica_; }
    // Draws the line being entered on the open graphic input window.
    void DisegnaPoli();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btInserisci;
    QPushButton* btElimina;
    QPushButton* btImporta;
    QPushButton* btChiudi;
    QPushButton* btHelp;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Ricarica();
    void Importa();
    cLogicaProfilo logica_;
};

extern TfrmProfilo* frmProfilo;
