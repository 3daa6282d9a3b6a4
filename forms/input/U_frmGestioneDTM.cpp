/*
 * Shows the header of an elevation grid in a fixed-size modal dialog. Columns, rows, origin and
 * cell size sit in disabled edits bound to the dialog's own copies, and the only enabled edit is
 * bound to the caller's reading step. MostraGestioneDTM builds the dialog from a cIntestazioneDTM,
 * narrowing the counts to int and scaling the cell size by 100, runs it with EseguiModale and
 * turns the outcome into 1 or 2.
 */
#include "forms/input/U_frmGestioneDTM.h"

#include "import/U_ImportaDTM.h"
#include "platform/qt/U_QtCanvas.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

TfrmGestioneDTM* frmGestioneDTM = nullptr;

namespace {

// Saturates instead of wrapping: a count of 3000000000 becomes INT_MAX (2147483647), and anything
// below INT_MIN becomes INT_MIN.
int Intero(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

} // namespace

TfrmGestioneDTM::TfrmGestioneDTM(QWidget* owner, int ncols, int nrows, double xll, double yll, double passo100, int* passo)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      ncols_(ncols), nrows_(nrows), xll_(xll), yll_(yll), passo100_(passo100)
{
    // The global pointer refers to this dialog until the destructor clears it, which it does only
    // if the pointer still refers to this dialog.
    frmGestioneDTM = this;
    setWindowTitle("Info/Gestione file DTM");
    setFont(QFont(FamigliaFont("Tahoma"), 8));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label7 = new QLabel("I punti acquisiti verranno traslati in modo che il punto inferiore sinistro del rilievo "
                        "concida con il punto (0; 0)",
                        Panel1);
    Label7->setWordWrap(true);

    // Adds one label and edit pair to columns 0 and 1 of a row; both are taken by reference, so
    // each call fills the named members.
    const auto riga = [&](QGridLayout* g, int r, const char* testo, QLabel*& label, TVSEdit*& edit) {
        label = new QLabel(testo, Panel1);
        edit = new TVSEdit(Panel1);
        edit->setFixedWidth(90);
        edit->setAlignment(Qt::AlignRight);
        g->addWidget(label, r, 0);
        g->addWidget(edit, r, 1);
    };
    auto* griglia = new QGridLayout;
    griglia->setVerticalSpacing(3);
    riga(griglia, 0, "N° colonne", Label1, VSEdit1);
    riga(griglia, 1, "N° righe", Label2, VSEdit2);
    riga(griglia, 2, "Origine X", Label3, VSEdit3);
    riga(griglia, 3, "Origine Y", Label4, VSEdit4);
    riga(griglia, 4, "Passo quote altimetriche", Label5, VSEdit5);
    riga(griglia, 5, "Passo di acquisizione in lettura", Label6, VSEdit6);

    // The header, read-only.
    for (TVSEdit* e : {VSEdit1, VSEdit2}) {
        e->SetVtype(TINT);
        e->SetVuni(UDIM);
        e->Setndec(0);
    }
    // Only the cell size gets a length unit; the origin edits get no type or unit here.
    VSEdit5->SetVuni(LUNG2);
    for (TVSEdit* e : {VSEdit1, VSEdit2, VSEdit3, VSEdit4, VSEdit5}) {
        // The widest limits, so that any header value lies inside each edit's range.
        e->SetVmin(-1e300);
        e->SetVmax(1e300);
        e->SetEnabled(false);
    }
    VSEdit1->SetVar(&ncols_);
    VSEdit2->SetVar(&nrows_);
    VSEdit3->SetVar(&xll_);
    VSEdit4->SetVar(&yll_);
    VSEdit5->SetVar(&passo100_);
    // The reading step, editable within 1 to 100.
    VSEdit6->SetVtype(TINT);
    VSEdit6->SetVuni(UDIM);
    VSEdit6->Setndec(0);
    VSEdit6->SetVmin(1);
    VSEdit6->SetVmax(100);
    // Bound straight to the caller's int, which must stay valid while the dialog is open; the 1 to
    // 100 limits apply to the value typed.
    VSEdit6->SetVar(passo);

    auto* pannello = new QVBoxLayout(Panel1);
    pannello->addWidget(Label7);
    pannello->addLayout(griglia);

    Button1 = new QPushButton("Accetta", this);
    Button2 = new QPushButton("Annulla", this);
    Button3 = new QPushButton("Help", this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        // A step typed and confirmed with Enter reaches its variable first.
        VSEdit6->GetValue();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    bottoni->addWidget(Button3);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Panel1);
    lay->addLayout(bottoni);
    // The fixed size constraint makes the dialog take its layout's size, in line with the
    // fixed-size window hint.
    lay->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(287);
    // Focus starts on the reading step, the only editable field.
    VSEdit6->setFocus();
}

TfrmGestioneDTM::~TfrmGestioneDTM()
{
    if (frmGestioneDTM == this)
        frmGestioneDTM = nullptr;
}

int MostraGestioneDTM(const cIntestazioneDTM& h, int* passo)
{
    // A cell size of 0.5 is shown as 50. The dialog is built on the stack with no owner; any
    // result other than Accepted, closing the window included, gives 2.
    TfrmGestioneDTM d(nullptr, Intero(h.NColonne), Intero(h.NRighe), h.XOrigine, h.YOrigine, h.Passo * 100.0, passo);
    return EseguiModale(d) == QDialog::Accepted ? 1 : 2;
}
