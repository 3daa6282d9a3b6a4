/*
 * Drives the animation of the active results graphics from one small window. Its two edits are
 * bound to OpzGOutput.Intervallo and OpzGOutput.Velocita. The speed buttons and the exit from the
 * interval edit push both values to the graphics through ImpostaPassoAttive, while start and stop
 * call AvviaMoto and ArrestaMoto. Both adjustments keep Intervallo / Velocita at 1 or more, and
 * closing the window stops any animation still running.
 */
#include "forms/results/U_frmGestioneMoto.h"

#include "forms/results/U_AnimazioneMoto.h"
#include "forms/results/U_GraficheRisultati.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "ui/widgets/U_VSEdit.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmGestioneMoto* frmGestioneMoto = nullptr;

namespace {
// Bounds handed to the edits' SetVar: interval in ms, then speed.
constexpr double kIntMin = 1.0, kIntMax = 99999999.0, kVelMin = 0.01, kVelMax = 99999999.0;

void ImpostaPassoAttive()
{
    for (GraficaRisultati* g : GraficheAttive()) g->ImpostaPasso(OpzGOutput.Intervallo, OpzGOutput.Velocita);
}
} // namespace

TfrmGestioneMoto::TfrmGestioneMoto(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Gestione moto");

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel("Intervallo di visualizzazione [ms]", this), 0, 0);
    VSEdit1 = new TVSEdit(this);
    VSEdit1->setToolTip("Millisecondi");
    VSEdit1->Setndec(0);
    VSEdit1->SetVar(&OpzGOutput.Intervallo, &kIntMin, &kIntMax, NOTIFICA_MAIN);
    VSEdit1->OnExit = [this] { VSEdit1Exit(); };
    g->addWidget(VSEdit1, 0, 1);

    auto* vel = new QGroupBox(" Velocità ", this);
    auto* lv = new QHBoxLayout(vel);
    prec = new QPushButton("<<", vel);
    succ = new QPushButton(">>", vel);
    VSEdit2 = new TVSEdit(vel);
    VSEdit2->setAlignment(Qt::AlignCenter);
    VSEdit2->SetVar(&OpzGOutput.Velocita, &kVelMin, &kVelMax, NOTIFICA_MAIN);
    lv->addWidget(prec);
    lv->addWidget(VSEdit2);
    lv->addWidget(succ);
    g->addWidget(vel, 1, 0, 1, 2);
    connect(prec, &QPushButton::clicked, this, [this] { precClick(); });
    connect(succ, &QPushButton::clicked, this, [this] { succClick(); });

    QFont grassetto = font();
    grassetto.setBold(true);
    btAvvia = new QPushButton("Avvia moto", this);
    btArresta = new QPushButton("Arresta moto", this);
    btAvvia->setFont(grassetto);
    btArresta->setFont(grassetto);
    g->addWidget(btAvvia, 2, 0);
    g->addWidget(btArresta, 2, 1);
    connect(btAvvia, &QPushButton::clicked, this, [this] { btAvviaClick(); });
    connect(btArresta, &QPushButton::clicked, this, [this] { btArrestaClick(); });
    intervalloPrecedente = OpzGOutput.Intervallo;
}

TfrmGestioneMoto::~TfrmGestioneMoto() { Stacca(); }

void TfrmGestioneMoto::Stacca()
{
    if (frmGestioneMoto == this) frmGestioneMoto = nullptr;
}

void TfrmGestioneMoto::btAvviaClick()
{
    // The interval edit is locked while the animation runs, and btArrestaClick unlocks it.
    AbilitaIntervallo(false);
    for (GraficaRisultati* g : GraficheAttive()) g->AvviaMoto(OpzGOutput.Intervallo, OpzGOutput.Velocita);
}

void TfrmGestioneMoto::btArrestaClick()
{
    AbilitaIntervallo(true);
    for (GraficaRisultati* g : GraficheAttive()) g->ArrestaMoto();
}

void TfrmGestioneMoto::precClick()
{
    OpzGOutput.Velocita *= 0.5;
    VSEdit2->Aggiorna();
    ImpostaPassoAttive();
}

void TfrmGestioneMoto::succClick()
{
    OpzGOutput.Velocita *= 2.0;
    // The doubling is undone when it would push Intervallo / Velocita below 1: with 25 ms and
    // speed 16, doubling to 32 gives 0.78, so the speed goes back to 16.
    if (OpzGOutput.Intervallo / OpzGOutput.Velocita < 1.0) OpzGOutput.Velocita *= 0.5;
    VSEdit2->Aggiorna();
    ImpostaPassoAttive();
}

void TfrmGestioneMoto::VSEdit1Exit()
{
    // A typed interval that breaks the same rule is replaced by the last accepted one: at speed
    // 50, 20 ms gives 0.4, so the previous interval is restored.
    if (OpzGOutput.Intervallo / OpzGOutput.Velocita < 1.0) OpzGOutput.Intervallo = intervalloPrecedente;
    VSEdit1->Aggiorna();
    ImpostaPassoAttive();
    // Recorded after the check, so it only holds an accepted interval; the constructor seeds it
    // from the option.
    intervalloPrecedente = OpzGOutput.Intervallo;
}

void TfrmGestioneMoto::AbilitaIntervallo(bool si) { VSEdit1->SetEnabled(si); }

void TfrmGestioneMoto::closeEvent(QCloseEvent* e)
{
    Stacca();
    // A running animation ends with its control.
    for (GraficaRisultati* g : GraficheRisultati()) {
        if (g->Animazione().attiva) g->FermaMoto();
        if (g->Attiva()) g->ControlloChiuso();
    }
    e->accept();
}
