// The result chapters of the report: trajectories, 2D sections and barriers, element results,
// sampling sections and 3D barriers.

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "platform/U_Testo.h"
#include "report/U_Capitoli.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "report/U_StiliRelazione.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisElemento.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace vscap;

namespace {

// The failed-check marker of a safety factor: the prefix of style "Verifiche non soddisfatte"
// below 1 (the factor as computed, not as printed).
std::string Marcatore(double fs) { return fs < 1.0 ? opzF.Stili[sfVerificheNonSoddisfatte].Prefisso : std::string(); }

// Formats a value with ToStrUM in UDIM at two decimals; the statistic cells use it for velocities
// and energies, while heights go through L.
std::string V2(double v) { return ToStrUM(v, UDIM, 2); }

// The stacked statistic cells of one element or sampling tract: H, V, Ec, Et and the labels.
struct CelleStatistiche {
    // Each field gathers one entry per requested statistic through Accoda, in the same order for
    // all five. The k-th entry of h, v, ec and et therefore lines up with the k-th label in
    // valore.
    std::string h, v, ec, et, valore;
};

// Any record with the element / sampling statistics fields.
template <class R>
CelleStatistiche Statistiche(const R& r, const Lista<int>& richiesti)
{
    CelleStatistiche c;
    // A flag index at or past the end of the list counts as not requested. With a list of three
    // flags, for example, the MEL and SEL rows are never produced.
    const auto richiesto = [&](int k) { return k < richiesti.count && richiesti[k] != 0; };
    // The height goes through L and the other values through V2. A null et leaves an empty
    // total-energy entry, which is how the MEL and SEL rows keep every column aligned without
    // carrying a total energy.
    const auto riga = [&](const char* etichetta, double h, double v, double ec, const double* et) {
        Accoda(c.h, L(h));
        Accoda(c.v, V2(v));
        Accoda(c.ec, V2(ec));
        Accoda(c.et, et != nullptr ? V2(*et) : std::string());
        Accoda(c.valore, etichetta);
    };
    // Requested values: maxima, means, standard deviation, MEL, SEL.
    if (richiesto(0)) riga("MAX", r.Hmax, r.Vmax, r.Ecmax, &r.Etmax);
    if (richiesto(1)) riga("MED", r.Hmed, r.Vmed, r.Ecmed, &r.Etmed);
    if (richiesto(2)) riga("SC", r.Hvar, r.Vvar, r.Ecvar, &r.Etvar);
    if (richiesto(3)) riga("MEL", r.HdMEL, r.VdMEL, r.EcdMEL, nullptr);
    // The SEL row needs both its own flag and OpzAna.VerificaSEL. With SEL checks turned off, the
    // row is absent even when the report options request it.
    if (richiesto(4) && OpzAna.VerificaSEL) riga("SEL", r.HdSEL, r.VdSEL, r.EcdSEL, nullptr);
    // An empty cell is a single blank: a row ending in an empty text would lose its last cell.
    for (std::string* t : {&c.h, &c.v, &c.ec, &c.et, &c.valore})
        if (t->empty()) *t = " ";
    return c;
}

// The five result maps of a statistic (views 3, 5, 2 and, for maxima, means and standard
// deviation, 4).
template <class F>
void MappeStatistiche(const Lista<int>& richiesti, F disegno)
{
    // Stops at five statistics or at the list length, whichever comes first. For example, flags
    // {1,0,0,1} call disegno for views 3, 5, 2 and 4 with k=0, then views 3, 5 and 2 with k=3:
    // seven drawings, since design values get no total-energy map.
    for (int k = 0; k < 5 && k < richiesti.count; ++k) {
        if (!richiesti[k]) continue;
        disegno(3, "Altezze rispetto al piano campagna", k);
        disegno(5, "Velocità", k);
        disegno(2, "Energia cinetica", k);
        if (k <= 2) disegno(4, "Energia totale", k);
    }
}

// The header is shared by the 2D and 3D barrier tables. It has eight '#'-separated titles,
// matching the eight columns those Tabella objects are built with.
const char* const kIntestazioneBarriere = "n°#Vd#E{\\sub Sd}#Eb#FS#Hd#H#FS{\\sub H}";

} // namespace

// ---------------------------------------------------------------------------------------------
// Trajectories

void RelazioneVORNASLIP::RisultatiTraiettorie()
{
    // The whole chapter, including its title and the trajectory drawings, is skipped when the
    // option is off.
    if (!opzrel.RisultatiTraiettorie) return;
    const std::string didascalia = Inglese ? "--" : "Traiettorie";
    const std::string u = UL();
    Titolo("Risultati traiettorie", 1, 1);
    // A nonzero IsAnalisiPiana selects the 2D path for the maxima, for each trajectory's table and
    // for its drawing.
    const bool piana = Des.IsAnalisiPiana() != 0;
    // The largest velocity and bounce height met: the maxima along the 2D profile (the
    // sections' own scale maxima include the design values), or over the elements in 3D.
    const auto massimo = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    const double vmax = piana ? massimo(RisCM.RisSez.Vmax) : RisCM.MaxMax[0];
    const double hmax = piana ? massimo(RisCM.RisSez.Hmax) : RisCM.MaxMax[1];
    (void)BEGIN_TABULAZIONI("CR", {60, 80});
    // The double tab leaves the unit column empty, because a count has no unit.
    Scrivi("\\par N° traiettorie analizzate\\tab\\tab %d", RisCM.NTraiettorieCalcolate());
    Scrivi("\\par Distanza minima di arresto\\tab %s\\tab %s", u.c_str(), L(RisCM.DistMin).c_str());
    Scrivi("\\par Distanza massima di arresto\\tab %s\\tab %s", u.c_str(), L(RisCM.DistMax).c_str());
    // Velocity is printed with %.2f in m/s and is not passed through L, which only handles the
    // length unit.
    Scrivi("\\par Velocità massima\\tab [m/s]\\tab %.2f", vmax);
    Scrivi("\\par Altezza massima sul pendio\\tab %s\\tab %s", u.c_str(), L(hmax).c_str());
    END_TABULAZIONI();
    Legenda(*this, {"\\par {\\i N°}\\tab Identificativo curva",
                    FormatC("\\par {\\i Pi, Pf}\\tab Punto iniziale e finale, espressi in %s", u.c_str()),
                    "\\par {\\i Vi, Vf}\\tab Velocità iniziale e finale, espresse in [m/s]",
                    "\\par {\\i ti, tf}\\tab Tempo iniziale e finale espresso in [s]"});
    // One flag per stored trajectory; a longer list is not read past the trajectories.
    const int n = std::min(opzrel.Disegni.count, RisCM.NTraiettorie());
    for (int i = 0; i < n; ++i) {
        // Only trajectories whose flag is nonzero get their own section; the others are counted in
        // the summary but not listed.
        if (!opzrel.Disegni[i]) continue;
        if (piana)
            RisTraiettoria2D(i);
        else
            RisTraiettoria3D(i);
    }
    // Type 0 places one drawing of every trajectory (index -1) after all the sections. Type 1
    // instead places a drawing per trajectory inside RisTraiettoria2D/3D, so the two kinds never
    // both appear.
    if (opzrel.StampaDisegni && opzrel.DisegnoTraiettorie && opzrel.TipoDisegnoTraiettorie == 0)
        ImpostaDisegno(1, didascalia, -1, 0, 3);
}

// The caller keeps i below NTraiettorie(). The method prints a summary of duration, length,
// distance Xmax and arc count, then one table row per parabola of the trajectory.
void RelazioneVORNASLIP::RisTraiettoria2D(int i)
{
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    const std::string u = UL();
    Scrivi("\\par {\\ul Traiettoria n° %d}\\par ", i + 1);
    (void)BEGIN_TABULAZIONI("CR", {60, 80});
    Scrivi("\\par Durata\\tab [s]\\tab %.2f", t.Tempo);
    Scrivi("\\par Lunghezza totale\\tab %s\\tab %s", u.c_str(), L(t.Length()).c_str());
    Scrivi("\\par Distanza percorsa\\tab %s\\tab %s", u.c_str(), L(t.Xmax).c_str());
    // The double tab leaves the unit column empty for the arc count.
    Scrivi("\\par Numero curve\\tab\\tab %d", t.N2D());
    END_TABULAZIONI();
    {
        // There is one unit entry per column: blank for n°, the length unit for the two point
        // columns, then m/s and s.
        const std::string unita = FormatC(" #%s#%s#[m/s]#[m/s]#[s]#[s]", u.c_str(), u.c_str());
        // The braces end this table object before the per-trajectory drawing below is set up.
        Tabella tab(out, 7, "CCCCCCC", "CRRRRRR", {10, 30, 30, 30, 30, 15, 15}, "n°#Pi#Pf#Vi#Vf#ti#tf", &unita);
        for (int k = 0; k < t.N2D(); ++k) {
            const cParabola& p = t.Parabole[static_cast<size_t>(k)];
            // Each point is printed as "x; y" in one cell, and each velocity as its two
            // components. This lets seven columns hold a whole 2D parabola: start and end points,
            // start and end velocities, and start and end times.
            tab.Riga(FormatC("%d#%s; %s#%s; %s#%.2f; %.2f#%.2f; %.2f#%.2f#%.2f", k + 1, L(p.P0.x).c_str(),
                             L(p.P0.y).c_str(), L(p.P1.x).c_str(), L(p.P1.y).c_str(), p.V0.x, p.V0.y, p.V1.x, p.V1.y,
                             p.t0, p.t1));
        }
    }
    if (opzrel.StampaDisegni && opzrel.DisegnoTraiettorie && opzrel.TipoDisegnoTraiettorie == 1)
        ImpostaDisegno(1, "", i, 0, 3);
}

// Same layout as RisTraiettoria2D, but it reads Parabole3D and N3D and prints three components per
// point and velocity. It widens the point columns to 40 and moves the tab stops to 50 and 70.
void RelazioneVORNASLIP::RisTraiettoria3D(int i)
{
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    const std::string u = UL();
    Scrivi("\\par {\\ul Traiettoria n° %d}\\par ", i + 1);
    (void)BEGIN_TABULAZIONI("CR", {50, 70});
    Scrivi("\\par Durata\\tab [s]\\tab %.2f", t.Tempo);
    Scrivi("\\par Lunghezza totale\\tab %s\\tab %s", u.c_str(), L(t.Length()).c_str());
    Scrivi("\\par Distanza percorsa\\tab %s\\tab %s", u.c_str(), L(t.Xmax).c_str());
    // The tab and space before the second tab leave the unit column blank for the arc count.
    Scrivi("\\par Numero curve\\tab \\tab %d", t.N3D());
    END_TABULAZIONI();
    {
        const std::string unita = FormatC(" #%s#%s#[m/s]#[m/s]#[s]#[s]", u.c_str(), u.c_str());
        Tabella tab(out, 7, "CCCCCCC", "CRRRRRR", {10, 40, 40, 28, 28, 12, 12}, "n°#Pi#Pf#Vi#Vf#ti#tf", &unita);
        for (int k = 0; k < t.N3D(); ++k) {
            const cParabola3D& p = t.Parabole3D[static_cast<size_t>(k)];
            tab.Riga(FormatC("%d#%s; %s; %s#%s; %s; %s#%.2f; %.2f; %.2f#%.2f; %.2f; %.2f#%.2f#%.2f", k + 1,
                             L(p.P0.x).c_str(), L(p.P0.y).c_str(), L(p.P0.z).c_str(), L(p.P1.x).c_str(),
                             L(p.P1.y).c_str(), L(p.P1.z).c_str(), p.V0.x, p.V0.y, p.V0.z, p.V1.x, p.V1.y, p.V1.z,
                             p.t0, p.t1));
        }
    }
    if (opzrel.StampaDisegni && opzrel.DisegnoTraiettorie && opzrel.TipoDisegnoTraiettorie == 1)
        ImpostaDisegno(1, "", i, 0, 3);
}

// ---------------------------------------------------------------------------------------------
// 2D sections and barriers

void RelazioneVORNASLIP::RisultatiSezioni2D()
{
    const cRisSezione& s = RisCM.RisSez;
    // Rows only for abscissas every array holds.
    const size_t n = std::min({static_cast<size_t>(std::max(s.N, 0)), s.X.size(), s.Nm.size(), s.Hmax.size(),
                               s.Vmax.size(), s.Ecmax.size(), s.Etmax.size(), s.HdMEL.size(), s.VdMEL.size(),
                               s.EcdMEL.size(), s.HdSEL.size(), s.VdSEL.size(), s.EcdSEL.size()});
    // The check comes before the title, so a disabled option or no usable rows prints nothing at
    // all. For example, N=12 with HdSEL holding 10 values gives 10 rows, and a negative N is
    // clamped to 0, which skips the chapter.
    if (!opzrel.RisultatiSezioni || n == 0) return;
    const std::string u = UL();
    Titolo("Sezioni", 1, 1);
    Legenda(*this, {"\\par {\\i N°}\\tab Indice sezione",
                    FormatC("\\par {\\i X}\\tab Ascissa sezione espressa in %s", u.c_str()),
                    "\\par {\\i N{\\sub massi}}\\tab Numero massi nella sezione",
                    FormatC("\\par {\\i H{\\sub max}, H{\\sub d}}\\tab Altezza massima e di progetto di rimbalzo nella sezione espressa in %s", u.c_str()),
                    "\\par {\\i V{\\sub max}, V{\\sub d}}\\tab Velocità massima e di progetto nella sezione espressa in [m/s]",
                    "\\par {\\i Ec{\\sub max}, E{\\sub Sd}}\\tab Energia cinetica massima e di progetto nella sezione espressa in [kJ]",
                    "\\par {\\i Et{\\sub max}}\\tab Energia totale massima  nella sezione espressa in [kJ]"});
    // The unit row is blank for n° and the boulder count, and uses the length unit for X, Hmax and
    // the design height.
    const std::string unita = FormatC(" #%s# #%s#[m/s]#[kJ]#[kJ]#%s#[m/s]#[kJ]", u.c_str(), u.c_str(), u.c_str());
    // The MEL table is printed first (livello 1), then the SEL table. Both are printed here
    // regardless of OpzAna.VerificaSEL, unlike the barrier tables.
    for (int livello = 1; livello >= 0; --livello) {
        Titolo(livello ? "Verifiche MEL" : "Verifiche SEL", 2, 1);
        // Only the three design columns change between levels; X, count and the maxima are
        // identical in both tables.
        const std::vector<double>& hd = livello ? s.HdMEL : s.HdSEL;
        const std::vector<double>& vd = livello ? s.VdMEL : s.VdSEL;
        const std::vector<double>& ecd = livello ? s.EcdMEL : s.EcdSEL;
        Tabella tab(out, 10, "CCCCCCCCCC", "CRRRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                    "n°#X#N{\\sub massi}#H{\\sub max}#V{\\sub max}#Ec{\\sub max}#Et{\\sub max}#H{\\sub d}#V{\\sub d}#Ec{\\sub d}",
                    &unita);
        // Nm is cast to int so that it matches %d.
        for (size_t i = 0; i < n; ++i)
            tab.Riga(FormatC("%d#%s#%d#%s#%.2f#%.2f#%.2f#%s#%.2f#%.2f", static_cast<int>(i) + 1, L(s.X[i]).c_str(),
                             static_cast<int>(s.Nm[i]), L(s.Hmax[i]).c_str(), s.Vmax[i], s.Ecmax[i], s.Etmax[i],
                             L(hd[i]).c_str(), vd[i], ecd[i]));
    }
    // Every map is requested with statistic 3. The four quantity maps pass -1 as the map argument
    // and the boulder-count map passes 0.
    if (opzrel.StampaDisegni) {
        const auto d = [this](int vista, const char* didascalia, int mappa) {
            ImpostaDisegno(vista, Inglese ? "--" : didascalia, -1, mappa, 3);
        };
        d(3, "Altezze rispetto al piano campagna", -1);
        d(5, "Velocità", -1);
        d(2, "Energia cinetica", -1);
        d(4, "Energia totale", -1);
        d(7, "Numero massi", 0);
    }
}

void RelazioneVORNASLIP::RisultatiBarriere2D()
{
    // A profile without barriers gets no chapter, whatever the report options say.
    if (Profilo.NBarriere() == 0) return;
    const std::string u = UL();
    Titolo("Risultati barriere", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo barriera",
                    FormatC("\\par {\\i X}\\tab Ascissa posizione barriera, espressa in %s", u.c_str()),
                    "\\par {\\i E{\\sub sd}}\\tab Energia cinetica d'impatto, espressa in [kJ]",
                    "\\par {\\i Eb{\\sub MEL}, Eb{\\sub SEL}}\\tab Resistenza MEL e SEL della barriera, espressa in [kJ]",
                    "\\par {\\i FS{\\sub MEL}, FS{\\sub SEL}}\\tab Fattore di sicurezza MEL e SEL (rapporto tra resistenza e energia cinetica di impatto Eb/E{\\sub Sd})",
                    FormatC("\\par {\\i H{\\sub d}}\\tab Altezza di progetto di intercettazione della barriera, espressa in %s", u.c_str()),
                    FormatC("\\par {\\i H}\\tab Altezza della barriera, espressa in %s", u.c_str()),
                    "\\par {\\i FS{\\sub H}}\\tab Fattore di sicurezza sull'altezza (rapporto tra H/H{\\sub d})"});
    // The unit row is blank for n° and both safety-factor columns, and uses the length unit for
    // the design height and barrier height.
    const std::string unita = FormatC(" #[m/s]#[kJ]#[kJ]# #%s#%s# ", u.c_str(), u.c_str());
    // Barriers with results: the results list may be shorter than the profile's.
    const int n = std::min(Profilo.NBarriere(), RisBarriere.count);
    for (int livello = 1; livello >= 0; --livello) {
        // The SEL table is printed only when SEL checks are on. Since livello 0 is the last pass,
        // break ends the loop.
        if (livello == 0 && !OpzAna.VerificaSEL) break;
        Titolo(livello ? "Verifiche MEL" : "Verifiche SEL", 2, 1);
        Tabella tab(out, 8, "CCCCCCCC", "CRRRRRRR", {10, 15, 15, 15, 15, 15, 15, 15}, kIntestazioneBarriere, &unita);
        for (int i = 0; i < n; ++i) {
            const cBarriera& b = Profilo.Barriere[static_cast<size_t>(i)];
            const cRisTrattoBarriera& r = RisBarriere[i].Tratto;
            // Resistance comes from the profile barrier and the factors from its result tract. The
            // resistance factor uses eb and the height factor uses the barrier's height, each at
            // the current level.
            const double eb = b.GetResistenza(livello);
            const double fs = r.GetFSResistenza(livello, eb);
            const double fsh = r.GetFSAltezza(livello, b.Altezza);
            // The marker and its factor share one RTF group, so the failed-check prefix covers
            // only that number. For example, a factor of 0.8 is printed with the prefix and 1.000
            // without it.
            tab.Riga(FormatC("%d#%.2f#%.2f#%.2f#{%s %.3f}#%s#%s#{%s %.3f}", i + 1, livello ? r.VdMEL : r.VdSEL,
                             r.GetEnergiaCinetica(livello), eb, Marcatore(fs).c_str(), fs,
                             L(r.GetAltezzaTotale(livello)).c_str(), L(b.Altezza).c_str(), Marcatore(fsh).c_str(), fsh));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Elements and sampling sections (3D)

void RelazioneVORNASLIP::RisultatiElementi()
{
    // The chapter is skipped entirely when element results are off.
    if (!opzrel.RisultatiElementi) return;
    const std::string u = UL();
    Titolo("Risultati elementi", 1, 1);
    Legenda(*this, {"\\par {\\i Elemento}\\tab Indice elemento",
                    FormatC("\\par {\\i Xg}\\tab Ascissa baricentro elemento espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Yg}\\tab Ordinata baricentro elemento espressa in %s", u.c_str()),
                    "\\par {\\i N{\\sub massi}}\\tab Numero massi che attraversano l'elemento",
                    "\\par {\\i V}\\tab Velocità espressa in [m/s]",
                    FormatC("\\par {\\i H}\\tab Altezza di rimbalzo espressa in %s", u.c_str()),
                    "\\par {\\i Ec}\\tab Energia cinetica espressa in [kJ]",
                    "\\par {\\i Et}\\tab Energia totale espressa in [kJ]"});
    // One flag per statistic, indexed 0 maximum to 4 SEL as read by Statistiche and
    // MappeStatistiche. The same list drives both the table rows and the maps.
    const Lista<int> richiesti = opzrel.ValoreRichiesto();
    {
        // The unit row is blank for n°, the boulder count and the label column; the length unit
        // covers Xg, Yg and H.
        const std::string unita = FormatC(" #%s#%s# #%s#[m/s]#[kJ]#[kJ]# ", u.c_str(), u.c_str(), u.c_str());
        Tabella tab(out, 9, "CCCCCCCCC", "CRRRRRRRL", {16, 15, 15, 10, 15, 15, 15, 15},
                    "n°#Xg#Yg#N{\\sub massi}#H#V#Ec#Et#Valore", &unita);
        // Elements with a results record.
        const int n = std::min(Profilo3D.NElementi(), static_cast<int>(RisCM.RisEle.size()));
        for (int e = 0; e < n; ++e) {
            const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
            // With RigheAttive 1, elements that no boulder crossed (NMassi ≤ 0) are left out. Any
            // other value lists every element that has results.
            if (opzrel.RigheAttive == 1 && r.NMassi <= 0) continue;
            // Xg and Yg are the element's centroid as returned by pG.
            const cPointR g = Profilo3D.Elementi[e].pG();
            // The stacked cells let one element row show several statistics, one per line, each
            // named in the Valore column.
            const CelleStatistiche c = Statistiche(r, richiesti);
            tab.Riga(FormatC("%d#%s#%s#%d#%s#%s#%s#%s#%s", e + 1, L(g.x).c_str(), L(g.y).c_str(), r.NMassi, c.h.c_str(),
                             c.v.c_str(), c.ec.c_str(), c.et.c_str(), c.valore.c_str()));
        }
    }
    // The maps go through ImpostaDisegno with map kind 0, while the sampling chapter uses 1. Flow
    // and boulder count are added with statistic 3 after the requested statistic maps.
    if (opzrel.StampaDisegni && opzrel.DisegnoElementi) {
        const auto d = [this](int vista, const char* didascalia, int statistica) {
            ImpostaDisegno(vista, Inglese ? "--" : didascalia, -1, 0, statistica);
        };
        MappeStatistiche(richiesti, d);
        d(6, "Flusso", 3);
        d(7, "Numero massi", 3);
    }
}

void RelazioneVORNASLIP::RisultatiSezioniCampionatura()
{
    // This shares the RisultatiSezioni option with the 2D section chapter, and needs at least one
    // sampling section.
    if (!opzrel.RisultatiSezioni || SezCamp.NPoint() == 0) return;
    const std::string u = UL();
    Titolo("Risultati sezioni di campionatura", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Indice tratto sezione di campionatura",
                    FormatC("\\par {\\i Pi, Pf}\\tab Punto iniziale e finale del tratto, espresse in %s", u.c_str()),
                    FormatC("\\par {\\i H}\\tab Altezza misurata nel tratto di campionatura, espressa in %s", u.c_str()),
                    "\\par {\\i V}\\tab Velocità misurata nel tratto di campionatura, espressa in [m/s]",
                    "\\par {\\i Ec}\\tab Energia cinetica misurata nel tratto di campionatura, espressa in [kJ]",
                    "\\par {\\i Et}\\tab Energia totale misurata nel tratto di campionatura, espressa in [kJ]"});
    const Lista<int> richiesti = opzrel.ValoreRichiesto();
    // Each section gets a numbered heading followed by its own table.
    for (int i = 0; i < SezCamp.NPoint(); ++i) {
        Scrivi("\\par Sezione n° %d\\par ", i + 1);
        ScriviSezioneCampionatura(i, richiesti);
    }
    // Same maps as the element chapter but with map kind 1, and only flow is added, with no
    // boulder-count map.
    if (opzrel.StampaDisegni && opzrel.DisegnoSezioni) {
        const auto d = [this](int vista, const char* didascalia, int statistica) {
            ImpostaDisegno(vista, Inglese ? "--" : didascalia, -1, 1, statistica);
        };
        MappeStatistiche(richiesti, d);
        d(6, "Flusso", 3);
    }
}

void RelazioneVORNASLIP::ScriviSezioneCampionatura(int i, Lista<int> richiesti)
{
    const cSezCampionatura& s = SezCamp.Sezioni[static_cast<size_t>(i)];
    const std::string u = UL();
    // Every tract's count is shown against this total. For example, "37/200" means 37 boulders
    // crossed out of 200 computed trajectories.
    const int calcolate = RisCM.NTraiettorieCalcolate();
    const std::string unita = FormatC(" #%s#%s# #%s#[m/s]#[kJ]#[kJ]# ", u.c_str(), u.c_str(), u.c_str());
    Tabella tab(out, 9, "CCCCCCCCC", "CRRRRRRRL", {10, 25, 25, 20, 15, 15, 15, 15, 10},
                "n°#Pi#Pf#n° massi#H#V#Ec#Et#Valore", &unita);
    // Tract j has record j and the whole section the record after the last tract; a section
    // without its records gets no rows.
    const int tratti = s.Linea.NPoint() - 1;
    // For example, a line of 4 points has 3 tracts and needs at least 4 records: records 0–2 for
    // the tracts and record 3 for the total. The return happens after the table object has been
    // made.
    if (tratti < 1 || static_cast<int>(s.Valori.size()) < tratti + 1) return;
    for (int j = 0; j < tratti; ++j) {
        const cValSezCamp& r = s.Valori[static_cast<size_t>(j)];
        const CelleStatistiche c = Statistiche(r, richiesti);
        // Tract j runs between consecutive points j and j+1 of the section line.
        const cPointR a = s.Linea[j], b = s.Linea[j + 1];
        tab.Riga(FormatC("%d#%s; %s#%s; %s#%d/%d#%s#%s#%s#%s#%s", j + 1, L(a.x).c_str(), L(a.y).c_str(), L(b.x).c_str(),
                         L(b.y).c_str(), r.Nm, calcolate, c.h.c_str(), c.v.c_str(), c.ec.c_str(), c.et.c_str(),
                         c.valore.c_str()));
    }
    // Record tratti is the whole-section record, placed after the last tract.
    const cValSezCamp& tot = s.Valori[static_cast<size_t>(tratti)];
    const CelleStatistiche c = Statistiche(tot, richiesti);
    (void)tab.t.SetCols(7, "CCCCCCC", "LRRRRRL");
    (void)tab.t.SetDimCols({60, 20, 15, 15, 15, 15, 10});
    // The whole total row sits in one bold group.
    tab.Riga(FormatC("{\\b Totale#%d/%d#%s#%s#%s#%s#%s}", tot.Nm, calcolate, c.h.c_str(), c.v.c_str(), c.ec.c_str(),
                     c.et.c_str(), c.valore.c_str()));
}

// ---------------------------------------------------------------------------------------------
// 3D barriers

void RelazioneVORNASLIP::RisultatiBarriere3D()
{
    const Lista<cBarriera3D>& barriere = Profilo3D.Barriere;
    if (barriere.count == 0) return;
    const std::string u = UL();
    Titolo("Risultati barriere", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo barriera",
                    "\\par {\\i V{\\sub d}}\\tab velocità di impatto, espressa in [m/s]",
                    "\\par {\\i E{\\sub sd}}\\tab Energia cinetica d'impatto, espressa in [kJ]",
                    "\\par {\\i Eb}\\tab Resistenza della barriera, espressa in [kJ]",
                    "\\par {\\i FS}\\tab Fattore di sicurezza (rapporto tra resistenza e energia cinetica di impatto Eb/E{\\sub Sd})",
                    FormatC("\\par {\\i H{\\sub d}}\\tab Altezza di intercettazione di progetto della barriera, espressa in %s", u.c_str()),
                    FormatC("\\par {\\i H}\\tab Altezza della barriera, espressa in %s", u.c_str()),
                    "\\par {\\i FS{\\sub H}}\\tab Fattore di sicurezza sull'altezza (rapporto tra H/H{\\sub tot})"});
    // The unit row is the same as in the 2D barrier table: blank for n° and the factors, and the
    // length unit for the design height and barrier height.
    const std::string unita = FormatC(" #[m/s]#[kJ]#[kJ]# #%s#%s# ", u.c_str(), u.c_str());
    // Each call makes a fresh table owned by a unique_ptr. The table object ends when the pointer
    // leaves the block it was created in.
    const auto tabella = [&]() {
        return std::make_unique<Tabella>(out, 8, "CCCCCCCC", "CRRRRRRR", std::initializer_list<int>{10, 15, 15, 15, 15, 15, 15, 15},
                                         kIntestazioneBarriere, &unita);
    };
    // A span has a row when both the barrier and its results hold it.
    const auto spanValido = [&](int b, int s) {
        // The span must lie within both span lists, and the barrier must have a results entry. An
        // index of -1, left by a barrier without spans, fails the s >= 0 test.
        return b < RisBarriere3D.count && s >= 0 && s < RisBarriere3D[b].Tratti.count && s < barriere[b].NTratti();
    };
    // r is the span that governs resistance and h the span that governs height; they can differ.
    // Velocity, energy, resistance and FS come from span r, while the design height, barrier
    // height and FS_H come from span h.
    const auto riga = [&](Tabella& tab, int numero, int b, int livello, int r, int h) {
        if (!spanValido(b, r) || !spanValido(b, h)) {
            // No governing span: the barrier has no span with results.
            tab.Riga(FormatC("%d#--#--#--#--#--#--#--", numero));
            return;
        }
        const cBarriera3D& br = barriere[b];
        const cRisTrattoBarriera& tr = RisBarriere3D[b].Tratti[r];
        const cRisTrattoBarriera& th = RisBarriere3D[b].Tratti[h];
        const double eb = br.GetResistenzaTratto(livello, r);
        const double altezza = br.Altezza[static_cast<size_t>(h)];
        const double fs = tr.GetFSResistenza(livello, eb);
        const double fsh = th.GetFSAltezza(livello, altezza);
        tab.Riga(FormatC("%d#%.2f#%.2f#%.2f#{%s %.3f}#%s#%s#{%s %.3f}", numero, livello ? tr.VdMEL : tr.VdSEL,
                         tr.GetEnergiaCinetica(livello), eb, Marcatore(fs).c_str(), fs,
                         L(th.GetAltezzaTotale(livello)).c_str(), L(altezza).c_str(), Marcatore(fsh).c_str(), fsh));
    };
    // MEL comes first, then SEL only when SEL checks are on, as in the 2D chapter. Each level
    // prints a summary table followed by a detailed table per barrier.
    for (int livello = 1; livello >= 0; --livello) {
        if (livello == 0 && !OpzAna.VerificaSEL) break;
        Titolo(livello ? "Verifica MEL" : "Verifica SEL", 2, 1);
        {
            auto tab = tabella();
            for (int b = 0; b < barriere.count; ++b) {
                // The governing spans over the spans both lists hold.
                int r = -1, h = -1;
                // Starting at 1e10, the first span below it wins, and strict < keeps the earliest
                // span on ties. For example, factors 1.4, 0.9, 0.9 give r=1.
                double minR = 1e10, minH = 1e10;
                // A barrier without a results entry gets ns 0, so r and h stay -1 and its row is
                // all dashes.
                const int ns = b < RisBarriere3D.count ? std::min(RisBarriere3D[b].Tratti.count, barriere[b].NTratti()) : 0;
                for (int s = 0; s < ns; ++s) {
                    const cRisTrattoBarriera& t = RisBarriere3D[b].Tratti[s];
                    const double fs = t.GetFSResistenza(livello, barriere[b].GetResistenzaTratto(livello, s));
                    const double fsh = t.GetFSAltezza(livello, barriere[b].Altezza[static_cast<size_t>(s)]);
                    if (fs < minR) { minR = fs; r = s; }
                    if (fsh < minH) { minH = fsh; h = s; }
                }
                riga(*tab, b + 1, b, livello, r, h);
            }
        }
        Titolo("Dettagli risultati barriere", 2, 1);
        for (int b = 0; b < barriere.count; ++b) {
            // The barrier's name goes through TestoRtf before it is embedded in the heading.
            Titolo(FormatC("Barriera n° %d - %s", b + 1, TestoRtf(barriere[b].Nome).c_str()), 3, 1);
            {
                auto tab = tabella();
                const int ns = b < RisBarriere3D.count ? std::min(RisBarriere3D[b].Tratti.count, barriere[b].NTratti()) : 0;
                // Passing the same span as r and h makes each row show that span's own checks
                // instead of the governing ones.
                for (int s = 0; s < ns; ++s) riga(*tab, s + 1, b, livello, s, s);
            }
            // An empty paragraph separates one barrier's detailed table from the next heading.
            Scrivi("\\par ");
        }
    }
}
