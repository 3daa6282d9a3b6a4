#pragma once
// What the tools of the graphic input window do to the project: completing inserted objects,
// moving, deleting and splitting at a click or on the selection, the bulk edit, copying and
// the profile transformations. No widgets: the item editors and the questions come in through
// EditoriInput, so tables of cases can drive every operation without a display.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <functional>
#include <string>

class cBarriera;
class cBarriera3D;
class cCurvaLivello;
class cPoligono;
class cPolilinea;
class cPosizione;
class cStatoInput;

// The dialogs an operation needs. An editor returns true when accepted; sw are the change
// switches (null: every field applies).
struct EditoriInput {
    std::function<bool(cPosizione&, int* sw)> Posizione;
    std::function<bool(cBarriera&, int* sw)> Barriera;
    std::function<bool(cBarriera3D&)> Barriera3D;
    std::function<bool(cCurvaLivello&, int* sw)> CurvaLivello;
    std::function<bool(cPolilinea&)> LineaVincolo;
    std::function<bool(int& materiale, cPoligono* pol, int* sw)> Proprieta;
    std::function<bool(cPoint3D&, int* sw)> Punto3D;
    std::function<bool(cPoint3D& vettore, int& azione, int& numero)> CopiaTrasla;
    std::function<void(const std::string&)> Messaggio;
    std::function<bool(const std::string&)> Conferma;
};

// The message that refuses a release point placed off the terrain mesh.
inline constexpr const char* kMsgFuoriModello = "Il punto di distacco è esterno al modello del terreno.";

// ------------------------------------------------------------------------ insertion
// Each returns 1 when the project changed (the change message sent), else 0.
int InserisciPuntoPianoQuotato(cPointR c);
// A finished line (the rubber band) of the active phase, completed in its editor.
int TerminaLinea(const cStatoInput& st, cPolilinea linea, EditoriInput& ed);
int InserisciPosizioneMassoGriglia(cPointR c, EditoriInput& ed);
int InserisciPosizioneMassoGriglia3D(cPointR c, EditoriInput& ed);
int InserisciBarriera(cPointR c, EditoriInput& ed);
// The elevation a 3D release point takes at c; 1e20 when nothing gives one (off the mesh).
double QuotaPosizione3D(cPointR c);
// A profile point (snapped already); destro: the right button ends the line. 2 when the
// profile is complete (linea emptied), -1 when a point was refused, else 0.
int InserisciPuntoProfilo(cPolilinea& linea, cPointR c, bool destro, EditoriInput& ed);

// ------------------------------------------------------------------------ moving
// The press of the move tool: picks the vertex or object under c (st.Vertice, st.Oggetto);
// c becomes the picked vertex. False when nothing is picked.
bool PrendiOggetto(cStatoInput& st, cPointR& c, double tol);
// Moves what the press picked (or the selection) by d.
void SpostaOggetto(cStatoInput& st, cPointR d);
// The release: the remaining offset d; prima is the picked vertex's place at the press.
// A profile vertex left at an invalid place goes back there and the project is unchanged (0).
int FineSpostamento(cStatoInput& st, cPointR d, cPointR prima);

// ------------------------------------------------------------------------ deleting, splitting
int CancellaClick(const cStatoInput& st, cPointR c, double tol);
// Deletes the selection after the question; the selection is emptied. The number deleted.
int CancellaSelezione(cStatoInput& st, EditoriInput& ed);
// True when the "Elimina" button has something selected to delete.
bool CiSonoSelezionati(const cStatoInput& st);
void SpezzaClick(const cStatoInput& st, cPointR c, double tol);

// ------------------------------------------------------------------------ editing
int ModificaSelezione(cStatoInput& st, EditoriInput& ed);
int CopiaTraslaSelezione(cStatoInput& st, EditoriInput& ed);
// The profile mirrored about the middle of its extent, with its barriers and release positions.
int SpecchiaProfilo();
// The profile's vertex order reversed.
int InvertiProfilo();
