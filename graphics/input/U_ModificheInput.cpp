/*
 * Carries out the edits of the graphic input window on the project's global data: inserting
 * points, lines, positions and barriers, picking and dragging vertices, deleting, splitting,
 * editing through dialogs, copying or translating, and mirroring or reversing the profile. Each
 * function branches on the phase held in cStatoInput and on Piana (2D profile) versus the 3D
 * model. Dialogs arrive as EditoriInput callbacks. A change ends with NotificaMain, and Cambiato
 * also sets azzera_mesh when the mesh no longer matches. Dragging is a sequence: PrendiOggetto
 * fills Vertice and Oggetto, SpostaOggetto applies each step, and FineSpostamento applies the last
 * step and clears them.
 */
#include "graphics/input/U_ModificheInput.h"

#include "graphics/input/U_StatoInput.h"
#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Notifica.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Heights at or above this mark a point outside the meshed model, both in the lookup and in the
// insertion check.
constexpr double kFuoriModello = 1e20;

// The message is shown only when the window supplied a callback.
void Messaggio(EditoriInput& ed, const std::string& m)
{
    if (ed.Messaggio) ed.Messaggio(m);
}

// mesh set means the change invalidates the generated mesh, which azzera_mesh asks to reset.
void Cambiato(bool mesh)
{
    if (mesh) azzera_mesh = 1;
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

// The listed indices once each, highest first.
std::vector<int> Discendenti(const Lista<int>& l)
{
    // For example {3, 7, 3, 1} becomes {7, 3, 1}.
    std::vector<int> v(l.begin(), l.end());
    std::sort(v.begin(), v.end(), std::greater<int>());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

void RicostruisciCurva(cCurvaLivello& c)
{
    // CurvaEla is the smoothed copy when the spline option is on, otherwise a plain copy; it must
    // be rebuilt after every change to Curva.
    c.CurvaEla = OpzMod.Spline ? c.Curva.SpLine() : c.Curva;
}

int TipoAnalisi() { return Des.TipoAnalisi; }

} // namespace

// ------------------------------------------------------------------------ insertion

int InserisciPuntoPianoQuotato(cPointR c)
{
    const Lista<cPoint3D>& punti = Profilo3D.Punti;
    // A new spot height takes the z of the last point, or 0 for the first one.
    const double z = punti.count > 0 ? punti[punti.count - 1].z : 0.0;
    Profilo3D.Punti.AddCheckPiano(cPoint3D(c.x, c.y, z));
    azzera_mesh = 1;
    NotificaMain(NOTIFY_ADDITION);
    // Every call adds the point and returns 1.
    return 1;
}

int TerminaLinea(const cStatoInput& st, cPolilinea linea, EditoriInput& ed)
{
    // Coincident points are removed before counting, so two clicks on the same spot count as one
    // point.
    linea.EliminaPuntiCoincidenti();
    const int n = linea.NPoint();
    switch (st.Fase) {
    case fiCurveLivello: {
        if (n < 2) {
            Messaggio(ed, "Curva di livello non definita correttamente!\nOccorre inserire almeno due punti!");
            return 0;
        }
        cCurvaLivello c(linea, 0.0);
        // The curve is rebuilt before the dialog so the dialog sees it smoothed, and again
        // afterwards because the dialog may have changed it.
        RicostruisciCurva(c);
        // A missing dialog counts as accepted; a cancelled one adds nothing.
        if (ed.CurvaLivello && !ed.CurvaLivello(c, nullptr)) return 0;
        RicostruisciCurva(c);
        Profilo3D.AddCurvaLivello(c);
        Cambiato(true);
        return 1;
    }
    case fiLineeVincolo:
        if (n < 2) {
            Messaggio(ed, "Linea di vincolo non definita correttamente!\nOccorre inserire almeno due punti!");
            return 0;
        }
        if (ed.LineaVincolo && !ed.LineaVincolo(linea)) return 0;
        Profilo3D.AddLineaVincolo(linea);
        Cambiato(true);
        return 1;
    case fiMassi: {
        if (n < 3) {
            Messaggio(ed, "Poligono area distacco massi non definito correttamente!\nOccorre inserire almeno tre punti!");
            return 0;
        }
        cPosizione p;
        p.Area = linea.ToPoligono(1);
        p.Tipo = 1;
        if (ed.Posizione && !ed.Posizione(p, nullptr)) return 0;
        gPosMassi.Add(p);
        NotificaMain(NOTIFY_MODEL_CHANGE);
        return 1;
    }
    case fiBarriere: {
        // In the 2D view a line in this phase adds nothing.
        if (st.Piana) return 0;
        if (n < 2) {
            Messaggio(ed, "Barriera non definita correttamente!\nOccorre inserire almeno due punti!");
            return 0;
        }
        cBarriera3D b(linea);
        if (ed.Barriera3D && !ed.Barriera3D(b)) return 0;
        Profilo3D.AddBarriera(b);
        Cambiato(true);
        return 1;
    }
    case fiMateriali: {
        if (st.Piana) return 0;
        if (n < 2) {
            Messaggio(ed, "Poligono area materiale non definito correttamente!");
            return 0;
        }
        cPoligono pol = linea.ToPoligono(1);
        int materiale = 0;
        // The material starts at 0 and the dialog gets the polygon along with it.
        if (ed.Proprieta && !ed.Proprieta(materiale, &pol, nullptr)) return 0;
        PolMat.AddPol(pol);
        // The material is written to the last entry of Materiali, taken as the entry of the
        // polygon just added.
        PolMat.Materiali.back() = materiale;
        Cambiato(true);
        return 1;
    }
    default: return 0;
    }
}

int InserisciPosizioneMassoGriglia(cPointR c, EditoriInput& ed)
{
    cPosizione p;
    // In the 2D profile the screen y becomes the position's z coordinate.
    p.Punto.x = c.x;
    p.Punto.z = c.y;
    if (ed.Posizione && !ed.Posizione(p, nullptr)) return 0;
    gPosMassi.Add(p);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

// The height is taken from the mesh if it covers the point. Otherwise it falls back to the nearest
// spot height, then to the level of a contour found with a huge tolerance, and finally to 0. If a
// mesh exists but the point lies outside it and there are no points or curves, z still holds the
// out-of-model value, so the caller rejects the click.
double QuotaPosizione3D(cPointR c)
{
    double z = 0.0;
    if (Profilo3D.NElementi() > 0) {
        z = Profilo3D.Ordinata(c);
        if (z < kFuoriModello) return z;
    }
    const Lista<cPoint3D>& punti = Profilo3D.Punti;
    if (punti.count > 0) {
        int k = 0;
        double best = -1.0;
        for (int i = 0; i < punti.count; ++i) {
            // The distance is planar (x, y) only. A best of -1 means no candidate yet, and on a
            // tie the first point wins.
            const double d = std::hypot(punti[i].x - c.x, punti[i].y - c.y);
            if (best < 0.0 || d < best) {
                best = d;
                k = i;
            }
        }
        return punti[k].z;
    }
    const int cl = Profilo3D.GetCurvaLivello(c, 1e10);
    if (cl >= 0) return Profilo3D.CurveLivello[cl].z;
    return z;
}

int InserisciPosizioneMassoGriglia3D(cPointR c, EditoriInput& ed)
{
    const double z = QuotaPosizione3D(c);
    if (z >= kFuoriModello) {
        Messaggio(ed, kMsgFuoriModello);
        return 0;
    }
    cPosizione p(cPoint3D(c.x, c.y, z));
    if (ed.Posizione && !ed.Posizione(p, nullptr)) return 0;
    gPosMassi.Add(p);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

int InserisciBarriera(cPointR c, EditoriInput& ed)
{
    // A barrier stands on the profile, so the profile must exist first.
    if (Profilo.NPoint() == 0) {
        Messaggio(ed, "Occorre definire prima il profilo!");
        return 0;
    }
    // The barrier is placed by the click's x alone.
    cBarriera b(c.x);
    if (ed.Barriera && !ed.Barriera(b, nullptr)) return 0;
    Profilo.AddBarriera(b);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

// Returns -1 when Add rejects the point, 0 while the profile is not complete or too short, and 2
// once it is stored. FineInserimento runs on every click. A right click first extends the line
// with the work-area width and passes finale 1. A stored profile empties the working line.
int InserisciPuntoProfilo(cPolilinea& linea, cPointR c, bool destro, EditoriInput& ed)
{
    int finale = 0;
    if (destro) {
        if (linea.NPoint() < 2) {
            Messaggio(ed, "Profilo non definito correttamente.\nOccorre inserire almeno due punti!");
            return 0;
        }
        linea.Prolunga(Est.Max.x - Est.Min.x, false);
        finale = 1;
    } else if (linea.Add(c, 1) == 0) {
        return -1;
    }
    if (Profilo.FineInserimento(linea, finale) == 0) return 0;
    linea.Delete();
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 2;
}

// ------------------------------------------------------------------------ moving

bool PrendiOggetto(cStatoInput& st, cPointR& c, double tol)
{
    // Both indices are reset, so a failed pick leaves no stale object behind.
    st.Vertice = st.Oggetto = -1;
    // With a selection, the first selected index becomes Vertice, c stays where the click was, and
    // Oggetto stays -1, so the drag moves the whole selection.
    if (st.Selezione.count > 0) {
        st.Vertice = st.Selezione[0];
        return true;
    }
    const int t = TipoAnalisi();
    double d = 0.0;
    if (st.Fase == fiMassi) {
        st.Oggetto = gPosMassi.Contiene(t, c);
        if (st.Oggetto < 0) return false;
        const cPosizione& p = gPosMassi[st.Oggetto];
        st.Vertice = p.GetPunto(t, c, tol);
        // c snaps to the vertex, so the drag is measured from the vertex itself.
        if (st.Vertice >= 0) c = p.Poligono(t)[st.Vertice];
        // A grid position moves as a whole wherever it is taken.
        else if (!p.IsArea()) st.Vertice = 0;
        return st.Vertice >= 0;
    }
    if (st.Piana) {
        switch (st.Fase) {
        case fiBarriere: {
            // A copy of tol is passed, so the caller's tolerance stays as given.
            double t2 = tol;
            st.Vertice = Profilo.GetBarriera(c, &t2);
            if (st.Vertice < 0) return false;
            c.x = Profilo.Barriere[static_cast<size_t>(st.Vertice)].X;
            double y = c.y;
            // The point drops onto the ground height when the profile has one at that x.
            if (Profilo.Ordinata(c, y)) c.y = y;
            return true;
        }
        case fiProfilo:
            st.Vertice = Profilo.Punti.GetPunto(c, &d);
            // The nearest vertex is found whatever its distance, so anything farther than tol
            // counts as a miss.
            if (st.Vertice >= 0 && d > tol) st.Vertice = -1;
            if (st.Vertice >= 0) c = static_cast<const cPolilinea&>(Profilo.Punti)[st.Vertice];
            return st.Vertice >= 0;
        default: return false;
        }
    }
    switch (st.Fase) {
    case fiPunti:
        st.Vertice = Profilo3D.GetPunto(c, tol);
        // Only x and y snap; the spot height's z is kept.
        if (st.Vertice >= 0) c = cPointR(Profilo3D.Punti[st.Vertice].x, Profilo3D.Punti[st.Vertice].y);
        break;
    case fiCurveLivello:
    case fiLineeVincolo: {
        const bool curva = st.Fase == fiCurveLivello;
        st.Oggetto = curva ? Profilo3D.GetCurvaLivello(c, tol) : Profilo3D.GetLineaVincolo(c, tol);
        if (st.Oggetto < 0) return false;
        const cPolilinea& l = curva ? Profilo3D.CurveLivello[st.Oggetto].Curva : Profilo3D.LineeVincolo[st.Oggetto];
        st.Vertice = l.GetPunto(c, &d);
        if (st.Vertice >= 0 && d > tol) st.Vertice = -1;
        if (st.Vertice >= 0) c = l[st.Vertice];
        break;
    }
    case fiBarriere: {
        st.Oggetto = Profilo3D.GetBarriera(c, tol);
        if (st.Oggetto < 0) return false;
        const cPolilinea& l = Profilo3D.Barriere[st.Oggetto].Punti;
        st.Vertice = l.GetPunto(c, &d);
        if (st.Vertice >= 0 && d > tol) st.Vertice = -1;
        if (st.Vertice >= 0) c = l[st.Vertice];
        break;
    }
    case fiMateriali: {
        st.Oggetto = PolMat.GetPoligono(c);
        if (st.Oggetto < 0) return false;
        const cPoligono& p = PolMat.Poligoni[static_cast<size_t>(st.Oggetto)];
        st.Vertice = p.GetPunto(c, &d);
        if (st.Vertice >= 0 && d > tol) st.Vertice = -1;
        if (st.Vertice >= 0) c = p[st.Vertice];
        break;
    }
    default: break;
    }
    return st.Vertice >= 0;
}

// d is added to the current coordinates, so every call moves the object by one more step.
void SpostaOggetto(cStatoInput& st, cPointR d)
{
    if (st.Vertice < 0) return;
    const int t = TipoAnalisi();
    const bool sel = st.Selezione.count > 0;
    // A copy of the selection, since the change functions take a mutable list.
    Lista<int> lista = st.Selezione;
    if (st.Fase == fiMassi) {
        if (sel) gPosMassi.ChangePosition(t, d, &lista);
        else if (st.Oggetto >= 0 && st.Oggetto < gPosMassi.Count()) {
            cPosizione& p = gPosMassi[st.Oggetto];
            if (p.IsArea() && st.Vertice < p.Area.NPoint()) p.Area[st.Vertice] = p.Area[st.Vertice] + d;
            else if (!p.IsArea()) p.ChangePosition(t, d);
        }
        return;
    }
    if (st.Piana) {
        if (st.Fase == fiBarriere) {
            if (sel) Profilo.ChangePositionBarriere(d.x, lista);
            else if (st.Vertice < Profilo.NBarriere()) Profilo.Barriere[static_cast<size_t>(st.Vertice)].X += d.x;
        } else if (st.Fase == fiProfilo) {
            Profilo.MovePunto(st.Vertice, d);
        }
        return;
    }
    // A vertex index beyond the line's length is ignored.
    auto sposta = [&](cPolilinea& l) {
        if (st.Vertice < l.NPoint()) l[st.Vertice] = static_cast<const cPolilinea&>(l)[st.Vertice] + d;
    };
    switch (st.Fase) {
    case fiPunti:
        if (sel) Profilo3D.ChangePositionPunti(d, lista);
        else if (st.Vertice < Profilo3D.Punti.count) {
            Profilo3D.Punti[st.Vertice].x += d.x;
            Profilo3D.Punti[st.Vertice].y += d.y;
        }
        break;
    case fiCurveLivello:
        if (sel) Profilo3D.ChangePositionCurveLivello(d, lista);
        else if (st.Oggetto >= 0) {
            sposta(Profilo3D.CurveLivello[st.Oggetto].Curva);
            // The smoothed copy follows the moved curve.
            RicostruisciCurva(Profilo3D.CurveLivello[st.Oggetto]);
        }
        break;
    case fiLineeVincolo:
        if (sel) Profilo3D.ChangePositionLineeVincolo(d, lista);
        else if (st.Oggetto >= 0) sposta(Profilo3D.LineeVincolo[st.Oggetto]);
        break;
    case fiBarriere:
        if (sel) Profilo3D.ChangePositionBarriere(d, lista);
        else if (st.Oggetto >= 0) sposta(Profilo3D.Barriere[st.Oggetto].Punti);
        break;
    case fiMateriali:
        if (sel) PolMat.ChangePosition(d, lista);
        else if (st.Oggetto >= 0) {
            cPoligono& p = PolMat.Poligoni[static_cast<size_t>(st.Oggetto)];
            if (st.Vertice < p.NPoint()) p[st.Vertice] = p[st.Vertice] + d;
        }
        break;
    default: break;
    }
}

// Returns 0 when nothing was taken or when a profile vertex ends exactly where it started, and 1
// otherwise.
int FineSpostamento(cStatoInput& st, cPointR d, cPointR prima)
{
    if (st.Vertice < 0) return 0;
    SpostaOggetto(st, d);
    int r = 1;
    if (st.Piana && st.Fase == fiProfilo) {
        const int v = st.Vertice;
        // CheckPunto gets the starting point. If the vertex then sits exactly on prima, the move
        // counts as undone.
        Profilo.CheckPunto(v, prima);
        if (v < Profilo.NPoint()) {
            const cPointR q = static_cast<const cPolilinea&>(Profilo.Punti)[v];
            if (q.x == prima.x && q.y == prima.y) r = 0;
        }
    }
    st.Vertice = -1;
    if (st.Oggetto >= 0) st.Oggetto = -1;
    if (r == 0) {
        // Back where it was: nothing changed.
        NotificaMain(NOTIFY_REDRAW);
        return 0;
    }
    // Only 3D edits other than release positions invalidate the mesh.
    Cambiato(!st.Piana && st.Fase != fiMassi);
    return 1;
}

// ------------------------------------------------------------------------ deleting, splitting

int CancellaClick(const cStatoInput& st, cPointR c, double tol)
{
    double d = 0.0;
    int fatto = 0;
    if (st.Piana) {
        // The profile keeps at least two points, and its first and last vertices are never
        // deleted, so its ends stay fixed.
        if (st.Fase == fiProfilo && Profilo.NPoint() > 2) {
            const int i = Profilo.Punti.GetPunto(c, &d);
            if (i > 0 && i < Profilo.NPoint() - 1 && d <= tol) {
                Profilo.DelPunto(i);
                fatto = 1;
            }
        } else if (st.Fase == fiBarriere) {
            double t = tol;
            fatto = Profilo.DelBarriera(c, &t) >= 0 ? 1 : 0;
        }
    } else {
        switch (st.Fase) {
        case fiPunti: {
            const int i = Profilo3D.GetPunto(c, tol);
            if (i >= 0) {
                Profilo3D.Punti.DelPos(i);
                fatto = 1;
            }
            break;
        }
        case fiCurveLivello: {
            const int i = Profilo3D.GetCurvaLivello(c, tol);
            // Curves, lines and barriers keep at least two points. The vertex nearest the click is
            // deleted without a distance test, since the object itself was found within tol.
            if (i < 0 || Profilo3D.CurveLivello[i].Curva.NPoint() <= 2) break;
            cCurvaLivello& cl = Profilo3D.CurveLivello[i];
            cl.Curva.DelPos(cl.Curva.GetPunto(c));
            RicostruisciCurva(cl);
            fatto = 1;
            break;
        }
        case fiLineeVincolo: {
            const int i = Profilo3D.GetLineaVincolo(c, tol);
            if (i < 0 || Profilo3D.LineeVincolo[i].NPoint() <= 2) break;
            cPolilinea& l = Profilo3D.LineeVincolo[i];
            l.DelPos(l.GetPunto(c));
            fatto = 1;
            break;
        }
        case fiBarriere: {
            const int i = Profilo3D.GetBarriera(c, tol);
            if (i < 0 || Profilo3D.Barriere[i].NPoint() <= 2) break;
            cBarriera3D& b = Profilo3D.Barriere[i];
            b.DelPuntoPos(b.Punti.GetPunto(c));
            fatto = 1;
            break;
        }
        case fiMateriali: {
            const int i = PolMat.GetPoligono(c);
            if (i < 0) break;
            cPoligono& p = PolMat.Poligoni[static_cast<size_t>(i)];
            // A material polygon keeps at least three vertices.
            if (p.NPoint() <= 3) break;
            const int k = p.GetPunto(c, &d);
            if (k >= 0 && d <= tol) {
                p.DelPos(k);
                fatto = 1;
            }
            break;
        }
        default: break;
        }
    }
    if (fatto) Cambiato(true);
    return fatto;
}

bool CiSonoSelezionati(const cStatoInput& st)
{
    // Oggetto -2 counts as a selection as well.
    if (st.Selezione.count > 0 || st.Oggetto == -2) return true;
    if (st.Piana) return false;
    return Profilo3D.NumSelected(1) > 0 || Profilo3D.NumSelected(2) > 0 || Profilo3D.NumSelected(3) > 0 ||
           PolMat.Selected() > 0;
}

int CancellaSelezione(cStatoInput& st, EditoriInput& ed)
{
    // A missing confirmation callback counts as yes.
    if (ed.Conferma && !ed.Conferma("Cancellare gli oggetti selezionati?")) return 0;
    int n = 0;
    // Each selected object once, from the highest index down, so the indices still to delete
    // keep their objects.
    std::vector<int> sel = Discendenti(st.Selezione);
    switch (st.Fase) {
    case fiProfilo:
        if (!st.Piana || Profilo.NPoint() <= 2) break;
        for (int i : sel) {
            // The profile's first and last vertices are skipped.
            if (i <= 0 || i >= Profilo.NPoint() - 1) continue;
            Profilo.DelPunto(i);
            ++n;
        }
        break;
    case fiPunti:
        if (st.Piana) break;
        for (int i : sel)
            if (i >= 0 && i < Profilo3D.Punti.count) {
                Profilo3D.Punti.DelPos(i);
                ++n;
            }
        break;
    case fiCurveLivello:
        // These phases read the objects' own selected flags instead of st.Selezione, and loop
        // downward for the same reason.
        for (int i = Profilo3D.CurveLivello.count - 1; i >= 0; --i)
            if (Profilo3D.CurveLivello[i].Selezionata) {
                Profilo3D.DelCurvaLivello(i);
                ++n;
            }
        break;
    case fiLineeVincolo:
        for (int i = Profilo3D.LineeVincolo.count - 1; i >= 0; --i)
            if (Profilo3D.LineeVincolo[i].IsSelected()) {
                Profilo3D.DelLineaVincolo(i);
                ++n;
            }
        break;
    case fiMassi:
        for (int i : sel)
            if (i >= 0 && i < gPosMassi.Count()) {
                gPosMassi.DelPos(i);
                ++n;
            }
        break;
    case fiBarriere:
        if (st.Piana) {
            for (int i : sel)
                if (i >= 0 && i < Profilo.NBarriere() && Profilo.DelBarriera(i)) ++n;
        } else {
            for (int i = Profilo3D.Barriere.count - 1; i >= 0; --i)
                if (Profilo3D.Barriere[i].Punti.IsSelected()) {
                    Profilo3D.Barriere[i].Punti.Delete();
                    Profilo3D.DelBarriera(i);
                    ++n;
                }
        }
        break;
    case fiMateriali:
        if (st.Piana) break;
        for (int i = PolMat.Count() - 1; i >= 0; --i)
            if (PolMat.Poligoni[static_cast<size_t>(i)].IsSelected()) n += PolMat.DelPol(i);
        break;
    default: break;
    }
    // The selection is cleared in every case, even when nothing was deleted.
    st.Selezione.Delete();
    if (n != 0) Cambiato(true);
    return n;
}

void SpezzaClick(const cStatoInput& st, cPointR c, double tol)
{
    if (st.Fase == fiMassi) {
        if (gPosMassi.PosizioneArea()) gPosMassi.SpezzaLatoArea(c, tol);
    } else if (st.Piana) {
        if (st.Fase == fiProfilo && Profilo.NPoint() > 0) Profilo.InserisciPunto(c, tol);
    } else {
        switch (st.Fase) {
        case fiCurveLivello:
            if (Profilo3D.CurveLivello.count > 0) Profilo3D.SpezzaCurvaLivello(c, tol);
            break;
        case fiLineeVincolo:
            if (Profilo3D.LineeVincolo.count > 0) Profilo3D.SpezzaLineaVincolo(c, tol);
            break;
        case fiBarriere:
            if (Profilo3D.Barriere.count > 0) Profilo3D.SpezzaBarriera(c, tol);
            break;
        case fiMateriali: {
            const int i = PolMat.GetPoligono(c);
            if (i >= 0) PolMat.Poligoni[static_cast<size_t>(i)].InsertPoint(c);
            break;
        }
        default: break;
        }
    }
    // Cambiato runs on every call, so the mesh is reset even when no split took place.
    Cambiato(true);
}

// ------------------------------------------------------------------------ editing

int ModificaSelezione(cStatoInput& st, EditoriInput& ed)
{
    if (st.Selezione.count == 0) {
        Messaggio(ed, "Non ci sono oggetti da modificare.");
        return 0;
    }
    const Lista<int> lista = st.Selezione;
    const bool molti = lista.count > 1;
    // The switch array goes to the dialog only when several objects are selected; for one object
    // it gets null.
    int* sw = molti ? st.Switch.data() : nullptr;
    int r = 0;
    bool mesh = false;
    // Every exit clears the switches and notifies only when something changed.
    auto fine = [&]() {
        st.Switch.fill(0);
        if (r != 0) Cambiato(mesh);
        return r;
    };
    if (st.Fase == fiMassi) {
        // The first object is the template the dialog edits, and all selected positions must be of
        // the same kind, area or point.
        cPosizione tmpl = gPosMassi[lista[0]];
        for (int k = 1; k < lista.count; ++k)
            if (gPosMassi[lista[k]].IsArea() != tmpl.IsArea()) {
                Messaggio(ed, "I criteri di definizione delle posizioni di distacco devono essere dello stesso tipo.");
                return 0;
            }
        if (ed.Posizione && ed.Posizione(tmpl, sw)) {
            if (!molti) {
                // One position takes the whole dialog, the block's diameter and the colour too,
                // which the bulk copy has no switch for.
                st.Switch.fill(1);
                r = gPosMassi.SetPosizioneMassi(tmpl, lista, st.Switch.data());
                cPosizione& p = gPosMassi[lista[0]];
                if (p.Masso.Diametro != tmpl.Masso.Diametro || p.Colore != tmpl.Colore) ++r;
                p.Masso.Diametro = tmpl.Masso.Diametro;
                p.Colore = tmpl.Colore;
            } else {
                r = gPosMassi.SetPosizioneMassi(tmpl, lista, st.Switch.data());
            }
        }
        return fine();
    }
    if (st.Piana) {
        switch (st.Fase) {
        case fiMateriali: {
            int m = Profilo.Materiali[static_cast<size_t>(lista[0])];
            if (ed.Proprieta && ed.Proprieta(m, nullptr, sw)) r = Profilo.SetCaratteristicheTratto(m, lista, sw);
            break;
        }
        case fiBarriere: {
            cBarriera b = Profilo.Barriere[static_cast<size_t>(lista[0])];
            if (ed.Barriera && ed.Barriera(b, sw)) {
                double y = 0.0;
                // The base height is the ground height plus Altezza times the sine of the
                // inclination: ground 10, Altezza 2 and 30 degrees give 10 + 2 × 0.5 = 11.
                if (Profilo.Ordinata(cPointR(b.X, 0.0), y))
                    b.QuotaBase = y + b.Altezza * std::sin(b.Inclinazione * M_PI / 180.0);
                r = Profilo.SetCaratteristicheBarriere(b, lista, sw);
            }
            break;
        }
        case fiProfilo: {
            const cPointR q = static_cast<const cPolilinea&>(Profilo.Punti)[lista[0]];
            // A 2D vertex is edited in the 3D point dialog with z 0, and only x and y are written
            // back.
            cPoint3D p(q.x, q.y, 0.0);
            if (ed.Punto3D && ed.Punto3D(p, sw)) r = Profilo.SetPunto(cPointR(p.x, p.y), lista, sw);
            break;
        }
        default: break;
        }
        return fine();
    }
    switch (st.Fase) {
    case fiPunti: {
        cPoint3D p = Profilo3D.Punti[lista[0]];
        if (ed.Punto3D && ed.Punto3D(p, sw)) {
            r = Profilo3D.SetPunto(p, lista, sw);
            mesh = true;
        }
        break;
    }
    case fiCurveLivello: {
        cCurvaLivello c = Profilo3D.CurveLivello[lista[0]];
        if (ed.CurvaLivello && ed.CurvaLivello(c, sw)) {
            RicostruisciCurva(c);
            r = Profilo3D.SetCurvaLivello(c, lista, sw);
            mesh = true;
        }
        break;
    }
    case fiLineeVincolo: {
        if (molti) {
            Messaggio(ed, "Sono state selezionate " + std::to_string(lista.count) +
                              " linee di vincolo.\nLa modifica è consentita su una linea alla volta.");
            return fine();
        }
        cPolilinea copia = Profilo3D.LineeVincolo[lista[0]];
        if (ed.LineaVincolo && ed.LineaVincolo(copia)) {
            const cPolilinea& l = Profilo3D.LineeVincolo[lista[0]];
            // r becomes 1 only if the geometry changed; mesh has an effect only through Cambiato,
            // which runs only when r is nonzero.
            bool diversa = copia.NPoint() != l.NPoint();
            for (int k = 0; !diversa && k < l.NPoint(); ++k)
                diversa = copia[k].x != l[k].x || copia[k].y != l[k].y;
            if (diversa) {
                Profilo3D.LineeVincolo[lista[0]] = copia;
                r = 1;
            }
            mesh = true;
        }
        break;
    }
    case fiBarriere: {
        if (molti) {
            Messaggio(ed, "Sono state selezionate " + std::to_string(lista.count) +
                              " barriere.\nLa modifica è consentita su una barriera alla volta.");
            return fine();
        }
        cBarriera3D b = Profilo3D.Barriere[lista[0]];
        if (ed.Barriera3D && ed.Barriera3D(b)) {
            Profilo3D.Barriere[lista[0]] = b;
            r = 1;
        }
        break;
    }
    case fiModello: {
        int m = Profilo3D.Elementi[lista[0]].Materiale;
        if (ed.Proprieta && ed.Proprieta(m, nullptr, sw)) r = Profilo3D.SetCaratteristicheElemento(m, lista, sw);
        break;
    }
    case fiMateriali: {
        const size_t i0 = static_cast<size_t>(lista[0]);
        int m = PolMat.Materiali[i0];
        // The polygon goes to the dialog only for a single selection. A change in its vertex count
        // then counts as at least one change, while moved vertices with the same count do not.
        cPoligono* pol = molti ? nullptr : &PolMat.Poligoni[i0];
        const cPoligono prima = PolMat.Poligoni[i0];
        if (ed.Proprieta && ed.Proprieta(m, pol, sw)) {
            r = PolMat.SetMaterialePol(m, lista, sw);
            if (!molti && PolMat.Poligoni[i0].NPoint() != prima.NPoint()) r = std::max(r, 1);
            mesh = true;
        }
        break;
    }
    default: break;
    }
    return fine();
}

int CopiaTraslaSelezione(cStatoInput& st, EditoriInput& ed)
{
    if (st.Selezione.count == 0) {
        Messaggio(ed, "Selezionare gli oggetti da copiare e/o spostare.");
        return 0;
    }
    cPoint3D v(0.0, 0.0, 0.0);
    int azione = 0, numero = 1;
    if (!ed.CopiaTrasla || !ed.CopiaTrasla(v, azione, numero)) return 0;
    // The vector's length is rounded to hundredths and zero means there is nothing to do: (0.003,
    // 0, 0) gives 0.3, which rounds to 0.
    if (std::lround(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * 100.0) == 0) return 0;
    const Lista<int> lista = st.Selezione;
    const cPointR piano(v.x, v.y);
    int r = 0;
    if (st.Fase == fiMassi) {
        r = gPosMassi.CopiaTraslaPosizioneMasso(TipoAnalisi(), v, azione, numero, lista);
    } else if (st.Piana) {
        if (st.Fase == fiBarriere) r = Profilo.CopiaTraslaBarriera(v.x, azione, numero, lista);
    } else {
        switch (st.Fase) {
        case fiPunti: r = Profilo3D.CopiaTraslaPunti(lista, v, numero, azione); break;
        // These calls take no index list.
        case fiCurveLivello: r = Profilo3D.CopiaTraslaCurve(v, numero, azione); break;
        case fiLineeVincolo: r = Profilo3D.CopiaTraslaLVincolo(piano, numero, azione); break;
        case fiBarriere: r = Profilo3D.CopiaTraslaBarriera(piano, azione, numero, lista); break;
        case fiMateriali: r = PolMat.CopiaTraslaMateriale(piano, numero, azione); break;
        default: break;
        }
    }
    if (r != 0) Cambiato(true);
    return r;
}

namespace {

// The per-segment values reversed: segment i takes those of segment n - 2 - i.
void InvertiTratti(int n)
{
    // The per-segment arrays hold n - 1 entries. For n = 4, segments 0, 1 and 2 take the values of
    // 2, 1 and 0. An array shorter than n - 1 is left as it is.
    if (n < 2) return;
    auto inverti = [n](LPointR& l) {
        if (l.count >= n - 1) std::reverse(l.items, l.items + (n - 1));
    };
    inverti(Profilo.Kn);
    inverti(Profilo.Kt);
    inverti(Profilo.Phi);
    if (static_cast<int>(Profilo.Materiali.size()) >= n - 1)
        std::reverse(Profilo.Materiali.begin(), Profilo.Materiali.begin() + (n - 1));
}

} // namespace

int SpecchiaProfilo()
{
    const int n = Profilo.NPoint();
    if (n == 0) return 0;
    const cPolilinea vecchio = Profilo.Punti;
    double xmin = vecchio[0].x, xmax = vecchio[0].x;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, vecchio[i].x);
        xmax = std::max(xmax, vecchio[i].x);
    }
    // Each x becomes w - x with w = xmax - xmin. With xmin 2 and xmax 10, w is 8, so x 3 becomes 5
    // and the range 2..10 becomes -2..6. The points are also taken in reverse, so x still grows
    // along the profile.
    const double w = xmax - xmin;
    for (int i = 0; i < n; ++i) {
        const cPointR q = vecchio[n - 1 - i];
        Profilo.Punti[i] = cPointR(w - q.x, q.y);
    }
    InvertiTratti(n);
    // The barriers and the release positions follow the ground they stand on.
    for (cBarriera& b : Profilo.Barriere) {
        b.X = w - b.X;
        // The inclination changes sign with the mirror.
        b.Inclinazione = -b.Inclinazione;
        double y = 0.0;
        // The base height is reset to the ground height at the new x, where the profile gives one.
        if (Profilo.Ordinata(cPointR(b.X, 0.0), y)) b.QuotaBase = y;
    }
    for (cPosizione& p : gPosMassi.Pos) {
        if (p.IsArea()) {
            cPolilinea l;
            for (int k = 0; k < p.Area.NPoint(); ++k) l.AddF(cPointR(w - p.Area[k].x, p.Area[k].y));
            p.Area = l.ToPoligono(1);
        } else {
            // A point position takes its x mirrored from PosizioneFinale, and its velocity's x
            // from VelocitaFinale with the sign changed.
            p.Punto.x = w - p.PosizioneFinale().x;
            p.Velocita.x = -p.VelocitaFinale().x;
        }
    }
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

// Reverses the order of the profile's points without moving them, and reverses the per-segment
// values to match; barriers and positions are left as they are.
int InvertiProfilo()
{
    const int n = Profilo.NPoint();
    if (n == 0) return 0;
    const cPolilinea vecchio = Profilo.Punti;
    for (int i = 0; i < n; ++i) Profilo.Punti[i] = vecchio[n - 1 - i];
    InvertiTratti(n);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}
