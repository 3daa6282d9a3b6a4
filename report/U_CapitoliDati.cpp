// The input-data chapters of the report: materials, the 2D profile with its segments and
// barriers, the 3D terrain (spot heights, contour lines, constraint lines, elements, barriers),
// the release positions, the analysis options and the standard.

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "platform/U_Testo.h"
#include "report/U_Capitoli.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace vscap;

namespace {

// The name of material i, or a blank cell when the index lies outside the table.
std::string NomeMateriale(int i)
{
    // The null check covers the -1 that DatiTratti2D passes for a segment with no entry in
    // Profilo.Materiali, and any index GetMateriale does not resolve; the cell stays present so
    // the row keeps its column count.
    const cMateriale* m = GetMateriale(i);
    return m != nullptr ? CellaRtf(m->Nome) : std::string(" ");
}

// Plan points of a polyline as a table four points to a row (contour and constraint lines).
void TabellaPolilinea(FILE* f, const cPolilinea& linea)
{
    const std::string u = UL();
    // Twelve fields, one per column: a blank under each n° and the user's unit under each X and Y,
    // repeated for the four point groups of a row.
    const std::string unita = FormatC(" #%s#%s# #%s#%s# #%s#%s# #%s#%s", u.c_str(), u.c_str(), u.c_str(), u.c_str(),
                                      u.c_str(), u.c_str(), u.c_str(), u.c_str());
    // Each point takes three columns (n°, X, Y), so four points fill the 12 columns. "CRR" centres
    // the number and right-aligns the coordinates, and each group is 12+15+15 = 42 mm wide. The
    // table is closed when tab goes out of scope at the end of this function.
    Tabella tab(f, 12, "CCCCCCCCCCCC", "CRRCRRCRRCRR", {12, 15, 15, 12, 15, 15, 12, 15, 15, 12, 15, 15},
                "n°#X#Y#n°#X#Y#n°#X#Y#n°#X#Y", &unita);
    std::vector<std::string> gruppi;
    // Points are numbered from 1, although the polyline is indexed from 0.
    for (int i = 0; i < linea.NPoint(); ++i)
        gruppi.push_back(FormatC("%d#%s#%s", i + 1, L(linea[i].x).c_str(), L(linea[i].y).c_str()));
    // " # # " splits into three blank cells, exactly one point group. With 6 points, the first row
    // holds points 1–4 and the second holds points 5 and 6 plus two blank groups.
    RighePunti(tab, gruppi, 4, " # # ");
}

} // namespace

void RelazioneVORNASLIP::DatiMateriali()
{
    Titolo("Descrizione materiali", 1, 1);
    Legenda(*this, {"\\par {\\i Descrizione}\\tab Descrizione del materiale costituente il profilo topografico",
                    "\\par {\\i Kn{\\sub min}}\\tab Coefficiente di restituzione minimo normale all’elemento",
                    "\\par {\\i Kn{\\sub max}}\\tab Coefficiente di restituzione massimo normale all’elemento",
                    "\\par {\\i Kt{\\sub min}}\\tab Coefficiente di restituzione minimo tangente all’elemento",
                    "\\par {\\i Kt{\\sub max}}\\tab Coefficiente di restituzione massimo tangente all’elemento",
                    FormatC("\\par {\\i %s{\\sub min}}\\tab Angolo di attrito minimo dell’elemento espresso in gradi", kFi),
                    FormatC("\\par {\\i %s{\\sub max}}\\tab Angolo di attrito massimo dell’elemento espresso in gradi", kFi)});
    // Seven unit fields: blanks under the description and the four dimensionless restitution
    // coefficients, and degrees under the two friction angles.
    const std::string unita = " # # # # #[°]#[°]";
    Tabella tab(out, 7, "CCCCCCC", "LRRRRRR", {80, 15, 15, 15, 15, 15, 15},
                FormatC("Descrizione#Kn{\\sub min}#Kn{\\sub max}#Kt{\\sub min}#Kt{\\sub max}#%s{\\sub min}#%s{\\sub max}",
                        kFi, kFi),
                &unita);
    // Rows are limited to the smaller of the declared count and the vector size, so Mat is never
    // indexed past its end. A count of zero or less writes a table with only its heading and unit
    // rows.
    const int n = std::min<int>(Des.NMateriali, static_cast<int>(Mat.size()));
    for (int i = 0; i < n; ++i) {
        const cMateriale& m = Mat[static_cast<size_t>(i)];
        // The .x and .y of each pair go under the min and max columns. None of these values is
        // converted to the user's unit; they are printed as stored with two decimals.
        tab.Riga(FormatC("%s#%.2f#%.2f#%.2f#%.2f#%.2f#%.2f", CellaRtf(m.Nome).c_str(), m.Kn.x, m.Kn.y, m.Kt.x, m.Kt.y,
                         m.Phi.x, m.Phi.y));
    }
}

void RelazioneVORNASLIP::DatiProfilo2D()
{
    const std::string u = UL();
    Titolo("Profilo terreno", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo punto",
                    FormatC("\\par {\\i X}\\tab Ascissa punto, espresso in %s", u.c_str()),
                    FormatC("\\par {\\i Y}\\tab Ordinata punto, espresso in %s", u.c_str())});
    // The same twelve-field unit row as TabellaPolilinea builds. Here the n° columns are 10 mm
    // wide instead of 12.
    const std::string unita = FormatC(" #%s#%s# #%s#%s# #%s#%s# #%s#%s", u.c_str(), u.c_str(), u.c_str(), u.c_str(),
                                      u.c_str(), u.c_str(), u.c_str(), u.c_str());
    Tabella tab(out, 12, "CCCCCCCCCCCC", "CRRCRRCRRCRR", {10, 15, 15, 10, 15, 15, 10, 15, 15, 10, 15, 15},
                "n°#X#Y#n°#X#Y#n°#X#Y#n°#X#Y", &unita);
    std::vector<std::string> gruppi;
    // Coordinates pass through L, so they appear in the user's unit even though they are held in
    // metres.
    for (int i = 0; i < Profilo.NPoint(); ++i)
        gruppi.push_back(FormatC("%d#%s#%s", i + 1, L(Profilo.Punti[i].x).c_str(), L(Profilo.Punti[i].y).c_str()));
    RighePunti(tab, gruppi, 4, " # # ");
}

void RelazioneVORNASLIP::DatiTratti2D()
{
    const std::string u = UL();
    Titolo("Caratteristiche tratti", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo tratto",
                    FormatC("\\par {\\i X{\\sub i}}\\tab Ascissa iniziale tratto espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y{\\sub i}}\\tab Ordinata iniziale tratto espressa in %s", u.c_str()),
                    FormatC("\\par {\\i X{\\sub f}}\\tab Ascissa finale tratto espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y{\\sub f}}\\tab Ordinata finale tratto espressa in %s", u.c_str()),
                    "\\par {\\i Materiale}\\tab Descrizione materiale del tratto"});
    const std::string unita = FormatC(" #%s#%s#%s#%s# ", u.c_str(), u.c_str(), u.c_str(), u.c_str());
    Tabella tab(out, 6, "CCCCCC", "CRRRRL", {10, 15, 15, 15, 15, 100}, "n°#Xi#Yi#Xf#Yf#Materiale", &unita);
    const cPolilinea& p = Profilo.Punti;
    // One row per segment between consecutive points: a profile of n points gives n-1 rows, and
    // none when it has fewer than two points.
    for (int i = 0; i + 1 < p.NPoint(); ++i) {
        // A segment whose index lies beyond the material list gets -1, which NomeMateriale turns
        // into a blank cell instead of indexing past the vector.
        const int m = i < static_cast<int>(Profilo.Materiali.size()) ? Profilo.Materiali[static_cast<size_t>(i)] : -1;
        tab.Riga(FormatC("%d#%s#%s#%s#%s#%s", i + 1, L(p[i].x).c_str(), L(p[i].y).c_str(), L(p[i + 1].x).c_str(),
                         L(p[i + 1].y).c_str(), NomeMateriale(m).c_str()));
    }
}

void RelazioneVORNASLIP::DatiBarriere2D()
{
    // With no barriers the whole section is left out, including its title and legend.
    if (Profilo.NBarriere() == 0) return;
    const std::string u = UL();
    Titolo("Barriere", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo barriera",
                    FormatC("\\par {\\i X}\\tab Ascissa posizione barriera, espressa in %s", u.c_str()),
                    FormatC("\\par {\\i H}\\tab Altezza  espressa in %s", u.c_str()),
                    "\\par {\\i R{\\sub MEL}}\\tab Resistenza MEL espressa in [kJ]",
                    "\\par {\\i R{\\sub SEL}}\\tab Resistenza SEL espressa in [kJ]",
                    FormatC("\\par {\\i %s}\\tab Inclinazione barriera espressa in [°]", kAlfa),
                    "\\par {\\i K{\\sub r}}\\tab Coefficiente di restituzione"});
    // Seven unit fields: blank under n°, the user's length unit under X and H, kJ under both
    // resistances, degrees under the inclination, and blank under the restitution coefficient.
    const std::string unita = FormatC(" #%s#%s#[kJ]#[kJ]#[°]# ", u.c_str(), u.c_str());
    Tabella tab(out, 7, "CCCCCCC", "CRRRRRR", {10, 15, 15, 15, 15, 15, 15},
                FormatC("n°#X#H#R{\\sub MEL}#R{\\sub SEL}#%s#K{\\sub r}", kAlfa), &unita);
    for (int i = 0; i < Profilo.NBarriere(); ++i) {
        const cBarriera& b = Profilo.Barriere[static_cast<size_t>(i)];
        // Only X and the height go through L and the user's unit; the resistances, inclination and
        // Kr are printed as stored with two decimals.
        tab.Riga(FormatC("%d#%s#%s#%.2f#%.2f#%.2f#%.2f", i + 1, L(b.X).c_str(), L(b.Altezza).c_str(), b.Rmel, b.Rsel,
                         b.Inclinazione, b.Kr));
    }
}

void RelazioneVORNASLIP::DatiPianoQuotato()
{
    const Lista<cPoint3D>& punti = Profilo3D.Punti;
    // A terrain without spot heights writes nothing for this section.
    if (punti.count == 0) return;
    const std::string u = UL();
    Titolo("Punti piano quotato", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo punto",
                    FormatC("\\par {\\i X}\\tab Coordinata x espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y}\\tab Coordinata y espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Z}\\tab Coordinata z espressa in %s", u.c_str())});
    std::string unita;
    // k = 0 gives " #u#u#u", and k = 1 and 2 each add "# #u#u#u". The result has twelve fields
    // matching three groups of n°, X, Y, Z.
    for (int k = 0; k < 3; ++k) unita += FormatC("%s #%s#%s#%s", k > 0 ? "#" : "", u.c_str(), u.c_str(), u.c_str());
    Tabella tab(out, 12, "CCCCCCCCCCCC", "CRRRCRRRCRRR", {12, 15, 15, 15, 12, 15, 15, 15, 12, 15, 15, 15},
                "n°#X#Y#Z#n°#X#Y#Z#n°#X#Y#Z", &unita);
    std::vector<std::string> gruppi;
    gruppi.reserve(static_cast<size_t>(punti.count));
    for (int i = 0; i < punti.count; ++i)
        gruppi.push_back(FormatC("%d#%s#%s#%s", i + 1, L(punti[i].x).c_str(), L(punti[i].y).c_str(), L(punti[i].z).c_str()));
    // Three points per row. " # # # " splits into four blank cells, one full X/Y/Z group, to pad
    // the last row.
    RighePunti(tab, gruppi, 3, " # # # ");
}

void RelazioneVORNASLIP::DatiCurveLivello()
{
    const Lista<cCurvaLivello>& curve = Profilo3D.CurveLivello;
    if (curve.count == 0) return;
    const std::string u = UL();
    Titolo("Curve di livello", 1, 1);
    Legenda(*this, {"\\par {\\i N°}\\tab Identificativo punto",
                    FormatC("\\par {\\i X}\\tab Coordinata x punto della curva espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y}\\tab Coordinata y punto della curva espressa in %s", u.c_str()),
                    FormatC("\\par {\\i qz}\\tab Quota della curva espressa in %s", u.c_str())});
    for (int i = 0; i < curve.count; ++i) {
        // Each contour line gets its own paragraph, giving its height in the user's unit, followed
        // by its own point table. The legend above is written only once for all of them.
        Scrivi("\\par Curva di livello a quota qz = %s %s\\par ", L(curve[i].z).c_str(), u.c_str());
        TabellaPolilinea(out, curve[i].Curva);
    }
}

void RelazioneVORNASLIP::DatiLineeVincolo()
{
    const Lista<cPolilinea>& linee = Profilo3D.LineeVincolo;
    if (linee.count == 0) return;
    const std::string u = UL();
    Titolo("Linee di vincolo", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Identificativo punto",
                    FormatC("\\par {\\i X}\\tab Coordinata x punto della curva espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y}\\tab Coordinata y punto della curva espressa in %s", u.c_str())});
    for (int i = 0; i < linee.count; ++i) {
        // Each constraint line gets a level-2 heading numbered from 1 and a separate
        // four-points-per-row table.
        Titolo(FormatC("Linea di vincolo n° %d", i + 1), 2, 1);
        TabellaPolilinea(out, linee[i]);
    }
}

void RelazioneVORNASLIP::DatiElementi()
{
    // The section is written only when the mesh has been generated and the report options ask for
    // the model's characteristics.
    if (!Des.MeshGenerata || !opzrel.CaratteristicheModello) return;
    const std::string u = UL();
    Titolo("Dati elementi", 1, 1);
    Legenda(*this, {"\\par {\\i Elemento}\\tab Indice elemento",
                    FormatC("\\par {\\i X{\\sub g}}\\tab Ascissa baricentro elemento espressa in %s", u.c_str()),
                    FormatC("\\par {\\i Y{\\sub g}}\\tab Ordinata baricentro elemento espressa in %s", u.c_str()),
                    "\\par {\\i Materiale}\\tab Descrizione materiale elemento"});
    // Eight unit fields for two element groups per row: blank under the index and the material,
    // and the length unit under each centroid coordinate.
    const std::string unita = FormatC(" #%s#%s# # #%s#%s# ", u.c_str(), u.c_str(), u.c_str(), u.c_str());
    Tabella tab(out, 8, "CCCCCCCC", "CRRLCRRL", {12, 15, 15, 40, 12, 15, 15, 40},
                "n°#X{\\sub g}#Y{\\sub g}#Materiale#n°#X{\\sub g}#Y{\\sub g}#Materiale", &unita);
    const Lista<cElemento>& el = Profilo3D.Elementi;
    std::vector<std::string> gruppi;
    gruppi.reserve(static_cast<size_t>(el.count));
    for (int i = 0; i < el.count; ++i) {
        // The centroid comes from pG and is converted to the user's unit with L.
        const cPointR g = el[i].pG();
        gruppi.push_back(FormatC("%d#%s#%s#%s", i + 1, L(g.x).c_str(), L(g.y).c_str(), NomeMateriale(el[i].Materiale).c_str()));
    }
    // Two elements per row. With an odd count, the last row is padded with " # # # ", four blank
    // cells.
    RighePunti(tab, gruppi, 2, " # # # ");
}

void RelazioneVORNASLIP::DatiBarriere3D()
{
    const Lista<cBarriera3D>& barriere = Profilo3D.Barriere;
    if (barriere.count == 0) return;
    const std::string u = UL();
    Titolo("Descrizione barriere", 1, 1);
    Legenda(*this, {FormatC("\\par {\\i Pi, Pf}\\tab Punto iniziale e finale del tratto, espressi in %s", u.c_str()),
                    "\\par {\\i K{\\sub r}}\\tab Coeff. di restituzione del tratto",
                    FormatC("\\par {\\i %s}\\tab Inclinazione tratto, espressa in °", kAlfa),
                    FormatC("\\par {\\i H}\\tab Altezza del tratto, espressa in %s", u.c_str()),
                    "\\par {\\i R{\\sub MEL}, R{\\sub SEL}}\\tab Resistenza MEL e SEL del tratto, espressa in [kJ]"});
    // Built once, outside the loop, because every barrier's table uses the same unit row.
    const std::string unita = FormatC(" #%s#%s# #[°]#%s#[kJ]#[kJ]", u.c_str(), u.c_str(), u.c_str());
    for (int b = 0; b < barriere.count; ++b) {
        const cBarriera3D& br = barriere[b];
        // The Tabella lives inside the loop body, so each barrier's table is closed at the end of
        // its iteration, before the next barrier's heading is written.
        Titolo(TestoRtf(br.Nome), 2, 1);
        Tabella tab(out, 8, "CCCCCCCC", "CRRRRRRR", {10, 30, 30, 15, 15, 15, 15, 15},
                    FormatC("n°#Pi#Pf#Kr#%s#H#R{\\sub MEL}#R{\\sub SEL}", kAlfa), &unita);
        // The per-segment vectors may be shorter than the number of segments; a missing value is
        // printed as 0 (0.00, or 0 in the user's unit for the height).
        const auto valore = [](const std::vector<double>& v, int j) {
            return j < static_cast<int>(v.size()) ? v[static_cast<size_t>(j)] : 0.0;
        };
        // One row per segment between consecutive points of the barrier; a barrier with fewer than
        // two points gets a table with no data rows.
        for (int j = 0; j + 1 < br.Punti.NPoint(); ++j) {
            const cPointR a = br.Punti[j], c = br.Punti[j + 1];
            // Pi and Pf each fill a single cell as "x; y" in the user's unit. Kr and the
            // inclination use two decimals, the height goes through L, and the resistances are
            // rounded to whole kJ.
            tab.Riga(FormatC("%d#%s; %s#%s; %s#%.2f#%.2f#%s#%.0f#%.0f", j + 1, L(a.x).c_str(), L(a.y).c_str(),
                             L(c.x).c_str(), L(c.y).c_str(), valore(br.Kr, j), valore(br.Inclinazione, j),
                             L(valore(br.Altezza, j)).c_str(), valore(br.Rmel, j), valore(br.Rsel, j)));
        }
    }
}

void RelazioneVORNASLIP::DatiPosizioneMasso()
{
    if (gPosMassi.Count() == 0) return;
    const std::string u = UL();
    // The force unit serves the legend and the unit row, and ToStrUM prints the weight in that
    // unit with no decimals.
    const std::string uf = UMToStr(FORZA1);
    Titolo("Posizioni iniziali di distacco", 1, 1);
    Legenda(*this, {"\\par {\\i n°}\\tab Indice posizione massi",
                    "\\par {\\i Tipo}\\tab Tipo area di distacco (Griglia o Poligono)",
                    FormatC("\\par {\\i Pi, Pf}\\tab Range di variabilità della posizione, espresso in %s", u.c_str()),
                    "\\par {\\i Vi, Vf}\\tab Range di variabilità della velocità, espressa in [m/s]",
                    FormatC("\\par {\\i M}\\tab Peso masso, espressa in %s", uf.c_str()),
                    "\\par {\\i nd}\\tab Numero di massi che si distaccano dall'area"});
    const std::string unita = FormatC(" # #%s#%s#[m/s]#[m/s]#%s# ", u.c_str(), u.c_str(), uf.c_str());
    Tabella tab(out, 8, "CCCCCCCC", "CLRRRRRR", {10, 20, 30, 30, 25, 25, 15, 15}, "n°#Tipo#Pi#Pf#Vi#Vf#M#nd", &unita);
    for (int i = 0; i < gPosMassi.Count(); ++i) {
        const cPosizione& p = gPosMassi[i];
        // Inactive positions are skipped, but numbering still follows their place in gPosMassi. If
        // the second of three is inactive, the rows read 1 and 3.
        if (!p.Attiva) continue;
        const cPoint3D a = p.PosizioneIniziale(), b = p.PosizioneFinale();
        const cPoint3D va = p.VelocitaIniziale(), vb = p.VelocitaFinale();
        // Tipo 1 is written as "Poligono" and any other value as "Maglia". Positions go through L
        // component by component, while velocities are printed as stored with two decimals. The
        // last cell is NTraiettorie's count for the current analysis type.
        tab.Riga(FormatC("%d#%s#%s; %s; %s#%s; %s; %s#%.2f; %.2f; %.2f#%.2f; %.2f; %.2f#%s#%d", i + 1,
                         p.Tipo == 1 ? "Poligono" : "Maglia", L(a.x).c_str(), L(a.y).c_str(), L(a.z).c_str(),
                         L(b.x).c_str(), L(b.y).c_str(), L(b.z).c_str(), va.x, va.y, va.z, vb.x, vb.y, vb.z,
                         ToStrUM(p.Masso.Peso, FORZA1, 0).c_str(), p.NTraiettorie(Des.TipoAnalisi, 0)));
    }
}

void RelazioneVORNASLIP::OpzioniAnalisi()
{
    Titolo("Opzioni di calcolo", 1, 1);
    (void)BEGIN_TABULAZIONI(0, {40});
    // A TipoAnalisi of 1 means probabilistic and any other value deterministic. Only the
    // probabilistic case lists the varied parameters, one tabbed line per flag that is set.
    const bool probabilistica = OpzAna.TipoAnalisi == 1;
    Scrivi("\\par Tipo analisi:\\tab {\\b %s}", probabilistica ? "probabilistica" : "deterministica");
    if (probabilistica) {
        Scrivi("\\par Parametri variabili:");
        if (OpzAna.VarPosizione) Scrivi("\\par\\tab posizione iniziale");
        if (OpzAna.VarVelocita) Scrivi("\\par\\tab velocità iniziale");
        if (OpzAna.VarKt) Scrivi("\\par\\tab coeff. restituzione tangente (Kt)");
        if (OpzAna.VarKn) Scrivi("\\par\\tab coeff. restituzione normale (Kn)");
        if (OpzAna.VarPhi) Scrivi("\\par\\tab angolo di attrito");
    }
    Scrivi("\\par Verifica eseguita anche al SEL\\tab %s", OpzAna.VerificaSEL ? "SI" : "NO");
    Scrivi("\\par");
    END_TABULAZIONI();
}

void RelazioneVORNASLIP::Normativa()
{
    Titolo("Normativa", 1, 1);
    // Norma.Tipo 1 selects the 2018 standard pair; any other value selects the 2012/2008 pair.
    Scrivi("%s", Norma.Tipo == 1 ? "UNI 11211-4/2018 - NTC 2018\\par \\par " : "UNI 11211-4/2012 - NTC 2008\\par \\par ");
    // No unit row is written, because units are given per row in the last column.
    Tabella tab(out, 5, "CCCCC", "LLRRC", {110, 15, 15, 15, 15}, "Coefficiente#Simbolo#Valore MEL#Valore SEL#UM", nullptr);
    const std::string g = kGamma;
    struct Fattore {
        const char* testo;
        std::string simbolo;
        // v must point to at least two values: index 0 fills the MEL column and index 1 fills the
        // SEL column.
        const double* v;
    } const fattori[] = {
        {"Coeff. di affidabilità di calcolo delle traiettorie (velocità)", g + "{\\sub Tr}", Norma.gTrV},
        {"Coeff. che tiene conto della qualità della discretizzazione topografica del pendio (velocità)",
         g + "{\\sub Dp}", Norma.gDpV},
        {"Coeff. di affidabilità di calcolo delle traiettorie (altezza)", g + "{\\sub Tr}", Norma.gTrH},
        {"Coeff. che tiene conto della qualità della discretizzazione topografica del pendio (altezza)",
         g + "{\\sub Dp}", Norma.gDpH},
        {"Coeff. legato alla valutazione della massa per unità di volume della roccia", g + "{\\sub\\f1\\u947 g}",
         Norma.gGamma},
        {"Coeff. legato alla precisione del rilievo del volume del blocco di progetto", g + "{\\sub VolF1}",
         Norma.gVolF1},
        {"Coeff. amplificativo di protezione", "I{\\sub cp}", Norma.gI},
        {"Coeff. da applicare ai valori energetici", g + "{\\sub E,MEL}", Norma.gE},
    };
    // Each partial factor is dimensionless, so its UM cell holds "--".
    for (const Fattore& f : fattori)
        tab.Riga(FormatC("%s#%s#%.2f#%.2f#--", f.testo, f.simbolo.c_str(), f.v[0], f.v[1]));
    // The minimum clearance has only a MEL value, converted to the user's unit, with a blank SEL
    // cell. The unit name goes in the UM column.
    tab.Riga(FormatC("Franco superiore minimo#f{\\sub min}#%s# #%s", L(Norma.fmin).c_str(), UL().c_str()));
    // The fractile is printed with two decimals in the MEL column, with "--" in both the SEL and
    // UM cells.
    tab.Riga(FormatC("Frattile#F#%.2f#--#--", Norma.Frattile));
}
