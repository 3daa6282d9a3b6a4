#pragma once
// The report generation dialog ("Genera relazione") with its two sub-dialogs: the choice of
// the detailed trajectories and the choice of the drawings.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSEdit;

class TfrmGenRelCM : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGenRelCM(QWidget* owner);
    ~TfrmGenRelCM() override;

    // Enables the result switches by the analysis and the project kind.
    void Aggiorna();
    // Writes the report, tells where and opens it; the dialog closes when it was written.
    void Genera();

    TVSCheck *ckGenerali, *ckMetodi, *ckDati, *ckCaratteristiche, *ckTraiettorie, *ckElementi, *ckSezioni;
    TVSCheck *ckDichiarazioni, *ckDisegni;
    TVSCheck *ckMassimi, *ckMedi, *ckScarto, *ckMEL, *ckSEL;
    TRadioG* rgRighe;
    QLineEdit* edCartella;
    TVSEdit* edNomeFile;
    QPushButton *btOpzioni, *btDisegni, *btGenera, *btAnnulla, *btHelp;
};

class TfrmOpzRelTra : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpzRelTra(QWidget* owner);

    // The list can be ticked only for "Seleziona".
    void Aggiorna();
    void done(int r) override;

    int Modo = 0;  // 0 "Tutte", 1 "Seleziona"; stored on "Accetta"
    TRadioG* rgTraiettorie;
    QListWidget* lsTraiettorie;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
};

class TfrmDisegniRelazione : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDisegniRelazione(QWidget* owner);

    TVSCheck *ckGeometria, *ckTraiettorie, *ckElementi, *ckSezioni;
    TRadioG* rgTipo;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
};

extern TfrmGenRelCM* frmGenRelCM;
