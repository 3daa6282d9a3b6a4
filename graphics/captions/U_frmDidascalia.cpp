/*
 * The caption dialog edits a DIDASCALIA in place through a pointer: the text is written on each
 * keystroke, the angle on each change or step of the rotation edit, and font and colour after the
 * font chooser accepts. The constructor registers the dialog in the global frmDidascalia, and the
 * destructor clears that pointer only if it still refers to this dialog. Accetta first pulls any
 * pending typed angle into the caption and ends with 1; Annulla, Escape and the close button end
 * with 2. SetDidascalia runs the dialog modally on a stack instance with no owner.
 */
#include "graphics/captions/U_frmDidascalia.h"

#include "drawing/U_Disegno.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "platform/qt/U_QtSceltaFont.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDidascalia* frmDidascalia = nullptr;

// Static, so replacing it changes the chooser of every caption dialog (and of the caption list,
// which calls it); CaratteriClick does nothing while it is empty.
std::function<bool(QWidget*, TFont&)> TfrmDidascalia::ScegliFont = ScegliFontDialogo;

int PassoRotazione(int angolo, bool su)
{
    // Steps by 5 and wraps once past the limits: 358 up gives 363, then 3; -358 down gives -363,
    // then -3; exactly 360 or -360 is kept.
    int a = angolo + (su ? 5 : -5);
    if (a > 360) a -= 360;
    if (a < -360) a += 360;
    return a;
}

TfrmDidascalia::TfrmDidascalia(QWidget* owner, DIDASCALIA* didascalia, int help, int* solo)
    : QDialog(owner), d_(didascalia), solo_(solo)
{
    setObjectName("frmDidascalia");
    setWindowTitle("Didascalia");
    // A later dialog opened while this one lives overwrites the pointer; the destructor's check
    // keeps that newer registration.
    frmDidascalia = this;
    // angolo_ is the integer bound to Edit2; it starts from the caption and is copied back into
    // d_->Angolo on change, exit, each step and acceptance.
    angolo_ = d_->Angolo;

    auto* layout = new QVBoxLayout(this);
    auto* pannello = new QWidget(this);
    pannello->setAutoFillBackground(true);
    QPalette pal = pannello->palette();
    pal.setColor(QPalette::Window, Colore(15532012));
    pannello->setPalette(pal);
    auto* g = new QGridLayout(pannello);
    g->addWidget(new QLabel("Didascalia disegno", pannello), 0, 0);
    Edit1 = new QLineEdit(pannello);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(DIDASCALIA::kMaxTesto);
    Edit1->setText(ToQString(d_->TestoUtf8()));
    // The caption changes while the user types, not only when Accetta is pressed.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) { d_->SetTestoUtf8(FromQString(t)); });
    g->addWidget(Edit1, 0, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Rotazione (°)"), pannello), 1, 0);
    Edit2 = new TVSEdit(pannello);
    Edit2->setObjectName("Edit2");
    Edit2->SetVuni(UDIM);
    Edit2->Setndec(0);
    // The edit writes into angolo_ itself, within kMinimo..kMassimo (-360..360) and with no
    // decimals.
    Edit2->SetVar(&angolo_, &kMinimo, &kMassimo, NOTIFICA_FORM);
    Edit2->OnChange = [this] { d_->Angolo = angolo_; };
    Edit2->OnExit = [this] { d_->Angolo = angolo_; };
    g->addWidget(Edit2, 1, 1);
    auto* su = new QToolButton(pannello);
    su->setObjectName("UpDownSu");
    su->setArrowType(Qt::UpArrow);
    connect(su, &QToolButton::clicked, this, [this] { Ruota(true); });
    auto* giu = new QToolButton(pannello);
    giu->setObjectName("UpDownGiu");
    giu->setArrowType(Qt::DownArrow);
    connect(giu, &QToolButton::clicked, this, [this] { Ruota(false); });
    g->addWidget(su, 1, 2);
    g->addWidget(giu, 1, 3);
    CheckBox1 = new QCheckBox("Attiva solo in questa fase ", pannello);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setVisible(solo_ != nullptr);
    // With no flag pointer the box stays hidden and unchecked, and the toggle handler writes
    // nothing.
    if (solo_) CheckBox1->setChecked(*solo_ != 0);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (solo_) *solo_ = on ? 1 : 0;
    });
    g->addWidget(CheckBox1, 2, 0, 1, 4);
    layout->addWidget(pannello);

    auto* bottoni = new QHBoxLayout;
    auto* accetta = new QPushButton("Accetta", this);
    accetta->setObjectName("btAccetta");
    accetta->setDefault(true);
    connect(accetta, &QPushButton::clicked, this, [this] {
        // Reads what is typed but not yet committed into angolo_, so an angle entered without
        // leaving the edit is not lost on Accetta.
        Edit2->GetValue();
        d_->Angolo = angolo_;
        done(1);
    });
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("btAnnulla");
    connect(annulla, &QPushButton::clicked, this, [this] { done(2); });
    auto* aiuto = new QPushButton("Help", this);
    connect(aiuto, &QPushButton::clicked, this, [help] { ApplicationHelpContext(help); });
    auto* caratteri = new QPushButton("Caratteri  >>", this);
    caratteri->setObjectName("btCaratteri");
    connect(caratteri, &QPushButton::clicked, this, &TfrmDidascalia::CaratteriClick);
    bottoni->addWidget(accetta);
    bottoni->addWidget(annulla);
    bottoni->addWidget(aiuto);
    bottoni->addWidget(caratteri);
    layout->addLayout(bottoni);
    // The fixed size is the layout's preferred size, grown to at least 364 by 116.
    setFixedSize(sizeHint().expandedTo(QSize(364, 116)));
}

TfrmDidascalia::~TfrmDidascalia()
{
    if (frmDidascalia == this) frmDidascalia = nullptr;
}

// Overridden so Escape and the close button give 2, the same result as Annulla, rather than
// QDialog's default 0.
void TfrmDidascalia::reject() { done(2); }

void TfrmDidascalia::Ruota(bool su)
{
    // Starting from the value shown in the edit: with 357 typed, the up button gives 362, wrapped
    // to 2, and Aggiorna shows it.
    Edit2->GetValue();
    angolo_ = PassoRotazione(angolo_, su);
    d_->Angolo = angolo_;
    Edit2->Aggiorna();
}

void TfrmDidascalia::CaratteriClick()
{
    if (!ScegliFont) return;
    // The caption's LOGFONT and colour become a temporary TFont; only an accepted choice is
    // converted back, and the unique_ptr frees the font either way.
    std::unique_ptr<TFont> f = CreaFont(&d_->Font, d_->Colore);
    if (!ScegliFont(this, *f)) return;
    d_->Font = CreaLogFont(f.get(), 0);
    d_->Colore = f->Color;
}

int SetDidascalia(DIDASCALIA* didascalia, int help, int* solo)
{
    // A stack dialog with no owner; the caption must stay valid until the modal loop returns 1 or
    // 2.
    TfrmDidascalia dlg(nullptr, didascalia, help, solo);
    return EseguiModale(dlg);
}
