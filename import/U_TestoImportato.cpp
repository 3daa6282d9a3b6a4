#include "import/U_TestoImportato.h"

#include "platform/U_Testo.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

bool CoordinataValida(double v) { return std::fabs(v) <= kCoordinataMassima; }

bool LeggiFileTesto(const std::string& percorso, std::string& testo)
{
    testo.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(percorso.c_str(), "rb"), &std::fclose);
    if (!f)
        return false;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        testo.append(buf, n);
    return std::ferror(f.get()) == 0;
}

std::string_view SenzaBOM(std::string_view testo)
{
    if (testo.size() >= 3 && testo.substr(0, 3) == "\xEF\xBB\xBF")
        testo.remove_prefix(3);
    return testo;
}

namespace {

// The blanks of the C runtime's formatted input in the C locale.
bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

bool cParole::Prossima(std::string_view& parola)
{
    while (pos_ < t_.size() && Spazio(t_[pos_]))
        ++pos_;
    const size_t inizio = pos_;
    while (pos_ < t_.size() && !Spazio(t_[pos_]))
        ++pos_;
    parola = t_.substr(inizio, pos_ - inizio);
    return !parola.empty();
}

cParole::Esito cParole::Intero(int& v)
{
    std::string_view p;
    if (!Prossima(p))
        return kFine;
    return ParseInt(p, v) ? kLetto : kNonValido;
}

cParole::Esito cParole::Intero(long long& v)
{
    std::string_view p;
    if (!Prossima(p))
        return kFine;
    if (!p.empty() && p.front() == '+')
        p.remove_prefix(1);
    long long r = 0;
    const auto [fine, ec] = std::from_chars(p.data(), p.data() + p.size(), r);
    if (p.empty() || ec != std::errc() || fine != p.data() + p.size())
        return kNonValido;
    v = r;
    return kLetto;
}

cParole::Esito cParole::Reale(double& v)
{
    std::string_view p;
    if (!Prossima(p))
        return kFine;
    double r = 0.0;
    if (!ParseDouble(p, r) || !std::isfinite(r))
        return kNonValido;
    v = r;
    return kLetto;
}

std::string RigaUtf8(std::string_view riga) { return Utf8Valido(riga) ? std::string(riga) : Cp1252ToUtf8(riga); }
