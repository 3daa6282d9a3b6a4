// The report paragraph styles: the defaults and the settings-file record, whole and damaged.

#include "report/U_StiliRelazione.h"
#include "platform/U_Diagnostica.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using vsrel::ProgettoRelazione;

// The record's size is taken from the write position after saving, then the bytes are read back
// from the start.
std::string Record(const cOpzFormato& s)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(s.SaveToFile(f));
    std::string b(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), b.size());
    std::fclose(f);
    return b;
}

// The result is ReadFromFile's own verdict on the bytes given.
bool Leggi(cOpzFormato& s, const std::string& b)
{
    FILE* f = std::tmpfile();
    std::fwrite(b.data(), 1, b.size(), f);
    std::rewind(f);
    const bool ok = s.ReadFromFile(f);
    std::fclose(f);
    return ok;
}

// Overwrites four bytes at the offset in the machine's byte order, for building damaged records.
void Metti32(std::string& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }

// A new set has no style set and FormatoColonne 1. Init resets the given font to size 6 with no
// style, and takes its face, here Arial, for every style; alignment stays 0 throughout.
TEST(StiliRelazione, Predefiniti)
{
    cOpzFormato s;
    EXPECT_FALSE(s.Stili[0].Impostato());
    EXPECT_EQ(s.FormatoColonne, 1);
    TFont font;
    font.Name = "Arial";
    font.Charset = 0;
    s.Init(&font);
    EXPECT_EQ(font.Size(), 6);
    EXPECT_EQ(font.Style, 0);
    struct Atteso {
        int stile, punti, peso, corsivo, sottolineato;
        TColor testo, sfondo;
    } const attesi[] = {
        {0, 10, 700, 0, 0, 0, 0xFFFFFF},        {1, 10, 400, 0, 1, 0, 0xFFFFFF},
        {2, 10, 400, 1, 0, 0, 0xFFFFFF},        {3, 9, 700, 0, 0, 0, 0xFFFFFF},
        {12, 8, 400, 0, 0, 0x0000FF, 0xFFFFFF}, {13, 8, 400, 0, 0, 0x008080, 0xFFFFFF},
        {14, 8, 400, 0, 0, 0, 0xFFFFFF},        {15, 6, 400, 0, 0, 0, 0xFFFFFF},
        {16, 6, 700, 0, 0, 0, 0xFFE1B9},        {17, 6, 400, 1, 0, 0, 0xFFE1B9},
        {19, 6, 400, 0, 0, 0x0000FF, 0xC8C8C8},
    };
    for (const Atteso& a : attesi) {
        const cStileParagrafo& st = s.Stili[a.stile];
        TFont f;
        // The stored lfHeight is turned into points through TFont, as the dialogs would show it.
        f.Height = st.Font.lfHeight;
        EXPECT_EQ(f.Size(), a.punti) << a.stile;
        EXPECT_EQ(st.Font.lfWeight, a.peso) << a.stile;
        EXPECT_EQ(st.Font.lfItalic, a.corsivo) << a.stile;
        EXPECT_EQ(st.Font.lfUnderline, a.sottolineato) << a.stile;
        EXPECT_EQ(st.ColoreTesto, a.testo) << a.stile;
        EXPECT_EQ(st.ColoreSfondo, a.sfondo) << a.stile;
        EXPECT_STREQ(st.Font.lfFaceName, "Arial");
        EXPECT_EQ(st.Allineamento, 0);
    }
}

// The layout is a count (20) at 0, then twenty 1096-byte style blocks from offset 4, then
// FormatoColonne: 4 + 20·1096 + 4 = 21928 bytes. Within a block the alignment is at 0, lfHeight at
// 12, the face name at 40 and the prefix at 72.
TEST(StiliRelazione, RecordDelFileImpostazioni)
{
    ProgettoRelazione progetto;
    cOpzFormato s;
    s.InitPredefinito();
    s.Stili[4].Allineamento = 3;
    s.Stili[4].Prefisso = "\\f6";
    s.FormatoColonne = 0;
    const std::string b = Record(s);
    ASSERT_EQ(b.size(), 21928u);
    int32_t v;
    std::memcpy(&v, &b[0], 4);
    EXPECT_EQ(v, 20);
    std::memcpy(&v, &b[4 + 1096 * 4], 4);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(std::memcmp(&b[16 + 1096 * 4 + 28], "Tahoma", 7), 0) << "face name after the 28 bytes of numbers";
    EXPECT_EQ(std::memcmp(&b[76 + 1096 * 4], "\\f6", 4), 0);
    std::memcpy(&v, &b[4 + 1096 * 20], 4);
    EXPECT_EQ(v, 0);

    cOpzFormato letto;
    ASSERT_TRUE(Leggi(letto, b));
    // Reading and saving again gives back the very same bytes.
    EXPECT_EQ(Record(letto), b);

    // A face name without its terminator is cut at 31 characters.
    std::string lungo = b;
    // Thirty-two 'A's fill style 0's face name with no terminator.
    std::memset(&lungo[16 + 28], 'A', 32);
    ASSERT_TRUE(Leggi(letto, lungo));
    EXPECT_EQ(std::strlen(letto.Stili[0].Font.lfFaceName), 31u);
}

TEST(StiliRelazione, RecordDanneggiatoRifiutatoSenzaCambiare)
{
    ProgettoRelazione progetto;
    cOpzFormato s;
    s.InitPredefinito();
    const std::string buono = Record(s);
    struct Caso {
        const char* nome;
        std::string byte;
    };
    std::vector<Caso> casi;
    // Any count but 20 is refused, as are a record cut by even one byte, alignment 9 and column
    // format 5.
    for (int32_t n : {21, 19, 0, -1, 1000000}) {
        std::string b = buono;
        Metti32(b, 0, n);
        casi.push_back({"numero di stili", b});
    }
    casi.push_back({"corto", buono.substr(0, buono.size() - 1)});
    casi.push_back({"solo il numero", buono.substr(0, 4)});
    casi.push_back({"vuoto", ""});
    std::string b = buono;
    Metti32(b, 4 + 1096 * 7, 9);
    casi.push_back({"allineamento", b});
    b = buono;
    Metti32(b, 4 + 1096 * 20, 5);
    casi.push_back({"formato colonne", b});
    // Font heights: none, a positive one (a negative size), beyond the largest size, the
    // lowest int; in the first style and in later ones.
    const struct {
        int stile;
        int32_t altezza;
    } altezze[] = {{0, 0}, {7, 0}, {19, 0}, {16, 13}, {3, -2185}, {14, INT32_MIN}};
    for (const auto& a : altezze) {
        b = buono;
        Metti32(b, 16 + 1096 * static_cast<size_t>(a.stile), a.altezza);
        casi.push_back({"altezza del font", b});
    }

    for (const Caso& c : casi) {
        // ReadFromFile reports nothing itself, so the recorder must stay empty.
        RecordingDiagnostics diag;
        cOpzFormato letto;
        // Non-default values make the unchanged check meaningful: a refused record must leave no
        // style partly read.
        letto.Stili[2].Allineamento = 2;
        letto.Stili[2].ColoreSfondo = 0x123456;
        const std::string prima = Record(letto);
        EXPECT_FALSE(Leggi(letto, c.byte)) << c.nome;
        EXPECT_TRUE(diag.reports.empty()) << c.nome << ": the caller tells";
        EXPECT_EQ(Record(letto), prima) << c.nome << ": the set is left as it was";
    }

    // The smallest and the largest font sizes are read.
    for (int32_t altezza : {-1, -2184}) {
        b = buono;
        Metti32(b, 16 + 1096 * 5, altezza);
        cOpzFormato letto;
        ASSERT_TRUE(Leggi(letto, b)) << altezza;
        EXPECT_EQ(letto.Stili[5].Font.lfHeight, altezza);
    }
}

// The styles with a font button that have no font take the given one; the others, and every
// colour and alignment, stay.
TEST(StiliRelazione, CompletaFontDeiStiliSenzaFont)
{
    cOpzFormato s;
    s.InitPredefinito();
    // sfTitolo05 is cleared too, but it has no font button, so its face stays empty after
    // completing.
    for (int k : {sfTitolo05, sfCorpoTesto, sfTestataTabella, sfVerificheNonSoddisfatte}) s.Stili[k].Font = LOGFONTA();
    s.Stili[sfTestataTabella].Allineamento = 3;
    const cOpzFormato prima = s;
    // The dialog font gives Tahoma with height -11, and fsItalic sets lfItalic to 1 in each
    // completed style.
    TFont font = FontDialoghi();
    font.Style = fsItalic;
    s.CompletaFont(font);
    for (int k = 0; k < kNumeroStili; ++k) {
        const cStileParagrafo &st = s.Stili[k], &p = prima.Stili[k];
        const bool completato = k == sfCorpoTesto || k == sfTestataTabella || k == sfVerificheNonSoddisfatte;
        EXPECT_EQ(st.Font.lfHeight, completato ? -11 : p.Font.lfHeight) << k;
        EXPECT_EQ(st.Font.lfItalic, completato ? 1 : p.Font.lfItalic) << k;
        EXPECT_STREQ(st.Font.lfFaceName, k == sfTitolo05 ? "" : "Tahoma") << k;
        EXPECT_EQ(st.ColoreTesto, p.ColoreTesto) << k;
        EXPECT_EQ(st.ColoreSfondo, p.ColoreSfondo) << k;
        EXPECT_EQ(st.Allineamento, p.Allineamento) << k;
    }
}

} // namespace
