/*
 * The display-free logic behind the 3D results window. It covers pick decoding, the display lists
 * of each view, button enabling, view switching and the trajectory band on cLogicaGraficaGL, and
 * the NavigazioneGL steps, each of which edits a VistaGL in place. The selected trajectory is
 * 0-based with -1 meaning all. Every band command keeps it in -1..n-1 and shows it 1-based.
 * Callers apply the returned flags themselves.
 */
#include "graphics/results3d/U_LogicaGraficaGL.h"

#include "model/U_Barriera3D.h"
#include "model/U_Elemento.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_Risultati.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

TipoOggetto GetTypeOggetto(unsigned int nome, int* indice)
{
    if (indice) *indice = -1;
    const long long n = nome;
    struct Campo {
        long long base, quanti;
        TipoOggetto tipo;
    };
    // Each range runs from its base for the given count, and the index is the offset from the
    // base; for example kNomeArcoGL + 42 decodes as an arc with index 42. The first range that
    // contains the name wins.
    static constexpr Campo campi[] = {
        {kNomeElementoGL, 9900000, OggettoElemento},
        {kNomeArcoGL, 1000000, OggettoArco},
        {kNomeBarrieraGL, 100000, OggettoBarriera},
    };
    for (const Campo& c : campi)
        if (n >= c.base && n < c.base + c.quanti) {
            if (indice) *indice = static_cast<int>(n - c.base);
            return c.tipo;
        }
    return OggettoNessuno;
}

TipoOggetto OggettoSelezionato(const unsigned int* buffer, int dimensione, int hits, int* indice)
{
    if (indice) *indice = -1;
    TipoOggetto tipo = OggettoNessuno;
    if (!buffer || hits < 1) return tipo;
    int pos = 0;
    // Each record holds a name count and two depth words, followed by the names. Only the first
    // name of a record is decoded.
    for (int h = 0; h < hits; ++h) {
        if (pos + 3 > dimensione) break;
        const int nomi = static_cast<int>(buffer[pos]);
        // The walk stops when a record's names would run past dimensione.
        if (nomi < 0 || pos + 3 + nomi > dimensione) break;
        if (nomi > 0) tipo = GetTypeOggetto(buffer[pos + 3], indice);
        pos += 3 + nomi;
    }
    return tipo;
}

std::vector<int> ListeVista(int vista)
{
    if (vista == DisegnoGeometria) return {ListaElementi, ListaCurve, ListaBarriere};
    // A result map draws every element that the terrain list draws, at the same depth
    // and on top of it: the terrain list would only be painted over, so it is left out.
    if (VistaMappa(vista)) return {ListaBarriere, ListaRisultati, ListaEvidenza};
    // The result views left at this point are trajectories (1) and the arrival count (7), which
    // keep the terrain list.
    if (VistaRisultati(vista)) return {ListaElementi, ListaBarriere, ListaRisultati, ListaEvidenza};
    if (vista == DisegnoMoto) return {ListaElementi, ListaBarriere, ListaMasso};
    // Any view outside 0..8 draws only the highlight list.
    return {ListaEvidenza};
}

AbilitazioniGL cLogicaGraficaGL::Abilitazioni(bool analisiFatta, bool analisiPiana, bool verificaSEL) const
{
    AbilitazioniGL a;
    a.vistePrisultati = analisiFatta;
    // The section along a trajectory needs one selected trajectory and a 3D analysis.
    a.sezioneTraiettoria = traiettoria >= 0 && !analisiPiana;
    // Queries are enabled for every view after geometry, motion included.
    a.interroga = vista > DisegnoGeometria;
    a.mel = VistaValoriProgetto(vista);
    a.sel = VistaValoriProgetto(vista) && verificaSEL;
    a.unicaTraiettoria = vista == DisegnoTraiettorie && traiettoria >= 0;
    return a;
}

CambioVista cLogicaGraficaGL::CambiaVista(int nuova)
{
    CambioVista c;
    // Reselecting the current view returns all flags false and leaves the statistic untouched.
    if (nuova == vista) return c;
    c.cambiata = true;
    vista = nuova;
    c.bandaStatistica = VistaStatistiche(vista);
    c.bandaTraiettorie = vista == DisegnoTraiettorie;
    // Entering total energy forces the statistic to the maximum, and the flag lets the caller
    // update its buttons.
    if (vista == DisegnoEnergiaTotale && statistica != StatisticaMassimi) {
        statistica = StatisticaMassimi;
        c.statisticaAzzerata = true;
    }
    c.risultati = VistaRisultati(vista);
    return c;
}

std::string cLogicaGraficaGL::TestoPannello(bool analisiFatta, int n) const
{
    if (!analisiFatta) return "-- / --";
    if (traiettoria < 0) return "Tutte";
    char b[64];
    // The index is shown 1-based: trajectory 4 of 12 reads "5 / 12".
    std::snprintf(b, sizeof b, "%i / %i", traiettoria + 1, n);
    return b;
}

bool cLogicaGraficaGL::Precedente(int n)
{
    if (n <= 0) return false;
    // From all (-1) or from the first, "<<" wraps to the last; with n = 12 that is 11.
    traiettoria = traiettoria <= 0 ? n - 1 : traiettoria - 1;
    return true;
}

bool cLogicaGraficaGL::Successiva(int n)
{
    if (n <= 0) return false;
    // From all (-1), ">>" goes to 0, and from the last (n - 1) it wraps to 0.
    traiettoria = (traiettoria + 1) % n;
    return true;
}

void cLogicaGraficaGL::TutteLeTraiettorie() { traiettoria = traiettoria >= 0 ? -1 : 0; }

bool cLogicaGraficaGL::Immissione(const std::string& testo, int n)
{
    // Only the exact text "0" is refused here; with no trajectories stored, nothing is accepted.
    if (testo == "0" || n <= 0) return false;
    size_t a = testo.find_first_not_of(' ');
    size_t b = testo.find_last_not_of(' ');
    // Empty or all-space text leaves the selection unchanged.
    if (a == std::string::npos) return false;
    const std::string t = testo.substr(a, b - a + 1);
    long long v = 0;
    const char* inizio = t.data();
    // A leading '+' is skipped by hand, while a '-' is parsed, and any negative number clamps to
    // the first trajectory.
    if (!t.empty() && t[0] == '+') ++inizio;
    const auto [p, ec] = std::from_chars(inizio, t.data() + t.size(), v);
    // Trailing text such as "5a", or a value beyond long long, rejects the whole answer.
    if (ec != std::errc() || p != t.data() + t.size()) return false;
    // The typed number is 1-based: "5" selects index 4, and "999" with n = 12 selects 11.
    traiettoria = static_cast<int>(std::clamp<long long>(v - 1, 0, n - 1));
    return true;
}

std::string cLogicaGraficaGL::TestoImmissione() const
{
    // With all trajectories selected, the default text is "0", which Immissione refuses.
    return std::to_string(traiettoria >= 0 ? traiettoria + 1 : 0);
}

// ---------------------------------------------------------------- camera arithmetic

namespace NavigazioneGL {

bool ZoomPiu(VistaGL& v)
{
    // The step is refused once the factor is at or below 0.01.
    if (v.fattoreZoom <= 0.01) return false;
    v.fattoreZoom -= 0.01;
    return true;
}

bool ZoomMeno(VistaGL& v)
{
    v.fattoreZoom += 0.01;
    return true;
}

namespace {
bool NuovoFattore(VistaGL& v, double f)
{
    // !(f > 0.01) also refuses NaN, and an unchanged factor reports no change.
    if (!(f > 0.01)) return false;
    if (f == v.fattoreZoom) return false;
    v.fattoreZoom = f;
    return true;
}
} // namespace

bool Rotella(VistaGL& v, int delta)
{
    // The integer division makes a delta of 120 one step and 99 no step; a delta of 240 adds 2 /
    // passoZoomDinamico to the factor.
    const int passi = delta / 100;
    return NuovoFattore(v, passi / v.opzioni.passoZoomDinamico + v.fattoreZoom);
}

bool ZoomDinamico(VistaGL& v, int dy) { return NuovoFattore(v, dy / v.opzioni.passoZoomDinamico + v.fattoreZoom); }

double Avvolgi(double angolo)
{
    // The angle is brought back only once, so 750 becomes 390.
    if (angolo > 360.0) return angolo - 360.0;
    if (angolo < -360.0) return angolo + 360.0;
    return angolo;
}

bool TastoRotazione(VistaGL& v, bool su, bool ctrl)
{
    const double passo = su ? 5.0 : -5.0;
    if (ctrl) {
        v.rotZ = Avvolgi(v.rotZ + passo);
        return true;
    }
    // Without ctrl, only the 3D view rotates about X; other views report no change.
    if (v.tipoVista != Vista3D) return false;
    v.rotX = Avvolgi(v.rotX + passo);
    return true;
}

void Sposta(VistaGL& v, int direzione)
{
    // A fitted half-height of 10 moves the centre by 0.5.
    const double d = v.semiAltezzaAdatta / 20.0;
    switch (direzione) {
    case 0: v.centroVista.x += d; break;
    case 1: v.centroVista.x -= d; break;
    case 2: v.centroVista.y -= d; break;
    case 3: v.centroVista.y += d; break;
    default: break;
    }
}

void Pan(VistaGL& v, int dx, int dy)
{
    // x is subtracted and y added, so a drag of (10, 0) moves the centre by -10 times unitaPixelX.
    v.centroVista.x -= dx * v.unitaPixelX;
    v.centroVista.y += dy * v.unitaPixelY;
}

void Ruota(VistaGL& v, int dx, int dy)
{
    // The angles grow with no wrap by Avvolgi here.
    v.rotZ += dx * v.unitaPixelX * v.opzioni.velocitaRotazione;
    v.rotX += dy * v.unitaPixelY * v.opzioni.velocitaRotazione;
}

cPoligono Box(cPointR a, cPointR b)
{
    // The corners are reordered, so two opposite points in either order give the same box.
    return cPoligono(cPointR(std::min(a.x, b.x), std::min(a.y, b.y)), cPointR(std::max(a.x, b.x), std::max(a.y, b.y)));
}

} // namespace NavigazioneGL
