// DXF drawings: the version, the layers, every entity reader and the import drivers on any
// text. The drivers read into copies; a drawing that gives nothing usable changes nothing.
#include "FileFuzz.h"

#include "import/U_ImportaDXF.h"
#include "import/U_LetturaDXF.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"

#include <cmath>

namespace fuzz_dxf {

using namespace vsfuzz;

// False at the first point whose x or y is NaN or infinite; no other coordinate is checked.
bool Finito(const cPolilinea& pl)
{
    for (int i = 0; i < pl.NPoint(); ++i)
        if (!std::isfinite(pl[i].x) || !std::isfinite(pl[i].y))
            return false;
    return true;
}

// Runs every entity reader on one layer into fresh lists, ignoring their results; only the counts
// and the finiteness of what they produced are checked, and the faces are only read.
void Lettori(const std::string& f, const std::string& layer, double scala)
{
    Lista<cPolilinea> linee;
    Lista<double> quote;
    (void)ImportaLineeDXF(f, layer, scala, linee, quote);
    (void)ImportaPolilineeDXF(f, layer, scala, linee, quote);
    (void)ImportaPolilineeDXF_New(f, layer, scala, linee, quote);
    // The three polyline readers append to the same two lists, so each polyline must still have
    // one elevation after all of them.
    if (linee.count != quote.count)
        Difetto("polylines and elevations differ in number");
    for (const cPolilinea& pl : linee)
        if (!Finito(pl))
            Difetto("a polyline point is not finite");
    Lista<cPoint3D> punti;
    (void)ImportaPuntiDXF(f, layer, scala, punti);
    for (const cPoint3D& p : punti)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            Difetto("a point is not finite");
    Lista<cFaccia3D> facce;
    (void)ImportaFacce3DDXF(f, layer, scala, facce);
}

// Runs the plane driver (tipo 0) or the spatial one on an empty project with a two-point profile,
// every import kind enabled and the first layer chosen. The driver itself must change nothing and
// show no message box; only SostituisciProgettoDXF, called when something usable was read, changes
// the project, and then the profile and contour points must be finite.
void Driver(const std::string& f, int tipo)
{
    ProgettoVuoto progetto;
    Des.TipoAnalisi = tipo;
    cPolilinea pl;
    pl.Add(cPointR(0, 10));
    pl.Add(cPointR(50, 0));
    Profilo = pl;
    IMPORTDXF imp;
    // Every import kind is set so that each kind of entity is asked for.
    imp.Punti = imp.CurveLivello = imp.LineeVincolo = imp.Posizioni = imp.Barriere = imp.PoligoniMateriale = imp.Facce3D = 1;
    const std::string versione = LeggiVersioneDxf(f);
    std::vector<std::string> nomi;
    LeggiLayer(f, versione, nomi);
    ScegliPrimoLayer(imp, nomi);
    cDatiDXF dati;
    const bool letto = tipo == 0 ? ImportaProfiloPianoDXF(f, versione, imp, dati) : ImportaProfiloSpazialeDXF(f, versione, imp, dati);
    // The profile must still have its two points, the 3D profile must be null, the analysis type
    // must be unchanged and no message box may have been shown.
    if (Profilo.NPoint() != 2 || !Profilo3D.Null() || Des.TipoAnalisi != tipo || !progetto.box.shown.empty())
        Difetto("a driver changed the project");
    if (!letto || dati.Vuoto(tipo))
        return;
    SostituisciProgettoDXF(dati, tipo);
    if (!Finito(Profilo.Punti))
        Difetto("a profile point is not finite");
    for (const cCurvaLivello& c : Profilo3D.CurveLivello)
        if (!Finito(c.Curva) || !Finito(c.CurvaEla))
            Difetto("a contour line is not finite");
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    const std::string& f = ComeFile(in.dati);
    const std::string versione = LeggiVersioneDxf(f);
    std::vector<std::string> nomi;
    // Both the returned count and the list of names must stay within kMaxLayer.
    if (LeggiLayer(f, versione, nomi) > kMaxLayer || nomi.size() > static_cast<size_t>(kMaxLayer))
        Difetto("more than 32 layer names");
    // Kind 0 runs the readers; kinds 1 and 2 run the plane and the spatial driver, e.g. tipo 5
    // gives 5 % 3 = 2 and Driver(f, 1).
    switch (in.tipo % 3) {
    case 0:
        // The first layer name is used, or "0" when there is none; odd version dates scale by 1,
        // even ones by 0.001.
        Lettori(f, nomi.empty() ? "0" : nomi.front(), in.versione % 2 ? 1.0 : 0.001);
        break;
    default:
        Driver(f, in.tipo % 3 - 1);
        break;
    }
}

void Semi(Seminatore& s)
{
    // Seed drawing with one layer, C, holding a line, a two-vertex polyline, a point and a 3D
    // face.
    const std::string r12 = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
                            "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nC\n  0\nENDTAB\n  0\nENDSEC\n"
                            "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\nC\n 10\n0.0\n 20\n0.0\n 30\n100.0\n 11\n10.0\n 21\n0.0\n 31\n100.0\n"
                            "  0\nPOLYLINE\n  8\nC\n 66\n1\n 30\n105.0\n 70\n0\n  0\nVERTEX\n  8\nC\n 10\n0\n 20\n5\n 30\n0\n"
                            "  0\nVERTEX\n  8\nC\n 10\n9\n 20\n5\n 30\n0\n  0\nSEQEND\n  8\nC\n"
                            "  0\nPOINT\n  8\nC\n 10\n1.5\n 20\n2.5\n 30\n99.75\n"
                            "  0\n3DFACE\n  8\nC\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n 12\n1\n 22\n1\n 32\n1\n"
                            " 13\n0\n 23\n1\n 33\n1\n  0\nENDSEC\n  0\nEOF\n";
    // Second seed drawing, with subclass markers, a three-vertex lightweight polyline and a point.
    const std::string nuovo = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n"
                              "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n100\nAcDbLayerTableRecord\n"
                              "  2\nC\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                              "  0\nLWPOLYLINE\n100\nAcDbEntity\n  8\nC\n100\nAcDbPolyline\n 90\n3\n 70\n0\n 38\n120.0\n"
                              " 10\n5000.0\n 20\n3000.0\n 42\n0.5\n 10\n5010.0\n 20\n3000.0\n 10\n5020.0\n 20\n3005.0\n"
                              "  0\nPOINT\n100\nAcDbEntity\n  8\nC\n100\nAcDbPoint\n 10\n5001.25\n 20\n3001.5\n 30\n101.0\n"
                              "  0\nENDSEC\n  0\nEOF\n";
    // Both drawings are seeded under kinds 0, 1 and 2, so the readers and both drivers start from
    // them.
    for (uint8_t k = 0; k < 3; ++k) {
        s.Seme("dxf", k, Byte(r12));
        s.Seme("dxf", k, Byte(nuovo));
    }
}

} // namespace fuzz_dxf

// Defines the libFuzzer entry point, or nothing when VS_FUZZ_SEMI builds the seed generator.
VS_FUZZ_BERSAGLIO(fuzz_dxf::Prova)
