#pragma once
// Temporary streams for the record tests: a stream holding given bytes, and the bytes a stream
// holds.

#include <cstdio>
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

}  // namespace vstest
