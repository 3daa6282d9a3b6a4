#pragma once
// Text in the OpenGL views: one textured quad per character from a texture holding the glyphs
// of the characters 32 to 255 (Windows-1252), rendered from a QFont. cFontGL describes one font
// with its texture and character table; cListFontGL keeps a list of fonts with a current one and
// writes strings at a 3D position, turned and aligned; GLFont is the simpler holder of font
// records that writes in a chosen record.
//
// Text is UTF-8; it is written through its Windows-1252 codes. A character the code page lacks
// is written as '?', control characters are skipped. A texture belongs to the context it was
// built in: a copy of a font gets none and builds its own when it first writes, and a font whose
// context has gone builds it again.

#include "drawing/U_OpzioniGL.h"
#include "platform/U_Canvas.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QFont;
class QOpenGLContext;

// Texture rectangle and advance of one character: u, v (corner of the glyph cell that goes to
// the top of the quad), du, dv (extent), w (advance as a fraction of the text height).
struct CarattereGL {
    double u = 0.0, v = 0.0, du = 0.0, dv = 0.0, w = 0.0;
};
using TabellaCaratteriGL = std::array<CarattereGL, 224>;

// The code of a char taken as an unsigned byte.
int AsciiToInt(char c);

class cFontGL {
public:
    unsigned int texture = 0;         // GL texture name, 0 when none
    TabellaCaratteriGL tabella{};     // record k for the code k + 32
    std::string tipo = "Arial";       // face name, UTF-8
    int32_t altezza = 50;             // pixels used to build the texture
    int32_t peso = 400;               // 400 normal, 700 bold
    uint8_t corsivo = 0, sottolineato = 0, barrato = 0;
    GLfloat4 colore;                  // glyph colour

    cFontGL() = default;
    cFontGL(const tagLOGFONTA& lf, TColor c);
    explicit cFontGL(const TFont* f);
    cFontGL(const cFontGL& o);
    cFontGL(cFontGL&& o) noexcept;
    cFontGL& operator=(const cFontGL& o);
    cFontGL& operator=(cFontGL&& o) noexcept;
    ~cFontGL();
    // Releases the texture.
    void Delete();

    static tagLOGFONTA CreaLogFont(const TFont* f);
    void SetFont(const tagLOGFONTA& lf, TColor c);
    void SetFont(const TFont* f);
    void SetTipo(const std::string& nome);
    void SetBold(unsigned int peso);
    void SetItalic(bool v);
    void SetUnderLine(bool v);
    void SetStrikeOut(bool v);
    void SetHeight(float h);
    // The description as a font of the canvas (size in points = the height).
    TFont GetFont() const;

    // Builds the texture and the character table in the current context; false without one.
    bool CreaFont();
    // The texture exists in the current context.
    bool Pronto() const;
    // The font the texture is rendered from.
    QFont FontQt() const;

private:
    QPointer<QOpenGLContext> contesto_;
    void CopiaDescrizione(const cFontGL& o);
    // Takes the texture and the table of o, which is left without them.
    void Prendi(cFontGL& o) noexcept;
};

class cListFontGL {
public:
    std::vector<cFontGL> fonts;
    int32_t corrente = -1;   // -1: no current font

    cListFontGL() = default;
    // Copies hold the descriptions; each builds its own textures.
    cListFontGL(const cListFontGL& o) = default;
    cListFontGL& operator=(const cListFontGL& o) = default;
    ~cListFontGL() = default;
    void Delete();

    int Count() const { return static_cast<int>(fonts.size()); }
    void AddFont();
    void AddFont(const tagLOGFONTA& lf, TColor c);
    void AddFont(const TFont* f);
    // Removes font i; the current index follows its font (-1 when the current font is removed).
    void DeleteFont(int i);
    void SetCurrent(int i);
    cFontGL* Corrente() { return corrente >= 0 && corrente < Count() ? &fonts[static_cast<size_t>(corrente)] : nullptr; }

    // Writes the text with the current font at (x, y, z): height s, turned by a degrees about
    // the view axis, aligned left (0), centred (1) or right (2) on the point. The matrix is left
    // as it was. Nothing without a current font.
    void TextOutGL(float x, float y, float z, const char* testo, float s, float a, int allineamento);
};

// One font record of GLFont: its texture and character table.
struct RecordFontGL {
    unsigned int texture = 0;
    TabellaCaratteriGL tabella{};
};

class GLFont {
public:
    std::vector<RecordFontGL> fonts;

    GLFont() = default;
    void Delete() { fonts.clear(); }
    // Adds no font.
    int CreaFont(const tagLOGFONTA&) { return 0; }
    int GetNumFont() const { return static_cast<int>(fonts.size()); }
    int GetWidth(const char*, float, int) const { return 0; }
    int SaveFontToTGA(int, const char*) const { return 1; }
    void ScriviDidascalia(int) const {}
    // Writes left-aligned at (x, y, 0) with record i; nothing for an index out of the records.
    void Scrivi(float x, float y, const char* testo, float s, int i, float a) const;
};

// Writes the codes with a character table and texture (the common part of the two writers).
void ScriviTestoGL(unsigned int texture, const TabellaCaratteriGL& t, float x, float y, float z, const char* testo,
                   float s, float a, int allineamento);
// The Windows-1252 codes of the printable characters of a UTF-8 text.
std::vector<int> CodiciTestoGL(const char* testo);
