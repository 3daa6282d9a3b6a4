#pragma once
// The vertical section of the terrain along a plan path, walked one element at a time and
// produced as it is needed, so that a flight search can stop at its impact instead of building
// the section as far as the flight could reach. Its points and elements are those of
// cProfilo3D::Sezione (the start, every crossing of an element edge with the terrain's height
// there taken on the element entered, the crossing beyond the end or at the mesh's boundary
// last); a path through a vertex goes on in the element around the vertex that it enters,
// found by turning round the vertex, without any allocation. A path along an edge, or one that
// starts on an edge or a vertex, runs in one of the elements on either side; every side of the
// section carries the element its path actually runs over.

#include "geometry/U_Piano.h"
#include "geometry/U_PointR.h"

#include <cstdint>

class cProfilo3D;

class cPercorsoSezione {
public:
    // The section from a towards b starting in element e0 (which must contain a; -1: none, the
    // section is empty).
    cPercorsoSezione(const cProfilo3D& modello, cPointR a, cPointR b, int e0);

    // The next point (s, z) of the section and the element under the side that starts there;
    // codice -1 for the last point. False when the section has no more points.
    bool Prossimo(double& s, double& z, int32_t& codice);

private:
    // Where the path from a point leaves an element: the exit X at distance t along the path and
    // the element entered (-1 at the mesh's boundary, -2 when it leaves through no side).
    struct Uscita_ {
        cPointR X;
        double t = 0.0;
        int e = -2;
    };

    const cProfilo3D& m_;
    cPointR a_, u_, da_, ultimo_;
    double L_ = 0.0;
    int corrente_ = -1;
    cPiano piano_;
    int fase_ = 0;          // 0 start point, 1 walking, 2 last exit point, 3 ended
    bool uscita_ = false;   // an exit point was found
    int passi_ = 0;
    bool primo_ = true;     // no point produced yet
    cPointR ultimoPunto_;   // the last point produced, (s, z)
    bool haProssima_ = false; // prossima_: the exit from corrente_ at da_, already found
    Uscita_ prossima_;

    // The plane of element e (heights only).
    cPiano Piano(int e) const;
    // Where the path from P in element e leaves it and the element it enters.
    Uscita_ Uscita(int e, cPointR P) const;
    // The element the path goes on in from P, starting from e: e itself unless the path leaves
    // it at once (P on an edge it heads out of, or a vertex where e only touches the path);
    // the exit from that element is kept in prossima_.
    int Prosegue(int e, cPointR P);
    // The element around node nodo, other than e0, that contains Q; -1 none.
    int Ventaglio(int e0, int nodo, cPointR Q) const;
    // Accepts p unless it coincides with the last point produced.
    bool Accetta(cPointR p);
};
