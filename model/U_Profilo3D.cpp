/*
 * Holds and edits the 3D terrain model: nodes, spot heights, contour lines, constraint lines, 3D
 * barriers, elements and faces, all kept in Lista containers. Edits usually take a list of
 * indices. IndiceInLista checks each one, logs any that is out of range and skips it. Window
 * selection toggles indices in the caller's selection list and copies the new state into each
 * object's own selection flag. Leggi reads the whole record into locals and checks it before any
 * member changes. It then drops the element index and rebuilds the barrier bases. Scrivi writes
 * the fields in the same order, always in the newer format that has faces.
 */
#include "model/U_Profilo3D.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Avanzamento.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Opzioni.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"

#include <filesystem>
#include <string>
#include <utility>

// The model's record, little-endian, field by field:
//   nodes          int32 n, n x (float64 x, y, z)
//   spot heights   int32 n, n x (float64 x, y, z)
//   outline        polygon record (the points-only record in files up to 20141022)
//   upper limit    float64 x, y, z
//   lower limit    float64 x, y, z
//   elements       int32 n, n element records
//   generated contour lines, entered contour lines: int32 n, n contour-line records each
//   constraint lines  int32 n, n polyline records
//   3D barriers    int32 n, n barrier records
//   files up to 20211205: int32 n, n old sampling-section records (read and discarded), and
//   no faces; later files: 3D faces, int32 n, n x 72 bytes.

namespace {

// Files whose version number is at most this carry the old sampling sections and no faces; later
// files carry the faces instead.
constexpr int32_t kUltimaDataSezioniVecchie = 20211205;

// Appends a faithful copy (assignment, not the copy constructor, whose rules differ).
template <class T>
void AppendiCopia(Lista<T>& l, const T& x)
{
    // x is copied out first because Resize may move the list's storage, which would leave a
    // reference into l dangling; when Resize fails, nothing is appended and nothing is reported.
    T copia;   // x may live in l
    copia = x;
    if (!l.Resize(l.count + 1))
        return;
    l[l.count - 1] = copia;
}

// Accepts 0..n-1, so with n = 0 every index is refused; a refused index is logged under the
// caller's name and the caller skips it.
bool IndiceInLista(int i, int n, const char* chi)
{
    if (i >= 0 && i < n)
        return true;
    VSDiagnostic(std::string(chi) + ": indice " + std::to_string(i) + " fuori dai limiti");
    return false;
}

// Removes i from the list when present, appends it otherwise; true when it is now in the list.
bool Commuta(Lista<int>* sel, int i)
{
    // The first match is removed, so calling this twice with the same index gives back the
    // starting list.
    for (int k = 0; k < sel->count; ++k)
        if ((*sel)[k] == i) {
            sel->DelPos(k);
            return false;
        }
    sel->Add(i);
    return true;
}

bool TuttiDentro(const cPolilinea& p, const cPoligono& pol)
{
    // An empty polyline never counts as inside, so window selection cannot pick it.
    if (p.NPoint() == 0)
        return false;
    for (int i = 0; i < p.NPoint(); ++i)
        if (!pol.Contiene(p[i], 1))
            return false;
    return true;
}

bool LeggiPunti(BinReader& r, Lista<cPoint3D>& l)
{
    int32_t n = 0;
    // 24 is the size of one point, three float64, and is the per-entry size Count is given for the
    // stored count.
    if (!r.Count(n, 24) || !l.Resize(n))
        return false;
    for (cPoint3D& p : l)
        if (!vsrec::LeggiPunto(r, p))
            return false;
    return true;
}

void ScriviPunti(BinWriter& w, const Lista<cPoint3D>& l)
{
    // Count first, then the points, in the layout LeggiPunti expects.
    w.I32(l.count);
    for (const cPoint3D& p : l)
        vsrec::ScriviPunto(w, p);
}

// The old sampling-section record, skipped: a polyline of m points, m int32, twelve arrays of
// m float64, one int32.
bool SaltaSezioneVecchia(BinReader& r)
{
    cPolilinea pl;
    if (!pl.ReadFromFile(r))
        return false;
    const int64_t m = pl.NPoint();
    // Each point is followed by 4 + 12 * 8 = 100 bytes, so for m = 10 the check covers 1000 bytes;
    // those are skipped and then the trailing int32 is read.
    if (!r.Fits(m, 4 + 12 * 8)) {
        r.Fail();
        return false;
    }
    int32_t fine = 0;
    return r.Skip(static_cast<size_t>(m) * (4 + 12 * 8)) && r.I32(fine);
}

} // namespace

// ------------------------------------------------------------------------------ life cycle

void cProfilo3D::Delete()
{
    Nodi.Delete();
    Punti.Delete();
    Elementi.Delete();
    CurveGenerate.Delete();
    CurveLivello.Delete();
    LineeVincolo.Delete();
    Barriere.Delete();
    Facce.Delete();
    BlocchiFacce.Delete();
    // The elements are gone, so any index built over them must be dropped as well.
    InvalidaIndiceElementi();
}

int cProfilo3D::Null() const
{
    // Only spot heights, entered contour lines and faces are checked; a model with just nodes,
    // elements, constraint lines or barriers still counts as null.
    return Punti.count == 0 && CurveLivello.count == 0 && Facce.count == 0 ? 1 : 0;
}

// ------------------------------------------------------------------------------ spot heights

int cProfilo3D::SetPunto(cPoint3D p, Lista<int> indici, const int* sw)
{
    // Counts coordinates written, not points. Coordinate c is written only when sw is null or
    // sw[c] is nonzero, and only when the two values differ after roundint(…, 100). For example,
    // sw = {1, 1, 0} with a new x alone returns 1.
    int scritti = 0;
    for (int i : indici) {
        if (!IndiceInLista(i, Punti.count, "SetPunto"))
            continue;
        cPoint3D& q = Punti[i];
        for (int c = 0; c < 3; ++c) {
            if (sw != nullptr && sw[c] == 0)
                continue;
            if (roundint(q[c], 100) != roundint(p[c], 100)) {
                q[c] = p[c];
                ++scritti;
            }
        }
    }
    return scritti;
}

// With move set, each listed point shifts once by v and n is ignored. Otherwise n copies are
// appended at v, 2v … nv; for example n = 3, v = (1,0,0) from (0,0,5) gives (1,0,5), (2,0,5),
// (3,0,5). indici is a copy, so the appended points are not revisited.
int cProfilo3D::CopiaTraslaPunti(Lista<int> indici, cPoint3D v, int n, int move)
{
    int fatti = 0;
    for (int i : indici) {
        if (!IndiceInLista(i, Punti.count, "CopiaTraslaPunti"))
            continue;
        if (move) {
            Punti[i] += v;
            ++fatti;
            continue;
        }
        cPoint3D q = Punti[i];
        for (int k = 0; k < n; ++k) {
            q += v;
            if (Punti.Add(q) != 0)
                ++fatti;
        }
    }
    return fatti;
}

void cProfilo3D::ChangePositionPunti(cPointR d, Lista<int> indici)
{
    // A shift in plan only: z stays as it is.
    for (int i : indici)
        if (IndiceInLista(i, Punti.count, "ChangePositionPunti"))
            Punti[i] += cPoint3D(d, 0.0);
}

// ------------------------------------------------------------------------------ contour lines

int cProfilo3D::AddCurvaLivello(const cCurvaLivello& c)
{
    // A curve equal to one already held is refused and 0 is returned.
    for (const cCurvaLivello& e : CurveLivello)
        if (e == c)
            return 0;
    AppendiCopia(CurveLivello, c);
    return 1;
}

void cProfilo3D::AddCurvaLivello(const cPolilinea& p, double z)
{
    // This overload skips the duplicate check and sets only Curva, its selection and z.
    cCurvaLivello c;
    c.Curva = p;
    c.Curva.Selected(0);
    c.z = z;
    AppendiCopia(CurveLivello, c);
}

void cProfilo3D::DelCurvaLivello(int i)
{
    if (CurveLivello.count == 0)
        return;
    CurveLivello.DelPos(i);
}

void cProfilo3D::DeleteCurveLivello()
{
    // Deleting from the end keeps the positions still to visit unchanged.
    for (int i = CurveLivello.count - 1; i >= 0; --i)
        CurveLivello.DelPos(i);
}

void cProfilo3D::SpezzaCurvaLivello(cPointR p, double tol)
{
    const int i = GetCurvaLivello(p, tol);
    if (i < 0)
        return;
    cCurvaLivello& c = CurveLivello[i];
    // After the point is added on the nearest side, CurvaEla is rebuilt from Curva, as a spline
    // when OpzMod.Spline is set.
    c.Curva.AddPointLato(p, nullptr, nullptr, 1);
    if (OpzMod.Spline)
        c.CurvaEla = c.Curva.SpLine();
    else
        c.CurvaEla = c.Curva;
}

int cProfilo3D::SetCurvaLivello(const cCurvaLivello& c, Lista<int> indici, const int* sw)
{
    // Without switches the whole curve replaces the entry at the first index alone. With switches
    // only z is copied, when sw[0] is set and the values differ after rounding.
    if (sw == nullptr) {
        if (indici.count == 0 || !IndiceInLista(indici[0], CurveLivello.count, "SetCurvaLivello"))
            return 0;
        CurveLivello[indici[0]] = c;
        return 1;
    }
    int cambiate = 0;
    for (int i : indici) {
        if (!IndiceInLista(i, CurveLivello.count, "SetCurvaLivello"))
            continue;
        cCurvaLivello& e = CurveLivello[i];
        if (sw[0] != 0 && roundint(e.z, 100) != roundint(c.z, 100)) {
            e.z = c.z;
            ++cambiate;
        }
    }
    return cambiate;
}

// Works on the curves flagged Selezionata, not on an index list. Move translates n times, a total
// of n·v. Returns 1 when any curve was selected.
int cProfilo3D::CopiaTraslaCurve(cPoint3D v, int n, int move)
{
    int selezionate = 0;
    for (int i = 0; i < CurveLivello.count; ++i) {
        if (!CurveLivello[i].Selezionata)
            continue;
        selezionate = 1;
        if (move) {
            for (int k = 0; k < n; ++k)
                CurveLivello[i].Trasla(v);
            continue;
        }
        cCurvaLivello copia;
        copia = CurveLivello[i];
        // The copies are unselected, and the loop rereads count, so it passes over them when it
        // reaches them.
        copia.Selezionata = 0;
        for (int k = 0; k < n; ++k) {
            copia.Trasla(v);
            AddCurvaLivello(copia);
            copia = CurveLivello[CurveLivello.count - 1];
        }
    }
    return selezionate;
}

void cProfilo3D::ChangePositionCurveLivello(cPointR d, Lista<int> indici)
{
    for (int i : indici)
        if (IndiceInLista(i, CurveLivello.count, "ChangePositionCurveLivello")) {
            // Curva and CurvaEla move together so the drawn curve keeps matching the entered one.
            CurveLivello[i].Curva += d;
            CurveLivello[i].CurvaEla += d;
        }
}

// ------------------------------------------------------------------------------ constraint lines

int cProfilo3D::AddLineaVincolo(const cPolilinea& p)
{
    // A line equal to one already held is refused and 0 is returned.
    for (const cPolilinea& l : LineeVincolo)
        if (l == p)
            return 0;
    const cPolilinea copia = p;
    LineeVincolo.Add(copia);
    return 1;
}

void cProfilo3D::DelLineaVincolo(int i)
{
    if (LineeVincolo.count == 0)
        return;
    LineeVincolo.DelPos(i);
}

void cProfilo3D::DeleteLineeVincolo()
{
    for (int i = LineeVincolo.count - 1; i >= 0; --i)
        LineeVincolo.DelPos(i);
}

int cProfilo3D::GetLineaVincolo(cPointR p, double tol) const
{
    // Nearest line by GetDMinima from p within tol, as PiuVicino picks it; the callers treat a
    // negative result as none found.
    return PiuVicino(LineeVincolo.count, tol, [&](int i) { return LineeVincolo[i].GetDMinima(p); });
}

int cProfilo3D::SpezzaLineaVincolo(cPointR p, double tol)
{
    const int i = GetLineaVincolo(p, tol);
    if (i < 0)
        return -1;
    return LineeVincolo[i].AddPointLato(p, nullptr, nullptr, 1);
}

// Same scheme as CopiaTraslaCurve, driven by each line's IsSelected.
int cProfilo3D::CopiaTraslaLVincolo(cPointR v, int n, int move)
{
    int selezionate = 0;
    for (int i = 0; i < LineeVincolo.count; ++i) {
        if (!LineeVincolo[i].IsSelected())
            continue;
        selezionate = 1;
        if (move) {
            for (int k = 0; k < n; ++k)
                LineeVincolo[i] += v;
            continue;
        }
        cPolilinea copia = LineeVincolo[i];
        copia.Selected(0);
        for (int k = 0; k < n; ++k) {
            copia += v;
            AddLineaVincolo(copia);
            copia = LineeVincolo[LineeVincolo.count - 1];
        }
    }
    return selezionate;
}

void cProfilo3D::ChangePositionLineeVincolo(cPointR d, Lista<int> indici)
{
    for (int i : indici)
        if (IndiceInLista(i, LineeVincolo.count, "ChangePositionLineeVincolo"))
            LineeVincolo[i] += d;
}

// ------------------------------------------------------------------------------ 3D barriers

void cProfilo3D::AddBarriera(const cBarriera3D& b)
{
    AppendiCopia(Barriere, b);
}

void cProfilo3D::AddBarriera(const cPolilinea& p)
{
    Barriere.Add(cBarriera3D(p));
}

void cProfilo3D::DelBarriera(int i)
{
    if (Barriere.count == 0)
        return;
    Barriere.DelPos(i);
}

// A barrier with no side spanning p gets distance 1e20, so it is in practice never picked.
int cProfilo3D::GetBarriera(cPointR p, double tol) const
{
    // Barriers without a side spanning p's projection are passed over.
    return PiuVicino(Barriere.count, tol, [&](int i) {
        double d = 1e20;
        return Barriere[i].Punti.GetLato(p, &d) < 0 ? 1e20 : d;
    });
}

void cProfilo3D::SpezzaBarriera(cPointR p, double tol)
{
    const int i = GetBarriera(p, tol);
    if (i < 0)
        return;
    cBarriera3D& b = Barriere[i];
    int k = -1;
    // k is the position of the new post. Only k in 1..NTratti() leaves a span before it to split.
    if (b.Punti.AddPointLato(p, &k, nullptr, 1) == 0 || k < 1 || k > b.NTratti())
        return;
    // The new post k splits span k - 1: span k is a copy of it, later spans move up.
    const auto pos = static_cast<std::ptrdiff_t>(k);
    // Example: heights [2, 3, 4] with the new post at k = 2 become [2, 3, 3, 4]; every per-span
    // array gets the same treatment so they stay aligned.
    for (std::vector<double>* v : {&b.Inclinazione, &b.Altezza, &b.Rmel, &b.Rsel, &b.Kr}) {
        const double valore = (*v)[static_cast<size_t>(k - 1)];
        v->insert(v->begin() + pos, valore);
    }
}

// With move set, Punti shifts once and n is ignored. Otherwise n copies are appended, each v
// further on than the last; only Punti is shifted.
int cProfilo3D::CopiaTraslaBarriera(cPointR v, int move, int n, Lista<int> indici)
{
    int fatti = 0;
    for (int i : indici) {
        if (!IndiceInLista(i, Barriere.count, "CopiaTraslaBarriera"))
            continue;
        if (move) {
            Barriere[i].Punti += v;
            ++fatti;
            continue;
        }
        cBarriera3D copia = Barriere[i];
        for (int k = 0; k < n; ++k) {
            copia.Punti += v;
            AddBarriera(copia);
            ++fatti;
        }
    }
    return fatti;
}

void cProfilo3D::ChangePositionBarriere(cPointR d, Lista<int> indici)
{
    for (int i : indici)
        if (IndiceInLista(i, Barriere.count, "ChangePositionBarriere"))
            Barriere[i].Punti += d;
}

// ------------------------------------------------------------------------------ selection

void cProfilo3D::SetSelectedFacce3D(int blocco, int valore)
{
    if (!IndiceInLista(blocco, BlocchiFacce.count, "SetSelectedFacce3D"))
        return;
    // Each index in the block addresses both a face and an element, and each is set only when it
    // is in range for its own list.
    for (int k : BlocchiFacce[blocco]) {
        if (k >= 0 && k < Facce.count)
            Facce[k].Selezionata = valore;
        if (k >= 0 && k < Elementi.count)
            Elementi[k].Selezionato = static_cast<int8_t>(valore);
    }
}

void cProfilo3D::SelPuntiPol(const cPoligono* pol, Lista<int>* sel)
{
    if (pol == nullptr || sel == nullptr)
        return;
    // Tested on the plan projection; spot heights have no flag of their own, so only sel records
    // the choice.
    for (int i = 0; i < Punti.count; ++i)
        if (pol->Contiene(cPointR(Punti[i].x, Punti[i].y), 1))
            Commuta(sel, i);
}

void cProfilo3D::SelCurveLivelloPol(const cPoligono* pol, Lista<int>* sel)
{
    if (pol == nullptr || sel == nullptr)
        return;
    for (int i = 0; i < CurveLivello.count; ++i)
        if (TuttiDentro(CurveLivello[i].Curva, *pol))
            CurveLivello[i].Selezionata = Commuta(sel, i) ? 1 : 0;
}

void cProfilo3D::SelLineeVincoloPol(const cPoligono* pol, Lista<int>* sel)
{
    if (pol == nullptr || sel == nullptr)
        return;
    for (int i = 0; i < LineeVincolo.count; ++i)
        if (TuttiDentro(LineeVincolo[i], *pol))
            LineeVincolo[i].Selected(Commuta(sel, i) ? 1 : 0);
}

void cProfilo3D::SelBarrierePol(const cPoligono* pol, Lista<int>* sel)
{
    if (pol == nullptr || sel == nullptr)
        return;
    for (int i = 0; i < Barriere.count; ++i)
        if (TuttiDentro(Barriere[i].Punti, *pol))
            Barriere[i].Punti.Selected(Commuta(sel, i) ? 1 : 0);
}

void cProfilo3D::SelElementiPol(const cPoligono* pol, Lista<int>* sel)
{
    if (pol == nullptr || sel == nullptr)
        return;
    for (int i = 0; i < Elementi.count; ++i)
        if (pol->Contiene(Elementi[i].pG(), 1))
            Elementi[i].Selezionato = Commuta(sel, i) ? 1 : 0;
}

void cProfilo3D::Selected(int flag, int tipo)
{
    // Codes: -1 all, 2 contour lines, 3 constraint lines, 5 barriers, 6 elements, 8 faces. Any
    // other value changes nothing. NumSelected uses different codes.
    const bool tutti = tipo == -1;
    if (tutti || tipo == 2)
        for (cCurvaLivello& c : CurveLivello)
            c.Selezionata = flag;
    if (tutti || tipo == 3)
        for (cPolilinea& l : LineeVincolo)
            l.Selected(flag);
    if (tutti || tipo == 5)
        for (cBarriera3D& b : Barriere)
            b.Punti.Selected(flag);
    if (tutti || tipo == 6)
        for (cElemento& e : Elementi)
            e.Selezionato = static_cast<int8_t>(flag);
    if (tutti || tipo == 8)
        for (cFaccia3D& f : Facce)
            f.Selezionata = flag;
}

int cProfilo3D::NumSelected(int tipo) const
{
    int n = 0;
    // Codes here: 0 elements, 1 contour lines, 2 constraint lines, 3 barriers; any other value
    // gives 0.
    switch (tipo) {
    case 0:
        for (const cElemento& e : Elementi)
            n += e.Selezionato;
        break;
    case 1:
        for (const cCurvaLivello& c : CurveLivello)
            n += c.Selezionata;
        break;
    case 2:
        for (const cPolilinea& l : LineeVincolo)
            n += l.IsSelected();
        break;
    case 3:
        for (const cBarriera3D& b : Barriere)
            n += b.Punti.IsSelected();
        break;
    default:
        break;
    }
    return n;
}

// ------------------------------------------------------------------------------ elements

int cProfilo3D::SetCaratteristicheElemento(int mat, Lista<int> indici, const int* sw)
{
    // sw[0] = 0 means the material is not to be set. Only elements whose material actually changes
    // are counted.
    if (sw != nullptr && sw[0] == 0)
        return 0;
    int cambiati = 0;
    for (int i : indici) {
        if (!IndiceInLista(i, Elementi.count, "SetCaratteristicheElemento"))
            continue;
        if (Elementi[i].Materiale != mat) {
            Elementi[i].SetCaratteristicheMat(mat);
            ++cambiati;
        }
    }
    return cambiati;
}

void cProfilo3D::SetVisible(const cPoligono* pol, int v)
{
    for (cElemento& e : Elementi) {
        // With a window, elements inside get v and the rest get !v; for v = 1 the outside ones are
        // hidden.
        if (pol == nullptr)
            e.Visibile = static_cast<int8_t>(v);
        else
            e.Visibile = static_cast<int8_t>(pol->Contiene(e.pG(), 1) ? v : !v);
    }
}

// ------------------------------------------------------------------------------ files

void cProfilo3D::Scrivi(BinWriter& w) const
{
    ScriviPunti(w, Nodi);
    ScriviPunti(w, Punti);
    if (!Contorno.SaveToFile(w)) return;
    vsrec::ScriviPunto(w, LimiteSup);
    vsrec::ScriviPunto(w, LimiteInf);
    w.I32(Elementi.count);
    for (const cElemento& e : Elementi)
        e.Scrivi(w);
    w.I32(CurveGenerate.count);
    for (const cCurvaLivello& c : CurveGenerate)
        c.Scrivi(w);
    w.I32(CurveLivello.count);
    for (const cCurvaLivello& c : CurveLivello)
        c.Scrivi(w);
    w.I32(LineeVincolo.count);
    for (const cPolilinea& l : LineeVincolo)
        if (!l.SaveToFile(w)) return;
    w.I32(Barriere.count);
    for (const cBarriera3D& b : Barriere)
        b.Scrivi(w);
    w.I32(Facce.count);
    for (const cFaccia3D& f : Facce)
        f.Scrivi(w);
}

bool cProfilo3D::Leggi(BinReader& r)
{
    // The version comes from the global file header and also decides the polygon format of the
    // outline.
    const int32_t versione = IdFile.versione;
    Lista<cPoint3D> nodi, punti;
    cPoligono contorno;
    cPoint3D sup, inf;
    if (!LeggiPunti(r, nodi) || !LeggiPunti(r, punti) || !contorno.ReadFromFile(r, versione) ||
        !vsrec::LeggiPunto(r, sup) || !vsrec::LeggiPunto(r, inf))
        return false;

    // Elements: at least 176 bytes each; node and neighbour indices must point inside.
    int32_t n = 0;
    // 176 is the smallest size of an element record.
    if (!r.Count(n, 176))
        return false;
    Lista<cElemento> elementi;
    if (n > 0) {
        if (!elementi.Resize(n))
            return false;
        cAvanzamento avanzamento(n, 64);
        for (int i = 0; i < n; ++i) {
            cElemento& e = elementi[i];
            if (!e.Leggi(r))
                return false;
            for (int k = 0; k < e.NVertici; ++k)
                if (e.Nodi[k] < 0 || e.Nodi[k] >= nodi.count || e.Adiacenti[k] < -1 || e.Adiacenti[k] >= n) {
                    r.Fail();
                    return false;
                }
            avanzamento.Passo(i);
        }
    }

    // Both contour lists share this reader, which takes 16 bytes as the smallest record.
    auto leggiCurve = [&r](Lista<cCurvaLivello>& l) {
        int32_t m = 0;
        if (!r.Count(m, 16) || !l.Resize(m))
            return false;
        cAvanzamento avanzamento(m);
        for (int i = 0; i < m; ++i) {
            if (!l[i].Leggi(r))
                return false;
            avanzamento.Passo(i);
        }
        return true;
    };
    Lista<cCurvaLivello> generate, curve;
    if (!leggiCurve(generate) || !leggiCurve(curve))
        return false;

    int32_t m = 0;
    Lista<cPolilinea> vincoli;
    // Smallest record sizes: 4 bytes for a constraint line, 92 for a barrier.
    if (!r.Count(m, 4) || !vincoli.Resize(m))
        return false;
    for (cPolilinea& l : vincoli)
        if (!l.ReadFromFile(r))
            return false;

    Lista<cBarriera3D> barriere;
    if (!r.Count(m, 92) || !barriere.Resize(m))
        return false;
    for (cBarriera3D& b : barriere)
        if (!b.Leggi(r))
            return false;

    // Starting from the faces already held means an old file, which carries none, keeps them.
    Lista<cFaccia3D> facce = Facce;
    if (versione <= kUltimaDataSezioniVecchie) {
        if (!r.Count(m, 8))
            return false;
        for (int i = 0; i < m; ++i)
            if (!SaltaSezioneVecchia(r))
                return false;
    } else {
        if (!r.Count(m, kFaccia3DBytes) || !facce.Resize(m))
            return false;
        for (cFaccia3D& f : facce)
            if (!f.Leggi(r))
                return false;
    }

    // Members change only here, after every part was read, so a failure leaves the model as it
    // was.
    Nodi = std::move(nodi);
    Punti = std::move(punti);
    Contorno = std::move(contorno);
    LimiteSup = sup;
    LimiteInf = inf;
    Elementi = std::move(elementi);
    CurveGenerate = std::move(generate);
    CurveLivello = std::move(curve);
    LineeVincolo = std::move(vincoli);
    Barriere = std::move(barriere);
    Facce = std::move(facce);
    InvalidaIndiceElementi();
    // The bases lie on the terrain just read.
    for (cBarriera3D& b : Barriere)
        b.CostruisciBase();
    return true;
}

bool cProfilo3D::SaveToFile(FILE* f) const
{
    return vsrec::SalvaSuFile(*this, f);
}

bool cProfilo3D::ReadFromFile(FILE* f)
{
    return vsrec::LeggiDaFile(*this, f);
}

bool cProfilo3D::LeggiTriangoliDaDisco(const std::string& cartellaModelli,
                                       std::vector<cTriangoloDisco>& out) const
{
    out.clear();
    if (Elementi.count == 0)
        return false;
    // The triangle file is looked for in the models folder under FILE_TRIANGOLI.
    const std::string nome = (std::filesystem::path(cartellaModelli) / FILE_TRIANGOLI).string();
    FILE* f = std::fopen(nome.c_str(), "rb");
    if (f == nullptr)
        return false;
    BinReader r(f);
    std::vector<cTriangoloDisco> t;
    // The file must hold one 168-byte record per element. After the first failed read, later reads
    // are skipped, and out is filled only when every record was read.
    bool ok = r.Fits(Elementi.count, 168);
    if (ok) {
        t.resize(static_cast<size_t>(Elementi.count));
        for (cTriangoloDisco& x : t) {
            for (cPoint3D& v : x.Vertici)
                ok = ok && vsrec::LeggiPunto(r, v);
            for (cPoint3D& c : x.Colori)
                ok = ok && vsrec::LeggiPunto(r, c);
            ok = ok && vsrec::LeggiPunto(r, x.Normale);
        }
    }
    std::fclose(f);
    if (ok)
        out = std::move(t);
    return ok;
}
