#pragma once
// The windows and dialogs that the main window's commands open. Each window folder registers its
// own through ui/widgets/U_Finestre.h; a command whose window is not registered stays disabled.
enum class IdFinestra : int {
    InputGrafico, Grafica, GraficaGL, // document windows
    ElencoMateriali, Profilo, ElencoPunti, CurveLivelloPQ, ElencoCurveLivello, ElencoLineeVincolo,
    ElencoPosMassi, ElencoBarriere, ElencoBarriere3D, CarTratti, ElencoPolMat, ElencoElementi,
    Risultati, CarTraiettorie, ResBarriere, RisBarriere3D, ResElementi, ResElementiFrattile,
    SezCampionatura, SezCampionaturaFrattile, ErroriTraiett,
    Numero
};
inline constexpr int kNumeroFinestre = static_cast<int>(IdFinestra::Numero);
enum class IdDialogo : int { Normativa, OpzModello, OpzioniAnalisi, OpzSezCampionatura, GenRelCM, FRel, Numero };
inline constexpr int kNumeroDialoghi = static_cast<int>(IdDialogo::Numero);
