#include "model/U_Globali.h"

#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"

cDescrittore Des;
cDimensioni Est;
cNormativa Norma;
cOpzAnalisi OpzAna;
cOpzGraficheOutput OpzGOutput;
cRelazione opzrel;
std::vector<cMateriale> Mat;
cProfilo Profilo;
cGestionePosizione gPosMassi;
cProfilo3D Profilo3D;
Lista<cCurvaLivello> CurveLivPQ;
cOpzModello OpzMod;
cPoligoniMateriale PolMat;
int32_t azzera_mesh = 0;

const cMateriale* GetMateriale(int i)
{
    if (i < 0 || i >= static_cast<int>(Mat.size())) return nullptr;
    return &Mat[static_cast<size_t>(i)];
}
