#pragma once
// ListaOggetti<T>: the owning list of separate heap objects behind the segment, polygon and
// polyline lists. Each element is its own object, so a pointer obtained from the list stays valid
// while other elements come and go; it becomes invalid when its own element is removed or the
// list is emptied. Copies are deep, moves are cheap, the elements are destroyed with the list.
//
// count is public for reading (lista.count); it is kept by the list and callers must never write
// it. Indices are checked: a bad one is reported through the diagnostics and changes nothing.

#include "platform/U_Diagnostica.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T>
class ListaOggetti {
public:
    int32_t count = 0;   // number of elements (read only)

    ListaOggetti() = default;
    ListaOggetti(const ListaOggetti& o) { CopiaDa(o); }
    ListaOggetti(ListaOggetti&& o) noexcept : count(o.count), v_(std::move(o.v_)) { o.Sync(); }
    ListaOggetti& operator=(const ListaOggetti& o)
    {
        if (this != &o) {
            ListaOggetti tmp(o);
            v_ = std::move(tmp.v_);
            Sync();
        }
        return *this;
    }
    ListaOggetti& operator=(ListaOggetti&& o) noexcept
    {
        if (this != &o) {
            v_ = std::move(o.v_);
            Sync();
            o.v_.clear();
            o.Sync();
        }
        return *this;
    }
    ~ListaOggetti() = default;

    // The element at i (null for an index outside the list).
    T* operator[](int i) { return Valido(i) ? v_[static_cast<size_t>(i)].get() : nullptr; }
    const T* operator[](int i) const { return Valido(i) ? v_[static_cast<size_t>(i)].get() : nullptr; }
    // The first and the last element; null when the list is empty.
    T* First() { return v_.empty() ? nullptr : v_.front().get(); }
    const T* First() const { return v_.empty() ? nullptr : v_.front().get(); }
    T* Last() { return v_.empty() ? nullptr : v_.back().get(); }
    const T* Last() const { return v_.empty() ? nullptr : v_.back().get(); }
    int Null() const { return v_.empty() ? 1 : 0; }

    // Appends a heap copy; returns the new count.
    int Add(const T& x) { return Add(std::make_unique<T>(x)); }
    int Add(T&& x) { return Add(std::make_unique<T>(std::move(x))); }
    // Adopts an element created by the caller (null is refused: the count is returned).
    int Add(std::unique_ptr<T> x)
    {
        if (x)
            v_.push_back(std::move(x));
        Sync();
        return count;
    }

    // Deletes every element.
    void Delete()
    {
        v_.clear();
        v_.shrink_to_fit();
        Sync();
    }
    // Deletes the element at i, the later ones moving down; returns the new count (0 at once for
    // an empty list).
    int Delete(int i)
    {
        if (v_.empty())
            return 0;
        if (!Verifica(i))
            return count;
        v_.erase(v_.begin() + i);
        Sync();
        return count;
    }
    // Appends a copy (or adopts x), then exchanges it with the element at i: the new element
    // takes index i and the displaced one moves to the end; i equal to the old count appends.
    int AddPos(const T& x, int i) { return AggiungiScambia(std::make_unique<T>(x), i); }
    int AddPos(std::unique_ptr<T> x, int i) { return x ? AggiungiScambia(std::move(x), i) : count; }
    // Appends copies of the other list's elements; with check only those not equal to an element
    // already here (including those appended in this call). Returns the new count.
    int AddLista(const ListaOggetti& o, int check)
    {
        const ListaOggetti copia(o);   // o may be this list
        for (const auto& e : copia.v_)
            if (!check || Esiste(*e) < 0)
                Add(*e);
        return count;
    }
    // Index of the first element equal to x (the element's operator==); -1 when none.
    int Esiste(const T& x) const
    {
        for (size_t i = 0; i < v_.size(); ++i)
            if (*v_[i] == x)
                return static_cast<int>(i);
        return -1;
    }
    // Deletes the first element equal to x; the new count, or -1 when none is equal.
    int Delete(const T& x)
    {
        const int i = Esiste(x);
        return i < 0 ? -1 : Delete(i);
    }
    // Exchanges the elements at i and j.
    void Swap(int i, int j)
    {
        if (i == j || !Verifica(i) || !Verifica(j))
            return;
        std::swap(v_[static_cast<size_t>(i)], v_[static_cast<size_t>(j)]);
    }

protected:
    std::vector<std::unique_ptr<T>> v_;

    void Sync() { count = static_cast<int32_t>(v_.size()); }
    bool Valido(int i) const { return i >= 0 && i < count; }
    bool Verifica(int i) const
    {
        if (Valido(i))
            return true;
        VSDiagnostic("Lista: indice " + std::to_string(i) + " fuori dai limiti");
        return false;
    }
    // Inserts at i (0..count), the elements from i on moving up.
    int Inserisci(int i, std::unique_ptr<T> x)
    {
        if (i < 0 || i > count) {
            VSDiagnostic("Lista: indice " + std::to_string(i) + " fuori dai limiti");
            return count;
        }
        v_.insert(v_.begin() + i, std::move(x));
        Sync();
        return count;
    }
    // Appends, then exchanges the new last element with the one at i: the new element takes the
    // index and the displaced one moves to the end. An index equal to the old count appends.
    int AggiungiScambia(std::unique_ptr<T> x, int i)
    {
        if (i < 0 || i > count) {
            VSDiagnostic("Lista: indice " + std::to_string(i) + " fuori dai limiti");
            return count;
        }
        v_.push_back(std::move(x));
        std::swap(v_[static_cast<size_t>(i)], v_.back());
        Sync();
        return count;
    }

    // Bubble passes over the elements and their keys together (at most count passes, stopping
    // after one without an exchange): neighbours are exchanged when maggiore(key k, key k + 1).
    template <class K, class Maggiore>
    void OrdinaPerChiavi(std::vector<K>& chiavi, Maggiore maggiore)
    {
        for (int passo = 0; passo < count; ++passo) {
            bool scambio = false;
            for (size_t k = 0; k + 1 < v_.size(); ++k)
                if (maggiore(chiavi[k], chiavi[k + 1])) {
                    std::swap(v_[k], v_[k + 1]);
                    std::swap(chiavi[k], chiavi[k + 1]);
                    scambio = true;
                }
            if (!scambio)
                break;
        }
    }
    // Index of the element for which dentro holds with the smallest distanza (the first of
    // equal ones, below 1e20); -1 when none.
    template <class Dentro, class Distanza>
    int IndiceMinimo(Dentro dentro, Distanza distanza) const
    {
        double best = 1e20;
        int indice = -1;
        for (size_t i = 0; i < v_.size(); ++i) {
            if (!dentro(*v_[i]))
                continue;
            const double d = distanza(*v_[i]);
            if (d < best) {
                best = d;
                indice = static_cast<int>(i);
            }
        }
        return indice;
    }
    // The sum of the elements' areas, misura(element, centroid) giving each; the area-weighted
    // centroid into *c (the zero point when the sum is 0).
    template <class P, class Misura>
    double AreaPesata(P* c, Misura misura) const
    {
        double A = 0.0;
        P S{};
        for (const auto& e : v_) {
            P g{};
            const double a = misura(*e, g);
            A += a;
            S += g * a;
        }
        if (c != nullptr)
            *c = A != 0.0 ? S / A : P{};
        return A;
    }

private:
    void CopiaDa(const ListaOggetti& o)
    {
        v_.reserve(o.v_.size());
        for (const auto& e : o.v_)
            v_.push_back(std::make_unique<T>(*e));
        Sync();
    }
};
