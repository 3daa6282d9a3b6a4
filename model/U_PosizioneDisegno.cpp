// Drawing of the release positions and of the rigid block.
#include "drawing/U_Disegno.h"
#include "model/U_DisegnoModello.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_GeoPunti.h"
#include "model/U_CorpoRigido.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <cmath>

void cCorpoRigido::Disegna(VS_Dxf& d, double s) const
{
    // A block without semi-axes has no ellipse to draw.
    if (!(A > 0.0) || !(B > 0.0)) return;
    const cPointR o(P0.x, P0.z);
    const double fi = Rotazione.y;
    const cPointR asse = o + cPointR(std::cos(fi), std::sin(fi)) * A;
    cPoligono pol;
    for (int k = 0; k < 32; ++k) {
        const double t = k * 0.19634954084936207;
        pol.Add(LocaleToGlobale(o, asse, cPointR(A * std::cos(t), B * std::sin(t))), 1);
    }
    pol.Disegna(&d, s, cPointR(0.0, 0.0));
}

void cPosizione::Disegna(VS_Dxf* d, double s, int t, int evidenziata) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    const TColor riempimento = evidenziata ? clRed : (Attiva ? Colore : clSilver);
    SetPen(d, clGray, psSolid, 0, 1);
    if (IsArea()) {
        SetBrush(d, riempimento, bsSolid, 1);
        Area.Disegna(d, s, cPointR(0.0, 0.0));
    } else {
        SetBrush(d, riempimento, bsClear, 1);
        Poligono(t).Disegna(d, s, cPointR(0.0, 0.0));
        SetBrush(d, riempimento, bsSolid, 0);
        const double r = Masso.Diametro * 0.5;
        const cPointR base = Pianta(Punto, t);
        const int nj = t ? NPassi[1] : NPassi[2];
        const double dj = t ? Passi.y : Passi.z;
        for (int i = 0; i <= NPassi[0]; ++i)
            for (int j = 0; j <= nj; ++j) d->Cerchio(base + cPointR(i * Passi.x, j * dj), r, s);
    }
}

void cPosizione::DisegnaContorno(VS_Dxf* d, double s, int t) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    SetPen(d, clGray, psSolid, 0, 1);
    SetBrush(d, clWhite, bsClear, 1);
    if (IsArea())
        Area.Disegna(d, s, cPointR(0.0, 0.0));
    else
        cPoligono(Pianta(Punto, t), Pianta(PosizioneFinale(), t)).Disegna(d, s, cPointR(0.0, 0.0));
}

void cPosizione::DisegnaMasso(VS_Dxf* d, double s, cPointR p) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    const double r = Masso.Diametro * 0.5;
    SetBrush(d, Colore, bsSolid, 1);
    SetPen(d, clMaroon, psSolid, 0, 1);
    d->Ellipse(cPointR(p.x - r, p.y), cPointR(p.x + r, p.y + 2.0 * r), s);
}

void cPosizione::Quota(VS_Dxf* d, double s, int t) const
{
    if (d == nullptr || d->canvas == nullptr) return;
    const int h = d->canvas->TextHeight("M");
    const double r = Masso.Diametro * 0.5;
    cPointR a;
    if (IsArea())
        a = Area.Pmax();
    else if (t)
        a = cPointR(Punto.x + NPassi[0] * Passi.x + r, Punto.y + NPassi[1] * Passi.y + r);
    else
        a = cPointR(Punto.x + NPassi[0] * Passi.x + r, Punto.z + NPassi[2] * Passi.z + r);
    a *= s;
    const int x = static_cast<int>(a.x + h);
    auto riga = [&](int m, const std::string& testo) { Testo(d, x, static_cast<int>(a.y - m * h), testo, 0); };
    auto lung = [](double v) { return ToStrUM(v, LUNG1, 2); };
    const std::string ul = UMToStrNp(LUNG1);

    riga(0, FormatC("Posizione n° %lld", static_cast<long long>(gPosMassi.Indice(this) + 1)));
    riga(1, FormatC("D=%s %s - M=%s %s", lung(Masso.Diametro).c_str(), ul.c_str(),
                    ToStrUM(Masso.Peso, FORZA1, 2).c_str(), UMToStrNp(FORZA1).c_str()));
    const cPoint3D pi = PosizioneIniziale(), pf = PosizioneFinale();
    const cPoint3D vi = VelocitaIniziale(), vf = VelocitaFinale();
    if (IsArea())
        riga(2, FormatC("Nm=%d - H=%s %s", NDistacchi, lung(H).c_str(), ul.c_str()));
    else if (t)
        riga(2, FormatC("Pi=(%s; %s; %s) %s - Pf=(%s; %s; %s) %s", lung(pi.x).c_str(), lung(pi.y).c_str(),
                        lung(pi.z).c_str(), ul.c_str(), lung(pf.x).c_str(), lung(pf.y).c_str(),
                        lung(pf.z).c_str(), ul.c_str()));
    else
        riga(2, FormatC("Pi=(%s; %s) %s - Pf=(%s; %s) %s", lung(pi.x).c_str(), lung(pi.z).c_str(), ul.c_str(),
                        lung(pf.x).c_str(), lung(pf.z).c_str(), ul.c_str()));
    if (t)
        riga(3, FormatC("Vi=(%.2f; %.2f; %.2f) m/s - Vf=(%.2f; %.2f; %.2f) m/s", vi.x, vi.y, vi.z, vf.x, vf.y,
                        vf.z));
    else
        riga(3, FormatC("Vi=(%.2f; %.2f) m/s - Vf=(%.2f; %.2f) m/s", vi.x, vi.z, vf.x, vf.z));
}

void cGestionePosizione::Disegna(VS_Dxf* d, double s, int t, Lista<int>* sel) const
{
    for (int i = 0; i < Count(); ++i) {
        bool evidenziata = false;
        if (sel != nullptr) {
            const int n = sel->count;
            for (int j = 0; j < (n + 1) / 2 && !evidenziata; ++j)
                evidenziata = (*sel)[j] == i || (*sel)[n - 1 - j] == i;
        }
        Pos[static_cast<size_t>(i)].Disegna(d, s, t, evidenziata ? 1 : 0);
    }
}

void cGestionePosizione::DisegnaContorno(VS_Dxf* d, double s, int t) const
{
    for (const cPosizione& p : Pos) p.DisegnaContorno(d, s, t);
}

void cGestionePosizione::Quota(VS_Dxf* d, double s, int t) const
{
    for (const cPosizione& p : Pos)
        if (p.Attiva) p.Quota(d, s, t);
}
