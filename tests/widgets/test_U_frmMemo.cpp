/*
 * Google Test cases check the log window driven by the free functions Memo, MemoAdd, MemoSave and
 * the others. The fixture installs a QtFinestraLog as the log service, turns logging on with
 * SetMemo(1) and clears interrompianalisi. Afterwards it closes the log, runs deferred deletions,
 * turns logging off, puts back the previous service and removes the temporary folder. The tests
 * cover writing and saving lines, saving by double click through a file dialog, the popup menu's
 * stop command and the status panels, and check that closing an older log window leaves the
 * current one alone.
 */
#include "ui/widgets/U_frmMemo.h"

#include "platform/U_Progresso.h"
#include "ui/U_Memo.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    // Binary mode keeps the bytes unchanged, so line endings are compared exactly.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Logging on with the Qt log window; everything closed and reset afterwards.
class FrmMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous service is kept so TearDown can restore it.
        old_ = SetFinestraLog(&log_);
        SetMemo(1);
        interrompianalisi = 0;
    }
    void TearDown() override
    {
        CloseMemo();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMemo(0);
        SetFinestraLog(old_);
        fs::remove_all(dir_);
    }
    fs::path Cartella()
    {
        fs::create_directories(dir_);
        return dir_;
    }
    QtFinestraLog log_;
    FinestraLog* old_ = nullptr;
    // The process id in the folder name keeps parallel runs apart.
    fs::path dir_ = fs::temp_directory_path() / ("vs_memo_" + std::to_string(::getpid()));
};

TEST_F(FrmMemo, WritesLinesAndSavesThem)
{
    // 0 from the first call; reusing an open log returns 1, as checked later.
    EXPECT_EQ(Memo("Calcolo", 0, 0), 0);
    ASSERT_NE(frmMemo, nullptr);
    EXPECT_TRUE(frmMemo->isVisible());
    EXPECT_EQ(frmMemo->windowTitle(), "Calcolo");
    EXPECT_TRUE(frmMemo->Panel1->isHidden());
    MemoTitle("A");
    MemoSetPoint(3);
    MemoAdd("passo 1");
    MemoAddS(": fatto");
    MemoAdd("errore", 1, 1);
    // MemoTitle frames "A" between two lines of 44 '=', MemoSetPoint(3) appends "..." to the last
    // line, and MemoAddS continues "passo 1" instead of starting a new line.
    const std::vector<std::string> attese = {std::string(44, '='), "A", std::string(44, '=') + "...",
                                             "passo 1: fatto", "errore"};
    EXPECT_EQ(frmMemo->Righe(), attese);
    // The extra arguments of the last MemoAdd turn the text red.
    EXPECT_EQ(frmMemo->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));

    const fs::path file = Cartella() / "log.txt";
    ASSERT_TRUE(MemoSave(file.string()));
    std::string atteso;
    for (const std::string& l : attese)
        atteso += l + "\n";
    EXPECT_EQ(Leggi(file), atteso);

    // Loading gives the same lines back.
    MemoAdd("altro");
    // Reading replaces the content, so "altro" is gone again.
    ASSERT_TRUE(MemoRead(file.string()));
    EXPECT_EQ(frmMemo->Righe(), attese);
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(MemoSave((Cartella() / "manca" / "x.txt").string()));
}

TEST_F(FrmMemo, DoubleClickAsksForAFileAndSaves)
{
    Memo("Calcolo", 0, 0);
    MemoAdd("riga");
    const fs::path file = Cartella() / "scelto.txt";
    QString titolo;
    // A zero-delay timer runs inside the file dialog's modal loop, which the double click below
    // opens and blocks in; there it picks the file and accepts.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        titolo = d->windowTitle();
        d->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(d)->accept();
    });
    QTest::mouseDClick(frmMemo->Memo1->viewport(), Qt::LeftButton);
    EXPECT_EQ(titolo, "Salva report");
    EXPECT_EQ(Leggi(file), "riga\n");
}

TEST_F(FrmMemo, MenuStopsTheComputation)
{
    Memo("Calcolo", 0, 0);
    const QList<QAction*> voci = frmMemo->PopupMenu1->actions();
    ASSERT_EQ(voci.size(), 5);
    EXPECT_EQ(voci[0]->text(), "Colore");
    EXPECT_EQ(voci[1]->text(), "Font");
    EXPECT_EQ(voci[2]->text(), "Interrompi");
    EXPECT_TRUE(voci[3]->isSeparator());
    EXPECT_EQ(voci[4]->text(), "Salva");
    // With a null argument StopAna reports whether a stop was requested.
    EXPECT_EQ(StopAna(nullptr), 0);
    voci[2]->trigger();
    EXPECT_EQ(StopAna(nullptr), 1);
    EXPECT_EQ(GetStopAnalisi(), 1);
    // Reusing the open log returns 1.
    EXPECT_EQ(Memo("Di nuovo", 0, 0), 1);
    EXPECT_EQ(GetStopAnalisi(), 0) << "reusing the log clears its stop request";
}

TEST_F(FrmMemo, PanelsSizeAndClosing)
{
    Memo("Calcolo", 0, 0);
    MemoPanel(1, 1);
    MemoPanelCaption(2, "Fine", 0, 0);
    MemoPanelCaption(1, "Intestazione", 1, 14);
    EXPECT_FALSE(frmMemo->Panel1->isHidden());
    EXPECT_EQ(frmMemo->Panel2->text(), "Fine");
    EXPECT_EQ(frmMemo->Panel1->font().pointSize(), 14);
    MemoSize(500, 0);
    EXPECT_EQ(frmMemo->width(), 500);

    TfrmMemo* primo = frmMemo;
    // A third argument of 1 makes a new window even though one is open.
    EXPECT_EQ(Memo("Nuovo", 0, 1), 1);
    EXPECT_NE(frmMemo, primo);
    primo->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(frmMemo, nullptr) << "closing an older log keeps the current one";
    CloseMemo();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmMemo, nullptr);
    // Adding to a log with no window open must not crash.
    MemoAdd("nessuno");
}

} // namespace
