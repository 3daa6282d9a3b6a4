#include "platform/U_Percorsi.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Pezzi = std::vector<std::string>;

TEST(Percorsi, SplitString)
{
    struct Caso {
        const char* text;
        const char* sep;
        int append;
        Pezzi pieces;
    } casi[] = {
        {"a|b|c", "|", 1, {"a", "b", "c"}},
        {"a|b|c", "|", 0, {"c", "b", "a"}},
        {"a;;b", ";", 1, {"a", "", "b"}},
        {"a;b;", ";", 1, {"a", "b"}},
        {";a", ";", 1, {"", "a"}},
        {"", ";", 1, {}},
        {";", ";", 1, {""}},
        {"uno, due, tre", ", ", 1, {"uno", "due", "tre"}},
        {"abc", "", 1, {"abc"}}, // an empty separator does not loop
        {"abc", "|", 1, {"abc"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(SplitString(c.text, c.sep, c.append), c.pieces) << c.text << " at " << c.sep;

    EXPECT_EQ(FirstSplitString("a\\b\\c", "\\"), "a");
    EXPECT_EQ(LastSplitString("a\\b\\c", "\\"), "c");
    EXPECT_EQ(FirstSplitString("", ";"), "") << "no pieces: empty, not an error";
    EXPECT_EQ(LastSplitString("", ";"), "");
}

TEST(Percorsi, SplitStringTruncate)
{
    struct Caso {
        const char* text;
        int n, fromStart;
        const char* result;
    } casi[] = {
        {"a\\b\\c\\d", 1, 1, "b\\c\\d"}, {"a\\b\\c\\d", 1, 0, "a\\b\\c"}, {"a\\b\\c\\d", 0, 1, "a\\b\\c\\d"},
        {"a\\b\\c\\d", 4, 1, ""},        {"a\\b\\c\\d", 9, 0, ""},        {"a\\b\\c\\d", -1, 0, "a\\b\\c\\d"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(SplitStringTruncate(c.text, "\\", c.n, c.fromStart), c.result) << c.n << " " << c.fromStart;
}

TEST(Percorsi, PathParts)
{
    struct Caso {
        const char* path;
        const char *drive, *dir, *name, *ext;
    } casi[] = {
        {"C:\\lavori\\rel.rtf", "C:", "\\lavori\\", "rel", ".rtf"},
        {"/home/ing/lavori/rel.v2.rtf", "", "/home/ing/lavori/", "rel.v2", ".rtf"},
        {"rel", "", "", "rel", ""},
        {"cartella/", "", "cartella/", "", ""},
        {"D:rel.rtf", "D:", "", "rel", ".rtf"},
    };
    for (const Caso& c : casi) {
        std::string d = "x", f = "x", n = "x", e = "x";
        GetSplitFile(c.path, &d, &f, &n, &e);
        EXPECT_EQ(d, c.drive) << c.path;
        EXPECT_EQ(f, c.dir) << c.path;
        EXPECT_EQ(n, c.name) << c.path;
        EXPECT_EQ(e, c.ext) << c.path;
    }
    std::string only;
    GetSplitFile("C:\\lavori\\rel.rtf", nullptr, nullptr, &only, nullptr);
    EXPECT_EQ(only, "rel");

    EXPECT_EQ(GetNomeCartella("C:\\lavori\\progetto"), "progetto");
    EXPECT_EQ(GetNomeCartella("/home/ing/progetto"), "progetto");
    EXPECT_EQ(GetNomeCartella("progetto"), "progetto");
}

TEST(Percorsi, ProgramFolder)
{
    const std::string app = GetApplicationPath();
    EXPECT_TRUE(fs::is_directory(app));
    EXPECT_TRUE(fs::exists(fs::path(app) / "test_platform"));
    EXPECT_EQ(GetDirectory(0), app);
    EXPECT_EQ(GetDirectory(1), fs::path(app).parent_path().string());
}

TEST(Percorsi, CountingAndDeletingFolders)
{
    const fs::path dir = fs::temp_directory_path() / ("vs_percorsi_" + std::to_string(::getpid()));
    const fs::path fuori = fs::temp_directory_path() / ("vs_percorsi_fuori_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub" / "subsub");
    fs::create_directories(fuori);
    std::ofstream(dir / "a.txt") << "a";
    std::ofstream(dir / "sub" / "b.txt") << "b";
    std::ofstream(dir / "sub" / "subsub" / "c.txt") << "c";
    std::ofstream(fuori / "keep.txt") << "k";
    fs::create_directory_symlink(fuori, dir / "link");

    EXPECT_EQ(GetNumFile(dir.string()), 3);
    EXPECT_EQ(GetNumFile((dir / "missing").string()), -2);
    EXPECT_EQ(GetNumFile((dir / "sub" / "subsub").string()), 1);

    EliminaCartelle(dir.string(), 0);
    EXPECT_TRUE(fs::exists(dir)) << "the folder itself stays without remove";
    EXPECT_EQ(GetNumFile(dir.string()), 0);
    EXPECT_TRUE(fs::exists(fuori / "keep.txt")) << "a linked folder is not followed";
    EliminaCartelle(dir.string(), 1);
    EXPECT_FALSE(fs::exists(dir));
    fs::remove_all(fuori);
}

} // namespace
