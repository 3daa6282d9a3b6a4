/*
 * Holds the unit conversion tool's tables: one array per page, each unit giving its two list texts
 * and its size in the page's base unit. Pagina maps a page number to its array as a span, and
 * every public function goes through it, so an unknown page behaves as an empty page. A conversion
 * factor is the ratio of two unit sizes. The pane texts are made by FloatToStrF from that factor,
 * and the slope text first brings the angle to degrees with the same factor.
 */
#include "ui/U_Conversione.h"

#include "geometry/U_Numerici.h"
#include "platform/U_FormatoNumeri.h"

#include <cmath>
#include <span>

// The single shared instance; each field starts at 1.0, so every page opens converting one unit.
ValoriConversione valoriConversione;

namespace {

// Sizes in newtons: kilograms carry 9.80665, so 2 kg against newtons gives 2 × 9.80665 / 1.0 =
// 19.6133.
const UnitaConversione kForze[] = {
    {"grammi           (g)", "grammi           (g)", 0.00980665},
    {"chilogrammi   (Kg)", "chilogrammi   (Kg)", 9.80665},
    {"tonnellate      (t)", "tonnellate      (t)", 9806.65},
    {"Newton         (N)", "Newton         (N)", 1.0},
    {"kNewton       (kN)", "kNewton       (kN)", 1000.0},
    {"MNewton      (MN)", "MNewton      (MN)", 1000000.0},
    {"libbre             (lb)", "libbre             (lb)", 4.44822},
    {"dina               (dyn)", "dina               (dyn)", 0.00001},
    {"Kips               (klb)", "Kips               (klb)", 4448.22},
};

// Sizes in pascals (N/m²); the entries stand in pairs per source line, and their order is the item
// order of both lists.
const UnitaConversione kPressioni[] = {
    {"Kg/cm  ²", "Kg/cm  ²", 98066.5},       {"Kg/m  ²", "Kg/m  ²", 9.80665},
    {"t/cm ²", "t/cm ²", 98066500.0},        {"t/m ²", "t/m ²", 9806.65},
    {"N/cm  ²", "N/cm  ²", 10000.0},         {"N/m  ²", "N/m  ²", 1.0},
    {"kN/cm  ²", "kN/cm  ²", 10000000.0},    {"kN/m  ²", "kN/m  ²", 1000.0},
    {"MN/cm  ²", "MN/cm  ²", 10000000000.0}, {"MN/m  ²", "MN/m  ²", 1000000.0},
    {"Pa", "Pa", 1.0},                       {"kPa", "kPa", 1000.0},
    {"MPa", "MPa", 1000000.0},               {"atm", "atm", 101325.0},
    {"lb/ft  ²", "lb/ft  ²", 47.88},         {"lb/in  ²", "lb/in  ²", 6895.0},
    {"Klb/ft  ²", "Klb/ft  ²", 47880.0},     {"dyn/m ²", "dyn/m ²", 0.00001},
};

// Sizes in N/m³, the weight of one unit of volume.
const UnitaConversione kPesi[] = {
    {"g/cm ³", "g/cm ³", 9806.65},           {"g/m ³", "g/m ³", 0.00980665},
    {"Kg/cm ³", "Kg/cm ³", 9806650.0},       {"Kg/m ³", "Kg/m ³", 9.80665},
    {"t/cm ³", "t/cm ³", 9806650000.0},      {"t/m ³", "t/m ³", 9806.65},
    {"N/cm ³", "N/cm ³", 1000000.0},         {"N/m ³", "N/m ³", 1.0},
    {"kN/cm ³", "kN/cm ³", 1000000000.0},    {"kN/m ³", "kN/m ³", 1000.0},
    {"MN/cm ³", "MN/cm ³", 1000000000000.0}, {"MN/m ³", "MN/m ³", 1000000.0},
    {"lb/in ³", "lb/in ³", 271447.0},        {"lb/ft ³", "lb/ft ³", 157.087},
};

// Sizes in millimetres; feet against inches gives 304.8 / 25.4 = 12.
const UnitaConversione kLunghezze[] = {
    {"millimetri   (mm)", "millimetri    (mm)", 1.0},
    {"centimetri (cm)", "centimetri (cm)", 10.0},
    {"metri        (m)", "metri         (m)", 1000.0},
    {"pollici       (in)", "pollici        (in)", 25.4},
    {"piedi        (ft)", "piedi         (ft)", 304.8},
};

const UnitaConversione kSuperfici[] = {
    {"millimetri quadri   (mm ²)", "millimetri quadri   (mm ²)", 1.0},
    {"centimetri quadri (cm ²)", "centimetri quadri (cm ²)", 100.0},
    {"metri quadri        (m ²)", "metri quadri        (m ²)", 1000000.0},
    {"pollici quadri       (in ²)", "pollici quadri       (in ²)", 645.16},
    {"piedi quadri        (ft ²)", "piedi quadri        (ft ²)", 92903.04},
};

// Each size is the cube of the matching length size, e.g. 25.4³ = 16387.064 for cubic inches.
const UnitaConversione kVolumi[] = {
    {"millimetri cubi   (mm ³)", "millimetri cubi   (mm ³)", 1.0},
    {"centimetri cubi (cm ³)", "centimetri cubi (cm ³)", 1000.0},
    {"metri cubi         (m ³)", "metri cubi         (m ³)", 1000000000.0},
    {"pollici cubi        (in ³)", "pollici cubi        (in ³)", 16387.064},
    {"piedi cubi         (ft ³)", "piedi cubi         (ft ³)", 28316846.592},
};

// Sizes in degrees: one gon is 0.9 degrees, and one radian is 180 divided by kPi.
const UnitaConversione kAngoli[] = {
    {"Sessagesimali  (°)", "Sessagesimali  (°)", 1.0},
    {"Centesimali      (gon)", "Centesiamli      (gon)", 0.9},
    {"Radianti           (rad)", "Radianti          (rad)", 180.0 / kPi},
};

// A span keeps each table's length, so no separate counts are needed; a page outside the switch
// gets an empty span.
std::span<const UnitaConversione> Pagina(int page)
{
    switch (page) {
    case CONV_FORZE: return kForze;
    case CONV_PRESSIONI: return kPressioni;
    case CONV_PESI: return kPesi;
    case CONV_LUNGHEZZE: return kLunghezze;
    case CONV_SUPERFICI: return kSuperfici;
    case CONV_VOLUMI: return kVolumi;
    case CONV_ANGOLI: return kAngoli;
    default: return {};
    }
}

} // namespace

int NumUnitaConversione(int page) { return static_cast<int>(Pagina(page).size()); }

// The index is not checked here; callers stay within 0..NumUnitaConversione(page) − 1.
const UnitaConversione& UnitaDiConversione(int page, int i) { return Pagina(page)[static_cast<std::size_t>(i)]; }

double FattoreConversione(int page, int from, int to)
{
    const int n = NumUnitaConversione(page);
    // This bounds check also covers unknown pages, whose count is 0.
    if (from < 0 || from >= n || to < 0 || to >= n) return 0.0;
    if (from == to) return 1.0;
    // Example: from t/m² (9806.65) to kPa (1000.0) gives 9.80665 kPa per t/m².
    return UnitaDiConversione(page, from).size / UnitaDiConversione(page, to).size;
}

std::string TestoConversione(double value, int page, int from, int to)
{
    // Example: 1 atm to kPa is 1 × 101325 / 1000, shown as 101.325.
    return FloatToStrF(value * FattoreConversione(page, from, to), ffGeneral, 12, 4);
}

std::string TestoPendenza(double value, int from)
{
    // The angle is compared with a right angle in degrees, whatever unit it was typed in.
    const double gradi = value * FattoreConversione(CONV_ANGOLI, from, 0);
    // A tolerance rather than equality, so 100 gon (0.9 × 100) still reads as vertical despite
    // rounding.
    if (std::fabs(gradi - 90.0) <= 1e-9) return "Verticale";
    if (gradi > 90.0) return "Impossibile";
    // Slope in percent is 100·tan: 45° or 50 gon gives 100, and a negative angle gives a negative
    // slope.
    return FloatToStrF(std::tan(GradiInRadianti(gradi)) * 100.0, ffGeneral, 12, 4);
}
