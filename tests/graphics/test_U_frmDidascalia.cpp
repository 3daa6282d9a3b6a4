// The caption dialog, the editing of a caption of a list and the caption list window.

#include "geometry/U_Lista.h"
#include "graphics/captions/U_DidascalieFinestra.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/gui/Tastiera.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives each caption a known text, index, font height and "Arial" face, so tests can tell whether
// Cancel restored the font or Accept replaced it.
DIDASCALIA Nuova(const char* testo, int indice = -1)
{
    DIDASCALIA d;
    d.SetTestoUtf8(testo);
    d.Indice = indice;
    d.Font.lfHeight = -20;
    std::strcpy(d.Font.lfFaceName, "Arial");
    return d;
}

TEST(Didascalie, PassoRotazione)
{
    struct Caso {
        int da;
        bool su;
        int a;
    } casi[] = {{0, true, 5}, {0, false, -5}, {360, true, 5}, {-360, false, -5}, {358, true, 3}, {-358, false, -3}};
    // The angle moves 5 degrees per step and wraps at 360: 358 up gives 3 (363 wrapped), and -358
    // down gives -3. From 360 or -360 the step starts again from 0, giving 5 or -5.
    for (const Caso& c : casi) EXPECT_EQ(PassoRotazione(c.da, c.su), c.a) << c.da << " " << c.su;
}

// Runs the modal dialog through a script that acts on it and returns its button's result.
class Modale {
public:
    // SetEsecutoreModale installs a callback that runs in place of the modal loop and returns the
    // previous one. The constructor keeps that in prima_, so the script only applies while this
    // object lives. The callback's dynamic_cast on a reference throws std::bad_cast if the dialog
    // is not a TfrmDidascalia, and it returns the result() set by the button the script clicked.
    explicit Modale(std::function<void(TfrmDidascalia&)> azione)
        : prima_(SetEsecutoreModale([azione](QDialog& d) {
              auto& f = dynamic_cast<TfrmDidascalia&>(d);
              azione(f);
              return f.result();
          }))
    {
    }
    // Puts the previous executor back, so scripted dialogs do not leak into later tests.
    ~Modale() { SetEsecutoreModale(prima_); }

private:
    EsecutoreModale prima_;
};

TEST(Didascalie, ModificaAnnullataRipristinaTutto)
{
    Lista<DIDASCALIA> lista;
    lista.Add(Nuova("Prima"));
    // A static hook, so CaratteriClick gets a fixed choice (Courier New, red) reported as
    // accepted, without user input.
    TfrmDidascalia::ScegliFont = [](QWidget*, TFont& f) {
        f.Name = "Courier New";
        f.Color = clRed;
        return true;
    };
    // Records the notifications sent while it lives: Cancel must send none, Accept exactly one.
    RecordingChanges cambi;
    {
        Modale m([](TfrmDidascalia& f) {
            QTest::keyClicks(f.Edit1, "X");
            f.Ruota(true);
            f.CaratteriClick();
            f.findChild<QPushButton*>("btAnnulla")->click();
        });
        int sel = 0;
        // Cancel returns 0 and sets sel to -1. The checks below confirm that the typed text, the
        // rotation and the font chosen in the dialog were all rolled back.
        EXPECT_EQ(ModificaDidascalia(&lista, sel, 116, -1), 0);
        EXPECT_EQ(sel, -1);
    }
    ASSERT_EQ(lista.count, 1);
    EXPECT_EQ(lista[0].TestoUtf8(), "Prima");
    EXPECT_EQ(lista[0].Angolo, 0);
    EXPECT_STREQ(lista[0].Font.lfFaceName, "Arial");
    EXPECT_TRUE(cambi.sent.empty());

    {
        Modale m([](TfrmDidascalia& f) {
            f.Edit1->clear();
            QTest::keyClicks(f.Edit1, "Scala _SCALA");
            f.Ruota(false);
            f.CaratteriClick();
            EXPECT_TRUE(f.CheckBox1->isVisible() || !f.isVisible());
            f.findChild<QPushButton*>("btAccetta")->click();
        });
        int sel = 0;
        // Accept returns 1. Ruota(false) from 0 gives -5, written to both Angolo and
        // Cornice.Angle.
        EXPECT_EQ(ModificaDidascalia(&lista, sel, 116, 3), 1);
    }
    EXPECT_EQ(lista[0].TestoUtf8(), "Scala _SCALA");
    EXPECT_EQ(lista[0].Angolo, -5);
    EXPECT_EQ(lista[0].Cornice.Angle, -5);
    EXPECT_EQ(lista[0].Indice, -1); // "only here" was off: any index
    EXPECT_STREQ(lista[0].Font.lfFaceName, "Courier New");
    EXPECT_EQ(lista[0].Colore, clRed);
    ASSERT_EQ(cambi.sent.size(), 1u);
    EXPECT_EQ(cambi.sent[0].flags, NOTIFY_MODIFIED);

    // An accepted empty text removes the caption.
    {
        Modale m([](TfrmDidascalia& f) {
            f.Edit1->clear();
            // QLineEdit::clear() does not emit textEdited, which only user edits raise, so the
            // signal is sent by hand to act like the user emptying the field.
            emit f.Edit1->textEdited(QString());
            f.findChild<QPushButton*>("btAccetta")->click();
        });
        int sel = 0;
        EXPECT_EQ(ModificaDidascalia(&lista, sel, 116, -1), 1);
    }
    EXPECT_EQ(lista.count, 0);
    // Clears the static hook, so later tests do not inherit this font choice.
    TfrmDidascalia::ScegliFont = nullptr;
}

TEST(Didascalie, NuovaDidascaliaNelDialogo)
{
    DIDASCALIA d = Nuova("");
    ScriptedMessageBoxes messaggi;
    Modale m([](TfrmDidascalia& f) {
        // With a null list the "only here" checkbox is not shown.
        EXPECT_FALSE(f.CheckBox1->isVisibleTo(&f));
        QTest::keyClicks(f.Edit1, "Titolo");
        // 400 is outside -360..360. The angle keeps its previous 0 and one error message is shown,
        // which ScriptedMessageBoxes captures; the text is still accepted.
        f.Edit2->setText("400");
        f.findChild<QPushButton*>("btAccetta")->click();
    });
    EXPECT_EQ(SetDidascalia(&d, 116, nullptr), 1);
    EXPECT_EQ(d.TestoUtf8(), "Titolo");
    EXPECT_EQ(d.Angolo, 0); // out of -360..360: refused, the previous value stays
    ASSERT_EQ(messaggi.shown.size(), 1u);
    EXPECT_EQ(messaggi.shown[0].text.rfind("Valore fuori dai limiti ammessi [", 0), 0u);
}

class ElencoDidascalie : public ::testing::Test {
protected:
    void SetUp() override
    {
        lista.Add(Nuova("Uno", 0));
        lista.Add(Nuova("Due", 0));
        lista[1].Vista = 7;
        // The window edits lista in place. The test waits until the window is active, so the
        // keyboard tests that follow reach it.
        w = new TfrmElencoDida(nullptr, lista, cStatoGrafica::NomiViste(), nullptr, 115);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        // Deleting the window is expected to reset the global frmElencoDida pointer.
        EXPECT_EQ(frmElencoDida, nullptr);
    }
    Lista<DIDASCALIA> lista;
    TfrmElencoDida* w = nullptr;
    RecordingChanges cambi;
};

TEST_F(ElencoDidascalie, ColonneENomiDelleViste)
{
    QAbstractItemModel* m = w->Grid->model();
    EXPECT_EQ(m->rowCount(), 2);
    // Column 2 holds the text, column 1 the view name from cStatoGrafica::NomiViste, and column 6
    // the font face.
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), QString("Uno"));
    // View 7 of a 2D project reads its own name.
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QString("Posizione arrivo massi"));
    EXPECT_EQ(m->data(m->index(0, 6)).toString(), QString("Arial"));
}

TEST_F(ElencoDidascalie, ModificheAnnunciate)
{
    w->Grid->setFocus();
    // Grid row 1 is the first caption, lista[0]. Typing 250 and pressing Return commits the value
    // to its Cornice.Left and sends a notification.
    const QPoint p = w->Grid->CellRect(3, 1).center();
    QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_TRUE(vstest::FuocoIn(w->Grid));
    ASSERT_TRUE(vstest::Digita("250"));
    ASSERT_TRUE(vstest::FuocoIn(w->Grid));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(lista[0].Cornice.Left, 250.0);
    ASSERT_FALSE(cambi.sent.empty());
    EXPECT_EQ(cambi.sent.back().flags, NOTIFY_MODIFIED);

    cambi.sent.clear();
    // Adding a caption sends exactly one notification and gives the new entry the next "Disegno n"
    // text.
    w->AggiungiClick();
    ASSERT_EQ(lista.count, 3);
    EXPECT_EQ(lista[2].TestoUtf8(), "Disegno 3");
    EXPECT_EQ(lista[2].Indice, 0);
    EXPECT_STREQ(lista[2].Font.lfFaceName, "Arial");
    EXPECT_EQ(cambi.sent.size(), 1u);

    w->ScegliFont = [](TFont& f) {
        f.Name = "Times New Roman";
        return true;
    };
    // Row 1 again means lista[0]: the font change lands there and adds one more notification.
    w->FontClick(1);
    EXPECT_STREQ(lista[0].Font.lfFaceName, "Times New Roman");
    EXPECT_EQ(cambi.sent.size(), 2u);

    // Deleting row 1 three times removes every caption. The delete button is then disabled, and
    // the three deletions bring the total to 5 notifications.
    for (int i = 0; i < 3; ++i) {
        w->Grid->SetCurrentDataRow(1);
        w->EliminaClick();
    }
    EXPECT_EQ(lista.count, 0);
    EXPECT_FALSE(w->btElimina->isEnabled());
    EXPECT_EQ(cambi.sent.size(), 5u);
}

} // namespace
