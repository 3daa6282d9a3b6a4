// MeshPoligono: decomposition of a polygon into four-sided pieces with agreeing side divisions,
// meshing piece by piece, and the structured mesh of one quadrilateral or small triangle.
#include "meshing/U_MeshPoligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"
#include "regions/U_ScPoligono.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr int kMaxPezzi = 1000;
// The meter moves every this many steps.
constexpr int kPassoMeter = 16;
// Pieces of less than this many squared element sizes are not split.
constexpr double kAreaMinima = 1e-3;
// The starts of the side-count agreement stop after this many passes over the pieces.
constexpr int kPasseInizio = 4;
// The elements of a piece cover it when their areas add up to its own at this relative precision.
constexpr double kCopertura = 1e-9;
// Splits of a piece that its mapping does not cover, before it is cut into triangles.
constexpr int kProfonditaRipiego = 12;
}  // namespace

// ================================================================ splitting loop

int MeshPoligono::ScomponiPoligono(std::vector<cPoligono>& out, int verbose)
{
    out.clear();
    cScPoligono sc(pol);
    sc.ProiettaConcavita(dim);
    std::vector<cPoligono> pezzi;
    std::vector<int> fatti;
    pezzi.emplace_back(static_cast<const cPoligono&>(sc));
    fatti.push_back(0);
    pezzi[0].DividiLati(dim, 0, ammettiDispari == 0 ? 1 : 0);
    Meter("Scomposizione poligono", pol.NPoint(), 0);
    // Every split leaves fewer corners per piece; the caps stop a splitter that makes no
    // progress. An outline of many vertices may need more pieces than the fixed room.
    const int maxPezzi = std::max(kMaxPezzi, 20 * pol.NPoint());
    int passi = 0;
    for (int i = 0; i < static_cast<int>(pezzi.size());) {
        cPoligono& p = pezzi[static_cast<size_t>(i)];
        if (p.NPoint() == 0 || fatti[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        if (Interrompi(passi))
            break;
        if (verbose)
            VSDiagnostic("scompongo " + std::to_string(i) + "/" + std::to_string(pezzi.size()));
        const cScPoligono s(p);
        const int k = s.IsPoligonoSemplice(nullptr, nullptr);
        if (k == 4 || ++passi > 4 * maxPezzi || static_cast<int>(pezzi.size()) + 3 > maxPezzi) {
            ++i;
            continue;
        }
        const double area = p.Area();
        // A piece too small to be cut into elements of a useful size stays whole: splitting a
        // sliver only makes thinner ones.
        if (area < kAreaMinima * dim * dim) {
            fatti[static_cast<size_t>(i)] = 1;
            ++i;
            continue;
        }
        cPoligono p1, p2, p3;
        cScPoligono::Divisione tipo = cScPoligono::Divisione::Nessuna;
        auto dividi = [&]() {
            p1 = cPoligono();
            p2 = cPoligono();
            p3 = cPoligono();
            cScPoligono t(p);
            t.Scomponi(dim, &p1, &p2, &p3);
            tipo = t.ultimaDivisione;
            return p1.Area() + p2.Area() + (p3.NPoint() > 0 ? p3.Area() : 0.0);
        };
        if (std::fabs(dividi() - area) > 0.001) {
            VSDiagnostic("Errore scomposizione");
            dividi();
        }
        // A piece that the splitter cannot cut stays whole rather than being lost.
        if (p1.NPoint() == 0 || p2.NPoint() == 0) {
            fatti[static_cast<size_t>(i)] = 1;
            ++i;
            continue;
        }
        pezzi[static_cast<size_t>(i)] = p1;
        pezzi.push_back(p2);
        fatti.push_back(0);
        if (p3.NPoint() > 0) {
            pezzi.push_back(p3);
            fatti.push_back(0);
        }
        // The quadrilaterals of a triangle split are final (a piece cut by a chord instead is not).
        if (tipo == cScPoligono::Divisione::Triangolo) {
            fatti[static_cast<size_t>(i)] = 1;
            fatti.back() = 1;
            fatti[fatti.size() - (p3.NPoint() > 0 ? 2 : 1)] = 1;
        }
        if (passi % kPassoMeter == 0)
            MeterPos(i, pol.NPoint());
    }
    for (cPoligono& p : pezzi)
        if (p.NPoint() > 0)
            out.push_back(std::move(p));
    return static_cast<int>(out.size());
}

int MeshPoligono::TagliaPoligono(std::vector<cPoligono>& pezzi, double h) const
{
    for (int s = 0; s < nSegmentiNotevoli; ++s) {
        const size_t n = pezzi.size();
        for (size_t i = 0; i < n; ++i) {
            if (pezzi[i].NPoint() == 0)
                continue;
            std::vector<cPoligono> parti = pezzi[i].Taglia(segmentiNotevoli[s].P1, segmentiNotevoli[s].P2, 1);
            if (parti.size() < 2)
                continue;
            parti[0].DividiLati(h, 0, 1);
            parti[1].DividiLati(h, 0, 1);
            pezzi[i] = parti[0];
            pezzi.push_back(parti[1]);
        }
    }
    return static_cast<int>(pezzi.size());
}

// ================================================================ conformity and sides

void MeshPoligono::SetCongruenzaPoligoni(std::vector<cPoligono>& pezzi, bool indicizzato)
{
    // Indexed: only the pairs whose boxes meet can share a point, and every point a piece gains
    // lies on one of its sides, inside its box.
    std::vector<cPointR> lo(pezzi.size()), hi(pezzi.size());
    for (size_t a = 0; indicizzato && a < pezzi.size(); ++a) {
        lo[a] = pezzi[a].Pmin() - cPointR(1e-5, 1e-5);
        hi[a] = pezzi[a].Pmax() + cPointR(1e-5, 1e-5);
    }
    for (size_t a = 0; a < pezzi.size(); ++a)
        for (size_t b = 0; b < pezzi.size(); ++b) {
            if (a == b)
                continue;
            if (indicizzato && (hi[a].x < lo[b].x || hi[b].x < lo[a].x || hi[a].y < lo[b].y || hi[b].y < lo[a].y))
                continue;
            const cPoligono copia = pezzi[a];
            for (int i = 0; i < copia.NPoint(); ++i) {
                int vertice = 0;
                const int s = pezzi[b].PuntoLato(copia[i], vertice);
                if (s >= 0 && !vertice)
                    pezzi[b].AddPos(s + 1, copia[i]);
            }
        }
}

void MeshPoligono::ElencoLati(const std::vector<cPoligono>& pezzi)
{
    lati.clear();
    IndiceLatiAzzera(indicizzato != 0);
    for (const cPoligono& p : pezzi)
        for (int k = 0; k < p.NPoint(); ++k) {
            const cSegmento s = p.Lato(k);
            const int r = LatoEsiste(s);
            if (r >= 0) {
                ++lati[static_cast<size_t>(r)].nPoligoni;
            } else {
                lati.push_back({s, 0, 1});
                IndiceLatiAggiungi(static_cast<int>(lati.size()) - 1);
            }
        }
}

void MeshPoligono::SpezzaLati(std::vector<cPoligono>& pezzi) const
{
    for (cPoligono& p : pezzi) {
        cPoligono copia = p;
        for (int k = 0; k < p.NPoint(); ++k) {
            const cSegmento s = p.Lato(k);
            const int r = LatoEsiste(s);
            if (r < 0) {
                VSDiagnostic("errore lati");
                continue;
            }
            const int d = lati[static_cast<size_t>(r)].nDiv;
            for (int q = 1; q < d; ++q)
                copia.AddPointLato(s.P1 + (s.P2 - s.P1) * (static_cast<double>(q) / d));
        }
        p = copia;
    }
}

int MeshPoligono::CheckLati() const
{
    for (const LATO& l : lati)
        if (l.nDiv == 0)
            return 0;
    return 1;
}

int MeshPoligono::GetLastPol(const std::vector<int>& fatti, const std::vector<cPoligono>& pezzi) const
{
    // The records of every piece's sides and its perimeter, found once while the pieces and the
    // side list stay as they are.
    const bool conLati = indicizzato && latiPezzi.size() == pezzi.size();
    int best = -1, bestFissi = -1;
    double bestPerimetro = -1.0;
    for (size_t i = 0; i < pezzi.size(); ++i) {
        if (i < fatti.size() && fatti[i])
            continue;
        int fissi = 0;
        double perimetro = 0.0;
        if (conLati) {
            for (const int r : latiPezzi[i])
                if (r >= 0 && lati[static_cast<size_t>(r)].nDiv > 0)
                    ++fissi;
            perimetro = perimetriPezzi[i];
        }
        for (int k = 0; !conLati && k < pezzi[i].NPoint(); ++k) {
            const cSegmento s = pezzi[i].Lato(k);
            perimetro += s.Norm();
            const int r = LatoEsiste(s);
            if (r >= 0 && lati[static_cast<size_t>(r)].nDiv > 0)
                ++fissi;
        }
        if (fissi > bestFissi || (fissi == bestFissi && perimetro > bestPerimetro)) {
            best = static_cast<int>(i);
            bestFissi = fissi;
            bestPerimetro = perimetro;
        }
    }
    return best;
}

int MeshPoligono::GetStartPol(const std::vector<cPoligono>& pezzi)
{
    int best = -1;
    double area = 0.0;
    for (size_t i = 0; i < pezzi.size(); ++i)
        if (pezzi[i].Area() > area) {
            area = pezzi[i].Area();
            best = static_cast<int>(i);
        }
    return best;
}

std::vector<int> MeshPoligono::GetAdiacenti(const std::vector<cPoligono>& pezzi, int proprio) const
{
    std::vector<int> r;
    for (size_t i = 0; i < pezzi.size(); ++i)
        if (static_cast<int>(i) != proprio && (pol |= pezzi[i]))
            r.push_back(static_cast<int>(i));
    return r;
}

void MeshPoligono::OrdinaPoligoni(std::vector<cPoligono>& pezzi)
{
    std::vector<std::pair<double, size_t>> x;
    for (size_t i = 0; i < pezzi.size(); ++i) {
        cPointR g;
        pezzi[i].Area(&g);
        x.emplace_back(g.x, i);
    }
    std::stable_sort(x.begin(), x.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<cPoligono> r;
    for (const auto& q : x)
        r.push_back(pezzi[q.second]);
    pezzi = std::move(r);
}

int MeshPoligono::Scomposizione2()
{
    cScPoligono sc(pol);
    sc.dimensione = dim;
    int n = 0;
    std::vector<cPoligono> pezzi = sc.ScomposizioneConcavo(n, 0);
    pezzi.resize(static_cast<size_t>(std::max(n, 0)));
    SetCongruenzaPoligoni(pezzi);
    ElencoLati(pezzi);
    return n;
}

// ================================================================ meshing by decomposition

int MeshPoligono::AngoliPezzo(const cPoligono& p, int* c) const
{
    if (DefineCatene(p, c) || DefineCateneD(p, c))
        return 1;
    // The splitter's own four real corners, when the angle rules of the mapping pick others.
    const cScPoligono s(p);
    std::vector<int> angoli;
    if (s.DefineLati(angoli) != 4)
        return 0;
    for (int k = 0; k < 4; ++k)
        c[k] = angoli[static_cast<size_t>(k)];
    return CheckBasi(p, c);
}

int MeshPoligono::SuddividiPezzo(double h, std::vector<cPointR>& angoli, bool& pari)
{
    angoli.clear();
    pari = true;
    int c[4];
    if (AngoliPezzo(pol, c)) {
        CateneBase(pol, c, nDiv, 0);
        const bool x = GetDimCatene(cateneX, h) != 0;
        const bool y = GetDimCatene(cateneY, h) != 0;
        pari = x && y;
        cateneX.clear();
        cateneY.clear();
        nCateneX = nCateneY = 0;
        for (int k = 0; k < 4; ++k)
            angoli.push_back(pol[c[k]]);
    }
    // Sides left without a count (a family whose sides were fixed unequally by the neighbours,
    // or a piece without four corners) take the count of their own length.
    for (int k = 0; k < pol.NPoint(); ++k) {
        const cSegmento l = pol.Lato(k);
        const int r = LatoEsiste(l);
        if (r >= 0 && lati[static_cast<size_t>(r)].nDiv == 0)
            lati[static_cast<size_t>(r)].nDiv = std::max(1, roundint(l.Norm() / h + 0.01, 1));
    }
    return angoli.empty() ? 0 : 1;
}

int MeshPoligono::MeshPezzo(const std::vector<cPointR>& angoli, bool pareggia)
{
    int c[4];
    if (angoli.size() != 4)
        return 0;
    for (int k = 0; k < 4; ++k) {
        c[k] = pol.PuntoEsiste(angoli[static_cast<size_t>(k)]);
        if (c[k] < 0)
            return 0;
    }
    std::sort(c, c + 4);
    return MeshCatene(c, pareggia);
}

int MeshPoligono::TriangolaPezzo(const cPoligono& p)
{
    std::vector<cPoligono> pila{p};
    while (!pila.empty()) {
        cPoligono q = std::move(pila.back());
        pila.pop_back();
        if (q.NPoint() <= 3) {
            if (q.NPoint() == 3 && q.Area() > 0.0)
                AddElemento(q);
            continue;
        }
        const TPoint c = cScPoligono(q).CordaRipiego();
        if (c.x < 0)
            return 0;
        std::vector<cPoligono> parti = q.SubPoligono(c.x, c.y);
        for (cPoligono& r : parti)
            pila.push_back(std::move(r));
    }
    return 1;
}

int MeshPoligono::MeshPezzoRipiego(int profondita)
{
    const cPoligono pezzo = pol;
    const size_t e0 = elementi.size();
    const size_t n0 = nodi.size();
    if (pezzo.NPoint() <= 4 && !pezzo.IsConcavo() && pezzo.Area() > 0.0) {
        cPoligono q = pezzo;
        AddElemento(q);
        return 1;
    }
    int c[4];
    if (AngoliPezzo(pezzo, c)) {
        std::sort(c, c + 4);
        if (MeshCatene(c, true) && Copre(pezzo, e0))
            return 1;
        elementi.resize(e0);
        TroncaNodi(n0);
    }
    cScPoligono s(pezzo);
    cPoligono p1, p2, p3;
    if (profondita < kProfonditaRipiego)
        s.Scomponi(dim, &p1, &p2, &p3);
    if (p1.Null() || p2.Null())
        return TriangolaPezzo(pezzo);
    int esito = 1;
    for (cPoligono* q : {&p1, &p2, &p3}) {
        if (q->Null())
            continue;
        pol = *q;
        esito = MeshPezzoRipiego(profondita + 1) && esito;
    }
    pol = pezzo;
    return esito;
}

bool MeshPoligono::Copre(const cPoligono& p, size_t primo) const
{
    const double area = p.Area();
    double somma = 0.0;
    for (size_t e = primo; e < elementi.size(); ++e) {
        const double a = Pol(static_cast<int>(e)).Area();
        if (!(a > 0.0))
            return false;
        somma += a;
    }
    return std::fabs(somma - area) <= kCopertura * std::fabs(area);
}

int MeshPoligono::MeshScomposizione()
{
    const cPoligono salvato = pol;
    std::vector<cPoligono> pezzi;
    const int n = ScomponiPoligono(pezzi, 0);
    Meter("Eliminazione punti", n, 0);
    for (cPoligono& p : pezzi)
        p.EliminaPuntiLati(puntiContorno.count, puntiContorno.items);
    Meter("Lati", n, 0);
    SetCongruenzaPoligoni(pezzi, indicizzato != 0);
    ElencoLati(pezzi);
    latiPezzi.clear();
    perimetriPezzi.clear();
    for (const cPoligono& p : pezzi) {
        if (!indicizzato)
            break;
        std::vector<int> r;
        double perimetro = 0.0;
        for (int k = 0; k < p.NPoint(); ++k) {
            const cSegmento l = p.Lato(k);
            perimetro += l.Norm();
            r.push_back(LatoEsiste(l));
        }
        latiPezzi.push_back(std::move(r));
        perimetriPezzi.push_back(perimetro);
    }
    Meter("Lati", n, 0);
    // With no piece of positive area there is nothing to start from: the type fails.
    const int inizio = GetStartPol(pezzi);
    scomposizione = 1;
    std::vector<int> fatti(static_cast<size_t>(n), 0);
    std::vector<int> ordine;
    bool completa = false;
    Meter("Definizione catene", n, 0);
    // The side counts by the mapping's rules, each start from the largest piece on while the
    // tries stay within a few passes over the pieces.
    int prove = 0;
    for (int s = inizio; inizio >= 0 && s < inizio + n && !completa && prove <= kPasseInizio * n && !fermato; ++s) {
        int c = s % n;
        std::fill(fatti.begin(), fatti.end(), 0);
        ordine.clear();
        for (int k = 0; k < n; ++k) {
            pol = pezzi[static_cast<size_t>(c)];
            ordine.push_back(c);
            ++prove;
            if (!SuddividiCatene2(dim)) {
                for (LATO& l : lati)
                    l.nDiv = 0;
                break;
            }
            fatti[static_cast<size_t>(c)] = 1;
            if (lati.empty() || CheckLati()) {
                completa = true;
                break;
            }
            c = GetLastPol(fatti, pezzi);
            if (k % kPassoMeter == 0)
                MeterPos(k, n);
            if (c < 0) {
                completa = true;
                break;
            }
            if (Interrompi(prove))
                break;
        }
    }
    // Where no start gets every piece through those rules, the pieces are taken once in the same
    // order with what the rules allow: the corners of the splitter where the mapping finds none,
    // and the counts of a piece's own sides where its neighbours fixed them unequally. Such a
    // piece is meshed with its chains brought to equal counts (the extra nodes are made
    // conforming at the end), or by the grid when it has no four corners.
    std::vector<std::vector<cPointR>> angoli(static_cast<size_t>(n));
    std::vector<char> pareggia(static_cast<size_t>(n), 0);
    const bool ripiego = !completa && inizio >= 0 && !fermato;
    if (ripiego) {
        for (LATO& l : lati)
            l.nDiv = 0;
        std::fill(fatti.begin(), fatti.end(), 0);
        ordine.clear();
        for (int c = inizio, k = 0; c >= 0 && !Interrompi(k); c = GetLastPol(fatti, pezzi), ++k) {
            pol = pezzi[static_cast<size_t>(c)];
            ordine.push_back(c);
            fatti[static_cast<size_t>(c)] = 1;
            bool pari = true;
            SuddividiPezzo(dim, angoli[static_cast<size_t>(c)], pari);
            pareggia[static_cast<size_t>(c)] = pari ? 0 : 1;
            if (k % kPassoMeter == 0)
                MeterPos(k, n);
        }
        completa = !fermato;
    }
    if (completa) {
        // Pieces whose sides were all fixed by their neighbours follow, each once.
        for (int i = 0; i < n; ++i)
            if (!fatti[static_cast<size_t>(i)])
                ordine.push_back(i);
        SpezzaLati(pezzi);
    }
    lati.clear();
    IndiceLatiAzzera(false);
    latiPezzi.clear();
    perimetriPezzi.clear();
    bool esito = completa && !fermato;
    bool spezzati = false;
    for (size_t k = 0; esito && k < ordine.size(); ++k) {
        if (Interrompi(static_cast<int>(k))) {
            esito = false;
            break;
        }
        const size_t c = static_cast<size_t>(ordine[k]);
        pol = pezzi[c];
        const size_t e0 = elementi.size();
        const size_t n0 = nodi.size();
        int fatto = ripiego && !angoli[c].empty() ? MeshPezzo(angoli[c], pareggia[c] != 0) : Mesh2();
        // A piece that the mapping cannot mesh, or whose mapped cells do not cover it (a side
        // that its chain cannot follow), is split further rather than lost; what the mapping
        // made of it goes first (its new nodes are used by no earlier element).
        const bool copre = fatto && Copre(pol, e0);
        if (!copre) {
            elementi.resize(e0);
            TroncaNodi(n0);
            fatto = MeshPezzoRipiego(0);
            spezzati = true;
        }
        esito = fatto != 0;
    }
    pol = salvato;
    if (!esito) {
        DeleteMesh();
        return 0;
    }
    // Pieces whose sides were evened out or split further meet their neighbours with nodes in
    // the middle of sides: the clean-up that follows wants a conforming mesh.
    if (ripiego || spezzati)
        RendiConforme();
    return 1;
}

// ================================================================ one quadrilateral or triangle

TPoint MeshPoligono::GetXiLato(std::vector<double>* xi)
{
    cPoligono angoli = polIniziale;
    angoli.EliminaPuntiLati();
    for (int k = 0; k < 4; ++k)
        xi[k].clear();
    if (angoli.NPoint() != 4 || !(dim > 0.0))
        return TPoint(0, 0);
    int c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = std::max(1, roundint(angoli.Lato(k).Norm() / dim + 0.5, 1));
    const int c02 = nDivForzate[0] > 0 ? nDivForzate[0] : std::max(c[0], c[2]);
    const int c13 = nDivForzate[1] > 0 ? nDivForzate[1] : std::max(c[1], c[3]);
    bool speciali[4] = {false, false, false, false};
    auto aggiungi = [&](cPointR p, bool soloLiberi) {
        for (int k = 0; k < 4; ++k) {
            const cSegmento s = angoli.Lato(k);
            if ((p - s.P1).Norm() < 1e-6 || (p - s.P2).Norm() < 1e-6)
                continue;
            int v = 0;
            if (angoli.PuntoLato(p, v) != k || v)
                continue;
            if (soloLiberi && speciali[k])
                continue;
            const double a = s.AscissaLocale(p, 1);
            xi[k].push_back(k < 2 ? a : -a);
            if (!soloLiberi)
                speciali[k] = true;
        }
    };
    for (int i = 0; i < nPuntiNotevoli; ++i)
        aggiungi(puntiNotevoli[i], false);
    if (polIniziale.NPoint() > angoli.NPoint())
        for (int i = 0; i < polIniziale.NPoint(); ++i)
            aggiungi(polIniziale[i], true);
    for (int k = 0; k < 4; ++k) {
        xi[k].push_back(-1.0);
        xi[k].push_back(1.0);
        std::sort(xi[k].begin(), xi[k].end());
        xi[k].resize(static_cast<size_t>(EliminaAscisseCoincidenti(xi[k].data(), static_cast<int>(xi[k].size()), 1e-5)));
    }
    int conti[2] = {0, 0};
    for (int q = 0; q < 2; ++q) {
        std::vector<double>& a = xi[q];
        std::vector<double>& b = xi[q + 2];
        const int nd = q == 0 ? c02 : c13;
        if (speciali[q] && speciali[q + 2]) {
            conti[q] = static_cast<int>(std::min(a.size(), b.size()));
        } else if (speciali[q]) {
            b = a;
        } else if (speciali[q + 2]) {
            a = b;
        } else {
            const int m = GeneraPunti(a, 2.0 / nd, static_cast<int>(a.size()));
            a.resize(static_cast<size_t>(m));
            b = a;
        }
        if (conti[q] == 0)
            conti[q] = static_cast<int>(a.size());
    }
    return TPoint(conti[0], conti[1]);
}

int MeshPoligono::MeshQuadrilatero()
{
    if (polIniziale.NumeroVertici() != 4)
        return 0;
    cPoligono angoli = polIniziale;
    angoli.EliminaPuntiLati();
    if (angoli.NPoint() != 4)
        return 0;
    std::vector<double> xi[4];
    const TPoint mk = GetXiLato(xi);
    const int m = mk.x, k = mk.y;
    const cPointR c[4] = {angoli[0], angoli[1], angoli[2], angoli[3]};
    elementi.clear();
    nodi.clear();
    HashInvalida();
    LPointR punti;
    for (int r = 0; r + 1 < k; ++r)
        for (int q = 0; q + 1 < m; ++q) {
            auto riga = [&](int i) { return cSegmento(cPointR(-1, xi[3][static_cast<size_t>(i)]), cPointR(1, xi[1][static_cast<size_t>(i)])); };
            auto colonna = [&](int i) { return cSegmento(cPointR(xi[0][static_cast<size_t>(i)], -1), cPointR(xi[2][static_cast<size_t>(i)], 1)); };
            const std::pair<int, int> rc[4] = {{r, q}, {r, q + 1}, {r + 1, q + 1}, {r + 1, q}};
            ELEM e;
            for (int v = 0; v < 4; ++v) {
                cPointR x;
                IntersezioneRette(riga(rc[v].first).P1, riga(rc[v].first).P2, colonna(rc[v].second).P1,
                                  colonna(rc[v].second).P2, &x);
                const cPointR g = LocalToGlobal(c, x.x, x.y);
                int idx = punti.PuntoEsiste(g, 0.0);
                if (idx < 0) {
                    punti.Add(g);
                    idx = punti.count - 1;
                }
                e.nodi[v] = idx;
            }
            e.nNodi = e.nNodiIniziali = 4;
            elementi.push_back(e);
        }
    for (int i = 0; i < punti.count; ++i) {
        NODE v;
        v.punto = punti[i];
        nodi.push_back(v);
    }
    RinumeraNodi();
    GetAdiacenze(1);
    return 1;
}

int MeshPoligono::MeshTriangolo()
{
    cPoligono angoli = polIniziale;
    angoli.EliminaPuntiLati();
    if (angoli.NPoint() != 3)
        return 0;
    for (int k = 0; k < 3; ++k)
        if (!(angoli.Lato(k).Norm() < 2 * dim))
            return 0;
    elementi.clear();
    nodi.clear();
    HashInvalida();
    ELEM e;
    for (int k = 0; k < 3; ++k) {
        NODE v;
        v.punto = angoli[k];
        nodi.push_back(v);
        e.nodi[k] = k;
    }
    e.nNodi = e.nNodiIniziali = 3;
    elementi.push_back(e);
    return 1;
}
