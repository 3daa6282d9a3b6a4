#include "polygons/U_Polilinea.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_HashPiano.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr double kMancante = 1e20;

const cPointR kPuntoMancante(kMancante, kMancante);

}   // namespace

// ============================================================ coincidence index
//
// The points hashed by cells of a fine grid (cell side 2^-20), kept only for the coincidence test
// of Add. Two points that coincide are less than 1e-8 apart, so the points that may coincide with
// p lie in the cells within 2e-8 of it. Points with a coordinate that is not finite never
// coincide with anything and are left out.
struct cPolilinea::IndicePunti {
    bool valido = false;
    cHashPiano celle{1.0 / 1048576.0, 2e-8};

    static bool Finito(const cPointR& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

    void Inserisci(int32_t k, const cPointR& p)
    {
        if (Finito(p))
            celle.Aggiungi(p, k);
    }

    void Costruisci(const std::vector<cPointR>& punti)
    {
        celle.Svuota();
        celle.Riserva(punti.size());
        for (size_t k = 0; k < punti.size(); ++k)
            Inserisci(static_cast<int32_t>(k), punti[k]);
        valido = true;
    }

    // True when some point of the polyline coincides with p.
    bool Coincide(const cPointR& p, const std::vector<cPointR>& punti) const
    {
        return Finito(p) && celle.Cerca(p, [&](int32_t k) { return punti[static_cast<size_t>(k)] && p; });
    }
};

void cPolilinea::IndiceNonValido()
{
    if (indice_)
        indice_->valido = false;
}

void cPolilinea::Appendi(const cPointR& p)
{
    punti_.push_back(p);
    riassunto_.valido = false;
    if (indice_ && indice_->valido)
        indice_->Inserisci(static_cast<int32_t>(punti_.size() - 1), p);
}

bool cPolilinea::Coincide(const cPointR& p)
{
    // The index pays for itself only on long polylines that grow by many appends in a row: it
    // is built after as many plain scans as an eighth of the points (at least 16), so that a
    // caller that keeps changing the points between appends never pays more than the scans.
    constexpr size_t kPuntiPerIndice = 64;
    if (!(indice_ && indice_->valido)) {
        const int32_t scansioni = std::max<int32_t>(16, static_cast<int32_t>(punti_.size() / 8));
        if (appendiSenzaIndice_ < scansioni || punti_.size() < kPuntiPerIndice) {
            ++appendiSenzaIndice_;
            for (const cPointR& q : punti_)
                if (q && p)
                    return true;
            return false;
        }
        if (!indice_)
            indice_ = std::make_unique<IndicePunti>();
        indice_->Costruisci(punti_);
    }
    return indice_->Coincide(p, punti_);
}

// ============================================================ construction and lifetime

cPolilinea::cPolilinea() = default;

cPolilinea::cPolilinea(int n)
{
    if (n > 0)
        punti_.assign(static_cast<size_t>(n), cPointR());
}

cPolilinea::cPolilinea(const cPolilinea& o) : punti_(o.punti_) {}

cPolilinea::cPolilinea(cPolilinea&& o) noexcept
    : punti_(std::move(o.punti_)), selezionato_(o.selezionato_), riassunto_(o.riassunto_),
      indice_(std::move(o.indice_)), appendiSenzaIndice_(o.appendiSenzaIndice_)
{
    // A move keeps the selection flag: containers move their elements when they grow.
    o.punti_.clear();
    o.Modificato();
}

cPolilinea::cPolilinea(int n, const int* idx, const LPointR& l)
{
    if (n <= 0 || !idx)
        return;
    punti_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int k = idx[i];
        if (k < 0 || k >= l.count) {
            VSDiagnostic("cPolilinea: indice di punto " + std::to_string(k) + " fuori dai limiti");
            punti_.push_back(cPointR());
        } else {
            punti_.push_back(l[k]);
        }
    }
}

cPolilinea::cPolilinea(const cPointR* v, int n)
{
    if (n > 0 && v)
        punti_.assign(v, v + n);
}

cPolilinea::cPolilinea(int n, const double* x, const double* y)
{
    if (n <= 0 || !x || !y)
        return;
    punti_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        punti_.emplace_back(x[i], y[i]);
}

cPolilinea::cPolilinea(const LPointR& l)
{
    if (l.count > 0)
        punti_.assign(l.items, l.items + l.count);
}

cPolilinea::cPolilinea(const cSegmento& s)
{
    punti_.push_back(s.P1);
    punti_.push_back(s.P2);
}

cPolilinea::cPolilinea(const cSegmento& s, int n)
{
    if (n < 2)
        n = 2;
    const cPointR d = s.P2 - s.P1;
    const cPointR u = d.Vers();
    const double passo = d.Norm() / (n - 1);
    punti_.reserve(static_cast<size_t>(n));
    punti_.push_back(s.P1);
    for (int k = 1; k <= n - 2; ++k)
        punti_.push_back(s.P1 + u * passo * k);
    punti_.push_back(s.P2);
}

cPolilinea::~cPolilinea() = default;

cPolilinea& cPolilinea::operator=(const cPolilinea& o)
{
    if (this != &o) {
        punti_ = o.punti_;
        selezionato_ = o.selezionato_;
        Modificato();
    }
    return *this;
}

cPolilinea& cPolilinea::operator=(cPolilinea&& o) noexcept
{
    if (this != &o) {
        punti_ = std::move(o.punti_);
        selezionato_ = o.selezionato_;
        riassunto_ = o.riassunto_;
        indice_ = std::move(o.indice_);
        appendiSenzaIndice_ = o.appendiSenzaIndice_;
        o.punti_.clear();
        o.Modificato();
    }
    return *this;
}

void cPolilinea::Delete()
{
    std::vector<cPointR>().swap(punti_);
    Modificato();
}

void cPolilinea::Realloc(int m)
{
    if (m <= 0) {
        Delete();
        return;
    }
    if (static_cast<size_t>(m) == punti_.size())
        return;
    punti_.resize(static_cast<size_t>(m), cPointR());
    punti_.shrink_to_fit();
    Modificato();
}

void cPolilinea::Azzera()
{
    std::fill(punti_.begin(), punti_.end(), cPointR());
    Modificato();
}

// ============================================================ accessors

bool cPolilinea::IsClosed() const
{
    return punti_.size() >= 4 && (punti_.back() && punti_.front());
}

void cPolilinea::SetXY(int which, const double* v)
{
    if (!v || (which != 0 && which != 1))
        return;
    for (size_t i = 0; i < punti_.size(); ++i) {
        if (which == 1)
            punti_[i].y = v[i];
        else
            punti_[i].x = v[i];
    }
    Modificato();
}

LPointR cPolilinea::ToLPointR() const
{
    LPointR l;
    for (const cPointR& p : punti_)
        l.Add(p);
    return l;
}

int cPolilinea::AddF(cPointR p)
{
    Appendi(p);
    return NPoint();
}

// ============================================================ sides

cSegmento cPolilinea::Lato(int i) const
{
    return cSegmento(punti_[static_cast<size_t>(i)], punti_[static_cast<size_t>(i) + 1]);
}

cSegmento cPolilinea::LatoFirst() const
{
    if (punti_.size() < 2)
        return punti_.empty() ? cSegmento() : cSegmento(punti_[0], punti_[0]);
    return Lato(0);
}

cSegmento cPolilinea::LatoLast() const
{
    if (punti_.size() < 2)
        return punti_.empty() ? cSegmento() : cSegmento(punti_[0], punti_[0]);
    return Lato(NPoint() - 2);
}

cPointR cPolilinea::VersLato(int i) const
{
    return (punti_[static_cast<size_t>(i) + 1] - punti_[static_cast<size_t>(i)]).Vers();
}

cPointR cPolilinea::OrtoLato(int i) const
{
    return (punti_[static_cast<size_t>(i) + 1] - punti_[static_cast<size_t>(i)]).Ortho();
}

double cPolilinea::CoeffAngLato(int i) const
{
    const cPointR& a = punti_[static_cast<size_t>(i)];
    const cPointR& b = punti_[static_cast<size_t>(i) + 1];
    return (b.y - a.y) / (b.x - a.x);
}

double cPolilinea::LengthSide(int i) const
{
    return (punti_[static_cast<size_t>(i) + 1] - punti_[static_cast<size_t>(i)]).Norm();
}

cPointR cPolilinea::PMedio(int i) const
{
    return (punti_[static_cast<size_t>(i)] + punti_[static_cast<size_t>(i) + 1]) * 0.5;
}

double cPolilinea::LMax(int* index) const
{
    const int n = NPoint();
    double best = 0.0;
    int k = n == 0 ? -1 : 0;
    for (int i = 0; i + 1 < n; ++i) {
        const double l = LengthSide(i);
        if (l >= best) {
            best = l;
            k = i;
        }
    }
    if (index)
        *index = k;
    return best;
}

double cPolilinea::LMin(int* index) const
{
    const int n = NPoint();
    double best = kMancante;
    int k = -1;
    for (int i = 0; i + 1 < n; ++i) {
        const double l = LengthSide(i);
        if (l < best) {
            best = l;
            k = i;
        }
    }
    if (index)
        *index = k;
    return best;
}

double cPolilinea::Angolo(int i) const
{
    const int n = NPoint();
    if (n < 2 || i < 0 || i >= n)
        return 0.0;
    const cPointR& v = punti_[static_cast<size_t>(i)];
    const cPointR a = (punti_[static_cast<size_t>((i + 1) % n)] - v).Vers();
    const cPointR b = (punti_[static_cast<size_t>(i < 1 ? n - 1 : i - 1)] - v).Vers();
    return ::Angolo(a ^ b, a * b);
}

// ============================================================ extents and extremes

cPointR cPolilinea::Pmin() const
{
    cPointR r(kMancante, kMancante);
    for (const cPointR& p : punti_) {
        if (p.x < r.x) r.x = p.x;
        if (p.y < r.y) r.y = p.y;
    }
    return r;
}

cPointR cPolilinea::Pmax() const
{
    cPointR r(-kMancante, -kMancante);
    for (const cPointR& p : punti_) {
        if (p.x > r.x) r.x = p.x;
        if (p.y > r.y) r.y = p.y;
    }
    return r;
}

void cPolilinea::Limiti(cPointR& pmin, cPointR& pmax) const
{
    pmin = Pmin();
    pmax = Pmax();
}

cPointR cPolilinea::Dim() const
{
    return Pmax() - Pmin();
}

double cPolilinea::YMinMax(double& ymin, double& ymax, int reset) const
{
    if (reset) {
        ymin = kMancante;
        ymax = -kMancante;
    }
    for (const cPointR& p : punti_) {
        if (p.y < ymin) ymin = p.y;
        if (p.y > ymax) ymax = p.y;
    }
    return ymax - ymin;
}

namespace {

// The first point that beats every earlier one by the comparison (first kept among equals).
template <class Meglio>
cPointR Estremo(const std::vector<cPointR>& punti, Meglio meglio)
{
    if (punti.empty())
        return kPuntoMancante;
    size_t k = 0;
    for (size_t i = 1; i < punti.size(); ++i)
        if (meglio(punti[i], punti[k]))
            k = i;
    return punti[k];
}

}   // namespace

cPointR cPolilinea::Left() const
{
    return Estremo(punti_, [](const cPointR& a, const cPointR& b) { return a.x < b.x; });
}

cPointR cPolilinea::Right() const
{
    return Estremo(punti_, [](const cPointR& a, const cPointR& b) { return a.x > b.x; });
}

cPointR cPolilinea::Bottom() const
{
    return Estremo(punti_, [](const cPointR& a, const cPointR& b) { return a.y < b.y; });
}

cPointR cPolilinea::Top() const
{
    return Estremo(punti_, [](const cPointR& a, const cPointR& b) { return a.y > b.y; });
}

// ============================================================ point search

int cPolilinea::PuntoEsiste(cPointR p) const
{
    const int n = NPoint();
    for (int k = 0; k < (n + 1) / 2; ++k) {
        if (punti_[static_cast<size_t>(k)] && p)
            return k;
        if (punti_[static_cast<size_t>(n - 1 - k)] && p)
            return n - 1 - k;
    }
    return -1;
}

cPointR cPolilinea::PuntoSucc(cPointR p) const
{
    const int k = PuntoEsiste(p);
    if (k < 0 || k + 1 >= NPoint())
        return kPuntoMancante;
    return punti_[static_cast<size_t>(k) + 1];
}

cPointR cPolilinea::Succ(int i) const
{
    const int n = NPoint();
    if (n == 0)
        return kPuntoMancante;
    return punti_[static_cast<size_t>((i + 1) % n)];
}

cPointR cPolilinea::Prec(int i) const
{
    if (punti_.empty())
        return kPuntoMancante;
    return i < 1 ? punti_.back() : punti_[static_cast<size_t>(i) - 1];
}

// ============================================================ whole-polyline arithmetic

cPolilinea& cPolilinea::operator+=(const cPointR& v)
{
    for (cPointR& p : punti_)
        p += v;
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator-=(const cPointR& v)
{
    for (cPointR& p : punti_)
        p -= v;
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator*=(const cPointR& v)
{
    for (cPointR& p : punti_) {
        p.x *= v.x;
        p.y *= v.y;
    }
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator*=(const double& f)
{
    const double k = f;   // f may be a coordinate of this polyline
    for (cPointR& p : punti_)
        p *= k;
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator/=(const double& f)
{
    const double k = f;
    for (cPointR& p : punti_)
        p /= k;
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator+=(const cPolilinea& o)
{
    const size_t n = std::min(punti_.size(), o.punti_.size());
    for (size_t i = 0; i < n; ++i)
        punti_[i] += o.punti_[i];
    Modificato();
    return *this;
}

cPolilinea& cPolilinea::operator-=(const cPolilinea& o)
{
    const size_t n = std::min(punti_.size(), o.punti_.size());
    for (size_t i = 0; i < n; ++i)
        punti_[i] -= o.punti_[i];
    Modificato();
    return *this;
}

void cPolilinea::SommaY(const cPolilinea& o)
{
    const size_t n = std::min(punti_.size(), o.punti_.size());
    for (size_t i = 0; i < n; ++i)
        punti_[i].y += o.punti_[i].y;
    Modificato();
}

void cPolilinea::SommaX(const cPolilinea& o)
{
    const size_t n = std::min(punti_.size(), o.punti_.size());
    for (size_t i = 0; i < n; ++i)
        punti_[i].x += o.punti_[i].x;
    Modificato();
}

int cPolilinea::Multiply(double a, double b)
{
    for (cPointR& p : punti_) {
        p.x *= a;
        p.y *= b;
    }
    Modificato();
    return NPoint();
}

bool cPolilinea::operator==(const cPolilinea& o) const
{
    if (punti_.size() != o.punti_.size())
        return false;
    for (size_t i = 0; i < punti_.size(); ++i)
        if (!(punti_[i] && o.punti_[i]))
            return false;
    return true;
}

int cPolilinea::CheckClosed(int apply)
{
    const int n = NPoint();
    if (n < 2)
        return 0;
    const cSegmento primo = Lato(0);
    const cSegmento ultimo = Lato(n - 2);
    // When the two sides are joined end to end, their common point must be point 0.
    const bool fine = (primo.P2 && ultimo.P1) || (primo.P2 && ultimo.P2);
    const bool inizio = (primo.P1 && ultimo.P2) || (primo.P1 && ultimo.P1);
    if (fine || inizio) {
        const cPointR comune = fine ? primo.P2 : primo.P1;
        if (!(comune && punti_[0]))
            return 0;
    }
    cPointR x;
    if (IntersezioneSegmenti(primo.P1, primo.P2, ultimo.P1, ultimo.P2, &x) != 3)
        return 0;
    if (apply) {
        punti_.back() = x;
        punti_.front() = x;
        Modificato();
    }
    return 1;
}

// ============================================================ records

bool cPolilinea::SaveToFile(BinWriter& w) const
{
    w.I32(static_cast<int32_t>(punti_.size()));
    for (const cPointR& p : punti_) {
        w.F64(p.x);
        w.F64(p.y);
    }
    return w.Ok();
}


bool cPolilinea::ReadFromFile(BinReader& r)
{
    int32_t n = 0;
    if (!r.Count(n, 16))
        return false;
    std::vector<cPointR> letti(static_cast<size_t>(n));
    for (cPointR& p : letti)
        if (!r.F64(p.x) || !r.F64(p.y))
            return false;
    punti_ = std::move(letti);
    Modificato();
    return true;
}


bool cPolilinea::SaveToTextFile(FILE* f) const
{
    if (!f)
        return false;
    bool ok = FprintfC(f, "%d\n", NPoint());
    for (const cPointR& p : punti_)
        ok = p.SaveToTextFile(f, 0) && ok;
    return FprintfC(f, "\n") && ok;
}

bool cPolilinea::ReadFromTextFile(FILE* f)
{
    if (!f)
        return false;
    double conteggio = 0.0;
    if (!ReadDoubleText(f, conteggio) || !(conteggio >= 0.0) || conteggio > 2147483647.0
        || conteggio != std::floor(conteggio))
        return false;
    const int32_t n = static_cast<int32_t>(conteggio);
    // The points are gathered as they are read, so that a damaged count cannot reserve memory.
    std::vector<cPointR> letti;
    for (int32_t i = 0; i < n; ++i) {
        cPointR p;
        if (p.ReadFromTextFile(f, 0) != 2)
            return false;
        letti.push_back(p);
    }
    // The line end (and any blanks before the next record).
    int c;
    while ((c = std::fgetc(f)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n'))
        ;
    if (c != EOF)
        std::ungetc(c, f);
    punti_ = std::move(letti);
    Modificato();
    return true;
}

// ============================================================ appending and inserting

int cPolilinea::Add(cPointR p, int mode)
{
    if (!punti_.empty()) {
        // Abscissae at 1/1000, rounded in double: no overflow on projected coordinates.
        if (mode == 1 && doubleround(p.x * 1000.0) < doubleround(punti_.back().x * 1000.0))
            return 0;
        if (Coincide(p))
            return 0;
    }
    Appendi(p);
    return NPoint();
}

int cPolilinea::AddPoint(cPointR p)
{
    if (!punti_.empty() && (p && punti_.back()))
        return 0;
    return Add(p, 0);
}

int cPolilinea::AddPointCheck(cPointR p)
{
    // Add refuses a point that coincides with any point already there.
    return Add(p, 0);
}

int cPolilinea::AddCheckLato(cPointR p)
{
    const int n = NPoint();
    if (n <= 2)
        return Add(p, 0);
    if (std::fabs(OrdinataSulLato(punti_[static_cast<size_t>(n) - 2], p, punti_.back())) < 1e-5) {
        punti_.back() = p;
        Modificato();
    } else {
        Add(p, 0);
    }
    return NPoint();
}

int cPolilinea::AddAscisse(int m, const double* xs)
{
    if (NPoint() < 2 || !xs)
        return NPoint();
    for (int i = 0; i < m; ++i) {
        const double y = Ordinata(xs[i]);
        AddPointLato(cPointR(xs[i], y), nullptr, nullptr, 1);
    }
    return NPoint();
}

int cPolilinea::AddPos(int i, cPointR p)
{
    const int n = NPoint();
    if (i < 0 || i > n) {
        VSDiagnostic("cPolilinea: posizione " + std::to_string(i) + " fuori dai limiti");
        return n;
    }
    if (i == n)
        Appendi(p);
    else {
        punti_.insert(punti_.begin() + i, p);
        Modificato();
    }
    return NPoint();
}

int cPolilinea::AddPosCheck(int i, cPointR p)
{
    const int n = NPoint();
    if (n > 0 && i >= 0 && i < n && (p && punti_[static_cast<size_t>(i)]))
        return 0;
    return AddPos(i, p);
}

int cPolilinea::AddPointLatoF(cPointR p, int i)
{
    return AddPos(i + 1, p);
}

void cPolilinea::InsertMidLato(int i)
{
    AddPos(i + 1, PMedio(i));
}

void cPolilinea::InsertMidPoint()
{
    const size_t n = punti_.size();
    if (n < 2)
        return;
    std::vector<cPointR> nuovi;
    nuovi.reserve(2 * n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        nuovi.push_back(punti_[k]);
        nuovi.push_back((punti_[k] + punti_[k + 1]) * 0.5);
    }
    nuovi.push_back(punti_.back());
    punti_ = std::move(nuovi);
    Modificato();
}

cPointR cPolilinea::GetMidLato(int i) const
{
    return PMedio(i);
}

void cPolilinea::InsertPoint(cPointR p, int* side)
{
    if (NPoint() >= 2) {
        const int s = GetLato(p);
        if (s >= 0)
            InsertMidLato(s);
        if (side)
            *side = s;
        return;
    }
    Add(p, 0);
    if (side)
        *side = NPoint() - 1;
}

int cPolilinea::InserisciSuLato(cPointR p, int* index, const double* tol, int check, bool carry)
{
    if (index)
        *index = -1;
    if (check) {
        const int k = PuntoEsiste(p);
        if (k >= 0) {
            if (index)
                *index = k;
            return 0;
        }
    }
    const int s = GetLato(p);
    if (s < 0)
        return 0;
    const cPointR& a = punti_[static_cast<size_t>(s)];
    const cPointR& b = punti_[static_cast<size_t>(s) + 1];
    if (tol) {
        const double d0 = (p - a).Norm();
        const double d1 = (p - b).Norm();
        if (std::min(d0, d1) < *tol) {
            if (index)
                *index = d0 < d1 ? s : s + 1;
            return 0;
        }
    }
    if (carry)
        p = a + VersLato(s) * (p - a).Norm();
    AddPos(s + 1, p);
    if (index)
        *index = s + 1;
    return NPoint();
}

int cPolilinea::AddPointLato(cPointR p, int* index, double* tol, int check)
{
    return InserisciSuLato(p, index, tol, check, false);
}

int cPolilinea::AddPointToLato(cPointR p, int* index, double* tol, int check)
{
    return InserisciSuLato(p, index, tol, check, true);
}

int cPolilinea::AddPointToLatoToll(cPointR p, int* index, double* tol)
{
    if (index)
        *index = -1;
    const int k = PuntoEsiste(p);
    if (k >= 0) {
        if (index)
            *index = k;
        return 0;
    }
    double d = 0.0;
    const int s = GetLato(p, &d);
    if (s < 0)
        return 0;
    if (tol && d > *tol) {
        if (index)
            *index = s;
        return 0;
    }
    const cPointR& a = punti_[static_cast<size_t>(s)];
    AddPos(s + 1, a + VersLato(s) * (p - a).Norm());
    if (index)
        *index = s + 1;
    return NPoint();
}

// ============================================================ removing

int cPolilinea::DelPos(int i)
{
    const int n = NPoint();
    if (n == 0)
        return 0;
    if (i < 0) {
        VSDiagnostic("cPolilinea: posizione " + std::to_string(i) + " fuori dai limiti");
        return n;
    }
    if (i >= n - 1)
        punti_.pop_back();
    else
        punti_.erase(punti_.begin() + i);
    if (punti_.empty())
        std::vector<cPointR>().swap(punti_);
    Modificato();
    return NPoint();
}

int cPolilinea::DelPunto(cPointR p)
{
    const int k = PuntoEsiste(p);
    if (k < 0)
        return 0;
    DelPos(k);
    return 1;
}

void cPolilinea::EliminaPuntiPos(int pos, int dir)
{
    const int n = NPoint();
    if (dir == -1) {
        const int k = std::min(pos, n);
        if (k <= 0)
            return;
        punti_.erase(punti_.begin(), punti_.begin() + k);
    } else {
        const int k = std::max(pos, -1);
        if (k >= n - 1)
            return;
        punti_.erase(punti_.begin() + (k + 1), punti_.end());
    }
    if (punti_.empty())
        std::vector<cPointR>().swap(punti_);
    Modificato();
}

void cPolilinea::EliminaPuntiCoincidenti()
{
    if (punti_.empty())
        return;
    const int n = EliminaTerminiUguali(punti_.data(), NPoint(), nullptr);
    punti_.resize(static_cast<size_t>(std::max(n, 0)));
    punti_.shrink_to_fit();
    Modificato();
}

void cPolilinea::EliminaPuntiLati(double tol)
{
    EliminaPuntiCoincidenti();
    if (punti_.size() < 3)
        return;
    // The kept points so far end with point i; the others wait in order. The point after i is
    // dropped while it lies in the direction from i to the point after it.
    std::vector<cPointR> tenuti;
    tenuti.reserve(punti_.size());
    tenuti.push_back(punti_[0]);
    size_t r = 1;   // first waiting point
    while (r + 1 < punti_.size()) {
        const cPointR i = tenuti.back();
        const cPointR a = (punti_[r + 1] - i).Vers();
        const cPointR b = (punti_[r] - i).Vers();
        if (!(std::fabs(a * b - 1.0) < tol))
            tenuti.push_back(punti_[r]);
        ++r;
    }
    while (r < punti_.size())
        tenuti.push_back(punti_[r++]);
    punti_ = std::move(tenuti);
    Modificato();
}

// ============================================================ side and point lookup

int cPolilinea::GetLato(cPointR p, double* dist, int* nearEnd) const
{
    if (nearEnd)
        *nearEnd = -1;
    const int n = NPoint();
    double best = kMancante;
    int result = -1;
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR& a = punti_[static_cast<size_t>(i)];
        const cPointR& b = punti_[static_cast<size_t>(i) + 1];
        const double d = DistanzaSulLato(a, b, p);
        if (d < 0.0)
            continue;
        if (d < best) {
            best = d;
            result = i;
            if (nearEnd)
                *nearEnd = (p - a).Norm() < (p - b).Norm() ? i : i + 1;
        }
    }
    if (dist)
        *dist = best;
    return result;
}

cPointR cPolilinea::ProiezioneSuLato(cPointR p) const
{
    const int s = GetLato(p);
    return s < 0 ? kPuntoMancante : Lato(s).Proiezione(p);
}

int cPolilinea::GetPunto(cPointR p, double* dist) const
{
    double best = kMancante;
    int k = -1;
    for (size_t i = 0; i < punti_.size(); ++i) {
        const double d = (p - punti_[i]).Norm();
        if (d < best) {
            best = d;
            k = static_cast<int>(i);
        }
    }
    if (dist)
        *dist = best;
    return k;
}

int cPolilinea::AscissaEsiste(double x, double tol) const
{
    for (size_t i = 0; i < punti_.size(); ++i)
        if (std::fabs(x - punti_[i].x) <= tol)
            return static_cast<int>(i);
    return -1;
}

double cPolilinea::GetDMinima(cPointR p) const
{
    const int n = NPoint();
    if (n < 2)
        return 1e10;
    double best = 1e10;
    const double passo = Length() / 50.0;
    if (!(passo > 0.0) || !std::isfinite(passo)) {
        // No length to sample: the distance to the points themselves.
        for (const cPointR& q : punti_)
            best = std::min(best, (p - q).Norm());
        return best;
    }
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR& a = punti_[static_cast<size_t>(i)];
        const cPointR d = punti_[static_cast<size_t>(i) + 1] - a;
        const double len = d.Norm();
        const cPointR u = d.Vers();
        const double lenMm = doubleround(len * 1000.0);
        // The rounded test accepts samples up to half a millimetre past the end; the second
        // bound only stops the walk where the scaled lengths are no longer finite.
        for (int k = 0;; ++k) {
            const double t = k * passo;
            if (doubleround(t * 1000.0) > lenMm || t > len + 0.002)
                break;
            best = std::min(best, (p - (a + u * t)).Norm());
        }
        best = std::min(best, (p - punti_[static_cast<size_t>(i) + 1]).Norm());
    }
    return best;
}

double cPolilinea::Length() const
{
    double l = 0.0;
    for (size_t i = 0; i + 1 < punti_.size(); ++i)
        l += (punti_[i + 1] - punti_[i]).Norm();
    return l;
}

double cPolilinea::GetXi(cPointR p, int normalise) const
{
    const int n = NPoint();
    if (n < 2)
        return 0.0;
    const double totale = Length();
    double div = normalise ? totale : 1.0;
    if (div == 0.0)
        div = 1.0;
    const cPointR& p0 = punti_[0];
    const cPointR q = p0 + (p0 - punti_[1]).Vers() * 1000.0;
    const cPointR l = GlobaleToLocale(p0, q, p);
    if (std::fabs(l.y) < 1e-4 && l.x > 0.0)
        return -l.x / div;
    double somma = 0.0;
    cPointR inizio = punti_[static_cast<size_t>(n) - 2];
    for (int j = 0; j + 1 < n; ++j) {
        const cPointR a = punti_[static_cast<size_t>(j)];
        cPointR b = punti_[static_cast<size_t>(j) + 1];
        if ((b - a).Norm() < 1e-4)
            continue;
        if (j == n - 2)
            b = b + (b - a).Vers() * 10000.0;
        cSegmento s(a, b);
        if (s > p) {
            inizio = a;
            break;
        }
        somma += (b - a).Norm();
    }
    return ((p - inizio).Norm() + somma) / div;
}

int cPolilinea::Successivo(cPointR a, cPointR b) const
{
    return GetXi(a, 1) > GetXi(b, 1) ? 1 : 0;
}

int cPolilinea::Precedente(cPointR a, cPointR b) const
{
    return GetXi(a, 1) < GetXi(b, 1) ? 1 : 0;
}
