#pragma once
// "Formato relazione": fonts, alignments and colours of the report styles and the column print
// format. It edits a copy of the styles; "Accetta" makes the copy the report's styles.

#include "report/U_StiliRelazione.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class TPanelColor;
class TRadioG;

class TfrmFRel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFRel(QWidget* owner);

    // The font descriptions of the styles with a font button.
    void Aggiorna();
    // The font dialog, then the colour dialog for the text colour, on style k of the copy.
    void SetFont(int k);
    // The colour dialog on the background colour of style k of the copy.
    void SetColore(int k);
    void done(int r) override;

    cOpzFormato Copia;  // what the dialog edits
    struct Riga {
        int stile;
        QLabel* descrizione = nullptr;
        QPushButton* font = nullptr;
        TRadioG* allineamento = nullptr;
        TPanelColor* colore = nullptr;
    };
    std::vector<Riga> Righe;
    TRadioG* rgFormatoColonne;
    QPushButton *btAccetta, *btAnnulla, *btHelp;
};
