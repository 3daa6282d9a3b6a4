// Entry point of the Qt test programs.
// Widget tests run on Qt's offscreen platform, so they need no display. OpenGL tests need a
// display with GL: without one they start themselves again under xvfb-run with Mesa's software
// renderer. Listing the tests (test discovery) creates no application at all.

#include "platform/qt/U_QtPiattaforma.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool SoloElenco()
{
    return ::testing::GTEST_FLAG(list_tests);
}

#ifdef VS_TEST_GL
// Without a display, runs the same command line under xvfb-run; returns only when that is
// impossible (the tests then fail to get a GL context and say so).
void RiavviaConDisplay(std::vector<std::string> comando)
{
    const char* d = std::getenv("DISPLAY");
    if ((d && *d) || std::getenv("VS_GL_RIAVVIATO")) return;
    setenv("VS_GL_RIAVVIATO", "1", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    comando.insert(comando.begin(), {"xvfb-run", "-a"});
    std::vector<char*> args;
    for (std::string& a : comando) args.push_back(a.data());
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef VS_TEST_GL
    const std::vector<std::string> comando(argv, argv + argc);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (SoloElenco()) return RUN_ALL_TESTS();
#ifdef VS_TEST_GL
    RiavviaConDisplay(comando);
#else
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    QApplication app(argc, argv);
    InstallQtPlatform();
    const int esito = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for now, while the libraries Qt loaded at run time (the OpenGL driver,
    // the platform plugin) are still loaded: what they allocate themselves is then named after
    // them, and told apart from ours, in the report and in the suppressions.
    __lsan_do_leak_check();
#endif
    return esito;
}
