/*
 * A modal dialog whose edits write straight into the caller's vector components and number of
 * operations, and whose radio group writes into azione. Choice 0, copy and move, enables the
 * count; choice 1 disables it. For a plane project the Y edit is disabled, and in phase 5 the Z
 * edit as well. The buttons only close the dialog, and the caller reads the bound values.
 */
#include "forms/input/U_frmCopiaTrasla.h"

#include "forms/input/U_ServiziInput.h"
#include "platform/U_Aiuto.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCopiaTrasla* frmCopiaTrasla = nullptr;

TfrmCopiaTrasla::TfrmCopiaTrasla(QWidget* owner, cPoint3D* vettore, int* azione, int* numero, bool piana, int fase)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    frmCopiaTrasla = this;
    setObjectName("frmCopiaTrasla");
    setWindowTitle("Copia e Trasla");
    RadioG1 = new TRadioG(" Azione ", {"Copia e trasla", "Trasla"}, 2, this);
    RadioG1->setObjectName("RadioG1");
    const char* testi[] = {"Traslazione X", "Traslazione Y", "Traslazione Z", "Numero operazioni"};
    TVSEdit** edit[] = {&VSEdit1, &VSEdit2, &VSEdit3, &VSEdit4};
    // Three components only: the fourth edit is bound to numero instead.
    double* valori[] = {&vettore->x, &vettore->y, &vettore->z};
    auto* griglia = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        Label[k] = new QLabel(testi[k], this);
        if (k < 3) {
            *edit[k] = NuovoEdit(this, LUNG1, 2, -99999999, 99999999, nullptr);
            (*edit[k])->SetVar(valori[k]);
        } else {
            *edit[k] = NuovoEdit(this, UDIM, 0, 1, 1000, nullptr);
            (*edit[k])->SetVar(numero);
        }
        (*edit[k])->setObjectName(QString("VSEdit%1").arg(k + 1));
        griglia->addWidget(Label[k], k, 0);
        griglia->addWidget(*edit[k], k, 1);
    }
    RadioG1->OnClick = [this] { RadioG1Click(); };
    // The click handler is attached before the binding; RadioG1Click also runs at the end of the
    // constructor, so the initial state always matches azione.
    RadioG1->SetVar(azione);
    // This only disables the edits; the bound components keep whatever the caller passed in.
    if (piana) {
        VSEdit2->setEnabled(false);
        Label[1]->setEnabled(false);
        if (fase == 5) {
            VSEdit3->setEnabled(false);
            Label[2]->setEnabled(false);
        }
    }
    Button1 = new QPushButton("Accetta", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton("Annulla", this);
    Button2->setObjectName("Button2");
    btHelp = new QPushButton("Help", this);
    btHelp->setObjectName("btHelp");
    // Accetta and Annulla just close with their result; the values are already in the bound
    // variables.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(120); });
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    bottoni->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioG1);
    lay->addLayout(griglia);
    lay->addLayout(bottoni);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // Enables or disables the count to match the action loaded from azione.
    RadioG1Click();
}

TfrmCopiaTrasla::~TfrmCopiaTrasla()
{
    if (frmCopiaTrasla == this) frmCopiaTrasla = nullptr;
}

void TfrmCopiaTrasla::RadioG1Click()
{
    // Index 0 is "Copia e trasla", the only action where a number of operations applies.
    const bool copia = RadioG1->ItemIndex() == 0;
    VSEdit4->setEnabled(copia);
    Label[3]->setEnabled(copia);
}
