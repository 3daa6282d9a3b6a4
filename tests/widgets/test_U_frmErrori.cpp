/*
 * Google Test cases check the error-list window. The fixture fills the global error list with four
 * records, codes 1106, 1110 twice and 1250, and afterwards closes any open window, runs deferred
 * deletions and empties the list. Riga returns the text, colour and font the grid draws for a data
 * row, so the tests can check what the user sees. The tests cover the window's layout and colours,
 * that Help and F1 open a topic chosen by the selected row, and that removing codes from the list
 * updates the window and closes it once the list is empty.
 */
#include "ui/widgets/U_frmErrori.h"

#include "platform/U_Aiuto.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FinestraErroriQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeError();
        AddErrore(1106, 1, 0, 7, -1, -1, -1);
        AddErrore(1110, 3, 0, 2, -1, -1, -1);
        AddErrore(1250, 2, 0, 1, -1, -1, -1);
        AddErrore(1110, 3, 0, 4, -1, -1, -1);
    }
    void TearDown() override
    {
        if (frmErrori != nullptr)
            frmErrori->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeError();
    }
    // Text and colour of data row r as the table draws it.
    DisegnoCella Riga(int r) const
    {
        VSGrid* g = frmErrori->VSGrid1;
        // Disegna takes corners, so the cell's left, top, width and height become left, top, right
        // and bottom: a cell at (10, 20), 540 by 18, gives {10, 20, 550, 38}.
        const QRect q = g->CellRect(1, r);
        return g->Disegna(1, r, {q.left(), q.top(), q.left() + q.width(), q.top() + q.height()});
    }
};

TEST_F(FinestraErroriQt, ShowsEveryRecordInItsColour)
{
    frmErrori = new TfrmErrori(nullptr, 1, -1);
    ASSERT_NE(frmErrori, nullptr);
    EXPECT_TRUE(frmErrori->isVisible());
    EXPECT_EQ(frmErrori->windowTitle(), QString("Errori"));
    EXPECT_TRUE(frmErrori->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frmErrori->size(), QSize(574, 184));
    EXPECT_TRUE(frmErrori->Button1->isVisible());
    EXPECT_EQ(frmErrori->Button1->text(), QString("Help"));
    EXPECT_EQ(frmErrori->Button1->toolTip(), QString("Aiuto relativo al messaggio di errore selezionato"));

    VSGrid* g = frmErrori->VSGrid1;
    EXPECT_EQ(g->model()->rowCount(), 4);
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), QString("Errore"));
    EXPECT_EQ(g->columnWidth(1), 540);
    // Column 0 is hidden; the messages are in column 1.
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_TRUE(g->ReadOnly);
    struct Caso {
        const char* testo;
        TColor colore;
    } casi[] = {
        {"Traiettoria 7 non calcolata", clBlack},
        {"Verifica di resistenza barriera MEL non soddisfatta [Barriera n\u00b0 2]", clRed},
        {"Errore sconosciuto", clBlack},
        {"Verifica di resistenza barriera MEL non soddisfatta [Barriera n\u00b0 4]", clRed},
    };
    // Data rows are numbered from 1, so row r matches casi[r - 1].
    for (int r = 1; r <= 4; r++) {
        const DisegnoCella d = Riga(r);
        EXPECT_EQ(d.testo, casi[r - 1].testo) << r;
        EXPECT_EQ(d.colore, casi[r - 1].colore) << r;
        EXPECT_EQ(d.font.Name, "Arial");
    }
    // Typing does not edit the list.
    g->setFocus();
    // The grid is ReadOnly, so neither Return nor a digit may open its inner editor.
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClick(g, '5');
    EXPECT_FALSE(g->InnerEdit()->isVisible());
}

TEST_F(FinestraErroriQt, HelpOpensTheTopicOfTheSelectedCode)
{
    RecordingHelp help;
    frmErrori = new TfrmErrori(nullptr, 1, -1);
    // The first click uses the initial current row, the first record, so topic 1106 is recorded
    // first.
    frmErrori->Button1->click();
    QTest::mouseClick(frmErrori->VSGrid1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      frmErrori->VSGrid1->CellRect(1, 2).center());
    frmErrori->Button1->click();
    // Selecting the third record gives 1250; F1 afterwards records 950, not the selected code.
    frmErrori->VSGrid1->SetCurrentDataRow(3);
    frmErrori->Button1->click();
    QTest::keyClick(frmErrori, Qt::Key_F1);
    EXPECT_EQ(help.topics, (std::vector<int>{1106, 1110, 1250, 950}));
    frmErrori->close();

    // A window made with a topic of its own always opens that one; without Help no button.
    frmErrori = new TfrmErrori(nullptr, 0, 1101);
    EXPECT_FALSE(frmErrori->Button1->isVisible());
    frmErrori->Button1Click();
    EXPECT_EQ(help.topics.back(), 1101);
}

TEST_F(FinestraErroriQt, FollowsTheListAndClosesWhenItEmpties)
{
    QPointer<TfrmErrori> w = frmErrori = new TfrmErrori(nullptr, 1, -1);
    // Both records with code 1110 go, so four rows become two.
    EliminaErrore(1110);
    ASSERT_EQ(frmErrori, w.data());
    EXPECT_EQ(w->VSGrid1->model()->rowCount(), 2);
    EXPECT_EQ(Riga(1).testo, "Traiettoria 7 non calcolata");
    EXPECT_EQ(Riga(2).testo, "Errore sconosciuto");
    EliminaErrore(1250);
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 1);
    // Removing the last record sets frmErrori to null at once; the window itself is freed by the
    // deferred deletion below.
    EliminaErrore(1106);
    EXPECT_EQ(frmErrori, nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the window frees itself";
}

} // namespace
