#include "import/U_ImportaDTM.h"

#include "import/U_ImportaTXT.h"
#include "import/U_PuntiPiano.h"
#include "import/U_TestoImportato.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

SceltaPassoDTM& Scelta()
{
    static SceltaPassoDTM scelta;
    return scelta;
}

// A header keyword: a word that is not a number (a number there means a missing line).
bool Parola(cParole& parole)
{
    std::string_view p;
    if (!parole.Prossima(p))
        return false;
    double v = 0.0;
    return !ParseDouble(p, v);
}

// The value rounded to hundredths as the rounding of roundint, in double so that no value
// saturates.
double Centesimi(double v)
{
    const double s = v * 100.0;
    return std::fabs(s) < 0.5 ? 0.0 : std::floor(s + 0.5);
}

// Nodes of cells wider than this are farther apart than the coincidence distance of spot
// heights (1e-8 m) and need no search for coinciding ones.
constexpr double kPassoDistinto = 1e-6;

} // namespace

bool NodoSenzaDati(double valore, double nodata) { return Centesimi(valore) == Centesimi(nodata); }

bool LeggiIntestazioneDTM(cParole& parole, cIntestazioneDTM& h)
{
    cIntestazioneDTM r;
    double* reali[] = {&r.XOrigine, &r.YOrigine, &r.Passo, &r.NoData};
    if (!Parola(parole) || parole.Intero(r.NColonne) != cParole::kLetto)
        return false;
    if (!Parola(parole) || parole.Intero(r.NRighe) != cParole::kLetto)
        return false;
    for (double* v : reali)
        if (!Parola(parole) || parole.Reale(*v) != cParole::kLetto)
            return false;
    // The grid must lie within the reach of any terrain.
    if (!(r.Passo > 0.0) || !CoordinataValida(r.Passo * static_cast<double>(std::max({r.NColonne, r.NRighe, 0LL}))))
        return false;
    h = r;
    return true;
}

bool LeggiNodiDTM(cParole& parole, const cIntestazioneDTM& h, int passo, std::vector<cPoint3D>& punti)
{
    punti.clear();
    const long long s = std::max(passo, 1);
    const long long righe = std::max(h.NRighe, 0LL), colonne = std::max(h.NColonne, 0LL);
    if (righe == 0 || colonne == 0)
        return true;
    // The nodes kept must fit a list; the space reserved is bounded by the text, not by the
    // header's counts.
    const long long tenuti = ((righe + s - 1) / s) * ((colonne + s - 1) / s);
    if (tenuti > INT32_MAX)
        return false;
    // Each value takes two bytes at least.
    punti.reserve(static_cast<size_t>(std::min<long long>(tenuti, static_cast<long long>(parole.Rimanenti() / 2 + 1))));
    for (long long r = 0; r < righe; ++r) {
        const double y = static_cast<double>(righe - r) * h.Passo;
        const bool rigaTenuta = r % s == 0;
        for (long long c = 0; c < colonne; ++c) {
            double z = 0.0;
            if (parole.Reale(z) != cParole::kLetto) {
                punti.clear();
                return false;
            }
            if (NodoSenzaDati(z, h.NoData))
                continue;
            if (!CoordinataValida(z)) {
                punti.clear();
                return false;
            }
            if (rigaTenuta && c % s == 0)
                punti.emplace_back(static_cast<double>(c) * h.Passo, y, z);
        }
    }
    return true;
}

bool LeggiGrigliaDTM(std::string_view testo, int passo, cIntestazioneDTM& h, std::vector<cPoint3D>& punti)
{
    cParole parole(testo);
    return LeggiIntestazioneDTM(parole, h) && LeggiNodiDTM(parole, h, passo, punti);
}

SceltaPassoDTM SetSceltaPassoDTM(SceltaPassoDTM scelta) { return std::exchange(Scelta(), std::move(scelta)); }

int ImportaDTM(const std::string& file)
{
    std::string testo;
    if (!LeggiFileTesto(file, testo))
        return 0;
    cParole parole(testo);
    cIntestazioneDTM h;
    if (!LeggiIntestazioneDTM(parole, h))
        return 0;
    int passo = 1;
    if (Scelta() && Scelta()(h, &passo) == 2)
        return 0;
    std::vector<cPoint3D> nodi;
    if (!LeggiNodiDTM(parole, h, passo, nodi))
        return 0;
    Lista<cPoint3D> punti;
    if (h.Passo > kPassoDistinto) {
        if (!punti.Resize(static_cast<int>(nodi.size())))
            return 0;
        std::copy(nodi.begin(), nodi.end(), punti.begin());
    } else {
        AggiungiPuntiPiano(punti, nodi);
    }
    Profilo3D.Punti = std::move(punti);
    SetEstensioniImportazione(0);
    VSShowMessage("Sono stati importati " + std::to_string(Profilo3D.Punti.count) + " punti.", "");
    return 1;
}
