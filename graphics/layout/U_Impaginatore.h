#pragma once
// IMPAGINATORE: the page layout of drawings. It keeps the layout options (scale "1 cm =",
// spacing, centring, insertion mode, move snap) and the placed drawings; a placed drawing keeps
// no picture but names the window kind and view it shows and where it lies on which page, and
// is drawn live by that window. Pages are measured in the drawings' logical units: the upper
// left corner of a page is (0, 0), x grows to the right and y upwards, so a page spans x from 0
// to W and y from 0 down to -H. Plain class, no display needed.

#include "drawing/U_Didascalia.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Rettangolo.h"

#include <array>
#include <string>
#include <vector>

class VS_Dxf;

// Window kinds of a placed drawing.
enum : int { kDisegnoInput = 0, kDisegnoRisultati = 1 };

struct DISEGNO_PAGINA {
    int Tipo = kDisegnoRisultati;  // 0 graphic input window, 1 2D results window
    int Vista = 0;                 // the window's view (input phase or result view)
    int Traiettoria = -1;          // selected trajectory of the trajectories view, else -1
    TVSRect Cornice;               // the window's world in its logical units
    cPointR Posizione;             // from the window's logical units to page units
    int Pagina = -1;               // page index from 0; -1 not placed yet
    int InUso = 1;

    double Larghezza() const { return Cornice.Right - Cornice.Left; }
    double Altezza() const { return Cornice.Top - Cornice.Bottom; }
    // Edges on the page.
    double SxPagina() const { return Posizione.x + Cornice.Left; }
    double DxPagina() const { return Posizione.x + Cornice.Right; }
    double AltoPagina() const { return Posizione.y + Cornice.Top; }
    double BassoPagina() const { return Posizione.y + Cornice.Bottom; }
    // Moves the drawing so that its upper-left corner lies at the page point.
    void SetAltoSx(double x, double y);
};

class IMPAGINATORE {
public:
    double Scala = 100.0;          // "1 cm =": one cm of paper shows Scala cm of the world
    int ModoInserimento = 0;       // 0 "Aggiorna disegno ", 1 "Inserisci sempre", 2 "Non inserire se presente"
    int CentraOrizzontale = 1;
    int CentraVerticale = 1;
    double Distanza = 1.0;         // cm of paper between drawings placed one under the other
    double SnapSpostamento = 0.5;  // cm of paper
    int SnapAttivo = 1;
    int Riposiziona = 0;           // placement again after the scale dialog
    int NPagine = 0;
    std::vector<DISEGNO_PAGINA> Disegni;
    Lista<DIDASCALIA> Didascalie;  // texts placed on pages; the view is the page index

    int NDisegni() const { return static_cast<int>(Disegni.size()); }

    // Automatic placement of the drawings without a page on pages W x H; updates NPagine.
    void CostruisciMetafile(int W, int H);
    // Centres every drawing of the page across it, each on its own.
    void CentraH(int W, int pagina);
    // Centres the drawings of the page down it as a group, sharing the free space equally.
    void CentraV(int H, int pagina);
    // Deletes drawing i (nothing outside the list).
    void CancellaDisegno(int i);
    // Deletes every drawing.
    void CancellaDisegni();
    // As CancellaDisegni, and the page captions go too; no pages.
    void Delete();
    // Index of the first drawing in use of that window kind, view and trajectory; -1 when none.
    int DisegnoPresente(int tipo, int vista, int traiettoria) const;
    // 1 + the largest page index of the drawings; 0 when none is placed. Also sets NPagine.
    int ContaPagine();
    // The first drawing of the page whose area contains the page point; -1 when none.
    int GetDisegno(int pagina, double x, double y) const;
};

// The page layout of the program.
extern IMPAGINATORE Impaginatore;

// Scale steps of the preview and the index of the current one (initially 1, the entry 100).
extern const std::array<double, 10> Scala;
extern int idscala;

// Size of a page side of mm millimetres at scale s with the drawing factor f, in logical units.
int LatoPagina(double mm, double s, double f = 100.0);

// The largest page side in logical units that the scale steps accept.
inline constexpr int kMaxLatoPagina = 32500;

// Appends a drawing to the layout, unless the insertion mode is 2 and the same window kind,
// view and trajectory is already there: then "Disegno già inserito" is shown and false is
// returned.
bool ImpaginaDisegno(IMPAGINATORE& imp, int tipo, int vista, int traiettoria, const TVSRect& cornice);

// A window whose drawings are laid out: it draws the view and trajectory of a placed drawing
// on a surface already mapped to its own logical units, with its fonts and captions, and
// keeps its own view afterwards.
class SorgenteImpaginazione {
public:
    virtual ~SorgenteImpaginazione() = default;
    virtual void DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno) = 0;
};
// The open window of a kind (null: the window is closed and its drawings are not drawn).
void RegistraSorgenteImpaginazione(int tipo, SorgenteImpaginazione* s);
SorgenteImpaginazione* SorgenteImpaginata(int tipo);
// Removes the window from every kind it is registered for.
void RimuoviSorgenteImpaginazione(SorgenteImpaginazione* s);
// The view names of a window kind, indexed by view (the drawings list names each drawing by the
// list of its own window kind); empty until the window registers them.
void RegistraNomiViste(int tipo, const std::vector<std::string>& nomi);
const std::vector<std::string>& NomiViste(int tipo);

// The scale of "_SCALA" in the drawings' captions.
inline const double* ScalaDidascalie() { return &Impaginatore.Scala; }
