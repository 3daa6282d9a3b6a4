// Section properties of a region: its polygons as the rings of one section.

#include "geometry/U_GeoPunti.h"
#include "regions/U_Regione.h"

#include <vector>

cCaratteristicheSezione Area(const cRegione& r, int)
{
    const int n = r.Npol();
    std::vector<std::vector<cPointR>> anelli(static_cast<size_t>(n));
    std::vector<const cPointR*> puntatori(static_cast<size_t>(n), nullptr);
    std::vector<int> conti(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const cPoligono& p = r[i];
        std::vector<cPointR>& a = anelli[static_cast<size_t>(i)];
        a.assign(p.Data(), p.Data() + p.NPoint());
        // A hole stored counter-clockwise would add its area: it is taken the other way round.
        if (i > 0 && Area(a.data(), static_cast<int>(a.size())) > 0.0)
            OrarioToAntiorario(a.data(), static_cast<int>(a.size()));
        puntatori[static_cast<size_t>(i)] = a.empty() ? nullptr : a.data();
        conti[static_cast<size_t>(i)] = static_cast<int>(a.size());
    }
    if (n == 0)
        return cCaratteristicheSezione();
    return Area(n, puntatori.data(), conti.data());
}
