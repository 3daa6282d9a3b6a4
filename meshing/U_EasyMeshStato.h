#pragma once
// What the indexed classification keeps between two calls (internal to the generator).

#include "meshing/U_EasyMesh.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

// A queue of indices taken smallest first, its storage kept from one use to the next.
class CodaIndici {
public:
    void push(int x)
    {
        v_.push_back(x);
        std::push_heap(v_.begin(), v_.end(), std::greater<int>());
    }
    int top() const { return v_.front(); }
    void pop()
    {
        std::pop_heap(v_.begin(), v_.end(), std::greater<int>());
        v_.pop_back();
    }
    bool empty() const { return v_.empty(); }

private:
    std::vector<int> v_;
};

struct EasyMesh::StatoClassifica {
    CodaIndici codaE, codaS;
    std::vector<int> rivedi, cambiati;
    bool completa = true;          // the next classification looks at every element
    std::vector<int> vic, lat;     // neighbours and sides, three per element
    std::vector<int> sea, seb, smark;  // elements and mark per side
    std::vector<int> primoPassa;   // per element: its lowest side that passes the diamond rule
    std::vector<char> stato4;      // finished at the end of the last classification
    std::vector<char> t1;          // result of the first pass per element
    std::vector<char> passa;       // result of the diamond rule per side
    std::vector<char> sporcoE;     // element to look at in the next first pass
    std::vector<int> listaE;
    std::vector<char> inA, inB;    // candidate sets of the element to refine
    std::vector<double> chiave;    // the key under which the element sits in A or B
    std::set<std::pair<double, int>> A;  // front elements on the boundary: (-R/r, element)
    std::set<std::pair<double, int>> B;  // front elements beside a finished one
    std::vector<char> flagE, flagS, flagR;  // queued for the first pass, the diamond rule, a review
    int finiti1 = 0;               // kept elements finished by the first pass

    void Dimensiona(size_t ne, size_t ns)
    {
        if (t1.size() < ne) {
            vic.resize(3 * ne, -1);
            lat.resize(3 * ne, 0);
            stato4.resize(ne, 0);
            primoPassa.resize(ne, 0);
            flagE.resize(ne, 0);
            flagR.resize(ne, 0);
            t1.resize(ne, 0);
            sporcoE.resize(ne, 0);
            inA.resize(ne, 0);
            inB.resize(ne, 0);
            chiave.resize(ne, 0.0);
        }
        if (passa.size() < ns) {
            passa.resize(ns, 0);
            flagS.resize(ns, 0);
            sea.resize(ns, -1);
            seb.resize(ns, -1);
            smark.resize(ns, 0);
        }
    }
};
