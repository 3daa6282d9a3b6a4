/*
 * Reads and writes the settings and recent-list files that FileImpostazioni keeps in one folder,
 * and computes the main window's background bands. Leggi first finds the folder and remembers it
 * in trovata_. It then reads six 32-bit fields and the report styles held in the global opzF, and
 * finally the recent list. The write methods go through Cartella, so after a successful read they
 * write back where the files were found. Recent lists are decoded to UTF-8 and split into lines by
 * Righe.
 */
#include "app/U_Impostazioni.h"

#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_File.h"
#include "platform/U_Testo.h"
#include "report/U_StiliRelazione.h"

#include <cstring>
#include <memory>

namespace {

// The deleter for unique_ptr, so that every return path closes the file.
struct ChiudiFile {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, ChiudiFile>;

// Splits on '\n' and drops one trailing '\r' per line, so CRLF files give the same lines. A final
// newline adds no empty line: "a\r\n\nb\n" gives "a", "" and "b". Empty text gives no lines.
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

FileImpostazioni::FileImpostazioni(std::vector<std::string> cartelle) : cartelle_(std::move(cartelle)) {}

// Falls back to "." only when the list of folders is empty.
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
    // Empty folder names are skipped. The first folder holding the settings file wins, even if a
    // later folder also holds one.
    for (const std::string& c : cartelle_) {
        if (!c.empty() && FileEsiste(UnisciPercorso(c, kFileImpostazioni))) {
            trovata_ = c;
            break;
        }
    }
    if (trovata_.empty()) return false;

    // If the file exists but cannot be opened, imp stays as passed, the recent list is still read,
    // and the method returns true.
    File f(std::fopen(PercorsoImpostazioni().c_str(), "rb"));
    if (f) {
        BinReader r(f.get());
        int32_t* campi[6] = {&imp.colori.inizio, &imp.colori.fine,        &imp.colori.direzione,
                             &imp.colori.bande,  &imp.colori.applicaBarra, &imp.coloreFinestra};
        bool completo = true;
        // Fields are read in file order. At the first short read the remaining fields keep the
        // caller's values, and the styles are not read.
        for (int32_t* campo : campi) {
            int32_t v = 0;
            if (!r.I32(v)) {
                completo = false;
                break;
            }
            *campo = v;
        }
        // The report styles follow when the file holds them; a damaged record gives the
        // default styles, and the colours read above stay.
        if (completo && r.Left() > 0 && !opzF.ReadFromFile(f.get())) {
            VSDiagnostic("Stili della relazione danneggiati nel file delle impostazioni: "
                         "si usano gli stili predefiniti");
            opzF = cOpzFormato();
            opzF.InitPredefinito();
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
    // A byte-order mark decides the encoding and is dropped: EF BB BF marks UTF-8, FF FE
    // little-endian UTF-16 and FE FF big-endian UTF-16. Without a mark, valid UTF-8 is kept as is
    // and other bytes are read as Windows-1252.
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
        // Styles never set up are stored as their defaults, so that the file always reads back.
        cOpzFormato stili = opzF;
        // Only the first title style is checked. Working on the copy leaves opzF itself unchanged.
        if (!stili.Stili[sfTitolo01].Impostato()) stili.InitPredefinito();
        return w.Ok() && stili.SaveToFile(f);
    });
    // Later paths now point to the folder just written.
    if (ok) trovata_ = Cartella();
    return ok;
}

bool FileImpostazioni::ScriviRecenti(const std::vector<std::string>& elenco, const Impostazioni& imp)
{
    // Leggi reads the recent list only from a folder holding the settings file, so that file is
    // written first when it is missing.
    if (!FileEsiste(PercorsoImpostazioni()) && !ScriviImpostazioni(imp)) return false;
    return SalvaSicuro(PercorsoRecenti(), [&elenco](FILE* f) {
        std::string testo = "\xEF\xBB\xBF";
        // Every path ends with a newline, which Righe reads back without an extra empty line.
        for (const std::string& r : elenco) testo += r + "\n";
        return std::fwrite(testo.data(), 1, testo.size(), f) == testo.size();
    });
}

// Example: direction 1, height 100 and n 3 give h 33 and bands at y 0-33, 33-66 and 66-99. The
// last pixel row is left uncovered, and only the middle band, index 1, is inversa.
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
