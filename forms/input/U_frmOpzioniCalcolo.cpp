/*
 * Edits a cOpzioniCalcolo held by reference, so every choice lands in the caller's record at once.
 * The radio group and the save box pass the user's pick to ScegliSorgente and ScegliSalvataggio.
 * Aggiorna then redraws every widget from the record rather than from the widgets. The two file
 * buttons fill FileLettura and FileScrittura through the platform file choosers. done lets the
 * dialog close only once ControllaOpzioniCalcolo has nothing to report.
 */
#include "forms/input/U_frmOpzioniCalcolo.h"

#include "forms/input/U_ServiziInput.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Chooser settings shared by the open and save buttons: analysis-data files with the "res"
// extension, proposed as "file1.res". Each caller adds what only it needs.
OpzioniSceltaFile Scelta()
{
    OpzioniSceltaFile opz;
    opz.filtro = "Dati analisi Vorna Slip|*.res";
    opz.estensione = "res";
    opz.nome = "file1.res";
    return opz;
}
} // namespace

TfrmOpzioniCalcolo::TfrmOpzioniCalcolo(QWidget* owner, cOpzioniCalcolo& opz, const std::string& cartellaAnalisi)
    : QDialog(owner, kFlagDialogo), o_(opz), cartella_(cartellaAnalisi)
{
    setWindowTitle("Opzioni Calcolo");
    RadioSorgente = new TRadioG("", {"Utilizza dati impostati nel programma", "Leggi dati da file"}, 1, this);
    btApri = new QPushButton("Apri File ", this);
    ckSalva = new TVSCheck("Salva dati analisi su file ", this);
    btSalva = new QPushButton("Salva File ", this);
    lbLettura = new QLabel(this);
    lbScrittura = new QLabel(this);
    btAvvia = new QPushButton("Avvia calcolo", this);
    btAnnulla = new QPushButton("Annulla", this);
    btAvvia->setDefault(true);
    connect(btApri, &QPushButton::clicked, this, [this] { ApriFile(); });
    connect(btSalva, &QPushButton::clicked, this, [this] { SalvaFile(); });
    connect(btAvvia, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* g = new QGridLayout;
    g->addWidget(RadioSorgente, 0, 0, 1, 2);
    g->addWidget(btApri, 1, 0);
    g->addWidget(lbLettura, 1, 1);
    g->addWidget(ckSalva, 2, 0, 1, 2);
    g->addWidget(btSalva, 3, 0);
    g->addWidget(lbScrittura, 3, 1);
    g->setColumnStretch(1, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btAvvia);
    b->addWidget(btAnnulla);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addLayout(b);
    setMinimumWidth(420);

    // The starting choice is set from the record before OnClick is attached, so it does not go
    // through ScegliSorgente.
    RadioSorgente->SetItemIndex(o_.LeggiDaFile ? 1 : 0);
    RadioSorgente->OnClick = [this] {
        // Index 1 is "Leggi dati da file"; any other index counts as using the program's data.
        ScegliSorgente(o_, RadioSorgente->ItemIndex() == 1 ? 1 : 0);
        Aggiorna();
    };
    ckSalva->setChecked(o_.Salva != 0);
    ckSalva->OnClick = [this] {
        ScegliSalvataggio(o_, ckSalva->isChecked() ? 1 : 0);
        Aggiorna();
    };
    Aggiorna();
}

// Both flags are read back from o_, not from the widgets, so whatever ScegliSorgente or
// ScegliSalvataggio changed in the record shows here.
void TfrmOpzioniCalcolo::Aggiorna()
{
    const bool leggi = o_.LeggiDaFile != 0;
    const bool salva = o_.Salva != 0;
    // The widgets are written only where they differ from the record.
    if (RadioSorgente->ItemIndex() != (leggi ? 1 : 0)) RadioSorgente->SetItemIndex(leggi ? 1 : 0);
    if (ckSalva->isChecked() != salva) ckSalva->setChecked(salva);
    // Reading and saving exclude each other in the interface. With LeggiDaFile=1 and Salva=0, the
    // save box is disabled and "Apri File" is enabled. With Salva=1, the "Leggi dati da file"
    // button is disabled instead.
    ckSalva->setEnabled(!leggi);
    btApri->setEnabled(leggi);
    btSalva->setEnabled(salva);
    RadioSorgente->Button(1)->setEnabled(!salva);
    lbLettura->setText(ToQString(o_.FileLettura));
    lbScrittura->setText(ToQString(o_.FileScrittura));
}

void TfrmOpzioniCalcolo::ApriFile()
{
    OpzioniSceltaFile opz = Scelta();
    opz.deveEsistere = true;
    std::string file;
    // Cancelling the chooser leaves FileLettura as it was.
    if (!ScegliFileDaAprire(opz, file)) return;
    o_.FileLettura = file;
    // The name is stored first and cleared again when the file lacks the kFirmaRes signature, so a
    // rejected file leaves FileLettura empty and its label blank.
    if (!FirmaResValida(file, kFirmaRes)) {
        VSShowMessage("Il file selezionato non è un file dati di VornaSlip.");
        o_.FileLettura.clear();
    }
    Aggiorna();
}

void TfrmOpzioniCalcolo::SalvaFile()
{
    OpzioniSceltaFile opz = Scelta();
    // Unlike opening, saving asks before overwriting and starts in the analysis folder given to
    // the constructor.
    opz.chiediSovrascrittura = true;
    opz.cartella = cartella_;
    std::string file;
    if (!ScegliFileDaSalvare(opz, file)) return;
    o_.FileScrittura = file;
    Aggiorna();
}

void TfrmOpzioniCalcolo::done(int r)
{
    // The check runs whatever r is, so the dialog closes, by "Avvia calcolo" or "Annulla", only
    // once the message is empty.
    const std::string msg = ControllaOpzioniCalcolo(o_);
    if (!msg.empty()) {
        VSShowMessage(msg);
        return;
    }
    QDialog::done(r);
}
