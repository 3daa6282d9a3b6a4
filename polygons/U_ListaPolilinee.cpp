/*
 * Manages a list of open polylines: filling and replacing entries, merging a new or an existing
 * polyline with one it continues, extracting points, sides and mutual crossings, ordering by first
 * x, and a binary record of the whole list. AddCheck and Unisci both rely on cPolilinea's
 * Consecutive and Unisci to join two pieces end to end.
 */
#include "polygons/U_ListaPol.h"

#include "geometry/U_IndiciSpaziali.h"

#include <algorithm>
#include <cmath>

// ================================================================ polyline sides

ListaSeg cPolilinea::Segmenti() const
{
    ListaSeg out;
    // An open polyline of n points gives n-1 sides, none for fewer than two.
    for (int i = 0; i + 1 < NPoint(); ++i)
        out.Add(Lato(i));
    return out;
}

// ================================================================ ListaPolilinee

int ListaPolilinee::Alloca(int n)
{
    // Earlier content is dropped; the result is the new count, n for any n > 0.
    Delete();
    for (int i = 0; i < n; ++i)
        Add(cPolilinea());
    return count;
}

void ListaPolilinee::AddGA(const cPolilinea& pl, int i)
{
    // Only a slot accepted by Verifica is overwritten; other indices are ignored.
    if (Verifica(i))
        v_[static_cast<size_t>(i)] = std::make_unique<cPolilinea>(pl);
}

int ListaPolilinee::AddCheck(cPolilinea& pl, int tidy)
{
    // pl itself is tidied and may be reversed, so the caller sees these changes.
    if (tidy)
        pl.EliminaPuntiLati(1e-10);
    if (pl.NPoint() < 2)
        return count;
    // The piece is oriented so that its first x does not exceed its last: first x 5 and last x 2
    // gets reversed.
    if (tidy && pl[0].x > pl[pl.NPoint() - 1].x)
        pl.Inverti();
    // Only the first existing polyline that contains, is contained by or continues pl is affected,
    // and in these cases pl is not added as a new entry.
    for (auto& q : v_) {
        if (q->Contiene(pl))
            return count;
        if (pl.Contiene(*q)) {
            *q = pl;
            return count;
        }
        if (q->Consecutive(pl) != 0) {
            q->Unisci(pl);
            return count;
        }
    }
    return Add(pl);
}

LPointR ListaPolilinee::Punti(int check) const { return PuntiDiLista(*this, check, UsaIndici); }

ListaSeg ListaPolilinee::Segmenti(int check) const
{
    ListaSeg out;
    out.UsaIndici = UsaIndici;
    for (const auto& p : v_)
        out.AddLista(p->Segmenti(), check);
    return out;
}

LPointR ListaPolilinee::Intersezioni() const
{
    LPointR out;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            out.AddPoints(v_[static_cast<size_t>(i)]->Intersezione(*v_[static_cast<size_t>(j)]), 1);
    return out;
}

int ListaPolilinee::Ordina()
{
    // An empty polyline has no first point: it goes after the others.
    auto x = [](const cPolilinea& p) { return p.NPoint() > 0 ? p[0].x : HUGE_VAL; };
    int mosso = 0;
    // Exchange sort by first-point x, ascending; the result is 1 when any pair was swapped.
    for (size_t i = 0; i + 1 < v_.size(); ++i)
        for (size_t j = i + 1; j < v_.size(); ++j)
            if (x(*v_[i]) > x(*v_[j])) {
                std::swap(v_[i], v_[j]);
                mosso = 1;
            }
    return mosso;
}

int ListaPolilinee::Unisci()
{
    if (count < 2)
        return count;
    int i = 0;
    while (i < count) {
        bool unito = false;
        // After a join, i is tried again from its first follower because the lengthened polyline
        // may now continue one it passed over; i advances only when nothing joins.
        for (int j = i + 1; j < count; ++j)
            if (v_[static_cast<size_t>(i)]->Consecutive(*v_[static_cast<size_t>(j)]) != 0) {
                v_[static_cast<size_t>(i)]->Unisci(*v_[static_cast<size_t>(j)]);
                Delete(j);
                unito = true;
                break;
            }
        if (unito) {
            if (count == 1)
                return 1;
        } else {
            ++i;
        }
    }
    return count;
}

void ListaPolilinee::Scrivi(BinWriter& w) const
{
    w.I32(count);
    // Writing stops at the first polyline whose SaveToFile fails.
    for (const auto& p : v_)
        if (!p->SaveToFile(w))
            return;
}

bool ListaPolilinee::Leggi(BinReader& r)
{
    int32_t n = 0;
    // Every polyline record holds at least its 4-byte count.
    if (!r.Count(n, 4))
        return false;
    // All records are read before Delete, so a failure leaves the list as it was.
    std::vector<cPolilinea> letti(static_cast<size_t>(n));
    for (cPolilinea& p : letti)
        if (!p.ReadFromFile(r))
            return false;
    Delete();
    for (cPolilinea& p : letti)
        Add(std::move(p));
    return true;
}

