// The whole data file: any bytes as "dati.dat". A refused file leaves the open project as it
// was; an accepted one can be written again.
#include "FileFuzz.h"

#include "project/U_FileDati.h"

#include <cstdio>

namespace fuzz_dati {

using namespace vsfuzz;

std::vector<uint8_t> Progetto()
{
    std::vector<uint8_t> b;
    if (!Scritto([](FILE* f) { return ScriviProgetto(f); }, b))
        Difetto("the open project cannot be written");
    return b;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    ProgettoVuoto progetto;
    const std::vector<uint8_t> prima = Progetto();
    FILE* f = Flusso(in.dati);
    const bool ok = LeggiProgetto(f);
    std::fclose(f);
    const std::vector<uint8_t> dopo = Progetto();
    if (!ok && dopo != prima)
        Difetto("a refused data file changed the project");
}

void Semi(Seminatore& s)
{
    ProgettoVuoto progetto;
    s.Seme("dati", 0, Progetto());
    // The example project, when the seeds are made from the source folder (as `make fuzz` does).
    if (FILE* f = std::fopen("examples/Esempio2D/dati.dat", "rb")) {
        const bool ok = LeggiProgetto(f);
        std::fclose(f);
        if (ok)
            s.Seme("dati", 0, Progetto());
    }
    FreeDati(1);
    InitDati();
}

} // namespace fuzz_dati

VS_FUZZ_BERSAGLIO(fuzz_dati::Prova)
