/*
 * A small window with one factor, edited through a TVSEdit bound to the member Fattore. Applica
 * hands that factor to ScalaProgetto and closes.
 */
#include "forms/input/U_frmScalaProfilo.h"

#include "forms/input/U_LogicaProfilo.h"
#include "forms/input/U_ServiziInput.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmScalaProfilo* frmScalaProfilo = nullptr;

TfrmScalaProfilo::TfrmScalaProfilo(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Scala profilo");
    Label1 = new QLabel("Fattore di scala", this);
    // The lower limit of 1e-9 keeps the factor positive. It is shown with 8 decimals.
    VSEdit1 = NuovoEdit(this, UDIM, 8, 1e-9, 999999999);
    VSEdit1->setFixedWidth(120);
    VSEdit1->SetVar(&Fattore);
    btApplica = new QPushButton("Applica", this);
    btApplica->setDefault(true);
    connect(btApplica, &QPushButton::clicked, this, [this] { Applica(); });
    auto* riga = new QHBoxLayout;
    riga->addWidget(Label1);
    riga->addWidget(VSEdit1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(riga);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btApplica);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmScalaProfilo::~TfrmScalaProfilo()
{
    if (frmScalaProfilo == this) frmScalaProfilo = nullptr;
}

void TfrmScalaProfilo::Applica()
{
    // GetValueForm first, so a value still being typed reaches Fattore before it is used.
    GetValueForm(this);
    ScalaProgetto(Fattore);
    close();
}
