// Option records: descriptor, extents, standard, analysis, sampling, model and graphics
// options, report options, general data and units of measure.
#include "Fuzz.h"

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Relazione.h"
#include "platform/U_TPoint.h"
#include "ui/U_UnitaMisura.h"

namespace fuzz_opzioni {

using namespace vsfuzz;

template <class T>
const Genere<T>& Predefinito()
{
    // One seed per kind: the default-built object, with the plain Record reader and writer.
    static const Genere<T> g = Record<T>({T()});
    return g;
}

const Genere<cNormativa>& Normative()
{
    cNormativa n;
    // Init fills the standard before it becomes the only seed.
    n.Init();
    static const Genere<cNormativa> g = Record<cNormativa>({n});
    return g;
}

const Genere<cOpzGraficheInput>& GraficheInput()
{
    static const Genere<cOpzGraficheInput> g{
        [](cOpzGraficheInput& o, FILE* f) {
            // ReadFromFile takes a TPoint besides the stream. Its value is dropped, and only the
            // returned result counts.
            TPoint conteggi;
            return o.ReadFromFile(f, conteggi);
        },
        [](const cOpzGraficheInput& o, FILE* f) { return o.SaveToFile(f); },
        {cOpzGraficheInput()}};
    return g;
}

const Genere<cRelazione>& Relazioni()
{
    cRelazione r;
    // The second seed has a file name with a space, a text with a non-ASCII letter at index 2, and
    // the drawing numbers 3 and 7.
    r.NomeFile = "relazione finale.rtf";
    r.Testi[2] = "Verifica à caduta massi";
    r.Disegni.Add(3);
    r.Disegni.Add(7);
    static const Genere<cRelazione> g = Record<cRelazione>({cRelazione(), r});
    return g;
}

const Genere<cDatiGenerali>& Dati()
{
    cDatiGenerali d;
    // Both strings are set, and the town holds a non-ASCII letter.
    d.Progetto = "Pendio sopra la strada";
    d.Comune = "Città";
    static const Genere<cDatiGenerali> g = Record<cDatiGenerali>({cDatiGenerali(), d});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    // Eleven kinds, listed in the same order as in Semi, so both lists place each kind at the same
    // position.
    if (Dividi(d, n, in))
        Scegli(in, Predefinito<cDescrittore>(), Predefinito<cDimensioni>(), Normative(), Predefinito<cOpzAnalisi>(),
               Predefinito<cOpzCampionatura>(), Predefinito<cOpzModello>(), GraficheInput(),
               Predefinito<cOpzGraficheOutput>(), Relazioni(), Dati(), Predefinito<U_MISURA>());
}

void Semi(Seminatore& s) { s.SeminaTutti("opzioni", Predefinito<cDescrittore>(), Predefinito<cDimensioni>(), Normative(), Predefinito<cOpzAnalisi>(),
               Predefinito<cOpzCampionatura>(), Predefinito<cOpzModello>(), GraficheInput(),
               Predefinito<cOpzGraficheOutput>(), Relazioni(), Dati(), Predefinito<U_MISURA>()); }

} // namespace fuzz_opzioni

VS_FUZZ_BERSAGLIO(fuzz_opzioni::Prova)
