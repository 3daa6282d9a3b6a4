// The RTF writer: style prefixes, prologue, headings and the table of contents, tab stops,
// pictures, escaping of user text, and the file's life (folder, open and write failures).

#include "report/U_GeneratoreRelazione.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vsrel::CartellaTemporanea;
using vsrel::LeggiFile;
using vsrel::ProgettoRelazione;

// Writes a document with the given body and returns the file's bytes.
template <class F>
std::string Documento(F corpo, const std::string& sinistra = "VORNASLIP", bool inglese = false)
{
    // The inner block destroys g before the file is read back, so the writer is finished with the
    // file by then.
    CartellaTemporanea tmp;
    const std::string p = tmp / "doc.rtf";
    bool ok = false;
    {
        GeneratoreRelazione g(ok, p, sinistra, inglese);
        EXPECT_TRUE(ok);
        // When the open fails the body is not run and an empty string is returned.
        if (!ok) return {};
        corpo(g);
        // Closes the "{\rtf1" group opened by the prologue.
        g.Scrivi("\\par}");
        EXPECT_TRUE(g.Chiudi()) << g.Errore();
    }
    return LeggiFile(p);
}

TEST(GeneratoreRelazione, PrefissiDegliStili)
{
    ProgettoRelazione progetto;
    // Style n writes font and colour n + 2, so style 0 gives "\f2\cf2". Alignments 0 to 3 give
    // \qj, \ql, \qc and \qr. Init with size 10 gives \fs20, twice the size.
    struct Caso {
        int stile;
        int allineamento;
        int effetti;  // -1: the defaults
        const char* prefisso;
    } const casi[] = {
        {0, 0, -1, "\\f2\\cf2\\qj\\fs20\\b"},
        {1, 0, -1, "\\f3\\cf3\\qj\\fs20\\ul"},
        {2, 0, -1, "\\f4\\cf4\\qj\\fs20\\i"},
        {3, 1, -1, "\\f5\\cf5\\ql\\fs18\\b"},
        {14, 2, -1, "\\f16\\cf16\\qc\\fs16"},
        {15, 3, -1, "\\f17\\cf17\\qr\\fs12"},
        {16, 0, -1, "\\f18\\cf18\\qj\\fs12\\b"},
        // The table row styles 17 to 19 get no alignment word.
        {17, 2, -1, "\\f19\\cf19\\fs12\\i"},
        {18, 0, -1, "\\f20\\cf20\\fs12"},
        {19, 3, -1, "\\f21\\cf21\\fs12"},
        {1, 3, fsBold | fsItalic | fsUnderline | fsStrikeOut, "\\f3\\cf3\\qr\\fs20\\b\\i\\ul\\strike"},
        // An alignment out of range gives no word rather than undefined text.
        {0, 7, -1, "\\f2\\cf2\\fs20\\b"},
    };
    for (const Caso& c : casi) {
        // The defaults are restored in every case, so the changes made for one style do not carry
        // into the next.
        opzF.InitPredefinito();
        opzF.Stili[c.stile].Allineamento = c.allineamento;
        if (c.effetti >= 0) {
            TFont f;
            f.Name = "Tahoma";
            opzF.Stili[c.stile].Init(&f, 10, c.effetti, 0, 0xFFFFFF);
        }
        GeneratoreRelazione g;
        g.SetStili();
        EXPECT_EQ(opzF.Stili[c.stile].Prefisso, c.prefisso) << "style " << c.stile;
    }
}

TEST(GeneratoreRelazione, Prologo)
{
    ProgettoRelazione progetto;
    const std::string doc = Documento([](GeneratoreRelazione&) {});
    vsrel::ControllaByte(doc);
    vsrel::ControllaGruppi(doc);
    const char* const attesi[] = {
        "{\\rtf1\\ansi\\deff5\\deflang1040{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}"
        "{\\f2\\fdontcare\\fcharset0\\fprq2 Tahoma;}",
        "{\\f21\\fdontcare\\fcharset0\\fprq2 Tahoma;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue0;",
        // Text colours of styles 12 and 13, backgrounds of styles 16 and 19 (colours 38 and 41).
        "\\red255\\green0\\blue0;\\red128\\green128\\blue0;",
        "\\red185\\green225\\blue255;\\red185\\green225\\blue255;\\red255\\green255\\blue255;"
        "\\red200\\green200\\blue200;}",
        "{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}"
        "{\\s2 \\f2\\cf2\\qj\\fs20\\b\\lang1040 \\sbasedon0\\snext3 Titolo 01;}",
        "{\\s15 \\f15\\cf15\\qj\\fs16\\lang1040 \\sbasedon0\\snext16 Stile NO;}",
        "{\\s19 \\f19\\cf19\\fs12\\i\\lang1040 \\sbasedon0\\snext20 Unit\xE0 di misura tabella;}"
        "{\\s20 \\f20\\cf20\\fs12\\lang1040 \\sbasedon0\\snext20 Corpo tabella;}"
        "{\\s21 \\f21\\cf21\\fs12\\lang1040 \\sbasedon0\\snext20 Verifiche non soddisfatte;}}\r\n"
        "{\\info{\\author Vorna Systems}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}",
        "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708",
        "{\\*\\pnseclvl2\r\n\\pnucltr",
        "{\\pntxtb (}{\\pntxta )}}\\pard\\plain\\f16\\cf16\\qj\\fs16\r\n",
        "{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\r\n"
        "\\tqc\\tx4819\\tqr\\tx10348 \\f16\\cf16\\qj\\fs16\\ \r\n"
        "Vorna Systems s.r.l. * VORNASLIP\tRelazione di calcolo\t"
        "{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\r\n",
    };
    // Each expected piece must be found at or after the place where the previous one started, so
    // the order is checked as well as the presence.
    size_t p = 0;
    for (const char* a : attesi) {
        const size_t q = doc.find(a, p);
        ASSERT_NE(q, std::string::npos) << a;
        p = q;
    }
    // With inglese set, the header shows the given name and then "Calculation report".
    EXPECT_NE(Documento([](GeneratoreRelazione&) {}, "X", true).find("* X\tCalculation report\t"), std::string::npos);

    // Styles never set up take their defaults rather than fonts of size 0.
    opzF = cOpzFormato();
    // A freshly built cOpzFormato must give the same bytes as the first document.
    EXPECT_EQ(Documento([](GeneratoreRelazione&) {}), doc);
    EXPECT_TRUE(opzF.Stili[sfTitolo01].Impostato());
}

TEST(GeneratoreRelazione, TitoliEIndice)
{
    ProgettoRelazione progetto;
    // No heading: levels 1-1, one style name, no entry.
    std::string doc = Documento([](GeneratoreRelazione& g) { g.Indice(); });
    EXPECT_NE(doc.find("\\page {\\f2\\cf2\\qj\\fs20\\b Indice\\par}\\par {\\field\\fldedit{\\*\\fldinst "
                       "{ TOC \\\\o \"1-1\" \\\\t \"Titolo 01;1;\"}}{\\fldrslt {\\tqr\\tx9639 \\par }\\par }}"),
              std::string::npos);

    // Levels 0 to 3 take the Titolo 01 to 04 styles. Bookmarks _Toc1 to _Toc6 follow call order,
    // and level -1 takes style 15. A last argument of 0 leaves out the page break. Level 13 is
    // refused and writes nothing, so it takes no bookmark number and _Toc7 never appears.
    doc = Documento([](GeneratoreRelazione& g) {
        EXPECT_TRUE(g.Titolo("Dati", 0, 1));
        EXPECT_TRUE(g.Titolo("Sotto", 1, 1));
        EXPECT_TRUE(g.Titolo("Terzo", 2, 1));
        EXPECT_TRUE(g.Titolo("Quarto", 3, 1));
        EXPECT_TRUE(g.Titolo("Senza stile", -1, 1));
        EXPECT_TRUE(g.Titolo("Stessa pagina", 0, 0));
        EXPECT_FALSE(g.Titolo("Troppo", 13, 1));
        g.Indice();
    });
    vsrel::ControllaGruppi(doc);
    EXPECT_NE(doc.find("\\page {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc1}Dati{\\*\\bkmkend _Toc1}\\par }\\par "
                       "\\par {\\s3\\f3\\cf3\\qj\\fs20\\ul {\\*\\bkmkstart _Toc2}Sotto"),
              std::string::npos);
    EXPECT_NE(doc.find("\\par {\\s15\\f15\\cf15\\qj\\fs16 {\\*\\bkmkstart _Toc5}Senza stile"), std::string::npos);
    EXPECT_NE(doc.find("\\par {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc6}Stessa pagina"), std::string::npos);
    EXPECT_EQ(doc.find("Troppo"), std::string::npos);
    // Headings at levels 0 to 3 were written and the range reads 1-4; with no heading it read 1-1.
    EXPECT_NE(doc.find("{\\*\\fldinst { TOC \\\\o \"1-4\" \\\\t \"Titolo 01;1;Titolo 02;2;Titolo 03;3;Titolo 04;4;\"}}"),
              std::string::npos);
    EXPECT_NE(doc.find("{\\field\\fldedit{\\s16\\f16\\cf16\\qj\\fs16{\\*\\fldinst { HYPERLINK \\\\l \"_Toc1\" }}"
                       "{\\fldrslt Dati\\tab {\\field {\\*\\fldinst { PAGEREF _Toc1 \\\\h }}}}}}\\par "),
              std::string::npos);
    EXPECT_NE(doc.find("PAGEREF _Toc6 "), std::string::npos);
    EXPECT_EQ(doc.find("_Toc7"), std::string::npos);
}

TEST(GeneratoreRelazione, TabulazioniParagrafiELinee)
{
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    // Stops are given in millimetres and written as the twips the cases expect: 20 mm is 1134, 100
    // is 5670, 170 is 9639, 30 is 1701, and 1 rounds to 57. A refused call writes nothing. An
    // empty letter string with one stop is accepted and also writes nothing.
    struct Caso {
        const char* tipi;
        int tipo;
        std::initializer_list<int> mm;
        bool ok;
        const char* testo;
    } const casi[] = {
        {"LR", 0, {20, 100}, true, "{\\tql\\tx1134\\tqr\\tx5670 "},
        {"C", 0, {170}, true, "{\\tqc\\tx9639 "},
        {"L", 0, {1}, true, "{\\tql\\tx57 "},
        {"", 0, {20}, true, ""},
        {"L", 0, {20, 40}, false, ""},   // more stops than letters
        {"LX", 0, {20, 40}, false, ""},  // a letter other than L, C, R
        {nullptr, 2, {30, 120}, true, "{\\tqr\\tx1701\\tqr\\tx6804 "},
        {nullptr, 1, {30}, true, "{\\tqc\\tx1701 "},
        {nullptr, 3, {30}, false, ""},
        {nullptr, 0, {}, false, ""},
    };
    for (const Caso& c : casi) {
        const std::string doc = Documento([&c](GeneratoreRelazione& g) {
            g.Scrivi("<<");
            const bool ok = c.tipi != nullptr ? g.BEGIN_TABULAZIONI(c.tipi, c.mm) : g.BEGIN_TABULAZIONI(c.tipo, c.mm);
            EXPECT_EQ(ok, c.ok) << (c.tipi ? c.tipi : "tipo");
            g.Scrivi(">>");
        });
        EXPECT_NE(doc.find(std::string("<<") + c.testo + ">>"), std::string::npos) << (c.tipi ? c.tipi : "tipo");
    }
    const std::string doc = Documento([](GeneratoreRelazione& g) {
        g.Scrivi("<<");
        // Alignments 0 to 3 open paragraphs with \qj, \ql, \qc and \qr; 4 is refused and writes
        // nothing.
        for (int a = 0; a <= 4; ++a) EXPECT_EQ(g.BEGIN_PARAGRAFO(a), a <= 3);
        g.END_PARAGRAFO();
        g.END_TABULAZIONI();
        // Linea(0, 170) is one right stop at 9639 reached by an underlined tab. Linea(30, 120)
        // first tabs to 30 mm and then underlines to 120.
        g.Linea(0, 170);
        g.Linea(30, 120);
        g.Scrivi("%s>>", GeneratoreRelazione::DidascaliaTabella("Tab. 1").c_str());
    });
    EXPECT_NE(doc.find("<<{\\qj\\par\\keep{\\ql\\par\\keep{\\qc\\par\\keep{\\qr\\par\\keep\\par}\\par }\\par "
                       "\\par{\\tqr\\tx9639 \\ul\\tab\\par }\\par "
                       "\\par{\\tqr\\tx1701\\tqr\\tx6804 \\tab\\ul\\tab\\par }\\par {\\b Tab. 1}>>"),
              std::string::npos);
}

TEST(GeneratoreRelazione, ImmagineJpegInEsadecimale)
{
    std::vector<unsigned char> jpeg(1000);
    // The bytes are i * 7 mod 256, so the hex is easy to check: 00 07 0E 15 1C.
    for (size_t i = 0; i < jpeg.size(); ++i) jpeg[i] = static_cast<unsigned char>(i * 7);
    // The scales match 9639 twips over 15 twips a pixel: 9639 / 15000 rounds to 64 for 1000
    // pixels, and 9639 / 12750 rounds to 76 for 850.
    const std::string s = GeneratoreRelazione::GetImage(jpeg, 170, 1000, 500);
    const std::string testa = "{\\pict\\picscalex64\\picscaley64\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
                              "\\picw1000\\pich500\\jpegblip\n";
    ASSERT_EQ(s.substr(0, testa.size()), testa);
    ASSERT_EQ(s.back(), '}');
    const std::string hex = s.substr(testa.size(), s.size() - testa.size() - 1);
    std::vector<std::string> righe;
    size_t p = 0;
    for (size_t q; (q = hex.find('\n', p)) != std::string::npos; p = q + 1) righe.push_back(hex.substr(p, q - p));
    EXPECT_EQ(p, hex.size()) << "every line ends with a line break";
    // 1000 bytes are 2000 hex digits: 15 lines of 128 (64 bytes each) and a last line of 80.
    ASSERT_EQ(righe.size(), 16u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(righe[i].size(), 128u);
    EXPECT_EQ(righe[15].size(), 80u);
    EXPECT_EQ(righe[0].substr(0, 10), "00070E151C");
    EXPECT_EQ(righe[15].substr(righe[15].size() - 4), FormatC("%02X%02X", jpeg[998], jpeg[999]));

    // No data: the header and the end; no pixel size: no picture at all.
    EXPECT_EQ(GeneratoreRelazione::GetImage({}, 170, 850, 425),
              "{\\pict\\picscalex76\\picscaley76\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw850\\pich425\\jpegblip\n}");
    // A pixel width of 0 gives the empty string, not even the header.
    EXPECT_EQ(GeneratoreRelazione::GetImage(jpeg, 170, 0, 425), "");
}

TEST(GeneratoreRelazione, TestoUtenteEscapato)
{
    struct Caso {
        const char* utente;
        const char* testo;
        const char* cella;
    } const casi[] = {
        {"Vall{e} \\ d'Aosta", "Vall\\{e\\} \\\\ d'Aosta", "Vall\\{e\\} \\\\ d'Aosta"},
        {"Roccia #2", "Roccia #2", "Roccia \\'232"},
        {"citt\u00e0 \u2019\u20ac", "citt\u00e0 \u2019\u20ac", "citt\u00e0 \u2019\u20ac"},
        {"\u2264 \u03b1 \U0001F600", "\\u8804? \\u945? \\u-10179?\\u-8704?", "\\u8804? \\u945? \\u-10179?\\u-8704?"},
        {"bad \xff", "bad ?", "bad ?"},
        {"\\par", "\\\\par", "\\\\par"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(TestoRtf(c.utente), c.testo) << c.utente;
        EXPECT_EQ(CellaRtf(c.utente), c.cella) << c.utente;
    }
}

TEST(GeneratoreRelazione, FlussoInWindows1252ConCrLf)
{
    ProgettoRelazione progetto;
    const std::string doc = Documento([](GeneratoreRelazione& g) {
        // On writing, à becomes one byte, ’ € Š become hex escapes, ≤ becomes ? and each line feed
        // becomes CR LF.
        g.Scrivi("<<citt\u00e0 \u2019\u20ac \u0160 \u2264\n");
        // A character split between two writes of the stream.
        const std::string e = "\u00e8";
        // The two UTF-8 bytes of è go out in separate writes with a flush between and still come
        // out as one byte, so the stream keeps a partial character from one write to the next.
        for (char c : e) {
            std::fputc(c, g.out);
            std::fflush(g.out);
        }
        g.Scrivi("%.1f>>", 2.5);
    });
    const size_t p = doc.find("<<");
    ASSERT_NE(p, std::string::npos);
    const std::string atteso = "<<citt\xE0 \\'92\\'80 \\'8a ?\r\n\xE8" "2.5>>";
    EXPECT_EQ(doc.substr(p, atteso.size()), atteso);
    vsrel::ControllaByte(doc);
}

TEST(GeneratoreRelazione, CartellaCreataECausaDelRifiuto)
{
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    CartellaTemporanea tmp;
    // A missing report folder is created.
    {
        bool ok = false;
        // Both missing folders, progetto and _relazione, are created.
        GeneratoreRelazione g(ok, tmp / "progetto/_relazione/r.rtf", "V", false);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(g.Chiudi());
        EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "progetto/_relazione/r.rtf"));
    }
    // A folder in the way of the file, a file in the way of the folder: the cause is told.
    std::filesystem::create_directories(tmp / "cartella.rtf");
    {
        std::ofstream(tmp / "file").put('x');
    }
    struct Caso {
        std::string percorso;
        const char* messaggio;
    } const casi[] = {
        {tmp / "cartella.rtf", "esiste una cartella con quel nome"},
        {tmp / "file/_relazione/r.rtf", "Impossibile creare la cartella "},
    };
    for (const Caso& c : casi) {
        // The diagnostics are cleared so that each refusal must be reported exactly once, with the
        // same text as Errore().
        diag.reports.clear();
        bool ok = true;
        GeneratoreRelazione g(ok, c.percorso, "V", false);
        EXPECT_FALSE(ok) << c.percorso;
        EXPECT_EQ(g.out, nullptr);
        EXPECT_NE(g.Errore().find(c.messaggio), std::string::npos) << g.Errore();
        EXPECT_EQ(g.Errore().find("File gi"), std::string::npos);
        ASSERT_EQ(diag.reports.size(), 1u);
        EXPECT_EQ(diag.reports[0], g.Errore());
    }
}

// What the writer did with a report under a folder it cannot search, in one line per field:
// ok, thrown, file open, the error text, then the diagnostics.
std::string ScriviSottoCartellaChiusa(const std::string& cartella)
{
    RecordingDiagnostics diag;
    bool ok = true, eccezione = false, aperto = false;
    std::string errore;
    // The writer is built in a try, so a throw is recorded instead of ending the test; the error
    // and the open state are read before g is destroyed.
    try {
        GeneratoreRelazione g(ok, cartella + "/r.rtf", "V", false);
        errore = g.Errore();
        aperto = g.out != nullptr;
    } catch (...) {
        eccezione = true;
    }
    // Five fields, for example "0\n0\n0\n<error>\n", followed by one line per diagnostic.
    std::string esito = std::string(ok ? "1" : "0") + "\n" + (eccezione ? "1" : "0") + "\n" + (aperto ? "1" : "0") +
                        "\n" + errore + "\n";
    for (const std::string& d : diag.reports) esito += d + "\n";
    return esito;
}

// The user and group a child process drops to, so that permissions hold for it as they do
// for a user (root searches any folder).
constexpr uid_t kNessuno = 65534;

struct Figlio {
    bool abbassato = false;  // the child became kNessuno
    int stato = 0;           // its wait status
    std::string uscita;      // what it sent back
};

// Runs f in a forked child that first drops to kNessuno; the child sends back f's text.
Figlio ComeNessuno(const std::function<std::string()>& f)
{
    Figlio r;
    int tubo[2];
    if (pipe(tubo) != 0) return r;
    const pid_t pid = fork();
    if (pid < 0) {
        close(tubo[0]);
        close(tubo[1]);
        return r;
    }
    if (pid == 0) {
        close(tubo[0]);
        // The supplementary groups are cleared before setgid and setuid, because once setuid
        // succeeds the process can no longer change them; exit code 3 marks a failed drop.
        if (setgroups(0, nullptr) != 0 || setgid(kNessuno) != 0 || setuid(kNessuno) != 0) _exit(3);
        const std::string testo = f();
        size_t scritti = 0;
        while (scritti < testo.size()) {
            const ssize_t n = write(tubo[1], testo.data() + scritti, testo.size() - scritti);
            // A failed write ends the child with code 4, so the parent sees it in the wait status.
            if (n <= 0) _exit(4);
            scritti += static_cast<size_t>(n);
        }
        _exit(0);
    }
    // The parent closes its own write end, otherwise read would never see end of file once the
    // child exits.
    close(tubo[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(tubo[0], buf, sizeof buf)) > 0) r.uscita.append(buf, static_cast<size_t>(n));
    close(tubo[0]);
    waitpid(pid, &r.stato, 0);
    // Any end other than exit code 3 counts as dropped, a crash or exit 4 included; the caller
    // checks the status separately.
    r.abbassato = !(WIFEXITED(r.stato) && WEXITSTATUS(r.stato) == 3);
    return r;
}

// A folder above the report's that cannot be searched: the writer says why, leaves nothing
// behind and throws nothing; and a folder it created for a file that cannot be opened goes again.
// As root the unsearchable case runs in a child that has dropped to an ordinary user.
TEST(GeneratoreRelazione, CartellaNonPercorribileNienteLasciato)
{
    namespace fs = std::filesystem;
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    CartellaTemporanea tmp;
    {
        bool ok = true;
        // A file name of 300 x's cannot be opened, so the two folders made for it must be removed
        // again.
        GeneratoreRelazione g(ok, tmp / ("progetto/_relazione/" + std::string(300, 'x') + ".rtf"), "V", false);
        EXPECT_FALSE(ok);
        EXPECT_NE(g.Errore().find("Impossibile aprire il file "), std::string::npos) << g.Errore();
        EXPECT_FALSE(fs::exists(tmp / "progetto")) << "the folders made for the file are removed";
    }
    const fs::path chiusa = tmp / "chiusa";
    fs::create_directories(chiusa / "progetto");
    const bool root = geteuid() == 0;
    // As root the folders are given to kNessuno, so only the missing execute bit stops the child.
    if (root) {
        for (const fs::path& p : {fs::path(tmp.percorso), chiusa, chiusa / "progetto"})
            ASSERT_EQ(chown(p.c_str(), kNessuno, kNessuno), 0) << p;
    }
    // Read and write but no execute on chiusa, so nothing below it can be reached.
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_write);
    // Restores the permissions on every exit, an ASSERT return included, so the temporary folder
    // can be removed.
    struct Riapri {
        fs::path p;
        ~Riapri() { fs::permissions(p, fs::perms::owner_all); }
    } riapri{chiusa};
    const std::string cartella = chiusa / "progetto/_relazione";
    std::string esito;
    if (root) {
        const Figlio figlio = ComeNessuno([&chiusa, &cartella] {
            std::error_code ec;
            // If the child can still reach chiusa/progetto the case cannot be shown; it sends a
            // marker instead of running the writer.
            if (fs::exists(chiusa / "progetto", ec)) return std::string("percorribile\n");
            return ScriviSottoCartellaChiusa(cartella);
        });
        if (!figlio.abbassato)
            GTEST_SKIP() << "running as root, and a child cannot drop to user " << kNessuno
                         << ": a folder without execute permission is still searchable, so the "
                            "unsearchable case cannot be shown here";
        ASSERT_TRUE(WIFEXITED(figlio.stato) && WEXITSTATUS(figlio.stato) == 0)
            << "the writer's child ended abnormally (wait status " << figlio.stato << ")";
        ASSERT_NE(figlio.uscita, "percorribile\n") << "the folder is searchable for user " << kNessuno;
        esito = figlio.uscita;
    } else {
        std::error_code ec;
        ASSERT_FALSE(fs::exists(chiusa / "progetto", ec)) << "the folder is still searchable";
        esito = ScriviSottoCartellaChiusa(cartella);
    }
    // The same text is expected twice: once from Errore() and once as the single diagnostic.
    const std::string errore = "Impossibile creare la cartella " + cartella + ": permesso negato";
    EXPECT_EQ(esito, "0\n0\n0\n" + errore + "\n" + errore + "\n")
        << "not ok, nothing thrown, no file open, the cause told once";
    // Execute is restored so that progetto can be inspected: the writer must have left no
    // _relazione folder there.
    fs::permissions(chiusa, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(chiusa / "progetto"));
}

TEST(GeneratoreRelazione, DocumentoNonFinitoRimosso)
{
    ProgettoRelazione progetto;
    CartellaTemporanea tmp;
    const std::string p = tmp / "r.rtf";
    {
        bool ok = false;
        // The writer is destroyed without Chiudi, and the file it opened must be gone afterwards.
        GeneratoreRelazione g(ok, p, "V", false);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(std::filesystem::exists(p));
    }
    EXPECT_FALSE(std::filesystem::exists(p));
}

TEST(GeneratoreRelazione, ErroreDiScritturaRiferitoEFileRimosso)
{
    ProgettoRelazione progetto;
    RecordingDiagnostics diag;
    CartellaTemporanea tmp;
    const std::string p = tmp / "r.rtf";
    // Files of this process may not grow past 2000 bytes: the prologue already does.
    auto* prima = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &lim), 0);
    rlimit piccolo = lim;
    // Only the soft limit is lowered. The old limit and signal action are restored before any
    // check, so the tests that follow write normally.
    piccolo.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    bool ok = false;
    bool chiuso = true;
    std::string errore;
    {
        GeneratoreRelazione g(ok, p, "V", false);
        // A hundred lines go far past 2000 bytes. Chiudi then returns false with the write error,
        // the file is removed, and the failure is reported once.
        for (int i = 0; i < 100; ++i) g.Scrivi("\\par Riga %d di testo\n", i);
        chiuso = g.Chiudi();
        errore = g.Errore();
    }
    setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, prima);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(chiuso);
    EXPECT_NE(errore.find("Errore di scrittura del file " + p), std::string::npos) << errore;
    EXPECT_FALSE(std::filesystem::exists(p));
    ASSERT_EQ(diag.reports.size(), 1u);
}

} // namespace
