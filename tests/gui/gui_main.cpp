// Entry point of the Qt test programs.
// Widget tests run on Qt's offscreen platform, so they need no display. OpenGL tests run on an X
// display of their own: every such test program starts its own Xvfb server (Mesa's software
// renderer draws), whatever display the environment names. Tests on a shared display fail by what
// runs beside them: another program's window takes the keyboard focus from a dialog being typed
// into, and a shared Xvfb resets when its last client leaves, dropping a client that connects at
// that moment. Listing the tests (test discovery) creates no application and starts no server.

#include "platform/qt/U_QtPiattaforma.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef VS_TEST_GL
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool SoloElenco()
{
    return ::testing::GTEST_FLAG(list_tests);
}

#ifdef VS_TEST_GL
// An Xvfb server for this process alone. Xvfb picks a free display number itself (-displayfd:
// it binds the first free socket, so programs starting together never race for a number) and
// writes it once it takes connections. It does not reset (-noreset), and it ends with this
// process, however that ends.
class DisplayProprio {
public:
    DisplayProprio() = default;
    DisplayProprio(const DisplayProprio&) = delete;
    DisplayProprio& operator=(const DisplayProprio&) = delete;
    ~DisplayProprio() { Ferma(); }

    // Starts the server and points DISPLAY at it; false, with the reason in errore, when it
    // cannot.
    bool Avvia()
    {
        int canale[2];
        if (pipe2(canale, O_CLOEXEC) != 0) return Errore(std::string("pipe: ") + std::strerror(errno));
        // The write end the server inherits: a copy above the standard streams.
        const int scrittura = fcntl(canale[1], F_DUPFD_CLOEXEC, 3);
        close(canale[1]);
        if (scrittura < 0) {
            close(canale[0]);
            return Errore(std::string("fcntl: ") + std::strerror(errno));
        }
        // Everything the child needs is made here: between fork and exec it only calls the
        // system.
        const std::string fd = std::to_string(scrittura);
        const char* const argomenti[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp", "-noreset", nullptr};
        const pid_t genitore = getpid();
        pid_ = fork();
        if (pid_ == 0) Server(scrittura, genitore, argomenti);
        close(scrittura);
        if (pid_ < 0) {
            close(canale[0]);
            return Errore(std::string("fork: ") + std::strerror(errno));
        }
        const std::string numero = LeggiNumero(canale[0]);
        close(canale[0]);
        if (numero.empty()) {
            Ferma();
            return Errore("Xvfb did not start (is the package xvfb installed? Try: Xvfb -displayfd 1)");
        }
        setenv("DISPLAY", (":" + numero).c_str(), 1);
        return true;
    }

    std::string errore;

private:
    // In the child: becomes the server, the pipe's write end kept open across exec.
    [[noreturn]] static void Server(int scrittura, pid_t genitore, const char* const* argomenti)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != genitore) _exit(1);
        fcntl(scrittura, F_SETFD, 0);
        // Its messages (keymap warnings and the like) would only crowd the test's output, and
        // the test's output pipe must close when the test ends.
        const int nulla = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (nulla >= 0) {
            dup2(nulla, STDIN_FILENO);
            dup2(nulla, STDOUT_FILENO);
            dup2(nulla, STDERR_FILENO);
        }
        execvp(argomenti[0], const_cast<char* const*>(argomenti));
        _exit(127);
    }

    // The display number Xvfb writes, up to its newline; empty when the server ends first or
    // takes more than a minute.
    static std::string LeggiNumero(int lettura)
    {
        std::string numero;
        for (;;) {
            pollfd p{lettura, POLLIN, 0};
            const int pronti = poll(&p, 1, 60000);
            if (pronti < 0 && errno == EINTR) continue;
            if (pronti <= 0) return {};
            char c;
            const ssize_t n = read(lettura, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return {};
            if (c == '\n') return numero;
            if (c < '0' || c > '9') return {};
            numero += c;
        }
    }

    bool Errore(std::string e)
    {
        errore = std::move(e);
        return false;
    }

    // Ends the server: asked to, then, after five seconds, made to.
    void Ferma()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            const pid_t r = waitpid(pid_, nullptr, WNOHANG);
            if (r == pid_ || (r < 0 && errno != EINTR)) {
                pid_ = -1;
                return;
            }
            usleep(10000);
        }
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
};
#endif

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (SoloElenco()) return RUN_ALL_TESTS();
#ifdef VS_TEST_GL
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Declared before the application, so that the server outlives it.
    DisplayProprio display;
    if (!display.Avvia()) {
        std::fprintf(stderr, "%s\n", display.errore.c_str());
        return 1;
    }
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
