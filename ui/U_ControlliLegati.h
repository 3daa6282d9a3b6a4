#pragma once
// Rules shared by the controls bound to program variables: the kinds of change they announce,
// the check box's integer, byte and bit forms, and the unit texts of labels.

#include "ui/U_UnitaMisura.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// Kinds of change a control announces; bit n of a TipoMsg set stands for the value n.
enum tpm : int32_t {
    MSG_GRAPH = 0,        // bit 1: redraw the open graphic windows
    MSG_DATACNG = 1,      // bit 2: the project was modified
    MSG_AZZERAANA = 2,    // bit 4: close the result windows, discard the analysis
    MSG_AZZERAARM = 3,    // bit 8: no action in the receiver
    MSG_AZZERAMODELLO = 4 // bit 16: never sent by the controls
};
using TipoMsg = uint8_t;

constexpr TipoMsg MsgSet(std::initializer_list<tpm> kinds)
{
    TipoMsg s = 0;
    for (tpm k : kinds)
        s = static_cast<TipoMsg>(s | (1u << k));
    return s;
}

// The first parameter of the change message for a set: its four low bits (0: nothing is sent).
constexpr int BitsNotifica(TipoMsg s) { return s & 0xF; }

// Where a control sends its change message.
enum : int { NOTIFICA_FORM = 0, NOTIFICA_MAIN = 1 };

// Kind of the variable behind a check box.
enum TipoIng : int32_t {
    T_INT = 0,  // int32: checked when not 0, written as 1 or 0
    T_BOOL = 1, // one byte: checked when not 0, written as 1 or 0
    T_BIT = 2,  // bit IBit (0..31) of an int32
};

// Checked state of the variable. A bit outside 0..31 reads as unchecked.
bool LeggiSpunta(const void* var, TipoIng type, int bit);
// Writes the checked state; T_BIT changes only its bit, and a bit outside 0..31 writes nothing.
void ScriviSpunta(void* var, TipoIng type, int bit, bool checked);

// Caption of a label placed next to a bound edit: a caption still carrying its design name
// ("Label...") is dropped, otherwise it is kept with one blank; then UMToStr of the kind.
std::string CaptionEtichettaUnita(const std::string& caption, int kind);

// Unit name that a bound label appends to its caption (bare: without brackets). Returns false
// for the kinds that leave the caption alone. AREA uses the metre-family length here.
bool NomeUnitaEtichetta(int kind, bool bare, std::string& name);
