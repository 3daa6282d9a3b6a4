/*
 * Edits the global OpzAna: the analysis type, five variable-parameter checks, the number of
 * frequency intervals and the SEL check, all bound by address. Changing the type runs Aggiorna,
 * which enables the five checks only when ParametriVariabiliAbilitati allows it for
 * OpzAna.TipoAnalisi. The interval count and the SEL check stay enabled whatever the type. done
 * gathers the edits only on acceptance and has no confirmation step.
 */
#include "forms/input/U_frmOpzioniAnalisi.h"

#include "forms/input/U_LogicaOpzioni.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_BottoniDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpzioniAnalisi::TfrmOpzioniAnalisi(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    setWindowTitle("Opzioni analisi");
    RadioTipo = new TRadioG("Tipo analisi", {"Deterministica", "Probabilistica"}, 2, this);
    GroupParametri = new QGroupBox(" Parametri variabili ", this);
    ckPosizione = new TVSCheck("Posizione iniziale", GroupParametri);
    ckVelocita = new TVSCheck("Velocità iniziale", GroupParametri);
    ckKt = new TVSCheck("Coeff. restituzione tangente (Kt)", GroupParametri);
    ckKn = new TVSCheck("Coeff. restituzione normale (Kn)", GroupParametri);
    ckPhi = new TVSCheck("Angolo di attrito", GroupParametri);
    auto* lp = new QVBoxLayout(GroupParametri);
    // The same five checks are listed again in Aggiorna, so a new parameter check has to be added
    // to both lists.
    for (TVSCheck* c : {ckPosizione, ckVelocita, ckKt, ckKn, ckPhi}) lp->addWidget(c);
    lbClassi = new QLabel("N° intervalli di frequenza", this);
    // Whole numbers from 10 to 100, with 0 decimals and no unit.
    edClassi = NuovoEdit(this, UDIM, 0, 10, 100);
    edClassi->setFixedWidth(60);
    ckSEL = new TVSCheck("Esegui verifiche anche al Livello Energetico di Servizio (SEL)", this);

    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 55);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* classi = new QHBoxLayout;
    classi->addWidget(lbClassi);
    classi->addWidget(edClassi);
    classi->addStretch();
    auto* b = bottoni.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioTipo);
    lay->addWidget(GroupParametri);
    lay->addLayout(classi);
    lay->addWidget(ckSEL);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    RadioTipo->SetVar(&OpzAna.TipoAnalisi, NOTIFICA_FORM);
    RadioTipo->OnClick = [this] { Aggiorna(); };
    ckPosizione->SetVar(&OpzAna.VarPosizione, NOTIFICA_FORM);
    ckVelocita->SetVar(&OpzAna.VarVelocita, NOTIFICA_FORM);
    ckKt->SetVar(&OpzAna.VarKt, NOTIFICA_FORM);
    ckKn->SetVar(&OpzAna.VarKn, NOTIFICA_FORM);
    ckPhi->SetVar(&OpzAna.VarPhi, NOTIFICA_FORM);
    edClassi->SetVar(&OpzAna.NClassi);
    ckSEL->SetVar(&OpzAna.VerificaSEL, NOTIFICA_FORM);
    // The initial enabling follows the analysis type already stored.
    Aggiorna();
}

void TfrmOpzioniAnalisi::Aggiorna()
{
    const bool si = ParametriVariabiliAbilitati(OpzAna.TipoAnalisi);
    // The checks keep their values while disabled; only their enabling changes.
    for (TVSCheck* c : {ckPosizione, ckVelocita, ckKt, ckKn, ckPhi}) c->setEnabled(si);
}

void TfrmOpzioniAnalisi::done(int r)
{
    // Unlike Normativa and the sampling sections, there is no confirmation: accepted values are
    // gathered and the dialog closes at once.
    if (r == QDialog::Accepted) GetValueForm(this);
    QDialog::done(r);
}
