/*
 * Turns a set of trajectories into statistics for each tract of a sampling section, and reads,
 * writes and scales those statistics. GetValoreCampionatura first builds one plan polyline per
 * trajectory and the area the trajectories cover. IniziaValori then cuts a terrain section under
 * every side of the line. For each trajectory, its first crossing with the line is placed on a
 * side, Campione reads the ground and the block's values there, and Conta adds them to that
 * tract's record and to the last record, which stands for the whole section. ConcludiValori then
 * turns the sums into statistics, and GetValueDis maps a stored statistic to a share of vmax and a
 * colour.
 */
#include "simulation/U_SezCampionatura.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_RecordRisultati.h"
#include "simulation/U_Risultati.h"

#include <algorithm>
#include <cmath>
#include <vector>

// ------------------------------------------------------------------------------- cValSezCamp

void cValSezCamp::Azzera()
{
    // Only the sample lists are released; Nm, the maxima, the sums and the design values keep
    // their values.
    ListaV.Delete();
    ListaH.Delete();
}

void cValSezCamp::Conta(double v, double h, double ec, double et)
{
    // Maxima start from 0.0, so negative values never raise them. For example, velocities 2 and 5
    // leave Vmax 5, Vmed 7 and Vvar 29 until Elaborazioni runs.
    Nm++;
    Vmax = std::max(Vmax, v);
    Hmax = std::max(Hmax, h);
    Ecmax = std::max(Ecmax, ec);
    Etmax = std::max(Etmax, et);
    Vmed += v;
    Hmed += h;
    Etmed += et;
    Ecmed += ec;
    Vvar += v * v;
    Hvar += h * h;
    Etvar += et * et;
    Ecvar += ec * ec;
}

int cValSezCamp::Elaborazioni()
{
    // Without blocks the sums stay as they are, and ConcludiValori leaves this record out of the
    // section's design maxima.
    if (Nm == 0)
        return 0;
    const double n = Nm;
    double* medie[4] = {&Vmed, &Hmed, &Etmed, &Ecmed};
    double* varianze[4] = {&Vvar, &Hvar, &Etvar, &Ecvar};
    // Each mean is divided first, so the subtraction uses the mean and not the sum. With the sums
    // above: mean 3.5 and variance 29/2 − 12.25 = 2.25.
    for (int k = 0; k < 4; k++) {
        *medie[k] /= n;
        *varianze[k] = *varianze[k] / n - *medie[k] * *medie[k];
    }
    // The same factors from the sample lists serve both levels: the norm's index 1 feeds the MEL
    // values and index 0 the SEL values. Each kinetic energy is computed from the velocity set
    // just before it, so the velocity line must come first.
    const double fv = ParametriProgetto(ListaV);
    const double fh = ParametriProgetto(ListaH);
    VdMEL = Norma.GVelocita(1) * fv;
    HdMEL = FrancoDiProgetto() + Norma.GAltezza(1) * fh;
    EcdMEL = EnergiaCineticaDiProgetto(1, VdMEL);
    VdSEL = Norma.GVelocita(0) * fv;
    HdSEL = FrancoDiProgetto() + Norma.GAltezza(0) * fh;
    EcdSEL = EnergiaCineticaDiProgetto(0, VdSEL);
    return 1;
}

void cValSezCamp::Scrivi(BinWriter& w) const
{
    // This write order must match the array order in Leggi, with ListaH before ListaV in both.
    w.I32(Nm);
    for (double v : {Vmax, Hmax, Etmax, Ecmax, Vmed, Hmed, Etmed, Ecmed, Vvar, Hvar, Etvar, Ecvar,
                     VdMEL, HdMEL, EcdMEL, VdSEL, HdSEL, EcdSEL})
        w.F64(v);
    ScriviListaDouble(w, ListaH);
    ScriviListaDouble(w, ListaV);
}

bool cValSezCamp::Leggi(BinReader& r)
{
    // The record is read into a fresh object and moved in only at the end, so a read that stops
    // part way leaves *this unchanged.
    cValSezCamp n;
    double* campi[] = {&n.Vmax, &n.Hmax, &n.Etmax, &n.Ecmax, &n.Vmed, &n.Hmed, &n.Etmed,
                       &n.Ecmed, &n.Vvar, &n.Hvar, &n.Etvar, &n.Ecvar, &n.VdMEL, &n.HdMEL,
                       &n.EcdMEL, &n.VdSEL, &n.HdSEL, &n.EcdSEL};
    if (!r.I32(n.Nm))
        return false;
    for (double* c : campi)
        if (!r.F64(*c))
            return false;
    if (!LeggiListaDouble(r, n.ListaH) || !LeggiListaDouble(r, n.ListaV))
        return false;
    *this = std::move(n);
    return true;
}

// ------------------------------------------------------------------------------- cSezCampionatura

cSezCampionatura::cSezCampionatura(const cSezCampionatura& o)
    : Linea(o.Linea), Valori(o.Valori), Automatica(o.Automatica), Selezionata(0)
{
}

cSezCampionatura& cSezCampionatura::operator=(const cSezCampionatura& o)
{
    if (this != &o) {
        Linea = o.Linea;
        Valori = o.Valori;
        Automatica = o.Automatica;
        // Selezionata is reset rather than copied, so an assigned section never starts out
        // highlighted.
        Selezionata = 0;
    }
    return *this;
}

cSezCampionatura& cSezCampionatura::operator=(const cPolilinea& linea)
{
    // The old records are released before the line is replaced, so statistics of the old line
    // never stay attached to the new one.
    Delete();
    Linea = linea;
    Automatica = -1;
    Selezionata = 0;
    return *this;
}

void cSezCampionatura::Delete()
{
    // Swapping with an empty vector also frees the storage, which clear would keep.
    std::vector<cValSezCamp>().swap(Valori);
    Linea.Delete();
}

void cSezCampionatura::Azzera()
{
    for (cValSezCamp& v : Valori)
        v.Azzera();
}

int cSezCampionatura::GetValoreCampionatura()
{
    // There is one plan polyline per trajectory, in the same order, because the overload pairs
    // traiettorie[j] with piani[j].
    std::vector<cPolilinea> piani;
    piani.reserve(RisCM.Traiettorie.size());
    for (const cTraiettoria& t : RisCM.Traiettorie)
        piani.push_back(t.ToPolilinea());
    return GetValoreCampionatura(RisCM.Traiettorie, piani);
}

namespace {

// The plan box of a polyline, widened by a centimetre.
struct Scatola {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

Scatola ScatolaDi(const cPolilinea& l)
{
    // The box starts inverted, so the first point sets all four bounds. With no points it stays
    // inverted, and every side of a trajectory is skipped.
    Scatola b{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < l.NPoint(); i++) {
        b.x0 = std::min(b.x0, l[i].x);
        b.y0 = std::min(b.y0, l[i].y);
        b.x1 = std::max(b.x1, l[i].x);
        b.y1 = std::max(b.y1, l[i].y);
    }
    // The box is widened by 0.01 on each side, so crossings at the very edge of the line are not
    // lost to rounding.
    b.x0 -= 0.01, b.y0 -= 0.01, b.x1 += 0.01, b.y1 += 0.01;
    return b;
}

// The crossings of the section line with a trajectory's plan polyline, as
// linea.Intersezione(piano) gives them (same points, same order, same merging of repeated
// points), in one pass over the trajectory: its sides away from the line's box are skipped (a
// crossing lies within a millimetre of the line's side and within 1/10000 of the trajectory
// side's length of that side).
LPointR IncrociSezione(const cPolilinea& linea, const Scatola& b, const cPolilinea& piano)
{
    std::vector<cSezCampionatura::Incrocio> trovati;
    const int n = linea.NPoint(), m = piano.NPoint();
    for (int j = 0; j + 1 < m; j++) {
        const cPointR c = piano[j], d = piano[j + 1];
        // Each trajectory side gets its own margin, 0.01 plus 1e-3 times c.NDP(d). A side whose
        // grown box misses the line's box skips the inner loop over the line's sides.
        const double margine = 0.01 + 1e-3 * c.NDP(d);
        if (std::max(c.x, d.x) + margine < b.x0 || std::min(c.x, d.x) - margine > b.x1 ||
            std::max(c.y, d.y) + margine < b.y0 || std::min(c.y, d.y) - margine > b.y1)
            continue;
        for (int i = 0; i + 1 < n; i++) {
            cPointR x;
            // Only result 3 of IntersezioneSegmenti is kept. Both side indices are stored so that
            // OrdinaIncroci can restore the order of the plain search.
            if (IntersezioneSegmenti(linea[i], linea[i + 1], c, d, &x) == 3)
                trovati.push_back({i, j, x});
        }
    }
    return cSezCampionatura::OrdinaIncroci(trovati);
}

} // namespace

LPointR cSezCampionatura::OrdinaIncroci(std::vector<Incrocio>& incroci)
{
    // Sorting by side of the line first, then by trajectory side, reproduces the order of a search
    // that loops over the line's sides on the outside. x[0] in GetValoreCampionatura depends on
    // this order.
    std::sort(incroci.begin(), incroci.end(), [](const Incrocio& a, const Incrocio& o) {
        return a.lato != o.lato ? a.lato < o.lato : a.segmento < o.segmento;
    });
    LPointR r;
    for (const Incrocio& t : incroci)
        r.Add(t.x);
    r.EliminaTerminiUguali();
    return r;
}

int cSezCampionatura::GetValoreCampionatura(const std::vector<cTraiettoria>& traiettorie,
                                            const std::vector<cPolilinea>& piani)
{
    // A line without a side clears any earlier records and never builds the area.
    if (Linea.NPoint() < 2) {
        std::vector<cValSezCamp>().swap(Valori);
        return 0;
    }
    return GetValoreCampionatura(traiettorie, piani, RisCM.AreaInteressata(nullptr));
}

bool cSezCampionatura::IniziaValori(const cPoligono& area, std::vector<Tratto>& tratti)
{
    // Records and tracts are cleared first, so a false return always leaves both empty.
    std::vector<cValSezCamp>().swap(Valori);
    tratti.clear();
    const int n = Linea.NPoint();
    if (n < 2 || !area.IsValid())
        return false;

    // The terrain section under every side, clipped to the area of the trajectories.
    tratti.resize(static_cast<size_t>(n - 1));
    int corrente = -1;
    for (int k = 0; k + 1 < n; k++) {
        cPointR p1 = Linea[k], p2 = Linea[k + 1];
        if (p1 && p2)
            continue;
        cPointR A, B;
        // A side for which Limiti returns 0 gets no section.
        if (area.Limiti(p1, p2, A, B) == 0)
            continue;
        const cPointR u = (p2 - p1).Vers();
        // An end outside the area moves to the area's limit point, 0.01 further inward along the
        // side, so the section both starts and ends inside the area.
        if (!area.Contiene(p1, 1))
            p1 = A + u * 0.01;
        if (!area.Contiene(p2, 1))
            p2 = B - u * 0.01;
        Tratto& t = tratti[static_cast<size_t>(k)];
        t.ha = true;
        t.origine = p1;
        // The section starts in the element left by the previous one when that holds the start.
        if (corrente >= 0 && !Profilo3D.Elementi[corrente].Contiene(p1))
            corrente = -1;
        t.sezione = Profilo3D.Sezione(p1, p2, corrente);
        // The lookups of the section's heights keep a summary of its points, made on the first:
        // made here, so that threads reading the section together find it made.
        (void)t.sezione.Sezione.Ordinata(0.0);
        // The last element crossed becomes the hint for the next side, whose start is this side's
        // end.
        if (t.sezione.Sezione.NPoint() > 0 && t.sezione.NElementi() > 0)
            corrente = t.sezione.Elementi.back();
        // The elevation range spans every element the section crosses; ContaNumeri later uses it
        // to bound the accepted ground heights.
        for (int e : t.sezione.Elementi) {
            double z0 = 0.0, z1 = 0.0;
            Profilo3D.Elementi[e].LimitiZ(z0, z1);
            t.zmin = std::min(t.zmin, z0);
            t.zmax = std::max(t.zmax, z1);
        }
    }
    // n records serve n−1 sides: the extra last record gathers the whole section.
    Valori.assign(static_cast<size_t>(n), cValSezCamp());
    return true;
}

void cSezCampionatura::Conta(const Tratto& t, int k, double zg, double v, double h, double ec,
                             double et, double& zmin, double& zmax)
{
    // Samples are added only after ContaNumeri accepts the block, so a tract's lists grow in step
    // with its Nm, while the whole-section record's lists stay empty.
    if (!ContaNumeri(t, k, zg, v, h, ec, et, zmin, zmax))
        return;
    cValSezCamp& r = Valori[static_cast<size_t>(k)];
    r.ListaV.Add(v);
    r.ListaH.Add(h);
}

bool cSezCampionatura::ContaNumeri(const Tratto& t, int k, double zg, double v, double h, double ec,
                                   double et, double& zmin, double& zmax)
{
    // The range only grows, and only with tracts that receive a block. For example, a first block
    // on a tract spanning 100–120 with ground at 130 is refused, and a later tract spanning
    // 125–140 widens the range to 100–140.
    zmin = std::min(zmin, t.zmin);
    zmax = std::max(zmax, t.zmax);
    if (zg < zmin || zg > zmax)
        return false;
    Valori[static_cast<size_t>(k)].Conta(v, h, ec, et);
    // Every accepted block also counts on the last record, so the whole section's Nm is the sum of
    // its tracts' counts.
    Valori.back().Conta(v, h, ec, et);
    return true;
}

void cSezCampionatura::ConcludiValori()
{
    // The whole section takes the largest design values of its tracts.
    std::vector<char> fatti(Valori.size(), 0);
    // Elaborazioni also runs on the whole-section record, giving its means and variances from its
    // own counts. The design values it computes there from empty lists are overwritten below.
    for (size_t i = 0; i < Valori.size(); i++)
        fatti[i] = static_cast<char>(Valori[i].Elaborazioni());
    // Starting from 0, a design value stays 0 when no tract has blocks.
    double prog[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < Valori.size(); i++) {
        if (!fatti[i])
            continue;
        const cValSezCamp& r = Valori[i];
        const double v[6] = {r.VdMEL, r.HdMEL, r.EcdMEL, r.VdSEL, r.HdSEL, r.EcdSEL};
        for (int q = 0; q < 6; q++)
            prog[q] = std::max(prog[q], v[q]);
    }
    cValSezCamp& intera = Valori.back();
    intera.VdMEL = prog[0];
    intera.HdMEL = prog[1];
    intera.EcdMEL = prog[2];
    intera.VdSEL = prog[3];
    intera.HdSEL = prog[4];
    intera.EcdSEL = prog[5];
}

int cSezCampionatura::GetValoreCampionatura(const std::vector<cTraiettoria>& traiettorie,
                                            const std::vector<cPolilinea>& piani,
                                            const cPoligono& area)
{
    std::vector<Tratto> tratti;
    if (!IniziaValori(area, tratti))
        return 0;
    // The box is built once per section and reused for every trajectory.
    const Scatola scatola = ScatolaDi(Linea);
    // These bounds are shared by all trajectories of the section, so which ground heights are
    // accepted depends on the order of the trajectories.
    double zmin = 1e10, zmax = -1e10;
    for (size_t j = 0; j < traiettorie.size() && j < piani.size(); j++) {
        // Only the first crossing counts: a block crossing the line twice is one block.
        const LPointR x = IncrociSezione(Linea, scatola, piani[j]);
        if (x.count == 0)
            continue;
        const cPointR x0 = x[0];
        // A side below 0 means the crossing matched no side; the trajectory is reported and
        // skipped.
        const int k = Linea.GetLato(x0);
        if (k < 0) {
            VSDiagnostic("jl negativo");
            continue;
        }
        const cTraiettoria& tr = traiettorie[j];
        // This adapts the trajectory to Campione's Risposta: a nonzero GetResult means values were
        // found at p.
        auto valori = [&tr](cPointR p, double z0, double& z, double& v, double& ec, double& et) {
            return tr.GetResult(p, z0, z, v, ec, et) != 0;
        };
        double zg = 0.0, v = 0.0, h = 0.0, ec = 0.0, et = 0.0;
        // The ground is read from the section under side k, the side that holds the first
        // crossing.
        if (Campione(tratti, k, x0, valori, zg, v, h, ec, et))
            Conta(tratti[static_cast<size_t>(k)], k, zg, v, h, ec, et, zmin, zmax);
    }
    ConcludiValori();
    return 1;
}

double cSezCampionatura::GetValueDis(int i, double vmax, int tipo, int q, TColor& col) const
{
    // A zero scale returns before col is set, so the caller's colour stays as it was.
    if (vmax == 0.0)
        return 0.0;
    // White remains the colour for an index out of range and for a tract without blocks.
    col = clWhite;
    if (i < 0 || i >= NValori())
        return 0.0;
    const cValSezCamp& r = Valori[static_cast<size_t>(i)];
    double v = 0.0;
    auto scegli = [tipo](double mx, double md, double vr, double mel, double sel) {
        switch (tipo) {
        case 0: return mx;
        case 1: return md;
        case 2: return vr;
        case 3: return mel;
        case 4: return sel;
        default: return 0.0;
        }
    };
    switch (q) {
    case 2:
        if (r.Ecmax == 0.0)
            return 0.0;
        v = scegli(r.Ecmax, r.Ecmed, r.Ecvar, r.EcdMEL, r.EcdSEL);
        break;
    case 3:
        if (r.Hmax == 0.0)
            return 0.0;
        v = scegli(r.Hmax, r.Hmed, r.Hvar, r.HdMEL, r.HdSEL);
        break;
    case 4:
        if (r.Etmax == 0.0)
            return 0.0;
        // Total energy has no design values, so the MEL and SEL kinds give 0 for it.
        v = scegli(r.Etmax, r.Etmed, r.Etvar, 0.0, 0.0);
        break;
    case 5:
        if (r.Vmax == 0.0)
            return 0.0;
        v = scegli(r.Vmax, r.Vmed, r.Vvar, r.VdMEL, r.VdSEL);
        break;
    case 6:
    case 7:
        if (r.Nm == 0)
            return 0.0;
        // Quantities 6 and 7 both give the block count for any statistic kind from 0 to 4.
        v = tipo >= 0 && tipo <= 4 ? r.Nm : 0.0;
        break;
    default:
        return 0.0;
    }
    // A negative vmax leaves v unscaled.
    if (vmax > 0.0)
        v /= vmax;
    if (r.Nm != 0) {
        int rosso = 0, verde = 0, blu = 0;
        // The ramp has four equal bands, from blue through green to red. For example, v = 0.6
        // gives green 255 and red (0.6 − 0.5)·4·255 = 102.
        if (v < 0.25) {
            blu = 255;
            verde = roundint(4.0 * v * 255.0, 1);
        } else if (v < 0.5) {
            verde = 255;
            blu = roundint((0.5 - v) * 4.0 * 255.0, 1);
        } else if (v < 0.75) {
            verde = 255;
            rosso = roundint((v - 0.5) * 4.0 * 255.0, 1);
        } else {
            rosso = 255;
            verde = roundint((1.0 - v) * 4.0 * 255.0, 1);
        }
        // Values outside 0–1 would push channels out of 0–255, so each channel is clamped. Red
        // goes in the low byte and blue in the third.
        auto canale = [](int c) { return std::clamp(c, 0, 255); };
        col = canale(rosso) | (canale(verde) << 8) | (canale(blu) << 16);
    }
    return v;
}

Lista<double> cSezCampionatura::GetValoriSezione(int i, int q) const
{
    if (i < 0 || i >= NValori())
        return Lista<double>();
    // The whole-section record returns empty lists here, since Conta adds samples only to the
    // tracts.
    const cValSezCamp& r = Valori[static_cast<size_t>(i)];
    if (q == 5)
        return r.ListaV;
    if (q == 3)
        return r.ListaH;
    return Lista<double>();
}

void cSezCampionatura::Scrivi(BinWriter& w) const
{
    // If the line fails to save, nothing more of this record is written.
    if (!Linea.SaveToFile(w))
        return;
    w.I32(NValori());
    for (const cValSezCamp& v : Valori)
        v.Scrivi(w);
    w.I32(Automatica);
}

bool cSezCampionatura::Leggi(BinReader& r)
{
    cSezCampionatura n;
    int32_t m = 0;
    // 4 + 18·8 + 8 = 156 is the size of the smallest record cValSezCamp::Scrivi writes: Nm, the 18
    // doubles and two empty list counts.
    if (!n.Linea.ReadFromFile(r) || !r.Count(m, 4 + 18 * 8 + 8))
        return false;
    n.Valori.resize(static_cast<size_t>(m));
    for (cValSezCamp& v : n.Valori)
        if (!v.Leggi(r))
            return false;
    if (!r.I32(n.Automatica))
        return false;
    *this = std::move(n);
    return true;
}
