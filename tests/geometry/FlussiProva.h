#pragma once
// Temporary streams for the record tests of every folder: a stream holding given bytes, and the
// bytes (or text) a stream holds.

#include <cstdio>
#include <string>
#include <vector>

namespace vstest {

// A temporary stream holding the bytes, positioned at its start (the caller closes it).
inline FILE* StreamOf(const std::vector<unsigned char>& bytes)
{
    FILE* f = std::tmpfile();
    if (f != nullptr && !bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    if (f != nullptr)
        std::rewind(f);
    return f;
}

// Everything the stream holds, read from its start.
inline std::vector<unsigned char> Contents(FILE* f)
{
    std::rewind(f);
    std::vector<unsigned char> out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}

// Everything the stream holds as text.
inline std::string TextOf(FILE* f)
{
    const std::vector<unsigned char> b = Contents(f);
    return std::string(b.begin(), b.end());
}

}  // namespace vstest
