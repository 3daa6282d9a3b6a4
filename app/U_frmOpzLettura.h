#pragma once
// The file-reading options: read the mesh, read the analysis results, open the graphic window
// after reading. The check boxes write the three ints as they are clicked.

#include <QDialog>
#include <cstdint>

class QPushButton;
class TVSCheck;

class TfrmOpzLettura : public QDialog {
    Q_OBJECT
public:
    TfrmOpzLettura(QWidget* owner, int32_t* leggiAnalisi, int32_t* apriGrafica, int32_t* leggiMesh);

    TVSCheck* ckMesh;      // "Leggi mesh"
    TVSCheck* ckAnalisi;   // "Leggi risultati analisi"
    TVSCheck* ckGrafica;   // "Apri finestra visualizzazione grafica"
    QPushButton* btChiudi; // "Chiudi"

    void reject() override { done(1); }
};

// Results are read only with the mesh: leggianalisi is cleared when leggimesh is 0. The callers
// of the dialog apply it when it closes.
void RegolaOpzioniLettura(int32_t& leggiAnalisi, int32_t leggiMesh);
