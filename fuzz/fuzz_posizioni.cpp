// Release positions: the block, one position (short and full records) and the list.
#include "Fuzz.h"

#include "model/U_CorpoRigido.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Posizione.h"

namespace fuzz_posizioni {

using namespace vsfuzz;

cPosizione Area()
{
    // Tipo 1 with NDistacchi 12, H 2 and a triangular area. This sample is seeded only into
    // completa and into the full list, never into the short kinds.
    cPosizione p;
    p.Tipo = 1;
    p.NDistacchi = 12;
    p.H = 2;
    for (const cPointR& q : {cPointR(0, 0), cPointR(10, 0), cPointR(10, 5)})
        p.Area.Add(q);
    return p;
}

const Genere<cCorpoRigido>& Blocchi()
{
    cCorpoRigido c;
    c.Diametro = 1.4;
    c.Peso = 5400;
    static const Genere<cCorpoRigido> g = Record<cCorpoRigido>({cCorpoRigido(), c});
    return g;
}

const Genere<cPosizione>& Posizioni(int full)
{
    // Both kinds write with the same SaveToFile. Only the reader's second argument differs: 1 for
    // completa and 0 for breve.
    static const Genere<cPosizione> completa{
        [](cPosizione& o, FILE* f) { return o.ReadFromFile(f, 1); },
        [](const cPosizione& o, FILE* f) { return o.SaveToFile(f); },
        {cPosizione(), cPosizione(cPoint3D(10, 0, 52)), Area()}};
    // The short record carries the first fields only: what it leaves out comes from the object.
    static const Genere<cPosizione> breve{
        [](cPosizione& o, FILE* f) { return o.ReadFromFile(f, 0); },
        [](const cPosizione& o, FILE* f) { return o.SaveToFile(f); },
        {cPosizione(), cPosizione(cPoint3D(10, 0, 52))},
        false};
    // Any nonzero full gives the full kind, so Posizioni(2) would return the same object as
    // Posizioni(1).
    return full ? completa : breve;
}

const Genere<cGestionePosizione>& Liste(int full)
{
    // The list is rebuilt on each call, but it reaches completa only on the first, since a static
    // local is initialized once.
    cGestionePosizione gp;
    gp.Add(cPosizione(cPoint3D(10, 0, 52)));
    gp.Add(Area());
    static const Genere<cGestionePosizione> completa{
        [](cGestionePosizione& o, FILE* f) { return o.ReadFromFile(f, 1); },
        [](const cGestionePosizione& o, FILE* f) { return o.SaveToFile(f); },
        {cGestionePosizione(), gp}};
    // The short list kind has only the empty list as seed and, like the short single position,
    // takes false as its last member.
    static const Genere<cGestionePosizione> breve{
        [](cGestionePosizione& o, FILE* f) { return o.ReadFromFile(f, 0); },
        [](const cGestionePosizione& o, FILE* f) { return o.SaveToFile(f); },
        {cGestionePosizione()},
        false};
    return full ? completa : breve;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    // Five entries: the block, then positions and lists, each with full before short, in the same
    // order as Semi.
    if (Dividi(d, n, in))
        Scegli(in, Blocchi(), Posizioni(1), Posizioni(0), Liste(1), Liste(0));
}

void Semi(Seminatore& s) { s.SeminaTutti("posizioni", Blocchi(), Posizioni(1), Posizioni(0), Liste(1), Liste(0)); }

} // namespace fuzz_posizioni

VS_FUZZ_BERSAGLIO(fuzz_posizioni::Prova)
