// Contour lines cut from the triangulated terrain: automatically at 21 levels into the model's
// generated list, or at requested levels into CurveLivPQ.

#include "model/U_GeneraModello.h"

#include "platform/U_Avanzamento.h"
#include "model/U_Globali.h"
#include "geometry/U_HashPiano.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"

#include <algorithm>
#include <deque>

namespace {

constexpr double kCoincidenti = 1e-16;
constexpr double kCella = 1e-6;

bool Coincide(const cPointR& a, const cPointR& b) { return (a - b).Norm2() < kCoincidenti; }
cPointR Piano2(const cPoint3D& p) { return cPointR(p.x, p.y); }

// For each of the increasing levels z[0..], the elements (in index order) whose vertex
// elevations span it: lowest <= z <= highest.
std::vector<std::vector<int>> ElementiPerLivello(const std::vector<double>& z)
{
    std::vector<std::vector<int>> r(z.size());
    const cProfilo3D& t = Profilo3D;
    for (int i = 0; i < t.Elementi.count; ++i) {
        double lo, hi;
        t.Elementi[i].LimitiZ(lo, hi);
        const auto da = std::lower_bound(z.begin(), z.end(), lo);
        for (auto it = da; it != z.end() && *it <= hi; ++it)
            r[static_cast<size_t>(it - z.begin())].push_back(i);
    }
    return r;
}

// The generated list gets a contour line with this polyline (input polyline only).
void AggiungiGenerata(const cPolilinea& pl, double z)
{
    Lista<cCurvaLivello>& l = Profilo3D.CurveGenerate;
    if (!l.Resize(l.count + 1))
        return;
    l[l.count - 1].Curva = pl;
    l[l.count - 1].z = z;
}

// The chain's polyline: the start of every segment in order, then the end of the last, each
// unless it coincides with a point already there.
template <class Catena>
cPolilinea PolilineaCatena(const Catena& catena, const std::vector<cSegmento>& s)
{
    cPolilinea pl;
    for (int id : catena)
        pl.Add(s[static_cast<size_t>(id)].P1, 0);
    pl.Add(s[static_cast<size_t>(catena.back())].P2, 0);
    return pl;
}

// The polyline of a chain of requested contour lines while it is built, with what the joining
// rules need: the position of the first point that coincides with a given point.
class CatenaPunti {
public:
    std::deque<cPointR> punti;

    int N() const { return static_cast<int>(punti.size()); }
    void Svuota()
    {
        punti.clear();
        coord_.clear();
        hash_ = cHashPiano(kCella);
    }
    // Position of the first point that coincides with p: 0, the last, another one (1), or -1.
    int Posizione(const cPointR& p) const
    {
        const int n = N();
        if (n == 0)
            return -1;
        if (Coincide(punti.front(), p))
            return 0;
        int uguali = 0;
        hash_.Cerca(p, [&](int32_t id) {
            if (Coincide(coord_[static_cast<size_t>(id)], p))
                ++uguali;
            return false;
        });
        if (uguali == 0)
            return -1;
        if (uguali == 1 && Coincide(punti.back(), p))
            return n - 1;
        return 1;
    }
    void Davanti(const cPointR& p) { punti.push_front(p), Registra(p); }
    void InCoda(const cPointR& p) { punti.push_back(p), Registra(p); }

private:
    cHashPiano hash_{kCella};
    std::vector<cPointR> coord_;   // every point added, by id

    void Registra(const cPointR& p)
    {
        coord_.push_back(p);
        hash_.Aggiungi(p, static_cast<int32_t>(coord_.size() - 1));
    }
};

// The same for the plain scan: positions found by walking the points.
class CatenaSemplice {
public:
    std::deque<cPointR> punti;

    int N() const { return static_cast<int>(punti.size()); }
    void Svuota() { punti.clear(); }
    int Posizione(const cPointR& p) const
    {
        for (size_t i = 0; i < punti.size(); ++i)
            if (Coincide(punti[i], p))
                return static_cast<int>(i);
        return -1;
    }
    void Davanti(const cPointR& p) { punti.push_front(p); }
    void InCoda(const cPointR& p) { punti.push_back(p); }
};

// Tries to join the segment s1-s2 to the chain; true when a point was added.
template <class Catena>
bool Attacca(Catena& c, const cPointR& s1, const cPointR& s2)
{
    const int n = c.N();
    if (n == 0) {
        c.InCoda(s1);
        if (!Coincide(s1, s2))
            c.InCoda(s2);
        return true;
    }
    const int F = c.Posizione(s1);
    const int G = c.Posizione(s2);
    bool aggiunto = false;
    if (F == 0 && G < 0) {
        c.Davanti(s2);
        aggiunto = true;
    } else if (F < 0 && G == 0) {
        c.Davanti(s1);
        aggiunto = true;
    }
    if (G < 0 && F == c.N() - 1) {
        c.InCoda(s2);
        aggiunto = true;
    }
    if (F < 0 && G == c.N() - 1) {
        c.InCoda(s1);
        aggiunto = true;
    }
    const int ultimo = c.N() - 1;
    if ((F == 0 && G == ultimo) || (G == 0 && F == ultimo)) {
        c.InCoda(c.punti.front());   // the line closes on its first point
        aggiunto = true;
    }
    return aggiunto;
}

template <class Catena>
void ChiudiCatena(Catena& c, double livello, int& righe)
{
    if (c.N() >= 2) {
        cPolilinea pl;
        for (const cPointR& p : c.punti)
            pl.AddF(p);
        CurveLivPQ.Add(cCurvaLivello(pl, livello));
    }
    c.Svuota();
    righe = CurveLivPQ.count;
    SetPosMeterM(righe, 0, 0);
}

} // namespace

// ------------------------------------------------------------------------------ automatic

int GeneraModello::GeneraCurveDiLivello()
{
    cProfilo3D& t = Profilo3D;
    t.CurveGenerate.Delete();
    const double zmin = t.LimiteInf.z, zmax = t.LimiteSup.z;
    const double passo = (zmax - zmin) / 20.0;
    // Levels by repeated addition, the last one at the top itself: 21 levels, the rounding of
    // the sums cannot drop the highest.
    std::vector<double> livelli;
    if (passo == 0.0 || !std::isfinite(passo)) {
        livelli.push_back(zmin);
    } else {
        double z = zmin;
        for (int k = 0; k < 20; ++k, z += passo)
            livelli.push_back(z);
        livelli.push_back(zmax);
    }
    const std::vector<std::vector<int>> elementi = ElementiPerLivello(livelli);
    cAvanzamento av(static_cast<int>(livelli.size()));
    for (size_t l = 0; l < livelli.size(); ++l) {
        std::vector<cSegmento> s;
        s.reserve(elementi[l].size());
        for (int i : elementi[l])
            s.push_back(t.Elementi[i].GetSegmentoQuota(livelli[l]));
        SetCurva(livelli[l], s);
        if (av.Passo(static_cast<int>(l))) {
            interrotto_ = true;
            break;
        }
    }
    return 1;
}

void GeneraModello::SetCurva(double z, const std::vector<cSegmento>& s)
{
    const int n = static_cast<int>(s.size());
    std::vector<char> libero(static_cast<size_t>(n), 1);
    cHashPiano inizi(kCella), fini(kCella);
    inizi.Riserva(static_cast<size_t>(n));
    fini.Riserva(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        inizi.Aggiungi(s[static_cast<size_t>(i)].P1, i);
        fini.Aggiungi(s[static_cast<size_t>(i)].P2, i);
    }
    // The free segment of lowest index among those whose start (end) coincides with p.
    auto primo = [&](const cHashPiano& h, const cPointR& p, bool inizio) {
        int r = -1;
        h.Cerca(p, [&](int32_t id) {
            const cSegmento& g = s[static_cast<size_t>(id)];
            if (libero[static_cast<size_t>(id)] && (r < 0 || id < r) && Coincide(inizio ? g.P1 : g.P2, p))
                r = id;
            return false;
        });
        return r;
    };
    int prossimo = 0;
    for (;;) {
        while (prossimo < n && !libero[static_cast<size_t>(prossimo)])
            ++prossimo;
        if (prossimo == n)
            break;
        std::deque<int> catena{prossimo};
        libero[static_cast<size_t>(prossimo)] = 0;
        for (int j; (j = primo(inizi, s[static_cast<size_t>(catena.back())].P2, true)) >= 0;) {
            catena.push_back(j);
            libero[static_cast<size_t>(j)] = 0;
        }
        for (int j; (j = primo(fini, s[static_cast<size_t>(catena.front())].P1, false)) >= 0;) {
            catena.push_front(j);
            libero[static_cast<size_t>(j)] = 0;
        }
        AggiungiGenerata(PolilineaCatena(catena, s), z);
    }
}

void GeneraModello::SetCurvaSemplice(double z, const std::vector<cSegmento>& s)
{
    const size_t n = s.size();
    std::vector<char> libero(n, 1);
    for (;;) {
        size_t primo = 0;
        while (primo < n && !libero[primo])
            ++primo;
        if (primo == n)
            break;
        std::deque<int> catena{static_cast<int>(primo)};
        libero[primo] = 0;
        for (bool trovato = true; trovato;) {
            trovato = false;
            for (size_t j = 0; j < n; ++j)
                if (libero[j] && Coincide(s[j].P1, s[static_cast<size_t>(catena.back())].P2)) {
                    catena.push_back(static_cast<int>(j));
                    libero[j] = 0;
                    trovato = true;
                    break;
                }
        }
        for (bool trovato = true; trovato;) {
            trovato = false;
            for (size_t j = 0; j < n; ++j)
                if (libero[j] && Coincide(s[j].P2, s[static_cast<size_t>(catena.front())].P1)) {
                    catena.push_front(static_cast<int>(j));
                    libero[j] = 0;
                    trovato = true;
                    break;
                }
        }
        AggiungiGenerata(PolilineaCatena(catena, s), z);
    }
}

// ------------------------------------------------------------------------------ requested

std::vector<std::pair<cPoint3D, cPoint3D>> SegmentiCurveLivello(double inizio, double passo, int n)
{
    // Levels by repeated addition while below start + n step; a step too small to move the
    // level on ends the list.
    std::vector<double> livelli;
    const double limite = inizio + n * passo;
    for (double a = inizio; a < limite && static_cast<int>(livelli.size()) <= n; a += passo) {
        if (!livelli.empty() && !(a > livelli.back()))
            break;
        livelli.push_back(a);
    }
    std::vector<std::pair<cPoint3D, cPoint3D>> r;
    const cProfilo3D& t = Profilo3D;
    const std::vector<std::vector<int>> elementi = ElementiPerLivello(livelli);
    for (size_t l = 0; l < livelli.size(); ++l) {
        const double a = livelli[l];
        for (int i : elementi[l]) {
            const cElemento& e = t.Elementi[i];
            cPoint3D punti[2];
            int trovati = 0;
            for (int k = 0; k < e.NVertici && trovati < 2; ++k) {
                const cPoint3D& p = e.Vertice(k);
                const cPoint3D& q = e.Vertice((k + 1) % e.NVertici);
                const double u = p.z, v = q.z;
                // The end vertex on the level, or the level strictly between the ends: a vertex
                // on the level is counted once, by the edge that ends there.
                if (!(v == a || (u < a && a < v) || (v < a && a < u)))
                    continue;
                const double tt = u == v ? 0.0 : (a - u) / (v - u);
                punti[trovati++] = cPoint3D(Piano2(p) + (Piano2(q) - Piano2(p)) * tt, a);
            }
            if (trovati == 2)
                r.emplace_back(punti[0], punti[1]);
        }
    }
    return r;
}

namespace {

// Joins the segments into lines, scanning them for each chain; Prossimo(c, pos, livello) gives
// the next segment after pos that may join the chain (-1: none).
template <class Catena, class Prossimo>
void Concatena(const std::vector<std::pair<cPoint3D, cPoint3D>>& s, std::vector<char>& libero, Catena& c,
               Prossimo prossimo)
{
    const int n = static_cast<int>(s.size());
    int righe = CurveLivPQ.count;
    int primoLibero = 0;
    for (;;) {
        while (primoLibero < n && !libero[static_cast<size_t>(primoLibero)])
            ++primoLibero;
        if (primoLibero == n)
            break;
        const double livello = s[static_cast<size_t>(primoLibero)].first.z;
        Attacca(c, Piano2(s[static_cast<size_t>(primoLibero)].first), Piano2(s[static_cast<size_t>(primoLibero)].second));
        libero[static_cast<size_t>(primoLibero)] = 0;
        // Scans from the first segment after each one that attached, until a whole scan
        // attaches nothing.
        int pos = primoLibero;
        bool attaccato = true;
        for (;;) {
            const int j = prossimo(c, pos, livello);
            if (j < 0) {
                if (!attaccato)
                    break;
                attaccato = false;
                pos = -1;
                continue;
            }
            pos = j;
            if (Attacca(c, Piano2(s[static_cast<size_t>(j)].first), Piano2(s[static_cast<size_t>(j)].second))) {
                libero[static_cast<size_t>(j)] = 0;
                attaccato = true;
            }
        }
        ChiudiCatena(c, livello, righe);
    }
}

} // namespace

void ConcatenaCurveLivello(const std::vector<std::pair<cPoint3D, cPoint3D>>& s)
{
    const int n = static_cast<int>(s.size());
    std::vector<char> libero(static_cast<size_t>(n), 1);
    // Both ends of every segment, id 2 i for the start and 2 i + 1 for the end.
    cHashPiano estremi(kCella);
    estremi.Riserva(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        estremi.Aggiungi(Piano2(s[static_cast<size_t>(i)].first), 2 * i);
        estremi.Aggiungi(Piano2(s[static_cast<size_t>(i)].second), 2 * i + 1);
    }
    CatenaPunti c;
    // Only a segment with an end on the chain's first or last point can join it.
    auto prossimo = [&](const CatenaPunti& cat, int pos, double livello) {
        int r = -1;
        for (const cPointR& q : {cat.punti.front(), cat.punti.back()})
            estremi.Cerca(q, [&](int32_t id) {
                const int j = id / 2;
                const auto& g = s[static_cast<size_t>(j)];
                const cPointR e = Piano2(id % 2 == 0 ? g.first : g.second);
                if (j > pos && (r < 0 || j < r) && libero[static_cast<size_t>(j)] && g.first.z == livello &&
                    Coincide(e, q))
                    r = j;
                return false;
            });
        return r;
    };
    Concatena(s, libero, c, prossimo);
}

void ConcatenaCurveLivelloSemplice(const std::vector<std::pair<cPoint3D, cPoint3D>>& s)
{
    const int n = static_cast<int>(s.size());
    std::vector<char> libero(static_cast<size_t>(n), 1);
    CatenaSemplice c;
    auto prossimo = [&](const CatenaSemplice&, int pos, double livello) {
        for (int j = pos + 1; j < n; ++j)
            if (libero[static_cast<size_t>(j)] && s[static_cast<size_t>(j)].first.z == livello)
                return j;
        return -1;
    };
    Concatena(s, libero, c, prossimo);
}

void GeneraCurveLivello(double inizio, double passo, int n, ProgressMeter* meter)
{
    if (meter != nullptr)
        InitMeter(meter);
    const std::vector<std::pair<cPoint3D, cPoint3D>> s = SegmentiCurveLivello(inizio, passo, n);
    MMeter(2 * n, 0);
    ConcatenaCurveLivello(s);
    CloseMMeter();
    VSShowMessage("Costruzione curve di livello terminata.");
}
