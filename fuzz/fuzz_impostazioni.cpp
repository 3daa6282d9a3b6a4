// The settings file: the report-style record alone, and the whole file as the program reads it
// at start-up (colours, then the styles). A refused style record leaves the styles as they
// were; in the file, a damaged one is reported and gives the default styles while the colours
// read before it stay. Whatever was read is written back by the program's writer and reads
// back the same.
#include "Fuzz.h"

#include "app/U_Impostazioni.h"
#include "platform/U_Diagnostica.h"
#include "report/U_StiliRelazione.h"

#include <cstring>
#include <stdlib.h>
#include <unistd.h>

namespace fuzz_impostazioni {

using namespace vsfuzz;

cOpzFormato Predefiniti()
{
    cOpzFormato s;
    s.InitPredefinito();
    return s;
}

cOpzFormato Cambiati()
{
    cOpzFormato s = Predefiniti();
    s.Stili[sfCorpoTesto].Allineamento = 3;
    s.Stili[sfTestataTabella].ColoreSfondo = 0x123456;
    s.Stili[sfTitolo02].Prefisso = "\\f3\\cf3\\qj\\fs20\\ul";
    std::strcpy(s.Stili[sfSimbologia].Font.lfFaceName, "Liberation Sans");
    s.FormatoColonne = 0;
    return s;
}

const Genere<cOpzFormato>& Stili()
{
    static const Genere<cOpzFormato> g = Record<cOpzFormato>({Cambiati(), Predefiniti()});
    return g;
}

// A folder of the process for the settings file, removed at exit.
const std::string& Cartella()
{
    static const std::string nome = [] {
        char modello[] = "/dev/shm/vs_fuzz_ini_XXXXXX";
        const char* c = mkdtemp(modello);
        if (c == nullptr) {
            std::strcpy(modello, "/tmp/vs_fuzz_ini_XXXXXX");
            c = mkdtemp(modello);
        }
        if (c == nullptr)
            Difetto("no temporary folder");
        static std::string percorso;
        percorso = c;
        std::atexit([] {
            std::remove((percorso + "/" + kFileImpostazioni).c_str());
            rmdir(percorso.c_str());
        });
        return percorso;
    }();
    return nome;
}

std::vector<uint8_t> Contenuto(FILE* f)
{
    std::vector<uint8_t> b;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        b.insert(b.end(), buf, buf + n);
    return b;
}

std::vector<uint8_t> Record(const cOpzFormato& s)
{
    std::vector<uint8_t> b;
    if (!Scritto([&s](FILE* f) { return s.SaveToFile(f); }, b))
        Difetto("a style set cannot be written");
    return b;
}

// The settings as the program holds them: the colours and the report styles (opzF).
struct FileIni {
    Impostazioni imp;
    cOpzFormato stili;
};

bool LeggiFile(FileIni& o, FILE* f)
{
    const std::vector<uint8_t> b = Contenuto(f);
    const std::string percorso = Cartella() + "/" + kFileImpostazioni;
    FILE* ini = std::fopen(percorso.c_str(), "wb");
    if (ini == nullptr || (!b.empty() && std::fwrite(b.data(), 1, b.size(), ini) != b.size()) || std::fclose(ini) != 0)
        Difetto("the settings file cannot be written");
    const FileIni prima = o;
    opzF = o.stili;
    RecordingDiagnostics diag;
    std::optional<std::vector<std::string>> recenti;
    if (!FileImpostazioni({Cartella()}).Leggi(o.imp, recenti))
        Difetto("the settings file is not found");
    // Each whole field of the first 24 bytes is read, the others keep their values.
    const int32_t* attesi[6] = {&prima.imp.colori.inizio, &prima.imp.colori.fine, &prima.imp.colori.direzione,
                                &prima.imp.colori.bande,  &prima.imp.colori.applicaBarra, &prima.imp.coloreFinestra};
    const int32_t letti[6] = {o.imp.colori.inizio, o.imp.colori.fine, o.imp.colori.direzione,
                              o.imp.colori.bande,  o.imp.colori.applicaBarra, o.imp.coloreFinestra};
    for (size_t k = 0; k < 6; ++k) {
        int32_t v = *attesi[k];
        if (b.size() >= 4 * (k + 1))
            std::memcpy(&v, &b[4 * k], 4);
        if (letti[k] != v)
            Difetto("a colour of the settings file is read wrongly");
    }
    if (b.size() <= 24) {
        if (!diag.reports.empty() || Record(opzF) != Record(prima.stili))
            Difetto("a settings file without styles changed the styles");
    } else if (!diag.reports.empty() && Record(opzF) != Record(Predefiniti())) {
        Difetto("a damaged style record did not give the default styles");
    }
    o.stili = opzF;
    return true;
}

bool ScriviFile(const FileIni& o, FILE* f)
{
    opzF = o.stili;
    if (!FileImpostazioni({Cartella()}).ScriviImpostazioni(o.imp))
        return false;
    FILE* ini = std::fopen((Cartella() + "/" + kFileImpostazioni).c_str(), "rb");
    if (ini == nullptr)
        return false;
    const std::vector<uint8_t> b = Contenuto(ini);
    std::fclose(ini);
    return std::fwrite(b.data(), 1, b.size(), f) == b.size();
}

const Genere<FileIni>& File()
{
    FileIni colori;
    colori.imp.colori = TCOLOR_FORM{0x112233, 0x445566, 1, 3, 1};
    colori.imp.coloreFinestra = 0x778899;
    colori.stili = Cambiati();
    static const Genere<FileIni> g{LeggiFile, ScriviFile, {colori, FileIni()}};
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Stili(), File());
}

void Semi(Seminatore& s) { s.SeminaTutti("impostazioni", Stili(), File()); }

} // namespace fuzz_impostazioni

VS_FUZZ_BERSAGLIO(fuzz_impostazioni::Prova)
