#pragma once
// The state of the 2D results window without the window: current view, selected trajectory,
// map kind and statistic, the tools, the trajectory-section mode; the enabling of its
// commands, the trajectory selection, the view switch and the names of the views.

#include <string>
#include <vector>

// Views of the 2D results window.
enum VistaGrafica : int {
    vgGeometria = 0,
    vgTraiettorie = 1,
    vgEnergiaCinetica = 2,
    vgAltezza = 3,
    vgEnergiaTotale = 4,
    vgVelocita = 5,
    vgFlusso = 6,
    vgArrivoMassi = 7,
    vgMoto = 8,
};
inline constexpr int kNumeroViste = 9;

// Which commands are enabled (computed from the state).
struct AbilitazioniGrafica {
    bool Geometria = false, OpzVisDiag = false, TutteTraiettorie = false, VisualizzaMoto = false;
    bool Traiettorie = false, RisultatiElementi = false, RisultatiSezioni = false, ElencoSezioni = false;
    bool VisteRisultati = false; // kinetic energy, height, total energy, velocity, flow, arrivals
    bool Interroga = false;      // "Calcola valore di progetto"
    bool MaxMedSqm = false;      // "Valori massimi", "Valori medi", "Scarto quadratico medio"
    bool ProiettaTraiettoria = false;
    bool SezioniCampionatura = false; // insert and delete sampling sections
    bool MEL = false, SEL = false;
    bool UnicaTraiettoria = false;    // popup "Imposta come unica traiettoria di calcolo"
};

class cStatoGrafica {
public:
    // Project facts the state depends on (refreshed by the window before it asks).
    bool Piana = true;
    bool AnalisiEseguita = false;
    int NTraiettorie = 0;
    bool VerificaSEL = false;

    int Vista = vgGeometria;
    int Selezionata = -1;       // selected trajectory, -1 all
    int TipoMappa = 0;          // 0 elements, 1 sampling sections
    int Statistica = 0;         // 0 max, 1 mean, 2 SQM, 3 MEL, 4 SEL
    int Interroga = 0;          // 2D: design-value query switch; 3D: section entry (-1 none)
    int StrumentoSezione = -1;  // -1 none, 0 insert, 1 delete
    int ModoStrumento = -1;     // -1 none, 13 query (3D)
    int SezioneTraiettoria = 0; // trajectory-section mode (3D)
    bool Max2D = true, MEL2D = false, SEL2D = false; // curves shown in the 2D diagrams

    // A fresh window's state for a project type.
    void Inizia(bool piana);

    AbilitazioniGrafica Abilitazioni() const;

    // The right band and the trajectory band of a view (8 keeps them as they are: -1).
    static int BandaDestra(int vista);
    static int BandaTraiettorie(int vista);

    // Switches the view; false (nothing changes) when it is the current one. The total-energy
    // view also resets the statistic; the arrival view releases the query switch and the tool.
    bool CambiaVista(int vista);

    // Trajectory stepping; nothing without trajectories. The return is true when the selection
    // was handled (the window then rebuilds the section and refreshes).
    bool Precedente();
    bool Successiva();
    bool Tutte();
    // The answer typed in the trajectory selector: "0" changes nothing, a text that is not an
    // integer changes nothing (false), otherwise the index clamped to the trajectories.
    bool DaPannello(const std::string& risposta);
    // Default text of the selector's input box.
    std::string TestoDefaultPannello() const;
    // Text of the selector panel: "-- / --", "Tutte" or "3 / 120".
    std::string TestoPannello() const;

    // The 3D query tool toggle and the sampling-section tools.
    void ClickInterroga();
    void ClickInserisciSezione();
    void ClickCancellaSezione();

    // The names of the views indexed by view number (nine entries in both project types).
    static const std::vector<std::string>& NomiViste();
    // The views offered in a project type (2D has no flow view).
    static std::vector<int> VisteOfferte(bool piana);
};

// Default drawing-font size for a world rectangle in logical units: the larger side divided
// by divisore (integer division), made even.
int DimensioneFontDefault(int larghezza, int altezza, int divisore);
