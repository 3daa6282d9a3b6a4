/*
 * Keeps the state of the results window and computes its command rules and texts without any
 * widget, so the rules can be checked apart from Qt. The window copies the project facts (plane or
 * 3D, analysis run, trajectory count, SEL check) into the public fields and then calls these
 * methods. The methods change only this object. Trajectory stepping wraps around the count, with
 * -1 meaning all trajectories. DimensioneFontDefault sizes the default drawing font from the world
 * rectangle.
 */
#include "graphics/results2d/U_StatoGrafica.h"

#include "geometry/U_Numerici.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

// The four project facts survive the reset, so the window must refresh them before calling this.
void cStatoGrafica::Inizia(bool piana)
{
    const bool analisi = AnalisiEseguita;
    const int n = NTraiettorie;
    const bool sel = VerificaSEL;
    *this = cStatoGrafica();
    Piana = piana;
    AnalisiEseguita = analisi;
    NTraiettorie = n;
    VerificaSEL = sel;
    // In 2D the query switch starts off (0); in 3D -1 marks that no section entry is chosen.
    Interroga = piana ? 0 : -1;
}

AbilitazioniGrafica cStatoGrafica::Abilitazioni() const
{
    AbilitazioniGrafica a;
    // In trajectory-section mode the plan-only commands are disabled.
    const bool sezione = SezioneTraiettoria != 0;
    a.Geometria = a.OpzVisDiag = a.TutteTraiettorie = a.VisualizzaMoto = !sezione;
    a.Traiettorie = a.RisultatiElementi = a.RisultatiSezioni = a.ElencoSezioni = AnalisiEseguita;
    a.VisteRisultati = AnalisiEseguita && !sezione;
    // The query works in every result view except the block arrivals.
    a.Interroga = a.VisteRisultati && Vista != vgArrivoMassi;
    a.MaxMedSqm = AnalisiEseguita && Vista != vgFlusso;
    a.ProiettaTraiettoria = Selezionata != -1 && !Piana;
    a.SezioniCampionatura = TipoMappa == 1;
    // MEL exists only for kinetic energy, height and velocity. SEL also needs the SEL check in the
    // analysis options.
    a.MEL = Vista == vgEnergiaCinetica || Vista == vgAltezza || Vista == vgVelocita;
    a.SEL = a.MEL && VerificaSEL;
    a.UnicaTraiettoria = Vista == vgTraiettorie && Selezionata != -1;
    return a;
}

// 1 shows the right band, 0 hides it, and -1 (motion) leaves it as it is.
int cStatoGrafica::BandaDestra(int vista)
{
    switch (vista) {
    case vgEnergiaCinetica:
    case vgAltezza:
    case vgEnergiaTotale:
    case vgVelocita:
    case vgFlusso: return 1;
    case vgMoto: return -1;
    default: return 0;
    }
}

int cStatoGrafica::BandaTraiettorie(int vista)
{
    if (vista == vgMoto) return -1;
    return vista == vgTraiettorie ? 1 : 0;
}

bool cStatoGrafica::CambiaVista(int vista)
{
    // Views outside 0..8 are rejected. The motion view (8) passes this check.
    if (vista == Vista || vista < 0 || vista >= kNumeroViste) return false;
    Vista = vista;
    if (vista == vgEnergiaTotale) Statistica = 0;
    if (vista == vgArrivoMassi) {
        if (Piana) Interroga = 0;
        ModoStrumento = -1;
    }
    return true;
}

bool cStatoGrafica::Precedente()
{
    // Without trajectories there is nothing to step through (the modulo would divide by zero).
    if (NTraiettorie <= 0) return false;
    // C++ % keeps the sign of the dividend, so the result can be negative and then wraps to the
    // last trajectory. With 5 trajectories, -1 (all) gives -2 and then 4; 0 gives -1 and then 4; 3
    // gives 2.
    int s = (Selezionata - 1) % NTraiettorie;
    if (s < 0) s = NTraiettorie - 1;
    Selezionata = s;
    return true;
}

bool cStatoGrafica::Successiva()
{
    if (NTraiettorie <= 0) return false;
    // -1 (all) steps to 0, and the last index wraps to 0.
    Selezionata = (Selezionata + 1) % NTraiettorie;
    return true;
}

bool cStatoGrafica::Tutte()
{
    if (NTraiettorie <= 0) return false;
    // Toggles between all trajectories and the first one.
    Selezionata = Selezionata == -1 ? 0 : -1;
    return true;
}

bool cStatoGrafica::DaPannello(const std::string& risposta)
{
    // "0" is the default text when all trajectories are shown (see TestoDefaultPannello), so
    // accepting it unchanged keeps the selection as it is.
    if (risposta == "0") return false;
    // The conversion takes an optional sign and digits, surrounded by blanks only.
    size_t i = risposta.find_first_not_of(" \t");
    size_t j = risposta.find_last_not_of(" \t");
    if (i == std::string::npos) return false;
    std::string t = risposta.substr(i, j - i + 1);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    long long k = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), k);
    // The whole trimmed text must be consumed. "12a" stops at 'a' and is rejected, and a lone "+"
    // becomes empty and is rejected.
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return false;
    // This comes after parsing, so a bad text returns false even when there are no trajectories.
    if (NTraiettorie <= 0) return false;
    // The typed number is 1-based. With 120 trajectories, "3" selects index 2, "500" is clamped to
    // 119 and "-4" to 0.
    Selezionata = static_cast<int>(std::clamp<long long>(k - 1, 0, NTraiettorie - 1));
    return true;
}

std::string cStatoGrafica::TestoDefaultPannello() const
{
    char b[32];
    // The 1-based index, so with all trajectories selected (-1) it proposes "0".
    std::snprintf(b, sizeof b, "%i", Selezionata + 1);
    return b;
}

std::string cStatoGrafica::TestoPannello() const
{
    if (!AnalisiEseguita) return "-- / --";
    if (Selezionata == -1) return "Tutte";
    char b[64];
    std::snprintf(b, sizeof b, "%i / %i", Selezionata + 1, NTraiettorie);
    return b;
}

void cStatoGrafica::ClickInterroga()
{
    // In 2D this toggles the query switch 0↔1. In 3D it toggles the query tool 13↔-1.
    if (Piana) Interroga = Interroga ? 0 : 1;
    else ModoStrumento = ModoStrumento == 13 ? -1 : 13;
}

// Pressing insert while delete is active switches straight to insert. The reverse holds for the
// delete button.
void cStatoGrafica::ClickInserisciSezione() { StrumentoSezione = StrumentoSezione == 0 ? -1 : 0; }
void cStatoGrafica::ClickCancellaSezione() { StrumentoSezione = StrumentoSezione == 1 ? -1 : 1; }

const std::vector<std::string>& cStatoGrafica::NomiViste()
{
    // Built once. Index 8, "Disattiva", is the motion view.
    static const std::vector<std::string> nomi = {
        "Profilo",        "Traiettorie", "Energia cinetica",       "Altezza rimbalzo", "Energia totale",
        "Velocità",       "Flusso",      "Posizione arrivo massi", "Disattiva"};
    return nomi;
}

std::vector<int> cStatoGrafica::VisteOfferte(bool piana)
{
    std::vector<int> v;
    for (int i = 0; i < kNumeroViste; ++i)
        if (i != vgFlusso || !piana) v.push_back(i);
    return v;
}

int DimensioneFontDefault(int larghezza, int altezza, int divisore)
{
    // A non-positive divisor would divide by zero, so the size falls back to 2.
    if (divisore <= 0) return 2;
    // The division is between integers and the fraction is lost before rounding: 3100/150 gives
    // 20.
    int s = roundint(static_cast<double>(std::max(larghezza, altezza) / divisore), 1.0);
    // An odd size is raised by one. A quotient of 21 (3150/150) becomes 22.
    if (s % 2 != 0) ++s;
    return s;
}
