#pragma once
// The caption commands of a 2D drawing window, shared by the windows: a new caption modelled on
// the last one of the view ("Didascalia"), and dragging or opening a caption with the mouse.
// Every change of a caption list is announced to the main window, so that the project counts as
// modified.

#include "drawing/U_Didascalia.h"
#include "geometry/U_Lista.h"

#include <memory>
#include <string>

class QWidget;
struct TFont;

// The text of a first caption of an input phase: 1 "Piano quotato", 2 "Curve di livello",
// 3 "Linee di vincolo", 4 "Aree di distacco", 5 "Barriere", 6 "Modello", 7 "Materiale",
// 8 "Facce 3D", 9 "Curve di livello da piano quotato", otherwise "Disegno " + (count + 1).
std::string TestoDidascaliaFase(int fase, int numero);
// A new caption of a view: a copy of the last caption of the view in the list, moved by its
// own width and height; without one, the text of TestoDidascaliaFase, the default font,
// black, angle 0, index -1 and an empty frame.
DIDASCALIA NuovaDidascalia(const Lista<DIDASCALIA>& lista, int vista, const LOGFONTA& fontDefault);
// Shows the caption dialog on the new caption; when accepted with a text, the caption is
// appended, the main window is told (redraw, modified) and an open caption list refreshed.
// True when the caption was added.
bool AggiungiDidascalia(Lista<DIDASCALIA>& lista, DIDASCALIA d);

// Edits the selected caption of a list in the caption dialog; an empty text removes it. 1 when
// accepted (the project is then marked modified and an open caption list refreshed), else 0;
// the selection is cleared.
int ModificaDidascalia(Lista<DIDASCALIA>* lista, int& selezionata, int help, int indice);

// Moves a caption's frame.
void TraslaCornice(CorniceDidascalia& f, double dx, double dy);

// Dragging a caption with the mouse over a window's canvas (mapped to the window's logical
// units): the frame is drawn with the inverting pen while it moves.
class TrascinaDidascalia {
public:
    // A press at the logical point p on the view: a double click opens the caption under it in
    // the caption dialog; a single press on a caption starts dragging it. True when a caption
    // was hit (the press ends there); ridisegna tells the caller to repaint.
    bool Premi(TCanvas* c, Lista<DIDASCALIA>& lista, int vista, TPoint p, bool doppio, bool& ridisegna);
    // While dragging: the frame follows the point. True while a caption is dragged.
    bool Muovi(TCanvas* c, Lista<DIDASCALIA>& lista, TPoint p);
    // The end of a drag: the frame moves to the point, the change is announced and an open
    // caption list refreshed. True when a drag ended (the caller repaints).
    bool Rilascia(Lista<DIDASCALIA>& lista, TPoint p);
    bool Attivo() const { return trascina_; }

private:
    void Cornice(TCanvas* c, const CorniceDidascalia& f);
    int indice_ = -1;
    bool trascina_ = false;
    TPoint riferimento_{};
    TPoint inizio_{};
    std::unique_ptr<TFont> font_;
};
