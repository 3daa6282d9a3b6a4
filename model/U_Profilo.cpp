#include "model/U_Profilo.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Materiale.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Testo.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Removes k from the list when present, else appends it.
void Commuta(Lista<int>* sel, int k)
{
    const int j = PosInLista(k, sel->items, sel->count);
    if (j >= 0)
        sel->DelPos(j);
    else
        sel->Add(k);
}

// A crossing with the work area within this distance of a point of the line is that point.
constexpr double kTolleranzaIncrocio = 1e-6;

// The ordinate lookup of one side as cPolilinea::OrdinataNew makes it: abscissas compared in
// millimetres; sides shorter than 1e-10 and vertical sides (|unit x| < 1e-4) span nothing.
constexpr double kFuori = -1e20;
double Millimetri(double v) { return doubleround(v * 1000.0); }
bool Verticale(const cPointR& d) { return d.Norm() >= 1e-10 && std::fabs(d.Vers().x) < 1e-4; }
bool OrdinataLato(const cPointR& a, const cPointR& b, double x, double c, double& y)
{
    // Ends farther than 2 mm beyond x cannot reach it in millimetres: a cheap test first.
    if (b.x < x - 0.002 || a.x > x + 0.002) return false;
    if (!(Millimetri(a.x) <= c && c <= Millimetri(b.x))) return false;
    const cPointR d = b - a;
    if (d.Norm() < 1e-10) return false;
    const cPointR u = d.Vers();
    if (std::fabs(u.x) < 1e-4) return false;
    y = (u.y / u.x) * (x - a.x) + a.y;
    return true;
}

// The lookup over every side of the points, the last point replaced by *fine when given: the
// highest elevation among the spanning sides when some side is vertical, else the elevation on
// the last spanning side (the rule of cPolilinea::OrdinataNew); primo receives the first
// spanning side. False when no side spans the abscissa. No allocation.
bool OrdinataScansione(const cPolilinea& pl, const cPointR* fine, double x, double& y, int* primo)
{
    const int n = pl.NPoint();
    const double c = Millimetri(x);
    auto fineLato = [&](int i) -> const cPointR& {
        return (fine != nullptr && i + 2 == n) ? *fine : pl[i + 1];
    };
    int trovati = 0;
    double ultima = kFuori, massima = kFuori;
    for (int i = 0; i + 1 < n; ++i) {
        double v;
        if (!OrdinataLato(pl[i], fineLato(i), x, c, v)) continue;
        if (trovati == 0 && primo != nullptr) *primo = i;
        if (trovati == 0 || v > massima) massima = v;
        ultima = v;
        ++trovati;
    }
    if (trovati == 0) return false;
    // The rule matters only when the spanning sides disagree.
    bool verticale = false;
    for (int i = 0; i + 1 < n && ultima != massima && !verticale; ++i)
        verticale = Verticale(fineLato(i) - pl[i]);
    y = verticale ? massima : ultima;
    return true;
}

} // namespace

cProfilo::cProfilo(cPointR a, cPointR b) : Min(a << b), Max(a >> b) {}

cProfilo::cProfilo(const cPolilinea& pl) : Punti(pl) {}

cProfilo& cProfilo::operator=(const cPolilinea& pl)
{
    Punti = pl;
    Materiali.resize(static_cast<size_t>(Punti.NPoint()), 0);
    AggiornaTratti();
    return *this;
}

void cProfilo::AggiornaTratti()
{
    const int n = NPoint();
    Materiali.resize(static_cast<size_t>(n), 0);
    Kn.Realloc(n);
    Kt.Realloc(n);
    Phi.Realloc(n);
    for (int i = 0; i < n; ++i) {
        const cMateriale* m = i < n - 1 ? GetMateriale(Materiali[static_cast<size_t>(i)]) : nullptr;
        Kn[i] = m ? m->Kn : cPointR();
        Kt[i] = m ? m->Kt : cPointR();
        Phi[i] = m ? m->Phi : cPointR();
    }
}

void cProfilo::DeleteProfilo()
{
    Kn.Delete();
    Kt.Delete();
    Phi.Delete();
    Materiali.clear();
    Barriere.clear();
    Punti.Delete();
}

int cProfilo::FineInserimento(cPolilinea& linea, int flag)
{
    if (flag && linea.NPoint() == 2) linea.AddPos(1, linea[0] | linea[1]);
    const LPointR incroci = linea.IntersezionePoligono(cPoligono(Est.Min, Est.Max));
    if (incroci.count < 2) return 0;
    // Each crossing becomes a point of the line on the side it lies on; a point of the line
    // already there is reused. A crossing that no side takes (just past an end of the line)
    // falls on that end.
    double tolleranza = kTolleranzaIncrocio;
    for (const cPointR& p : incroci) {
        int indice = -1;
        linea.AddPointLato(p, &indice, &tolleranza, 1);
    }
    int a = linea.GetPunto(incroci[0]);
    int b = linea.GetPunto(incroci[1]);
    if (a < 0 || b < 0 || a == b) return 0;
    if (a > b) std::swap(a, b);
    linea.EliminaPuntiPos(b, 1);
    linea.EliminaPuntiPos(a, -1);
    *this = linea;
    return 1;
}

int cProfilo::SetPunto(cPointR valore, Lista<int> indici, const int* sw)
{
    int cambi = 0;
    const bool conX = sw == nullptr || sw[0];
    const bool conY = sw == nullptr || sw[1];
    for (int k = 0; k < indici.count; ++k) {
        const int i = indici[k];
        if (i < 0 || i >= NPoint()) continue;
        cPointR p = static_cast<const cPolilinea&>(Punti)[i];
        if (conX && roundint(p.x, 100) != roundint(valore.x, 100)) {
            p.x = valore.x;
            ++cambi;
        }
        if (conY && roundint(p.y, 100) != roundint(valore.y, 100)) {
            p.y = valore.y;
            ++cambi;
        }
        Punti[i] = p;
    }
    return cambi;
}

int cProfilo::InserisciPunto(cPointR p, double tol)
{
    if (NPoint() < 2 || Punti.GetDMinima(p) > tol) return 0;
    const int s = Punti.GetLato(p);
    if (s < 0) return 0;
    Punti.AddPos(s + 1, Punti.GetMidLato(s));
    Materiali.insert(Materiali.begin() + s + 1, Materiali[static_cast<size_t>(s)]);
    AggiornaTratti();
    return 1;
}

void cProfilo::MovePunto(int i, cPointR v)
{
    const int n = NPoint();
    if (i < 0 || i >= n) return;
    cPointR p = static_cast<const cPolilinea&>(Punti)[i];
    const bool bloccaX = (i == 0 && p.x == Est.Min.x) || (i == n - 1 && p.x == Est.Max.x);
    if (!bloccaX) p.x += v.x;
    p.y += v.y;
    Punti[i] = p;
}

int cProfilo::CheckPunto(int i, cPointR prima)
{
    const int n = NPoint();
    if (i < 0 || i >= n) return 0;
    const cPolilinea& pl = Punti;
    const cPointR p = pl[i];
    bool ok = true;
    // Abscissas must not decrease along the whole profile, the second point included.
    if (i >= 1 && p.x < pl[i - 1].x) ok = false;
    if (i < n - 1 && pl[i + 1].x < p.x) ok = false;
    if ((i == 0 || i == n - 1) && (p.y < Est.Min.y || p.y > Est.Max.y)) ok = false;
    if (!ok) {
        Punti[i] = prima;
        return 0;
    }
    if (i == n - 1 && n >= 2) {
        if (p.x < Est.Max.x && p.y > Est.Min.y) {
            // The end point must stay on the right or on the bottom side.
            Punti[i] = prima;
        } else if (p.x > Est.Max.x) {
            const cPointR a = pl[i - 1];
            cPointR q(Est.Max.x, p.y);
            if (p.x != a.x) q.y = QuotaSuRetta(a, p, Est.Max.x);
            Punti[i] = q;
        }
    }
    return 1;
}

int cProfilo::DelPunto(int i)
{
    const int n = NPoint();
    if (i < 0 || i >= n) return n;
    Punti.DelPos(i);
    if (i < static_cast<int>(Materiali.size())) Materiali.erase(Materiali.begin() + i);
    AggiornaTratti();
    return NPoint();
}

void cProfilo::SetCaratteristicheTratto(int materiale, int tratto)
{
    if (tratto < 0 || tratto >= static_cast<int>(Materiali.size())) return;
    Materiali[static_cast<size_t>(tratto)] = materiale;
    const cMateriale* m = GetMateriale(materiale);
    if (m == nullptr || tratto >= Kn.count) return;
    Kn[tratto] = m->Kn;
    Kt[tratto] = m->Kt;
    Phi[tratto] = m->Phi;
}

int cProfilo::SetCaratteristicheTratto(int materiale, Lista<int> tratti, const int* conferma)
{
    if (conferma != nullptr && *conferma == 0) return 0;
    int cambiati = 0;
    for (int k = 0; k < tratti.count; ++k) {
        const int t = tratti[k];
        if (t < 0 || t >= static_cast<int>(Materiali.size())) continue;
        if (Materiali[static_cast<size_t>(t)] == materiale) continue;
        SetCaratteristicheTratto(materiale, t);
        ++cambiati;
    }
    return cambiati;
}

int cProfilo::Ordinata(cPointR p, double& y, int* tratto, int estensione) const
{
    const int n = NPoint();
    if (n == 0) return 0;
    const cPolilinea& pl = Punti;
    // The extension moves the last point 1000 m along the last segment, virtually: only the
    // last segment changes. A last segment of no length has no direction and is not extended.
    cPointR fine;
    bool estesa = false;
    if (estensione && n >= 2) {
        const cPointR u = pl.VersLato(n - 2);
        if (std::isfinite(u.x) && std::isfinite(u.y)) {
            fine = pl[n - 1] + u * 1000.0;
            estesa = true;
        }
    }
    // The polyline's own lookup (by bisection on a profile whose abscissas do not decrease),
    // which checks the abscissa range itself.
    auto propria = [&]() {
        int dentro = 0;
        const double v = pl.OrdinataNew(p, dentro, nullptr);
        if (!dentro || v <= kFuori) return 0;
        y = v;
        return 1;
    };
    if (tratto == nullptr && !estesa) return propria();

    const double c = Millimetri(p.x);
    if (c < Millimetri(pl[0].x) || c > Millimetri(estesa ? fine.x : pl[n - 1].x)) return 0;
    if (tratto == nullptr) {
        // Where the last segment spans nothing, with or without the extension, the lookup on
        // the points themselves answers.
        const cPointR& a = pl[n - 2];
        if (c < Millimetri(a.x) && c <= Millimetri(pl[n - 1].x) && Verticale(pl[n - 1] - a) == Verticale(fine - a))
            return propria();
    }
    return OrdinataScansione(pl, estesa ? &fine : nullptr, p.x, y, tratto) ? 1 : 0;
}

int cProfilo::OrdinataBarriera(int b, double& y, int* tratto) const
{
    if (b < 0 || b >= NBarriere()) return 0;
    return Ordinata(cPointR(Barriere[static_cast<size_t>(b)].X, 0.0), y, tratto, 0);
}

void cProfilo::AddBarriera(const cBarriera& b) { Barriere.push_back(b); }

int cProfilo::DelBarriera(int b)
{
    if (b < 0 || b >= NBarriere()) return 0;
    Barriere.erase(Barriere.begin() + b);
    return 1;
}

int cProfilo::GetBarriera(cPointR p, double* dmax) const
{
    int migliore = -1;
    double dmin = 0.0;
    for (int b = 0; b < NBarriere(); ++b) {
        double y = 0.0;
        const double x = Barriere[static_cast<size_t>(b)].X;
        if (!Ordinata(cPointR(x, 0.0), y)) continue;
        const double d = (cPointR(x, y) - p).Norm();
        if (migliore < 0 || d < dmin) {
            migliore = b;
            dmin = d;
        }
    }
    if (migliore >= 0 && dmax != nullptr && dmin > *dmax) return -1;
    return migliore;
}

int cProfilo::DelBarriera(cPointR p, double* dmax)
{
    const int b = GetBarriera(p, dmax);
    if (b < 0) return 0;
    return DelBarriera(b);
}

void cProfilo::ChangePositionBarriere(double dx, Lista<int> indici)
{
    for (int k = 0; k < indici.count; ++k) {
        const int b = indici[k];
        if (b < 0 || b >= NBarriere()) continue;
        cBarriera& bar = Barriere[static_cast<size_t>(b)];
        bar.X += dx;
        double y = 0.0;
        if (Ordinata(cPointR(bar.X, 0.0), y)) bar.QuotaBase = y;
    }
}

int cProfilo::CopiaTraslaBarriera(double dx, int move, int n, Lista<int> indici)
{
    const double xmin = Est.Min.x, xmax = Est.Max.x;
    auto dentro = [&](double x) { return xmin < x && x < xmax; };
    // A barrier that moves keeps standing on the ground.
    auto posa = [&](cBarriera& b) {
        double y = 0.0;
        if (Ordinata(cPointR(b.X, 0.0), y)) b.QuotaBase = y;
    };
    int fatte = 0;
    for (int k = 0; k < indici.count; ++k) {
        const int b = indici[k];
        if (b < 0 || b >= NBarriere()) continue;
        if (move) {
            cBarriera& bar = Barriere[static_cast<size_t>(b)];
            if (!dentro(bar.X + dx)) continue;
            bar.X += dx;
            posa(bar);
            ++fatte;
        } else {
            const cBarriera sorgente = Barriere[static_cast<size_t>(b)];
            for (int c = 1; c <= n; ++c) {
                cBarriera copia = sorgente;
                copia.X = sorgente.X + c * dx;
                if (!dentro(copia.X)) break;
                posa(copia);
                Barriere.push_back(copia);
                ++fatte;
            }
        }
    }
    return fatte;
}

int cProfilo::SetCaratteristicheBarriere(const cBarriera& modello, Lista<int> indici, const int* sw)
{
    int cambiate = 0;
    for (int k = 0; k < indici.count; ++k) {
        const int b = indici[k];
        if (b < 0 || b >= NBarriere()) continue;
        cBarriera& bar = Barriere[static_cast<size_t>(b)];
        if (bar.StessiValori(modello)) continue;
        if (sw == nullptr) {
            bar = modello;
        } else {
            if (sw[0]) bar.X = modello.X;
            if (sw[1]) bar.Inclinazione = modello.Inclinazione;
            if (sw[2]) bar.Altezza = modello.Altezza;
            if (sw[3]) bar.Rmel = modello.Rmel;
            if (sw[4]) bar.Kr = modello.Kr;
            if (sw[5]) bar.Rsel = modello.Rsel;
        }
        ++cambiate;
    }
    return cambiate;
}

void cProfilo::SelPuntiPol(const cPoligono* finestra, Lista<int>* sel) const
{
    if (finestra == nullptr || sel == nullptr) return;
    for (int i = 0; i < NPoint(); ++i)
        if (finestra->Contiene(Punti[i], 1)) Commuta(sel, i);
}

void cProfilo::SelBarrierePol(const cPoligono* finestra, Lista<int>* sel) const
{
    if (finestra == nullptr || sel == nullptr) return;
    for (int b = 0; b < NBarriere(); ++b) {
        const double x = Barriere[static_cast<size_t>(b)].X;
        double y = 0.0;
        if (!Ordinata(cPointR(x, 0.0), y)) continue;
        if (finestra->Contiene(cPointR(x, y), 1)) Commuta(sel, b);
    }
}

void cProfilo::SelMaterialePol(const cPoligono* finestra, Lista<int>* sel) const
{
    if (finestra == nullptr || sel == nullptr || NPoint() < 2) return;
    for (int i = 0; i + 1 < NPoint(); ++i)
        if (finestra->Contiene(Punti[i], 1) && finestra->Contiene(Punti[i + 1], 1)) Commuta(sel, i);
}

int cProfilo::Check() const
{
    if (NPoint() > 0) return 1;
    VSMessageBox("Non è stato definito nessun pendio.\nImpossibile avviare l'analisi", VS_MB_OK);
    return 0;
}

int cProfilo::CheckBarriere()
{
    const int n = NBarriere();
    if (n == 0) return 1;
    auto x = [&](int b) { return Barriere[static_cast<size_t>(b)].X; };

    std::string testo;
    std::vector<int> doppie;  // barriers coinciding with an earlier one
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(x(i) - x(j)) < 0.001) {
                testo += FormatC("\n- (%d - %d)", i + 1, j + 1);
                if (std::find(doppie.begin(), doppie.end(), j) == doppie.end()) doppie.push_back(j);
            }
    if (!doppie.empty()) {
        testo = "Posizione barriere coincidenti:" + testo + "\n\nVuoi eliminarle?";
        if (VSMessageBox(testo, VS_MB_YESNO) != VS_IDYES) return 0;
        std::sort(doppie.begin(), doppie.end());
        for (auto it = doppie.rbegin(); it != doppie.rend(); ++it) DelBarriera(*it);
    }

    testo.clear();
    std::vector<int> esterne;
    for (int b = 0; b < NBarriere(); ++b)
        if (x(b) < Est.Min.x || x(b) > Est.Max.x) {
            testo += FormatC("\n- %d", b + 1);
            esterne.push_back(b);
        }
    if (!esterne.empty()) {
        testo = "Barriere esterne al profilo:" + testo + "\n\nVuoi eliminarle?";
        if (VSMessageBox(testo, VS_MB_YESNO) != VS_IDYES) return 0;
        for (auto it = esterne.rbegin(); it != esterne.rend(); ++it) DelBarriera(*it);
    }
    return 1;
}

int cProfilo::IndiceBarriera(const cBarriera* b) const
{
    if (Barriere.empty() || b < Barriere.data() || b >= Barriere.data() + Barriere.size()) return -1;
    return static_cast<int>(b - Barriere.data());
}

bool cProfilo::Leggi(BinReader& r)
{
    cPolilinea punti;
    if (!punti.ReadFromFile(r)) return false;
    LPointR kn, kt, phi;
    if (!kn.Leggi(r) || !kt.Leggi(r) || !phi.Leggi(r)) return false;
    const int n = punti.NPoint();
    std::vector<int32_t> mat;
    if (n > 0) {
        if (!r.Fits(n, 4)) return false;
        mat.resize(static_cast<size_t>(n));
        for (int32_t& m : mat)
            if (!r.I32(m)) return false;
    }
    cPointR pmin, pmax;
    if (!vsrec::LeggiPunto(r, pmin) || !vsrec::LeggiPunto(r, pmax)) return false;
    int32_t nb = 0;
    if (!r.Count(nb, static_cast<size_t>(BarrieraBytes(IdFile.versione)))) return false;
    std::vector<cBarriera> barriere(static_cast<size_t>(nb));
    for (cBarriera& b : barriere)
        if (!b.Leggi(r)) return false;
    // Each range list carries its own count. A list shorter than the points is completed with
    // the ranges of the segments' materials, so that every segment has its ranges.
    LPointR* liste[3] = {&kn, &kt, &phi};
    for (int k = 0; k < 3; ++k) {
        LPointR& l = *liste[k];
        const int vecchi = l.count;
        if (vecchi >= n) continue;
        l.Realloc(n);
        for (int i = vecchi; i + 1 < n; ++i) {
            const cMateriale* m = GetMateriale(mat[static_cast<size_t>(i)]);
            if (m != nullptr) l[i] = k == 0 ? m->Kn : k == 1 ? m->Kt : m->Phi;
        }
    }
    Punti = std::move(punti);
    Kn = std::move(kn);
    Kt = std::move(kt);
    Phi = std::move(phi);
    Materiali = std::move(mat);
    Min = pmin;
    Max = pmax;
    Barriere = std::move(barriere);
    return true;
}

void cProfilo::Scrivi(BinWriter& w) const
{
    if (!Punti.SaveToFile(w)) return;
    Kn.Scrivi(w);
    Kt.Scrivi(w);
    Phi.Scrivi(w);
    for (int i = 0; i < NPoint(); ++i)
        w.I32(i < static_cast<int>(Materiali.size()) ? Materiali[static_cast<size_t>(i)] : 0);
    vsrec::ScriviPunto(w, Min);
    vsrec::ScriviPunto(w, Max);
    w.I32(NBarriere());
    for (const cBarriera& b : Barriere) b.Scrivi(w);
}
