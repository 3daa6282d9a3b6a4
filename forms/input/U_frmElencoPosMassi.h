#pragma once
// "Elenco condizioni iniziali massi": the release positions, read-only; "Aggiungi" and
// "Modifica" edit a copy in the position editor, "Elimina" deletes the position of the current
// row, and the table's context menu switches positions on and off.

#include <QWidget>

class QMenu;
class QPushButton;
class VSGrid;

class TfrmElencoPosMassi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoPosMassi(QWidget* owner);
    ~TfrmElencoPosMassi() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);

    void Aggiorna();
    void Aggiungi();
    void Modifica();
    void Elimina();

    VSGrid* VSGrid1;
    QMenu* PopupMenu1;
    QPushButton* btAggiungi;
    QPushButton* btElimina;
    QPushButton* btModifica;
    QPushButton* btHelp;

private:
    int sfondo_ = 0;
};

extern TfrmElencoPosMassi* frmElencoPosMassi;
