// The main window with the windows that main() registers, on what ties them together: the
// graphic-window buttons and the Window menu's marks that follow the document window in front,
// and the query windows of the mesh that go before the mesh they point into is rebuilt.

#include "FinestraProva.h"

#include "app/U_RegistraFinestre.h"
#include "forms/input/U_frmElencoElementi.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <cmath>

namespace {

using namespace vsapp;
using C = Comando;

class FinestreProgramma : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        RegistraFinestreProgramma();
    }

    // The marks of the three graphic windows: tool button and Window menu item, in the order
    // input, 2D results, 3D.
    std::vector<bool> Segni() const
    {
        std::vector<bool> s;
        for (const char* b : {"btInputGrafico", "btGrafica", "btGrafica3D"}) s.push_back(w->Bottone(b)->isChecked());
        for (C c : {C::Inputgrafico1, C::GraficaRisultati1, C::Graficarisultati3D1})
            s.push_back(w->Azione(c)->isChecked());
        return s;
    }
    void Davanti(IdFinestra id)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(w->Finestra(id)->parentWidget());
        ASSERT_NE(sub, nullptr);
        w->Area->setActiveSubWindow(sub);
        QApplication::processEvents();
    }
    void Chiudi(IdFinestra id)
    {
        w->Finestra(id)->parentWidget()->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The pixel of a world point (metres) in the graphic input window.
    static QPoint Pixel(TfrmInputGrafico& g, cPointR p)
    {
        TCanvas* c = g.Area()->Canvas();
        g.World().SetDim();
        g.World().SetDC(c);
        const TPoint d =
            c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        return QPoint(d.x, d.y);
    }
    // A query click with the tool of the input window.
    static void Interroga(TfrmInputGrafico& g, const char* strumento, cPointR p)
    {
        QAction* a = g.Azione(strumento);
        ASSERT_TRUE(a->isEnabled()) << strumento;
        if (!a->isChecked()) a->trigger();
        const QPoint q = Pixel(g, p);
        QTest::mousePress(g.Area(), Qt::LeftButton, Qt::NoModifier, q);
        QTest::mouseRelease(g.Area(), Qt::LeftButton, Qt::NoModifier, q);
        QApplication::processEvents();
    }
    // Text typed into a bound edit and left there, not committed.
    static void Digita(TVSEdit* e, const char* testo)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
    }
};

TEST_F(FinestreProgramma, BottoniEMenuSeguonoLaFinestraDavanti)
{
    TfrmMain& m = Finestra();
    files.script = {CopiaEsempio()};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_NE(m.Finestra(IdFinestra::Grafica), nullptr);
    EXPECT_EQ(Segni(), (std::vector<bool>{false, true, false, false, true, false})) << "opened on the results";

    Clic(C::Inputgrafico1);
    EXPECT_EQ(Segni(), (std::vector<bool>{true, false, false, true, false, false}));
    // A second click on the button of the window in front leaves it marked.
    Bottone("btInputGrafico");
    EXPECT_EQ(Segni(), (std::vector<bool>{true, false, false, true, false, false}));

    // The user brings the results window to the front, as a click on it does.
    Davanti(IdFinestra::Grafica);
    EXPECT_EQ(Segni(), (std::vector<bool>{false, true, false, false, true, false}));

    // Closing the window in front: the one that comes forward is marked, the closed one not.
    Chiudi(IdFinestra::Grafica);
    EXPECT_EQ(Segni(), (std::vector<bool>{true, false, false, true, false, false}));
    Chiudi(IdFinestra::InputGrafico);
    EXPECT_EQ(Segni(), (std::vector<bool>(6, false)));
}

// The node and element queries point into the mesh: "Azzera modello" and "Genera modello" take
// them away before the nodes go, so that a coordinate being typed never reaches freed memory;
// a new query works on the new mesh. Leaving the model phase closes them too.
TEST_F(FinestreProgramma, InterrogazioniLascianoLaMeshCheCambia)
{
    Finestra();
    Bottone("bt3D");
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) Profilo3D.Punti.Add(cPoint3D(10.0 + 20.0 * i, 5.0 + 10.0 * j, 100.0 - 5.0 * i + j));
    Clic(C::Generamodello1);
    ASSERT_EQ(Des.MeshGenerata, 1);
    Clic(C::Inputgrafico1);
    ASSERT_NE(frmInputGrafico, nullptr);
    TfrmInputGrafico& in = *frmInputGrafico;
    in.Azione("btGeneraModello")->trigger();
    ASSERT_EQ(in.Stato.Fase, 6);

    const cPointR nodo(50.0, 25.0);
    cPoint3D v[3];
    ASSERT_TRUE(Profilo3D.Elementi[3].Vertici(v));
    const cPointR centro((v[0].x + v[1].x + v[2].x) / 3.0, (v[0].y + v[1].y + v[2].y) / 3.0);
    Interroga(in, "btIntNodo", nodo);
    Interroga(in, "btIntEle", centro);
    ASSERT_NE(frmNodo, nullptr);
    ASSERT_NE(frmInterrogaElemento, nullptr);
    const QPointer<QWidget> finestraNodo = frmNodo, finestraElemento = frmInterrogaElemento;
    Digita(frmNodo->Edit[2], "999");
    Digita(frmInterrogaElemento->Edit[0], "888");

    boxes.script = {VS_IDYES};
    Clic(C::Azzeramodello1);
    Clic(C::Generamodello1);
    ASSERT_EQ(Des.MeshGenerata, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestraNodo.isNull());
    EXPECT_TRUE(finestraElemento.isNull());
    EXPECT_EQ(frmNodo, nullptr);
    EXPECT_EQ(frmInterrogaElemento, nullptr);
    // A window left open would take the coordinate into the nodes that went.
    if (auto* f = qobject_cast<TfrmNodo*>(finestraNodo.data())) Scrivi(f->Edit[2], "777");
    for (int i = 0; i < Profilo3D.Nodi.count; ++i) {
        EXPECT_NE(Profilo3D.Nodi[i].z, 999.0) << i;
        EXPECT_NE(Profilo3D.Nodi[i].x, 888.0) << i;
    }

    // A new query: the coordinate typed lands in the new mesh.
    Interroga(in, "btIntNodo", nodo);
    ASSERT_NE(frmNodo, nullptr);
    const int k = Profilo3D.GetNodo(nodo);
    ASSERT_GE(k, 0);
    Scrivi(frmNodo->Edit[2], "123");
    EXPECT_DOUBLE_EQ(Profilo3D.Nodi[k].z, 123.0);

    // Another phase: the queries of the model phase close.
    Interroga(in, "btIntEle", centro);
    ASSERT_NE(frmInterrogaElemento, nullptr);
    ASSERT_TRUE(in.Azione("btProfilo")->isEnabled());
    in.Azione("btProfilo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(in.Stato.Fase, 1);
    EXPECT_EQ(frmNodo, nullptr);
    EXPECT_EQ(frmInterrogaElemento, nullptr);
}

} // namespace
