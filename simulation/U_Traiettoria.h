#pragma once
// A computed block trajectory as a chain of arcs, one per step of the motion: 2D arcs in the
// vertical plane of the profile and 3D arcs over the terrain, with the block mass, duration,
// reach, outcome and release position.
//
// Units: metres, seconds, m/s, technical mass (weight / 9.80665), kJ.

#include "platform/U_BinIO.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_Canvas.h"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

class cPiano;
class cPoligono;
class cPolilinea;
class cSegmento;
class VS_Dxf;
class WOpenGL;


// Outcome codes of a trajectory.
enum : int32_t {
    ESITO_OK = 0,
    ESITO_FUORI_POLE = 1,
    ESITO_NO_INTERSEZIONE_PROFILO = 2,
    ESITO_NO_ELEMENTO = 3,
    ESITO_ERRORE = 4,
    ESITO_NON_CALCOLATA = 5,
};
// Texts of the outcome codes, indexed by the code ("Ok" ... "Non calcolata").
extern const char* const err[6];

// The two roots r1 = (sqrt(D) - b) / (2 a2) and r2 = (-b - sqrt(D)) / (2 a2) of
// a2 x^2 + b x + c = 0, D >= 0 and a2 != 0, computed without cancellation (a nearly vertical
// line has a huge b, where the plain formula loses the root near the curve).
inline void RadiciQuadratica(double a2, double b, double c, double D, double& r1, double& r2)
{
    const double sD = std::sqrt(D);
    const double q = b >= 0.0 ? -0.5 * (b + sD) : 0.5 * (sD - b);
    if (q == 0.0) {
        r1 = r2 = 0.0;
        return;
    }
    if (b >= 0.0) {
        r2 = q / a2;
        r1 = c / q;
    } else {
        r1 = q / a2;
        r2 = c / q;
    }
}

// The abscissas r1, r2 (as RadiciQuadratica orders them) where the curve
// y = a0 + a1 x + a2 x^2, a2 != 0, meets the line y = m x + q; false when they do not meet. A
// discriminant within 1e-16 of 0 counts as a touch.
inline bool RadiciCurvaRetta(double a0, double a1, double a2, double m, double q, double& r1,
                             double& r2)
{
    const double b = a1 - m;
    double D = b * b - 4.0 * a2 * (a0 - q);
    if (std::fabs(D) < 1e-16)
        D = 0.0;
    if (D < 0.0)
        return false;
    RadiciQuadratica(a2, b, a0 - q, D, r1, r2);
    return true;
}

// Time at which uniformly accelerated motion from P0 with velocity V and acceleration A
// reaches P (x component when V.x != 0, else y). A zero acceleration component gives the
// constant-speed time; 0 when P is not reached ahead.
double GetTime(cPointR P0, cPointR P, cPointR V, cPointR A);

// One 2D arc: y = a0 + a1 x + a2 x^2 in the global abscissa (a2 = 0: a straight piece).
// Arcs made from 3D arcs use the local abscissa x - P0.x instead.
class cParabola {
public:
    cPointR P0;          // start point
    cPointR P1;          // end point
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double t0 = 0.0;     // time at P0
    double t1 = 0.0;     // time at P1
    cPointR V0;          // velocity at P0
    cPointR V1;          // velocity at P1, before any rebound there
    int32_t TipoMoto = 0; // motion type of the step: 0 flight, 1 along a side, 2 to a vertex

    static constexpr int BYTES = 108;

    // Position at time t (P0 for an arc of zero duration).
    cPointR GetPosizione(double t) const;
    // Speed at abscissa x (|V0| for an arc of zero duration).
    double GetVelocita(double x) const;
    // 1 when the arc meets the segment, at P. Arcs running towards -x are treated like arcs
    // towards +x; a straight piece never meets.
    int Intersezione(const cSegmento& seg, cPointR& P) const;
    double GetAltezza(double x) const;
    double GetEnergiaCinetica(double x, double m) const;
    double GetEnergia(double x, double m) const;

    // The arc as a polyline of 21 points (a straight piece: its ends) at height 0.3, red
    // towards +x, blue otherwise; the pen's colour is black afterwards. Disegna takes the curve
    // in the global abscissa, Disegna2 in the local one (arcs unrolled from 3D).
    void Disegna(VS_Dxf* dxf, double scale) const;
    void Disegna2(VS_Dxf* dxf, double scale) const;

    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }

    bool operator==(const cParabola&) const = default;
};

// One 3D arc: elevation a0 + a1 s + a2 s^2 of the plan distance s from P0.
class cParabola3D {
public:
    cPoint3D P0;
    cPoint3D P1;
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double t0 = 0.0;
    double t1 = 0.0;
    cPoint3D V0;
    cPoint3D V1;
    int32_t TipoMoto = -1;

    static constexpr int BYTES = 140;

    cPoint3D GetPosizione(double t) const;
    // Drawn in red when highlighted, else green for rolling and sliding, magenta for flight:
    // a straight piece as one line, a parabola as 10 pieces between positions evenly spaced in
    // time (nothing when it takes no time). The GL form (drawing/gl) draws nothing for an arc
    // that takes no time.
    void Disegna(VS_Dxf* dxf, double scale, TColor* evidenzia) const;
    void Disegna(WOpenGL* gl, int pickId, TColor* evidenzia) const;
    TColor Colore(const TColor* evidenzia) const;
    std::vector<cPoint3D> PuntiDisegno() const;
    // 1 when the arc meets the plane, P the first meeting in time (the start when it lies on
    // the plane); 0 when it does not meet it.
    int Intersezione(const cPiano& piano, cPoint3D& P) const;

    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }

    bool operator==(const cParabola3D&) const = default;
};

// The 3D arcs of a trajectory, held compactly: each arc as the bytes by which its values differ
// from what the arc before it foretells (its start is that arc's end, its start time that arc's
// end time, its start velocity that arc's end velocity; its end velocity and end point follow
// from that arc's acceleration and its own times; a flight's coefficients follow from its start).
// Every value comes back as the exact double it was, bit for bit. Every 16th arc foretells
// nothing, so that an arc is found from the start of its group of 16; walking the arcs in order
// reads each once. The interface is the one of a vector of arcs read by value.
class cArchi3D {
public:
    using value_type = cParabola3D;

    // The arcs in order, each read as a value.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = cParabola3D;
        using difference_type = std::ptrdiff_t;
        using pointer = const cParabola3D*;
        using reference = cParabola3D;

        const_iterator() = default;
        cParabola3D operator*() const { return arco_; }
        const cParabola3D* operator->() const { return &arco_; }
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator c = *this;
            ++*this;
            return c;
        }
        bool operator==(const const_iterator& o) const { return k_ == o.k_; }
        bool operator!=(const const_iterator& o) const { return k_ != o.k_; }

    private:
        friend class cArchi3D;
        const_iterator(const cArchi3D* a, size_t k);
        const cArchi3D* a_ = nullptr;
        size_t k_ = 0;
        size_t pos_ = 0;    // where the next arc's bytes start
        cParabola3D arco_;  // arc k_
    };
    using iterator = const_iterator;

    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    cParabola3D operator[](size_t k) const;
    cParabola3D front() const { return (*this)[0]; }
    cParabola3D back() const { return (*this)[n_ - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, n_); }

    void push_back(const cParabola3D& a);
    template <class It>
    void assign(It primo, It ultimo)
    {
        clear();
        std::vector<uint8_t> dati;
        cParabola3D prima;
        for (; primo != ultimo; ++primo) {
            const cParabola3D a = *primo;
            Aggiungi(dati, a, prima);
            prima = a;
        }
        dati_.assign(dati.begin(), dati.end());
    }
    // Frees the arcs.
    void clear();

    // The same arcs, bit for bit.
    bool operator==(const cArchi3D& o) const { return n_ == o.n_ && dati_ == o.dati_; }
    // Bytes held for the arcs.
    size_t Bytes() const { return dati_.capacity() + gruppi_.capacity() * sizeof(uint32_t); }
    // The plan path (the start of every arc and the end of the last), without reading the arcs:
    // the box of the starts, the first start and the last end.
    void Percorso(cPointR& lo, cPointR& hi, cPointR& primo, cPointR& ultimo) const;

private:
    static constexpr size_t GRUPPO = 16;
    // Appends arc a, whose predecessor is prima (not read at the start of a group).
    void Aggiungi(std::vector<uint8_t>& dati, const cParabola3D& a, const cParabola3D& prima);
    // Reads the arc at pos (advanced past it) of the dim bytes at dati into a, which holds the
    // arc before it (not read at the start of a group, primo).
    static void Leggi(const uint8_t* dati, size_t dim, size_t& pos, bool primo, cParabola3D& a);

    std::vector<uint8_t> dati_;
    std::vector<uint32_t> gruppi_; // where each group of GRUPPO arcs starts in dati_
    uint32_t n_ = 0;
    cPointR min_, max_;            // the plan box of the arcs' starts
    cPointR primo_, ultimo_;       // the first start and the last end, in plan
};

class cTraiettoria {
public:
    std::vector<cParabola> Parabole;     // 2D arcs (empty while Sviluppata)
    cArchi3D Parabole3D;                 // 3D arcs
    // The 2D arcs are the unrolled copy of the 3D arcs (ToParabole2D), not kept but made again
    // whenever they are read: they cost as much memory as the 3D arcs and follow from them.
    bool Sviluppata = false;
    double Massa = 0.0;
    double Tempo = 0.0;
    double Xmax = -1e10;
    double Xmin = 1e10;
    int32_t Esito = 0;
    int32_t Posizione = 0;
    int32_t ArcoBarriera = -2; // index of the arc that ended on the first barrier hit
    int32_t Barriera = -2;     // index of the first barrier hit

    int N2D() const { return Sviluppata ? N3D() : static_cast<int>(Parabole.size()); }
    // The 2D arcs: the stored ones, or the unrolled copy of the 3D arcs.
    std::vector<cParabola> Archi2D() const;
    int N3D() const { return static_cast<int>(Parabole3D.size()); }

    // Frees both arc lists and returns to the empty state; Massa keeps its value.
    void Delete();
    void AddParabola(const cParabola& p) { Parabole.push_back(p); }
    void AddParabola(const cParabola3D& p) { Parabole3D.push_back(p); }

    // Arcs whose start differs from their end, in the 2D list when it is not empty.
    int NPoint() const;
    // Index of the first 2D arc whose abscissa interval [min, max) holds x; -1 when none.
    int GetCurva(double x) const;
    // Values at abscissa x of a 2D trajectory, y0 the ground elevation there: 1, or 0 with
    // zero outputs when no arc covers x.
    int GetResult(double x, double y0, double& h, double& v, double& Ec, double& Et) const;
    // The same values from arc k, which must cover x.
    void GetResultArco(int k, double x, double y0, double& h, double& v, double& Ec,
                       double& Et) const;
    // Values at plan point P of a 3D trajectory, z0 the ground elevation there: those of the
    // first arc that answers for P.
    int GetResult(cPointR P, double z0, double& h, double& v, double& Ec, double& Et) const;
    // Whether 3D arc p answers for plan point P: its plan chord is at least 1e-6 long and holds
    // P (within 1e-6 of it).
    static bool RispondeArco(const cParabola3D& p, cPointR P);
    // The values at P of the arc that answers for it, for a block of mass massa: 1, or 0 (the
    // outputs untouched) for a straight piece of less than a millisecond.
    static int ValoriArco(const cParabola3D& p, double massa, cPointR P, double z0, double& h,
                          double& v, double& Ec, double& Et);
    // The steps of ValoriArco: the height h and speed v at P (1, or 0 and the outputs untouched
    // as there), then the energies of mass massa there over ground z0.
    static int PuntoArco(const cParabola3D& p, cPointR P, double& h, double& v);
    static void EnergieArco(double v, double h, double z0, double massa, double& Ec, double& Et);
    static double GetTempo(cPoint3D P0, cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D B);
    cPoint3D GetPosizione(double t) const;
    cPointR GetPosizione2D(double t) const;
    // Appends the unrolled 2D copy of the 3D arcs.
    void ToParabole2D();
    // Marks the 2D arcs as the unrolled copy of the 3D arcs (there must be no stored 2D arc):
    // the same arcs as ToParabole2D, made when they are read.
    void SviluppoImplicito();
    // The first arc (its P0 is the start) and the end point of the last arc.
    cParabola3D FirstPoint() const;
    cPoint3D LastPoint() const;
    cParabola FirstPoint2D() const;
    cPointR LastPoint2D() const;
    cPoint3D FirstVelocita(int tipoAnalisi) const;
    // Start speed; ang gets the start angles in radians.
    double CarPartenza(int tipoAnalisi, cPointR& ang) const;
    double Length() const;
    cPolilinea ToPolilinea() const;
    LPointR IntersezioniBarriera(const cPolilinea& linea) const;
    // Per-abscissa values of the 2D arc covering x; -1e10 when none.
    double GetAltezza(double x) const;
    double GetVelocita(double x) const;
    double GetEnergiaCinetica(double x) const;
    double GetEnergia(double x) const;
    // Polyline of the unrolled view: the start of every 2D arc and the end of the last.
    cPolilinea To2D() const;
    LPointR IntersezionePoligono(const cPoligono& pol) const;
    cPointR IntersezioneSezioneC(const cPolilinea& sezione) const;

    // Every 2D arc; Disegna3D: every 3D arc in plan, or with unrolled the unrolled 2D arcs.
    void Disegna2D(VS_Dxf* dxf, double scale) const;
    void Disegna3D(VS_Dxf* dxf, double scale, int unrolled) const;

    void Scrivi(BinWriter& w) const;
    // Reads the record; Posizione only from files dated after 20150212. A short or damaged
    // record is refused and leaves the trajectory unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }

private:
    // The unrolled copy of the 3D arcs appended to out.
    void Sviluppo(std::vector<cParabola>& out) const;
    // The 2D arcs: Parabole, or the unrolled copy made in appoggio.
    const std::vector<cParabola>& Lista2D(std::vector<cParabola>& appoggio) const;
};
