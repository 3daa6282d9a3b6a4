#include "model/U_GeneraModello.h"

#include "Terreno3DTest.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Avanzamento.h"
#include "model/U_AvvisoDati.h"
#include "model/U_Descrittore.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "triangulation/U_MeshDelaunay.h"
#include "triangulation/U_PredicatiEsatti.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Sets the stop flag at the n-th event pump of a computation.
class FermaAl : public EventPump {
public:
    explicit FermaAl(int n) : n_(n), precedente_(SetEventPump(this)) {}
    ~FermaAl() override
    {
        SetEventPump(precedente_);
        interrompianalisi = 0;
    }
    void ProcessEvents() override
    {
        if (registro)
            registro();
        if (++chiamate == n_)
            RichiediStop();
    }
    int chiamate = 0;
    std::function<void()> registro;

private:
    int n_;
    EventPump* precedente_;
};

class GeneraModelloTest : public Terreno3DTest {
protected:
    void SetUp() override
    {
        Terreno3DTest::SetUp();
        interrompianalisi = 0;
    }
};

std::vector<std::string> Testi(const ScriptedMessageBoxes& b)
{
    std::vector<std::string> t;
    for (const auto& s : b.shown)
        t.push_back(s.text);
    return t;
}

} // namespace

// Spot heights only: one element per Delaunay triangle, numbered by increasing centroid x, with
// neighbours, frames, materials, the outline and contour lines.
TEST_F(GeneraModelloTest, DaPuntiQuotati)
{
    PuntiCasuali(300, 5, 50.0);
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(Des.MeshGenerata, 1);
    EXPECT_EQ(Testi(box), std::vector<std::string>{"Generati " + std::to_string(Profilo3D.NElementi()) + " elementi."});

    // The same triangles as a triangulation of the spot heights.
    std::vector<cPointR> p;
    for (const cPoint3D& q : Profilo3D.Punti)
        p.emplace_back(q.x, q.y);
    const int n = static_cast<int>(p.size());
    p.resize(p.size() + 3);
    MeshDelaunay m(n, p.data(), 0, nullptr, 1.0, 1, 1);
    m.Ordina(0);
    ASSERT_EQ(Profilo3D.NElementi(), m.NTriangoli());
    double x = -1e300;
    for (int i = 0; i < Profilo3D.NElementi(); ++i) {
        const cElemento& e = Profilo3D.Elementi[i];
        const TRIANGLE& t = m.Triangolo(i);
        EXPECT_EQ(cPointR(Profilo3D.Nodi[e.Nodi[0]].x, Profilo3D.Nodi[e.Nodi[0]].y), p[static_cast<size_t>(t.p1)]);
        EXPECT_EQ(cPointR(Profilo3D.Nodi[e.Nodi[2]].x, Profilo3D.Nodi[e.Nodi[2]].y), p[static_cast<size_t>(t.p3)]);
        const double gx = (Profilo3D.Nodi[e.Nodi[0]].x + Profilo3D.Nodi[e.Nodi[1]].x + Profilo3D.Nodi[e.Nodi[2]].x) / 3.0;
        EXPECT_GE(gx, x);
        x = gx;
        EXPECT_NEAR(e.e2.Norm(), 1.0, 1e-12);
        EXPECT_GT(e.e2.z, 0.0);
        EXPECT_EQ(e.Kn(), Mat[0].Kn);
        EXPECT_EQ(e.Visibile, 1);
    }
    VerificaAdiacenze();
    // The outline: counter-clockwise, one vertex per boundary edge.
    int bordo = 0;
    for (const cElemento& e : Profilo3D.Elementi)
        bordo += (e.Adiacenti[0] < 0) + (e.Adiacenti[1] < 0) + (e.Adiacenti[2] < 0);
    EXPECT_EQ(Profilo3D.Contorno.NPoint(), bordo);
    EXPECT_GT(Profilo3D.Contorno.Area(), 0.0);
    // 21 automatic levels, the lowest and the highest node's included.
    std::set<double> livelli;
    for (const cCurvaLivello& c : Profilo3D.CurveGenerate)
        livelli.insert(c.z);
    EXPECT_EQ(livelli.size(), 21u);
    EXPECT_EQ(*livelli.begin(), Profilo3D.LimiteInf.z);
    EXPECT_EQ(*livelli.rbegin(), Profilo3D.LimiteSup.z);
    // Generation runs only while no mesh exists.
    EXPECT_EQ(GeneraTriangolazione(), EsitoGenerazione::NonGenerato);
}

TEST_F(GeneraModelloTest, MaterialeDellUltimaArea)
{
    Griglia(5, 5, 1.0, cPointR(0, 0), [](double, double) { return 0.0; });
    PolMat.AddPol(cPoligono(cPointR(-1, -1), cPointR(3, 3)));
    PolMat.AddPol(cPoligono(cPointR(1, 1), cPointR(5, 5)));
    PolMat.Materiali = {3, 5};
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    for (const cElemento& e : Profilo3D.Elementi) {
        const cPointR g = e.pG();
        const int atteso = g.x > 1 && g.y > 1 ? 5 : (g.x < 3 && g.y < 3 ? 3 : 0);
        EXPECT_EQ(e.Materiale, atteso) << g.x << ", " << g.y;
        EXPECT_EQ(e.Phi(), Mat[static_cast<size_t>(atteso)].Phi);
    }
}

TEST_F(GeneraModelloTest, PuntiEsterni)
{
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(100, 100);
    Griglia(3, 3, 10.0, cPointR(0, 0), [](double, double) { return 1.0; });
    Profilo3D.Punti.Add(cPoint3D(200, 5, 1));
    Profilo3D.Punti.Add(cPoint3D(5, -1, 1));
    {
        ScriptedMessageBoxes box({VS_IDNO});
        EXPECT_EQ(GeneraTriangolazione(), EsitoGenerazione::Annullato);
        EXPECT_EQ(Testi(box), (std::vector<std::string>{
                                  "Esistono punti esterni all'ingombro definito.\nEliminare e generare la MESH?",
                                  "Generazione MESH annullata."}));
        EXPECT_EQ(box.shown[0].flags, VS_MB_YESNO);
        EXPECT_EQ(box.shown[1].flags, VS_MB_ICONWARNING);
        EXPECT_EQ(Profilo3D.Punti.count, 11);
        EXPECT_EQ(Des.MeshGenerata, 0);
        EXPECT_EQ(Profilo3D.NElementi(), 0);
    }
    ScriptedMessageBoxes box({VS_IDYES});
    EXPECT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(box.shown.size(), 2u);   // asked once, then the element count
    EXPECT_EQ(Profilo3D.Punti.count, 9);
    EXPECT_EQ(Profilo3D.NElementi(), 8);
}

// Points on one line give no triangle: a failure with its message, no mesh.
TEST_F(GeneraModelloTest, PuntiAllineati)
{
    for (int n : {2, 3, 6}) {
        SCOPED_TRACE(n);
        Svuota();
        for (int i = 0; i < n; ++i)
            Profilo3D.Punti.Add(cPoint3D(i, 2 * i, 5));
        ScriptedMessageBoxes box;
        EXPECT_EQ(GeneraTriangolazione(), EsitoGenerazione::NonGenerato);
        EXPECT_EQ(Des.MeshGenerata, 0);
        EXPECT_EQ(Profilo3D.NElementi(), 0);
        ASSERT_EQ(box.shown.size(), 2u);
        EXPECT_EQ(box.shown[0].text, "Occorre definire almeno 3 punti non allineati");
        EXPECT_EQ(box.shown[1].text, "Generati 0 elementi.");
    }
}

// Spot heights at one plan position: the first is kept, with a warning.
TEST_F(GeneraModelloTest, PuntiCoincidenti)
{
    Griglia(3, 3, 10.0, cPointR(0, 0), [](double, double) { return 1.0; });
    Profilo3D.Punti.Add(cPoint3D(10, 10, 99));
    Profilo3D.Punti.Add(cPoint3D(20, 20 + 5e-9, 98));
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, "Punti quotati coincidenti in pianta: 2.\nDi ogni gruppo è stato usato il primo punto.");
    EXPECT_EQ(box.shown[0].flags, VS_MB_ICONWARNING);
    EXPECT_EQ(Profilo3D.Nodi.count, 9);
    EXPECT_EQ(Profilo3D.NElementi(), 8);
    EXPECT_EQ(Profilo3D.Ordinata(cPointR(10, 10)), 1.0);
    EXPECT_EQ(Profilo3D.Punti.count, 11);
}

TEST_F(GeneraModelloTest, NodiDaCurveEVincoli)
{
    OpzMod.Discretizza = 1;
    OpzMod.Passo = 2.0;
    // Sides of 2 m (no point inside), 5 m (k = 3: two points), 1 m.
    cCurvaLivello c(Linea({{0, 0}, {2, 0}, {2, 5}, {3, 5}}), 10.0);
    c.CurvaEla = c.Curva;
    Profilo3D.AddCurvaLivello(c);
    GeneraModello g;
    Lista<cPoint3D> r = g.GetPuntiCurve();
    ASSERT_EQ(r.count, 6);
    EXPECT_TRUE(r[4] && cPoint3D(2, 5.0 / 3, 10));
    EXPECT_TRUE(r[5] && cPoint3D(2, 10.0 / 3, 10));

    // A constraint line across two contour lines 1 m apart: its side takes its two ends with
    // discretisation, five parts without.
    Svuota();
    OpzMod.Discretizza = 1;
    OpzMod.Passo = 2.0;
    for (double y : {0.0, 1.0}) {
        cCurvaLivello l(Linea({{-5, y}, {5, y}}), 10 + y);
        l.CurvaEla = l.Curva;
        Profilo3D.AddCurvaLivello(l);
    }
    Profilo3D.AddLineaVincolo(Linea({{0, -3}, {0, 4}}));
    // The contour points, four inside each 10 m contour side, then the constraint points.
    r = g.GetPuntiCurve();
    ASSERT_EQ(r.count, 4 + 8 + 2);
    EXPECT_TRUE(r[4] && cPoint3D(-3, 0, 10));
    EXPECT_TRUE(r[12] && cPoint3D(0, 0, 10));
    EXPECT_TRUE(r[13] && cPoint3D(0, 1, 11));
    OpzMod.Discretizza = 0;
    r = g.GetPuntiCurve();
    ASSERT_EQ(r.count, 4 + 6);
    EXPECT_TRUE(r[4] && cPoint3D(0, 0, 10));
    EXPECT_TRUE(r[6] && cPoint3D(0, 0.4, 10.4));
    EXPECT_TRUE(r[9] && cPoint3D(0, 1, 11));
}

// The hashed searches give the results of the plain ones.
TEST_F(GeneraModelloTest, RicercheComeScansioni)
{
    std::mt19937_64 rng(9);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    for (int prova = 0; prova < 4; ++prova) {
        SCOPED_TRACE(prova);
        Svuota();
        OpzMod.Discretizza = prova % 2;
        OpzMod.Passo = 3.0;
        PuntiCasuali(400, 11 + static_cast<uint64_t>(prova), 60.0);
        // Coinciding and nearly coinciding spot heights.
        for (int i = 0; i < 40; ++i) {
            const cPoint3D& q = Profilo3D.Punti[static_cast<int>(u() * 400)];
            Profilo3D.Punti.Add(q + cPoint3D((u() - 0.5) * 2e-8, (u() - 0.5) * 2e-8, 1.0));
        }
        for (int k = 0; k < 5; ++k) {
            cCurvaLivello c;
            c.z = 100 + k;
            for (int i = 0; i < 30; ++i)
                c.Curva.AddF(cPointR(u() * 60, u() * 60));
            c.Curva.AddF(std::as_const(c.Curva)[3]);
            c.CurvaEla = c.Curva;
            Profilo3D.AddCurvaLivello(c);
        }
        Profilo3D.AddLineaVincolo(Linea({{0, 0}, {60, 60}, {0, 60}}));
        GeneraModello g;
        const Lista<cPoint3D> veloce = g.GetPuntiCurve();
        const Lista<cPoint3D> semplice = g.GetPuntiCurveSemplice();
        ASSERT_EQ(veloce.count, semplice.count);
        for (int i = 0; i < veloce.count; ++i)
            ASSERT_EQ(veloce[i], semplice[i]) << i;
        // Node matching, points with and without a match.
        LPointR punti;
        for (int i = 0; i < 600; ++i) {
            const cPoint3D& q = semplice[static_cast<int>(u() * semplice.count)];
            punti.Add(cPointR(q.x, q.y) + cPointR((u() - 0.5) * 3e-8, (u() - 0.5) * 3e-8));
        }
        Lista<cPoint3D> nodi = semplice;
        for (int i = 0; i < 30; ++i)
            nodi.Add(nodi[i] + cPoint3D(5e-9, 0, 0));
        EXPECT_EQ(g.CorrispondenzaNodi(punti, nodi), g.CorrispondenzaNodiSemplice(punti, nodi));
        // The collected nodes, and more with equal x values, in the triangulator's order with
        // the node the plain search finds for each.
        Lista<cPoint3D> distinti = veloce;
        for (int i = 0; i < 50; ++i)
            distinti.Add(cPoint3D(veloce[i].x, veloce[i].y + 1e-3 * (i + 1), 0.0));
        std::vector<cPointR> inPianta;
        std::vector<int32_t> nodo;
        PuntiInPianta(distinti, inPianta, nodo);
        ASSERT_EQ(inPianta.size(), static_cast<size_t>(distinti.count) + 3);
        std::vector<cPointR> ordinati;
        for (const cPoint3D& q : distinti)
            ordinati.emplace_back(q.x, q.y);
        OrdinaPuntiXY(ordinati.data(), distinti.count, 0);
        for (int i = 0; i < distinti.count; ++i)
            ASSERT_EQ(inPianta[static_cast<size_t>(i)], ordinati[static_cast<size_t>(i)]) << i;
        const std::vector<int> attesi = g.CorrispondenzaNodiSemplice(LPointR(ordinati.data(), distinti.count), distinti);
        EXPECT_EQ(std::vector<int>(nodo.begin(), nodo.end()), attesi);
    }
}

// Neighbours, outline and blocks from the incidence lists and hashes agree with the plain
// searches, on triangulations and on soups of faces (shared, repeated and reversed edges).
TEST_F(GeneraModelloTest, AdiacenzeContornoBlocchiComeScansioni)
{
    std::mt19937_64 rng(21);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    for (int prova = 0; prova < 6; ++prova) {
        SCOPED_TRACE(prova);
        Svuota();
        if (prova < 2) {
            PuntiCasuali(300, 40 + static_cast<uint64_t>(prova), 30.0);
            ScriptedMessageBoxes box;
            ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
        } else {
            // Faces on a few random nodes, in any orientation, some repeated.
            std::vector<cPoint3D> nodi;
            for (int i = 0; i < 40; ++i)
                nodi.emplace_back(u() * 10, u() * 10, u());
            for (int k = 0; k < 120; ++k) {
                const auto a = nodi[static_cast<size_t>(u() * 40)], b = nodi[static_cast<size_t>(u() * 40)],
                           c = nodi[static_cast<size_t>(u() * 40)];
                if (a == b || b == c || a == c)
                    continue;
                Profilo3D.Facce.Add(Faccia(a, b, c));
                if (k % 7 == 0)
                    Profilo3D.Facce.Add(Faccia(a, c, b));
            }
            GeneraModello g;
            Lista<cPoint3D> n1, n2;
            EXPECT_EQ(g.NodiFacce(n1), g.NodiFacceSemplice(n2));
            ASSERT_EQ(n1.count, n2.count);
            ScriptedMessageBoxes box;
            ASSERT_EQ(g.GeneraTriangoliFacce(), 1);
        }
        GeneraModello g;
        Lista<cElemento> veloce = Profilo3D.Elementi;
        for (cElemento& e : Profilo3D.Elementi)
            e.Adiacenti[0] = e.Adiacenti[1] = e.Adiacenti[2] = -1;
        g.GetAdiacenzeSemplice();
        for (int i = 0; i < veloce.count; ++i)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(veloce[i].Adiacenti[k], Profilo3D.Elementi[i].Adiacenti[k]) << i << " " << k;
        // Holes: drop some neighbours so the boundary has several loops.
        for (int i = 0; i < Profilo3D.NElementi(); i += 9)
            for (int k = 0; k < 3; ++k)
                Profilo3D.Elementi[i].Adiacenti[k] = -1;
        const cPoligono a = g.CostruisciPoligonoTriangolazione();
        const cPoligono b = g.CostruisciPoligonoTriangolazioneSemplice();
        ASSERT_EQ(a.NPoint(), b.NPoint());
        for (int i = 0; i < a.NPoint(); ++i)
            ASSERT_EQ(a[i], b[i]) << i;
        g.CostruisciBlocchi();
        const Lista<Lista<int>> blocchi = Profilo3D.BlocchiFacce;
        g.CostruisciBlocchiSemplice();
        ASSERT_EQ(blocchi.count, Profilo3D.BlocchiFacce.count);
        for (int i = 0; i < blocchi.count; ++i)
            ASSERT_EQ(std::vector<int>(blocchi[i].begin(), blocchi[i].end()),
                      std::vector<int>(Profilo3D.BlocchiFacce[i].begin(), Profilo3D.BlocchiFacce[i].end()));
    }
}

TEST_F(GeneraModelloTest, DaFacce)
{
    // Faces 0 and 1 share an edge; face 2 touches face 1 at one vertex; face 3 stands apart;
    // face 4 is switched off.
    Profilo3D.Facce.Add(Faccia({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    Profilo3D.Facce.Add(Faccia({1, 0, 0}, {1, 1, 1}, {0, 1, 0 + 1e-10}));
    Profilo3D.Facce.Add(Faccia({1, 1, 1}, {2, 1, 1}, {2, 2, 1}));
    Profilo3D.Facce.Add(Faccia({5, 5, 0}, {6, 5, 0}, {5, 6, 0}));
    Profilo3D.Facce.Add(Faccia({9, 9, 0}, {8, 9, 0}, {9, 8, 0}));
    Profilo3D.Facce[4].Disattiva();
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(Profilo3D.Facce.count, 4);
    ASSERT_EQ(Profilo3D.NElementi(), 4);
    EXPECT_EQ(Profilo3D.Nodi.count, 9);
    const Lista<cElemento>& el = Profilo3D.Elementi;
    EXPECT_EQ(el[0].Adiacenti[1], 1);
    EXPECT_EQ(el[1].Adiacenti[2], 0);
    EXPECT_EQ(el[2].Adiacenti[0] + el[2].Adiacenti[1] + el[2].Adiacenti[2], -3);
    ASSERT_EQ(Profilo3D.BlocchiFacce.count, 2);
    EXPECT_EQ(std::vector<int>(Profilo3D.BlocchiFacce[0].begin(), Profilo3D.BlocchiFacce[0].end()),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Profilo3D.BlocchiFacce[1][0], 3);
    // No contour lines on the faces path.
    EXPECT_EQ(Profilo3D.CurveGenerate.count, 0);
    Profilo3D.SetSelectedFacce3D(0, 1);
    EXPECT_EQ(Profilo3D.Facce[2].Selezionata, 1);
    EXPECT_EQ(Profilo3D.Elementi[2].Selezionato, 1);
    EXPECT_EQ(Profilo3D.Facce[3].Selezionata, 0);
}

TEST_F(GeneraModelloTest, AzzeraTriangolazione)
{
    Griglia(4, 4, 1.0, cPointR(0, 0), [](double x, double) { return x; });
    Profilo3D.AddBarriera(Linea({{0.5, 0.5}, {2.5, 0.5}}));
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(Profilo3D.Barriere[0].Base.count, 3);
    azzera_mesh = 1;
    AzzeraTriangolazione();
    EXPECT_EQ(Des.MeshGenerata, 0);
    EXPECT_EQ(azzera_mesh, 0);
    EXPECT_EQ(Profilo3D.NElementi(), 0);
    EXPECT_EQ(Profilo3D.Contorno.NPoint(), 0);
    EXPECT_EQ(Profilo3D.Barriere[0].Base.count, 0);
    EXPECT_EQ(Profilo3D.Nodi.count, 16);
    EXPECT_GT(Profilo3D.CurveGenerate.count, 0);
    EXPECT_EQ(Profilo3D.GetElemento(cPointR(1, 1)), -1);
    // Generated again: the barrier base is built once, not added to a base made before.
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(Profilo3D.Barriere[0].Base.count, 3);
    Des.MeshGenerata = 0;
    Profilo3D.Barriere[0].CostruisciBase();
    Profilo3D.Elementi.Delete();
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    EXPECT_EQ(Profilo3D.Barriere[0].Base.count, 3);
}

// Whoever points into the mesh hears of it while the old nodes and elements are still there:
// before a generation rebuilds them, before a reset drops them (not when there is no mesh to
// drop), and before the project's entities are freed.
TEST_F(GeneraModelloTest, AvvisoPrimaCheMeshEProgettoCambino)
{
    struct Avviso {
        DatiSostituiti cosa;
        int elementi;
        const cPoint3D* nodi;
    };
    std::vector<Avviso> avvisi;
    const AscoltoDati prima = SetAscoltoDati([&avvisi](DatiSostituiti cosa) {
        avvisi.push_back({cosa, Profilo3D.NElementi(), Profilo3D.Nodi.count > 0 ? &Profilo3D.Nodi[0] : nullptr});
    });
    Griglia(4, 4, 1.0, cPointR(0, 0), [](double x, double) { return x; });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].cosa, DatiSostituiti::Mesh);
    EXPECT_EQ(avvisi[0].elementi, 0);
    const int elementi = Profilo3D.NElementi();
    const cPoint3D* nodi = &Profilo3D.Nodi[0];

    AzzeraTriangolazione();
    ASSERT_EQ(avvisi.size(), 2u);
    EXPECT_EQ(avvisi[1].cosa, DatiSostituiti::Mesh);
    EXPECT_EQ(avvisi[1].elementi, elementi) << "told before the elements go";
    AzzeraTriangolazione();
    EXPECT_EQ(avvisi.size(), 2u) << "no mesh, nothing dropped, nothing told";

    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    ASSERT_EQ(avvisi.size(), 3u);
    EXPECT_EQ(avvisi[2].nodi, nodi) << "told before the nodes are rebuilt";

    FreeDati(0);
    ASSERT_EQ(avvisi.size(), 4u);
    EXPECT_EQ(avvisi[3].cosa, DatiSostituiti::Progetto);
    EXPECT_GT(avvisi[3].elementi, 0) << "told before the project's entities go";
    SetAscoltoDati(prima);
}

// Stopped at any stage, generation leaves no mesh. With the clock taken out of the checks their
// sequence is fixed: a full run records the loop (a new meter start) of each check, then runs
// stop at the first, second and last check of every loop. Both paths: spot heights (the outside
// check, the nodes, the triangulation, the neighbours, the elements, the barriers, the contours)
// and 3D faces (the nodes, the neighbours, the elements, the blocks, the barriers).
TEST_F(GeneraModelloTest, Interruzione)
{
    struct SenzaOrologio {
        std::chrono::milliseconds prima = cAvanzamento::intervallo;
        SenzaOrologio() { cAvanzamento::intervallo = std::chrono::milliseconds(0); }
        ~SenzaOrologio()
        {
            cAvanzamento::intervallo = prima;
            EndMeter();
        }
    } senzaOrologio;

    // Counts the loops (each starts the meter).
    class Stadi : public ProgressMeter {
    public:
        void SetVisible(bool v) override { stadio += v ? 1 : 0; }
        void SetPosition(int) override {}
        void SetMaximum(int) override {}
        void SetLabel(const std::string&) override {}
        int stadio = 0;
    } stadi;
    InitMeter(&stadi);

    auto punti = [] {
        Griglia(120, 120, 1.0, cPointR(0, 0), [](double x, double y) { return x * 0.1 + y * 0.05; });
    };
    auto facce = [] {
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i) {
                const double x = i, y = j;
                Profilo3D.Facce.Add(Faccia({x, y, x}, {x + 1, y, x + 1}, {x + 1, y + 1, x + 1}));
                Profilo3D.Facce.Add(Faccia({x, y, x}, {x + 1, y + 1, x + 1}, {x, y + 1, x}));
            }
        // A second block.
        Profilo3D.Facce.Add(Faccia({100, 100, 0}, {101, 100, 0}, {100, 101, 0}));
    };
    const struct {
        const char* nome;
        std::function<void()> crea;
        size_t stadi;
    } casi[] = {{"spot heights", punti, 7}, {"3D faces", facce, 5}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto terreno = [&] {
            Svuota();
            Des.MeshGenerata = 0;
            caso.crea();
            Profilo3D.AddBarriera(Linea({{0.5, 0.5}, {30.5, 0.5}}));
        };
        std::vector<int> stadioDelControllo;
        {
            terreno();
            FermaAl conta(1 << 30);
            conta.registro = [&] { stadioDelControllo.push_back(stadi.stadio); };
            ScriptedMessageBoxes box;
            ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
        }
        // Check i (from 0) is the k-th of its loop; stop at k = 1, 2 and the last.
        std::set<size_t> fermate;
        std::set<int> stadiConControlli;
        const std::vector<int>& s = stadioDelControllo;
        for (size_t i = 0, k = 1; i < s.size(); ++i) {
            k = (i > 0 && s[i - 1] == s[i]) ? k + 1 : 1;
            const bool ultimo = i + 1 == s.size() || s[i + 1] != s[i];
            if (k <= 2 || ultimo)
                fermate.insert(i + 1);
            stadiConControlli.insert(s[i]);
        }
        EXPECT_EQ(stadiConControlli.size(), caso.stadi);

        for (size_t n : fermate) {
            SCOPED_TRACE(n);
            terreno();
            FermaAl ferma(static_cast<int>(n));
            ScriptedMessageBoxes box;
            EXPECT_EQ(GeneraTriangolazione(), EsitoGenerazione::Interrotto);
            EXPECT_EQ(ferma.chiamate, static_cast<int>(n));
            EXPECT_TRUE(box.shown.empty());
            EXPECT_EQ(Des.MeshGenerata, 0);
            EXPECT_EQ(Profilo3D.NElementi(), 0);
            EXPECT_EQ(Profilo3D.Contorno.NPoint(), 0);
            EXPECT_EQ(Profilo3D.BlocchiFacce.count, 0);
            EXPECT_EQ(Profilo3D.CurveGenerate.count, 0);
            EXPECT_EQ(Profilo3D.Barriere[0].Base.count, 0);
        }
    }
}

// The meter and the interrupt window are served a few times per stage, not once per step.
TEST_F(GeneraModelloTest, AvanzamentoAFrequenzaLimitata)
{
    Griglia(150, 150, 1.0, cPointR(0, 0), [](double x, double y) { return x * 0.1 + y * 0.05; });
    RecordingMeter meter;
    InitMeter(&meter);
    FermaAl conta(1 << 30);
    ScriptedMessageBoxes box;
    const auto inizio = std::chrono::steady_clock::now();
    ASSERT_EQ(GeneraTriangolazione(), EsitoGenerazione::Generato);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
    EndMeter();
    // One call at the start of each loop, then one every 50 ms at most.
    EXPECT_LE(conta.chiamate, 20 + static_cast<int>(ms / 50.0));
    EXPECT_FALSE(meter.visible);
}
