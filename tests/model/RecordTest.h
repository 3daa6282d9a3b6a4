#pragma once
// Helpers of the record tests: little-endian byte fixtures, temporary streams, the version
// date of the file being read (set for one test and put back afterwards), and the check that a
// record cut short is refused.

#include "model/U_IdFile.h"
#include "tests/geometry/FlussiProva.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vstest {

using Bytes = std::vector<unsigned char>;

// Builds a fixture field by field.
class Fixture {
public:
    Fixture& I32(int32_t v) { return Put(&v, 4); }
    Fixture& I16(int16_t v) { return Put(&v, 2); }
    Fixture& F64(double v) { return Put(&v, 8); }
    Fixture& Text(const std::string& s, size_t n)
    {
        std::string b(n, '\0');
        std::memcpy(b.data(), s.data(), s.size() < n ? s.size() : n);
        return Put(b.data(), n);
    }
    Fixture& Zero(size_t n)
    {
        b_.insert(b_.end(), n, 0);
        return *this;
    }
    Fixture& Add(const Bytes& more)
    {
        b_.insert(b_.end(), more.begin(), more.end());
        return *this;
    }
    const Bytes& bytes() const { return b_; }
    size_t size() const { return b_.size(); }

private:
    Fixture& Put(const void* p, size_t n)
    {
        const auto* c = static_cast<const unsigned char*>(p);
        b_.insert(b_.end(), c, c + n);
        return *this;
    }
    Bytes b_;
};

// A temporary stream holding the bytes, positioned at the start; closed by the destructor.
class Stream {
public:
    explicit Stream(const Bytes& b = {}) : f_(StreamOf(b)) {}
    ~Stream() { std::fclose(f_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    FILE* f() const { return f_; }
    long Pos() const { return std::ftell(f_); }
    Bytes Contents() const { return vstest::Contents(f_); }

private:
    FILE* f_;
};

// The bytes an object writes.
template <class T>
Bytes Written(const T& obj)
{
    Stream s;
    if (!obj.SaveToFile(s.f())) return {};
    return s.Contents();
}

// The first n bytes.
inline Bytes Head(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }

// Sets the version date of the file being read; the previous one comes back at scope exit.
class Versione {
public:
    explicit Versione(int32_t v) : old_(IdFile.versione) { IdFile.versione = v; }
    ~Versione() { IdFile.versione = old_; }
    Versione(const Versione&) = delete;
    Versione& operator=(const Versione&) = delete;

private:
    int32_t old_;
};

// Reading all of record but its last byte into obj fails and leaves obj writing the bytes it
// wrote before. obj should differ from the record and from the defaults, so that a partial read
// or a reset would show. leggi(obj, f) reads; by default obj.ReadFromFile(f).
template <class T, class Leggi>
::testing::AssertionResult CortoRifiutato(T obj, const Bytes& record, Leggi leggi)
{
    const Bytes prima = Written(obj);
    Stream s(Head(record, record.size() - 1));
    if (leggi(obj, s.f())) return ::testing::AssertionFailure() << "a record one byte short was accepted";
    if (Written(obj) != prima) return ::testing::AssertionFailure() << "the refused record changed the object";
    return ::testing::AssertionSuccess();
}
template <class T>
::testing::AssertionResult CortoRifiutato(const T& obj, const Bytes& record)
{
    return CortoRifiutato(obj, record, [](T& o, FILE* f) { return o.ReadFromFile(f); });
}

// Every proper prefix of the record (from empty to one byte short) is refused and leaves obj
// writing the bytes it wrote before; the whole record is accepted.
template <class T, class Leggi>
::testing::AssertionResult PrefissiRifiutati(const T& obj, const Bytes& record, Leggi leggi)
{
    const Bytes prima = Written(obj);
    for (size_t n = 0; n < record.size(); ++n) {
        T o = obj;
        Stream s(Head(record, n));
        if (leggi(o, s.f()))
            return ::testing::AssertionFailure() << "a prefix of " << n << " of " << record.size()
                                                 << " bytes was accepted";
        if (Written(o) != prima)
            return ::testing::AssertionFailure() << "the refused prefix of " << n << " bytes changed the object";
    }
    T o = obj;
    Stream s(record);
    if (!leggi(o, s.f())) return ::testing::AssertionFailure() << "the whole record was refused";
    return ::testing::AssertionSuccess();
}

// Single bytes of the record changed at random (seeded): reading never crashes or hangs, and a
// refused record leaves obj as it was. Sanitizer builds show any bad access.
template <class T, class Leggi>
::testing::AssertionResult CorruzioniInnocue(const T& obj, const Bytes& record, Leggi leggi, int prove,
                                             uint32_t seme)
{
    if (record.empty()) return ::testing::AssertionSuccess();
    const Bytes prima = Written(obj);
    uint32_t x = seme;
    auto prossimo = [&x] {
        x = x * 1664525u + 1013904223u;
        return x >> 8;
    };
    for (int k = 0; k < prove; ++k) {
        Bytes b = record;
        const size_t i = prossimo() % b.size();
        b[i] = static_cast<unsigned char>(b[i] ^ (1u + prossimo() % 255u));
        T o = obj;
        Stream s(b);
        if (!leggi(o, s.f()) && Written(o) != prima)
            return ::testing::AssertionFailure() << "a refused record (byte " << i << " changed) changed the object";
    }
    return ::testing::AssertionSuccess();
}

inline int32_t I32At(const Bytes& b, size_t off)
{
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}
inline double F64At(const Bytes& b, size_t off)
{
    double v;
    std::memcpy(&v, b.data() + off, 8);
    return v;
}

} // namespace vstest
