#pragma once
// A small terrain mesh for the terrain forms: two elements over four nodes.

#include "geometry/U_Point3D.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"

namespace vsforms {

inline void Mesh()
{
    for (const cPoint3D& p : {cPoint3D(0, 0, 0), cPoint3D(10, 0, 0), cPoint3D(10, 10, 5), cPoint3D(0, 10, 5)})
        Profilo3D.Nodi.Add(p);
    const int nodi[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& n : nodi) {
        cElemento e;
        e.NVertici = 3;
        for (int k = 0; k < 3; ++k) e.Nodi[k] = n[k];
        Profilo3D.Elementi.Add(e);
        Profilo3D.Elementi[Profilo3D.Elementi.count - 1].SetGeometria();
    }
}

} // namespace vsforms
