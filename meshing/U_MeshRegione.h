#pragma once
// The Delaunay mesher on plain input: an outer outline, holes and fixed points as point lists,
// each ring with a wanted element size at every point (or one size for all), and the mesh as
// plain lists of nodes and element rows. Rings may come in either orientation.

#include "meshing/U_EasyMesh.h"

#include "geometry/U_LPointR.h"

#include <array>
#include <vector>

class cRegione;
class ListaSeg;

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
    ListaSeg* segmenti = nullptr;  // constraint segments (borrowed), none when null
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

// ------------------------------------------------------------ meshing a region
// The region entries return the generator's status, EasyMesh::Completo, Parziale or Fallito:
// a mesh that failed its own checks is not handed back, a partial one is handed back as such.

// The Delaunay mesher on a region: outline points at the base spacing s (half at its concave
// vertices), hole points and fixed points at s / 2 unless passoFissi is given. s is the larger
// bounding-box side of the outline times fattore, or *passo when given. Element kind 1 gives
// rows of 6 node numbers, any other rows of 3. The nodes and rows are empty when it failed.
[[nodiscard]] int GetEasyMesh(const cRegione& regione, std::vector<cPointR>& nodi, std::vector<std::vector<int>>& righe,
                              const LPointR& fissi, int tipo, double fattore, const double* passo = nullptr,
                              const double* passoFissi = nullptr, ListaSeg* segmenti = nullptr);

// Quadrilateral-dominant mesh of a region: the rectangular grid (cRegione::RettMesh with nx, ny)
// when every polygon has only right angles, otherwise the polygon mesher by decomposition on the
// region's joined outline. The node list is replaced by the mesh nodes; every row holds the
// element's 3 or 4 node numbers (a triangle's fourth entry -1); n receives their count. On
// failure (Fallito) there are no rows, n is 0 and the node list is left as it was.
[[nodiscard]] int PolMesh(const cRegione& regione, LPointR& nodi, std::vector<std::array<int, 4>>& righe, int& n,
                          int nx, int ny);
