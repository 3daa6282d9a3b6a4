#pragma once
// "Elenco Barriere": the barriers of the 2D profile, read-only; "Aggiungi" and "Modifica" edit a
// copy in the barrier editor, "Elimina" deletes the barrier of the current row.

#include <QWidget>

class QPushButton;
class VSGrid;

class TfrmElencoBarriere : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoBarriere(QWidget* owner);
    ~TfrmElencoBarriere() override;

    // Draws item indice on the open graphic input window, highlighted when selezionata is 1.
    static void AggiornaGrafica(int indice, int selezionata);

    void Aggiorna();
    void Aggiungi();
    void Modifica();
    void Elimina();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btModifica;
    QPushButton* btElimina;
    QPushButton* btHelp;

private:
    int sfondo_ = 0;
};

extern TfrmElencoBarriere* frmElencoBarriere;
