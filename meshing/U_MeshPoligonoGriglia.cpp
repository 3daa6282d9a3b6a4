// MeshPoligono: the rectangular grid and the strips between chains, and the helpers on sorted
// lists of grid-line values.
#include "meshing/U_MeshPoligono.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>

namespace {
// Ascending values without those closer than 1e-4 to their predecessor.
std::vector<double> Livelli(const std::vector<cPointR>& p, int asse)
{
    std::vector<double> v;
    v.reserve(p.size());
    for (const cPointR& q : p)
        v.push_back(q[asse]);
    // Sorting first is what lets EliminaAscisseCoincidenti compare each value only with its
    // predecessor. The vector is then cut to the count it returns, so 1.0, 1.00005, 2.0 becomes
    // 1.0, 2.0. An empty input skips the call and comes back empty.
    std::sort(v.begin(), v.end());
    if (!v.empty())
        v.resize(static_cast<size_t>(EliminaAscisseCoincidenti(v.data(), static_cast<int>(v.size()), 1e-4)));
    return v;
}

std::vector<cPointR> Punti(const LPointR& l)
{
    // Copies the list's count items into a vector in list order and leaves the list itself as it
    // was.
    return std::vector<cPointR>(l.items, l.items + l.count);
}
}  // namespace

// ================================================================ grid-line values

int MeshPoligono::CheckAscisse(int asse, const LPointR& punti, std::vector<double>& v, int& n, double f) const
{
    std::vector<cPointR> p = Punti(punti);
    // Sorting by the axis makes p1 and p2 below the first matching points in that order, so they
    // are the ones with the smallest coordinate. stable_sort keeps list order among equal
    // coordinates.
    std::stable_sort(p.begin(), p.end(), [asse](const cPointR& a, const cPointR& b) { return a[asse] < b[asse]; });
    const int altro = 1 - asse;
    // n is cut to the vector's size and every erase below lowers it by one, so n stays equal to
    // v.size() when the two started equal.
    n = std::min(n, static_cast<int>(v.size()));
    // i moves on only when the gap at i is kept. After an erase the same i is tested again against
    // its new neighbour, so a run of close levels is thinned one value at a time.
    for (int i = 0; i < n - 1;) {
        const double gap = v[static_cast<size_t>(i) + 1] - v[static_cast<size_t>(i)];
        // Gaps of at least f * dim are always kept.
        if (!(gap < f * dim)) {
            ++i;
            continue;
        }
        // A point belongs to level i or i + 1 when it lies within half the gap of it, so one point
        // can count for both. c1 and c2 count those points, and p1 and p2 keep the first of each.
        const double tol = gap * 0.5;
        int c1 = 0, c2 = 0;
        cPointR p1(0.0, 0.0), p2(0.0, 0.0);
        for (const cPointR& q : p) {
            if (std::fabs(q[asse] - v[static_cast<size_t>(i)]) <= tol && c1++ == 0)
                p1 = q;
            if (std::fabs(q[asse] - v[static_cast<size_t>(i) + 1]) <= tol && c2++ == 0)
                p2 = q;
        }
        // The gap is kept when no point lies near either level. It is also kept when it is
        // narrower than 0.002 (tolerance below 0.001) and p1 and p2 are closer than half of dim.
        if ((c1 == 0 && c2 == 0) || !(tol >= 0.001 || (p1 - p2).Norm() >= 0.5 * dim)) {
            ++i;
            continue;
        }
        // By default level i + 1 goes. Level i goes instead when it has fewer points, when the
        // counts tie and p1 lies further along the other axis than p2, or when i + 1 is the last
        // level. Example: v = {0, 4, 4.3, 9} with f * dim = 0.5, one point at 4 and two at 4.3: c1
        // = 1 < c2 = 2, so 4 is erased and v becomes {0, 4.3, 9}.
        int via = i + 1;
        if (c1 < c2 || (c1 == c2 && p1[altro] > p2[altro]) || i + 1 == n - 1)
            via = i;
        // The first level always stays: at i == 0 the second goes, even when it is also the last,
        // so of two close levels only the first survives.
        if (i == 0)
            via = 1;
        v.erase(v.begin() + via);
        --n;
    }
    // Always returns 1.
    return 1;
}

void MeshPoligono::ModificaAscisse(std::vector<double>& v, int& n, double d)
{
    n = std::min(n, static_cast<int>(v.size()));
    for (int i = 0; i < n - 1;) {
        // Two values closer than half of d are replaced by their midpoint, written into the later
        // slot before the earlier is erased. i then stays, so the merged value is compared with
        // the next one and merges can chain. Example: d = 1, v = {0, 0.2, 1}: 0.2 < 0.5 gives
        // {0.1, 1}, and the gap of 0.9 is kept.
        if (v[static_cast<size_t>(i) + 1] - v[static_cast<size_t>(i)] < 0.5 * d) {
            v[static_cast<size_t>(i) + 1] = 0.5 * (v[static_cast<size_t>(i)] + v[static_cast<size_t>(i) + 1]);
            v.erase(v.begin() + i);
            --n;
        } else {
            ++i;
        }
    }
}

int MeshPoligono::GetAscissa(cPointR p, int asse, const std::vector<double>& v, int n)
{
    // asse 0 compares values with p.y, and any other asse with p.x.
    const double c = asse ? p.x : p.y;
    int best = -1;
    double bd = 1e20;
    // Returns the index of the nearest of the first n values, or -1 when none is scanned. The
    // strict < keeps the lower index on ties, and a distance under 1e-8 ends the scan early.
    for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) {
        const double d = std::fabs(v[static_cast<size_t>(i)] - c);
        if (d < bd) {
            bd = d;
            best = i;
        }
        if (bd < 1e-8)
            break;
    }
    return best;
}

// ================================================================ rectangular grid

namespace {
double AreaPezzi(const std::vector<cPoligono>& v)
{
    // Sum of the signed areas of the pieces, so a clockwise piece lowers it.
    double a = 0.0;
    for (const cPoligono& p : v)
        a += p.Area();
    return a;
}

// q minus the hole h as counter-clockwise pieces. When the subtraction does not keep the area
// (a hole wholly inside q, or a hole vertex on q's outline), q is first cut in two through the
// hole's centroid, across x and then across y.
void Sottrai(const cPoligono& q, const cPoligono& h, std::vector<cPoligono>& out, int profondita)
{
    // A hole lying wholly outside q leaves q whole.
    if (q.Esterni(h, 0)) {
        out.push_back(q);
        return;
    }
    // An overlap under 1e-12 in area counts as none, so q is kept uncut.
    const double comune = AreaPezzi(q * h);
    if (comune < 1e-12) {
        out.push_back(q);
        return;
    }
    std::vector<cPoligono> d = q - h;
    // The subtraction is accepted when every piece has positive area and the pieces together make
    // up q's area minus the overlap. The tolerance is 1e-9 relative to q's area, or absolute for
    // areas under 1.
    const bool buono = std::all_of(d.begin(), d.end(), [](const cPoligono& p) { return p.Area() > 0.0; }) &&
                       std::fabs(AreaPezzi(d) - (q.Area() - comune)) <= 1e-9 * std::max(1.0, q.Area());
    // Past depth 6 the pieces are taken as they come, minus those without positive area; this is
    // what ends the recursion below.
    if (buono || profondita > 6) {
        for (cPoligono& p : d)
            if (p.Area() > 0.0)
                out.push_back(std::move(p));
        return;
    }
    // A hole vertex on q's outline can defeat the subtraction: the hole moved by far less than
    // the node tolerance (1e-6) gives the same nodes without the touching.
    if (!buono && profondita == 0) {
        cPoligono hp = h;
        hp += cPointR(3.1e-7, 1.7e-7);
        const double comuneP = AreaPezzi(q * hp);
        std::vector<cPoligono> dp = q - hp;
        if (std::all_of(dp.begin(), dp.end(), [](const cPoligono& p) { return p.Area() > 0.0; }) &&
            std::fabs(AreaPezzi(dp) - (q.Area() - comuneP)) <= 1e-9 * std::max(1.0, q.Area())) {
            // The hole's own vertices go back to their places.
            for (cPoligono& p : dp) {
                cPoligono r;
                for (int i = 0; i < p.NPoint(); ++i) {
                    cPointR v = p[i];
                    for (int k = 0; k < h.NPoint(); ++k)
                        if ((v - hp[k]).Norm() < 1e-6)
                            v = h[k];
                    r.Add(v);
                }
                out.push_back(std::move(r));
            }
            return;
        }
    }
    // A hole wholly inside q: one outline around it through a bridge from the nearest pair of
    // vertices, so that no new vertex lands on q's outline.
    if (d.size() == 2 && d[1].Area() < 0.0 && std::fabs(d[0].Area() - q.Area()) < 1e-9 * std::max(1.0, q.Area())) {
        // Reached when the subtraction returned two rings: the first with all of q's area, the
        // second negative for the hole. The bridge joins the q vertex and the hole vertex at the
        // least squared distance, and the first such pair found wins ties.
        int bi = 0, bj = 0;
        double best = 1e300;
        for (int i = 0; i < q.NPoint(); ++i)
            for (int j = 0; j < h.NPoint(); ++j)
                if ((q[i] - h[j]).Norm2() < best) {
                    best = (q[i] - h[j]).Norm2();
                    bi = i;
                    bj = j;
                }
        // The outline follows q up to vertex bi, jumps to hole vertex bj, and walks the hole
        // backwards all the way round to bj (NPoint() + 1 entries). It then returns to q at bi.
        // Walking backwards runs the hole against q's direction, so its area subtracts. Example: q
        // and h of 4 vertices, bi = 2, bj = 1 give q0 q1 q2 h1 h0 h3 h2 h1 q2 q3.
        cPoligono ponte;
        for (int i = 0; i <= bi; ++i)
            ponte.Add(q[i]);
        for (int k = 0; k <= h.NPoint(); ++k)
            ponte.Add(h[(bj - k + h.NPoint()) % h.NPoint()]);
        for (int i = bi; i < q.NPoint(); ++i)
            ponte.Add(q[i]);
        // The bridged outline is used only when its signed area equals q's area minus the overlap;
        // otherwise q is cut below.
        if (std::fabs(ponte.Area() - (q.Area() - comune)) <= 1e-9 * std::max(1.0, q.Area())) {
            out.push_back(ponte);
            return;
        }
    }
    cPointR g;
    // Area fills g with the hole's centroid.
    h.Area(&g);
    // Later cuts move off the centroid so that they miss the vertices an earlier cut met.
    const cPointR wh = h.Dim();
    // Depth 0 cuts through the centroid itself. Each deeper level shifts the point by a further
    // 7.31% of the hole's width and 5.33% of its height.
    g = g + cPointR(0.0731 * profondita * wh.x, 0.0533 * profondita * wh.y);
    cPoligono copia = q;
    // Even depths cut along a vertical line, splitting across x; odd depths cut along a horizontal
    // one.
    const cPointR dir = profondita % 2 == 0 ? cPointR(0.0, 1.0) : cPointR(1.0, 0.0);
    std::vector<cPoligono> meta = copia.Taglia(g, g + dir, 1);
    // When the cut leaves fewer than two pieces, q is tried again one level deeper. From an odd
    // depth the level jumps by 7, past 6, so the next call takes the subtraction as it is.
    // Example: a failed cut at depth 1 goes on at depth 8.
    if (meta.size() < 2) {
        Sottrai(q, h, out, profondita + 1 + (profondita % 2 == 0 ? 0 : 6));
        return;
    }
    // Each piece is subtracted on its own one level deeper, so the next cut runs the other way.
    for (const cPoligono& m : meta)
        Sottrai(m, h, out, profondita + 1);
}
}  // namespace

std::vector<cPoligono> MeshPoligono::Ritaglia(const cPoligono& cella) const
{
    // With no region, or a region of one polygon, the cell is clipped against pol alone.
    if (regione == nullptr || regione->Npol() < 2)
        return pol * cella;
    // The region's first polygon clips the cell. Each further polygon is then taken away as a hole
    // from every piece so far, one polygon after another.
    std::vector<cPoligono> pezzi = (*regione)[0] * cella;
    for (int k = 1; k < regione->Npol(); ++k) {
        std::vector<cPoligono> nuovi;
        for (const cPoligono& q : pezzi)
            Sottrai(q, (*regione)[k], nuovi, 0);
        pezzi = std::move(nuovi);
    }
    return pezzi;
}

int MeshPoligono::MeshRettangolare()
{
    LPointR linee;
    // Grid levels come from both endpoints of every special segment and from every special point.
    for (int i = 0; i < nSegmentiNotevoli; ++i) {
        linee.Add(segmentiNotevoli[i].P1);
        linee.Add(segmentiNotevoli[i].P2);
    }
    for (int i = 0; i < nPuntiNotevoli; ++i)
        linee.Add(puntiNotevoli[i]);
    std::vector<double> X = Livelli(Punti(linee), 0);
    std::vector<double> Y = Livelli(Punti(linee), 1);
    int nx = static_cast<int>(X.size());
    int ny = static_cast<int>(Y.size());
    // Each axis is thinned against the same points, with fMezzo as the factor of dim.
    CheckAscisse(0, linee, X, nx, params.fMezzo);
    CheckAscisse(1, linee, Y, ny, params.fMezzo);
    // linee is freed only after both thinning passes, which read it.
    linee.Delete();
    // When Semplice rejects the thinned grid, GeneraPunti rebuilds each axis with spacing dim and
    // returns the new count. The resize below cuts the vectors to nx and ny either way.
    if (!Semplice(nx, ny)) {
        nx = GeneraPunti(X, dim, nx);
        ny = GeneraPunti(Y, dim, ny);
    }
    X.resize(static_cast<size_t>(nx));
    Y.resize(static_cast<size_t>(ny));

    // Where every vertical line (x ranges of the horizontal ones) runs inside pol; a line that
    // does not cross the outline exactly twice is invalid.
    struct Linea {
        double lo = 1e10, hi = -1e10;
        bool valida = false;
    };
    auto limiti = [&](int orizzontale, const std::vector<double>& v) {
        std::vector<Linea> r(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            double lo = 0.0, hi = 0.0;
            // Only a line crossing the outline exactly twice gets a range. Limiti's first argument
            // is 0 for the vertical lines (X) and 1 for the horizontal ones (Y).
            if (pol.Limiti(orizzontale, v[i], lo, hi) == 2)
                r[i] = {lo, hi, true};
        }
        return r;
    };
    const std::vector<Linea> vert = limiti(0, X);
    const std::vector<Linea> oriz = limiti(1, Y);

    elementi.reserve(static_cast<size_t>(std::max(0, (3 * ny - 1) * (3 * nx - 1))));
    bool fallito = false;
    for (int i = 0; i + 1 < nx && !fallito; ++i) {
        const Linea& a = vert[static_cast<size_t>(i)];
        const Linea& b = vert[static_cast<size_t>(i) + 1];
        // The two vertical lines bounding the column give one shared y range, lowMax to highMin,
        // where both run inside pol.
        const bool misurata = a.valida && b.valida;
        const double lowMax = std::max(a.lo, b.lo), highMin = std::min(a.hi, b.hi);
        for (int j = 0; j + 1 < ny && !fallito; ++j) {
            const double x0 = X[static_cast<size_t>(i)], x1 = X[static_cast<size_t>(i) + 1];
            const double y0 = Y[static_cast<size_t>(j)], y1 = Y[static_cast<size_t>(j) + 1];
            // The outline can reach below or above both lines between them (at a vertex whose
            // line was thinned out), so no cell is skipped on the lines' ranges alone: the
            // clipping below drops the cells outside.
            cPoligono cella;
            cella.Add(cPointR(x0, y0), 1);
            cella.Add(cPointR(x1, y0), 1);
            cella.Add(cPointR(x1, y1), 1);
            cella.Add(cPointR(x0, y1), 1);
            const Linea& c = oriz[static_cast<size_t>(j)];
            const Linea& d = oriz[static_cast<size_t>(j) + 1];
            // A cell lying within the shared ranges of its four bounding lines is taken whole. Any
            // other cell not wholly outside pol is clipped by Ritaglia, and each piece becomes an
            // element.
            const bool intera = misurata && c.valida && d.valida && x0 >= std::max(c.lo, d.lo) &&
                                x1 <= std::min(c.hi, d.hi) && y0 >= lowMax && y1 <= highMin;
            if (intera) {
                // CreaElemento returns 0 on failure, and the first failure stops both loops.
                fallito = CreaElemento(cella) == 0;
            } else if (!pol.Esterni(cella, 0)) {
                std::vector<cPoligono> pezzi = Ritaglia(cella);
                for (cPoligono& q : pezzi)
                    if (CreaElemento(q) == 0) {
                        fallito = true;
                        break;
                    }
            }
        }
    }
    elementi.shrink_to_fit();
    // On failure the whole mesh is dropped and errMesh is set to 1, so the caller gets 0 and no
    // partial mesh.
    if (fallito) {
        DeleteMesh();
        params.errMesh = 1;
        return 0;
    }
    return 1;
}

// ================================================================ strips between chains

cPoligono MeshPoligono::GetPoligonoIntersezione(const cChain& a1, const cChain& a2, const cChain& b1,
                                                const cChain& b2)
{
    // Each corner is the point the two chains share, if any, otherwise their intersection a * b.
    auto angolo = [](const cChain& a, const cChain& b) {
        cPointR p;
        if (a.PuntoComune(b, p))
            return p;
        return a * b;
    };
    cPoligono r;
    r.Add(angolo(a1, b1), 1);
    r.Add(angolo(a2, b1), 1);
    r.Add(angolo(a2, b2), 1);
    r.Add(angolo(a1, b2), 1);
    // Coincident corners are merged, so a cell whose chains meet can come back with three points
    // or fewer; Mesh1 skips those with two or fewer.
    r.EliminaPuntiCoincidenti();
    return r;
}

void MeshPoligono::CostruisciCatene(std::vector<double>& v, int& n, int o, double s)
{
    // o == 0 builds cateneX, whose levels are compared with the points' y; o == 1 builds cateneY,
    // compared with x.
    std::vector<cChain>& catene = o == 0 ? cateneX : cateneY;
    const cPointR lo = pol.Pmin(), hi = pol.Pmax();
    n = std::min(n, static_cast<int>(v.size()));
    catene.assign(static_cast<size_t>(n), cChain(o, 0.0));
    for (int k = 0; k < n; ++k)
        catene[static_cast<size_t>(k)].livello = v[static_cast<size_t>(k)];
    // Each key point joins the chain of the nearest level.
    for (int i = 0; i < listaPunti.count && n > 0; ++i) {
        const cPointR p = listaPunti[i];
        const double c = o == 0 ? p.y : p.x;
        int best = 0;
        double bd = 1e20;
        // Ties go to the lower level, and a distance under 1e-8 ends the search. With no levels,
        // no point is placed.
        for (int k = 0; k < n; ++k) {
            const double d = std::fabs(v[static_cast<size_t>(k)] - c);
            if (d < bd) {
                bd = d;
                best = k;
            }
            if (bd < 1e-8)
                break;
        }
        catene[static_cast<size_t>(best)].Add(p, 0);
    }
    // Each chain is closed against the corners of pol's bounding box before the densification
    // reads it.
    for (cChain& c : catene)
        c.Close(lo, hi);
    // Densification, from the last gap down to the first.
    for (int k = n - 2; k >= 0 && s > 0.0; --k) {
        const double gap = v[static_cast<size_t>(k) + 1] - v[static_cast<size_t>(k)];
        // A gap is split only when it is at least s, into q parts given by roundint of gap / s. q
        // - 1 chains are inserted at fractions m / q between the two bounding chains, with levels
        // spaced evenly. Example: gap 3 and s 1 give q = 3, so two chains at 1/3 and 2/3.
        const int q = gap >= s ? roundint(gap / s, 1) : 0;
        if (q <= 1)
            continue;
        // a and b are copies because the insert below can reallocate catene. Going from the last
        // gap down means each insert shifts only gaps already handled.
        const cChain a = catene[static_cast<size_t>(k)], b = catene[static_cast<size_t>(k) + 1];
        std::vector<cChain> nuove;
        std::vector<double> livelli;
        for (int m = 1; m < q; ++m) {
            nuove.push_back(a.Intermedia(b, static_cast<double>(m) / q));
            livelli.push_back(v[static_cast<size_t>(k)] + gap * m / q);
        }
        catene.insert(catene.begin() + k + 1, nuove.begin(), nuove.end());
        v.insert(v.begin() + k + 1, livelli.begin(), livelli.end());
        // n grows by the number inserted, keeping it equal to the chain count.
        n += q - 1;
    }
    // Last, each chain is cut to pol.
    for (cChain& c : catene)
        c.Limiti(pol);
}

int MeshPoligono::Mesh1()
{
    GetPuntiNotevoli(0);
    const std::vector<cPointR> chiave = Punti(listaPunti);
    // x levels give the cateneY count and y levels the cateneX count, since a chain of orientation
    // 1 sits at an x level.
    std::vector<double> X = Livelli(chiave, 0);
    std::vector<double> Y = Livelli(chiave, 1);
    nCateneY = static_cast<int>(X.size());
    nCateneX = static_cast<int>(Y.size());
    CheckAscisse(0, listaPunti, X, nCateneY, params.fMezzo);
    CheckAscisse(1, listaPunti, Y, nCateneX, params.fMezzo);
    CostruisciCatene(Y, nCateneX, 0, dim);
    CostruisciCatene(X, nCateneY, 1, dim);
    AllocaVarFem(2 * (nCateneX + 1) * (nCateneY + 1), 4 * (nCateneX + 1) * (nCateneY + 1));
    // Cell (i, j) is bounded by cateneY j and j + 1 and by cateneX i and i + 1.
    for (int i = 0; i + 1 < nCateneX; ++i)
        for (int j = 0; j + 1 < nCateneY; ++j) {
            const cPoligono cella = GetPoligonoIntersezione(cateneY[static_cast<size_t>(j)], cateneY[static_cast<size_t>(j) + 1],
                                                            cateneX[static_cast<size_t>(i)], cateneX[static_cast<size_t>(i) + 1]);
            if (cella.NPoint() <= 2)
                continue;
            // Cells are clipped as in MeshRettangolare. Each piece has coincident points and
            // points along its sides removed before it becomes an element.
            std::vector<cPoligono> pezzi = Ritaglia(cella);
            for (cPoligono& q : pezzi) {
                q.EliminaPuntiCoincidenti();
                q.EliminaPuntiLati();
                // A piece that cannot be made into elements is left out.
                CreaElemento(q);
            }
        }
    // Chains are dropped once used and the counts reset; the result is always 1.
    cateneX.clear();
    cateneY.clear();
    nCateneX = nCateneY = 0;
    return 1;
}
