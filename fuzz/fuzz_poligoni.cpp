// Polygons: the polygon record, with its vertex records and corner treatment, in the layouts
// of every version date.
#include "Fuzz.h"

#include "polygons/U_Poligono.h"

namespace fuzz_poligoni {

using namespace vsfuzz;

const Genere<cPoligono>& Poligoni()
{
    cPoligono quadrato;
    for (const cPointR& p : {cPointR(0, 0), cPointR(10, 0), cPointR(10, 5), cPointR(0, 5)})
        quadrato.Add(p);
    static const Genere<cPoligono> g = Record<cPoligono>({cPoligono(), quadrato, cPoligono(6, 3.0, 0.0)});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Poligoni());
}

void Semi(Seminatore& s) { s.SeminaTutti("poligoni", Poligoni()); }

} // namespace fuzz_poligoni

VS_FUZZ_BERSAGLIO(fuzz_poligoni::Prova)
