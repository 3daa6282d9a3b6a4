/*
 * Reads old sampling-section records only to drop them. SaltaBlocco reads the count and then each
 * record through Leggi. Leggi fills a local section and moves it into place only after every field
 * has been read. Alloca sizes the code array and the twelve value arrays together, so all thirteen
 * hold one entry per line point.
 */
#include "polygons/U_SezCampionaturaOld.h"

#include "geometry/U_Numerici.h"

void cSezCampionaturaOld::Alloca(int n)
{
    const size_t m = n > 0 ? static_cast<size_t>(n) : 0;
    codici.assign(m, 0);
    for (std::vector<double>& v : valori)
        v.assign(m, 0.0);
}

bool cSezCampionaturaOld::Leggi(BinReader& r)
{
    // Reading goes into a local section, so a refusal at any field leaves this section unchanged.
    cSezCampionaturaOld s;
    if (!s.linea.ReadFromFile(r))
        return false;
    const int n = s.linea.NPoint();
    // Codes, twelve value blocks and the final value must all be there.
    if (!r.Fits(n, 4 + 12 * 8) || !r.Fits(static_cast<int64_t>(n) * (4 + 12 * 8) + 4, 1))
        return false;
    s.Alloca(n);
    for (int32_t& c : s.codici)
        if (!r.I32(c))
            return false;
    for (std::vector<double>& v : s.valori)
        for (double& x : v)
            if (!r.F64(x))
                return false;
    if (!r.I32(s.finale))
        return false;
    *this = std::move(s);
    return true;
}

void cSezCampionaturaOld::Azzera()
{
    linea.Delete();
    freevet(codici);
    for (std::vector<double>& v : valori)
        freevet(v);
}

bool cSezCampionaturaOld::SaltaBlocco(BinReader& r)
{
    int32_t n = 0;
    // Every record takes at least 8 bytes (an empty line and the final value).
    if (!r.Count(n, 8))
        return false;
    // Each record is read into a section that is dropped at the end of its iteration.
    for (int32_t k = 0; k < n; ++k) {
        cSezCampionaturaOld s;
        if (!s.Leggi(r))
            return false;
    }
    return true;
}
