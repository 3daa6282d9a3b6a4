#pragma once
// The logic of the bound edit: a variable shown in the user's unit, the keys it accepts, the
// text read while typing, and the commit that writes the typed value back in the internal unit
// with its range check. The Qt edit (TVSEdit) forwards its events here.

#include "ui/U_ControlliLegati.h"
#include "ui/U_TestoNumerico.h"
#include "ui/U_UnitaMisura.h"

#include <cstddef>
#include <string>
#include <string_view>

enum TipoNotazione : int32_t { _DECIMALE = 0, _ESPONENZIALE = 1 };

// What a commit did.
struct EsitoCommit {
    bool scritto = false;   // a value was written into the variable
    bool cambiato = false;  // the written value differs from the old one: announce it
    bool rifiutato = false; // out of range or not a number: message shown, variable kept
};

class cEditLegato {
public:
    // Properties set by the form before binding.
    TipoEdit Vtype = TDOUBLE;
    TipoUnita VUnita = LUNG1;
    double VMinimo = 0.0;   // internal unit, bound included
    double VMassimo = 100.0;
    int VNumDec = 2;        // decimals for the internal unit
    TipoNotazione VNotaz = _DECIMALE;
    TipoMsg tipomsg = 0;

    // Binds the edit to a variable of type Vtype (null: unbound). vmin and vmax, when given,
    // override the limits at every commit. For TCHARP, capacity is the size of the array in
    // bytes; the text written is cut to fit (capacity 0 writes nothing).
    void SetVar(void* var, const double* vmin, const double* vmax, int target, std::size_t capacity = 0);
    bool Legato() const { return var_ != nullptr; }
    int Target() const { return target_; }

    // The text that shows the current value (only meaningful when bound).
    std::string Testo() const;
    // Re-reads the variable after the program changed it.
    void Aggiorna();
    // 0 fixed, 1 exponent; only for TDOUBLE and TFLOAT.
    void SetExp(int notation);

    // Key filter; an accepted key marks the text as typed. Returns the key to insert or 0.
    char FiltraTasto(char key, std::string_view text, std::string_view selected);
    // The user changed the text other than by a filtered key (Delete, a paste through the menu).
    void SegnaDigitato() { digitato_ = true; }
    // The edit receives the focus.
    void Entrata();
    // The text changed, by the user or by the program (showing the value).
    void CambioTesto(std::string_view text, bool byUser = true);
    // Commits the text now, typed or not.
    EsitoCommit Commit(std::string_view text);
    // The edit loses the focus: commits when the user typed. The caller then shows Testo().
    EsitoCommit Uscita(std::string_view text);
    // The edit is destroyed: commits the last text when the user typed.
    EsitoCommit Distruzione();

    double ValoreMostrato() const { return mostrato_; } // user's unit
    int DecimaliMostrati() const { return decimali_; }
    double Fattore() const { return fattore_; }
    bool Digitato() const { return digitato_; }
    const std::string& UltimoTesto() const { return ultimoTesto_; }

private:
    double LeggiVariabile() const;      // numeric variable, internal unit
    double VersoUtente(double v) const; // internal unit to the user's
    double DaUtente(double v) const;    // user's unit to internal
    void ScriviTesto(std::string_view text);
    std::string TestoVariabile() const;
    EsitoCommit Rifiuta();
    void NotazionePerValore(double v);

    void* var_ = nullptr;
    const double* vmin_ = nullptr;
    const double* vmax_ = nullptr;
    std::size_t capacita_ = 0;
    int target_ = NOTIFICA_MAIN;
    double mostrato_ = 0.0;
    double fattore_ = 1.0;
    int decimali_ = 2;
    double entrata_ = 0.0;
    bool digitato_ = false;
    bool modificato_ = false; // string types: text changed by the user since the last commit
    std::string ultimoTesto_;
};
