#pragma once
// TfrmElencoDida ("Elenco Didascalie"): the captions of a graphic window in a table (view,
// text, position, angle, font), with "Aggiungi" and "Elimina". Every change repaints the
// owner window and marks the project modified.

#include "drawing/U_Didascalia.h"
#include "geometry/U_Lista.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;
class VSGrid;
class Variante;

class TfrmElencoDida : public QWidget {
    Q_OBJECT
public:
    // attiva: a flag bound to "Attiva didascalie" (null: the check box is hidden).
    TfrmElencoDida(QWidget* owner, Lista<DIDASCALIA>& lista, const std::vector<std::string>& nomiViste, int* attiva,
                   int help);
    ~TfrmElencoDida() override;

    void Aggiorna();
    void AggiungiClick();
    void EliminaClick();
    void FontClick(int riga);

    // Chooses a font and its colour (tests replace it).
    std::function<bool(TFont& font)> ScegliFont;

    VSGrid* Grid = nullptr;
    QPushButton* btElimina = nullptr;
    QCheckBox* CheckBox1 = nullptr;

private:
    void Carica(int col, int row, Variante& v);
    void Modifica(int col, int row);
    // The owner repaints and the project counts as modified.
    void Annuncia();

    QWidget* owner_;
    Lista<DIDASCALIA>& lista_;
    std::vector<std::string> nomi_;
    int* attiva_;
};

// The open caption list, null when none.
extern TfrmElencoDida* frmElencoDida;
