#pragma once
// The outputs of the 2D drawing windows, one implementation each, shared by the graphic input
// window and the 2D results window: the picture on the clipboard, BMP or JPEG files, the
// placeable Windows metafile, the DXF file, and the "Esporta" command that chooses among them.
// A window describes its drawing once (size, background, mapping, drawing) and calls these.

#include "platform/U_Canvas.h"

#include <QImage>
#include <functional>
#include <string>

struct DisegnoEsportabile {
    int Larghezza = 1; // the drawing area's client size in pixels
    int Altezza = 1;
    TColor Sfondo = clWhite;
    // Applies the window's mapping to a canvas.
    std::function<void(TCanvas* c)> Mappa;
    // Maps and draws the current view on the canvas; with a file name also as DXF (false when
    // the file could not be written).
    std::function<bool(TCanvas* c, const std::string* dxf)> Disegna;
};

// The extension of a file name in upper case with its dot ("" without one).
std::string EstensioneMaiuscola(const std::string& file);

// The drawing as a picture of the client size (output mode 3 while drawing).
QImage DisegnaImmagine(const DisegnoEsportabile& d);
// The picture on the clipboard; "Copiatura negli Appunti fallita!" when that fails.
bool CopiaNegliAppunti(const DisegnoEsportabile& d);
// ".BMP" in any case gives a bitmap, any other extension a JPEG file.
bool SalvaBitmap(const DisegnoEsportabile& d, const std::string& file);
bool SalvaMetafile(const DisegnoEsportabile& d, const std::string& file);
bool SalvaDxf(const DisegnoEsportabile& d, const std::string& file);
// By the extension: DXF, WMF, else BMP or JPEG.
bool SalvaDisegno(const DisegnoEsportabile& d, const std::string& file);
// "Esporta": the save dialog (filter DXF, BMP, WMF, JPEG; default name in file, kept for the
// next time), then the file; a failed write is reported.
void EsportaDisegno(const DisegnoEsportabile& d, std::string& file);
