#pragma once
// The commands of the main window: the menu items with their captions and the analysis type
// that shows them, the tool-bar buttons, the windows and dialogs of other subsystems that the
// commands open, and the rule that enables a command from the state of the project. Nothing
// here depends on Qt, so the rule is tested headless.

#include "ui/U_IdFinestre.h"

#include <bitset>
#include <string>

// One value per menu item (named after its component) and the two tool buttons without one.
enum class Comando : int {
    // File
    Nuovo1, Apri1, Filerecenti1, Salva1, SalvaconNome1, Opzioniletturafile1, Esci1,
    // Dati
    Normativa1, Tipoproblema1, Elencomateriali1, Unitdimisura1,
    // Geometria
    Estensioni1, Profilo1, Punti1, Elencocurvedilivellodapianoquotato1, Curvedilivello1,
    Lineedivincolo1, Condizioniinziali1, Barriere1, Areemateriali1, ImportaDXF1,
    // Modello
    Opzionimodello1, Generamodello1, Elencoelementi1, Azzeramodello1,
    // Analisi
    Opzionianalisi1, Sezionicampionatura1, Avviaanalisi1, Azzeraanalisi1,
    // Risultati
    Visualizzarisultati1, Risultati2, Risultatitraiettorie1, Risultatibarriere1, Risultatielementi1,
    Risultatielementialfrattile1, Risultatisezionicampionatura1,
    Risultatisezionicampionaturaalfrattile1, VisualizzaErrori1, Visualizzaerroritraiettorie1,
    Chiuditutto1,
    // Relazione
    Datigenerali1, Formato1, Generarelazione1,
    // Window
    Inputgrafico1, GraficaRisultati1, Graficarisultati3D1, Affianca1, Cascata1,
    // Strumenti
    Conversioniunitdimisura1,
    // Help
    Indice1, ManualePDF1, Esempidivalidazione1, Richiamiteorici1, Messaggidierrore1, Informazioni1,
    // Tool buttons of their own
    bt2D, bt3D,
    Numero
};
inline constexpr int kNumeroComandi = static_cast<int>(Comando::Numero);

// The menus of the menu bar, in order.
enum class Menu : int { File, Dati, Geometria, Modello, Analisi, Risultati, Relazione, Window, Strumenti, Help, Numero };
inline constexpr int kNumeroMenu = static_cast<int>(Menu::Numero);

// Which analysis type shows an item.
enum class Visibilita { Sempre, Solo2D, Solo3D, Mai };

struct VoceMenu {
    Menu menu;
    Comando comando;
    const char* nome;       // component name
    const char* caption;
    bool separatore;        // a separator follows the item
    Visibilita visibilita;
};

// The menu items in menu order.
inline constexpr int kNumeroVoci = static_cast<int>(Comando::bt2D);
const VoceMenu& Voce(Comando c);
const VoceMenu* VociMenu();
// Caption of a menu ("&File" ...).
const char* CaptionMenu(Menu m);

// The tool bar, left to right.
struct BottoneBarra {
    const char* nome;
    const char* hint;       // empty: none
    const char* caption;    // empty: an icon-only button
    Comando comando;        // the handler
    int separatore;         // 0 none, 1 a separator after, 2 a wide separator after
};
inline constexpr int kNumeroBottoni = 20;
const BottoneBarra* BottoniBarra();

// What a command needs of the other subsystems for the analysis type.
struct Requisito {
    enum Tipo { Nessuno, Finestra, Dialogo, ImportazioneDxf } tipo = Nessuno;
    int id = -1; // IdFinestra or IdDialogo
};
Requisito RequisitoComando(Comando c, bool piana);

// The state of the project that the enabling rule reads.
struct StatoComandi {
    bool analisiEseguita = false;
    bool piana = true;          // 2D project
    bool meshGenerata = false;
    int sezioni = 0;            // sampling sections
    int barriere = 0;           // barriers of the project's type (2D profile or 3D terrain)
    // Commands whose windows are available (all by default).
    std::bitset<kNumeroComandi> disponibili = std::bitset<kNumeroComandi>().set();
};

// The rule of the project state alone.
bool RegolaAbilitazione(Comando c, const StatoComandi& s);
// Enabled: the rule holds and the command's window is available.
bool Abilitato(Comando c, const StatoComandi& s);
// Visible for the analysis type.
bool Visibile(Comando c, bool piana);
// The "Modello" menu is enabled for 3D projects only.
bool MenuAbilitato(Menu m, bool piana);
