#include "model/U_Opzioni.h"

#include "model/U_IdFile.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"

// ---------------------------------------------------------------- analysis options

int cOpzAnalisi::operator==(const cOpzAnalisi& o) const
{
    return TipoAnalisi == o.TipoAnalisi && VarPosizione == o.VarPosizione && VarKt == o.VarKt &&
           VarPhi == o.VarPhi && Riserva5 == o.Riserva5 && Riserva6 == o.Riserva6 &&
           RotolamentoVoloBreve == o.RotolamentoVoloBreve && VarKn == o.VarKn &&
           VarVelocita == o.VarVelocita;
}

bool cOpzAnalisi::Leggi(BinReader& r)
{
    cOpzAnalisi a = *this;
    if (IdFile.versione > 20141022) {
        if (!r.I32(a.TipoAnalisi) || !r.I32(a.VarPosizione) || !r.I32(a.VarKt) ||
            !r.I32(a.VarPhi) || !r.I32(a.Riserva5) || !r.F64(a.Riserva6) ||
            !r.I32(a.RotolamentoVoloBreve) || !r.I32(a.VarKn) || !r.I32(a.VarVelocita) ||
            !r.F64(a.Riserva10))
            return false;
        a.NClassi = 20;
        a.VerificaSEL = 0;
        if (IdFile.versione >= 20211206) {
            if (!r.I32(a.NClassi) || !r.F64(a.Riserva12) || !r.I32(a.VerificaSEL)) return false;
        }
    } else {
        unsigned char b[48];
        if (!r.Raw(b, sizeof b)) return false;
        a.TipoAnalisi = vsrec::I32At(b, 0);
        a.VarPosizione = vsrec::I32At(b, 4);
        a.VarKt = vsrec::I32At(b, 8);
        a.VarPhi = vsrec::I32At(b, 12);
        a.Riserva5 = vsrec::I32At(b, 16);
        a.Riserva6 = vsrec::F64At(b, 24);
        a.RotolamentoVoloBreve = vsrec::I32At(b, 32);
        a.VarKn = vsrec::I32At(b, 36);
        a.VarVelocita = vsrec::I32At(b, 40);
        a.Riserva10 = 1.5;
        a.VerificaSEL = 0;
    }
    *this = a;
    return true;
}

void cOpzAnalisi::Scrivi(BinWriter& w) const
{
    w.I32(TipoAnalisi);
    w.I32(VarPosizione);
    w.I32(VarKt);
    w.I32(VarPhi);
    w.I32(Riserva5);
    w.F64(Riserva6);
    w.I32(RotolamentoVoloBreve);
    w.I32(VarKn);
    w.I32(VarVelocita);
    w.F64(Riserva10);
    w.I32(NClassi);
    w.F64(Riserva12);
    w.I32(VerificaSEL);
}

// ---------------------------------------------------------------- sampling-section options

int cOpzCampionatura::operator==(const cOpzCampionatura& o) const
{
    return Automatiche == o.Automatiche && Forma == o.Forma && Raggio == o.Raggio &&
           Suddivisione == o.Suddivisione && Distanza == o.Distanza;
}

bool cOpzCampionatura::Leggi(BinReader& r)
{
    cOpzCampionatura c = *this;
    if (IdFile.versione > 20141022) {
        if (!r.I32(c.Automatiche) || !r.I32(c.Forma) || !r.F64(c.Raggio) ||
            !r.F64(c.Suddivisione) || !r.F64(c.Distanza))
            return false;
    } else {
        unsigned char b[48];
        if (!r.Raw(b, sizeof b)) return false;
        c.Automatiche = vsrec::I32At(b, 0);
        c.Forma = vsrec::I32At(b, 8);
        c.Raggio = 5.0;
        c.Suddivisione = 2.0;
        c.Distanza = 2.0;
    }
    *this = c;
    return true;
}

void cOpzCampionatura::Scrivi(BinWriter& w) const
{
    w.I32(Automatiche);
    w.I32(Forma);
    w.F64(Raggio);
    w.F64(Suddivisione);
    w.F64(Distanza);
}

// ---------------------------------------------------------------- model options

bool cOpzModello::Leggi(BinReader& r)
{
    cOpzModello m;
    if (!r.I32(m.Discretizza) || !r.F64(m.Passo) || !r.I32(m.Spline)) return false;
    *this = m;
    return true;
}

void cOpzModello::Scrivi(BinWriter& w) const
{
    w.I32(Discretizza);
    w.F64(Passo);
    w.I32(Spline);
}

// ---------------------------------------------------------------- input-graphics options

bool cOpzGraficheInput::Leggi(BinReader& r, TPoint& conteggi)
{
    cOpzGraficheInput g = *this;
    TPoint c(0, 0);
    if (IdFile.versione >= 20141023) {
        if (!r.I32(g.Snap) || !r.I32(g.Riserva2) || !r.I32(g.TipoGriglia) || !r.I32(g.Griglia) ||
            !r.F64(g.PassoX) || !r.F64(g.PassoY) || !r.I32(g.ColoreGriglia) ||
            !r.I32(g.ColoreRiserva) || !r.I32(g.Numera) || !r.I32(g.Filla) ||
            !r.F64(g.Tolleranza) || !r.I32(g.Didascalie))
            return false;
    } else {
        unsigned char b[112];
        if (!r.Raw(b, sizeof b)) return false;
        g.Snap = vsrec::I32At(b, 32);
        g.Griglia = vsrec::I32At(b, 36);
        g.ColoreGriglia = vsrec::I32At(b, 44);
        g.Numera = vsrec::I32At(b, 48);
        g.Filla = vsrec::I32At(b, 52);
        g.TipoGriglia = vsrec::I32At(b, 56);
        g.PassoX = vsrec::F64At(b, 16);
        g.PassoY = vsrec::F64At(b, 24);
        g.Didascalie = vsrec::I32At(b, 4);
        g.ColoreRiserva = 32000;
        c.y = vsrec::I32At(b, 0);
        c.x = vsrec::I32At(b, 8);
    }
    *this = g;
    conteggi = c;
    return true;
}

void cOpzGraficheInput::Scrivi(BinWriter& w) const
{
    w.I32(Snap);
    w.I32(Riserva2);
    w.I32(TipoGriglia);
    w.I32(Griglia);
    w.F64(PassoX);
    w.F64(PassoY);
    w.I32(ColoreGriglia);
    w.I32(ColoreGriglia);
    w.I32(Numera);
    w.I32(Filla);
    w.F64(Tolleranza);
    w.I32(Didascalie);
}

// ---------------------------------------------------------------- result-graphics options

bool cOpzGraficheOutput::Leggi(BinReader& r)
{
    if (IdFile.versione < 20141023) return true;  // the record is absent
    cOpzGraficheOutput g = *this;
    if (!r.F64(g.Intervallo) || !r.F64(g.Velocita)) return false;
    if (IdFile.versione >= 20150216) {
        int32_t* campi[16] = {&g.Stile,          &g.FillaSezione,   &g.ColoraMateriali,
                              &g.QuotaProfilo,   &g.QuotaDiagrammi, &g.ModoPoligono,
                              &g.ZoomOttimale,   &g.Riserva10,      &g.ColoreEnergia,
                              &g.ColoreAltezza,  &g.ColoreEnergiaTotale, &g.ColoreVelocita,
                              &g.ColoreNumero,   &g.ColoreSezione,  &g.ColoreSfondoSezione,
                              &g.ColoreSfondo};
        for (int32_t* p : campi)
            if (!r.I32(*p)) return false;
    }
    *this = g;
    return true;
}

void cOpzGraficheOutput::Scrivi(BinWriter& w) const
{
    w.F64(Intervallo);
    w.F64(Velocita);
    const int32_t campi[16] = {Stile,         FillaSezione,   ColoraMateriali,
                               QuotaProfilo,  QuotaDiagrammi, ModoPoligono,
                               ZoomOttimale,  Riserva10,      ColoreEnergia,
                               ColoreAltezza, ColoreEnergiaTotale, ColoreVelocita,
                               ColoreNumero,  ColoreSezione,  ColoreSfondoSezione,
                               ColoreSfondo};
    for (int32_t v : campi) w.I32(v);
}
