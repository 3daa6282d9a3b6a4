/*
 * Edits the four coordinates of Est's minimum and maximum corners through edits bound to them, so
 * Est changes as the user types. A copy of Est taken at construction is put back when the dialog
 * ends with 2. Any other ending reads the edits and keeps the dialog open with a message until
 * both axes have their minimum below their maximum.
 */
#include "app/U_frmEstensioni.h"

#include "ui/widgets/U_BottoniDialogo.h"
#include "model/U_Globali.h"
#include "platform/U_Messaggi.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSEdit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Bounds passed by address to the SetVar of every edit.
double g_minimo = -999999.0;
double g_massimo = 999999.0;
} // namespace

TfrmEstensioni::TfrmEstensioni(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      iniziali_(Est)
{
    setWindowTitle("Estensioni");
    auto* griglia = new QGridLayout;
    double* campi[4] = {&Est.Min.x, &Est.Min.y, &Est.Max.x, &Est.Max.y};
    const char* nomi[4] = {"Xmin", "Ymin", "Xmax", "Ymax"};
    TVSEdit** edit[4] = {&VSEdit1, &VSEdit2, &VSEdit3, &VSEdit4};
    for (int i = 0; i < 4; ++i) {
        auto* etichetta = new QLabel(nomi[i], this);
        TVSEdit* e = new TVSEdit(this);
        e->VLabelAss = etichetta;
        e->SetVuni(LUNG1);
        e->SetVar(campi[i], &g_minimo, &g_massimo, NOTIFICA_MAIN);
        // Minimum corner on the left, maximum on the right.
        griglia->addWidget(etichetta, i % 2, (i / 2) * 2);
        griglia->addWidget(e, i % 2, (i / 2) * 2 + 1);
        *edit[i] = e;
    }
    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 30);
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(griglia);
    lay->addLayout(bottoni.riga);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centred on the available area of the primary screen once its size is fixed; with no screen,
    // the default position stays.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TfrmEstensioni::done(int r)
{
    if (r == 2) {
        // Unbound first, so that a text still being typed is not written when the edits go.
        for (TVSEdit* e : {VSEdit1, VSEdit2, VSEdit3, VSEdit4})
            e->SetVar(static_cast<void*>(nullptr), nullptr, nullptr, NOTIFICA_MAIN);
        Est = iniziali_;
        QDialog::done(r);
        return;
    }
    GetValueForm(this);
    // Equal values are refused too: Xmin 10 with Xmax 10 shows the X message. Est already holds
    // the typed values, and the dialog stays open.
    if (Est.Min.x >= Est.Max.x) {
        VSShowMessage("Coordinate X non valide!");
        return;
    }
    if (Est.Min.y >= Est.Max.y) {
        VSShowMessage("Coordinate Y non valide!");
        return;
    }
    QDialog::done(r);
}
