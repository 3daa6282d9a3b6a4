#include "model/U_CurvaLivello.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Messaggi.h"
#include "polygons/U_Poligono.h"

#include <utility>

cCurvaLivello::cCurvaLivello(const cPolilinea& p, double quota) : z(quota), Curva(p) {}

cCurvaLivello::cCurvaLivello(const cCurvaLivello& o)
    : Selezionata(o.Selezionata), z(o.z), Curva(o.Curva), CurvaEla(o.Curva)
{
}

cCurvaLivello& cCurvaLivello::operator=(const cCurvaLivello& o)
{
    if (this != &o) {
        Selezionata = o.Selezionata;
        z = o.z;
        Curva = o.Curva;
        CurvaEla = o.CurvaEla;
    }
    return *this;
}

bool cCurvaLivello::operator==(const cCurvaLivello& o) const
{
    return z == o.z && Curva == o.Curva;
}

void cCurvaLivello::Delete()
{
    Curva.Delete();
    CurvaEla.Delete();
}

int cCurvaLivello::Add(cPointR p)
{
    Curva.Add(p, 0);
    return Curva.NPoint();
}

void cCurvaLivello::Trasla(const cPoint3D& v)
{
    z += v.z;
    Curva += cPointR(v.x, v.y);
    CurvaEla += cPointR(v.x, v.y);
}

void cCurvaLivello::SetCurva()
{
    const cPolilinea copia = Curva;
    const double x0 = Est.Min.x, y0 = Est.Min.y, x1 = Est.Max.x, y1 = Est.Max.y;
    // The four sides run clockwise, so each cut removes what lies outside the rectangle.
    Curva.Taglia(cPointR(x0, y0), cPointR(x0, y1), 0);
    Curva.Taglia(cPointR(x1, y0), cPointR(x0, y0), 0);
    Curva.Taglia(cPointR(x1, y1), cPointR(x1, y0), 0);
    Curva.Taglia(cPointR(x0, y1), cPointR(x1, y1), 0);
    if (Curva.NPoint() == 0)
        Curva = copia;
    if (OpzMod.Spline)
        CurvaEla = Curva.SpLine();
    else
        CurvaEla = Curva;
}

int cCurvaLivello::Check(int messaggio) const
{
    const int n = Curva.NPoint();
    if (n <= 1) {
        if (messaggio)
            VSShowMessage("Curva di livello non definita correttamente! Definire almeno due punti.");
        return 0;
    }
    const cPoligono rettangolo(Est.Min, Est.Max);
    for (int i = 0; i < n; ++i)
        if (rettangolo.Contiene(Curva[i], 1))
            return 1;
    for (int j = 1; j < n; ++j)
        if (rettangolo.Contiene((Curva[j - 1] + Curva[j]) * 0.5, 1))
            return 1;
    if (messaggio)
        VSShowMessage("Curva di livello non definita correttamente: i punti sono tutti esterni "
                      "all'ingombro definito.");
    return 0;
}

void cCurvaLivello::Scrivi(BinWriter& w) const
{
    w.F64(z);
    if (!Curva.SaveToFile(w)) return;
    if (!CurvaEla.SaveToFile(w)) return;
}

bool cCurvaLivello::Leggi(BinReader& r)
{
    cCurvaLivello c;
    if (!r.F64(c.z) || !c.Curva.ReadFromFile(r) || !c.CurvaEla.ReadFromFile(r))
        return false;
    *this = std::move(c);
    return true;
}

bool cCurvaLivello::SaveToFile(FILE* f) const
{
    return vsrec::SalvaSuFile(*this, f);
}

bool cCurvaLivello::ReadFromFile(FILE* f)
{
    return vsrec::LeggiDaFile(*this, f);
}
