/*
 * Holds the constant tables behind the main window's commands and the pure functions that read
 * them. kVoci lists each menu item in Comando order, so Voce turns a command into its item by
 * plain indexing, and the static_assert at the end checks that order at compile time. kBottoni and
 * kMenu hold the tool bar and the menu captions. RequisitoComando maps a command and the analysis
 * type to the window or dialog it needs; RegolaAbilitazione and Abilitato decide enabling from a
 * StatoComandi snapshot; Visibile and MenuAbilitato decide what a 2D or 3D project shows. Nothing
 * holds state, so every call depends only on its arguments.
 */
#include "app/U_Comandi.h"

namespace {

using C = Comando;
using M = Menu;
using V = Visibilita;

// Each row gives a menu item's menu, command, component name, caption, whether a separator follows
// it, and the analysis type that shows it. The rows must stay in the order of Comando, because
// Voce indexes this array with the command's value. A command inserted in the enum without its row
// at the same position here fails the static_assert below. Visibile returns false for the rows
// marked Mai.
constexpr VoceMenu kVoci[kNumeroVoci] = {
    {M::File, C::Nuovo1, "Nuovo1", "Nuovo", false, V::Sempre},
    {M::File, C::Apri1, "Apri1", "Apri", false, V::Sempre},
    {M::File, C::Filerecenti1, "Filerecenti1", "File recenti >>", true, V::Sempre},
    {M::File, C::Salva1, "Salva1", "Salva", false, V::Sempre},
    {M::File, C::SalvaconNome1, "SalvaconNome1", "Salva con nome ...", true, V::Sempre},
    {M::File, C::Opzioniletturafile1, "Opzioniletturafile1", "Opzioni lettura file", true, V::Sempre},
    {M::File, C::Esci1, "Esci1", "Esci", false, V::Sempre},

    {M::Dati, C::Normativa1, "Normativa1", "Normativa", true, V::Sempre},
    {M::Dati, C::Tipoproblema1, "Tipoproblema1", "Tipo problema", true, V::Sempre},
    {M::Dati, C::Elencomateriali1, "Elencomateriali1", "Elenco materiali", true, V::Sempre},
    {M::Dati, C::Unitdimisura1, "Unitdimisura1", "Unità di misura", false, V::Sempre},

    {M::Geometria, C::Estensioni1, "Estensioni1", "Estensioni", true, V::Sempre},
    {M::Geometria, C::Profilo1, "Profilo1", "Profilo", false, V::Solo2D},
    {M::Geometria, C::Punti1, "Punti1", "Elenco punti piano quotato", false, V::Solo3D},
    {M::Geometria, C::Elencocurvedilivellodapianoquotato1, "Elencocurvedilivellodapianoquotato1",
     "Elenco curve di livello da piano quotato", false, V::Solo3D},
    {M::Geometria, C::Curvedilivello1, "Curvedilivello1", "Elenco curve di livello", false, V::Solo3D},
    {M::Geometria, C::Lineedivincolo1, "Lineedivincolo1", "Elenco linee di vincolo", false, V::Solo3D},
    {M::Geometria, C::Condizioniinziali1, "Condizioniinziali1", "Elenco condizioni inziali", false, V::Sempre},
    {M::Geometria, C::Barriere1, "Barriere1", "Elenco barriere", false, V::Sempre},
    {M::Geometria, C::Areemateriali1, "Areemateriali1", "Elenco aree materiali", true, V::Sempre},
    {M::Geometria, C::ImportaDXF1, "ImportaDXF1", "Importa dati da file DXF", false, V::Sempre},

    {M::Modello, C::Opzionimodello1, "Opzionimodello1", "Opzioni modello", false, V::Sempre},
    {M::Modello, C::Generamodello1, "Generamodello1", "Genera modello", true, V::Sempre},
    {M::Modello, C::Elencoelementi1, "Elencoelementi1", "Elenco elementi", true, V::Sempre},
    {M::Modello, C::Azzeramodello1, "Azzeramodello1", "Azzera modello", false, V::Sempre},

    {M::Analisi, C::Opzionianalisi1, "Opzionianalisi1", "Opzioni analisi", false, V::Sempre},
    {M::Analisi, C::Sezionicampionatura1, "Sezionicampionatura1", "Sezioni campionatura", false, V::Sempre},
    {M::Analisi, C::Avviaanalisi1, "Avviaanalisi1", "Avvia analisi", true, V::Sempre},
    {M::Analisi, C::Azzeraanalisi1, "Azzeraanalisi1", "Azzera analisi", false, V::Sempre},

    {M::Risultati, C::Visualizzarisultati1, "Visualizzarisultati1", "Visualizza tutti i risultati", true, V::Sempre},
    {M::Risultati, C::Risultati2, "Risultati2", "Sintesi", false, V::Sempre},
    {M::Risultati, C::Risultatitraiettorie1, "Risultatitraiettorie1", "Traiettorie", false, V::Sempre},
    {M::Risultati, C::Risultatibarriere1, "Risultatibarriere1", "Barriere", false, V::Sempre},
    {M::Risultati, C::Risultatielementi1, "Risultatielementi1", "Elementi", false, V::Solo3D},
    {M::Risultati, C::Risultatielementialfrattile1, "Risultatielementialfrattile1",
     "Elementi (valori di progetto)", false, V::Solo3D},
    {M::Risultati, C::Risultatisezionicampionatura1, "Risultatisezionicampionatura1",
     "Sezioni campionatura", false, V::Solo3D},
    {M::Risultati, C::Risultatisezionicampionaturaalfrattile1, "Risultatisezionicampionaturaalfrattile1",
     "Sezioni campionatura (valori di progetto)", true, V::Solo3D},
    {M::Risultati, C::VisualizzaErrori1, "VisualizzaErrori1", "Visualizza errori", false, V::Sempre},
    {M::Risultati, C::Visualizzaerroritraiettorie1, "Visualizzaerroritraiettorie1",
     "Visualizza errori traiettorie", true, V::Mai},
    {M::Risultati, C::Chiuditutto1, "Chiuditutto1", "Chiudi tutto", false, V::Sempre},

    {M::Relazione, C::Datigenerali1, "Datigenerali1", "Dati generali", true, V::Sempre},
    {M::Relazione, C::Formato1, "Formato1", "Formato", false, V::Sempre},
    {M::Relazione, C::Generarelazione1, "Generarelazione1", "Genera relazione", false, V::Sempre},

    {M::Window, C::Inputgrafico1, "Inputgrafico1", "Input grafico", false, V::Sempre},
    {M::Window, C::GraficaRisultati1, "GraficaRisultati1", "Grafica risultati", false, V::Sempre},
    {M::Window, C::Graficarisultati3D1, "Graficarisultati3D1", "Grafica risultati 3D", true, V::Sempre},
    {M::Window, C::Affianca1, "Affianca1", "Affianca", false, V::Sempre},
    {M::Window, C::Cascata1, "Cascata1", "Cascata", false, V::Sempre},

    {M::Strumenti, C::Conversioniunitdimisura1, "Conversioniunitdimisura1", "Conversioni unità di misura",
     false, V::Sempre},

    {M::Help, C::Indice1, "Indice1", "Indice", true, V::Sempre},
    {M::Help, C::ManualePDF1, "ManualePDF1", "Manuale PDF", false, V::Sempre},
    {M::Help, C::Esempidivalidazione1, "Esempidivalidazione1", "Esempi di validazione", false, V::Mai},
    {M::Help, C::Richiamiteorici1, "Richiamiteorici1", "Richiami teorici", false, V::Sempre},
    {M::Help, C::Messaggidierrore1, "Messaggidierrore1", "Messaggi di errore", true, V::Sempre},
    {M::Help, C::Informazioni1, "Informazioni1", "Informazioni", false, V::Sempre},
};

// The tool bar, left to right. Most buttons share a handler with a menu item through their
// Comando, while bt2D and bt3D have commands of their own past the menu items. The last field is 0
// for no separator, 1 for a separator after the button and 2 for a wide one. So "Salva con nome"
// closes the file group with a plain separator, and Help is followed by a wide one.
constexpr BottoneBarra kBottoni[kNumeroBottoni] = {
    {"btNuovo", "Nuovo", "", C::Nuovo1, 0},
    {"btApri", "Apri", "", C::Apri1, 0},
    {"btSalva", "Salva", "", C::Salva1, 0},
    {"btSalvaCome", "Salva con nome", "", C::SalvaconNome1, 1},
    {"ToolButton3", "", "", C::Normativa1, 0},
    {"btMateriali", "Elenco materiali", "", C::Elencomateriali1, 0},
    {"btUnitaMisura", "Unità misura", "", C::Unitdimisura1, 1},
    {"btPuntiPiano", "Profilo/Piano quotato", "", C::Punti1, 0},
    {"btPosizioneMasso", "Posizione aree di distacco", "", C::Condizioniinziali1, 0},
    {"btBarriere", "Barriere", "", C::Barriere1, 1},
    {"btOpzAna", "Opzioni analisi", "", C::Opzionianalisi1, 0},
    {"btAna", "Avvia analisi", "", C::Avviaanalisi1, 0},
    {"btAzzeraAna", "Azzera analisi", "", C::Azzeraanalisi1, 1},
    {"btGenRel", "Relazione", "", C::Generarelazione1, 0},
    {"btHelp", "Help", "", C::Indice1, 2},
    {"bt2D", "", "", C::bt2D, 0},
    {"bt3D", "", "", C::bt3D, 2},
    {"btInputGrafico", "", "Input grafico", C::Inputgrafico1, 0},
    {"btGrafica", "Risultati grafici", "Grafica", C::GraficaRisultati1, 0},
    {"btGrafica3D", "Risultati grafici 3D", "Grafica 3D", C::Graficarisultati3D1, 0},
};

// Captions indexed by Menu. The '&' marks the mnemonic letter of File, Dati, Geometria and Help;
// the other menus have none.
constexpr const char* kMenu[kNumeroMenu] = {"&File",     "&Dati",     "&Geometria", "Modello",   "Analisi",
                                            "Risultati", "Relazione", "Window",     "Strumenti", "&Help"};

// Each wraps a window or dialog identifier into a Requisito of the matching kind, storing the enum
// value as an int in id.
Requisito Fin(IdFinestra f) { return {Requisito::Finestra, static_cast<int>(f)}; }
Requisito Dlg(IdDialogo d) { return {Requisito::Dialogo, static_cast<int>(d)}; }

} // namespace

// Returns the first of kNumeroVoci rows, in command order.
const VoceMenu* VociMenu() { return kVoci; }

// Valid only for menu-item commands, below kNumeroVoci. bt2D, bt3D and Numero lie past the end of
// kVoci, which is why Visibile checks the range before calling this.
const VoceMenu& Voce(Comando c) { return kVoci[static_cast<int>(c)]; }

const char* CaptionMenu(Menu m) { return kMenu[static_cast<int>(m)]; }

const BottoneBarra* BottoniBarra() { return kBottoni; }

// piana is true for a 2D project.
Requisito RequisitoComando(Comando c, bool piana)
{
    using F = IdFinestra;
    using D = IdDialogo;
    // Commands that open nothing from another subsystem fall to the default, a Requisito of kind
    // Nessuno with id -1. Some commands pick their target by analysis type: Barriere1 opens
    // ElencoBarriere in 2D and ElencoBarriere3D in 3D.
    switch (c) {
    case C::Normativa1: return Dlg(D::Normativa);
    case C::Elencomateriali1: return Fin(F::ElencoMateriali);
    case C::Profilo1: return Fin(F::Profilo);
    // In 2D this command opens the same Profilo window as Profilo1.
    case C::Punti1: return Fin(piana ? F::Profilo : F::ElencoPunti);
    case C::Elencocurvedilivellodapianoquotato1: return Fin(F::CurveLivelloPQ);
    case C::Curvedilivello1: return Fin(F::ElencoCurveLivello);
    case C::Lineedivincolo1: return Fin(F::ElencoLineeVincolo);
    case C::Condizioniinziali1: return Fin(F::ElencoPosMassi);
    case C::Barriere1: return Fin(piana ? F::ElencoBarriere : F::ElencoBarriere3D);
    case C::Areemateriali1: return Fin(piana ? F::CarTratti : F::ElencoPolMat);
    // DXF import is a kind of its own with no identifier, hence id -1.
    case C::ImportaDXF1: return {Requisito::ImportazioneDxf, -1};
    case C::Opzionimodello1: return Dlg(D::OpzModello);
    case C::Elencoelementi1: return Fin(F::ElencoElementi);
    case C::Opzionianalisi1: return Dlg(D::OpzioniAnalisi);
    case C::Sezionicampionatura1: return Dlg(D::OpzSezCampionatura);
    case C::Risultati2: return Fin(F::Risultati);
    case C::Risultatitraiettorie1: return Fin(F::CarTraiettorie);
    case C::Visualizzaerroritraiettorie1: return Fin(F::ErroriTraiett);
    case C::Risultatibarriere1: return Fin(piana ? F::ResBarriere : F::RisBarriere3D);
    case C::Risultatielementi1: return Fin(F::ResElementi);
    case C::Risultatielementialfrattile1: return Fin(F::ResElementiFrattile);
    case C::Risultatisezionicampionatura1: return Fin(F::SezCampionatura);
    case C::Risultatisezionicampionaturaalfrattile1: return Fin(F::SezCampionaturaFrattile);
    case C::Formato1: return Dlg(D::FRel);
    case C::Generarelazione1: return Dlg(D::GenRelCM);
    case C::Inputgrafico1: return Fin(F::InputGrafico);
    case C::GraficaRisultati1: return Fin(F::Grafica);
    case C::Graficarisultati3D1: return Fin(F::GraficaGL);
    default: return {};
    }
}

// Checks only the project state; Abilitato adds window availability on top. Commands not listed
// here are always enabled. For example, with analisiEseguita true, sezioni 0 and barriere 2,
// Risultatibarriere1 is enabled while Risultatisezionicampionatura1 is not.
bool RegolaAbilitazione(Comando c, const StatoComandi& s)
{
    switch (c) {
    case C::Visualizzarisultati1:
    case C::Risultatitraiettorie1:
    case C::Risultatielementi1:
    case C::Risultatielementialfrattile1:
    case C::VisualizzaErrori1:
    case C::Visualizzaerroritraiettorie1:
    case C::Chiuditutto1:
    case C::Azzeraanalisi1:
        return s.analisiEseguita;
    case C::Risultatisezionicampionatura1:
    case C::Risultatisezionicampionaturaalfrattile1:
        return s.analisiEseguita && s.sezioni > 0;
    // These two belong to 3D projects only, so they depend on piana alone and not on whether the
    // analysis ran.
    case C::Sezionicampionatura1:
    case C::Graficarisultati3D1:
        return !s.piana;
    case C::Risultatibarriere1:
        return s.analisiEseguita && s.barriere > 0;
    // Generating the mesh excludes listing or clearing it: for any value of meshGenerata, exactly
    // one side is enabled.
    case C::Generamodello1:
        return !s.meshGenerata;
    case C::Elencoelementi1:
    case C::Azzeramodello1:
        return s.meshGenerata;
    default:
        return true;
    }
}

// Both conditions must hold. disponibili has one bit per command, bt2D and bt3D included, and all
// bits are set by default, so by default this equals the rule alone.
bool Abilitato(Comando c, const StatoComandi& s)
{
    return RegolaAbilitazione(c, s) && s.disponibili.test(static_cast<size_t>(c));
}

// Tool-bar-only commands such as bt2D and bt3D have no row in kVoci and are always visible. The
// range check must come before Voce, which would otherwise read past the table.
bool Visibile(Comando c, bool piana)
{
    if (static_cast<int>(c) >= kNumeroVoci) return true;
    // Sempre falls to the default and is shown for both types.
    switch (Voce(c).visibilita) {
    case V::Solo2D: return piana;
    case V::Solo3D: return !piana;
    case V::Mai: return false;
    default: return true;
    }
}

// Only the Modello menu depends on the type: it is disabled in 2D, and every other menu is enabled
// for both types.
bool MenuAbilitato(Menu m, bool piana) { return m != M::Modello || !piana; }

namespace {
// The table of the items follows the order of the commands, so that Voce can index it.
constexpr bool TabellaOrdinata()
{
    // Compares each row's command with its index; the first mismatch makes the static_assert below
    // fail the build.
    for (int i = 0; i < kNumeroVoci; ++i)
        if (static_cast<int>(kVoci[i].comando) != i) return false;
    return true;
}
static_assert(TabellaOrdinata(), "menu items out of command order");
} // namespace
