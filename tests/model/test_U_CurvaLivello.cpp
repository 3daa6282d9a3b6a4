#include "model/U_CurvaLivello.h"

#include "RecordTest.h"
#include "Terreno3DTest.h"
#include "platform/U_Messaggi.h"

#include <gtest/gtest.h>

using namespace vstest;

namespace {

class CurvaLivelloTest : public Terreno3DTest {
protected:
    void SetUp() override
    {
        Terreno3DTest::SetUp();
        Est.Min = cPointR(0.0, 0.0);
        Est.Max = cPointR(10.0, 10.0);
        OpzMod.Spline = 0;
    }
};

} // namespace

TEST(CurvaLivello, CopiaPortaLInputNellElaborata)
{
    cCurvaLivello c(Linea({{0, 0}, {1, 1}, {2, 0}}), 100.0);
    c.CurvaEla = Linea({{5, 5}, {6, 6}});
    c.Selezionata = 1;
    const cCurvaLivello copia(c);
    EXPECT_EQ(copia.Selezionata, 1);
    EXPECT_EQ(copia.z, 100.0);
    EXPECT_EQ(PuntiDi(copia.CurvaEla), PuntiDi(c.Curva));
    cCurvaLivello assegnata;
    assegnata = c;
    EXPECT_EQ(PuntiDi(assegnata.CurvaEla), PuntiDi(c.CurvaEla));
    // A list that grows moves its lines: the elaborated polylines stay as they are.
    Lista<cCurvaLivello> l;
    for (int i = 0; i < 20; ++i) {
        l.Resize(l.count + 1);
        l[l.count - 1] = c;
    }
    EXPECT_EQ(PuntiDi(l[0].CurvaEla), PuntiDi(c.CurvaEla));
}

TEST(CurvaLivello, UguaglianzaEPunti)
{
    const cPolilinea p = Linea({{0, 0}, {1, 0}});
    EXPECT_TRUE(cCurvaLivello(p, 100.0) == cCurvaLivello(p, 100.0));
    EXPECT_FALSE(cCurvaLivello(p, 100.0) == cCurvaLivello(p, 100.0000001));
    cCurvaLivello a(p, 1.0), b(p, 1.0);
    b.CurvaEla = Linea({{3, 3}, {4, 4}});
    b.Selezionata = 1;
    EXPECT_TRUE(a == b);

    cCurvaLivello c;
    EXPECT_EQ(c.Add(cPointR(1, 1)), 1);
    EXPECT_EQ(c.Add(cPoint3D(2, 2, 50)), 2);
    EXPECT_EQ(c.Add(cPointR(1, 1)), 2);
    EXPECT_EQ(c.NPoint(), 2);
    EXPECT_EQ(c.CurvaEla.NPoint(), 0);
    c.CurvaEla = c.Curva;
    c.Trasla(cPoint3D(1, 2, 3));
    EXPECT_EQ(c.z, 3.0);
    EXPECT_EQ(c.Curva[0], cPointR(2, 3));
    EXPECT_EQ(c.CurvaEla[1], cPointR(3, 4));
    c.Delete();
    EXPECT_EQ(c.NPoint(), 0);
    EXPECT_EQ(c.CurvaEla.NPoint(), 0);
    EXPECT_EQ(c.z, 3.0);
}

TEST_F(CurvaLivelloTest, SetCurvaRitaglia)
{
    struct Caso {
        const char* nome;
        cPolilinea linea;
        std::vector<cPointR> attesi;
    } casi[] = {
        {"tutta dentro", Linea({{1, 1}, {5, 2}, {9, 9}}), {{1, 1}, {5, 2}, {9, 9}}},
        {"tutta fuori: ripristinata", Linea({{-5, -5}, {-1, 20}}), {{-5, -5}, {-1, 20}}},
        {"esce a destra", Linea({{5, 5}, {15, 5}}), {{5, 5}, {10, 5}}},
        {"un punto dentro", Linea({{-5, 5}, {5, 5}, {5, 15}}), {{0, 5}, {5, 5}, {5, 10}}},
        {"esce e rientra", Linea({{2, 2}, {2, 12}, {8, 12}, {8, 2}}), {{2, 2}, {2, 10}, {8, 10}, {8, 2}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cCurvaLivello cl(c.linea, 50.0);
        cl.SetCurva();
        EXPECT_EQ(PuntiDi(cl.Curva), c.attesi);
        EXPECT_EQ(PuntiDi(cl.CurvaEla), c.attesi);
    }
}

TEST_F(CurvaLivelloTest, SetCurvaConSpline)
{
    OpzMod.Spline = 1;
    cCurvaLivello cl(Linea({{-5, -5}, {-1, 20}}), 50.0);
    cl.SetCurva();
    EXPECT_EQ(PuntiDi(cl.Curva), (std::vector<cPointR>{{-5, -5}, {-1, 20}}));
    EXPECT_EQ(PuntiDi(cl.CurvaEla), PuntiDi(cl.Curva.SpLine()));
    cCurvaLivello arco(Linea({{1, 1}, {3, 4}, {6, 5}, {9, 1}}), 50.0);
    arco.SetCurva();
    EXPECT_GT(arco.CurvaEla.NPoint(), arco.Curva.NPoint());
    EXPECT_EQ(PuntiDi(arco.CurvaEla), PuntiDi(arco.Curva.SpLine()));
}

TEST_F(CurvaLivelloTest, Check)
{
    struct Caso {
        const char* nome;
        cPolilinea linea;
        int atteso;
        const char* messaggio;
    } casi[] = {
        {"vuota", Linea({}), 0, "Curva di livello non definita correttamente! Definire almeno due punti."},
        {"un punto", Linea({{5, 5}}), 0, "Curva di livello non definita correttamente! Definire almeno due punti."},
        {"un punto dentro", Linea({{-20, -20}, {5, 5}, {30, 30}}), 1, nullptr},
        {"sul bordo", Linea({{10, 5}, {20, 5}}), 1, nullptr},
        {"punto medio dentro", Linea({{-2, 5}, {12, 5}}), 1, nullptr},
        {"diagonale tutta fuori", Linea({{-1, 8}, {8, -10}}), 0,
         "Curva di livello non definita correttamente: i punti sono tutti esterni all'ingombro definito."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cCurvaLivello cl(c.linea, 0.0);
        {
            ScriptedMessageBoxes box;
            EXPECT_EQ(cl.Check(1), c.atteso);
            if (c.messaggio == nullptr) {
                EXPECT_TRUE(box.shown.empty());
            } else {
                ASSERT_EQ(box.shown.size(), 1u);
                EXPECT_EQ(box.shown[0].text, c.messaggio);
            }
        }
        ScriptedMessageBoxes muta;
        EXPECT_EQ(cl.Check(0), c.atteso);
        EXPECT_TRUE(muta.shown.empty());
    }
}

TEST(CurvaLivello, Record)
{
    cCurvaLivello c(Linea({{1, 2}, {3, 4}}), 123.5);
    c.CurvaEla = Linea({{1, 2}, {2, 3}, {3, 4}});
    c.Selezionata = 1;
    const Bytes b = Written(c);
    const Bytes atteso = Fixture()
                             .F64(123.5)
                             .I32(2).F64(1).F64(2).F64(3).F64(4)
                             .I32(3).F64(1).F64(2).F64(2).F64(3).F64(3).F64(4)
                             .bytes();
    EXPECT_EQ(b, atteso);
    cCurvaLivello letta;
    letta.Selezionata = 1;
    Stream s(b);
    ASSERT_TRUE(letta.ReadFromFile(s.f()));
    EXPECT_EQ(letta.Selezionata, 0);
    EXPECT_EQ(Written(letta), b);
    cCurvaLivello altra(Linea({{9, 9}, {8, 8}}), 7.0);
    EXPECT_TRUE(CortoRifiutato(altra, b));
    // A count larger than the file is refused.
    Stream grande(Fixture().F64(1).I32(1000000).F64(0).F64(0).bytes());
    EXPECT_FALSE(altra.ReadFromFile(grande.f()));
}
