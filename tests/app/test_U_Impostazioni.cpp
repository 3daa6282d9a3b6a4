// The settings file and the recent list: where they are looked for and written back, short
// and odd files, the encodings of the list, and the background bands.

#include "app/U_Impostazioni.h"
#include "platform/U_Diagnostica.h"
#include "report/U_StiliRelazione.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using vsprog::Bytes;
using vsprog::CartellaTemporanea;
using vsprog::LeggiFile;
using vsprog::ScriviFile;
namespace fs = std::filesystem;

// Each value becomes four little-endian bytes. The cast to uint32_t first keeps negative values
// from sign-extending under the shift. For example, 0x112233 becomes 33 22 11 00.
Bytes Int32(std::initializer_list<int32_t> valori)
{
    Bytes b;
    for (int32_t v : valori)
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
    return b;
}

// Copies the string's bytes unchanged. Zero bytes survive when the string was built with an
// explicit length, as the UTF-16 cases do.
Bytes Testo(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The record of a style set, as the settings file holds it.
Bytes RecordStili(const cOpzFormato& stili)
{
    // SaveToFile writes into an anonymous temporary file. The position after writing is taken as
    // the record length, and the bytes are read back from the start. EXPECT is used instead of
    // ASSERT because gtest's fatal assertions need a void function.
    FILE* f = std::tmpfile();
    EXPECT_TRUE(stili.SaveToFile(f));
    Bytes b(static_cast<size_t>(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), b.size());
    std::fclose(f);
    return b;
}

// Keeps the global styles of the other tests out of these and puts them back afterwards.
struct StiliSalvati {
    // The copy is taken as a member initializer, before the constructor body resets opzF. The
    // destructor puts it back even when an ASSERT ends the test early.
    cOpzFormato prima = opzF;
    StiliSalvati() { opzF = cOpzFormato(); }
    ~StiliSalvati() { opzF = prima; }
};

// The folders are handed to FileImpostazioni in the order config, corrente. That order is the
// search order the first test checks.
struct Cartelle {
    CartellaTemporanea tmp;
    // Initialized after tmp because declared after it, so the temporary folder exists when the
    // paths are formed.
    std::string config = tmp / "config";
    std::string corrente = tmp / "corrente";
    Cartelle()
    {
        fs::create_directories(config);
        fs::create_directories(corrente);
    }
    FileImpostazioni File() const { return FileImpostazioni({config, corrente}); }
};

TEST(Impostazioni, LeggeColoriStiliEdElencoDallaPrimaCartellaCheLiHa)
{
    StiliSalvati salvati;
    cOpzFormato scritti;
    scritti.InitPredefinito();
    scritti.Stili[sfCorpoTesto].Allineamento = 3;
    scritti.Stili[sfTestataTabella].ColoreSfondo = 0x123456;
    scritti.FormatoColonne = 0;
    const Bytes stili = RecordStili(scritti);
    // The settings file is six int32 fields followed by this record. The reads below rely on the
    // record being exactly kRecordStiliBytes long.
    ASSERT_EQ(stili.size(), static_cast<size_t>(kRecordStiliBytes));

    Cartelle c;
    // The first five values fill colori and the sixth is the window colour. Here bande is 3, which
    // the write-back below changes to 7.
    Bytes ini = Int32({0x112233, 0x445566, 1, 3, 1, 0x778899});
    ini.insert(ini.end(), stili.begin(), stili.end());
    // Only corrente holds files and config is empty, so the lookup must fall through to the second
    // folder. The list mixes CRLF and LF endings, and both are stripped.
    ScriviFile(c.corrente + "/vornaslip18.ini", ini);
    ScriviFile(c.corrente + "/vornaslip18.rfi", Testo("/p/uno.vsl\r\n/p/due.vsl\n"));

    FileImpostazioni f = c.File();
    Impostazioni imp;
    std::optional<std::vector<std::string>> recenti;
    ASSERT_TRUE(f.Leggi(imp, recenti));
    EXPECT_EQ(imp.colori, (TCOLOR_FORM{0x112233, 0x445566, 1, 3, 1}));
    EXPECT_EQ(imp.coloreFinestra, 0x778899);
    EXPECT_EQ(opzF.Stili[sfCorpoTesto].Allineamento, 3);
    EXPECT_EQ(opzF.Stili[sfTestataTabella].ColoreSfondo, 0x123456);
    // The face name was not set by the test. It comes from the InitPredefinito defaults carried
    // inside the record.
    EXPECT_STREQ(opzF.Stili[sfTitolo01].Font.lfFaceName, "Tahoma");
    EXPECT_EQ(opzF.FormatoColonne, 0);
    ASSERT_TRUE(recenti);
    EXPECT_EQ(*recenti, (std::vector<std::string>{"/p/uno.vsl", "/p/due.vsl"}));
    EXPECT_EQ(f.Cartella(), c.corrente);

    // Written back where they were found, the style record unchanged; a changed style is
    // written too.
    imp.colori.bande = 7;
    // The settings go back to corrente, where they were found. config still has no file, and the
    // bytes match the old header with bande 7 plus the unchanged style record.
    ASSERT_TRUE(f.ScriviImpostazioni(imp));
    EXPECT_FALSE(fs::exists(c.config + "/vornaslip18.ini"));
    Bytes atteso = Int32({0x112233, 0x445566, 1, 7, 1, 0x778899});
    atteso.insert(atteso.end(), stili.begin(), stili.end());
    EXPECT_EQ(LeggiFile(c.corrente + "/vornaslip18.ini"), atteso);
    opzF.Stili[sfCorpoTesto].Allineamento = 2;
    ASSERT_TRUE(f.ScriviImpostazioni(imp));
    // Clearing the global styles before rereading proves that the alignment of 2 came from the
    // file.
    opzF = cOpzFormato();
    ASSERT_TRUE(c.File().Leggi(imp, recenti));
    EXPECT_EQ(opzF.Stili[sfCorpoTesto].Allineamento, 2);

    // The configuration folder comes first.
    ScriviFile(c.config + "/vornaslip18.ini", Int32({1, 2, 0, 1, 0, 3}));
    FileImpostazioni g = c.File();
    Impostazioni imp2;
    ASSERT_TRUE(g.Leggi(imp2, recenti));
    EXPECT_EQ(imp2.colori.inizio, 1);
    EXPECT_EQ(g.Cartella(), c.config);
    // The list is read only from the folder the settings came from. config has no list, so recenti
    // stays empty even though corrente still holds one.
    EXPECT_FALSE(recenti) << "no list beside the settings that were read";
}

TEST(Impostazioni, FileCortoLasciaICampiMancanti)
{
    StiliSalvati salvati;
    opzF.Stili[sfTitolo02].Allineamento = 2;
    Cartelle c;
    // Two whole fields and half of the third.
    Bytes ini = Int32({0x010203, 0x040506});
    ini.push_back(9);
    ini.push_back(9);
    ScriviFile(c.config + "/vornaslip18.ini", ini);
    Impostazioni imp;
    std::optional<std::vector<std::string>> recenti;
    ASSERT_TRUE(c.File().Leggi(imp, recenti));
    EXPECT_EQ(imp.colori.inizio, 0x010203);
    EXPECT_EQ(imp.colori.fine, 0x040506);
    EXPECT_EQ(imp.colori.direzione, 0);
    EXPECT_EQ(imp.colori.bande, 1);
    EXPECT_EQ(imp.coloreFinestra, kColoreFinestra);
    EXPECT_EQ(opzF.Stili[sfTitolo02].Allineamento, 2) << "no style record: the styles stay";
}

TEST(Impostazioni, SenzaImpostazioniLElencoNonVieneLetto)
{
    // With no settings file in either folder, Leggi returns false. It skips the list that corrente
    // holds and leaves imp at its defaults.
    Cartelle c;
    ScriviFile(c.corrente + "/vornaslip18.rfi", Testo("/p/uno.vsl\n"));
    Impostazioni imp;
    std::optional<std::vector<std::string>> recenti;
    EXPECT_FALSE(c.File().Leggi(imp, recenti));
    EXPECT_FALSE(recenti);
    EXPECT_EQ(imp.colori, TCOLOR_FORM());
}

TEST(Impostazioni, IlPrimoElencoScrittoPortaConSeLeImpostazioni)
{
    StiliSalvati salvati;  // styles never set up
    Cartelle c;
    FileImpostazioni f = c.File();
    Impostazioni imp;
    imp.colori.bande = 4;
    // With no settings found anywhere, the list and the settings are written together into the
    // first folder. That way the next start, which reads a list only beside its settings, finds
    // both.
    ASSERT_TRUE(f.ScriviRecenti({"/p/nuovo.vsl", "/p/vecchio.vsl"}, imp));
    // Nothing was found: both go into the first folder, and the next start reads the list.
    EXPECT_TRUE(fs::exists(c.config + "/vornaslip18.ini"));
    // Report styles never set up are stored as their defaults, which read back.
    RecordingDiagnostics diag;
    Impostazioni letto;
    std::optional<std::vector<std::string>> recenti;
    ASSERT_TRUE(c.File().Leggi(letto, recenti));
    EXPECT_TRUE(diag.reports.empty());
    EXPECT_STREQ(opzF.Stili[sfCorpoTabella].Font.lfFaceName, "Tahoma");
    EXPECT_EQ(letto.colori.bande, 4);
    ASSERT_TRUE(recenti);
    EXPECT_EQ(*recenti, (std::vector<std::string>{"/p/nuovo.vsl", "/p/vecchio.vsl"}));
}

TEST(Impostazioni, StiliDanneggiatiDannoGliStiliPredefiniti)
{
    StiliSalvati salvati;
    cOpzFormato buoni;
    buoni.InitPredefinito();
    const Bytes record = RecordStili(buoni);
    // Overwrites one int32 in a copy of the valid record at offset 16 + 1096 times the style
    // index. For index 2 that is byte 2208. The test treats that spot as the style's font size.
    const auto conAltezza = [&record](int stile, int32_t altezza) {
        Bytes b = record;
        const Bytes v = Int32({altezza});
        std::copy(v.begin(), v.end(), b.begin() + 16 + 1096 * stile);
        return b;
    };
    struct Caso {
        const char* nome;
        Bytes stili;
    } const casi[] = {
        {"a count over 20 and a short record", Int32({21, 0, 0})},
        {"a later style without a font size", conAltezza(sfTestataTabella, 0)},
        {"a negative font size", conAltezza(sfSimbologia, 11)},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Reset on each pass, with fresh folders below, so one case's result cannot leak into the
        // next.
        opzF = cOpzFormato();
        opzF.Stili[sfTitolo02].Allineamento = 2;
        Cartelle c;
        Bytes ini = Int32({1, 2, 0, 1, 0, 3});
        ini.insert(ini.end(), k.stili.begin(), k.stili.end());
        ScriviFile(c.config + "/vornaslip18.ini", ini);
        RecordingDiagnostics diag;
        Impostazioni imp;
        std::optional<std::vector<std::string>> recenti;
        ASSERT_TRUE(c.File().Leggi(imp, recenti));
        EXPECT_EQ(imp.colori, (TCOLOR_FORM{1, 2, 0, 1, 0})) << "nothing else is lost";
        EXPECT_EQ(imp.coloreFinestra, 3);
        EXPECT_EQ(diag.reports.size(), 1u);
        EXPECT_EQ(RecordStili(opzF), record) << "the defaults, alignments reset";
    }
}

TEST(Impostazioni, CodificheDellElenco)
{
    CartellaTemporanea tmp;
    struct {
        const char* caso;
        std::string byte;
        std::vector<std::string> righe;
    } const casi[] = {
        {"UTF-8 con BOM", "\xEF\xBB\xBF/citt\xC3\xA0/a.vsl\n/b.vsl", {"/citt\u00e0/a.vsl", "/b.vsl"}},
        {"UTF-8 senza BOM", "/citt\xC3\xA0/a.vsl\n", {"/citt\u00e0/a.vsl"}},
        {"Windows-1252", "C:\\Citt\xE0\\a.vsl\r\nC:\\b.vsl\r\n", {"C:\\Citt\u00e0\\a.vsl", "C:\\b.vsl"}},
        {"UTF-16 LE", std::string("\xFF\xFE/\0\xE0\0\n\0x\0", 10), {"/\u00e0", "x"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0/\0\xE0\0\n\0x", 10), {"/\u00e0", "x"}},
        {"righe vuote", "a\n\nb\n", {"a", "", "b"}},
        {"vuoto", "", {}},
    };
    for (const auto& k : casi) {
        const std::string p = tmp / "elenco.rfi";
        ScriviFile(p, Testo(k.byte));
        const auto righe = LeggiElencoRecenti(p);
        ASSERT_TRUE(righe) << k.caso;
        EXPECT_EQ(*righe, k.righe) << k.caso;
    }
    // A missing file gives no list at all, unlike an empty one.
    EXPECT_FALSE(LeggiElencoRecenti(tmp / "manca.rfi"));

    // Written as UTF-8 with its mark, read back unchanged.
    Cartelle c;
    // The list is written as UTF-8 with its mark, and each line ends with LF.
    ASSERT_TRUE(c.File().ScriviRecenti({"/citt\u00e0/a.vsl"}, Impostazioni()));
    EXPECT_EQ(LeggiFile(c.config + "/vornaslip18.rfi"), Testo("\xEF\xBB\xBF/citt\xC3\xA0/a.vsl\n"));
}

TEST(Impostazioni, BandeDelloSfondo)
{
    // One band, horizontal: the whole client area, start to end.
    auto b = RDesk(0, 300, 200, 1);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x1, 0);
    EXPECT_EQ(b[0].y1, 0);
    EXPECT_EQ(b[0].x2, 300);
    EXPECT_EQ(b[0].y2, 200);
    EXPECT_FALSE(b[0].inversa);

    // Three bands, vertical: stacked, the middle one runs back; the last row stays uncovered.
    b = RDesk(1, 300, 200, 3);
    ASSERT_EQ(b.size(), 3u);
    const int atteso[3][2] = {{0, 66}, {66, 132}, {132, 198}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b[static_cast<size_t>(i)].y1, atteso[i][0]);
        EXPECT_EQ(b[static_cast<size_t>(i)].y2, atteso[i][1]);
        EXPECT_EQ(b[static_cast<size_t>(i)].x2, 300);
        EXPECT_EQ(b[static_cast<size_t>(i)].inversa, i == 1);
    }

    // Another direction, or no band: nothing painted.
    EXPECT_TRUE(RDesk(2, 300, 200, 3).empty());
    EXPECT_TRUE(RDesk(0, 300, 200, 0).empty());
    EXPECT_TRUE(RDesk(-1, 300, 200, 1).empty());
}

} // namespace
