#pragma once
// The whole result of one analysis: the trajectories, the 2D statistics along the profile, the
// 3D statistics per terrain element, the overall maxima and the curves of the 2D diagram shown;
// and the value record that hands the statistics of one abscissa or element to its readers.

#include "platform/U_BinIO.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_RisElemento.h"
#include "simulation/U_Traiettoria.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class VS_Dxf;
class WOpenGL;
class cPosizione;


// Number of arrays of the 2D section results and of values of a value record.
inline constexpr int N_ARRAY_SEZIONE = 24;
inline constexpr int N_VALORI_SEZIONE = 23;

// All statistics of one abscissa, element or queried point. Value k (1..23) is array k of the
// section results.
class cValueSezione {
public:
    cPointR P;            // queried position: (abscissa, 0) in 2D, the plan point in 3D
    cPointR G;            // centroid of the element (3D)
    int32_t Indice = -1;  // element index; -1 none
    double Nm = 0.0;
    double Riservato2 = 0.0;
    double Vmax = 0.0;
    double Vmed = 0.0;
    double Vvar = 0.0;
    double Riservato6 = 0.0;
    double Hmax = 0.0;
    double Hmed = 0.0;
    double Hvar = 0.0;
    double Riservato10 = 0.0;
    double Ecmax = 0.0;
    double Ecmed = 0.0;
    double Ecvar = 0.0;
    double Riservato14 = 0.0;
    double Etmax = 0.0;
    double Etmed = 0.0;
    double Etvar = 0.0;
    double VdMEL = 0.0;
    double HdMEL = 0.0;
    double EcdMEL = 0.0;
    double VdSEL = 0.0;
    double HdSEL = 0.0;
    double EcdSEL = 0.0;
    Lista<double> ListaV;  // velocities of the crossings
    Lista<double> ListaH;  // heights of the crossings

    // Value k, 1 <= k <= 23, in the fixed order.
    double& Valore(int k);
    double Valore(int k) const;
};

// 2D results by abscissa: 24 parallel arrays of N values and two lists per abscissa.
class cRisSezione {
public:
    int32_t N = 0;
    double MaxEc = 0.0;
    double MaxH = 0.0;
    double MaxEt = 0.0;
    double MaxV = 0.0;
    double MaxNm = 0.0;
    std::vector<double> X;      // 0 abscissa
    std::vector<double> Nm;     // 1 blocks that went beyond the abscissa
    std::vector<double> R2;     // 2 reserved
    std::vector<double> Vmax;   // 3
    std::vector<double> Vmed;   // 4
    std::vector<double> Vvar;   // 5
    std::vector<double> R6;     // 6 reserved
    std::vector<double> Hmax;   // 7 bounce height above the profile
    std::vector<double> Hmed;   // 8
    std::vector<double> Hvar;   // 9
    std::vector<double> R10;    // 10 reserved
    std::vector<double> Ecmax;  // 11
    std::vector<double> Ecmed;  // 12
    std::vector<double> Ecvar;  // 13
    std::vector<double> R14;    // 14 reserved
    std::vector<double> Etmax;  // 15
    std::vector<double> Etmed;  // 16
    std::vector<double> Etvar;  // 17
    std::vector<double> VdMEL;  // 18
    std::vector<double> HdMEL;  // 19
    std::vector<double> EcdMEL; // 20
    std::vector<double> VdSEL;  // 21
    std::vector<double> HdSEL;  // 22
    std::vector<double> EcdSEL; // 23
    std::vector<Lista<double>> ListeH; // heights above the profile of the crossing trajectories
    std::vector<Lista<double>> ListeV; // their velocities

    cRisSezione() = default;
    // N = n; the arrays stay empty until Alloca.
    explicit cRisSezione(int n) : N(n) {}

    // The 24 arrays of N zeros and N empty lists of each kind.
    void Alloca();
    void Alloca(int n);
    // Frees the arrays and lists; N = 0. The five maxima stay.
    void Delete();
    // Array k (0..23) in the fixed order.
    std::vector<double>& Array(int k);
    const std::vector<double>& Array(int k) const;
    // The five maxima over the values and the design values.
    void SetMassimi();
    // Values of section i (0 <= i < N).
    cValueSezione GetValueSezione(int i) const;
    // Values of the section at or left of x; the last abscissa gives the last section. Outside
    // the abscissas: an all-zero record with P = (x, 0).
    cValueSezione GetValueSezione(double x) const;

    void Scrivi(BinWriter& w) const;
    // Arrays 18 to 23 and the lists only in files dated after 20211205.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

class cRisultati {
public:
    int32_t NSezioni = 0;
    cRisSezione RisSez;
    std::vector<cRisElemento> RisEle;       // one per terrain element (3D); empty otherwise
    std::vector<cTraiettoria> Traiettorie;  // in the order they were computed
    double DistMax = 0.0;
    double DistMin = 0.0;
    double DistMed = 0.0;
    double DistVar = 0.0;
    double MaxMax[4] = {0.0, 0.0, 0.0, 0.0};
    double MaxMed[4] = {0.0, 0.0, 0.0, 0.0};
    double MaxVar[4] = {0.0, 0.0, 0.0, 0.0};
    double MaxProg[3] = {0.0, 0.0, 0.0};
    int32_t MaxNPassaggi = 0;
    LPointR Diagramma[3];
    int32_t TipoDiagramma = -1;

    cRisultati() = default;
    explicit cRisultati(int n) : NSezioni(n) {}

    int NTraiettorie() const { return static_cast<int>(Traiettorie.size()); }
    void AddTraiettoria(cTraiettoria&& t) { Traiettorie.push_back(std::move(t)); }

    // ------------------------------------------------------------ drawings (U_RisultatiDisegno.cpp)
    // Quantities: 2 kinetic energy, 3 bounce height, 4 total energy, 5 velocity, 6 blocks
    // crossing (maps), 7 blocks (2D diagrams). Statistics of a map: 0 maximum, 1 mean,
    // 2 variance, 3 MEL and 4 SEL design values.
    //
    // The curves of the 2D diagram of a quantity (maximum, MEL, SEL) and its value scale in
    // MaxMax[0]; nothing when they are already those of the quantity.
    void CostruisciDiagramma(int tipo);
    cValueSezione GetValueDiagrammi(double x) const { return RisSez.GetValueSezione(x); }
    // The 2D diagram over the work area, as bars or lines (graphic options), the largest value
    // at 40 % of its height; nothing for a zero value scale.
    void Disegna(VS_Dxf* d, int tipo, double s, int mostraMax, int mostraMEL, int mostraSEL);
    // The abscissas under the work area and the value grid at its right side.
    void QuotaDiagrammi(VS_Dxf* d, int tipo, double s, const TFont* font);
    // The key of the curves shown, at the upper-right corner of the work area.
    void QuotaCurve(VS_Dxf* d, int tipo, double s, int mostraMax, int mostraMEL, int mostraSEL) const;
    // The elements crossed by blocks coloured by a statistic of a quantity, with the legend.
    void DisegnaRisultatiInElementi(VS_Dxf* d, double s, int tipo, int statistica) const;
    // The same in the 3D view (drawing/gl): every visible element, those never crossed
    // uncoloured; no legend.
    void DisegnaRisultatiInElementi(WOpenGL* gl, int tipo, int statistica) const;
    // The scale of a map, the value drawn red (the 2D map takes the larger of the maxima and
    // the design values for the statistics 0, 3 and 4; the 3D view each on its own); 0 when
    // the quantity has no such statistic (total energy has no design values).
    double ScalaMappa(int tipo, int statistica, int vista3D) const;
    // Where an element's value lies on that scale, in [0, 1] (0 on a zero scale); false when
    // the quantity has no such statistic.
    bool PosizioneMappa(const cRisElemento& r, int tipo, int statistica, double scala, double& t) const;
    // Every element in grey by its mean elevation.
    void DisegnaElementiSfumati(VS_Dxf* d, double s) const;
    // The elements crossed by blocks.
    void DisegnaElementiAttivi(VS_Dxf* d, double s) const;
    // Every trajectory (indice -1) or one. 2D analysis (tipoAnalisi 0): the arcs and the run-out
    // mark; 3D: the arcs in plan, or for one trajectory with unrolled its unrolled view.
    void DisegnaTraiettorie(int tipoAnalisi, VS_Dxf* d, double s, int indice, int unrolled) const;
    // In the 3D view: every arc (never picked), or the arcs of one trajectory picked as
    // kNomeArcoGL + arc index.
    void DisegnaTraiettorie(WOpenGL* gl, int indice) const;
    // A disc (in the 3D view a sphere) in the colour of the release position at the end of
    // every trajectory.
    void DisegnaPosizioneArrivoMassi(VS_Dxf* d, double s) const;
    void DisegnaPosizioneArrivoMassi(WOpenGL* gl) const;
    // Discards all results; the curves and the 3D maxima stay until the next elaboration.
    void Azzera();
    void SetMassimi2D();
    void SetMassimi3D();
    // Stored trajectories whose outcome is not 5.
    int NTraiettorieCalcolate() const;
    // cRisElemento::Elaborazioni on the first n element records.
    void Elaborazioni(int n);

    // Queries of the 3D element results (the elements of Profilo3D, one record each).
    // The values of the element under plan point p (with soloAttivi, among the elements some
    // block crossed); the default record with P = p outside the triangulation or off every
    // element. Nm holds the blocks.
    cValueSezione GetValue3D(cPointR p, int soloAttivi) const;
    // The values of element i (0 <= i < number of records); Nm holds the crossings.
    cValueSezione GetResElemento(int i) const;
    // For height, velocity, kinetic energy, total energy and blocks: (element, largest value)
    // of statistic tipo (0 maximum, 1 mean, 2 variance, 3 MEL, 4 SEL).
    LPointR MaxRisEle(int tipo) const;
    // The samples at 2D abscissa x of every computed trajectory: tipo 2 kinetic energy, 3 height
    // above the profile, 4 total energy, 5 velocity (other kinds, and heights where the
    // profile has no elevation, none).
    Lista<double> GetValoriSezione(double x, int tipo) const;
    // The samples of the element under plan point p: its heights for tipo 3, else its velocities.
    Lista<double> GetValoriElemento(cPointR p, int soloAttivi, int tipo) const;
    // The rectangle covered by the 3D trajectories, widened by 0.5 m (empty without any); angolo
    // (when given) receives the direction across their mean direction of run-out, radians.
    cPoligono AreaInteressata(double* angolo) const;

    // The record; element records for every entry of RisEle.
    void Scrivi(BinWriter& w) const;
    // nElementi element records follow the maxima (the number of elements of the terrain
    // model; 0 for a 2D project). A short or damaged record is refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r, int nElementi = 0);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f, int nElementi = 0) { return LeggiRecord(*this, f, nElementi); }
};

// The results of the open project.
extern cRisultati RisCM;

// The release position a trajectory started from (gPosMassi); a default position when it is no
// longer in the list.
const cPosizione& PosizioneTraiettoria(const cTraiettoria& t);

// Pick name of arc k of the trajectory shown alone in the 3D view.
inline constexpr int kNomeArcoGL = 10000000;

// The colour of a result map at t in [0, 1]: blue, cyan, green, yellow, red (t outside is
// taken at the nearer end).
TColor GetColor(double t);
