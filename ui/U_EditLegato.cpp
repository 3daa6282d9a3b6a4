/*
 * Carries the state of an edit bound to a program variable. SetVar records the variable and its
 * unit factor and fills the shown value. Keys, text changes and focus events then update the shown
 * value and the typed flag. Commit reads the text, converts it to the internal unit, checks the
 * limits and writes it back. The internal value is always converted to the user's unit, and back,
 * with fattore_ or, for angles, ConvertiAngolo. Uscita and Distruzione commit only when the user
 * typed since the edit took the focus.
 */
#include "ui/U_EditLegato.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Messaggi.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// True for the whole int32 range, bounds included.
bool DentroInt(double x) { return x >= -2147483648.0 && x <= 2147483647.0; }

// Truncates toward zero like the cast; NaN and values outside int32 are clamped first, since
// casting them is undefined.
int TroncaInt(double x)
{
    if (std::isnan(x)) return 0;
    if (x <= -2147483648.0) return std::numeric_limits<int>::min();
    if (x >= 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

// The longest prefix of s of at most n bytes that does not cut a UTF-8 sequence.
std::string_view PrefissoUtf8(std::string_view s, std::size_t n)
{
    if (s.size() <= n) return s;
    // Steps back over continuation bytes (10xxxxxx), so the cut falls at the start of a sequence:
    // "caffè" (6 bytes) cut to 5 gives "caff".
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

} // namespace

// String types have no number to read; they give back the shown value unchanged.
double cEditLegato::LeggiVariabile() const
{
    switch (Vtype) {
    case TDOUBLE: return *static_cast<const double*>(var_);
    case TINT: return *static_cast<const int32_t*>(var_);
    case TFLOAT: return *static_cast<const float*>(var_);
    default: return mostrato_;
    }
}

double cEditLegato::VersoUtente(double v) const
{
    if (VUnita == ANGOLI) return ConvertiAngolo(&v, 1);
    // The internal value is the user's value times fattore_, so with a factor of 10 an internal
    // 250 shows as 25.
    return v / fattore_;
}

double cEditLegato::DaUtente(double v) const
{
    if (VUnita == ANGOLI) return ConvertiAngolo(&v, 0);
    return v * fattore_;
}

void cEditLegato::SetVar(void* var, const double* vmin, const double* vmax, int target, std::size_t capacity)
{
    var_ = var;
    capacita_ = capacity;
    vmin_ = vmin;
    vmax_ = vmax;
    target_ = target;
    modificato_ = false;
    if (!var_) return;
    // The notation is chosen on the raw internal value, before the factor is known and applied.
    if (TipoNumerico(Vtype)) mostrato_ = LeggiVariabile();
    NotazionePerValore(mostrato_);
    // Every binding starts again from VNumDec, so binding twice shows the same.
    if (VUnita == ANGOLI) {
        fattore_ = 1.0;
        decimali_ = VNumDec;
    } else {
        // The factor comes from Converti for VUnita, which also receives VNumDec and decimali_.
        fattore_ = Converti(VUnita, &VNumDec, &decimali_);
    }
    if (TipoNumerico(Vtype)) mostrato_ = VersoUtente(mostrato_);
    entrata_ = mostrato_;
}

void cEditLegato::NotazionePerValore(double v)
{
    // A value too small for the fixed decimals is shown in exponent form, never as zero.
    if (Vtype == TDOUBLE && v != 0.0 && std::fabs(v) < std::pow(10.0, -VNumDec)) SetExp(1);
}

std::string cEditLegato::TestoVariabile() const
{
    if (Vtype == TSTRING) return *static_cast<const std::string*>(var_);
    const char* a = static_cast<const char*>(var_);
    // strnlen stops at capacita_, so an array without a terminator is read no further than its
    // size.
    return std::string(a, strnlen(a, capacita_));
}

std::string cEditLegato::Testo() const
{
    if (!var_) return {};
    switch (Vtype) {
    case TDOUBLE:
    case TFLOAT:
        // Exponent form shows decimali_ digits and a two-digit exponent; fixed form uses decimali_
        // decimals.
        if (VNotaz == _ESPONENZIALE) return FloatToStrF(mostrato_, ffExponent, decimali_, 2);
        return FloatToStrF(mostrato_, ffFixed, 15, decimali_);
    case TINT: {
        // 16 bytes hold the longest int32, "-2147483648", with its terminator.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%i", TroncaInt(mostrato_));
        return buf;
    }
    default: return TestoVariabile();
    }
}

void cEditLegato::Aggiorna()
{
    if (!var_) return;
    if (TipoNumerico(Vtype)) {
        // As in SetVar, the notation is tested on the internal value, then the value is converted
        // for display.
        NotazionePerValore(LeggiVariabile());
        mostrato_ = VersoUtente(LeggiVariabile());
        // What the variable now holds is what a later commit compares against.
        entrata_ = mostrato_;
    }
    modificato_ = false;
}

void cEditLegato::SetExp(int notation)
{
    if (Vtype == TDOUBLE || Vtype == TFLOAT) VNotaz = notation ? _ESPONENZIALE : _DECIMALE;
}

char cEditLegato::FiltraTasto(char key, std::string_view text, std::string_view selected)
{
    // The minimum passed to the filter is the bound pointer's current value when one was given,
    // else VMinimo.
    const char k = FiltraTastoEdit(key, Vtype, vmin_ ? *vmin_ : VMinimo, text, selected);
    if (k != 0) digitato_ = true;
    return k;
}

void cEditLegato::Entrata()
{
    // The shown value at focus becomes the reference that Commit compares typed doubles against.
    if (var_) entrata_ = mostrato_;
    digitato_ = false;
}

void cEditLegato::ScriviTesto(std::string_view text)
{
    if (Vtype == TSTRING) {
        *static_cast<std::string*>(var_) = std::string(text);
    } else if (capacita_ > 0) {
        // One byte is kept for the terminator: with capacity 8 at most 7 bytes of text are
        // written.
        const std::string_view t = PrefissoUtf8(text, capacita_ - 1);
        char* a = static_cast<char*>(var_);
        std::memcpy(a, t.data(), t.size());
        a[t.size()] = '\0';
    }
}

void cEditLegato::CambioTesto(std::string_view text, bool byUser)
{
    if (var_ && digitato_ && !TestoNonDigitato(text)) {
        // While typing, a text that is not yet a number keeps the last number read.
        double v = 0.0;
        int n = 0;
        switch (Vtype) {
        case TDOUBLE:
            // The shown value is updated only when the text parses, so a partial text like "-"
            // leaves it unchanged.
            if (LeggiNumero(text, v)) mostrato_ = v;
            break;
        case TINT:
            if (LeggiIntero(text, n)) mostrato_ = n;
            break;
        case TFLOAT:
            // Rounded to float, so the shown value matches what a TFLOAT variable can store.
            if (LeggiNumero(text, v)) mostrato_ = static_cast<float>(v);
            break;
        default:
            ScriviTesto(text);
            if (byUser) modificato_ = true;
            break;
        }
    }
    // Kept even when nothing was read, because Distruzione commits this text.
    ultimoTesto_ = std::string(text);
}

EsitoCommit cEditLegato::Rifiuta()
{
    // Restores the shown value from the variable, so Testo() afterwards shows the value that was
    // kept.
    mostrato_ = VersoUtente(LeggiVariabile());
    VSShowMessage(MessaggioFuoriLimiti(VMinimo, VMassimo, 1));
    EsitoCommit e;
    e.rifiutato = true;
    return e;
}

EsitoCommit cEditLegato::Commit(std::string_view text)
{
    EsitoCommit e;
    if (!var_) return e;
    // The tolerance is one unit of the last shown decimal; exponent form or zero decimals compare
    // exactly.
    const double tol = (decimali_ > 0 && VNotaz == _DECIMALE) ? std::pow(10.0, -decimali_) : 0.0;

    if (!TipoNumerico(Vtype)) {
        ScriviTesto(text);
        e.scritto = true;
        e.cambiato = modificato_;
        modificato_ = false;
        return e;
    }
    // Bound limits are re-read at each commit, so a limit another field changed takes effect here.
    if (vmin_) VMinimo = *vmin_;
    if (vmax_) VMassimo = *vmax_;
    if (TestoNonDigitato(text)) return e;

    double x = 0.0;
    if (Vtype == TINT) {
        int n = 0;
        if (!LeggiIntero(text, n)) return Rifiuta();
        // The conversion is applied before truncation; DentroInt then guards the int32 cast.
        x = std::trunc(DaUtente(n));
        if (!DentroInt(x)) return Rifiuta();
    } else if (Vtype == TFLOAT) {
        double v = 0.0;
        if (!LeggiNumero(text, v)) return Rifiuta();
        x = static_cast<float>(DaUtente(static_cast<float>(v)));
    } else {
        double v = 0.0;
        if (!LeggiNumero(text, v)) return Rifiuta();
        // Example with 2 decimals: shown 3.14 for an internal 3.14159 leaves the variable
        // unchanged, instead of overwriting it with the rounded 3.14.
        if (std::fabs(v - entrata_) <= tol) return e; // within the shown decimals: unchanged
        x = DaUtente(v);
    }
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(x >= VMinimo && x <= VMassimo)) return Rifiuta();

    const double prima = LeggiVariabile();
    switch (Vtype) {
    case TINT: *static_cast<int32_t*>(var_) = static_cast<int32_t>(x); break;
    case TFLOAT: *static_cast<float*>(var_) = static_cast<float>(x); break;
    default: *static_cast<double*>(var_) = x; break;
    }
    e.scritto = true;
    // Compares values read back, so retyping the same value counts as written but not changed.
    e.cambiato = LeggiVariabile() != prima;
    NotazionePerValore(x);
    // The shown value and the focus reference are both rebuilt from what was stored, so a second
    // commit of the same text is seen as unchanged.
    mostrato_ = VersoUtente(LeggiVariabile());
    entrata_ = mostrato_;
    return e;
}

EsitoCommit cEditLegato::Uscita(std::string_view text)
{
    if (var_ && digitato_) return Commit(text);
    return {};
}

EsitoCommit cEditLegato::Distruzione()
{
    // Uses the last text seen, as the edit's own text may no longer be readable at destruction.
    if (var_ && digitato_) return Commit(ultimoTesto_);
    return {};
}
