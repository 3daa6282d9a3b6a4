#include "app/U_Impostazioni.h"

#include "platform/U_BinIO.h"
#include "platform/U_File.h"
#include "platform/U_Testo.h"

#include <cstring>
#include <memory>

namespace {

ServizioStili g_stili;

struct ChiudiFile {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, ChiudiFile>;

bool Utf8Valido(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = 0;
        if (c < 0x80) n = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 1;
        else if ((c & 0xF0) == 0xE0) n = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (i + static_cast<size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<size_t>(n) + 1;
    }
    return true;
}

void AggiungiUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 text (after its byte-order mark) to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::string_view s, bool bigEndian)
{
    std::string out;
    auto unita = [&](size_t i) -> uint32_t {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        return bigEndian ? (static_cast<uint32_t>(a) << 8 | b) : (static_cast<uint32_t>(b) << 8 | a);
    };
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        uint32_t u = unita(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < s.size()) {
            const uint32_t v = unita(i + 2);
            if (v >= 0xDC00 && v < 0xE000) {
                AggiungiUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;
        AggiungiUtf8(out, u);
    }
    return out;
}

std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> righe;
    size_t inizio = 0;
    while (inizio < testo.size()) {
        size_t fine = testo.find('\n', inizio);
        const bool ultima = fine == std::string::npos;
        if (ultima) fine = testo.size();
        std::string r = testo.substr(inizio, fine - inizio);
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(std::move(r));
        inizio = fine + 1;
    }
    return righe;
}

} // namespace

void RegistraStiliRelazione(ServizioStili servizio) { g_stili = std::move(servizio); }

FileImpostazioni::FileImpostazioni(std::vector<std::string> cartelle) : cartelle_(std::move(cartelle)) {}

std::string FileImpostazioni::Cartella() const
{
    if (!trovata_.empty()) return trovata_;
    return cartelle_.empty() ? std::string(".") : cartelle_.front();
}

std::string FileImpostazioni::PercorsoImpostazioni() const { return UnisciPercorso(Cartella(), kFileImpostazioni); }

std::string FileImpostazioni::PercorsoRecenti() const { return UnisciPercorso(Cartella(), kFileRecenti); }

bool FileImpostazioni::Leggi(Impostazioni& imp, std::optional<std::vector<std::string>>& recenti)
{
    trovata_.clear();
    for (const std::string& c : cartelle_) {
        if (!c.empty() && FileEsiste(UnisciPercorso(c, kFileImpostazioni))) {
            trovata_ = c;
            break;
        }
    }
    if (trovata_.empty()) return false;

    File f(std::fopen(PercorsoImpostazioni().c_str(), "rb"));
    if (f) {
        BinReader r(f.get());
        int32_t* campi[6] = {&imp.colori.inizio, &imp.colori.fine,        &imp.colori.direzione,
                             &imp.colori.bande,  &imp.colori.applicaBarra, &imp.coloreFinestra};
        bool completo = true;
        for (int32_t* campo : campi) {
            int32_t v = 0;
            if (!r.I32(v)) {
                completo = false;
                break;
            }
            *campo = v;
        }
        if (completo) {
            if (g_stili.leggi) {
                (void)g_stili.leggi(f.get());
            } else {
                std::string coda(static_cast<size_t>(r.Left()), '\0');
                if (r.Raw(coda.data(), coda.size())) imp.stili = std::move(coda);
            }
        }
    }
    recenti = LeggiElencoRecenti(PercorsoRecenti());
    return true;
}

std::optional<std::vector<std::string>> LeggiElencoRecenti(const std::string& percorso)
{
    File f(std::fopen(percorso.c_str(), "rb"));
    if (!f) return std::nullopt;
    std::string dati;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) dati.append(buf, n);
    std::string testo;
    if (dati.rfind("\xEF\xBB\xBF", 0) == 0)
        testo = dati.substr(3);
    else if (dati.rfind("\xFF\xFE", 0) == 0)
        testo = Utf16ToUtf8(std::string_view(dati).substr(2), false);
    else if (dati.rfind("\xFE\xFF", 0) == 0)
        testo = Utf16ToUtf8(std::string_view(dati).substr(2), true);
    else if (Utf8Valido(dati))
        testo = dati;
    else
        testo = Cp1252ToUtf8(dati);
    return Righe(testo);
}

bool FileImpostazioni::ScriviImpostazioni(const Impostazioni& imp)
{
    if (!CreaCartella(Cartella())) return false;
    const bool ok = SalvaSicuro(PercorsoImpostazioni(), [&imp](FILE* f) {
        BinWriter w(f);
        for (int32_t v : {imp.colori.inizio, imp.colori.fine, imp.colori.direzione, imp.colori.bande,
                          imp.colori.applicaBarra, imp.coloreFinestra})
            w.I32(v);
        if (!w.Ok()) return false;
        if (g_stili.scrivi) return g_stili.scrivi(f);
        w.Raw(imp.stili.data(), imp.stili.size());
        return w.Ok();
    });
    if (ok) trovata_ = Cartella();
    return ok;
}

bool FileImpostazioni::ScriviRecenti(const std::vector<std::string>& elenco, const Impostazioni& imp)
{
    if (!FileEsiste(PercorsoImpostazioni()) && !ScriviImpostazioni(imp)) return false;
    return SalvaSicuro(PercorsoRecenti(), [&elenco](FILE* f) {
        std::string testo = "\xEF\xBB\xBF";
        for (const std::string& r : elenco) testo += r + "\n";
        return std::fwrite(testo.data(), 1, testo.size(), f) == testo.size();
    });
}

std::vector<BandaSfondo> RDesk(int direzione, int larghezza, int altezza, int n)
{
    std::vector<BandaSfondo> bande;
    if (n < 1 || (direzione != 0 && direzione != 1)) return bande;
    bande.reserve(static_cast<size_t>(n));
    if (direzione == 1) {
        const int h = altezza / n;
        for (int i = 0; i < n; ++i) bande.push_back({0, i * h, larghezza, (i + 1) * h, i % 2 == 1});
    } else {
        const int w = larghezza / n;
        for (int i = 0; i < n; ++i) bande.push_back({i * w, 0, (i + 1) * w, altezza, i % 2 == 1});
    }
    return bande;
}
