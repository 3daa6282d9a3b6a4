/*
 * Checks the DXF import service that InstallaDialoghiImportazione registers. It reads a drawing's
 * version and layer names, takes the options of the TfrmTipoDXF dialog, and imports into the 2D
 * profile or the 3D terrain. The dialog is answered in one of two ways: a modal executor function
 * receives it without showing it, or it is really shown and a zero-delay timer clicks its controls
 * once the modal loop runs. The fixture installs the dialogs and fetches the service before each
 * test. Afterwards it clears the executor and unregisters the service, so no test inherits
 * another's answers.
 */
#include "forms/input/U_DialoghiImportazione.h"

#include "ui/widgets/U_Finestre.h"
#include "forms/input/U_frmTipoDXF.h"
#include "platform/U_Diagnostica.h"
#include "tests/import/DxfProva.h"
#include "tests/import/ImportProva.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace vstest;

// Layer names in the order they are written into the drawing; LeggiLayer must hand them back in
// this same order, and the dialog's combo indices below refer to positions in this list.
const std::vector<std::string> kLayer = {"0", "PROFILO", "AVVIO"};

// The DXF service of the main window's command, with the modal dialogs answered by a function.
class ServizioDXF : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        InstallaDialoghiImportazione();
        dxf = ServizioImportazioneDXF();
    }
    void TearDown() override
    {
        SetEsecutoreModale({});
        RegistraImportazioneDXF(nullptr);
        ImportTest::TearDown();
    }
    ImportazioneDXF* dxf = nullptr;
    UnitaProva unita;
};

TEST_F(ServizioDXF, ChoicesDialogThenTheDrawingIntoTheEmptiedProject)
{
    ASSERT_NE(dxf, nullptr);
    // The profile runs through (250,100), (300,80), (400,20), and the start area is a polygon on
    // the AVVIO layer. After import everything shifts by 250 in x: the profile begins at (0,100),
    // ends at (150,20), and the start area's lowest corner moves from (260,95) to (10,95).
    const std::string e = PolilineaR12("PROFILO", {{250, 100, 0}, {300, 80, 0}, {400, 20, 0}}) +
                          PolilineaR12("AVVIO", {{260, 95, 0}, {280, 95, 0}, {280, 110, 0}});
    const std::string f = File("p.dxf", Disegno("AC1009", kLayer, e));
    const std::string versione = dxf->LeggiVersioneDxf(f);
    EXPECT_EQ(versione, "AC1009");
    EXPECT_EQ(dxf->LeggiLayer(f, versione), kLayer);

    // The dialog starts from polylines whatever the last import chose; its choices reach the
    // record of the import.
    importdxf.Tipo = 1;
    // The executor returns 1 for a confirmed dialog and 2 for a cancelled one, and it answers 2 if
    // some other dialog arrives. Each combo gets an explicit activated signal because QComboBox
    // emits activated only on user interaction, not on setCurrentIndex.
    SetEsecutoreModale([](QDialog& d) {
        auto* t = qobject_cast<TfrmTipoDXF*>(&d);
        EXPECT_NE(t, nullptr);
        if (t == nullptr)
            return 2;
        EXPECT_EQ(t->RadioG1->ItemIndex(), 0);
        EXPECT_TRUE(t->ComboBox1->isEnabled()) << "a 2D project";
        t->ComboBox1->setCurrentIndex(1);
        emit t->ComboBox1->activated(1);
        t->VSCheck4->click();
        t->ComboBox5->setCurrentIndex(2);
        emit t->ComboBox5->activated(2);
        return 1;
    });
    // The second argument 0 is the 2D case, which the executor checks by expecting ComboBox1 to be
    // enabled. Index 1 of ComboBox1 and index 2 of ComboBox5 pick PROFILO and AVVIO, positions 1
    // and 2 of kLayer.
    ASSERT_EQ(dxf->Opzioni(nullptr, 0, dxf->LeggiLayer(f, versione)), 1);
    EXPECT_EQ(dxf->TipoEntita(), 0);
    EXPECT_EQ(importdxf.Layer[kLayerProfilo], "PROFILO");
    EXPECT_EQ(importdxf.Layer[kLayerPosizioni], "AVVIO");

    dxf->ImportaProfiloPiano(f, versione);
    ASSERT_EQ(Profilo.NPoint(), 3);
    EXPECT_EQ(Profilo.Punti[0], cPointR(0, 100));
    EXPECT_EQ(Profilo.Punti[2], cPointR(150, 20));
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_EQ(gPosMassi.Pos[0].Area.Pmin(), cPointR(10, 95)) << "start areas move with the profile";

    // "Annulla", or the window closed, is a cancel.
    for (const int esito : {2, 0}) {
        SetEsecutoreModale([esito](QDialog& d) {
            d.done(esito);
            return d.result();
        });
        EXPECT_EQ(dxf->Opzioni(nullptr, 0, kLayer), 2) << esito;
    }
}

TEST_F(ServizioDXF, DrawingWithoutUsableDataLeavesTheProjectEmpty)
{
    ASSERT_NE(dxf, nullptr);
    // A complete drawing with one polyline at z 100 on PROFILO. The truncated case cuts it just
    // before SEQEND, and the last import below uses it whole for comparison.
    const std::string buono = Disegno("AC1009", kLayer, PolilineaR12("PROFILO", {{5000, 3000, 100}, {5010, 3000, 100}}, 8));
    struct Caso {
        const char* nome;
        std::string testo;
        bool diagnostica;
    };
    const Caso casi[] = {
        {"no contour line on the layer", Disegno("AC1009", kLayer, PolilineaR12("AVVIO", {{0, 0, 1}, {1, 0, 1}}, 8)), false},
        {"file cut inside ENTITIES", buono.substr(0, buono.find("SEQEND")), true},
    };
    for (const Caso& c : casi) {
        RecordingDiagnostics diag;
        // The settings are reset on each pass because each import may change them; Layer.fill
        // points every layer role at PROFILO, so only the entities' own layer decides what is
        // found.
        importdxf.CurveLivello = 1;
        importdxf.Layer.fill("PROFILO");
        Des.TipoAnalisi = 1;
        dxf->ImportaProfiloSpaziale(File("t.dxf", c.testo), "AC1009");
        EXPECT_TRUE(Profilo3D.Null()) << c.nome;
        EXPECT_EQ(Profilo3D.CurveLivello.count, 0) << c.nome;
        // A contour on the wrong layer empties the terrain silently, while a file cut off inside
        // ENTITIES also yields one diagnostic report.
        EXPECT_EQ(diag.reports.size(), c.diagnostica ? 1u : 0u) << c.nome;
    }
    // The whole drawing for comparison.
    dxf->ImportaProfiloSpaziale(File("t.dxf", buono), "AC1009");
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    // The curve from x 5000 to 5010 at y 3000 is moved so that its lowest corner lands on the
    // origin.
    EXPECT_EQ(Profilo3D.CurveLivello[0].Curva.Pmin(), cPointR(0, 0));
    EXPECT_EQ(Profilo3D.CurveLivello[0].z, 100.0);
}

TEST_F(ServizioDXF, TheDialogShownAndAnswered)
{
    ASSERT_NE(dxf, nullptr);
    const std::vector<std::string> nomi = {"0", "CURVE", "PUNTI"};
    const std::string e = PolilineaR12("CURVE", {{5000, 3000, 100}, {5010, 3000, 100}}, 8) + Punto(true, "PUNTI", {5000, 2990, 98});
    const std::string f = File("t.dxf", Disegno("AC1009", nomi, e));
    // Opzioni blocks in the dialog's modal loop, so the click is queued with a zero-delay timer to
    // run inside that loop; Button2 cancels, and the global frmTipoDXF is null again once the
    // dialog closes.
    QTimer::singleShot(0, [] { frmTipoDXF->Button2->click(); });
    EXPECT_EQ(dxf->Opzioni(nullptr, 1, nomi), 2);
    EXPECT_EQ(frmTipoDXF, nullptr);
    // Contour lines from CURVE, spot heights from PUNTI.
    QTimer::singleShot(0, [] {
        ASSERT_NE(frmTipoDXF, nullptr);
        frmTipoDXF->VSCheck1->click();
        frmTipoDXF->ComboBox2->setCurrentIndex(2);
        emit frmTipoDXF->ComboBox2->activated(2);
        frmTipoDXF->VSCheck2->click();
        frmTipoDXF->ComboBox3->setCurrentIndex(1);
        emit frmTipoDXF->ComboBox3->activated(1);
        frmTipoDXF->Button1->click();
    });
    ASSERT_EQ(dxf->Opzioni(nullptr, 1, nomi), 1);
    dxf->ImportaProfiloSpaziale(f, "AC1009");
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    ASSERT_EQ(Profilo3D.Punti.count, 1);
    // The point at (5000,2990,98) lands on (0,0,98): the shift puts x 5000 and y 2990 at zero.
    EXPECT_TRUE(Profilo3D.Punti[0] == cPoint3D(0, 0, 98));
    EXPECT_EQ(Profilo3D.CurveLivello[0].z, 100.0);
}

} // namespace
