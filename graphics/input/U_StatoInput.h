#pragma once
// The state of the graphic input window without its widgets: the active phase and tool mode,
// the insertion geometry, the selection of the active phase and the commands' enabling; the
// layers drawn in each phase; the snapping of points to the input grid. The selection
// operations read and flag the open project's objects.

#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"

#include <array>
#include <string>
#include <vector>

class cOpzGraficheInput;
class cPoligono;

// Input phases (the kind of object being entered).
enum FaseInput : int {
    fiProfilo = 0,
    fiPunti = 1,
    fiCurveLivello = 2,
    fiLineeVincolo = 3,
    fiMassi = 4,
    fiBarriere = 5,
    fiModello = 6,
    fiMateriali = 7,
    fiFacce = 8,
    fiCurveGenerate = 9,
};
inline constexpr int kNumeroFasi = 10;

// Tool modes of the right bar (-1 none).
enum ModoInput : int {
    miNessuno = -1,
    miInserisci = 0,
    miSposta = 1,
    miCancella = 2,
    miSelSingolo = 4,
    miSpezza = 5,
    miSelBox = 8,
    miSelPol = 9,
    miIntNodo = 12,
    miIntEle = 13,
};

// Which commands of the window are enabled.
struct AbilitazioniInput {
    bool Punti = false, CurveLivello = false, Facce = false, LineeVincolo = false, CurveGenerate = false;
    bool Inserisci = false, Sposta = false, Cancella = false, Modifica = false, Spezza = false, Copia = false;
    bool IntNodo = false, IntEle = false;
    bool Specchia = false, Inverti = false;
};

// One layer of the drawing of a phase in a 3D project.
enum StratoInput : int {
    siAreeMateriale,       // material areas
    siAreeMaterialeVertici,// material areas with their vertex marks (in the move, delete, split modes)
    siPuntiQuotati,        // spot heights (inactive)
    siPuntiQuotatiSel,     // spot heights with the selection list (active)
    siCurveLivello,        // entered contour lines
    siLineeVincolo,        // constraint lines
    siPosizioni,           // release positions
    siPosizioniSel,        // release positions with the selection list
    siBarriere3D,          // 3D barriers
    siBarriere3DVertici,   // 3D barriers with vertex marks (active)
    siFacce3D,             // 3D faces
    siElementi,            // the mesh: elements and elaborated contour lines, when it exists
    siPennaRossa,          // the pen becomes red
    siContornoModello,     // the boundary polygon of the triangulation
    siCurveGenerateDefault,// every generated contour line in its own colours
    siCurveGenerate,       // generated contour lines in green
};
struct LivelloInput {
    StratoInput strato;
    int flag; // index of the show flag in OpzVis; -1 drawn always
};
// The layers of a phase of a 3D project, in drawing order.
std::vector<LivelloInput> StratiFase3D(int fase);
// The name of a layer (for tables and tests).
const char* NomeStrato(StratoInput s);

// Snaps a world point to the nodes of the input grid whose origin is given (the lower-left
// corner of the work area); nothing when snapping is off. An axis whose step is not positive
// is left as it is.
void PuntoToSnap(cPointR& p, const cOpzGraficheInput& o, cPointR origine);
// The smallest grid step the options accept, metres.
inline constexpr double kPassoMinimoGriglia = 0.001;

class cStatoInput {
public:
    bool Piana = true;
    int Fase = fiProfilo;
    int Modo = miNessuno;
    // 0 a click enters a point, 1 an open line, 2 a line closed by its first point.
    int Geometria = 1;
    int Vertice = -1; // picked vertex of a move
    int Oggetto = -1; // picked object of a move; -2: every profile segment (select all, 2D phase 7)
    int InserimentoGriglia = 1;
    Lista<int> Selezione;
    std::array<int, 30> Switch{};

    // A new window: phase 0 in 2D and 1 in 3D, no tool, no selection.
    void Inizia(bool piana);
    // A phase button: false when the phase is already active (nothing changes). Otherwise the
    // phase and its insertion geometry; the selection is emptied and the model flags cleared.
    bool CambiaFase(int fase);
    // The insertion geometry a phase button sets.
    static int GeometriaFase(int fase, bool piana, int attuale);
    // A tool button: the mode when down, none when up.
    void Strumento(int modo, bool giu) { Modo = giu ? modo : miNessuno; }

    AbilitazioniInput Abilitazioni(bool mesh, int puntiProfilo) const;

    // Toggles an index in a list: removed when present, appended otherwise.
    static void Commuta(Lista<int>& l, int i);
    static bool Contiene(const Lista<int>& l, int i);

    // Empties the selection and the change switches; in 3D clears the model's flags.
    void Deseleziona();
    // The object under c toggled in the selection (and its model flag); false when none.
    bool SelezioneSingola(cPointR c, double tolleranza);
    // The objects inside the polygon toggled.
    void SelezionaPoligono(const cPoligono& pol);
    // Every object of the active phase selected.
    void SelezionaTutto();
    // The number of objects select-all takes in the active phase (-1: the list is left alone).
    int NumeroOggetti() const;

    // The names of the window's drawings by phase (0 to 8), handed to the caption list and the
    // page layout; the last one is the view that switches a caption off.
    static std::vector<std::string> NomiFasi();
};
