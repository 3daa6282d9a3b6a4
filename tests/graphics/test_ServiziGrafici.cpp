// The graphic windows offer their services while they are open; the lists and the result tables
// reach a graphic window only through the services, so a stand-in window serves them as well.

#include "Esempi.h"
#include "drawing/U_Dxf.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/results/U_ServiziRisultati.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Profilo3D.h"
#include "platform/U_RecordingCanvas.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_ServiziGrafici.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct CasoFinestra {
    const char* nome;
    const char* esempio;
    std::function<QWidget*()> apri;
    std::function<QWidget*()> offerta; // the window whose services are offered, null for none
};

void PrintTo(const CasoFinestra& c, std::ostream* os)
{
    *os << c.nome;
}

const CasoFinestra kFinestre[] = {
    {"InputGrafico", "Esempio3D", [] { return static_cast<QWidget*>(new TfrmInputGrafico(nullptr)); },
     [] { return dynamic_cast<QWidget*>(ServizioInputGrafico()); }},
    {"Grafica2D", "Esempio2D", [] { return static_cast<QWidget*>(new TfrmGrafica(nullptr)); },
     [] { return dynamic_cast<QWidget*>(ServizioGrafica2D()); }},
};

class OffertaServizi : public vsprog::ProgettoFileTest, public ::testing::WithParamInterface<CasoFinestra> {};

// A window closing withdraws only its own offer: a newer window of the same kind keeps serving,
// and after the last one closes nothing points at a window that is gone.
TEST_P(OffertaServizi, FinoAllaChiusuraDellaFinestraCheLiOffre)
{
    const CasoFinestra& c = GetParam();
    ASSERT_TRUE(vsgraf::CaricaEsempio(c.esempio));
    EXPECT_EQ(c.offerta(), nullptr);
    QPointer<QWidget> prima = c.apri();
    prima->show();
    EXPECT_EQ(c.offerta(), prima.data());
    QPointer<QWidget> seconda = c.apri();
    seconda->show();
    EXPECT_EQ(c.offerta(), seconda.data());
    prima->close();
    delete prima.data();
    EXPECT_EQ(c.offerta(), seconda.data());
    seconda->close();
    EXPECT_EQ(c.offerta(), nullptr);
    delete seconda.data();
    EXPECT_EQ(c.offerta(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Finestre, OffertaServizi, ::testing::ValuesIn(kFinestre),
                         [](const ::testing::TestParamInfo<CasoFinestra>& i) { return std::string(i.param.nome); });

// Stand-ins for the graphic windows: they keep what they are asked.
struct InputFinto : ServiziInputGrafico {
    int disegni = 0;
    std::vector<std::pair<int, int>> vertici;
    void Evidenzia(const DisegnoSopra&) override { ++disegni; }
    void SegnaVertice(int a, int b, int, int) override { vertici.emplace_back(a, b); }
    int rinfreschi = 0;
    void Rinfresca() override { ++rinfreschi; }
};

struct Grafica2DFinta : ServiziGrafica2D {
    TRecordingCanvas canvas;
    bool mostrata = true;
    int rinfreschi = 0;
    void Evidenzia(const DisegnoSopra& disegno) override
    {
        if (!mostrata) return;
        VS_Dxf d(&canvas);
        disegno(&d);
    }
    void Rinfresca() override { ++rinfreschi; }
};

struct Grafica3DFinta : ServiziGrafica3D {
    bool attiva = true;
    std::vector<std::pair<int, int>> evidenze;
    bool Attiva() const override { return attiva; }
    void EvidenziaOggetto(int tipo, int indice) override { evidenze.emplace_back(tipo, indice); }
    int ridisegni = 0;
    void RidisegnaModello() override { ++ridisegni; }
};

// One row down in a table, as the user moves.
void RigaGiu(VSGrid* g)
{
    g->setFocus();
    QWidget* k = g->focusProxy() != nullptr ? g->focusProxy() : g;
    QTest::keyClick(k, Qt::Key_Down);
    QApplication::processEvents();
}

class ServiziFinti : public vsprog::ProgettoFileTest {
protected:
    void TearDown() override
    {
        RitiraServizi(&input);
        RitiraServizi(&grafica2D);
        RitiraServizi(&grafica3D);
        vsprog::ProgettoFileTest::TearDown();
    }
    InputFinto input;
    Grafica2DFinta grafica2D;
    Grafica3DFinta grafica3D;
};

TEST_F(ServiziFinti, UnElencoSegnaLaSuaVoceSulServizioOfferto)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    ASSERT_GE(Profilo3D.Punti.count, 2);
    OffriServizi(&input);
    auto* f = new TfrmElencoPunti(nullptr);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(input.disegni, 1); // row 1 marked on opening
    RigaGiu(f->VSGrid1);
    ASSERT_EQ(f->VSGrid1->CurrentDataRow(), 2);
    EXPECT_EQ(input.disegni, 3); // row 1 unmarked, row 2 marked
    delete f;
    EXPECT_EQ(input.disegni, 4); // row 2 unmarked on closing
}

TEST_F(ServiziFinti, IlProfiloSegnaIlVerticeDellaRigaCorrente)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    ASSERT_GE(Profilo.NPoint(), 3);
    OffriServizi(&input);
    auto* f = new TfrmProfilo(nullptr);
    f->show();
    QApplication::processEvents();
    input.vertici.clear();
    f->VSGrid1->SetCurrentDataRow(2);
    RigaGiu(f->VSGrid1);
    ASSERT_EQ(f->VSGrid1->CurrentDataRow(), 3);
    ASSERT_FALSE(input.vertici.empty());
    EXPECT_EQ(input.vertici.back(), std::make_pair(1, 2)); // 0-based vertices of rows 2 and 3
    delete f;
}

// The element highlight of the result tables: the old element drawn plain, the new one red,
// while the 2D window shows; a hidden window draws nothing and the flags stay.
TEST_F(ServiziFinti, LElementoEvidenziatoPassaDalVecchioAlNuovo)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    ASSERT_GE(Profilo3D.NElementi(), 2);
    OffriServizi(&grafica2D);
    Profilo3D.Elementi[0].Selezionato = 1;
    EvidenziaElemento2D(0, 1);
    EXPECT_EQ(Profilo3D.Elementi[0].Selezionato, 0);
    EXPECT_EQ(Profilo3D.Elementi[1].Selezionato, 1);
    EXPECT_FALSE(grafica2D.canvas.calls.empty());

    grafica2D.mostrata = false;
    grafica2D.canvas.Clear();
    EvidenziaElemento2D(1, 0);
    EXPECT_EQ(Profilo3D.Elementi[1].Selezionato, 1);
    EXPECT_TRUE(grafica2D.canvas.calls.empty());

    RidisegnaGrafica2D();
    EXPECT_EQ(grafica2D.rinfreschi, 1);
}

// Only the active 3D window takes a highlight; the removal reaches it active or not unless the
// caller asks for the active one only.
TEST_F(ServiziFinti, LaFinestra3DEvidenziaSoloQuandoAttiva)
{
    struct Caso {
        bool attiva;
        std::function<void()> richiesta;
        std::vector<std::pair<int, int>> attese;
    };
    const Caso casi[] = {
        {true, [] { Evidenzia3D(OggettoElemento, 2); }, {{OggettoElemento, 2}}},
        {false, [] { Evidenzia3D(OggettoElemento, 2); }, {}},
        {true, [] { Evidenzia3D(OggettoSezione, -1); }, {}},
        {false, [] { TogliEvidenza3D(); }, {{OggettoNessuno, -1}}},
        {false, [] { TogliEvidenza3D(true); }, {}},
        {true, [] { TogliEvidenza3D(true); }, {{OggettoNessuno, -1}}},
    };
    OffriServizi(&grafica3D);
    int k = 0;
    for (const Caso& c : casi) {
        grafica3D.attiva = c.attiva;
        grafica3D.evidenze.clear();
        c.richiesta();
        EXPECT_EQ(grafica3D.evidenze, c.attese) << "case " << k;
        ++k;
    }
    RitiraServizi(&grafica3D);
    grafica3D.evidenze.clear();
    Evidenzia3D(OggettoElemento, 2); // no window: nothing to reach
    TogliEvidenza3D();
    EXPECT_TRUE(grafica3D.evidenze.empty());
}

} // namespace
