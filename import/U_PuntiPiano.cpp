#include "import/U_PuntiPiano.h"

#include "geometry/U_PointR.h"
#include "geometry/U_HashPiano.h"

#include <cstdint>

int AggiungiPuntiPiano(Lista<cPoint3D>& lista, const std::vector<cPoint3D>& nuovi)
{
    if (nuovi.empty())
        return 0;
    std::vector<cPoint3D> tutti(lista.begin(), lista.end());
    const size_t vecchi = tutti.size();
    tutti.reserve(vecchi + nuovi.size());
    cHashPiano griglia;
    griglia.Riserva(vecchi + nuovi.size());
    for (size_t i = 0; i < vecchi; ++i)
        griglia.Aggiungi(cPointR(tutti[i].x, tutti[i].y), static_cast<int32_t>(i));
    for (const cPoint3D& p : nuovi) {
        const cPointR q(p.x, p.y);
        const bool presente = griglia.Cerca(q, [&](int32_t id) {
            const cPoint3D& e = tutti[static_cast<size_t>(id)];
            return cPointR(e.x, e.y) && q;
        });
        if (presente)
            continue;
        griglia.Aggiungi(q, static_cast<int32_t>(tutti.size()));
        tutti.push_back(p);
    }
    if (tutti.size() == vecchi || tutti.size() > static_cast<size_t>(INT32_MAX))
        return 0;
    const int aggiunti = static_cast<int>(tutti.size() - vecchi);
    Lista<cPoint3D> nuova;
    if (!nuova.Resize(static_cast<int>(tutti.size())))
        return 0;
    for (size_t i = 0; i < tutti.size(); ++i)
        nuova[static_cast<int>(i)] = tutti[i];
    lista = std::move(nuova);
    return aggiunti;
}

int AggiungiPuntiPianoSemplice(Lista<cPoint3D>& lista, const std::vector<cPoint3D>& nuovi)
{
    int aggiunti = 0;
    for (const cPoint3D& p : nuovi)
        if (lista.AddCheckPiano(p) != 0)
            ++aggiunti;
    return aggiunti;
}
