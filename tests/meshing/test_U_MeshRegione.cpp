#include "meshing/U_MeshRegione.h"

#include "MeshTestUtil.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "regions/U_Regione.h"

#include <gtest/gtest.h>

using namespace meshtest;

TEST(MeshRegione, ARegionWithAHoleMeshesThroughTheAdapter)
{
    cRegione r;
    r.AddPol(cPoligono(cPointR(0, 0), cPointR(6, 4)));
    r.AddPol(cPoligono(cPointR(2, 1), cPointR(4, 3)));
    const DatiMeshDelaunay d = DatiDaRegione(r, 0.6);
    ASSERT_EQ(d.fori.size(), 1u);
    const RisultatoMeshDelaunay m = MeshDelaunayRegione(d);
    EXPECT_EQ(m.esito, EasyMesh::Completo);
    ControllaUscita(m, d);
    EXPECT_NEAR(AreaRegione(d), 20.0, 1e-12);

    DatiMeshDelaunay vuoto;
    RecordingDiagnostics diag;
    EXPECT_EQ(MeshDelaunayRegione(vuoto).esito, EasyMesh::Fallito);
    EasyMesh nessuno(0, nullptr, nullptr, nullptr, 0, 3);
    EXPECT_EQ(nessuno.Execute(1, 0, 0), EasyMesh::Fallito);
    EXPECT_EQ(diag.reports.size(), 1u);
}
