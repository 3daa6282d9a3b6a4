// Text numbers and text: the C-locale parsers and formatter of the files, the parser of typed
// numbers, the display formats and the Windows-1252 conversions.
#include "Fuzz.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Testo.h"

#include <cmath>
#include <cstring>
#include <string>

namespace fuzz_numeri {

using namespace vsfuzz;

// The five bytes Windows-1252 leaves undefined.
bool Indefinito(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    const std::string s(in.dati.begin(), in.dati.end());
    switch (in.tipo % 5) {
    case 0: {
        // A number read from a file comes back from its own text unchanged.
        double v = 0;
        if (ParseDouble(s, v) && std::isfinite(v)) {
            double w = 0;
            if (!ParseDouble(FormatC("%.17g", v), w) || std::memcmp(&v, &w, sizeof v) != 0)
                Difetto("a number does not survive its own text");
        }
        break;
    }
    case 1: {
        int v = 0, w = 0;
        if (ParseInt(s, v) && (!ParseInt(FormatC("%d", v), w) || w != v))
            Difetto("an integer does not survive its own text");
        break;
    }
    case 2: {
        double v = 0;
        (void)TextToFloat(s, v);
        break;
    }
    case 3: {
        // Windows-1252 to UTF-8 and back: only the undefined bytes change, to '?'.
        std::string atteso = s;
        for (char& c : atteso)
            if (Indefinito(static_cast<unsigned char>(c)))
                c = '?';
        if (Utf8ToCp1252(Cp1252ToUtf8(s)) != atteso)
            Difetto("a Windows-1252 text does not survive UTF-8");
        (void)Cp1252ToUtf8(Utf8ToCp1252(s));
        break;
    }
    default: {
        // Any value in any display format, and the text reads back as a number (within the
        // range of doubles: the largest values round beyond it).
        if (in.dati.size() < 11)
            return;
        double v = 0;
        std::memcpy(&v, in.dati.data(), sizeof v);
        const TFloatFormat formato = static_cast<TFloatFormat>(in.dati[8] % 3);
        const std::string t = FloatToStrF(v, formato, in.dati[9] % 24 - 2, in.dati[10] % 24 - 2);
        double w = 0;
        if (std::fabs(v) < 1e300 && !TextToFloat(t, w))
            Difetto("a displayed number cannot be read back");
        break;
    }
    }
}

void Semi(Seminatore& s)
{
    auto testo = [](const char* t) { return std::vector<uint8_t>(t, t + std::strlen(t)); };
    for (const char* t : {"3.14159", " -2.5e-300 ", "1e400", "0x1p-3", "nan", "12,5"})
        s.Seme("numeri", 0, testo(t));
    for (const char* t : {"42", "-2147483648", "2147483648", " 7 "})
        s.Seme("numeri", 1, testo(t));
    s.Seme("numeri", 2, testo("1.250"));
    s.Seme("numeri", 3, testo("Citt\xe0 \x80 \x81 \xff"));
    for (double v : {0.0, -0.0, 1234.5678, 1e-5, 9.99999999e20, -1e300}) {
        std::vector<uint8_t> b(11);
        std::memcpy(b.data(), &v, sizeof v);
        b[8] = 2;
        b[9] = 17;
        b[10] = 5;
        s.Seme("numeri", 4, b);
    }
}

} // namespace fuzz_numeri

VS_FUZZ_BERSAGLIO(fuzz_numeri::Prova)
