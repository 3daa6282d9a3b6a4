// A flat 20 x 10 m terrain of four triangles at z = 1, seen in plan in a 200 x 200 GL window.
#pragma once

#include "tests/gl/ProvaGL.h"
#include "tests/model/Terreno3DTest.h"

class TerrenoPiattoGL : public Terreno3DTest {
protected:
    FinestraGL f{200, 200};

    void SetUp() override
    {
        Terreno3DTest::SetUp();
        Mesh({{0, 0, 1}, {10, 0, 1}, {20, 0, 1}, {0, 10, 1}, {10, 10, 1}, {20, 10, 1}},
             {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}});
        f.Inquadra(VistaPianta, cPoint3D(0, -5, 0), cPoint3D(20, 10, 10));
        f.Corrente();
    }
};
