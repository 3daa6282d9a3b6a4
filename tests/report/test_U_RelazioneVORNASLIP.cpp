// The report document: the chapter order for 2D and 3D projects with and without results, the
// general data and declarations with user text escaped, the theory formulas, the figures.

#include "report/U_RelazioneVORNASLIP.h"
#include "platform/U_Testo.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using vsrel::CartellaTemporanea;
using vsrel::LeggiFile;
using vsrel::ProgettoRelazione;
using vsrel::SorgenteFinta;
using Titoli = std::vector<std::string>;

// Writes the report of the current project and returns the file's bytes, checked.
std::string Scrivi()
{
    // The report goes into a "_relazione" subfolder of a temporary folder, and its bytes are read
    // back while that folder object is still in scope.
    CartellaTemporanea tmp;
    const std::string p = tmp / "_relazione/relazione.rtf";
    bool ok = false;
    // The constructor reports through ok, and Errore gives the reason when it or Execute fails.
    // The name passed here is the one the general data quote after "Software".
    RelazioneVORNASLIP r(ok, p, "VORNASLIP", false);
    EXPECT_TRUE(ok) << r.Errore();
    EXPECT_TRUE(r.Execute()) << r.Errore();
    const std::string doc = LeggiFile(p);
    // Every document is first checked by the shared helpers before a test looks at its text.
    vsrel::ControllaByte(doc);
    vsrel::ControllaGruppi(doc);
    return doc;
}

size_t Conta(const std::string& s, const std::string& parte)
{
    size_t n = 0;
    // The search resumes one byte after each hit, so overlapping matches count: "aa" occurs twice
    // in "aaa".
    for (size_t p = s.find(parte); p != std::string::npos; p = s.find(parte, p + 1)) ++n;
    return n;
}

const char* const kDichiarazioni = "Dichiarazioni secondo N.T.C. 2008/2018 (punto 10.2)";

// The ints drive Des and the opzrel switches. Without an executed analysis, Risultati and the
// declarations are missing even when switched on. The methods switch alone brings the four theory
// headings, and type 1 changes "bidimensionale" to "tridimensionale". With every switch off the
// document has no chapter.
TEST(RelazioneVORNASLIP, OrdineDeiCapitoli)
{
    struct Caso {
        const char* nome;
        int tipo, analisi, generali, metodi, input, risultati, dichiarazioni;
        Titoli titoli;
    } const casi[] = {
        {"2D analizzato", 0, 1, 1, 1, 1, 1, 1,
         {"Richiami teorici", "Analisi bidimensionale", "Modello di calcolo", "Equazioni", "Dati", "Risultati",
          kDichiarazioni}},
        {"3D analizzato", 1, 1, 1, 1, 1, 1, 1,
         {"Richiami teorici", "Analisi tridimensionale", "Modello di calcolo", "Equazioni", "Dati", "Risultati",
          kDichiarazioni}},
        {"senza analisi", 0, 0, 1, 1, 1, 1, 1,
         {"Richiami teorici", "Analisi bidimensionale", "Modello di calcolo", "Equazioni", "Dati"}},
        {"nessun risultato scelto", 1, 1, 1, 0, 1, 0, 1, {"Dati", kDichiarazioni}},
        {"senza dichiarazioni", 0, 1, 0, 0, 0, 1, 0, {"Risultati"}},
        {"nulla", 0, 1, 0, 0, 0, 0, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoRelazione progetto;
        Des.TipoAnalisi = c.tipo;
        Des.AnalisiEseguita = c.analisi;
        opzrel.DatiGenerali = c.generali;
        opzrel.MetodiAnalisi = c.metodi;
        opzrel.DatiInput = c.input;
        // One value switches all three result parts together.
        opzrel.RisultatiTraiettorie = opzrel.RisultatiElementi = opzrel.RisultatiSezioni = c.risultati;
        opzrel.Dichiarazioni = c.dichiarazioni;
        const std::string doc = Scrivi();
        // The chapter order: the level-0 headings and the theory's sections.
        const Titoli tutti = vsrel::Titoli(doc);
        Titoli principali;
        // Any title beginning "Analisi " counts, so the 2D and 3D headings are both caught; every
        // other heading is ignored here.
        for (const std::string& t : tutti)
            if (t == "Dati" || t == "Risultati" || t == kDichiarazioni || t.rfind("Analisi ", 0) == 0 ||
                t == "Richiami teorici" || t == "Modello di calcolo" || t == "Equazioni")
                principali.push_back(t);
        EXPECT_EQ(principali, c.titoli);
        // The general data block appears once exactly when DatiGenerali is on, and not at all
        // otherwise.
        EXPECT_EQ(Conta(doc, "\\par Progetto:\\tab "), static_cast<size_t>(c.generali));
        // The table of contents closes the document, with one entry per heading.
        const std::string fine = "\\par }\\par }}\\par}";
        ASSERT_GE(doc.size(), fine.size());
        EXPECT_EQ(doc.substr(doc.size() - fine.size()), fine);
        // The contents hold one hyperlink for each heading found in the document.
        EXPECT_EQ(Conta(doc, "HYPERLINK"), tutti.size());
        // Each chapter starts with a page break followed by a group in style \s2, and exactly one
        // more break comes before the contents.
        EXPECT_EQ(Conta(doc, "\\page "), Conta(doc, "\\page {\\s2") + 1) << "a new page per chapter and the contents";
    }
}

TEST(RelazioneVORNASLIP, DatiGeneraliEDichiarazioniConTestoUtente)
{
    ProgettoRelazione progetto;
    Des.AnalisiEseguita = 1;
    Gen.Progetto = "Vall{e} \\ d'Aosta";
    Gen.Ditta = "Rocce & Reti";
    Gen.Comune = "Citt\u00e0";
    Gen.Progettista = "Niccol\u00f2 {Perch\u00e9}";
    Gen.DirettoreLavori = "";
    Gen.Impresa = "Impresa \u2264 1";
    const std::string doc = Scrivi();
    EXPECT_NE(doc.find("{\\tql\\tx1134 \\par Progetto:\\tab Vall\\{e\\} \\\\ d'Aosta\\par Ditta:\\tab Rocce & Reti"
                       "\\par Comune:\\tab Citt\xE0\\par Progettista:\\tab Niccol\xF2 \\{Perch\xE9\\}"
                       "\\par Direttore dei Lavori:\\tab \\par Impresa:\\tab Impresa \\u8804? 1\\par\\par }\\par "),
              std::string::npos);
    // The designer's name is repeated, escaped the same way, in the declaration text and under the
    // signature.
    EXPECT_NE(doc.find("\\par Il sottoscritto Niccol\xF2 \\{Perch\xE9\\}, in qualit\xE0 di calcolatore"), std::string::npos);
    EXPECT_NE(doc.find("{\\tqc\\tx6804 \\par\\tab Il progettista\\par\\tab ( Niccol\xF2 \\{Perch\xE9\\} )\\par"),
              std::string::npos);
    EXPECT_NE(doc.find("{\\tql\\tx1701 \\par Software\\tab VORNASLIP"), std::string::npos);

    // An empty designer leaves the places empty.
    Gen.Progettista.clear();
    const std::string vuoto = Scrivi();
    EXPECT_NE(vuoto.find("\\par Il sottoscritto , in qualit\xE0"), std::string::npos);
    EXPECT_NE(vuoto.find("\\par\\tab (  )\\par"), std::string::npos);
}

TEST(RelazioneVORNASLIP, FormuleDellaTeoria)
{
    ProgettoRelazione progetto;
    const std::string doc = Scrivi();
    const std::string parabola =
        " y = -0.5 g (x-x{\\sub p}){\\super 2} / v{\\sub 1x}{\\super 2} + v{\\sub 1y}/v{\\sub 1x} (x-x{\\sub p}) + y{\\sub p}";
    // The trajectory parabola is written twice, and no form with t in its place appears.
    EXPECT_EQ(Conta(doc, parabola), 2u);
    EXPECT_EQ(Conta(doc, " t = -0.5 g"), 0u);
    EXPECT_NE(doc.find("{\\qc\\par\\keep" + parabola + "\\par y = mx - mx{\\sub i} + y{\\sub i}\\par}"), std::string::npos);
    EXPECT_NE(doc.find("{\\qc\\par\\keep v{\\sub 0n} = -v{\\sub 0x} sin{\\f1\\u945 a} + v{\\sub 0y} cos{\\f1\\u945 a}"
                       "\\par v{\\sub 0t} = v{\\sub 0x} cos{\\f1\\u945 a} + v{\\sub 0y} sin{\\f1\\u945 a}\\par}"),
              std::string::npos);
    EXPECT_NE(doc.find("{\\qc\\par\\keep v{\\sub 1x} = k{\\sub n} v{\\sub 0n} sin{\\f1\\u945 a} + k{\\sub t} v{\\sub 0t} cos{\\f1\\u945 a}"
                       "\\par v{\\sub 1y} = -k{\\sub n} v{\\sub 0n} cos{\\f1\\u945 a} + k{\\sub t} v{\\sub 0t} sin{\\f1\\u945 a}\\par}"),
              std::string::npos);
    EXPECT_NE(doc.find("{\\qc\\par\\keep k{\\sub t} = v{\\sub t0} / v{\\sub ti}\\par  k{\\sub n} = v{\\sub n0} / v{\\sub ni}\\par}"),
              std::string::npos);
    // The coefficient is stated as the formula has it: after the impact over before it.
    EXPECT_NE(doc.find("il rapporto fra la velocit\xE0 immediatamente dopo l\\'92impatto (Vo) e la velocit\xE0 al momento "
                       "dell\\'92impatto (Vi)."),
              std::string::npos);
    EXPECT_NE(doc.find("dall\\'92angolo di attrito massoversante ({\\f1\\u966 f})"), std::string::npos);
    EXPECT_NE(doc.find("{\\qc\\par\\keep Ec = 0.5 m v{\\super 2}\\par Et = h + 0.5* v{\\super 2} / g\\par}"),
              std::string::npos);
}

TEST(RelazioneVORNASLIP, FigureDallaFinestraDeiRisultati)
{
    ProgettoRelazione progetto;
    // No window: no figure.
    std::string doc = Scrivi();
    EXPECT_EQ(doc.find("Fig. "), std::string::npos);

    SorgenteFinta finestra;
    doc = Scrivi();
    // The window's JPEG is embedded as hex between CRLFs, scaled to 76 percent, under the caption
    // "Fig. 1 - Geometria".
    EXPECT_NE(doc.find("{\\qc\\par\\keep{\\pict\\picscalex76\\picscaley76\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
                       "\\picw850\\pich425\\jpegblip\r\nFFD8FF\r\n}\\par Fig. 1 - Geometria\\par \\par}"),
              std::string::npos);
    // The geometry figure makes one request: view 0, trajectory -1, map 0, statistic 3.
    ASSERT_EQ(finestra.richieste.size(), 1u);
    EXPECT_EQ(finestra.richieste[0].vista, 0);
    EXPECT_EQ(finestra.richieste[0].traiettoria, -1);
    EXPECT_EQ(finestra.richieste[0].mappa, 0);
    EXPECT_EQ(finestra.richieste[0].statistica, 3);
    // The window gets its own values back.
    EXPECT_EQ(finestra.vista, 5);
    EXPECT_EQ(finestra.traiettoria, 2);
    EXPECT_EQ(finestra.mappa, 1);
    EXPECT_EQ(finestra.statistica, 4);

    // Figures are numbered across the document; a drawing the window cannot give is skipped.
    {
        CartellaTemporanea tmp;
        bool ok = false;
        RelazioneVORNASLIP r(ok, tmp / "r.rtf", "V", true);
        ASSERT_TRUE(ok);
        r.ImpostaDisegno(0, "Geometry", -1, 0, 3);
        finestra.riesce = false;
        r.ImpostaDisegno(2, "Energia", -1, 0, 3);
        finestra.riesce = true;
        r.ImpostaDisegno(3, "Altezze", 4, 1, 0);
        EXPECT_EQ(r.NFigure, 2);
        EXPECT_TRUE(r.Execute());
        doc = LeggiFile(tmp / "r.rtf");
        EXPECT_NE(doc.find("Fig. 1 - Geometry\\par "), std::string::npos);
        EXPECT_NE(doc.find("Fig. 2 - Altezze\\par "), std::string::npos);
        EXPECT_NE(doc.find("Fig. 3 - Geometry\\par "), std::string::npos);
        EXPECT_EQ(doc.find("Energia"), std::string::npos);
        // With the last constructor argument true the header text reads "Calculation report".
        EXPECT_NE(doc.find("\tCalculation report\t"), std::string::npos);
    }

    // Drawings switched off: none.
    opzrel.StampaDisegni = 0;
    EXPECT_EQ(Scrivi().find("Fig. "), std::string::npos);
    opzrel.StampaDisegni = 1;
    opzrel.DisegnoGeometria = 0;
    EXPECT_EQ(Scrivi().find("Fig. "), std::string::npos);
}

TEST(RelazioneVORNASLIP, LeggiStringa2)
{
    // The stream holds a CRLF line, an empty LF line and a last line without a newline. With 1 the
    // spaces are dropped ("a b c" gives "abc"); each line end is stripped; the empty line still
    // returns true; false comes only once the data are exhausted.
    FILE* f = std::tmpfile();
    std::fputs("a b c\r\n\nultima riga", f);
    std::rewind(f);
    std::string s;
    ASSERT_TRUE(LeggiStringa2(f, 1, s));
    EXPECT_EQ(s, "abc");
    ASSERT_TRUE(LeggiStringa2(f, 0, s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(LeggiStringa2(f, 0, s));
    EXPECT_EQ(s, "ultima riga");
    EXPECT_FALSE(LeggiStringa2(f, 0, s));
    std::fclose(f);
}

} // namespace
