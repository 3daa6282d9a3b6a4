#include "forms/input/U_frmGestioneDTM.h"

#include "forms/input/U_DialoghiImportazione.h"
#include "import/U_ImportaDTM.h"
#include "tests/import/ImportProva.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_VSEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FrmGestioneDTM : public vstest::ImportTest {
protected:
    vstest::UnitaProva unita;
};

TEST_F(FrmGestioneDTM, ShowsTheHeaderAndEditsOnlyTheStep)
{
    int passo = 1;
    {
        TfrmGestioneDTM d(nullptr, 2, 3, 512000.5, 4987000.25, 1000.0, &passo);
        EXPECT_EQ(frmGestioneDTM, &d);
        EXPECT_EQ(d.windowTitle(), "Info/Gestione file DTM");
        EXPECT_EQ(d.Label1->text(), "N° colonne");
        EXPECT_EQ(d.Label2->text(), "N° righe");
        EXPECT_EQ(d.Label5->text(), "Passo quote altimetriche");
        EXPECT_EQ(d.Label6->text(), "Passo di acquisizione in lettura");
        EXPECT_TRUE(d.Label7->text().startsWith("I punti acquisiti verranno traslati"));
        EXPECT_DOUBLE_EQ(d.VSEdit1->ValoreMostrato(), 2.0);
        EXPECT_DOUBLE_EQ(d.VSEdit2->ValoreMostrato(), 3.0);
        EXPECT_DOUBLE_EQ(d.VSEdit3->ValoreMostrato(), 512000.5);
        EXPECT_DOUBLE_EQ(d.VSEdit4->ValoreMostrato(), 4987000.25);
        EXPECT_DOUBLE_EQ(d.VSEdit5->ValoreMostrato(), 1000.0) << "a 10 m cell in centimetres";
        EXPECT_DOUBLE_EQ(d.VSEdit6->ValoreMostrato(), 1.0);
        for (TVSEdit* e : {d.VSEdit1, d.VSEdit2, d.VSEdit3, d.VSEdit4, d.VSEdit5})
            EXPECT_FALSE(e->isEnabled());
        EXPECT_TRUE(d.VSEdit6->isEnabled());
        EXPECT_EQ(d.Button1->text(), "Accetta");
        EXPECT_TRUE(d.Button1->isDefault());
        EXPECT_EQ(d.Button2->text(), "Annulla");
        EXPECT_EQ(d.Button3->text(), "Help");
    }
    EXPECT_EQ(frmGestioneDTM, nullptr);
}

TEST_F(FrmGestioneDTM, StepTypedWithinItsLimits)
{
    const struct {
        const char* testo;
        int passo;
        bool rifiutato;
    } casi[] = {{"3", 3, false}, {"100", 100, false}, {"0", 5, true}, {"101", 5, true}};
    for (const auto& c : casi) {
        box.shown.clear();
        int passo = 5;
        TfrmGestioneDTM d(nullptr, 10, 10, 0, 0, 100, &passo);
        d.VSEdit6->selectAll();
        QTest::keyClicks(d.VSEdit6, c.testo);
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.testo;
        EXPECT_EQ(passo, c.passo) << c.testo;
        ASSERT_EQ(box.shown.size(), c.rifiutato ? 1u : 0u) << c.testo;
        if (c.rifiutato) {
            EXPECT_EQ(box.shown[0].text.rfind("Valore fuori dai limiti ammessi [", 0), 0u) << box.shown[0].text;
        }
    }
}

TEST_F(FrmGestioneDTM, TheImportAsksForTheStep)
{
    InstallaDialoghiImportazione();
    std::string t = "ncols 4\nnrows 2\nxllcorner 7\nyllcorner 8\ncellsize 5\nNODATA_value -9999\n1 2 3 4\n5 6 7 8\n";
    const std::string f = File("g.asc", t);
    // "Accetta" with step 2.
    QString colonne;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(frmGestioneDTM, nullptr);
        EXPECT_TRUE(frmGestioneDTM->isModal());
        colonne = frmGestioneDTM->VSEdit1->text();
        frmGestioneDTM->VSEdit6->selectAll();
        QTest::keyClicks(frmGestioneDTM->VSEdit6, "2");
        frmGestioneDTM->Button1->click();
    });
    EXPECT_EQ(ImportaDTM(f), 1);
    EXPECT_EQ(colonne, "4");
    ASSERT_EQ(Profilo3D.Punti.count, 2);
    EXPECT_TRUE(Profilo3D.Punti[0] == cPoint3D(0, 10, 1));
    EXPECT_TRUE(Profilo3D.Punti[1] == cPoint3D(10, 10, 3));
    // "Annulla" imports nothing.
    Profilo3D.Punti.Delete();
    QTimer::singleShot(0, [&] { frmGestioneDTM->Button2->click(); });
    EXPECT_EQ(ImportaDTM(f), 0);
    EXPECT_EQ(Profilo3D.Punti.count, 0);
    EXPECT_EQ(frmGestioneDTM, nullptr);
}

} // namespace
