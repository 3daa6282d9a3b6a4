#pragma once
// Helpers shared by the result windows: the table fonts, the highlight of an element in the 2D
// results window and the tabs of the energy levels.

#include "ui/widgets/U_ServiziGrafici.h"

#include <string>

class QTabBar;
class QWidget;
class VSGrid;

// Arial, headers size 9 maroon, cells size 8 black.
void FontRisultati(VSGrid* g);
// Declares a read-only data column with limits 0 and 100, header centred with its hint.
void ColonnaRisultati(VSGrid* g, int col, int tipo, int unita, int decimali, const std::string& titolo,
                      const std::string& hint, int allineamento, int larghezza);
// Moves the highlight of the open 2D results window from element prima to element dopo
// (-1: none), drawing over its picture.
void EvidenziaElemento2D(int prima, int dopo);
// Moves the mark of the open 2D results window from section prima to section dopo (-1: none).
void EvidenziaSezione2D(int prima, int dopo);
class cSezCampionatura;
// The section's outline in teal, tract prima (when it is a tract) in teal and tract dopo in red
// in the open 2D results window; nothing for dopo outside the tracts.
void SegnaTratto2D(const cSezCampionatura& s, int prima, int dopo);
// The open 3D results window, when active, highlights an object (a TipoOggetto and its index; a
// sampling section, which it does not draw, only clears the highlight).
void Evidenzia3D(int tipo, int indice);
// The open 3D results window (only when active with soloAttiva) loses its highlight.
void TogliEvidenza3D(bool soloAttiva = false);
// Redraws the open 2D results window.
void RidisegnaGrafica2D();
// The tabs "SEL" (0) and "MEL" (1), on "MEL", "SEL" shown only with the SEL check option.
QTabBar* TabLivelli(QWidget* parent);
