// The enabling of the main window's commands as a function of the project state, the items
// shown for each analysis type, and the windows that the type-dependent commands open.

#include "app/U_Comandi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using C = Comando;

// Sets only the five fields the tests vary; the other members of StatoComandi keep their defaults.
// Among them is disponibili, and the tables expect its defaults to leave the commands they enable
// available.
StatoComandi Stato(bool eseguita, bool piana, bool mesh, int sezioni, int barriere)
{
    StatoComandi s;
    s.analisiEseguita = eseguita;
    s.piana = piana;
    s.meshGenerata = mesh;
    s.sezioni = sezioni;
    s.barriere = barriere;
    return s;
}

// One table row: a label that is printed when the check fails, the project state, the command, and
// whether Abilitato must report it enabled.
struct Riga {
    const char* caso;
    StatoComandi stato;
    C comando;
    bool atteso;
};

TEST(Comandi, AbilitazioneDalloStatoDelProgetto)
{
    // The arguments are, in order, analysed, 2D (piana), mesh generated, sampling-section count
    // and barrier count. The eight states differ in as few fields as possible, so each pair of
    // rows below isolates one condition.
    const StatoComandi nuovo2D = Stato(false, true, false, 0, 0);
    const StatoComandi analizzato2D = Stato(true, true, false, 0, 2);
    const StatoComandi analizzato2DSenzaBarriere = Stato(true, true, false, 0, 0);
    const StatoComandi terreno3D = Stato(false, false, false, 0, 0);
    const StatoComandi modello3D = Stato(false, false, true, 0, 1);
    const StatoComandi analizzato3D = Stato(true, false, true, 3, 1);
    const StatoComandi analizzato3DDueSezioni = Stato(true, false, true, 2, 0);
    const StatoComandi analizzato3DSenzaSezioni = Stato(true, false, true, 0, 0);

    // Most commands appear with one state on each side of their rule. A rule that ignored the
    // field that differs would therefore fail one row of the pair. Sezionicampionatura1 and
    // Graficarisultati3D1 are enabled on an unanalysed terrain, so only the project type decides
    // them.
    const Riga righe[] = {
        // results only once analysed
        {"risultati prima dell'analisi", nuovo2D, C::Visualizzarisultati1, false},
        {"risultati dopo l'analisi", analizzato2D, C::Visualizzarisultati1, true},
        {"traiettorie", nuovo2D, C::Risultatitraiettorie1, false},
        {"traiettorie", analizzato2D, C::Risultatitraiettorie1, true},
        {"elementi", modello3D, C::Risultatielementi1, false},
        {"elementi", analizzato3D, C::Risultatielementi1, true},
        {"elementi di progetto", analizzato3D, C::Risultatielementialfrattile1, true},
        {"errori", nuovo2D, C::VisualizzaErrori1, false},
        {"errori", analizzato2D, C::VisualizzaErrori1, true},
        {"errori traiettorie", analizzato2D, C::Visualizzaerroritraiettorie1, true},
        {"chiudi tutto", nuovo2D, C::Chiuditutto1, false},
        {"chiudi tutto", analizzato2D, C::Chiuditutto1, true},
        {"azzera analisi", nuovo2D, C::Azzeraanalisi1, false},
        {"azzera analisi", analizzato3D, C::Azzeraanalisi1, true},
        // sampling-section results: analysed and at least one section, odd or even
        {"sezioni senza analisi", modello3D, C::Risultatisezionicampionatura1, false},
        {"sezioni: nessuna", analizzato3DSenzaSezioni, C::Risultatisezionicampionatura1, false},
        {"sezioni: tre", analizzato3D, C::Risultatisezionicampionatura1, true},
        {"sezioni: due", analizzato3DDueSezioni, C::Risultatisezionicampionatura1, true},
        {"sezioni di progetto: nessuna", analizzato3DSenzaSezioni, C::Risultatisezionicampionaturaalfrattile1, false},
        {"sezioni di progetto: due", analizzato3DDueSezioni, C::Risultatisezionicampionaturaalfrattile1, true},
        // 3D only
        {"opzioni sezioni 2D", analizzato2D, C::Sezionicampionatura1, false},
        {"opzioni sezioni 3D", terreno3D, C::Sezionicampionatura1, true},
        {"grafica 3D su 2D", analizzato2D, C::Graficarisultati3D1, false},
        {"grafica 3D su 3D", terreno3D, C::Graficarisultati3D1, true},
        // barrier results: analysed and barriers of the project's type
        {"barriere senza analisi", modello3D, C::Risultatibarriere1, false},
        {"barriere 2D", analizzato2D, C::Risultatibarriere1, true},
        {"nessuna barriera", analizzato2DSenzaBarriere, C::Risultatibarriere1, false},
        {"barriere 3D", analizzato3D, C::Risultatibarriere1, true},
        // mesh
        {"genera senza mesh", terreno3D, C::Generamodello1, true},
        {"genera con mesh", modello3D, C::Generamodello1, false},
        {"elenco elementi senza mesh", terreno3D, C::Elencoelementi1, false},
        {"elenco elementi con mesh", modello3D, C::Elencoelementi1, true},
        {"azzera modello senza mesh", terreno3D, C::Azzeramodello1, false},
        {"azzera modello con mesh", modello3D, C::Azzeramodello1, true},
        // the others stay enabled; their handlers check their own conditions
        {"sintesi", nuovo2D, C::Risultati2, true},
        {"avvia analisi", nuovo2D, C::Avviaanalisi1, true},
        {"avvia analisi", analizzato3D, C::Avviaanalisi1, true},
        {"salva", nuovo2D, C::Salva1, true},
        {"estensioni", modello3D, C::Estensioni1, true},
        {"2D", analizzato3D, C::bt2D, true},
    };
    // The failure message joins the row label with the command's name from Voce. Rows sharing a
    // label, such as the two "traiettorie" rows, can then still be told apart by state.
    for (const Riga& r : righe)
        EXPECT_EQ(Abilitato(r.comando, r.stato), r.atteso) << r.caso << " (" << Voce(r.comando).nome << ")";
}

// RegolaAbilitazione judges the state alone. Abilitato also needs the command's bit in
// disponibili, indexed by the enum value cast to size_t. Clearing one bit therefore disables only
// that command, while the rule still holds and a command whose bit stays set remains enabled.
TEST(Comandi, UnaFinestraNonDisponibileLasciaIlComandoDisabilitato)
{
    // This is the same state as analizzato2D, where Risultatibarriere1 is enabled, so only the
    // cleared bit can turn it off.
    StatoComandi s = Stato(true, true, false, 0, 2);
    s.disponibili.reset(static_cast<size_t>(C::Risultatibarriere1));
    EXPECT_TRUE(RegolaAbilitazione(C::Risultatibarriere1, s));
    EXPECT_FALSE(Abilitato(C::Risultatibarriere1, s));
    EXPECT_TRUE(Abilitato(C::Risultatitraiettorie1, s));
}

TEST(Comandi, VoceVisibilePerTipoDiAnalisi)
{
    // Visibile takes the command and whether the project is 2D. Of these fifteen rows, Profilo1
    // shows only in 2D and eight show only in 3D. Two are hidden in both types and four show in
    // both.
    struct {
        C comando;
        bool in2D, in3D;
    } const righe[] = {
        {C::Profilo1, true, false},
        {C::Punti1, false, true},
        {C::Elencocurvedilivellodapianoquotato1, false, true},
        {C::Curvedilivello1, false, true},
        {C::Lineedivincolo1, false, true},
        {C::Risultatielementi1, false, true},
        {C::Risultatielementialfrattile1, false, true},
        {C::Risultatisezionicampionatura1, false, true},
        {C::Risultatisezionicampionaturaalfrattile1, false, true},
        {C::Visualizzaerroritraiettorie1, false, false},
        {C::Esempidivalidazione1, false, false},
        {C::Barriere1, true, true},
        {C::Condizioniinziali1, true, true},
        {C::Sezionicampionatura1, true, true},
        {C::Graficarisultati3D1, true, true},
    };
    for (const auto& r : righe) {
        EXPECT_EQ(Visibile(r.comando, true), r.in2D) << Voce(r.comando).nome;
        EXPECT_EQ(Visibile(r.comando, false), r.in3D) << Voce(r.comando).nome;
    }
    // Whole menus are gated by project type as well: Modello is off for a 2D project and on for
    // 3D, while Analisi is on in 2D.
    EXPECT_FALSE(MenuAbilitato(Menu::Modello, true));
    EXPECT_TRUE(MenuAbilitato(Menu::Modello, false));
    EXPECT_TRUE(MenuAbilitato(Menu::Analisi, true));
}

TEST(Comandi, FinestraDelComandoSecondoIlTipo)
{
    // RequisitoComando returns what a command needs before it can run, and the answer can depend
    // on the type. For example, Punti1 opens Profilo in 2D but ElencoPunti in 3D, while
    // GraficaRisultati1 opens Grafica in both.
    struct {
        C comando;
        IdFinestra in2D, in3D;
    } const righe[] = {
        {C::Punti1, IdFinestra::Profilo, IdFinestra::ElencoPunti},
        {C::Barriere1, IdFinestra::ElencoBarriere, IdFinestra::ElencoBarriere3D},
        {C::Areemateriali1, IdFinestra::CarTratti, IdFinestra::ElencoPolMat},
        {C::Risultatibarriere1, IdFinestra::ResBarriere, IdFinestra::RisBarriere3D},
        {C::GraficaRisultati1, IdFinestra::Grafica, IdFinestra::Grafica},
    };
    for (const auto& r : righe) {
        const Requisito a = RequisitoComando(r.comando, true);
        const Requisito b = RequisitoComando(r.comando, false);
        // Only the 2D answer's kind is asserted here. The 3D answer is checked through its id,
        // which is compared as an int with the IdFinestra value.
        EXPECT_EQ(a.tipo, Requisito::Finestra);
        EXPECT_EQ(a.id, static_cast<int>(r.in2D)) << Voce(r.comando).nome;
        EXPECT_EQ(b.id, static_cast<int>(r.in3D)) << Voce(r.comando).nome;
    }
    // Not every requirement is a window: importing a DXF and the normativa command report their
    // own kinds.
    EXPECT_EQ(RequisitoComando(C::ImportaDXF1, true).tipo, Requisito::ImportazioneDxf);
    EXPECT_EQ(RequisitoComando(C::Normativa1, true).tipo, Requisito::Dialogo);
    // The commands of the shell itself need nothing of the others.
    for (C c : {C::Nuovo1, C::Estensioni1, C::Generamodello1, C::Avviaanalisi1, C::Datigenerali1,
                C::Informazioni1, C::Visualizzarisultati1, C::VisualizzaErrori1})
        EXPECT_EQ(RequisitoComando(c, false).tipo, Requisito::Nessuno) << Voce(c).nome;
}

} // namespace
