#pragma once
// The fonts of the drawing options dialogs: the text or dimension font of one record of the
// drawing-font table chosen by the user, set to a default height, or given to other records.

#include "drawing/U_FontDisegno.h"

#include <functional>

class QGroupBox;
class QWidget;
class TVSCheck;
class WORLD;

// The graphic window whose drawing options a dialog edits (the dialog's owner, which outlives it).
class FinestraOpzioni {
public:
    virtual ~FinestraOpzioni() = default;
    // The view, or input phase, shown (0-9): the font record that "the same font" spares.
    virtual int VistaOpzioni() const = 0;
    // The window's mapping, with the extents of its drawing.
    virtual WORLD& World() = 0;
    // Redraws the window after a font change.
    virtual void RidisegnaOpzioni() = 0;
};

// The text (or dimension) font of 'record' and its colour, chosen with 'scegli' (the font
// dialog); false, with the record untouched, when cancelled.
bool ScegliFontRecord(FONT_DISEGNO& record, bool quote, const std::function<bool(TFont&)>& scegli);

// Both fonts of 'record' become its text font at 'dimensione' points.
void FontAllaDimensione(FONT_DISEGNO& record, int dimensione);

// The text (or dimension) font of 'record' given to the records first..last of the drawing-font
// table (clamped to it), or only to record 'corrente' when not 'tutti'; 'record' itself is left.
void CopiaFontTabella(const FONT_DISEGNO& record, bool quote, bool tutti, int primo, int ultimo, int corrente);

// The " Caratteri ... " group of the drawing options dialogs: the check "Usa lo stesso carattere
// per tutti i disegni" (object name nomeCheck, bound to *stesso, into check), then "Calcola altezza
// automaticamente" (calcola), "Quotature" and "Testo" (font with true and false).
QGroupBox* GruppoCaratteri(QWidget* owner, const char* nomeCheck, int* stesso, TVSCheck*& check,
                           std::function<void()> calcola, std::function<void(bool quote)> font);
