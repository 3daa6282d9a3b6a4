#pragma once
// The trajectory engine. A 2D engine works on its own copy of the profile, lengthened by 1000 m
// at both ends and with every barrier turned into a narrow spike of two extra sides, so that
// flight, impact and rolling treat barriers and ground alike. A 3D engine works on the
// triangulated terrain model: a flight is solved in the vertical section of the terrain along
// its horizontal direction, with the 3D barriers added to that section as spikes, and rolling
// follows the elements (U_DinamicaPunto3D*.cpp). One engine serves one run: built on the slope
// and release positions, it computes every trajectory, elaborates them and is destroyed, which
// closes the replay file.
//
// The random draws of a trajectory come from the platform generator (reseeded by the run before
// each trajectory); every draw is written to the replay record, from which Calcola2 computes the
// same trajectory again without the generator.

#include "geometry/U_LPointR.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Opzioni.h"
#include "model/U_Elemento.h"
#include "model/U_Profilo.h"
#include "model/U_SezionePiano.h"
#include "simulation/U_Traiettoria.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// Degrees to radians, as the engine converts friction angles and barrier inclinations.
inline constexpr double GRADI_RADIANTI = 0.017453292519943295;

// Motion types of a step.
enum : int32_t {
    MOTO_FINE = -1,     // motion ended
    MOTO_VOLO = 0,      // flight
    MOTO_ROTOLAMENTO = 1, // rolling or sliding on a side
    MOTO_VERTICE = 2,   // arrival at a vertex with the velocity along the side just left
                        // (3D: impact on the next element at a concave edge)
};

// Base of the codes of barrier sides in a 3D flight section: side code IEleBar + k belongs to the
// spike of 3D barrier k.
inline constexpr int32_t IEleBar = 10000000;

class BinReader;
class BinWriter;
class cBarriera3D;
class cRisElemento;
class cProfilo3D;

// Steps a trajectory may take before it is abandoned as not computed: this many, or 20 per side
// of the engine polyline when that is more (a block may roll over every side a few times).
inline constexpr int MAX_PASSI_TRAIETTORIA = 20000;
// Speed below which a block counts as stopped once it is at rest (2D).
inline constexpr double VELOCITA_ARRESTO = 0.05;
// Below this speed a 3D block on ground that holds it has come to rest, m/s.
inline constexpr double VELOCITA_ARRESTO_3D = 0.5;
// Consecutive steps slower than the stop speed after which a block that keeps rocking about a
// rest position counts as stopped.
inline constexpr int MAX_PASSI_LENTI = 200;

class cDinamicaPunto {
public:
    int32_t Modo = 0;        // rebound model: 0 point mass, 1 rigid block
    int32_t TipoMoto = 0;    // motion type of the step about to be computed
    int32_t Arresto = 0;     // 1 when the block has come to rest
    cProfilo ProfiloCalcolo; // the engine's profile: lengthened, with the barrier spikes
    cGestionePosizione Posizioni;
    LPointR Kt;              // per side: tangential restitution range (min, max)
    LPointR Kn;              // per side: normal restitution range
    LPointR Phi;             // per side: friction angle range, radians
    double a0 = 0.0;         // flight curve y = a0 + a1 x + a2 x^2 of the current step
    double a1 = 0.0;
    double a2 = 0.0;
    cPointR VImpatto;        // velocity at the end of the last step, before the rebound
    std::vector<int32_t> CodiciLati; // per side: barrier index, -1 for ground
    double Massa = 0.0;      // block mass of the current trajectory
    FILE* FileMoto = nullptr; // replay file (owned; closed by the destructor)
    // A write to FileMoto failed: its records are incomplete and nothing more is written.
    bool ErroreFileMoto = false;
    // When set, the replay records are appended here instead of FileMoto (a worker of a
    // parallel run, whose records the run writes to the file in launch order).
    std::vector<uint8_t>* RecordMoto = nullptr;

    int32_t RisTra2D = 0;    // outcome of the trajectory being computed
    int32_t IdBarriera = -1; // first barrier hit by the trajectory being computed

    cOpzAnalisi Opzioni;     // the analysis options in force (taken at set-up)
    // Use the side index for the profile lookups (false: the plain scan of every side).
    bool UsaIndiceLati = true;

    // ------------------------------------------------------------------------ 3D members
    cProfilo3D* Terreno = nullptr;        // the terrain model (not owned)
    const cElemento* Elementi = nullptr;  // its elements at set-up (not owned)
    int32_t NElementi = 0;
    cPoint3D VImpatto3D;                  // velocity at the end of the last 3D step, before any rebound
    int32_t ArrestoAmmesso = 1;           // the loop may end the trajectory after this step
    int32_t ElementoCorrente = -1;        // element the block is on or flies from; -1 none known
    int32_t NIntersezioniBarriere = 0;    // spikes in the current flight section
    // Per element: the serial number of the last trajectory that passed over it (a trajectory
    // counts once per element; the serial spares zeroing every flag for every trajectory).
    std::vector<uint32_t> ElementiToccati;
    int32_t RisTra = 0;                   // outcome of the 3D trajectory being computed
    // Find elements through the terrain's grid and walk each flight section only up to its
    // impact (false: scan every element and build every section whole, as the plain check).
    bool UsaIndiceElementi = true;
    // The steps of a block that came to rest in a concave fold are stored as one arc (false:
    // one arc each, as the check that they are the same motion).
    bool UnisciRiposoInPiega = true;

    // One passage of a flight over an element, as it adds to the element's results.
    struct PassaggioElemento {
        int32_t elemento = 0;
        bool primo = false; // the trajectory's first passage over the element
        double v = 0.0, ec = 0.0, et = 0.0, h = 0.0;
    };
    // When set, the passages are appended here instead of being added to RisCM.RisEle (a
    // worker of a parallel run, whose passages the run adds in launch order).
    std::vector<PassaggioElemento>* Passaggi = nullptr;
    // Adds a passage to an element's results.
    static void AggiungiPassaggio(cRisElemento& r, const PassaggioElemento& p);

    cDinamicaPunto() = default;
    // 2D set-up on the profile and the release positions, with the project's analysis options.
    cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni);
    cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni,
                   const cOpzAnalisi& opzioni);
    // 3D set-up on the terrain model and the release positions.
    cDinamicaPunto(cProfilo3D* modello, const cGestionePosizione& posizioni);
    cDinamicaPunto(cProfilo3D* modello, const cGestionePosizione& posizioni,
                   const cOpzAnalisi& opzioni);
    ~cDinamicaPunto();
    cDinamicaPunto& operator=(const cDinamicaPunto&) = delete;
    // An engine set up as this one, for another thread: the same profile, positions, options
    // and switches, with no replay file and no buffers of its own.
    std::unique_ptr<cDinamicaPunto> Copia() const;

    // Turns the barriers of ProfiloCalcolo into spikes and rebuilds the per-side lists.
    void SetBarriere();
    int GetBarriera(int lato) const;
    int NLati() const { return static_cast<int>(lati_.size()); }
    int PassiMassimi() const { return std::max(MAX_PASSI_TRAIETTORIA, 20 * NLati()); }
    const cPolilinea& PolilineaCalcolo() const { return ProfiloCalcolo.Punti; }

    // a0, a1, a2 of the flight from P with velocity V under acceleration A; returns 1.
    int CoefficientiParabola(cPointR P, cPointR V, cPointR A);
    // 1 when the current flight curve meets side seg ahead of P, at X.
    int IntersezioneLatoTraiettoria(cPointR P, cPointR V, const cSegmento& seg, cPointR& X) const;
    // Side where the step from P ends, X the end point; -1 when none.
    int GetIntersezioneProfilo(cPointR P, cPointR V, cPointR A, cPointR& X);
    // One flight (or fall) step and the rebound at its end; returns the step time.
    double MotoRimbalzo(cPointR P, cPointR V, cPointR A, cPointR& Pi, cPointR& Vr, int pos,
                        double* kt, double* kn, int replay);
    // The rigid-block step (Modo 1): the time to the first contact of the block of position pos.
    double MotoRimbalzo(int pos);

    // Motion type of the start; may put P on the ground and turn V along the side.
    void GetTipoMoto(cPointR& P, cPointR& V);
    // One step along a side; returns the step time.
    double MotoRotolamento(cPointR P, cPointR& V, cPointR& Pn, cPointR& Vn, int pos, double* phi,
                           int replay);
    // One trajectory from P with velocity V under gravity A for release position pos; writes
    // the replay record when FileMoto is open.
    cTraiettoria Calcola(cPointR P, cPointR V, cPointR A, int pos);
    // Reads the next replay record from FileMoto and computes its trajectory again. A short
    // record gives an empty trajectory with outcome 5 and ok false.
    cTraiettoria Calcola2(bool* ok = nullptr);
    // Closes FileMoto (when open): false when a write or the closing failed, so that the
    // records are not complete on disk.
    [[nodiscard]] bool ChiudiFileMoto();

    // Random start point and velocity of a position (t: analysis type, 0 for 2D).
    cPoint3D GetRandomPosition(int j);
    cPoint3D GetRandomVelocita(int j);
    cPoint3D GetRandomPositionArea(int t, int j);
    cPoint3D GetRandomVelocitaArea(int t, int j);

    // The 2D elaboration of the trajectories of RisCM: section results and barrier results.
    void Elaborazioni();
    // The plain form of the section loop (every abscissa asks every trajectory); for checks.
    void ElaborazioniSezioniSemplice();
    // Barrier verification of the 2D (is3D = 0) or 3D barriers.
    static void ResBarriere(int is3D);

    // Profile lookups of the engine (indexed or plain as UsaIndiceLati says).
    // Lowest index of a vertex coinciding with P (with toll >= 0: within that distance); -1
    // when none.
    int VerticeDi(cPointR P, double toll = -1.0) const;
    // The side nearest to P among those whose foot of P falls on them (lowest index on a tie);
    // -1 when none.
    int LatoDi(cPointR P) const;
    // The highest side over abscissa x (non-vertical sides spanning x at 1/1000 m) and its
    // elevation; -1 when none.
    int LatoSotto(double x, double& y) const;

    // ------------------------------------------------------------------------ 3D engine
    // Steps a 3D trajectory may take: this many, or 20 per element when that is more.
    int PassiMassimi3D() const { return std::max(MAX_PASSI_TRAIETTORIA, 20 * NElementi); }

    // Barrier spikes in the current flight section, whose plan trace starts at O and runs along
    // the unit direction u; the number inserted.
    int InserisciBarriere(cPointR O, cPointR u);
    // One spike of barrier k with its foot at section abscissa s, height H, leaning lambda
    // degrees from the vertical towards increasing abscissae (negative: towards the start).
    void InserisciBarriera(int k, double s, double H, double ignorato, double lambda);
    // The lean from the vertical (degrees, negative towards the start) of span tratto of barrier
    // b in the vertical plane along the plan direction u: the span leans towards the right of
    // its direction taken towards increasing x, by its inclination where u crosses it at right
    // angles and more where it crosses it obliquely.
    static double InclinazioneApparente(const cBarriera3D& b, int tratto, cPointR u);
    // The element a barrier span offers to an impact at P: the vertical plane of the span with
    // Kn = (Kr, Kr), Kt = (0, 0) and a friction angle of 0.1 degrees.
    cElemento SetElementoBarriera(int k, cPoint3D P) const;
    // Records the passage of the flight from P (velocity V, acceleration A, impact at Pi) over
    // the element of side lato of the flight section into the element results of RisCM.
    void SetResultElemento(int lato, const cPoint3D& P, const cPoint3D& Pi, const cPoint3D& V,
                           const cPoint3D& A);
    // The flight section of the last flight (or of the last straight roll), as points (s, z) and
    // the code of each side.
    cSezionePiano SezioneVolo() const;

    // One flight step from P and the rebound at its end (or the impact at an edge, motion type
    // 2); returns the step time, Pe and Ve the end point and the velocity after the rebound.
    double MotoRimbalzo3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& Pe, cPoint3D& Ve, int,
                          double* kT, double* kN, int replay);
    // Where the flight from P meets the terrain or a barrier; the code of what it meets (element
    // index or IEleBar + barrier) or -1.
    int GetIntersezioneProfilo3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& out);
    // Horizontal reach of a flight with velocity (horizontal, vertical) and acceleration
    // (0, vertical) from height z0 down to z1: at least 10 m, 50 m when it never comes down.
    static double Gittata(cPointR V, cPointR A, double z0, double z1);
    // Two coefficients drawn within their ranges.
    void GetRandomK(cPointR r1, cPointR r2, double& k1, double& k2);

    // Motion type of a 3D start; may lift P onto the element under it and turn V into its plane.
    void GetTipoMoto3D(cPoint3D& P, cPoint3D& V);
    // One rolling or sliding step on the current element; returns the step time.
    double MotoRotolamento3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& Pe, cPoint3D& Ve, int,
                             double* phi, int replay);
    // The start from rest on E (local start, velocity, gravity a and friction b); Pe and Ve global.
    double MotoIncipiente(const cElemento& E, cPoint3D Pl, cPoint3D Vl, cPoint3D a, cPoint3D b,
                          cPoint3D& Pe, cPoint3D& Ve);
    // The straight motion on E along Vl under a - b; Pe and Ve global.
    double MotoRotolamentoRettilineo(const cElemento& E, cPoint3D Pl, cPoint3D Vl, cPoint3D a,
                                     cPoint3D b, cPoint3D& Pe, cPoint3D& Ve, int);
    // Next element and motion type after leaving E through side lato.
    void ImpostaMotoSuccessivo(const cElemento& E, int lato);
    // Time to go from P0 to P1 with velocity V under a - b.
    static double GetTempo(cPoint3D P0, cPoint3D P1, cPoint3D V, cPoint3D a, cPoint3D b);
    // The first barrier met by the roll on E from Pl to the global point Gend: the time to it,
    // Pe the crossing and Ve the velocity thrown back (both global); -1e20 when none.
    double IntersezioneRotolamentoBarriera(const cElemento& E, cPoint3D Gend, cPoint3D Pl,
                                           cPoint3D Vl, cPoint3D a, cPoint3D b, cPoint3D& Pe,
                                           cPoint3D& Ve, int);
    // The barrier crossed nearest to P1 on the plan segment P1 -> P2 and the crossing X; -1 none.
    int GetBarriera(cPoint3D P1, cPoint3D P2, cPointR& X) const;

    // One 3D trajectory from P with velocity V under gravity A; plan distances from Pref; writes
    // the replay record when FileMoto is open.
    cTraiettoria Calcola3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D Pref, int pos);
    // Reads the next 3D replay record from FileMoto and computes its trajectory again (no
    // element results are recorded). A short record gives an empty trajectory with outcome 5
    // and ok false.
    cTraiettoria Calcola3D_2(bool* ok = nullptr);

    // The 3D elaboration of the trajectories of RisCM: element statistics, maxima, unrolled
    // arcs, barrier crossings, sampling sections and the errors of the failed trajectories.
    void Elaborazioni3D();
    // The crossings of the trajectories with the 3D barriers into RisBarriere3D.
    void BarriereElaborazioni3D();
    // The sample trajectory tr leaves on 3D barrier b (its first crossing that gives one): the
    // tract h, the height and speed of the block there and whether it passed below the
    // barrier's leaning line; false when it leaves none.
    bool CampioneBarriera3D(const cTraiettoria& tr, int b, int& h, double& altezza,
                            double& velocita, bool& inclinata) const;
    // Recomputes the user's sampling sections and rebuilds the automatic ones.
    static void GetRisultatiSezioni();
    // Automatic sections along straight lines across direction alfa, w apart on both sides of c;
    // area is RisCM.AreaInteressata.
    static void GetRisSezRetta(cPointR c, const cPoligono& area, double alfa);
    // Automatic sections along circles about c.
    static void GetRisSezCirconferenza(cPointR c, const cPoligono& area);

private:
    // Member-wise copy, for Copia only (the replay file is not shared).
    cDinamicaPunto(const cDinamicaPunto&) = default;
    // The writer of the replay records: RecordMoto when set, else FileMoto.
    BinWriter ScrittoreMoto();
    bool RegistraMoto() const { return (FileMoto != nullptr || RecordMoto != nullptr) && !ErroreFileMoto; }

    struct NodoLati {
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        // For the flight search: the abscissa tolerance of the box, the span widened by it
        // (xa, xb), the larger square of xa and xb and its root.
        double tolX = 0.0, xa = 0.0, xb = 0.0, x2 = 0.0, radiceX2 = 0.0;
        int32_t sx = -1, dx = -1;   // children, -1 for a leaf
        int32_t primo = 0, n = 0;   // leaf: sides ordine_[primo .. primo + n)
    };

    // Depth of the index traversal stack (the tree is balanced: 64 covers any side count).
    static constexpr int PROFONDITA_PILA = 128;

    std::vector<cSegmento> lati_;     // the sides of the engine polyline
    std::vector<cPointR> versori_;    // their unit vectors
    std::vector<double> lunghezze_;   // their lengths
    std::vector<char> fusi_;          // per side: it replaces nearly straight drawn sides
    std::vector<NodoLati> nodi_;      // the side index (root at 0)
    std::vector<int32_t> ordine_;     // sides in the order of the index leaves
    int latoVertice_ = -1;            // side beyond the vertex reached by the last step
    std::vector<double> terne_;       // draws of the trajectory being computed (Kt, Kn, phi)
    std::vector<cParabola> archi_;    // arcs of the trajectory being computed

    void Imposta(const cProfilo& profilo, const cGestionePosizione& posizioni);
    // Drops the nearly straight vertices of the working ground (simulation/U_Contatto.h).
    void SemplificaTerreno();
    void CostruisciLati();
    int CostruisciNodo(int primo, int n);
    // Depth-first walk of the side index: a node that salta(node) refuses is skipped with its
    // subtree, every side of a leaf reached goes to visita(side); primaSinistra(node): visit
    // the child of the lower abscissas first.
    template <class Salta, class Visita, class PrimaSinistra>
    void VisitaIndice(Salta salta, Visita visita, PrimaSinistra primaSinistra) const;
    bool Degenere(int lato) const;
    // Next side from lato in direction dir (+1 / -1) that is not of zero length; -1 past the end.
    int LatoValido(int lato, int dir) const;
    // Does the flight from P with V enter the ground at once, within the first millisecond:
    // from a point inside side seg, or (with the side's index) from a vertex of it, where the
    // corner's shape decides?
    bool EntraNelLato(cPointR P, cPointR V, const cSegmento& seg) const;
    bool EntraNelLato(cPointR P, cPointR V, int lato) const;
    // The test of a start inside side seg (unit vector t), its ends already excluded.
    bool EntraDaDentro(cPointR P, cPointR V, const cSegmento& seg, cPointR t) const;
    cPointR PuntoDopo(cPointR P, cPointR V) const;
    // The meeting of the current flight with side lato of the engine polyline.
    int IntersezioneLato(int lato, cPointR P, cPointR V, cPointR& X) const;
    // The meeting of the current flight with the side ahead of P (no start inside the side);
    // t is the side's unit vector.
    int RadiciLato(cPointR P, cPointR V, const cSegmento& seg, cPointR t, cPointR& X) const;
    int IntersezioneProfiloSemplice(cPointR P, cPointR V, cPointR& X);
    int IntersezioneProfiloIndice(cPointR P, cPointR V, cPointR& X);
    double Estrai(double lo, double hi);
    // The trajectory loop, shared by the computation and the replay: the start state (may put
    // P on the ground and turn V); the steps from P, appended to tr, with their draws recorded
    // in terne_ or (replay) taken from it, returning the duration; one step of the current
    // motion type with its draws (Kt, Kn, phi) in or out; the scalar fields at the end.
    void IniziaTraiettoria(cPointR& P, cPointR& V);
    double Percorri(cTraiettoria& tr, cPointR P, cPointR V, cPointR A, int pos, bool replay);
    double Passo(cPointR P, cPointR V, cPointR A, cPointR& Pn, cPointR& Vn, int pos,
                 double* terna, int replay);
    void ChiudiTraiettoria(cTraiettoria& tr, double T, int pos) const;
    // End of a step on a side: the corner test at a vertex reached in direction dir from side
    // s with velocity Vn (speed v); across a fold too flat to feel Vn is turned onto the next
    // side.
    void ArrivoVertice(int s, int dir, cPointR& Vn, double v);
    // The section results of the elaboration (semplice: every abscissa asks every trajectory).
    void Sezioni(bool semplice);
    // The two halves of a replay record; false when the stream refused the bytes.
    [[nodiscard]] bool ScriviIntestazione(cPointR P, cPointR V, cPointR A, int pos);
    [[nodiscard]] bool ScriviEstrazioni(const std::vector<double>& terne);
    // The draws of a replay record (count, then the values) into terne_; false when short.
    [[nodiscard]] bool LeggiEstrazioni(BinReader& r);

    // ------------------------------------------------------------------------ 3D internals
public:
    // A vertical section of the terrain as the 3D engine uses it: points (s, z), s the plan
    // distance from the start, and the code of each side (side i from point i to point i + 1):
    // an element index, or IEleBar + k for a side of the spike of barrier k.
    struct Sezione3D {
        std::vector<double> s, z;
        std::vector<int32_t> cod;
        void Svuota()
        {
            s.clear();
            z.clear();
            cod.clear();
        }
        int NLati() const { return std::min(static_cast<int>(cod.size()), static_cast<int>(s.size()) - 1); }
        void Aggiungi(double ps, double pz)
        {
            s.push_back(ps);
            z.push_back(pz);
        }
    };
    // A crossing of a flight section with a barrier span: abscissa, barrier, span, the spike's
    // height and lean (degrees from the vertical, negative towards the section's start).
    struct Spuntone {
        double s = 0.0;
        int32_t barriera = 0;
        int32_t tratto = 0;
        double altezza = 0.0;
        double inclinazione = 0.0;
    };

private:
    void Imposta3D(cProfilo3D* modello, const cGestionePosizione& posizioni);
    // The element under a plan point (through the grid, or by the plain scan); -1 none.
    int ElementoSotto(cPointR p) const;
    // The element under p after a step: the current one when it holds p, else ElementoSotto.
    int ElementoDi(cPointR p) const;
    // Height of element e's plane (or of E's) over plan point p.
    double QuotaElemento(int e, cPointR p) const;
    double QuotaSu(const cElemento& E, cPointR p) const;
    // The flight search over the section from P along u (horizontal speed vh, vertical V.z):
    // the section is built as far as the impact; the code hit (or -1) and the impact X in
    // section coordinates.
    int CercaImpatto(cPoint3D P, cPointR u, double vh, double vz, double az, cPointR& X);
    // The spikes of every barrier crossed by the plan segment from O along u for a length L,
    // sorted by abscissa.
    void Spuntoni(cPointR O, cPointR u, double L, std::vector<Spuntone>& out) const;
    // Appends the side from point (s0, z0) to (s1, z1) with code cod to sez_, split by the
    // spikes whose feet lie in [s0, s1) (from index *prossimo of spunt on); fine: the side ends
    // the section.
    void AggiungiLato(double s0, double z0, double s1, double z1, int32_t cod,
                      const std::vector<Spuntone>& spunt, size_t& prossimo, bool fine);
    // The fold between elements e and f (unit normals): 0 coplanar or too flat to feel, > 0
    // concave (the block meets f), < 0 convex (f falls away), seen along the direction d.
    int Piega(int e, int f, const cPoint3D& d) const;
    // The velocity turned onto element f's plane keeping its speed (a fold too flat to feel).
    cPoint3D SulPiano(int f, const cPoint3D& V) const;
    // The start of a 3D trajectory shared by the computation and the replay.
    void IniziaTraiettoria3D(cPoint3D& P, cPoint3D& V);
    // The steps of a 3D trajectory (replay: the draws taken from terne_), returning the time.
    double Percorri3D(cTraiettoria& tr, cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D Pref,
                      bool replay);
    [[nodiscard]] bool ScriviIntestazione3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D Pref,
                                            int pos);
    // Whether the block may slide off from rest at P: the element under it is steeper than the
    // lowest friction angle of its range.
    bool PuoScivolare(cPoint3D P) const;
    // A block that came slower than the stop speed into a concave fold and rests there: the
    // steps it took from then on, crossing the fold back and forth (zero-length impacts and
    // rolls of less than a centimetre), become one arc along the fold to its rest, from arc
    // inizio of the trajectory being computed (-1: none).
    void RiposoInPiega(std::ptrdiff_t inizio);
    // Whether the plan segment ab crosses the line of a 3D barrier.
    bool AttraversaBarriera(cPointR a, cPointR b) const;

    Sezione3D sez_;                  // the current flight section, up to its impact
    double sImpatto_ = 0.0;          // section abscissa of the last impact found
    uint32_t serie_ = 0;             // serial of the trajectory being computed
    bool registraPassaggi_ = true;   // the replay records no element results
    bool fermo_ = false;             // the last rolling step left the block held by friction
    std::vector<cParabola3D> archi3D_; // arcs of the 3D trajectory being computed
    std::vector<cPointR> barMin_, barMax_; // plan boxes of the 3D barriers
};
