#include "platform/U_BinIO.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "records are written on little-endian machines");

void BinWriter::Raw(const void* p, size_t n)
{
    if (!ok_) return;
    if (buffer_ != nullptr) {
        const auto* b = static_cast<const uint8_t*>(p);
        buffer_->insert(buffer_->end(), b, b + n);
        return;
    }
    if (n > 0 && std::fwrite(p, 1, n, f_) != n) ok_ = false;
}

void BinWriter::I16(int16_t v) { Raw(&v, 2); }
void BinWriter::I32(int32_t v) { Raw(&v, 4); }
void BinWriter::U32(uint32_t v) { Raw(&v, 4); }
void BinWriter::F32(float v) { Raw(&v, 4); }
void BinWriter::F64(double v) { Raw(&v, 8); }

void BinWriter::Text(const std::string& s, size_t size)
{
    std::string buf(size, '\0');
    std::memcpy(buf.data(), s.data(), s.size() < size ? s.size() : size);
    Raw(buf.data(), size);
}

BinReader::BinReader(FILE* f) : f_(f), left_(0), ok_(f != nullptr)
{
    if (!ok_) return;
    long pos = std::ftell(f_);
    if (pos < 0 || std::fseek(f_, 0, SEEK_END) != 0) {
        ok_ = false;
        return;
    }
    long end = std::ftell(f_);
    if (end < pos || std::fseek(f_, pos, SEEK_SET) != 0) {
        ok_ = false;
        return;
    }
    left_ = end - pos;
}

bool BinReader::Raw(void* p, size_t n)
{
    if (!ok_) return false;
    if (static_cast<int64_t>(n) > left_ || (n > 0 && std::fread(p, 1, n, f_) != n)) {
        ok_ = false;
        return false;
    }
    left_ -= static_cast<int64_t>(n);
    return true;
}

bool BinReader::Skip(size_t n)
{
    if (!ok_) return false;
    if (static_cast<int64_t>(n) > left_ || std::fseek(f_, static_cast<long>(n), SEEK_CUR) != 0) {
        ok_ = false;
        return false;
    }
    left_ -= static_cast<int64_t>(n);
    return true;
}

bool BinReader::I16(int16_t& v) { return Raw(&v, 2); }
bool BinReader::I32(int32_t& v) { return Raw(&v, 4); }
bool BinReader::U32(uint32_t& v) { return Raw(&v, 4); }
bool BinReader::F32(float& v) { return Raw(&v, 4); }
bool BinReader::F64(double& v) { return Raw(&v, 8); }

bool BinReader::Text(std::string& s, size_t size)
{
    std::string buf(size, '\0');
    if (!Raw(buf.data(), size)) return false;
    s.assign(buf.c_str());
    return true;
}

bool BinReader::Fits(int64_t n, size_t elemSize) const
{
    if (!ok_ || n < 0) return false;
    if (elemSize == 0) return true;
    return n <= left_ / static_cast<int64_t>(elemSize);
}

bool BinReader::Count(int32_t& n, size_t elemSize)
{
    if (!I32(n)) return false;
    if (!Fits(n, elemSize)) {
        ok_ = false;
        return false;
    }
    return true;
}
