/*
 * Edits the global Norma record: a radio group bound to Norma.Tipo, an 8 by 2 grid of factor edits
 * bound to elements of Norma's members, plus fmin and Frattile. The rows are built from three
 * parallel arrays, and row 7 goes with fmin into the net-barrier group. Choosing a standard runs
 * AbilitaAltezza again. "Imposta valori default" resets Norma and refreshes every control. done
 * gathers the values on acceptance and lets ConfermaNormativa keep the dialog open.
 */
#include "forms/input/U_frmNormativa.h"

#include "forms/input/U_LogicaOpzioni.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_BottoniDialogo.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNormativa::TfrmNormativa(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    setWindowTitle("Normativa");
    RadioNormativa = new TRadioG(" Normativa ", {"UNI 11211/2012 - NTC 2008", "UNI 11211/2018 - NTC 2018"}, 1, this);

    // testi, simboli and campi are parallel: entry i of each describes the same row, so reordering
    // one means reordering all three.
    const char* testi[8] = {
        "Coeff. di affidabilità di calcolo delle traiettorie (velocità)",
        "Coeff. che tiene conto della qualità della discretizzazione topografica del pendio (velocità)",
        "Coeff. di affidabilità di calcolo delle traiettorie (altezza)",
        "Coeff. che tiene conto della qualità della discretizzazione topografica del pendio (altezza)",
        "Coeff. legato alla valutazione della massa per unità di volume della roccia",
        "Coeff. legato alla precisione del rilievo del volume del blocco di progetto",
        "Coeff. amplificativo di protezione",
        "Coeff. da applicare ai valori energetici"};
    // Rows 0 and 2 share one symbol, as do rows 1 and 3; only the description tells velocity from
    // height.
    const char* simboli[8] = {"γ<sub>Tr</sub>", "γ<sub>Dp</sub>", "γ<sub>Tr</sub>",    "γ<sub>Dp</sub>",
                              "γ<sub>γ</sub>",  "γ<sub>VolF1</sub>", "I", "γ<sub>E</sub>"};
    // Each member listed is indexed with 0 and 1 below, for the MEL column (grid column 2) and the
    // SEL column (grid column 3).
    double* campi[8] = {Norma.gTrV, Norma.gDpV, Norma.gTrH, Norma.gDpH, Norma.gGamma, Norma.gVolF1, Norma.gI, Norma.gE};

    auto* coeff = new QGridLayout;
    // The headers take row 0 of coeff, so factor rows start at grid row 1.
    auto intestazione = [coeff](int col, const char* t) {
        auto* l = new QLabel(t);
        l->setAlignment(Qt::AlignCenter);
        coeff->addWidget(l, 0, col);
    };
    intestazione(2, "MEL");
    intestazione(3, "SEL");
    auto* gruppo = new QGroupBox(" Barriere paramassi a rete ", this);
    auto* rete = new QGridLayout(gruppo);
    for (int i = 0; i < 8; ++i) {
        // Row 7 is parented to the group box and placed at row 0 of its grid; every other row goes
        // into coeff at row i+1, so row 6 lands on grid row 7.
        QWidget* padre = i == 7 ? static_cast<QWidget*>(gruppo) : this;
        Descrizione[i] = new QLabel(testi[i], padre);
        Simbolo[i] = new QLabel(simboli[i], padre);
        Simbolo[i]->setTextFormat(Qt::RichText);
        for (int l = 0; l < 2; ++l) {
            Edit[i][l] = NuovoEdit(padre, UDIM, 2, 0, 100);
            Edit[i][l]->setFixedWidth(60);
            Edit[i][l]->SetVar(&campi[i][l]);
        }
        QGridLayout* g = i == 7 ? rete : coeff;
        const int riga = i == 7 ? 0 : i + 1;
        g->addWidget(Descrizione[i], riga, 0);
        g->addWidget(Simbolo[i], riga, 1);
        g->addWidget(Edit[i][0], riga, 2);
        g->addWidget(Edit[i][1], riga, 3);
    }
    lbFmin = new QLabel("Franco superiore minimo", gruppo);
    auto* simboloF = new QLabel("f<sub>min</sub>", gruppo);
    edFmin = NuovoEdit(gruppo, LUNG1, 2, 0, 100, lbFmin);
    edFmin->setFixedWidth(60);
    edFmin->SetVar(&Norma.fmin);
    rete->addWidget(lbFmin, 1, 0);
    rete->addWidget(simboloF, 1, 1);
    rete->addWidget(edFmin, 1, 2);
    rete->setColumnStretch(0, 1);

    auto* pannello = new QFrame(this);
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* lf = new QHBoxLayout(pannello);
    lbFrattile = new QLabel("Frattile", pannello);
    edFrattile = NuovoEdit(pannello, UDIM, 2, 0, 100);
    edFrattile->setFixedWidth(60);
    edFrattile->SetVar(&Norma.Frattile);
    lf->addWidget(lbFrattile);
    lf->addWidget(edFrattile);
    lf->addStretch();

    btDefault = new QPushButton("Imposta valori default", this);
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 23);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    connect(btDefault, &QPushButton::clicked, this, [this] {
        // Init resets the record. The radio is then set from the reset Tipo, and Aggiorna
        // refreshes the edits and enables the height rows to match.
        Norma.Init();
        RadioNormativa->SetItemIndex(Norma.Tipo);
        Aggiorna();
    });
    auto* b = bottoni.riga;
    // Inserted at index 0, the defaults button sits left of the standard dialog buttons.
    b->insertWidget(0, btDefault);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioNormativa);
    lay->addLayout(coeff);
    lay->addWidget(gruppo);
    lay->addWidget(pannello);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // Bound after the layout is built; the call below applies the enabling for the Tipo already
    // stored.
    RadioNormativa->SetVar(&Norma.Tipo, NOTIFICA_FORM);
    RadioNormativa->OnClick = [this] { AbilitaAltezza(); };
    AbilitaAltezza();
}

TfrmNormativa::~TfrmNormativa() = default;

void TfrmNormativa::Aggiorna()
{
    for (auto& riga : Edit)
        for (TVSEdit* e : riga)
            e->Aggiorna();
    edFmin->Aggiorna();
    edFrattile->Aggiorna();
    AbilitaAltezza();
}

void TfrmNormativa::AbilitaAltezza()
{
    const bool si = FattoriAltezzaAbilitati(Norma.Tipo);
    // Only rows 2 and 3, the height factors, are switched, in both columns;
    // FattoriAltezzaAbilitati decides from Norma.Tipo.
    for (int i = 2; i <= 3; ++i)
        for (TVSEdit* e : Edit[i])
            e->SetEnabled(si);
}

void TfrmNormativa::done(int r)
{
    // On acceptance the edits are gathered first. Returning before QDialog::done keeps the dialog
    // open when ConfermaNormativa refuses; a rejection skips both calls.
    if (r == QDialog::Accepted) {
        GetValueForm(this);
        if (!ConfermaNormativa(Norma)) return;
    }
    QDialog::done(r);
}
