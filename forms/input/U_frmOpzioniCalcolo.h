#pragma once
// "Opzioni Calcolo": whether the analysis uses the program's data or reads them from an
// analysis-data file, and whether it saves them to a file of the project's "_analysis" folder.

#include "forms/input/U_LogicaOpzioni.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TRadioG;
class TVSCheck;

class TfrmOpzioniCalcolo : public QDialog {
    Q_OBJECT
public:
    // cartellaAnalisi: the folder the save dialog opens in.
    TfrmOpzioniCalcolo(QWidget* owner, cOpzioniCalcolo& opz, const std::string& cartellaAnalisi);

    // Buttons and boxes after the options.
    void Aggiorna();
    void ApriFile();
    void SalvaFile();

    TRadioG* RadioSorgente;
    QPushButton* btApri;
    TVSCheck* ckSalva;
    QPushButton* btSalva;
    QLabel* lbLettura;
    QLabel* lbScrittura;
    QPushButton* btAvvia;
    QPushButton* btAnnulla;

    void done(int r) override;

private:
    cOpzioniCalcolo& o_;
    std::string cartella_;
};
