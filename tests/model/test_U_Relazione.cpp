/*
 * Checks the binary records of the report options and the general data: byte layout, defaults,
 * reading back, refusing a damaged count and keeping the bytes after a text's terminating zero.
 * Written turns an object into bytes, Stream hands them to ReadFromFile, and I32At(b, k) gives the
 * integer stored at byte k. The report record is five 255-byte texts (1275 bytes), ten integer
 * flags (40 bytes), then a drawing count and the drawings.
 */
#include "model/U_DatiGenerali.h"
#include "model/U_Relazione.h"

#include "RecordTest.h"

#include "model/U_Materiale.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vstest;

TEST(Relazione, Defaults)
{
    const cRelazione r;
    // The eleventh integer is the drawing count, zero by default.
    EXPECT_EQ(Written(r), Fixture()
                              .Text("relazione.rtf", 255)
                              .Zero(4 * 255)
                              .I32(1).I32(1).I32(1).I32(0).I32(1).I32(1).I32(1).I32(1).I32(0).I32(0)
                              .I32(0)
                              .bytes());
    const Lista<int> v = r.ValoreRichiesto();
    ASSERT_EQ(v.count, 5);
    const int atteso[5] = {0, 0, 0, 1, 1};  // maxima, means, variances, MEL, SEL
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], atteso[i]) << i;
    EXPECT_EQ(r.Dichiarazioni, 1);
    EXPECT_EQ(r.StampaDisegni, 1);
}

TEST(Relazione, ChosenResultsAndValues)
{
    cRelazione r;
    // Risultati is 3 by default and 2 once RisultatiElementi is cleared.
    EXPECT_EQ(r.Risultati(), 3);
    r.RisultatiElementi = 0;
    EXPECT_EQ(r.Risultati(), 2);
    r.Massimi = 1;
    r.Medi = 2;
    r.Scarto = 3;
    r.ProgettoMEL = 4;
    r.ProgettoSEL = 5;
    const Lista<int> v = r.ValoreRichiesto();
    ASSERT_EQ(v.count, 5);
    const int atteso[5] = {1, 2, 3, 4, 5};  // maxima, means, variances, MEL, SEL
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[i], atteso[i]);
}

TEST(Relazione, RecordStoresTextsFlagsAndDrawingsOnly)
{
    cRelazione r;
    r.NomeFile = "città.rtf";
    r.Testi[2] = "altro";
    r.Massimi = 1;
    r.SelezioneTraiettorie = 4;
    r.Disegni.Add(3);
    r.Disegni.Add(8);
    r.Medi = 1;           // not stored
    r.StampaDisegni = 0;  // not stored
    const Bytes b = Written(r);
    // 1275 bytes of text, 40 of flags, 4 for the count and 4 for each of the two drawings.
    ASSERT_EQ(b.size(), 1275u + 40u + 4u + 8u);
    EXPECT_EQ(b[4], 0xE0) << "the name is Windows-1252 on file";
    EXPECT_EQ(I32At(b, 1275 + 36), 1);  // maxima, the last stored flag
    // Count at 1315, the drawings at 1319 and 1323.
    EXPECT_EQ(I32At(b, 1315), 2);
    EXPECT_EQ(I32At(b, 1323), 8);

    Stream s(b);
    cRelazione letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.NomeFile, "città.rtf");
    EXPECT_EQ(letto.Testi[2], "altro");
    EXPECT_EQ(letto.SelezioneTraiettorie, 4);
    ASSERT_EQ(letto.Disegni.count, 2);
    EXPECT_EQ(letto.Disegni[1], 8);
    // Fields that are not stored come back at their defaults: Medi 0, StampaDisegni 1.
    EXPECT_EQ(letto.Medi, 0);
    EXPECT_EQ(letto.StampaDisegni, 1);
    EXPECT_EQ(Written(letto), b);
}

TEST(Relazione, DamagedDrawingCountIsRefused)
{
    cRelazione r;
    r.Disegni.Add(1);
    Bytes b = Written(r);
    // Only one drawing follows the count, so the read is refused.
    b[1315] = 200;  // claims 200 drawings, one is stored
    Stream s(b);
    cRelazione letto;
    letto.NomeFile = "x.rtf";
    EXPECT_FALSE(letto.ReadFromFile(s.f()));
    // A refused read leaves the name as it was and the drawing list empty.
    EXPECT_EQ(letto.NomeFile, "x.rtf");
    EXPECT_EQ(letto.Disegni.count, 0);
}

TEST(DatiGenerali, SixFieldsOf32Bytes)
{
    cDatiGenerali g;
    g.Progetto = "Strada";
    g.Impresa = "Ditta Sàs";
    g.DirettoreLavori = std::string(40, 'x');  // longer than the field
    const Bytes b = Written(g);
    // Six fields of 32 bytes: Progetto at 0, DirettoreLavori at 160; its 40 characters are cut to
    // 31 plus the terminating zero.
    ASSERT_EQ(b.size(), 192u);
    EXPECT_EQ(b[0], 'S');
    EXPECT_EQ(b[160], 'D');
    EXPECT_EQ(b[128 + 31], 0) << "a field always ends with a zero";
    Stream s(b);
    cDatiGenerali letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Progetto, "Strada");
    EXPECT_EQ(letto.Impresa, "Ditta Sàs");
    EXPECT_EQ(letto.DirettoreLavori, std::string(31, 'x'));
    EXPECT_EQ(letto.Ditta, "");

    cDatiGenerali altri;
    altri.Comune = "Trento";
    EXPECT_TRUE(CortoRifiutato(altri, b));
}

TEST(TestiMemorizzati, BytesAfterTheTextAreKept)
{
    // Each text field of the general data, of the report options and of a material, with
    // bytes after its terminating zero (as left by an earlier, longer text).
    struct Campo {
        const char* nome;
        Bytes record;
        size_t inizio;
        size_t dimensione;
    };
    cDatiGenerali g;
    g.Ditta = "Ditta";
    cRelazione r;
    r.NomeFile = "a.rtf";
    cMateriale m;
    m.Nome = "Roccia";
    // inizio and dimensione place each text: Ditta at 32 in the general data, the report name at
    // 0, a report text at 3 * 255, the material name in its first 64 bytes.
    const Campo campi[] = {{"general data", Written(g), 32, 32},
                           {"report name", Written(r), 0, 255},
                           {"report text", Written(r), 3 * 255, 255},
                           {"material", Written(m), 0, 64}};
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.nome);
        Bytes b = c.record;
        const size_t fine = c.inizio + std::strlen(reinterpret_cast<const char*>(&b[c.inizio]));
        // Every byte after the terminator up to the field's end is set to 'a' + k % 26, so any
        // byte lost on rewriting would show.
        for (size_t k = fine + 1; k < c.inizio + c.dimensione; ++k) b[k] = static_cast<unsigned char>('a' + k % 26);
        // Reads b into a fresh object taken by value, applies cambia and writes it again.
        auto rilegge = [&](auto oggetto, auto cambia) {
            Stream s(b);
            EXPECT_TRUE(oggetto.ReadFromFile(s.f()));
            cambia(oggetto);
            return Written(oggetto);
        };
        auto nulla = [](auto&) {};
        Bytes uguale;
        // The record size tells which type to read: 192 for general data, 116 for a material,
        // otherwise the report.
        if (c.record.size() == 192) uguale = rilegge(cDatiGenerali(), nulla);
        else if (c.record.size() == 116) uguale = rilegge(cMateriale(), nulla);
        else uguale = rilegge(cRelazione(), nulla);
        EXPECT_EQ(uguale, b) << "re-saving what was read changes no byte";
    }

    // A shorter text keeps what lay after it, a longer one overwrites.
    Bytes b = Written(g);
    // 18 bytes: Ditta Lunga, a zero, Resto and its zero. Writing Gamma replaces only the first six
    // bytes, Gamma and its zero, so Lunga, zero, Resto stay from byte 6 on.
    std::memcpy(&b[32], "Ditta Lunga\0Resto", 18);
    Stream s(b);
    cDatiGenerali letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    letto.Ditta = "Gamma";
    const Bytes dopo = Written(letto);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&dopo[32]), 18), std::string("Gamma\0Lunga\0Resto", 18));
}

TEST(Relazione, SelezioneTraiettorieDimensionata)
{
    struct Caso {
        const char* nome;
        int modo;
        std::vector<int> prima;
        int n;
        std::vector<int> dopo;
    } const casi[] = {
        {"vuota, tutte", 0, {}, 3, {1, 1, 1}},
        {"vuota, scelte", 1, {}, 2, {0, 0}},
        {"scelte mantenute", 1, {1, 0}, 4, {1, 0, 0, 0}},
        {"piu lunga", 0, {0, 1, 0, 1}, 2, {0, 1}},
        {"nessuna traiettoria", 0, {1}, 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cRelazione r;
        r.SelezioneTraiettorie = c.modo;
        for (int v : c.prima) r.Disegni.Add(v);
        // Sets the list to n entries: an empty list is filled with 1 when the mode is 0 and with 0
        // when it is 1; existing entries are kept, the added ones are 0 in the case shown, and
        // extra ones are dropped.
        r.DimensionaSelezione(c.n);
        EXPECT_EQ(std::vector<int>(r.Disegni.begin(), r.Disegni.end()), c.dopo);
    }
}
