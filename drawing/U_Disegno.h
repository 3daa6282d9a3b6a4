#pragma once
// Helpers around the drawing surface: pens and brushes with one saved level, logical fonts,
// texts with inline markup, and colour conversions (RGB and hue-lightness-saturation).

#include "platform/U_Canvas.h"

#include <cstdint>
#include <memory>
#include <string>

class VS_Dxf;
class cPointR;

// The saved pen and brush (one level; a second save overwrites the first).
extern TColor oldcolbr;
extern TBrushStyle oldstybr;
extern TColor oldcolpen;
extern TPenStyle oldstypen;
extern int oldwidthpen;

// Pens and brushes; each does nothing for a null surface (or a surface without a canvas).
void SetBrush(VS_Dxf* d, TColor colore, TBrushStyle stile, int salva);
void SetPen(VS_Dxf* d, TColor colore, TPenStyle stile, int spessore, int salva);
void SetGraphObj(VS_Dxf* d, TColor colorePenna, TPenStyle stilePenna, int spessore, TColor colorePennello,
                 TBrushStyle stilePennello);
void RestoreObjs(VS_Dxf* d, int pennello, int penna);
// The pen and brush of an object that can be selected: the caller's pen and brush become the
// surface's own (null keeps the surface's), then the pen is saved and redrawn in red when
// selected, in its own colour otherwise, with its style and width (RestoreObjs(d, 0, 1) after).
void PennaSelezione(VS_Dxf* d, const TPen* pen, const TBrush* brush, int selezionato);

// The logical font of a font turned by an angle in tenths of a degree.
LOGFONTA CreaLogFont(const TFont* f, int angolo);
// A new font (the caller's) described by the record, in the given colour.
std::unique_ptr<TFont> CreaFont(const LOGFONTA* lf, TColor colore);
// The canvas's font becomes the font turned by the angle (tenths of a degree,
// counter-clockwise), in the font's colour. A null font changes nothing.
void VSSetFont(TCanvas* c, int angolo, const TFont* f);

// Markup: runs between two equal markers "__S" Symbol, "__B" bold, "__I" italic,
// "__U" underline, "__R" new line, "__P" subscript, "__A" superscript, "__C" red.
// GetFmt: the marker that occurs first, or "" when none.
std::string GetFmt(const std::string& testo);
// The same for the brace notation "{\S" ... "{\C" (no underline), answered as "__S" ... "__C".
std::string NewGetFmt(const std::string& testo);
// A marked-up text on the surface from the logical point (x, y); every piece is a TextOutA.
void Testo(VS_Dxf* d, int x, int y, const std::string& testo, int box);
void Testo(VS_Dxf* d, cPointR p, const std::string& testo, int box);
// The same directly on a canvas (no DXF); subscript, superscript and red runs are plain.
void SetTesto(TCanvas* c, int x, int y, const std::string& testo);

// Colours: TColor is red | green << 8 | blue << 16. Hue, lightness, saturation 0..240.
void GetIntRGB(TColor c, int& r, int& g, int& b);
TColor GetColor(int r, int g, int b);
void GetDeltaRGB(TColor a, TColor b, int& dr, int& dg, int& db);
unsigned short HueToRGB(unsigned short basso, unsigned short alto, unsigned short tinta);
TColor HLStoRGB(unsigned short tinta, unsigned short luce, unsigned short saturazione);
void RGBtoHLS(TColor c, int& tinta, int& luce, int& saturazione);
