#pragma once
// TfrmOpzVisDiag ("Opzioni"): the display options of the 2D results window (diagram style,
// fill, colour by material, optimal zoom, the eight colours) and its drawing fonts. It edits
// the global records in place: every change is effective at once.

#include "drawing/U_FontDisegno.h"

#include <QDialog>
#include <functional>

class FinestraOpzioni;
class QLabel;
class QPushButton;
class TPanelColor;
class TRadioG;
class TVSCheck;

class TfrmOpzVisDiag : public QDialog {
    Q_OBJECT
public:
    // finestra: the 2D results window (the owner); record: the drawing-font record edited;
    // primo, ultimo: the range of "the same font for all drawings" (-1: none).
    TfrmOpzVisDiag(QWidget* owner, FinestraOpzioni* finestra, FONT_DISEGNO* record, int primo, int ultimo);
    ~TfrmOpzVisDiag() override;

    void AggiornaFont(FONT_DISEGNO* record) { record_ = record; }
    FONT_DISEGNO* Record() const { return record_; }

    // Choosers (tests replace them): a font with its colour, and a colour.
    std::function<bool(TFont& font)> ScegliFont;
    std::function<bool(TColor& colore)> ScegliColore;

    // "Testo" (quote false) and "Quotature" (quote true).
    void FontClick(bool quote);
    void CalcolaAltezzaClick();
    void ColoreClick(int indice);
    void RiposizionaLegendaClick();

    int StessoFont = 0;

    TRadioG* RadioG1 = nullptr;
    TVSCheck *VSCheck1 = nullptr, *VSCheck2 = nullptr, *VSCheck3 = nullptr, *VSCheck4 = nullptr;

private:
    // Copies the font and colour of the edited record's text or dimension part as asked by
    // the same-font flag.
    void Copia(bool quote);
    void AbilitaColoreSezione();

    FinestraOpzioni* finestra_;
    FONT_DISEGNO* record_;
    int primo_, ultimo_;
    TPanelColor* forme_[8] = {};
    QLabel* etichette_[8] = {};
};

// The open dialog, null when none.
extern TfrmOpzVisDiag* frmOpzVisDiag;
