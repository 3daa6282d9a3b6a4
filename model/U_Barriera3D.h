#pragma once
// A protective barrier of a 3D project: a line of posts in plan and, between consecutive posts,
// a span with its own inclination from the vertical (degrees), height (m), resistances at MEL
// and SEL (kJ) and restitution coefficient. The base is the post line draped on the terrain
// model (CostruisciBase); it is rebuilt by model generation and not stored.
//
// Span i runs from post i to post i + 1; the five span arrays always hold one entry per span
// (posts - 1, none with fewer than two posts). A level argument is non-zero for MEL, 0 for SEL.
//
// Copying: the copy constructor copies posts, name, spans and colour and leaves the spare
// fields at 0 and the base empty; assignment copies the spare doubles and ints too but keeps the
// target's own base and spare flag; moves carry everything.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class BinReader;
class BinWriter;
class VS_Dxf;
class WOpenGL;

// Pick name of 3D barrier k in the 3D view.
inline constexpr int kNomeBarrieraGL = 11000000;

class cBarriera3D {
public:
    cPolilinea Punti;                    // the posts; its selection flag is the barrier's
    std::string Nome = "Barriera";       // at most 63 bytes on file
    std::vector<double> Inclinazione;    // per span
    std::vector<double> Altezza;
    std::vector<double> Rmel;
    std::vector<double> Rsel;
    std::vector<double> Kr;
    double Riserva[2] = {0.0, 0.0};      // stored, read by no computation
    int32_t RiservaInt[2] = {0, 0};
    int32_t RiservaFlag = 0;
    Lista<cPoint3D> Base;                // the post line on the terrain
    int32_t Colore = 0xFF0000;

    cBarriera3D() = default;
    // Posts from the line; one span per segment, height 5, every other value 0.
    explicit cBarriera3D(const cPolilinea& linea);
    cBarriera3D(const cBarriera3D& o);
    cBarriera3D(cBarriera3D&& o) noexcept = default;
    cBarriera3D& operator=(const cBarriera3D& o);
    cBarriera3D& operator=(cBarriera3D&& o) noexcept = default;
    // The posts become the line's points; spans follow the new count (new spans all 0); name,
    // spare fields and colour back to their defaults.
    cBarriera3D& operator=(const cPolilinea& linea);
    // Same post and span counts, posts and span values equal byte for byte.
    bool operator==(const cBarriera3D& o) const;

    int NTratti() const { return static_cast<int>(Altezza.size()); }
    int NPoint() const { return Punti.NPoint(); }

    // Appends a post (and, after the first, a span with these values); 0 when it coincides
    // with a post already there.
    int AddPunto(cPointR p, double inclinazione, double altezza, double rmel, double kr, double rsel);
    // Removes post i with a span: the one ending at it (the first span for post 0); a barrier
    // left with one post loses every span. A bad index is reported and changes nothing.
    void DelPuntoPos(int i);
    // DelPuntoPos of the post coinciding with p; nothing when none.
    void DelPunto(cPointR p);
    // Spans and base released, posts emptied; name and colour stay.
    void DeleteBarriera();
    int CheckPolilinea() const { return Punti.NPoint() >= 2 ? 1 : 0; }
    // The posts as a new polyline (coinciding posts skipped).
    cPolilinea Polilinea() const;

    // Design resistance of span i: Rmel / gammaE at MEL, Rsel / gammaE at SEL.
    double GetResistenzaTratto(int livello, int i) const;
    double GetAltezzaTratto(int i) const;
    // 1 when fewer than two spans exist or every span equals span 0 at hundredths.
    int HConst() const;
    int AlphaConst() const;
    int KrConst() const;
    int RConst(int livello) const;
    // Means weighted by the plan length of each span (the plain mean for a line of no length).
    double RMedia(int livello) const;
    double HMedia() const;
    double KrMedia() const;
    // The smallest Rmel (Rsel) from 1e10; 1e10 with fewer than two posts.
    double Rmin(int livello) const;

    // Terrain elevation under p from Profilo3D: the element's plane (1e20 off the mesh), or
    // without elements the nearest spot height, or the nearest entered contour line; -1e20
    // with none of them.
    static double Zmin(cPointR p);
    // Appends to the base the posts' line divided into pieces of at most 1 m, each point at the
    // terrain's elevation (points off the mesh skipped).
    void CostruisciBase();

    // Record: posts, name (64 bytes), int32 span count, then inclinations, heights, Rmel, Rsel
    // (files from 20211206), Kr (n float64 each, when n > 0), 2 float64 and 2 int32 spare,
    // int32 spare flag (after 20141022), int32 colour (after 20150213). The version date is the
    // data file's (IdFile). A span count other than posts - 1 (0 with fewer than two posts), or
    // a short record, is refused and leaves the barrier unchanged. ReadFromFile then builds the
    // base on the terrain.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    [[nodiscard]] bool ReadFromFile(FILE* f);

    // Drawing. In plan: the band between the posts and their line offset by 0.5 m, filled in
    // the barrier's colour (red when selected), with squares at the offset line's vertices when
    // vertici is set; pen and brush put back. Quota: the number and name, then the mean height,
    // Rmel and Kr, at the right end of the posts. In the 3D view (drawing/gl): a face per piece
    // of the base, leaning by the span's inclination, under the pick name kNomeBarrieraGL plus
    // the barrier's index in the terrain model.
    void Disegna(VS_Dxf* d, double s, int vertici) const;
    void Quota(VS_Dxf* d, double s) const;
    void Disegna(WOpenGL* gl) const;
    // The barrier's index in the terrain model's list; -1 when it is not there.
    int Indice() const;

private:
    double MediaPesata(const std::vector<double>& v) const;
    static int Costante(const std::vector<double>& v);
};
