#pragma once
// The page-layout dialogs: the options ("Opzioni Impaginatore"), the scale of the preview
// ("Scala disegno") and the list of the placed drawings ("Elenco disegni").

#include "graphics/layout/U_Impaginatore.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSEdit;
class VSGrid;
class Variante;

class TfrmOpzImpaginatore : public QDialog {
    Q_OBJECT
public:
    TfrmOpzImpaginatore(QWidget* owner, IMPAGINATORE* imp, int help);
    ~TfrmOpzImpaginatore() override;

    TVSEdit* edScala = nullptr;
    TVSEdit* edDistanza = nullptr;
    TVSCheck* ckCentraH = nullptr;
    TVSCheck* ckCentraV = nullptr;
    TRadioG* rgInserimento = nullptr;
    QLabel* lbConta = nullptr;
    QPushButton* btCancella = nullptr;

    void CancellaClick();

private:
    void Conta();
    IMPAGINATORE* imp_;
};
extern TfrmOpzImpaginatore* frmOpzImpaginatore;

class TfrmScala : public QDialog {
    Q_OBJECT
public:
    TfrmScala(QWidget* owner, IMPAGINATORE* imp, int help);
    ~TfrmScala() override;

    TVSEdit* edScala = nullptr;
    TVSCheck* ckRiposiziona = nullptr;
    TVSEdit* edDistanza = nullptr;
    TVSCheck* ckSnap = nullptr;
    TVSEdit* edSnap = nullptr;

    void done(int r) override;

private:
    IMPAGINATORE* imp_;
};

class TfrmElencoDisegni : public QWidget {
    Q_OBJECT
public:
    // Repaint: the owner's page after an edit.
    TfrmElencoDisegni(QWidget* owner, const std::vector<std::string>& nomiViste, IMPAGINATORE* imp, int help,
                      std::function<void()> ridisegna = {});
    ~TfrmElencoDisegni() override;

    void Aggiorna();
    void EliminaClick();
    // Text of the "Disegno" column for a drawing: the view's name from the list of its window
    // kind (RegistraNomiViste), else from the names given, else "Disegno " + (view + 1).
    static std::string NomeDisegno(const DISEGNO_PAGINA& d, const std::vector<std::string>& nomi);
    // Deletes drawing i for "Elimina" (the preview's, which also keeps its cut drawing right);
    // without it the drawing is deleted from the layout directly.
    std::function<void(int i)> EliminaDisegno;

    VSGrid* Grid = nullptr;
    QPushButton* btElimina = nullptr;

private:
    void Carica(int col, int row, Variante& v);
    void Modifica(int col, int row);
    std::vector<std::string> nomi_;
    IMPAGINATORE* imp_;
    std::function<void()> ridisegna_;
};
extern TfrmElencoDisegni* frmElencoDisegni;
