#include "drawing/gl/U_FontGL.h"

#include "tests/gl/ProvaGL.h"

#include <QOpenGLContext>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>

namespace {

tagLOGFONTA LogFont(const char* nome, int altezza, int peso, int corsivo)
{
    tagLOGFONTA lf;
    lf.lfHeight = altezza;
    lf.lfWeight = peso;
    lf.lfItalic = static_cast<uint8_t>(corsivo);
    std::strncpy(lf.lfFaceName, nome, sizeof lf.lfFaceName - 1);
    return lf;
}

TEST(cFontGL, DescrizioneDaRecordEDaFont)
{
    const cFontGL a(LogFont("Ar\xe9" "al", 12, 700, 255), clBlue);
    EXPECT_EQ(a.tipo, "Ar\u00e9al");
    EXPECT_EQ(a.altezza, 50); // whatever the record's height
    EXPECT_EQ(a.peso, 700);
    EXPECT_EQ(a.corsivo, 1);
    EXPECT_EQ(a.sottolineato, 0);
    EXPECT_EQ(a.colore, GLfloat4(0, 0, 1, 1));
    EXPECT_EQ(a.texture, 0u);

    TFont tf;
    tf.Name = "Times New Roman";
    tf.Style = fsBold | fsItalic | fsStrikeOut;
    tf.Color = clRed;
    const tagLOGFONTA lf = cFontGL::CreaLogFont(&tf);
    EXPECT_EQ(lf.lfHeight, 50);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfOutPrecision, 7);
    EXPECT_EQ(lf.lfPitchAndFamily, 2);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    const cFontGL b(&tf);
    EXPECT_EQ(b.tipo, "Times New Roman");
    EXPECT_EQ(b.colore, GLfloat4(1, 0, 0, 1));

    // Back to a font of the canvas: bold and italic kept, a normal weight is not bold.
    const TFont g = b.GetFont();
    EXPECT_EQ(g.Style, fsBold | fsItalic | fsStrikeOut);
    EXPECT_EQ(g.Color, clRed);
    EXPECT_EQ(g.Size(), 50);
    EXPECT_EQ(cFontGL().GetFont().Style, 0);
}

TEST(cFontGL, CodiciDelTesto)
{
    EXPECT_EQ(AsciiToInt('A'), 65);
    EXPECT_EQ(AsciiToInt(static_cast<char>(-23)), 233);
    struct Caso {
        const char* testo;
        std::vector<int> codici;
    };
    const Caso casi[] = {
        {"Ab", {65, 98}},
        {"\u00e8", {232}},          // UTF-8 in, Windows-1252 code out
        {"\u20ac", {128}},          // the euro sign has a code of its own
        {"\u0142", {63}},           // a character the code page lacks: '?'
        {"\n\tA\x01", {65}},        // control characters are skipped
        {"", {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(CodiciTestoGL(c.testo), c.codici) << c.testo;
    EXPECT_TRUE(CodiciTestoGL(nullptr).empty());
}

TEST(cListFontGL, IndiceCorrente)
{
    cListFontGL l;
    for (int i = 0; i < 3; ++i) l.AddFont();
    l.SetCurrent(3);
    EXPECT_EQ(l.corrente, -1);
    l.SetCurrent(-1);
    EXPECT_EQ(l.corrente, -1);
    l.SetCurrent(2);
    EXPECT_EQ(l.corrente, 2);

    struct Caso {
        int corrente, eliminato, atteso;
    };
    const Caso casi[] = {
        {2, 0, 1},   // follows its font
        {0, 0, -1},  // its font is gone
        {1, 2, 1},   // a later font goes
        {2, 2, -1},  // the last one, current: not past the end
        {1, 5, 1},   // no such font: nothing changes
        {1, -1, 1},
    };
    for (const Caso& c : casi) {
        cListFontGL m;
        for (int i = 0; i < 3; ++i) m.AddFont();
        m.SetCurrent(c.corrente);
        m.DeleteFont(c.eliminato);
        EXPECT_EQ(m.corrente, c.atteso) << c.corrente << " " << c.eliminato;
        EXPECT_EQ(m.Count(), c.eliminato >= 0 && c.eliminato < 3 ? 2 : 3);
    }
}

// A view where one model unit is one pixel, y upwards from the bottom left.
class Testo : public testing::Test {
protected:
    void SetUp() override
    {
        f.scena = [this] {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(0, 400, 0, 200, -1, 1);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            if (scrivi) scrivi();
        };
        lista.AddFont();
        lista.fonts[0].colore = GLfloat4(0, 0, 1, 1);
        lista.SetCurrent(0);
    }
    // Ink of the text: pixels far from the white background.
    QRect Inchiostro()
    {
        const QImage img = f.Fotografa();
        return Riquadro(img, [](QRgb c) { return qRed(c) < 128 && qBlue(c) > 128; });
    }
    // Width of the ink in a row of the image.
    static int LarghezzaRiga(const QImage& img, int y)
    {
        int a = -1, b = -1;
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) < 128) {
                if (a < 0) a = x;
                b = x;
            }
        return a < 0 ? 0 : b - a + 1;
    }
    FinestraGL f{400, 200};
    cListFontGL lista;
    std::function<void()> scrivi;
};

TEST_F(Testo, AllineamentoSulPunto)
{
    double W = 0.0;
    scrivi = [&] { lista.TextOutGL(200, 80, 0, "HHH", 50, 0, 0); };
    const QRect sinistra = Inchiostro();
    ASSERT_FALSE(sinistra.isEmpty());
    for (const int k : CodiciTestoGL("HHH")) W += lista.fonts[0].tabella[static_cast<size_t>(k - 32)].w * 50;
    // The advances of the three letters, side bearings aside.
    EXPECT_NEAR(sinistra.width(), W, 0.25 * W);
    EXPECT_NEAR(sinistra.left(), 200, 8);
    scrivi = [&] { lista.TextOutGL(200, 80, 0, "HHH", 50, 0, 2); };
    const QRect destra = Inchiostro();
    EXPECT_NEAR(destra.right(), 200, 8);
    scrivi = [&] { lista.TextOutGL(200, 80, 0, "HHH", 50, 0, 1); };
    const QRect centro = Inchiostro();
    EXPECT_NEAR(0.5 * (centro.left() + centro.right()), 200, 2);
    // The three are the same ink moved by W / 2 each time.
    EXPECT_NEAR(sinistra.left() - centro.left(), 0.5 * W, 1.0);
    EXPECT_NEAR(centro.left() - destra.left(), 0.5 * W, 1.0);
    // The glyphs stand on the point: nothing below it but descent, nothing above its height.
    EXPECT_LE(sinistra.bottom(), 200 - 80);
    EXPECT_GE(sinistra.top(), 200 - 80 - 50);
}

TEST_F(Testo, LettereDritte)
{
    scrivi = [&] { lista.TextOutGL(150, 60, 0, "L", 80, 0, 0); };
    QImage img = f.Fotografa();
    QRect r = Riquadro(img, [](QRgb c) { return qRed(c) < 128; });
    ASSERT_GT(r.height(), 30);
    // An L: its foot, at the bottom of the image, is the widest row.
    EXPECT_GT(LarghezzaRiga(img, r.bottom() - 2), 2 * LarghezzaRiga(img, r.top() + 2));
    scrivi = [&] { lista.TextOutGL(150, 60, 0, "T", 80, 0, 0); };
    img = f.Fotografa();
    r = Riquadro(img, [](QRgb c) { return qRed(c) < 128; });
    EXPECT_GT(LarghezzaRiga(img, r.top() + 2), 2 * LarghezzaRiga(img, r.bottom() - 2));
    // The glyphs take the font's colour.
    EXPECT_EQ(img.pixel(r.center().x(), r.top() + 3), qRgb(0, 0, 255));
}

TEST_F(Testo, RuotatoDiNovantaGradi)
{
    scrivi = [&] { lista.TextOutGL(200, 20, 0, "HHHH", 30, 90, 0); };
    const QRect r = Inchiostro();
    ASSERT_FALSE(r.isEmpty());
    // Turned counter-clockwise: the text runs up from the point, to the left of it.
    EXPECT_GT(r.height(), 2 * r.width());
    EXPECT_LE(r.right(), 200);
    EXPECT_NEAR(r.bottom(), 200 - 20, 8);
}

TEST_F(Testo, MatriceRimessaENienteSenzaFont)
{
    GLdouble prima[16], dopo[16];
    scrivi = [&] {
        glTranslated(3, 4, 0);
        glGetDoublev(GL_MODELVIEW_MATRIX, prima);
        lista.TextOutGL(100, 50, 0, "Matrice", 20, 33, 1);
        glGetDoublev(GL_MODELVIEW_MATRIX, dopo);
    };
    EXPECT_FALSE(Inchiostro().isEmpty());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dopo[i], prima[i]);
    GLboolean tex = GL_TRUE;
    glGetBooleanv(GL_TEXTURE_2D, &tex);
    EXPECT_EQ(tex, GL_FALSE);

    lista.SetCurrent(-1);
    EXPECT_TRUE(Inchiostro().isEmpty());
    GLFont g;
    EXPECT_EQ(g.CreaFont(tagLOGFONTA()), 0);
    scrivi = [&] { g.Scrivi(100, 50, "niente", 20, 0, 0); };
    EXPECT_TRUE(Inchiostro().isEmpty());
}

TEST_F(Testo, TextureProprieDelleCopieEDellaLista)
{
    f.Ridisegna();
    for (int i = 0; i < 2; ++i) lista.AddFont();
    for (cFontGL& font : lista.fonts) ASSERT_TRUE(font.CreaFont());
    const unsigned int t1 = lista.fonts[1].texture, t2 = lista.fonts[2].texture;
    const unsigned int t0 = lista.fonts[0].texture;
    {
        const cFontGL copia(lista.fonts[0]);
        EXPECT_EQ(copia.texture, 0u);
        cListFontGL altra(lista);
        for (const cFontGL& font : altra.fonts) EXPECT_EQ(font.texture, 0u);
        altra = altra;
    }
    // The copies went; the original textures live on.
    EXPECT_TRUE(glIsTexture(t0));
    lista.DeleteFont(0);
    EXPECT_FALSE(glIsTexture(t0));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.fonts[0].texture, t1);
    EXPECT_EQ(lista.fonts[1].texture, t2);
    EXPECT_TRUE(glIsTexture(t1));
    // A setter drops the texture, to be built again.
    lista.fonts[0].SetHeight(30.0f);
    EXPECT_EQ(lista.fonts[0].texture, 0u);
    EXPECT_FALSE(glIsTexture(t1));
}

TEST_F(Testo, TestoDopoLaRicreazioneDelContesto)
{
    scrivi = [&] { lista.TextOutGL(50, 80, 0, "Ok", 50, 0, 0); };
    ASSERT_FALSE(Inchiostro().isEmpty());
    QWidget altra;
    f.widget->setParent(&altra);
    altra.show();
    f.widget->show();
    EXPECT_FALSE(Inchiostro().isEmpty());
    EXPECT_TRUE(lista.fonts[0].Pronto());
    f.widget->setParent(nullptr);
}

} // namespace
