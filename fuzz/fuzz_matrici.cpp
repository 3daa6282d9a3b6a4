// Matrices: the dense matrix, the vector, the integer table and the skyline matrix.
#include "Fuzz.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Skyline.h"
#include "linalg/U_TabellaInt.h"
#include "linalg/U_Vettore.h"

namespace fuzz_matrici {

using namespace vsfuzz;

template <class T>
Genere<T> Record(std::vector<T> esempi)
{
    return Genere<T>{[](T& o, FILE* f) { return o.ReadFromFile(f) != 0; },
                     [](const T& o, FILE* f) { return o.SaveToFile(f) != 0; }, std::move(esempi)};
}

const Genere<Matrice>& Matrici()
{
    Matrice m(2, 3);
    m[1][2] = 4.5;
    m.SetBandata();
    static const Genere<Matrice> g = Record<Matrice>({Matrice(), m, Matrice(3, 0)});
    return g;
}

const Genere<Vettore>& Vettori()
{
    const double v[] = {1.5, -2, 1e300};
    static const Genere<Vettore> g = Record<Vettore>({Vettore(), Vettore(3, v)});
    return g;
}

const Genere<cIntMatrix>& Tabelle()
{
    cIntMatrix fissa(2, 3, 0);
    fissa.InitValue(7);
    cIntMatrix variabile;
    const int32_t a[] = {4, 1, 9};
    variabile.AddRow(a, 3);
    variabile.AddRow(a, 1);
    static const Genere<cIntMatrix> g = Record<cIntMatrix>({cIntMatrix(), fissa, variabile});
    return g;
}

const Genere<SkyMatrice>& Skyline()
{
    const int profilo[] = {0, 0, 1, 0};
    static const Genere<SkyMatrice> g = Record<SkyMatrice>({SkyMatrice(), SkyMatrice(4, profilo)});
    return g;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    switch (in.tipo % 4) {
    case 0: vsfuzz::Prova(in, Matrici()); break;
    case 1: vsfuzz::Prova(in, Vettori()); break;
    case 2: vsfuzz::Prova(in, Tabelle()); break;
    default: vsfuzz::Prova(in, Skyline()); break;
    }
}

void Semi(Seminatore& s)
{
    s.Semina("matrici", 0, Matrici());
    s.Semina("matrici", 1, Vettori());
    s.Semina("matrici", 2, Tabelle());
    s.Semina("matrici", 3, Skyline());
}

} // namespace fuzz_matrici

VS_FUZZ_BERSAGLIO(fuzz_matrici::Prova)
