#pragma once
// The new-job dialog shown at start-up and by "Nuovo": the general data of the job, the units
// of measure (changed through the units dialog) and the file-reading options; its buttons say
// how to go on (create, open an existing, the last or a recent job, or give up).

#include <QDialog>
#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVSEdit;

class TfrmNuovo : public QDialog {
    Q_OBJECT
public:
    // modo non-zero disables "Annulla"; ultimo is the last project's marker path.
    TfrmNuovo(QWidget* owner, int& modo, const std::string& ultimo);

    // Options that "Opzioni lettura file" edits besides the data file's (null: a local copy).
    int32_t* apri_grafica = nullptr;

    void btUnitaClick();
    void btOpzioniClick();
    // The three unit texts from the current units.
    void MostraUnita();

    QGroupBox* gbDati;
    TVSEdit* VSEdit[6];   // Progetto, Ditta, Comune, Progettista, Direttore dei Lavori, Impresa
    QGroupBox* gbUnita;
    QLineEdit* edLunghezze;
    QLineEdit* edForze;
    QLineEdit* edPressioni;
    QPushButton* btUnita;        // "Modifica Unità di Misura"
    QPushButton* btCrea;         // 1
    QPushButton* btAnnulla;      // 2
    QPushButton* btRecente;      // 4
    QPushButton* btApri;         // 6
    QPushButton* btUltimo;       // 7
    QPushButton* btOpzioni;      // "Opzioni lettura file"
    QPushButton* btHelp;
    QLabel* lbUltimo;

    // Every result commits the texts of the edits first.
    void done(int r) override;
    void reject() override;

private:
    int modo_;
};
