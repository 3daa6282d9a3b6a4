/*
 * Builds the problem-type dialog: a two-choice radio group bound to Des.TipoAnalisi and the
 * accept, cancel and help buttons from CreaBottoniDialogo, while the global frmTipologia points at
 * the instance.
 */
#include "app/U_frmTipologia.h"

#include "ui/widgets/U_BottoniDialogo.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "ui/widgets/U_RadioG.h"

#include <QPushButton>
#include <QVBoxLayout>

TfrmTipologia* frmTipologia = nullptr;

TfrmTipologia::TfrmTipologia(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    frmTipologia = this;
    setWindowTitle("Tipo problema");
    RadioGroup1 = new TRadioG("Tipo problema", {"Piano", "Spaziale"}, 2, this);
    RadioGroup1->SetVar(&Des.TipoAnalisi, NOTIFICA_MAIN);
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 24);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioGroup1);
    lay->addLayout(bottoni.riga);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmTipologia::~TfrmTipologia()
{
    // The global is cleared only if it still points here, so destroying an older instance never
    // clears a newer one.
    if (frmTipologia == this) frmTipologia = nullptr;
}
