#pragma once
// Lista<T>: the program's growable list. A counted array of T with value semantics: copies are
// deep, moves are cheap and the elements are destroyed with the list.
//
// The fields count, items and borrowed are public so that lista.count, lista.items[i] and
// lista[i] read as everywhere in the program, but they are kept by the list: callers must never
// write count, items or borrowed. Use the members (Add, Resize, DelPos, Delete, Borrow).
//
// A borrowed list is a view of a block that belongs to someone else: it is never freed, and a
// copy of a borrowed list borrows the same block. A borrowed list that is made to grow or shrink
// first takes a copy of the block as its own storage.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Memoria.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

template <class T>
class Lista {
public:
    int32_t count = 0;       // number of elements (read only)
    T* items = nullptr;      // the elements, null when empty (read only)
    int32_t borrowed = 0;    // non-zero: items belongs to someone else (read only)

    Lista() = default;
    Lista(const Lista& o) { CopyFrom(o); }
    Lista(Lista&& o) noexcept { TakeFrom(o); }
    Lista& operator=(const Lista& o)
    {
        if (this != &o) {
            Lista tmp(o);
            *this = std::move(tmp);
        }
        return *this;
    }
    Lista& operator=(Lista&& o) noexcept
    {
        if (this != &o) {
            own_.clear();
            own_.shrink_to_fit();
            TakeFrom(o);
        }
        return *this;
    }
    ~Lista() = default;

    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    // Appends a copy of x; returns the new count, or 0 when the storage cannot grow (reported
    // through the diagnostics; the list is unchanged).
    int Add(const T& x)
    {
        if (!Own())
            return 0;
        try {
            own_.push_back(x);
        } catch (const std::exception&) {
            VSDiagnostic("Errore allocazione  " + std::to_string(count + 1));
            return 0;
        }
        Sync();
        return count;
    }

    // Empties the list; a borrowed block is left to its owner.
    void Delete()
    {
        VettoreGrande<T>().swap(own_);
        borrowed = 0;
        Sync();
    }

    // n elements: the first ones kept, new ones value-initialised (zero for plain types).
    // Returns false (list unchanged) when n is negative or the storage cannot grow.
    bool Resize(int n)
    {
        if (n < 0 || !Own())
            return false;
        try {
            own_.resize(static_cast<size_t>(n));
        } catch (const std::exception&) {
            VSDiagnostic("Errore allocazione  " + std::to_string(n));
            return false;
        }
        Sync();
        return true;
    }

    // Removes element i (0..count-1); returns the new count. A bad index is reported and
    // changes nothing.
    int DelPos(int i)
    {
        if (i < 0 || i >= count) {
            VSDiagnostic("Lista: indice " + std::to_string(i) + " fuori dai limiti");
            return count;
        }
        if (!Own())
            return count;
        own_.erase(own_.begin() + i);
        Sync();
        return count;
    }

    // Inserts x at index i (0..count); returns the new count, or 0 when the index is outside
    // 0..count (reported, nothing changes).
    int Inserisci(int i, const T& x)
    {
        if (i < 0 || i > count) {
            VSDiagnostic("Lista: indice " + std::to_string(i) + " fuori dai limiti");
            return 0;
        }
        if (!Own())
            return 0;
        own_.insert(own_.begin() + i, x);
        Sync();
        return count;
    }

    // Makes the list a view of n elements of someone else's block.
    void Borrow(T* block, int n)
    {
        VettoreGrande<T>().swap(own_);
        borrowed = 1;
        items = n > 0 ? block : nullptr;
        count = n > 0 ? n : 0;
    }

    // ------------------------------------------------------------ members of some instances

    // 0 when an element near-equal to x (operator&&) exists, otherwise Add(x).
    int AddCheckToll(const T& x)
        requires(std::same_as<T, cPointR> || std::same_as<T, cPoint3D>)
    {
        if (FindFromBothEnds([&](const T& e) { return e && x; }))
            return 0;
        return Add(x);
    }

    // 0 when an element has the plan position of x, otherwise Add(x).
    int AddCheckPiano(const cPoint3D& x)
        requires std::same_as<T, cPoint3D>
    {
        const cPointR px(x.x, x.y);
        for (int i = 0; i < count; ++i)
            if (cPointR(items[i].x, items[i].y) && px)
                return 0;
        return Add(x);
    }

    // Appends the points of other; with check, a point exactly equal to one present (including
    // those just added) is skipped. Returns the count when other is empty, else 1.
    int AddPoints(const Lista<cPoint3D>& other, int check)
        requires std::same_as<T, cPoint3D>
    {
        if (other.count == 0)
            return count;
        const std::vector<cPoint3D> src(other.items, other.items + other.count);
        if (!Own())
            return 0;
        own_.reserve(own_.size() + src.size());
        for (const cPoint3D& p : src) {
            if (check) {
                count = static_cast<int32_t>(own_.size());
                items = own_.data();
                if (FindFromBothEnds([&](const cPoint3D& e) { return e == p; }))
                    continue;
            }
            own_.push_back(p);
        }
        Sync();
        return 1;
    }

    // Appends the n values of v that are not yet in the list. n = 0 returns the count.
    int AddPointsCheck(int n, const int* v)
        requires std::same_as<T, int>
    {
        if (n <= 0 || v == nullptr)
            return count;
        if (!Own())
            return 0;
        own_.reserve(own_.size() + static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            count = static_cast<int32_t>(own_.size());
            items = own_.data();
            const int key = v[k];
            if (!FindFromBothEnds([&](const int& e) { return e == key; }))
                own_.push_back(key);
        }
        Sync();
        return 1;
    }

    // Removes every later element equal to an earlier one; tags, when given, is a parallel
    // array of count ints edited the same way. Returns the new count.
    int EliminaUguali(int* tags = nullptr)
        requires std::equality_comparable<T>
    {
        if (count == 0)
            return 0;
        if (!Own())
            return count;
        int n = static_cast<int>(own_.size());
        for (int i = 0; i < n; ++i) {
            int j = i + 1;
            while (j < n) {
                if (own_[static_cast<size_t>(j)] == own_[static_cast<size_t>(i)]) {
                    own_.erase(own_.begin() + j);
                    if (tags != nullptr)
                        for (int k = j; k < n - 1; ++k)
                            tags[k] = tags[k + 1];
                    --n;
                } else {
                    ++j;
                }
            }
        }
        Sync();
        return count;
    }

    // 1 when every point lies on one straight line (unit directions from the first point
    // parallel within 1e-4); the line's unit direction goes to *dir when given.
    int PuntiAllineati(cPointR* dir = nullptr) const
        requires std::same_as<T, cPointR>
    {
        if (count <= 2) {
            if (dir != nullptr) {
                if (count == 1)
                    *dir = items[0];
                else if (count == 2)
                    *dir = (items[1] - items[0]).Vers();
            }
            return 1;
        }
        const cPointR p0 = items[0];
        int k1 = -1;
        for (int i = 1; i < count; ++i)
            if (!(items[i] && p0)) {
                k1 = i;
                break;
            }
        if (k1 < 0)
            return 1;
        const cPointR p1 = items[k1];
        const cPointR u = (p1 - p0).Vers();
        if (dir != nullptr)
            *dir = u;
        for (int i = 1; i < count; ++i) {
            const cPointR& q = items[i];
            if ((q && p0) || (q && p1))
                continue;
            const cPointR v = (q - p0).Vers();
            if (std::fabs(std::fabs(u * v) - 1.0) > 1e-4)
                return 0;
        }
        return 1;
    }

    // Component-wise minimum (maximum) of all points, from 1e20 (-1e20).
    cPoint3D Pmin() const
        requires std::same_as<T, cPoint3D>
    {
        cPoint3D r(1e20, 1e20, 1e20);
        for (int i = 0; i < count; ++i)
            r.Rmin(items[i]);
        return r;
    }
    cPoint3D Pmax() const
        requires std::same_as<T, cPoint3D>
    {
        cPoint3D r(-1e20, -1e20, -1e20);
        for (int i = 0; i < count; ++i)
            r.Rmax(items[i]);
        return r;
    }

    // Reads the list record: int32 n, then n element records, each read by the element's
    // ReadListItem(BinReader&) (a 3D face: three vertices of float64 x, y, z, flags reset).
    // A short or damaged record is refused: 0 is returned and the list is unchanged; 1 on
    // success.
    int ReadListaFromFile(FILE* f)
        requires requires(T& t, BinReader& r) {
            { t.ReadListItem(r) } -> std::convertible_to<bool>;
        }
    {
        BinReader r(f);
        int32_t n = 0;
        if (!r.I32(n) || n < 0)
            return 0;
        VettoreGrande<T> tmp;
        try {
            // Every element record takes at least one byte: the count is bounded by the file.
            if (!r.Fits(n, 1))
                return 0;
            tmp.reserve(static_cast<size_t>(n));
            for (int32_t k = 0; k < n; ++k) {
                T t{};
                if (!t.ReadListItem(r))
                    return 0;
                tmp.push_back(std::move(t));
            }
        } catch (const std::exception&) {
            return 0;
        }
        own_ = std::move(tmp);
        borrowed = 0;
        Sync();
        return 1;
    }

private:
    VettoreGrande<T> own_;

    void Sync()
    {
        count = static_cast<int32_t>(own_.size());
        items = own_.empty() ? nullptr : own_.data();
    }
    // A borrowed list takes a copy of the block before it changes; false when that fails.
    bool Own()
    {
        if (!borrowed)
            return true;
        try {
            VettoreGrande<T> copy(items, items + count);
            own_ = std::move(copy);
        } catch (const std::exception&) {
            VSDiagnostic("Errore allocazione  " + std::to_string(count));
            return false;
        }
        borrowed = 0;
        Sync();
        return true;
    }
    void CopyFrom(const Lista& o)
    {
        if (o.borrowed) {
            borrowed = o.borrowed;
            items = o.items;
            count = o.count;
            return;
        }
        own_.assign(o.items, o.items + o.count);
        borrowed = 0;
        Sync();
    }
    void TakeFrom(Lista& o)
    {
        if (o.borrowed) {
            VettoreGrande<T>().swap(own_);
            borrowed = o.borrowed;
            items = o.items;
            count = o.count;
        } else {
            own_ = std::move(o.own_);
            borrowed = 0;
            Sync();
        }
        VettoreGrande<T>().swap(o.own_);
        o.borrowed = 0;
        o.Sync();
    }
    // Element k, then element count-1-k, for k up to half the count rounded up.
    template <class Pred>
    bool FindFromBothEnds(Pred match) const
    {
        const int c = count;
        for (int k = 0; k < (c + 1) / 2; ++k) {
            if (match(items[k]) || match(items[c - 1 - k]))
                return true;
        }
        return false;
    }
};
