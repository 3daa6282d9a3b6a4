#pragma once
// The logic of the 3D results window without a display: the views and what each shows, the
// enabling of its buttons, the camera arithmetic of the navigation commands, the trajectory
// band, and the decoding of pick names and selection records.

#include "drawing/U_VistaGL.h"
#include "geometry/U_PointR.h"
#include "ui/widgets/U_ServiziGrafici.h"

#include <string>
#include <vector>

class cPoligono;

// The views of the results windows.
enum TipoDisegno : int {
    DisegnoGeometria = 0,
    DisegnoTraiettorie = 1,
    DisegnoEnergiaCinetica = 2,
    DisegnoAltezze = 3,
    DisegnoEnergiaTotale = 4,
    DisegnoVelocita = 5,
    DisegnoFlusso = 6,
    DisegnoNumeroMassi = 7,
    DisegnoMoto = 8,
};

// Trajectories, the maps and the arrival count: the views of the analysis results.
inline bool VistaRisultati(int v) { return v >= DisegnoTraiettorie && v <= DisegnoNumeroMassi; }
// The result maps on the elements (kinetic energy to flow).
inline bool VistaMappa(int v) { return v >= DisegnoEnergiaCinetica && v <= DisegnoFlusso; }
// The maps with a choice of statistic (kinetic energy to velocity).
inline bool VistaStatistiche(int v) { return v >= DisegnoEnergiaCinetica && v <= DisegnoVelocita; }
// The maps with design values (MEL, SEL): kinetic energy, heights and velocity.
inline bool VistaValoriProgetto(int v)
{
    return v == DisegnoEnergiaCinetica || v == DisegnoAltezze || v == DisegnoVelocita;
}

// The statistic of a map.
enum StatisticaGL : int {
    StatisticaMassimi = 0,
    StatisticaMedi = 1,
    StatisticaScarto = 2,
    StatisticaMEL = 3,
    StatisticaSEL = 4,
};
// MEL and SEL show design values.
inline bool StatisticaProgetto(int s) { return s >= StatisticaMEL; }

// The tool of a click in the view.
enum StrumentoGL : int {
    StrumentoNessuno = 0,
    StrumentoInterroga = 7,
};

// Display lists of the window.
enum ListaGL : int {
    ListaElementi = 1,
    ListaCurve = 2,
    ListaBarriere = 3,
    ListaMasso = 5,
    ListaEvidenza = 6,
    ListaRisultati = 7,
};

// Decodes a pick name; the index goes to *indice (-1 first) when given.
TipoOggetto GetTypeOggetto(unsigned int nome, int* indice);

// The object of a selection: the last record with a name decides; records without names leave
// the previous result; depths are not compared. hits below 1 pick nothing. Records that run
// past the buffer end the walk.
TipoOggetto OggettoSelezionato(const unsigned int* buffer, int dimensione, int hits, int* indice);

// The lists a repaint calls in a view (a result map covers the terrain list, which it leaves out).
std::vector<int> ListeVista(int vista);

// What the buttons of the window allow.
struct AbilitazioniGL {
    bool vistePrisultati = false; // the view buttons 1 to 7
    bool sezioneTraiettoria = false; // btSezTra
    bool interroga = false;
    bool mel = false;
    bool sel = false;
    bool unicaTraiettoria = false; // "Imposta come unica traiettoria di calcolo"
};

// Effects of a view change.
struct CambioVista {
    bool cambiata = false;
    bool bandaStatistica = false;
    bool bandaTraiettorie = false;
    bool statisticaAzzerata = false; // total energy: the statistic back to the maximum
    bool risultati = false;          // the result list is compiled again
};

// The state of the window that is not the camera.
class cLogicaGraficaGL {
public:
    int vista = DisegnoGeometria;
    int statistica = StatisticaMassimi;
    int traiettoria = -1;      // selected trajectory, -1 all
    int strumento = StrumentoNessuno;

    AbilitazioniGL Abilitazioni(bool analisiFatta, bool analisiPiana, bool verificaSEL) const;
    // Switches the view (nothing when it is already the current one).
    CambioVista CambiaVista(int nuova);
    // Statistic buttons (0..4).
    void SetStatistica(int s) { statistica = s; }
    // A click in the view is a query (trajectories and maps).
    bool Interrogazione() const
    {
        return strumento == StrumentoInterroga && vista >= DisegnoTraiettorie && vista <= DisegnoFlusso;
    }

    // Text of the trajectory panel.
    std::string TestoPannello(bool analisiFatta, int n) const;
    // "<<", ">>" of the band; false when nothing changed.
    bool Precedente(int n);
    bool Successiva(int n);
    // "Tutte le traiettorie": one selected gives all, all gives the first.
    void TutteLeTraiettorie();
    // The answer of the trajectory input box: "0" changes nothing; a number is clamped to the
    // stored trajectories; false with the selection unchanged when nothing changed or the
    // text is not a whole number.
    bool Immissione(const std::string& testo, int n);
    // Default text of the input box.
    std::string TestoImmissione() const;
};

// ---------------------------------------------------------------- camera arithmetic
// Each returns true when the view changed; the caller then recomputes the projection.
namespace NavigazioneGL {
// Zoom più: the factor loses 0.01 while above 0.01.
bool ZoomPiu(VistaGL& v);
// Zoom meno: the factor gains 0.01.
bool ZoomMeno(VistaGL& v);
// Wheel: (delta / 100, integer division) / sensitivity added, taken only above 0.01.
bool Rotella(VistaGL& v, int delta);
// Dynamic zoom drag of dy pixels.
bool ZoomDinamico(VistaGL& v, int dy);
// An angle brought back once: above 360 loses 360, below -360 gains 360.
double Avvolgi(double angolo);
// Rotation keys: Page Up / Down about X (3D view only) or, with ctrl, about Z.
bool TastoRotazione(VistaGL& v, bool su, bool ctrl);
// Move commands: 0 left, 1 right, 2 up, 3 down, by a twentieth of the fitted half-height.
void Sposta(VistaGL& v, int direzione);
// Pan and rotation drags of (dx, dy) pixels.
void Pan(VistaGL& v, int dx, int dy);
void Ruota(VistaGL& v, int dx, int dy);
// The visibility box of two plan corners as a polygon.
cPoligono Box(cPointR a, cPointR b);
} // namespace NavigazioneGL
