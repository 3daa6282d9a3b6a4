/*
 * Keeps a 3D barrier as a polyline with five parallel per-segment lists (inclination, height,
 * Rmel, Rsel, Kr), which hold NPoint - 1 entries once there are two or more points. Adding,
 * deleting and replacing points keep the lists in step. The summaries (constancy, length-weighted
 * means, minimum) read those lists, and Base collects elevations sampled along the line from the
 * global 3D profile. A record is read, by the file's version date, into a copy, and reading from a
 * file then rebuilds Base.
 */
#include "model/U_Barriera3D.h"

#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

// Version dates of the layout changes of the record.
constexpr int32_t kDataRsel = 20211206;       // Rsel from this date on
// Compared with > (after the date), while kDataRsel is compared with >=.
constexpr int32_t kDataFlag = 20141022;       // the spare flag after this date
constexpr int32_t kDataColore = 20150213;     // the colour after this date

// An index out of range is logged through VSDiagnostic with the caller's name, and the getters
// then return 0.
bool IndiceValido(const cBarriera3D& b, int i, const char* chi)
{
    if (i >= 0 && i < b.NTratti())
        return true;
    VSDiagnostic(std::string(chi) + ": tratto " + std::to_string(i) + " fuori dai limiti");
    return false;
}

} // namespace

cBarriera3D::cBarriera3D(const cPolilinea& linea) : Punti(linea)
{
    // A line of n points has n - 1 segments; with fewer than two points there are none.
    const int n = Punti.NPoint() >= 2 ? Punti.NPoint() - 1 : 0;
    Inclinazione.assign(static_cast<size_t>(n), 0.0);
    // New segments stand 5 high, and every other value starts at 0.
    Altezza.assign(static_cast<size_t>(n), 5.0);
    Rmel.assign(static_cast<size_t>(n), 0.0);
    Rsel.assign(static_cast<size_t>(n), 0.0);
    Kr.assign(static_cast<size_t>(n), 0.0);
}

cBarriera3D::cBarriera3D(const cBarriera3D& o)
    : Punti(o.Punti), Nome(o.Nome), Inclinazione(o.Inclinazione), Altezza(o.Altezza), Rmel(o.Rmel),
      Rsel(o.Rsel), Kr(o.Kr), Colore(o.Colore)
{
}

cBarriera3D& cBarriera3D::operator=(const cBarriera3D& o)
{
    if (this == &o)
        return *this;
    Punti = o.Punti;
    Inclinazione = o.Inclinazione;
    Altezza = o.Altezza;
    Rmel = o.Rmel;
    Rsel = o.Rsel;
    Kr = o.Kr;
    Nome = o.Nome;
    Riserva[0] = o.Riserva[0];
    Riserva[1] = o.Riserva[1];
    RiservaInt[0] = o.RiservaInt[0];
    RiservaInt[1] = o.RiservaInt[1];
    Colore = o.Colore;
    return *this;
}

cBarriera3D& cBarriera3D::operator=(const cPolilinea& linea)
{
    Punti = linea;
    const size_t n = Punti.NPoint() >= 2 ? static_cast<size_t>(Punti.NPoint() - 1) : 0;
    // Lists are cut or grown to the new segment count: kept segments keep their values and added
    // ones get 0.
    for (std::vector<double>* v : {&Inclinazione, &Altezza, &Rmel, &Rsel, &Kr})
        v->resize(n, 0.0);
    Nome = "Barriera";
    Riserva[0] = Riserva[1] = 0.0;
    RiservaInt[0] = RiservaInt[1] = 0;
    RiservaFlag = 0;
    Colore = 0xFF0000;
    return *this;
}

bool cBarriera3D::operator==(const cBarriera3D& o) const
{
    const int n = Punti.NPoint();
    if (n != o.Punti.NPoint() || NTratti() != o.NTratti())
        return false;
    // Zero lengths skip memcmp, whose pointers must not be null even for no bytes, and an empty
    // vector's data() may be null.
    auto uguali = [](const void* a, const void* b, size_t bytes) {
        return bytes == 0 || std::memcmp(a, b, bytes) == 0;
    };
    // Only the points and the five lists count; the name and colour are not compared.
    const size_t t = static_cast<size_t>(NTratti()) * sizeof(double);
    return uguali(Punti.Data(), o.Punti.Data(), static_cast<size_t>(n) * sizeof(cPointR)) &&
           uguali(Inclinazione.data(), o.Inclinazione.data(), t) &&
           uguali(Altezza.data(), o.Altezza.data(), t) && uguali(Rmel.data(), o.Rmel.data(), t) &&
           uguali(Rsel.data(), o.Rsel.data(), t) && uguali(Kr.data(), o.Kr.data(), t);
}

int cBarriera3D::AddPunto(cPointR p, double inclinazione, double altezza, double rmel, double kr,
                          double rsel)
{
    const int prima = Punti.NPoint();
    // A point that Add refuses adds no segment values, and the call returns 0.
    if (Punti.Add(p, 0) == 0)
        return 0;
    // The first point opens no segment; each later point adds the segment that ends at it.
    if (prima > 0) {
        Inclinazione.push_back(inclinazione);
        Altezza.push_back(altezza);
        Rmel.push_back(rmel);
        Rsel.push_back(rsel);
        Kr.push_back(kr);
    }
    return 1;
}

void cBarriera3D::DelPuntoPos(int i)
{
    const int n = Punti.NPoint();
    if (i < 0 || i >= n) {
        VSDiagnostic("Barriera: vertice " + std::to_string(i) + " fuori dai limiti");
        return;
    }
    Punti.DelPos(i);
    if (Punti.NPoint() <= 1) {
        for (std::vector<double>* v : {&Inclinazione, &Altezza, &Rmel, &Rsel, &Kr})
            std::vector<double>().swap(*v);
        return;
    }
    // The segment ending at vertex i goes, or segment 0 when the first vertex goes. With four
    // points, deleting vertex 2 drops segment 1, and segment 2 then joins vertices 1 and 3 with
    // its old values.
    const auto t = static_cast<std::ptrdiff_t>(i > 0 ? i - 1 : 0);
    for (std::vector<double>* v : {&Inclinazione, &Altezza, &Rmel, &Rsel, &Kr})
        v->erase(v->begin() + t);
}

void cBarriera3D::DelPunto(cPointR p)
{
    // Does nothing when the point is not on the line.
    const int i = Punti.PuntoEsiste(p);
    if (i >= 0)
        DelPuntoPos(i);
}

void cBarriera3D::DeleteBarriera()
{
    for (std::vector<double>* v : {&Inclinazione, &Altezza, &Rmel, &Rsel, &Kr})
        std::vector<double>().swap(*v);
    Base.Delete();
    Punti.Delete();
}

cPolilinea cBarriera3D::Polilinea() const
{
    cPolilinea p;
    for (int i = 0; i < Punti.NPoint(); ++i)
        p.Add(Punti[i], 0);
    return p;
}

double cBarriera3D::GetResistenzaTratto(int livello, int i) const
{
    if (!IndiceValido(*this, i, "GetResistenzaTratto"))
        return 0.0;
    const size_t k = static_cast<size_t>(i);
    return livello ? Rmel[k] / Norma.gE[0] : Rsel[k] / Norma.gE[1];
}

double cBarriera3D::GetAltezzaTratto(int i) const
{
    if (!IndiceValido(*this, i, "GetAltezzaTratto"))
        return 0.0;
    return Altezza[static_cast<size_t>(i)];
}

int cBarriera3D::Costante(const std::vector<double>& v)
{
    if (v.size() < 2)
        return 1;
    // Each value is compared with the first through roundint(…, 100), and fewer than two values
    // count as constant; the result is 1 or 0.
    const int r0 = roundint(v[0], 100);
    for (double x : v)
        if (roundint(x, 100) != r0)
            return 0;
    return 1;
}

int cBarriera3D::HConst() const { return Costante(Altezza); }
int cBarriera3D::AlphaConst() const { return Costante(Inclinazione); }
int cBarriera3D::KrConst() const { return Costante(Kr); }
int cBarriera3D::RConst(int livello) const { return Costante(livello ? Rmel : Rsel); }

double cBarriera3D::MediaPesata(const std::vector<double>& v) const
{
    const int n = NTratti();
    if (n == 0)
        return 0.0;
    // Lengths 1 and 3 with values 10 and 20 give (10 + 60) / 4 = 17.5.
    double somma = 0.0, lunghezza = 0.0;
    for (int i = 0; i < n; ++i) {
        const double l = Punti.LengthSide(i);
        somma += v[static_cast<size_t>(i)] * l;
        lunghezza += l;
    }
    if (lunghezza > 0.0)
        return somma / lunghezza;
    // Posts all at one point: no length to weigh by.
    double s = 0.0;
    for (double x : v)
        s += x;
    return s / n;
}

double cBarriera3D::RMedia(int livello) const { return MediaPesata(livello ? Rmel : Rsel); }
double cBarriera3D::HMedia() const { return MediaPesata(Altezza); }
double cBarriera3D::KrMedia() const { return MediaPesata(Kr); }

double cBarriera3D::Rmin(int livello) const
{
    // With fewer than two points, 1e10 comes back unchanged.
    double r = 1e10;
    if (Punti.NPoint() < 2)
        return r;
    for (double x : (livello ? Rmel : Rsel))
        r = rmin(r, x);
    return r;
}

double cBarriera3D::Zmin(cPointR p)
{
    const cProfilo3D& t = Profilo3D;
    // Three sources in turn: the profile's elements; else the z of the nearest point, where ties
    // keep the earlier point; else the level curve GetCurvaLivello picks within 1e10, or -1e20
    // when there is none.
    if (t.NElementi() > 0)
        return t.Ordinata(p);
    if (t.Punti.count > 0) {
        int migliore = 0;
        double d2 = 1e300;
        for (int i = 0; i < t.Punti.count; ++i) {
            const double dx = t.Punti[i].x - p.x, dy = t.Punti[i].y - p.y;
            if (dx * dx + dy * dy < d2) {
                d2 = dx * dx + dy * dy;
                migliore = i;
            }
        }
        return t.Punti[migliore].z;
    }
    const int c = t.GetCurvaLivello(p, 1e10);
    return c >= 0 ? t.CurveLivello[c].z : -1e20;
}

void cBarriera3D::CostruisciBase()
{
    cPolilinea linea = Punti;
    // Elevations are taken at the points of a copy passed through DividiLati(1.0); values above
    // 1e10 are skipped and the rest are appended to Base.
    linea.DividiLati(1.0);
    for (int i = 0; i < linea.NPoint(); ++i) {
        const cPointR p = std::as_const(linea)[i];
        const double z = Zmin(p);
        if (z > 1e10)
            continue;
        Base.Add(cPoint3D(p, z));
    }
}

void cBarriera3D::Scrivi(BinWriter& w) const
{
    // When the points fail to save, nothing else is written.
    if (!Punti.SaveToFile(w)) return;
    vsrec::ScriviTesto(w, Nome, 64);
    const int n = NTratti();
    w.I32(n);
    // All five lists are written in full, Rsel included, whatever the version.
    for (const std::vector<double>* v : {&Inclinazione, &Altezza, &Rmel, &Rsel, &Kr})
        for (double x : *v)
            w.F64(x);
    w.F64(Riserva[0]);
    w.F64(Riserva[1]);
    w.I32(RiservaInt[0]);
    w.I32(RiservaInt[1]);
    w.I32(RiservaFlag);
    w.I32(Colore);
}

bool cBarriera3D::Leggi(BinReader& r)
{
    const int32_t versione = IdFile.versione;
    cBarriera3D b;
    int32_t n = 0;
    if (!b.Punti.ReadFromFile(r) || !vsrec::LeggiTesto(r, b.Nome, 64) || !r.Count(n, 4 * sizeof(double)))
        return false;
    // The stored count must match the points' segments; otherwise the reader is failed and nothing
    // changes.
    const int atteso = b.Punti.NPoint() >= 2 ? b.Punti.NPoint() - 1 : 0;
    if (n != atteso) {
        r.Fail();
        return false;
    }
    const size_t m = static_cast<size_t>(n);
    b.Rsel.assign(m, 0.0);
    std::vector<double>* campi[] = {&b.Inclinazione, &b.Altezza, &b.Rmel, &b.Rsel, &b.Kr};
    for (std::vector<double>* v : campi) {
        // Before kDataRsel the record holds no Rsel, so it stays zeros.
        if (v == &b.Rsel && versione < kDataRsel)
            continue;
        v->resize(m);
        for (double& x : *v)
            if (!r.F64(x))
                return false;
    }
    if (!r.F64(b.Riserva[0]) || !r.F64(b.Riserva[1]) || !r.I32(b.RiservaInt[0]) || !r.I32(b.RiservaInt[1]))
        return false;
    if (versione > kDataFlag && !r.I32(b.RiservaFlag))
        return false;
    // Files up to kDataColore carry no colour and keep this default.
    b.Colore = 0xFF0000;
    if (versione > kDataColore && !r.I32(b.Colore))
        return false;
    *this = std::move(b);
    return true;
}

bool cBarriera3D::SaveToFile(FILE* f) const
{
    return vsrec::SalvaSuFile(*this, f);
}

bool cBarriera3D::ReadFromFile(FILE* f)
{
    if (!vsrec::LeggiDaFile(*this, f))
        return false;
    // Base is rebuilt from the global profile after each successful read.
    CostruisciBase();
    return true;
}
