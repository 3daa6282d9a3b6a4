/*
 * Tests the Qt help handler. Topic numbers open <code>.html under the help folder, a folder name
 * that is not a directory falls back to the default folder, and a missing page shows a message and
 * opens nothing. Addresses and files are passed on as URLs, special folder ids resolve to paths,
 * and the folder browser starts at the path given and returns the folder chosen. Each test
 * replaces the handler's apri callback with one that records the URLs, so no desktop program
 * starts.
 */
#include "platform/qt/U_QtAiuto.h"

#include "platform/U_Messaggi.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The help folder inside the source tree; VS_SOURCE_DIR is supplied by the build.
const std::string kGuida = std::string(VS_SOURCE_DIR) + "/docs/help";

// A handler that records the URLs instead of starting the desktop's programs.
struct Aiuto {
    QtHelpHandler h{kGuida};
    std::vector<QUrl> aperti;
    Aiuto()
    {
        // Reports success, as an opener would, so the handler goes on as if the page opened.
        h.apri = [this](const QUrl& u) {
            aperti.push_back(u);
            return true;
        };
    }
};

TEST(QtAiuto, EveryTopicTheProgramAsksForHasItsPage)
{
    Aiuto a;
    // 100, 950 and 1101 to 1112, 14 topics in all; each must open exactly one page.
    std::vector<int> topics = {100, 950};
    for (int code = 1101; code <= 1112; ++code)
        topics.push_back(code);
    for (int t : topics) {
        a.h.ShowTopic("", t);
        ASSERT_FALSE(a.aperti.empty()) << t;
        EXPECT_EQ(a.aperti.back(), QUrl::fromLocalFile(QString::fromStdString(kGuida + "/" + std::to_string(t) + ".html")));
    }
    EXPECT_EQ(a.aperti.size(), topics.size());
}

TEST(QtAiuto, HelpFolderAndMissingTopics)
{
    ScriptedMessageBoxes boxes;
    Aiuto a;
    a.h.ShowTopic("VORNASLIP.chm", 100); // not a folder: the default one
    ASSERT_EQ(a.aperti.size(), 1u);
    EXPECT_TRUE(a.aperti[0].toLocalFile().endsWith("/docs/help/100.html"));

    // A folder named after the process id, so that parallel runs do not collide. It is empty, so
    // page 100 is missing from it.
    const fs::path altra = fs::temp_directory_path() / ("vs_guida_" + std::to_string(::getpid()));
    fs::create_directories(altra);
    a.h.ShowTopic(altra.string(), 100);
    EXPECT_EQ(a.aperti.size(), 1u) << "a missing page opens nothing";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Argomento della guida non trovato: " + (altra / "100.html").string());
    fs::remove_all(altra);
}

TEST(QtAiuto, OpensAddressesAndFiles)
{
    Aiuto a;
    a.h.Open("https://example.org/novita");
    a.h.Open("mailto:info@example.org");
    a.h.Open(kGuida + "/950.html");
    ASSERT_EQ(a.aperti.size(), 3u);
    EXPECT_EQ(a.aperti[0], QUrl("https://example.org/novita"));
    EXPECT_EQ(a.aperti[1].scheme(), "mailto");
    EXPECT_TRUE(a.aperti[2].isLocalFile());
}

TEST(QtAiuto, SpecialFolders)
{
    Aiuto a;
    EXPECT_EQ(QString::fromStdString(a.h.SpecialFolder(CSIDL_PROFILE)), QDir::homePath());
    EXPECT_FALSE(a.h.SpecialFolder(CSIDL_PERSONAL).empty());
    // An unknown id gives an empty string.
    EXPECT_EQ(a.h.SpecialFolder(0x7777), "");
}

TEST(QtAiuto, FolderBrowserStartsAnywhereAndReturnsTheChoice)
{
    // A start path well beyond 320 characters.
    fs::path lunga = fs::temp_directory_path() / ("vs_sfoglia_" + std::to_string(::getpid()));
    // Kept so the whole tree can be removed at the end.
    const fs::path radice = lunga;
    for (int i = 0; i < 5; ++i)
        lunga /= std::string(80, static_cast<char>('a' + i));
    fs::create_directories(lunga);
    ASSERT_GT(lunga.string().size(), 400u);

    Aiuto a;
    QString start;
    // Runs once BrowseFolder's modal dialog starts processing events. It checks the dialog,
    // records where it opened, and accepts the long path.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Seleziona una cartella");
        EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
        start = d->directory().absolutePath();
        d->selectFile(QString::fromStdString(lunga.string()));
        static_cast<QDialog*>(d)->accept();
    });
    std::string chosen;
    EXPECT_TRUE(a.h.BrowseFolder("Seleziona una cartella", lunga.string(), chosen));
    EXPECT_EQ(start.toStdString(), lunga.string());
    EXPECT_EQ(chosen, lunga.string());

    // Rejecting the dialog makes BrowseFolder return false and leaves the output string untouched
    // ("x").
    QTimer::singleShot(0, [] {
        if (auto* d = QApplication::activeModalWidget()) static_cast<QDialog*>(d)->reject();
    });
    std::string none = "x";
    EXPECT_FALSE(a.h.BrowseFolder("Seleziona una cartella", "/", none));
    EXPECT_EQ(none, "x");
    fs::remove_all(radice);
}

} // namespace
