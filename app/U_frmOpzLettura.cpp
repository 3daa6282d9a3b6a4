/*
 * Builds the reading-options dialog, whose three check boxes write straight into the ints the
 * caller passes, and defines the rule that ties the analysis option to the mesh option. The dialog
 * has no cancel: Chiudi and reject both end with 1, so the ints keep what was clicked.
 */
#include "app/U_frmOpzLettura.h"

#include "ui/widgets/U_VSCheck.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpzLettura::TfrmOpzLettura(QWidget* owner, int32_t* leggiAnalisi, int32_t* apriGrafica, int32_t* leggiMesh)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("Opzioni lettura file");
    ckMesh = new TVSCheck("Leggi mesh", this);
    ckMesh->SetVar(leggiMesh, NOTIFICA_MAIN);
    ckAnalisi = new TVSCheck("Leggi risultati analisi", this);
    ckAnalisi->SetVar(leggiAnalisi, NOTIFICA_MAIN);
    ckGrafica = new TVSCheck("Apri finestra visualizzazione grafica", this);
    ckGrafica->SetVar(apriGrafica, NOTIFICA_MAIN);
    btChiudi = new QPushButton("Chiudi", this);
    btChiudi->setDefault(true);
    connect(btChiudi, &QPushButton::clicked, this, [this] { done(1); });

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btChiudi);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(ckMesh);
    lay->addWidget(ckAnalisi);
    lay->addWidget(ckGrafica);
    lay->addLayout(bottoni);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void RegolaOpzioniLettura(int32_t& leggiAnalisi, int32_t leggiMesh)
{
    // With leggiMesh 1 the analysis flag keeps whatever was set.
    if (leggiMesh == 0) leggiAnalisi = 0;
}
