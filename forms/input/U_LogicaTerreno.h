#pragma once
// The logic of the 3D terrain forms without their widgets: the spot heights, the entered and the
// generated contour lines, the constraint lines, the material areas, the 3D barriers, the faces,
// blocks and elements, and the texts of the query windows. Rows count from 1 as in the tables.
// Messages go through the platform's boxes, changes to the main window as change messages;
// every edit of the data the mesh is built from sets azzera_mesh.
//
// Imports ask their questions and read the file before they change anything: a cancelled or
// failed import leaves the project as it was.

#include "ui/U_GridColonne.h"

#include <string>

class ProgressMeter;
class cBarriera3D;
class cCurvaLivello;
class cPoint3D;
class cPoligono;
class cPolilinea;

// ---------------------------------------------------------------- spot heights
// Cell (n°, X, Y, Z) of row riga.
Variante CellaPunto(int col, int riga);
// "Aggiungi": returns the new row.
int AggiungiPunto();
// "Inserisci" on row riga: the row to highlight (0 when nothing was inserted).
int InserisciPunto(int riga);
// "Elimina": 1 when a point was removed.
int EliminaPunto(int riga);
// A typed coordinate (metres): 1 when the point changed.
int ModificaPunto(int col, int riga, double valore);
// "Importa da file TXT/DTM" of the chosen file: 1 imported.
int ImportaPunti(const std::string& file);
// Removal of the points nearer than d to an earlier one, with its messages and the main
// window's meter (when given): the number removed.
int EliminaPuntiViciniTerreno(double d, ProgressMeter* meter = nullptr);

// ---------------------------------------------------------------- entered contour lines
Variante CellaCurva(int col, int riga);
// The typed elevation of row riga: 1 when it changed.
int ModificaQuotaCurva(int riga, double z);
// "Aggiungi" after the point editor: the line checked (with its message), its elaborated
// polyline built, then added. 1 added; 0 refused (invalid, or equal to one already there).
int AggiungiCurva(const cCurvaLivello& c);
// After "Modifica" of line i: an invalid line is deleted (1), a valid one rebuilt (0).
int ConvalidaCurva(int i);
int EliminaCurva(int riga);
// "Importa da file TXT": 1 imported.
int ImportaCurve(const std::string& file);
// Caption of the point editor.
std::string TitoloCurva(const cCurvaLivello& c);
// Cell (n°, X, Y, L) of the editor's row.
Variante CellaVerticeCurva(const cPolilinea& p, int col, int riga);

// ---------------------------------------------------------------- point editors of lines
// "Aggiungi": a vertex at the last one moved by passo in x, (0, 0) first; 1 when added.
int AggiungiVertice(cPolilinea& p, double passo);
// "Inserisci" in the contour-line editor: the midpoint of the side after row riga, or
// "Aggiungi" on the first and last rows.
int InserisciVertice(cPolilinea& p, int riga, double passo);
int EliminaVertice(cPolilinea& p, int riga);
// X (col 2) or Y (col 3) of the vertex: 1 when it moved.
int ModificaVertice(cPolilinea& p, int col, int riga, double valore);

// ---------------------------------------------------------------- generated contour lines
Variante CellaCurvaPQ(int col, int riga);
// The message when no mesh exists (empty: the lines can be generated).
std::string ControllaGenerazione();
// Generates the levels under the main window's meter (when given) and announces them.
void GeneraCurvePQ(double minima, double passo, int n, ProgressMeter* meter = nullptr);
void EliminaCurvaPQ(int riga);
// The highest level of the options dialog.
inline double QuotaMassimaCurve(double minima, double passo, int n) { return n * passo + minima; }

// ---------------------------------------------------------------- constraint lines
Variante CellaLinea(int col, int riga);
// "Aggiungi": an empty line; 0 with the refusal message when an equal one exists.
int AggiungiLinea();
// After "Modifica" of line i: deleted when it has no vertex (1).
int ConvalidaLinea(int i);
int EliminaLinea(int riga);
int ImportaLinee(const std::string& file);

// ---------------------------------------------------------------- material areas
Variante CellaArea(int col, int riga);
// The material chosen in the table: 1 when it changed.
int CambiaMaterialeArea(int riga, int materiale);
// "Aggiungi" after the chooser: the polygon appended with the material.
void AggiungiArea(const cPoligono& p, int materiale);
// "Modifica" confirmed: 1 when the material changed.
int ModificaArea(int i, int materiale);
int EliminaArea(int riga);
// The chooser's vertex table, on the polygon in place; each change is announced.
Variante CellaVerticeArea(const cPoligono& p, int col, int riga);
int AggiungiVerticeArea(cPoligono& p);
int InserisciVerticeArea(cPoligono& p, int riga);
int EliminaVerticeArea(cPoligono& p, int riga);
int ModificaVerticeArea(cPoligono& p, int col, int riga, double valore);
// The six labels of material m: Kn_min, Kt_min, Phi_min, Kn_max, Kt_max, Phi_max.
std::string EtichettaMateriale(int m, int k);

// ---------------------------------------------------------------- 3D barriers
Variante CellaBarriera3D(int col, int riga);
// A new barrier: posts (0, 0) and (5, 0).
cBarriera3D NuovaBarriera3D();
void AggiungiBarriera3D(const cBarriera3D& b);
// "Modifica" confirmed with the copy: the flags announced (0 nothing, 1 name or colour only,
// 31 posts or spans).
int ModificaBarriera3D(int i, const cBarriera3D& copia);
int EliminaBarriera3D(int riga);
// The editor's post table.
Variante CellaPalo(const cBarriera3D& b, int col, int riga);
// Whether a span cell of row riga is shown and editable (one span per post but the last).
bool CellaTrattoValida(const cBarriera3D& b, int riga);
int AggiungiPalo(cBarriera3D& b);
// "Inserisci": the midpoint of the side after the post of row riga; the split span's values
// are copied into both halves. "Aggiungi" on the first and last rows.
int InserisciPalo(cBarriera3D& b, int riga);
int EliminaPalo(cBarriera3D& b, int riga);
void ModificaPalo(cBarriera3D& b, int col, int riga, double valore);
// The five constants in the editor's order: height, inclination, Rmel, Rsel, Kr.
struct CostantiBarriera {
    double valore[5] = {};
    int attivo[5] = {};
};
CostantiBarriera LeggiCostanti(const cBarriera3D& b);
// Writes constant k into every span.
void ApplicaCostante(cBarriera3D& b, const CostantiBarriera& c, int k);
// Closing with OK: the constants written, then the message that keeps the editor open.
std::string ChiudiBarriera3D(cBarriera3D& b, const CostantiBarriera& c);

// ---------------------------------------------------------------- faces, blocks, elements
Variante CellaFaccia(int col, int riga);
Variante CellaBlocco(int col, int riga);
// The label of the faces of block riga: " - i" for each.
std::string FacceBlocco(int riga);
void EliminaBlocco(int riga);
void EliminaAltriBlocchi(int riga);
Variante CellaElemento(int col, int riga);
int CambiaMaterialeElemento(int riga, int materiale);

// ---------------------------------------------------------------- query windows
// "(x; y; z) " of a unit vector, dimensionless with 2 decimals.
std::string TestoVersore(const cPoint3D& v);
