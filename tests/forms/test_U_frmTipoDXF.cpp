#include "forms/input/U_frmTipoDXF.h"

#include "platform/U_Aiuto.h"
#include "tests/import/ImportProva.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kNomi = {"0", "CURVE", "PUNTI"};

class FrmTipoDXF : public vstest::ImportTest {
protected:
    vstest::UnitaProva unita;
};

TEST_F(FrmTipoDXF, RowsCombosAndTheRecordAtTheStart)
{
    IMPORTDXF imp;
    imp.Scala = 0.001;
    {
        TfrmTipoDXF d(nullptr, 0, 3, kNomi, &imp);
        EXPECT_EQ(frmTipoDXF, &d);
        EXPECT_EQ(d.windowTitle(), "Importa file dxf");
        EXPECT_EQ(d.GroupBox1->title(), " Scala importazione ");
        EXPECT_EQ(d.Label1->text(), "1 unità disegno = ");
        EXPECT_EQ(d.Label2->text(), "metri");
        EXPECT_EQ(d.VSEdit1->text(), "0.001");
        EXPECT_EQ(d.Label3->text(), "Profilo topografico");
        const QStringList testi = {"Punti piano quotato", "Curve di livello", "Linee di vincolo", "Posizioni distacco massi",
                                   "Barriere", "Poligoni materiale", "Facce 3D"};
        const TVSCheck* check[] = {d.VSCheck1, d.VSCheck2, d.VSCheck3, d.VSCheck4, d.VSCheck5, d.VSCheck6, d.VSCheck7};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(check[i]->text(), testi[i]);
        for (TVSCombo* c : {d.ComboBox1, d.ComboBox2, d.ComboBox3, d.ComboBox4, d.ComboBox5, d.ComboBox6, d.ComboBox7, d.ComboBox8}) {
            ASSERT_EQ(c->count(), 3);
            EXPECT_EQ(c->itemText(1), "CURVE");
            EXPECT_EQ(c->currentIndex(), 0);
        }
        for (const std::string& l : imp.Layer)
            EXPECT_EQ(l, "0") << "the record holds the names the combos show";
        EXPECT_TRUE(d.VSCheck7->isHidden());
        EXPECT_TRUE(d.ComboBox8->isHidden());
        EXPECT_EQ(d.RadioG1->title(), "Definizioni superfici");
        EXPECT_EQ(d.RadioG1->Items(), (QStringList{"Polilinea", "Linee"}));
        EXPECT_EQ(d.RadioG1->Columns(), 2);
        EXPECT_EQ(d.RadioG1->ItemIndex(), 0);
        EXPECT_EQ(d.Button1->text(), "Importa");
        EXPECT_EQ(d.Button2->text(), "Annulla");
    }
    EXPECT_EQ(frmTipoDXF, nullptr);
}

TEST_F(FrmTipoDXF, RowsFollowTheProjectKindAndTheFlags)
{
    for (const int tipo : {0, 1}) {
        IMPORTDXF imp;
        TfrmTipoDXF d(nullptr, tipo, 3, kNomi, &imp);
        const bool piano = tipo == 0;
        EXPECT_EQ(d.ComboBox1->isEnabled(), piano);
        for (TVSCheck* c : {d.VSCheck1, d.VSCheck2, d.VSCheck3, d.VSCheck5, d.VSCheck6})
            EXPECT_EQ(c->isEnabled(), !piano) << c->text().toStdString();
        EXPECT_TRUE(d.VSCheck4->isEnabled());
        for (TVSCombo* c : {d.ComboBox2, d.ComboBox3, d.ComboBox4, d.ComboBox5, d.ComboBox6, d.ComboBox7})
            EXPECT_FALSE(c->isEnabled()) << "no flag set yet";

        d.VSCheck4->click();
        EXPECT_EQ(imp.Posizioni, 1);
        EXPECT_TRUE(d.ComboBox5->isEnabled()) << "start areas in both kinds";
        if (!piano) {
            d.VSCheck2->click();
            EXPECT_EQ(imp.CurveLivello, 1);
            EXPECT_TRUE(d.ComboBox3->isEnabled());
            EXPECT_FALSE(d.ComboBox2->isEnabled());
            d.VSCheck2->click();
            EXPECT_EQ(imp.CurveLivello, 0);
            EXPECT_FALSE(d.ComboBox3->isEnabled());
        }
    }
}

TEST_F(FrmTipoDXF, ChoicesReachTheRecord)
{
    IMPORTDXF imp;
    TfrmTipoDXF d(nullptr, 1, 3, kNomi, &imp);
    d.VSCheck2->click();
    // A choice in a combo names the layer of its row only.
    d.ComboBox3->setCurrentIndex(1);
    emit d.ComboBox3->activated(1);
    d.ComboBox6->setCurrentIndex(2);
    emit d.ComboBox6->activated(2);
    EXPECT_EQ(imp.Layer[kLayerCurveLivello], "CURVE");
    EXPECT_EQ(imp.Layer[kLayerBarriere], "PUNTI");
    EXPECT_EQ(imp.Layer[kLayerPunti], "0");
    // Surfaces as lines.
    d.RadioG1->Button(1)->click();
    EXPECT_EQ(imp.Tipo, 1);
    // The scale, within 0.001 and 9999 metres.
    d.VSEdit1->selectAll();
    QTest::keyClicks(d.VSEdit1, "0.5");
    d.Button1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(imp.Scala, 0.5);
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(FrmTipoDXF, ScaleOutsideItsLimitsIsRefused)
{
    for (const char* t : {"0", "10000"}) {
        box.shown.clear();
        IMPORTDXF imp;
        TfrmTipoDXF d(nullptr, 1, 3, kNomi, &imp);
        d.VSEdit1->selectAll();
        QTest::keyClicks(d.VSEdit1, t);
        d.Button1->click();
        EXPECT_DOUBLE_EQ(imp.Scala, 1.0) << t;
        ASSERT_EQ(box.shown.size(), 1u) << t;
        EXPECT_EQ(box.shown[0].text.rfind("Valore fuori dai limiti ammessi [", 0), 0u) << box.shown[0].text;
    }
}

TEST_F(FrmTipoDXF, ScaleShownInMetresWhateverTheLengthUnit)
{
    umis.lung1 = 1;   // centimetres
    IMPORTDXF imp;
    imp.Scala = 0.25;
    TfrmTipoDXF d(nullptr, 1, 3, kNomi, &imp);
    EXPECT_EQ(d.VSEdit1->text(), "0.250");
    EXPECT_EQ(d.Label2->text(), "metri");
}

TEST_F(FrmTipoDXF, WithoutLayersTheFieldsKeepTheLastNames)
{
    IMPORTDXF imp;
    imp.Layer.fill("PRIMA");
    TfrmTipoDXF d(nullptr, 0, 0, {}, &imp);
    EXPECT_EQ(d.ComboBox1->count(), 0);
    for (const std::string& l : imp.Layer)
        EXPECT_EQ(l, "PRIMA");
}

TEST_F(FrmTipoDXF, HelpButtonAndF1)
{
    RecordingHelp help;
    IMPORTDXF imp;
    TfrmTipoDXF d(nullptr, 0, 3, kNomi, &imp);
    d.Button3->click();
    ASSERT_EQ(help.topics.size(), 1u);
    EXPECT_EQ(help.topics[0], 47);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(&d, Qt::Key_F1);
    ASSERT_EQ(help.topics.size(), 2u);
    EXPECT_EQ(help.topics[1], 310) << "F1 opens the dialog's topic";
}

} // namespace
