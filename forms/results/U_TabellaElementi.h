#pragma once
// The element result windows share one implementation: the table of the elements with the
// filter of the crossed ones, the summary of the largest values whose cells move the table to
// their element, and the highlight of the current row's element in the graphic windows. What
// sets "Risultati elementi" apart from "Risultati elementi (valori di progetto)" is data: the
// columns, the summary rows, and whether the design values are shown, with their energy-level
// tabs and the buttons of their details.

#include "forms/results/U_LogicaRisultati.h"

#include <QSize>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTabBar;
class QVBoxLayout;
class TVSCheck;
class VSGrid;

// A column of the tables: value kind, unit kind, decimals, header, hint, alignment, width.
struct ColonnaElementi {
    int tipo, unita, decimali;
    const char* titolo;
    const char* hint;
    int allineamento, larghezza;
};

// What one element result window shows.
struct ModelloElementi {
    const char* titolo;
    int help;
    bool valoriProgetto;                        // design values by energy level, with details
    std::vector<ColonnaElementi> colonne;       // the main table
    std::vector<ColonnaElementi> colonneSintesi; // the summary, its first column the row names
    std::vector<const char*> righeSintesi;      // the summary's rows and the list of each
    QSize dimensione;
};

class TfrmTabellaElementi : public QWidget {
    Q_OBJECT
public:
    ~TfrmTabellaElementi() override;

    void VSCheck1Click();
    // Makes the main table show the element of summary cell (col, row).
    void VSGrid2SelectCell(int col, int row);
    // Moves the highlight from element prima to element dopo (-1 none) in the graphic windows.
    void Disegna(int prima, int dopo);
    const cMappaElementi& Mappa() const { return mappa_; }

    // Design values only: the level's tab changed; the details of the current element.
    void PageControl1Change();
    void btDettagliVClick(int tipo);
    void AggiornaDiagramma();
    int Livello() const { return livello_; }

    TVSCheck* VSCheck1;
    VSGrid* VSGrid1;
    VSGrid* VSGrid2;
    QPushButton* btHelp;
    // The design values' tabs, instructions and detail buttons; null in the other window.
    QTabBar* PageControl1 = nullptr;
    QLabel* lbIstruzioni = nullptr;
    QPushButton* btAltezze = nullptr;
    QPushButton* btVelocita = nullptr;
    int32_t filtro = 0;

protected:
    TfrmTabellaElementi(QWidget* owner, const ModelloElementi& modello);
    void closeEvent(QCloseEvent* e) override;

private:
    double Cella(int col, int e) const;
    const LPointR& Sintesi(int col, int row) const;
    QWidget* PannelloDettagli();

    const ModelloElementi& m_;
    cMappaElementi mappa_;
    // Design values: MEL and SEL; otherwise maxima, means and SQMs.
    std::vector<LPointR> sintesi_;
    int livello_ = 1; // 1 MEL, 0 SEL
    int tipo_ = 3;    // details of the heights (3) or the velocities (5)
};
