/*
 * Builds the units dialog: three tabs of radio groups, each made by Gruppo and bound through
 * SetVar to one field of the global umis. The constructor copies umis into iniziali_ before any
 * group exists, so reject can put back the units the dialog opened with. Accept only closes,
 * because the bound groups have already written every change into umis. frmUmisura points at the
 * dialog from construction until its destructor runs.
 */
#include "ui/widgets/U_frmUmisura.h"

#include "platform/U_Aiuto.h"
#include "platform/qt/U_QtCanvas.h"
#include "ui/widgets/U_RadioG.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmUmisura* frmUmisura = nullptr;

namespace {

// Group backgrounds: forces use kAzzurro, and lengths, angles and pressures use kVerde.
constexpr TColor kVerde = 15597548;
constexpr TColor kAzzurro = 16252908;

// Creates a radio group with the given caption and items on page, fills its background with fondo,
// adds it to lay and binds it to var. It returns the group so the constructor can keep it in a
// member.
TRadioG* Gruppo(QWidget* page, QLayout* lay, const QString& caption, const QStringList& items, TColor fondo, int* var)
{
    auto* g = new TRadioG(caption, items, 1, page);
    // Without auto-fill the Window colour set below is never painted, and the group would show the
    // tab's own background.
    g->setAutoFillBackground(true);
    QPalette p = g->palette();
    p.setColor(QPalette::Window, Colore(fondo));
    g->setPalette(p);
    lay->addWidget(g);
    g->SetVar(var, NOTIFICA_MAIN);
    return g;
}

} // namespace

TfrmUmisura::TfrmUmisura(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      iniziali_(umis)
{
    frmUmisura = this;
    setWindowTitle("Unità di misura");
    move(288, 137);

    const QStringList lunghezze = {"METRI [m]",  "CENTIMETRI [cm]", "MILLIMETRI[mm]",
                                   "YARD [Yrd]", "PIEDI [ft]",      "POLLICI [inch]"};
    const QStringList forze = {"KILOGRAMMI [kg]", "TONNELLATE [T]", "kiloNewton [kN] ", "Newton [N]",
                               "MegaNewton [MN] ", "libbre [lb]",   "Kilolibbre [Kips]"};
    const QStringList angoli = {"Gradi", "Radianti", "Pendenze %"};
    const QStringList pressioni = {"Kg/cmq ",
                                   "Kg/mq ",
                                   "Tonn/mq",
                                   "N/cmq",
                                   "Newton/mmq [N/mmq]",
                                   "Pascal  [Pa]",
                                   "kiloPascal [kPa]       (kN/mq)",
                                   "MegaPascal [MPa]  (MN/mq)",
                                   "libbre/pollice quadro [lb/inchq]",
                                   "libbre/piede quadro [lb/ftq]"};

    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, "Lunghezze");
    PageControl1->addTab(TabSheet2, "Forze ed Angoli");
    PageControl1->addTab(TabSheet3, "Pressioni e Tensioni");

    auto* l1 = new QHBoxLayout(TabSheet1);
    // The three length groups share one item list but each writes its own field of umis. The same
    // holds for the force and pressure pairs.
    RgL1 = Gruppo(TabSheet1, l1, "Lunghezza 1", lunghezze, kVerde, &umis.lung1);
    RgL2 = Gruppo(TabSheet1, l1, "Lunghezza 2", lunghezze, kVerde, &umis.lung2);
    RgL3 = Gruppo(TabSheet1, l1, "Lunghezza 3", lunghezze, kVerde, &umis.lung3);
    auto* l2 = new QHBoxLayout(TabSheet2);
    RgF1 = Gruppo(TabSheet2, l2, "Forze 1", forze, kAzzurro, &umis.forza1);
    RgF2 = Gruppo(TabSheet2, l2, "Forze 2", forze, kAzzurro, &umis.forza2);
    RgAng = Gruppo(TabSheet2, l2, "Angoli", angoli, kVerde, &umis.angoli);
    auto* l3 = new QHBoxLayout(TabSheet3);
    RgP1 = Gruppo(TabSheet3, l3, "Pressioni 1", pressioni, kVerde, &umis.press1);
    RgP2 = Gruppo(TabSheet3, l3, "Pressioni 2", pressioni, kVerde, &umis.press2);

    Button1 = new QPushButton("Accetta", this);
    Button2 = new QPushButton("Annulla", this);
    Button3 = new QPushButton("Help", this);
    Button1->setDefault(true);
    // Plain accept is enough: umis already holds the chosen units, so there is nothing to copy
    // back.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Wired to the overridden reject, which QDialog also calls on Escape and on the close button,
    // so every way of cancelling restores the units.
    connect(Button2, &QPushButton::clicked, this, &TfrmUmisura::reject);
    connect(Button3, &QPushButton::clicked, this, [] { ApplicationHelpContext(100); });

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    bottoni->addWidget(Button3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(PageControl1);
    lay->addLayout(bottoni);
    // Fixes the dialog to its layout's size hint, so the user cannot resize it.
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog always opens on the lengths tab.
    PageControl1->setCurrentWidget(TabSheet1);
}

TfrmUmisura::~TfrmUmisura()
{
    // Clears the global only if it still refers to this dialog.
    if (frmUmisura == this) frmUmisura = nullptr;
}

void TfrmUmisura::reject()
{
    // Brings back the units copied at construction, dropping every click made in the dialog,
    // before closing it with the Rejected result.
    umis = iniziali_;
    QDialog::reject();
}
