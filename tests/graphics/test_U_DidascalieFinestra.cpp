// The caption commands shared by the 2D drawing windows: a new caption by phase or modelled on
// the last one, adding it through the dialog, and dragging with the mouse, which is announced.

#include "graphics/captions/U_DidascalieFinestra.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtCanvas.h"
#include "ui/widgets/U_Finestre.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

DIDASCALIA Didascalia(const char* testo, int vista, double x, double y, double w, double h)
{
    DIDASCALIA d;
    d.SetTestoUtf8(testo);
    d.Vista = vista;
    d.Indice = -1;
    d.Cornice.Left = x;
    d.Cornice.Top = y;
    d.Cornice.Right = x + w;
    d.Cornice.Bottom = y - h;
    return d;
}

// Answers the caption dialog: with a text typed (null: as it is) and a result.
class Risposta {
public:
    Risposta(const char* testo, int esito)
        : prima_(SetEsecutoreModale([testo, esito](QDialog& d) {
              auto& f = dynamic_cast<TfrmDidascalia&>(d);
              if (testo != nullptr) {
                  f.Edit1->setText(QString::fromUtf8(testo));
                  emit f.Edit1->textEdited(f.Edit1->text());
              }
              return esito;
          }))
    {
    }
    ~Risposta() { SetEsecutoreModale(prima_); }

private:
    EsecutoreModale prima_;
};

TEST(DidascalieFinestra, TestoDellaPrimaDidascaliaPerFase)
{
    struct Caso {
        int fase, numero;
        const char* testo;
    } casi[] = {{0, 1, "Disegno 1"},        {0, 3, "Disegno 3"}, {1, 1, "Piano quotato"},
                {2, 1, "Curve di livello"}, {5, 1, "Barriere"},  {9, 1, "Curve di livello da piano quotato"},
                {10, 2, "Disegno 2"}};
    for (const Caso& c : casi) EXPECT_EQ(TestoDidascaliaFase(c.fase, c.numero), c.testo) << c.fase;
}

TEST(DidascalieFinestra, NuovaDidascaliaPerFaseOAccantoAllUltima)
{
    LOGFONTA f{};
    f.lfHeight = -20;
    f.lfEscapement = 300;
    Lista<DIDASCALIA> lista;
    DIDASCALIA a = NuovaDidascalia(lista, 0, f);
    EXPECT_EQ(a.TestoUtf8(), "Disegno 1");
    EXPECT_EQ(a.Indice, -1);
    EXPECT_EQ(a.Font.lfHeight, -20);
    EXPECT_EQ(a.Font.lfEscapement, 0);
    lista.Add(Didascalia("Uno", 1, 0, 0, 10, 5));
    lista.Add(Didascalia("Due", 2, 0, 0, 10, 5));
    EXPECT_EQ(NuovaDidascalia(lista, 0, f).TestoUtf8(), "Disegno 3");
    // The last caption of the view is the model, moved by its own size.
    lista.Add(Didascalia("Tre", 1, 100, 200, 40, 10));
    const DIDASCALIA b = NuovaDidascalia(lista, 1, f);
    EXPECT_EQ(b.TestoUtf8(), "Tre");
    EXPECT_DOUBLE_EQ(b.Cornice.Left, 140);
    EXPECT_DOUBLE_EQ(b.Cornice.Top, 190);
    EXPECT_EQ(b.Vista, 1);
}

TEST(DidascalieFinestra, AggiuntaSoloConfermataEConTestoEAnnunciata)
{
    Lista<DIDASCALIA> lista;
    RecordingChanges rec;
    DIDASCALIA d = Didascalia("Titolo", 0, 0, 0, 0, 0);
    d.Angolo = 30;
    {
        Risposta r(nullptr, 2);
        EXPECT_FALSE(AggiungiDidascalia(lista, d));
    }
    {
        Risposta r("", 1);
        EXPECT_FALSE(AggiungiDidascalia(lista, d));
    }
    EXPECT_EQ(lista.count, 0);
    EXPECT_TRUE(rec.sent.empty());
    {
        Risposta r(nullptr, 1);
        EXPECT_TRUE(AggiungiDidascalia(lista, d));
    }
    ASSERT_EQ(lista.count, 1);
    EXPECT_EQ(lista[0].Cornice.Angle, 30);
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(rec.sent[0].flags, NOTIFY_KEEP_ANALYSIS);
}

TEST(DidascalieFinestra, TrascinamentoSpostaLaCorniceEAnnunciaIlCambio)
{
    Lista<DIDASCALIA> lista;
    lista.Add(Didascalia("Titolo", 4, 100, 100, 50, 20));
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    TQtCanvas c(&img);
    RecordingChanges rec;
    TrascinaDidascalia t;
    bool ridisegna = false;
    // Another view, or outside the frame: nothing.
    EXPECT_FALSE(t.Premi(&c, lista, 3, TPoint{120, 90}, false, ridisegna));
    EXPECT_FALSE(t.Premi(&c, lista, 4, TPoint{10, 10}, false, ridisegna));
    EXPECT_FALSE(t.Muovi(&c, lista, TPoint{20, 20}));
    ASSERT_TRUE(t.Premi(&c, lista, 4, TPoint{120, 90}, false, ridisegna));
    EXPECT_TRUE(t.Attivo());
    EXPECT_TRUE(t.Muovi(&c, lista, TPoint{130, 95}));
    EXPECT_DOUBLE_EQ(lista[0].Cornice.Left, 110);
    EXPECT_TRUE(t.Rilascia(lista, TPoint{150, 60}));
    EXPECT_DOUBLE_EQ(lista[0].Cornice.Left, 130);
    EXPECT_DOUBLE_EQ(lista[0].Cornice.Top, 70);
    EXPECT_DOUBLE_EQ(lista[0].Cornice.Right, 180);
    EXPECT_DOUBLE_EQ(lista[0].Cornice.Bottom, 50);
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(rec.sent[0].flags, NOTIFY_KEEP_ANALYSIS);
    // A press and release in place changes nothing and announces nothing.
    ASSERT_TRUE(t.Premi(&c, lista, 4, TPoint{140, 60}, false, ridisegna));
    EXPECT_TRUE(t.Rilascia(lista, TPoint{140, 60}));
    EXPECT_EQ(rec.sent.size(), 1u);
    EXPECT_FALSE(t.Rilascia(lista, TPoint{0, 0}));
    // A double click opens the dialog; a text emptied there removes the caption.
    {
        Risposta r("", 1);
        EXPECT_TRUE(t.Premi(&c, lista, 4, TPoint{140, 60}, true, ridisegna));
    }
    EXPECT_TRUE(ridisegna);
    EXPECT_FALSE(t.Attivo());
    EXPECT_EQ(lista.count, 0);
}

} // namespace
