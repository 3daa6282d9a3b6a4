// Points and polylines: the point list and the polyline records.
#include "Fuzz.h"

#include "geometry/U_LPointR.h"
#include "polygons/U_Polilinea.h"

namespace fuzz_punti {

using namespace vsfuzz;

const Genere<LPointR>& Punti()
{
    // The temporary vector lives until the end of this full expression. The value 1e20 adds a very
    // large coordinate.
    static const Genere<LPointR> g =
        Record<LPointR>({LPointR(), LPointR(std::vector<cPointR>{{0, 0}, {1.5, -2}, {1e20, 3}}.data(), 3)});
    return g;
}

const Genere<cPolilinea>& Polilinee()
{
    cPolilinea profilo;
    // Two points share x 20, so the profile has a vertical step from 35 down to 30.
    for (const cPointR& p : {cPointR(0, 50), cPointR(20, 35), cPointR(20, 30), cPointR(60, 2), cPointR(100, 0)})
        profilo.AddF(p);
    // The reader takes the stream itself, while the writer wraps it in a BinWriter.
    static const Genere<cPolilinea> g{
        [](cPolilinea& o, FILE* f) { return o.ReadFromFile(f); },
        [](const cPolilinea& o, FILE* f) { BinWriter w(f); return o.SaveToFile(w); },
        {cPolilinea(), profilo}};
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Punti(), Polilinee());
}

void Semi(Seminatore& s) { s.SeminaTutti("punti", Punti(), Polilinee()); }

} // namespace fuzz_punti

VS_FUZZ_BERSAGLIO(fuzz_punti::Prova)
