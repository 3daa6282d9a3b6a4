#pragma once
// The project-state guard of the tests: every test fixture that touches the project's globals
// holds one, so that a test starts from the program's start values and leaves nothing behind
// for the next one.

#include "drawing/U_Didascalia.h"
#include "drawing/U_FontDisegno.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "report/U_StiliRelazione.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"
#include "ui/U_UnitaMisura.h"

namespace vsprog {

// Every project object, the folder manager, the header, the reading options and the report
// format to their start values.
inline void AzzeraTutto()
{
    AzzeraAnalisi();
    AzzeraResBarriere();
    SezCamp.Azzera();
    RisCM = cRisultati();
    FreeError();
    FreeDati(1);
    Profilo3D.Contorno.Delete();
    Profilo3D.LimiteInf = Profilo3D.LimiteSup = cPoint3D();
    Profilo3D.PosLegenda = cPointR(1e20, 0.0);
    InitDati();
    Norma.Init();
    opzrel = cRelazione();
    opzF = cOpzFormato();
    Gen = cDatiGenerali();
    OpzFont = {};
    LDidascalia.Delete();
    LDida.Delete();
    umis.Init();
    StatFile = StatusFile();
    IdFile = cIdFile();
    leggimesh = 1;
    leggianalisi = 1;
    SetGuastoScrittura(-1);
}

// The project at its start values from construction on, and again at destruction.
class StatoProgetto {
public:
    StatoProgetto() { AzzeraTutto(); }
    ~StatoProgetto() { AzzeraTutto(); }
    StatoProgetto(const StatoProgetto&) = delete;
    StatoProgetto& operator=(const StatoProgetto&) = delete;
};

} // namespace vsprog
