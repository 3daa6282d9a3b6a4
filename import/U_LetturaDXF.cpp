#include "import/U_LetturaDXF.h"

#include "geometry/U_PointR.h"
#include "import/U_TestoImportato.h"
#include "platform/U_Testo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

bool LeggiStringa(FILE* f, int noBlanks, std::string& out)
{
    out.clear();
    if (f == nullptr)
        return true;
    char* riga = nullptr;
    size_t cap = 0;
    const ssize_t n = getline(&riga, &cap, f);
    std::unique_ptr<char, void (*)(void*)> libera(riga, &std::free);
    if (n <= 0)
        return true;
    size_t len = static_cast<size_t>(n);
    if (len > 0 && riga[len - 1] == '\n')
        --len;
    if (len > 0 && riga[len - 1] == '\r')
        --len;
    out.reserve(len);
    for (size_t i = 0; i < len; ++i)
        if (!(noBlanks && riga[i] == ' '))
            out.push_back(riga[i]);
    return false;
}

double AtoF(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n' || t[i] == '\v' || t[i] == '\f'))
        ++i;
    std::string segno;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            segno = "-";
        ++i;
    }
    const auto cifra = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    std::string cifre;
    long punto = 0;   // digits before the decimal point
    while (cifra(i)) {
        cifre.push_back(t[i++]);
        ++punto;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (cifra(i))
            cifre.push_back(t[i++]);
    }
    if (cifre.empty())
        return 0.0;
    // An exponent moves the decimal point; far beyond any drawing it gives 0 or no finite value.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t k = i + 1;
        int s = 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
            s = t[k] == '-' ? -1 : 1;
            ++k;
        }
        if (cifra(k)) {
            long e = 0;
            while (cifra(k)) {
                if (e < 100000)
                    e = e * 10 + (t[k] - '0');
                ++k;
            }
            punto += s * e;
        }
    }
    if (punto > 400)
        return 0.0;
    if (punto + 2 <= 0)
        return 0.0;
    // The number cut after the second decimal digit.
    std::string intera, decimali;
    const long n = static_cast<long>(cifre.size());
    if (punto >= n) {
        intera = cifre + std::string(static_cast<size_t>(punto - n), '0');
    } else if (punto > 0) {
        intera = cifre.substr(0, static_cast<size_t>(punto));
        decimali = cifre.substr(static_cast<size_t>(punto), 2);
    } else {
        intera = "0";
        decimali = (std::string(static_cast<size_t>(-punto), '0') + cifre).substr(0, 2);
    }
    const std::string testo = segno + intera + (decimali.empty() ? "" : "." + decimali);
    double v = 0.0;
    const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    (void)fine;
    if (ec != std::errc() || !std::isfinite(v))
        return 0.0;
    return v;
}

namespace {

// The pairs of group code and value of a drawing.
class cCoppie {
public:
    explicit cCoppie(FILE* f) : f_(f) {}
    // 1: a pair read; 0: end of the file before a code; -1: a code that is not a number, or
    // the file ends after a code.
    int Leggi()
    {
        std::string riga;
        if (LeggiStringa(f_, 1, riga))
            return 0;
        if (primo_) {
            primo_ = false;
            riga = std::string(SenzaBOM(riga));
        }
        if (!ParseInt(riga, codice))
            return -1;
        if (LeggiStringa(f_, 1, riga))
            return -1;
        valore = RigaUtf8(riga);
        return 1;
    }
    int codice = 0;
    std::string valore;

private:
    FILE* f_;
    bool primo_ = true;
};

// 1 when the section was found and its name pair read, 0 when the file has none, -1 damaged.
int CercaSezione(cCoppie& c, const char* nome)
{
    bool inizio = false;
    for (;;) {
        const int r = c.Leggi();
        if (r <= 0)
            return r;
        if (inizio && c.codice == 2 && c.valore == nome)
            return 1;
        inizio = c.codice == 0 && c.valore == "SECTION";
    }
}

// An entity: its name and its groups in file order.
struct cEntita {
    std::string tipo;
    std::vector<std::pair<int, std::string>> gruppi;
    mutable bool danneggiata = false;   // a coordinate out of reach was read

    const std::string* Valore(int codice) const
    {
        for (const auto& g : gruppi)
            if (g.first == codice)
                return &g.second;
        return nullptr;
    }
    bool Ha(int codice) const { return Valore(codice) != nullptr; }
    double Numero(int codice, double scala) const
    {
        const std::string* v = Valore(codice);
        return Coordinata(v ? AtoF(*v) : 0.0, scala);
    }
    // A value times the scale; one beyond the reach of any terrain marks the entity damaged.
    double Coordinata(double v, double scala) const
    {
        const double r = v * scala;
        if (CoordinataValida(r))
            return r;
        danneggiata = true;
        return 0.0;
    }
    int Intero(int codice) const
    {
        const std::string* v = Valore(codice);
        int r = 0;
        return v && ParseInt(*v, r) ? r : 0;
    }
    bool SulLayer(const std::string& layer) const
    {
        const std::string* v = Valore(8);
        return v && *v == layer;
    }
};

// The entities of the ENTITIES section, one at a time.
class cEntitaDXF {
public:
    explicit cEntitaDXF(FILE* f) : c_(f)
    {
        if (f == nullptr) {
            stato_ = -1;
            return;
        }
        stato_ = CercaSezione(c_, "ENTITIES");
        inSezione_ = stato_ == 1;
        if (inSezione_)
            stato_ = c_.Leggi();
    }
    // True with the next entity; false at the end of the section (or of a file without one),
    // and when the file is damaged (Integro then false).
    bool Prossima(cEntita& e)
    {
        // Groups before the first entity name are skipped.
        while (stato_ == 1 && c_.codice != 0)
            stato_ = c_.Leggi();
        if (stato_ != 1) {
            if (stato_ == 0 && inSezione_)
                stato_ = -1;   // the file ends inside the section
            return false;
        }
        if (c_.valore == "ENDSEC" || c_.valore == "EOF") {
            stato_ = 2;
            return false;
        }
        e.tipo = c_.valore;
        e.gruppi.clear();
        e.danneggiata = false;
        while ((stato_ = c_.Leggi()) == 1 && c_.codice != 0)
            e.gruppi.emplace_back(c_.codice, c_.valore);
        if (stato_ != 1) {
            stato_ = -1;
            return false;
        }
        return true;
    }
    bool Integro() const { return stato_ >= 0; }

private:
    cCoppie c_;
    // 1 a pair waiting, 2 the section ended, 0 no section in the file, -1 damaged.
    int stato_ = 0;
    bool inSezione_ = false;
};

using cFile = std::unique_ptr<FILE, int (*)(FILE*)>;
cFile Apri(const std::string& file) { return cFile(std::fopen(file.c_str(), "rb"), &std::fclose); }

// An entity reader over a named file.
template <class... A>
bool SuFile(const std::string& file, bool (*lettore)(FILE*, A...), A... a)
{
    cFile f = Apri(file);
    return f && lettore(f.get(), a...);
}

cPointR Punto(const cEntita& e, int codiceX, double scala) { return cPointR(e.Numero(codiceX, scala), e.Numero(codiceX + 10, scala)); }

cPoint3D Punto3D(const cEntita& e, int codiceX, double scala)
{
    return cPoint3D(e.Numero(codiceX, scala), e.Numero(codiceX + 10, scala), e.Numero(codiceX + 20, scala));
}

} // namespace

std::string LeggiVersioneDxf(FILE* f)
{
    if (f == nullptr)
        return {};
    cCoppie c(f);
    while (c.Leggi() == 1) {
        if (c.codice == 9 && c.valore == "$ACADVER")
            return c.Leggi() == 1 ? c.valore : std::string();
        if (c.codice == 2 && c.valore == "ENTITIES")
            break;
    }
    return {};
}

std::string LeggiVersioneDxf(const std::string& file)
{
    cFile f = Apri(file);
    return LeggiVersioneDxf(f.get());
}

bool VersioneR12(const std::string& versione) { return versione.empty() || versione == kVersioneR12; }

int LeggiLayer(FILE* f, const std::string& versione, std::vector<std::string>& nomi)
{
    // Both layouts name a layer in the code 2 of its LAYER entry, whatever lies before it.
    (void)versione;
    nomi.clear();
    if (f == nullptr)
        return 0;
    cCoppie c(f);
    bool voce = false;
    while (static_cast<int>(nomi.size()) < kMaxLayer && c.Leggi() == 1) {
        if (c.codice == 2 && c.valore == "ENTITIES")
            break;
        if (c.codice == 0)
            voce = c.valore == "LAYER";
        else if (voce && c.codice == 2) {
            nomi.push_back(c.valore);
            voce = false;
        }
    }
    return static_cast<int>(nomi.size());
}

int LeggiLayer(const std::string& file, const std::string& versione, std::vector<std::string>& nomi)
{
    cFile f = Apri(file);
    return LeggiLayer(f.get(), versione, nomi);
}

bool ImportaLineeDXF(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    cEntitaDXF entita(f);
    cEntita e;
    cPolilinea catena;
    double quota = 0.0;
    while (entita.Prossima(e)) {
        if (e.tipo != "LINE" || !e.SulLayer(layer))
            continue;
        const cPointR s = Punto(e, 10, scala), fine = Punto(e, 11, scala);
        const double z = e.Numero(30, scala);
        if (e.danneggiata)
            return false;
        const cPolilinea& letta = catena;
        if (!letta.Null() && (s - *letta.Last()).Norm() > 0.1) {
            linee.Add(catena);
            quote.Add(quota);
            catena.Delete();
        }
        if (catena.Null()) {
            catena.Add(s, 0);
            quota = z;
        }
        catena.Add(fine, 0);
    }
    if (!entita.Integro())
        return false;
    linee.Add(catena);
    quote.Add(quota);
    return true;
}

bool ImportaLineeDXF(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    return SuFile<const std::string&, double, Lista<cPolilinea>&, Lista<double>&>(file, &ImportaLineeDXF, layer, scala, linee, quote);
}

bool ImportaLineeDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    return ImportaLineeDXF(file, layer, scala, linee, quote);
}

bool ImportaPolilineeDXF(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    cEntitaDXF entita(f);
    cEntita e;
    bool aperta = false, sulLayer = false, quotaVertice = false, spaziale = false;
    double quota = 0.0, quotaTestata = 0.0;
    bool testataConQuota = false;
    cPolilinea pl;
    while (entita.Prossima(e)) {
        if (e.tipo == "POLYLINE") {
            // A polyline left open by a missing SEQEND is dropped.
            aperta = true;
            sulLayer = e.SulLayer(layer);
            pl.Delete();
            quotaVertice = false;
            quota = 0.0;
            // 3D polylines and meshes carry their elevations in the vertices; a 2D polyline
            // has one elevation of its own.
            spaziale = (e.Intero(70) & (8 | 16 | 64)) != 0;
            testataConQuota = e.Ha(30);
            quotaTestata = e.Numero(30, scala);
            if (sulLayer && e.danneggiata)
                return false;
        } else if (aperta && e.tipo == "VERTEX") {
            if (!sulLayer)
                continue;
            if (e.Ha(10) && e.Ha(20))
                pl.Add(Punto(e, 10, scala), 0);
            if (e.Ha(30)) {
                quota = e.Numero(30, scala);
                quotaVertice = true;
            }
            if (e.danneggiata)
                return false;
        } else if (aperta && e.tipo == "SEQEND") {
            if (sulLayer) {
                linee.Add(pl);
                quote.Add(!spaziale && testataConQuota ? quotaTestata : (quotaVertice ? quota : 0.0));
            }
            pl.Delete();
            aperta = false;
        } else {
            aperta = false;
        }
    }
    return entita.Integro();
}

bool ImportaPolilineeDXF(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    return SuFile<const std::string&, double, Lista<cPolilinea>&, Lista<double>&>(file, &ImportaPolilineeDXF, layer, scala, linee, quote);
}

bool ImportaPolilineeDXF_New(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    cEntitaDXF entita(f);
    cEntita e;
    while (entita.Prossima(e)) {
        if (e.tipo != "LWPOLYLINE" || !e.SulLayer(layer))
            continue;
        cPolilinea pl;
        double x = 0.0;
        bool conX = false;
        for (const auto& [codice, valore] : e.gruppi) {
            if (codice == 10) {
                x = e.Coordinata(AtoF(valore), scala);
                conX = true;
            } else if (codice == 20 && conX) {
                pl.Add(cPointR(x, e.Coordinata(AtoF(valore), scala)), 0);
                conX = false;
            }
        }
        const double quota = e.Numero(38, scala);
        if (e.danneggiata)
            return false;
        linee.Add(pl);
        quote.Add(quota);
    }
    return entita.Integro();
}

bool ImportaPolilineeDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote)
{
    return SuFile<const std::string&, double, Lista<cPolilinea>&, Lista<double>&>(file, &ImportaPolilineeDXF_New, layer, scala, linee, quote);
}

bool ImportaPuntiDXF(FILE* f, const std::string& layer, double scala, Lista<cPoint3D>& punti)
{
    cEntitaDXF entita(f);
    cEntita e;
    while (entita.Prossima(e)) {
        if (e.tipo != "POINT" || !e.SulLayer(layer))
            continue;
        const cPoint3D p = Punto3D(e, 10, scala);
        if (e.danneggiata)
            return false;
        punti.Add(p);
    }
    return entita.Integro();
}

bool ImportaPuntiDXF(const std::string& file, const std::string& layer, double scala, Lista<cPoint3D>& punti)
{
    return SuFile<const std::string&, double, Lista<cPoint3D>&>(file, &ImportaPuntiDXF, layer, scala, punti);
}

bool ImportaPuntiDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPoint3D>& punti)
{
    return ImportaPuntiDXF(file, layer, scala, punti);
}

bool ImportaFacce3DDXF(FILE* f, const std::string& layer, double scala, Lista<cFaccia3D>& facce)
{
    cEntitaDXF entita(f);
    cEntita e;
    const auto aggiungi = [&](const cPoint3D& a, const cPoint3D& b, const cPoint3D& c) {
        cFaccia3D fa;
        fa.Vertici[0] = a;
        fa.Vertici[1] = b;
        fa.Vertici[2] = c;
        if (fa.IsValid())
            facce.Add(fa);
    };
    while (entita.Prossima(e)) {
        if (e.tipo != "3DFACE" || !e.SulLayer(layer))
            continue;
        const cPoint3D v0 = Punto3D(e, 10, scala), v1 = Punto3D(e, 11, scala), v2 = Punto3D(e, 12, scala);
        // Without a fourth corner the face is a triangle (the fourth repeats the third).
        const cPoint3D v3 = e.Ha(13) ? Punto3D(e, 13, scala) : v2;
        if (e.danneggiata)
            return false;
        aggiungi(v0, v1, v2);
        if (!(v3 && v2))
            aggiungi(v0, v2, v3);
    }
    return entita.Integro();
}

bool ImportaFacce3DDXF(const std::string& file, const std::string& layer, double scala, Lista<cFaccia3D>& facce)
{
    return SuFile<const std::string&, double, Lista<cFaccia3D>&>(file, &ImportaFacce3DDXF, layer, scala, facce);
}
