// The 3D road of an engineer's day through the real windows, as main() registers them: "Nuovo",
// a 3D problem, spot heights imported from an elevation grid written by GDAL, "Genera modello",
// a 3D barrier and a release area entered in their forms, "Avvia analisi", the 3D window and a
// query click on an element crossed by the boulders, the report (refused until the project is
// saved), "Salva", the program closed and the project opened again with the same results, then
// "Azzera analisi" and the run once more.
// Every command is an item of the main window's menus found by its text.

#include "FinestraProva.h"

#include "app/U_frmNuovo.h"
#include "app/U_frmTipologia.h"
#include "drawing/gl/U_WidgetGL.h"
#include "app/U_RegistraFinestre.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmGestioneDTM.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/results/U_frmValueDia.h"
#include "graphics/results3d/U_frmGraficaGL.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "platform/qt/U_QtCanvas.h"
#include "report/qt/U_DialoghiRelazione.h"
#include "report/qt/U_FinestreRelazione.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::Record;
namespace fs = std::filesystem;

std::string Esegui(const std::string& comando)
{
    FILE* p = popen((comando + " 2>&1").c_str(), "r");
    if (p == nullptr) return "<popen failed>";
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    if (pclose(p) != 0) out += "<exit>";
    return out;
}

// Clicks the tool button that shows a bar action.
void Premi(QToolBar* barra, QAction* a)
{
    QWidget* b = barra->widgetForAction(a);
    ASSERT_NE(b, nullptr) << a->text().toStdString();
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << a->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// A click on a button of a window on the screen, as the user's.
void Clicca(QAbstractButton* b)
{
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

bool Finiti(const cValueSezione& v)
{
    for (int k = 1; k <= N_VALORI_SEZIONE; ++k)
        if (!std::isfinite(v.Valore(k))) return false;
    return true;
}

class Percorso3D : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        // The windows as main() registers them.
        RegistraFinestreProgramma();
    }

    // Clicks the menu item, which must be there and enabled.
    void Menu(const QString& menu, const QString& voce) { ComandoMenu(*w, menu, voce); }

    // The 3D window, drawn once so that its view matrices are set.
    TfrmGraficaGL& Grafica3D()
    {
        EXPECT_NE(frmGraficaGL, nullptr);
        TfrmGraficaGL& g = *frmGraficaGL;
        for (int i = 0; i < 100 && !g.Grafica->context(); ++i) QApplication::processEvents();
        QTest::qWait(20);
        g.Grafica->grabFramebuffer();
        return g;
    }

    // The widget pixel of a model point in the last frame of the 3D view.
    static QPoint Pixel(TfrmGraficaGL& g, const cPoint3D& p)
    {
        g.Grafica->grabFramebuffer();
        g.Grafica->makeCurrent();
        const cPoint3D d = g.gl->LpToDpOpenGL(p);
        const qreal r = g.Grafica->devicePixelRatioF();
        return QPoint(static_cast<int>(d.x / r), static_cast<int>((g.gl->altezzaVp - d.y) / r));
    }

    // A query click on the centroid of element e, in the plan view of the kinetic-energy map;
    // the values its window shows.
    cValueSezione Interroga(TfrmGraficaGL& g, int e)
    {
        Premi(g.CoolBar2, g.btViste[2]);
        g.vistaVoci[0]->trigger();
        if (!g.btInterroga->isChecked()) Premi(g.CoolBar2, g.btInterroga);
        cPoint3D v[3];
        EXPECT_TRUE(Profilo3D.Elementi[e].Vertici(v));
        QTest::mouseClick(g.Grafica, Qt::LeftButton, {}, Pixel(g, (v[0] + v[1] + v[2]) * (1.0 / 3.0)));
        EXPECT_EQ(g.ultimoTipo, OggettoElemento);
        EXPECT_EQ(g.ultimoIndice, e);
        if (!frmValueDia) {
            ADD_FAILURE() << "no value window after the pick";
            return {};
        }
        EXPECT_EQ(frmValueDia->windowTitle().toStdString(), "Elemento n° " + std::to_string(e + 1));
        return frmValueDia->Valori();
    }
};

TEST_F(Percorso3D, DaNuovoAllaRelazioneESalvato)
{
    if (Esegui("command -v gdal_translate").find("gdal_translate") == std::string::npos)
        GTEST_SKIP() << "gdal_translate is not installed (Debian package gdal-bin)";
    // A 6 x 6 grid of 20 m cells falling 0.8 m per metre eastwards, written by GDAL.
    const std::string xyz = tmp / "t.xyz";
    {
        std::ofstream o(xyz);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) o << c * 20 + 10 << ' ' << 110 - r * 20 << ' ' << 120 - c * 16 << '\n';
    }
    const std::string asc = tmp / "t.asc";
    ASSERT_EQ(Esegui("gdal_translate -q -of AAIGrid -ot Float32 -a_nodata -9999 '" + xyz + "' '" + asc + "'"), "");

    Finestra();
    // "Nuovo", then a 3D problem.
    modali.script = {[](QDialog& d) {
                         static_cast<TfrmNuovo&>(d).btCrea->click();
                         return d.result();
                     },
                     [](QDialog& d) {
                         auto& t = static_cast<TfrmTipologia&>(d);
                         t.RadioGroup1->Button(1)->click();
                         t.btAccetta->click();
                         return d.result();
                     }};
    Menu("File", "Nuovo");
    Menu("Dati", "Tipo problema");
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Des.TipoAnalisi, 1);

    // The spot heights from the grid, read at step 1 in the step dialog.
    Menu("Geometria", "Elenco punti piano quotato");
    ASSERT_NE(frmElencoPunti, nullptr);
    files.script = {asc};
    int colonne = 0;
    modali.script = {[&](QDialog& d) {
        auto& g = dynamic_cast<TfrmGestioneDTM&>(d);
        colonne = g.VSEdit1->text().toInt();
        Attiva(&d);
        Scrivi(g.VSEdit6, "1");
        g.Button1->click();
        return d.result();
    }};
    Clicca(frmElencoPunti->btImporta);
    ASSERT_TRUE(modali.script.empty());
    EXPECT_EQ(colonne, 6);
    ASSERT_EQ(Profilo3D.Punti.count, 36);
    EXPECT_EQ(frmElencoPunti->VSGrid1->DataRowCount(), 36);
    frmElencoPunti->close();

    Menu("Modello", "Genera modello");
    ASSERT_EQ(Des.MeshGenerata, 1);
    const int elementi = Profilo3D.NElementi();
    ASSERT_GT(elementi, 10);

    // A barrier across the slope at x = 60, 4 m high, of 500 kJ.
    Menu("Geometria", "Elenco barriere");
    ASSERT_NE(frmElencoBarriere3D, nullptr);
    modali.script = {[](QDialog& d) {
        auto& b = static_cast<TfrmBarriera3D&>(d);
        CelleDialogo(d, b.VSGrid1, {{2, 1, "60"}, {3, 1, "25"}, {2, 2, "60"}, {3, 2, "115"}});
        Scrivi(b.Edit[0], "4");
        Scrivi(b.Edit[2], "500");
        b.btAccetta->click();
        return d.result();
    }};
    Clicca(frmElencoBarriere3D->btAggiungi);
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Profilo3D.Barriere.count, 1);
    const cBarriera3D& barriera = Profilo3D.Barriere[0];
    ASSERT_EQ(barriera.NPoint(), 2);
    EXPECT_EQ(barriera.Punti[0], cPointR(60.0, 25.0));
    EXPECT_EQ(barriera.Punti[1], cPointR(60.0, 115.0));
    EXPECT_EQ(barriera.Altezza, std::vector<double>{4.0});
    EXPECT_EQ(barriera.Rmel, std::vector<double>{500.0});
    // Draped on the terrain for the 3D view, at the slope's height there.
    ASSERT_EQ(barriera.Base.count, 91);
    EXPECT_NEAR(barriera.Base[0].z, 72.0, 1e-6);
    frmElencoBarriere3D->close();

    // A release area near the top, six boulders of 600 kN launched at 1 to 2 m/s.
    Menu("Geometria", "Elenco condizioni inziali");
    ASSERT_NE(frmElencoPosMassi, nullptr);
    modali.script = {[](QDialog& d) {
        auto& p = static_cast<TfrmPosizioneMasso&>(d);
        p.RadioTipo->Button(1)->click();
        for (int i = 0; i < 4; ++i) p.btAggiungi->click();
        CelleDialogo(d, p.GridVertici,
                     {{2, 1, "10"}, {3, 1, "50"}, {2, 2, "20"}, {3, 2, "50"}, {2, 3, "20"}, {3, 3, "70"}, {2, 4, "10"}, {3, 4, "70"}});
        Scrivi(p.Edit[18], "1");
        Scrivi(p.Edit[19], "2");
        Scrivi(p.Edit[24], "6");
        Scrivi(p.Edit[27], "600");
        Scrivi(p.edDiametro, "0.8");
        p.btAccetta->click();
        return d.result();
    }};
    Clicca(frmElencoPosMassi->btAggiungi);
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(gPosMassi.Count(), 1);
    ASSERT_EQ(gPosMassi[0].Area.NPoint(), 4);
    EXPECT_DOUBLE_EQ(std::fabs(gPosMassi[0].Area.Area()), 200.0);
    EXPECT_EQ(gPosMassi[0].NDistacchi, 6);
    EXPECT_EQ(gPosMassi[0].Masso.Peso, 600.0);
    frmElencoPosMassi->close();

    // A probabilistic run whose starts spread over the area.
    modali.script = {[](QDialog& d) {
        auto& o = static_cast<TfrmOpzioniAnalisi&>(d);
        o.RadioTipo->Button(1)->click();
        if (!o.ckPosizione->isChecked()) o.ckPosizione->click();
        o.btAccetta->click();
        return d.result();
    }};
    Menu("Analisi", "Opzioni analisi");
    ASSERT_TRUE(modali.script.empty());

    Menu("Analisi", "Avvia analisi");
    ASSERT_EQ(Des.AnalisiEseguita, 1) << w->Panel2->text().toStdString() << ::testing::PrintToString(Testi());
    // The messages of the way: no warning about the data entered.
    EXPECT_EQ(Testi(), (std::vector<std::string>{"Avviare un nuovo lavoro?", "Sono stati importati 36 punti.",
                                                 "Generati " + std::to_string(elementi) + " elementi."}));
    EXPECT_EQ(w->Panel2->text().trimmed().toStdString(), "Analisi eseguita: 6 traiettorie");

    // As an engineer reads the run: six trajectories, each starting in the area and rolling
    // down the slope eastwards until the barrier, 4 m high, holds it; every block intercepted
    // and none on the terrain below the barrier.
    ASSERT_EQ(RisCM.NTraiettorie(), 6);
    for (const cTraiettoria& t : RisCM.Traiettorie) {
        const cPoint3D a = t.FirstPoint().P0;
        const cPoint3D b = t.LastPoint();
        EXPECT_EQ(t.Esito, ESITO_OK);
        EXPECT_TRUE(a.x >= 10.0 - 1e-6 && a.x <= 20.0 + 1e-6 && a.y >= 50.0 - 1e-6 && a.y <= 70.0 + 1e-6);
        for (const cParabola3D& q : t.Parabole3D) {
            EXPECT_LE(q.P1.z, a.z + 1e-6);
            EXPECT_LE(q.P1.x, 60.0 + 1e-6);
        }
        EXPECT_NEAR(b.x, 60.0, 1e-6);
        EXPECT_LT(b.z, a.z - 30.0);
    }
    ASSERT_EQ(RisBarriere3D.count, 1);
    ASSERT_EQ(RisBarriere3D[0].Tratti.count, 1);
    const cRisTrattoBarriera& tratto = RisBarriere3D[0].Tratti[0];
    EXPECT_EQ(tratto.Nmi, 6);
    EXPECT_EQ(tratto.Nmp, 0);
    EXPECT_EQ(tratto.ListaH.count, 6);
    EXPECT_GT(tratto.Vmax, 0.0);
    EXPECT_TRUE(std::isfinite(tratto.VdMEL) && std::isfinite(tratto.HdMEL));
    ASSERT_EQ(RisCM.RisEle.size(), static_cast<size_t>(elementi));
    for (int i = 0; i < elementi; ++i) {
        cPoint3D v[3];
        ASSERT_TRUE(Profilo3D.Elementi[i].Vertici(v));
        if (std::min({v[0].x, v[1].x, v[2].x}) > 60.0 + 1e-6) {
            EXPECT_EQ(RisCM.GetResElemento(i).Nm, 0.0) << i;
        }
    }

    // The 3D window, and a query click on the largest element that boulders crossed.
    Menu("Window", "Grafica risultati 3D");
    TfrmGraficaGL& g = Grafica3D();
    EXPECT_EQ(g.windowTitle().toStdString(), "Grafica 3D");
    {
        // The terrain in its material's colour and the barrier in blue.
        const QImage img = g.Grafica->grabFramebuffer();
        const QColor terreno = Colore(Mat[0].Colore);
        const auto vicino = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
        };
        int pendio = 0, rete = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (vicino(c, terreno)) ++pendio;
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++rete;
            }
        EXPECT_GT(pendio, 5000);
        EXPECT_GT(rete, 1000);
    }
    if (const char* cartella = vstest::CartellaSchermate()) {
        QTest::qWait(50);
        w->grab().save(QString(cartella) + "/percorso3d-geometria.png");
    }
    int e = -1;
    double area = 0.0;
    for (int i = 0; i < elementi; ++i) {
        cPoint3D v[3];
        ASSERT_TRUE(Profilo3D.Elementi[i].Vertici(v));
        const double a = std::fabs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y));
        if (RisCM.GetResElemento(i).Nm > 0 && a > area) {
            area = a;
            e = i;
        }
    }
    ASSERT_GE(e, 0);
    const cValueSezione valori = Interroga(g, e);
    const cValueSezione atteso = RisCM.GetResElemento(e);
    EXPECT_EQ(valori.Indice, e);
    EXPECT_EQ(valori.Nm, atteso.Nm);
    EXPECT_EQ(valori.Vmax, atteso.Vmax);
    EXPECT_EQ(valori.Ecmax, atteso.Ecmax);
    EXPECT_TRUE(Finiti(valori));
    EXPECT_GT(valori.Vmax, 0.0);
    EXPECT_GT(valori.Ecmax, 0.0);
    EXPECT_EQ(frmValueDia->lbNumero->text().toStdString(), std::to_string(static_cast<int>(atteso.Nm)));
    if (const char* cartella = vstest::CartellaSchermate()) {
        QTest::qWait(50);
        w->grab().save(QString(cartella) + "/percorso3d-interrogazione.png");
        frmValueDia->grab().save(QString(cartella) + "/percorso3d-valori-elemento.png");
    }

    // The report of a project never saved: refused, nothing written.
    modali.script = {[](QDialog& d) {
        auto& r = dynamic_cast<TfrmGenRelCM&>(d);
        r.btGenera->click();
        r.btAnnulla->click();
        return d.result();
    }};
    boxes.shown.clear();
    Menu("Relazione", "Genera relazione");
    ASSERT_TRUE(modali.script.empty());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Salvare il progetto prima di generare la relazione"});
    EXPECT_TRUE(help.opened.empty());

    // Saved under a name, then the report, every chapter ticked; the desktop's program is
    // not started.
    const std::string progetto = tmp / "Pendio.vsl";
    files.script = {progetto};
    Menu("File", "Salva");
    ASSERT_TRUE(files.script.empty());
    ASSERT_TRUE(fs::exists(progetto));
    ASSERT_EQ(status.Modificato, 0);
    modali.script = {[](QDialog& d) {
        auto& r = dynamic_cast<TfrmGenRelCM&>(d);
        for (TVSCheck* c : {r.ckGenerali, r.ckMetodi, r.ckDati, r.ckCaratteristiche, r.ckTraiettorie, r.ckElementi,
                            r.ckSezioni, r.ckDichiarazioni, r.ckDisegni, r.ckMassimi, r.ckMedi, r.ckScarto, r.ckMEL, r.ckSEL})
            if (c->isEnabled() && !c->isChecked()) c->click();
        r.btGenera->click();
        return d.result();
    }};
    boxes.shown.clear();
    Menu("Relazione", "Genera relazione");
    ASSERT_TRUE(modali.script.empty());
    const std::string relazione = tmp / "Pendio/_relazione/relazione.rtf";
    ASSERT_EQ(help.opened, std::vector<std::string>{relazione}) << ::testing::PrintToString(Testi());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Relazione generata nel file " + relazione});
    ASSERT_TRUE(fs::exists(relazione));
    {
        const Bytes b = vsprog::LeggiFile(relazione);
        const std::string doc(b.begin(), b.end());
        for (const char* capitolo : {"Punti piano quotato", "Descrizione barriere", "Posizioni iniziali di distacco",
                                     "Risultati traiettorie", "Risultati barriere", "Risultati elementi"})
            EXPECT_NE(doc.find(capitolo), std::string::npos) << capitolo;
    }

    // The program closed and the project opened again: the same data and results.
    const Bytes terreno = Record(Profilo3D), posizioni = Record(gPosMassi), risultati = Record(RisCM);
    boxes.shown.clear();
    boxes.script = {VS_IDYES};
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Testi(), std::vector<std::string>{"Uscire dal programma?"});
    w.reset();
    vsprog::AzzeraTutto();

    Finestra();
    files.script = {progetto};
    Menu("File", "Apri");
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(Record(Profilo3D), terreno);
    EXPECT_EQ(Record(gPosMassi), posizioni);
    EXPECT_EQ(Record(RisCM), risultati);
    // The analysed project opens on its 3D window.
    ASSERT_NE(frmGraficaGL, nullptr);
    TfrmGraficaGL& g2 = Grafica3D();
    const cValueSezione riletti = Interroga(g2, e);
    EXPECT_EQ(riletti.Nm, valori.Nm);
    EXPECT_EQ(riletti.Vmax, valori.Vmax);
    EXPECT_EQ(riletti.Ecmax, valori.Ecmax);

    // "Azzera analisi": the 3D window drops the results at once; the run again gives them back.
    boxes.script = {VS_IDYES};
    Menu("Analisi", "Azzera analisi");
    ASSERT_EQ(Des.AnalisiEseguita, 0);
    ASSERT_EQ(frmGraficaGL, &g2);
    EXPECT_EQ(frmValueDia, nullptr);
    EXPECT_EQ(g2.logica.vista, 0);
    EXPECT_FALSE(g2.Grafica->liste.Definita(ListaRisultati));
    EXPECT_FALSE(g2.btViste[2]->isEnabled());
    EXPECT_FALSE(g2.btInterroga->isEnabled());
    Menu("Analisi", "Avvia analisi");
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"Uscire dal programma?", "Azzerare l'analisi?"}));
    EXPECT_EQ(Record(RisCM), risultati);
    // The 3D window shows them again.
    EXPECT_TRUE(g2.btViste[2]->isEnabled());
    const cValueSezione ricalcolati = Interroga(g2, e);
    EXPECT_EQ(ricalcolati.Nm, valori.Nm);
    EXPECT_EQ(ricalcolati.Vmax, valori.Vmax);
    if (const char* cartella = vstest::CartellaSchermate()) {
        Premi(g2.CoolBar2, g2.btViste[1]);
        g2.vistaVoci[3]->trigger();
        QTest::qWait(50);
        w->grab().save(QString(cartella) + "/percorso3d-traiettorie.png");
    }
}

} // namespace
