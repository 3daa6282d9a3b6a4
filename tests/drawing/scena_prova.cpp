/*
 * Shared helpers for the drawing tests: reset the drawing globals, draw a fixed scene on a VS_Dxf,
 * write a DXF into a per-test temporary folder and read it back, cut out its ENTITIES section, or
 * pass it to an external Python reader. ScriviFileDxf sets Uscita only while the surface exists,
 * and Entita and the tests read the file it leaves. FileTemporaneo empties the test's folder on
 * every call, so a second call in the same test deletes the files the first one gave.
 */
#include "scena_prova.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Solidi3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_RecordingCanvas.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

// Called from the fixtures' SetUp so that drawing state set by one test can't leak into the next.
void AzzeraGlobaliDisegno()
{
    Uscita = 0;
    stampacolori = 0;
    invertichar = 0;
    LayerCorrente = 0;
    ModoGrafico = 0;
    w_xmin = w_ymin = w_xmax = w_ymax = 0;
    InitLAYER();
    // The one saved level of pen and brush, and the face-sorting reference, as at start-up:
    // no test may see what an earlier one left there.
    oldcolbr = 0;
    oldstybr = bsSolid;
    oldcolpen = 0;
    oldstypen = psSolid;
    oldwidthpen = 0;
    PuntoOrdinamento = cPoint3D();
}

// Draws on layers 0, 1 and 6 in turn and ends back on layer 0 with a black pen.
void DisegnaScena(VS_Dxf& d)
{
    d.pen->Color = clBlack;
    d.pen->Width = 1;
    LayerCorrente = 0;
    d.Line(0, 0, 1000, 0);
    d.MoveTo(0, 0);
    d.LineTo(0, 500);

    const cPointR triangolo[3] = {cPointR(1.0, 1.0), cPointR(4.0, 1.0), cPointR(2.5, 3.5)};
    d.Polygon(triangolo, 3, 100.0);
    d.Ellipse(500, 100, 700, 300);
    d.Arc(500, 100, 700, 300, 700, 200, 600, 300);

    LayerCorrente = 1;
    d.canvas->SetTextAlign(TA_LEFT | TA_BOTTOM);
    // A non-ASCII text, aligned bottom-left.
    d.TextOutA(100, 450, "Pendio à 30°", 0);

    LayerCorrente = 6;
    const cPointR tratti[3] = {cPointR(0.0, 5.5), cPointR(5.0, 5.0), cPointR(10.0, 5.5)};
    cPolilinea traiettoria(tratti, 3);
    traiettoria.Selected(1);
    traiettoria.Disegna(&d, 100.0);

    LayerCorrente = 0;
    d.pen->Color = clWhite;
    d.Line(0, 600, 1000, 600);
    d.pen->Color = clBlack;
}

std::string LeggiFile(const std::filesystem::path& p)
{
    // A file that can't be opened gives an empty string.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {
// The temporary folder of this process, removed when the tests end; other runs of the same
// tests (another build folder, a sanitizer build) work beside it.
struct CartellaProcesso {
    // The process id keeps parallel runs of the tests from sharing or deleting each other's
    // folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vs_drawing_" + std::to_string(static_cast<long>(getpid())));
    ~CartellaProcesso()
    {
        std::error_code ec;
        // The error_code form is used so the destructor does not throw at program exit.
        std::filesystem::remove_all(dir, ec);
    }
};
} // namespace

std::filesystem::path FileTemporaneo(const std::string& nome)
{
    // Created on the first call and removed when the program ends.
    static CartellaProcesso radice;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string cartella = "senza_test";
    // Outside a running test current_test_info() is null, and the files go to "senza_test".
    if (info != nullptr) cartella = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized test names contain '/', which would otherwise create nested folders.
    for (char& c : cartella)
        if (c == '/') c = '_';
    const auto dir = radice.dir / cartella;
    // Removed and recreated, so every call starts from an empty folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir / nome;
}

std::filesystem::path ScriviFileDxf(const std::function<void(VS_Dxf&)>& disegna, int uscita)
{
    const auto file = FileTemporaneo("disegno.dxf");
    TRecordingCanvas c;
    // Set before the surface is built and reset after it is destroyed.
    Uscita = uscita;
    {
        // Scoped so the surface is destroyed before Uscita goes back to 0.
        VS_Dxf d(&c);
        EXPECT_TRUE(d.SetFile(file.string()));
        disegna(d);
        EXPECT_TRUE(d.CloseDxf());
    }
    Uscita = 0;
    return file;
}

std::string Entita(const std::function<void(VS_Dxf&)>& disegna, int uscita)
{
    const std::string testo = LeggiFile(ScriviFileDxf(disegna, uscita));
    const std::string apertura = "  2\nENTITIES\n";
    const std::string chiusura = "0\nENDSEC\n0\nEOF\n";
    const size_t a = testo.find(apertura);
    // rfind finds the last end marker, so anything between the markers is kept as content.
    const size_t b = testo.rfind(chiusura);
    // A visible marker string makes a broken file fail the test's comparison instead of crashing
    // it.
    if (a == std::string::npos || b == std::string::npos || b < a) return "<malformed>";
    return testo.substr(a + apertura.size(), b - a - apertura.size());
}

std::string LettoreEzdxf(const std::string& file)
{
    const std::string script = std::string(VS_SOURCE_DIR) + "/tests/drawing/check_dxf.py";
    // stderr is merged into the captured output so the reader's errors appear in the comparison.
    const std::string cmd = "/usr/bin/python3 '" + script + "' '" + file + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return "<popen failed>";
    std::string out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p) != nullptr) out += buf.data();
    const int stato = pclose(p);
    // A non-zero status is appended, so a failing reader never matches an expected text.
    if (stato != 0) out += "<exit " + std::to_string(stato) + ">";
    return out;
}
