// Matrices: the dense matrix, the vector, the integer table and the skyline matrix.
#include "Fuzz.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Skyline.h"
#include "linalg/U_TabellaInt.h"
#include "linalg/U_Vettore.h"

namespace fuzz_matrici {

using namespace vsfuzz;

const Genere<Matrice>& Matrici()
{
    // A 2 by 3 matrix with one entry, at row 1 and column 2, marked banded. Matrice(3, 0) below
    // adds a matrix with three rows and no columns.
    Matrice m(2, 3);
    m[1][2] = 4.5;
    m.SetBandata();
    static const Genere<Matrice> g = Record<Matrice>({Matrice(), m, Matrice(3, 0)});
    return g;
}

const Genere<Vettore>& Vettori()
{
    // 1e300 puts a value near the top of the double range into the vector seed.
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
    // The same array gives a row of three values and a row of one, so the rows of this table
    // differ in length. In fissa, by contrast, all 2 by 3 cells hold 7.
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
    if (Dividi(d, n, in))
        Scegli(in, Matrici(), Vettori(), Tabelle(), Skyline());
}

void Semi(Seminatore& s) { s.SeminaTutti("matrici", Matrici(), Vettori(), Tabelle(), Skyline()); }

} // namespace fuzz_matrici

VS_FUZZ_BERSAGLIO(fuzz_matrici::Prova)
