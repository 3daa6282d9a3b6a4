/*
 * Google Test cases check the units dialog against the global umis, with a vstest::UnitaProva in
 * scope for each test. The dialog opens with each radio group on the current unit and writes a
 * click to umis at once. Accetta keeps the changes, Annulla puts back the units the dialog opened
 * with, and Help opens topic 100 without closing the dialog.
 */
#include "ui/widgets/U_frmUmisura.h"

#include "platform/U_Aiuto.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_RadioG.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The caption of the group's selected button.
QString Scelto(const TRadioG* g) { return g->Button(g->ItemIndex())->text(); }

TEST(FrmUmisura, OpensOnTheCurrentUnits)
{
    vstest::UnitaProva u;
    TfrmUmisura d;
    // Building the dialog sets the global frmUmisura; after destruction it is null again.
    EXPECT_EQ(frmUmisura, &d);
    EXPECT_EQ(d.windowTitle(), "Unità di misura");
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet1);
    EXPECT_EQ(d.PageControl1->tabText(0), "Lunghezze");
    EXPECT_EQ(Scelto(d.RgL1), "METRI [m]");
    EXPECT_EQ(Scelto(d.RgL2), "CENTIMETRI [cm]");
    EXPECT_EQ(Scelto(d.RgL3), "MILLIMETRI[mm]");
    EXPECT_EQ(Scelto(d.RgF1), "KILOGRAMMI [kg]");
    EXPECT_EQ(Scelto(d.RgF2), "TONNELLATE [T]");
    EXPECT_EQ(Scelto(d.RgP1), "Kg/cmq ");
    EXPECT_EQ(Scelto(d.RgP2), "Kg/mq ");
    EXPECT_EQ(Scelto(d.RgAng), "Gradi");
}

TEST(FrmUmisura, ClicksChangeTheUnitsAtOnce)
{
    vstest::UnitaProva u;
    // Index 7 of press2 is the MegaPascal choice checked below.
    umis.press2 = 7;
    TfrmUmisura d;
    EXPECT_EQ(Scelto(d.RgP2), "MegaPascal [MPa]  (MN/mq)");
    d.RgL1->Button(4)->click(); // PIEDI [ft]
    EXPECT_EQ(umis.lung1, 4);
    d.RgF2->Button(2)->click();
    EXPECT_EQ(umis.forza2, 2);
    d.Button1->click(); // Accetta
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(umis.lung1, 4);
    EXPECT_EQ(umis.forza2, 2);
}

TEST(FrmUmisura, CancelRestoresTheUnits)
{
    vstest::UnitaProva u;
    umis.angoli = 1;
    {
        TfrmUmisura d;
        d.RgL1->Button(4)->click();
        d.RgAng->Button(2)->click();
        d.RgP1->Button(9)->click();
        EXPECT_EQ(umis.lung1, 4);
        d.Button2->click(); // Annulla
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(frmUmisura, nullptr);
    // A default U_MISURA with angoli set to 1 holds the units in force before the dialog opened.
    U_MISURA atteso;
    atteso.angoli = 1;
    EXPECT_EQ(umis.lung1, atteso.lung1);
    EXPECT_EQ(umis.angoli, 1);
    EXPECT_EQ(umis.press1, atteso.press1);
}

TEST(FrmUmisura, HelpOpensTopic100)
{
    vstest::UnitaProva u;
    RecordingHelp help;
    TfrmUmisura d;
    d.Button3->click();
    ASSERT_EQ(help.topics.size(), 1u);
    EXPECT_EQ(help.topics[0], 100);
    // A result of 0 means the dialog was neither accepted nor rejected.
    EXPECT_EQ(d.result(), 0) << "help leaves the dialog open";
}

} // namespace
