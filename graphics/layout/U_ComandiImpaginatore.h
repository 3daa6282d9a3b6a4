#pragma once
// The page-layout commands of the 2D drawing windows ("Impagina disegno", "Opzioni
// impaginatore", "Preview") and the registration of the page layout at start-up.

#include "graphics/layout/U_Impaginatore.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// "Impagina disegno": appends the window's drawing to the layout (see ImpaginaDisegno).
bool ImpaginaDisegnoFinestra(int tipo, int vista, int traiettoria, const TVSRect& cornice);
// "Opzioni impaginatore": the options dialog, modal.
void OpzioniImpaginatore(QWidget* owner);
// "Preview": with an empty layout the window's drawing is added first (impagina); then the
// preview, modal; when it asks for printing, the print dialog and the pages. Returns the
// print request (1 when printing was asked for).
int PreviewImpaginatore(QWidget* owner, const std::function<void()>& impagina, const std::vector<std::string>& nomi);

// Registers the page layout's scale with the main window (500 for a project turned 3D).
void RegistraImpaginatore();
