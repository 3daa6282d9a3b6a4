#include "regions/U_Regione.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

TEST(Regione, PolygonsAreStoredCounterClockwiseAndVerticesFound)
{
    cRegione r;
    EXPECT_EQ(r.Null(), 1);
    const cPoligono orario = aiuti::Pol({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    EXPECT_EQ(r.AddPol(orario), 1);
    aiuti::ExpectVertici(r[0], {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(r.AddPol(aiuti::Pol({{1, 1}, {2, 1}, {2, 2}})), 2);
    int pol = -1;
    EXPECT_EQ(r.PuntoEsiste(cPointR(2, 1 + 5e-9), pol), 1);
    EXPECT_EQ(pol, 1);
    EXPECT_EQ(r.PuntoEsiste(cPointR(0, 4), pol), 3);
    EXPECT_EQ(pol, 0);
    pol = 7;
    EXPECT_EQ(r.PuntoEsiste(cPointR(3, 3), pol), -1);
    EXPECT_EQ(pol, 7);
    const cRegione copia(r);
    r.Delete();
    EXPECT_EQ(copia.Npol(), 2) << "copies are deep";
    EXPECT_EQ(r.GetNpol(), 0);
}
