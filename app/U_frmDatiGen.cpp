/*
 * Opens a non-modal, always-on-top window of six edits bound to the text fields of Gen, each
 * written as it changes and notifying the main window. The window deletes itself once closed.
 * frmDatiGen points to it while it is open and is cleared in closeEvent or in the destructor,
 * whichever comes first, so callers can test the pointer to find the open instance.
 */
#include "app/U_frmDatiGen.h"

#include "model/U_DatiGenerali.h"
#include "model/U_Globali.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSEdit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDatiGen* frmDatiGen = nullptr;

TfrmDatiGen::TfrmDatiGen(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The window deletes itself after closing; by then closeEvent has already cleared the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Dati generali");

    // campi and etichette pair by index: the i-th edit writes the i-th field under the i-th label.
    std::string* campi[6] = {&Gen.Progetto,    &Gen.Ditta,           &Gen.Comune,
                             &Gen.Progettista, &Gen.DirettoreLavori, &Gen.Impresa};
    const char* etichette[6] = {"Progetto",    "Ditta",                "Comune",
                                "Progettista", "Direttore dei Lavori", "Impresa esecutrice"};
    auto* form = new QFormLayout;
    for (int i = 0; i < 6; ++i) {
        VSEdit[i] = new TVSEdit(this);
        VSEdit[i]->setMaxLength(31); // a stored field holds 31 characters: none is cut on showing
        VSEdit[i]->setMinimumWidth(260);
        VSEdit[i]->SetVar(campi[i], NOTIFICA_MAIN);
        form->addRow(etichette[i], VSEdit[i]);
    }
    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [this] { btHelpClick(); });
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(bottoni);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // The constructor shows the window itself; callers only need to raise it.
    show();
}

TfrmDatiGen::~TfrmDatiGen()
{
    // Cleared only when it still names this window, so a newer instance opened after this one
    // closed keeps its pointer.
    if (frmDatiGen == this) frmDatiGen = nullptr;
}

void TfrmDatiGen::btHelpClick() { ApplicationHelpContext(22); }

void TfrmDatiGen::closeEvent(QCloseEvent* e)
{
    // Reads any text still being typed into its field before the window goes.
    GetValueForm(this);
    // The window goes at the next turn of the event loop; from now on it is not the open one.
    if (frmDatiGen == this) frmDatiGen = nullptr;
    QWidget::closeEvent(e);
}
