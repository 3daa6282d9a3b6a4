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

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (overlong forms, surrogates and values past
// U+10FFFF refused), 0 when there is none.
size_t SequenzaUtf8(std::string_view s, size_t i)
{
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80)
        return 1;
    size_t n;
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    if (b(i + 1) < lo || b(i + 1) > hi)
        return 0;
    for (size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF)
            return 0;
    return n;
}

} // namespace

std::string RigaUtf8(std::string_view riga)
{
    for (size_t i = 0; i < riga.size();) {
        const size_t n = SequenzaUtf8(riga, i);
        if (n == 0)
            return Cp1252ToUtf8(riga);
        i += n;
    }
    return std::string(riga);
}
