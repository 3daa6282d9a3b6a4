#pragma once
// Helpers of the drawing-record tests: the bytes a record writes, reading a record from bytes,
// and a logical-font record built field by field.

#include "platform/U_BinIO.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

namespace vstest {

template <class T>
Bytes Scritto(const T& r)
{
    vstest::Stream s;
    BinWriter w(s.f());
    r.Scrivi(w);
    EXPECT_TRUE(w.Ok());
    return s.Contents();
}

template <class T>
bool Letto(T& r, const Bytes& b)
{
    vstest::Stream s(b);
    BinReader rd(s.f());
    return r.Leggi(rd);
}

inline Fixture LogFont(int32_t altezza, const char* nome)
{
    Fixture f;
    f.I32(altezza).I32(0).I32(0).I32(0).I32(700);
    f.Add({1, 0, 0, 0, 7, 0, 0, 2});
    return f.Text(nome, 32);
}

} // namespace vstest
