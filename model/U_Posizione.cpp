#include "model/U_Posizione.h"

#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Opzioni.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Messaggi.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr double kGradi = 0.017453292519943295;
} // namespace

cPosizione cPosizione::Vuota()
{
    cPosizione p;
    p.Masso = cCorpoRigido::Vuoto();
    p.Attiva = 0;
    p.Colore = 0;
    return p;
}

void cPosizione::Reset()
{
    Punto = Velocita = Riserva1 = Riserva2 = Passi = PassiV = cPoint3D();
    for (int k = 0; k < 3; ++k) NPassi[k] = NPassiV[k] = 0;
    Tipo = 0;
    NDistacchi = 0;
    H = 0.0;
    RangeVelocita = RangeAzimut = RangeElevazione = cPointR();
    Attiva = 1;
}

cPoint3D cPosizione::VelocitaDa(double v, double a, double b)
{
    const double ca = std::cos(a * kGradi), sa = std::sin(a * kGradi);
    const double cb = std::cos(b * kGradi), sb = std::sin(b * kGradi);
    return cPoint3D(v * ca * cb, v * sa * cb, v * sb);
}

cPoint3D cPosizione::PosizioneIniziale() const
{
    if (IsArea()) return cPoint3D(Area.Pmin(), 0.0);
    return Punto;
}

cPoint3D cPosizione::PosizioneFinale() const
{
    if (IsArea()) return cPoint3D(Area.Pmax(), 0.0);
    return Punto + cPoint3D(NPassi[0] * Passi.x, NPassi[1] * Passi.y, NPassi[2] * Passi.z);
}

cPoint3D cPosizione::VelocitaIniziale() const
{
    if (IsArea()) return VelocitaDa(RangeVelocita.x, RangeAzimut.x, RangeElevazione.x);
    return Velocita;
}

cPoint3D cPosizione::VelocitaFinale() const
{
    if (IsArea()) return VelocitaDa(RangeVelocita.y, RangeAzimut.y, RangeElevazione.y);
    return Velocita + cPoint3D(NPassiV[0] * PassiV.x, NPassiV[1] * PassiV.y, NPassiV[2] * PassiV.z);
}

cPoligono cPosizione::Poligono(int t) const
{
    if (IsArea()) return Area;
    const double r = Masso.Diametro * 0.5;
    const cPointR a = Pianta(PosizioneIniziale(), t) - cPointR(r, r);
    const cPointR b = Pianta(PosizioneFinale(), t) + cPointR(r, r);
    return cPoligono(a, b);
}

cPointR cPosizione::Baricentro(int t) const
{
    cPointR g;
    Poligono(t).Area(&g);
    return g;
}

int cPosizione::GetPunto(int t, cPointR p, double tol) const
{
    const cPoligono pol = Poligono(t);
    double d = 0.0;
    const int i = pol.GetPunto(p, &d);
    if (i < 0 || d > tol) return -1;
    return i;
}

void cPosizione::ChangePosition(int t, cPointR d)
{
    if (IsArea()) {
        Area += d;
    } else if (t) {
        Punto += cPoint3D(d.x, d.y, 0.0);
    } else {
        Punto += cPoint3D(d.x, 0.0, d.y);
    }
}

int cPosizione::NTraiettorie(int t, int perAnalisi) const
{
    if (!Attiva) return 0;
    if (IsArea()) {
        if (perAnalisi &&
            (OpzAna.TipoAnalisi == 0 || (OpzAna.TipoAnalisi == 1 && OpzAna.VarPosizione == 0)))
            return 0;
        return NDistacchi;
    }
    int64_t n = int64_t(NPassi[0]) + 1;
    n *= int64_t(NPassi[2]) + 1;
    n *= int64_t(NPassiV[0]) + 1;
    n *= int64_t(NPassiV[2]) + 1;
    if (t) {
        n *= int64_t(NPassi[1]) + 1;
        n *= int64_t(NPassiV[1]) + 1;
    }
    if (n > INT32_MAX) return INT32_MAX;
    if (n < 0) return 0;
    return static_cast<int>(n);
}

bool cPosizione::operator==(const cPosizione& o) const
{
    if (Tipo != o.Tipo || !(Masso == o.Masso)) return false;
    if (IsArea()) {
        if (!(Area ^ o.Area)) return false;
        if (!(RangeVelocita && o.RangeVelocita) || !(RangeAzimut && o.RangeAzimut) ||
            !(RangeElevazione && o.RangeElevazione))
            return false;
        if (NDistacchi != o.NDistacchi || roundint(H, 100) != roundint(o.H, 100)) return false;
    } else {
        if (!(Punto && o.Punto) || !(Velocita && o.Velocita) || !(Riserva1 && o.Riserva1) ||
            !(Riserva2 && o.Riserva2) || !(Passi && o.Passi) || !(PassiV && o.PassiV))
            return false;
        for (int k = 0; k < 3; ++k)
            if (NPassi[k] != o.NPassi[k] || NPassiV[k] != o.NPassiV[k]) return false;
    }
    return Attiva == o.Attiva;
}

int cPosizione::Check(const cPoligono& contorno) const
{
    auto fuori = [&](cPointR p) { return !contorno.Contiene(p, 0); };
    bool esterno = false;
    if (IsArea()) {
        for (int k = 0; k < Area.NPoint() && !esterno; ++k) esterno = fuori(Area[k]);
    } else {
        for (int i = 0; i <= NPassi[0] && !esterno; ++i)
            for (int j = 0; j <= NPassi[1] && !esterno; ++j)
                esterno = fuori(cPointR(Punto.x + i * Passi.x, Punto.y + j * Passi.y));
    }
    if (esterno) {
        VSMessageBox("Posizione masso esterna all'area di indagine.\nImpossibile avviare l'analisi",
                     VS_MB_OK | VS_MB_ICONERROR);
        return 0;
    }
    return 1;
}

bool cPosizione::Leggi(BinReader& r, int full)
{
    cPosizione p = *this;
    using vsrec::LeggiPunto;
    if (!LeggiPunto(r, p.Punto) || !LeggiPunto(r, p.Velocita) || !LeggiPunto(r, p.Riserva1) ||
        !LeggiPunto(r, p.Riserva2) || !LeggiPunto(r, p.Passi) || !LeggiPunto(r, p.PassiV))
        return false;
    for (int32_t& n : p.NPassi)
        if (!r.I32(n)) return false;
    for (int32_t& n : p.NPassiV)
        if (!r.I32(n)) return false;
    if (full) {
        if (!r.I32(p.Tipo) || !r.I32(p.NDistacchi) || !LeggiPunto(r, p.RangeVelocita) ||
            !LeggiPunto(r, p.RangeAzimut) || !LeggiPunto(r, p.RangeElevazione) || !r.F64(p.H))
            return false;
        if (!p.Area.ReadFromFile(r) || !p.Masso.Leggi(r) || !r.I32(p.Attiva)) return false;
        if (IdFile.versione >= 20150213 && !r.I32(p.Colore)) return false;
    }
    *this = std::move(p);
    return true;
}

void cPosizione::Scrivi(BinWriter& w) const
{
    vsrec::ScriviPunto(w, Punto);
    vsrec::ScriviPunto(w, Velocita);
    vsrec::ScriviPunto(w, Riserva1);
    vsrec::ScriviPunto(w, Riserva2);
    vsrec::ScriviPunto(w, Passi);
    vsrec::ScriviPunto(w, PassiV);
    for (int32_t n : NPassi) w.I32(n);
    for (int32_t n : NPassiV) w.I32(n);
    w.I32(Tipo);
    w.I32(NDistacchi);
    vsrec::ScriviPunto(w, RangeVelocita);
    vsrec::ScriviPunto(w, RangeAzimut);
    vsrec::ScriviPunto(w, RangeElevazione);
    w.F64(H);
    if (!Area.SaveToFile(w)) return;
    Masso.Scrivi(w);
    w.I32(Attiva);
    w.I32(Colore);
}
