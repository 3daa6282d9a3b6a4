#include "model/U_Materiale.h"

#include "geometry/U_Vettori.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"

#include <algorithm>

namespace {
constexpr size_t kNome = 64;

bool Valido(const std::vector<cPoligono>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()); }
} // namespace

int cMateriale::operator==(const cMateriale& o) const
{
    return (Kn && o.Kn) && (Kt && o.Kt) && (Phi && o.Phi);
}

int cMateriale::operator&&(const cMateriale& o) const
{
    return Nome == o.Nome && Colore == o.Colore && (*this == o);
}

bool cMateriale::Leggi(BinReader& r)
{
    cMateriale m;
    if (!vsrec::LeggiTesto(r, m.Nome, kNome, m.CampoNome) || !r.I32(m.Colore) || !vsrec::LeggiPunto(r, m.Kn) ||
        !vsrec::LeggiPunto(r, m.Kt) || !vsrec::LeggiPunto(r, m.Phi))
        return false;
    *this = m;
    return true;
}

void cMateriale::Scrivi(BinWriter& w) const
{
    vsrec::ScriviTesto(w, Nome, kNome, CampoNome);
    w.I32(Colore);
    vsrec::ScriviPunto(w, Kn);
    vsrec::ScriviPunto(w, Kt);
    vsrec::ScriviPunto(w, Phi);
}

cMateriale MaterialeDefault(int i, int n)
{
    struct Riga {
        const char* nome;
        double kn0, kn1, kt0, kt1;
    };
    static const Riga righe[8] = {
        {"Roccia in posto", 0.30, 0.40, 0.70, 0.87},
        {"Affioramenti di roccia con detrito", 0.28, 0.38, 0.75, 0.85},
        {"Detrito grossolano non vegetato", 0.25, 0.35, 0.70, 0.85},
        {"Detrito medio fine non vegetato", 0.20, 0.31, 0.70, 0.83},
        {"Detrito vegetato ad arbusti", 0.20, 0.30, 0.50, 0.70},
        {"Detrito vegetato a bosco", 0.18, 0.28, 0.40, 0.60},
        {"Terreno nudo o prato", 0.15, 0.25, 0.35, 0.55},
        {"Superfici pavimentate", 0.30, 0.40, 0.80, 0.90},
    };
    cMateriale m;
    if (i >= 0 && i < 8) {
        m.Nome = righe[i].nome;
        m.Kn = cPointR(righe[i].kn0, righe[i].kn1);
        m.Kt = cPointR(righe[i].kt0, righe[i].kt1);
        m.Phi = cPointR(30.0, 35.0);
    }
    if (i == 0) {
        m.Colore = 0x0082FF;
    } else {
        const int rosso = (50 * (i + 1)) % 256;
        const int verde = std::max(50, 70 * (n > 0 ? i % n : 0)) % 256;
        const int blu = std::max(40, 12 * (i / 2)) % 256;
        m.Colore = rosso | (verde << 8) | (blu << 16);
    }
    return m;
}

void InitMat()
{
    const int n = std::max(0, static_cast<int>(Des.NMateriali));
    std::vector<cMateriale> tabella;
    tabella.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) tabella.push_back(MaterialeDefault(i, n));
    Mat = std::move(tabella);
}

// ---------------------------------------------------------------- material areas

void cPoligoniMateriale::AddPol(const cPoligono& p)
{
    Poligoni.push_back(p);
    Materiali.push_back(0);
}

int cPoligoniMateriale::DelPol(int i)
{
    if (!Valido(Poligoni, i)) return 0;
    Poligoni.erase(Poligoni.begin() + i);
    Materiali.erase(Materiali.begin() + i);
    return 1;
}

int cPoligoniMateriale::DelPol(cPointR p)
{
    const int i = GetPoligono(p);
    if (i < 0) return -1;
    return DelPol(i);
}

int cPoligoniMateriale::GetPoligono(cPointR p) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Poligoni[static_cast<size_t>(i)].Contiene(p, 1)) return i;
    return -1;
}

void cPoligoniMateriale::Delete()
{
    Poligoni.clear();
    Materiali.clear();
}

int cPoligoniMateriale::Selected() const
{
    int n = 0;
    for (const cPoligono& p : Poligoni)
        if (p.IsSelected()) ++n;
    return n;
}

void cPoligoniMateriale::SetSelected(int s)
{
    for (cPoligono& p : Poligoni) p.SetSelected(s);
}

void cPoligoniMateriale::ChangePosition(cPointR v, Lista<int> indici)
{
    for (int k = 0; k < indici.count; ++k)
        if (Valido(Poligoni, indici[k])) Poligoni[static_cast<size_t>(indici[k])] += v;
}

void cPoligoniMateriale::SelMaterialePol(const cPoligono* finestra, Lista<int>* sel)
{
    if (finestra == nullptr || sel == nullptr) return;
    for (int i = 0; i < Count(); ++i) {
        cPoligono& p = Poligoni[static_cast<size_t>(i)];
        if (!(p <= *finestra)) continue;
        const int pos = PosInLista(i, sel->items, sel->count);
        if (pos >= 0) {
            sel->DelPos(pos);
            p.SetSelected(0);
        } else {
            sel->Add(i);
            p.SetSelected(1);
        }
    }
}

int cPoligoniMateriale::CopiaTraslaMateriale(cPointR v, int n, int move)
{
    int selezionate = 0;
    for (int i = 0; i < Count(); ++i) {
        if (!Poligoni[static_cast<size_t>(i)].IsSelected()) continue;
        ++selezionate;
        cPoligono copia = Poligoni[static_cast<size_t>(i)];
        for (int k = 0; k < n; ++k) {
            copia.SetSelected(0);
            if (move) {
                Poligoni[static_cast<size_t>(i)] += v;
            } else {
                copia += v;
                AddPol(copia);
                copia = Poligoni.back();
            }
        }
    }
    return selezionate > 0 ? 1 : 0;
}

int cPoligoniMateriale::SetMaterialePol(int materiale, Lista<int> indici, const int* conferma)
{
    if (conferma != nullptr && *conferma == 0) return 0;
    int cambiati = 0;
    for (int k = 0; k < indici.count; ++k) {
        const int i = indici[k];
        if (!Valido(Poligoni, i)) continue;
        if (Materiali[static_cast<size_t>(i)] != materiale) {
            Materiali[static_cast<size_t>(i)] = materiale;
            ++cambiati;
        }
    }
    return cambiati;
}

bool cPoligoniMateriale::Leggi(BinReader& r)
{
    int32_t n = 0;
    // Each area takes at least a polygon count and a material index.
    if (!r.Count(n, 8)) return false;
    std::vector<cPoligono> pol(static_cast<size_t>(n));
    std::vector<int32_t> mat(static_cast<size_t>(n), 0);
    for (cPoligono& p : pol)
        if (!p.ReadFromFile(r, IdFile.versione)) return false;
    for (int32_t& m : mat)
        if (!r.I32(m)) return false;
    Poligoni = std::move(pol);
    Materiali = std::move(mat);
    return true;
}

void cPoligoniMateriale::Scrivi(BinWriter& w) const
{
    w.I32(Count());
    for (const cPoligono& p : Poligoni)
        if (!p.SaveToFile(w)) return;
    for (int32_t m : Materiali) w.I32(m);
}
