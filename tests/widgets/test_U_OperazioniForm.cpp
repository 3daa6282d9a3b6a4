/*
 * Tests the form-wide helpers. GetValueForm commits every bound edit under a form at any depth,
 * except those on a hidden tab page. AggiornaValueForm and AggiornaValueEdit reload edits from
 * their variables. GetLabel, SetLabel, SetColorForm and SetLabelVisible find or change the form's
 * labels. Each test builds a Dialogo whose edits sit on the form, in a panel, in a group box
 * inside the panel, and on two tab pages, each bound to one slot of v.
 */
#include "ui/widgets/U_OperazioniForm.h"

#include "platform/U_Messaggi.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with edits and labels on the form, in a panel, in a group box inside the panel, and
// on a visible and a hidden tab page.
struct Dialogo {
    QDialog form;
    TVSEdit* sulForm;
    TVSEdit* nelPannello;
    TVSEdit* nelGruppo;
    TVSEdit* tabVisibile;
    TVSEdit* tabNascosta;
    QLabel* etichette[3];
    // v[i] is bound to the i-th edit in the order of e below, so v[4] belongs to the hidden tab's
    // edit.
    double v[5] = {1, 2, 3, 4, 5};

    Dialogo()
    {
        auto* lay = new QVBoxLayout(&form);
        sulForm = new TVSEdit(&form);
        lay->addWidget(sulForm);
        auto* pannello = new QWidget(&form);
        lay->addWidget(pannello);
        nelPannello = new TVSEdit(pannello);
        // The group box is in no layout; it and its edit are reached only as children of the
        // panel.
        auto* gruppo = new QGroupBox("Gruppo", pannello);
        nelGruppo = new TVSEdit(gruppo);
        auto* tabs = new QTabWidget(&form);
        lay->addWidget(tabs);
        auto* p1 = new QWidget;
        auto* p2 = new QWidget;
        tabs->addTab(p1, "Uno");
        tabs->addTab(p2, "Due");
        tabVisibile = new TVSEdit(p1);
        tabNascosta = new TVSEdit(p2);
        // Page p2 stays in the widget tree but its tab is hidden, which is the case GetValueForm
        // must skip.
        tabs->setTabVisible(1, false);
        etichette[0] = new QLabel("a", &form);
        etichette[1] = new QLabel("b", gruppo);
        etichette[2] = new QLabel("c", p2);
        // Only labels b and c carry tags; label a has none, so GetLabel can find just those two.
        SetVSTag(etichette[1], 5);
        SetVSTag(etichette[2], 6);
        TVSEdit* e[5] = {sulForm, nelPannello, nelGruppo, tabVisibile, tabNascosta};
        for (int i = 0; i < 5; ++i)
            e[i]->SetVar(&v[i]);
    }
    void ScriviOvunque(const char* t)
    {
        // Writes the text into all five edits without committing; only GetValueForm moves it into
        // v.
        for (TVSEdit* e : {sulForm, nelPannello, nelGruppo, tabVisibile, tabNascosta})
            e->setText(t);
    }
};

TEST(OperazioniForm, CommitSkipsHiddenTabsOnly)
{
    vstest::UnitaProva u;
    Dialogo d;
    d.ScriviOvunque("9");
    GetValueForm(&d.form);
    EXPECT_DOUBLE_EQ(d.v[0], 9);
    EXPECT_DOUBLE_EQ(d.v[1], 9);
    EXPECT_DOUBLE_EQ(d.v[2], 9) << "a group box inside a panel is reached too";
    EXPECT_DOUBLE_EQ(d.v[3], 9);
    EXPECT_DOUBLE_EQ(d.v[4], 5) << "the page of a hidden tab is not committed";
}

TEST(OperazioniForm, CommitCheckesRangesBeforeTheDialogValidates)
{
    vstest::UnitaProva u;
    ScriptedMessageBoxes boxes;
    Dialogo d;
    // 500 is outside the edits' range, so the commit shows one message, keeps v[0] at 1 and puts
    // back the text "1.00".
    d.sulForm->setText("500");
    GetValueForm(&d.form);
    EXPECT_DOUBLE_EQ(d.v[0], 1);
    EXPECT_EQ(d.sulForm->text(), "1.00");
    ASSERT_EQ(boxes.shown.size(), 1u);
}

TEST(OperazioniForm, RefreshReachesEveryEdit)
{
    vstest::UnitaProva u;
    Dialogo d;
    for (double& x : d.v)
        x = 7;
    // Unlike the commit, the refresh also reaches the hidden tab's edit.
    AggiornaValueForm(&d.form);
    for (TVSEdit* e : {d.sulForm, d.nelPannello, d.nelGruppo, d.tabVisibile, d.tabNascosta})
        EXPECT_EQ(e->text(), "7.00");
    d.v[2] = 8;
    // With the group box as the root, only edits under it are reloaded, and nelGruppo shows 8.
    AggiornaValueEdit(d.nelGruppo->parentWidget());
    EXPECT_EQ(d.nelGruppo->text(), "8.00");
}

TEST(OperazioniForm, Labels)
{
    Dialogo d;
    EXPECT_EQ(GetLabel(&d.form, 5), d.etichette[1]);
    EXPECT_EQ(GetLabel(&d.form, 6), d.etichette[2]);
    EXPECT_EQ(GetLabel(&d.form, 99), nullptr);

    // SetLabel changes every QLabel on the form, tagged or not and including the hidden page, for
    // both text and tooltip.
    SetLabel(&d.form, "Testo", "Suggerimento");
    for (QLabel* l : d.etichette) {
        EXPECT_EQ(l->text(), "Testo");
        EXPECT_EQ(l->toolTip(), "Suggerimento");
    }
    // 255 is red in the same colour order as the panel, applied here as the labels' text colour.
    SetColorForm(&d.form, 255);
    EXPECT_EQ(d.etichette[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // 0 hides label a and 1 shows it again.
    SetLabelVisible(&d.form, 0);
    EXPECT_TRUE(d.etichette[0]->isHidden());
    SetLabelVisible(&d.form, 1);
    EXPECT_FALSE(d.etichette[0]->isHidden());
}

} // namespace
