#pragma once
// The records of many sampling sections from the same trajectories at once. Where each
// section's own computation reads every trajectory again (its cost grows as sections times
// trajectories), this goes trajectory by trajectory over a grid of the sections' sides: a side of
// a trajectory's plan path meets only the sides of the cells it passes through, the side of the
// line a crossing lies on is looked for among the sides of its cell, and the arc that answers
// for a crossing among the arcs whose box holds it. Each section gets the trajectories in their
// order, so that its sums, lists and diagnostics are exactly those of
// cSezCampionatura::GetValoreCampionatura; the trajectories are shared out in blocks over the
// threads (simulation/U_Parallelo.h).

#include <functional>
#include <vector>

class cPoligono;
class cSezCampionatura;
class cTraiettoria;

// Computes the records of every section from the trajectories, the area being
// RisCM.AreaInteressata; then, on the calling thread and in order, reports each section's
// diagnostics and calls usa(i, esito), esito 1 or 0 as GetValoreCampionatura returns it.
void CampionaSezioni(std::vector<cSezCampionatura>& sezioni, const std::vector<cTraiettoria>& traiettorie,
                     const cPoligono& area, const std::function<void(int, int)>& usa);
