#pragma once
// cChain: an open polyline kept sorted along one axis, read as a function y(x) (orientation 0,
// the chain runs along x and its level is a y value) or x(y) (orientation 1). A chain given its
// points in order (AddInOrdine) keeps that order even where it is not monotonic along the axis. Every point carries
// an int attribute: 0 ordinary, 1 a projected or division point, 2 a polygon vertex, 3 a point
// that SostituisciPunto never moves.

#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "polygons/U_Poligono.h"

#include <vector>

class cChain {
public:
    int orientamento = 0;
    double livello = 0.0;
    cPointR direzione;
    int tag = 0;
    // Where the lines of the first and of the last segment enter and leave a polygon (Limiti);
    // (1e20, 1e20) when the line misses it. Not copied with the chain.
    cPointR limiteInizio;
    cPointR limiteFine;

    cChain(int orientamento = 0, double livello = 0.0);
    cChain(const cChain& c);
    cChain& operator=(const cChain& c);

    int Count() const { return static_cast<int>(punti.size()); }
    cPointR operator[](int i) const { return punti[static_cast<size_t>(i)]; }
    const std::vector<cPointR>& Punti() const { return punti; }
    void Delete();
    void Direzione();
    double Length() const;
    double LengthD() const;
    int GetAttr(int i) const { return attributi[static_cast<size_t>(i)]; }
    int GetAttr(cPointR p) const;
    int SetAttr(cPointR p, int a);
    void SetAllAttr(int a);
    void DelPoint(int i);
    int AddPos(int i, cPointR p);
    int Contiene(cPointR p, int* indice = nullptr) const;
    int GetPoint(cPointR p, double d = 0.0) const;
    int PuntoComune(const cChain& o, cPointR& p) const;

    // Adds p in sorted place unless a point lies within 1e-6; returns the count.
    int Add(cPointR p, int attr = 0);
    // Adds p after the last point unless a point lies within 1e-6 (a chain given its points in
    // order along its course, monotonic along its axis or not); returns the count.
    int AddInOrdine(cPointR p, int attr = 0);
    // a does not come after b along the axis.
    bool Crescente(cPointR a, cPointR b) const;
    int InsertPoint(double s);
    int AddProjection(cPointR p, double d);
    // Closes the chain beyond the box of corners a (lower left) and b (upper right).
    int Close(cPointR a, cPointR b);
    void ProlungaCatena(double d);
    void Limiti(const cPoligono& p);

    // The point of the chain at key k (x for orientation 0, y for 1); (0, 0) when none.
    cPointR Value(double k) const;
    int operator>(const cChain& o) const;

    // First crossing of the two chains, each prolonged by its mean segment length; (1e10, 1e10)
    // when none.
    cPointR operator*(const cChain& o) const;
    // First chain segment that the line of s crosses within the segment; (1e10, 1e10) when none.
    cPointR operator*(const cSegmento& s) const;
    // The chain passes on the positive side of p (above it along x, to its right along y).
    int operator>(const cPointR& p) const;
    int operator<(const cPointR& p) const { return operator>(p) ? 0 : 1; }
    // Relative abscissa of p along the chain (negative behind the first point) and its inverse.
    double GetXi(cPointR p) const;
    cPointR GetPointAt(double x) const;
    // Relative position of p between this chain (0) and o (1) at p's key.
    double Ascissa(const cChain& o, cPointR p) const;
    // Distance from the start of s2 (chain along x) or s1 (along y) to its crossing with the
    // line through the chain's second and third points.
    double Ascissa(const cSegmento& s1, const cSegmento& s2) const;
    // Distance of p from the chain and its abscissa s from the second point; 1e10 when no
    // segment brackets p's key.
    double Distanza(cPointR p, double& s) const;

    // Division counts per segment for n divisions in all (one entry per point, the last 0).
    std::vector<int> GetPointsSuddivisione(int n) const;
    void Divisione(int n, int attr);
    void Divisione(const std::vector<int>& conti, int attr);
    // Points inserted so that element sizes grow linearly from h0 to h1 along the chain (n in
    // all when adjust is set); returns the number inserted.
    int InserisciPunti(int n, double h0, double h1, int adjust);

    // The chain at fraction t between this chain (0) and o (1).
    cChain Intermedia(const cChain& o, double t) const;
    // An intermediate chain through a and b.
    cChain IntermediaAt(const cChain& o, cPointR a, cPointR b) const;
    // A copy with, for every inner point, its distance from the second point laid off along the
    // chord direction from the second point.
    cChain Proiezione() const;
    // Point i set in place (the order is not checked).
    void SetPoint(int i, cPointR p) { punti[static_cast<size_t>(i)] = p; }
    // 0 (index of the offending segment's end into indice) when a segment turns back by more
    // than 60 degrees from the chord; chains of two points are valid.
    int IsValid(int& indice) const;
    // Moves the nearest point (not an end, attribute not 3) onto p while the chain stays valid;
    // its index, or -1 when nothing moved.
    int SostituisciPunto(cPointR p, int attr, double d = 0.0);

private:
    std::vector<cPointR> punti;
    std::vector<int> attributi;

    double Chiave(cPointR p) const { return orientamento == 0 ? p.x : p.y; }
    bool Prima(cPointR a, cPointR b) const;
    int Esiste(cPointR p) const;
};
