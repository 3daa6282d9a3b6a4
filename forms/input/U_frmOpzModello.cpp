/*
 * Edits the global OpzMod options: a check that densifies the contour lines, the maximum spacing
 * and a spline check, all bound by address. Clicking the densify check calls Aggiorna, which
 * enables the spacing as PassoAbilitato decides. done gathers the edits only on acceptance.
 */
#include "forms/input/U_frmOpzModello.h"

#include "forms/input/U_LogicaOpzioni.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_BottoniDialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpzModello* frmOpzModello = nullptr;

TfrmOpzModello::TfrmOpzModello(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    // Registers the dialog globally; the destructor clears the pointer only while it still refers
    // to this dialog.
    frmOpzModello = this;
    setWindowTitle("Opzioni modello");
    ckDiscretizza = new TVSCheck("Discretizza curve di livello", this);
    lbPasso = new QLabel("Discretizzazione massima curva di livello", this);
    // The spacing accepts 0.1 to 100 with 2 decimals in LUNG1 units.
    edPasso = NuovoEdit(this, LUNG1, 2, 0.1, 100, lbPasso);
    ckSpline = new TVSCheck("Trasforma curve di livello in spyline", this);
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 50);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* passo = new QHBoxLayout;
    passo->addWidget(lbPasso);
    passo->addWidget(edPasso);
    auto* b = bottoni.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(ckDiscretizza);
    lay->addLayout(passo);
    lay->addWidget(ckSpline);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    ckDiscretizza->SetVar(&OpzMod.Discretizza, NOTIFICA_FORM);
    ckDiscretizza->OnClick = [this] { Aggiorna(); };
    edPasso->SetVar(&OpzMod.Passo);
    ckSpline->SetVar(&OpzMod.Spline, NOTIFICA_FORM);
    // The initial enabling follows the OpzMod.Discretizza already stored.
    Aggiorna();
}

TfrmOpzModello::~TfrmOpzModello()
{
    if (frmOpzModello == this) frmOpzModello = nullptr;
}

void TfrmOpzModello::Aggiorna() { edPasso->SetEnabled(PassoAbilitato(OpzMod.Discretizza)); }

void TfrmOpzModello::done(int r)
{
    // Rejection closes without GetValueForm, so values typed into the edit are not gathered.
    if (r == QDialog::Accepted) GetValueForm(this);
    QDialog::done(r);
}
