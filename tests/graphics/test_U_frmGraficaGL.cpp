// The 3D results window on the 3D example project, under GL: it opens and draws every view,
// a scripted click picks a known element, trajectory arc and barrier, the display lists come
// back when Qt gives the view a new context, the options dialog restores on Cancel, the
// animation runs to its end, and closing the window closes what it opened.
//
// With VS_SCREENSHOTS set, the window is saved as PNG pictures there.

#include "graphics/results3d/U_frmGraficaGL.h"

#include "drawing/gl/U_WidgetGL.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmGestioneMoto.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "forms/results/U_LogicaRisultati.h"
#include "simulation/U_RisSezCampionatura.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_VSGrid.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "graphics/results3d/U_frmOpzioniGL.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Faccia3D.h"
#include "model/U_GeneraModello.h"
#include "model/U_Opzioni.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Posizione.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSEdit.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QStatusBar>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>

namespace {

const std::string kEsempio = std::string(VS_SOURCE_DIR) + "/examples/Esempio3D.vsl";

void ApriEsempio3D()
{
    vsprog::AzzeraTutto();
    ASSERT_EQ(StatFile.ReadFromFile(kEsempio), 1);
    int vecchio = 0;
    ASSERT_EQ(ReadData(kEsempio, vecchio), 1);
    ASSERT_TRUE(Des.AnalisiEseguita);
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    ASSERT_GT(Profilo3D.Barriere.count, 0);
}

void Attendi(int ms = 30)
{
    QTest::qWait(ms);
    QApplication::processEvents();
}

// With VS_SCREENSHOTS set, the window saved there as a PNG picture.
void FotoDi(QWidget* f, const char* nome)
{
    const char* dir = vstest::CartellaSchermate();
    if (!dir) return;
    QTest::qWait(30);
    QApplication::processEvents();
    f->grab().save(QString("%1/%2.png").arg(dir, nome));
}

// Red pixels of a picture (lit red in a 3D frame counts too) within r pixels of p, or in all of it.
int Rossi(const QImage& img, QPoint p = {-1, -1}, int r = 1)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (p.x() >= 0 && (std::abs(x - p.x()) > r || std::abs(y - p.y()) > r)) continue;
            const QRgb c = img.pixel(x, y);
            if (qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80) ++n;
        }
    return n;
}

// A point inside element e, between its centroid and its lowest vertex: below the number that
// a mark writes at the centroid.
cPointR DentroElemento(int e)
{
    cPoint3D v[3];
    if (!Profilo3D.Elementi[e].Vertici(v)) return {};
    const cPoint3D* basso = &v[0];
    for (const cPoint3D& q : v)
        if (q.y < basso->y) basso = &q;
    const cPointR g = Profilo3D.Elementi[e].pG();
    return cPointR(g.x + (basso->x - g.x) / 3.0, g.y + (basso->y - g.y) / 3.0);
}

// The pixel of a plan point (metres) in a 2D window's picture, under its mapping.
QPoint PixelPiano(TCanvas* c, cPointR p)
{
    const TPoint d = c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * status.Scala)),
                                      static_cast<int>(std::lround(p.y * status.Scala))});
    return QPoint(d.x, d.y);
}
QPoint PixelInput(TfrmInputGrafico* in, cPointR p)
{
    TCanvas* c = in->Area()->Canvas();
    in->World().SetDim();
    in->World().SetDC(c);
    return PixelPiano(c, p);
}
QPoint Pixel2D(TfrmGrafica* g, cPointR p)
{
    TCanvas* c = g->Area()->Canvas();
    g->SetDC(c);
    return PixelPiano(c, p);
}

// A click on a data row of a table, as the user's.
void ClicRiga(VSGrid* g, int riga)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(2, riga).center());
    QApplication::processEvents();
}

class GraficaGL : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        ApriEsempio3D();
        w = frmGraficaGL = new TfrmGraficaGL(nullptr);
        w->resize(900, 640);
        w->show();
        for (int i = 0; i < 100 && !w->Grafica->context(); ++i) QApplication::processEvents();
        Frame();
    }
    void TearDown() override
    {
        if (frmGraficaGL) frmGraficaGL->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoFileTest::TearDown();
    }

    // Draws a frame and leaves its matrices in the context.
    QImage Frame() { return w->Grafica->grabFramebuffer(); }

    // The widget pixel under a model point in the last frame.
    QPoint Pixel(const cPoint3D& p, bool ridisegna = true)
    {
        if (ridisegna) Frame();
        w->Grafica->makeCurrent();
        const cPoint3D d = w->gl->LpToDpOpenGL(p);
        const qreal r = w->Grafica->devicePixelRatioF();
        return QPoint(static_cast<int>(d.x / r), static_cast<int>((w->gl->altezzaVp - d.y) / r));
    }

    void Click(QPoint p) { QTest::mouseClick(w->Grafica, Qt::LeftButton, {}, p); }

    // Pixels that are not the white background.
    static int Disegnati(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
        return n;
    }

    void Foto(const char* nome, QWidget* f = nullptr) { FotoDi(f != nullptr ? f : w, nome); }

    TfrmGraficaGL* w = nullptr;
};

TEST_F(GraficaGL, OpensOnTheExampleAndDrawsEveryView)
{
    EXPECT_EQ(frmGraficaGL, w);
    EXPECT_EQ(w->windowTitle(), "Grafica 3D");
    EXPECT_EQ(w->logica.vista, 0);
    EXPECT_EQ(w->gl->tipoVista, Vista3D);
    EXPECT_EQ(w->PC->text(), "Tutte");
    const int geometria = Disegnati(Frame());
    EXPECT_GT(geometria, 20000);
    Foto("vista0-geometria");
    const char* nomi[8] = {"", "traiettorie", "energia-cinetica", "altezze", "energia-totale", "velocita", "flusso",
                           "numero-massi"};
    for (int v = 1; v <= 7; ++v) {
        w->btViste[v]->trigger();
        EXPECT_EQ(w->logica.vista, v);
        EXPECT_EQ(w->CoolBar1->isVisibleTo(w), v >= 2 && v <= 5) << v;
        EXPECT_EQ(w->ToolBar2->isVisibleTo(w), v == 1) << v;
        EXPECT_GT(Disegnati(Frame()), 20000) << v;
        Foto(QString("vista%1-%2").arg(v).arg(nomi[v]).toUtf8().constData());
    }
    // The statistics of a map, and the plane views.
    w->btViste[5]->trigger();
    w->btStat[3]->trigger();
    EXPECT_EQ(w->logica.statistica, 3);
    Foto("vista5-velocita-mel");
    w->btViste[4]->trigger();
    EXPECT_EQ(w->logica.statistica, 0);
    EXPECT_TRUE(w->btStat[0]->isChecked());
    const char* piani[3] = {"piano-xy", "piano-xz", "piano-yz"};
    for (int t = 0; t < 3; ++t) {
        w->vistaVoci[t]->trigger();
        EXPECT_EQ(w->gl->tipoVista, t);
        EXPECT_FALSE(w->btRotazione->isEnabled());
        EXPECT_GT(Disegnati(Frame()), 1000) << t;
        Foto(piani[t]);
    }
    w->vistaVoci[3]->trigger();
    EXPECT_TRUE(w->btRotazione->isEnabled());
    w->modelloVoci[0]->trigger();
    EXPECT_EQ(w->gl->opzioni.modello, ModelloFilo);
    Foto("modello-filo");
}

TEST_F(GraficaGL, ScriptedClicksPickAnElementAnArcAndABarrier)
{
    // An element, in the plan view with the kinetic-energy map: its centroid lies on it alone.
    w->btViste[2]->trigger();
    w->vistaVoci[0]->trigger();
    w->btInterroga->trigger();
    ASSERT_EQ(w->logica.strumento, 7);
    const int e = Profilo3D.Elementi.count / 2;
    cPoint3D v[3];
    ASSERT_TRUE(Profilo3D.Elementi[e].Vertici(v));
    const cPoint3D g = (v[0] + v[1] + v[2]) * (1.0 / 3.0);
    Click(Pixel(g));
    EXPECT_EQ(w->ultimoTipo, OggettoElemento);
    EXPECT_EQ(w->ultimoIndice, e);
    // Its values open in the value window, in statistics mode, and it is outlined.
    ASSERT_NE(frmValueDia, nullptr);
    EXPECT_EQ(frmValueDia->parentWidget(), w);
    EXPECT_EQ(frmValueDia->PageControl1->currentIndex(), 0);
    EXPECT_EQ(frmValueDia->windowTitle(), QString("Elemento n° %1").arg(e + 1));
    const cValueSezione atteso = RisCM.GetResElemento(e);
    EXPECT_EQ(frmValueDia->Valori().Nm, atteso.Nm);
    EXPECT_EQ(frmValueDia->Valori().Vmax, atteso.Vmax);
    EXPECT_EQ(frmValueDia->Progetto(), 0);
    EXPECT_TRUE(w->Grafica->liste.Definita(ListaEvidenza));
    EXPECT_EQ(w->tipoEvidenza, OggettoElemento);
    EXPECT_EQ(w->indiceEvidenza, e);
    // An element that boulders crossed: its own figures.
    int ec = -1;
    for (int i = 0; i < Profilo3D.Elementi.count && ec < 0; ++i)
        if (RisCM.GetResElemento(i).Nm > 0) ec = i;
    ASSERT_GE(ec, 0);
    ASSERT_TRUE(Profilo3D.Elementi[ec].Vertici(v));
    Click(Pixel((v[0] + v[1] + v[2]) * (1.0 / 3.0)));
    ASSERT_EQ(w->ultimoIndice, ec);
    const cValueSezione attraversato = RisCM.GetResElemento(ec);
    EXPECT_EQ(frmValueDia->Valori().Nm, attraversato.Nm);
    EXPECT_EQ(frmValueDia->Valori().Vmax, attraversato.Vmax);
    EXPECT_EQ(frmValueDia->lbNumero->text(), QString::number(static_cast<int>(attraversato.Nm)));
    EXPECT_EQ(w->indiceEvidenza, ec);
    Foto("interrogazione-elemento");
    if (const char* dir = vstest::CartellaSchermate()) {
        Attendi();
        frmValueDia->grab().save(QString("%1/valori-elemento.png").arg(dir));
    }
    // MEL: the open window turns to design values, and so does the next pick.
    w->btStat[3]->trigger();
    EXPECT_EQ(frmValueDia->Progetto(), 1);
    w->btStat[0]->trigger();
    EXPECT_EQ(frmValueDia->Progetto(), 0);
    w->btStat[3]->trigger();
    frmValueDia->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmValueDia, nullptr);
    Click(Pixel(g));
    ASSERT_NE(frmValueDia, nullptr);
    EXPECT_EQ(frmValueDia->Progetto(), 1);
    // With the design-values window open the pick sends it the samples of the element.
    frmValueDia->btDettagliHClick(5);
    ASSERT_NE(frmValoriSez, nullptr);
    Click(Pixel(g));
    EXPECT_NE(frmValoriSez, nullptr);

    // An arc of one selected trajectory: the middle of its longest arc.
    w->btViste[1]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDia, nullptr);
    EXPECT_EQ(frmValoriSez, nullptr);
    w->btTraSClick();
    w->btTraSClick();
    ASSERT_EQ(w->logica.traiettoria, 1);
    EXPECT_EQ(w->PC->text(), QString("2 / %1").arg(RisCM.NTraiettorie()));
    const cTraiettoria& t = RisCM.Traiettorie[1];
    // The arc whose middle lies farthest, on the screen, from every other arc.
    std::vector<std::vector<QPointF>> pixel;
    Frame();
    for (const cParabola3D& a : t.Parabole3D) {
        pixel.emplace_back();
        for (const cPoint3D& p : a.PuntiDisegno()) pixel.back().push_back(QPointF(Pixel(p, false)));
    }
    const auto distanza = [](QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double l2 = QPointF::dotProduct(d, d);
        const double u = l2 > 0.0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0.0;
        const QPointF q = a + d * u - p;
        return std::sqrt(QPointF::dotProduct(q, q));
    };
    int k = -1;
    double margine = 0.0;
    for (int i = 0; i < t.N3D(); ++i) {
        if (pixel[static_cast<size_t>(i)].size() < 3) continue;
        const QPointF m = pixel[static_cast<size_t>(i)][pixel[static_cast<size_t>(i)].size() / 2];
        double d = 1e9;
        for (int j = 0; j < t.N3D(); ++j)
            for (size_t s = 1; j != i && s < pixel[static_cast<size_t>(j)].size(); ++s)
                d = std::min(d, distanza(m, pixel[static_cast<size_t>(j)][s - 1], pixel[static_cast<size_t>(j)][s]));
        if (d > margine) {
            margine = d;
            k = i;
        }
    }
    ASSERT_GE(k, 0);
    ASSERT_GT(margine, 3.0);
    const cParabola3D& a = t.Parabole3D[static_cast<size_t>(k)];
    // A vertex of the drawn polyline in the middle of the arc.
    const std::vector<cPoint3D> punti = a.PuntiDisegno();
    Click(Pixel(punti[punti.size() / 2]));
    EXPECT_EQ(w->ultimoTipo, OggettoArco);
    EXPECT_EQ(w->ultimoIndice, k);
    // The view change closed the value windows; the arc opens its page.
    ASSERT_NE(frmValueDia, nullptr);
    EXPECT_EQ(frmValueDia->PageControl1->currentIndex(), 1);
    EXPECT_EQ(frmValueDia->lbArco[0]->text(), QString::number(k + 1));
    EXPECT_EQ(w->tipoEvidenza, OggettoArco);
    EXPECT_EQ(w->indiceEvidenza, k);

    // A barrier, in the 3D view over the terrain map: the barrier list comes after the map.
    w->btViste[3]->trigger();
    w->vistaVoci[3]->trigger();
    const cBarriera3D& b = Profilo3D.Barriere[0];
    ASSERT_GE(b.Base.count, 2);
    const cPoint3D piede = (b.Base[0] + b.Base[1]) * 0.5;
    const cPoint3D centro = piede + cPoint3D(0.0, 0.0, b.Altezza[0] * 0.4);
    Click(Pixel(centro));
    EXPECT_EQ(w->ultimoTipo, OggettoBarriera);
    EXPECT_EQ(w->ultimoIndice, 0);
    ASSERT_NE(frmValueDia, nullptr);
    EXPECT_EQ(frmValueDia->PageControl1->currentIndex(), 2);
    EXPECT_EQ(w->tipoEvidenza, OggettoBarriera);
    Foto("interrogazione-barriera");

    // "Tutte le traiettorie" closes the value window.
    w->btViste[1]->trigger();
    w->btTraSClick();
    Click(Pixel(punti[punti.size() / 2]));
    ASSERT_NE(frmValueDia, nullptr);
    w->btAllTraClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDia, nullptr);
    w->btViste[3]->trigger();

    // Without the query mode a click picks nothing.
    w->btInterroga->trigger();
    w->ultimoTipo = OggettoNessuno;
    Click(Pixel(centro));
    EXPECT_EQ(w->ultimoTipo, OggettoNessuno);
}

TEST_F(GraficaGL, MapPickFindsWhatAFullSelectionFinds)
{
    // The pick on a map draws only the elements of the groups under the pixel: across the view
    // it decodes the same object as a selection over every element and barrier.
    w->btViste[5]->trigger();
    for (int tipo : {0, 3}) {
        w->vistaVoci[tipo]->trigger();
        Frame();
        int colpiti = 0;
        for (int y = 20; y < w->Grafica->height(); y += 37)
            for (int x = 20; x < w->Grafica->width(); x += 41) {
                int i = -1;
                const TipoOggetto t = w->ElaboraBuffer(x, y, &i);
                std::vector<unsigned int> buffer;
                const int hits = w->gl->Seleziona(x, y, buffer, [&] {
                    glMatrixMode(GL_MODELVIEW);
                    RisCM.DisegnaRisultatiInElementi(w->gl, 5, 0);
                    Profilo3D.DisegnaBarriere(w->gl);
                });
                int j = -1;
                EXPECT_EQ(t, OggettoSelezionato(buffer.data(), static_cast<int>(buffer.size()), hits, &j)) << x << "," << y;
                EXPECT_EQ(i, j) << x << "," << y;
                colpiti += t != OggettoNessuno;
            }
        EXPECT_GT(colpiti, 20) << tipo;
    }
}

TEST_F(GraficaGL, ListsComeBackInANewContext)
{
    w->btViste[2]->trigger();
    const int prima = Disegnati(Frame());
    ASSERT_GT(prima, 20000);
    // A new top-level window for the view: Qt makes it a new context.
    QWidget contenitore;
    contenitore.resize(900, 640);
    w->setParent(&contenitore);
    w->show();
    contenitore.show();
    Attendi();
    const int dopo = Disegnati(Frame());
    EXPECT_GT(dopo, prima * 9 / 10);
    w->setParent(nullptr);
    w->close();
}

TEST_F(GraficaGL, OptionsCancelRestoresAndOkRedraws)
{
    const cGLOpzioni prima = w->gl->opzioni;
    const EsecutoreModale vecchio = SetEsecutoreModale([&](QDialog& d) {
        auto& o = static_cast<TfrmOpzioniGL&>(d);
        if (const char* dir = vstest::CartellaSchermate()) {
            o.show();
            Attendi();
            o.grab().save(QString("%1/opzioni.png").arg(dir));
        }
        o.TrackBar1->setValue(9);
        w->gl->opzioni.illuminazione = 0;
        w->gl->opzioni.sfondo = GLfloat4(0.0f, 0.0f, 0.0f, 1.0f);
        o.done(2);
        return 2;
    });
    w->btOpzioniClick();
    EXPECT_EQ(w->gl->opzioni.velocitaRotazione, prima.velocitaRotazione);
    EXPECT_EQ(w->gl->opzioni.illuminazione, prima.illuminazione);
    EXPECT_EQ(w->gl->opzioni.sfondo, prima.sfondo);
    SetEsecutoreModale([&](QDialog& d) {
        auto& o = static_cast<TfrmOpzioniGL&>(d);
        o.TrackBar1->setValue(2);
        w->gl->opzioni.sfondo = GLfloat4(0.0f, 0.0f, 0.0f, 1.0f);
        o.done(1);
        return 1;
    });
    w->btOpzioniClick();
    EXPECT_EQ(w->gl->opzioni.velocitaRotazione, 2);
    // The background acts at once.
    const QImage img = Frame();
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0x000000u);
    SetEsecutoreModale(vecchio);
}

TEST_F(GraficaGL, AnimationRunsToItsEndAndStopsOnDiscard)
{
    ScriptedMessageBoxes messaggi;
    w->btViste[1]->trigger();
    w->btTraSClick();
    ASSERT_EQ(w->logica.traiettoria, 0);
    w->btVisMotoClick();
    ASSERT_NE(frmGestioneMoto, nullptr);
    frmGestioneMoto->btAvviaClick();
    EXPECT_EQ(w->logica.vista, DisegnoMoto);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 25);
    // The ticks are driven here, one by one.
    w->Timer1->stop();
    // A frame of the animation.
    for (int i = 0; i < 20 && w->animazione.attiva; ++i) w->Timer1Timer();
    EXPECT_GT(Disegnati(Frame()), 20000);
    Foto("animazione");
    const cTraiettoria& t = RisCM.Traiettorie[0];
    int ticks = 20;
    while (w->animazione.attiva && ticks < 100000) {
        w->Timer1Timer();
        ++ticks;
    }
    EXPECT_FALSE(w->animazione.attiva);
    EXPECT_EQ(ticks, std::max(1, static_cast<int>(std::floor(t.Tempo / 0.025))));
    ASSERT_EQ(messaggi.shown.size(), 1u);
    EXPECT_EQ(messaggi.shown[0].text, "Visualizzazione moto terminata.");
    EXPECT_EQ(w->logica.vista, DisegnoTraiettorie);
    EXPECT_TRUE(frmGestioneMoto->VSEdit1->isEnabled());

    // Discarding the analysis under a running animation stops it at once.
    frmGestioneMoto->btAvviaClick();
    ASSERT_TRUE(w->Timer1->isActive());
    Des.AnalisiEseguita = 0;
    RisCM = cRisultati();
    w->Aggiorna(1);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(w->animazione.attiva);
    EXPECT_EQ(w->logica.vista, 0);
    EXPECT_EQ(w->PC->text(), "-- / --");
    EXPECT_FALSE(w->btViste[1]->isEnabled());
    w->Timer1Timer();
    Frame();
}

TEST_F(GraficaGL, OneTrajectoryBecomesTheOnlyLaunch)
{
    RecordingChanges notifiche;
    const int n = gPosMassi.Count();
    // Not with all trajectories selected.
    w->btViste[1]->trigger();
    w->ImpostaUnicaTraiettoria();
    EXPECT_EQ(gPosMassi.Count(), n);
    EXPECT_FALSE(w->mnUnicaTraiettoria->isEnabled());
    w->btTraPClick();
    const int i = w->logica.traiettoria;
    ASSERT_EQ(i, RisCM.NTraiettorie() - 1);
    w->AggiornaAbilitazioni();
    EXPECT_TRUE(w->mnUnicaTraiettoria->isEnabled());
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    w->mnUnicaTraiettoria->trigger();
    ASSERT_EQ(gPosMassi.Count(), n + 1);
    EXPECT_EQ(gPosMassi[t.Posizione].Attiva, 0);
    const cPosizione& p = gPosMassi[n];
    EXPECT_EQ(p.Attiva, 1);
    EXPECT_FALSE(p.IsArea());
    EXPECT_EQ(p.Punto, t.FirstPoint().P0);
    EXPECT_EQ(p.Velocita, t.FirstVelocita(1));
    EXPECT_EQ(p.NPassi[0] + p.NPassi[1] + p.NPassi[2] + p.NPassiV[0] + p.NPassiV[1] + p.NPassiV[2], 0);
    ASSERT_EQ(notifiche.sent.size(), 1u);
    EXPECT_EQ(notifiche.sent[0].flags, 3);
}

// The 2D results window as the band sees it: it records the trajectory to project.
class Grafica2DProva : public GraficaRisultati {
public:
    Grafica2DProva() { RegistraGraficaRisultati(this); }
    ~Grafica2DProva() override { StaccaGraficaRisultati(this); }
    bool Attiva() const override { return false; }
    int Vista() const override { return 0; }
    int TraiettoriaSelezionata() const override { return -1; }
    void SelezionaTraiettoria(int) override {}
    void EvidenziaArco(int) override {}
    cAnimazioneMoto& Animazione() override { return anim; }
    void AvviaMoto(double, double) override {}
    void ImpostaPasso(double, double) override {}
    void ArrestaMoto() override {}
    void FermaMoto() override {}
    void ProiettaTraiettoria(int n) override { proiettata = n; }
    cAnimazioneMoto anim;
    int proiettata = -5;
};

TEST_F(GraficaGL, TheSectionButtonHandsTheTrajectoryToThe2DWindow)
{
    Grafica2DProva g2;
    w->btViste[1]->trigger();
    w->AggiornaAbilitazioni();
    EXPECT_FALSE(w->btSezTra->isEnabled());
    w->btSezTraClick();
    EXPECT_EQ(g2.proiettata, -5);
    w->btTraSClick();
    w->btTraSClick();
    w->AggiornaAbilitazioni();
    EXPECT_TRUE(w->btSezTra->isEnabled());
    w->btSezTra->trigger();
    EXPECT_EQ(g2.proiettata, 1);
}

TEST_F(GraficaGL, TheSectionButtonOpensThe2DWindowWhenClosed)
{
    std::vector<IdFinestra> aperte;
    RegistraApriFinestra([&aperte](IdFinestra id) -> QWidget* {
        aperte.push_back(id);
        frmGrafica = new TfrmGrafica(nullptr);
        frmGrafica->show();
        return frmGrafica;
    });
    w->btViste[1]->trigger();
    w->btTraSClick();
    w->btTraSClick();
    w->btSezTraClick();
    RegistraApriFinestra({});
    ASSERT_EQ(aperte, std::vector<IdFinestra>{IdFinestra::Grafica});
    ASSERT_NE(frmGrafica, nullptr);
    EXPECT_EQ(frmGrafica->Stato.Selezionata, 1);
    EXPECT_EQ(frmGrafica->Stato.Vista, vgTraiettorie);
    EXPECT_EQ(frmGrafica->Stato.SezioneTraiettoria, 1);
    // Open, it is not opened again.
    w->btTraSClick();
    w->btSezTraClick();
    EXPECT_EQ(aperte.size(), 1u);
    EXPECT_EQ(frmGrafica->Stato.Selezionata, 2);
    frmGrafica->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GraficaGL, ClosingTheControlStopsTheTimer)
{
    w->btViste[1]->trigger();
    w->btVisMotoClick();
    frmGestioneMoto->btAvviaClick();
    ASSERT_TRUE(w->Timer1->isActive());
    frmGestioneMoto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmGestioneMoto, nullptr);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->logica.vista, DisegnoTraiettorie);
}

TEST_F(GraficaGL, ClosingTheWindowClosesWhatItOpened)
{
    w->btViste[1]->trigger();
    w->btTraSClick();
    w->btCarTraClick();
    w->btVisMotoClick();
    ASSERT_NE(frmCarTraiettorie, nullptr);
    ASSERT_NE(frmGestioneMoto, nullptr);
    EXPECT_EQ(frmCarTraiettorie->Indice(), 0);
    // Stepping in the band refreshes the open characteristics window.
    w->btTraSClick();
    EXPECT_EQ(frmCarTraiettorie->Indice(), 1);
    // "Tutte" closes it.
    w->btAllTraClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    w->btTraSClick();
    w->btCarTraClick();
    ASSERT_NE(frmCarTraiettorie, nullptr);
    // A picked arc: its value window closes with the window.
    w->btInterroga->trigger();
    w->MostraSelezione(OggettoArco, 0);
    ASSERT_NE(frmValueDia, nullptr);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmGraficaGL, nullptr);
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    EXPECT_EQ(frmGestioneMoto, nullptr);
    EXPECT_EQ(frmValueDia, nullptr);
}

// The window offers its highlight to the result tables while it is open, and only then.
TEST_F(GraficaGL, OffersItsServicesUntilItCloses)
{
    EXPECT_EQ(ServizioGrafica3D(), static_cast<ServiziGrafica3D*>(w));
    w->close();
    EXPECT_EQ(ServizioGrafica3D(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ServizioGrafica3D(), nullptr);
}

TEST_F(GraficaGL, DiscardingTheAnalysisClosesTheValueWindows)
{
    w->btViste[2]->trigger();
    w->MostraSelezione(OggettoElemento, 0);
    ASSERT_NE(frmValueDia, nullptr);
    Des.AnalisiEseguita = 0;
    RisCM = cRisultati();
    w->Aggiorna(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDia, nullptr);
    EXPECT_EQ(w->tipoEvidenza, OggettoNessuno);
}

TEST_F(GraficaGL, ResultTablesHighlightTheirRowInTheWindow)
{
    w->btViste[2]->trigger();
    Frame();
    // The element table: a click on a row outlines its element; closing clears the outline.
    auto* t = new TfrmResElementi(nullptr);
    t->show();
    QApplication::processEvents();
    VSGrid* g = t->VSGrid1;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(2, 4).center());
    ASSERT_GE(g->CurrentDataRow(), 1);
    const int e = t->Mappa().Elemento(g->CurrentDataRow());
    ASSERT_GE(e, 0);
    EXPECT_EQ(w->tipoEvidenza, OggettoElemento);
    EXPECT_EQ(w->indiceEvidenza, e);
    EXPECT_TRUE(w->Grafica->liste.Definita(ListaEvidenza));
    Foto("tabella-elementi-evidenza");
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->tipoEvidenza, OggettoNessuno);
    EXPECT_FALSE(w->Grafica->liste.Definita(ListaEvidenza));

    // The sampling-section table: the 3D window has no drawing for a section and only loses
    // its highlight.
    ASSERT_GT(SezCamp.NPoint(), 0);
    w->BuildListaRis(OggettoElemento, 0);
    auto* s = new TfrmSezCampionatura(nullptr);
    s->show();
    QApplication::processEvents();
    EXPECT_EQ(w->tipoEvidenza, 4);
    w->BuildListaRis(OggettoElemento, 0);
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->tipoEvidenza, OggettoNessuno);
}

// Both element tables keep the graphic windows in step: with the 3D window, the 2D results
// window and the graphic input window all open, a row highlights the same element in the
// three, the next row moves the highlight, and closing the table clears it.
TEST_F(GraficaGL, LeTabelleElementiEvidenzianoLoStessoElementoNelleTreFinestre)
{
    OpzGInput.Filla = 0; // selected elements filled red in the input window
    auto* g2 = new TfrmGrafica(nullptr);
    g2->resize(900, 640);
    g2->show();
    auto* in = new TfrmInputGrafico(nullptr);
    in->resize(900, 640);
    in->show();
    QApplication::processEvents();
    const std::function<TfrmTabellaElementi*()> tabelle[] = {[] { return new TfrmResElementi(nullptr); },
                                                             [] { return new TfrmResElementiFrattile(nullptr); }};
    for (const auto& apri : tabelle) {
        TfrmTabellaElementi* t = apri();
        SCOPED_TRACE(t->windowTitle().toStdString());
        t->show();
        QApplication::processEvents();
        const int n = t->VSGrid1->DataRowCount();
        ASSERT_GT(n, 2);
        int prima = -1;
        for (int riga : {2, n}) {
            ClicRiga(t->VSGrid1, riga);
            const int e = t->Mappa().Elemento(riga);
            ASSERT_GE(e, 0);
            EXPECT_EQ(w->tipoEvidenza, OggettoElemento);
            EXPECT_EQ(w->indiceEvidenza, e) << "the 3D window";
            EXPECT_EQ(Profilo3D.Elementi[e].Selezionato, 1);
            EXPECT_GT(Rossi(g2->Area()->Immagine(), Pixel2D(g2, DentroElemento(e))), 0) << "the 2D results window";
            EXPECT_GT(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(e))), 0) << "the input window";
            if (prima >= 0) {
                EXPECT_EQ(Profilo3D.Elementi[prima].Selezionato, 0);
                EXPECT_EQ(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(prima))), 0);
                EXPECT_EQ(Rossi(g2->Area()->Immagine(), Pixel2D(g2, DentroElemento(prima))), 0);
            }
            prima = e;
        }
        Foto("tabella-elementi-3d");
        Foto("tabella-elementi-2d", g2);
        Foto("tabella-elementi-input", in);
        Foto("tabella-elementi", t);
        t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Profilo3D.Elementi[prima].Selezionato, 0);
        EXPECT_EQ(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(prima))), 0) << "cleared on closing";
        EXPECT_EQ(w->tipoEvidenza, OggettoNessuno);
    }
    delete in;
    delete g2;
}

TEST_F(GraficaGL, NavigationByKeysAndWheel)
{
    w->Grafica->setFocus();
    const double rx = w->gl->rotX;
    QTest::keyClick(w->Grafica, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(w->gl->rotX, NavigazioneGL::Avvolgi(rx + 5.0));
    const double rz = w->gl->rotZ;
    QTest::keyClick(w->Grafica, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w->gl->rotZ, NavigazioneGL::Avvolgi(rz - 5.0));
    const double f = w->gl->fattoreZoom;
    QWheelEvent rotella(QPointF(100, 100), w->Grafica->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Grafica, &rotella);
    EXPECT_DOUBLE_EQ(w->gl->fattoreZoom, f + 1.0 / 40.0);
    QTest::keyClick(w->Grafica, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(w->gl->fattoreZoom, 1.0);
    // A zoom window over a quarter of the view comes closer; the command stays active.
    w->zoomVoci[2]->trigger();
    EXPECT_EQ(w->gl->comando, 3);
    QTest::mousePress(w->Grafica, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(w->Grafica, QPoint(500, 350));
    QTest::mouseRelease(w->Grafica, Qt::LeftButton, {}, QPoint(500, 350));
    EXPECT_LT(w->gl->fattoreZoom, 0.5);
    EXPECT_EQ(w->gl->comandoAttivo, 1);
    // The pan drag moves the view centre by the pixels travelled; the pan ends the zoom window.
    w->btPan->trigger();
    EXPECT_EQ(w->gl->comando, 1);
    EXPECT_FALSE(w->zoomVoci[2]->isChecked());
    const cPoint3D c = w->gl->centroVista;
    QTest::mousePress(w->Grafica, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w->Grafica, QPoint(110, 120));
    QTest::mouseRelease(w->Grafica, Qt::LeftButton, {}, QPoint(110, 120));
    EXPECT_NEAR(w->gl->centroVista.x, c.x - 10 * w->gl->unitaPixelX, 1e-9);
    EXPECT_NEAR(w->gl->centroVista.y, c.y + 20 * w->gl->unitaPixelY, 1e-9);
    // Pressing it again ends the pan.
    w->btPan->trigger();
    EXPECT_EQ(w->gl->comandoAttivo, 0);
    EXPECT_FALSE(w->btPan->isChecked());
    QTest::keyClick(w->Grafica, Qt::Key_Home);
    // The visibility box hides the elements inside it.
    w->VisualizzaBox(0);
    EXPECT_EQ(w->gl->comando, 3);
    w->vistaVoci[0]->trigger();
    w->VisualizzaBox(0);
    cPoint3D lo, hi;
    Profilo3D.Limiti(lo, hi);
    const QPoint a = Pixel(lo + (hi - lo) * 0.25);
    const QPoint b = Pixel(lo + (hi - lo) * 0.75);
    Frame();
    QTest::mousePress(w->Grafica, Qt::LeftButton, {}, a);
    QTest::mouseMove(w->Grafica, b);
    QTest::mouseRelease(w->Grafica, Qt::LeftButton, {}, b);
    int nascosti = 0;
    for (const cElemento& e : Profilo3D.Elementi) nascosti += e.Visibile ? 0 : 1;
    EXPECT_GT(nascosti, 0);
    EXPECT_LT(nascosti, Profilo3D.Elementi.count);
    EXPECT_EQ(w->boxInAttesa, 0);
    w->VisualizzaTutti();
    for (const cElemento& e : Profilo3D.Elementi) EXPECT_TRUE(e.Visibile);
}

} // namespace

namespace {

// The list of the independent face blocks, opened from the 3D window's context menu: a row
// change selects the block's faces and their elements, which the graphic input window and the
// 3D view draw red; "Elimina tutti gli altri" leaves only the current block; the list closes
// with the window that opened it.
TEST(BlocchiIndipendenti, DalMenuDellaFinestra3D)
{
    vsprog::AzzeraTutto();
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(0.0, 0.0);
    Est.Max = cPointR(100.0, 60.0);
    OpzGInput.Filla = 0;
    auto faccia = [](cPoint3D a, cPoint3D b, cPoint3D c) {
        cFaccia3D f;
        f.Vertici[0] = a;
        f.Vertici[1] = b;
        f.Vertici[2] = c;
        Profilo3D.Facce.Add(f);
    };
    // Block 0: two faces sharing an edge; block 1: one face apart.
    faccia({10, 10, 5}, {40, 10, 5}, {10, 50, 5});
    faccia({40, 10, 5}, {40, 50, 5}, {10, 50, 5});
    faccia({60, 10, 0}, {90, 10, 0}, {60, 50, 0});
    {
        ScriptedMessageBoxes box;
        ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    }
    ASSERT_EQ(Profilo3D.BlocchiFacce.count, 2);
    ASSERT_EQ(Profilo3D.NElementi(), 3);

    auto* in = new TfrmInputGrafico(nullptr);
    in->resize(800, 600);
    in->show();
    in->Azione("btGeneraModello")->trigger(); // the model phase draws the elements
    auto* g = new TfrmGraficaGL(nullptr);
    g->resize(800, 600);
    g->show();
    for (int i = 0; i < 100 && !g->Grafica->context(); ++i) QApplication::processEvents();
    const int rossi3D = Rossi(g->Grafica->grabFramebuffer());

    QAction* voce = nullptr;
    for (QAction* a : g->menuContesto->actions())
        if (a->text() == "Elenco blocchi indipendenti") voce = a;
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    TfrmElencoBlocchiDistinti* b = frmElencoBlocchiDistinti;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentWidget(), g);
    QApplication::processEvents();
    EXPECT_EQ(b->VSGrid1->DataRowCount(), 2);

    ClicRiga(b->VSGrid1, 2);
    EXPECT_EQ(b->LabelFacce->text(), " - 2");
    EXPECT_EQ(Profilo3D.Facce[2].Selezionata, 1);
    EXPECT_EQ(Profilo3D.Elementi[2].Selezionato, 1);
    for (int k : {0, 1}) {
        EXPECT_EQ(Profilo3D.Facce[k].Selezionata, 0) << k;
        EXPECT_EQ(Profilo3D.Elementi[k].Selezionato, 0) << k;
    }
    EXPECT_GT(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(2))), 0) << "the input window";
    EXPECT_EQ(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(0))), 0);
    EXPECT_GT(Rossi(g->Grafica->grabFramebuffer()), rossi3D + 100) << "the 3D view";

    ClicRiga(b->VSGrid1, 1);
    EXPECT_EQ(b->LabelFacce->text(), " - 0 - 1");
    EXPECT_EQ(Profilo3D.Elementi[0].Selezionato, 1);
    EXPECT_EQ(Profilo3D.Elementi[1].Selezionato, 1);
    EXPECT_EQ(Profilo3D.Elementi[2].Selezionato, 0);
    EXPECT_EQ(Rossi(in->Area()->Immagine(), PixelInput(in, DentroElemento(2))), 0);

    FotoDi(b, "blocchi-elenco");
    FotoDi(in, "blocchi-input");
    FotoDi(g, "blocchi-3d");
    b->btEliminaAltri->click();
    ASSERT_EQ(Profilo3D.BlocchiFacce.count, 1);
    EXPECT_EQ(std::vector<int>(Profilo3D.BlocchiFacce[0].begin(), Profilo3D.BlocchiFacce[0].end()),
              (std::vector<int>{0, 1}));
    EXPECT_FALSE(Profilo3D.Facce[2].Attiva) << "the other block's face is left out of the next mesh";
    EXPECT_TRUE(Profilo3D.Facce[0].Attiva);
    EXPECT_EQ(b->VSGrid1->DataRowCount(), 1);

    g->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmElencoBlocchiDistinti, nullptr);
    delete in;
    vsprog::AzzeraTutto();
}

TEST(GraficaGLVuota, OpensOnAProjectWithoutTerrainOrResults)
{
    vsprog::AzzeraTutto();
    Des.TipoAnalisi = 1;
    auto* w = new TfrmGraficaGL(nullptr);
    w->show();
    for (int i = 0; i < 100 && !w->Grafica->context(); ++i) QApplication::processEvents();
    const QImage img = w->Grafica->grabFramebuffer();
    EXPECT_FALSE(img.isNull());
    EXPECT_EQ(w->PC->text(), "-- / --");
    for (int v = 1; v < 8; ++v) EXPECT_FALSE(w->btViste[v]->isEnabled()) << v;
    EXPECT_FALSE(w->btInterroga->isEnabled());
    // Nothing to step through, animate or open.
    w->btTraPClick();
    w->btTraSClick();
    EXPECT_EQ(w->logica.traiettoria, -1);
    w->AvviaMoto(25.0, 1.0);
    EXPECT_FALSE(w->Timer1->isActive());
    w->btCarTraClick();
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    w->Aggiorna(1);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmGraficaGL, nullptr);
}

} // namespace
