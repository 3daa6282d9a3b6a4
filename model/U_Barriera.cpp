/*
 * Places, rates and stores a 2D barrier. Its foot comes from the project's profile and its design
 * resistance from the norm's partial factors. Its record is read in the layout of the file's
 * version and always written in the newest layout.
 */
#include "model/U_Barriera.h"

#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo.h"
#include "platform/U_BinIO.h"

#include <cstring>

cPointR cBarriera::GetPos() const
{
    double y = 0.0;
    Profilo.Ordinata(cPointR(X, 0.0), y, nullptr, 0);
    return cPointR(X, y);
}

double cBarriera::GetResistenza(int livello) const
{
    // Rmel 1000 with gE[0] 1.2 gives about 833.
    return livello ? Rmel / Norma.gE[0] : Rsel / Norma.gE[1];
}

bool cBarriera::StessiValori(const cBarriera& o) const
{
    // Compares bytes, not values: 0.0 and -0.0 differ, while a NaN equals its own copy.
    auto d = [](const double& a, const double& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return d(X, o.X) && d(Inclinazione, o.Inclinazione) && d(Altezza, o.Altezza) &&
           d(QuotaBase, o.QuotaBase) && d(Rmel, o.Rmel) && d(Rsel, o.Rsel) && d(Kr, o.Kr) &&
           d(Riserva[0], o.Riserva[0]) && d(Riserva[1], o.Riserva[1]) &&
           RiservaInt[0] == o.RiservaInt[0] && RiservaInt[1] == o.RiservaInt[1] &&
           Tratto == o.Tratto && Colore == o.Colore;
}

int BarrieraBytes(int32_t versione)
{
    // Nine doubles and four ints make 88 bytes; without Rsel and the colour the record is 76;
    // without the spare int as well it is 72.
    if (versione >= 20211206) return 88;
    if (versione > 20141022) return 76;
    return 72;
}

bool cBarriera::Leggi(BinReader& r)
{
    const int32_t v = IdFile.versione;
    // Fields are read into a copy, so a short read leaves the barrier as it was.
    cBarriera b = *this;
    if (!r.F64(b.X) || !r.F64(b.Inclinazione) || !r.F64(b.Altezza) || !r.F64(b.QuotaBase) ||
        !r.F64(b.Rmel))
        return false;
    b.Rsel = 0.0;
    if (v >= 20211206 && !r.F64(b.Rsel)) return false;
    if (!r.F64(b.Kr) || !r.F64(b.Riserva[0]) || !r.F64(b.Riserva[1]) || !r.I32(b.RiservaInt[0]) ||
        !r.I32(b.RiservaInt[1]))
        return false;
    b.Tratto = 0;
    if (v > 20141022 && !r.I32(b.Tratto)) return false;
    b.Colore = 0xFF0000;
    if (v >= 20211206 && !r.I32(b.Colore)) return false;
    *this = b;
    return true;
}

void cBarriera::Scrivi(BinWriter& w) const
{
    w.F64(X);
    w.F64(Inclinazione);
    w.F64(Altezza);
    w.F64(QuotaBase);
    w.F64(Rmel);
    w.F64(Rsel);
    w.F64(Kr);
    w.F64(Riserva[0]);
    w.F64(Riserva[1]);
    w.I32(RiservaInt[0]);
    w.I32(RiservaInt[1]);
    w.I32(Tratto);
    w.I32(Colore);
}
