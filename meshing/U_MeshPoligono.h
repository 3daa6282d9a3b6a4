#pragma once
// MeshPoligono: quadrilateral-dominant mesher of one plane polygon. A generation type builds a raw
// mesh of convex pieces (CreaElemento, AddElemento); ManipolaMesh then cleans it: merges
// coincident nodes, repairs or removes bad elements, follows the special segments, makes every
// special point a node, merges triangles and renumbers.
//
// Nodes and elements are numbered by their index. Every element lists at most five nodes
// counter-clockwise; entries beyond nNodi hold -1. A node's flag bits: 1 on the mesh boundary,
// 2 at a vertex of pol, 4 that vertex is concave, 8 special point, 16 on a special segment.
//
// Plain and indexed forms: in the indexed form (Execute's unless SetIndicizzato(0) asked for the
// plain one; the steps called one by one are plain unless SetIndicizzato(1)) the node lookups use
// a point hash, the sorts are O(n log n), the node renumbering keeps a priority set, neighbours
// and side records are found through indexes and changes update them locally; the mesh is the
// same.

#include "geometry/U_HashPiano.h"
#include "meshing/U_Chain.h"
#include "meshing/U_ProgressoMesh.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "polygons/U_Poligono.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class cRegione;

class cPARAMS_MESHPOL {
public:
    int rinumera = 1;
    int nodiSuSegmenti = 1;
    int spostaPrimaDiTagliare = 1;
    int soloQuadConcavi = 0;
    int accorpaTriangoli = 1;
    int proiezioneAssiale = 1;
    double rapportoArea = 0.3;
    double tolArea = 0.0;
    double tolSpostamento = 0.0;
    double tolNodo = 0.0;
    double tolVicino = 0.0;
    double tolMezzo = 0.0;
    double fArea = 0.01;
    double fSpostamento = 0.3;
    double fNodo = 0.1;
    double fVicino = 0.2;
    double fMezzo = 0.5;
    int smoothing = 0;
    int controlloSovrapposizioni = 1;
    int areaDaRegione = 0;
    int mostraErrori = 0;
    int errMesh = 0;
    int errPuntiNotevoli = 0;
    int errArea = 0;
    int areaNegativa = 0;
    int esitoSovrapposizioni[2] = {0, 0};

    cPARAMS_MESHPOL() { Init(1.0); }
    // Clears the error fields and scales the tolerances by the element size.
    void Init(double dim);
};

// The program's parameters, made with the defaults by the first mesher; every mesher copies them.
extern cPARAMS_MESHPOL* parms_meshpol;
// Non-zero switches CheckArea on (the clean-up sets it around its final check).
extern int checkarea;
// Non-zero switches CheckElementiRegione on (nothing sets it).
extern int checkregione;

// The order of the points p (their numbers) by columns of width tol: the points sorted by x are
// cut into columns, each starting at the first point at least tol right of the column before's
// first; the order is by column, then by y, ties in the given order. The pairwise rule "by x
// when further apart than tol, else by y" is not transitive; this is the strict order nearest to
// it, so that bubble passes (indicizzato false) and a sort (true) give the same result.
std::vector<int> OrdinePerColonne(const std::vector<cPointR>& p, double tol, bool indicizzato);

class MeshPoligono {
public:
    struct NODE {
        cPointR punto;
        int numero = -1;
        int flag = 0;
    };
    struct ELEM {
        int nodi[5] = {-1, -1, -1, -1, -1};
        int adiacenti[5] = {-1, -1, -1, -1, -1};
        int nNodi = 0;
        int nNodiIniziali = 0;
        int segmento = -1;
        // The shared side: (side of this, side of o), (-1, -1) when none.
        TPoint operator||(const ELEM& o) const;
    };
    struct QUALITA {
        double lMin = 0, lMax = 0, hMin = 1e20, hMax = -1e20, angMin = 1e20, angMax = -1e20;
        double formaTriangolo = 1e10, rapportoAngoli = 0;
        int latoMin = -1, latoMax = -1, verticeHMin = -1, verticeHMax = -1;
        int verticeAngMin = -1, verticeAngMax = -1, tipoQualita = 0, verticeTriangolo = -1;
        double qualita = 0;
    };

    cPoligono pol;
    cPoligono polIniziale;
    int nDiv = 0;
    int nCateneX = 0;
    int nCateneY = 0;
    int primoElemento = 0;
    int primoNodo = 0;
    cPointR* puntiNotevoli = nullptr;   // borrowed
    int nPuntiNotevoli = 0;
    LPointR listaPunti;
    LPointR puntiContorno;
    int nSegmentiNotevoli = 0;
    cSegmento* segmentiNotevoli = nullptr;   // borrowed
    cRegione* regione = nullptr;              // borrowed
    double dim = 0.0;
    int scomposizione = 0;
    // Node-to-element table, one row per node (empty when not built).
    std::vector<std::vector<int>> incidenze;
    Lista<int> nodiOrdinati;
    Lista<int> segmentiVincolati;
    cPARAMS_MESHPOL params;
    int ammettiDispari = 0;
    int nDivForzate[2] = {-1, -1};
    // Chains along x (one per y level) and along y (one per x level) of the strip type.
    std::vector<cChain> cateneX;
    std::vector<cChain> cateneY;
    std::vector<NODE> nodi;
    std::vector<ELEM> elementi;

    MeshPoligono(const cPoligono& p, int nDiv, const double* dim = nullptr, int ammettiDispari = 1);
    ~MeshPoligono();
    MeshPoligono(const MeshPoligono&) = delete;
    MeshPoligono& operator=(const MeshPoligono&) = delete;

    int nNodi() const { return static_cast<int>(nodi.size()); }
    int nElementi() const { return static_cast<int>(elementi.size()); }

    // Plain (0) or indexed (1) node lookups, sorts and renumbering.
    void SetIndicizzato(int on);
    int Indicizzato() const { return indicizzato; }
    // The progress receiver (borrowed; null: the platform's meter). The decomposition type
    // reports its stages to it and polls its stop request; a stop drops the mesh.
    void SetProgresso(ProgressoMesh* p) { progresso = p; }
    // The last run was stopped through the progress receiver.
    bool Fermato() const { return fermato; }

    // ------------------------------------------------------------ input and run
    void SetRegione(cRegione* r) { regione = r; }
    int PuntoInRegione(cPointR p) const;
    void SetPuntiNotevoli(cPointR* p, int n, cSegmento* s, int ns, const Lista<int>* vincolati);
    int GetPuntiNotevoli(int soloPunti);
    // Generation type (0, 1, 2, 4); the counts out; start counts (only 0 is accepted). Non-zero
    // on success; 0 when the generation or the final check of the clean-up failed.
    int Execute(int tipo, int& nEl, int& nNod, int elementi0 = 0, int nodi0 = 0);

    // ------------------------------------------------------------ results
    cPointR GetNodo(int i) const { return nodi[static_cast<size_t>(i)].punto; }
    int GetNodi(std::vector<cPointR>& out) const;
    LPointR GetNodi() const;
    // One row per element, as long as the element's node count.
    std::vector<std::vector<int>> GetIncidenze(int& n) const;
    void GetIncidenze(int i, int* nod, int& nn, int* adiacenti) const;
    int NTipiElementi(int& n3) const;

    // ------------------------------------------------------------ storage
    void AllocaVarFem(int nEl, int nNod);
    int NodoEsiste(cPointR p, double* dist = nullptr, int* indice = nullptr) const;
    int NodoEsiste(cPointR p, const Lista<int>& l) const;
    int AddNodo(cPointR p, int riservato = 0);
    // Appends the element made of p's vertices (at most five) and empties p; the new count, or
    // -1 when p has more than five vertices.
    int AddElemento(cPoligono& p);
    int AddElemento(const ELEM& e, int pos);
    void DeleteMesh();
    int CheckPoligono(double tol) const;

    // ------------------------------------------------------------ generation types
    // The raw meshes, without the clean-up that Execute runs after them.
    // Axis-parallel grid through the special points and segment ends; 0 when an element could
    // not be built (the mesh is then dropped and errMesh set).
    int MeshRettangolare();
    // Cells between chains laid through the key points; always 1.
    int Mesh1();
    // Removes one of every two values of the ascending v closer than f * dim (the first value
    // always stays); axis 0: x values, 1: y values.
    int CheckAscisse(int asse, const LPointR& punti, std::vector<double>& v, int& n, double f) const;
    static void ModificaAscisse(std::vector<double>& v, int& n, double d);
    static int GetAscissa(cPointR p, int asse, const std::vector<double>& v, int n);
    // Chains at the n ascending levels v, orientation o (0: into cateneX, 1: into cateneY),
    // densified so that neighbouring chains are at most about s apart.
    void CostruisciCatene(std::vector<double>& v, int& n, int o, double s);
    // The common part of a cell and pol; with a region of holes, of the cell and the region
    // itself (the outline joined through bridges loses the cells the bridges cross).
    std::vector<cPoligono> Ritaglia(const cPoligono& cella) const;
    static cPoligono GetPoligonoIntersezione(const cChain& a1, const cChain& a2, const cChain& b1,
                                             const cChain& b2);
    // pol as a four-sided patch between four base chains; 1 when every cell became an element.
    int Mesh2();
    // pol cut into four-sided pieces, each meshed by Mesh2 into one mesh; 0 on failure (the mesh
    // is then dropped).
    int MeshScomposizione();
    // The mapping of pol between the base chains at its corners c (vertex indices in order);
    // with pareggia, opposite chains with unequal counts are first divided to the larger one.
    int MeshCatene(const int* c, bool pareggia);
    // Four corners of a piece: the mapping's (DefineCatene, DefineCateneD), else the splitter's
    // real corners when the side checks accept them.
    int AngoliPezzo(const cPoligono& p, int* c) const;
    // The side counts of pol as SuddividiCatene2 fixes them, but without giving up: sides left
    // without a count take the count of their own length. The corners used go to angoli (empty
    // when pol has none); pari is false when opposite sides could not be given equal counts.
    // 1 when pol has corners.
    int SuddividiPezzo(double h, std::vector<cPointR>& angoli, bool& pari);
    // pol by the mapping between the given corners (points of pol).
    int MeshPezzo(const std::vector<cPointR>& angoli, bool pareggia);
    // pol meshed without giving up: mapped between its corners (opposite chains brought to
    // equal counts) when that covers it, else split by the splitter and each part treated the
    // same way; a convex part of at most four vertices is one element, and past a depth of
    // splits a part is cut into triangles. The nodes where parts meet unequally are made
    // conforming at the end of the run.
    int MeshPezzoRipiego(int profondita);
    // p cut into triangles along interior chords (the widest smallest angle first).
    int TriangolaPezzo(const cPoligono& p);
    // The elements from primo on cover p: each of positive area, their areas adding up to p's.
    bool Copre(const cPoligono& p, size_t primo) const;

    // ------------------------------------------------------------ base chains
    // A side of the decomposition's pieces, its division count (0 while not fixed) and the
    // number of pieces that share it.
    struct LATO {
        cSegmento lato;
        int nDiv = 0;
        int nPoligoni = 0;
    };
    std::vector<LATO> lati;
    // False when SuddividiCatene left opposite base chains with different point counts.
    bool catenePari = true;
    // SuddividiCatene of a decomposition's piece divides opposite chains to the larger count.
    bool pareggiaCatene = false;
    // Four corners of p (vertex indices, in vertex order) by their angles; 1 when accepted.
    int DefineCatene(const cPoligono& p, int* angoli) const;
    // The same by two runs of near-horizontal sides.
    int DefineCateneD(const cPoligono& p, int* angoli) const;
    int CheckBasi(const cPoligono& p, const int* angoli) const;
    // The four base chains: cateneX = {bottom, top}, cateneY = {left, right}.
    void CateneBase(const cPoligono& p, const int* angoli, int n, int nonUsato);
    void SuddividiCatene(double h);
    int GetDimCatene(const std::vector<cChain>& famiglia, double h);
    int SuddividiCatene2(double h);
    int LatoEsiste(const cSegmento& s) const;

    // ------------------------------------------------------------ intermediate chains
    int NewCateneIntermedie();
    // Chain of orientation o through point k of every non-empty chain of the other family
    // (with copia: a copy of chain k of family o).
    cChain CostruisciCatena(int o, int k, int inizio, int nonUsato, int copia) const;
    void CateneConcavita(int nCatene);
    std::vector<int> GetCatenePNot() const;
    void InserisciPuntiNotevoli();
    int SmoothingCatene();
    cPoligono GetElemento(int riga, int riga2, int col, int col2) const;
    int GeneraElementi();

    // ------------------------------------------------------------ decomposition
    // Pieces of pol with four real corners; verbose sends the progress to the diagnostics.
    int ScomponiPoligono(std::vector<cPoligono>& pezzi, int verbose);
    int TagliaPoligono(std::vector<cPoligono>& pezzi, double h) const;
    // Every vertex of a piece lying inside a side of another becomes a vertex of that one too;
    // the indexed form looks only at pairs of pieces whose boxes meet (the same result).
    static void SetCongruenzaPoligoni(std::vector<cPoligono>& pezzi, bool indicizzato = false);
    void ElencoLati(const std::vector<cPoligono>& pezzi);
    void SpezzaLati(std::vector<cPoligono>& pezzi) const;
    int CheckLati() const;
    int GetLastPol(const std::vector<int>& fatti, const std::vector<cPoligono>& pezzi) const;
    static int GetStartPol(const std::vector<cPoligono>& pezzi);
    std::vector<int> GetAdiacenti(const std::vector<cPoligono>& pezzi, int proprio) const;
    static void OrdinaPoligoni(std::vector<cPoligono>& pezzi);
    int Scomposizione2();

    // ------------------------------------------------------------ one quadrilateral or triangle
    // Parameter values in [-1, 1] of the four sides of polIniziale's corner polygon; returns
    // (count of sides 0 and 2, count of sides 1 and 3).
    TPoint GetXiLato(std::vector<double>* xi);
    int MeshQuadrilatero();
    int MeshTriangolo();

    // ------------------------------------------------------------ element construction
    int TipoNodo(int n) const;
    int CreaElemento(cPoligono& p);
    cPoligono Suddividi5(cPoligono& p, ELEM* e, int scoreAngoli, int controlloAngoli);
    int Suddividi5DaElemento(cPoligono& p, ELEM* e);
    int AggiungiElemento(const cPoligono& poly, int pos, int modo, const cSegmento* seg);
    ELEM CostruisciElemento(const cPoligono& poly, const Lista<int>& candidati) const;
    int SommaEle(int a, int b, ELEM& out) const;
    cPoligono Pol(const ELEM* e) const;
    cPoligono Pol(int i) const { return Pol(&elementi[static_cast<size_t>(i)]); }
    cSegmento LatoE(const ELEM* e, int k) const;
    int NodiSpostabiliEle(const ELEM* e, int* tipi) const;
    int IndexNodo(const ELEM* e, cPointR p, int& pos) const;

    // ------------------------------------------------------------ quality and repair
    void QualitaElemento(const ELEM* e, QUALITA& q) const;
    int SistemaQuadrilateri();
    int SuddividiQuadrilatero(const ELEM* q, int k, int modo, ELEM* out1, ELEM* out2);
    int Sistema5(int conSegmento);
    int SistemaConcavi();
    int DividiQuadrilateri();

    // ------------------------------------------------------------ topology
    int GetAdiacenze(int conFlag);
    // The neighbours of the given elements found again among themselves (a neighbour outside
    // them stays): what GetAdiacenze(0) finds after a change that only they took part in.
    void AdiacenzeLocali(std::vector<int> toccati);
    // Merges that leave the element array once, at the end, instead of one by one (each shift
    // of the array and of the neighbour numbers goes over the whole mesh). UnioniDifferite(true)
    // starts them; UnioneDifferita(lo, hi, vicini) is the merge of hi into lo (vicini: their
    // neighbours before it): hi stays in place, dead, and forwards to lo, and what pointed to
    // it is made to point to lo when read (RisolviAdiacenti); UnioniDifferite(false) drops the
    // dead elements, renumbers the neighbours and builds the node-to-element rows. The
    // neighbours are then those that shifting the array and the numbers at each merge gives.
    void UnioniDifferite(bool inizio);
    void UnioneDifferita(int lo, int hi, const std::vector<int>& vicini);
    void RisolviAdiacenti(int e);
    // Whether a loop over the element numbers visits element e while merges are deferred: not
    // when it is dead, nor when salta is set (the element that took the place of a dead one
    // at the current number in the plain form; salta is then cleared).
    bool Vivo(int e, bool& salta);
    int CostruisciIncidenze();
    Lista<int> ElementiConnessi(const Lista<int>& nodiLista) const;
    Lista<int> NodiConnessi(int n, int conSe, int soloSpeciali) const;
    Lista<int> GetListaIncidenze(const ELEM* a, const ELEM* b) const;
    Lista<int> GetListaAdiacenze(const ELEM* a, const ELEM* b) const;
    Lista<int> ElementiVicini(const ELEM* e, int secondoStrato) const;
    int GetTriangoloAdiacente(const ELEM& e) const;
    int LatiEsterni(const ELEM* e, int* out) const;
    int EsisteSegmento(const cSegmento& s) const;

    // ------------------------------------------------------------ special segments
    int DividiElementi();
    int SpostaNodiSuSegmenti();
    int SpostaNodo(const cPoligono& pezzo, int s, ELEM* e);
    int SpostaNodo(const cSegmento& seg, int n, int s, cPointR Q, int s0, double d);
    int SpostaNodoToNodo(int a, int b, int elimina);
    int CheckSpostamentoNodo(int n, int stretto) const;
    int CheckSovrapposizioni(const Lista<int>& l) const;
    Lista<int> GetSegNot(cPointR p, Lista<double>* offsets, int* quale, int modo) const;
    int GetSegmentoNotevole(cPointR p, double& dist) const;

    // ------------------------------------------------------------ triangles
    int RimuoviTriangoli();
    int AccorpaTriangoli(int t);
    int EliminaTriangoli();
    int AggiustaTriangoli();
    int ModificaElementoTriangolare(int t, std::vector<double>& q);
    int VerificaQualitaElementi(int n, std::vector<double>& q, double& delta);
    void DeleteElemento(int i);

    // ------------------------------------------------------------ removal and checks
    void ListaNodiOrdinata(double tol);
    int EliminaNodiCoincidenti(double f, int prudente = 0);
    void EliminaNodo(int n, int pos);
    // The given nodes (used by no element) leave the node array in one pass: what EliminaNodo
    // of each in turn leaves, the node list and the node-to-element rows included.
    void ChiudiNodi(std::vector<int> tolti);
    int CancellaNodo(int k, ELEM* e);
    int RimuoviNodiElementi();
    int CheckIncidenzeElementi(int correggi);
    int CheckArea(int conSovrapposizioni);

    // ------------------------------------------------------------ clean-up
    // The clean-up sequence; 1 when the final area and overlap check passed.
    int ManipolaMesh();
    int Elimina3Bordo();
    // The area of the elements using node n, each counted unsigned, or signed.
    double AreaAttorno(int n, bool assoluta = true) const;
    int CheckLatiVincolati(int correggi);
    int CheckElementiRegione() const;
    int RimuoviElementiFuoriRegione();
    int CheckElementiSovrapposti();
    // Every node lying inside an element's side becomes a node of that element, which is cut
    // into triangles and convex quadrilaterals; the number of elements cut.
    int RendiConforme();
    // A triangle for every uncovered sliver bounded by two free sides inside pol and a side of
    // the outline; the number added.
    int ChiudiFessure();
    // Every triangle with a corner near a straight angle and the element beyond the side facing
    // that corner are cut again together where that gives better-shaped pieces; the number of
    // pairs cut again.
    int RitagliaSottili();
    // Every quadrilateral with a corner at a straight angle or turned in is cut in two across the
    // diagonal from that corner; the number cut.
    int TagliaAngoliPiatti();
    // Every node on the mesh boundary that lies within a node tolerance of the outline (of the
    // region when there is one, else of pol) is put on it: on the nearest vertex, else on the
    // nearest side. The number moved.
    int AllineaContorno();
    // Triangles filling every gap enclosed by free sides off the outline (an element dropped by
    // the clean-up); a gap with two nodes at nearly the same place (a sliver between pieces that
    // met with slightly different nodes) is closed by making them one node. The number of
    // triangles added and nodes made one.
    int ChiudiBuchi();
    // One pass: the gaps filled, and into unisci the node pairs to be made one (node -> node),
    // none of the pairs in rifiutati (merges refused: those gaps are filled by triangles).
    int ChiudiBuchi(std::map<int, int>& unisci, const std::set<std::pair<int, int>>& rifiutati);
    // Node da made node a where no element is turned over, made concave or given a side
    // another element has the same way; an element made flat goes. False (nothing changed)
    // when refused.
    bool UnisciNodi(int da, int a);
    // The segment a-b lies on a side of the outline (of the region when there is one, else of
    // pol): by its middle at the outline test's tolerance, or exactly (both ends on one side at
    // 1e-9 of the outline's size).
    bool SuContorno(cPointR a, cPointR b) const;
    bool SuContornoEsatto(cPointR a, cPointR b) const;
    // The finished mesh is valid: every element of positive area and none overlapping or
    // concave, the areas adding up to the outline's (the region's) at 1e-9, and every side of
    // one element lying on the outline.
    int VerificaFinale();

    // ------------------------------------------------------------ renumbering
    int RinumeraNodi();
    int GetNextElementoRenum(int nEl, const NODE* wn, const ELEM* we) const;
    void RinumeraElementi();
    int RiordinaNodi();
    int FindNodo(double x, int* uguali) const;

    // ------------------------------------------------------------ special points
    int GetNodoMesh(cPointR p, int soloLiberi, double* dist) const;
    void SistemaPuntiNotevoli();
    int CheckPuntiNotevoli(int ripara);
    int AggiustaPuntiNotevoli(const Lista<int>& mancanti);
    int InserisciNodo(cPointR p);
    int GetElemento(cPointR p, int& lato) const;

    // ------------------------------------------------------------ smoothing
    int Smoothing();
    std::vector<std::vector<int>> IncidenzeSegmenti(int ordina, Lista<int>* primo) const;
    int SmoothingElementi();
    void SmoothingElementiContorno();

    // ------------------------------------------------------------ splitting and merge rules
    int DividiElemento(int e, int s1, int s2);
    int AggiustaElementi();
    int SpostaCome(int& a, int& b, int ka, int kb) const;
    int NodiSpostabiliSuSegmento(int& a, int& b, int ka, int kb) const;
    int Semplice(int nx, int ny) const;

private:
    int indicizzato = 0;
    bool formaScelta = false;  // SetIndicizzato was called
    void Indicizza(int on);
    ProgressoMesh* progresso = nullptr;
    // Indexed form: the side records by the cells (of 1e-5) of their ends, with the ends they
    // had when indexed; a record that changed since sends the lookup to the plain scan.
    struct VoceLato {
        int record;
        cSegmento lato;
    };
    std::unordered_map<uint64_t, std::vector<VoceLato>> indiceLati;
    bool indiceLatiAttivo = false;
    // The side records of every piece of the decomposition and its perimeter (indexed form).
    std::vector<std::vector<int>> latiPezzi;
    std::vector<double> perimetriPezzi;
    void IndiceLatiAzzera(bool attivo);
    void IndiceLatiAggiungi(int r);
    bool fermato = false;
    std::string testoMeter;
    ProgressoMesh& Progresso() const;
    // The meter's caption, maximum and position.
    void Meter(const std::string& testo, int massimo, int posizione);
    // The meter's position under the last caption.
    void MeterPos(int posizione, int massimo);
    // Polls the stop request every few steps (the step count passo); true once it was given.
    bool Interrompi(int passo);

    // A run works where its element size and the shortest side of its outline are at least 1,
    // so that the absolute tolerances of its steps (areas of 0.001 and 1e-4, lengths of 0.1,
    // node merging at 1e-6, point tests at 1/1000) stay small against the elements: the input is
    // scaled by a power of two (exactly) on the way in and the nodes on the way out. What the
    // scaling replaced while the run lasts:
    struct Originali {
        double scala = 1.0;
        double dim = 0.0;
        double tol[5] = {0, 0, 0, 0, 0};
        cPoligono pol, polIniziale;
        LPointR puntiContorno, listaPunti;
        cPointR* puntiNotevoli = nullptr;
        cSegmento* segmentiNotevoli = nullptr;
        cRegione* regione = nullptr;
        std::vector<cPointR> punti;
        std::vector<cSegmento> segmenti;
        std::shared_ptr<cRegione> regioneScalata;
    };
    Originali originali;
    void ScalaIngresso();
    void ScalaUscita();
    // Indexed lookups: hash of node points (a moved node is added again under a new id) and the
    // node each id stands for; rebuilt lazily after nodes were deleted or reordered.
    mutable cHashPiano hash{1e-3, 1e-6};
    mutable std::vector<int> hashNodo;
    mutable bool hashValido = false;

    // The last node moved and where it was, for the boundary test of CheckSpostamentoNodo.
    int ultimoSpostato = -1;
    cPointR puntoPrima;
    int flagPrima = 0;

    // Deferred merges: per element, -1 while alive, else the element it was merged into.
    std::vector<int> avanti;
    int Destinazione(int e);
    void HashInvalida() { hashValido = false; }
    // Drops the nodes from n on (the last ones added), keeping the hash usable.
    void TroncaNodi(size_t n);
    // a and b lie on one side of the outline (of pol, or of a polygon of the region).
    bool StessoLato(cPointR a, cPointR b) const;
    void HashAggiorna(int n) const;
    void HashCostruisci() const;
    int NodoEsisteIndicizzato(cPointR p) const;
    // Sets a node's point (keeps the hash current).
    void SpostaPunto(int n, cPointR p);
    void SetNodo(int n, const NODE& v);
    // The generation type; the generation types are added with the grid, strip and
    // decomposition meshers.
    int Genera(int tipo);
    // Removes node entry k of e (later entries move down, the last neighbour entry is cleared).
    static void TogliNodoElemento(ELEM& e, int k);
    // Node numbers above n decrease by one in every element; the node array closes the gap.
    void ChiudiNodo(int n);
    void RimuoviNodiLiberi();
    void OrdinaNodiPerLista(const std::vector<int>& ordine);
};
