#pragma once
// The RTF writer of the calculation report. It opens the file, writes the prologue (font and
// colour tables and stylesheet from the 20 paragraph styles of opzF, document information, A4
// page set-up, running header with the page number) and offers the pieces the chapters use:
// headings registered for the table of contents, the table of contents, tab-stop blocks, ruled
// lines, aligned paragraphs, bold captions and JPEG pictures as hexadecimal text.
//
// The texts given to the writer are RTF fragments and are written as they are; user data must
// go through TestoRtf (or CellaRtf inside table rows) first. Everything written to `out` is
// UTF-8 text: the file receives it in Windows-1252 with every line break as CR LF (the
// characters of the bytes 0x80 to 0x9F, such as the typographic apostrophe, as \'hh).

#include "geometry/U_Lista.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// User text as RTF: "\", "{" and "}" escaped, characters that Windows-1252 lacks as \uN?.
std::string TestoRtf(std::string_view utf8);
// The same for a table cell given in a "#"-separated row: "#" becomes \'23 too.
std::string CellaRtf(std::string_view utf8);

class GeneratoreRelazione {
public:
    FILE* out = nullptr;                 // the document; chapters and tables write into it
    bool Inglese = false;                // English running header and captions
    std::vector<std::string> Titoli;     // text of every heading, in order
    Lista<int> Livelli;                  // level of every heading; number = position + 1

    GeneratoreRelazione() = default;
    // Creates the file's folder when missing, opens the file (created or truncated) and writes
    // the prologue; styles of opzF never set up (style 0 without a font) take their defaults.
    // ok is false when the folder could not be created or the file opened: Errore() tells why
    // (the cause is also reported through VSDiagnostic), nothing is written and no folder made
    // here is left behind.
    GeneratoreRelazione(bool& ok, const std::string& fileName, const std::string& headerLeft,
                        bool english, int exportMode = 0, const std::string* title = nullptr);
    // A document still open here was not finished: it is closed and its file removed.
    virtual ~GeneratoreRelazione();
    GeneratoreRelazione(const GeneratoreRelazione&) = delete;
    GeneratoreRelazione& operator=(const GeneratoreRelazione&) = delete;

    // printf into the document, numbers in the C locale.
    void Scrivi(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Rebuilds the RTF prefix of every style of opzF.
    void SetStili();
    void InitRTF(const std::string& headerLeft, int exportMode, const std::string* title);
    void SetFont();
    void SetColori();

    // A heading of level 0 to 12 (style = level), or -1 (style "Stile NO"), registered for the
    // table of contents; level 0 with newPage set starts a new page. False (nothing written)
    // for another level.
    bool Titolo(const std::string& testo, int livello, int nuovaPagina);
    // The table of contents of every heading registered so far.
    void Indice();
    // A group of tab stops at the positions in millimetres, all of one type (0 left, 1 centre,
    // 2 right), or one letter per stop ("L", "C", "R"). An empty letter text writes nothing.
    // False, with nothing written, for a type or letter outside these, for more stops than
    // letters or for no position.
    bool BEGIN_TABULAZIONI(int tipo, std::initializer_list<int> posizioni);
    bool BEGIN_TABULAZIONI(const char* tipi, std::initializer_list<int> posizioni);
    void END_TABULAZIONI();
    // A horizontal rule from `da` millimetres (0: the margin) to `a` millimetres.
    void Linea(int da, int a);
    // Opens a paragraph group: 0 justified, 1 left, 2 centred, 3 right; false for another value.
    bool BEGIN_PARAGRAFO(int allineamento);
    void END_PARAGRAFO();
    static std::string DidascaliaTabella(const std::string& testo);
    // The RTF picture of JPEG bytes at widthMM millimetres of page width; empty when the pixel
    // size is not positive.
    static std::string GetImage(const std::vector<unsigned char>& jpeg, int widthMM, int widthPx,
                                int heightPx);
    // A square-root sign in the Symbol font.
    static std::string sqrtrtf();

    // Closes the document: false when any write or the close failed; the partial file is then
    // removed and Errore() tells why.
    bool Chiudi();
    const std::string& Errore() const { return errore_; }
    const std::string& NomeFile() const { return nomeFile_; }

private:
    // Removes the folders the constructor created (when empty): a report not written leaves
    // nothing behind.
    void RimuoviCartelleCreate();

    std::string nomeFile_;
    std::string errore_;
    std::vector<std::string> cartelleCreate_;
};

// Millimetres to twips: 56.7 twips per millimetre, to the nearest integer.
int MmToTwip(int mm);
