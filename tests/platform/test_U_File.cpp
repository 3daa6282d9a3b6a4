#include "platform/U_File.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(File, SafeSaveReplacesOnlyOnSuccess)
{
    fs::path dir = fs::temp_directory_path() / ("vs_file_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string target = (dir / "dati.dat").string();

    ASSERT_TRUE(SalvaSicuro(target, [](FILE* f) { return std::fputs("first", f) >= 0; }));
    EXPECT_EQ(ReadAll(target), "first");

    EXPECT_FALSE(SalvaSicuro(target, [](FILE* f) {
        std::fputs("half", f);
        return false;
    }));
    EXPECT_EQ(ReadAll(target), "first") << "a failed save keeps the old file";
    EXPECT_FALSE(fs::exists(target + ".tmp~"));

    EXPECT_FALSE(SalvaSicuro((dir / "missing" / "x.dat").string(), [](FILE*) { return true; }));
    fs::remove_all(dir);
}

TEST(File, EmptyingAFolderKeepsSubfolders)
{
    fs::path dir = fs::temp_directory_path() / ("vs_empty_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.bin") << "x";
    SvuotaCartella(dir.string(), 1);
    EXPECT_FALSE(fs::exists(dir / "a.bin"));
    EXPECT_TRUE(fs::exists(dir / "sub")) << "not empty, so not removed";
    fs::remove(dir / "sub");
    SvuotaCartella(dir.string(), 1);
    EXPECT_FALSE(fs::exists(dir));
}
