#pragma once
// Units of measure. Every quantity is held in one internal unit per kind; the user chooses one
// unit for each of eight base kinds (umis) and the compound kinds follow. Values are divided by
// the factor when shown and multiplied by it when typed. Unit names are UTF-8.

#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class cPoint3D;

enum TipoUnita : int32_t {
    LUNG1 = 0,     // length, m
    LUNG2 = 1,     // length, cm
    LUNG3 = 2,     // length, mm
    FORZA1 = 3,    // force, kg
    FORZA2 = 4,    // force, T
    PRESS1 = 5,    // pressure, kg/cmq
    PRESS2 = 6,    // pressure, kg/mq
    ANGOLI = 7,    // angle, degrees
    UDIM = 8,      // dimensionless
    QLINEARE = 9,  // kg/m
    QAREA = 10,    // kg/mq
    MOMENTO = 11,  // kgm
    PESO = 12,     // kg/mc
    AREA = 13,     // cmq
    VOLUME = 14,   // mc
    INERZIA = 15,  // cm^4
    WRES = 16,     // cm^3
    RIG_ASS = 17,  // kg/cm
    RIG_ROT = 18,  // kgm per degree
    WINKLER = 19,  // kg/cmq/cm
    AREA1 = 20,    // mq
};

// The user's choice: an index into the unit list of each family.
// Record: the eight fields as little-endian int32 in this order, 32 bytes.
struct U_MISURA {
    int32_t lung1 = 0;   // 0..5: m, cm, mm, Yrd, ft, inch
    int32_t lung2 = 1;
    int32_t lung3 = 2;
    int32_t forza1 = 0;  // 0..6: kg, T, kN, N, MN, lb, Kips
    int32_t forza2 = 1;
    int32_t press1 = 0;  // 0..9: kg/cmq, kg/mq, T/mq, N/cmq, N/mmq, Pa, kPa, MPa, lb/inchq, lb/ftq
    int32_t press2 = 1;
    int32_t angoli = 0;  // 0..2: degrees, radians, percent

    void Init();
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // Reads the 32-byte record. A short record is refused (false, unchanged); a field outside
    // its table falls back to its default.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

// The current choice.
extern U_MISURA umis;

inline constexpr int NLUNGH = 6;
inline constexpr int NFORZE = 7;
inline constexpr int NPRESS = 10;
inline constexpr int NANGOLI = 3;
extern const char* const NameLungh[NLUNGH];
extern const char* const NameForze[NFORZE];
extern const char* const NamePress[NPRESS];
extern const char* const NameAngoli[NANGOLI];

// The factor of the kind for the current choice (one user unit in the internal unit). When
// decOut is given it receives the decimals to show for a value shown with *decIn decimals in
// the internal unit (never negative).
double Converti(int kind, const int* decIn = nullptr, int* decOut = nullptr);
// dir != 0: degrees to the user's angle unit; dir == 0: the user's unit to degrees.
double ConvertiAngolo(double* a, int dir);
// The value (internal unit) as text in the user's unit, fixed notation.
std::string ToStrUM(double value, int kind, int decimals);
std::string ToStrUMExp(double value, int kind, int decimals, int expDigits);
// A typed number (user's unit) in the internal unit; false when the text is not a number.
[[nodiscard]] bool ConvUM(std::string_view text, int kind, double& value);
// "[kg/mq]" and "kg/mq"; empty for UDIM and unknown kinds.
std::string UMToStr(int kind);
std::string UMToStrNp(int kind);
// ToStrUM, a blank, UMToStrNp.
std::string GetStrUM(double value, int kind, int decimals);
// "( x, y, z )": kind -1 in the general format with 5 significant digits, otherwise each
// coordinate in the user's unit of that kind with 2 decimals.
std::string GetString(const cPoint3D& p, int kind);
