/*
 * Builds the new-job dialog. It has six edits bound to the general-data strings of Gen, a
 * read-only summary of the current units, and a column of buttons that end the dialog with a code
 * (1 create, 2 cancel, 4 recent, 6 open, 7 last) through the overridden done. The units and
 * reading-options buttons open modal sub-dialogs and leave this one open. modo_ is copied once, at
 * construction, and decides whether the dialog can be cancelled at all.
 */
#include "app/U_frmNuovo.h"

#include "ui/widgets/U_Finestre.h"
#include "app/U_frmOpzLettura.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Globali.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "project/U_FileDati.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_frmUmisura.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNuovo::TfrmNuovo(QWidget* owner, int& modo, const std::string& ultimo)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      modo_(modo)
{
    setWindowTitle("Nuovo Lavoro");

    gbDati = new QGroupBox("Dati Generali", this);
    auto* dati = new QFormLayout(gbDati);
    // These pointers pair with the labels below by index, so reordering one array without the
    // other would put a label on the wrong Gen field.
    std::string* campi[6] = {&Gen.Progetto,    &Gen.Ditta,           &Gen.Comune,
                             &Gen.Progettista, &Gen.DirettoreLavori, &Gen.Impresa};
    const char* etichette[6] = {"Progetto",    "Ditta",                "Comune",
                                "Progettista", "Direttore dei Lavori", "Impresa Esecutrice"};
    for (int i = 0; i < 6; ++i) {
        VSEdit[i] = new TVSEdit(gbDati);
        VSEdit[i]->setMaxLength(31);
        VSEdit[i]->setMinimumWidth(280);
        VSEdit[i]->SetVar(campi[i], NOTIFICA_MAIN);
        dati->addRow(etichette[i], VSEdit[i]);
    }

    gbUnita = new QGroupBox("Unità di Misura", this);
    auto* unita = new QFormLayout(gbUnita);
    edLunghezze = new QLineEdit(gbUnita);
    edForze = new QLineEdit(gbUnita);
    edPressioni = new QLineEdit(gbUnita);
    // The boxes only display; NoFocus also keeps them out of the tab order, so units change only
    // through btUnita.
    for (QLineEdit* e : {edLunghezze, edForze, edPressioni}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    unita->addRow("Lunghezze", edLunghezze);
    unita->addRow("Forze e Angoli", edForze);
    unita->addRow("Pressioni e Tensioni", edPressioni);
    btUnita = new QPushButton("Modifica Unità di Misura", gbUnita);
    unita->addRow(btUnita);
    connect(btUnita, &QPushButton::clicked, this, [this] { btUnitaClick(); });
    // Fills the boxes before the dialog is first shown; btUnitaClick refreshes them after an
    // accepted change.
    MostraUnita();

    btCrea = new QPushButton("Crea Nuovo Lavoro", this);
    btApri = new QPushButton("Apri Lavoro Esistente", this);
    btUltimo = new QPushButton("Apri Ultimo Lavoro", this);
    btRecente = new QPushButton("Apri Lavoro Recente ... ", this);
    btOpzioni = new QPushButton("Opzioni lettura file", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btCrea->setDefault(true);
    // The same modo_ == 0 test guards reject, so the close box cannot cancel when this button
    // cannot.
    btAnnulla->setEnabled(modo_ == 0);
    // No button here returns 3 or 5.
    connect(btCrea, &QPushButton::clicked, this, [this] { done(1); });
    connect(btAnnulla, &QPushButton::clicked, this, [this] { done(2); });
    connect(btRecente, &QPushButton::clicked, this, [this] { done(4); });
    connect(btApri, &QPushButton::clicked, this, [this] { done(6); });
    connect(btUltimo, &QPushButton::clicked, this, [this] { done(7); });
    connect(btOpzioni, &QPushButton::clicked, this, [this] { btOpzioniClick(); });

    auto* bottoni = new QVBoxLayout;
    for (QPushButton* b : {btCrea, btApri, btUltimo, btRecente}) {
        b->setMinimumHeight(30);
        bottoni->addWidget(b);
    }
    bottoni->addSpacing(12);
    bottoni->addWidget(btOpzioni);
    bottoni->addStretch();
    bottoni->addWidget(btAnnulla);
    bottoni->addWidget(btHelp);

    // Selectable but not editable, so the path can be copied.
    lbUltimo = new QLabel(ToQString(ultimo), this);
    lbUltimo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(gbDati);
    sinistra->addWidget(gbUnita);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra, 1);
    sopra->addLayout(bottoni);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sopra);
    lay->addWidget(lbUltimo);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmNuovo::MostraUnita()
{
    // Lengths show three units, forces and angles two, pressures two, each list joined with ", ".
    edLunghezze->setText(ToQString(UMToStrNp(LUNG1) + ", " + UMToStrNp(LUNG2) + ", " + UMToStrNp(LUNG3)));
    edForze->setText(ToQString(UMToStrNp(FORZA1) + ", " + UMToStrNp(ANGOLI)));
    edPressioni->setText(ToQString(UMToStrNp(PRESS1) + ", " + UMToStrNp(PRESS2)));
}

void TfrmNuovo::btUnitaClick()
{
    // The copy is put back on any result other than 1, undoing whatever the units dialog left in
    // umis.
    const U_MISURA prima = umis;
    int esito;
    {
        TfrmUmisura dlg(this);
        esito = EseguiModale(dlg);
    }
    if (esito != 1) {
        umis = prima;
        return;
    }
    // Only an accepted change refreshes the boxes and notifies the main window.
    MostraUnita();
    NotificaMain(NOTIFY_KEEP_ANALYSIS, 0);
}

void TfrmNuovo::btOpzioniClick()
{
    int32_t locale = 1;
    // With apri_grafica null, the graphic check box writes into locale, which is discarded when
    // the method returns.
    int32_t* grafica = apri_grafica ? apri_grafica : &locale;
    {
        TfrmOpzLettura dlg(this, &leggianalisi, grafica, &leggimesh);
        EseguiModale(dlg);
    }
    // Applied after the sub-dialog closes, whatever its check boxes set: mesh 0 with analysis 1
    // ends as analysis 0.
    RegolaOpzioniLettura(leggianalisi, leggimesh);
}

void TfrmNuovo::done(int r)
{
    // Runs for every code, 2 included, and before QDialog::done, so the data is set when the
    // caller's exec returns.
    GetValueForm(this);
    QDialog::done(r);
}

// With modo_ non-zero, Escape and the close box are ignored, so only a button's code can end the
// dialog.
void TfrmNuovo::reject()
{
    // The window's close button: "Annulla" when it is allowed, otherwise nothing.
    if (modo_ == 0) done(2);
}
