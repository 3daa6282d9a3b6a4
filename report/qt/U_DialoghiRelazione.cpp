/*
 * Builds the three report dialogs in code. The generation dialog gives each chapter and result
 * switch its field of the global opzrel. It recomputes which switches are enabled from
 * Abilitazioni whenever the trajectory or element switch is clicked, and it opens the two
 * sub-dialogs modally from its buttons. Genera writes the report with GeneraRelazione, shows its
 * message and, on success, opens the file and closes. The trajectory dialog works on a copy of the
 * selection mode and passes it, with the ticks, to ApplicaSelezione only on acceptance; the
 * drawing dialog gives its switches the opzrel drawing fields directly.
 */
#include "report/qt/U_DialoghiRelazione.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "project/U_StatusFile.h"
#include "report/U_LogicaRelazione.h"
#include "report/U_StiliRelazione.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_FlagFinestre.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The generation dialog most recently built, set by its constructor; its destructor sets it back
// to null.
TfrmGenRelCM* frmGenRelCM = nullptr;

namespace {

// A row of buttons pushed to the right by the stretch added before them.
QHBoxLayout* Pulsanti(std::initializer_list<QPushButton*> pulsanti)
{
    auto* b = new QHBoxLayout;
    b->addStretch();
    for (QPushButton* p : pulsanti) b->addWidget(p);
    return b;
}

// Builds dialog D on the stack, runs it modally and ignores the result; the dialog is destroyed on
// return.
template <class D>
void Modale(QWidget* owner)
{
    D d(owner);
    EseguiModale(d);
}

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmGenRelCM::TfrmGenRelCM(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    // The latest dialog built takes the global; the destructor clears it only while it still
    // points here.
    frmGenRelCM = this;
    setWindowTitle("Genera relazione");
    auto* capitoli = new QGroupBox(" Capitoli ", this);
    ckGenerali = new TVSCheck("Dati generali", capitoli);
    ckMetodi = new TVSCheck("Metodi di analisi", capitoli);
    ckDati = new TVSCheck("Dati (geometria profilo, posizione massi, barriere, ect.)", capitoli);
    ckCaratteristiche = new TVSCheck("Caratteristiche modello", capitoli);
    ckTraiettorie = new TVSCheck("Risultati traiettorie", capitoli);
    btOpzioni = new QPushButton("Opzioni", capitoli);
    ckElementi = new TVSCheck("Risultati elementi", capitoli);
    rgRighe = new TRadioG("", {"Tutti", "Attivi"}, 2, capitoli);
    ckSezioni = new TVSCheck("Risultati sezioni campionatura", capitoli);
    ckDichiarazioni = new TVSCheck("Dichiarazioni  N.T.C. (punto 10.2)", capitoli);
    auto* gc = new QGridLayout(capitoli);
    int r = 0;
    // The first four switches span both grid columns; the trajectory and element switches share
    // their rows with the options button and the row choice.
    for (TVSCheck* c : {ckGenerali, ckMetodi, ckDati, ckCaratteristiche}) gc->addWidget(c, r++, 0, 1, 2);
    gc->addWidget(ckTraiettorie, r, 0);
    gc->addWidget(btOpzioni, r++, 1);
    gc->addWidget(ckElementi, r, 0);
    gc->addWidget(rgRighe, r++, 1);
    gc->addWidget(ckSezioni, r++, 0, 1, 2);
    gc->addWidget(ckDichiarazioni, r++, 0, 1, 2);

    auto* valori = new QGroupBox(" Tipo risultati elementi e sezioni di campionatura... ", this);
    ckMassimi = new TVSCheck("Massimi", valori);
    ckMedi = new TVSCheck("Medi", valori);
    ckScarto = new TVSCheck("Scarto", valori);
    ckMEL = new TVSCheck("Di progetto MEL", valori);
    ckSEL = new TVSCheck("Di progetto SEL", valori);
    auto* gv = new QGridLayout(valori);
    gv->addWidget(ckMassimi, 0, 0);
    gv->addWidget(ckMedi, 0, 1);
    gv->addWidget(ckScarto, 0, 2);
    gv->addWidget(ckMEL, 1, 0);
    gv->addWidget(ckSEL, 1, 1);

    ckDisegni = new TVSCheck("Stampa disegni in relazione", this);
    btDisegni = new QPushButton("Disegni", this);
    auto* nota = new QLabel("I disegni vengono inseriti nella relazione solo se le relative finestre grafiche sono "
                            "aperte nel momento in cui si avvia la generazione",
                            this);
    nota->setWordWrap(true);
    auto* lbCartella = new QLabel("Cartella", this);
    // Display only: the field cannot be edited, and Genera passes StatFile.Cartella itself to
    // GeneraRelazione.
    edCartella = new QLineEdit(QString::fromStdString(StatFile.Cartella + "/_relazione"), this);
    edCartella->setReadOnly(true);
    auto* lbNome = new QLabel("Nome file:", this);
    edNomeFile = new TVSEdit(this);
    btGenera = new QPushButton("Genera", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btGenera->setDefault(true);

    auto* disegni = new QHBoxLayout;
    disegni->addWidget(ckDisegni);
    disegni->addWidget(btDisegni);
    auto* file = new QGridLayout;
    file->addWidget(lbCartella, 0, 0);
    file->addWidget(edCartella, 0, 1);
    file->addWidget(lbNome, 1, 0);
    file->addWidget(edNomeFile, 1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(capitoli);
    lay->addWidget(valori);
    lay->addLayout(disegni);
    lay->addWidget(nota);
    lay->addLayout(file);
    lay->addLayout(Pulsanti({btGenera, btAnnulla, btHelp}));
    setMinimumWidth(520);

    // Pairs each switch with the opzrel field passed to it through SetVar.
    const std::pair<TVSCheck*, int32_t*> legami[] = {
        {ckGenerali, &opzrel.DatiGenerali}, {ckMetodi, &opzrel.MetodiAnalisi},
        {ckDati, &opzrel.DatiInput}, {ckCaratteristiche, &opzrel.CaratteristicheModello},
        {ckTraiettorie, &opzrel.RisultatiTraiettorie}, {ckElementi, &opzrel.RisultatiElementi},
        {ckSezioni, &opzrel.RisultatiSezioni}, {ckDichiarazioni, &opzrel.Dichiarazioni},
        {ckDisegni, &opzrel.StampaDisegni}, {ckMassimi, &opzrel.Massimi},
        {ckMedi, &opzrel.Medi}, {ckScarto, &opzrel.Scarto},
        {ckMEL, &opzrel.ProgettoMEL}, {ckSEL, &opzrel.ProgettoSEL},
    };
    for (const auto& [c, v] : legami) c->SetVar(v, NOTIFICA_MAIN);
    rgRighe->SetVar(&opzrel.RigheAttive, NOTIFICA_MAIN);
    edNomeFile->SetVar(&opzrel.NomeFile, NOTIFICA_MAIN);
    // Clicking the trajectory or element switch recomputes the enabling through Aggiorna.
    ckTraiettorie->OnClick = [this] { Aggiorna(); };
    ckElementi->OnClick = [this] { Aggiorna(); };
    connect(btOpzioni, &QPushButton::clicked, this, [this] { Modale<TfrmOpzRelTra>(this); });
    connect(btDisegni, &QPushButton::clicked, this, [this] { Modale<TfrmDisegniRelazione>(this); });
    connect(btGenera, &QPushButton::clicked, this, [this] { Genera(); });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(70); });
    // Runs after the bindings, so the first enabling is worked out from the options as they stand.
    Aggiorna();
    // If style 0 still has no font (height 0), the defaults are filled in before any report can be
    // written with them.
    if (!opzF.Stili[0].Impostato()) opzF.InitPredefinito();
}

TfrmGenRelCM::~TfrmGenRelCM()
{
    if (frmGenRelCM == this) frmGenRelCM = nullptr;
}

void TfrmGenRelCM::Aggiorna()
{
    // Abilitazioni reads the descriptor Des and the current options, and each flag of its result
    // enables one control.
    const AbilitazioniRelazione a = Abilitazioni(Des, opzrel);
    ckTraiettorie->setEnabled(a.traiettorie);
    ckSezioni->setEnabled(a.sezioni);
    btOpzioni->setEnabled(a.opzioni);
    ckCaratteristiche->setEnabled(a.caratteristiche);
    ckElementi->setEnabled(a.elementi);
    rgRighe->setEnabled(a.righe);
}

void TfrmGenRelCM::Genera()
{
    // The file name edit is read before generation starts.
    edNomeFile->GetValue();
    // Wait cursor for the generation, restored before the message box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoRelazione e = GeneraRelazione(StatFile.Cartella);
    QApplication::restoreOverrideCursor();
    // The message is shown on success and failure alike; on failure the dialog stays open with its
    // options.
    VSMessageBox(e.messaggio, VS_MB_OK, "");
    if (!e.ok) return;
    // Opens the written file through OpenWebLink with the path GeneraRelazione returned, then
    // closes the dialog as accepted.
    OpenWebLink(e.percorso);
    accept();
}

// ---------------------------------------------------------------------------------------------

TfrmOpzRelTra::TfrmOpzRelTra(QWidget* owner) : QDialog(owner, kFlagDialogo), Modo(opzrel.SelezioneTraiettorie)
{
    // Modo is a working copy of opzrel.SelezioneTraiettorie; the radio group edits it, and opzrel
    // changes only in done.
    setWindowTitle("Opzioni relazione traiettorie");
    rgTraiettorie = new TRadioG(" Traiettorie ", {"Tutte", "Seleziona"}, 2, this);
    lsTraiettorie = new QListWidget(this);
    // Items run top to bottom and wrap into further columns as the list widens, on a grid of 150
    // by 20 pixels.
    lsTraiettorie->setFlow(QListView::TopToBottom);
    lsTraiettorie->setWrapping(true);
    lsTraiettorie->setResizeMode(QListView::Adjust);
    lsTraiettorie->setMinimumSize(480, 240);
    const std::vector<std::string> voci = VociTraiettorie();
    const std::vector<int> spunte = SpunteTraiettorie(opzrel);
    // spunte is read by the index of voci, so SpunteTraiettorie must give at least one entry per
    // item.
    for (size_t i = 0; i < voci.size(); ++i) {
        auto* it = new QListWidgetItem(QString::fromStdString(voci[i]), lsTraiettorie);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(spunte[i] ? Qt::Checked : Qt::Unchecked);
    }
    lsTraiettorie->setGridSize(QSize(150, 20));
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(rgTraiettorie);
    lay->addWidget(lsTraiettorie);
    lay->addLayout(Pulsanti({btAccetta, btAnnulla, btHelp}));
    rgTraiettorie->SetVar(&Modo, NOTIFICA_FORM);
    rgTraiettorie->OnClick = [this] { Aggiorna(); };
    connect(btAccetta, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(71); });
    Aggiorna();
}

// With "Tutte" the list stays shown but disabled, and its ticks are kept.
void TfrmOpzRelTra::Aggiorna() { lsTraiettorie->setEnabled(Modo == 1); }

void TfrmOpzRelTra::done(int r)
{
    // done is reached by Accetta, Annulla and closing the window alike, so only an accepted result
    // stores anything.
    if (r == QDialog::Accepted) {
        std::vector<int> spunte;
        // Ticks are gathered in list order, 1 for ticked and 0 for not. They go with Modo to
        // ApplicaSelezione even when Modo is 0.
        for (int i = 0; i < lsTraiettorie->count(); ++i)
            spunte.push_back(lsTraiettorie->item(i)->checkState() == Qt::Checked ? 1 : 0);
        ApplicaSelezione(opzrel, Modo, spunte);
    }
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------

TfrmDisegniRelazione::TfrmDisegniRelazione(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    setWindowTitle("Gestione disegni relazione");
    ckGeometria = new TVSCheck("Geometria profilo, materiali e barriere", this);
    ckTraiettorie = new TVSCheck("Traiettorie", this);
    rgTipo = new TRadioG(" Tipo traiettorie ", {"Inviluppo", "Selezionate"}, 2, this);
    ckElementi = new TVSCheck("Elementi", this);
    ckSezioni = new TVSCheck("Sezioni di campionatura", this);
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{ckGeometria, ckTraiettorie, rgTipo, ckElementi, ckSezioni})
        lay->addWidget(w);
    lay->addLayout(Pulsanti({btAccetta, btAnnulla, btHelp}));
    // The dialog takes the size of its layout and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // These switches are given the opzrel drawing fields directly, not a copy.
    ckGeometria->SetVar(&opzrel.DisegnoGeometria, NOTIFICA_MAIN);
    ckTraiettorie->SetVar(&opzrel.DisegnoTraiettorie, NOTIFICA_MAIN);
    rgTipo->SetVar(&opzrel.TipoDisegnoTraiettorie, NOTIFICA_MAIN);
    ckElementi->SetVar(&opzrel.DisegnoElementi, NOTIFICA_MAIN);
    ckSezioni->SetVar(&opzrel.DisegnoSezioni, NOTIFICA_MAIN);
    connect(btAccetta, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}
