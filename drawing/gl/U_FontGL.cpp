/*
 * Renders the 224 characters from code 32 to 255 of a Windows-1252 font into one OpenGL texture in
 * the font's colour, and draws text as one textured quad per character. cFontGL keeps the font
 * description, the texture, the context that owns it and a table of each character's texture cell
 * and relative width. Each description setter releases the texture, and CreaFont builds it again
 * in the current context. cListFontGL holds fonts and a current index, building a font's texture
 * lazily when text is first written with it. ScriviTestoGL is the drawing path shared by
 * cListFontGL and GLFont.
 */
#include "drawing/gl/U_FontGL.h"

#include "platform/U_Testo.h"
#include "platform/qt/U_QtCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Maps a byte to 0..255 even where char is signed: -23 gives 233.
int AsciiToInt(char c)
{
    return c < 0 ? c + 256 : c;
}

namespace {
constexpr int kColonne = 16;
// 16 columns by 14 rows gives one cell for each code from 32 to 255.
constexpr int kRighe = 14; // 224 characters
constexpr int kMargine = 2; // pixels around every cell, so that filtering does not bleed

// The smallest power of two not below v; v ≤ 1 gives 1, and 600 gives 1024.
int PotenzaDue(int v)
{
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Deletes a texture of a context: directly when the context is current, else with the context
// made current for a moment on its surface. A context that has gone took its textures along.
void RilasciaTexture(unsigned int& texture, QPointer<QOpenGLContext>& contesto)
{
    // If the owning context cannot be made current, the texture is not deleted. Whatever was
    // current before is made current again.
    if (texture && contesto) {
        QOpenGLContext* corrente = QOpenGLContext::currentContext();
        if (corrente == contesto) {
            glDeleteTextures(1, &texture);
        } else if (QSurface* superficie = contesto->surface()) {
            QSurface* superficiePrima = corrente ? corrente->surface() : nullptr;
            if (contesto->makeCurrent(superficie)) {
                glDeleteTextures(1, &texture);
                contesto->doneCurrent();
            }
            if (corrente && superficiePrima) corrente->makeCurrent(superficiePrima);
        }
    }
    // The handle and context are always cleared, so a second Delete, or the destructor after a
    // move, releases nothing twice.
    texture = 0;
    contesto = nullptr;
}
} // namespace

// ---------------------------------------------------------------- cFontGL

cFontGL::cFontGL(const tagLOGFONTA& lf, TColor c)
{
    SetFont(lf, c);
}

cFontGL::cFontGL(const TFont* f)
{
    SetFont(f);
}

cFontGL::cFontGL(const cFontGL& o)
{
    // Copies only the description, with an empty table; the texture stays with the source.
    CopiaDescrizione(o);
}

cFontGL::cFontGL(cFontGL&& o) noexcept
{
    Prendi(o);
}

cFontGL& cFontGL::operator=(const cFontGL& o)
{
    if (this != &o) {
        // Releases this object's own texture in its own context before taking the new description.
        Delete();
        CopiaDescrizione(o);
    }
    return *this;
}

cFontGL& cFontGL::operator=(cFontGL&& o) noexcept
{
    if (this != &o) {
        Delete();
        Prendi(o);
    }
    return *this;
}

// Takes the table, texture and context and clears the source's handles, so the source's destructor
// releases nothing.
void cFontGL::Prendi(cFontGL& o) noexcept
{
    CopiaDescrizione(o);
    tabella = o.tabella;
    texture = o.texture;
    contesto_ = o.contesto_;
    o.texture = 0;
    o.contesto_ = nullptr;
}

cFontGL::~cFontGL()
{
    Delete();
}

void cFontGL::Delete()
{
    RilasciaTexture(texture, contesto_);
}

void cFontGL::CopiaDescrizione(const cFontGL& o)
{
    tipo = o.tipo;
    altezza = o.altezza;
    peso = o.peso;
    corsivo = o.corsivo;
    sottolineato = o.sottolineato;
    barrato = o.barrato;
    colore = o.colore;
    // The table belongs to a texture, so a new description starts with an empty one.
    tabella = TabellaCaratteriGL{};
}

tagLOGFONTA cFontGL::CreaLogFont(const TFont* f)
{
    tagLOGFONTA lf;
    // The height is fixed at 50, whatever the size of f. The weight is 700 for bold and 400
    // otherwise.
    lf.lfHeight = 50;
    lf.lfWeight = f && f->Bold() ? 700 : 400;
    if (f) {
        lf.lfItalic = (f->Style & fsItalic) ? 1 : 0;
        lf.lfUnderline = (f->Style & fsUnderline) ? 1 : 0;
        lf.lfStrikeOut = (f->Style & fsStrikeOut) ? 1 : 0;
        lf.lfCharSet = f->Charset;
        const std::string nome = Utf8ToCp1252(f->Name);
        // The face name is converted to Windows-1252 and copied with room left for the terminating
        // byte.
        std::strncpy(lf.lfFaceName, nome.c_str(), sizeof lf.lfFaceName - 1);
    }
    lf.lfOutPrecision = 7;
    lf.lfClipPrecision = 0;
    lf.lfQuality = 0;
    lf.lfPitchAndFamily = 2;
    return lf;
}

void cFontGL::SetFont(const tagLOGFONTA& lf, TColor c)
{
    Delete();
    // The name is read up to its first zero byte or the whole array, so an unterminated name is
    // not read past its end.
    tipo = Cp1252ToUtf8(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
    altezza = 50;
    peso = lf.lfWeight;
    corsivo = lf.lfItalic ? 1 : 0;
    sottolineato = lf.lfUnderline ? 1 : 0;
    barrato = lf.lfStrikeOut ? 1 : 0;
    colore = GLfloat4(c, 1.0f);
}

void cFontGL::SetFont(const TFont* f)
{
    SetFont(CreaLogFont(f), f ? f->Color : clBlack);
}

void cFontGL::SetTipo(const std::string& nome)
{
    // Each setter releases the texture, so the next write rebuilds it with the new description.
    Delete();
    tipo = nome;
}

void cFontGL::SetBold(unsigned int p)
{
    Delete();
    peso = static_cast<int32_t>(p);
}

void cFontGL::SetItalic(bool v)
{
    Delete();
    corsivo = v ? 1 : 0;
}

void cFontGL::SetUnderLine(bool v)
{
    Delete();
    sottolineato = v ? 1 : 0;
}

void cFontGL::SetStrikeOut(bool v)
{
    Delete();
    barrato = v ? 1 : 0;
}

void cFontGL::SetHeight(float h)
{
    Delete();
    altezza = static_cast<int32_t>(h);
}

TFont cFontGL::GetFont() const
{
    TFont f;
    f.Name = tipo;
    f.SetSize(altezza);
    // Bold from a bold weight (normal is 400).
    f.Style = (peso >= 600 ? fsBold : 0) | (sottolineato ? fsUnderline : 0) | (corsivo ? fsItalic : 0) |
              (barrato ? fsStrikeOut : 0);
    // Each component is clamped to 0..1, scaled to 255 and truncated, with red in the low byte: r
    // 1, g 0.5, b 0 gives 255 + (127 << 8) = 32767.
    const auto byte = [](float v) { return static_cast<TColor>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    f.Color = byte(colore.r) | (byte(colore.g) << 8) | (byte(colore.b) << 16);
    return f;
}

QFont cFontGL::FontQt() const
{
    QFont f(FamigliaFont(tipo));
    // The pixel size is at least 1. A positive weight is clamped to 1..1000, and zero or a
    // negative weight gives 400.
    f.setPixelSize(std::max(1, static_cast<int>(altezza)));
    f.setWeight(static_cast<QFont::Weight>(peso > 0 ? std::clamp(static_cast<int>(peso), 1, 1000) : 400));
    f.setItalic(corsivo != 0);
    f.setUnderline(sottolineato != 0);
    f.setStrikeOut(barrato != 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool cFontGL::Pronto() const
{
    // Ready only when a texture exists and its context is current. In another context, CreaFont
    // rebuilds it there.
    return texture != 0 && contesto_ && contesto_ == QOpenGLContext::currentContext();
}

bool cFontGL::CreaFont()
{
    QOpenGLContext* corrente = QOpenGLContext::currentContext();
    // With no current context, nothing changes and the old texture survives; Delete runs only
    // after this check.
    if (!corrente) return false;
    Delete();

    const QFont font = FontQt();
    const QFontMetricsF m(font);
    const double hCella = std::ceil(m.ascent() + m.descent());
    QString caratteri[224];
    double avanzamento[224];
    double avMax = 1.0;
    for (int k = 0; k < 224; ++k) {
        // k + 32 cast to char wraps codes 128..255 to negative values; the byte is converted from
        // Windows-1252 to get its glyph.
        const char c = static_cast<char>(k + 32);
        caratteri[k] = QString::fromStdString(Cp1252ToUtf8(std::string(1, c)));
        avanzamento[k] = m.horizontalAdvance(caratteri[k]);
        avMax = std::max(avMax, avanzamento[k]);
    }
    // Every cell has the same size: the widest advance rounded up plus the margins. For example,
    // an advance of 30.2 gives 31 + 4 = 35, and 16 × 35 = 560 gives W = 1024.
    const int wCella = static_cast<int>(std::ceil(avMax)) + 2 * kMargine;
    const int hCellaP = static_cast<int>(hCella) + 2 * kMargine;
    const int W = PotenzaDue(kColonne * wCella);
    const int H = PotenzaDue(kRighe * hCellaP);

    // The glyphs in the font colour; the empty texels carry the same colour at alpha 0, so that
    // filtering at the glyph edges does not darken them.
    const QColor col(static_cast<int>(std::clamp(colore.r, 0.0f, 1.0f) * 255.0f),
                     static_cast<int>(std::clamp(colore.g, 0.0f, 1.0f) * 255.0f),
                     static_cast<int>(std::clamp(colore.b, 0.0f, 1.0f) * 255.0f));
    QImage img(W, H, QImage::Format_RGBA8888);
    QColor fondo = col;
    fondo.setAlpha(0);
    img.fill(fondo);
    {
        QPainter p(&img);
        // The Source mode makes painted pixels replace the fill, including its alpha.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(col);
        for (int k = 0; k < 224; ++k) {
            const int x = (k % kColonne) * wCella + kMargine;
            const int y = (k / kColonne) * hCellaP + kMargine;
            // The baseline is set at the cell top plus the ascent, so the glyph starts at the top
            // of its cell.
            p.drawText(QPointF(x, y + m.ascent()), caratteri[k]);
        }
    }
    // Row 0 of the image is texture row 0: v grows downwards in the image, so the top of a cell
    // is its v and the bottom v + dv.
    for (int k = 0; k < 224; ++k) {
        CarattereGL& c = tabella[static_cast<size_t>(k)];
        c.u = static_cast<double>((k % kColonne) * wCella + kMargine) / W;
        c.v = static_cast<double>((k / kColonne) * hCellaP + kMargine) / H;
        // du spans only the character's own advance, not the whole cell. w is that advance
        // relative to the cell height, so at text height s a character is w * s wide.
        c.du = avanzamento[k] / W;
        c.dv = hCella / H;
        c.w = avanzamento[k] / hCella;
    }

    // The caller's texture binding and unpack alignment are saved here and restored after the
    // upload. Alignment 4 matches rows of 4-byte RGBA texels.
    GLint prima = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prima);
    GLint allineamento = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &allineamento);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.constBits());
    glPixelStorei(GL_UNPACK_ALIGNMENT, allineamento);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(prima));
    // The owning context is recorded for Pronto and for releasing the texture later.
    contesto_ = corrente;
    return texture != 0;
}

// ---------------------------------------------------------------- writing

std::vector<int> CodiciTestoGL(const char* testo)
{
    // A null text gives no codes. Control codes below 32 are dropped, so every code is in 32..255
    // and k - 32 indexes the 224-entry table.
    std::vector<int> codici;
    if (!testo) return codici;
    for (const char c : Utf8ToCp1252(testo)) {
        const int k = AsciiToInt(c);
        if (k >= 32) codici.push_back(k);
    }
    return codici;
}

void ScriviTestoGL(unsigned int texture, const TabellaCaratteriGL& t, float x, float y, float z, const char* testo,
                   float s, float a, int allineamento)
{
    const std::vector<int> codici = CodiciTestoGL(testo);
    // The total width W is used for alignment: 2 ends the text at x, 1 centres it on x, and any
    // other value starts it at x.
    double W = 0.0;
    for (const int k : codici) W += t[static_cast<size_t>(k - 32)].w * s;

    // Enable, texture and blend state are pushed here and popped at the end, so the caller's state
    // comes back.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The quads take the texture's colours; its empty texels neither show nor hide what is
    // behind them.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Fragments of empty texels are discarded, so they write neither colour nor depth.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glColor3f(1.0f, 0.0f, 0.0f);

    glPushMatrix();
    // Translate, then rotate by a degrees about z, then shift for alignment in the rotated frame,
    // so the text turns about its anchor.
    glTranslatef(x, y, z);
    glRotatef(a, 0.0f, 0.0f, 1.0f);
    if (allineamento == 2)
        glTranslated(-W, 0.0, 0.0);
    else if (allineamento == 1)
        glTranslated(-0.5 * W, 0.0, 0.0);
    for (const int k : codici) {
        const CarattereGL& c = t[static_cast<size_t>(k - 32)];
        const double w = c.w * s;
        glBegin(GL_QUADS);
        // The quad is s high and runs from the cell bottom, below the descent, at y 0 up to the
        // cell top at s. The bottom vertices take v + dv because image rows go downwards.
        glTexCoord2d(c.u, c.v + c.dv);
        glVertex2d(0.0, 0.0);
        glTexCoord2d(c.u + c.du, c.v + c.dv);
        glVertex2d(w, 0.0);
        glTexCoord2d(c.u + c.du, c.v);
        glVertex2d(w, s);
        glTexCoord2d(c.u, c.v);
        glVertex2d(0.0, s);
        glEnd();
        // The next character starts where this one ends.
        glTranslated(w, 0.0, 0.0);
    }
    glPopMatrix();
    glPopAttrib();
}

// ---------------------------------------------------------------- cListFontGL

void cListFontGL::Delete()
{
    fonts.clear();
    corrente = -1;
}

void cListFontGL::AddFont()
{
    fonts.emplace_back();
}

void cListFontGL::AddFont(const tagLOGFONTA& lf, TColor c)
{
    fonts.emplace_back(lf, c);
}

void cListFontGL::AddFont(const TFont* f)
{
    fonts.emplace_back(f);
}

void cListFontGL::DeleteFont(int i)
{
    // Out-of-range indices are ignored. The current index follows its font: it becomes -1 if that
    // font is erased and drops by one if a font before it goes, so current 3 after deleting 1
    // gives 2.
    if (i < 0 || i >= Count()) return;
    fonts.erase(fonts.begin() + i);
    if (corrente == i)
        corrente = -1;
    else if (corrente > i)
        --corrente;
}

void cListFontGL::SetCurrent(int i)
{
    // An out-of-range index leaves no current font.
    corrente = i >= 0 && i < Count() ? i : -1;
}

void cListFontGL::TextOutGL(float x, float y, float z, const char* testo, float s, float a, int allineamento)
{
    cFontGL* f = Corrente();
    if (!f) return;
    // The texture is built lazily in the current context; if it cannot be built, nothing is drawn.
    if (!f->Pronto() && !f->CreaFont()) return;
    ScriviTestoGL(f->texture, f->tabella, x, y, z, testo, s, a, allineamento);
}

// ---------------------------------------------------------------- GLFont

void GLFont::Scrivi(float x, float y, const char* testo, float s, int i, float a) const
{
    // Out-of-range indices are ignored; the text is drawn at z 0 and starts at x.
    if (i < 0 || i >= GetNumFont()) return;
    const RecordFontGL& r = fonts[static_cast<size_t>(i)];
    ScriviTestoGL(r.texture, r.tabella, x, y, 0.0f, testo, s, a, 0);
}
