#pragma once
// Drawing a page of the page layout on any canvas (the preview's printable area, a printer
// page) and printing the layout, one printer page per layout page.

#include "graphics/layout/U_LogicaPreview.h"

#include <functional>

class QPrinter;
class QWidget;

// The printer of the application (created on first use).
QPrinter& StampanteApplicazione();
// Printable area and paper of a printer, in millimetres.
GeometriaFoglio GeometriaStampante(const QPrinter& p);

// Maps the page W x H (logical units) isotropically onto the device rectangle area of the
// canvas, upper-left corner at (0, 0), y upwards.
void MappaPagina(TCanvas* c, int W, int H, const TRect& area);
// The tick marks every 5 mm of paper along the four sides of the printable area.
void TaccheFoglio(TCanvas* c, const IMPAGINATORE& imp, const GeometriaFoglio& g, int W, int H);
// The drawings of one page, each drawn by its window when open, then the page's captions; the
// canvas is mapped with MappaPagina. Output mode: 1 (printing and preview) while drawing.
void DisegnaPagina(TCanvas* c, IMPAGINATORE& imp, int pagina, int W, int H);

// Prints every page of the layout (0 to pages - 1) on the printer as the preview shows them.
bool StampaImpaginatore(IMPAGINATORE& imp, QPrinter& stampante);
// The print dialog on the application's printer (tests replace it); false when cancelled.
extern std::function<bool(QWidget* owner, QPrinter& stampante)> DialogoStampa;
// The command: the print dialog, then the pages.
bool Stampa(QWidget* owner, IMPAGINATORE* imp);
