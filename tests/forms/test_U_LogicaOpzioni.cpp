/*
 * Tests the option dialogs' logic without a window: which controls a setting enables, the checks
 * run when a dialog closes, and the signature check of a results file. Message boxes go through
 * ScriptedMessageBoxes, which records each box shown and answers from its script in order. This
 * lets one test take both the No and the Yes path of the same question.
 */
#include "forms/input/U_LogicaOpzioni.h"

#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "platform/U_Messaggi.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(LogicaOpzioni, EnablingRules)
{
    EXPECT_FALSE(FattoriAltezzaAbilitati(0));
    EXPECT_TRUE(FattoriAltezzaAbilitati(1));
    EXPECT_FALSE(ParametriVariabiliAbilitati(0));
    EXPECT_TRUE(ParametriVariabiliAbilitati(1));
    EXPECT_FALSE(PassoAbilitato(0));
    EXPECT_TRUE(PassoAbilitato(1));
    struct Caso {
        int automatiche, forma;
        bool tutto, raggio;
    };
    // Form, distance and subdivision follow Automatiche alone. The radius is enabled only when
    // Automatiche is 1 and Forma is 0.
    for (const Caso& c : {Caso{0, 0, false, false}, Caso{0, 1, false, false}, Caso{1, 0, true, true},
                          Caso{1, 1, true, false}}) {
        cOpzCampionatura o;
        o.Automatiche = c.automatiche;
        o.Forma = c.forma;
        const AbilitazioneSezioni a = AbilitaSezioni(o);
        EXPECT_EQ(a.forma, c.tutto);
        EXPECT_EQ(a.distanza, c.tutto);
        EXPECT_EQ(a.suddivisione, c.tutto);
        EXPECT_EQ(a.raggio, c.raggio);
    }
}

TEST(LogicaOpzioni, ClosingChecks)
{
    ScriptedMessageBoxes boxes;
    // The standard: in range closes at once; out of range asks, No keeps the dialog open.
    cNormativa n;
    EXPECT_TRUE(ConfermaNormativa(n));
    EXPECT_TRUE(boxes.shown.empty());
    // A default cNormativa is in range; 2.0 in gTrV[0] puts it out of range.
    n.gTrV[0] = 2.0;
    // Two answers serve two calls: No makes the first call refuse, and Yes lets the second close.
    boxes.script = {VS_IDNO, VS_IDYES};
    EXPECT_FALSE(ConfermaNormativa(n));
    EXPECT_TRUE(ConfermaNormativa(n));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Attenzione! I coefficienti impostati non rientrano nei range previsti dalla "
                                   "normativa.\nVuoi continuare?");
    EXPECT_EQ(boxes.shown[0].flags, VS_MB_YESNO);

    // Sampling sections: only a circle without radius is refused, automatic or not.
    boxes.shown.clear();
    cOpzCampionatura o;
    // The default options with a zero radius pass. With Forma 0 and Automatiche 0, the same zero
    // radius is refused with a single message, and a radius of 0.1 then passes.
    o.Raggio = 0.0;
    EXPECT_TRUE(ConfermaSezioni(o)) << "a straight line needs no radius";
    o.Forma = 0;
    o.Automatiche = 0;
    EXPECT_FALSE(ConfermaSezioni(o));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Occorre definire il raggio della circonferenza");
    o.Raggio = 0.1;
    EXPECT_TRUE(ConfermaSezioni(o));

    cOpzioniCalcolo c;
    // An empty string means no error. LeggiDaFile and Salva, each set alone on default options,
    // give their own message.
    EXPECT_EQ(ControllaOpzioniCalcolo(c), "");
    c.LeggiDaFile = 1;
    EXPECT_EQ(ControllaOpzioniCalcolo(c), "Selezionare il file di lettura delle impostazioni di calcolo.");
    // Resetting to the defaults leaves Salva as the only option set.
    c = cOpzioniCalcolo();
    c.Salva = 1;
    EXPECT_EQ(ControllaOpzioniCalcolo(c), "Selezionare il file di scrittura delle impostazioni di calcolo.");
}

TEST(LogicaOpzioni, ResSignatureIsABoundedField)
{
    vsprog::CartellaTemporanea tmp;
    const std::string firma = "MM_VORNASLIP_RES";
    struct Caso {
        std::string contenuto;
        bool valida;
    };
    // The signature passes when followed by NUL bytes or by the end of the file. It fails when it
    // is one byte short, when other bytes follow it, when the file is a long run of 'M', and when
    // the file is empty.
    const Caso casi[] = {
        {firma + std::string(4, '\0') + "dati", true},
        {firma + std::string(4, '\0'), true},
        {firma, true},                              // a file of the signature alone
        {"MM_VORNASLIP_RE", false},                 // short
        {firma + "XXXX", false},                    // no end within the field
        {std::string(5000, 'M'), false},            // nothing read past the field
        {"", false},
    };
    int i = 0;
    for (const Caso& c : casi) {
        const std::string f = tmp / ("f" + std::to_string(i) + ".res");
        std::ofstream(f, std::ios::binary) << c.contenuto;
        EXPECT_EQ(FirmaResValida(f, firma), c.valida) << i++;
    }
    // A file that does not exist is reported invalid, not treated as an error.
    EXPECT_FALSE(FirmaResValida(tmp / "manca.res", firma));
}

} // namespace
