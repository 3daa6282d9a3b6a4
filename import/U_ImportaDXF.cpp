/*
 * Turns a DXF drawing into data for a new project in two steps. The drivers read each chosen layer
 * into a cDatiDXF and leave the project alone. The 2D driver keeps the first polyline of the
 * profile layer, shifted so its smallest abscissa is 0, and moves start areas by the same shift.
 * The 3D driver reads every chosen kind and then moves all of it by the lower-left corner of what
 * was read. SostituisciProgettoDXF then empties the project and moves the data into the globals
 * Profilo, Profilo3D, PolMat and gPosMassi.
 */
#include "import/U_ImportaDXF.h"

#include "import/U_ImportaTXT.h"
#include "import/U_LetturaDXF.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Faccia3D.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "polygons/U_Poligono.h"

#include <cmath>
#include <functional>
#include <utility>

IMPORTDXF importdxf;

void ScegliPrimoLayer(IMPORTDXF& imp, const std::vector<std::string>& nomi)
{
    if (nomi.empty())
        return;
    for (std::string& l : imp.Layer)
        l = nomi.front();
}

bool cDatiDXF::Vuoto(int tipoAnalisi) const
{
    if (tipoAnalisi == 0)
        return Profilo.NPoint() < 2;
    return Terreno.Null() != 0;
}

namespace {

// The polylines of a layer, read as lines or as polylines by the drawing's version.
bool LeggiPolilinee(const std::string& file, const std::string& versione, const IMPORTDXF& imp, int layer,
                    Lista<cPolilinea>& linee, Lista<double>& quote)
{
    // layer must be a LayerDXF below kNumeroLayerDXF, since it indexes the fixed array of layer
    // names.
    const std::string& nome = imp.Layer[static_cast<size_t>(layer)];
    const bool r12 = VersioneR12(versione);
    // Tipo 1 reads LINE entities, any other value reads polylines; R12 drawings go to the older
    // readers.
    if (imp.Tipo == 1)
        return r12 ? ImportaLineeDXF(file, nome, imp.Scala, linee, quote)
                   : ImportaLineeDXF_New(file, nome, imp.Scala, linee, quote);
    return r12 ? ImportaPolilineeDXF(file, nome, imp.Scala, linee, quote)
               : ImportaPolilineeDXF_New(file, nome, imp.Scala, linee, quote);
}

// Calls f(polyline, elevation) for the polylines of two points or more of a layer, from the
// last read to the first.
template <class F>
bool PerPolilinea(const std::string& file, const std::string& versione, const IMPORTDXF& imp, int layer, F&& f)
{
    Lista<cPolilinea> linee;
    Lista<double> quote;
    if (!LeggiPolilinee(file, versione, imp, layer, linee, quote))
        return false;
    for (int i = linee.count - 1; i >= 0; --i)
        if (linee[i].NPoint() >= 2)
            f(linee[i], quote[i]);
    return true;
}

bool ScalaValida(const IMPORTDXF& imp) { return imp.Scala > 0.0 && std::isfinite(imp.Scala); }

} // namespace

bool ImportaProfiloPianoDXF(const std::string& file, const std::string& versione, IMPORTDXF imp, cDatiDXF& dati)
{
    if (!ScalaValida(imp))
        return false;
    Lista<cPolilinea> linee;
    Lista<double> quote;
    if (!LeggiPolilinee(file, versione, imp, kLayerProfilo, linee, quote))
        return false;
    // The first polyline of the layer, its smallest abscissa moved to 0; the others are dropped.
    cPointR spostamento(0.0, 0.0);
    // The shift is worked out even when the profile is not taken (dati already holds one, or the
    // polyline has one point), and start areas are still moved by it. Example: a first polyline
    // from x = 120 to 340 gives a shift of (-120, 0) and a profile from 0 to 220.
    if (linee.count > 0 && !linee[0].Null()) {
        cPolilinea primo = linee[0];
        spostamento = cPointR(-primo.Pmin().x, 0.0);
        primo += spostamento;
        if (dati.Profilo.Null() && primo.NPoint() >= 2)
            dati.Profilo = std::move(primo);
    }
    if (imp.Posizioni) {
        const bool letto = PerPolilinea(file, versione, imp, kLayerPosizioni,
                                        [&](const cPolilinea& pl, double) { dati.Posizioni.Add(pl); });
        if (!letto)
            return false;
        // Start areas move by the profile's shift so they keep their place along the slope; with
        // no profile the shift stays (0, 0).
        for (cPosizione& p : dati.Posizioni.Pos)
            p.ChangePosition(0, spostamento);
    }
    return true;
}

bool ImportaProfiloSpazialeDXF(const std::string& file, const std::string& versione, IMPORTDXF imp, cDatiDXF& dati)
{
    if (!ScalaValida(imp))
        return false;
    cProfilo3D& t = dati.Terreno;
    if (imp.Punti) {
        Lista<cPoint3D> punti;
        if (!ImportaPuntiDXF(file, imp.Layer[kLayerPunti], imp.Scala, punti))
            return false;
        t.Punti = std::move(punti);
    }
    struct Tipo {
        int32_t scelto;
        int layer;
        std::function<void(const cPolilinea&, double)> aggiungi;
    };
    // The table order is the reading order. The first layer that fails stops the import with
    // false, and kinds already added stay in dati, which the caller throws away.
    const Tipo tipi[] = {
        {imp.CurveLivello, kLayerCurveLivello, [&](const cPolilinea& pl, double z) { t.AddCurvaLivello(pl, z); }},
        {imp.LineeVincolo, kLayerLineeVincolo, [&](const cPolilinea& pl, double) { t.AddLineaVincolo(pl); }},
        {imp.Posizioni, kLayerPosizioni, [&](const cPolilinea& pl, double) { dati.Posizioni.Add(pl); }},
        {imp.Barriere, kLayerBarriere, [&](const cPolilinea& pl, double) { t.AddBarriera(pl); }},
        {imp.PoligoniMateriale, kLayerPoligoniMateriale,
         [&](const cPolilinea& pl, double) { dati.PolMat.AddPol(pl.ToPoligono(1)); }},
    };
    for (const Tipo& k : tipi)
        if (k.scelto && !PerPolilinea(file, versione, imp, k.layer, k.aggiungi))
            return false;
    if (imp.Facce3D && !ImportaFacce3DDXF(file, imp.Layer[kLayerFacce3D], imp.Scala, t.Facce))
        return false;

    // The lower-left corner of everything read goes to the origin; elevations stay.
    cPointR mn(1e20, 1e20);
    const auto angolo = [&](cPointR p) { mn.Rmin(p); };
    for (const cPoint3D& p : t.Punti)
        angolo(cPointR(p.x, p.y));
    for (const cCurvaLivello& c : t.CurveLivello)
        angolo(c.Curva.Pmin());
    for (const cPolilinea& pl : t.LineeVincolo)
        angolo(pl.Pmin());
    for (const cPosizione& p : dati.Posizioni.Pos)
        angolo(p.Poligono(1).Pmin());
    for (const cPoligono& p : dati.PolMat.Poligoni)
        angolo(p.Pmin());
    for (const cBarriera3D& b : t.Barriere)
        angolo(b.Punti.Pmin());
    for (const cFaccia3D& f : t.Facce)
        angolo(f.Pmin());
    if (mn.x < 1e20 && mn.y < 1e20) {
        const cPointR d(-mn.x, -mn.y);
        for (cPoint3D& p : t.Punti) {
            p.x += d.x;
            p.y += d.y;
        }
        for (cCurvaLivello& c : t.CurveLivello)
            c.Curva += d;
        for (cPolilinea& pl : t.LineeVincolo)
            pl += d;
        for (cPosizione& p : dati.Posizioni.Pos)
            p.ChangePosition(1, d);
        for (cPoligono& p : dati.PolMat.Poligoni)
            p += d;
        for (cBarriera3D& b : t.Barriere)
            b.Punti += d;
        // Faces move only in plan; their elevations are kept.
        for (cFaccia3D& f : t.Facce)
            f += cPoint3D(d.x, d.y, 0.0);
    }
    return true;
}

void SostituisciProgettoDXF(cDatiDXF& dati, int tipoAnalisi)
{
    // The spline option is read before FreeDati and InitDati and put back only for a 3D import, so
    // a 2D import keeps whatever InitDati leaves.
    const int32_t spline = OpzMod.Spline;
    FreeDati(1);
    InitDati();
    Des.TipoAnalisi = tipoAnalisi != 0 ? 1 : 0;
    // Start areas are taken over for both analysis types.
    gPosMassi = std::move(dati.Posizioni);
    if (tipoAnalisi == 0) {
        // The 2D profile is copied, not moved, so dati keeps its own copy.
        Profilo = dati.Profilo;
        SetEstensioniImportazione(1);
        return;
    }
    OpzMod.Spline = spline;
    cProfilo3D& t = dati.Terreno;
    Profilo3D.Punti = std::move(t.Punti);
    Profilo3D.CurveLivello = std::move(t.CurveLivello);
    Profilo3D.LineeVincolo = std::move(t.LineeVincolo);
    Profilo3D.Barriere = std::move(t.Barriere);
    Profilo3D.Facce = std::move(t.Facce);
    PolMat = std::move(dati.PolMat);
    // Must come after the spline option is restored and before the extents, which read CurvaEla
    // when splines are on.
    RicostruisciCurveElaborate();
    SetEstensioniImportazione(0);
}
