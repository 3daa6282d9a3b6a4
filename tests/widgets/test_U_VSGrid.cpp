/*
 * Tests VSGrid, a table that keeps no data of its own. It asks for each cell through OnCellLoaded
 * with a 1-based column and row. After an edit it calls OnEndCellEdit, where the handler reads the
 * cell with GetDataCol and stores it in the row. The fixture builds 1000 Riga rows and declares
 * five typed columns with units, ranges, headers, widths and cell kinds, then shows the window
 * with the grid focused. Tests drive the grid with clicks at cell centres, wheel events and keys,
 * and check both the Riga values and the grid's model.
 */
#include "ui/widgets/U_VSGrid.h"

#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/gui/Tastiera.h"
#include "tests/ui/UnitaProva.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row of test data; grid row r is righe[r-1].
struct Riga {
    int n;
    double quota;
    std::string nome;
    int attiva;
    int tipo;
};

// Data columns start at 1; the model's column 0 is an extra column 20 pixels wide, which makes
// columnCount 6.
enum { cN = 1, cQuota, cNome, cAttiva, cTipo };

// A list window with a table of 1000 rows and one more edit to take the focus away.
class GrigliaQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row i+1 has quota i*0.5, attiva alternating 0 and 1, and tipo cycling through 0, 1 and
        // 2. So row 10 has quota 4.5 and tipo 0.
        for (int i = 0; i < 1000; i++)
            righe.push_back({i + 1, i * 0.5, "r" + std::to_string(i + 1), i % 2, i % 3});
        finestra = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(finestra.get());
        grid = new VSGrid(finestra.get());
        altro = new QLineEdit(finestra.get());
        l->addWidget(grid);
        l->addWidget(altro);

        grid->SetVarCol(cN, TINT, UDIM, 0, 0, 1e9);
        // Quota's 2 gives the two decimals seen as 4.50, and LUNG1 puts [m] in its header.
        grid->SetVarCol(cQuota, TDOUBLE, LUNG1, 2, -1e6, 1e6);
        grid->SetVarCol(cNome, TSTRING, UDIM, 0, 0, 0);
        grid->SetVarCol(cAttiva, TINT, UDIM, 0, 0, 1);
        grid->SetVarCol(cTipo, TINT, UDIM, 0, 0, 2);
        grid->SetColHeader(cN, "N", taCenter);
        grid->SetColHeader(cQuota, "Quota", "Quota del punto", taCenter);
        grid->SetColHeader(cNome, "Nome", taLeft);
        grid->SetColHeader(cAttiva, "Attiva", taCenter);
        grid->SetColHeader(cTipo, "Tipo", taCenter);
        // Column N is not editable, so it needs no write-back below.
        grid->SetColEnabled(cN, false);
        grid->SetTipoCol(cAttiva, ctCheck);
        grid->SetTipoCol(cTipo, ctCombo);
        grid->SetColTextAlign(cQuota, taRight);
        const int larghezze[] = {40, 80, 100, 50, 90};
        for (int c = cN; c <= cTipo; c++)
            grid->SetWidthCol(c, larghezze[c - 1]);
        grid->SetFont("Arial", 9, 9, clBlack, clBlack);

        // The grid pulls values on demand, so this handler must answer for every declared column;
        // the default branch serves cTipo.
        grid->OnCellLoaded = [this](int c, int r, Variante& v) {
            const Riga& x = righe.at(static_cast<size_t>(r - 1));
            switch (c) {
            case cN: v = x.n; break;
            case cQuota: v = x.quota; break;
            case cNome: v = x.nome; break;
            case cAttiva: v = x.attiva; break;
            default: v = x.tipo; break;
            }
        };
        grid->OnEndCellEdit = [this](int c, int r, const std::string&) {
            Riga& x = righe.at(static_cast<size_t>(r - 1));
            switch (c) {
            case cQuota: grid->GetDataCol(c, x.quota); break;
            case cNome: grid->GetDataCol(c, x.nome); break;
            case cAttiva: grid->GetDataCol(c, x.attiva); break;
            case cTipo: grid->GetDataCol(c, x.tipo); break;
            default: break;
            }
        };
        grid->OnRowChanged = [this](int, int) { cambiRiga++; };
        // Each combo offers three choices, loaded with a 1-based index i. The stored tipo 0 shows
        // as Roccia, so the value held is the 0-based choice.
        grid->OnComboDropDown = [](int, int, Variante& n) { n = 3; };
        grid->OnComboCellLoaded = [](GridCombo&, int, int i, Variante& t) {
            static const char* const scelte[] = {"Roccia", "Detrito", "Prato"};
            t = scelte[i - 1];
        };
        // The row count is set before RefreshData, which rebuilds the model from it.
        grid->SetDataRowCount(static_cast<int>(righe.size()));
        grid->RefreshData();

        finestra->resize(480, 420);
        finestra->show();
        finestra->activateWindow();
        // The window must be active for focus changes and typed keys to arrive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        grid->setFocus();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // Destroys the window first, then runs the queued events so deferred deletions finish
        // inside the test.
        finestra.reset();
        QApplication::processEvents();
    }

    // CellRect takes the 1-based data column and row; dx shifts the point to the right.
    QPoint Centro(int c, int r, int dx = 0) const { return grid->CellRect(c, r).center() + QPoint(dx, 0); }
    void Clic(int c, int r, int dx = 0)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centro(c, r, dx));
    }
    void Rotella(int delta)
    {
        const QPoint p = Centro(cQuota, grid->CurrentDataRow());
        // A y delta of 120 is one notch up and -120 is one notch down.
        QWheelEvent e(p, grid->viewport()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    // Keys go where the focus is, as typed keys do.
    static void Digita(const QString& s) { EXPECT_TRUE(vstest::Digita(s)); }
    // True only when the whole cell lies inside the viewport.
    bool Visibile(int c, int r) const { return grid->viewport()->rect().contains(grid->CellRect(c, r)); }

    vstest::UnitaProva unita;
    ScriptedMessageBoxes messaggi;
    std::vector<Riga> righe;
    std::unique_ptr<QWidget> finestra;
    VSGrid* grid = nullptr;
    QLineEdit* altro = nullptr;
    int cambiRiga = 0;
};

TEST_F(GrigliaQt, ShowsTheDeclaredColumns)
{
    QAbstractItemModel* m = grid->model();
    EXPECT_EQ(m->rowCount(), 1000);
    EXPECT_EQ(m->columnCount(), 6);
    EXPECT_EQ(m->headerData(cQuota, Qt::Horizontal).toString(), QString("Quota[m]"));
    EXPECT_EQ(m->headerData(cQuota, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Quota del punto"));
    EXPECT_FALSE(m->headerData(cNome, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Model index 9 is data row 10: quota 4.5 with two decimals.
    EXPECT_EQ(m->data(m->index(9, cQuota)).toString(), QString("4.50"));
    EXPECT_EQ(m->data(m->index(9, cTipo)).toString(), QString("Roccia"));
    // Column 0 is the extra column, not one of the declared ones.
    EXPECT_EQ(grid->columnWidth(0), 20);
    EXPECT_EQ(grid->columnWidth(cNome), 100);
    EXPECT_EQ(grid->rowHeight(0), 18);
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
}

TEST_F(GrigliaQt, TypingEditsTheCellInPlace)
{
    // The first click only makes the cell current; the edit opens when a key is typed.
    Clic(cQuota, 3);
    EXPECT_EQ(grid->CurrentDataRow(), 3);
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
    Digita(QString::fromUtf8("12,5"));
    QLineEdit* e = grid->InnerEdit();
    ASSERT_TRUE(e->isVisible());
    // The inner edit is placed exactly over the cell.
    EXPECT_EQ(e->geometry(), grid->CellRect(cQuota, 3));
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->text(), QString("12.5")) << "the comma becomes the separator";
    QTest::keyClick(e, Qt::Key_Return);
    // Row 3 is righe[2].
    EXPECT_EQ(righe[2].quota, 12.5);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(grid->hasFocus());

    // A second press on the current cell opens it with the value selected; letters are refused.
    Clic(cQuota, 3);
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->text(), QString("12.50"));
    EXPECT_EQ(e->selectedText(), QString("12.50"));
    // Numeric cells refuse letters, e included, so only the 7 is kept.
    Digita(QString::fromUtf8("x7e"));
    EXPECT_EQ(e->text(), QString("7"));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(righe[2].quota, 7.0);
    // Tab commits and moves to the next column, Nome.
    EXPECT_EQ(grid->CurrentDataCol(), cNome);

    // Text columns take any character.
    Digita(QString::fromUtf8("Sasso è"));
    QTest::keyClick(grid->InnerEdit(), Qt::Key_Enter);
    EXPECT_EQ(righe[2].nome, "Sasso è");
}

TEST_F(GrigliaQt, DoubleClickOpensTheEdit)
{
    // The window system sends press, release, double click, release.
    Clic(cNome, 5);
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, Centro(cNome, 5));
    ASSERT_TRUE(grid->InnerEdit()->isVisible());
    EXPECT_EQ(grid->InnerEdit()->text(), QString("r5"));
    EXPECT_EQ(grid->CellState(), 2);
}

TEST_F(GrigliaQt, KeysMoveTheCurrentCell)
{
    for (int i = 0; i < 3; i++)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->CurrentDataRow(), 4);
    EXPECT_EQ(grid->CurrentDataCol(), 3);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->CurrentDataCol(), 2);
    EXPECT_EQ(cambiRiga, 3);
    EXPECT_TRUE(grid->hasFocus()) << "Tab stays in a table with rows";
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
}

TEST_F(GrigliaQt, CheckCellToggleZone)
{
    // Row 2's attiva starts at 1. A click 7 pixels right of centre leaves it, while a click 6
    // pixels off toggles it to 0, so the toggle zone reaches 6 pixels from the centre. Space then
    // toggles it back.
    Clic(cAttiva, 2, 7);
    EXPECT_EQ(righe[1].attiva, 1) << "7 pixels off the centre";
    Clic(cAttiva, 2, 6);
    EXPECT_EQ(righe[1].attiva, 0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(righe[1].attiva, 1);
}

TEST_F(GrigliaQt, ComboCellOpensItsListAndTakesTheChoice)
{
    Clic(cTipo, 4);
    VSGridCombo* cb = grid->InnerCombo();
    ASSERT_TRUE(grid->ComboPanel()->isVisible());
    EXPECT_TRUE(grid->ComboPanel()->geometry().intersects(grid->CellRect(cTipo, 4)));
    ASSERT_TRUE(cb->view()->isVisible()) << "the list opens at once";
    // Row 4 holds tipo 0, so the list starts on the first choice. Down then Return choose index 1,
    // Detrito.
    EXPECT_EQ(cb->currentIndex(), 0);
    QTest::keyClick(cb->view(), Qt::Key_Down);
    QTest::keyClick(cb->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(righe[3].tipo, 1);
    EXPECT_FALSE(grid->ComboPanel()->isVisible());
    // Focus goes back to the grid after the choice.
    EXPECT_EQ(finestra->focusWidget(), grid);
    EXPECT_EQ(grid->model()->data(grid->model()->index(3, cTipo)).toString(), QString("Detrito"));
}

TEST_F(GrigliaQt, WheelMovesTheRowUnlessEditing)
{
    QTest::keyClick(grid, Qt::Key_Right);
    // Two notches down from row 1 reach row 3, and one notch up returns to row 2. Once typing
    // opens the edit, the wheel no longer moves the row.
    Rotella(-120);
    Rotella(-120);
    EXPECT_EQ(grid->CurrentDataRow(), 3);
    Rotella(120);
    EXPECT_EQ(grid->CurrentDataRow(), 2);
    Digita(QString::fromUtf8("5"));
    ASSERT_TRUE(grid->InnerEdit()->hasFocus());
    Rotella(-120);
    EXPECT_EQ(grid->CurrentDataRow(), 2);
}

TEST_F(GrigliaQt, LeavingTheTableKeepsWhatWasTyped)
{
    Clic(cQuota, 6);
    Digita(QString::fromUtf8("42"));
    ASSERT_TRUE(grid->InnerEdit()->isVisible());
    // Clicking another widget commits the open edit as the focus leaves.
    QTest::mouseClick(altro, Qt::LeftButton);
    EXPECT_TRUE(altro->hasFocus());
    EXPECT_EQ(righe[5].quota, 42.0);
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
}

TEST_F(GrigliaQt, RefreshAfterRowsWentAway)
{
    // Row 900 is current with an edit open. After shrinking to 10 rows, the current row is clamped
    // to 10 and the edit is closed.
    grid->SetCurrentDataRow(900);
    Digita(QString::fromUtf8("1"));
    righe.resize(10);
    grid->SetDataRowCount(10);
    grid->RefreshData();
    EXPECT_EQ(grid->model()->rowCount(), 10);
    EXPECT_EQ(grid->CurrentDataRow(), 10);
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
    righe.clear();
    grid->SetDataRowCount(0);
    grid->RefreshData();
    // With zero rows the grid still shows one empty row and turns ReadOnly, so neither typing nor
    // Return opens the edit.
    EXPECT_EQ(grid->model()->rowCount(), 1) << "one empty row";
    EXPECT_TRUE(grid->ReadOnly);
    Digita(QString::fromUtf8("1"));
    Clic(cQuota, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->InnerEdit()->isVisible());
}

// A scripted pass through every row, by keys and by the wheel, then an edit at the end.
TEST_F(GrigliaQt, ScrollsThroughAllRows)
{
    QElapsedTimer t;
    t.start();
    // 999 Downs take row 1 to row 1000, and 999 wheel notches up bring it back; each event is
    // processed before the next one.
    for (int i = 1; i < 1000; i++) {
        QTest::keyClick(grid, Qt::Key_Down);
        QApplication::processEvents();
    }
    const qint64 tasti = t.restart();
    EXPECT_EQ(grid->CurrentDataRow(), 1000);
    EXPECT_TRUE(Visibile(cQuota, 1000));
    for (int i = 1; i < 1000; i++) {
        Rotella(120);
        QApplication::processEvents();
    }
    const qint64 rotella = t.restart();
    EXPECT_EQ(grid->CurrentDataRow(), 1);
    EXPECT_TRUE(Visibile(cQuota, 1));
    // The times are only printed, never checked.
    std::printf("1000 rows: %lld ms with Down, %lld ms with the wheel\n", static_cast<long long>(tasti),
                static_cast<long long>(rotella));

    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Right);
    // SetCurrentDataRow raises no OnRowChanged, and the Up at row 1 and the Right change no row.
    // So the count stays at 999 + 999 = 1998.
    grid->SetCurrentDataRow(1000);
    Digita(QString::fromUtf8("3"));
    QTest::keyClick(grid->InnerEdit(), Qt::Key_Return);
    EXPECT_EQ(righe[999].quota, 3.0);
    EXPECT_EQ(cambiRiga, 1998);
}

} // namespace
