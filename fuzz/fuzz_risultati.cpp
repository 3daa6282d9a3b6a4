// Results: arcs, trajectories, section results, the results container (2D, and 3D with its
// element records), element results and barrier results.
#include "Fuzz.h"

#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisElemento.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"

namespace fuzz_risultati {

using namespace vsfuzz;

cParabola Arco()
{
    cParabola a;
    a.P0 = {10, 21};
    a.P1 = {18.3, 0};
    a.a0 = 21 + 0.3;
    a.a1 = 0.61;
    a.a2 = -0.3;
    a.t1 = 2.07;
    a.V0 = {4, 0};
    a.V1 = {4, -20.3};
    return a;
}

cTraiettoria Traiettoria()
{
    cTraiettoria t;
    // Xmin 10 and Xmax 18.3 equal the first coordinates of the arc's two points.
    t.Massa = 10.2;
    t.Tempo = 2.07;
    t.Xmax = 18.3;
    t.Xmin = 10;
    t.Posizione = 1;
    t.AddParabola(Arco());
    cParabola3D a;
    a.P1 = cPoint3D(1, 2, 3);
    a.TipoMoto = 1;
    // Both a plane arc and a 3D arc are added to this one trajectory.
    t.AddParabola(a);
    return t;
}

cRisTrattoBarriera Tratto()
{
    cRisTrattoBarriera t;
    t.Nmi = 2;
    t.Nmp = 1;
    for (double v : {1.5, 2.5, 0.5})
        t.ListaH.Add(v);
    for (double v : {9.0, 11.0, 4.0})
        t.ListaV.Add(v);
    return t;
}

cRisSezione Sezioni()
{
    // Three sections, with X at 0, 50 and 100. After Alloca, only index 1 of ListeH and ListeV
    // gets a value.
    cRisSezione s(3);
    s.Alloca();
    s.X = {0, 50, 100};
    s.ListeH[1].Add(2.5);
    s.ListeV[1].Add(12);
    return s;
}

cRisultati Risultati(int elementi)
{
    cRisultati r(3);
    r.RisSez = Sezioni();
    r.Traiettorie.push_back(Traiettoria());
    // There is one element record per unit of elementi, and the first gets 7 in ListaV when there
    // is at least one. Risultati(0) has none.
    r.RisEle.resize(static_cast<size_t>(elementi));
    if (elementi > 0)
        r.RisEle[0].ListaV.Add(7);
    return r;
}

const Genere<cParabola>& Archi()
{
    static const Genere<cParabola> g = Record<cParabola>({cParabola(), Arco()});
    return g;
}
const Genere<cParabola3D>& Archi3D()
{
    static const Genere<cParabola3D> g = Record<cParabola3D>({cParabola3D()});
    return g;
}
const Genere<cTraiettoria>& Traiettorie()
{
    // The filled trajectory from Traiettoria() also goes into every Risultati container, so the
    // same data appears alone and within a container.
    static const Genere<cTraiettoria> g = Record<cTraiettoria>({cTraiettoria(), Traiettoria()});
    return g;
}
const Genere<cRisSezione>& RisSezioni()
{
    static const Genere<cRisSezione> g = Record<cRisSezione>({cRisSezione(), Sezioni()});
    return g;
}
// The container with as many element records as the terrain model has elements.
const Genere<cRisultati>& Contenitori(int elementi)
{
    // piano reads with 0, for the default container and for one without element records.
    static const Genere<cRisultati> piano{[](cRisultati& o, FILE* f) { return o.ReadFromFile(f, 0); },
                                          [](const cRisultati& o, FILE* f) { return o.SaveToFile(f); },
                                          {cRisultati(), Risultati(0)}};
    // terreno reads with 2, the count of element records in its only seed, Risultati(2).
    static const Genere<cRisultati> terreno{[](cRisultati& o, FILE* f) { return o.ReadFromFile(f, 2); },
                                            [](const cRisultati& o, FILE* f) { return o.SaveToFile(f); },
                                            {Risultati(2)}};
    // Any nonzero count picks terreno, which reads with 2 whatever the argument, so Contenitori(3)
    // would still read with 2.
    return elementi ? terreno : piano;
}
const Genere<cRisElemento>& Elementi()
{
    cRisElemento e;
    e.NMassi = 3;
    e.ListaV.Add(5);
    e.ListaH.Add(1);
    static const Genere<cRisElemento> g = Record<cRisElemento>({cRisElemento(), e});
    return g;
}
const Genere<cRisTrattoBarriera>& Tratti()
{
    // Tratto() serves both as a seed on its own and as the first entry in Barriere3D's list.
    static const Genere<cRisTrattoBarriera> g = Record<cRisTrattoBarriera>({cRisTrattoBarriera(), Tratto()});
    return g;
}
const Genere<cRisBarriera3D>& Barriere3D()
{
    // One filled Tratto and one default-built cRisTrattoBarriera, so the barrier's list mixes
    // both.
    cRisBarriera3D b;
    b.Tratti.Add(Tratto());
    b.Tratti.Add(cRisTrattoBarriera());
    static const Genere<cRisBarriera3D> g = Record<cRisBarriera3D>({cRisBarriera3D(), b});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    // Nine kinds, with the plane container before the terrain one, in the same order as in Semi.
    if (Dividi(d, n, in))
        Scegli(in, Archi(), Archi3D(), Traiettorie(), RisSezioni(), Contenitori(0), Contenitori(2),
               Elementi(), Tratti(), Barriere3D());
}

void Semi(Seminatore& s) { s.SeminaTutti("risultati", Archi(), Archi3D(), Traiettorie(), RisSezioni(), Contenitori(0), Contenitori(2),
               Elementi(), Tratti(), Barriere3D()); }

} // namespace fuzz_risultati

VS_FUZZ_BERSAGLIO(fuzz_risultati::Prova)
