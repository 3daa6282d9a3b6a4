#include "app/U_frmTipologia.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_RadioG.h"

#include <QHBoxLayout>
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
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, [this] { done(1); });
    connect(btAnnulla, &QPushButton::clicked, this, [this] { done(2); });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(24); });
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btAccetta);
    bottoni->addWidget(btAnnulla);
    bottoni->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioGroup1);
    lay->addLayout(bottoni);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmTipologia::~TfrmTipologia()
{
    if (frmTipologia == this) frmTipologia = nullptr;
}
