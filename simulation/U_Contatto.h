#pragma once
// Contact of a block with the ground across small kinks, for the 2D engine on the sides of the
// profile and the 3D engine on the edges of the elements.
//
// A drawn ground carries kinks that belong to the drawing, not to the slope: survey points
// rounded to the millimetre, noise of a few millimetres, arcs chained as short chords. A point
// mass that took each of them as a corner would take off or land at every one and lose a share
// of its tangential speed each time, so its results would depend on how finely the ground is
// drawn. Two rules make the ground smooth at the scale a block can feel:
// - the engine's working ground drops a vertex that lies within SCOSTAMENTO_TRASCURABILE of the
//   side replacing it, when the sides around it have the same material and nothing stands on
//   them (VerticiDaTenere); the working ground stays that close to the drawn one;
// - a block in contact that reaches a fold flatter than PIEGA_TRASCURABILE_GRADI stays in
//   contact, its velocity turned onto the next side keeping its speed (PiegaTrascurabile).
// A vertex beyond both thresholds is a corner, where the block takes off or impacts as before.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <vector>

class cPolilinea;

// 1 cm: below what a survey can tell of the ground (elevations are known to a few centimetres
// at best) and far below the size of a block (0.2 m and more): no block can feel the difference
// between the working ground and the drawn one.
inline constexpr double SCOSTAMENTO_TRASCURABILE = 0.01;

// 2 degrees: the restitution coefficients describe impacts, and a fold this flat deflects the
// block by no more than its own angle. The velocity across the next side is under 3.5 % of the
// speed, and the hop off a convex fold or the rebound off a concave one rises at most
// v^2 sin^2(f) / (2 g cos(a)) off that side (a its slope, Kn up to 1): 9 mm at 10 m/s and 3.5 cm
// at 20 m/s on a 45-degree slope, within the size of any block. Taken as an impact it would
// cost 1 - Kt of the speed along the ground for a deflection of 2 degrees.
inline constexpr double PIEGA_TRASCURABILE_GRADI = 2.0;

// Longest side of the working ground that replaces several drawn ones: 4 e / sin(f), e the
// offset tolerance and f the fold angle above (0.0349 is sin 2 degrees; about 1.15 m). Noise within e tilts such a side by
// less than f / 4, so two of them fold by less than f, while ground curving with a radius over
// 33 m turns by less than f along it: a curved slope stays a chain of folds too flat to feel.
inline constexpr double LATO_MASSIMO_FUSO = 4.0 * SCOSTAMENTO_TRASCURABILE / 0.03489949670250097;

// Whether the ground folds by less than PIEGA_TRASCURABILE_GRADI from one unit vector to the
// other: the directions of travel on two consecutive sides (2D), or the unit normals of two
// adjacent elements (3D). A fold back on itself (vectors more than 90 degrees apart) never is.
bool PiegaTrascurabile(cPointR a, cPointR b);
bool PiegaTrascurabile(const cPoint3D& a, const cPoint3D& b);

// The indices, in order, of the vertices the working ground keeps: the first, the last, every
// one marked in fissi (one flag per vertex), and enough of the others that every vertex dropped
// lies within SCOSTAMENTO_TRASCURABILE of the side between the kept vertices around it and no
// such side spanning several drawn ones is longer than LATO_MASSIMO_FUSO. Each side is
// stretched from its first vertex as far as that holds. Linear in the vertex count.
std::vector<int> VerticiDaTenere(const cPolilinea& pl, const std::vector<char>& fissi);
