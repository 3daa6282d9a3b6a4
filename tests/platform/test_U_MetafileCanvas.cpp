// The placeable metafile written by the metafile canvas, read back record by record; the JPEG
// encoder read back by libjpeg.

#include "platform/U_Jpeg.h"
#include "platform/U_MetafileCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <vector>

namespace {

uint16_t W(const std::vector<uint8_t>& b, size_t i) { return static_cast<uint16_t>(b[i] | b[i + 1] << 8); }
uint32_t D(const std::vector<uint8_t>& b, size_t i) { return W(b, i) | static_cast<uint32_t>(W(b, i + 2)) << 16; }

struct Record {
    uint16_t funzione;
    std::vector<int16_t> p;
};

std::vector<Record> Records(const std::vector<uint8_t>& b)
{
    std::vector<Record> r;
    size_t i = 22 + 18;
    while (i + 6 <= b.size()) {
        const uint32_t size = D(b, i);
        Record x{W(b, i + 4), {}};
        for (uint32_t k = 3; k < size; ++k) x.p.push_back(static_cast<int16_t>(W(b, i + 2 * k)));
        r.push_back(x);
        if (x.funzione == 0 || size < 3) break;
        i += 2 * size;
    }
    return r;
}

TEST(MetafileCanvas, IntestazioniERecord)
{
    TMetafileCanvas c(400, 300);
    // An isotropic mapping with y upwards, as the 2D windows set it.
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExtEx(1000, 1000);
    c.SetViewportExtEx(300, -300);
    c.SetViewportOrgEx(0, 300);
    c.Pen->Color = clRed;
    c.Pen->Width = 10;
    c.Brush->Style = bsClear;
    c.Rectangle(0, 0, 1000, 500);
    c.Brush->Style = bsCross;
    c.Brush->Color = clBlue;
    c.Ellipse(0, 0, 100, 100);
    c.Font->Height = -100;
    c.Font->Name = "Arial";
    c.SetTextAlign(TA_BOTTOM | TA_CENTER);
    c.TextOut(500, 500, "Velocità");
    const std::vector<uint8_t> b = c.Dati();

    // Placeable header: key, bounding box, 96 units per inch, checksum of the ten words.
    ASSERT_GT(b.size(), 40u);
    EXPECT_EQ(D(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(W(b, 10), 400);
    EXPECT_EQ(W(b, 12), 300);
    EXPECT_EQ(W(b, 14), 96);
    uint16_t x = 0;
    for (size_t i = 0; i < 20; i += 2) x ^= W(b, i);
    EXPECT_EQ(W(b, 20), x);
    // Metafile header: memory, 9 words, version 3.0, the size in words.
    EXPECT_EQ(W(b, 22), 1);
    EXPECT_EQ(W(b, 24), 9);
    EXPECT_EQ(W(b, 26), 0x0300);
    EXPECT_EQ(D(b, 28) * 2, b.size() - 22);

    const std::vector<Record> r = Records(b);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().funzione, 0);
    std::map<uint16_t, std::vector<Record>> per;
    for (const Record& k : r) per[k.funzione].push_back(k);
    // The rectangle in device pixels: bottom, right, top, left.
    ASSERT_EQ(per[0x041B].size(), 1u);
    EXPECT_EQ(per[0x041B][0].p, (std::vector<int16_t>{300, 300, 150, 0}));
    // The pen: 10 logical units are 3 pixels, red; a null brush, then a cross hatch.
    ASSERT_EQ(per[0x02FA].size(), 1u);
    EXPECT_EQ(per[0x02FA][0].p[0], 0);
    EXPECT_EQ(per[0x02FA][0].p[1], 3);
    EXPECT_EQ(per[0x02FA][0].p[3], 0x00FF);
    ASSERT_EQ(per[0x02FC].size(), 2u);
    EXPECT_EQ(per[0x02FC][0].p[0], 1);
    EXPECT_EQ(per[0x02FC][1].p[0], 2);
    EXPECT_EQ(per[0x02FC][1].p[3], 4);
    // Every created object is selected, the replaced brush deleted.
    EXPECT_EQ(per[0x012D].size(), 4u);
    EXPECT_EQ(per[0x01F0].size(), 1u);
    // The text: Windows-1252, alignment and a font of 30 pixels.
    ASSERT_EQ(per[0x0521].size(), 1u);
    const Record& t = per[0x0521][0];
    EXPECT_EQ(t.p[0], 8);
    EXPECT_EQ(static_cast<uint8_t>(t.p[4] >> 8), 0xE0); // 'à'
    EXPECT_EQ(t.p[5], 150);                              // y
    EXPECT_EQ(t.p[6], 150);                              // x
    ASSERT_EQ(per[0x012E].size(), 1u);
    EXPECT_EQ(per[0x012E][0].p[0], TA_BOTTOM | TA_CENTER);
    ASSERT_EQ(per[0x02FB].size(), 1u);
    EXPECT_EQ(per[0x02FB][0].p[0], -30);
}

TEST(MetafileCanvas, CoordinateFuoriScalaLimitate)
{
    TMetafileCanvas c(100, 100);
    const TPoint p[2] = {{-100000, 0}, {100000, 50}};
    c.Polyline(p, 2);
    int linee = 0;
    for (const Record& r : Records(c.Dati())) {
        if (r.funzione != 0x0325) continue;
        ++linee;
        EXPECT_EQ(r.p, (std::vector<int16_t>{2, -32767, 0, 32767, 50}));
    }
    EXPECT_EQ(linee, 1);
}

TEST(Jpeg, CodificaLettaDaLibjpeg)
{
    const int w = 37, h = 11;
    std::vector<uint8_t> rgb(static_cast<size_t>(w * h * 3), 0);
    for (int i = 0; i < w * h; ++i) rgb[static_cast<size_t>(i * 3)] = 200; // red
    std::vector<uint8_t> j;
    ASSERT_TRUE(CodificaJpeg(rgb.data(), w, h, w * 3, j));
    jpeg_decompress_struct d{};
    jpeg_error_mgr e{};
    d.err = jpeg_std_error(&e);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, j.data(), static_cast<unsigned long>(j.size()));
    ASSERT_EQ(jpeg_read_header(&d, TRUE), JPEG_HEADER_OK);
    jpeg_start_decompress(&d);
    EXPECT_EQ(static_cast<int>(d.output_width), w);
    EXPECT_EQ(static_cast<int>(d.output_height), h);
    std::vector<uint8_t> riga(static_cast<size_t>(w * 3));
    JSAMPROW r = riga.data();
    jpeg_read_scanlines(&d, &r, 1);
    EXPECT_NEAR(riga[15], 200, 8);
    EXPECT_NEAR(riga[16], 0, 8);
    jpeg_abort_decompress(&d);
    jpeg_destroy_decompress(&d);
    // Refused: no image, a short row.
    EXPECT_FALSE(CodificaJpeg(nullptr, w, h, w * 3, j));
    EXPECT_FALSE(CodificaJpeg(rgb.data(), 0, h, w * 3, j));
    EXPECT_FALSE(CodificaJpeg(rgb.data(), w, h, w, j));
    EXPECT_FALSE(SalvaJpeg("/nonexistent-folder/x.jpg", rgb.data(), w, h, w * 3));
}

} // namespace
