#include "platform/U_Percorsi.h"

#include "platform/U_File.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDelimitatori = "/\\";

std::size_t UltimoDelimitatore(std::string_view s) { return s.find_last_of(kDelimitatori); }

} // namespace

std::string GetApplicationPath()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string GetDirectory(int up)
{
    std::string p = GetApplicationPath();
    if (up) {
        const std::size_t k = UltimoDelimitatore(p);
        if (k != std::string::npos) p.erase(k == 0 ? 1 : k);
    }
    return p;
}

int GetNumFile(const std::string& folder)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return -2;
    int n = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        ++n;
    }
    return n;
}

void EliminaCartelle(const std::string& folder, int remove)
{
    std::error_code ec;
    std::vector<fs::path> cartelle, file;
    for (const auto& e : VociCartella(folder)) {
        std::error_code ec2;
        if (e.is_directory(ec2) && !e.is_symlink(ec2))
            cartelle.push_back(e.path());
        else
            file.push_back(e.path());
    }
    for (const fs::path& c : cartelle)
        EliminaCartelle(c.string(), 1);
    for (const fs::path& f : file)
        fs::remove(f, ec);
    if (remove) fs::remove(folder, ec); // only an empty folder goes
}

std::string GetNomeCartella(std::string_view path)
{
    const std::size_t k = UltimoDelimitatore(path);
    return std::string(k == std::string_view::npos ? path : path.substr(k + 1));
}

std::vector<std::string> SplitString(std::string_view text, std::string_view sep, int append)
{
    std::vector<std::string> pieces;
    auto add = [&](std::string_view p) {
        if (append)
            pieces.emplace_back(p);
        else
            pieces.emplace(pieces.begin(), p);
    };
    if (sep.empty()) {
        if (!text.empty()) add(text);
        return pieces;
    }
    while (true) {
        const std::size_t a = text.find(sep);
        if (a == std::string_view::npos) {
            if (!text.empty()) add(text);
            return pieces;
        }
        add(text.substr(0, a));
        text.remove_prefix(a + sep.size());
        if (text.empty()) return pieces; // a separator at the end gives no empty last piece
    }
}

std::string FirstSplitString(std::string_view text, std::string_view sep)
{
    std::vector<std::string> p = SplitString(text, sep, 1);
    return p.empty() ? std::string() : p.front();
}

std::string LastSplitString(std::string_view text, std::string_view sep)
{
    std::vector<std::string> p = SplitString(text, sep, 1);
    return p.empty() ? std::string() : p.back();
}

std::string SplitStringTruncate(std::string_view text, std::string_view sep, int n, int fromStart)
{
    std::vector<std::string> p = SplitString(text, sep, 1);
    const std::size_t togli = n <= 0 ? 0 : std::min(p.size(), static_cast<std::size_t>(n));
    const std::size_t inizio = fromStart ? togli : 0;
    const std::size_t fine = fromStart ? p.size() : p.size() - togli;
    std::string r;
    for (std::size_t i = inizio; i < fine; ++i) {
        if (i > inizio) r += sep;
        r += p[i];
    }
    return r;
}

void GetSplitFile(std::string_view path, std::string* drive, std::string* dir, std::string* name, std::string* ext)
{
    std::string_view d;
    if (path.size() >= 2 && path[1] == ':') {
        d = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const std::size_t k = UltimoDelimitatore(path);
    const std::string_view cartella = k == std::string_view::npos ? std::string_view() : path.substr(0, k + 1);
    const std::string_view file = k == std::string_view::npos ? path : path.substr(k + 1);
    const std::size_t punto = file.rfind('.');
    const std::string_view nome = punto == std::string_view::npos ? file : file.substr(0, punto);
    const std::string_view estensione = punto == std::string_view::npos ? std::string_view() : file.substr(punto);
    if (drive) *drive = d;
    if (dir) *dir = cartella;
    if (name) *name = nome;
    if (ext) *ext = estensione;
}
