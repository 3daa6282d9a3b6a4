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
Genere<T> Record(std::vector<T> esempi)
{
    return Genere<T>{[](T& o, FILE* f) { return o.ReadFromFile(f); },
                     [](const T& o, FILE* f) { return o.SaveToFile(f); }, std::move(esempi)};
}

template <class T>
const Genere<T>& Predefinito()
{
    static const Genere<T> g = Record<T>({T()});
    return g;
}

const Genere<cNormativa>& Normative()
{
    cNormativa n;
    n.Init();
    static const Genere<cNormativa> g = Record<cNormativa>({n});
    return g;
}

const Genere<cOpzGraficheInput>& GraficheInput()
{
    static const Genere<cOpzGraficheInput> g{
        [](cOpzGraficheInput& o, FILE* f) {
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
    d.Progetto = "Pendio sopra la strada";
    d.Comune = "Città";
    static const Genere<cDatiGenerali> g = Record<cDatiGenerali>({cDatiGenerali(), d});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    switch (in.tipo % 11) {
    case 0: vsfuzz::Prova(in, Predefinito<cDescrittore>()); break;
    case 1: vsfuzz::Prova(in, Predefinito<cDimensioni>()); break;
    case 2: vsfuzz::Prova(in, Normative()); break;
    case 3: vsfuzz::Prova(in, Predefinito<cOpzAnalisi>()); break;
    case 4: vsfuzz::Prova(in, Predefinito<cOpzCampionatura>()); break;
    case 5: vsfuzz::Prova(in, Predefinito<cOpzModello>()); break;
    case 6: vsfuzz::Prova(in, GraficheInput()); break;
    case 7: vsfuzz::Prova(in, Predefinito<cOpzGraficheOutput>()); break;
    case 8: vsfuzz::Prova(in, Relazioni()); break;
    case 9: vsfuzz::Prova(in, Dati()); break;
    default: vsfuzz::Prova(in, Predefinito<U_MISURA>()); break;
    }
}

void Semi(Seminatore& s)
{
    s.Semina("opzioni", 0, Predefinito<cDescrittore>());
    s.Semina("opzioni", 1, Predefinito<cDimensioni>());
    s.Semina("opzioni", 2, Normative());
    s.Semina("opzioni", 3, Predefinito<cOpzAnalisi>());
    s.Semina("opzioni", 4, Predefinito<cOpzCampionatura>());
    s.Semina("opzioni", 5, Predefinito<cOpzModello>());
    s.Semina("opzioni", 6, GraficheInput());
    s.Semina("opzioni", 7, Predefinito<cOpzGraficheOutput>());
    s.Semina("opzioni", 8, Relazioni());
    s.Semina("opzioni", 9, Dati());
    s.Semina("opzioni", 10, Predefinito<U_MISURA>());
}

} // namespace fuzz_opzioni

VS_FUZZ_BERSAGLIO(fuzz_opzioni::Prova)
