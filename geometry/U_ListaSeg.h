#pragma once
// ListaSeg: an owning list of 2D segments, the working set of the code that treats a drawing as a
// network of segments (polyline and polygon sides, constraint segments of the triangulation):
// crossings and division points, noding, duplicates, consecutive order and chains, the star of a
// point, folding about a line, drawing and a binary record.
//
// Two segments match when their ends lie within 1e-6 of each other: in either orientation while
// eitherWay is non-zero (the default), in the same orientation otherwise.
//
// The searches over the whole network (crossings, division points, noding, duplicates) go
// through spatial indexes unless UsaIndici is false, which selects the plain pairwise scans.
// Both give the same results in the same order.
//
// Binary record (little-endian): int32 n, then n x (float64 P1.x, P1.y, P2.x, P2.y).

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_ListaOggetti.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class ListaPol;
class VS_Dxf;

class ListaSeg : public ListaOggetti<cSegmento> {
public:
    int32_t eitherWay = 1;   // non-zero: segments match in either orientation
    bool UsaIndici = true;   // false: the plain pairwise scans

    ListaSeg() = default;

    // 1 when there is no segment at i.
    int IsSegNull(int i) const { return (*this)[i] == nullptr ? 1 : 0; }

    // ------------------------------------------------------------ adding and looking up
    using ListaOggetti<cSegmento>::Add;
    // Inserts a copy at i (0..count), the segments from i on moving up; returns the new count.
    int AddPos(const cSegmento& s, int i);
    // Index of the first segment from index 'from' on that matches s; -1 when none.
    int Esiste(const cSegmento& s, int from = 0) const;
    // Appends a copy unless a segment matches (its index, or -1, into *index); the new count, or
    // 0 when one matched.
    int AddCheck(const cSegmento& s, int* index = nullptr);
    // Appends copies of the other list's segments; with check only those that match nothing
    // already here (including those appended in this call). Returns the new count.
    int AddLista(const ListaSeg& o, int check);
    // Index of the first segment whose start x and end x are within 1e-5 of s's; -1 when none.
    int EsisteX(const cSegmento& s) const;
    // Index of the first segment on which p lies (closed, 1e-6); -1 when none.
    int ContienePunto(cPointR p) const;
    // For each segment in order, its index once when its start is p and once more when its end
    // is p.
    Lista<int> GetSegmentiPunto(cPointR p) const;

    // ------------------------------------------------------------ points, scaling, crossings
    // Every start and end in order; with check each point once.
    LPointR Punti(int check) const;
    // Copies of the segments scaled about the origin.
    std::vector<cSegmento> GetListaSemplice(double k) const;
    void Multiply(double k);
    // Crossings of this list's segments with the other's (each once, in the order found).
    LPointR GetIntersezioni(const ListaSeg& o) const;
    // Crossings of the segments with each other; with skipJoined pairs sharing an end skipped.
    LPointR GetIntersezioni(int skipJoined) const;
    // Crossings of s with the segments.
    LPointR Intersect(const cSegmento& s) const;
    // Division points of the network: every crossing and every end, each segment refined so that
    // no gap exceeds the step (step above 0.001).
    LPointR GeneraPunti(double step) const;
    // The same with one step per segment; pointSteps receives, per result point, the smallest
    // step of the segments through it.
    LPointR GeneraPunti(const Lista<double>& steps, Lista<double>& pointSteps) const;
    // The segment crossed nearest to p by the line through p along dir (along each segment's
    // normal for a zero dir); the crossing into *hit and the index into *index ((1e20, 1e20) and
    // -1, with a (0,0)-(0,0) result, when none).
    cSegmento GetSegmento(const cPointR& p, cPointR dir, cPointR* hit = nullptr, int* index = nullptr) const;
    // s with its ends moved to the nearest crossings with the list within a before the start and
    // b beyond the end.
    cSegmento ProlungaToIntersezione(const cSegmento& s, double a, double b) const;

    // ------------------------------------------------------------ cleaning, order, chains
    // Removes every segment that has a match later in the list together with that match;
    // returns the new count.
    int EliminaUguali();
    // Removes later duplicates (the first occurrence stays), the entries of the parallel list
    // with them; returns the new count.
    int EliminaTerminiUguali(Lista<int>* parallela = nullptr);
    // Removes the segments shorter than 1e-6; returns how many.
    int EliminaSegmentiNulli();
    // Reorders so that each segment is followed by one starting where it ends, where one exists;
    // returns 1.
    int SetConsecutivi();
    // Regroups the segments into chains joined end to end, each oriented from one end to the
    // other; returns the index at which each chain starts. The int is not read.
    Lista<int> SetCatene(int = 0);

    // ------------------------------------------------------------ splitting and folding
    // The pieces of all segments cut at every crossing and end point, each piece once.
    ListaSeg Dividi() const;
    // Cuts the segments in place at the given points; per point 0 (on no segment), 1 (at ends
    // only) or 3 (a segment was split).
    Lista<int> Taglia(const LPointR& punti);
    // Folds the list onto the left side of r's line; codes (when given) one per segment: 0 kept,
    // 1 mirrored, 2 cut (left part kept), 3 a mirrored piece appended. Returns the new count.
    int Dividi(const cSegmento& r, Lista<int>* codes);
    // The same fold, merging matching segments (the merged one keeps the smallest value);
    // values holds one value per segment. Returns 1.
    int Dividi2(const cSegmento& r, Lista<double>* values);
    // Places s, made from the segment at i, merging it with a matching segment; see the notes in
    // the source. Returns 1 when the segment at i was removed. An index outside the list is
    // refused (0, nothing changes).
    int CheckDoppio(int i, const cSegmento& s, Lista<double>* values, int append);
    // A new list of the segments folded onto the left side of r's line; the fold points go to
    // points (each once with check).
    ListaSeg Taglia(const cSegmento& r, LPointR& points, int check) const;

    // ------------------------------------------------------------ stars, polygons, drawing
    // The segments with an end at p, oriented (side 0 leaving p, 1 arriving at p, other values
    // reversed) and sorted by direction angle.
    ListaSeg GetStella(cPointR p, int side) const;
    // The points where three or more segment ends meet.
    LPointR GetPuntiStella() const;
    // Removes the segments that are sides of the polygons (bySides: each side of every polygon,
    // or of polygon 'which' only, removes its first match; otherwise every segment lying along a
    // polygon outline). Returns how many were removed. Defined with the polygon list.
    int ElimiminaLatiPoligoni(const ListaPol& pol, int bySides, int which);
    // Every segment at the scale; with marks an X at both ends, 0.1 of the shortest segment.
    void Disegna(VS_Dxf* d, double scale, int marks) const;

    // ------------------------------------------------------------ records
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // A short or damaged record is refused (false) and the list is left unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }

private:
    int Corrisponde(const cSegmento& a, const cSegmento& b) const { return eitherWay ? (a && b) : (a == b); }
    LPointR GeneraPuntiPasso(const double* steps, Lista<double>* pointSteps, double step) const;
    // The segments left by the indexed removal of later matches: each segment with its first later
    // match (coppie) or with all of them.
    std::vector<char> Superstiti(bool coppie) const;
    // Keeps the surviving segments (and the parallel list's entries) in order.
    void Compatta(const std::vector<char>& vivo, Lista<int>* parallela);
};
