// Drawing and dimensioning of the 2D profile.
#include "model/U_Profilo.h"

#include "drawing/U_Disegno.h"
#include "model/U_DisegnoModello.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_Quote.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_Vettori.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TColor ColoreMateriale(int i)
{
    const cMateriale* m = GetMateriale(i);
    return m ? m->Colore : clSilver;
}

// The colour of segment i's material; silver for a segment without one.
TColor ColoreTratto(const cProfilo& p, int i)
{
    return ColoreMateriale(i < static_cast<int>(p.Materiali.size()) ? p.Materiali[static_cast<size_t>(i)] : -1);
}

} // namespace

void SetColor(VS_Dxf* d, int materiale)
{
    const TColor c = ColoreMateriale(materiale);
    SetPen(d, c, psSolid, 0, 1);
    SetBrush(d, c, bsSolid, 1);
}

cPolilinea cProfilo::LineaBande() const
{
    const double lato = rmax(std::fabs(Max.x - Min.x), std::fabs(Max.y - Min.y));
    return Punti || (-0.25 / 100.0 * lato);
}

void cProfilo::DisegnaBanda(VS_Dxf* d, double s, const cPolilinea& offset, int i) const
{
    if (i < 0 || i + 1 >= NPoint() || i + 1 >= offset.NPoint()) return;
    const cPoint3D q[4] = {cPoint3D(Punti[i], 0.3), cPoint3D(Punti[i + 1], 0.3),
                           cPoint3D(offset[i + 1], 0.3), cPoint3D(offset[i], 0.3)};
    d->Polygon(q, 4, 0, s);
}

void cProfilo::Disegna(VS_Dxf* d, double s, int selezionato, int fill) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    if (fill) Filla(d, s, fill);
    {
        OggettiSalvati linea(d);
        SetPen(d, selezionato ? clRed : clBlack, psSolid, 1, 1);
        cPolilinea copia = Punti;
        copia.Disegna(d, s, 0.3, nullptr, nullptr);
    }
    DisegnaTratti(d, s);
}

void cProfilo::Filla(VS_Dxf* d, double s, int flag) const
{
    if (d == nullptr || !flag || NPoint() == 0) return;
    OggettiSalvati salva(d);
    std::vector<cPoint3D> q;
    q.reserve(static_cast<size_t>(NPoint()) + 2);
    for (int i = 0; i < NPoint(); ++i) q.emplace_back(Punti[i], 0.3);
    q.emplace_back(Est.Max.x, Est.Min.y, 0.3);
    q.emplace_back(Est.Min.x, Est.Min.y, 0.3);
    SetBrush(d, OpzGOutput.ColoreSezione, bsSolid, 1);
    d->Polygon(q.data(), static_cast<int>(q.size()), 0, s);
}

void cProfilo::DisegnaTratti(VS_Dxf* d, double s) const
{
    if (d == nullptr || !OpzGOutput.ColoraMateriali || NPoint() < 2) return;
    OggettiSalvati salva(d);
    SetPen(d, clBlack, psSolid, 1, 1);
    SetBrush(d, clBlack, bsSolid, 1);
    const cPolilinea offset = LineaBande();
    for (int i = 0; i + 1 < NPoint(); ++i) {
        const TColor c = ColoreTratto(*this, i);
        SetPen(d, c, psSolid, 0, 0);
        SetBrush(d, c, bsSolid, 0);
        DisegnaBanda(d, s, offset, i);
    }
}

void cProfilo::DisegnaTratto(VS_Dxf* d, double s, int tratto, int selezionato) const
{
    if (d == nullptr || NPoint() == 0 || tratto < 0 || tratto + 1 >= NPoint()) return;
    OggettiSalvati salva(d);
    if (OpzGOutput.ColoraMateriali) {
        const TColor c = selezionato ? clRed : ColoreTratto(*this, tratto);
        SetPen(d, c, psSolid, 0, 1);
        SetBrush(d, c, bsSolid, 1);
        DisegnaBanda(d, s, LineaBande(), tratto);
    } else {
        SetPen(d, selezionato ? clRed : clBlack, psSolid, 0, 1);
        d->Line(Punti[tratto], Punti[tratto + 1], s);
    }
}

void cProfilo::DisegnaPunto(VS_Dxf* d, double s, int i, int selezionato) const
{
    if (d == nullptr || NPoint() == 0 || i < 0 || i >= NPoint()) return;
    OggettiSalvati salva(d);
    const double r = 0.01 * (Est.Max.x - Est.Min.x) * 0.5;
    const TColor c = selezionato == 1 ? clRed : clBlack;
    SetBrush(d, c, bsSolid, 1);
    SetPen(d, c, psSolid, 0, 1);
    const cPointR p = Punti[i];
    d->Ellipse(cPoint3D(p.x - r, p.y + r, 0.4), cPoint3D(p.x + r, p.y - r, 0.4), cPoint3D(), s);
}

void cProfilo::DisegnaBarriere(VS_Dxf* d, double s, Lista<int>* sel) const
{
    for (int b = 0; b < NBarriere(); ++b) {
        const bool evidenziata = sel != nullptr && InLista(b, sel->items, sel->count);
        Barriere[static_cast<size_t>(b)].Disegna(d, s, evidenziata ? 1 : 0);
    }
}

void cProfilo::QuotaBarriere(VS_Dxf* d, double s) const
{
    for (const cBarriera& b : Barriere) b.DisegnaCaratteristiche(d, s);
}

void cProfilo::Quota(VS_Dxf* d, double s, TFont* font) const
{
    if (d == nullptr || d->canvas == nullptr || !OpzGOutput.QuotaProfilo || NPoint() == 0) return;
    OggettiSalvati salva(d);
    TCanvas* c = d->canvas;
    TestoSalvato testo(c);
    QuotaAscisse(d, Punti.ToLPointR(), font, 1, Est.Min, Est.Max, s);

    SetPen(d, clBlack, psSolid, 0, 1);
    c->SetBkMode(TRANSPARENT);
    VSSetFont(c, 0, font);
    c->SetTextAlign(TA_CENTER | TA_BOTTOM);

    const TSize mm = c->TextExtent("MM");
    const double E = rmax(Est.Max.x - Est.Min.x, Est.Max.y - Est.Min.y) / 100.0;
    const double passo = (Est.Max.y - Est.Min.y) / 25.0;
    const int fine = roundint(Est.Max.y, 100);
    for (int k = 0;; ++k) {
        const double y = Est.Min.y + k * passo;
        if (k % 5 == 0) {
            d->Line(cPoint3D(Est.Max.x, y, 0.1), cPoint3D(Est.Max.x + E, y, 0.1), s);
            d->TextOutA(static_cast<int>(Est.Max.x * s + 100.0 * E + mm.cx),
                        static_cast<int>(y * s - mm.cy / 2.0), ToStrUM(y, LUNG1, 2));
        } else {
            d->Line(cPoint3D(Est.Max.x, y, 0.1), cPoint3D(Est.Max.x + E / 2.0, y, 0.1), s);
        }
        // A flat or inverted work area draws its first tick only.
        if (!(passo > 0.0) || roundint(y, 100) >= fine) break;
    }
}

void cProfilo::QuotaMateriali(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr) return;
    OggettiSalvati salva(d);
    std::vector<int> usati;
    for (int i = 0; i + 1 < NPoint() && i < static_cast<int>(Materiali.size()); ++i) {
        const int m = Materiali[static_cast<size_t>(i)];
        if (std::find(usati.begin(), usati.end(), m) == usati.end()) usati.push_back(m);
    }
    if (usati.empty()) return;

    TCanvas* c = d->canvas;
    TestoSalvato testo(c);
    c->SetBkMode(TRANSPARENT);
    if (d->FontTesto != nullptr) VSSetFont(c, 0, d->FontTesto);
    c->SetTextAlign(TA_LEFT | TA_TOP);

    struct Voce {
        std::string nome, kt, kn, phi, phiVisto;
        TColor colore;
    };
    std::vector<Voce> voci;
    const cMateriale vuoto;
    for (int m : usati) {
        const cMateriale* p = GetMateriale(m);
        const cMateriale& mat = p ? *p : vuoto;
        voci.push_back({mat.Nome, FormatC("Kt=%.2f - %.2f", mat.Kt.x, mat.Kt.y),
                        FormatC("Kn=%.2f - %.2f", mat.Kn.x, mat.Kn.y),
                        FormatC("__S f__S=%.2f° - %.2f°", mat.Phi.x, mat.Phi.y),
                        FormatC("f=%.2f° - %.2f°", mat.Phi.x, mat.Phi.y), p ? mat.Colore : clSilver});
    }
    const int h = c->TextHeight("M");
    int W = 0;
    for (const Voce& v : voci)
        W = std::max({W, c->TextWidth(v.nome), c->TextWidth(v.kt), c->TextWidth(v.kn), c->TextWidth(v.phiVisto)});

    const cPointR alto = Est.Max * s;
    for (size_t k = 0; k < voci.size(); ++k) {
        const cPointR A(alto.x, alto.y - 5.0 * h * static_cast<double>(k));
        const int x = static_cast<int>(A.x - W - h);
        Testo(d, x, static_cast<int>(A.y - h), voci[k].nome, 0);
        Testo(d, x, static_cast<int>(A.y - 2 * h), voci[k].kt, 0);
        Testo(d, x, static_cast<int>(A.y - 3 * h), voci[k].kn, 0);
        Testo(d, x, static_cast<int>(A.y - 4 * h), voci[k].phi, 0);
    }

    SetPen(d, clBlack, psSolid, 0, 1);
    SetBrush(d, clBlack, bsSolid, 1);
    for (size_t k = 0; k < voci.size(); ++k) {
        const cPointR A(alto.x, alto.y - 5.0 * h * static_cast<double>(k));
        const cPointR c1(A.x - W - 2.0 * h, A.y - h);
        const cPointR c2 = c1 - cPointR(0.5 * W, 0.25 * W);
        SetPen(d, clBlack, psSolid, 0, 0);
        SetBrush(d, voci[k].colore, bsSolid, 0);
        d->Rectangle(c1, c2, 1.0);
    }
}
