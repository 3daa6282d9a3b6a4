#pragma once
// What the fuzz targets share. An input is [version selector][record kind][record bytes]: the
// first byte picks the version date of the data file being read (the readers skip or default
// what older files lack), the second which record of the family reads the rest.
//
// Every record reader must pass, on any input: no crash, no undefined behaviour, no allocation
// out of proportion to the bytes (the sanitizers and libFuzzer's limits watch these); a refused
// record leaves the object exactly as it was; an accepted record is written again, and that
// record is read back to the same bytes.
//
// Each family's source also writes its seeds, the records of a few objects made by the
// project's own writers (VS_FUZZ_SEMI builds it into the seed generator instead of a target).

#include "model/U_IdFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vsfuzz {

// The version dates the readers tell apart: the current one and both sides of every threshold.
inline constexpr int32_t VERSIONI[] = {VersioneCorrente, 20211206, 20211205, 20150213,
                                       20150212,         20141023, 20141022, 20090101};

struct Ingresso {
    int32_t versione = VersioneCorrente;
    uint8_t tipo = 0;
    std::vector<uint8_t> dati;
};

inline bool Dividi(const uint8_t* d, size_t n, Ingresso& in)
{
    if (n < 2)
        return false;
    in.versione = VERSIONI[d[0] % (sizeof VERSIONI / sizeof VERSIONI[0])];
    in.tipo = d[1];
    in.dati.assign(d + 2, d + n);
    return true;
}

[[noreturn]] inline void Difetto(const char* cosa)
{
    std::fprintf(stderr, "fuzz: %s\n", cosa);
    std::abort();
}

// A stream over the bytes, as the readers get from a file (they measure what is left).
inline FILE* Flusso(std::vector<uint8_t>& b)
{
    FILE* f = b.empty() ? std::tmpfile() : fmemopen(b.data(), b.size(), "rb");
    if (f == nullptr)
        Difetto("no stream over the input");
    return f;
}

// The bytes a writer puts on a stream; false when it reports a failure.
inline bool Scritto(const std::function<bool(FILE*)>& scrivi, std::vector<uint8_t>& out)
{
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    if (f == nullptr)
        Difetto("no memory stream");
    const bool ok = scrivi(f);
    std::fclose(f);
    out.assign(buf, buf + len);
    std::free(buf);
    return ok;
}

// One kind of record: how it is read and written, and objects to start from (the first one is
// the object each input is read into; all of them give seeds). A reader of a short form, which
// the writer never produces, has no round trip to check.
template <class T>
struct Genere {
    std::function<bool(T&, FILE*)> leggi;
    std::function<bool(const T&, FILE*)> scrivi;
    std::vector<T> esempi;
    bool rilettura = true;
};

// The usual kind: the record class's own ReadFromFile and SaveToFile.
template <class T>
Genere<T> Record(std::vector<T> esempi)
{
    return Genere<T>{[](T& o, FILE* f) { return static_cast<bool>(o.ReadFromFile(f)); },
                     [](const T& o, FILE* f) { return static_cast<bool>(o.SaveToFile(f)); },
                     std::move(esempi)};
}

template <class T>
void Prova(const Ingresso& ingresso, const Genere<T>& g)
{
    Ingresso in = ingresso;
    const T& iniziale = g.esempi.front();
    std::vector<uint8_t> prima, dopo, ancora;
    if (!Scritto([&](FILE* f) { return g.scrivi(iniziale, f); }, prima))
        Difetto("the starting object cannot be written");
    T obj = iniziale;
    IdFile.versione = in.versione;
    FILE* f = Flusso(in.dati);
    const bool ok = g.leggi(obj, f);
    std::fclose(f);
    IdFile.versione = VersioneCorrente;
    if (!ok) {
        if (!Scritto([&](FILE* s) { return g.scrivi(obj, s); }, dopo) || dopo != prima)
            Difetto("a refused record changed the object");
        return;
    }
    if (!Scritto([&](FILE* s) { return g.scrivi(obj, s); }, dopo))
        Difetto("an accepted record cannot be written again");
    if (!g.rilettura)
        return;
    T riletto = iniziale;
    FILE* r = Flusso(dopo);
    const bool ok2 = g.leggi(riletto, r);
    std::fclose(r);
    if (!ok2)
        Difetto("a record written by the program is refused");
    if (!Scritto([&](FILE* s) { return g.scrivi(riletto, s); }, ancora) || ancora != dopo)
        Difetto("a record written by the program reads back differently");
}

// Reads the input with the kind its second byte picks among the given ones.
template <class... G>
void Scegli(const Ingresso& in, const G&... generi)
{
    const size_t k = in.tipo % sizeof...(G);
    size_t i = 0;
    ((i++ == k ? Prova(in, generi) : void()), ...);
}

// Writes the seed files of the families.
class Seminatore {
public:
    explicit Seminatore(std::string cartella) : cartella_(std::move(cartella)) {}
    // One seed file: the current version date and the record kind, then the record.
    void Seme(const std::string& famiglia, uint8_t tipo, const std::vector<uint8_t>& record)
    {
        const std::filesystem::path cartella = std::filesystem::path(cartella_) / famiglia;
        std::filesystem::create_directories(cartella);
        const std::filesystem::path file = cartella / ("seme-" + std::to_string(++contatore_));
        FILE* f = std::fopen(file.c_str(), "wb");
        if (f == nullptr)
            Difetto("a seed file cannot be created");
        const uint8_t testa[2] = {0, tipo};
        const bool ok = std::fwrite(testa, 1, 2, f) == 2 &&
                        std::fwrite(record.data(), 1, record.size(), f) == record.size();
        if (std::fclose(f) != 0 || !ok)
            Difetto("a seed file cannot be written");
    }

    template <class T>
    void Semina(const std::string& famiglia, uint8_t tipo, const Genere<T>& g)
    {
        for (const T& e : g.esempi) {
            std::vector<uint8_t> b;
            if (!Scritto([&](FILE* f) { return g.scrivi(e, f); }, b))
                Difetto("an example cannot be written");
            Seme(famiglia, tipo, b);
        }
    }

    // The seeds of every kind of a family, numbered as Scegli picks them.
    template <class... G>
    void SeminaTutti(const std::string& famiglia, const G&... generi)
    {
        uint8_t tipo = 0;
        (Semina(famiglia, tipo++, generi), ...);
    }

private:
    std::string cartella_;
    int contatore_ = 0;
};

} // namespace vsfuzz

#ifdef VS_FUZZ_SEMI
#define VS_FUZZ_BERSAGLIO(prova)
#else
#define VS_FUZZ_BERSAGLIO(prova)                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)                      \
    {                                                                                         \
        prova(dati, n);                                                                       \
        return 0;                                                                             \
    }
#endif
