/*
 * Applies the data effects of the menu commands to the project globals: the extents on the 2D
 * profile, the reset on a change of analysis type, and the rebuild of the contour lines. Each
 * function reads and writes the globals directly.
 */
#include "app/U_OperazioniMenu.h"

#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Progresso.h"

void ApplicaEstensioni()
{
    if (!Des.IsAnalisiPiana()) return;
    if (Profilo.NPoint() == 0) {
        Profilo = cProfilo(Est.Min, Est.Max);
        return;
    }
    Profilo.Min = Est.Min;
    Profilo.Max = Est.Max;
    // Min and Max are already set to the new extents when the lengthened copy reaches
    // FineInserimento.
    cPolilinea linea = Profilo.Punti;
    linea.Prolunga(Est.Max.x - Est.Min.x, false);
    Profilo.FineInserimento(linea, 1);
}

bool CambioTipoPerdeDati(int nuovo)
{
    (void)nuovo; // the reset discards the entered data of either type
    const bool dati2D = Profilo.NPoint() > 0 || Profilo.NBarriere() > 0;
    const bool dati3D = !Profilo3D.Null() || Profilo3D.LineeVincolo.count > 0 || Profilo3D.Barriere.count > 0;
    return dati2D || dati3D || gPosMassi.Count() > 0 || PolMat.Count() > 0;
}

void ReimpostaPerTipo(int nuovo)
{
    FreeDati(0);
    InitDati();
    // The type is set after InitDati, so it is the value the project keeps once the reset is done.
    Des.TipoAnalisi = nuovo;
}

int RicostruisciCurveLivello()
{
    Lista<cCurvaLivello>& curve = Profilo3D.CurveLivello;
    const int n = curve.count;
    MMeter(n, 0);
    for (int i = 0; i < n; ++i) {
        SetPosMeterM(i, 0, 0);
        cCurvaLivello& c = curve[i];
        c.CurvaEla = OpzMod.Spline ? c.Curva.SpLine() : c.Curva;
    }
    CloseMMeter();
    return n;
}
