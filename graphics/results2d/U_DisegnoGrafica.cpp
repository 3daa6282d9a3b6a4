/*
 * Draws the result graphics of the current view into a VS_Dxf, choosing between a trajectory
 * section, a plane profile view and a 3D plan view. Every group of items is drawn on its own
 * LayerCorrente, and DisegnaGrafica restores the caller's layer afterwards. CreaSezioneTraiettoria
 * samples the terrain along a trajectory to build a section, which DisegnaSezione draws with
 * elevation labels. DisegnaBarrieraPianoTraiettoria adds the barriers that the trajectory crosses.
 * AngoliMondo gives the scaled extents of whichever picture is shown.
 */
#include "graphics/results2d/U_DisegnoGrafica.h"

#include "drawing/U_Didascalia.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_Quote.h"
#include "geometry/U_Segmento.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Every drawing here uses the scale held in the global status.
double Scala() { return status.Scala; }

// Terrain elevation at a plan point; false outside the mesh.
bool QuotaTerreno(cPointR p, double& z)
{
    // The elevation comes from the plane of the mesh element containing p; non-finite values and
    // values of 1e19 or more count as no ground.
    const int e = Profilo3D.GetElemento(p);
    if (e < 0 || e >= Profilo3D.Elementi.count) return false;
    z = Profilo3D.Elementi[e].Piano().Ordinata(p);
    return std::isfinite(z) && z < 1e19;
}

void Disegna2D(VS_Dxf* d, const cStatoGrafica& st)
{
    const double s = Scala();
    // The background rectangle over the model extents is drawn first, so everything else covers
    // it.
    LayerCorrente = 18;
    DisegnaRettangolo(d, Est.Min, Est.Max, s, OpzGOutput.ColoreSfondoSezione);
    // The three flags are passed as 0 or 1.
    const int max = st.Max2D ? 1 : 0, mel = st.MEL2D ? 1 : 0, sel = st.SEL2D ? 1 : 0;
    switch (st.Vista) {
    case vgGeometria:
        LayerCorrente = 0;
        Profilo.Disegna(d, s, 0, OpzGOutput.FillaSezione);
        LayerCorrente = 4;
        Profilo.Quota(d, s, d->FontQuote);
        LayerCorrente = 2;
        Profilo.QuotaMateriali(d, s);
        break;
    case vgTraiettorie:
        LayerCorrente = 0;
        Profilo.Disegna(d, s, 0, OpzGOutput.FillaSezione);
        LayerCorrente = 4;
        Profilo.Quota(d, s, d->FontQuote);
        LayerCorrente = 6;
        RisCM.DisegnaTraiettorie(Des.TipoAnalisi, d, s, st.Selezionata, 0);
        LayerCorrente = 16;
        gPosMassi.DisegnaContorno(d, s, Des.TipoAnalisi);
        break;
    case vgEnergiaCinetica:
    case vgAltezza:
    case vgEnergiaTotale:
    case vgVelocita:
    case vgArrivoMassi:
        LayerCorrente = 4;
        RisCM.QuotaDiagrammi(d, st.Vista, s, d->FontQuote);
        LayerCorrente = 16;
        RisCM.Disegna(d, st.Vista, s, max, mel, sel);
        LayerCorrente = 0;
        // In the diagram views the profile is drawn without fill, over the diagrams, and the curve
        // labels come after it.
        Profilo.Disegna(d, s, 0, 0);
        RisCM.QuotaCurve(d, st.Vista, s, max, mel, sel);
        break;
    case vgMoto:
        LayerCorrente = 0;
        Profilo.Disegna(d, s, 0, OpzGOutput.FillaSezione);
        LayerCorrente = 16;
        gPosMassi.DisegnaContorno(d, s, Des.TipoAnalisi);
        break;
    default: break;
    }
    LayerCorrente = 7;
    // Barriers are drawn last in every view.
    Profilo.DisegnaBarriere(d, s, nullptr);
}

void Disegna3D(VS_Dxf* d, const cStatoGrafica& st)
{
    const double s = Scala();
    LayerCorrente = 0;
    // The shaded elements form the base layer of each view.
    RisCM.DisegnaElementiSfumati(d, s);
    switch (st.Vista) {
    case vgGeometria:
        LayerCorrente = 6;
        if (OpzMod.Spline) Profilo3D.DisegnaCurveLivelloEla(d, s);
        else Profilo3D.DisegnaCurveLivello(d, s, 1);
        break;
    case vgTraiettorie:
        LayerCorrente = 6;
        RisCM.DisegnaTraiettorie(Des.TipoAnalisi, d, s, st.Selezionata, 0);
        LayerCorrente = 16;
        Profilo3D.DisegnaLegenda2(d, s, 1);
        break;
    case vgEnergiaCinetica:
    case vgAltezza:
    case vgEnergiaTotale:
    case vgVelocita:
    case vgFlusso:
        // TipoMappa 0 colours the results per element; any other value draws the sampling
        // sections, with a legend scaled to the maximum m.
        if (st.TipoMappa == 0) {
            RisCM.DisegnaRisultatiInElementi(d, s, st.Vista, st.Statistica);
        } else {
            double m = 0.0;
            SezCamp.GetMaxSezCamp(st.Vista, m, st.Statistica);
            SezCamp.DisegnaSezioni(d, s, st.Vista, st.Statistica);
            Profilo3D.DisegnaLegenda(d, s, st.Vista, m, st.Statistica);
        }
        break;
    case vgArrivoMassi:
        RisCM.DisegnaPosizioneArrivoMassi(d, s);
        LayerCorrente = 16;
        Profilo3D.DisegnaLegenda2(d, s, vgArrivoMassi);
        break;
    case vgMoto:
        gPosMassi.DisegnaContorno(d, s, Des.TipoAnalisi);
        break;
    default: break;
    }
    // The contour is drawn with a clear brush, so only its outline shows; RestoreObjs puts back
    // the pen and brush.
    SetPen(d, clBlack, psSolid, 1, 1);
    SetBrush(d, clYellow, bsClear, 1);
    LayerCorrente = 18;
    Profilo3D.Contorno.Disegna(d, s, cPointR(0.0, 0.0), d->pen, d->brush);
    RestoreObjs(d, 1, 1);
    LayerCorrente = 7;
    Profilo3D.DisegnaBarriere(d, s, 0);
}

} // namespace

void DisegnaGrafica(VS_Dxf* d, const cStatoGrafica& st, const cPolilinea& sezione, FontGrafica font)
{
    if (d == nullptr) return;
    d->FontTesto = font.Testo;
    d->FontQuote = font.Quote;
    // The caller's layer is saved because every branch sets its own layers.
    const int livello = LayerCorrente;
    if (!Des.IsAnalisiPiana() && st.SezioneTraiettoria) {
        LayerCorrente = 0;
        DisegnaSezione(d, sezione, font.Testo);
        DisegnaBarrieraPianoTraiettoria(d, st.Selezionata);
        LayerCorrente = 6;
        // The section needs one trajectory: with all selected only the ground line is drawn.
        if (st.Selezionata >= 0) RisCM.DisegnaTraiettorie(Des.TipoAnalisi, d, Scala(), st.Selezionata, 1);
        LayerCorrente = livello;
        return;
    }
    if (Des.IsAnalisiPiana()) Disegna2D(d, st);
    else Disegna3D(d, st);
    if (LDidascalia.count > 0) {
        LayerCorrente = 2;
        ScriviDidascalie(d, LDidascalia, st.Vista, -1, font.ScalaDidascalie, -1, -1, -2, 0);
    }
    LayerCorrente = livello;
}

cPolilinea CreaSezioneTraiettoria(int i)
{
    cPolilinea sez;
    if (i < 0 || i >= static_cast<int>(RisCM.Traiettorie.size())) return sez;
    const cTraiettoria& T = RisCM.Traiettorie[static_cast<size_t>(i)];
    // Samples are taken 20 per unit of Tempo; e.g. Tempo 2.5 gives 50 samples, t = 0 to 2.45.
    // Durations under 1, NaN (which fails >=) or over 1e7 give an empty section.
    const double durata = T.Tempo * 20.0;
    if (!(durata >= 1.0) || durata > 1e7) return sez;
    const int n = static_cast<int>(std::floor(durata));
    cPointR prec;
    bool primo = true;
    for (int k = 0; k < n; ++k) {
        const double t = k / 20.0;
        const cPoint3D P = T.GetPosizione(t);
        const cPointR p(P.x, P.y);
        double z = 0.0;
        // A sample off the terrain (the boulder has left the model) has no ground: skipped.
        if (!QuotaTerreno(p, z)) continue;
        cPointR q;
        if (primo) q = cPointR(0.0, z);
        else q = cPointR(sez.Last()->x + (p - prec).Norm(), z);
        sez.Add(q, 0);
        prec = p;
        primo = false;
    }
    return sez;
}

void DisegnaSezione(VS_Dxf* d, const cPolilinea& sezione, const TFont* testo)
{
    if (d == nullptr || d->canvas == nullptr || sezione.NPoint() == 0) return;
    const double s = Scala();
    TCanvas* c = d->canvas;
    SetPen(d, GetColor(220, 115, 0), psSolid, 2, 1);
    cPolilinea sez = sezione;
    sez.Disegna(d, s, 0.6, nullptr, nullptr);
    RestoreObjs(d, 0, 1);

    // The background mode, font and alignment are saved here and restored at the end.
    const int bk = c->SetBkMode(TRANSPARENT);
    const TFont fontPrima = *c->Font;
    VSSetFont(c, -900, testo);
    const int allinea = c->SetTextAlign(TA_BOTTOM | TA_CENTER);
    // The size of "MM" sets the label offsets from the lines.
    const TSize mm = c->TextExtent("MM");
    const int w = mm.cx, h = mm.cy;

    SetPen(d, clBlack, psSolid, 0, 1);
    // The baseline lies 0.25 below the lowest mesh node, or below the lowest section point when
    // there are no nodes; e.g. a lowest node at 312.4 gives 312.15.
    double a = 1e20;
    for (int k = 0; k < Profilo3D.Nodi.count; ++k) a = std::min(a, Profilo3D.Nodi[k].z);
    if (Profilo3D.Nodi.count > 0) a -= 0.25;
    else {
        double zmin = 1e20;
        for (int k = 0; k < sezione.NPoint(); ++k) zmin = std::min(zmin, sezione[k].y);
        a = zmin - 0.25;
    }
    for (int k = 0; k < sezione.NPoint(); ++k) {
        // Each section point gets a vertical line from 0.5 below it down to the baseline, labelled
        // with that line's top y.
        const cPointR top(sezione[k].x, sezione[k].y - 0.5);
        SetPen(d, GetColor(235, 235, 220), psSolid, 0, 0);
        d->Line(top, cPointR(top.x, a), s);
        SetPen(d, clBlack, psSolid, 0, 0);
        d->TextOutA(static_cast<int>(s * top.x + h / 2.0), static_cast<int>(s * a - 100 - w),
                    ToStrUM(top.y, LUNG1, 2));
    }
    // The baseline extends 0.5 beyond the first and last points.
    d->Line(cPointR(sezione[0].x - 0.5, a), cPointR(sezione[sezione.NPoint() - 1].x + 0.5, a), s);
    RestoreObjs(d, 0, 1);
    c->SetTextAlign(allinea);
    c->SetBkMode(bk);
    *c->Font = fontPrima;
}

void DisegnaBarrieraPianoTraiettoria(VS_Dxf* d, int i)
{
    if (d == nullptr || i < 0 || i >= static_cast<int>(RisCM.Traiettorie.size())) return;
    const cTraiettoria& T = RisCM.Traiettorie[static_cast<size_t>(i)];
    const double s = Scala();
    const cPolilinea percorso = T.ToPolilinea();
    for (int b = 0; b < Profilo3D.Barriere.count; ++b) {
        const cBarriera3D& B = Profilo3D.Barriere[b];
        const cPolilinea pali = B.Polilinea();
        const LPointR X = T.IntersezioniBarriera(pali);
        for (int j = 0; j < X.count; ++j) {
            const cPointR P = X[j];
            double dist = 0.0;
            // The distance along the path adds the chord lengths of the arcs before the crossing,
            // plus P's distance from the P1 of the chord containing it; e.g. two chords of 3 and a
            // crossing 1.2 into the third give 7.2.
            for (const cParabola3D& arco : T.Parabole3D) {
                const cSegmento corda(cPointR(arco.P0.x, arco.P0.y), cPointR(arco.P1.x, arco.P1.y));
                if (corda.XCont(P)) {
                    dist += (P - corda.P1).Norm();
                    break;
                }
                dist += corda.Length();
            }
            double z = 0.0;
            // A crossing outside the terrain has no ground to stand on: skipped.
            if (!QuotaTerreno(P, z)) continue;
            const int sp = pali.GetLato(P);
            const int k = percorso.GetLato(P);
            // Crossings whose barrier or path side cannot be found are skipped.
            if (sp < 0 || sp >= B.NTratti() || k < 0) continue;
            double teta = percorso.Lato(k).Alpha() - pali.Lato(sp).Alpha();
            // Angles above π are folded back by π.
            if (teta > std::numbers::pi) teta -= std::numbers::pi;
            const double incl = B.Inclinazione[static_cast<size_t>(sp)];
            // With inclination incl degrees, angolo = atan(sin θ / tan incl); e.g. incl 45 and θ =
            // π/2 give π/4. A non-positive inclination draws the barrier upright at π/2.
            const double angolo = incl > 0.0 ? std::atan(std::sin(teta) / std::tan(incl * std::numbers::pi / 180.0))
                                             : std::numbers::pi / 2.0;
            // The barrier is built from its base point on the ground at the distance along the
            // path, the height of its side and the angle.
            const cSegmento seg(cPointR(dist, z), B.Altezza[static_cast<size_t>(sp)], angolo);
            SetPen(d, B.Colore, psSolid, 0, 1);
            seg.Disegna(d, s);
            RestoreObjs(d, 0, 1);
        }
    }
}

void AngoliMondo(const cStatoGrafica& st, const cPolilinea& sezione, double scala, double& xmin, double& ymin,
                 double& xmax, double& ymax)
{
    cPointR a = Est.Min, b = Est.Max;
    // The section's extents are used only in a non-plane section view with points; otherwise the
    // model extents apply.
    if (st.SezioneTraiettoria && !st.Piana && sezione.NPoint() > 0) {
        a = sezione.Pmin();
        b = sezione.Pmax();
    }
    xmin = a.x * scala;
    ymin = a.y * scala;
    xmax = b.x * scala;
    ymax = b.y * scala;
}
