/*
 * A modal editor for one 2D barrier that writes through SetVar straight into the copy it is given;
 * the colour panel opens the colour chooser. With a flag array, each check box is bound to the
 * switch kFlag picks for it, and ticking a box re-enables its edit. Without one, the boxes are
 * hidden and every edit stays enabled. Any close goes through ChiudiBarriera, and a non-empty
 * message keeps the dialog open.
 */
#include "forms/input/U_frmBarriera.h"

#include "forms/input/U_LogicaBarriere.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Barriera.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_BottoniDialogo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBarriera* frmBarriera = nullptr;

namespace {
// The switch of each edit (the resistances at SEL and Kr are switches 5 and 4).
constexpr int kFlag[6] = {0, 1, 2, 3, 5, 4};
} // namespace

TfrmBarriera::TfrmBarriera(QWidget* owner, cBarriera& copia, int* flag)
    : QDialog(owner, kFlagDialogo), b_(copia), flag_(flag)
{
    // The global points here while the dialog lives; the destructor clears it only if it still
    // points to this dialog.
    frmBarriera = this;
    setWindowTitle("Barriera");
    const char* testi[7] = {"Ascissa",           "Inclinazione [°]",      "Altezza", "Resistenza MEL [kJ]",
                            "Resistenza SEL [kJ]", "Coeff. di restituzione", "Colore"};
    struct Campo {
        double* var;
        TipoUnita unita;
        int dec;
        double min, max;
    };
    const Campo campi[6] = {{&b_.X, LUNG1, 2, -99999, 99999},      {&b_.Inclinazione, UDIM, 2, -89, 89},
                            {&b_.Altezza, LUNG1, 2, 0.1, 999},     {&b_.Rmel, UDIM, 2, 0, 99999},
                            {&b_.Rsel, UDIM, 2, 0, 99999},         {&b_.Kr, UDIM, 3, 0, 1}};
    auto* g = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        // Seven labels but six edits: row 6 pairs "Colore" with the colour panel instead of an
        // edit.
        Label[i] = new QLabel(testi[i], this);
        g->addWidget(Label[i], i, 1);
    }
    for (int i = 0; i < 6; ++i) {
        Check[i] = new TVSCheck(this);
        g->addWidget(Check[i], i, 0);
        // The label is passed so the edit can show its unit on it.
        Edit[i] = NuovoEdit(this, campi[i].unita, campi[i].dec, campi[i].min, campi[i].max, Label[i]);
        Edit[i]->SetVar(campi[i].var);
        g->addWidget(Edit[i], i, 2);
    }
    PanelColore = new TPanelColor(this);
    PanelColore->setFixedSize(80, 20);
    PanelColore->SetColor(b_.Colore);
    PanelColore->installEventFilter(this);
    g->addWidget(PanelColore, 6, 2);

    const BottoniDialogo bottoni = CreaBottoniDialogo(this, 40, [this] { GetValueForm(this); });
    btAccetta = bottoni.accetta;
    btAnnulla = bottoni.annulla;
    btHelp = bottoni.help;
    auto* b = bottoni.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < 6; ++i) {
        if (flag_) {
            Check[i]->SetVar(&flag_[kFlag[i]]);
            Check[i]->OnClick = [this] { AggiornaCheck(); };
        } else {
            Check[i]->hide();
        }
    }
    // Sets the initial enabled state once; with flag_ null, every edit is enabled.
    AggiornaCheck();
}

TfrmBarriera::~TfrmBarriera()
{
    if (frmBarriera == this) frmBarriera = nullptr;
}

void TfrmBarriera::AggiornaCheck()
{
    for (int i = 0; i < 6; ++i)
        Edit[i]->SetEnabled(!flag_ || flag_[kFlag[i]] != 0);
}

void TfrmBarriera::done(int r)
{
    // The second argument is true for any result other than Accepted, so cancel and the window's
    // close button pass through the same check.
    const std::string msg = ChiudiBarriera(b_, r != QDialog::Accepted);
    if (!msg.empty()) {
        VSShowMessage(msg);
        return;
    }
    QDialog::done(r);
}

bool TfrmBarriera::eventFilter(QObject* o, QEvent* e)
{
    // Only a release on the colour panel opens the chooser. The event is consumed even if the
    // chooser is cancelled, and the copy's colour changes only on confirmation.
    if (o == PanelColore && e->type() == QEvent::MouseButtonRelease) {
        TColor c = b_.Colore;
        if (ScegliColore(this, c)) {
            b_.Colore = c;
            PanelColore->SetColor(c);
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}
