// Elevation grids: any text as an ESRI grid, read at the step the record kind picks. A refused
// grid leaves the spot heights; an accepted one holds no more nodes than values, all finite and
// apart in plan.
#include "FileFuzz.h"

#include "import/U_ImportaDTM.h"
#include "import/U_PuntiPiano.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"

#include <cmath>

namespace fuzz_dtm {

using namespace vsfuzz;

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    ProgettoVuoto progetto;
    Profilo3D.Punti.Add(cPoint3D(1, 2, 3));
    Profilo3D.Punti.Add(cPoint3D(4, 5, 6));
    const int passo = 1 + in.tipo % 5;
    SetSceltaPassoDTM([&](const cIntestazioneDTM&, int* p) {
        *p = passo;
        return in.tipo % 7 == 6 ? 2 : 1;
    });
    const int r = ImportaDTM(ComeFile(in.dati));
    SetSceltaPassoDTM({});
    if (r == 0) {
        if (Profilo3D.Punti.count != 2 || !(Profilo3D.Punti[1] == cPoint3D(4, 5, 6)))
            Difetto("a refused grid changed the spot heights");
        return;
    }
    if (static_cast<size_t>(Profilo3D.Punti.count) > in.dati.size() / 2 + 1)
        Difetto("more nodes than values");
    std::vector<cPoint3D> punti(Profilo3D.Punti.begin(), Profilo3D.Punti.end());
    for (const cPoint3D& p : punti)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            Difetto("a node is not finite");
    Lista<cPoint3D> distinti;
    if (AggiungiPuntiPiano(distinti, punti) != static_cast<int>(punti.size()))
        Difetto("two nodes coincide in plan");
}

void Semi(Seminatore& s)
{
    s.Seme("dtm", 0, Byte("ncols 2\nnrows 3\nxllcorner 100\nyllcorner 200\ncellsize 10\nNODATA_value -9999\n1 2\n3 4\n5 6\n"));
    s.Seme("dtm", 2, Byte("ncols        3\r\nnrows        2\r\nxllcenter    -5.0\r\nyllcenter    5.0\r\n"
                          "cellsize     10.0\r\nNODATA_value  -9999\r\n 1.5 2.25 -9999\r\n 4 5.125 6\r\n"));
    s.Seme("dtm", 1, Byte("ncols 3\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1e-12\nNODATA_value -9999\n1 2 3\n"));
}

} // namespace fuzz_dtm

VS_FUZZ_BERSAGLIO(fuzz_dtm::Prova)
