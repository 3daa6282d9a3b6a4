#include "simulation/U_CampionaturaSezioni.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Segmento.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_Parallelo.h"
#include "simulation/U_SezCampionatura.h"
#include "simulation/U_Traiettoria.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace {

// How far from a side of a line a crossing with it or a point it holds can lie (its abscissa is
// compared at 1/1000): sides are entered into every cell within this of them.
constexpr double MARGINE_LATO = 0.01;
// How far from a plan chord a point it holds can lie (cSegmento containment at 1e-6).
constexpr double MARGINE_ARCO = 1e-5;

// Lists n items by boxes (the cells of a grid, the stripes of a path): voci holds, box after
// box, the items that reach into it in increasing order, those of box k from inizio[k] to
// inizio[k + 1]. raggiunte(i, f) calls f(k) for every box k that item i reaches into.
template <class Caselle>
void ElencaPerCaselle(size_t caselle, size_t n, Caselle raggiunte, std::vector<uint32_t>& inizio,
                      std::vector<uint32_t>& voci)
{
    // Counted, then filled.
    inizio.assign(caselle + 1, 0);
    for (size_t i = 0; i < n; i++)
        raggiunte(i, [&](size_t k) { inizio[k + 1]++; });
    for (size_t k = 1; k < inizio.size(); k++)
        inizio[k] += inizio[k - 1];
    voci.resize(inizio.back());
    std::vector<uint32_t> posto(inizio.begin(), inizio.end() - 1);
    for (size_t i = 0; i < n; i++)
        raggiunte(i, [&](size_t k) { voci[posto[k]++] = static_cast<uint32_t>(i); });
}

// The sides of the sections' lines in a grid of square cells; each side is listed in every
// cell that comes within MARGINE_LATO of its box.
class GrigliaLati {
public:
    struct Lato {
        cPointR a, b;
        double x0, y0, x1, y1; // its box
        int32_t sezione, indice;
    };

    explicit GrigliaLati(const std::vector<cSezCampionatura>& sezioni, const std::vector<char>& valide)
    {
        double lunghezze = 0.0;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (size_t s = 0; s < sezioni.size(); s++) {
            if (!valide[s])
                continue;
            const cPolilinea& l = sezioni[s].Linea;
            for (int i = 0; i + 1 < l.NPoint(); i++) {
                const cPointR a = l[i], b = l[i + 1];
                Lato t{a, b, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                       static_cast<int32_t>(s), i};
                lati_.push_back(t);
                lunghezze += (b - a).Norm();
                x0 = std::min(x0, t.x0), y0 = std::min(y0, t.y0), x1 = std::max(x1, t.x1), y1 = std::max(y1, t.y1);
            }
        }
        if (lati_.empty())
            return;
        // About one side to a cell, the cells no smaller than the sides.
        const double n = static_cast<double>(lati_.size());
        const double w = x1 - x0 + 2.0 * MARGINE_LATO, h = y1 - y0 + 2.0 * MARGINE_LATO;
        lato_ = std::max({lunghezze / n, std::sqrt(w * h / n), 1e-3});
        lato_ = std::max(lato_, std::sqrt(w * h / 4e6));
        ox_ = x0 - MARGINE_LATO;
        oy_ = y0 - MARGINE_LATO;
        nx_ = static_cast<int>(w / lato_) + 1;
        ny_ = static_cast<int>(h / lato_) + 1;
        ElencaPerCaselle(static_cast<size_t>(nx_) * static_cast<size_t>(ny_), lati_.size(),
                         [this](size_t v, auto f) {
                             const Lato& t = lati_[v];
                             const int cx0 = Cx(t.x0 - MARGINE_LATO), cx1 = Cx(t.x1 + MARGINE_LATO);
                             const int cy0 = Cy(t.y0 - MARGINE_LATO), cy1 = Cy(t.y1 + MARGINE_LATO);
                             for (int cy = cy0; cy <= cy1; cy++)
                                 for (int cx = cx0; cx <= cx1; cx++)
                                     f(Cella(cx, cy));
                         },
                         inizio_, voci_);
    }

    size_t NLati() const { return lati_.size(); }
    const Lato& operator[](size_t v) const { return lati_[v]; }

    // visita(v) for the sides listed in the cells that the segment cd, widened by m, passes
    // through (a side may come more than once).
    template <class F>
    void Segmento(cPointR c, cPointR d, double m, F visita) const
    {
        if (lati_.empty())
            return;
        const double xa = std::min(c.x, d.x), xb = std::max(c.x, d.x);
        const double ya = std::min(c.y, d.y), yb = std::max(c.y, d.y);
        const int cx0 = Cx(xa - m), cx1 = Cx(xb + m);
        // A little more than m around the piece of cd over each column, for the rounding of its
        // heights there.
        const double mm = m + 1e-9 * (1.0 + std::fabs(xa) + std::fabs(xb) + std::fabs(ya) + std::fabs(yb));
        const double dx = d.x - c.x;
        for (int cx = cx0; cx <= cx1; cx++) {
            double y0 = ya, y1 = yb;
            if (dx != 0.0 && cx0 != cx1) {
                // The part of cd whose x lies within m of the column.
                const double a = std::max(xa, ox_ + cx * lato_ - mm), b = std::min(xb, ox_ + (cx + 1) * lato_ + mm);
                if (a > b)
                    continue;
                const double pa = c.y + (a - c.x) * (d.y - c.y) / dx, pb = c.y + (b - c.x) * (d.y - c.y) / dx;
                y0 = std::max(ya, std::min(pa, pb));
                y1 = std::min(yb, std::max(pa, pb));
            }
            const int cy0 = Cy(y0 - mm), cy1 = Cy(y1 + mm);
            for (int cy = cy0; cy <= cy1; cy++) {
                const size_t k = Cella(cx, cy);
                for (uint32_t i = inizio_[k]; i < inizio_[k + 1]; i++)
                    visita(voci_[i]);
            }
        }
    }

    // visita(v) for the sides listed in the cell of p: every side within MARGINE_LATO of p.
    template <class F>
    void Punto(cPointR p, F visita) const
    {
        if (lati_.empty())
            return;
        const size_t k = Cella(Cx(p.x), Cy(p.y));
        for (uint32_t i = inizio_[k]; i < inizio_[k + 1]; i++)
            visita(voci_[i]);
    }

private:
    int Cx(double x) const { return Indice((x - ox_) / lato_, nx_); }
    int Cy(double y) const { return Indice((y - oy_) / lato_, ny_); }
    // The cell of n holding coordinate q (in cells from the grid's origin): floor(q) within
    // 0 .. n - 1.
    static int Indice(double q, int n)
    {
        if (!(q >= 0.0))
            return 0;
        return q < static_cast<double>(n) ? static_cast<int>(q) : n - 1;
    }
    size_t Cella(int cx, int cy) const { return static_cast<size_t>(cy) * static_cast<size_t>(nx_) + static_cast<size_t>(cx); }

    std::vector<Lato> lati_;
    double ox_ = 0.0, oy_ = 0.0, lato_ = 1.0;
    int nx_ = 1, ny_ = 1;
    std::vector<uint32_t> inizio_; // per cell, the start of its sides in voci_
    std::vector<uint32_t> voci_;
};

// What a trajectory leaves on a section: its first crossing x0 on side k of the line, and the
// elevation z and speed v there of the block of mass massa; or a crossing on no side of the line
// (k -1). The ground under x0 is looked up when the section counts it, among its own tracts.
struct Campione {
    int32_t sezione = 0;
    int32_t k = -1;
    cPointR x0;
    double z = 0.0, v = 0.0, massa = 0.0;
};

// The samples one section counts, in counting order (tract, speed, height), in pieces of fixed
// size, until the tracts' lists are made at their final length: no list grows sample by sample,
// and the pieces, given back as each section's lists are made, hold less than the lists' spare
// room did. The piece being filled is held here, not in the list of pieces (which sits in memory
// next to other sections' data written by other threads).
class Contati {
public:
    void Aggiungi(int32_t k, double v, double h)
    {
        if (corrente_ == nullptr || n_ == PEZZO) {
            pezzi_.push_back(std::make_unique_for_overwrite<Pezzo>());
            corrente_ = pezzi_.back().get();
            n_ = 0;
        }
        corrente_->k[n_] = k;
        corrente_->v[n_] = v;
        corrente_->h[n_] = h;
        n_++;
    }
    // f(k, v, h) for every sample in order.
    template <class F>
    void PerOgni(F f) const
    {
        for (size_t p = 0; p < pezzi_.size(); p++) {
            const Pezzo& pz = *pezzi_[p];
            const size_t n = p + 1 == pezzi_.size() ? n_ : PEZZO;
            for (size_t i = 0; i < n; i++)
                f(pz.k[i], pz.v[i], pz.h[i]);
        }
    }
    void Libera()
    {
        std::vector<std::unique_ptr<Pezzo>>().swap(pezzi_);
        corrente_ = nullptr;
        n_ = 0;
    }

private:
    static constexpr size_t PEZZO = 1024;
    struct Pezzo {
        int32_t k[PEZZO];
        double v[PEZZO], h[PEZZO];
    };
    std::vector<std::unique_ptr<Pezzo>> pezzi_;
    Pezzo* corrente_ = nullptr;
    size_t n_ = 0;
};

// What a section carries from one group of blocks to the next, on a cache line of its own: the
// threads counting neighbouring sections write it for every sample.
struct alignas(64) Conteggio {
    double zmin = 1e10, zmax = -1e10; // the elevation range of the tracts met so far
    int senzaLato = 0;                // crossings on no side of the line
    Contati contati;
};

// What the computation of a block keeps from one trajectory to the next.
struct Lavoro {
    std::vector<uint32_t> visto;           // per side of the grid: the last segment that met it
    uint32_t serie = 0;
    std::vector<cSezCampionatura::Incrocio> incroci; // (crossings of one trajectory)
    std::vector<int32_t> sezioneIncrocio;  // the section of each crossing
    std::vector<size_t> ordine;            // the crossings by section
    std::vector<uint32_t> primoSezione;    // (where each section's crossings start in ordine)
    std::vector<cSezCampionatura::Incrocio> propri; // the crossings of one section
    std::vector<cParabola3D> archi;
    std::vector<double> scatole;           // per arc: its plan chord's box, widened
    std::vector<cPointR> piano;
    // The arcs by stripes of the trajectory's longer extent, each stripe listing in order the
    // arcs whose box reaches into it: the arcs whose box holds a point are among its stripe's.
    int asse = 0;                          // 0 stripes across x, 1 across y
    double s0 = 0.0, ds = 1.0;
    size_t strisce = 1;
    std::vector<uint32_t> inizioStriscia, archiStriscia;
    // The samples of a block as its trajectories leave them, and their order by section.
    std::vector<Campione> campioni;
    std::vector<uint32_t> perSezione;

    int Striscia(double v) const
    {
        const double k = (v - s0) / ds;
        if (!(k >= 0.0))
            return 0;
        return k < static_cast<double>(strisce) ? static_cast<int>(k) : static_cast<int>(strisce) - 1;
    }
    // Lists the arcs by stripes (after their boxes are made).
    void Strisce()
    {
        const size_t n = archi.size();
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (size_t a = 0; a < n; a++)
            for (int c = 0; c < 2; c++) {
                lo[c] = std::min(lo[c], scatole[4 * a + static_cast<size_t>(c)]);
                hi[c] = std::max(hi[c], scatole[4 * a + 2 + static_cast<size_t>(c)]);
            }
        asse = hi[1] - lo[1] > hi[0] - lo[0] ? 1 : 0;
        strisce = std::clamp<size_t>(n / 4, 1, 64);
        s0 = lo[asse];
        ds = std::max((hi[asse] - lo[asse]) / static_cast<double>(strisce), 1e-9);
        ElencaPerCaselle(strisce, n,
                         [this](size_t a, auto f) {
                             const int k0 = Striscia(scatole[4 * a + static_cast<size_t>(asse)]);
                             const int k1 = Striscia(scatole[4 * a + 2 + static_cast<size_t>(asse)]);
                             for (int k = k0; k <= k1; k++)
                                 f(static_cast<size_t>(k));
                         },
                         inizioStriscia, archiStriscia);
    }

    // A serial for visto that no side holds yet.
    uint32_t Serie()
    {
        if (++serie == 0) {
            std::fill(visto.begin(), visto.end(), 0u);
            serie = 1;
        }
        return serie;
    }
};

// The side of the section's line holding x0 as cPolilinea::GetLato finds it: the nearest of
// the sides whose foot of x0 falls on them, the first of equal ones. Only the sides within
// MARGINE_LATO of x0 can be nearer than that: when one of them is, the sides of x0's cell
// settle it.
int LatoDi(const GrigliaLati& griglia, const cPolilinea& linea, int sezione, cPointR x0)
{
    int best = -1;
    double dBest = 0.0;
    griglia.Punto(x0, [&](uint32_t v) {
        const GrigliaLati::Lato& t = griglia[v];
        if (t.sezione != sezione)
            return;
        const double d = DistanzaSulLato(t.a, t.b, x0);
        if (d >= 0.0 && (best < 0 || d < dBest || (d == dBest && t.indice < best))) {
            best = t.indice;
            dBest = d;
        }
    });
    if (best >= 0 && dBest < 0.5 * MARGINE_LATO)
        return best;
    return linea.GetLato(x0);
}

// The blocks trajectory tr leaves on the sections, appended to out.
void CampioniTraiettoria(const cTraiettoria& tr, const std::vector<cSezCampionatura>& sezioni,
                         const GrigliaLati& griglia, Lavoro& w, std::vector<Campione>& out)
{
    // The plan polyline (cTraiettoria::ToPolilinea) and the boxes of the arcs' chords.
    w.archi.clear();
    w.piano.clear();
    w.scatole.clear();
    for (const cParabola3D& a : tr.Parabole3D) {
        w.archi.push_back(a);
        w.piano.emplace_back(a.P0.x, a.P0.y);
        w.scatole.insert(w.scatole.end(), {std::min(a.P0.x, a.P1.x) - MARGINE_ARCO, std::min(a.P0.y, a.P1.y) - MARGINE_ARCO,
                                           std::max(a.P0.x, a.P1.x) + MARGINE_ARCO, std::max(a.P0.y, a.P1.y) + MARGINE_ARCO});
    }
    if (w.archi.empty())
        return;
    w.piano.emplace_back(w.archi.back().P1.x, w.archi.back().P1.y);

    // Every crossing of a side of the path with a side of a line.
    w.incroci.clear();
    w.sezioneIncrocio.clear();
    for (size_t j = 0; j + 1 < w.piano.size(); j++) {
        const cPointR c = w.piano[j], d = w.piano[j + 1];
        const double m = MARGINE_LATO + 1e-3 * c.NDP(d);
        const double xa = std::min(c.x, d.x) - m, xb = std::max(c.x, d.x) + m;
        const double ya = std::min(c.y, d.y) - m, yb = std::max(c.y, d.y) + m;
        const uint32_t serie = w.Serie();
        griglia.Segmento(c, d, m, [&](uint32_t v) {
            if (w.visto[v] == serie)
                return;
            w.visto[v] = serie;
            const GrigliaLati::Lato& t = griglia[v];
            if (t.x1 < xa || t.x0 > xb || t.y1 < ya || t.y0 > yb)
                return;
            cPointR x;
            if (IntersezioneSegmenti(t.a, t.b, c, d, &x) == 3) {
                w.incroci.push_back({t.indice, static_cast<int>(j), x});
                w.sezioneIncrocio.push_back(t.sezione);
            }
        });
    }
    if (w.incroci.empty())
        return;
    w.Strisce();

    // Section by section, in their order: the first crossing of the plain search, its side and
    // the values there.
    const size_t m = w.incroci.size();
    w.ordine.resize(m);
    if (sezioni.size() <= 8 * m) {
        // Counted by section (a path crosses the lines of one side of the centre and then of
        // the other, in opposite orders).
        w.primoSezione.assign(sezioni.size() + 1, 0u);
        for (size_t i = 0; i < m; i++)
            w.primoSezione[static_cast<size_t>(w.sezioneIncrocio[i]) + 1]++;
        for (size_t k = 1; k < w.primoSezione.size(); k++)
            w.primoSezione[k] += w.primoSezione[k - 1];
        for (size_t i = 0; i < m; i++)
            w.ordine[w.primoSezione[static_cast<size_t>(w.sezioneIncrocio[i])]++] = i;
    } else {
        for (size_t i = 0; i < m; i++)
            w.ordine[i] = i;
        std::sort(w.ordine.begin(), w.ordine.end(), [&w](size_t a, size_t b) {
            return w.sezioneIncrocio[a] < w.sezioneIncrocio[b] || (w.sezioneIncrocio[a] == w.sezioneIncrocio[b] && a < b);
        });
    }
    // The values of the first arc that answers for p (cTraiettoria::GetResult).
    auto valori = [&w](cPointR p, double& z, double& v) {
        const size_t k = static_cast<size_t>(w.Striscia(w.asse == 0 ? p.x : p.y));
        for (uint32_t i = w.inizioStriscia[k]; i < w.inizioStriscia[k + 1]; i++) {
            const size_t a = w.archiStriscia[i];
            const double* s = &w.scatole[4 * a];
            if (p.x < s[0] || p.y < s[1] || p.x > s[2] || p.y > s[3])
                continue;
            if (cTraiettoria::RispondeArco(w.archi[a], p))
                return cTraiettoria::PuntoArco(w.archi[a], p, z, v) != 0;
        }
        return false;
    };
    for (size_t i = 0; i < w.ordine.size();) {
        const int32_t s = w.sezioneIncrocio[w.ordine[i]];
        w.propri.clear();
        for (; i < w.ordine.size() && w.sezioneIncrocio[w.ordine[i]] == s; i++)
            w.propri.push_back(w.incroci[w.ordine[i]]);
        // One crossing (the usual case) is the first as it is.
        cPointR x0 = w.propri[0].x;
        if (w.propri.size() > 1) {
            const LPointR x = cSezCampionatura::OrdinaIncroci(w.propri);
            if (x.count == 0)
                continue;
            x0 = x[0];
        }
        Campione c;
        c.sezione = s;
        c.x0 = x0;
        c.k = LatoDi(griglia, sezioni[static_cast<size_t>(s)].Linea, s, x0);
        if (c.k < 0 || valori(x0, c.z, c.v)) {
            c.massa = tr.Massa;
            out.push_back(c);
        }
    }
}

// Keeps the diagnostics of a section's preparation.
class DiagnosticheSezione : public DiagnosticSink {
public:
    void Report(const std::string& text) override { destinazione->push_back(text); }
    std::vector<std::string>* destinazione = nullptr;
};

} // namespace

void CampionaSezioni(std::vector<cSezCampionatura>& sezioni, const std::vector<cTraiettoria>& traiettorie,
                     const cPoligono& area, const std::function<void(int, int)>& usa)
{
    const size_t n = sezioni.size();
    // Each section's tracts and zeroed records; what it reports on the way is kept for its turn.
    std::vector<std::vector<cSezCampionatura::Tratto>> tratti(n);
    std::vector<char> valide(n, 0);
    std::vector<std::vector<std::string>> diagnostiche(n);
    PerOgniInOrdine(
        static_cast<int>(n),
        [&](int i) {
            const size_t s = static_cast<size_t>(i);
            DiagnosticheSezione proprie;
            proprie.destinazione = &diagnostiche[s];
            DiagnosticSink* prima = SetThreadDiagnosticSink(&proprie);
            valide[s] = sezioni[s].IniziaValori(area, tratti[s]) ? 1 : 0;
            SetThreadDiagnosticSink(prima);
        },
        [](int) {});

    // The trajectories in groups of BLOCCHI_INSIEME blocks. In each group the samples of every
    // block are found over the threads and listed by section (in the order of the
    // trajectories); then each section counts its samples over the threads, block after block,
    // as one pass in the order of the trajectories would count them. The blocks' samples and
    // the threads' working memory are made once and used again (on a virtual machine the first
    // touch of every fresh page is dear, and the threads touching pages together wait for each
    // other).
    const GrigliaLati griglia(sezioni, valide);
    std::vector<Conteggio> conteggi(n);
    constexpr size_t BLOCCO = 64, BLOCCHI_INSIEME = 64;
    const size_t nTr = traiettorie.size();
    struct Blocco {
        std::vector<Campione> campioni; // by section, each in the order of the trajectories
        std::vector<uint32_t> inizio;   // per section, the start of its samples
    };
    std::vector<Blocco> blocchi(BLOCCHI_INSIEME);
    for (Blocco& b : blocchi)
        b.campioni.reserve(BLOCCO * n); // a trajectory leaves at most one sample on each section
    std::mutex mutex;
    std::vector<std::unique_ptr<Lavoro>> liberi;
    auto prendi = [&]() {
        std::lock_guard<std::mutex> l(mutex);
        if (liberi.empty()) {
            auto w = std::make_unique<Lavoro>();
            w->visto.assign(griglia.NLati(), 0u);
            w->campioni.reserve(BLOCCO * n);
            return w;
        }
        std::unique_ptr<Lavoro> w = std::move(liberi.back());
        liberi.pop_back();
        return w;
    };
    auto rendi = [&](std::unique_ptr<Lavoro> w) {
        std::lock_guard<std::mutex> l(mutex);
        liberi.push_back(std::move(w));
    };
    const size_t nBlocchi = (nTr + BLOCCO - 1) / BLOCCO;
    for (size_t primo = 0; primo < nBlocchi; primo += BLOCCHI_INSIEME) {
        const size_t quanti = std::min(BLOCCHI_INSIEME, nBlocchi - primo);
        PerOgniInOrdine(
            static_cast<int>(quanti),
            [&](int i) {
                std::unique_ptr<Lavoro> lavoro = prendi();
                const size_t inizio = (primo + static_cast<size_t>(i)) * BLOCCO;
                const size_t fine = std::min(nTr, inizio + BLOCCO);
                Blocco& b = blocchi[static_cast<size_t>(i)];
                // Found into the thread's own memory, then laid out by section while they are
                // at hand: each section then reads its samples of a block in one run, where
                // reading them one by one from all over the group's blocks waited on memory.
                std::vector<Campione>& trovati = lavoro->campioni;
                trovati.clear();
                for (size_t j = inizio; j < fine; j++)
                    CampioniTraiettoria(traiettorie[j], sezioni, griglia, *lavoro, trovati);
                ElencaPerCaselle(n, trovati.size(),
                                 [&trovati](size_t c, auto f) { f(static_cast<size_t>(trovati[c].sezione)); },
                                 b.inizio, lavoro->perSezione);
                b.campioni.resize(trovati.size());
                for (size_t c = 0; c < trovati.size(); c++)
                    b.campioni[c] = trovati[lavoro->perSezione[c]];
                rendi(std::move(lavoro));
            },
            [](int) {});
        PerOgniInOrdine(
            static_cast<int>(n),
            [&](int i) {
                const size_t s = static_cast<size_t>(i);
                Conteggio& q = conteggi[s];
                for (size_t k = 0; k < quanti; k++) {
                    const Blocco& b = blocchi[k];
                    for (uint32_t v = b.inizio[s]; v < b.inizio[s + 1]; v++) {
                        const Campione& c = b.campioni[v];
                        if (c.k < 0) {
                            q.senzaLato++;
                            continue;
                        }
                        // As cSezCampionatura::Campione and Conta.
                        const cSezCampionatura::Tratto& t = tratti[s][static_cast<size_t>(c.k)];
                        double zg = 0.0, ec = 0.0, et = 0.0;
                        if (!cSezCampionatura::Suolo(t, c.x0, zg))
                            continue;
                        cTraiettoria::EnergieArco(c.v, c.z, zg, c.massa, ec, et);
                        const double h = cSezCampionatura::Altezza(c.z, zg);
                        if (sezioni[s].ContaNumeri(t, c.k, zg, c.v, h, ec, et, q.zmin, q.zmax))
                            q.contati.Aggiungi(c.k, c.v, h);
                    }
                }
            },
            [](int) {});
    }

    // The statistics of every section over the threads; then, in order, what it reported (in
    // the order of its own computation) and its turn.
    std::vector<std::vector<std::string>> finali(n);
    PerOgniInOrdine(
        static_cast<int>(n),
        [&](int i) {
            const size_t s = static_cast<size_t>(i);
            if (!valide[s])
                return;
            DiagnosticheSezione proprie;
            proprie.destinazione = &finali[s];
            DiagnosticSink* prima = SetThreadDiagnosticSink(&proprie);
            // The tracts' lists made once at their length, then filled in counting order.
            std::vector<cValSezCamp>& valori = sezioni[s].Valori;
            std::vector<int32_t> posto(valori.size(), 0);
            for (size_t k = 0; k + 1 < valori.size(); k++)
                if (!valori[k].ListaV.Resize(valori[k].Nm) || !valori[k].ListaH.Resize(valori[k].Nm)) {
                    // No room (reported): the tract keeps no samples rather than zeros.
                    valori[k].Azzera();
                    posto[k] = -1;
                }
            conteggi[s].contati.PerOgni([&](int32_t k, double v, double h) {
                cValSezCamp& r = valori[static_cast<size_t>(k)];
                int32_t& i = posto[static_cast<size_t>(k)];
                if (i < 0 || i >= r.ListaV.count)
                    return;
                r.ListaV[i] = v;
                r.ListaH[i] = h;
                i++;
            });
            conteggi[s].contati.Libera();
            sezioni[s].ConcludiValori();
            SetThreadDiagnosticSink(prima);
        },
        [&](int i) {
            const size_t s = static_cast<size_t>(i);
            for (const std::string& d : diagnostiche[s])
                VSDiagnostic(d);
            for (int k = 0; k < conteggi[s].senzaLato; k++)
                VSDiagnostic("jl negativo");
            for (const std::string& d : finali[s])
                VSDiagnostic(d);
            usa(i, valide[s]);
        });
}
