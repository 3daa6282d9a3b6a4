#include "model/U_Materiale.h"

#include "RecordTest.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

using namespace vstest;

namespace {
cPoligono Quadrato(double x0, double y0, double lato) { return cPoligono(cPointR(x0, y0), cPointR(x0 + lato, y0 + lato)); }
} // namespace

TEST(Materiale, DefaultMaterial)
{
    const cMateriale m;
    EXPECT_EQ(m.Nome, "Roccia");
    EXPECT_EQ(m.Colore, 0x000080);
    EXPECT_EQ(m.Kn, cPointR(0.4, 0.4));
    EXPECT_EQ(m.Kt, cPointR(0.85, 0.85));
    EXPECT_EQ(m.Phi, cPointR(35, 35));
}

TEST(Materiale, InitMatGivesTheEightDefaults)
{
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    Des.NMateriali = 8;
    InitMat();
    const struct {
        const char* nome;
        double kn0, kn1, kt0, kt1;
        int32_t colore;
    } attesi[8] = {
        {"Roccia in posto", 0.30, 0.40, 0.70, 0.87, 0x0082FF},
        {"Affioramenti di roccia con detrito", 0.28, 0.38, 0.75, 0.85, 0x284664},
        {"Detrito grossolano non vegetato", 0.25, 0.35, 0.70, 0.85, 0x288C96},
        {"Detrito medio fine non vegetato", 0.20, 0.31, 0.70, 0.83, 0x28D2C8},
        {"Detrito vegetato ad arbusti", 0.20, 0.30, 0.50, 0.70, 0x2818FA},
        {"Detrito vegetato a bosco", 0.18, 0.28, 0.40, 0.60, 0x285E2C},
        {"Terreno nudo o prato", 0.15, 0.25, 0.35, 0.55, 0x28A45E},
        {"Superfici pavimentate", 0.30, 0.40, 0.80, 0.90, 0x28EA90},
    };
    ASSERT_EQ(Mat.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const cMateriale& m = Mat[static_cast<size_t>(i)];
        EXPECT_EQ(m.Nome, attesi[i].nome);
        EXPECT_EQ(m.Kn, cPointR(attesi[i].kn0, attesi[i].kn1)) << i;
        EXPECT_EQ(m.Kt, cPointR(attesi[i].kt0, attesi[i].kt1)) << i;
        EXPECT_EQ(m.Phi, cPointR(30, 35)) << i;
        EXPECT_EQ(m.Colore, attesi[i].colore) << i;
    }
}

TEST(Materiale, ColourRuleFollowsTheTableSize)
{
    // Entry 3 of a table of 3: green = max(50, 70 * (3 mod 3)) = 50.
    EXPECT_EQ(MaterialeDefault(3, 3).Colore, 200 | (50 << 8) | (40 << 16));
    // Entry 9 of 10: red 500 mod 256, green 630 mod 256, blue max(40, 48).
    EXPECT_EQ(MaterialeDefault(9, 10).Colore, 244 | (118 << 8) | (48 << 16));
}

TEST(Materiale, EqualRangesVersusIdenticalMaterials)
{
    cMateriale a, b;
    b.Nome = "Altro";
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a && b);
    b.Nome = a.Nome;
    EXPECT_TRUE(a && b);
    b.Colore = 1;
    EXPECT_FALSE(a && b);
    b = a;
    b.Phi.y += 1e-7;
    EXPECT_FALSE(a == b);
    b.Phi.y = a.Phi.y + 1e-9;  // within the coincidence of two points
    EXPECT_TRUE(a == b);
}

TEST(Materiale, RecordIs116Bytes)
{
    cMateriale m;
    m.Nome = "Ghiaia è fine";
    m.Colore = 0x112233;
    m.Kn = cPointR(0.1, 0.2);
    m.Kt = cPointR(0.3, 0.4);
    m.Phi = cPointR(25, 28);
    const Bytes b = Written(m);
    ASSERT_EQ(b.size(), 116u);
    EXPECT_EQ(b[7], 0xE8);  // 'è' in Windows-1252
    EXPECT_EQ(b[63], 0);
    EXPECT_EQ(I32At(b, 64), 0x112233);
    EXPECT_EQ(F64At(b, 68), 0.1);
    EXPECT_EQ(F64At(b, 92), 0.4);
    EXPECT_EQ(F64At(b, 108), 28.0);
    Stream s(b);
    cMateriale letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_TRUE(letto && m);
    EXPECT_EQ(Written(letto), b);

    cMateriale altro;
    altro.Nome = "Sabbia";
    EXPECT_TRUE(CortoRifiutato(altro, b));
}

TEST(PoligoniMateriale, GetPoligonoPrefersTheLastArea)
{
    cPoligoniMateriale pm;
    pm.AddPol(Quadrato(0, 0, 10));
    pm.AddPol(Quadrato(5, 5, 10));
    EXPECT_EQ(pm.GetPoligono(cPointR(7, 7)), 1) << "inside both: the later one";
    EXPECT_EQ(pm.GetPoligono(cPointR(2, 2)), 0);
    EXPECT_EQ(pm.GetPoligono(cPointR(0, 3)), 0) << "on the outline counts as inside";
    EXPECT_EQ(pm.GetPoligono(cPointR(30, 30)), -1);
    EXPECT_EQ(pm.DelPol(cPointR(30, 30)), -1);
    EXPECT_EQ(pm.DelPol(2), 0);
    EXPECT_EQ(pm.Count(), 2);
    EXPECT_EQ(pm.DelPol(cPointR(7, 7)), 1);
    ASSERT_EQ(pm.Count(), 1);
    EXPECT_EQ(pm.Poligoni[0].Pmin(), cPointR(0, 0));
    EXPECT_EQ(pm.Materiali.size(), 1u);
}

TEST(PoligoniMateriale, CopyOrMoveTheSelectedAreas)
{
    const cPointR v(20, 0);
    {
        cPoligoniMateriale pm;
        pm.AddPol(Quadrato(0, 0, 1));
        pm.AddPol(Quadrato(0, 5, 1));
        pm.Materiali[0] = 4;
        pm.Poligoni[0].SetSelected(1);
        EXPECT_EQ(pm.CopiaTraslaMateriale(v, 3, 0), 1);
        ASSERT_EQ(pm.Count(), 5);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(pm.Poligoni[static_cast<size_t>(k + 1)].Pmin(), cPointR(20.0 * k, 0)) << k;
            EXPECT_EQ(pm.Materiali[static_cast<size_t>(k + 1)], 0);
            EXPECT_FALSE(pm.Poligoni[static_cast<size_t>(k + 1)].IsSelected());
        }
        EXPECT_EQ(pm.Poligoni[0].Pmin(), cPointR(0, 0));
        EXPECT_EQ(pm.Selected(), 1);
    }
    {
        cPoligoniMateriale pm;
        pm.AddPol(Quadrato(0, 0, 1));
        pm.Poligoni[0].SetSelected(1);
        EXPECT_EQ(pm.CopiaTraslaMateriale(v, 3, 1), 1);
        ASSERT_EQ(pm.Count(), 1);
        EXPECT_EQ(pm.Poligoni[0].Pmin(), cPointR(60, 0));
        pm.SetSelected(0);
        EXPECT_EQ(pm.CopiaTraslaMateriale(v, 3, 0), 0);
    }
}

TEST(PoligoniMateriale, SetMaterialeCountsChanges)
{
    cPoligoniMateriale pm;
    pm.AddPol(Quadrato(0, 0, 1));
    pm.AddPol(Quadrato(2, 0, 1));
    Lista<int> tutti;
    tutti.Add(0);
    tutti.Add(1);
    const int no = 0, si = 1;
    EXPECT_EQ(pm.SetMaterialePol(3, tutti, &no), 0);
    EXPECT_EQ(pm.Materiali[0], 0);
    EXPECT_EQ(pm.SetMaterialePol(0, tutti), 0) << "the same material changes nothing";
    pm.Materiali[1] = 3;
    EXPECT_EQ(pm.SetMaterialePol(3, tutti, &si), 1);
    EXPECT_EQ(pm.Materiali[0], 3);
}

TEST(PoligoniMateriale, WindowSelectionToggles)
{
    cPoligoniMateriale pm;
    pm.AddPol(Quadrato(0, 0, 1));
    pm.AddPol(Quadrato(5, 0, 1));
    pm.AddPol(Quadrato(9, 0, 3));  // partly outside the window
    const cPoligono finestra(cPointR(0, 0), cPointR(10, 10));
    Lista<int> sel;
    sel.Add(1);
    pm.Poligoni[1].SetSelected(1);
    pm.SelMaterialePol(&finestra, &sel);
    ASSERT_EQ(sel.count, 1);
    EXPECT_EQ(sel[0], 0);
    EXPECT_TRUE(pm.Poligoni[0].IsSelected());
    EXPECT_FALSE(pm.Poligoni[1].IsSelected());
    EXPECT_FALSE(pm.Poligoni[2].IsSelected());
}

TEST(PoligoniMateriale, Records)
{
    Versione v(20220208);
    cPoligoniMateriale vuoto;
    EXPECT_EQ(Written(vuoto).size(), 4u);

    cPoligoniMateriale pm;
    pm.AddPol(Quadrato(0, 0, 2));
    pm.AddPol(Quadrato(3, 3, 1));
    pm.Materiali[1] = 6;
    const Bytes b = Written(pm);
    Stream s(b);
    cPoligoniMateriale letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    ASSERT_EQ(letto.Count(), 2);
    EXPECT_EQ(letto.Materiali[1], 6);
    EXPECT_TRUE(letto.Poligoni[1] ^ pm.Poligoni[1]);
    EXPECT_EQ(Written(letto), b);

    cPoligoniMateriale altre;
    altre.AddPol(Quadrato(7, 7, 1));
    EXPECT_TRUE(CortoRifiutato(altre, b));
}

TEST(PoligoniMateriale, FilesOf20141022HoldThePointsOnly)
{
    Versione v(20141022);
    Fixture f;
    f.I32(1).I32(3).F64(0).F64(0).F64(4).F64(0).F64(0).F64(3).I32(2);
    Stream s(f.bytes());
    cPoligoniMateriale pm;
    ASSERT_TRUE(pm.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), static_cast<long>(f.size()));
    ASSERT_EQ(pm.Count(), 1);
    EXPECT_EQ(pm.Poligoni[0].NPoint(), 3);
    EXPECT_DOUBLE_EQ(pm.Poligoni[0].Area(), 6.0);
    EXPECT_EQ(pm.Materiali[0], 2);
}
