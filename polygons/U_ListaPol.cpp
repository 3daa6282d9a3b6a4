#include "polygons/U_ListaPol.h"

#include "geometry/U_IndiciSpaziali.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <string>

// ================================================================ ListaPol

int IndiciPoligono(const std::vector<int>& l, int size, int npunti, int i)
{
    int k = 0;
    if (size < 0) {
        while (k < static_cast<int>(l.size()) && l[static_cast<size_t>(k)] != -1)
            ++k;
    } else {
        k = std::min(size, static_cast<int>(l.size()));
    }
    if (!std::all_of(l.begin(), l.begin() + k, [&](int j) { return j >= 0 && j < npunti; })) {
        VSDiagnostic("Lista di poligoni: indice di punto fuori dai limiti nel poligono " + std::to_string(i));
        return -1;
    }
    return k;
}

ListaPol::ListaPol(int n, const LPointR& punti, const std::vector<std::vector<int>>& indici, int size)
{
    const int m = std::min(n, static_cast<int>(indici.size()));
    for (int i = 0; i < m; ++i) {
        const int k = IndiciPoligono(indici[static_cast<size_t>(i)], size, punti.count, i);
        if (k >= 0)
            Add(cPoligono(punti.items, indici[static_cast<size_t>(i)].data(), k));
    }
}

LPointR ListaPol::Punti(int check) const { return PuntiDiLista(*this, check, UsaIndici); }

std::vector<std::vector<int>> ListaPol::IncidenzePoligoni(LPointR& P) const
{
    P = Punti(1);
    std::vector<std::vector<int>> liste;
    liste.reserve(v_.size());
    if (!UsaIndici) {
        for (const auto& p : v_) {
            std::vector<int> l(static_cast<size_t>(p->NPoint()) + 1, -1);
            for (int j = 0; j < p->NPoint(); ++j) {
                int k = P.PuntoEsiste((*p)[j], 0.0, 0);
                if (k < 0) {
                    P.Add((*p)[j]);
                    k = P.count - 1;
                }
                l[static_cast<size_t>(j)] = k;
            }
            liste.push_back(std::move(l));
        }
        return liste;
    }
    InsiemePunti insieme;
    for (const cPointR& q : P)
        insieme.Add(q);
    for (const auto& p : v_) {
        std::vector<int> l(static_cast<size_t>(p->NPoint()) + 1, -1);
        for (int j = 0; j < p->NPoint(); ++j) {
            int k = insieme.Trova((*p)[j]);
            if (k < 0) {
                insieme.Add((*p)[j]);
                k = insieme.punti.count - 1;
            }
            l[static_cast<size_t>(j)] = k;
        }
        liste.push_back(std::move(l));
    }
    P = std::move(insieme.punti);
    return liste;
}

ListaSeg ListaPol::Segmenti(int check) const
{
    ListaSeg lati;
    for (const auto& p : v_) {
        int n = 0;
        for (const cSegmento& s : p->Lati(n))
            lati.Add(s);
    }
    if (!check)
        return lati;
    ListaSeg out;
    out.UsaIndici = UsaIndici;
    out.AddLista(lati, 1);
    return out;
}

ListaSeg ListaPol::SegmentiEsterni() const
{
    ListaSeg lati = Segmenti(0);
    lati.UsaIndici = UsaIndici;
    lati.EliminaUguali();
    return lati;
}

int ListaPol::SegmentoEsiste(const cSegmento& s, int* lato) const
{
    for (const auto& p : v_) {
        const int r = p->SegContornoP(s, lato);
        if (r != 0)
            return r;
    }
    if (lato != nullptr)
        *lato = -1;
    return 0;
}

cPoligono ListaPol::GetPoligono(cPointR p) const
{
    const int i = IndiceMinimo([&](const cPoligono& q) { return q.Contiene(p, 1, nullptr) != 0; },
                               [&](const cPoligono& q) {
                                   cPointR c;
                                   q.Area(&c, nullptr);
                                   return p.Dist(c, 1.0);
                               });
    return i >= 0 ? *v_[static_cast<size_t>(i)] : cPoligono();
}

double ListaPol::Area(cPointR* c) const
{
    return AreaPesata(c, [](const cPoligono& q, cPointR& g) { return q.Area(&g, nullptr); });
}

void ListaPol::Ordina(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    std::vector<cPointR> c(v_.size());
    for (size_t i = 0; i < v_.size(); ++i)
        v_[i]->Area(&c[i], nullptr);
    OrdinaPerChiavi(c, [mode](const cPointR& a, const cPointR& b) {
        if (mode == 0)
            return a.x > b.x || (a.x == b.x && a.y > b.y);
        if (mode == 1)
            return a.y > b.y || (a.y == b.y && a.x > b.x);
        return a.Norm() > b.Norm();
    });
}

int ListaPol::AddPointsToLati(const LPointR& punti, double tol)
{
    int aggiunti = 0;
    for (auto& p : v_) {
        const int prima = p->NPoint();
        const LPointR copia(punti);
        aggiunti += p->AddPointsToLati(copia, tol, 0) - prima;
    }
    return aggiunti;
}

LPointR ListaPol::AddPoints(const LPointR& punti, double tol, Lista<int>* placed, Lista<int>* outside)
{
    LPointR out;
    if (count == 0 || punti.count == 0)
        return out;
    for (int k = 0; k < punti.count; ++k) {
        bool preso = false;
        for (auto& p : v_) {
            int vertice = -1;
            if (p->AddPointToLato(punti[k], tol, 0, &vertice) != 0) {
                if (placed != nullptr)
                    placed->Add(k);
                preso = true;
                break;
            }
            if (vertice >= 0) {
                preso = true;
                break;
            }
        }
        if (!preso) {
            out.AddCheck(punti[k], 0);
            if (outside != nullptr)
                outside->Add(k);
        }
    }
    return out;
}

// ================================================================ segments that are polygon sides

int ListaSeg::ElimiminaLatiPoligoni(const ListaPol& pol, int bySides, int which)
{
    int rimossi = 0;
    if (bySides) {
        if (which < -1 || which >= pol.count)
            return 0;
        const int da = which >= 0 ? which : 0;
        const int a = which >= 0 ? which + 1 : pol.count;
        for (int i = da; i < a; ++i) {
            int n = 0;
            for (const cSegmento& lato : pol[i]->Lati(n)) {
                const int j = Esiste(lato, 0);
                if (j >= 0) {
                    Delete(j);
                    ++rimossi;
                }
            }
        }
        return rimossi;
    }
    for (int k = count - 1; k >= 0; --k)
        if (pol.SegmentoEsiste(*v_[static_cast<size_t>(k)]) != 0) {
            Delete(k);
            ++rimossi;
        }
    return rimossi;
}
