/*
 * Serves the release-position list and editor over the global gPosMassi. Cells show positions and
 * speeds as unit-formatted text, with only x and z in a 2D project. AttivaPosizioni rewrites the
 * active flags from a menu choice and sends one combined notification when any flag changed.
 * AbilitaPosizione and ControllaPosizione are the editor's enabling rule and closing checks.
 */
#include "forms/input/U_LogicaPosizioni.h"

#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "platform/U_Notifica.h"
#include "ui/U_UnitaMisura.h"

#include <cmath>

namespace {

std::string Testo(const cPoint3D& p, bool piana, bool lunghezza)
{
    // Positions are formatted with the length unit LUNG1 and speeds with UDIM, two decimals each.
    auto f = [lunghezza](double v) { return lunghezza ? ToStrUM(v, LUNG1, 2) : ToStrUM(v, UDIM, 2); };
    if (piana) return f(p.x) + "; " + f(p.z);
    return f(p.x) + "; " + f(p.y) + "; " + f(p.z);
}

// Values are compared to the hundredth: 1.234 and 1.229 both give 123 and count as equal.
long long Centesimi(double v) { return std::llround(v * 100.0); }

} // namespace

Variante CellaPosizione(int col, int riga)
{
    const int i = riga - 1;
    if (i < 0 || i >= gPosMassi.Count()) return {};
    const cPosizione& p = gPosMassi[i];
    const bool piana = Des.IsAnalisiPiana() != 0;
    switch (col) {
    case 1: return riga;
    case 2: return std::string(p.IsArea() ? "Poligono" : "Griglia");
    case 3: return Testo(p.PosizioneIniziale(), piana, true);
    case 4: return Testo(p.PosizioneFinale(), piana, true);
    case 5: return Testo(p.VelocitaIniziale(), piana, false);
    case 6: return Testo(p.VelocitaFinale(), piana, false);
    case 7: return p.NTraiettorie(Des.TipoAnalisi, 0);
    default: return {};
    }
}

int AttivaPosizioni(Attivazione a, int riga)
{
    const int n = gPosMassi.Count();
    if (n == 0) return 0;
    const int c = riga - 1;
    const bool corrente = c >= 0 && c < n;
    // The choices that read the current row need it in range; Tutte and Nessuna work without it.
    if (!corrente && a != Attivazione::Tutte && a != Attivazione::Nessuna) return 0;
    int cambiati = 0;
    for (int i = 0; i < n; ++i) {
        cPosizione& p = gPosMassi[i];
        int32_t nuovo = p.Attiva;
        switch (a) {
        case Attivazione::Tutte: nuovo = 1; break;
        case Attivazione::Nessuna: nuovo = 0; break;
        case Attivazione::Corrente:
            if (i == c) nuovo = p.Attiva ? 0 : 1;
            break;
        case Attivazione::StessoDiametro:
            // Every position is set or cleared, and the current one is always set since it matches
            // itself.
            nuovo = Centesimi(p.Masso.Diametro) == Centesimi(gPosMassi[c].Masso.Diametro) ? 1 : 0;
            break;
        case Attivazione::StessoPeso:
            nuovo = Centesimi(p.Masso.Peso) == Centesimi(gPosMassi[c].Masso.Peso) ? 1 : 0;
            break;
        }
        // Only real changes count: Tutte on an all-active list returns 0 and sends nothing.
        if (nuovo != p.Attiva) {
            p.Attiva = nuovo;
            ++cambiati;
        }
    }
    if (cambiati > 0) NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED | NOTIFY_DISCARD);
    return cambiati;
}

AbilitazionePosizione AbilitaPosizione(bool piana, const int* flag)
{
    AbilitazionePosizione a;
    a.fill(true);
    if (piana)
        for (const int k : {1, 4, 7, 10, 13, 16, 20, 21, 25})
            a[static_cast<size_t>(k)] = false;
    // Given switches replace every field's state, including the ones set by piana.
    if (flag)
        for (int k = 0; k < kCampiPosizione; ++k)
            a[static_cast<size_t>(k)] = flag[k] != 0;
    return a;
}

std::string ControllaPosizione(const cPosizione& p, double xmin, double xmax)
{
    const char* fuori = "Posizione dei massi al di fuori dell'ingombro della sezione!";
    if (p.IsArea()) {
        // An empty polygon skips the extent test. The speed and angle ranges are still checked, in
        // this order, and the first failure is returned.
        if (p.Area.NPoint() > 0) {
            double lo = p.Area[0].x;
            double hi = lo;
            for (int i = 1; i < p.Area.NPoint(); ++i) {
                lo = std::min(lo, p.Area[i].x);
                hi = std::max(hi, p.Area[i].x);
            }
            if (lo < xmin || hi > xmax) return fuori;
        }
        if (p.RangeVelocita.x > p.RangeVelocita.y) return "Velocità iniziale superiore alla velocità finale!";
        if (p.RangeAzimut.x > p.RangeAzimut.y)
            return "Angolo di partenza nel piano X-Y iniziale superiore all'angolo di partenza finale!";
        if (p.RangeElevazione.x > p.RangeElevazione.y)
            return "Angolo di partenza nel piano X-Z iniziale superiore all'angolo di partenza finale!";
        return {};
    }
    // A grid position is checked only on its point's x.
    if (p.Punto.x < xmin || p.Punto.x > xmax) return fuori;
    return {};
}
