// The library's solid and plane records: the region with holes (its record and its older form
// of bare vertices, read into an empty region and appended to one that has polygons), the prism
// and cylinder solid, the logarithmic spiral.
#include "Fuzz.h"

#include "regions/U_Prisma.h"
#include "regions/U_Regione.h"
#include "regions/U_SpiraleLog.h"

namespace fuzz_regioni {

using namespace vsfuzz;

cPoligono Poligono(std::initializer_list<cPointR> punti)
{
    cPoligono p;
    for (const cPointR& q : punti)
        p.Add(q);
    return p;
}

// A square with a square hole, the hole given clockwise (it is stored counter-clockwise).
cRegione ConForo()
{
    cRegione r;
    r.AddPol(Poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    r.AddPol(Poligono({{2, 2}, {2, 4}, {4, 4}, {4, 2}}));
    return r;
}

// An accepted record appends its polygons: read into an empty region it reads back the same.
const Genere<cRegione>& Regioni()
{
    cRegione triangolo;
    triangolo.AddPol(Poligono({{0, 0}, {5, 0}, {0, 5}}));
    static const Genere<cRegione> g = Record<cRegione>({cRegione(), ConForo(), triangolo});
    return g;
}

// The same record appended to a region that has polygons: a refused one adds none.
const Genere<cRegione>& RegioniAccodate()
{
    static const Genere<cRegione> g = [] {
        Genere<cRegione> r = Record<cRegione>({ConForo()});
        r.rilettura = false;
        return r;
    }();
    return g;
}

// The older form (vertices only), which the writer no longer produces.
const Genere<cRegione>& RegioniVecchie()
{
    static const Genere<cRegione> g{
        [](cRegione& o, FILE* f) { return static_cast<bool>(o.ReadPointFromFile(f)); },
        [](const cRegione& o, FILE* f) { return static_cast<bool>(o.SaveToFile(f)); },
        {ConForo()},
        false};
    return g;
}

const Genere<cPrisma>& Prismi()
{
    const cPoint3D base[4] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    cPrisma cavo(base, 4, cPoint3D(0, 0, 1), 5.0);
    const cPoint3D foro[4] = {{1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}};
    cavo.interno = std::make_unique<cPrisma>(foro, 4, cPoint3D(0, 0, 1), 5.0);
    static const Genere<cPrisma> g = Record<cPrisma>(
        {cavo, cPrisma(), cPrisma(cPoint3D(0, 0, 0), cPoint3D(1, 2, 6), 1.5)});
    return g;
}

const Genere<cSpiraleLog>& Spirali()
{
    cSpiraleLog s;
    s.SetParams(cPointR(0, 0), cPointR(8, -3), cPointR(2, 1), 0.3);
    static const Genere<cSpiraleLog> g = Record<cSpiraleLog>({s, cSpiraleLog()});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Regioni(), RegioniAccodate(), RegioniVecchie(), Prismi(), Spirali());
}

void Semi(Seminatore& s) { s.SeminaTutti("regioni", Regioni(), RegioniAccodate(), RegioniVecchie(), Prismi(), Spirali()); }

} // namespace fuzz_regioni

VS_FUZZ_BERSAGLIO(fuzz_regioni::Prova)
