// cRegione: storage, the polygon list, selection, exports and the binary record.

#include "regions/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <utility>

// ================================================================ construction

cRegione::cRegione(const cPoligono* p, int n)
{
    // A null array or a non-positive count leaves the region empty.
    if (p == nullptr || n <= 0)
        return;
    poligoni.assign(p, p + n);
}

cRegione::cRegione(int n, const int* conti, const cPointR* const* punti)
{
    if (n <= 0 || conti == nullptr || punti == nullptr)
        return;
    poligoni.reserve(static_cast<size_t>(n));
    // Polygon i is built from conti[i] points of punti[i].
    for (int i = 0; i < n; ++i)
        poligoni.emplace_back(punti[i], conti[i]);
}

void cRegione::Delete()
{
    // Swapping with an empty vector releases the memory, not just the elements.
    std::vector<cPoligono>().swap(poligoni);
}

// ================================================================ comparison

bool cRegione::operator==(const cRegione& o) const
{
    // Both comparisons are made in order, polygon by polygon, so the same polygons in another
    // order do not match.
    if (Npol() != o.Npol())
        return false;
    for (size_t i = 0; i < poligoni.size(); ++i)
        if (!(poligoni[i] == o.poligoni[i]))
            return false;
    return true;
}

bool cRegione::operator^(const cRegione& o) const
{
    if (Npol() != o.Npol())
        return false;
    for (size_t i = 0; i < poligoni.size(); ++i)
        if (!(poligoni[i] ^ o.poligoni[i]))
            return false;
    return true;
}

bool cRegione::operator^(const cPoligono& p) const
{
    // The result is true as soon as any polygon matches p through ^.
    return std::any_of(poligoni.begin(), poligoni.end(),
                       [&](const cPoligono& q) { return (q ^ p) != 0; });
}

int cRegione::PoligonoEsiste(const cPoligono& p) const
{
    for (int i = 0; i < Npol(); ++i)
        if (poligoni[static_cast<size_t>(i)] == p)
            return i;
    return -1;
}

// ================================================================ the polygon list

int cRegione::AddPol(cPoligono p)
{
    // An outline whose corner treatment leaves a negative area either way round (a treatment
    // of negative size) is kept as given, so that adding it again does not turn it back.
    if (p.Area() < 0.0) {
        p.OrarioToAntiorario();
        if (p.Area() < 0.0)
            p.OrarioToAntiorario();
    }
    poligoni.push_back(std::move(p));
    // The new count is returned, which is one past the added polygon's index.
    return Npol();
}

int cRegione::AddPolCheck(const cPoligono& p)
{
    // The polygon is added only to an empty region or when p < the first polygon; either way the
    // current count is returned.
    if (poligoni.empty() || p < poligoni.front())
        AddPol(p);
    return Npol();
}

int cRegione::AddPolF(const cPoligono& p)
{
    // The polygon is stored as given, with no orientation change.
    poligoni.push_back(p);
    return Npol();
}

int cRegione::DelPol(int i)
{
    int n = Npol();
    return CancellaVettore(i, n, poligoni) ? 1 : 0;
}

int cRegione::DelPolSel()
{
    // Deleting from the end keeps the indices still to visit valid.
    for (int i = Npol() - 1; i >= 0; --i)
        if (poligoni[static_cast<size_t>(i)].IsSelected())
            DelPol(i);
    return 1;
}

cPoligono& cRegione::operator[](int i)
{
    if (Indice(i))
        return poligoni[static_cast<size_t>(i)];
    VSDiagnostic("Errore regione");
    // A bad index reports and returns the shared slot fuori, reset to an empty polygon. Anything
    // written there is lost at the next bad index.
    fuori = cPoligono();
    return fuori;
}

const cPoligono& cRegione::operator[](int i) const
{
    if (Indice(i))
        return poligoni[static_cast<size_t>(i)];
    VSDiagnostic("Errore regione");
    fuori = cPoligono();
    return fuori;
}

// ================================================================ selection and counts

void cRegione::SetSelection(int flag)
{
    for (cPoligono& p : poligoni)
        p.SetSelected(flag);
}

void cRegione::GetSelection(const cPoligono& p)
{
    for (cPoligono& q : poligoni)
        if (q < p)
            q.SetSelected(1);
}

int cRegione::NPolSel() const
{
    return static_cast<int>(std::count_if(poligoni.begin(), poligoni.end(),
                                          [](const cPoligono& p) { return p.IsSelected() != 0; }));
}

int cRegione::IsValid() const
{
    // Validity depends only on the first polygon having more than two points.
    return !poligoni.empty() && poligoni.front().NPoint() > 2 ? 1 : 0;
}

int cRegione::NPoint() const
{
    int n = 0;
    for (const cPoligono& p : poligoni)
        n += p.NPoint();
    return n;
}

int cRegione::NPointMax(int* i) const
{
    int best = 0;
    for (int k = 0; k < Npol(); ++k) {
        const int n = poligoni[static_cast<size_t>(k)].NPoint();
        if (n > best) {
            best = n;
            // *i is written only when some polygon has points; on a tie the first such polygon is
            // kept.
            if (i != nullptr)
                *i = k;
        }
    }
    return best;
}

void cRegione::SetAttrib(int bit, int flag)
{
    // Bits outside 0-31 are ignored.
    if (bit < 0 || bit > 31)
        return;
    int w = attributi;
    if (flag != 0)
        SetBit(w, bit);
    else
        SetNotBit(w, bit);
    attributi = w;
}

int cRegione::GetAttrib(int bit) const
{
    if (bit < 0 || bit > 30)
        return 0;
    return GetBit(attributi, bit) ? 1 : 0;
}

// ================================================================ exports

int cRegione::GetData(std::vector<cPointR>& out) const
{
    out.clear();
    for (const cPoligono& p : poligoni)
        for (int i = 0; i < p.NPoint(); ++i)
            out.push_back(p[i]);
    if (out.empty())
        std::vector<cPointR>().swap(out);
    return static_cast<int>(out.size());
}

LPointR cRegione::GetData() const
{
    LPointR l;
    for (const cPoligono& p : poligoni)
        for (int i = 0; i < p.NPoint(); ++i)
            l.Add(p[i]);
    return l;
}

int cRegione::GetPunti(std::vector<int>& conti, std::vector<std::vector<cPointR>>& punti,
                       int grezzi) const
{
    const int n = Npol();
    conti.assign(static_cast<size_t>(n), 0);
    punti.assign(static_cast<size_t>(n), std::vector<cPointR>());
    for (int i = 0; i < n; ++i) {
        const cPoligono& p = poligoni[static_cast<size_t>(i)];
        std::vector<cPointR>& a = punti[static_cast<size_t>(i)];
        if (p.NPoint() > 0)
            a.assign(p.Data(), p.Data() + p.NPoint());
        // Unless grezzi is set, each list goes through EliminaTerminiUguali and is cut to the
        // count it returns. Every polygon after the first is also passed through
        // OrarioToAntiorario.
        if (!grezzi) {
            a.resize(static_cast<size_t>(EliminaTerminiUguali(a.data(), static_cast<int>(a.size()))));
            if (i > 0)
                OrarioToAntiorario(a.data(), static_cast<int>(a.size()));
        }
        conti[static_cast<size_t>(i)] = static_cast<int>(a.size());
    }
    return n;
}

std::vector<cSegmento> cRegione::Segmenti(int& n) const
{
    std::vector<cSegmento> s;
    s.reserve(static_cast<size_t>(NPoint()));
    for (const cPoligono& p : poligoni)
        for (int i = 0; i < p.NPoint(); ++i)
            s.push_back(p.Lato(i));
    n = static_cast<int>(s.size());
    return s;
}

int cRegione::IndiceLatoRegione(int k, int j) const
{
    int n = 0;
    for (int i = 0; i < k && i < Npol(); ++i)
        n += poligoni[static_cast<size_t>(i)].NPoint();
    // For polygons with 4 and 3 points, k = 1 and j = 2 give 6.
    return n + j;
}

void cRegione::LatoRegToPoligono(int numero, int& k, int& j) const
{
    int base = 0;
    for (int i = 0; i < Npol(); ++i) {
        const int n = poligoni[static_cast<size_t>(i)].NPoint();
        k = i;
        j = n - 1;
        // This is the inverse of IndiceLatoRegione: with counts 4 and 3, numero 6 gives k = 1 and
        // j = 2. A number past the end leaves the last polygon's last side, and an empty region
        // leaves k and j untouched.
        if (numero < base + n) {
            j = numero - base;
            return;
        }
        base += n;
    }
}

// ================================================================ records

bool cRegione::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    return SaveToFile(w);
}

bool cRegione::SaveToFile(BinWriter& w) const
{
    // The record is the polygon count followed by each polygon's own record; the result reflects
    // the writer's state after all writes.
    w.I32(Npol());
    for (const cPoligono& p : poligoni)
        p.SaveToFile(w);
    return w.Ok();
}

namespace {

// Reads a count and that many polygons with leggi; appends them (counter-clockwise) to r only
// when the whole record was read. Every polygon record holds at least its count.
template <class Leggi>
bool LeggiRegione(cRegione& r, BinReader& in, Leggi leggi)
{
    int32_t n = 0;
    if (!in.Count(n, 4))
        return false;
    // Polygons are read into a temporary list first, so a failed read leaves the region untouched.
    std::vector<cPoligono> letti(static_cast<size_t>(n));
    for (cPoligono& p : letti)
        if (!leggi(p, in))
            return false;
    for (cPoligono& p : letti)
        r.AddPol(std::move(p));
    return true;
}

} // namespace

bool cRegione::ReadFromFile(FILE* f)
{
    BinReader r(f);
    return ReadFromFile(r);
}

bool cRegione::ReadFromFile(BinReader& r)
{
    return LeggiRegione(*this, r, [](cPoligono& p, BinReader& in) { return p.ReadFromFile(in); });
}

bool cRegione::ReadPointFromFile(FILE* f)
{
    BinReader r(f);
    return ReadPointFromFile(r);
}

bool cRegione::ReadPointFromFile(BinReader& r)
{
    return LeggiRegione(*this, r,
                        [](cPoligono& p, BinReader& in) { return p.ReadPointFromFile(in); });
}
