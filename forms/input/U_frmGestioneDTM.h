#pragma once
// "Info/Gestione file DTM": the header of an elevation grid (columns, rows, corner, cell size)
// shown read-only, and the reading step (1 to 100) that thins the grid, bound to the caller's
// variable. "Accetta" goes on with the import, "Annulla" stops it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TVSEdit;
struct cIntestazioneDTM;

class TfrmGestioneDTM : public QDialog {
    Q_OBJECT
public:
    // passo100: the cell size times 100 (centimetres); passo: the reading step it edits.
    TfrmGestioneDTM(QWidget* owner, int ncols, int nrows, double xll, double yll, double passo100, int* passo);
    ~TfrmGestioneDTM() override;

    QFrame* Panel1;
    QLabel* Label7;   // the note on the shift to the origin
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    TVSEdit* VSEdit1;   // columns
    TVSEdit* VSEdit2;   // rows
    TVSEdit* VSEdit3;   // origin x
    TVSEdit* VSEdit4;   // origin y
    TVSEdit* VSEdit5;   // cell size
    TVSEdit* VSEdit6;   // reading step
    QPushButton* Button1;   // Accetta
    QPushButton* Button2;   // Annulla
    QPushButton* Button3;   // Help

private:
    // Copies of the header shown by the read-only edits.
    int ncols_;
    int nrows_;
    double xll_;
    double yll_;
    double passo100_;
};

// The dialog while it is shown.
extern TfrmGestioneDTM* frmGestioneDTM;

// Shows the dialog modally for a grid's header: 1 "Accetta", 2 "Annulla". The step dialog of
// ImportaDTM.
int MostraGestioneDTM(const cIntestazioneDTM& h, int* passo);
