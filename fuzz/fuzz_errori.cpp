// Errors: the error records of the data file (their count, then 28 bytes each) and their texts.
#include "Fuzz.h"

#include "platform/U_BinIO.h"
#include "ui/U_Errori.h"

namespace fuzz_errori {

using namespace vsfuzz;

struct Elenco {
    std::vector<ERRORE> voci;
};

const Genere<Elenco>& Elenchi()
{
    static const Genere<Elenco> g{
        [](Elenco& o, FILE* f) {
            errori = o.voci;
            BinReader r(f);
            int32_t n = 0;
            const bool ok = r.I32(n) && LeggiErrori(r, n);
            o.voci = errori;
            if (ok) {
                // Every record has a text, whatever its code and numbers.
                for (int i = 0; i < static_cast<int>(errori.size()); i++) {
                    int32_t colore = 0;
                    (void)StringaErrore(i, colore);
                }
            }
            return ok;
        },
        [](const Elenco& o, FILE* f) {
            errori = o.voci;
            BinWriter w(f);
            w.I32(static_cast<int32_t>(o.voci.size()));
            return SalvaErrori(w) && w.Ok();
        },
        {Elenco(), Elenco{{{1106, 1, 0, 3, -1, -1, -1}, {1110, 3, 0, 2, -1, -1, -1}, {1199, 2, 0, 1, 2, 3, 4}}}}};
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Elenchi());
}

void Semi(Seminatore& s) { s.SeminaTutti("errori", Elenchi()); }

} // namespace fuzz_errori

VS_FUZZ_BERSAGLIO(fuzz_errori::Prova)
