/*
 * Checks and reads the numbers typed into bound edits: a key filter that lets through only
 * characters that can still lead to a number of the edit's type, lenient readers that refuse
 * partial texts, and the out-of-limits message.
 */
#include "ui/U_TestoNumerico.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Testo.h"

#include <cmath>

std::string MessaggioFuoriLimiti(double vmin, double vmax, int decimals)
{
    return "Valore fuori dai limiti ammessi [" + FloatToStrF(vmin, ffFixed, 12, decimals) + ".." +
           FloatToStrF(vmax, ffFixed, 12, decimals) + "]";
}

bool TestoNonDigitato(std::string_view text)
{
    // Blanks around are ignored, so "  -  " also counts as nothing typed.
    text = Trim(text);
    return text.empty() || text == "-";
}

bool LeggiNumero(std::string_view text, double& value)
{
    double v = 0.0;
    // value is written only after both checks pass, so a refused text, NaN or an infinity leaves
    // it as it was.
    if (!TextToFloat(text, v) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool LeggiIntero(std::string_view text, int& value) { return ParseInt(text, value); }

namespace {
bool HaEsponente(std::string_view t) { return t.find_first_of("eE") != std::string_view::npos; }
}

char FiltraTastoEdit(char key, TipoEdit type, double vmin, std::string_view text, std::string_view selected)
{
    if (!TipoNumerico(type))
        return key;
    const bool reale = type == TDOUBLE || type == TFLOAT;
    // With the whole text selected the key starts a new text, so a separator or exponent would
    // have no mantissa before it; e.g. text "12" and key '.' give the separator, text "1E5" and
    // key '.' are refused, text "1.5E" and key '-' give '-'.
    const bool tuttoSelezionato = selected == text; // also both empty
    bool ok = (key >= '0' && key <= '9') || key == 8;

    if (key == 'e' || key == 'E') {
        // An exponent needs a mantissa before it, and only one.
        if (!reale || text.empty() || tuttoSelezionato)
            return 0;
        return HaEsponente(text) ? 0 : 'E';
    }
    if (key == ',' || key == '.') {
        if (type == TINT || tuttoSelezionato)
            return 0;
        const char sep = DecimalSeparator();
        ok = text.find(sep) == std::string_view::npos && !HaEsponente(text);
        return ok ? sep : 0;
    }
    if (key == '-') {
        if (vmin < 0.0 && tuttoSelezionato)
            return '-';
        // The sign of an exponent, whatever the limits.
        if (reale && !text.empty() && (text.back() == 'e' || text.back() == 'E'))
            return '-';
        return 0;
    }
    return ok ? key : 0;
}
