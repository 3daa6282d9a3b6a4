#pragma once
// "Importa file dxf": the choices of a DXF import. The scale (metres per drawing unit), one row
// per kind of object with its layer (the profile only for a 2D project, the terrain kinds only
// for a 3D project, the start areas for both; a kind's combo is enabled while its check box is
// set), and how surfaces are drawn ("Polilinea" or "Linee"). Every control writes the record at
// once; the command reads it after "Importa".

#include "import/U_ImportaDXF.h"

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSCombo;
class TVSEdit;

class TfrmTipoDXF : public QDialog {
    Q_OBJECT
public:
    // tipo: 0 2D project, else 3D; the first n names of nomi fill every combo.
    TfrmTipoDXF(QWidget* owner, int tipo, int n, const std::vector<std::string>& nomi, IMPORTDXF* imp);
    ~TfrmTipoDXF() override;

    // Enables the rows for the project kind and the flags.
    void Aggiorna();
    // The layer of the sender's row (its tag, 1 to 8) becomes the sender's text.
    void ComboBox1Change(QComboBox* sender);

    QGroupBox* GroupBox1;
    QLabel* Label1;     // 1 unità disegno =
    TVSEdit* VSEdit1;   // scale
    QLabel* Label2;     // metri
    QFrame* Panel1;
    QLabel* Label3;     // Profilo topografico
    TVSCheck* VSCheck1; // Punti piano quotato
    TVSCheck* VSCheck2; // Curve di livello
    TVSCheck* VSCheck3; // Linee di vincolo
    TVSCheck* VSCheck4; // Posizioni distacco massi
    TVSCheck* VSCheck5; // Barriere
    TVSCheck* VSCheck6; // Poligoni materiale
    TVSCheck* VSCheck7; // Facce 3D (hidden)
    TVSCombo* ComboBox1;
    TVSCombo* ComboBox2;
    TVSCombo* ComboBox3;
    TVSCombo* ComboBox4;
    TVSCombo* ComboBox5;
    TVSCombo* ComboBox6;
    TVSCombo* ComboBox7;
    TVSCombo* ComboBox8;
    TRadioG* RadioG1;   // Definizioni superfici
    QPushButton* Button1;   // Importa
    QPushButton* Button2;   // Annulla
    QPushButton* Button3;   // Help

private:
    int tipo_;
    IMPORTDXF* imp_;
};

// The dialog while it is shown.
extern TfrmTipoDXF* frmTipoDXF;

