#pragma once
// TfrmOpzVisualizzazione ("Opzioni visualizzazione"): the display options of the graphic input
// window: the show flags of the 3D layers, the window's background colour and the drawing fonts
// of the input phases. It edits the global records in place: every change is effective at once.

#include "drawing/U_FontDisegno.h"
#include "graphics/common/U_FontOpzioni.h"
#include "platform/U_Canvas.h"

#include <QDialog>
#include <array>
#include <functional>

class TPanelColor;
class TVSCheck;

// The graphic input window as its display options dialog sees it.
class FinestraOpzioniInput : public FinestraOpzioni {
public:
    // The window's background colour.
    virtual TColor Sfondo() const = 0;
    virtual void SetSfondo(TColor c) = 0;
};

class TfrmOpzVisualizzazione : public QDialog {
    Q_OBJECT
public:
    // finestra: the graphic input window (the owner); record: the drawing-font record edited;
    // primo, ultimo: the range of the input phases whose records (15 + index) "the same font for
    // all drawings" reaches (-1: none).
    TfrmOpzVisualizzazione(QWidget* owner, FinestraOpzioniInput* finestra, FONT_DISEGNO* record, int primo,
                           int ultimo);
    ~TfrmOpzVisualizzazione() override;

    void Aggiorna(FONT_DISEGNO* record) { record_ = record; }
    FONT_DISEGNO* Record() const { return record_; }

    // Choosers (tests replace them): a font with its colour, and a colour.
    std::function<bool(TFont& font)> ScegliFont;
    std::function<bool(TColor& colore)> ScegliColore;

    // "Testo" (quote false) and "Quotature" (quote true).
    void FontClick(bool quote);
    void CalcolaAltezzaClick();
    void SfondoClick();

    int StessoFont = 0;
    std::array<TVSCheck*, 8> Mostra{}; // by show flag
    TVSCheck* VSCheck9 = nullptr;
    TPanelColor* Shape1 = nullptr;

private:
    void Copia(bool quote);

    FinestraOpzioniInput* finestra_;
    FONT_DISEGNO* record_;
    int primo_, ultimo_;
};

// The open dialog, null when none.
extern TfrmOpzVisualizzazione* frmOpzVisualizzazione;
