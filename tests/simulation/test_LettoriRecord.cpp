// Every record reader of the project, in one table: each proper prefix of a valid record is
// refused and leaves the object as it was, and random single-byte damage never crashes a reader
// (the sanitizer build runs the same table).

#include "ProgettoProva.h"
#include "linalg/U_Matrice.h"
#include "linalg/U_Skyline.h"
#include "linalg/U_TabellaInt.h"
#include "linalg/U_Vettore.h"
#include "model/U_CorpoRigido.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Materiale.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_RisElemento.h"
#include "simulation/U_RisSezCampionatura.h"
#include "tests/model/RecordTest.h"
#include "ui/U_UnitaMisura.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vstest::Bytes;
using vstest::CorruzioniInnocue;
using vstest::PrefissiRifiutati;
using vstest::Written;

// The number of random single-byte damages tried for each reader. They are passed to
// CorruzioniInnocue together with the fixed value 12345.
constexpr int kProve = 300;

// One reader under test: a valid object different from the defaults, the object the reads start
// from (the defaults or a second value), and the way it is read.
template <class T>
struct Caso {
    std::string nome;
    T valido;
    T partenza;
    // The default reader counts any nonzero ReadFromFile result as success. Cases whose reader
    // takes more arguments pass their own.
    std::function<bool(T&, FILE*)> leggi = [](T& o, FILE* f) { return o.ReadFromFile(f) != 0; };
};

// Verifica writes the valid object once and runs both checks on that record, always starting from
// a fresh copy of partenza.
template <class T>
void Verifica(const Caso<T>& c)
{
    // All readers share a few test functions, so the case name marks which one failed.
    SCOPED_TRACE(c.nome);
    const Bytes record = Written(c.valido);
    ASSERT_FALSE(record.empty()) << "the valid object wrote nothing";
    // If the start wrote the same bytes as the record, a refused read that left the object
    // unchanged could not be told apart from a complete read.
    ASSERT_NE(Written(c.partenza), record) << "the starting object must differ from the record";
    EXPECT_TRUE(PrefissiRifiutati(c.partenza, record, c.leggi));
    EXPECT_TRUE(CorruzioniInnocue(c.partenza, record, c.leggi, kProve, 12345u));
}

// The fixture runs a real analysis, so the project and result readers get records a run actually
// produced.
class LettoriRecord : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        // Three launches from one grid position over a slope with one barrier.
        prova::PendioConBarriera(3, 1);
        Des.NIntervalli = 10;  // small section records: every prefix is read
        // The run fills Profilo, gPosMassi, RisCM and RisBarriere, which the cases below copy
        // from.
        ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    }
};

TEST_F(LettoriRecord, GeometryAndAlgebra)
{
    LPointR punti;
    punti.Add(1, 2);
    punti.Add(3, 4);
    Verifica(Caso<LPointR>{"LPointR", punti, LPointR()});
    Verifica(Caso<cPolilinea>{"cPolilinea", Profilo.Punti, cPolilinea()});
    cPoligono q;
    q.Add(cPointR(0, 0));
    q.Add(cPointR(4, 0));
    q.Add(cPointR(4, 3));
    Verifica(Caso<cPoligono>{"cPoligono", q, cPoligono()});

    Matrice m(2, 3);
    m[1][2] = 7.5;
    // The 1 x 1 start differs from the 2 x 3 record in size as well as content.
    Verifica(Caso<Matrice>{"Matrice", m, Matrice(1, 1)});
    Vettore v(3, 1.25);
    // The start differs from the record in both length and value.
    Verifica(Caso<Vettore>{"Vettore", v, Vettore(1, 9.0)});
    cIntMatrix t(2, 3, 0);
    t[1][1] = 5;
    Verifica(Caso<cIntMatrix>{"cIntMatrix", t, cIntMatrix()});
    const int profilo[] = {0, 1, 1};
    SkyMatrice s(3, profilo);
    Verifica(Caso<SkyMatrice>{"SkyMatrice", s, SkyMatrice()});

    U_MISURA u;
    u.lung1 = 2;
    u.angoli = 1;
    Verifica(Caso<U_MISURA>{"U_MISURA", u, U_MISURA()});
}

TEST_F(LettoriRecord, ProjectModel)
{
    // A copy of the descriptor after the run, with NErrori changed so it differs from the
    // defaults.
    cDescrittore d = Des;
    d.NErrori = 3;
    Verifica(Caso<cDescrittore>{"cDescrittore", d, cDescrittore()});
    cDimensioni est;
    est.Min = {-5, 3};
    est.Max = {250, 80};
    Verifica(Caso<cDimensioni>{"cDimensioni", est, cDimensioni()});
    cDatiGenerali g;
    g.Progetto = "Vallone";
    // A non-ASCII character puts a multi-byte string in the record.
    g.Comune = "Città";
    Verifica(Caso<cDatiGenerali>{"cDatiGenerali", g, cDatiGenerali()});
    cMateriale mat;
    mat.Nome = "Detrito";
    mat.Kn = {0.2, 0.3};
    Verifica(Caso<cMateriale>{"cMateriale", mat, cMateriale()});
    cPoligoniMateriale aree;
    cPoligono q;
    q.Add(cPointR(0, 0));
    q.Add(cPointR(4, 0));
    q.Add(cPointR(4, 3));
    aree.Poligoni.push_back(q);
    aree.Materiali.push_back(2);
    Verifica(Caso<cPoligoniMateriale>{"cPoligoniMateriale", aree, cPoligoniMateriale()});
    cNormativa n;
    n.Init();
    n.Tipo = 0;
    n.Frattile = 90;
    cNormativa n0;
    n0.Init();
    // The start is also initialised, so the record differs from it only in the fields set above.
    Verifica(Caso<cNormativa>{"cNormativa", n, n0});

    cOpzAnalisi a;
    a.TipoAnalisi = 1;
    a.NClassi = 7;
    Verifica(Caso<cOpzAnalisi>{"cOpzAnalisi", a, cOpzAnalisi()});
    cOpzCampionatura c;
    c.Automatiche = 0;
    c.Raggio = 3;
    Verifica(Caso<cOpzCampionatura>{"cOpzCampionatura", c, cOpzCampionatura()});
    cOpzModello mo;
    mo.Discretizza = 0;
    mo.Passo = 2.5;
    Verifica(Caso<cOpzModello>{"cOpzModello", mo, cOpzModello()});
    cOpzGraficheInput gi;
    gi.Snap = 0;
    gi.TipoGriglia = 1;
    // This reader needs a TPoint out argument. The lambda supplies a local one and returns
    // ReadFromFile's result directly.
    Verifica(Caso<cOpzGraficheInput>{"cOpzGraficheInput", gi, cOpzGraficheInput(), [](cOpzGraficheInput& o, FILE* f) {
                                          TPoint conteggi;
                                          return o.ReadFromFile(f, conteggi);
                                      }});
    cOpzGraficheOutput go;
    go.Intervallo = 0.5;
    go.Stile = 1;
    Verifica(Caso<cOpzGraficheOutput>{"cOpzGraficheOutput", go, cOpzGraficheOutput()});
    cRelazione rel;
    rel.NomeFile = "pendio.rtf";
    rel.Disegni.Add(2);
    rel.Disegni.Add(5);
    Verifica(Caso<cRelazione>{"cRelazione", rel, cRelazione()});
}

TEST_F(LettoriRecord, SlopeEntities)
{
    cCorpoRigido b;
    b.Diametro = 0.8;
    b.Peso = 2500;
    Verifica(Caso<cCorpoRigido>{"cCorpoRigido", b, cCorpoRigido()});
    Verifica(Caso<cBarriera>{"cBarriera", Profilo.Barriere[0], cBarriera()});
    // A generic lambda, so one reader passing 1 as the second argument serves both the position
    // and the position list.
    auto piena = [](auto& o, FILE* f) { return o.ReadFromFile(f, 1); };
    Verifica(Caso<cPosizione>{"cPosizione", gPosMassi[0], cPosizione(), piena});
    Verifica(Caso<cGestionePosizione>{"cGestionePosizione", gPosMassi, cGestionePosizione(), piena});
    Verifica(Caso<cProfilo>{"cProfilo", Profilo, cProfilo()});
}

TEST_F(LettoriRecord, Results)
{
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    const cTraiettoria& t = RisCM.Traiettorie[0];
    ASSERT_GT(t.N2D(), 0);
    // The first arc of the first trajectory of the fixture's run.
    Verifica(Caso<cParabola>{"cParabola", t.Parabole[0], cParabola()});
    cParabola3D p3;
    p3.P0 = cPoint3D(1, 2, 3);
    p3.V0 = cPoint3D(4, 5, 6);
    Verifica(Caso<cParabola3D>{"cParabola3D", p3, cParabola3D()});
    Verifica(Caso<cTraiettoria>{"cTraiettoria", t, cTraiettoria()});
    // The section results use ten intervals, so their prefixes stay few.
    Verifica(Caso<cRisSezione>{"cRisSezione", RisCM.RisSez, cRisSezione()});
    Verifica(Caso<cRisultati>{"cRisultati", RisCM, cRisultati()});
    cRisElemento e;
    e.NMassi = 4;
    e.Vmax = 12.5;
    Verifica(Caso<cRisElemento>{"cRisElemento", e, cRisElemento()});
    // The single barrier of the project gives one result entry.
    ASSERT_EQ(RisBarriere.count, 1);
    Verifica(Caso<cRisTrattoBarriera>{"cRisTrattoBarriera", RisBarriere[0].Tratto, cRisTrattoBarriera()});
    cRisBarriera3D b3;
    // A 3D barrier result built from the span of the 2D result.
    b3.Tratti.Add(RisBarriere[0].Tratto);
    Verifica(Caso<cRisBarriera3D>{"cRisBarriera3D", b3, cRisBarriera3D()});

    cValSezCamp v;
    v.Nm = 2;
    v.Vmax = 7.5;
    v.ListaV.Add(7.5);
    v.ListaH.Add(0.25);
    Verifica(Caso<cValSezCamp>{"cValSezCamp", v, cValSezCamp()});
    cPolilinea linea;
    linea.Add(cPointR(0, 0));
    linea.Add(cPointR(4, 3));
    cSezCampionatura s(linea);
    s.Valori = {v, v};
    s.Automatica = 2;
    Verifica(Caso<cSezCampionatura>{"cSezCampionatura", s, cSezCampionatura()});
    cRisSezCampionatura l;
    l.Add(s);
    // A second section with no values, so the list holds sections of different lengths.
    l.Add(cSezCampionatura(linea));
    Verifica(Caso<cRisSezCampionatura>{"cRisSezCampionatura", l, cRisSezCampionatura()});
}

} // namespace
