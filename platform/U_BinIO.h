#pragma once
// Checked little-endian binary records over a C stream (or, written, into a memory buffer).
// Every read is checked; counts are bounded by the bytes left in the file.

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class BinWriter {
public:
    explicit BinWriter(FILE* f) : f_(f), ok_(f != nullptr) {}
    // Appends the same bytes to a buffer instead of a stream.
    explicit BinWriter(std::vector<uint8_t>* buffer) : buffer_(buffer), ok_(buffer != nullptr) {}

    void I8(int8_t v) { Raw(&v, 1); }
    void U8(uint8_t v) { Raw(&v, 1); }
    void I16(int16_t v);
    void I32(int32_t v);
    void U32(uint32_t v);
    void F32(float v);
    void F64(double v);
    // Fixed-size byte field (text padded with zero bytes, truncated when longer).
    void Text(const std::string& s, size_t size);
    void Raw(const void* p, size_t n);

    [[nodiscard]] bool Ok() const { return ok_; }
    FILE* Stream() const { return f_; }
    // Marks the record as not written (the data cannot be stored as it is).
    void Fail() { ok_ = false; }

private:
    FILE* f_ = nullptr;
    std::vector<uint8_t>* buffer_ = nullptr;
    bool ok_;
};

class BinReader {
public:
    // Measures the bytes left from the current position to the end of the stream.
    explicit BinReader(FILE* f);

    [[nodiscard]] bool I8(int8_t& v) { return Raw(&v, 1); }
    [[nodiscard]] bool U8(uint8_t& v) { return Raw(&v, 1); }
    [[nodiscard]] bool I16(int16_t& v);
    [[nodiscard]] bool I32(int32_t& v);
    [[nodiscard]] bool U32(uint32_t& v);
    [[nodiscard]] bool F32(float& v);
    [[nodiscard]] bool F64(double& v);
    // Fixed-size byte field; the text ends at the first zero byte.
    [[nodiscard]] bool Text(std::string& s, size_t size);
    [[nodiscard]] bool Raw(void* p, size_t n);
    [[nodiscard]] bool Skip(size_t n);
    // Reads an int32 count and accepts it only when 0 <= n and n * elemSize bytes remain.
    [[nodiscard]] bool Count(int32_t& n, size_t elemSize);
    // Accepts a count already read when 0 <= n and n * elemSize bytes remain.
    [[nodiscard]] bool Fits(int64_t n, size_t elemSize) const;

    [[nodiscard]] bool Ok() const { return ok_; }
    int64_t Left() const { return left_; }
    FILE* Stream() const { return f_; }
    // Marks the record as damaged (a field out of its range).
    void Fail() { ok_ = false; }

private:
    FILE* f_;
    int64_t left_;
    bool ok_;
};

// The FILE* forms of a record's stream writer and reader: a record class writes itself with
// Scrivi(BinWriter&) const and reads itself with Leggi(BinReader&, ...); its SaveToFile and
// ReadFromFile call these two.
template <class T>
[[nodiscard]] bool ScriviRecord(const T& rec, FILE* f)
{
    BinWriter w(f);
    rec.Scrivi(w);
    return w.Ok();
}
template <class T, class... A>
[[nodiscard]] bool LeggiRecord(T& rec, FILE* f, A&&... a)
{
    BinReader r(f);
    return rec.Leggi(r, std::forward<A>(a)...);
}
