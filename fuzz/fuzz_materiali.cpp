// Materials and profile: the material, the material areas, the 2D barrier and the profile.
#include "Fuzz.h"

#include "model/U_Barriera.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo.h"

namespace fuzz_materiali {

using namespace vsfuzz;

const Genere<cMateriale>& Materiali()
{
    // Two seeds: a default-built material and the one MaterialeDefault(3, 8) returns. The static
    // Genere is built on the first call and shared by Prova and Semi.
    static const Genere<cMateriale> g = Record<cMateriale>({cMateriale(), MaterialeDefault(3, 8)});
    return g;
}

const Genere<cPoligoniMateriale>& Aree()
{
    // The local region is rebuilt on every call, but only the first call's copy reaches g, because
    // a static local is initialized once.
    cPoligoniMateriale a;
    cPoligono p;
    for (const cPointR& q : {cPointR(0, 0), cPointR(10, 0), cPointR(10, 5)})
        p.Add(q);
    a.AddPol(p);
    static const Genere<cPoligoniMateriale> g = Record<cPoligoniMateriale>({cPoligoniMateriale(), a});
    return g;
}

const Genere<cBarriera>& Barriere()
{
    // Next to cBarriera(0), this seed is built with 42.5 and also sets Altezza, Kr and
    // Inclinazione.
    cBarriera b(42.5);
    b.Altezza = 3;
    b.Kr = 0.2;
    b.Inclinazione = 15;
    static const Genere<cBarriera> g = Record<cBarriera>({cBarriera(0), b});
    return g;
}

const Genere<cProfilo>& Profili()
{
    cPolilinea pl;
    for (const cPointR& p : {cPointR(0, 50), cPointR(40, 10), cPointR(100, 0)})
        pl.AddF(p);
    cProfilo pr(pl);
    // The profile seed carries one barrier, built with 60, so the profile's barrier list is not
    // empty in that seed.
    pr.Barriere.push_back(cBarriera(60));
    static const Genere<cProfilo> g = Record<cProfilo>({cProfilo(), pr});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (Dividi(d, n, in))
        Scegli(in, Materiali(), Aree(), Barriere(), Profili());
}

void Semi(Seminatore& s) { s.SeminaTutti("materiali", Materiali(), Aree(), Barriere(), Profili()); }

} // namespace fuzz_materiali

VS_FUZZ_BERSAGLIO(fuzz_materiali::Prova)
