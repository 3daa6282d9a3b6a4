// Not a test: the pictures of every input form, terrain form and result window, each shown on a
// small project of its own and saved as a PNG into the folder given on the command line, to look
// at them. scripts/screenshots.sh builds and runs it. Message boxes are answered by script.

#include "app/U_frmMain.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_frmBarriera.h"
#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoCurveLivello.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzModello.h"
#include "forms/input/U_frmOpzSezCampionatura.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmOpzioniCalcolo.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/input/U_frmScalaProfilo.h"
#include "forms/results/U_FinestreRisultati.h"
#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmRisBarriere3D.h"
#include "forms/results/U_frmRisultati.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmValNum.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Normativa.h"
#include "platform/U_Messaggi.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "simulation/U_RisBarriera.h"
#include "tests/forms/MeshProva.h"
#include "tests/graphics/Esempi.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Shows a window and saves what it draws as <nome>.png in the folder; counts the failures.
class Foto {
public:
    // Keeps the output folder exactly as given. Each picture path is rebuilt from it on every
    // call.
    explicit Foto(std::string cartella) : cartella_(std::move(cartella)) {}
    // The reference overload forwards to the pointer one, so both add to the same errori count. A
    // reference cannot be null, so only a pointer call can report a missing window.
    void operator()(QWidget& w, const char* nome) { (*this)(&w, nome); }
    void operator()(QWidget* w, const char* nome)
    {
        const QString file = QString::fromStdString(cartella_) + "/" + nome + ".png";
        // A null pointer comes from global windows such as frmValoriSez or frmValueCampionatura
        // when the click meant to open them did not. It counts as a failure and the run goes on
        // with the next picture.
        if (w == nullptr) {
            std::fprintf(stderr, "window missing for %s\n", nome);
            ++errori;
            return;
        }
        // The widget is shown and pending events processed before grab(), so layout and pending
        // paints are done before the pixels are taken.
        w->show();
        QApplication::processEvents();
        // QPixmap::save returns false when the file cannot be written, for example when the folder
        // is missing. That adds to errori, so main returns 1.
        if (!w->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.toStdString().c_str());
            ++errori;
        }
    }
    // Missing windows plus failed saves. main turns any nonzero value into exit code 1.
    int errori = 0;

private:
    std::string cartella_;
};

// The input forms and dialogs of a 2D project.
void FormInput(Foto& foto)
{
    // Declared first so it outlives every form built in this function. Each picture group has its
    // own, and each form sits in its own block, so it is destroyed before the next one is built.
    vsprog::StatoProgetto stato;
    vsprog::CreaProgetto2D(false);
    { TfrmProfilo w(nullptr); foto(w, "profilo"); }
    { TfrmCarTratti w(nullptr); foto(w, "cartratti"); }
    { TfrmScalaProfilo w(nullptr); foto(w, "scala"); }
    { TfrmElencoMateriali w(nullptr); foto(w, "materiali"); }
    { TfrmElencoBarriere w(nullptr); foto(w, "barriere"); }
    { TfrmElencoPosMassi w(nullptr); foto(w, "posizioni"); }
    { cBarriera b; TfrmBarriera w(nullptr, b, nullptr); foto(w, "barriera"); }
    { cBarriera b; int f[6] = {1, 0, 1, 0, 0, 0}; TfrmBarriera w(nullptr, b, f); foto(w, "barriera_flag"); }
    { TfrmPosizioneMasso w(nullptr, gPosMassi[0], 1, nullptr); foto(w, "posizione_griglia"); }
    {
        // A position of type 1 with a two-vertex area and a zero-filled flag array. The grid
        // position above passes nullptr for the flags instead.
        cPosizione p;
        p.Tipo = 1;
        p.Area.Add(cPointR(10, 60));
        p.Area.Add(cPointR(20, 55));
        int f[kCampiPosizione] = {};
        TfrmPosizioneMasso w(nullptr, p, 0, f);
        foto(w, "posizione_poligono_flag");
    }
    { TfrmNormativa w(nullptr); foto(w, "normativa"); }
    { TfrmOpzioniAnalisi w(nullptr); foto(w, "opzioni_analisi"); }
    { TfrmOpzModello w(nullptr); foto(w, "opzioni_modello"); }
    { TfrmOpzSezCampionatura w(nullptr); foto(w, "opzioni_sezioni"); }
    { cOpzioniCalcolo o; TfrmOpzioniCalcolo w(nullptr, o, ""); foto(w, "calcolo"); }
}

// The terrain forms of a 3D project: spot heights, a contour line, a constraint line, a barrier,
// a material area, a small mesh, a face and a block of faces.
void FormTerreno(Foto& foto)
{
    vsprog::StatoProgetto stato;
    // The terrain forms read Des, Mat, Profilo3D and the other globals directly, so every list
    // they show is filled before any form is built. Mat gets three entries so index 1, named here,
    // exists. The same 1 goes to AggiungiArea below and as m to TfrmProprieta.
    Des.TipoAnalisi = 1;
    Mat.resize(3);
    Mat[1].Nome = "Detrito";
    for (const cPoint3D& q : {cPoint3D(0, 0, 10), cPoint3D(5, 0, 9), cPoint3D(5, 5, 8)}) Profilo3D.Punti.Add(q);
    cCurvaLivello c(cPolilinea(), 10.0);
    c.Add(cPointR(0, 10));
    c.Add(cPointR(20, 12));
    Profilo3D.AddCurvaLivello(c);
    // The contour's own polyline is reused as the constraint line, so one shape fills both lists.
    Profilo3D.AddLineaVincolo(c.Curva);
    cBarriera3D b = NuovaBarriera3D();
    AggiungiPalo(b);
    Profilo3D.AddBarriera(b);
    cPoligono pol(cPointR(0, 0), cPointR(10, 10));
    AggiungiArea(pol, 1);
    // Adds four nodes and two triangles, which the element, node and query forms show.
    vsforms::Mesh();
    // Only vertices 1 and 2 are set. Vertex 0 keeps what cFaccia3D gives it.
    cFaccia3D fa;
    fa.Vertici[1] = cPoint3D(1, 0, 0);
    fa.Vertici[2] = cPoint3D(0, 1, 0);
    Profilo3D.Facce.Add(fa);
    // The block lists face index 0, the face just added.
    Lista<int> bl;
    bl.Add(0);
    Profilo3D.BlocchiFacce.Add(bl);
    { TfrmElencoPunti w(nullptr); foto(w, "t_punti"); }
    { double d = 0.05; TfrmTolleranza w(nullptr, &d); foto(w, "t_tolleranza"); }
    { TfrmElencoCurveLivello w(nullptr); foto(w, "t_curve"); }
    { TfrmPuntiCurvaLivello w(nullptr, &Profilo3D.CurveLivello[0], nullptr); foto(w, "t_punti_curva"); }
    { int a = 1; TfrmPuntiCurvaLivello w(nullptr, &Profilo3D.CurveLivello[0], &a); foto(w, "t_punti_curva_flag"); }
    { TfrmCurveLivelloPQ w(nullptr); foto(w, "t_curve_pq"); }
    { double a = 0, s = 20; int k = 5; TfrmOpzGenCL w(nullptr, a, s, k); foto(w, "t_opz_gen"); }
    { TfrmElencoLineeVincolo w(nullptr); foto(w, "t_linee"); }
    { TfrmPuntiLineaVincolo w(nullptr, &Profilo3D.LineeVincolo[0]); foto(w, "t_punti_linea"); }
    { TfrmElencoPolMat w(nullptr); foto(w, "t_polmat"); }
    { int m = 1; TfrmProprieta w(nullptr, &m, &PolMat.Poligoni[0], nullptr); foto(w, "t_proprieta"); }
    { int m = 1, a = 1; TfrmProprieta w(nullptr, &m, nullptr, &a); foto(w, "t_proprieta_flag"); }
    { TfrmElencoBarriere3D w(nullptr); foto(w, "t_barriere3d"); }
    { TfrmBarriera3D w(nullptr, &Profilo3D.Barriere[0]); foto(w, "t_barriera3d"); }
    { TfrmElencoFacce3D w(nullptr); foto(w, "t_facce"); }
    { TfrmElencoBlocchiDistinti w(nullptr); w.VSGrid1->SetCurrentDataRow(1); w.Aggiorna(); foto(w, "t_blocchi"); }
    { TfrmElencoElementi w(nullptr); foto(w, "t_elementi"); }
    { cPoint3D q(1, 2, 3); int f[3] = {1, 0, 1}; TfrmModPunto3D w(nullptr, q, f); foto(w, "t_modpunto"); }
    { int k = 0; TfrmNodo w(nullptr, &k); w.setAttribute(Qt::WA_DeleteOnClose, false); foto(w, "t_nodo"); }
    { int k = 0; TfrmInterrogaElemento w(nullptr, &k); w.setAttribute(Qt::WA_DeleteOnClose, false); foto(w, "t_elemento"); }
    { double v = 5; TfrmInterroga w(nullptr, &v); foto(w, "t_interroga"); }
}

// The result windows on the two example projects, with the SEL checks on.
bool FinestreRisultati(Foto& foto)
{
    // Stays alive for both examples. Its project is cleared by AzzeraTutto between them.
    vsprog::StatoProgetto stato;
    RegistraFinestreRisultati();
    // The section count comes through a callback that reads SezCamp. It is reset to empty at the
    // end of the function.
    RegistraContaSezioni([] { return SezCamp.NPoint(); });
    // A false return from either example load stops the result pictures, and main reports it with
    // exit code 1.
    if (!vsgraf::CaricaEsempio("Esempio2D")) return false;
    OpzAna.VerificaSEL = 1;
    // Sets the first barrier's MEL resistance to half of gE[0] times the kinetic energy. This
    // makes its factor fail, so the barrier table is pictured with a red cell; the results test
    // expects 0.50 in red for the same setting.
    Profilo.Barriere[0].Rmel = 0.5 * Norma.gE[0] * RisBarriere[0].Tratto.GetEnergiaCinetica(1);
    { TfrmResBarriere w(nullptr); foto(w, "barriere2d"); w.btVelocita->click(); foto(frmValoriSez, "valori_progetto_barriera"); }
    { TfrmRisultati w(nullptr); foto(w, "sintesi2d"); }
    { TfrmValNum w(nullptr, 5); foto(w, "valori_numerici"); }
    {
        // x is the abscissa of the 41st computed section. Its address goes to the window together
        // with that section's diagram values.
        const double x = RisCM.RisSez.X[40];
        TfrmValueDia w(nullptr, RisCM.GetValueDiagrammi(x), 1, &x);
        foto(w, "valore_dia_2d");
    }
    {
        // A one-value list pictures the design-values window on its smallest non-empty input, with
        // both pointer arguments null.
        Lista<double> uno;
        uno.Add(3.2);
        TfrmValoriSez w(nullptr, nullptr, nullptr, uno, 3);
        foto(w, "valori_progetto_uno");
    }
    // The 2D project is cleared before loading the 3D example, and the SEL check is set again
    // after the load.
    vsprog::AzzeraTutto();
    if (!vsgraf::CaricaEsempio("Esempio3D")) return false;
    OpzAna.VerificaSEL = 1;
    { TfrmRisBarriere3D w(nullptr); foto(w, "barriere3d"); }
    { TfrmRisultati w(nullptr); foto(w, "sintesi3d"); }
    { TfrmResElementi w(nullptr); foto(w, "elementi"); }
    {
        TfrmResElementiFrattile w(nullptr);
        // Selecting this summary cell moves the element table to the element it names, so the
        // design values opened next belong to that element.
        w.VSGrid2SelectCell(3, 1);
        foto(w, "elementi_frattile");
        w.btVelocita->click();
        // frmValoriSez may be null if the click did not open it. Button 2 switches the window to
        // its per-class view.
        if (frmValoriSez) frmValoriSez->RadioG1->Button(2)->click();
        foto(frmValoriSez, "valori_progetto_elemento_classi");
    }
    { TfrmSezCampionatura w(nullptr); foto(w, "sezioni"); }
    {
        TfrmSezCampionaturaFrattile w(nullptr);
        foto(w, "sezioni_frattile");
        w.btDettagli->click();
        foto(frmValueCampionatura, "sezione_dettaglio_progetto");
        // Closed here so this detail window is not left open while the next block builds its own
        // TfrmValueCampionatura.
        if (frmValueCampionatura) frmValueCampionatura->close();
    }
    {
        int t = 0;
        // Mode 0 on the first section with tract 0. t is declared before w, so it outlives the
        // window.
        TfrmValueCampionatura w(nullptr, &SezCamp[0], 0, &t);
        foto(w, "sezione_dettaglio");
    }
    {
        // One window gives three pictures: the element's values, then the first 3D arc of the
        // first trajectory, then the first 3D barrier.
        TfrmValueDia w(nullptr, RisCM.GetResElemento(5), 0, nullptr);
        foto(w, "valore_dia_3d");
        w.AggiornaParabola3D(RisCM.Traiettorie[0].Parabole3D[0], 0);
        foto(w, "valore_dia_arco");
        w.AggiornaBarriera3D(RisBarriere3D[0]);
        foto(w, "valore_dia_barriera");
    }
    // Clears the callback registered at the start, so no later code calls into SezCamp through it.
    RegistraContaSezioni({});
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is accepted, the output folder. A wrong count returns 2, apart from the
    // 1 used for failed pictures.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // The offscreen platform is chosen only when the caller has set none, so the program runs
    // without a display but an explicit choice is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Must exist before any widget is created.
    QApplication app(argc, argv);
    InstallQtPlatform();
    // These live until main returns, so they cover every form built below.
    ScriptedMessageBoxes messaggi;
    vstest::UnitaProva unita;
    Foto foto(argv[1]);
    FormInput(foto);
    FormTerreno(foto);
    // The input and terrain groups always run. Only a failed example load stops early, with exit
    // code 1.
    if (!FinestreRisultati(foto)) {
        std::fprintf(stderr, "cannot read the example projects\n");
        return 1;
    }
    // Returns 0 only when every picture was written.
    return foto.errori == 0 ? 0 : 1;
}
