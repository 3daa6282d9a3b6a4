// cRegione: the pieces inside a polygon, crossings of a segment, chords of a line and strips.

#include "regions/U_Regione.h"

#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>

namespace {

// Sorted by y for a vertical segment, by x otherwise; points closer than 1e-5 merged.
void OrdinaEPulisci(std::vector<cPointR>& v, cPointR p1, cPointR p2)
{
    OrdinaPunti(v.data(), static_cast<int>(v.size()), std::fabs(p1.x - p2.x) < 1e-6 ? 1 : 0);
    v.resize(static_cast<size_t>(EliminaTerminiUguali(v.data(), static_cast<int>(v.size()))));
}

} // namespace

// ================================================================ pieces inside a polygon

std::vector<cPoligono> cRegione::operator*(const cPoligono& P) const
{
    // An empty region has no pieces. The outer boundary is clipped by P first, then each hole in
    // turn is subtracted from every surviving piece.
    if (poligoni.empty())
        return {};
    std::vector<cPoligono> pezzi = poligoni.front() * P;
    for (size_t j = 1; j < poligoni.size() && !pezzi.empty(); ++j) {
        // m is the count before this hole: pieces appended below are already free of it, only the
        // first m can be marked removed, and pieces from index m on are always kept.
        const size_t m = pezzi.size();
        std::vector<bool> tolti(m, false);
        for (size_t i = 0; i < m; ++i) {
            // A clockwise piece is a hole left inside the piece before it.
            if (pezzi[i].Area() < 0.0)
                continue;
            int esito = BooleanaOk;
            std::vector<cPoligono> D = pezzi[i].Differenza(poligoni[j], &esito);
            // A failed difference is reported and the piece kept as it was.
            if (esito != BooleanaOk) {
                VSDiagnostic("Errore regione");
                continue;
            }
            if (D.empty()) {
                // The piece lies wholly in the hole.
                tolti[i] = true;
                continue;
            }
            // When the hole cuts a piece in two, as a strip across a square does, the first part
            // replaces the piece and the second is appended.
            pezzi[i] = std::move(D.front());
            for (size_t k = 1; k < D.size(); ++k)
                pezzi.push_back(std::move(D[k]));
        }
        std::vector<cPoligono> tenuti;
        tenuti.reserve(pezzi.size());
        for (size_t i = 0; i < pezzi.size(); ++i)
            if (i >= m || !tolti[i])
                tenuti.push_back(std::move(pezzi[i]));
        pezzi = std::move(tenuti);
    }
    return pezzi;
}

// Pieces are appended to out, which is not cleared.
int cRegione::NPolIntersezioni(const cPoligono& p, std::vector<cPoligono>* out) const
{
    std::vector<cPoligono> pezzi = *this * p;
    if (out != nullptr)
        out->insert(out->end(), pezzi.begin(), pezzi.end());
    return static_cast<int>(pezzi.size());
}

int cRegione::GetPoligonoProprieta(std::vector<cPointR>& out, const cPoligono& p) const
{
    // Returns 0 and leaves out untouched when p equals polygon 0 or no piece lies inside p;
    // otherwise out is replaced by the vertices of all pieces one after another.
    if (!poligoni.empty() && poligoni.front() == p)
        return 0;
    const std::vector<cPoligono> pezzi = *this * p;
    if (pezzi.empty())
        return 0;
    out.clear();
    for (const cPoligono& q : pezzi)
        for (int i = 0; i < q.NPoint(); ++i)
            out.push_back(q[i]);
    return static_cast<int>(out.size());
}

// ================================================================ crossings of a segment

int cRegione::Intersezione(cPointR p1, cPointR p2, std::vector<cPointR>& out) const
{
    out.clear();
    std::vector<cPointR> x;
    for (const cPoligono& p : poligoni) {
        p.Intersezione(p1, p2, x, 0);
        out.insert(out.end(), x.begin(), x.end());
    }
    // With no crossing of any outline, holes included, out stays empty.
    if (out.empty())
        return 0;
    OrdinaEPulisci(out, p1, p2);
    return static_cast<int>(out.size());
}

int cRegione::IntersezioniEstremi(cPointR p1, cPointR p2, std::vector<cPointR>& out) const
{
    // Without crossings, both ends inside give the two ends and anything else gives none. With
    // crossings both ends are added whether inside or not: a segment from inside to outside
    // crossing once gives three points.
    if (Intersezione(p1, p2, out) == 0) {
        if (Contiene(p1, 0) && Contiene(p2, 0)) {
            out = {p1, p2};
            OrdinaEPulisci(out, p1, p2);
        }
        return static_cast<int>(out.size());
    }
    out.push_back(p1);
    out.push_back(p2);
    OrdinaEPulisci(out, p1, p2);
    return static_cast<int>(out.size());
}

// ================================================================ chords

std::vector<cSegmento> cRegione::Corde(cPointR p1, cPointR p2, int& n, int prolunga) const
{
    n = 0;
    std::vector<cSegmento> corde;
    // A segment shorter than 1e-8 or an empty region gives no chords and n 0.
    if ((p2 - p1).Norm() < 1e-8 || poligoni.empty())
        return corde;
    // h is the diagonal of the outer boundary's extent; with prolunga each end moves 5h further
    // along the segment, so a 3 by 4 boundary gives h = 5 and a shift of 25.
    const double h = poligoni.front().Dim().Norm();
    const cPointR u = (p2 - p1).Vers();
    if (prolunga) {
        p1 = p1 - u * (5.0 * h);
        p2 = p2 + u * (5.0 * h);
    }
    std::vector<cPointR> v;
    std::vector<cPointR> x;
    for (const cPoligono& p : poligoni) {
        p.Intersezione(p1, p2, x, 0);
        v.insert(v.end(), x.begin(), x.end());
    }
    // Only the unextended segment adds its own ends, and only those inside the region, so a chord
    // may stop inside rather than on an outline.
    if (!prolunga) {
        bool aggiunti = false;
        if (Contiene(p1, 0)) {
            v.insert(v.begin(), p1);
            aggiunti = true;
        }
        if (Contiene(p2, 0)) {
            v.push_back(p2);
            aggiunti = true;
        }
        if (aggiunti)
            v.resize(static_cast<size_t>(EliminaTerminiUguali(v.data(), static_cast<int>(v.size()))));
    }
    if (v.empty())
        return corde;
    OrdinaPuntiXY(v.data(), static_cast<int>(v.size()), std::fabs(p2.x - p1.x) <= 1e-6 ? 1 : 0);
    v.resize(static_cast<size_t>(EliminaTerminiUguali(v.data(), static_cast<int>(v.size()))));
    // Consecutive points bound a chord when their midpoint lies in the region: crossings at x = 0,
    // 2, 5, 8 of a region with a hole from 2 to 5 give chords 0-2 and 5-8.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        if (Contiene((v[i] + v[i + 1]) * 0.5, 0))
            corde.emplace_back(v[i], v[i + 1]);
    n = static_cast<int>(corde.size());
    return corde;
}

std::vector<cSegmento> cRegione::Corde(const cSegmento& s, int& n, int prolunga) const
{
    return Corde(s.P1, s.P2, n, prolunga);
}

cSegmento cRegione::GetCorda(cPointR p1, cPointR p2, cPointR q, int& n, int prolunga) const
{
    // When a chord is found n holds the count of all chords; with none satisfying c > q, n becomes
    // 0 and the zero segment is returned.
    const std::vector<cSegmento> corde = Corde(p1, p2, n, prolunga);
    for (const cSegmento& c : corde)
        if (c > q)
            return c;
    n = 0;
    return cSegmento(cPointR(), cPointR());
}

double cRegione::GetAnima(cPointR p1, cPointR p2) const
{
    int n = 0;
    double L = 0.0;
    // Sum of the chord lengths along the extended line, holes excluded.
    for (const cSegmento& c : Corde(p1, p2, n, 1))
        L += (c.P2 - c.P1).Norm();
    return L;
}

cRegione cRegione::GetStriscia(cPointR p1, cPointR p2, double l) const
{
    cRegione r;
    // Each strip goes through AddPol and so is made counter-clockwise; empty strips are dropped,
    // and when the outer boundary's is empty the first kept strip becomes polygon 0.
    for (const cPoligono& p : poligoni) {
        cPoligono s = p.GetStriscia(p1, p2, l);
        if (!s.Null())
            r.AddPol(std::move(s));
    }
    return r;
}
