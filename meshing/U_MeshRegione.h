#pragma once
// The Delaunay mesher on plain input: an outer outline, holes and fixed points as point lists,
// each ring with a wanted element size at every point (or one size for all), and the mesh as
// plain lists of nodes and element rows. Rings may come in either orientation.

#include "meshing/U_EasyMesh.h"

#include <vector>

class cRegione;

struct DatiMeshDelaunay {
    std::vector<cPointR> contorno;
    std::vector<std::vector<cPointR>> fori;
    std::vector<cPointR> puntiFissi;
    // Wanted size at every point of the outline, of each hole and at each fixed point; where a
    // list is empty (or too short) `passo` is used.
    std::vector<double> passiContorno;
    std::vector<std::vector<double>> passiFori;
    std::vector<double> passiFissi;
    double passo = 1.0;
    int tipo = 3;  // 3 triangles, 4 quadrilaterals (triangles left over: fourth node -1), 6 six-node
};

struct RisultatoMeshDelaunay {
    int esito = EasyMesh::Fallito;  // EasyMesh::Completo, Parziale or Fallito
    std::vector<cPointR> nodi;
    int larghezza = 3;              // ints per element row
    std::vector<int> elementi;      // rows of `larghezza` node numbers
    std::vector<int> vicini;        // rows of 3 (types 3 and 6): across i-j, j-k, k-i; -1 none
    int NElementi() const { return larghezza > 0 ? static_cast<int>(elementi.size()) / larghezza : 0; }
};

[[nodiscard]] RisultatoMeshDelaunay MeshDelaunayRegione(const DatiMeshDelaunay& dati,
                                                        EasyMesh::Metodo metodo = EasyMesh::Metodo::Indicizzato,
                                                        ProgressoMesh* progresso = nullptr);

// A region as mesher input: its first polygon is the outline, the others are holes.
DatiMeshDelaunay DatiDaRegione(const cRegione& regione, double passo, int tipo = 3);
