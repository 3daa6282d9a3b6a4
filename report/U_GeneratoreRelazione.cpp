/*
 * Writes the calculation report as RTF through a stdio stream whose writes pass through an Uscita
 * cookie, which converts the UTF-8 text to Windows-1252 with CR LF and holds back a UTF-8 sequence
 * split between two writes. The constructor creates missing folders, opens the file, wraps it with
 * fopencookie, builds the style prefixes in opzF and writes the prologue. Chapters then write
 * through Scrivi and the helpers, which all go into out. Chiudi flushes and closes, removing the
 * file and the created folders on failure; the destructor removes a document never closed.
 */
#include "report/U_GeneratoreRelazione.h"

#include "drawing/U_Disegno.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"
#include "report/U_StiliRelazione.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// The document stream: UTF-8 in, Windows-1252 with CR LF line breaks out; the bytes 0x80 to
// 0x9F as \'hh escapes.

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t LunghezzaUtf8(unsigned char c)
{
    // Leading bytes 0xF0 to 0xF4 open four-byte sequences; 0xF5 to 0xFF lead nothing and count as
    // one byte.
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    // 0xC2 to 0xDF open two-byte sequences; ASCII, continuation bytes and 0xC0, 0xC1 count as one.
    if (c >= 0xC2) return 2;
    return 1;
}

// Bytes at the end of s that open a sequence not yet complete.
size_t CodaIncompleta(std::string_view s)
{
    const size_t n = s.size();
    // At most three bytes back, since a four-byte sequence missing its last byte leaves three.
    for (size_t k = 1; k <= 3 && k <= n; ++k) {
        const auto c = static_cast<unsigned char>(s[n - k]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte: look further back
        // For "...\xE2\x82", k=1 is a continuation byte and k=2 finds 0xE2, which needs 3 > 2
        // bytes, so 2 are held back; for the complete "\xE2\x82\xAC", k=3 finds 3 needed, not more
        // than 3, so 0.
        return LunghezzaUtf8(c) > k ? k : 0;
    }
    return 0;
}

// Cookie state of the fopencookie stream; it owns `file`, which ChiudiUscita closes.
struct Uscita {
    FILE* file = nullptr;
    std::string pendente;  // an incomplete UTF-8 sequence from the previous write

    // Converts and writes one chunk; false when fwrite writes fewer bytes than the converted text
    // holds.
    bool Emetti(std::string_view testo)
    {
        std::string righe;
        righe.reserve(testo.size() + testo.size() / 32);
        size_t i = 0;
        while (i < testo.size()) {
            const auto b = static_cast<unsigned char>(testo[i]);
            if (b < 0x80) {
                // Every LF gets a CR in front of it, so "a\nb" is written as "a\r\nb".
                if (b == '\n') righe += '\r';
                righe += static_cast<char>(b);
                ++i;
                continue;
            }
            // A run of non-ASCII bytes, converted at once.
            size_t j = i;
            while (j < testo.size() && static_cast<unsigned char>(testo[j]) >= 0x80) ++j;
            // The run ends at the first ASCII byte; since ScriviUscita holds back a split tail,
            // every sequence in the run is complete.
            for (char c : Utf8ToCp1252(testo.substr(i, j - i))) {
                const auto k = static_cast<unsigned char>(c);
                if (k >= 0x80 && k <= 0x9F) {
                    // Quotes, dashes, the euro sign and the few letters of this block are where
                    // Windows-1252 differs from Latin-1: escaped, readers that take the bytes as
                    // Latin-1 still show them.
                    static const char kHex[] = "0123456789abcdef";
                    // Byte 0x92 becomes the four characters \'92, in lowercase hex.
                    righe += "\\'";
                    righe += kHex[k >> 4];
                    righe += kHex[k & 0x0F];
                    continue;
                }
                if (c == '\n') righe += '\r';
                righe += c;
            }
            i = j;
        }
        // Only the byte count is checked; errno from fwrite is what ScriviUscita keeps.
        return std::fwrite(righe.data(), 1, righe.size(), file) == righe.size();
    }
};

ssize_t ScriviUscita(void* cookie, const char* buf, size_t n)
{
    auto* u = static_cast<Uscita*>(cookie);
    // The tail held back by the previous call goes in front of the new bytes.
    std::string testo = u->pendente;
    testo.append(buf, n);
    // The incomplete tail is kept for the next call (or for ChiudiUscita) instead of being
    // converted in halves.
    const size_t coda = CodaIncompleta(testo);
    u->pendente = testo.substr(testo.size() - coda);
    testo.resize(testo.size() - coda);
    if (!u->Emetti(testo)) {
        // EIO gives Causa a cause when fwrite left errno unset.
        if (errno == 0) errno = EIO;
        return 0;
    }
    // All n bytes count as taken, including the ones held back, which are written later.
    return static_cast<ssize_t>(n);
}

int ChiudiUscita(void* cookie)
{
    // The unique_ptr deletes the cookie on every return path.
    std::unique_ptr<Uscita> u(static_cast<Uscita*>(cookie));
    // A tail still held back at close (a sequence never completed) goes through Emetti as it is.
    bool ok = u->pendente.empty() || u->Emetti(u->pendente);
    ok = std::fflush(u->file) == 0 && ok;
    // Each step runs even after an earlier failure, since the call comes before && ok; fclose
    // always runs.
    ok = std::fclose(u->file) == 0 && ok;
    return ok ? 0 : EOF;
}

// The cause of a failed file operation, in words.
std::string Causa(int e)
{
    // errno values shown to the user in Italian; any other falls back to strerror.
    switch (e) {
    case EACCES:
    case EPERM: return "permesso negato";
    case ENOENT: return "percorso inesistente";
    case ENOSPC: return "spazio su disco esaurito";
    case EDQUOT: return "quota del disco superata";
    case EROFS: return "disco in sola lettura";
    case EISDIR: return "esiste una cartella con quel nome";
    case ENOTDIR: return "un elemento del percorso non \u00e8 una cartella";
    case ENAMETOOLONG: return "nome troppo lungo";
    case EBUSY:
    case ETXTBSY: return "file gi\u00e0 aperto";
    case EIO: return "errore di lettura o scrittura del disco";
    default: return std::strerror(e);
    }
}

// Creates the folder and the missing folders above it, outermost first, listing in `create`
// the ones it made. On failure ec tells why and the folders made here are removed again.
// Never throws: a folder that cannot be searched is a cause like any other.
bool CreaCartelle(const fs::path& cartella, std::vector<std::string>& create, std::error_code& ec)
{
    // Filled from the innermost missing folder outwards, stopping at the first folder that exists.
    std::vector<fs::path> mancanti;
    for (fs::path p = cartella; !p.empty(); p = p.parent_path()) {
        std::error_code e;
        const fs::file_status st = fs::status(p, e);
        if (fs::is_directory(st)) break;
        // A file in the way gives not_a_directory; a status error such as a denied search keeps
        // its own code.
        if (st.type() != fs::file_type::not_found) {
            ec = e ? e : std::make_error_code(std::errc::not_a_directory);
            return false;
        }
        mancanti.push_back(p);
        // A root path is its own parent, so the walk stops there.
        if (p == p.parent_path()) break;
    }
    for (auto p = mancanti.rbegin(); p != mancanti.rend(); ++p) {
        // A false result without ec (the folder already exists) is not a failure.
        if (!fs::create_directory(*p, ec) && ec) {
            // Innermost first, because a folder can only be removed once empty.
            for (auto c = create.rbegin(); c != create.rend(); ++c) {
                std::error_code e;
                fs::remove(*c, e);
            }
            create.clear();
            return false;
        }
        create.push_back(p->string());
    }
    return true;
}

// The prefix text of a style, or "" for an index outside the set.
const std::string& Prefisso(int k) { return opzF.Stili[k].Prefisso; }

// Names in stylesheet order; the table of contents refers to "Titolo 01" and the following, so
// those names must match.
const char* const kNomiStili[kNumeroStili] = {
    "Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04", "Titolo 05", "Titolo 06", "Titolo 07",
    "Titolo 08", "Titolo 09", "Titolo 10", "Titolo 11", "Titolo 12", "Titolo 13",
    "Stile NO", "Corpo del testo", "Simbologia", "Testata tabella",
    "Unit\u00e0 di misura tabella", "Corpo tabella", "Verifiche non soddisfatte",
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Escaping of user text

namespace {

// ASCII passes with \, { and } escaped; in a cell "#", the cell separator, becomes \'23.
std::string EscapeRtf(std::string_view s, bool cella)
{
    std::string r;
    r.reserve(s.size() + 8);
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c == '\\' || c == '{' || c == '}') r += '\\';
            if (cella && c == '#')
                r += "\\'23";
            else
                r += static_cast<char>(c);
            ++i;
            continue;
        }
        // The code point is decoded here; a stray byte, a truncated sequence or a bad continuation
        // byte gives "?" and advances one byte only.
        size_t n = LunghezzaUtf8(c);
        bool valido = n > 1 && i + n <= s.size();
        char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; valido && k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            valido = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!valido) {
            r += '?';
            ++i;
            continue;
        }
        const std::string_view seq = s.substr(i, n);
        // A character Windows-1252 has stays as UTF-8; a "?" result means it lacks one.
        if (Utf8ToCp1252(seq) != "?") {
            r += seq;  // the stream turns it into its Windows-1252 byte
        } else if (cp < 0x10000) {
            r += FormatC("\\u%d?", static_cast<int>(static_cast<int16_t>(cp)));
        } else {
            const char32_t v = cp - 0x10000;
            r += FormatC("\\u%d?\\u%d?", static_cast<int>(static_cast<int16_t>(0xD800 + (v >> 10))),
                         static_cast<int>(static_cast<int16_t>(0xDC00 + (v & 0x3FF))));
        }
        i += n;
    }
    return r;
}

} // namespace

std::string TestoRtf(std::string_view utf8) { return EscapeRtf(utf8, false); }

std::string CellaRtf(std::string_view utf8) { return EscapeRtf(utf8, true); }

// 170 mm gives 170 * 56.7 = 9639 twips.
int MmToTwip(int mm) { return roundint(mm * 56.7, 1.0); }

// ---------------------------------------------------------------------------------------------
// Life of the document

GeneratoreRelazione::GeneratoreRelazione(bool& ok, const std::string& fileName, const std::string& headerLeft,
                                         bool english, int exportMode, const std::string* title)
    : Inglese(english), nomeFile_(fileName)
{
    // ok stays false until the cookie stream is open.
    ok = false;
    const fs::path percorso(fileName);
    if (percorso.has_parent_path()) {
        std::error_code ec;
        if (!CreaCartelle(percorso.parent_path(), cartelleCreate_, ec)) {
            errore_ = "Impossibile creare la cartella " + percorso.parent_path().string() + ": " + Causa(ec.value());
            VSDiagnostic(errore_);
            return;
        }
    }
    // errno is cleared so that Causa reports the cause fopen set.
    errno = 0;
    FILE* file = std::fopen(fileName.c_str(), "wb");
    if (file == nullptr) {
        errore_ = "Impossibile aprire il file " + fileName + ": " + Causa(errno);
        VSDiagnostic(errore_);
        RimuoviCartelleCreate();
        return;
    }
    // From here the stream owns the cookie: ChiudiUscita deletes it.
    auto* u = new Uscita{file, {}};
    out = fopencookie(u, "w", cookie_io_functions_t{nullptr, ScriviUscita, nullptr, ChiudiUscita});
    if (out == nullptr) {
        // On failure the cookie was not taken, so the file and the cookie are released here and
        // the empty file just made is removed.
        std::fclose(file);
        delete u;
        std::remove(fileName.c_str());
        errore_ = "Impossibile aprire il file " + fileName + ": " + Causa(ENOMEM);
        VSDiagnostic(errore_);
        RimuoviCartelleCreate();
        return;
    }
    ok = true;
    // Styles never set up (no settings file, no format dialog yet) take their defaults.
    if (!opzF.Stili[sfTitolo01].Impostato()) opzF.InitPredefinito();
    // SetStili runs before InitRTF because the prologue writes the prefixes it builds.
    SetStili();
    InitRTF(headerLeft, exportMode, title);
}

GeneratoreRelazione::~GeneratoreRelazione()
{
    // out is non-null only when Chiudi was never called or the constructor never opened the file;
    // the partial file goes.
    if (out != nullptr) {
        std::fclose(out);
        out = nullptr;
        std::remove(nomeFile_.c_str());
        RimuoviCartelleCreate();
    }
}

void GeneratoreRelazione::RimuoviCartelleCreate()
{
    for (auto c = cartelleCreate_.rbegin(); c != cartelleCreate_.rend(); ++c) {
        std::error_code ec;
        fs::remove(*c, ec);  // only an empty folder goes
    }
    cartelleCreate_.clear();
}

bool GeneratoreRelazione::Chiudi()
{
    // Already closed, or never opened: true only when no error was recorded.
    if (out == nullptr) return errore_.empty();
    errno = 0;
    // fflush hands buffered text to ScriviUscita; ferror catches earlier failed writes, whose
    // results Scrivi does not check.
    bool ok = std::fflush(out) == 0 && std::ferror(out) == 0;
    int causa = errno;
    if (std::fclose(out) != 0) {
        // The first cause is kept; fclose's errno is used only when the flush succeeded or left
        // none.
        if (ok || causa == 0) causa = errno;
        ok = false;
    }
    // Cleared so that the destructor does not close or remove the file again.
    out = nullptr;
    if (!ok) {
        std::remove(nomeFile_.c_str());
        RimuoviCartelleCreate();
        errore_ = "Errore di scrittura del file " + nomeFile_ + ": " + Causa(causa != 0 ? causa : EIO) +
                  ". La relazione non \u00e8 stata generata.";
        VSDiagnostic(errore_);
    }
    return ok;
}

void GeneratoreRelazione::Scrivi(const char* fmt, ...)
{
    // After a failed constructor or after Chiudi every call writes nothing.
    if (out == nullptr) return;
    va_list ap;
    va_start(ap, fmt);
    const std::string s = VFormatC(fmt, ap);
    va_end(ap);
    // A write failure is not reported here; it shows through ferror in Chiudi.
    std::fwrite(s.data(), 1, s.size(), out);
}

// ---------------------------------------------------------------------------------------------
// Prologue

void GeneratoreRelazione::SetStili()
{
    // Style k uses font k+2 and colour k+2, because font 1 is Symbol and colours 0 and 1 are auto
    // and black.
    for (int k = 0; k < kNumeroStili; ++k) {
        cStileParagrafo& s = opzF.Stili[k];
        std::unique_ptr<TFont> font = CreaFont(&s.Font, s.ColoreTesto);
        static const char* const kAllineamenti[4] = {"\\qj", "\\ql", "\\qc", "\\qr"};
        const char* all = "";
        // Only styles up to index 16 get an alignment word; the table-body styles from 17 on get
        // none.
        if (k <= 16 && s.Allineamento >= 0 && s.Allineamento <= 3) all = kAllineamenti[s.Allineamento];
        // \fs counts half points, so an 11-point font writes \fs22.
        s.Prefisso = FormatC("\\f%d\\cf%d%s\\fs%d%s%s%s%s", k + 2, k + 2, all, 2 * font->Size(),
                             (font->Style & fsBold) ? "\\b" : "", (font->Style & fsItalic) ? "\\i" : "",
                             (font->Style & fsUnderline) ? "\\ul" : "",
                             (font->Style & fsStrikeOut) ? "\\strike" : "");
    }
}

void GeneratoreRelazione::SetFont()
{
    // Symbol is font 1, which sqrtrtf selects with \f1.
    Scrivi("{\\fonttbl");
    Scrivi("{\\f1\\froman\\fcharset2\\fprq2 Symbol;}");
    for (int k = 0; k < kNumeroStili; ++k) {
        const LOGFONTA& lf = opzF.Stili[k].Font;
        // The face name is Windows-1252 bytes up to the first NUL within the array, turned to
        // UTF-8 because every text written must be UTF-8.
        const std::string nome = Cp1252ToUtf8(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
        Scrivi("{\\f%d\\fdontcare\\fcharset%d\\fprq%d %s;}", k + 2, lf.lfCharSet, lf.lfPitchAndFamily,
               TestoRtf(nome).c_str());
    }
    Scrivi("}");
}

void GeneratoreRelazione::SetColori()
{
    auto colore = [this](TColor c) {
        // TColor holds red in the low byte, then green, then blue.
        Scrivi("\\red%d\\green%d\\blue%d;", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    };
    // The ";" right after \colortbl makes entry 0 the automatic colour.
    Scrivi("{\\colortbl;");
    Scrivi("\\red0\\green0\\blue0;");
    for (int k = 0; k < kNumeroStili; ++k) colore(opzF.Stili[k].ColoreTesto);
    // Text colours are entries 2 to 21, background colours 22 to 41.
    for (int k = 0; k < kNumeroStili; ++k) colore(opzF.Stili[k].ColoreSfondo);
    Scrivi("}");
}

void GeneratoreRelazione::InitRTF(const std::string& headerLeft, int exportMode, const std::string* title)
{
    // An explicit title wins, then English, then the export mode.
    std::string destra;
    if (title != nullptr)
        destra = *title;
    else if (Inglese)
        destra = "Calculation report";
    else if (exportMode != 0)
        destra = "Esportazione dati";
    else
        destra = "Relazione di calcolo";

    Scrivi("{\\rtf1\\ansi\\deff5\\deflang1040");
    SetFont();
    SetColori();

    Scrivi("{\\stylesheet");
    Scrivi("{\\*\\cs10 \\additive Default Paragraph Font;}");
    for (int k = 0; k < kNumeroStili; ++k) {
        const int numero = k + 2;
        // Each style names the next one as its successor, up to style 19, which names 20: style 20
        // and 21 name 20.
        const int prossimo = k <= 17 ? numero + 1 : 20;
        Scrivi("{\\s%d %s\\lang1040 \\sbasedon0\\snext%d %s;}", numero, Prefisso(k).c_str(), prossimo,
               kNomiStili[k]);
    }
    Scrivi("}\n");

    Scrivi("{\\info{\\author Vorna Systems}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}"
           "{\\edmins1}{\\nofpages0}{\\nofwords0}{\\nofchars0}{\\vern49213}}\n");

    // A4 page in twips (11906 x 16838), 1134-twip (20 mm) margins and a 1417-twip top margin.
    Scrivi("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl"
           "\\ftnbj\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709"
           "\\colsx709\\endnhere {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
           "{\\*\\pnseclvl2\n");
    Scrivi("\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1"
           "\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang"
           "{\\pntxta )}}{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
           "{\\*\\pnseclvl6\n");
    Scrivi("\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm"
           "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1"
           "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720"
           "\\pnhang\n");
    // Text that follows the prologue starts in the body-text style.
    Scrivi("{\\pntxtb (}{\\pntxta )}}\\pard\\plain%s\n", Prefisso(sfCorpoTesto).c_str());

    // The running header: one paragraph with a bottom border, a centre tab at 4819 and a right tab
    // at 10348 twips.
    Scrivi("{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\n");
    Scrivi("\\tqc\\tx4819\\tqr\\tx10348 %s\\ \n", Prefisso(sfCorpoTesto).c_str());
    Scrivi("Vorna Systems s.r.l. * %s\t%s\t", headerLeft.c_str(), destra.c_str());
    // PAGE field whose cached result is 1 until the reader updates it.
    Scrivi("{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\n");
}

// ---------------------------------------------------------------------------------------------
// Headings and the table of contents

bool GeneratoreRelazione::Titolo(const std::string& testo, int livello, int nuovaPagina)
{
    // Levels -1 to 12 only, so livello+2 stays within styles 1 to 14.
    if (livello < -1 || livello > 12) {
        VSDiagnostic(FormatC("Livello di titolo non valido: %d", livello));
        return false;
    }
    // After Add, Livelli.count is this heading's number, the same n = i+1 that Indice uses for the
    // Titoli entry pushed below.
    Livelli.Add(livello);
    Scrivi(livello == 0 && nuovaPagina != 0 ? "\\page " : "\\par ");
    // Level -1 uses style number 15, which is Stile NO (index 13).
    const std::string stile = livello == -1 ? "\\s15" + Prefisso(sfStileNO)
                                            : FormatC("\\s%d%s", livello + 2, Prefisso(livello).c_str());
    const int n = Livelli.count;
    // testo is written raw, so the caller escapes it; the bookmark _Toc<n> is the target of the
    // table-of-contents entry.
    Scrivi("{%s {\\*\\bkmkstart _Toc%d}%s%s{\\*\\bkmkend _Toc%d}\\par }\\par ", stile.c_str(), n, testo.c_str(), "", n);
    Titoli.push_back(testo);
    return true;
}

void GeneratoreRelazione::Indice()
{
    Scrivi("\\page ");
    Scrivi("{%s Indice\\par}\\par ", Prefisso(sfTitolo01).c_str());
    int m = 0;
    // m is the highest level; level -1 never raises it, since m starts at 0.
    for (int i = 0; i < Livelli.count; ++i) m = std::max(m, Livelli[i]);
    Scrivi("{\\field\\fldedit");
    // With m = 2 the field reads \o "1-3" \t "Titolo 01;1;Titolo 02;2;Titolo 03;3;".
    Scrivi("{\\*\\fldinst { TOC \\\\o \"1-%d\" \\\\t \"", m + 1);
    for (int d = 1; d <= m + 1; ++d) Scrivi("Titolo %02d;%d;", d, d);
    Scrivi("\"}}");
    Scrivi("{\\fldrslt ");
    (void)BEGIN_TABULAZIONI(2, {170});
    // Each entry is a HYPERLINK field to _Toc<n> whose result holds the heading, a tab and a
    // PAGEREF field for its page.
    for (size_t i = 0; i < Titoli.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        Scrivi("{\\field\\fldedit");
        // The entry is a body-text paragraph (style number 16), so that it takes neither the
        // look nor the colour of a heading style.
        Scrivi("{\\s%d%s", sfCorpoTesto + 2, Prefisso(sfCorpoTesto).c_str());
        Scrivi("{\\*\\fldinst ");
        Scrivi("{ HYPERLINK \\\\l \"_Toc%d\" }", n);
        Scrivi("}");
        Scrivi("{\\fldrslt %s\\tab ", Titoli[i].c_str());
        Scrivi("{\\field ");
        Scrivi("{\\*\\fldinst ");
        Scrivi("{ PAGEREF _Toc%d \\\\h }", n);
        Scrivi("}");
        Scrivi("}");
        Scrivi("}}}");
        Scrivi("\\par ");
    }
    // Closes the tab-stop group, then the field result, then the field.
    Scrivi("\\par }\\par ");
    Scrivi("}");
    Scrivi("}");
}

// ---------------------------------------------------------------------------------------------
// Tab stops, rules, paragraphs, captions, pictures

bool GeneratoreRelazione::BEGIN_TABULAZIONI(int tipo, std::initializer_list<int> posizioni)
{
    // The one letter of the type is repeated for every position: (2, {170}) becomes "R" and writes
    // "{\tqr\tx9639 ".
    if (tipo < 0 || tipo > 2 || posizioni.size() == 0) {
        VSDiagnostic("Tabulazioni non valide");
        return false;
    }
    static const char kLettere[3] = {'L', 'C', 'R'};
    return BEGIN_TABULAZIONI(std::string(posizioni.size(), kLettere[tipo]).c_str(), posizioni);
}

bool GeneratoreRelazione::BEGIN_TABULAZIONI(const char* tipi, std::initializer_list<int> posizioni)
{
    const std::string lettere = tipi != nullptr ? tipi : "";
    if (lettere.empty()) return true;
    // Letters beyond the number of positions are ignored.
    if (posizioni.size() == 0 || posizioni.size() > lettere.size()) {
        VSDiagnostic("Tabulazioni non valide: " + lettere);
        return false;
    }
    // Built in full before anything is written, so a bad letter found midway writes nothing; the
    // "{" group stays open until END_TABULAZIONI or "\par }".
    std::string testo = "{";
    size_t i = 0;
    for (int mm : posizioni) {
        const char* parola;
        switch (lettere[i++]) {
        case 'L': parola = "\\tql\\tx"; break;
        case 'C': parola = "\\tqc\\tx"; break;
        case 'R': parola = "\\tqr\\tx"; break;
        default:
            VSDiagnostic("Tabulazioni non valide: " + lettere);
            return false;
        }
        testo += parola + std::to_string(MmToTwip(mm));
    }
    Scrivi("%s ", testo.c_str());
    return true;
}

void GeneratoreRelazione::END_TABULAZIONI() { Scrivi("\\par }\\par "); }

void GeneratoreRelazione::Linea(int da, int a)
{
    Scrivi("\\par");
    // The first right tab moves to `da`; the underlined second tab draws the line up to `a`.
    if (da != 0) {
        (void)BEGIN_TABULAZIONI(2, {da, a});
        Scrivi("\\tab\\ul\\tab");
    } else {
        (void)BEGIN_TABULAZIONI(2, {a});
        Scrivi("\\ul\\tab");
    }
    Scrivi("\\par }\\par ");
}

bool GeneratoreRelazione::BEGIN_PARAGRAFO(int allineamento)
{
    static const char* const kTesti[4] = {"{\\qj\\par\\keep", "{\\ql\\par\\keep", "{\\qc\\par\\keep",
                                          "{\\qr\\par\\keep"};
    // Nothing is written for an alignment outside 0 to 3, so END_PARAGRAFO must then not be called
    // either.
    if (allineamento < 0 || allineamento > 3) {
        VSDiagnostic(FormatC("Allineamento di paragrafo non valido: %d", allineamento));
        return false;
    }
    Scrivi("%s", kTesti[allineamento]);
    return true;
}

void GeneratoreRelazione::END_PARAGRAFO() { Scrivi("\\par}"); }

// The text is not escaped here.
std::string GeneratoreRelazione::DidascaliaTabella(const std::string& testo) { return "{\\b " + testo + "}"; }

std::string GeneratoreRelazione::GetImage(const std::vector<unsigned char>& jpeg, int widthMM, int widthPx,
                                          int heightPx)
{
    // A zero pixel size would divide by zero in the scale.
    if (widthPx <= 0 || heightPx <= 0) return {};
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(jpeg.size() * 2 + jpeg.size() / 64 + 1);
    // 64 bytes per line, 128 hex digits followed by a newline.
    for (size_t i = 0; i < jpeg.size(); i += 64) {
        const size_t fine = std::min(jpeg.size(), i + 64);
        for (size_t k = i; k < fine; ++k) {
            hex += kHex[jpeg[k] >> 4];
            hex += kHex[jpeg[k] & 0x0F];
        }
        hex += '\n';
    }
    // Page width in twips (57 per millimetre) over picture width at 15 twips per pixel, as a
    // percentage: 170 mm and 800 px give 9690 / 12000 * 100 = 80.75, truncated to 80.
    const int scala = static_cast<int>((widthMM * 57) / (widthPx * 15.0) * 100);
    return FormatC("{\\pict\\picscalex%d\\picscaley%d\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
                   "\\picw%d\\pich%d\\jpegblip\n",
                   scala, scala, widthPx, heightPx) +
           hex + "}";
}

// Depends on Symbol being font 1 in the table SetFont writes.
std::string GeneratoreRelazione::sqrtrtf() { return "{\\f1 \\'d6}"; }
