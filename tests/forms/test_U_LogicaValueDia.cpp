#include "forms/results/U_LogicaValueDia.h"

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

class LogicaValueDia : public vsprog::ProgettoFileTest {};

TEST_F(LogicaValueDia, ColumnsByProjectDesignFlagAndSel)
{
    struct Caso {
        bool piana, progetto, sel;
        int larghezze[5];  // columns 3 to 7
    };
    const Caso casi[] = {
        {false, false, false, {80, 80, 80, -1, -1}}, {false, true, false, {-1, -1, -1, 80, -1}},
        {false, true, true, {-1, -1, -1, 80, 80}},   {false, false, true, {80, 80, 80, -1, -1}},
        {true, false, false, {80, -1, -1, 80, -1}},  {true, true, true, {80, -1, -1, 80, 80}},
    };
    for (const Caso& c : casi) {
        OpzAna.VerificaSEL = c.sel;
        for (int col = 3; col <= 7; ++col)
            EXPECT_EQ(LarghezzaValueDia(col, c.piana, c.progetto), c.larghezze[col - 3])
                << c.piana << c.progetto << c.sel << " col " << col;
    }
}

TEST_F(LogicaValueDia, GridCells)
{
    cValueSezione v;
    v.Hmax = 1.234;
    v.Vmed = 5.0;
    v.Ecvar = 7.5;
    v.HdMEL = 2.0;
    v.EcdSEL = 3.25;
    v.Etmax = 9.0;
    umis.lung1 = 1;  // centimetres
    EXPECT_EQ(CellaValueDia(v, 1, 1), "Altezza");
    EXPECT_EQ(CellaValueDia(v, 2, 1), "[cm]");
    EXPECT_EQ(CellaValueDia(v, 3, 1), "123") << "centimetres take no decimals";
    EXPECT_EQ(CellaValueDia(v, 6, 1), "200");
    EXPECT_EQ(CellaValueDia(v, 2, 2), "[m/s]");
    EXPECT_EQ(CellaValueDia(v, 4, 2), "5.00");
    EXPECT_EQ(CellaValueDia(v, 5, 3), "7.50");
    EXPECT_EQ(CellaValueDia(v, 7, 3), "3.25");
    EXPECT_EQ(CellaValueDia(v, 3, 4), "9.00");
    EXPECT_EQ(CellaValueDia(v, 6, 4), "--");
    EXPECT_EQ(CellaValueDia(v, 7, 4), "--");
}

TEST_F(LogicaValueDia, ArcMotionKinds)
{
    cParabola3D p;
    p.P0 = cPoint3D(1, 2, 3);
    p.t1 = 1.5;
    const char* attesi[4] = {"Rimbalzo", "Rotolamento", "Rimbalzo", "Rotolamento"};
    for (int k = 0; k < 4; ++k) {
        p.TipoMoto = k;
        EXPECT_EQ(TestiArco(p, 4).tipoMoto, attesi[k]);
    }
    EXPECT_EQ(TestiArco(p, 4).indice, "5");
    EXPECT_EQ(TestiArco(p, 4).puntoIniziale, "1.00; 2.00; 3.00");
    EXPECT_EQ(TestiArco(p, 4).tempoFinale, "1.50");
}

} // namespace
