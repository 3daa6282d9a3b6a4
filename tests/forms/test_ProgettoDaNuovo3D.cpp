// A 3D project entered from "Nuovo" through the terrain forms: spot heights imported from an
// elevation grid written by GDAL and from a text file, a constraint line typed, a material area,
// a barrier of three posts, a release area; the mesh generated, the analysis run, the project
// saved and reopened with the same data and results.

#include "tests/app/FinestraProva.h"

#include "app/U_frmNuovo.h"
#include "app/U_frmTipologia.h"
#include "forms/input/U_DialoghiImportazione.h"
#include "forms/input/U_FinestreInput.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "import/U_ImportaDTM.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Risultati.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::Record;
using C = Comando;

struct Stato {
    Bytes est, des, terreno, aree, posizioni, risultati;
    std::vector<Bytes> mat;
    static Stato Prendi()
    {
        Stato s{Record(Est), Record(Des), Record(Profilo3D), Record(PolMat), Record(gPosMassi), Record(RisCM), {}};
        for (const cMateriale& m : Mat) s.mat.push_back(Record(m));
        return s;
    }
};

std::string Esegui(const std::string& comando)
{
    FILE* p = popen((comando + " 2>&1").c_str(), "r");
    if (p == nullptr) return "<popen failed>";
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    if (pclose(p) != 0) out += "<exit>";
    return out;
}

class ProgettoDaNuovo3D : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        RegistraFinestreInput();
        InstallaDialoghiImportazione();
        passo_ = SetSceltaPassoDTM({});
    }
    void TearDown() override
    {
        SetSceltaPassoDTM(passo_);
        MainProva::TearDown();
    }
    SceltaPassoDTM passo_;
};

TEST_F(ProgettoDaNuovo3D, EnteredAnalysedSavedAndReopened)
{
    if (Esegui("command -v gdal_translate").find("gdal_translate") == std::string::npos)
        GTEST_SKIP() << "gdal_translate is not installed (Debian package gdal-bin)";
    // A 5 x 5 grid, 25 m cells, falling 0.5 m per metre eastwards, written by GDAL.
    const std::string xyz = tmp / "t.xyz";
    {
        std::ofstream o(xyz);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) o << c * 25 + 12.5 << ' ' << 112.5 - r * 25 << ' ' << 100 - c * 12.5 << '\n';
    }
    const std::string asc = tmp / "t.asc";
    ASSERT_EQ(Esegui("gdal_translate -q -of AAIGrid -a_nodata -9999 '" + xyz + "' '" + asc + "'"), "");
    const std::string txt = tmp / "q.txt";
    std::ofstream(txt) << "2 M\n12.5 12.5 93.75\n87.5 87.5 56.25\n";

    TfrmMain& m = Finestra();
    modali.script = {[](QDialog& d) {
                         static_cast<TfrmNuovo&>(d).btCrea->click();
                         return d.result();
                     },
                     [](QDialog& d) {
                         auto& t = static_cast<TfrmTipologia&>(d);
                         t.RadioGroup1->Button(1)->click();
                         t.btAccetta->click();
                         return d.result();
                     }};
    Clic(C::Nuovo1);
    Clic(C::Tipoproblema1);
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Des.TipoAnalisi, 1);

    // "Geometria" of a 3D project: every command enabled but the 2D profile's.
    for (QAction* a : m.menuBar()->actions())
        if (a->text() == "&Geometria") {
            EXPECT_TRUE(a->isEnabled());
            if (const char* cartella = vstest::CartellaSchermate()) {
                a->menu()->popup(m.mapToGlobal(QPoint(0, 0)));
                QApplication::processEvents();
                EXPECT_TRUE(a->menu()->grab().save(QString(cartella) + "/t_menu_geometria_3d.png"));
                a->menu()->hide();
            }
            for (QAction* voce : a->menu()->actions())
                if (voce->isVisible() && !voce->isSeparator()) {
                    EXPECT_TRUE(voce->isEnabled()) << voce->text().toStdString();
                }
        }

    // Spot heights: the grid, then the text file added to it.
    Clic(C::Punti1);
    ASSERT_NE(frmElencoPunti, nullptr);
    files.script = {asc, txt};
    frmElencoPunti->btImporta->click();
    ASSERT_EQ(Profilo3D.Punti.count, 25);
    boxes.script = {VS_IDNO};
    frmElencoPunti->btImporta->click();
    ASSERT_EQ(Profilo3D.Punti.count, 27);
    EXPECT_EQ(frmElencoPunti->VSGrid1->DataRowCount(), 27);
    frmElencoPunti->close();

    // One constraint line typed in its editor.
    Clic(C::Lineedivincolo1);
    ASSERT_NE(frmElencoLineeVincolo, nullptr);
    frmElencoLineeVincolo->btAggiungi->click();
    modali.script = {[](QDialog& d) {
        auto& e = static_cast<TfrmPuntiLineaVincolo&>(d);
        e.btAggiungi->click();
        e.btAggiungi->click();
        e.btInserisci->click();
        CelleDialogo(d, e.VSGrid1, {{2, 1, "20"}, {3, 1, "50"}, {2, 2, "50"}, {3, 2, "50"}, {2, 3, "80"}, {3, 3, "50"}});
        e.btOk->click();
        return d.result();
    }};
    frmElencoLineeVincolo->btModifica->click();
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Profilo3D.LineeVincolo.count, 1);
    EXPECT_EQ(Profilo3D.LineeVincolo[0].NPoint(), 3);
    EXPECT_DOUBLE_EQ(Profilo3D.LineeVincolo[0].Length(), 60.0);
    frmElencoLineeVincolo->close();

    // A material area on the eastern half with the second material.
    Clic(C::Areemateriali1);
    ASSERT_NE(frmElencoPolMat, nullptr);
    modali.script = {[](QDialog& d) {
        auto& p = static_cast<TfrmProprieta&>(d);
        EXPECT_TRUE(p.Check->isHidden());
        for (int i = 0; i < 4; ++i) p.btAggiungi->click();
        CelleDialogo(d, p.VSGrid1, {{2, 1, "60"}, {2, 2, "125"}, {2, 3, "125"}, {3, 3, "125"}, {2, 4, "60"}, {3, 4, "125"}});
        p.Combo->setFocus();
        QTest::keyClick(p.Combo, Qt::Key_Down);
        EXPECT_EQ(p.Label[0]->text().toStdString(), EtichettaMateriale(1, 0));
        p.btAccetta->click();
        return d.result();
    }};
    frmElencoPolMat->btAggiungi->click();
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(PolMat.Count(), 1);
    EXPECT_EQ(PolMat.Materiali[0], 1);
    EXPECT_DOUBLE_EQ(std::fabs(PolMat.Poligoni[0].Area()), 65.0 * 125.0);
    frmElencoPolMat->close();

    // A barrier of three posts, Rmel constant.
    Clic(C::Barriere1);
    ASSERT_NE(frmElencoBarriere3D, nullptr);
    modali.script = {[](QDialog& d) {
        auto& b = static_cast<TfrmBarriera3D&>(d);
        // A new barrier's single span counts as constant: its switches start set.
        EXPECT_TRUE(b.Check[0]->isChecked());
        EXPECT_FALSE(b.VSGrid1->Colonna(4)->editable);
        b.btAggiungi->click();
        b.Check[0]->click();
        CelleDialogo(d, b.VSGrid1,
                     {{2, 1, "30"}, {3, 1, "20"}, {2, 2, "30"}, {3, 2, "50"}, {2, 3, "30"}, {3, 3, "80"}, {4, 2, "3"}});
        Scrivi(b.Edit[2], "800");
        b.btAccetta->click();
        return d.result();
    }};
    frmElencoBarriere3D->btAggiungi->click();
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Profilo3D.Barriere.count, 1);
    const cBarriera3D& barriera = Profilo3D.Barriere[0];
    EXPECT_EQ(barriera.NPoint(), 3);
    EXPECT_EQ(barriera.Altezza, (std::vector<double>{5.0, 3.0}));
    EXPECT_EQ(barriera.Rmel, (std::vector<double>{800.0, 800.0}));
    frmElencoBarriere3D->close();

    // A release area near the top of the slope.
    Clic(C::Condizioniinziali1);
    ASSERT_NE(frmElencoPosMassi, nullptr);
    modali.script = {[](QDialog& d) {
        auto& p = static_cast<TfrmPosizioneMasso&>(d);
        p.RadioTipo->Button(1)->click();
        for (int i = 0; i < 4; ++i) p.btAggiungi->click();
        CelleDialogo(d, p.GridVertici,
                     {{2, 1, "5"}, {3, 1, "40"}, {2, 2, "15"}, {3, 2, "40"}, {2, 3, "15"}, {3, 3, "60"}, {2, 4, "5"}, {3, 4, "60"}});
        Scrivi(p.Edit[18], "1");
        Scrivi(p.Edit[19], "2");
        Scrivi(p.Edit[24], "6");
        Scrivi(p.Edit[27], "600");
        Scrivi(p.edDiametro, "0.8");
        p.btAccetta->click();
        return d.result();
    }};
    frmElencoPosMassi->btAggiungi->click();
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_EQ(gPosMassi[0].Tipo, 1);
    frmElencoPosMassi->close();

    // Starts spread over the area: a probabilistic analysis varying the start position.
    modali.script = {[](QDialog& d) {
        auto& o = static_cast<TfrmOpzioniAnalisi&>(d);
        o.RadioTipo->Button(1)->click();
        if (!o.ckPosizione->isChecked()) o.ckPosizione->click();
        o.btAccetta->click();
        return d.result();
    }};
    Clic(C::Opzionianalisi1);
    ASSERT_TRUE(modali.script.empty());

    // Mesh, analysis, save, reopen.
    Clic(C::Generamodello1);
    ASSERT_EQ(Des.MeshGenerata, 1);
    ASSERT_GT(Profilo3D.NElementi(), 0);
    const std::string file = tmp / "Terreno.vsl";
    files.script = {file};
    Clic(C::SalvaconNome1);
    Clic(C::Avviaanalisi1);
    ASSERT_EQ(Des.AnalisiEseguita, 1) << m.Panel2->text().toStdString() << ::testing::PrintToString(Testi());
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    Clic(C::Salva1);
    const Stato prima = Stato::Prendi();
    files.script = {file};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    const Stato letto = Stato::Prendi();
    EXPECT_EQ(letto.est, prima.est);
    EXPECT_EQ(letto.des, prima.des);
    EXPECT_EQ(letto.terreno, prima.terreno);
    EXPECT_EQ(letto.aree, prima.aree);
    EXPECT_EQ(letto.posizioni, prima.posizioni);
    EXPECT_EQ(letto.mat, prima.mat);
    EXPECT_EQ(letto.risultati, prima.risultati);
}

} // namespace
