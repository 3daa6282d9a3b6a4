/*
 * Checks the help and shell helpers: help topics, links and mail, the folder browser and special
 * folders as seen by a recording handler, desktop shortcuts written to disk, and the search for
 * the help folder near the program. Tests that change shared state, the help file name or the
 * handler, put it back at the end.
 */
#include "platform/U_Aiuto.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Whole file as bytes, for exact comparison.
std::string Leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Cartella {
public:
    // The process id in the name keeps parallel runs apart; the folder and all it holds are
    // removed when the object is destroyed.
    explicit Cartella(const char* nome) : p(fs::temp_directory_path() / (nome + std::to_string(::getpid())))
    {
        fs::create_directories(p);
    }
    ~Cartella() { fs::remove_all(p); }
    fs::path p;
};

TEST(Aiuto, TopicsLinksAndMail)
{
    RecordingHelp help;
    const std::string old = ApplicationHelpFileName();
    ApplicationHelpFile("");
    // A topic is still passed on while the help file name is empty.
    ApplicationHelpContext(1106);
    ApplicationHelpFile("/opt/guida");
    EXPECT_EQ(ApplicationHelpFileName(), "/opt/guida");
    ApplicationHelpContext(100);
    EXPECT_EQ(help.topics, (std::vector<int>{1106, 100}));
    OpenWebLink("https://example.org/note");
    SendEmail("info@example.org");
    EXPECT_EQ(help.opened, (std::vector<std::string>{"https://example.org/note", "mailto:info@example.org"}));
    ApplicationHelpFile(old);
}

TEST(Aiuto, FolderBrowserAndSpecialFolders)
{
    RecordingHelp help;
    std::string path = "unchanged";
    // With no answer set the browser counts as cancelled: false, and the path is left unchanged.
    // This call is browsed[0].
    EXPECT_FALSE(ShowBrowseFolder(path, "/tmp")) << "cancelled";
    EXPECT_EQ(path, "unchanged");

    // A start path longer than any fixed buffer reaches the browser whole.
    const std::string lunga = "/tmp/" + std::string(400, 'x');
    help.browseAnswer = "/home/ing/lavori";
    EXPECT_TRUE(ShowBrowseFolder(path, lunga));
    EXPECT_EQ(path, "/home/ing/lavori");
    ASSERT_EQ(help.browsed.size(), 2u);
    EXPECT_EQ(help.browsed[1].title, "Seleziona una cartella");
    EXPECT_EQ(help.browsed[1].start, lunga);

    help.specialFolder = "/home/ing/Scrivania";
    EXPECT_EQ(GetSpecialFolder(CSIDL_DESKTOPDIRECTORY), "/home/ing/Scrivania");
    EXPECT_EQ(help.folders, (std::vector<int>{CSIDL_DESKTOPDIRECTORY}));
}

TEST(Aiuto, NoHandlerMeansNoAnswer)
{
    // SetHelpHandler returns the previous handler so it can be restored.
    HelpHandler* old = SetHelpHandler(nullptr);
    std::string path = "x";
    EXPECT_FALSE(ShowBrowseFolder(path));
    EXPECT_EQ(GetSpecialFolder(CSIDL_PERSONAL), "");
    SetHelpHandler(old);
}

TEST(Aiuto, ShortcutIsADesktopFile)
{
    Cartella c("vs_link_");
    // The .lnk name becomes a .desktop file, the Exec path is quoted because of the space, and the
    // file gets the owner execute bit.
    EXPECT_EQ(CreaLink("/opt/Vorna Slip", "vornaslip", (c.p / "VornaSlip.lnk").string(), "Analisi di caduta massi"), 0);
    const fs::path link = c.p / "VornaSlip.desktop";
    ASSERT_TRUE(fs::exists(link));
    EXPECT_FALSE(fs::exists(c.p / "VornaSlip.lnk"));
    EXPECT_EQ(Leggi(link), "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Analisi di caduta massi\n"
                           "Comment=Analisi di caduta massi\n"
                           "Exec=\"/opt/Vorna Slip/vornaslip\"\n"
                           "Path=/opt/Vorna Slip\n"
                           "Terminal=false\n");
    EXPECT_NE(fs::status(link).permissions() & fs::perms::owner_exec, fs::perms::none);

    // Characters with a meaning in the Exec key are escaped.
    EXPECT_EQ(CreaLink("/opt/a$b", "x\"y%", (c.p / "strano").string(), ""), 0);
    const std::string t = Leggi(c.p / "strano.desktop");
    // In the file a dollar sign and a double quote get a doubled backslash and percent is doubled;
    // with an empty description, Name takes the program name as given.
    EXPECT_NE(t.find("Exec=\"/opt/a\\\\$b/x\\\\\"y%%\"\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Name=x\"y%\n"), std::string::npos) << t;

    // A destination folder that does not exist gives -1.
    EXPECT_EQ(CreaLink("/opt", "x", (c.p / "manca" / "x.desktop").string(), ""), -1);
}

TEST(Aiuto, HelpFolderIsFoundNearTheProgram)
{
    Cartella c("vs_guida_");
    fs::create_directories(c.p / "build" / "bin");
    // Searching upward from build/bin: with no docs/help the fallback is returned, then docs/help
    // two levels up is found, then build/docs/help one level up.
    EXPECT_EQ(CercaCartellaGuida((c.p / "build" / "bin").string(), "/riserva"), "/riserva");
    fs::create_directories(c.p / "docs" / "help");
    EXPECT_EQ(CercaCartellaGuida((c.p / "build" / "bin").string(), "/riserva"), (c.p / "docs" / "help").string());
    fs::create_directories(c.p / "build" / "docs" / "help");
    EXPECT_EQ(CercaCartellaGuida((c.p / "build" / "bin").string(), "/riserva"),
              (c.p / "build" / "docs" / "help").string())
        << "the nearer folder wins";
}

} // namespace
