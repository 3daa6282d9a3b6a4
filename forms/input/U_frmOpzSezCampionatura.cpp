/*
 * Edits the global OpzCamp: the automatic-sections check, the shape radio and three lengths, all
 * bound by address. A click on the check or the radio runs Aggiorna, which gets a set of enable
 * flags from AbilitaSezioni and applies one flag to each control. On acceptance done gathers the
 * edits and keeps the dialog open when ConfermaSezioni refuses the values.
 */
#include "forms/input/U_frmOpzSezCampionatura.h"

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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpzSezCampionatura::TfrmOpzSezCampionatura(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    setWindowTitle("Opzioni Sezioni Campionatura");
    ckAutomatiche = new TVSCheck("Sezioni automatiche", this);
    RadioForma = new TRadioG("Forma", {"Circonferenza", "Retta"}, 2, this);
    lbDistanza = new QLabel("Distanza sezioni", this);
    lbSuddivisione = new QLabel("Dimensione suddivisione", this);
    lbRaggio = new QLabel("Raggio circonferenza", this);
    // All three lengths accept 0.1 to 9999 with 2 decimals in LUNG1 units; each label is handed to
    // NuovoEdit.
    edDistanza = NuovoEdit(this, LUNG1, 2, 0.1, 9999, lbDistanza);
    edSuddivisione = NuovoEdit(this, LUNG1, 2, 0.1, 9999, lbSuddivisione);
    edRaggio = NuovoEdit(this, LUNG1, 2, 0.1, 9999, lbRaggio);
    auto* g = new QGridLayout;
    g->addWidget(lbDistanza, 0, 0);
    g->addWidget(edDistanza, 0, 1);
    g->addWidget(lbSuddivisione, 1, 0);
    g->addWidget(edSuddivisione, 1, 1);
    g->addWidget(lbRaggio, 2, 0);
    g->addWidget(edRaggio, 2, 1);
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 55);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* b = bottoni.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(ckAutomatiche);
    lay->addWidget(RadioForma);
    lay->addLayout(g);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // Bound once the layout exists; the call to Aggiorna below sets the enabling for the stored
    // options.
    ckAutomatiche->SetVar(&OpzCamp.Automatiche, NOTIFICA_FORM);
    ckAutomatiche->OnClick = [this] { Aggiorna(); };
    RadioForma->SetVar(&OpzCamp.Forma, NOTIFICA_FORM);
    RadioForma->OnClick = [this] { Aggiorna(); };
    edDistanza->SetVar(&OpzCamp.Distanza);
    edSuddivisione->SetVar(&OpzCamp.Suddivisione);
    edRaggio->SetVar(&OpzCamp.Raggio);
    Aggiorna();
}

void TfrmOpzSezCampionatura::Aggiorna()
{
    // The flags are computed from OpzCamp on every call. The radio uses QWidget's setEnabled, and
    // the edits use their own SetEnabled.
    const AbilitazioneSezioni a = AbilitaSezioni(OpzCamp);
    RadioForma->setEnabled(a.forma);
    edDistanza->SetEnabled(a.distanza);
    edSuddivisione->SetEnabled(a.suddivisione);
    edRaggio->SetEnabled(a.raggio);
}

void TfrmOpzSezCampionatura::done(int r)
{
    // Gathers the edits before the check; returning early keeps the dialog open, and rejection
    // skips both calls.
    if (r == QDialog::Accepted) {
        GetValueForm(this);
        if (!ConfermaSezioni(OpzCamp)) return;
    }
    QDialog::done(r);
}
