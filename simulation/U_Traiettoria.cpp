/*
 * Models a block's path as a chain of constant-acceleration arcs and answers questions about it:
 * position at a time, height, speed and energies at an abscissa or plan point, and crossings with
 * segments, planes, polylines and polygons. cParabola holds the 2D arcs and cParabola3D the 3D
 * arcs; cTraiettoria holds one list of each. The 3D list is a cArchi3D, which stores each arc as
 * byte-trimmed XOR differences from values predicted from the arc before it, restarting every 16
 * arcs so any arc can be decoded from its group start. When Sviluppata is set the 2D list is not
 * stored: Lista2D rebuilds it from the 3D arcs into a caller-provided buffer each time it is read.
 * Scrivi always writes the full 2D list, and Leggi drops that list again when it matches the
 * unrolled 3D arcs bit for bit.
 */
#include "simulation/U_Traiettoria.h"

#include "geometry/U_Piano.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_Segmento.h"
#include "model/U_IdFile.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cmath>
#include <cstring>

// Indexed by the ESITO_ codes 0..5, so the order must stay the same as the enum's.
const char* const err[6] = {"Ok",    "Fuori PolE", "No Intersezione Profilo", "No Get Elemento",
                            "Errore", "Non calcolata"};

namespace {

// Version date from which trajectory records hold the release position.
constexpr int32_t VersionePosizione = 20150212;

using vsrec::LeggiPunto;
using vsrec::ScriviPunto;

// Elevation of a 2D arc at x: the curve for a parabola, the chord for a straight piece.
double QuotaArco(const cParabola& p, double x)
{
    // A parabola is evaluated directly. A straight piece follows its chord instead: P0=(0,1),
    // P1=(2,3) gives u≈(0.707,0.707), so x=1 yields 1+1·1=2. A vertical chord returns P0.y.
    if (p.a2 != 0.0)
        return p.a0 + p.a1 * x + p.a2 * x * x;
    const cPointR u = (p.P1 - p.P0).Vers();
    if (u.x == 0.0)
        return p.P0.y;
    return p.P0.y + (x - p.P0.x) * u.y / u.x;
}

// Kinetic energy Ec and total energy Et (kJ) of mass m at speed v and height h above y0.
void Energie(double v, double h, double y0, double m, double& Ec, double& Et)
{
    // m·GRAVITA is the weight of the technical mass, and dividing by 1000 gives kJ.
    Ec = 0.5 * v * v * m * GRAVITA / 1000.0;
    // This equals Ec plus (h−y0)·m·GRAVITA²/1000, the potential term measured from the ground
    // elevation y0.
    Et = (v * v / (2.0 * GRAVITA) + h - y0) * m * GRAVITA * GRAVITA / 1000.0;
}

// Position at time t on an arc of constant acceleration (its start for an arc of no duration).
template <class Arco>
auto PosizioneArco(const Arco& a, double t)
{
    const double dt = a.t1 - a.t0;
    // An arc of zero duration has no defined acceleration, so returning its start also avoids
    // dividing by zero.
    if (dt == 0.0)
        return a.P0;
    // The acceleration is taken as constant over the arc. For example V0=(2,0), V1=(2,−4) and dt=2
    // give A=(0,−2); at tau=1 the position is P0+(2,0)+(0,−1).
    const auto A = (a.V1 - a.V0) / dt;
    const double tau = t - a.t0;
    return a.P0 + a.V0 * tau + A * (0.5 * tau * tau);
}

// The arc records, 2D and 3D alike: the points as they are, then the coefficients and times.
template <class Arco>
void ScriviArco(BinWriter& w, const Arco& a)
{
    // No version or length is written, so this field order must match LeggiArco exactly.
    ScriviPunto(w, a.P0);
    ScriviPunto(w, a.P1);
    w.F64(a.a0);
    w.F64(a.a1);
    w.F64(a.a2);
    w.F64(a.t0);
    w.F64(a.t1);
    ScriviPunto(w, a.V0);
    ScriviPunto(w, a.V1);
    w.I32(a.TipoMoto);
}

template <class Arco>
bool LeggiArco(BinReader& r, Arco& out)
{
    // Reading into a local copy leaves out unchanged when any field fails to read.
    Arco a;
    if (!LeggiPunto(r, a.P0) || !LeggiPunto(r, a.P1) || !r.F64(a.a0) || !r.F64(a.a1) ||
        !r.F64(a.a2) || !r.F64(a.t0) || !r.F64(a.t1) || !LeggiPunto(r, a.V0) ||
        !LeggiPunto(r, a.V1) || !r.I32(a.TipoMoto))
        return false;
    out = a;
    return true;
}

} // namespace

// ------------------------------------------------------------------------------- GetTime

double GetTime(cPointR P0, cPointR P, cPointR V, cPointR A)
{
    // Only one component is solved: x, or y when V.x is zero.
    const int k = (V.x != 0.0) ? 0 : 1;
    const double v = V[k];
    const double a = A[k];
    const double ds = P[k] - P0[k];
    if (a == 0.0) {
        // Constant speed along this component.
        if (v == 0.0)
            return 0.0;
        const double t = ds / v;
        return t >= 0.0 ? t : 0.0;
    }
    // This is the discriminant of a·t²+2v·t−2·ds=0, which is the motion law ds=v·t+a·t²/2
    // multiplied by 2.
    const double D = 4.0 * v * v - 8.0 * (P0[k] - P[k]) * a;
    if (D < 0.0)
        return 0.0;
    const double sD = std::sqrt(D);
    const double t1 = (-2.0 * v - sD) / (2.0 * a);
    const double t2 = (sD - 2.0 * v) / (2.0 * a);
    // Worked example: a=−2, v=4, ds=3 gives D=16, t1=3 and t2=1, so 1 is returned; indeed 4·1−1=3.
    if (t1 > 0.0 && t2 > 0.0)
        return rmin(t1, t2);
    if (t1 < 0.0)
        return t2;
    if (t2 < 0.0)
        return t1;
    // This is reached when a root is exactly zero and the other is not negative.
    return 0.0;
}

// ------------------------------------------------------------------------------- cParabola

cPointR cParabola::GetPosizione(double t) const { return PosizioneArco(*this, t); }

// For a parabola the time comes from the horizontal distance over V0.x, because the horizontal
// speed is constant in flight. For a straight piece the point on the chord at x is built and
// GetTime solves for the time under the arc's mean acceleration.
double cParabola::GetVelocita(double x) const
{
    const double dt = t1 - t0;
    if (dt == 0.0)
        return V0.Norm();
    const cPointR A = (V1 - V0) / dt;
    double tau = 0.0;
    if (a2 != 0.0) {
        tau = (x - P0.x) / V0.x;
    } else {
        const cPointR u = (P1 - P0).Vers();
        // A vertical chord leaves tau at 0, so |V0| is returned.
        if (u.x != 0.0) {
            const cPointR Q(x, P0.y + (x - P0.x) * u.y / u.x);
            tau = GetTime(P0, Q, V0, A);
        }
    }
    return (V0 + A * tau).Norm();
}

int cParabola::Intersezione(const cSegmento& seg, cPointR& P) const
{
    if (a2 == 0.0)
        return 0;
    const double xa = rmin(P0.x, P1.x);
    const double xb = rmax(P0.x, P1.x);
    double m = 0.0, q = 0.0;
    if (!seg.EquazioneRetta(m, q)) {
        // Vertical segment at x = q: only within the arc's own abscissa interval.
        if (q < xa || q > xb)
            return 0;
        P = cPointR(q, a0 + a1 * q + a2 * q * q);
        // seg > P is the same test RispondeArco uses for a segment holding a point.
        return seg > P ? 1 : 0;
    }
    double r[2];
    if (!RadiciCurvaRetta(a0, a1, a2, m, q, r[0], r[1]))
        return 0;
    // The root met first along the arc's direction of travel is tried first.
    const double dir = (P1.x >= P0.x) ? 1.0 : -1.0;
    // The roots are ordered by distance from P0 along the direction of travel, so for an arc
    // running towards −x the larger abscissa comes first.
    if ((r[1] - P0.x) * dir < (r[0] - P0.x) * dir)
        std::swap(r[0], r[1]);
    // The first root inside [xa, xb] decides the result: when the segment does not hold it, 0 is
    // returned without trying the other root.
    for (double x : r) {
        if (x >= xa && x <= xb) {
            P = cPointR(x, a0 + a1 * x + a2 * x * x);
            return seg > P ? 1 : 0;
        }
    }
    return 0;
}

double cParabola::GetAltezza(double x) const { return QuotaArco(*this, x); }

double cParabola::GetEnergiaCinetica(double x, double m) const
{
    const double v = GetVelocita(x);
    return 0.5 * v * v * m * GRAVITA / 1000.0;
}

double cParabola::GetEnergia(double x, double m) const
{
    const double v = GetVelocita(x);
    // This is Energie's total energy with the ground taken at y0 = 0.
    return (v * v / (2.0 * GRAVITA) + GetAltezza(x)) * m * GRAVITA * GRAVITA / 1000.0;
}

void cParabola::Scrivi(BinWriter& w) const { ScriviArco(w, *this); }

bool cParabola::Leggi(BinReader& r) { return LeggiArco(r, *this); }

// ------------------------------------------------------------------------------- cParabola3D

cPoint3D cParabola3D::GetPosizione(double t) const { return PosizioneArco(*this, t); }

// The plane is treated as linear in the point, so along the arc it becomes f0+f1·tau+f2·tau² with
// f1=n·V0 and f2=n·A/2.
int cParabola3D::Intersezione(const cPiano& piano, cPoint3D& P) const
{
    // The plane function along the arc: f0 + f1 tau + f2 tau^2, tau from t0.
    const double dt = t1 - t0;
    // A non-positive duration gives zero acceleration, which leaves only the linear term.
    const cPoint3D A = dt > 0.0 ? (V1 - V0) / dt : cPoint3D();
    const cPoint3D n(piano.a, piano.b, piano.c);
    const double f0 = piano.FValue(P0, 0.0);
    const double f1 = n * V0;
    const double f2 = 0.5 * (n * A);
    // A start within 1e-10 of the plane is returned as the meeting, before any roots are sought.
    if (std::fabs(f0) < 1e-10) {
        P = P0;
        return 1;
    }
    double radici[2];
    int m = 0;
    if (f2 == 0.0) {
        if (f1 != 0.0)
            radici[m++] = -f0 / f1;
    } else {
        const double D = f1 * f1 - 4.0 * f2 * f0;
        if (D >= 0.0)
            RadiciQuadratica(f2, f1, f0, D, radici[0], radici[1]), m = 2;
    }
    double tau = -1.0;
    // The smallest root in [0, dt] is kept. For f2=2, f1=−3, f0=1 and dt=2 the roots are 0.5 and
    // 1, so tau=0.5.
    for (int i = 0; i < m; i++)
        if (radici[i] >= 0.0 && radici[i] <= dt && (tau < 0.0 || radici[i] < tau))
            tau = radici[i];
    if (tau < 0.0)
        return 0;
    P = GetPosizione(t0 + tau);
    return 1;
}

void cParabola3D::Scrivi(BinWriter& w) const { ScriviArco(w, *this); }

bool cParabola3D::Leggi(BinReader& r) { return LeggiArco(r, *this); }

// ------------------------------------------------------------------------------- cArchi3D

namespace {

// memcpy copies the bit pattern without the aliasing problems of a pointer cast; DaBit is its
// exact inverse.
uint64_t Bit(double d)
{
    uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

double DaBit(uint64_t u)
{
    double d = 0.0;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// The bytes of an arc: a byte of switches, the int32 motion type when the switches cannot
// hold it, a nibble per value stored (how many low bytes of its difference follow), then those
// bytes. A value is stored as the bitwise difference (xor) from its foretold value.
enum : uint8_t {
    INIZIO_COME_PRIMA = 1,   // P0, t0 and V0 are the previous arc's P1, t1 and V1
    SENZA_CURVA = 2,         // a0, a1, a2 are +0.0
    // The motion types −1..2 are stored as 0..3 in bits 2–4; 7 fills all three bits and flags that
    // four bytes follow.
    TIPO_SCRITTO = 7,        // switch value of a motion type written in full
};
constexpr int TIPO_SHIFT = 2;

// What the arc before foretells of an arc: its end, its times and its velocities (all zero at
// the start of a group, where nothing is foretold).
struct Prima {
    cPoint3D P1, V0, V1;
    double t0 = 0.0, t1 = 0.0;
    // When nulla is true every predicted value is zero, so XOR leaves each value's own bits,
    // trimmed only of high zero bytes.
    bool nulla = true;

    Prima() = default;
    explicit Prima(const cParabola3D& a) : P1(a.P1), V0(a.V0), V1(a.V1), t0(a.t0), t1(a.t1), nulla(false) {}
};

// What an arc's values are foretold from: the arc before it and its own values read before them.
struct Previsione {
    // The end velocity: the start velocity changed by the previous arc's acceleration over this
    // arc's time, or for a flight by the gravity of its curve (z'' = 2 a2 |V0.xy|^2).
    static cPoint3D V1(const cParabola3D& a, const Prima& q)
    {
        const double dt = a.t1 - a.t0;
        // Curva predicts a2 = −GRAVITA/(2·vh²), so this term reduces to −GRAVITA·dt whenever the
        // prediction holds.
        if (a.a2 != 0.0) {
            const double vh2 = a.V0.x * a.V0.x + a.V0.y * a.V0.y;
            return cPoint3D(a.V0.x, a.V0.y, a.V0.z + 2.0 * a.a2 * vh2 * dt);
        }
        const double dq = q.t1 - q.t0;
        if (q.nulla || dq == 0.0)
            return a.V0;
        // The previous arc's velocity change is scaled by the ratio of durations. For example, a
        // change of (0,0,−2) over 1 s and dt=0.5 give V0+(0,0,−1).
        return a.V0 + (q.V1 - q.V0) * (dt / dq);
    }
    // The end point under a constant acceleration.
    static cPoint3D P1(const cParabola3D& a) { return a.P0 + (a.V0 + a.V1) * (0.5 * (a.t1 - a.t0)); }
    // A flight's curve from its start (the engine's coefficients of the vertical section along
    // the start velocity, with the run's gravity).
    static void Curva(const cParabola3D& a, double c[3])
    {
        // These are only predictions: a value that differs still round-trips exactly, just with
        // more bytes. Zero horizontal speed predicts a slope and curvature of 0.
        const double vh = std::sqrt(a.V0.x * a.V0.x + a.V0.y * a.V0.y);
        c[0] = a.P0.z;
        c[1] = vh != 0.0 ? a.V0.z / vh : 0.0;
        c[2] = vh != 0.0 ? 0.5 * -GRAVITA / (vh * vh) : 0.0;
    }
};

// The values of an arc in the order they are stored, each with its foretold value.
class Valori {
public:
    void Aggiungi(double v, double previsto)
    {
        // Example: x=0x100FF needs the bytes FF, 00, 01, so n=3. An exact prediction gives x=0 and
        // stores no bytes.
        const uint64_t x = Bit(v) ^ Bit(previsto);
        int n = 0;
        // The n<8 limit keeps the shift below 64 bits, where shifting a uint64_t would be
        // undefined.
        while (n < 8 && (x >> (8 * n)) != 0)
            n++;
        nibble_[m_] = static_cast<uint8_t>(n);
        diff_[m_++] = x;
    }
    void Scrivi(std::vector<uint8_t>& out) const
    {
        // Two counts per byte, the even-indexed value in the low nibble; with an odd count the
        // last high nibble is 0.
        for (int i = 0; i < m_; i += 2)
            out.push_back(static_cast<uint8_t>(nibble_[i] | (i + 1 < m_ ? nibble_[i + 1] << 4 : 0)));
        // Only the n low bytes of each difference are written, least significant first.
        for (int i = 0; i < m_; i++)
            for (int b = 0; b < nibble_[i]; b++)
                out.push_back(static_cast<uint8_t>(diff_[i] >> (8 * b)));
    }

private:
    // 17 is the largest count of values one arc can store: 7+1+3+6.
    uint8_t nibble_[17] = {};
    uint64_t diff_[17] = {};
    int m_ = 0;
};

// Reads the values back one by one: m values stored from pos, in a buffer of dim bytes.
class Lettore {
public:
    // The nibble bytes start at pos and the data bytes follow after ceil(m/2) of them. m must
    // equal the number of values the writer stored.
    Lettore(const uint8_t* p, size_t dim, size_t pos, int m)
        : p_(p), dim_(dim), nibble_(pos), dati_(pos + static_cast<size_t>((m + 1) / 2))
    {
    }
    double Prossimo(double previsto)
    {
        const uint8_t b = p_[nibble_ + static_cast<size_t>(i_ / 2)];
        const int n = (i_ % 2 == 0) ? (b & 0x0F) : (b >> 4);
        i_++;
        uint64_t x = 0;
        // The fast path loads eight bytes only when they lie inside dim; near the end of the
        // buffer the byte loop reads just the n bytes.
        if (dati_ + 8 <= dim_) {
            // Eight bytes at once, those beyond the value's masked off (little-endian).
            std::memcpy(&x, p_ + dati_, sizeof x);
            // n==8 is handled apart because shifting 1 by 64 is undefined; n==0 gives a mask of 0.
            x = n == 8 ? x : (x & ((uint64_t{1} << (8 * n)) - 1));
        } else {
            for (int k = 0; k < n; k++)
                x |= static_cast<uint64_t>(p_[dati_ + static_cast<size_t>(k)]) << (8 * k);
        }
        dati_ += static_cast<size_t>(n);
        // XOR with the same prediction the writer used restores the original bits exactly.
        return DaBit(Bit(previsto) ^ x);
    }
    // Where the bytes after the values start.
    size_t Fine() const { return dati_; }

private:
    const uint8_t* p_;
    size_t dim_;
    size_t nibble_;
    size_t dati_;
    int i_ = 0;
};

bool StessiBit(const cPoint3D& a, const cPoint3D& b)
{
    // Comparing bits, rather than values, tells −0.0 from +0.0, so a skipped start is restored
    // exactly.
    return Bit(a.x) == Bit(b.x) && Bit(a.y) == Bit(b.y) && Bit(a.z) == Bit(b.z);
}

} // namespace

void cArchi3D::Aggiungi(std::vector<uint8_t>& dati, const cParabola3D& a, const cParabola3D& prima)
{
    // Every arc whose index is a multiple of GRUPPO starts a group. Its offset into dati is
    // recorded, so dati must be the vector that becomes dati_.
    const bool primo = n_ % GRUPPO == 0;
    if (primo)
        gruppi_.push_back(static_cast<uint32_t>(dati.size()));
    // At a group start prima is ignored and nothing is predicted, so the group can be decoded on
    // its own.
    const Prima q = primo ? Prima() : Prima(prima);
    // The plan path's box, first start and last end.
    const cPointR p0(a.P0.x, a.P0.y);
    // The box covers the starts only; the last end is kept separately in ultimo_.
    if (n_ == 0) {
        primo_ = p0;
        min_ = max_ = p0;
    } else {
        min_ = cPointR(std::min(min_.x, p0.x), std::min(min_.y, p0.y));
        max_ = cPointR(std::max(max_.x, p0.x), std::max(max_.y, p0.y));
    }
    ultimo_ = cPointR(a.P1.x, a.P1.y);
    n_++;
    uint8_t sw = 0;
    // The start is dropped only when it matches the previous arc's end bit for bit, so the decoder
    // can copy it back exactly.
    if (!primo && StessiBit(a.P0, q.P1) && Bit(a.t0) == Bit(q.t1) && StessiBit(a.V0, q.V1))
        sw |= INIZIO_COME_PRIMA;
    // Only +0.0 has all bits zero; a −0.0 coefficient is stored like any other.
    if (Bit(a.a0) == 0 && Bit(a.a1) == 0 && Bit(a.a2) == 0)
        sw |= SENZA_CURVA;
    const bool tipoScritto = a.TipoMoto < -1 || a.TipoMoto > 2;
    sw |= static_cast<uint8_t>((tipoScritto ? TIPO_SCRITTO : a.TipoMoto + 1) << TIPO_SHIFT);
    dati.push_back(sw);
    if (tipoScritto)
        for (int b = 0; b < 4; b++)
            dati.push_back(static_cast<uint8_t>(static_cast<uint32_t>(a.TipoMoto) >> (8 * b)));
    // The order of these Aggiungi calls must match the order of Prossimo calls in Leggi value for
    // value.
    Valori v;
    if (!(sw & INIZIO_COME_PRIMA)) {
        v.Aggiungi(a.P0.x, q.P1.x);
        v.Aggiungi(a.P0.y, q.P1.y);
        v.Aggiungi(a.P0.z, q.P1.z);
        v.Aggiungi(a.t0, q.t1);
        v.Aggiungi(a.V0.x, q.V1.x);
        v.Aggiungi(a.V0.y, q.V1.y);
        v.Aggiungi(a.V0.z, q.V1.z);
    }
    // The end time is predicted as the start time, so only the bits that differ are stored.
    v.Aggiungi(a.t1, a.t0);
    if (!(sw & SENZA_CURVA)) {
        double c[3];
        // Curva needs only P0 and V0, which the decoder has already restored at this point.
        Previsione::Curva(a, c);
        v.Aggiungi(a.a0, c[0]);
        v.Aggiungi(a.a1, c[1]);
        v.Aggiungi(a.a2, c[2]);
    }
    // The V1 prediction uses t0, t1, a2 and V0, all restored earlier in the stream; P1 next also
    // uses the V1 just stored.
    const cPoint3D V1 = Previsione::V1(a, q);
    v.Aggiungi(a.V1.x, V1.x);
    v.Aggiungi(a.V1.y, V1.y);
    v.Aggiungi(a.V1.z, V1.z);
    const cPoint3D P1 = Previsione::P1(a);
    v.Aggiungi(a.P1.x, P1.x);
    v.Aggiungi(a.P1.y, P1.y);
    v.Aggiungi(a.P1.z, P1.z);
    v.Scrivi(dati);
}

void cArchi3D::Leggi(const uint8_t* dati, size_t dim, size_t& pos, bool primo, cParabola3D& a)
{
    // a still holds the previous arc here, so it is copied before any of its fields are
    // overwritten.
    const Prima q = primo ? Prima() : Prima(a);
    const uint8_t sw = dati[pos++];
    const int tipo = (sw >> TIPO_SHIFT) & 7;
    if (tipo == TIPO_SCRITTO) {
        uint32_t t = 0;
        for (int b = 0; b < 4; b++)
            t |= static_cast<uint32_t>(dati[pos++]) << (8 * b);
        a.TipoMoto = static_cast<int32_t>(t);
    } else {
        a.TipoMoto = tipo - 1;
    }
    const bool inizio = sw & INIZIO_COME_PRIMA, curva = !(sw & SENZA_CURVA);
    // The count matches what Aggiungi stored: 7 start values unless skipped, t1, 3 coefficients
    // when curved, then 6 end values.
    Lettore l(dati, dim, pos, (inizio ? 0 : 7) + 1 + (curva ? 3 : 0) + 6);
    if (inizio) {
        a.P0 = q.P1;
        a.t0 = q.t1;
        a.V0 = q.V1;
    } else {
        a.P0.x = l.Prossimo(q.P1.x);
        a.P0.y = l.Prossimo(q.P1.y);
        a.P0.z = l.Prossimo(q.P1.z);
        a.t0 = l.Prossimo(q.t1);
        a.V0.x = l.Prossimo(q.V1.x);
        a.V0.y = l.Prossimo(q.V1.y);
        a.V0.z = l.Prossimo(q.V1.z);
    }
    a.t1 = l.Prossimo(a.t0);
    if (curva) {
        double c[3];
        Previsione::Curva(a, c);
        a.a0 = l.Prossimo(c[0]);
        a.a1 = l.Prossimo(c[1]);
        a.a2 = l.Prossimo(c[2]);
    } else {
        a.a0 = a.a1 = a.a2 = 0.0;
    }
    const cPoint3D V1 = Previsione::V1(a, q);
    a.V1.x = l.Prossimo(V1.x);
    a.V1.y = l.Prossimo(V1.y);
    a.V1.z = l.Prossimo(V1.z);
    const cPoint3D P1 = Previsione::P1(a);
    a.P1.x = l.Prossimo(P1.x);
    a.P1.y = l.Prossimo(P1.y);
    a.P1.z = l.Prossimo(P1.z);
    // pos moves past the data bytes, to the next arc's switch byte.
    pos = l.Fine();
}

cArchi3D::const_iterator::const_iterator(const cArchi3D* a, size_t k) : a_(a), k_(k)
{
    // pos_ starts at 0, the offset of group 0. An end iterator (k == n_) decodes nothing.
    if (k_ < a_->n_)
        Leggi(a_->dati_.data(), a_->dati_.size(), pos_, true, arco_);
}

cArchi3D::const_iterator& cArchi3D::const_iterator::operator++()
{
    k_++;
    if (k_ < a_->n_)
        Leggi(a_->dati_.data(), a_->dati_.size(), pos_, k_ % GRUPPO == 0, arco_);
    return *this;
}

cParabola3D cArchi3D::operator[](size_t k) const
{
    // Decoding restarts at the group's start. For example k=37 gives g=2 and decodes arcs 32..37.
    const size_t g = k / GRUPPO;
    size_t pos = gruppi_[g];
    cParabola3D a;
    for (size_t i = g * GRUPPO; i <= k; i++)
        Leggi(dati_.data(), dati_.size(), pos, i == g * GRUPPO, a);
    return a;
}

void cArchi3D::push_back(const cParabola3D& a)
{
    // back() decodes up to 16 arcs to get the predictor; when the list is empty the default arc is
    // ignored, because arc 0 starts a group.
    const cParabola3D prima = n_ > 0 ? back() : cParabola3D();
    Aggiungi(dati_, a, prima);
}

void cArchi3D::clear()
{
    // Swapping with empty vectors releases their capacity, which clear() alone would keep.
    std::vector<uint8_t>().swap(dati_);
    std::vector<uint32_t>().swap(gruppi_);
    n_ = 0;
    min_ = max_ = primo_ = ultimo_ = cPointR();
}

void cArchi3D::Percorso(cPointR& lo, cPointR& hi, cPointR& primo, cPointR& ultimo) const
{
    lo = min_;
    hi = max_;
    primo = primo_;
    ultimo = ultimo_;
}

// ------------------------------------------------------------------------------- cTraiettoria

namespace {

// Bit-for-bit equality of two 2D arcs.
bool StessiBit(const cParabola& a, const cParabola& b)
{
    const double va[] = {a.P0.x, a.P0.y, a.P1.x, a.P1.y, a.a0, a.a1, a.a2,
                         a.t0,   a.t1,   a.V0.x, a.V0.y, a.V1.x, a.V1.y};
    const double vb[] = {b.P0.x, b.P0.y, b.P1.x, b.P1.y, b.a0, b.a1, b.a2,
                         b.t0,   b.t1,   b.V0.x, b.V0.y, b.V1.x, b.V1.y};
    // memcmp over the doubles compares bit patterns, so only a copy that is exact bit for bit
    // counts as the same.
    return std::memcmp(va, vb, sizeof va) == 0 && a.TipoMoto == b.TipoMoto;
}

} // namespace

void cTraiettoria::Delete()
{
    // The swap frees the capacity of the 2D list. Massa, Parabole3D's own data and the other
    // fields are handled separately.
    std::vector<cParabola>().swap(Parabole);
    Parabole3D.clear();
    Sviluppata = false;
    Tempo = 0.0;
    Xmax = -1e10;
    Xmin = 1e10;
    Esito = 0;
    Posizione = 0;
    ArcoBarriera = -2;
    Barriera = -2;
}

int cTraiettoria::NPoint() const
{
    std::vector<cParabola> appoggio;
    // With an implicit 2D list this unrolls the 3D arcs, so the count covers the same arcs either
    // way.
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    int n = 0;
    if (!archi.empty()) {
        for (const cParabola& p : archi)
            if (p.P0 != p.P1)
                n++;
    } else {
        for (const cParabola3D& p : Parabole3D)
            if (p.P0 != p.P1)
                n++;
    }
    return n;
}

int cTraiettoria::GetCurva(double x) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    for (size_t k = 0; k < archi.size(); k++) {
        const cParabola& p = archi[k];
        // The interval is half-open. With arcs [0,2) and [2,5), x=2 gives arc 1 and x=5 gives −1;
        // an arc of zero width never matches.
        if (x >= rmin(p.P0.x, p.P1.x) && x < rmax(p.P0.x, p.P1.x))
            return static_cast<int>(k);
    }
    return -1;
}

void cTraiettoria::GetResultArco(int k, double x, double y0, double& h, double& v, double& Ec,
                                 double& Et) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    // k is not checked, so it must be a valid index, such as one returned by GetCurva.
    const cParabola& p = archi[static_cast<size_t>(k)];
    h = QuotaArco(p, x);
    v = p.GetVelocita(x);
    Energie(v, h, y0, Massa, Ec, Et);
}

int cTraiettoria::GetResult(double x, double y0, double& h, double& v, double& Ec,
                            double& Et) const
{
    const int k = GetCurva(x);
    if (k < 0) {
        h = v = Ec = Et = 0.0;
        return 0;
    }
    GetResultArco(k, x, y0, h, v, Ec, Et);
    return 1;
}

bool cTraiettoria::RispondeArco(const cParabola3D& p, cPointR P)
{
    const cSegmento corda(cPointR(p.P0.x, p.P0.y), cPointR(p.P1.x, p.P1.y));
    return corda.Norm() >= 1e-6 && (corda > P);
}

int cTraiettoria::PuntoArco(const cParabola3D& p, cPointR P, double& h, double& v)
{
    // A flight takes its time from the plan distance over the horizontal speed, then applies free
    // fall with GRAVITA.
    const cPoint3D g(0.0, 0.0, -GRAVITA);
    const cPointR a(p.P0.x, p.P0.y), b(p.P1.x, p.P1.y);
    if (p.a2 != 0.0) {
        const double vxy = cPointR(p.V0.x, p.V0.y).Norm();
        const double tau = (vxy != 0.0) ? (P - a).Norm() / vxy : 0.0;
        v = (p.V0 + g * tau).Norm();
        h = (p.P0 + p.V0 * tau + g * (0.5 * tau * tau)).z;
    } else {
        const double dt = p.t1 - p.t0;
        if (dt < 0.001)
            return 0;
        const cPoint3D A = (p.V1 - p.V0) / dt;
        // GetTempo solves only the x or y component, so the z of the target point does not matter.
        const double tau = GetTempo(p.P0, cPoint3D(P.x, P.y, 0.0), p.V0, A, cPoint3D());
        const cPoint3D Z = p.P0 + p.V0 * tau + A * (0.5 * tau * tau);
        // When the solved position does not land on P, height and speed are interpolated by the
        // plan fraction. For example f=0.25 with z going from 10 to 6 gives h=9.
        if (cPointR(Z.x, Z.y) == P) {
            v = (p.V0 + A * tau).Norm();
            h = Z.z;
        } else {
            const double f = (P - a).Norm() / (b - a).Norm();
            h = p.P0.z + (p.P1.z - p.P0.z) * f;
            v = p.V0.Norm() + (p.V1.Norm() - p.V0.Norm()) * f;
        }
    }
    return 1;
}

void cTraiettoria::EnergieArco(double v, double h, double z0, double massa, double& Ec, double& Et)
{
    Energie(v, h, z0, massa, Ec, Et);
}

int cTraiettoria::ValoriArco(const cParabola3D& p, double massa, cPointR P, double z0, double& h,
                             double& v, double& Ec, double& Et)
{
    if (!PuntoArco(p, P, h, v))
        return 0;
    Energie(v, h, z0, massa, Ec, Et);
    return 1;
}

int cTraiettoria::GetResult(cPointR P, double z0, double& h, double& v, double& Ec,
                            double& Et) const
{
    // Only the first arc whose chord holds P is used, so at a shared end the earlier arc answers.
    for (const cParabola3D& p : Parabole3D)
        if (RispondeArco(p, P))
            return ValoriArco(p, Massa, P, z0, h, v, Ec, Et);
    h = v = Ec = Et = 0.0;
    return 0;
}

double cTraiettoria::GetTempo(cPoint3D P0, cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D B)
{
    // Like GetTime, but the motion is solved under the relative acceleration C = A − B.
    const int k = (V.x != 0.0) ? 0 : 1;
    const cPoint3D C = A - B;
    const double v = V[k];
    const double c = C[k];
    if (c == 0.0) {
        if (v == 0.0)
            return 0.0;
        const double t = (P[k] - P0[k]) / v;
        return t >= 0.0 ? t : 0.0;
    }
    const double D = 4.0 * v * v - 8.0 * (P0[k] - P[k]) * c;
    if (D < 0.0)
        return 0.0;
    const double sD = std::sqrt(D);
    const double t1 = (-2.0 * v - sD) / (2.0 * c);
    const double t2 = (sD - 2.0 * v) / (2.0 * c);
    // t1 is accepted only while the velocity at t1 still points along V (a non-negative dot
    // product); otherwise 0 is returned.
    if (t1 >= 0.0)
        return (V * (V + C * t1) >= 0.0) ? t1 : 0.0;
    return t2 >= 0.0 ? t2 : 0.0;
}

cPoint3D cTraiettoria::GetPosizione(double t) const
{
    // Times are compared after roundint(…, 10000), so t just outside an arc's range may still
    // match it. At a shared end the earlier arc wins; no match gives the origin.
    const int rt = roundint(t, 10000);
    for (const cParabola3D& p : Parabole3D)
        if (roundint(p.t0, 10000) <= rt && rt <= roundint(p.t1, 10000))
            return p.GetPosizione(t);
    return cPoint3D();
}

cPointR cTraiettoria::GetPosizione2D(double t) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    const int rt = roundint(t, 10000);
    for (const cParabola& p : archi)
        if (roundint(p.t0, 10000) <= rt && rt <= roundint(p.t1, 10000))
            return p.GetPosizione(t);
    return cPointR();
}

void cTraiettoria::Sviluppo(std::vector<cParabola>& out) const
{
    double S = 0.0;
    out.reserve(out.size() + Parabole3D.size());
    for (const cParabola3D& q : Parabole3D) {
        // The abscissa is the running plan length S. For example, plan lengths 3 and 4 give the
        // ranges [0,3] and [3,7].
        const double l = cPointR(q.P1.x - q.P0.x, q.P1.y - q.P0.y).Norm();
        cParabola p;
        p.P0 = cPointR(S, q.P0.z);
        p.P1 = cPointR(S + l, q.P1.z);
        // The coefficients are copied unchanged, so the curve of an unrolled arc is in the local
        // abscissa x − P0.x.
        p.a0 = q.a0;
        p.a1 = q.a1;
        p.a2 = q.a2;
        p.t0 = q.t0;
        p.t1 = q.t1;
        // The velocities become (horizontal speed, vertical component), so the plan direction is
        // lost.
        p.V0 = cPointR(cPointR(q.V0.x, q.V0.y).Norm(), q.V0.z);
        p.V1 = cPointR(cPointR(q.V1.x, q.V1.y).Norm(), q.V1.z);
        p.TipoMoto = q.TipoMoto;
        out.push_back(p);
        S += l;
    }
}

void cTraiettoria::ToParabole2D()
{
    // An implicit list is turned back into a stored one before the unrolled arcs are appended.
    if (Sviluppata) {
        Sviluppata = false;
        Parabole.clear();
    }
    Sviluppo(Parabole);
}

void cTraiettoria::SviluppoImplicito()
{
    std::vector<cParabola>().swap(Parabole);
    Sviluppata = true;
}

const std::vector<cParabola>& cTraiettoria::Lista2D(std::vector<cParabola>& appoggio) const
{
    // The reference is to Parabole or to appoggio, so it is valid only while the caller's appoggio
    // lives.
    if (!Sviluppata)
        return Parabole;
    appoggio.clear();
    Sviluppo(appoggio);
    return appoggio;
}

std::vector<cParabola> cTraiettoria::Archi2D() const
{
    std::vector<cParabola> appoggio;
    return Lista2D(appoggio);
}

cParabola3D cTraiettoria::FirstPoint() const
{
    return Parabole3D.empty() ? cParabola3D() : Parabole3D.front();
}

cPoint3D cTraiettoria::LastPoint() const
{
    return Parabole3D.empty() ? cPoint3D() : Parabole3D.back().P1;
}

cParabola cTraiettoria::FirstPoint2D() const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    return archi.empty() ? cParabola() : archi.front();
}

cPointR cTraiettoria::LastPoint2D() const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    return archi.empty() ? cPointR() : archi.back().P1;
}

cPoint3D cTraiettoria::FirstVelocita(int tipoAnalisi) const
{
    if (tipoAnalisi != 0)
        return Parabole3D.empty() ? cPoint3D() : Parabole3D.front().V0;
    const cParabola p = FirstPoint2D();
    // The 2D velocity (x, y) maps to (x, 0, z) in 3D.
    if (N2D() == 0)
        return cPoint3D();
    const cPointR v = p.V0;
    return cPoint3D(v.x, 0.0, v.y);
}

double cTraiettoria::CarPartenza(int tipoAnalisi, cPointR& ang) const
{
    const cPoint3D v = FirstVelocita(tipoAnalisi);
    const double n = v.Norm();
    ang = cPointR(0.0, 0.0);
    if (tipoAnalisi != 0) {
        // For a 3D analysis, ang.y is the elevation asin(vz/|v|) and ang.x is atan(vy/vx).
        // Example: v=(3,0,4) gives n=5 and ang.y=asin(0.8)≈0.927.
        if (roundint(n, 10000) != 0)
            ang.y = std::asin(v.z / n);
        if (roundint(v.x, 10000) != 0)
            ang.x = std::atan(v.y / v.x);
    } else if (roundint(v.x, 10000) != 0) {
        ang.y = std::atan(v.z / v.x);
    }
    return n;
}

double cTraiettoria::Length() const
{
    double l = 0.0;
    // Chord lengths are summed, not curve lengths; the 3D arcs are used whenever there are any.
    if (!Parabole3D.empty()) {
        for (const cParabola3D& p : Parabole3D)
            l += (p.P1 - p.P0).Norm();
    } else {
        for (const cParabola& p : Parabole)
            l += (p.P1 - p.P0).Norm();
    }
    return l;
}

cPolilinea cTraiettoria::ToPolilinea() const
{
    cPolilinea pl;
    for (const cParabola3D& p : Parabole3D)
        pl.AddF(cPointR(p.P0.x, p.P0.y));
    if (!Parabole3D.empty())
        pl.AddF(cPointR(Parabole3D.back().P1.x, Parabole3D.back().P1.y));
    return pl;
}

LPointR cTraiettoria::IntersezioniBarriera(const cPolilinea& linea) const
{
    // Crossings of the plan trace with the line, in the order of the trace's sides; a crossing
    // at a shared vertex is kept once.
    LPointR out;
    const cPolilinea traccia = ToPolilinea();
    for (int i = 0; i + 1 < traccia.NPoint(); i++) {
        const cSegmento a = traccia.Lato(i);
        for (int j = 0; j + 1 < linea.NPoint(); j++) {
            cPointR X;
            // Only a result of 3 is kept, and it is compared with the last point added only.
            if (a.Intersect(linea.Lato(j), &X) == 3 && (out.count == 0 || !(*out.Last() && X)))
                out.Add(X);
        }
    }
    return out;
}

double cTraiettoria::GetAltezza(double x) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    // GetCurva builds its own list, so with an implicit 2D list the arcs are unrolled twice per
    // call.
    const int k = GetCurva(x);
    return k < 0 ? -1e10 : QuotaArco(archi[static_cast<size_t>(k)], x);
}

double cTraiettoria::GetVelocita(double x) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    const int k = GetCurva(x);
    return k < 0 ? -1e10 : archi[static_cast<size_t>(k)].GetVelocita(x);
}

double cTraiettoria::GetEnergiaCinetica(double x) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    const int k = GetCurva(x);
    return k < 0 ? -1e10 : archi[static_cast<size_t>(k)].GetEnergiaCinetica(x, Massa);
}

double cTraiettoria::GetEnergia(double x) const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    const int k = GetCurva(x);
    return k < 0 ? -1e10 : archi[static_cast<size_t>(k)].GetEnergia(x, Massa);
}

cPolilinea cTraiettoria::To2D() const
{
    std::vector<cParabola> appoggio;
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    cPolilinea pl;
    for (const cParabola& p : archi)
        pl.AddF(p.P0);
    if (!archi.empty())
        pl.AddF(archi.back().P1);
    return pl;
}

LPointR cTraiettoria::IntersezionePoligono(const cPoligono& pol) const
{
    LPointR out;
    std::vector<cPointR> punti;
    for (const cParabola3D& p : Parabole3D) {
        punti.clear();
        // punti is cleared for each arc, so the points come out grouped in arc order, each arc
        // tested by its plan chord.
        pol.Intersezione(cPointR(p.P0.x, p.P0.y), cPointR(p.P1.x, p.P1.y), punti);
        for (const cPointR& q : punti)
            out.Add(q);
    }
    return out;
}

cPointR cTraiettoria::IntersezioneSezioneC(const cPolilinea&) const { return cPointR(0.0, 0.0); }

void cTraiettoria::Scrivi(BinWriter& w) const
{
    std::vector<cParabola> appoggio;
    // An implicit 2D list is written out in full, so the record layout does not depend on
    // Sviluppata.
    const std::vector<cParabola>& archi = Lista2D(appoggio);
    w.F64(Massa);
    w.F64(Tempo);
    w.F64(Xmax);
    w.F64(Xmin);
    w.I32(Esito);
    // Posizione is always written, while Leggi reads it only from later files.
    w.I32(Posizione);
    w.I32(N2D());
    for (const cParabola& p : archi)
        p.Scrivi(w);
    w.I32(N3D());
    for (const cParabola3D& p : Parabole3D)
        p.Scrivi(w);
}

bool cTraiettoria::Leggi(BinReader& r)
{
    // Everything is read into t and moved into *this only at the end, so a failure leaves the
    // trajectory unchanged.
    cTraiettoria t;
    if (!r.F64(t.Massa) || !r.F64(t.Tempo) || !r.F64(t.Xmax) || !r.F64(t.Xmin) ||
        !r.I32(t.Esito))
        return false;
    if (GetVersione() > VersionePosizione && !r.I32(t.Posizione))
        return false;
    int32_t n = 0;
    // Count reads the arc count, given cParabola::BYTES as the size of one arc.
    if (!r.Count(n, cParabola::BYTES))
        return false;
    t.Parabole.resize(static_cast<size_t>(n));
    for (cParabola& p : t.Parabole)
        if (!p.Leggi(r))
            return false;
    if (!r.Count(n, cParabola3D::BYTES))
        return false;
    // The 3D arcs are read into a plain vector first, then compressed in one pass by assign.
    std::vector<cParabola3D> archi(static_cast<size_t>(n));
    for (cParabola3D& p : archi)
        if (!p.Leggi(r))
            return false;
    t.Parabole3D.assign(archi.begin(), archi.end());
    // 2D arcs that are, bit for bit, the unrolled copy of the 3D arcs are not kept.
    if (!t.Parabole3D.empty() && t.Parabole.size() == t.Parabole3D.size()) {
        std::vector<cParabola> sviluppo;
        t.Sviluppo(sviluppo);
        bool uguali = true;
        for (size_t k = 0; k < sviluppo.size() && uguali; k++)
            uguali = StessiBit(sviluppo[k], t.Parabole[k]);
        // SviluppoImplicito drops the stored copy. ArcoBarriera and Barriera are not in the record
        // and keep their default of −2.
        if (uguali)
            t.SviluppoImplicito();
    }
    *this = std::move(t);
    return true;
}

