#pragma once
// The trajectory engine of a 2D analysis. It works on its own copy of the profile, lengthened by
// 1000 m at both ends and with every barrier turned into a narrow spike of two extra sides, so
// that flight, impact and rolling treat barriers and ground alike. One engine serves one run:
// built on the profile and release positions, it computes every trajectory, elaborates them and
// is destroyed, which closes the replay file.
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
#include "model/U_Profilo.h"
#include "simulation/U_Traiettoria.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

// Degrees to radians, as the engine converts friction angles and barrier inclinations.
inline constexpr double GRADI_RADIANTI = 0.017453292519943295;

// Motion types of a step.
enum : int32_t {
    MOTO_FINE = -1,     // motion ended
    MOTO_VOLO = 0,      // flight
    MOTO_ROTOLAMENTO = 1, // rolling or sliding on a side
    MOTO_VERTICE = 2,   // arrival at a vertex with the velocity along the side just left
};

// Steps a trajectory may take before it is abandoned as not computed: this many, or 20 per side
// of the engine polyline when that is more (a block may roll over every side a few times).
inline constexpr int MAX_PASSI_TRAIETTORIA = 20000;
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

    int32_t RisTra2D = 0;    // outcome of the trajectory being computed
    int32_t IdBarriera = -1; // first barrier hit by the trajectory being computed

    cOpzAnalisi Opzioni;     // the analysis options in force (taken at set-up)
    // Use the side index for the profile lookups (false: the plain scan of every side).
    bool UsaIndiceLati = true;

    cDinamicaPunto() = default;
    // 2D set-up on the profile and the release positions, with the project's analysis options.
    cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni);
    cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni,
                   const cOpzAnalisi& opzioni);
    ~cDinamicaPunto();
    cDinamicaPunto(const cDinamicaPunto&) = delete;
    cDinamicaPunto& operator=(const cDinamicaPunto&) = delete;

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

private:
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
};
