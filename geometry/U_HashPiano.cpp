/*
 * Points are hashed into square cells through an open-addressing table with linear probing, which
 * maps each used cell to the latest id added to it, while succ_ links each id to the previous id
 * in its cell. The table size is a power of two kept at least twice the number of used cells, so
 * probing always meets an empty slot.
 */
#include "geometry/U_HashPiano.h"

#include <algorithm>

void cHashPiano::Riserva(size_t punti)
{
    succ_.reserve(punti);
    size_t cap = 16;
    // For example, 20 points give 16, then 32, then 64.
    while (cap < 2 * punti)
        cap *= 2;
    if (cap > tab_.size()) {
        std::vector<Voce> vecchia;
        vecchia.swap(tab_);
        tab_.assign(cap, Voce());
        for (const Voce& v : vecchia)
            if (v.testa >= 0)
                tab_[Posto(v.i, v.j)] = v;
    }
}

size_t cHashPiano::Posto(int64_t i, int64_t j) const
{
    const size_t m = tab_.size() - 1;
    size_t k = Mescola(i, j) & m;
    while (tab_[k].testa >= 0 && !(tab_[k].i == i && tab_[k].j == j))
        k = (k + 1) & m;
    return k;
}

int32_t cHashPiano::Testa(int64_t i, int64_t j) const
{
    return tab_[Posto(i, j)].testa;
}

void cHashPiano::Cresci()
{
    Riserva(tab_.empty() ? 8 : tab_.size());
}

void cHashPiano::Aggiungi(cPointR p, int32_t id)
{
    if (2 * (usate_ + 1) > tab_.size())
        Cresci();
    if (static_cast<size_t>(id) >= succ_.size())
        succ_.resize(static_cast<size_t>(id) + 1, -1);
    const int64_t i = Cella(p.x * inv_), j = Cella(p.y * inv_);
    Voce& v = tab_[Posto(i, j)];
    if (v.testa < 0) {
        v.i = i;
        v.j = j;
        ++usate_;
    }
    // The id is prepended, so each cell lists its latest point first.
    succ_[static_cast<size_t>(id)] = v.testa;
    v.testa = id;
}

void cHashPiano::Svuota()
{
    tab_.clear();
    succ_.clear();
    usate_ = 0;
}

void cHashPiano::Candidati(cPointR p, std::vector<int>& out) const
{
    out.clear();
    Cerca(p, [&](int32_t id) {
        out.push_back(id);
        return false;
    });
    std::sort(out.begin(), out.end());
}
