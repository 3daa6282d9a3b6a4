#pragma once
// Sampling sections of a 3D analysis: a plan polyline across the slope whose sides are tracts.
// Once the trajectories are known, each tract collects the blocks that pass through it (their
// velocity, height above the ground, kinetic and total energy) into statistics and design values
// at MEL and SEL; one more record gathers the whole section.
//
// Quantities (TipoDisegno): 2 kinetic energy, 3 height, 4 total energy, 5 velocity, 6 and 7
// number of blocks. Statistic kinds: 0 maximum, 1 mean, 2 variance, 3 MEL, 4 SEL.

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Numerici.h"
#include "model/U_SezionePiano.h"
#include "platform/U_BinIO.h"
#include "platform/U_Canvas.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class VS_Dxf;
class WOpenGL;
class cTraiettoria;

// Statistics of one tract (or of a whole section).
class cValSezCamp {
public:
    int32_t Nm = 0;       // blocks counted
    double Vmax = 0.0;
    double Hmax = 0.0;    // passage height above the ground
    double Etmax = 0.0;
    double Ecmax = 0.0;
    double Vmed = 0.0;    // sums while counting, means after Elaborazioni
    double Hmed = 0.0;
    double Etmed = 0.0;
    double Ecmed = 0.0;
    double Vvar = 0.0;    // sums of squares while counting, population variances after
    double Hvar = 0.0;
    double Etvar = 0.0;
    double Ecvar = 0.0;
    double VdMEL = 0.0;
    double HdMEL = 0.0;
    double EcdMEL = 0.0;
    double VdSEL = 0.0;
    double HdSEL = 0.0;
    double EcdSEL = 0.0;
    Lista<double> ListaV; // every counted velocity, in counting order
    Lista<double> ListaH; // every counted height

    // Empties both lists; the numbers stay.
    void Azzera();
    // Counts one block.
    void Conta(double v, double h, double ec, double et);
    // Means, variances and design values; 0 (nothing changed) without blocks.
    int Elaborazioni();

    // int32 Nm, the 18 doubles in field order, ListaH then ListaV (int32 count, the doubles).
    void Scrivi(BinWriter& w) const;
    // A short or damaged record is refused and leaves the record unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

class cSezCampionatura {
public:
    cPolilinea Linea;                 // side k is tract k
    std::vector<cValSezCamp> Valori;  // one per tract, then the whole section; empty before
    int32_t Automatica = -1;          // -1 drawn by the user; else the number of the automatic line
    int32_t Selezionata = 0;          // highlighted by a results window (not stored)

    cSezCampionatura() = default;
    explicit cSezCampionatura(const cPolilinea& linea) : Linea(linea) {}
    // Copies keep the line, the records and the automatic number; the highlight is not copied.
    cSezCampionatura(const cSezCampionatura& o);
    cSezCampionatura& operator=(const cSezCampionatura& o);
    cSezCampionatura(cSezCampionatura&&) noexcept = default;
    cSezCampionatura& operator=(cSezCampionatura&&) noexcept = default;
    // The line alone: no records, a user's section.
    cSezCampionatura& operator=(const cPolilinea& linea);

    int NValori() const { return static_cast<int>(Valori.size()); }
    cValSezCamp& operator[](int i) { return Valori[static_cast<size_t>(i)]; }
    const cValSezCamp& operator[](int i) const { return Valori[static_cast<size_t>(i)]; }

    // Releases the records and empties the line.
    void Delete();
    // Empties the sample lists of every record.
    void Azzera();
    // Computes the records from the trajectories of RisCM over the terrain Profilo3D: 1, or 0
    // (no records) when the line has fewer than two points or the trajectories cover no area.
    int GetValoreCampionatura();
    // The same from the given trajectories, whose plan polylines are piani (one each).
    int GetValoreCampionatura(const std::vector<cTraiettoria>& traiettorie,
                              const std::vector<cPolilinea>& piani);
    // The same with area = RisCM.AreaInteressata(nullptr), made once for many sections.
    int GetValoreCampionatura(const std::vector<cTraiettoria>& traiettorie,
                              const std::vector<cPolilinea>& piani, const cPoligono& area);
    // Statistic kind of quantity q in tract i scaled to vmax, and col its colour on the
    // blue-to-red ramp (white for a tract without blocks; col untouched when vmax is 0).
    double GetValueDis(int i, double vmax, int tipo, int q, TColor& col) const;
    // The samples of tract i: velocities for q = 5, heights for q = 3, none otherwise.
    Lista<double> GetValoriSezione(int i, int q) const;

    // Drawing on the 2D surface at scale s: the band of every tract outlined (teal, red when
    // highlighted); the line and the tracts filled by statistic tipo of quantity q with the
    // largest value written at the end; one tract outlined in col (red without one).
    void DisegnaContorno(VS_Dxf* d, double s, TColor* col) const;
    void Disegna(VS_Dxf* d, double s, int q, double vmax, int tipo) const;
    void DisegnaTratto(VS_Dxf* d, double s, int k, TColor* col) const;
    // In the 3D view (drawing/gl): the band of tract k filled and outlined in col (red without
    // one) 1 m above the highest point of the terrain, never picked.
    void DisegnaTratto(WOpenGL* gl, int k, TColor* col) const;
    // The band quadrilateral of tract k (half the sampling spacing to each side of the line).
    cPoligono QuadrilateroTratto(int k) const;

    // The steps of GetValoreCampionatura, shared with the computation of many sections at
    // once (CampionaSezioni, simulation/U_CampionaturaSezioni.h).
    //
    // The terrain under one side of the line, clipped to the area of the trajectories: the
    // clipped start (origine) and the vertical section from it, with the elevation range of the
    // elements that section crosses; ha false for a side that gets no section.
    struct Tratto {
        bool ha = false;
        cPointR origine;
        cSezionePiano sezione;
        double zmin = 1e20, zmax = -1e20;
    };
    // Empties the records; with a line of at least two points and a valid area: the tracts of
    // its sides and the zeroed records (one per tract, then the whole section), true.
    bool IniziaValori(const cPoligono& area, std::vector<Tratto>& tratti);
    // One block crossing the line first at x0, on side k (as Linea.GetLato(x0) finds it; < 0
    // none), values is how the trajectory answers at a plan point (cTraiettoria::GetResult):
    // false when the block is not counted; else zg the ground under x0 and v, h, ec, et the
    // block's velocity, height above zg (to 0.0001 m) and energies there.
    template <class Risposta>
    static bool Campione(const std::vector<Tratto>& tratti, int k, cPointR x0, Risposta valori,
                         double& zg, double& v, double& h, double& ec, double& et);
    // Its steps: the ground zg under x0 on tract t (false when the tract has no section), and
    // the height above zg of a block at elevation z, to 0.0001 m.
    static bool Suolo(const Tratto& t, cPointR x0, double& zg);
    static double Altezza(double z, double zg) { return roundint(z - zg, 10000) / 10000.0; }
    // Counts one block on tract k (its numbers and its samples), and on the whole section, when
    // the ground zg lies within the elevation range [zmin, zmax] of the tracts met so far
    // (widened by tract k's first).
    void Conta(const Tratto& t, int k, double zg, double v, double h, double ec, double et,
               double& zmin, double& zmax);
    // The same but for the samples: true when the block is counted, its samples (v, h) then
    // due at the end of tract k's lists.
    bool ContaNumeri(const Tratto& t, int k, double zg, double v, double h, double ec, double et,
                     double& zmin, double& zmax);
    // The statistics of every record and the whole section's design values.
    void ConcludiValori();
    // The crossings of the line with a trajectory's plan polyline in the order of the plain
    // search: by side of the line, then along the trajectory, repeated points merged.
    struct Incrocio {
        int lato;    // side of the line
        int segmento; // side of the trajectory's polyline
        cPointR x;
    };
    static LPointR OrdinaIncroci(std::vector<Incrocio>& incroci);

    // The line's record, int32 record count, the records, int32 automatic number.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

template <class Risposta>
bool cSezCampionatura::Campione(const std::vector<Tratto>& tratti, int k, cPointR x0, Risposta valori,
                                double& zg, double& v, double& h, double& ec, double& et)
{
    if (!Suolo(tratti[static_cast<size_t>(k)], x0, zg))
        return false;
    double z = 0.0;
    if (!valori(x0, zg, z, v, ec, et))
        return false;
    h = Altezza(z, zg);
    return true;
}

inline bool cSezCampionatura::Suolo(const Tratto& t, cPointR x0, double& zg)
{
    if (!t.ha || t.sezione.Sezione.NPoint() == 0)
        return false;
    zg = t.sezione.Sezione.Ordinata((x0 - t.origine).Norm());
    return true;
}
