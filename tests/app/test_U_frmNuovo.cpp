// The new-job dialog: general data committed on closing, the units changed or left through
// the units dialog, the reading options, "Annulla" locked by the mode.

#include "FinestraProva.h"

#include "app/U_frmNuovo.h"
#include "app/U_frmOpzLettura.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Globali.h"
#include "platform/U_Notifica.h"
#include "project/U_FileDati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace vsapp;

class FrmNuovo : public vsprog::ProgettoFileTest {
protected:
    RisposteModali modali;
    RecordingChanges cambi;
};

TEST_F(FrmNuovo, DatiGeneraliScrittiAllaChiusura)
{
    int modo = 0;
    TfrmNuovo d(nullptr, modo, "/lavori/ultimo.vsl");
    EXPECT_EQ(d.lbUltimo->text(), "/lavori/ultimo.vsl");
    EXPECT_TRUE(d.btAnnulla->isEnabled());
    d.VSEdit[0]->setText("Frana del Monte");
    d.VSEdit[5]->setText("Impresa S.p.A.");
    d.done(4);
    EXPECT_EQ(d.result(), 4);
    EXPECT_EQ(Gen.Progetto, "Frana del Monte");
    EXPECT_EQ(Gen.Impresa, "Impresa S.p.A.");

    int bloccato = 1;
    TfrmNuovo e(nullptr, bloccato, "");
    EXPECT_FALSE(e.btAnnulla->isEnabled());
}

TEST_F(FrmNuovo, UnitaCambiateOAnnullate)
{
    int modo = 0;
    TfrmNuovo d(nullptr, modo, "");
    const QString lunghezze = d.edLunghezze->text();
    EXPECT_EQ(lunghezze.toStdString(), UMToStrNp(LUNG1) + ", " + UMToStrNp(LUNG2) + ", " + UMToStrNp(LUNG3));

    // Cancelled: units, texts and messages as before.
    const U_MISURA prima = umis;
    modali.script = {[](QDialog& u) {
        umis.lung1 = 2;
        u.reject();
        return u.result();
    }};
    d.btUnita->click();
    EXPECT_EQ(umis.lung1, prima.lung1);
    EXPECT_EQ(d.edLunghezze->text(), lunghezze);
    EXPECT_TRUE(cambi.sent.empty());

    // Confirmed: the texts follow and the main window is told (3).
    modali.script = {[](QDialog& u) {
        umis.lung1 = 2;
        u.accept();
        return 1;
    }};
    d.btUnita->click();
    EXPECT_EQ(umis.lung1, 2);
    EXPECT_NE(d.edLunghezze->text(), lunghezze);
    ASSERT_EQ(cambi.sent.size(), 1u);
    EXPECT_EQ(cambi.sent[0].flags, 3);
}

TEST_F(FrmNuovo, SenzaMeshNienteRisultati)
{
    int modo = 0;
    TfrmNuovo d(nullptr, modo, "");
    int32_t grafica = 1;
    d.apri_grafica = &grafica;
    // The user switches the mesh off and leaves the results on.
    modali.script = {[](QDialog& o) {
        auto& f = static_cast<TfrmOpzLettura&>(o);
        EXPECT_TRUE(f.ckAnalisi->isChecked());
        f.ckMesh->click();
        f.ckGrafica->click();
        f.btChiudi->click();
        return o.result();
    }};
    d.btOpzioni->click();
    EXPECT_EQ(leggimesh, 0);
    EXPECT_EQ(leggianalisi, 0);
    EXPECT_EQ(grafica, 0);
}

} // namespace
