// The data and result chapters of the report on small projects: point tables several points to
// a row, rows skipped or numbered by list index, stacked statistics, the failed-check marker,
// the totals of a sampling section and the records a chapter must not read.

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Testo.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace {

using vsrel::CartellaTemporanea;
using Riga = std::vector<std::string>;

// The project the chapters read: the start values, an empty profile and no materials.
struct Progetto : vsrel::ProgettoRelazione {
    // Empties the profile and the material list and sets the material count to zero, so each test
    // holds only the points and materials it adds itself.
    Progetto()
    {
        Profilo = cProfilo();
        Mat.clear();
        // Kept equal to the size of Mat; TrattiMaterialiEdElementi later sets both to 2 together.
        Des.NMateriali = 0;
    }
};

// The document written by one chapter (after the prologue).
std::string Capitolo(const std::function<void(RelazioneVORNASLIP&)>& scrivi)
{
    // The temporary folder lives until this function returns, and the file is read back before
    // then, so the path stays valid for LeggiFile.
    CartellaTemporanea tmp;
    const std::string p = tmp / "r.rtf";
    bool ok = false;
    RelazioneVORNASLIP r(ok, p, "VORNASLIP", false);
    EXPECT_TRUE(ok);
    scrivi(r);
    // The prologue opens the document with "{\rtf1" (see the Prologo test), and this brace closes
    // that group so the group check below can pass; it must be written before Chiudi ends the
    // file.
    r.Scrivi("}");
    EXPECT_TRUE(r.Chiudi());
    const std::string doc = vsrel::LeggiFile(p);
    // Every chapter's output goes through both vsrel checks, so every test here also checks the
    // bytes and the brace balance of what it wrote.
    vsrel::ControllaByte(doc);
    vsrel::ControllaGruppi(doc);
    return doc;
}

// The rows of one kind (0 heading, 1 units, 2 data) in document order, as cell texts.
std::vector<Riga> Righe(const std::string& doc, int tipo)
{
    std::vector<Riga> righe;
    // Table rows carry the paragraph style 18 + tipo; for example tipo 2 searches
    // "\intbl\adjustright{\s20". That is the "Corpo tabella" entry of the stylesheet, and s19 is
    // "Unità di misura tabella".
    const std::string inizio = "\\intbl\\adjustright{\\s" + std::to_string(18 + tipo);
    static const std::regex allineamento(R"(\\q[lcrj] )");
    // Restarting at p + 1 moves past this row's start, so each row is taken once and in document
    // order.
    for (size_t p = doc.find(inizio); p != std::string::npos; p = doc.find(inizio, p + 1)) {
        // A row ends at the first "}\row" after its start; if there is none, the length wraps to a
        // huge value and substr takes the rest of the document.
        const size_t fine = doc.find("}\\row", p);
        const std::string riga = doc.substr(p + inizio.size(), fine - p - inizio.size());
        Riga celle;
        size_t a = 0;
        // A cell is the text before each "\cell". The step a = b + 5 skips that five-character
        // word, and any text after the last "\cell" is dropped.
        for (size_t b = riga.find("\\cell", a); b != std::string::npos; b = riga.find("\\cell", a)) {
            const std::string pezzo = riga.substr(a, b - a);
            std::smatch m;
            // Only the text after the first alignment word is kept, so a cell "\qr 4.00" gives
            // "4.00"; a cell with no such word is kept whole, braces included.
            celle.push_back(std::regex_search(pezzo, m, allineamento) ? m.suffix().str() : pezzo);
            a = b + 5;
        }
        righe.push_back(celle);
    }
    return righe;
}

// Builds a polyline from the points in the given order, for the sampling sections and the 3D
// barriers below.
cPolilinea Linea(std::initializer_list<cPointR> punti)
{
    cPolilinea l;
    for (cPointR p : punti) l.Add(p);
    return l;
}

// Style 19 has the prefix "\f21\cf21\fs12" in PrefissiDegliStili, so a cell holding this text was
// written in the failed-check style.
const std::string kMarcatore = "\\f21\\cf21";  // start of the prefix of "Verifiche non soddisfatte"

TEST(CapitoliDati, TabelleDiPuntiPiuPuntiPerRiga)
{
    // Five profile points give two data rows of four points each, three cells a point (number, x,
    // y). Row 2 holds point 5 and nine blank cells. Seven 3D points take four cells each and three
    // to a row, so they give rows of 3, 3 and 1.
    struct Caso {
        const char* nome;
        int punti;
        std::function<void(int)> prepara;
        void (RelazioneVORNASLIP::*capitolo)();
        size_t righe;
        Riga ultima;
    } const casi[] = {
        {"5 punti del profilo", 5,
         [](int n) { for (int i = 0; i < n; ++i) Profilo.Punti.Add(cPointR(i, 10.0 - i)); },
         &RelazioneVORNASLIP::DatiProfilo2D, 2, {"5", "4.00", "6.00", " ", " ", " ", " ", " ", " ", " ", " ", " "}},
        {"4 punti del profilo", 4,
         [](int n) { for (int i = 0; i < n; ++i) Profilo.Punti.Add(cPointR(i, 10.0 - i)); },
         &RelazioneVORNASLIP::DatiProfilo2D, 1, {"1", "0.00", "10.00", "2", "1.00", "9.00", "3", "2.00", "8.00", "4", "3.00", "7.00"}},
        {"7 punti quotati", 7,
         [](int n) { for (int i = 0; i < n; ++i) Profilo3D.Punti.Add(cPoint3D(i, 2.0 * i, 0.5)); },
         &RelazioneVORNASLIP::DatiPianoQuotato, 3, {"7", "6.00", "12.00", "0.50", " ", " ", " ", " ", " ", " ", " ", " "}},
        {"nessun punto quotato", 0, [](int) {}, &RelazioneVORNASLIP::DatiPianoQuotato, 0, {}},
    };
    // Each case builds a fresh project, fills the points through prepara, then calls one chapter
    // through its member pointer.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto progetto;
        c.prepara(c.punti);
        const std::string doc = Capitolo([&](RelazioneVORNASLIP& r) { (r.*c.capitolo)(); });
        const auto righe = Righe(doc, 2);
        ASSERT_EQ(righe.size(), c.righe);
        // With no points the chapter writes neither data rows nor a heading, so the heading and
        // units checks apply only when rows exist.
        if (c.righe == 0) {
            EXPECT_TRUE(vsrel::Titoli(doc).empty()) << "no heading without points";
            continue;
        }
        EXPECT_EQ(righe.back(), c.ultima);
        // A chapter writes one units row however many data rows follow.
        EXPECT_EQ(Righe(doc, 1).size(), 1u);
    }
}

TEST(CapitoliDati, TrattiMaterialiEdElementi)
{
    Progetto progetto;
    // The name holds # and braces, so the cells show the CellaRtf escaping: "#2" becomes "\'232",
    // as in the "Roccia #2" case of the writer tests, and each brace gets a backslash.
    Mat = {cMateriale(), cMateriale()};
    Mat[1].Nome = "Detrito #2 {fine}";
    Des.NMateriali = 2;
    // Three points make two tracts, (0,0)-(10,-5) and (10,-5)-(20,-10). Profilo.Materiali gives
    // the second tract material 1, whose escaped name ends data row 4.
    for (int i = 0; i < 3; ++i) Profilo.Punti.Add(cPointR(10.0 * i, -5.0 * i));
    Profilo.Materiali = {0, 1};
    // The profile has no barriers, so DatiBarriere2D adds no title and only the two data chapters
    // are listed.
    const std::string doc = Capitolo([](RelazioneVORNASLIP& r) {
        r.DatiMateriali();
        r.DatiTratti2D();
        r.DatiBarriere2D();
    });
    EXPECT_EQ(vsrel::Titoli(doc), (std::vector<std::string>{"Descrizione materiali", "Caratteristiche tratti"}));
    const auto righe = Righe(doc, 2);
    // Two material rows and then two tract rows, in the order the chapters are called.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1], (Riga{"Detrito \\'232 \\{fine\\}", "0.40", "0.40", "0.85", "0.85", "35.00", "35.00"}));
    EXPECT_EQ(righe[3], (Riga{"2", "10.00", "-5.00", "20.00", "-10.00", "Detrito \\'232 \\{fine\\}"}));

    // Elements two to a row; an odd count leaves the second half of the last row blank.
    Des.TipoAnalisi = 1;
    Des.MeshGenerata = 1;
    opzrel.CaratteristicheModello = 1;
    // Four nodes at the corners of a 3 by 3 square; each element below uses three of them.
    for (cPoint3D p : {cPoint3D(0, 0, 0), cPoint3D(3, 0, 0), cPoint3D(0, 3, 0), cPoint3D(3, 3, 0)}) Profilo3D.Nodi.Add(p);
    // The expected cells match the mean of each element's node coordinates. Element 1 (nodes
    // 0,1,2) gives (1,1), element 2 (1,3,2) gives (2,2) and element 3 (0,1,3) gives (2,1).
    // Elements 1 and 2 fill row 1, and element 3 starts row 2.
    for (auto n : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{1, 3, 2}, std::array<int, 3>{0, 1, 3}}) {
        cElemento e;
        e.NVertici = 3;
        for (int k = 0; k < 3; ++k) e.Nodi[k] = n[static_cast<size_t>(k)];
        // Material 1 puts the escaped name after each element's coordinates.
        e.Materiale = 1;
        Profilo3D.Elementi.Add(e);
    }
    // Rows appear only when both the mesh flag and the model characteristics option are 1; either
    // one at 0 gives no rows.
    struct Caso {
        int mesh, opzione;
        size_t righe;
    } const casi[] = {{1, 1, 2}, {0, 1, 0}, {1, 0, 0}};
    for (const Caso& c : casi) {
        Des.MeshGenerata = c.mesh;
        opzrel.CaratteristicheModello = c.opzione;
        const auto el = Righe(Capitolo([](RelazioneVORNASLIP& r) { r.DatiElementi(); }), 2);
        ASSERT_EQ(el.size(), c.righe);
        if (c.righe == 0) continue;
        EXPECT_EQ(el[0], (Riga{"1", "1.00", "1.00", "Detrito \\'232 \\{fine\\}", "2", "2.00", "2.00",
                               "Detrito \\'232 \\{fine\\}"}));
        EXPECT_EQ(el[1], (Riga{"3", "2.00", "1.00", "Detrito \\'232 \\{fine\\}", " ", " ", " ", " "}));
    }
}

TEST(CapitoliDati, PosizioniAttiveNumerateDallaLista)
{
    Progetto progetto;
    // The second position is inactive. Rows are numbered by list index plus one, so the two rows
    // read 1 and 3, not 1 and 2.
    for (int attiva : {1, 0, 1}) {
        cPosizione p(cPoint3D(1, 2, 3));
        p.Attiva = attiva;
        gPosMassi.Add(p);
    }
    // The third position becomes a polygon; its fourth cell is expected to match the second corner
    // (4,5) with z 0.
    gPosMassi[2].Tipo = 1;
    gPosMassi[2].Area = cPoligono(cPointR(0, 0), cPointR(4, 5));
    const auto righe = Righe(Capitolo([](RelazioneVORNASLIP& r) { r.DatiPosizioneMasso(); }), 2);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0][0], "1");
    EXPECT_EQ(righe[0][1], "Maglia");
    // A Tipo left at its default shows as "Maglia" with the position's point.
    EXPECT_EQ(righe[0][2], "1.00; 2.00; 3.00");
    EXPECT_EQ(righe[1][0], "3");
    EXPECT_EQ(righe[1][1], "Poligono");
    EXPECT_EQ(righe[1][3], "4.00; 5.00; 0.00");

    // With every position inactive the heading row is still written, but no data rows are.
    for (auto& p : gPosMassi.Pos) p.Attiva = 0;
    const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.DatiPosizioneMasso(); });
    EXPECT_TRUE(Righe(doc, 2).empty());
    EXPECT_EQ(Righe(doc, 0).size(), 1u);
}

TEST(CapitoliDati, OpzioniENormativa)
{
    Progetto progetto;
    struct Caso {
        int tipo, varPos, varKn, sel;
        bool parametri;
        std::vector<const char*> presenti, assenti;
    } const casi[] = {
        {0, 1, 1, 0, false, {"{\\b deterministica}", "SEL\\tab NO"}, {"Parametri variabili", "posizione iniziale"}},
        {1, 0, 0, 1, true, {"{\\b probabilistica}", "SEL\\tab SI"}, {"posizione iniziale", "(Kn)"}},
        {1, 1, 1, 0, true, {"\\par\\tab posizione iniziale", "\\par\\tab coeff. restituzione normale (Kn)"}, {}},
    };
    for (const Caso& c : casi) {
        OpzAna.TipoAnalisi = c.tipo;
        OpzAna.VarPosizione = c.varPos;
        OpzAna.VarKn = c.varKn;
        // The other three variation flags stay 0, so only position and Kn can be listed.
        OpzAna.VarVelocita = OpzAna.VarKt = OpzAna.VarPhi = 0;
        OpzAna.VerificaSEL = c.sel;
        const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.OpzioniAnalisi(); });
        // The "Parametri variabili" heading follows TipoAnalisi alone. Case 2 prints it with no
        // parameter varying, and case 1 leaves it out although two parameters vary.
        EXPECT_EQ(doc.find("\\par Parametri variabili:") != std::string::npos, c.parametri);
        for (const char* t : c.presenti) EXPECT_NE(doc.find(t), std::string::npos) << t;
        for (const char* t : c.assenti) EXPECT_EQ(doc.find(t), std::string::npos) << t;
    }
    Norma.Tipo = 0;
    // The value set here shows up in data row 8 (index 7).
    Norma.gE[0] = 1.25;
    const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.Normativa(); });
    EXPECT_NE(doc.find("UNI 11211-4/2012 - NTC 2008\\par \\par "), std::string::npos);
    const auto righe = Righe(doc, 2);
    // The standard's table has ten data rows and no units row.
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[2][2], "1.10") << "height factors listed under the 2012 standard too";
    EXPECT_EQ(righe[7][2], "1.25");
    EXPECT_EQ(righe[8], (Riga{"Franco superiore minimo", "f{\\sub min}", "0.50", " ", "[m]"}));
    EXPECT_EQ(righe[9], (Riga{"Frattile", "F", "95.00", "--", "--"}));
    EXPECT_TRUE(Righe(doc, 1).empty());
}

TEST(CapitoliRisultati, MarcatoreDelleVerificheBarriere2D)
{
    Progetto progetto;
    // Every barrier is compared with HdMEL = HdSEL = 1.0, and the expected marks follow Altezza <
    // 1.0. 0.9996 prints as "1.000" yet is marked, so the mark uses the unrounded height, not the
    // printed text.
    struct Caso {
        double altezza;
        const char* testo;
        bool marcato;
    } const casi[] = {{0.999, "0.999", true}, {1.0, "1.000", false}, {0.9996, "1.000", true}, {2.5, "2.500", false}};
    for (const Caso& c : casi) {
        cBarriera b;
        b.Altezza = c.altezza;
        Profilo.AddBarriera(b);
    }
    // One result slot per barrier, in the order the barriers were added.
    RisBarriere.Resize(Profilo.NBarriere());
    for (int i = 0; i < RisBarriere.count; ++i) {
        RisBarriere[i].Tratto.HdMEL = 1.0;
        RisBarriere[i].Tratto.HdSEL = 1.0;
    }
    // With VerificaSEL on, a second table follows the first, so the row count goes from 4 to 8,
    // and i % 4 maps each row back to its barrier.
    for (int sel : {0, 1}) {
        OpzAna.VerificaSEL = sel;
        const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiBarriere2D(); });
        const auto righe = Righe(doc, 2);
        ASSERT_EQ(righe.size(), 4u * (1 + sel));
        EXPECT_EQ(Righe(doc, 0).size(), 1u + sel) << "one table per level";
        for (size_t i = 0; i < righe.size(); ++i) {
            const Caso& c = casi[i % 4];
            SCOPED_TRACE(c.altezza);
            // Cell 8 ends with a space, the height to three decimals and a brace, for example "
            // 2.500}".
            const std::string& fsh = righe[i][7];
            const std::string numero = std::string(" ") + c.testo + "}";
            ASSERT_GE(fsh.size(), numero.size());
            EXPECT_EQ(fsh.substr(fsh.size() - numero.size()), numero);
            EXPECT_EQ(fsh.find(kMarcatore) != std::string::npos, c.marcato);
            // No design energy: the resistance factor is 100, not marked.
            EXPECT_EQ(righe[i][4], "{ 100.000}");
        }
    }
    // With no barriers the chapter writes no title at all.
    Profilo.Barriere.clear();
    EXPECT_TRUE(vsrel::Titoli(Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiBarriere2D(); })).empty());
}

TEST(CapitoliRisultati, StatisticheImpilateDegliElementi)
{
    Progetto progetto;
    Des.TipoAnalisi = 1;
    for (cPoint3D p : {cPoint3D(0, 0, 0), cPoint3D(3, 0, 0), cPoint3D(0, 3, 0)}) Profilo3D.Nodi.Add(p);
    // Three triangles on the same three nodes; only the crossing results set below tell them
    // apart.
    for (int i = 0; i < 3; ++i) {
        cElemento e;
        e.NVertici = 3;
        e.Nodi[1] = 1;
        e.Nodi[2] = 2;
        Profilo3D.Elementi.Add(e);
    }
    // Only element 2 (index 1) has crossings: 4 blocks, Hmax 1.5, Etmax 80, HdMEL 2, HdSEL 3.
    RisCM.RisEle.resize(3);
    RisCM.RisEle[1].NMassi = 4;
    RisCM.RisEle[1].Hmax = 1.5;
    RisCM.RisEle[1].Etmax = 80;
    RisCM.RisEle[1].HdMEL = 2;
    RisCM.RisEle[1].HdSEL = 3;
    // RigheAttive 0 lists all three elements; 1 lists only elements with crossings, here element
    // 2. The cells stack one line per level: "1.50\par 2.00" is Hmax over HdMEL. Et has no MEL
    // line, so it reads "80.00\par ". With ProgettoSEL on but VerificaSEL off the cells stay
    // blank; with both on they show MEL over SEL.
    struct Caso {
        const char* nome;
        int attivi, massimi, mel, sel, verificaSEL;
        std::vector<std::string> numeri;
        Riga celle;  // H, V, Ec, Et, Valore of element 2
    } const casi[] = {
        {"niente richiesto", 0, 0, 0, 0, 0, {"1", "2", "3"}, {" ", " ", " ", " ", " "}},
        {"massimi e MEL", 1, 1, 1, 0, 0, {"2"},
         {"1.50\\par 2.00", "0.00\\par 0.00", "0.00\\par 0.00", "80.00\\par ", "MAX\\par MEL"}},
        {"SEL senza verifica SEL", 1, 0, 0, 1, 0, {"2"}, {" ", " ", " ", " ", " "}},
        {"SEL con verifica SEL", 1, 0, 1, 1, 1, {"2"}, {"2.00\\par 3.00", "0.00\\par 0.00", "0.00\\par 0.00", " ", "MEL\\par SEL"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        opzrel.RigheAttive = c.attivi;
        opzrel.Massimi = c.massimi;
        opzrel.ProgettoMEL = c.mel;
        opzrel.ProgettoSEL = c.sel;
        OpzAna.VerificaSEL = c.verificaSEL;
        const auto righe = Righe(Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiElementi(); }), 2);
        std::vector<std::string> numeri;
        for (const Riga& r : righe) numeri.push_back(r[0]);
        EXPECT_EQ(numeri, c.numeri);
        for (const Riga& r : righe) {
            if (r[0] != "2") continue;
            // The crossing count of element 2 appears in cell 4 in every case.
            EXPECT_EQ(r[3], "4");
            EXPECT_EQ(Riga(r.begin() + 4, r.end()), c.celle);
        }
    }
    // "Attivi" with no crossing: the heading and unit rows only.
    RisCM.RisEle[1].NMassi = 0;
    opzrel.RigheAttive = 1;
    const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiElementi(); });
    // RigheAttive is on and no element is crossed, so there are no data rows, but one units row is
    // still written.
    EXPECT_TRUE(Righe(doc, 2).empty());
    EXPECT_EQ(Righe(doc, 1).size(), 1u);
}

TEST(CapitoliRisultati, SezioniDiCampionaturaConTotali)
{
    Progetto progetto;
    Des.TipoAnalisi = 1;
    opzrel.Massimi = 1;
    opzrel.ProgettoMEL = opzrel.ProgettoSEL = 0;
    // There are 200 trajectories and one has Esito 5, which gives the 199 under every count, as in
    // 12/199 and 20/199.
    for (int i = 0; i < 200; ++i) RisCM.Traiettorie.emplace_back();
    RisCM.Traiettorie[0].Esito = 5;  // not computed
    // Three points make two tracts. Valori[0] fills row 1 (12 blocks, V 7.25), and Valori[2]
    // supplies the Totale row (20 blocks, H 1.50).
    cSezCampionatura s(Linea({cPointR(0, 0), cPointR(10, 0), cPointR(10, 5)}));
    s.Valori.resize(3);
    s.Valori[0].Nm = 12;
    s.Valori[0].Vmax = 7.25;
    s.Valori[2].Nm = 20;
    s.Valori[2].Hmax = 1.5;
    SezCamp.Sezioni.push_back(s);
    // The second section has no Valori: it gets no rows, but its "Sezione" line still appears.
    cSezCampionatura senzaValori(Linea({cPointR(0, 0), cPointR(1, 1)}));
    SezCamp.Sezioni.push_back(senzaValori);
    const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiSezioniCampionatura(); });
    const auto righe = Righe(doc, 2);
    ASSERT_EQ(righe.size(), 3u) << "two tracts and the totals; the section without records has none";
    EXPECT_EQ(righe[0], (Riga{"1", "0.00; 0.00", "10.00; 0.00", "12/199", "0.00", "7.25", "0.00", "0.00", "MAX"}));
    EXPECT_EQ(righe[2], (Riga{"{\\b Totale", "20/199", "1.50", "0.00", "0.00", "0.00", "MAX}"}));
    EXPECT_EQ(Righe(doc, 0).size(), 2u);
    EXPECT_NE(doc.find("\\par Sezione n\xB0 2\\par "), std::string::npos);

    // With the sections option off the chapter writes no title.
    opzrel.RisultatiSezioni = 0;
    EXPECT_TRUE(vsrel::Titoli(Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiSezioniCampionatura(); })).empty());
}

TEST(CapitoliRisultati, Barriere3DCampateGovernantiESenzaCampate)
{
    Progetto progetto;
    Des.TipoAnalisi = 1;
    // Two spans, (0,0)-(5,0) and (5,0)-(10,0). The per-span vectors give span 1 height 3 and
    // resistance 100, and span 2 height 1 and resistance 5000.
    cBarriera3D b(Linea({cPointR(0, 0), cPointR(5, 0), cPointR(10, 0)}));
    b.Nome = "Rete {A}";
    b.Altezza = {3.0, 1.0};
    b.Rmel = {100.0, 5000.0};
    b.Rsel = {100.0, 5000.0};
    b.Inclinazione = {0.0, 0.0};
    b.Kr = {0.1, 0.1};
    Profilo3D.Barriere.Add(b);
    // A barrier with no points: its summary row is all dashes and it has no span rows.
    cBarriera3D vuota;
    vuota.Nome = "Vuota";
    Profilo3D.Barriere.Add(vuota);
    // Both barriers have results, but only the first has span results.
    RisBarriere3D.Resize(2);
    RisBarriere3D[0].Tratti.Resize(2);
    // Span 1 governs the resistance (a fast block), span 2 the height.
    RisBarriere3D[0].Tratti[0].VdMEL = 20.0;
    RisBarriere3D[0].Tratti[0].HdMEL = 1.0;
    RisBarriere3D[0].Tratti[1].VdMEL = 1.0;
    RisBarriere3D[0].Tratti[1].HdMEL = 2.0;
    gPosMassi.Add(cPosizione(cPoint3D(0, 0, 0)));
    for (int sel : {0, 1}) {
        OpzAna.VerificaSEL = sel;
        const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiBarriere3D(); });
        const auto righe = Righe(doc, 2);
        // Each level has two summary rows and the two span rows of barrier 1, and nothing for the
        // empty barrier; SEL doubles the count.
        ASSERT_EQ(righe.size(), (2u + 2u) * (1 + sel)) << "summary of two barriers, two spans, none";
        EXPECT_EQ(righe[0][5], "2.00") << "Hd of the span governing the height";
        EXPECT_EQ(righe[0][6], "1.00") << "H of that span";
        EXPECT_NE(righe[0][7].find(kMarcatore), std::string::npos);
        // Eb is span 1's resistance 100 divided by gE[0], whatever the standard holds when the
        // test runs.
        EXPECT_EQ(righe[0][3], FormatC("%.2f", 100.0 / Norma.gE[0])) << "Eb of the span governing the resistance";
        EXPECT_EQ(righe[1], (Riga{"2", "--", "--", "--", "--", "--", "--", "--"}));
        EXPECT_EQ(righe[3][7].find(kMarcatore) != std::string::npos, true);
        // Span 1 is 3.0 high against Hd 1.0 and is not marked. Span 2 is 1.0 high against Hd 2.0
        // and is marked, in its row and in the summary.
        EXPECT_EQ(righe[2][7], "{ 3.000}");
        const auto titoli = vsrel::Titoli(doc);
        EXPECT_NE(std::find(titoli.begin(), titoli.end(), "Barriera n\xB0 1 - Rete \\{A\\}"), titoli.end());
        EXPECT_EQ(std::count(titoli.begin(), titoli.end(), "Verifica SEL"), sel);
    }
}

TEST(CapitoliRisultati, TraiettorieScelteDallaLista)
{
    Progetto progetto;
    // Three identical trajectories of one parabola each; the third gets Esito 5, which leaves 2
    // analysed.
    for (int i = 0; i < 3; ++i) {
        cTraiettoria t;
        cParabola p;
        p.P0 = cPointR(0, 10);
        p.P1 = cPointR(3, 6);
        p.t1 = 1.5;
        // -4.126 prints as -4.13 in the expected row.
        p.V1 = cPointR(2, -4.126);
        t.AddParabola(p);
        t.Tempo = 1.5;
        t.Xmax = 3;
        RisCM.Traiettorie.push_back(t);
    }
    RisCM.Traiettorie[2].Esito = 5;
    vsrel::SorgenteFinta sorgente;
    // The list holds one flag per trajectory by index. {1,0,1,1,1} picks trajectories 1 and 3, and
    // the flags past the third trajectory are ignored. The trajectory with Esito 5 is still
    // written when chosen. An empty list writes no blocks but makes one figure request, and
    // TipoDisegnoTraiettorie 1 with two choices makes two requests.
    struct Caso {
        const char* nome;
        std::vector<int> lista;
        int tipoDisegno;
        std::vector<std::string> blocchi;
        size_t figure;
    } const casi[] = {
        {"lista vuota", {}, 0, {}, 1},
        {"lista piu lunga delle traiettorie", {1, 0, 1, 1, 1}, 0, {"1", "3"}, 1},
        {"disegni delle scelte", {0, 1, 1}, 1, {"2", "3"}, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The list and the recorded requests are cleared each case, so the counts belong to this
        // case's call alone.
        opzrel.Disegni.Delete();
        for (int v : c.lista) opzrel.Disegni.Add(v);
        opzrel.TipoDisegnoTraiettorie = c.tipoDisegno;
        sorgente.richieste.clear();
        const std::string doc = Capitolo([](RelazioneVORNASLIP& r) { r.RisultatiTraiettorie(); });
        std::vector<std::string> blocchi;
        static const std::regex blocco(R"(\{\\ul Traiettoria n\xB0 (\d+)\})");
        for (std::sregex_iterator it(doc.begin(), doc.end(), blocco), fine; it != fine; ++it) blocchi.push_back((*it)[1]);
        EXPECT_EQ(blocchi, c.blocchi);
        EXPECT_EQ(sorgente.richieste.size(), c.figure);
        // The analysed count leaves out the Esito 5 trajectory, whichever ones are chosen.
        EXPECT_NE(doc.find("\\par N\xB0 traiettorie analizzate\\tab\\tab 2"), std::string::npos);
        // Every chosen trajectory has the same parabola, so every data row must read the same.
        for (const Riga& r : Righe(doc, 2))
            EXPECT_EQ(r, (Riga{"1", "0.00; 10.00", "3.00; 6.00", "0.00; 0.00", "2.00; -4.13", "0.00", "1.50"}));
    }
}

} // namespace

namespace {

TEST(CapitoliRisultati, FigureDeiCapitoli)
{
    Progetto progetto;
    vsrel::SorgenteFinta sorgente;
    Des.TipoAnalisi = 1;
    // One 2D section result, with every statistic vector holding a single 1.0.
    RisCM.RisSez.N = 1;
    for (auto* v : {&RisCM.RisSez.X, &RisCM.RisSez.Nm, &RisCM.RisSez.Hmax, &RisCM.RisSez.Vmax, &RisCM.RisSez.Ecmax,
                    &RisCM.RisSez.Etmax, &RisCM.RisSez.HdMEL, &RisCM.RisSez.VdMEL, &RisCM.RisSez.EcdMEL,
                    &RisCM.RisSez.HdSEL, &RisCM.RisSez.VdSEL, &RisCM.RisSez.EcdSEL})
        v->assign(1, 1.0);
    // A single sampling section gives that chapter something to list and draw.
    SezCamp.Sezioni.emplace_back(Linea({cPointR(0, 0), cPointR(1, 0)}));
    using Vista = std::array<int, 3>;  // view, map kind, statistic
    struct Caso {
        const char* nome;
        void (RelazioneVORNASLIP::*capitolo)();
        int stampa, disegno, sezioni;
        std::vector<Vista> viste;
    } const casi[] = {
        {"elementi MAX e MEL", &RelazioneVORNASLIP::RisultatiElementi, 1, 1, 1,
         {{3, 0, 0}, {5, 0, 0}, {2, 0, 0}, {4, 0, 0}, {3, 0, 3}, {5, 0, 3}, {2, 0, 3}, {6, 0, 3}, {7, 0, 3}}},
        {"elementi senza il disegno", &RelazioneVORNASLIP::RisultatiElementi, 1, 0, 1, {}},
        {"sezioni di campionatura", &RelazioneVORNASLIP::RisultatiSezioniCampionatura, 1, 1, 1,
         {{3, 1, 0}, {5, 1, 0}, {2, 1, 0}, {4, 1, 0}, {3, 1, 3}, {5, 1, 3}, {2, 1, 3}, {6, 1, 3}}},
        {"sezioni 2D", &RelazioneVORNASLIP::RisultatiSezioni2D, 1, 0, 1,
         {{3, -1, 3}, {5, -1, 3}, {2, -1, 3}, {4, -1, 3}, {7, 0, 3}}},
        {"sezioni 2D senza stampa", &RelazioneVORNASLIP::RisultatiSezioni2D, 0, 1, 1, {}},
        {"sezioni 2D senza il capitolo", &RelazioneVORNASLIP::RisultatiSezioni2D, 1, 1, 0, {}},
    };
    // MAX and MEL are on and SEL is off. The expected views come as a group with statistic 0 and
    // then a group with statistic 3.
    opzrel.Massimi = 1;
    opzrel.ProgettoMEL = 1;
    opzrel.ProgettoSEL = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        opzrel.StampaDisegni = c.stampa;
        opzrel.DisegnoElementi = opzrel.DisegnoSezioni = c.disegno;
        opzrel.RisultatiSezioni = c.sezioni;
        sorgente.richieste.clear();
        const std::string doc = Capitolo([&](RelazioneVORNASLIP& r) { (r.*c.capitolo)(); });
        std::vector<Vista> viste;
        for (const auto& q : sorgente.richieste) {
            // Every figure these chapters request carries trajectory -1.
            EXPECT_EQ(q.traiettoria, -1);
            viste.push_back({q.vista, q.mappa, q.statistica});
        }
        EXPECT_EQ(viste, c.viste);
        // Without the sections option RisultatiSezioni2D writes no title.
        if (c.sezioni == 0) {
            EXPECT_TRUE(vsrel::Titoli(doc).empty());
        }
    }
}

} // namespace
