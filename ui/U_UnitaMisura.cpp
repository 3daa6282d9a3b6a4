/*
 * Converts quantities between the internal unit of each kind and the unit chosen in umis, formats
 * them and names the units. Each kind's factor comes from the base tables for lengths, forces and
 * pressures, indexed by the current choice, and compound kinds multiply these factors; showing
 * divides by the factor, reading multiplies by it. Angles are not scaled by a factor but converted
 * by ConvertiAngolo, so the functions that show or read a value treat ANGOLI apart. The choice is
 * read from umis on each call, so a change takes effect at once.
 */
#include "ui/U_UnitaMisura.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "platform/U_BinIO.h"
#include "platform/U_FormatoNumeri.h"

#include <cmath>

U_MISURA umis;

const char* const NameLungh[NLUNGH] = {"m", "cm", "mm", "Yrd", "ft", "inch"};
const char* const NameForze[NFORZE] = {"kg", "T", "kN", "N", "MN", "lb", "Kips"};
const char* const NamePress[NPRESS] = {"kg/cmq", "kg/mq",  "T/mq",  "N/cmq",    "N/mmq",
                                       "Pa",     "kPa",    "MPa",   "lb/inchq", "lb/ftq"};
const char* const NameAngoli[NANGOLI] = {"\u00B0", "rad", "%"};

namespace {

// Value of one unit of the column in the internal unit of the row.
constexpr double kLunghezze[3][NLUNGH] = {
    {1, 0.01, 0.001, 0.9144, 0.3048, 0.0254},
    {100, 1, 0.1, 91.44, 30.48, 2.54},
    {1000, 10, 1, 914.4, 304.8, 25.4},
};
// Rows are internal kg and T; e.g. column kN in row 0 says one kN is 101.97 kg.
constexpr double kForze[2][NFORZE] = {
    {1, 1000, 101.97, 0.10197, 101970, 0.45359243, 453.59243},
    {0.001, 1, 0.10197, 0.00010197, 101.97, 0.00045359243, 0.45359243},
};
constexpr double kPressioni[2][NPRESS] = {
    {1, 0.0001, 0.1, 0.10197, 10.197, 1.0197e-05, 0.010197, 10.197, 0.070307, 0.000488243},
    {10000, 1, 1000, 1019.7, 101970, 0.10197, 101.97, 101970, 703.07, 4.88243},
};
// Value of one degree in the user's angle unit.
constexpr double kAngoli[NANGOLI] = {1, 0.017453292519943295, 1};


// An index inside 0..n-1, else the default.
int Idx(int32_t v, int n, int def) { return (v >= 0 && v < n) ? v : def; }

// k selects LUNG1, LUNG2 or LUNG3 and must be 0..2; a stored index outside the table falls back to
// that field's default (m, cm, mm).
int L(int k)
{
    const int32_t f[3] = {umis.lung1, umis.lung2, umis.lung3};
    const int d[3] = {0, 1, 2};
    return Idx(f[k], NLUNGH, d[k]);
}
int F(int k) { return k == 0 ? Idx(umis.forza1, NFORZE, 0) : Idx(umis.forza2, NFORZE, 1); }
int P(int k) { return k == 0 ? Idx(umis.press1, NPRESS, 0) : Idx(umis.press2, NPRESS, 1); }
int A() { return Idx(umis.angoli, NANGOLI, 0); }

double L0() { return kLunghezze[0][L(0)]; }
double L1() { return kLunghezze[1][L(1)]; }
double L2() { return kLunghezze[2][L(2)]; }
double F0() { return kForze[0][F(0)]; }
double F1() { return kForze[1][F(1)]; }
double P0() { return kPressioni[0][P(0)]; }
double P1() { return kPressioni[1][P(1)]; }

// Compound kinds combine the base factors in the internal units shown in TipoUnita; e.g. with
// lengths in cm and forces in T, QLINEARE is F0/L0 = 1000/0.01 = 100000, so one T/cm is 100000
// kg/m.
double Factor(int kind)
{
    switch (kind) {
    case LUNG1: return L0();
    case LUNG2: return L1();
    case LUNG3: return L2();
    case FORZA1: return F0();
    case FORZA2: return F1();
    case PRESS1: return P0();
    case PRESS2: return P1();
    case QLINEARE: return F0() / L0();
    case QAREA: return F0() / (L0() * L0());
    case MOMENTO: return L0() * F0();
    case PESO: return F0() / (L0() * L0() * L0());
    case AREA: return L1() * L1();
    case VOLUME: return L0() * L0() * L0();
    case INERZIA: return L1() * L1() * L1() * L1();
    case WRES: return L1() * L1() * L1();
    case RIG_ASS: return F0() / L1();
    // With radians chosen, one kgm per radian is 0.01745... kgm per degree; with percent the angle
    // factor stays 1.
    case RIG_ROT: return L0() * F0() * kAngoli[A()];
    case WINKLER: return P0() / L1();
    case AREA1: return L0() * L0();
    default: return 1.0;   // ANGOLI, UDIM and unknown kinds
    }
}

}  // namespace

// Assigning a default-built object resets every field to its default.
void U_MISURA::Init() { *this = U_MISURA(); }

void U_MISURA::Scrivi(BinWriter& w) const
{
    // This order is the record layout that Leggi reads back.
    for (int32_t v : {lung1, lung2, lung3, forza1, forza2, press1, press2, angoli})
        w.I32(v);
}

bool U_MISURA::Leggi(BinReader& r)
{
    // All eight values are read before any field changes, so a short record leaves the object as
    // it was.
    int32_t v[8];
    for (int32_t& x : v)
        if (!r.I32(x))
            return false;
    lung1 = Idx(v[0], NLUNGH, 0);
    lung2 = Idx(v[1], NLUNGH, 1);
    lung3 = Idx(v[2], NLUNGH, 2);
    forza1 = Idx(v[3], NFORZE, 0);
    forza2 = Idx(v[4], NFORZE, 1);
    press1 = Idx(v[5], NPRESS, 0);
    press2 = Idx(v[6], NPRESS, 1);
    angoli = Idx(v[7], NANGOLI, 0);
    return true;
}

double Converti(int kind, const int* decIn, int* decOut)
{
    const double factor = Factor(kind);
    if (decOut != nullptr) {
        const int given = decIn != nullptr ? *decIn : 0;
        // s is the factor's power of ten, rounded: showing an internal cm value in m divides by
        // 100 (s = 2), so 2 internal decimals become 4; with mm for LUNG1 the factor is 0.001 (s =
        // -3) and 2 - 3 is held at 0.
        const int s = static_cast<int>(std::floor(std::log10(factor) + 0.5));
        *decOut = given + s > 0 ? given + s : 0;
    }
    return factor;
}

double ConvertiAngolo(double* a, int dir)
{
    const int u = A();
    // Percent is the slope: 45 degrees give tan(45°)·100 = 100, and 100 read back gives atan(1) =
    // 45 degrees.
    if (dir != 0) {
        if (u == 1)
            *a = *a * kAngoli[1];
        else if (u == 2)
            *a = std::tan(GradiInRadianti(*a)) * 100.0;
    } else {
        if (u == 1)
            *a = *a / kAngoli[1];
        else if (u == 2)
            *a = RadiantiInGradi(std::atan(*a / 100.0));
    }
    return *a;
}

std::string ToStrUM(double value, int kind, int decimals)
{
    if (kind == ANGOLI) {
        ConvertiAngolo(&value, 1);
        return FloatToStrF(value, ffFixed, 15, decimals);
    }
    int dec = 0;
    const double factor = Converti(kind, &decimals, &dec);
    return FloatToStrF(value / factor, ffFixed, 15, dec);
}

std::string ToStrUMExp(double value, int kind, int decimals, int expDigits)
{
    if (kind == ANGOLI) {
        ConvertiAngolo(&value, 1);
        return FloatToStrF(value, ffExponent, decimals, expDigits);
    }
    int dec = 0;
    const double factor = Converti(kind, &decimals, &dec);
    return FloatToStrF(value / factor, ffExponent, dec, expDigits);
}

bool ConvUM(std::string_view text, int kind, double& value)
{
    double v = 0.0;
    if (!TextToFloat(text, v))
        return false;
    // For RIG_ASS, RIG_ROT and WINKLER the typed sign is dropped, so -5 is read as 5.
    if (kind == RIG_ASS || kind == RIG_ROT || kind == WINKLER)
        v = std::fabs(v);
    if (kind == ANGOLI)
        ConvertiAngolo(&v, 0);
    else
        v *= Converti(kind);
    value = v;
    return true;
}

std::string UMToStrNp(int kind)
{
    // Compound names are built from the base names, with q for square and c for cube; e.g. QAREA
    // with T and m gives "T/mq".
    const std::string l0 = NameLungh[L(0)];
    const std::string l1 = NameLungh[L(1)];
    const std::string f0 = NameForze[F(0)];
    switch (kind) {
    case LUNG1: return l0;
    case LUNG2: return l1;
    case LUNG3: return NameLungh[L(2)];
    case FORZA1: return f0;
    case FORZA2: return NameForze[F(1)];
    case PRESS1: return NamePress[P(0)];
    case PRESS2: return NamePress[P(1)];
    case ANGOLI: return NameAngoli[A()];
    case QLINEARE: return f0 + "/" + l0;
    case QAREA: return f0 + "/" + l0 + "q";
    case MOMENTO: return f0 + l0;
    case PESO: return f0 + "/" + l0 + "c";
    case AREA: return l1 + "q";
    case VOLUME: return l0 + "c";
    case INERZIA: return l1 + "^4";
    case WRES: return l1 + "^3";
    case RIG_ASS: return f0 + "/" + l1;
    case RIG_ROT: return f0 + l0 + "/" + NameAngoli[A()];
    case WINKLER: return std::string(NamePress[P(0)]) + "/" + l1;
    case AREA1: return l0 + "q";
    default: return "";
    }
}

std::string UMToStr(int kind)
{
    const std::string s = UMToStrNp(kind);
    // UDIM and unknown kinds give an empty name, which stays empty rather than becoming "[]".
    return s.empty() ? s : "[" + s + "]";
}

std::string GetStrUM(double value, int kind, int decimals)
{
    return ToStrUM(value, kind, decimals) + " " + UMToStrNp(kind);
}

std::string GetString(const cPoint3D& p, int kind)
{
    auto text = [kind](double v) {
        // kind -1 is not a TipoUnita: the coordinates are shown unconverted.
        return kind == -1 ? FloatToStrF(v, ffGeneral, 5, 2) : ToStrUM(v, kind, 2);
    };
    return "( " + text(p.x) + ", " + text(p.y) + ", " + text(p.z) + " )";
}
