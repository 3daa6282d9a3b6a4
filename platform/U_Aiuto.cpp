#include "platform/U_Aiuto.h"

#include "platform/U_Diagnostica.h"
#include "platform/U_File.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
HelpHandler* g_handler = nullptr;
std::string g_file;

// A value of a .desktop key: the escapes of the format.
std::string ValoreDesktop(const std::string& s)
{
    std::string r;
    for (char c : s) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\t': r += "\\t"; break;
        case '\r': r += "\\r"; break;
        default: r += c;
        }
    }
    return r;
}

// A program path as one quoted argument of the Exec key.
std::string ArgomentoExec(const std::string& s)
{
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        r += c;
    }
    r += '"';
    // '%' introduces field codes and is written doubled.
    std::string q;
    for (char c : r) {
        q += c;
        if (c == '%') q += '%';
    }
    return q;
}
} // namespace

HelpHandler* SetHelpHandler(HelpHandler* handler)
{
    HelpHandler* old = g_handler;
    g_handler = handler;
    return old;
}

void ApplicationHelpFile(const std::string& name) { g_file = name; }
const std::string& ApplicationHelpFileName() { return g_file; }

void ApplicationHelpContext(int topic)
{
    if (g_handler)
        g_handler->ShowTopic(g_file, topic);
    else
        VSDiagnostic("help topic " + std::to_string(topic));
}

void OpenWebLink(const std::string& target)
{
    if (g_handler)
        g_handler->Open(target);
    else
        VSDiagnostic("open " + target);
}

void SendEmail(const std::string& address) { OpenWebLink("mailto:" + address); }

std::string GetSpecialFolder(int csidl) { return g_handler ? g_handler->SpecialFolder(csidl) : std::string(); }

bool ShowBrowseFolder(std::string& path, const std::string& initial)
{
    std::string chosen;
    if (!g_handler || !g_handler->BrowseFolder("Seleziona una cartella", initial, chosen) || chosen.empty())
        return false;
    path = chosen;
    return true;
}

int CreaLink(const std::string& folder, const std::string& file, const std::string& shortcut,
             const std::string& description)
{
    fs::path link(shortcut);
    if (link.extension() != ".desktop") link.replace_extension(".desktop");
    const std::string target = UnisciPercorso(folder, file);
    const std::string nome = description.empty() ? fs::path(file).stem().string() : description;
    const std::string testo = "[Desktop Entry]\nType=Application\nName=" + ValoreDesktop(nome) +
                              "\nComment=" + ValoreDesktop(description) +
                              "\nExec=" + ValoreDesktop(ArgomentoExec(target)) +
                              "\nPath=" + ValoreDesktop(folder) + "\nTerminal=false\n";
    const bool ok = SalvaSicuro(link.string(), [&testo](FILE* f) {
        return std::fwrite(testo.data(), 1, testo.size(), f) == testo.size();
    });
    if (!ok) return -1;
    // Desktops start only shortcuts that are marked executable.
    std::error_code ec;
    fs::permissions(link, fs::perms::owner_exec, fs::perm_options::add, ec);
    return 0;
}

std::string CercaCartellaGuida(const std::string& programFolder, const std::string& fallback)
{
    const fs::path p(programFolder);
    for (const fs::path& c : {p / "docs" / "help", p / ".." / "docs" / "help", p / ".." / ".." / "docs" / "help",
                              p / ".." / "share" / "vornaslip" / "help"}) {
        std::error_code ec;
        if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec).string();
    }
    return fallback;
}
