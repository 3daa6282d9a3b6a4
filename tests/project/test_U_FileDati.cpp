/*
 * Tests the project data file end to end: checking, reading, saving, round trips and refusals.
 * Projects are built in the shared global state, either by CreaProgetto2D or by the 3D builder
 * here, or files are crafted byte by byte with FileDatato for each version date. They are saved,
 * read back and compared byte for byte. ProgettoInMemoria turns the in-memory project into bytes,
 * so a test can show that a refused read or failed save changed nothing. Each test clears globals
 * with AzzeraTutto before building, and points StatFile.Cartella at a temporary folder before
 * SaveData or ReadData.
 */
#include "project/U_FileDati.h"

#include "ProgettoFile.h"
#include "platform/U_BinIO.h"
#include "platform/U_Messaggi.h"
#include "model/U_GeneraModello.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace vsprog;
using vstest::Fixture;

namespace {

// The bytes a record writes.
template <class T>
Bytes Scritto(const T& oggetto)
{
    // Saves through SaveToFile into an in-memory stream. A failed save only marks the test failed;
    // the bytes written so far are still returned.
    vstest::Stream s;
    EXPECT_TRUE(oggetto.SaveToFile(s.f()));
    return s.Contents();
}

// The bytes the project would be saved as.
Bytes ProgettoInMemoria()
{
    // IdFile and Des are copied before writing and restored after it. Taking a snapshot then
    // leaves them exactly as they were, even if writing updates them.
    const cIdFile id = IdFile;
    const cDescrittore des = Des;
    vstest::Stream s;
    EXPECT_TRUE(ScriviProgetto(s.f()));
    IdFile = id;
    Des = des;
    return s.Contents();
}

Bytes Intestazione(const char* firma, int32_t versione)
{
    // A 20-byte signature field, the version date and an int 1, 28 bytes in all.
    // RecordsFollowTheFixedOrder compares exactly the first 28 bytes of a saved file against this.
    return Fixture().Text(firma, 20).I32(versione).I32(1).bytes();
}

// A project file of the given version date, laid out as that version lays it out, with
// distinctive values in every record the date gates concern.
Bytes FileDatato(int32_t v, bool analisi = false, uint8_t byteNonValido = 0)
{
    // Dates up to 20141022 use the old layout, which differs in the descriptor block, the trailing
    // bytes, graphic options, positions, terrain and analysis options.
    const bool vecchio = v <= 20141022;
    Fixture f;
    f.Add(Intestazione("MM VORNA SLIP 15", v));
    cDatiGenerali g;
    g.Progetto = "Vecchio";
    f.Add(Scritto(g));
    U_MISURA u;
    u.lung1 = 1;
    f.Add(Scritto(u));
    if (vecchio) {
        // Errors at 8, analysis done at 12, intervals at 20, materials at 24, mesh at 32.
        f.I32(0).I32(0).I32(0).I32(0).I32(0).I32(50).I32(2).I32(0).I32(1);
    } else {
        // New descriptor block: six ints, with the analysis-done flag at byte 16 and the value 50
        // at byte 8, read back as Des.NIntervalli.
        f.I32(0).I32(2).I32(50).I32(1).I32(analisi ? 1 : 0).I32(0);
    }
    // The standard record exists only after 20211205. Older files keep the defaults, so
    // EveryDateGateReads expects Tipo 1 and fmin 0.5 for them.
    if (v > 20211205) {
        cNormativa n;
        n.Tipo = 0;
        n.fmin = 0.7;
        f.Add(Scritto(n));
    }
    // Two extra bytes of the old layout. The first is 0 unless a test passes byteNonValido;
    // AnInvalidOldFileIsRefused passes 1 and expects "File non valido".
    if (vecchio) f.Add({byteNonValido, 1});
    // Four doubles; the last two equal the profile end point 200, 90 written further on.
    f.F64(0).F64(0).F64(200).F64(90);
    // Writes 25 font records. Only index 3 differs from the default, so reading OpzFont[3] back
    // shows the fonts were taken from the file.
    for (int i = 0; i < 25; ++i) {
        vstest::Stream s;
        BinWriter w(s.f());
        (i == 3 ? Font(3) : FONT_DISEGNO()).Scrivi(w);
        f.Add(s.Contents());
    }
    // From 20141023 the input graphic options are a record. Before that they are a raw block that
    // also carries the caption counts.
    if (v >= 20141023) {
        cOpzGraficheInput gi;
        gi.Snap = 0;
        gi.PassoX = 2.5;
        f.Add(Scritto(gi));
    } else {
        // Caption counts at 0 (results window) and 8 (input window).
        Fixture b;
        // 4+4+4+4 ints, two doubles, and four more ints make 48 bytes. The counts 1 at byte 0 and
        // 2 at byte 8 match the two caption lists below.
        b.I32(1).I32(1).I32(2).I32(0).F64(2.5).F64(1.0).I32(0).I32(1).I32(0).I32(0xC0C0C0);
        // Three more ints bring the block to 60 bytes, and zero padding takes it to a fixed 112.
        b.I32(0).I32(0).I32(0).Zero(112 - 60);
        f.Add(b.bytes());
    }
    // Output values 50 and 2 appear from 20141023, and an int plus 60 zero bytes from 20150216.
    // Older files keep Intervallo 25 and Stile 0, as EveryDateGateReads expects.
    if (v >= 20141023) {
        f.F64(50.0).F64(2.0);
        if (v >= 20150216) f.I32(1).Zero(60);
    }
    // Writes n captions. In the new layout a count comes first; old files take their counts from
    // the 112-byte block above.
    auto didascalie = [&](int n, int vista) {
        if (v >= 20141023) f.I32(n);
        for (int i = 0; i < n; ++i) {
            vstest::Stream s;
            BinWriter w(s.f());
            Didascalia("D" + std::to_string(i), vista).Scrivi(w);
            f.Add(s.Contents());
        }
    };
    // One caption for the results window, then two for the input window. Tests read these back as
    // LDidascalia.count 1 and LDida.count 2.
    didascalie(1, 1);
    didascalie(2, 0);
    f.Add(Scritto(MaterialeDefault(0, 2)));
    f.Add(Scritto(MaterialeDefault(1, 2)));
    // The profile from 0,0 to 200,90, matching the four doubles above.
    f.Add(Scritto(cProfilo(cPointR(0, 0), cPointR(200, 90))));
    cPosizione p;
    p.Punto = cPoint3D(3, 0, 40);
    if (vecchio) {
        // The old layout stores a shortened position of kPosizioneCortaBytes, then a separate
        // rigid-body record. Its weight of 3000 is read only there; newer dates give 100.
        f.Add(vstest::Head(Scritto(p), kPosizioneCortaBytes));
        cCorpoRigido b;
        b.Peso = 3000.0;
        f.Add(Scritto(b));
    } else {
        // The position's colour is stored from 20150213 on.
        const Bytes r = Scritto(p);
        // A count of 1 and the position. Before 20150213 the last 4 bytes of the record are cut
        // off.
        f.I32(1).Add(v >= 20150213 ? r : vstest::Head(r, r.size() - 4));
    }
    // Terrain model of a 2D project.
    f.I32(0).I32(0);
    // The old layout has one zero int where newer dates have an empty polygon record.
    if (vecchio)
        f.I32(0);
    else
        f.Add(Scritto(cPoligono()));
    f.Zero(48).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);
    // One more int after 20211205, on the same gate as the standard record.
    if (v > 20211205) f.I32(0);
    // Model options exist only after 20150212. Earlier files leave Passo at 5 rather than 7.
    if (v > 20150212) {
        cOpzModello m;
        m.Passo = 7.0;
        f.Add(Scritto(m));
    }
    if (vecchio) {
        f.I32(1).I32(0).I32(0).I32(0).I32(1).Zero(4).F64(3.0).I32(1).I32(1).I32(1).Zero(4);
        f.I32(1).Zero(4).I32(0).Zero(36);
    } else {
        cOpzAnalisi a;
        a.TipoAnalisi = 1;
        a.NClassi = 30;
        a.VerificaSEL = 1;
        const Bytes b = Scritto(a);
        // Before 20211206 only the first 48 bytes of the analysis options are stored. NClassi 30
        // therefore survives only from that date, and earlier reads give 20.
        f.Add(v >= 20211206 ? b : vstest::Head(b, 48));
        cOpzCampionatura c;
        c.Raggio = 12.0;
        f.Add(Scritto(c));
    }
    f.I32(0);  // material areas
    // With analisi set, 100 zero bytes follow as results. ResultsOfOldFilesAreNotRead relies on
    // the reader skipping them for this date.
    if (analisi) f.Zero(100);  // results in a layout this reader does not take
    return f.bytes();
}

class FileDatiTest : public ProgettoFileTest {};

TEST_F(FileDatiTest, VerificationBySizeAndSignature)
{
    CartellaTemporanea t;
    // Writes a header padded with zeros to n bytes, so each case varies only size, signature or
    // date.
    auto file = [&](const std::string& nome, const char* firma, size_t n, int32_t versione = 20220208) {
        Bytes b = Intestazione(firma, versione);
        b.resize(n, 0);
        ScriviFile(t / nome, b);
        return t / nome;
    };
    // Each case gives a path, CheckFile's expected result and the single message expected, or null
    // for none. The 191 and 192 byte cases bound the smallest accepted size.
    struct {
        std::string percorso;
        int atteso;
        const char* messaggio;
    } casi[] = {
        {t / "manca.dat", 0, "File inesistente"},
        {file("191.dat", "MM VORNA SLIP 18", 191), 0, "File dati non valido!!"},
        {file("192.dat", "MM VORNA SLIP 18", 192), 1, nullptr},
        {file("10.dat", "MM VORNA SLIP 10", 300, 20100101), 1, nullptr},
        {file("12.dat", "MM VORNA SLIP 12", 300), 1, nullptr},
        {file("15.dat", "MM VORNA SLIP 15", 300), 1, nullptr},
        {file("altro.dat", "MM VORNA SLIP 19", 300), 0, "Il file selezionato non \u00e8 un file dati di VornaSlip"},
        {file("lunga.dat", "MM VORNA SLIP 18XY", 300), 0, "Il file selezionato non \u00e8 un file dati di VornaSlip"},
        {file("futuro.dat", "MM VORNA SLIP 18", 300, 20300101), 0,
         "Il file dati \u00e8 stato salvato da una versione di VornaSlip pi\u00f9 recente di questa e non pu\u00f2 essere "
         "letto."},
    };
    // Fresh boxes for each case, so exactly the messages of that check are counted.
    for (const auto& c : casi) {
        ScriptedMessageBoxes box;
        EXPECT_EQ(CheckFile(c.percorso), c.atteso) << c.percorso;
        if (c.messaggio == nullptr) {
            EXPECT_TRUE(box.shown.empty()) << c.percorso;
        } else {
            ASSERT_EQ(box.shown.size(), 1u) << c.percorso;
            EXPECT_EQ(box.shown[0].text, c.messaggio);
        }
    }
}

// Saving fixes every record at a known offset. Fonts start at 424 and take 128 bytes each, so 25
// fonts end at 3624, where the input options begin.
TEST_F(FileDatiTest, RecordsFollowTheFixedOrder)
{
    CreaProgetto2D(false);
    const Bytes b = ProgettoInMemoria();
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 28), Intestazione("MM VORNA SLIP 18", 20220208));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[28])), "Frana di prova");   // general data
    EXPECT_EQ(vstest::I32At(b, 252 + 4), 3);                                            // materials
    EXPECT_EQ(vstest::F64At(b, 392 + 16), 120.0);                                       // extents
    EXPECT_EQ(vstest::I32At(b, 424), Font(0).Testo.lfHeight);                           // fonts
    EXPECT_EQ(vstest::I32At(b, 424 + 15 * 128), Font(15).Testo.lfHeight);
    EXPECT_EQ(vstest::F64At(b, 3624 + 16), 1.0);                                        // input options
    // Output options start at 3684 and take 80 bytes, two doubles, an int and 60 bytes, up to the
    // caption count at 3764.
    EXPECT_EQ(vstest::F64At(b, 3684), 25.0);                                            // output options
    EXPECT_EQ(vstest::I32At(b, 3764), 1);                                               // captions
    EXPECT_EQ(b[3768], 'S');
    // The first caption is 280 bytes, from 3768 to 4048, where the second list's count sits. Its
    // caption text starts at 4052.
    EXPECT_EQ(vstest::I32At(b, 3768 + 280), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4052])), "Profilo");
    // 4052 plus 280 gives 4332, so the materials follow straight after the one input caption.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4332])), "Roccia in posto");  // materials
    // Without results the file ends with the material areas: no report options.
    EXPECT_EQ(vstest::I32At(b, b.size() - 4), 0);
}

// Saves, clears, reads, checks the state and saves again. The second save must match the first
// byte for byte, with and without results.
TEST_F(FileDatiTest, ProjectsRoundTripByteForByte)
{
    for (bool analisi : {false, true}) {
        SCOPED_TRACE(analisi ? "with results" : "without results");
        AzzeraTutto();
        CartellaTemporanea t;
        CreaProgetto2D(analisi);
        const int traiettorie = RisCM.NTraiettorie();
        Nomina(t, "Pendio");
        status.Modificato = 1;
        // SaveData(0) returns 1 on success and clears the modified flag.
        ASSERT_EQ(SaveData(0), 1);
        EXPECT_EQ(status.Modificato, 0);
        const Bytes scritto = LeggiFile(StatFile.GetFileName("dati.dat"));

        AzzeraTutto();
        StatFile.SetCartella(t / "Pendio.vsl");
        int vecchio = -1;
        ASSERT_EQ(ReadData(t / "Pendio.vsl", vecchio), 1);
        // vecchio comes back 0 because the project was read from its folder, not from a single old
        // file.
        EXPECT_EQ(vecchio, 0);
        EXPECT_EQ(Gen.Comune, "Citt\u00e0 alta");
        EXPECT_EQ(Mat.size(), 3u);
        EXPECT_EQ(Profilo.NPoint(), 6);
        EXPECT_EQ(Profilo.NBarriere(), 2);
        EXPECT_EQ(gPosMassi.Count(), 2);
        EXPECT_EQ(LDidascalia.count, 1);
        EXPECT_EQ(LDidascalia[0].TestoUtf8(), "Sezione _SCALA");
        EXPECT_EQ(Des.AnalisiEseguita, analisi ? 1 : 0);
        EXPECT_EQ(RisCM.NTraiettorie(), traiettorie);
        EXPECT_EQ(NUMERO_ERRORI, Des.NErrori);
        if (analisi) {
            ASSERT_EQ(RisBarriere.count, 2);
            // Barrier results must point into the newly read profile, not into storage freed by
            // AzzeraTutto.
            EXPECT_EQ(RisBarriere[1].Barriera, &Profilo.Barriere[1]);
            EXPECT_EQ(opzrel.NomeFile, "relazione frana.rtf");
            EXPECT_EQ(opzrel.Disegni.count, traiettorie) << "one report selection flag per trajectory";
            ASSERT_GE(NUMERO_ERRORI, 1);
            EXPECT_EQ(errori.back().codice, 1106);
        }
        EXPECT_EQ(status.Tag, "MM_VORNASLIP_RES");

        ASSERT_EQ(SaveData(0), 1);
        EXPECT_EQ(LeggiFile(StatFile.GetFileName("dati.dat")), scritto);
    }
}

// A 3D project: a terrain from spot heights meshed by the model generation, a 3D barrier,
// generated contour lines; with resultati, element and barrier results and an error as an
// analysis would leave them.
void CreaProgetto3D(bool resultati)
{
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(100, 100);
    // A 6 by 6 grid of 36 spot heights 20 apart. The height drops 12 per column and rises 0.5 per
    // row; the point i=5, j=0 is (100, 0, 40).
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) Profilo3D.Punti.Add(cPoint3D(i * 20.0, j * 20.0, 100.0 - i * 12.0 + j * 0.5));
    cPolilinea linea;
    linea.AddF(cPointR(70, 10));
    linea.AddF(cPointR(70, 50));
    linea.AddF(cPointR(72, 90));
    // Three points give two tracts, so tract 1 filled below exists.
    cBarriera3D b(linea);
    b.Nome = "Barriera di valle";
    Profilo3D.Barriere.Add(b);
    cPosizione p;
    p.Punto = cPoint3D(10, 50, 95);
    gPosMassi.Add(p);
    // Catches any message the mesh generation shows.
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    ASSERT_GT(Profilo3D.NElementi(), 0);
    if (!resultati) return;
    // One result per element, with Vmax equal to 1.5 times the index. Element 5 therefore holds
    // 7.5, which the round trip checks.
    RisCM.RisEle.resize(static_cast<size_t>(Profilo3D.NElementi()));
    for (size_t i = 0; i < RisCM.RisEle.size(); ++i) {
        RisCM.RisEle[i].NMassi = static_cast<int32_t>(i % 3);
        RisCM.RisEle[i].Vmax = 1.5 * static_cast<double>(i);
    }
    cRisBarriera3D r;
    r.Tratti.Resize(Profilo3D.Barriere[0].NTratti());
    r.Tratti[1].Nmi = 4;
    r.Tratti[1].ListaV.Add(7.5);
    r.Tratti[1].ListaH.Add(1.25);
    RisBarriere3D.Add(r);
    // A user's sampling section with its tract records, and an automatic one.
    cPolilinea sezione;
    sezione.AddF(cPointR(40, 20));
    sezione.AddF(cPointR(40, 50));
    sezione.AddF(cPointR(42, 80));
    cSezCampionatura s(sezione);
    s.Valori.assign(3, cValSezCamp());
    s.Valori[0].Nm = 2;
    s.Valori[0].ListaV.Add(6.5);
    SezCamp.Add(s);
    // The first copy keeps the default Automatica, read back as -1. The second is set to 0, so
    // both values are stored.
    s.Automatica = 0;
    SezCamp.Add(s);
    // One error is added, and the round trip expects NUMERO_ERRORI 1.
    AddErrore(1112, 3, 0, 1, -1, -1, -1);
    Des.AnalisiEseguita = 1;
}

TEST_F(FileDatiTest, Projects3DRoundTripByteForByte)
{
    for (bool analisi : {false, true}) {
        SCOPED_TRACE(analisi ? "with results" : "without results");
        AzzeraTutto();
        CartellaTemporanea t;
        CreaProgetto3D(analisi);
        const int elementi = Profilo3D.NElementi();
        const int curve = CurveLivPQ.count;
        // Sets Cartella directly, so the .vsl path passed to ReadData only needs to name that
        // folder's project.
        StatFile.Cartella = t.percorso;
        ASSERT_EQ(SaveData(0), 1);
        const Bytes scritto = LeggiFile(t / "dati.dat");

        AzzeraTutto();
        StatFile.Cartella = t.percorso;
        int vecchio = 0;
        ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
        EXPECT_EQ(Des.TipoAnalisi, 1);
        EXPECT_EQ(Des.MeshGenerata, 1);
        EXPECT_EQ(Profilo3D.NElementi(), elementi);
        EXPECT_EQ(Profilo3D.Punti.count, 36);
        EXPECT_EQ(CurveLivPQ.count, curve);
        ASSERT_EQ(Profilo3D.Barriere.count, 1);
        EXPECT_EQ(Profilo3D.Barriere[0].Nome, "Barriera di valle");
        EXPECT_EQ(Des.AnalisiEseguita, analisi ? 1 : 0);
        if (analisi) {
            ASSERT_EQ(RisCM.RisEle.size(), static_cast<size_t>(elementi));
            EXPECT_EQ(RisCM.RisEle[5].Vmax, 7.5);
            ASSERT_EQ(RisBarriere3D.count, 1);
            EXPECT_EQ(RisBarriere3D[0].Barriera, &Profilo3D.Barriere[0]);
            EXPECT_EQ(RisBarriere3D[0].Tratti[1].Nmi, 4);
            ASSERT_EQ(SezCamp.NPoint(), 2);
            EXPECT_EQ(SezCamp[0].Automatica, -1);
            EXPECT_EQ(SezCamp[1].Automatica, 0);
            ASSERT_EQ(SezCamp[0].NValori(), 3);
            EXPECT_EQ(SezCamp[0][0].ListaV[0], 6.5);
            EXPECT_EQ(NUMERO_ERRORI, 1);
        }
        ASSERT_EQ(SaveData(0), 1);
        EXPECT_EQ(LeggiFile(t / "dati.dat"), scritto);

        // A damaged file leaves the 3D project as it was, mesh index included.
        const Bytes prima = ProgettoInMemoria();
        ASSERT_GT(scritto.size(), 3u);
        const Bytes rotto(scritto.begin(), scritto.end() - 3);
        {
            CartellaTemporanea d;
            ScriviFile(d / "dati.dat", rotto);
            StatFile.Cartella = d.percorso;
            ScriptedMessageBoxes box;
            EXPECT_EQ(ReadData(d / "x.vsl", vecchio), 0);
            StatFile.Cartella = t.percorso;
        }
        EXPECT_EQ(ProgettoInMemoria(), prima);
        // The centroid of element 0 must still be found in element 0, which shows the mesh lookup
        // survived the refused read.
        const cElemento& e = Profilo3D.Elementi[0];
        const cPointR g = (cPointR(Profilo3D.Nodi[e.Nodi[0]].x, Profilo3D.Nodi[e.Nodi[0]].y) +
                           cPointR(Profilo3D.Nodi[e.Nodi[1]].x, Profilo3D.Nodi[e.Nodi[1]].y) +
                           cPointR(Profilo3D.Nodi[e.Nodi[2]].x, Profilo3D.Nodi[e.Nodi[2]].y)) / 3.0;
        EXPECT_EQ(Profilo3D.GetElemento(g), 0);
    }
}

TEST_F(FileDatiTest, TextTailsAndPadBytesSurviveAResave)
{
    CartellaTemporanea t;
    CreaProgetto2D(true);
    StatFile.Cartella = t.percorso;
    ASSERT_EQ(SaveData(0), 1);
    Bytes b = LeggiFile(t / "dati.dat");
    // Bytes after the terminating zero of a text, from the zero to the end of its field.
    auto coda = [&b](size_t campo, size_t dimensione) {
        const size_t fine = campo + std::strlen(reinterpret_cast<const char*>(&b[campo]));
        for (size_t k = fine + 1; k < campo + dimensione; ++k) b[k] = static_cast<unsigned char>('A' + k % 26);
    };
    coda(28 + 32, 32);                // general data: "Ditta"
    // An empty field: everything after the zero at its first byte gets filled.
    coda(28 + 5 * 32, 32);            // general data: "Impresa", empty
    coda(4332, 64);                   // name of the first material
    coda(3768, 128);                  // caption text
    b[3768 + 228] = 0x5A;             // caption filler
    // The report options start 1319 bytes before the end. The file name is a 255-byte field, and
    // another text begins 510 bytes in.
    const size_t relazione = b.size() - 1319;
    coda(relazione, 255);             // report file name
    coda(relazione + 2 * 255, 255);   // a further report text
    // Alignment bytes of the first block: before its diameter 1.0 and weight 2000.0.
    const double dp[2] = {1.0, 2000.0};
    const auto it = std::search(b.begin(), b.end(), reinterpret_cast<const unsigned char*>(dp),
                                reinterpret_cast<const unsigned char*>(dp) + 16);
    ASSERT_NE(it, b.end());
    *(it - 3) = 0x11;
    *(it - 1) = 0x22;
    ScriviFile(t / "dati.dat", b);

    AzzeraTutto();
    StatFile.Cartella = t.percorso;
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
    // The visible text is still read up to its zero, whatever the tail holds.
    EXPECT_EQ(Gen.Ditta, "Ditta S.r.l.");
    EXPECT_EQ(opzrel.NomeFile, "relazione frana.rtf");
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_EQ(LeggiFile(t / "dati.dat"), b);
}

TEST_F(FileDatiTest, EveryDateGateReads)
{
    // Each date sits on one side of a version gate in FileDatato, so every branch of the reader is
    // taken.
    const int32_t date[] = {20141022, 20141023, 20150212, 20150213, 20150215, 20150216,
                            20211205, 20211206, 20220208};
    for (int32_t v : date) {
        SCOPED_TRACE(v);
        AzzeraTutto();
        CartellaTemporanea t;
        ScriviFile(t / "vecchio.vsl", FileDatato(v));
        std::string motivo;
        FILE* f = std::fopen((t / "vecchio.vsl").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // LeggiProgetto reads from an open FILE and fills motivo when it refuses.
        ASSERT_TRUE(LeggiProgetto(f, &motivo)) << motivo;
        std::fclose(f);
        EXPECT_EQ(IdFile.versione, v);
        EXPECT_EQ(Gen.Progetto, "Vecchio");
        EXPECT_EQ(umis.lung1, 1);
        EXPECT_EQ(Des.NIntervalli, 50);
        EXPECT_EQ(Des.TipoAnalisi, v <= 20141022 ? 1 : 0);
        EXPECT_EQ(Norma.Tipo, v > 20211205 ? 0 : 1);
        EXPECT_EQ(Norma.fmin, v > 20211205 ? 0.7 : 0.5);
        const FONT_DISEGNO atteso = Font(3);
        EXPECT_EQ(std::memcmp(&OpzFont[3].Testo, &atteso.Testo, sizeof(LOGFONTA)), 0);
        EXPECT_EQ(OpzGInput.Snap, 0);
        EXPECT_EQ(OpzGInput.PassoX, 2.5);
        EXPECT_EQ(OpzGOutput.Intervallo, v >= 20141023 ? 50.0 : 25.0);
        EXPECT_EQ(OpzGOutput.Stile, v >= 20150216 ? 1 : 0);
        ASSERT_EQ(LDidascalia.count, 1);
        ASSERT_EQ(LDida.count, 2);
        EXPECT_EQ(LDida[1].TestoUtf8(), "D1");
        ASSERT_EQ(Mat.size(), 2u);
        EXPECT_EQ(Mat[1].Nome, MaterialeDefault(1, 2).Nome);
        ASSERT_EQ(gPosMassi.Count(), 1);
        EXPECT_EQ(gPosMassi[0].Punto.z, 40.0);
        EXPECT_EQ(gPosMassi[0].Masso.Peso, v <= 20141022 ? 3000.0 : 100.0);
        EXPECT_EQ(OpzMod.Passo, v > 20150212 ? 7.0 : 5.0);
        EXPECT_EQ(OpzAna.TipoAnalisi, 1);
        EXPECT_EQ(OpzAna.NClassi, v >= 20211206 ? 30 : 20);
        EXPECT_EQ(OpzCamp.Raggio, v > 20141022 ? 12.0 : 5.0);
        EXPECT_EQ(Des.AnalisiEseguita, 0);
    }
}

TEST_F(FileDatiTest, ResultsOfOldFilesAreNotRead)
{
    CartellaTemporanea t;
    ScriviFile(t / "dati.dat", FileDatato(20211205, true));
    StatFile.Cartella = t.percorso;
    // An error present before reading must be gone afterwards, since results and errors of this
    // date are not taken.
    AddErrore(1106, 1, 0, 1, -1, -1, -1);
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(Des.NErrori, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    // Saved again, it holds no results: the file ends with the material areas.
    ASSERT_EQ(SaveData(0), 1);
    const Bytes b = LeggiFile(t / "dati.dat");
    EXPECT_EQ(vstest::I32At(b, b.size() - 4), 0);
    // The header of 28 bytes plus 192 and 32 bytes of the first two records leads to the
    // descriptor block. Its analysis-done flag is 16 bytes in.
    EXPECT_EQ(vstest::I32At(b, 28 + 192 + 32 + 16), 0) << "analysis-done flag";
}

TEST_F(FileDatiTest, ReadingOptions)
{
    CartellaTemporanea t;
    CreaProgetto2D(true);
    Des.MeshGenerata = 1;
    Nomina(t, "P");
    ASSERT_EQ(SaveData(0), 1);
    const Bytes completo = LeggiFile(t / "P/dati.dat");

    AzzeraTutto();
    StatFile.SetCartella(t / "P.vsl");
    // With both switches at 0, ReadData skips results and mesh but still reads the barriers. The
    // resave is therefore shorter than the full file.
    leggianalisi = 0;
    leggimesh = 0;
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "P.vsl", vecchio), 1);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(Des.MeshGenerata, 0);
    EXPECT_EQ(Des.NErrori, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_EQ(RisBarriere.count, 0);
    EXPECT_EQ(Profilo.NBarriere(), 2);
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_LT(LeggiFile(t / "P/dati.dat").size(), completo.size());
}

TEST_F(FileDatiTest, OlderSignatureIsKeptWithTheCurrentDate)
{
    CartellaTemporanea t;
    Bytes b = FileDatato(20150216);
    ScriviFile(t / "dati.dat", b);
    StatFile.Cartella = t.percorso;
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
    ASSERT_EQ(SaveData(0), 1);
    const Bytes salvato = LeggiFile(t / "dati.dat");
    // The older signature "15" is written again, but with the current date.
    EXPECT_EQ(Bytes(salvato.begin(), salvato.begin() + 28), Intestazione("MM VORNA SLIP 15", 20220208));
}

TEST_F(FileDatiTest, SnapshotNames)
{
    const struct {
        int modo;
        const char* nome;
    } casi[] = {{0, "dati.dat"}, {1, "dati_anteA.dat"}, {2, "dati_postA.dat"}, {3, "dati_postM.dat"}, {5, "dati.dat"}};
    CartellaTemporanea t;
    StatFile.Cartella = t.percorso;
    for (const auto& c : casi) {
        EXPECT_EQ(NomeFileDati(c.modo), c.nome);
        // Removing the file first means its existence afterwards proves this save wrote it.
        fs::remove(t / c.nome);
        ASSERT_EQ(SaveData(c.modo), 1);
        EXPECT_TRUE(fs::exists(t / c.nome)) << c.modo;
    }
}

TEST_F(FileDatiTest, StoredErrorCountFollowsTheList)
{
    CartellaTemporanea t;
    CreaProgetto2D(true);
    AddErrore(1110, 3, 0, 2, -1, -1, -1);
    // The stored count is left stale on purpose. The saved file must follow the error list, not
    // Des.NErrori.
    Des.NErrori = 0;  // stale
    StatFile.Cartella = t.percorso;
    ASSERT_EQ(SaveData(0), 1);
    const int n = NUMERO_ERRORI;
    AzzeraTutto();
    StatFile.Cartella = t.percorso;
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
    EXPECT_EQ(NUMERO_ERRORI, n);
    EXPECT_EQ(errori.back().codice, 1110);
}

TEST_F(FileDatiTest, HeightFactorsOfTheStandardAreKept)
{
    CartellaTemporanea t;
    StatFile.Cartella = t.percorso;
    ASSERT_EQ(SaveData(0), 1);
    const size_t semplice = LeggiFile(t / "dati.dat").size();
    Norma.gTrH[0] = 1.05;
    Norma.gDpH[0] = 1.08;
    ASSERT_EQ(SaveData(0), 1);
    const Bytes b = LeggiFile(t / "dati.dat");
    // Non-default height factors add 40 bytes. Defaults add none, so a project without them keeps
    // the shorter layout.
    EXPECT_EQ(b.size(), semplice + 40) << "defaults add nothing to the records";
    // Init restores the defaults, so values seen after ReadData come from the file.
    Norma.Init();
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "x.vsl", vecchio), 1);
    EXPECT_EQ(Norma.gTrH[0], 1.05);
    EXPECT_EQ(Norma.gDpH[0], 1.08);
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_EQ(LeggiFile(t / "dati.dat"), b);
}

TEST_F(FileDatiTest, FailedSaveKeepsThePreviousFile)
{
    CartellaTemporanea t;
    CreaProgetto2D(true);
    StatFile.Cartella = t.percorso;
    ASSERT_EQ(SaveData(0), 1);
    const Bytes prima = LeggiFile(t / "dati.dat");
    Gen.Progetto = "Modificato";
    status.Modificato = 1;
    const Bytes nuovo = ProgettoInMemoria();
    const cIdFile id = IdFile;
    // Injects a write failure at limits stepped by one 23rd of the new size plus one, from 0 to
    // the end. Each failure must keep the old file, leave no other file in the folder, and keep
    // the modified flag and version.
    for (long limite = 0; limite < static_cast<long>(nuovo.size()); limite += static_cast<long>(nuovo.size()) / 23 + 1) {
        SCOPED_TRACE(limite);
        SetGuastoScrittura(limite);
        ScriptedMessageBoxes box;
        EXPECT_EQ(SaveData(0), 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_NE(box.shown[0].text.find("Errore nella scrittura del file"), std::string::npos);
        EXPECT_EQ(LeggiFile(t / "dati.dat"), prima);
        EXPECT_EQ(status.Modificato, 1);
        EXPECT_EQ(IdFile.versione, id.versione);
        std::vector<std::string> resti;
        for (const auto& e : fs::directory_iterator(t.percorso)) resti.push_back(e.path().filename());
        EXPECT_EQ(resti, std::vector<std::string>{"dati.dat"});
    }
    // -1 turns the injected failure off, and the next save must write exactly the new bytes.
    SetGuastoScrittura(-1);
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_EQ(LeggiFile(t / "dati.dat"), nuovo);

    // A project without a folder is not written anywhere.
    StatFile.Cartella.clear();
    ScriptedMessageBoxes box;
    EXPECT_EQ(SaveData(0), 0);
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(FileDatiTest, DamagedFilesAreRefusedAndChangeNothing)
{
    CartellaTemporanea t;
    // The open project.
    CreaProgetto2D(true);
    Nomina(t, "Aperto");
    const Bytes progetto = ProgettoInMemoria();
    const cIdFile id = IdFile;
    const std::string cartella = StatFile.Cartella;

    // Another project's file, damaged in several ways.
    Bytes buono;
    {
        CartellaTemporanea altra;
        StatFile.Cartella = altra.percorso;
        ASSERT_EQ(SaveData(0), 1);
        buono = LeggiFile(altra / "dati.dat");
        StatFile.Cartella = cartella;
    }
    status.Modificato = 1;
    std::vector<std::pair<std::string, Bytes>> danni;
    // Truncations from 192 bytes upward, the smallest size CheckFile accepts.
    for (size_t n = 192; n < buono.size(); n += buono.size() / 31 + 1)
        danni.emplace_back("cut at " + std::to_string(n), Bytes(buono.begin(), buono.begin() + static_cast<long>(n)));
    auto conValore = [&](size_t off, int32_t v) {
        Bytes b = buono;
        std::memcpy(&b[off], &v, 4);
        return b;
    };
    // Offset 256 is the material count (252 + 4), 3764 the caption count, 272 the error count, and
    // 20 the version right after the 20-byte signature.
    danni.emplace_back("negative material count", conValore(256, -1));
    danni.emplace_back("huge material count", conValore(256, 0x7FFFFFFF));
    danni.emplace_back("negative caption count", conValore(3764, -5));
    danni.emplace_back("huge caption count", conValore(3764, 1 << 30));
    danni.emplace_back("negative error count", conValore(272, -1));
    danni.emplace_back("future version", conValore(20, 20991231));

    // Every damage must be refused with one message. The folder, the in-memory project, the
    // modified flag, the version and the barrier result pointers must all stay as they were.
    for (const auto& [nome, b] : danni) {
        SCOPED_TRACE(nome);
        CartellaTemporanea d;
        ScriviFile(d / "Rotto/dati.dat", {});
        fs::create_directories(d / "Rotto");
        ScriviFile(d / "Rotto/dati.dat", b);
        StatFile.Cartella = d / "Rotto";
        ScriptedMessageBoxes box;
        int vecchio = 0;
        EXPECT_EQ(ReadData(d / "Rotto.vsl", vecchio), 0);
        EXPECT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(StatFile.Cartella, d / "Rotto");
        EXPECT_EQ(ProgettoInMemoria(), progetto);
        EXPECT_EQ(status.Modificato, 1);
        EXPECT_EQ(IdFile.versione, id.versione);
        EXPECT_EQ(RisBarriere[0].Barriera, &Profilo.Barriere[0]);
    }
    StatFile.Cartella = cartella;
}

TEST_F(FileDatiTest, AnInvalidOldFileIsRefused)
{
    CartellaTemporanea t;
    CreaProgetto2D(false);
    const Bytes progetto = ProgettoInMemoria();
    // byteNonValido 1 in the old layout's extra bytes makes the file invalid.
    ScriviFile(t / "dati.dat", FileDatato(20141022, false, 1));
    StatFile.Cartella = t.percorso;
    ScriptedMessageBoxes box;
    int vecchio = 0;
    EXPECT_EQ(ReadData(t / "x.vsl", vecchio), 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "File non valido");
    EXPECT_EQ(ProgettoInMemoria(), progetto);
}

TEST_F(FileDatiTest, AnOldSingleFileProjectIsReadFromTheChosenFile)
{
    CartellaTemporanea t;
    ScriviFile(t / "Pendio.vsl", FileDatato(20150216));
    // No Pendio folder exists, so ReadData falls back to reading the .vsl file itself and reports
    // that through vecchio.
    StatFile.SetCartella(t / "Pendio.vsl");  // no such folder
    int vecchio = 0;
    ASSERT_EQ(ReadData(t / "Pendio.vsl", vecchio), 1);
    EXPECT_EQ(vecchio, 1);
    EXPECT_EQ(Gen.Progetto, "Vecchio");

    // Neither a folder nor the chosen file: nothing is read.
    ScriptedMessageBoxes box;
    // With neither folder nor file, vecchio is reset to 0 and Cartella takes the path without its
    // extension.
    StatFile.SetCartella(t / "Manca.vsl");
    EXPECT_EQ(ReadData(t / "Manca.vsl", vecchio), 0);
    EXPECT_EQ(vecchio, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "File inesistente");
    EXPECT_EQ(StatFile.Cartella, t / "Manca");
}

} // namespace

namespace {

// The 280 bytes of a caption as written.
Bytes BytesDidascalia(const DIDASCALIA& d)
{
    vstest::Stream s;
    BinWriter w(s.f());
    d.Scrivi(w);
    return s.Contents();
}

// The caption lists of both windows go through the data file byte for byte: the bytes after the
// text's terminating zero and the frame's filler bytes included.
TEST_F(ProgettoFileTest, DidascalieByteperByte)
{
    // The example project supplies a complete state for the captions to be added to.
    const std::string esempio = std::string(VS_SOURCE_DIR) + "/examples/Esempio2D/dati.dat";
    FILE* f = std::fopen(esempio.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(LeggiProgetto(f));
    std::fclose(f);
    std::vector<Bytes> originali;
    for (int i = 0; i < 3; ++i) {
        DIDASCALIA d;
        // Every text byte is set to a per-caption value before the text is set, so the bytes past
        // its zero are not zero.
        std::memset(d.Testo, 0x40 + i, sizeof d.Testo);
        d.SetTestoUtf8(i == 0 ? "Scala _SCALA" : "Velocit\u00e0 massime");
        // Copies 19 bytes: the name, its zero and three more bytes after it, which must also
        // survive.
        std::memcpy(d.Font.lfFaceName, "Times New Roman\0xyz", 19);
        d.Font.lfHeight = -134 - i;
        d.Colore = 0x123456 + i;
        d.Cornice = {10.5, 2000.25, 900.0, 1800.0, 30, {0xDE, 0xAD, 0xBE, static_cast<uint8_t>(i)},
                     cPointR(10.5, 2000.25), cPointR(900.0, 1800.0)};
        d.Vista = 7 - i;
        d.Visibile = i % 2;
        d.Angolo = -45 * i;
        d.Indice = i - 1;
        (i < 2 ? LDidascalia : LDida).Add(d);
        originali.push_back(BytesDidascalia(d));
    }
    const Bytes prima = ProgettoInMemoria();
    LDidascalia.Delete();
    LDida.Delete();
    vstest::Stream s(prima);
    ASSERT_TRUE(LeggiProgetto(s.f()));
    ASSERT_EQ(LDidascalia.count, 2);
    ASSERT_EQ(LDida.count, 1);
    EXPECT_EQ(BytesDidascalia(LDidascalia[0]), originali[0]);
    EXPECT_EQ(BytesDidascalia(LDidascalia[1]), originali[1]);
    EXPECT_EQ(BytesDidascalia(LDida[0]), originali[2]);
    // Reading the saved bytes and saving again must give the same bytes.
    EXPECT_EQ(ProgettoInMemoria(), prima);
}

} // namespace
