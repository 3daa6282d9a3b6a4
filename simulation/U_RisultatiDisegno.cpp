// Drawings of the results on the drawing surface: the 2D diagrams with their value grid and key,
// the colour maps of the element results, the trajectories and the arrival marks.
#include "simulation/U_Risultati.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_Quote.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "model/U_DisegnoModello.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Testo.h"
#include "polygons/U_Polilinea.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The fill or pen colour of a quantity from the graphic output options; the blocks (7) and any
// other kind take the colour of the number of blocks.
TColor ColoreQuantita(int tipo)
{
    switch (tipo) {
    case 2: return OpzGOutput.ColoreEnergia;
    case 3: return OpzGOutput.ColoreAltezza;
    case 4: return OpzGOutput.ColoreEnergiaTotale;
    case 5: return OpzGOutput.ColoreVelocita;
    default: return OpzGOutput.ColoreNumero;
    }
}

// Only kinetic energy, bounce height and velocity have MEL and SEL design curves; total energy and
// the blocks have just the maximum.
bool HaProgetto(int tipo) { return tipo == 2 || tipo == 3 || tipo == 5; }

// The points (x[i], y[i]) of the first n entries (fewer when an array is shorter).
LPointR Curva(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    LPointR c;
    // Taking the smallest of n and both sizes means that arrays not yet allocated give an empty
    // curve instead of a read past their end.
    const int m = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
    for (int i = 0; i < m; ++i)
        c.Add(cPointR(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]));
    return c;
}

// Key labels, bar hatchings and line dashes, indexed alike by curve: 0 maximum, 1 MEL, 2 SEL.
const char* const kRigheChiave[3] = {"Massimi", "Di progetto MEL", "Di progetto SEL"};
const TBrushStyle kRetiniBarre[3] = {bsSolid, bsDiagCross, bsHorizontal};
const TPenStyle kTrattiCurve[3] = {psSolid, psDot, psDash};

} // namespace

const cPosizione& PosizioneTraiettoria(const cTraiettoria& t)
{
    // A single default position shared by every trajectory whose release index is negative or past
    // the end of gPosMassi, so the reference returned stays valid.
    static const cPosizione nessuna;
    return t.Posizione >= 0 && t.Posizione < gPosMassi.Count() ? gPosMassi[t.Posizione] : nessuna;
}

TColor GetColor(double t)
{
    // NaN and values outside [0, 1] would wrap a channel round to another colour.
    t = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
    // One channel ramps over a quarter of the range, e.g. t = 0.1 gives roundint(102) = 102, so
    // the colour is (0, 102, 255); u = 0.25 reaches 255.
    auto c = [](double u) { return roundint(u * 4.0 * 255.0, 1.0) % 256; };
    if (t < 0.25)
        return GetColor(0, c(t), 255);
    // From 0.25 to 0.5 the blue falls back to 0 as t nears 0.5, so t = 0.25 is cyan and t = 0.5 is
    // pure green.
    if (t < 0.5)
        return GetColor(0, 255, c(0.5 - t));
    if (t < 0.75)
        return GetColor(c(t - 0.5), 255, 0);
    return GetColor(255, c(1.0 - t), 0);
}

// ---------------------------------------------------------------------------- 2D diagrams

void cRisultati::CostruisciDiagramma(int tipo)
{
    // The curves are cached by quantity; the same tipo keeps Diagramma and MaxMax[0] as they are.
    if (tipo == TipoDiagramma)
        return;
    Diagramma[0].Delete();
    const cRisSezione& r = RisSez;
    const int n = NSezioni;
    auto curve = [&](const std::vector<double>& mx, const std::vector<double>* mel, const std::vector<double>* sel,
                     double scala) {
        Diagramma[0] = Curva(r.X, mx, n);
        if (mel != nullptr)
            Diagramma[1] = Curva(r.X, *mel, n);
        if (sel != nullptr)
            Diagramma[2] = Curva(r.X, *sel, n);
        MaxMax[0] = scala;
    };
    switch (tipo) {
    case 2: curve(r.Ecmax, &r.EcdMEL, &r.EcdSEL, r.MaxEc); break;
    case 3: curve(r.Hmax, &r.HdMEL, &r.HdSEL, r.MaxH); break;
    case 4: curve(r.Etmax, nullptr, nullptr, r.MaxEt); break;
    case 5: curve(r.Vmax, &r.VdMEL, &r.VdSEL, r.MaxV); break;
    case 7: curve(r.Nm, nullptr, nullptr, r.MaxNm); break;
    default: break;
    }
    TipoDiagramma = tipo;
}

void cRisultati::Disegna(VS_Dxf* d, int tipo, double s, int mostraMax, int mostraMEL, int mostraSEL)
{
    if (d == nullptr)
        return;
    const TColor colore = ColoreQuantita(tipo);
    const cPointR E = Est.Max - Est.Min;
    const double y0 = Est.Min.y;
    CostruisciDiagramma(tipo);
    // MaxMax[0] was just set by CostruisciDiagramma as the value scale of this quantity.
    const double m = MaxMax[0];
    if (!(m > 0.0) || !std::isfinite(m))
        return;
    // Vertical scale factor: with a work area 100 high and m = 250, v = 0.16, so the largest value
    // rises 40 above the bottom.
    const double v = E.y * 0.4 / m;
    OggettiSalvati salva(d);
    const bool progetto = HaProgetto(tipo);

    if (OpzGOutput.Stile == 1) {
        // Line thickness is 5 % of the diagonal of the work area, rounded to an integer.
        const int spessore = roundint(E.Norm() * 0.05, 1.0);
        const int mostra[3] = {mostraMax, mostraMEL, mostraSEL};
        for (int c = 0; c < 3; ++c) {
            // A MEL or SEL curve is drawn only for quantities that have design values, and SEL
            // only when the analysis checks it.
            if (!mostra[c] || (c > 0 && !progetto) || (c == 2 && !OpzAna.VerificaSEL))
                continue;
            cPolilinea linea;
            for (int i = 0; i < Diagramma[c].count; ++i)
                linea.Add(cPointR(Diagramma[c][i].x, y0 + v * Diagramma[c][i].y));
            SetPen(d, colore, kTrattiCurve[c], spessore, 0);
            DisegnaLinea(d, linea, s);
        }
        return;
    }

    const int w = std::max(mostraMax + mostraMEL + mostraSEL, 1);
    // A diagram of a single abscissa has one group as wide as the work area.
    const double F = NSezioni > 1 ? E.x / (NSezioni - 1) : E.x;
    SetBrush(d, colore, bsSolid, 1);
    SetPen(d, clBlack, psSolid, 0, 1);
    if (ModoGrafico == 1)
        return;
    const int n = Diagramma[0].count;
    for (int i = 0; i < n; ++i) {
        // The first and last bars get half a group because they sit at the edges of the work area;
        // with F = 10 and three curves shown, inner bars are 10/3 wide and end bars 5/3.
        const double g = (i == 0 || i == n - 1) ? F / 2.0 : F;
        const double larghezza = g / w;
        const double x = Diagramma[0][i].x;
        // Counts only the bars actually drawn at this abscissa, so hidden curves leave no gap
        // inside the group.
        int posto = 0;
        for (int c = 0; c < 3; ++c) {
            const int mostra = c == 0 ? mostraMax : (c == 1 ? mostraMEL : mostraSEL);
            if (!mostra || (c > 0 && !progetto) || i >= Diagramma[c].count)
                continue;
            // Bar coordinates are scaled here by s and passed to Rectangle with factor 1.
            const double x0 = (x - g / 2.0 + posto * larghezza) * s;
            const cPointR a(x0, y0 * s);
            const cPointR b(x0 + larghezza * s, (y0 + v * Diagramma[c][i].y) * s);
            SetBrush(d, colore, kRetiniBarre[c], 0);
            d->Rectangle(a, b, 1.0);
            ++posto;
        }
    }
}

void cRisultati::QuotaDiagrammi(VS_Dxf* d, int tipo, double s, const TFont* font)
{
    if (d == nullptr || d->canvas == nullptr || !OpzGOutput.QuotaDiagrammi)
        return;
    OggettiSalvati salva(d);
    TCanvas* c = d->canvas;
    TestoSalvato testo(c);
    CostruisciDiagramma(tipo);
    // The abscissa labels are drawn even when the value scale is zero; only the value grid depends
    // on it.
    QuotaAscisse(d, Diagramma[0], font, 5, Est.Min, Est.Max, s);
    const double m = MaxMax[0];
    if (!(m > 0.0) || !std::isfinite(m))
        return;
    const cPointR E = Est.Max - Est.Min;
    const double D = std::max(std::fabs(E.x), std::fabs(E.y));
    SetPen(d, clBlack, psSolid, 0, 1);
    c->SetBkMode(TRANSPARENT);
    VSSetFont(c, 0, font);
    c->SetTextAlign(TA_CENTER | TA_BOTTOM);
    const TSize mm = c->TextExtent("MM");
    // k maps values to drawing units, so the top line lies at 40 % of the height; passo is a tenth
    // of that, e.g. m = 200, height 50, s = 1 gives k = 0.1, top 20 above the bottom and steps of
    // 2 labelled 200, 180 and so on.
    const double k = E.y * 0.4 / m * s;
    const double passo = m * k / 10.0;
    const double fondo = Est.Min.y * s;
    const double xmin = Est.Min.x * s, xmax = Est.Max.x * s;
    double y = k * m + fondo;
    double valore = m;
    // Steps downwards until the line would fall below the bottom of the work area.
    while (!(y < fondo)) {
        SetPen(d, clBlack, psSolid, 0, 0);
        // A short tick outside the right edge, then the light dash-dot grid line across the area.
        d->Line(cPoint3D(xmax, y, 0.19), cPoint3D((Est.Max.x + D / 100.0) * s, y, 0.19), 1.0);
        SetPen(d, 0xDCDCDC, psDashDot, 0, 0);
        d->Line(cPoint3D(xmin, y, 0.19), cPoint3D(xmax, y, 0.19), 1.0);
        if (!ModoGrafico)
            d->TextOutA(static_cast<int>(xmax + D + mm.cx), static_cast<int>(y - mm.cy / 2.0), ToStrUM(valore, UDIM, 2));
        // A work area without height has a single grid line.
        if (!(passo > 0.0))
            break;
        y -= passo;
        valore -= m / 10.0;
    }
}

void cRisultati::QuotaCurve(VS_Dxf* d, int tipo, double s, int mostraMax, int mostraMEL, int mostraSEL) const
{
    if (d == nullptr || d->canvas == nullptr)
        return;
    const TColor colore = ColoreQuantita(tipo);
    OggettiSalvati salva(d);
    TCanvas* c = d->canvas;
    TestoSalvato testo(c);
    c->SetBkMode(TRANSPARENT);
    VSSetFont(c, 0, d->FontTesto);
    c->SetTextAlign(TA_LEFT | TA_TOP);
    // Measures the widest label so that every swatch lines up at the same horizontal offset.
    const double tw = c->TextWidth("Di progetto MEL");
    const double h = c->TextHeight("M");
    const cPointR C = Est.Max * s;
    const bool barre = OpzGOutput.Stile != 1;
    const int mostra[3] = {mostraMax, mostraMEL, mostraSEL};
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        if (!mostra[r])
            continue;
        // k counts only the rows shown, so the key stacks without empty rows; line mode starts one
        // row lower than bar mode.
        ++k;
        const cPointR R = C - cPointR(0.0, barre ? 2.0 * h * k : 2.0 * h * (k + 1));
        const double xt = R.x - tw - h;
        d->TextOutA(static_cast<int>(xt), static_cast<int>(barre ? R.y - h : R.y + h / 2.0), kRigheChiave[r]);
        const double x0 = R.x - 1.5 * tw - 2.0 * h, x1 = R.x - tw - 2.0 * h;
        if (barre) {
            SetPen(d, clBlack, psSolid, 0, 0);
            SetBrush(d, colore, kRetiniBarre[r], 0);
            d->Rectangle(cPointR(x0, R.y - h - 0.25 * tw), cPointR(x1, R.y - h), 1.0);
        } else {
            SetPen(d, colore, kTrattiCurve[r], 1, 0);
            d->Line(cPointR(x0, R.y), cPointR(x1, R.y), 1.0);
        }
    }
}

// ---------------------------------------------------------------------------- element maps

namespace {

// Index of a quantity in MaxMax, MaxMed, MaxVar (velocity, height, kinetic and total energy)
// and MaxProg (the first three); -1 for the blocks and any other view.
int Quantita(int tipo)
{
    // Velocity 0, height 1, kinetic energy 2, total energy 3.
    switch (tipo) {
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 5: return 0;
    default: return -1;
    }
}

// The statistic of an element for a map; false when the quantity has none of that kind.
bool ValoreMappa(const cRisElemento& r, int tipo, int statistica, double& v)
{
    if (statistica < 0 || statistica > 4)
        return false;
    // Rows follow the Quantita index; total energy has zeros in place of design values, which are
    // refused below anyway.
    const double valori[4][5] = {
        {r.Vmax, r.Vmed, r.Vvar, r.VdMEL, r.VdSEL},
        {r.Hmax, r.Hmed, r.Hvar, r.HdMEL, r.HdSEL},
        {r.Ecmax, r.Ecmed, r.Ecvar, r.EcdMEL, r.EcdSEL},
        {r.Etmax, r.Etmed, r.Etvar, 0.0, 0.0},
    };
    // The blocks map gives the number of crossings for every statistic in 0..4.
    if (tipo == 6) {
        v = r.NPassaggi;
        return true;
    }
    const int q = Quantita(tipo);
    if (q < 0 || (q == 3 && statistica >= 3))
        return false;
    v = valori[q][statistica];
    return true;
}

} // namespace

double cRisultati::ScalaMappa(int tipo, int statistica, int vista3D) const
{
    // The blocks map scales on the largest number of crossings, whatever the statistic.
    if (tipo == 6)
        return statistica >= 0 && statistica <= 4 ? MaxNPassaggi : 0.0;
    const int q = Quantita(tipo);
    if (q < 0)
        return 0.0;
    switch (statistica) {
    // In 2D the maximum map also takes the design maximum, so a design value larger than every
    // maximum still fits the scale; the 3D view and total energy use the maximum alone.
    case 0: return q == 3 || vista3D ? MaxMax[q] : std::max(MaxMax[q], MaxProg[q]);
    case 1: return MaxMed[q];
    case 2: return MaxVar[q];
    case 3:
    case 4:
        if (q == 3)
            return 0.0;
        return vista3D ? MaxProg[q] : std::max(MaxMax[q], MaxProg[q]);
    default: return 0.0;
    }
}

bool cRisultati::PosizioneMappa(const cRisElemento& r, int tipo, int statistica, double scala, double& t) const
{
    double v = 0.0;
    if (!ValoreMappa(r, tipo, statistica, v))
        return false;
    // A map whose largest value is 0 has every element at the bottom of the scale.
    t = scala > 0.0 ? std::clamp(v / scala, 0.0, 1.0) : 0.0;
    return true;
}

void cRisultati::DisegnaRisultatiInElementi(VS_Dxf* d, double s, int tipo, int statistica) const
{
    if (d == nullptr)
        return;
    // Limited to both the record count and the element count, so neither list is indexed past its
    // end when they differ.
    const int n = std::min(static_cast<int>(RisEle.size()), Profilo3D.Elementi.count);
    const double vmax = ScalaMappa(tipo, statistica, 0);
    for (int i = 0; i < n; ++i) {
        const cRisElemento& r = RisEle[static_cast<size_t>(i)];
        // Elements never crossed are skipped, so only active ones are coloured.
        if (r.NPassaggi <= 0)
            continue;
        double t = 0.0;
        if (PosizioneMappa(r, tipo, statistica, vmax, t)) {
            const TColor c = GetColor(t);
            Profilo3D.Elementi[i].DisegnaRisultato3D(d, s, &c);
        } else {
            // A statistic the quantity lacks is drawn without a colour.
            Profilo3D.Elementi[i].DisegnaRisultato3D(d, s, nullptr);
        }
    }
    Profilo3D.DisegnaLegenda(d, s, tipo, vmax, statistica);
}

void cRisultati::DisegnaElementiSfumati(VS_Dxf* d, double s) const
{
    for (const cElemento& e : Profilo3D.Elementi)
        e.DisegnaSfumato(d, s, Profilo3D.LimiteInf.z, Profilo3D.LimiteSup.z);
}

void cRisultati::DisegnaElementiAttivi(VS_Dxf* d, double s) const
{
    // No crossing anywhere means nothing to draw.
    if (MaxNPassaggi == 0)
        return;
    const int n = std::min(static_cast<int>(RisEle.size()), Profilo3D.Elementi.count);
    for (int i = 0; i < n; ++i)
        if (RisEle[static_cast<size_t>(i)].NPassaggi > 0)
            Profilo3D.Elementi[i].Disegna(d, s, 0);
}

// ---------------------------------------------------------------------------- trajectories

void cRisultati::DisegnaTraiettorie(int tipoAnalisi, VS_Dxf* d, double s, int indice, int unrolled) const
{
    if (d == nullptr || indice < -1 || indice >= NTraiettorie())
        return;
    // Any analysis other than 2D draws the trajectories in 3D; unrolled applies only to a single
    // trajectory.
    if (tipoAnalisi != 0) {
        if (indice == -1) {
            for (const cTraiettoria& t : Traiettorie)
                t.Disegna3D(d, s, 0);
        } else {
            Traiettorie[static_cast<size_t>(indice)].Disegna3D(d, s, unrolled);
        }
        return;
    }
    // The run-out mark sits at DistMax for the whole set, or at the Xmax of the one trajectory
    // shown.
    double c = DistMax;
    if (indice == -1) {
        for (const cTraiettoria& t : Traiettorie)
            t.Disegna2D(d, s);
    } else {
        const cTraiettoria& t = Traiettorie[static_cast<size_t>(indice)];
        t.Disegna2D(d, s);
        c = t.Xmax;
    }
    double y = 0.0;
    // Without a profile elevation at the mark, or without a canvas for its text, only the arcs are
    // drawn.
    if (!Profilo.Ordinata(cPointR(c, 0.0), y, nullptr, 1) || d->canvas == nullptr)
        return;
    const cPointR E = Est.Max - Est.Min;
    // The mark rises from the profile by 5 % of the height of the work area.
    const double cima = y + E.y * 0.05;
    OggettiSalvati salva(d);
    SetPen(d, 0x966400, psSolid, 0, 1);
    d->Line(cPointR(c, y), cPointR(c, cima), s);
    TCanvas* tela = d->canvas;
    TestoSalvato testo(tela);
    // A copy of the current font, taken before VSSetFont changes it, is the fallback when the
    // drawing has no text font.
    const TFont corrente = *tela->Font;
    VSSetFont(tela, -900, d->FontTesto ? d->FontTesto : &corrente);
    const TSize mm = tela->TextExtent("MM");
    d->TextOutA(static_cast<int>(mm.cy / 2.0 + c * s), static_cast<int>(2.0 * mm.cx + cima * s),
                "Xmax = " + ToStrUM(c, LUNG1, 2) + " " + UMToStrNp(LUNG1));
}

void cRisultati::DisegnaPosizioneArrivoMassi(VS_Dxf* d, double s) const
{
    if (d == nullptr || Traiettorie.empty())
        return;
    OggettiSalvati salva(d);
    SetPen(d, clGray, psSolid, 0, 1);
    for (const cTraiettoria& t : Traiettorie) {
        // Trajectories with no arc of either kind have no end point and get no mark.
        if (t.N3D() == 0 && t.N2D() == 0)
            continue;
        const cPosizione& p = PosizioneTraiettoria(t);
        // The end of the 3D path in plan when there is one, otherwise the last 2D point.
        const cPointR c = t.N3D() > 0 ? PointR(t.LastPoint()) : t.LastPoint2D();
        const double r = p.Masso.Diametro;
        SetBrush(d, p.Colore, bsSolid, 0);
        d->Ellipse(c - cPointR(r, r), c + cPointR(r, r), s);
    }
}
