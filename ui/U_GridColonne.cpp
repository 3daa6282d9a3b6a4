/*
 * Converts cell values between the model's internal unit and the text a column shows, and keeps
 * the grid's list of column descriptors. Variante holds one cell value and turns it into a number,
 * int or text. The free functions read a descriptor's valueType, unitFactor and limits to format,
 * parse and range-check values. TVSGridColumns owns each descriptor through a unique_ptr, so
 * copying the list copies every descriptor.
 */
#include "ui/U_GridColonne.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <charconv>
#include <climits>
#include <cmath>

std::optional<double> Variante::Numero() const
{
    // A double is returned as is and an int is widened; a text counts only if LeggiNumero accepts
    // it.
    if (const double* d = std::get_if<double>(&v_))
        return *d;
    if (const int* i = std::get_if<int>(&v_))
        return static_cast<double>(*i);
    if (const std::string* s = std::get_if<std::string>(&v_)) {
        double d = 0.0;
        if (LeggiNumero(*s, d))
            return d;
        return std::nullopt;
    }
    return 0.0;
}

int Variante::ComeInt() const
{
    if (const int* i = std::get_if<int>(&v_))
        return *i;
    // Values that are not ints go through ComeDouble, so a text that is no number becomes 0.
    const double d = ComeDouble();
    if (std::isnan(d))
        return 0;
    // Saturates instead of overflowing the cast: 1e12 gives INT_MAX, and -3.9 gives -3.
    if (d >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (d <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(d);
}

std::string Variante::ComeTesto() const
{
    if (const std::string* s = std::get_if<std::string>(&v_))
        return *s;
    if (const double* d = std::get_if<double>(&v_))
        return FloatToStrF(*d, ffGeneral, 15, 0);
    if (const int* i = std::get_if<int>(&v_))
        return std::to_string(*i);
    return std::string();
}

TVSGridColumns& TVSGridColumns::operator=(const TVSGridColumns& o)
{
    if (this == &o)
        return *this;
    // The new list is built first and only then swapped in, so the old descriptors stay until
    // every copy exists. Pointers taken from the old list stop referring to this one.
    std::vector<std::unique_ptr<TVSGridColumn>> copia;
    copia.reserve(o.cols_.size());
    for (const auto& c : o.cols_)
        copia.push_back(std::make_unique<TVSGridColumn>(*c));
    cols_ = std::move(copia);
    return *this;
}

int TVSGridColumns::IndexOf(const TVSGridColumn* c) const
{
    for (size_t i = 0; i < cols_.size(); i++)
        if (cols_[i].get() == c)
            return static_cast<int>(i);
    return -1;
}

void TVSGridColumns::Delete(int i)
{
    if (i < 0 || i >= Count())
        return;
    cols_.erase(cols_.begin() + i);
}

TVSGridColumn& TVSGridColumns::Dichiara(int col)
{
    // Any col outside 1..Count, including 0, appends one descriptor at the end: with 3 columns,
    // col 7 creates column 4.
    if (col >= 1 && col <= Count())
        return *cols_[static_cast<size_t>(col - 1)];
    cols_.push_back(std::make_unique<TVSGridColumn>());
    return *cols_.back();
}

TVSGridColumn& TVSGridColumns::SetVarCol(int col, const std::string& header, int kind, int unit,
                                         bool editable, int width, TColor text, TColor background)
{
    // Only these eight fields are set; the rest keep the descriptor's earlier values or defaults.
    TVSGridColumn& c = Dichiara(col);
    c.header = header;
    c.kind = kind;
    c.unit = unit;
    c.editable = editable;
    c.width = width;
    c.textColor = text;
    c.background = background;
    return c;
}

namespace {

// Model value to the user's unit. Angles go through the angle conversion (their factor is 1).
double VersoUtente(const TVSGridColumn& c, double v)
{
    if (c.unit == ANGOLI)
        return ConvertiAngolo(&v, 1);
    return v / c.unitFactor;
}

double DaUtente(const TVSGridColumn& c, double v)
{
    // The inverse of VersoUtente: with factor 1000, a typed 2.5 becomes 2500.
    if (c.unit == ANGOLI)
        return ConvertiAngolo(&v, 0);
    return v * c.unitFactor;
}

} // namespace

std::string ConvertDataToGrid(const TVSGridColumn& c, const Variante& v)
{
    if (v.Vuoto())
        return std::string();
    switch (c.valueType) {
    case TDOUBLE: {
        const double x = VersoUtente(c, v.ComeDouble());
        // Exponent columns use decimals as the precision, with a two-digit exponent.
        if (c.exponent != 0)
            return FloatToStrF(x, ffExponent, c.decimals, 2);
        return FloatToStrF(x, ffFixed, 15, c.decimals);
    }
    case TINT:
        // Int columns skip the angle conversion and the decimals: 2500 with factor 1000 shows as
        // 2.5.
        return FloatToStrF(static_cast<double>(v.ComeInt()) / c.unitFactor, ffGeneral, 15, 0);
    default:
        return v.ComeTesto();
    }
}

std::optional<double> ValoreDaTesto(const TVSGridColumn& c, const std::string& text)
{
    if (c.valueType == TDOUBLE) {
        double d = 0.0;
        if (!LeggiNumero(text, d))
            return std::nullopt;
        return DaUtente(c, d);
    }
    if (c.valueType == TINT) {
        int i = 0;
        if (!LeggiIntero(text, i))
            return std::nullopt;
        return static_cast<double>(i) * c.unitFactor;
    }
    return std::nullopt;
}

std::string TestoDoubleEsatto(double v)
{
    std::string s = FloatToStrF(v, ffFixed, 17, 16);
    double back = 0.0;
    if (TextToFloat(s, back) && back == v)
        return s;
    // Reached when the fixed text does not read back equal. to_chars writes '.' whatever the
    // locale, hence the swap below.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.assign(buf, r.ptr);
    for (char& ch : s)
        if (ch == '.')
            ch = DecimalSeparator();
    return s;
}

std::string ConvertGridToData(const TVSGridColumn& c, const std::string& text)
{
    if (c.valueType != TDOUBLE && c.valueType != TINT)
        return text;
    const std::optional<double> x = ValoreDaTesto(c, text);
    if (!x)
        return std::string();
    if (c.valueType == TDOUBLE)
        return TestoDoubleEsatto(*x);
    // For int columns, the scaled value in the general format: 3 with factor 1000 gives 3000.
    return FloatToStrF(*x, ffGeneral, 15, 0);
}

bool CheckRange(const TVSGridColumn& c, const std::string& value)
{
    if (c.kind != ctEdit)
        return true;
    if (c.valueType == TDOUBLE) {
        double d = 0.0;
        if (!LeggiNumero(value, d))
            return false;
        return c.minimum <= d && d <= c.maximum;
    }
    if (c.valueType == TINT) {
        int i = 0;
        if (!LeggiIntero(value, i))
            return false;
        // The limits are truncated for ints: a minimum of 0.5 and a maximum of 9.9 accept 0
        // through 9.
        return std::trunc(c.minimum) <= i && i <= std::trunc(c.maximum);
    }
    return true;
}

std::string MessaggioLimitiColonna(const TVSGridColumn& c)
{
    return MessaggioFuoriLimiti(VersoUtente(c, c.minimum), VersoUtente(c, c.maximum), 2);
}
