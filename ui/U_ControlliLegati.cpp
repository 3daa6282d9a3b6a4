/*
 * Reads and writes the checked state of a check box's variable in its int32, byte or single-bit
 * form, and builds the unit texts that labels beside bound edits show. The bit form copies the
 * whole int32 in and out, changing only the chosen bit.
 */
#include "ui/U_ControlliLegati.h"

#include <cstring>

namespace {
bool BitValido(int bit) { return bit >= 0 && bit <= 31; }
uint32_t Maschera(int bit) { return 1u << bit; }
} // namespace

bool LeggiSpunta(const void* var, TipoIng type, int bit)
{
    switch (type) {
    case T_BOOL: return *static_cast<const uint8_t*>(var) != 0;
    case T_BIT: {
        if (!BitValido(bit)) return false;
        uint32_t v;
        // memcpy reads the four bytes without needing the address to be aligned for uint32_t.
        std::memcpy(&v, var, sizeof v);
        return (v & Maschera(bit)) != 0;
    }
    case T_INT:
    default: return *static_cast<const int32_t*>(var) != 0;
    }
}

void ScriviSpunta(void* var, TipoIng type, int bit, bool checked)
{
    switch (type) {
    case T_BOOL: *static_cast<uint8_t*>(var) = checked ? 1 : 0; break;
    case T_BIT: {
        if (!BitValido(bit)) return;
        uint32_t v;
        std::memcpy(&v, var, sizeof v);
        // Only the chosen bit changes: v = 5 with bit 2 unchecked gives 1, while other bits stay.
        v = checked ? (v | Maschera(bit)) : (v & ~Maschera(bit));
        std::memcpy(var, &v, sizeof v);
        break;
    }
    case T_INT:
    default: *static_cast<int32_t*>(var) = checked ? 1 : 0; break;
    }
}

std::string CaptionEtichettaUnita(const std::string& caption, int kind)
{
    // "Label3" yields just the unit text; "Span" yields "Span " followed by it.
    const std::string base = caption.find("Label") != std::string::npos ? std::string() : caption + " ";
    return base + UMToStr(kind);
}

bool NomeUnitaEtichetta(int kind, bool bare, std::string& name)
{
    std::string n;
    switch (kind) {
    case LUNG1: case LUNG2: case LUNG3: case FORZA1: case FORZA2: case PRESS1: case PRESS2:
    case ANGOLI: case QLINEARE: case QAREA: case MOMENTO: case PESO: case VOLUME: case INERZIA:
    case WRES:
        n = UMToStrNp(kind);
        break;
    case AREA:
        // AREA maps to AREA1 before lookup, unlike every other listed kind, which passes through
        // unchanged.
        n = UMToStrNp(AREA1); // the metre-family square, as the labels have always shown it
        break;
    default: return false;
    }
    name = bare ? n : "[" + n + "]";
    return true;
}
