// Drawing of the 3D terrain in plan: its input objects, their numbers, and the legends of the
// result drawings.
#include "model/U_Profilo3D.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Vettori.h"
#include "model/U_DisegnoModello.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Posizione.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Fill and pen colour of spot heights that are not highlighted.
constexpr TColor kAzzurro = 0xFF8000;

// The left end of a line: its first point, or its last when the line runs right to left.
cPointR EstremoSinistro(const cPolilinea& l)
{
    // Needs at least one point; the numbering members skip empty lines before calling. When both
    // ends share the same x, the first point is taken.
    const int n = l.NPoint();
    return l[n - 1].x >= l[0].x ? l[0] : l[n - 1];
}

// A label that ends at the point p (scaled), half a text height above it.
void EtichettaA(VS_Dxf* d, cPointR p, int c, const std::string& testo)
{
    // The text width is subtracted so the label ends at p.x; c is added to y, and callers pass
    // half a text height.
    const int w = d->canvas->TextWidth(testo);
    Testo(d, static_cast<int>(p.x - w), static_cast<int>(p.y + c), testo, 0);
}

// The common frame of the result legends: the anchor, the title, the class swatches stacked
// downwards and the size of the legend. Text settings and pen and brush come back at the end.
class Legenda {
public:
    // The members are declared in the same order as this list, so the text settings and the pen
    // and brush are saved before the constructor changes them.
    Legenda(VS_Dxf* d, double s, cProfilo3D& m) : d_(d), s_(s), m_(m), testo_(d->canvas), oggetti_(d)
    {
        TCanvas* c = d->canvas;
        c->SetBkMode(TRANSPARENT);
        VSSetFont(c, 0, d->FontTesto);
        c->SetTextAlign(TA_LEFT | TA_TOP);
        // The height of "MM" gives h_, the text height that spaces the title and sets the smallest
        // swatch side.
        h_ = c->TextHeight("MM");
        // PosLegenda.x below 1e20 means a fixed anchor. Otherwise the outline's upper corner is
        // used and stored, so later legends reuse it.
        if (m.PosLegenda.x < 1e20) {
            ancora_ = m.PosLegenda;
        } else if (m.Contorno.NPoint() > 0) {
            ancora_ = m.Contorno.Pmax();
            m.PosLegenda = ancora_;
        } else {
            // Without a triangulation there is no corner to keep: the work area's, not stored.
            ancora_ = Est.Max;
        }
        const cPointR dim = m.Contorno.NPoint() > 0 ? m.Contorno.Dim() : Est.Max - Est.Min;
        // The swatch side is 1% of the plan height at scale s, but never below the text height,
        // truncated. Example: dim.y 500 and s 2 give 10; with h_ 14 the side is 14.
        lato_ = std::trunc(std::max(dim.y * 0.01 * s, static_cast<double>(h_)));
        // The first swatch sits 1.25 text heights plus one side below the scaled anchor, which
        // leaves room for the title drawn at the anchor.
        origine_ = ancora_ * s - cPointR(0.0, 1.25 * h_ + lato_);
    }
    Legenda(const Legenda&) = delete;
    Legenda& operator=(const Legenda&) = delete;

    void Titolo(const std::string& t) { d_->TextOutA(ancora_ * s_, t, 0); }

    // Swatch k places below the first; the label at its upper-right corner. The legend size
    // follows the swatch drawn last.
    void Casella(double k, TColor colore, const std::string& etichetta)
    {
        // Swatches are 2 sides wide and 1 side high. Whole steps of k stack them with no gap; a
        // skipped k leaves one empty row.
        const cPointR a = origine_ - cPointR(0.0, k * lato_);
        const cPointR b = a + cPointR(2.0 * lato_, lato_);
        SetPen(d_, clBlack, psSolid, 1, 0);
        SetBrush(d_, colore, bsSolid, 1);
        // The corners are already in drawing units, so the rectangle is drawn at scale 1 with no
        // offset.
        cPoligono(a, b).Disegna(d_, 1.0, cPointR(0.0, 0.0));
        // The size is measured from the swatch alone, so label text does not widen DimLegenda.
        Misura(k);
        if (!etichetta.empty())
            d_->TextOutA(cPointR(b.x + 0.5 * lato_, b.y), etichetta, 0);
    }

    // The legend size when the swatch k were the last one.
    void Misura(double k)
    {
        // Without a scale the size cannot be brought back to model units, so DimLegenda stays as
        // it was.
        if (s_ == 0.0)
            return;
        const cPointR a = origine_ - cPointR(0.0, k * lato_);
        // The size is in model units: from the anchor to the swatch's right edge, and down to its
        // bottom. Example: anchor (100,200), s 2, h_ 14, side 14, k 4 give a width of 14 and a
        // height of 43.75.
        m_.DimLegenda = cPointR((a.x + 2.0 * lato_) / s_ - ancora_.x, ancora_.y - a.y / s_);
    }

private:
    VS_Dxf* d_;
    double s_;
    cProfilo3D& m_;
    TestoSalvato testo_;
    OggettiSalvati oggetti_;
    int h_ = 0;
    cPointR ancora_;
    double lato_ = 0.0;
    cPointR origine_; // lower-left corner of the first swatch
};

// Indices 3 and 4 show the fractile of the standard with no decimals; an unknown index gives an
// empty text.
std::string Statistica(int statistica)
{
    switch (statistica) {
    case 0: return "Massimi";
    case 1: return "Medi";
    case 2: return "Scarto quadratico medio";
    case 3: return FormatC("MEL - Frattile al %.0f %%", Norma.Frattile);
    case 4: return FormatC("SEL - Frattile al %.0f %%", Norma.Frattile);
    default: return "";
    }
}

// Views 6 and 7 share a title. Any other view gives an empty text, and then no title is drawn.
std::string TitoloLegenda(int vista, const std::string& stat)
{
    switch (vista) {
    case 2: return FormatC("Energia cinetica [kJ] - %s", stat.c_str());
    case 3: return FormatC("Altezze %s - %s", UMToStr(LUNG1).c_str(), stat.c_str());
    case 4: return FormatC("Energia totale [kJ] - %s", stat.c_str());
    case 5: return FormatC("Velocità [m/s] - %s", stat.c_str());
    case 6:
    case 7: return FormatC("Numero massi che attraversano - %s", stat.c_str());
    default: return "";
    }
}

// Heights (view 3) use the length unit; the other views use the dimensionless unit, with whole
// numbers for view 7 and two decimals otherwise.
std::string ValoreLegenda(int vista, double v)
{
    if (vista == 3)
        return ToStrUM(v, LUNG1, 2);
    return ToStrUM(v, UDIM, vista == 7 ? 0 : 2);
}

} // namespace

// ---------------------------------------------------------------------------- plan drawing

void cProfilo3D::DisegnaPunto(VS_Dxf* d, double s, int i, int evidenzia) const
{
    // An index outside the list draws nothing, so callers may pass any index.
    if (d == nullptr || i < 0 || i >= Punti.count)
        return;
    OggettiSalvati salva(d);
    const TColor c = evidenzia ? clRed : kAzzurro;
    SetPen(d, c, psSolid, 0, 1);
    SetBrush(d, c, bsSolid, 1);
    // The radius is a quarter of 1% of the work area's width in model units. Example: a width of
    // 1000 gives r = 2.5.
    const double r = (Est.Max.x - Est.Min.x) * 0.005 * 0.5;
    const cPoint3D& p = Punti[i];
    d->Ellipse(cPoint3D(p.x - r, p.y + r, p.z), cPoint3D(p.x + r, p.y - r, p.z), cPoint3D(), s);
}

void cProfilo3D::DisegnaPunti(VS_Dxf* d, double s, const Lista<int>* sel, int) const
{
    // Each point searches the selection list, so the cost grows with points times selected items.
    // The last argument is ignored.
    for (int i = 0; i < Punti.count; ++i)
        DisegnaPunto(d, s, i, sel != nullptr && InLista(i, sel->items, sel->count) ? 1 : 0);
}

void cProfilo3D::DisegnaPuntiSel(VS_Dxf* d, double s, Lista<int> lista) const
{
    // Indices outside the list are skipped by DisegnaPunto.
    for (int i : lista)
        DisegnaPunto(d, s, i, 1);
}

void cProfilo3D::DisegnaFacce3D(VS_Dxf* d, double s, int filled) const
{
    if (d == nullptr || Facce.count == 0)
        return;
    OggettiSalvati salva(d);
    // Pen and brush are set once for all faces; salva puts the previous ones back on return.
    SetBrush(d, clGray, bsSolid, 1);
    SetPen(d, clSilver, psSolid, 0, 1);
    for (const cFaccia3D& f : Facce)
        f.Disegna(d, s, filled);
}

void cProfilo3D::DisegnaCurveLivello(VS_Dxf* d, double s, int inserite) const
{
    // A non-zero inserite picks the entered lines; zero picks the generated ones.
    for (const cCurvaLivello& c : inserite ? CurveLivello : CurveGenerate)
        c.Disegna(d, s, nullptr);
}

void cProfilo3D::DisegnaCurveLivelloEla(VS_Dxf* d, double s) const
{
    if (d == nullptr)
        return;
    OggettiSalvati salva(d);
    for (const cCurvaLivello& c : CurveLivello) {
        SetPen(d, c.Selezionata ? clRed : kColoreCurvaEla, psSolid, 1, 0);
        // Each elaborated polyline is drawn at its line's elevation.
        DisegnaLinea(d, c.CurvaEla, s, c.z);
    }
}

void cProfilo3D::DisegnaLineeVincolo(VS_Dxf* d, double s) const
{
    if (d == nullptr || LineeVincolo.count == 0)
        return;
    OggettiSalvati salva(d);
    for (const cPolilinea& l : LineeVincolo) {
        // Selected constraint lines are red, the others blue.
        SetPen(d, l.IsSelected() ? clRed : clBlue, psSolid, 0, 0);
        DisegnaLinea(d, l, s);
    }
}

void cProfilo3D::DisegnaBarriere(VS_Dxf* d, double s, int vertici) const
{
    for (const cBarriera3D& b : Barriere)
        b.Disegna(d, s, vertici);
}

// The colour table argument is ignored.
void cProfilo3D::DisegnaElementi(VS_Dxf* d, double s, const TColor*, int perMateriale) const
{
    for (const cElemento& e : Elementi)
        e.Disegna(d, s, perMateriale);
}

void cProfilo3D::Limiti(cPoint3D& lo, cPoint3D& hi) const
{
    if (Elementi.count == 0)
        return;
    // Starting from ±1e20 lets the first element's box set both corners.
    lo = cPoint3D(1e20, 1e20, 1e20);
    hi = cPoint3D(-1e20, -1e20, -1e20);
    for (const cElemento& e : Elementi) {
        lo.Rmin(e.BoxMin());
        hi.Rmax(e.BoxMax());
    }
}

// ---------------------------------------------------------------------------- numbering

void cProfilo3D::NumeraPianoQuotato(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr || Punti.count == 0)
        return;
    // Labels stand half the height of "M" above their point.
    const int c = static_cast<int>(d->canvas->TextHeight("M") * 0.5);
    for (int i = 0; i < Punti.count; ++i) {
        const cPoint3D& p = Punti[i];
        // The label starts 0.25 model units right of the point and shows the 1-based number.
        Testo(d, static_cast<int>((p.x + 0.25) * s), static_cast<int>(p.y * s + c), FormatC("%d", i + 1), 0);
    }
}

void cProfilo3D::NumeraCurveLivello(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr || CurveLivello.count == 0)
        return;
    const int c = static_cast<int>(d->canvas->TextHeight("M") * 0.5);
    const std::string unita = UMToStrNp(LUNG1);
    for (int i = 0; i < CurveLivello.count; ++i) {
        const cCurvaLivello& cl = CurveLivello[i];
        // Lines without points are skipped because EstremoSinistro reads the first and last
        // points.
        if (cl.Curva.NPoint() == 0)
            continue;
        // The label holds the 1-based number and the elevation without decimals, followed by the
        // unit.
        EtichettaA(d, EstremoSinistro(cl.Curva) * s, c,
                   FormatC("%d) %s %s", i + 1, ToStrUM(cl.z, LUNG1, 0).c_str(), unita.c_str()));
    }
}

void cProfilo3D::NumeraLineeVincolo(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr || LineeVincolo.count == 0)
        return;
    const int c = static_cast<int>(d->canvas->TextHeight("M") * 0.5);
    for (int i = 0; i < LineeVincolo.count; ++i)
        if (LineeVincolo[i].NPoint() > 0)
            EtichettaA(d, EstremoSinistro(LineeVincolo[i]) * s, c, FormatC("%d", i + 1));
}

void cProfilo3D::NumeraElementi(VS_Dxf* d, double s, const TFont* font) const
{
    for (const cElemento& e : Elementi)
        e.Numera(d, s, font);
}

void cProfilo3D::QuotaBarriere(VS_Dxf* d, double s) const
{
    for (const cBarriera3D& b : Barriere)
        b.Quota(d, s);
}

// ---------------------------------------------------------------------------- legends

void cProfilo3D::DisegnaLegenda(VS_Dxf* d, double s, int vista, double vmax, int statistica)
{
    if (d == nullptr || d->canvas == nullptr)
        return;
    // The legend may store the automatic anchor into PosLegenda.
    Legenda l(d, s, *this);
    const std::string titolo = TitoloLegenda(vista, Statistica(statistica));
    if (!titolo.empty())
        l.Titolo(titolo);
    const struct {
        TColor colore;
        double frazione; // of vmax; negative: no label
    } classi[5] = {{clRed, 1.0}, {clYellow, -1.0}, {clLime, 0.5}, {clAqua, -1.0}, {clBlue, 0.0}};
    for (int k = 0; k < 5; ++k) {
        const double f = classi[k].frazione;
        l.Casella(k, classi[k].colore, f < 0.0 ? std::string() : ValoreLegenda(vista, vmax * f));
    }
}

void cProfilo3D::DisegnaLegenda2(VS_Dxf* d, double s, int vista)
{
    if (d == nullptr || d->canvas == nullptr)
        return;
    Legenda l(d, s, *this);
    l.Titolo("Legenda");
    // This records a size even when no swatch follows, as for other views or no active positions.
    l.Misura(0);
    if (vista == 1) {
        // The index 2 leaves an empty row between the two kinds, and the size follows the second
        // swatch.
        l.Casella(0, clFuchsia, "Rimbalzo");
        l.Casella(2, clLime, "Rotolamento");
    } else if (vista == 7) {
        const std::string lung = UMToStrNp(LUNG1), forza = UMToStrNp(FORZA1);
        int k = 0;
        // Only active positions get a swatch; k counts only the drawn ones, so the swatches stay
        // contiguous.
        for (const cPosizione& p : gPosMassi.Pos) {
            if (!p.Attiva)
                continue;
            // The label shows the block's diameter and weight, each with its unit.
            l.Casella(k++, p.Colore,
                      FormatC("D=%s %s/ Peso=%s %s", ToStrUM(p.Masso.Diametro, LUNG1, 2).c_str(), lung.c_str(),
                              ToStrUM(p.Masso.Peso, FORZA1, 2).c_str(), forza.c_str()));
        }
    }
}
