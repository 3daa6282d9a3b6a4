#pragma once
// Small helpers shared by the record readers and writers of the project model: fixed text
// fields (UTF-8 in memory, Windows-1252 on file) and fields taken from a block of raw bytes
// that an older layout stores as one piece.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"
#include "platform/U_Testo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace vsrec {

// Writes a text as a fixed field of size bytes, always zero-terminated.
inline void ScriviTesto(BinWriter& w, const std::string& utf8, size_t size)
{
    std::string s = Utf8ToCp1252(utf8);
    if (s.size() > size - 1) s.resize(size - 1);
    w.Text(s, size);
}

// Reads a fixed text field of size bytes; the text ends at the first zero byte.
[[nodiscard]] inline bool LeggiTesto(BinReader& r, std::string& utf8, size_t size)
{
    std::string s;
    if (!r.Text(s, size)) return false;
    utf8 = Cp1252ToUtf8(s);
    return true;
}

// A fixed text field kept as stored: reading keeps the field's bytes in campo; writing an
// unchanged text writes those bytes back, and a changed one keeps the bytes that follow its
// new terminating zero, as a character field edited in place does.
[[nodiscard]] inline bool LeggiTesto(BinReader& r, std::string& utf8, size_t size, std::string& campo)
{
    std::string b(size, '\0');
    if (!r.Raw(b.data(), size)) return false;
    utf8 = Cp1252ToUtf8(b.c_str());
    campo = std::move(b);
    return true;
}
inline void ScriviTesto(BinWriter& w, const std::string& utf8, size_t size, const std::string& campo)
{
    std::string b = campo;
    b.resize(size, '\0');
    if (campo.size() != size || Cp1252ToUtf8(b.c_str()) != utf8) {
        std::string s = Utf8ToCp1252(utf8);
        if (s.size() > size - 1) s.resize(size - 1);
        std::memcpy(b.data(), s.data(), s.size());
        b[s.size()] = '\0';
    }
    w.Raw(b.data(), size);
}

// Points as consecutive doubles (x, y[, z]).
inline void ScriviPunto(BinWriter& w, const cPoint3D& p)
{
    w.F64(p.x);
    w.F64(p.y);
    w.F64(p.z);
}
inline void ScriviPunto(BinWriter& w, const cPointR& p)
{
    w.F64(p.x);
    w.F64(p.y);
}
[[nodiscard]] inline bool LeggiPunto(BinReader& r, cPoint3D& p)
{
    return r.F64(p.x) && r.F64(p.y) && r.F64(p.z);
}
[[nodiscard]] inline bool LeggiPunto(BinReader& r, cPointR& p) { return r.F64(p.x) && r.F64(p.y); }

// Fields of a little-endian block read as raw bytes.
inline int32_t I32At(const unsigned char* b, size_t off)
{
    int32_t v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}
inline double F64At(const unsigned char* b, size_t off)
{
    double v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}

// The record of an object with Scrivi(BinWriter&) written to, or with Leggi(BinReader&) read
// from, an open stream; false when the stream fails or the record is refused.
template <class T>
[[nodiscard]] bool SalvaSuFile(const T& o, FILE* f)
{
    BinWriter w(f);
    o.Scrivi(w);
    return w.Ok();
}
template <class T>
[[nodiscard]] bool LeggiDaFile(T& o, FILE* f)
{
    BinReader r(f);
    return o.Leggi(r);
}

} // namespace vsrec
