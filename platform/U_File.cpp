#include "platform/U_File.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

bool SalvaSicuro(const std::string& path, const std::function<bool(FILE*)>& writer)
{
    std::string tmp = path + ".tmp~";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = writer(f);
    ok = (std::fflush(f) == 0) && ok;
    ok = ok && fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

bool FileEsiste(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool CartellaEsiste(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreaCartella(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    return CartellaEsiste(path);
}

std::vector<fs::directory_entry> VociCartella(const std::string& folder)
{
    std::vector<fs::directory_entry> voci;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        voci.push_back(*it);
    return voci;
}

void SvuotaCartella(const std::string& folder, int remove)
{
    for (const auto& e : VociCartella(folder)) {
        std::error_code ec2;
        if (!e.is_directory(ec2)) fs::remove(e.path(), ec2);
    }
    std::error_code ec;
    if (remove && fs::is_empty(folder, ec)) fs::remove(folder, ec);
}

std::string UnisciPercorso(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}
