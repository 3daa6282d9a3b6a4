/*
 * Loads the 3D example project and reshapes its first release position's grid for a given launch
 * count.
 */
#include "Esempio3DBench.h"

#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "tests/simulation/Terreno3DProva.h"

#include <algorithm>
#include <string>

bool Esempio3DBench(int lanci)
{
    prova3d::AzzeraProgetto3D();
    const std::string marker = std::string(VS_SOURCE_DIR) + "/examples/Esempio3D.vsl";
    int vecchio = 0;
    if (StatFile.ReadFromFile(marker) != 1 || ReadData(marker, vecchio) != 1 || gPosMassi.Count() < 1)
        return false;
    cPosizione& p = gPosMassi[0];
    const int ny = 1000, nx = std::max(1, lanci / ny);
    // Each step is scaled so the box keeps its span: 10 steps of 2 m with lanci 100000 give nx
    // 100, step 2*10/99, and 99 steps still cover 20 m.
    p.Passi.x *= static_cast<double>(p.NPassi[0]) / std::max(1, nx - 1);
    p.Passi.y *= static_cast<double>(p.NPassi[1]) / (ny - 1);
    p.NPassi[0] = nx - 1;
    p.NPassi[1] = ny - 1;
    if (lanci < ny) {
        p.NPassi[0] = 0;
        p.NPassi[1] = lanci - 1;
    }
    return true;
}
