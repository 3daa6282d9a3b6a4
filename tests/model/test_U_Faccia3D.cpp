#include "model/U_Faccia3D.h"

#include "RecordTest.h"
#include "Terreno3DTest.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Piano.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vstest;

TEST(Faccia3D, IsValid)
{
    struct Caso {
        const char* nome;
        cFaccia3D f;
        bool valida;
    } casi[] = {
        {"antioraria", Faccia({0, 0, 0}, {4, 0, 1}, {0, 3, 2}), true},
        {"oraria", Faccia({0, 0, 0}, {0, 3, 2}, {4, 0, 1}), true},
        {"verticale", Faccia({0, 0, 0}, {4, 0, 0}, {0, 0, 3}), true},
        {"due vertici a 1e-6", Faccia({0, 0, 0}, {1e-6, 0, 0}, {0, 3, 2}), false},
        {"tre allineati", Faccia({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cFaccia3D f = c.f;
        const cFaccia3D prima = f;
        ASSERT_EQ(f.IsValid(), c.valida);
        if (!c.valida) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(f.Vertici[k], prima.Vertici[k]);
            continue;
        }
        // The same corners exactly, possibly in another order.
        EXPECT_TRUE(f == prima);
        EXPECT_TRUE(prima == f);
        // Counter-clockwise in the frame of the plane the validity test builds.
        const cPiano p(f.Vertici[0], f.Vertici[1], f.Vertici[2]);
        cPointR q[3];
        for (int k = 0; k < 3; ++k) {
            const cPoint3D l = p.ToCLocale(f.Vertici[k]);
            q[k] = cPointR(l.x, l.y);
        }
        EXPECT_GT((q[1] - q[0]) ^ (q[2] - q[0]), 0.0);
    }
}

TEST(Faccia3D, MisureEConfronti)
{
    const cFaccia3D f = Faccia({0, 0, 0}, {4, 0, 0}, {0, 3, 0});
    EXPECT_NEAR(f.Area(), 6.0, 1e-12);
    EXPECT_NEAR(Faccia({0, 0, 0}, {4, 0, 3}, {0, 3, 0}).Area(), 7.5, 1e-12);   // |(-9, 0, 12)| / 2
    EXPECT_EQ(f.Pmin(), cPointR(0, 0));
    EXPECT_EQ(f.Pmax(), cPointR(4, 3));
    EXPECT_EQ(f[1], cPoint3D(4, 0, 0));
    EXPECT_EQ(f[5], cPoint3D(0, 3, 0));
    EXPECT_TRUE(f == Faccia({0, 3, 0}, {0, 0, 0}, {4, 0, 0}));
    EXPECT_FALSE(f == Faccia({0, 3, 0}, {0, 0, 1e-12}, {4, 0, 0}));
    cFaccia3D g = f;
    g += cPoint3D(1, 2, 3);
    EXPECT_EQ(g[0], cPoint3D(1, 2, 3));
    g.Disattiva();
    EXPECT_EQ(g.Attiva, 0);
}

TEST(Faccia3D, Record)
{
    cFaccia3D f = Faccia({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    f.Selezionata = 1;
    f.Attiva = 0;
    const Bytes b = Written(f);
    ASSERT_EQ(b.size(), static_cast<size_t>(kFaccia3DBytes));
    EXPECT_EQ(F64At(b, 64), 9.0);
    cFaccia3D letta = Faccia({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    letta.Selezionata = 1;
    letta.Attiva = 0;
    Stream s(b);
    ASSERT_TRUE(letta.ReadFromFile(s.f()));
    EXPECT_EQ(letta.Selezionata, 0);
    EXPECT_EQ(letta.Attiva, 1);
    EXPECT_EQ(Written(letta), b);
    EXPECT_TRUE(CortoRifiutato(Faccia({9, 9, 9}, {8, 8, 8}, {7, 7, 7}), b));

    // The face list: count and records; flags reset.
    Stream lista(Fixture().I32(2).Add(b).Add(b).bytes());
    Lista<cFaccia3D> l;
    ASSERT_EQ(l.ReadListaFromFile(lista.f()), 1);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[1].Attiva, 1);
    EXPECT_EQ(l[1][2], cPoint3D(7, 8, 9));
}
