#include "model/U_CorpoRigido.h"

#include "geometry/U_Numerici.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"

#include <cmath>
#include <cstring>

cCorpoRigido::cCorpoRigido(cPoint3D p, double w)
    : Posizione(p), Massa(w / GRAVITA), Diametro(0.5), Peso(w)
{
    A = std::sqrt(2.0) / 4.0;
    B = 0.25 * 0.25 / A;
    J = kPi / 4.0 * A * B * (A * A + B * B);
}

cCorpoRigido cCorpoRigido::Vuoto()
{
    cCorpoRigido c;
    c.Massa = 0.0;
    c.Diametro = 0.0;
    c.Peso = 0.0;
    return c;
}

bool cCorpoRigido::operator==(const cCorpoRigido& o) const
{
    auto r = [](double v) { return roundint(v, 100); };
    return r(Massa) == r(o.Massa) && r(A) == r(o.A) && r(B) == r(o.B) &&
           r(Diametro) == r(o.Diametro) && r(Peso) == r(o.Peso) && r(J) == r(o.J) &&
           Riservato == o.Riservato && (P0 && o.P0) && (Rotazione && o.Rotazione) &&
           (V0 && o.V0) && (VettoreRiservato && o.VettoreRiservato) && (A0 && o.A0);
}

bool cCorpoRigido::Leggi(BinReader& r)
{
    cCorpoRigido c = *this;
    uint32_t basso = 0;
    using vsrec::LeggiPunto;
    if (!r.I32(c.Riservato) || !r.Raw(c.Allineamento, sizeof c.Allineamento) || !r.F64(c.Diametro) || !r.F64(c.Peso) ||
        !r.F64(c.J) || !LeggiPunto(r, c.P0) || !LeggiPunto(r, c.Rotazione) ||
        !LeggiPunto(r, c.V0) || !LeggiPunto(r, c.VettoreRiservato) || !r.F64(c.A0.x) ||
        !r.F64(c.A0.y) || !r.U32(basso))
        return false;
    // Only the low-order half of A0.z is stored; the high-order half stays as it was.
    uint64_t bits;
    std::memcpy(&bits, &c.A0.z, sizeof bits);
    bits = (bits & 0xFFFFFFFF00000000ull) | basso;
    std::memcpy(&c.A0.z, &bits, sizeof bits);
    *this = c;
    return true;
}

void cCorpoRigido::Scrivi(BinWriter& w) const
{
    w.I32(Riservato);
    w.Raw(Allineamento, sizeof Allineamento);
    w.F64(Diametro);
    w.F64(Peso);
    w.F64(J);
    vsrec::ScriviPunto(w, P0);
    vsrec::ScriviPunto(w, Rotazione);
    vsrec::ScriviPunto(w, V0);
    vsrec::ScriviPunto(w, VettoreRiservato);
    w.F64(A0.x);
    w.F64(A0.y);
    uint64_t bits;
    std::memcpy(&bits, &A0.z, sizeof bits);
    w.U32(static_cast<uint32_t>(bits & 0xFFFFFFFFull));
}
