/*
 * Builds the unit conversion window: seven tabs, each with a source-unit radio group, a
 * target-unit radio group, a value edit bound to a field of valoriConversione, and a result label.
 * A click on either group or a change in the edit recomputes that page's result through
 * TestoConversione, and the angle page also fills the slope label. The window deletes itself on
 * close, and its destructor clears frmConversione only when the global still points to it.
 */
#include "ui/widgets/U_frmConversione.h"

#include "platform/qt/U_QtPiattaforma.h"
#include "ui/U_Conversione.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmConversione* frmConversione = nullptr;

namespace {

// Lists a page's unit names, using the target names (a) when verso is true and the source names
// (da) otherwise, so a radio index is the same entry index that is passed on to TestoConversione.
QStringList Voci(int page, bool verso)
{
    QStringList l;
    for (int i = 0; i < NumUnitaConversione(page); ++i) {
        const UnitaConversione& u = UnitaDiConversione(page, i);
        l << ToQString(verso ? u.a : u.da);
    }
    return l;
}

QLabel* Risultato(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMinimumHeight(24);
    return l;
}

} // namespace

TfrmConversione::Pagina TfrmConversione::CreaPagina(int page, QWidget*& sheet, const QString& caption, int da,
                                                    int a, double* var, double massimo, int colonne)
{
    sheet = new QWidget;
    pgConv->addTab(sheet, caption);
    Pagina p{page, new TRadioG(QString(), Voci(page, false), colonne, sheet),
             new TRadioG(QString(), Voci(page, true), colonne, sheet), new TVSEdit(sheet), Risultato(sheet)};
    p.da->SetItemIndex(da);
    p.a->SetItemIndex(a);
    p.edit->SetVuni(UDIM);
    p.edit->SetVmin(0.0);
    p.edit->SetVmax(massimo);
    // Binds the edit to the caller's variable, with NOTIFICA_MAIN as the target of its change
    // message.
    p.edit->SetVar(var, nullptr, nullptr, NOTIFICA_MAIN);

    auto* g = new QGridLayout(sheet);
    g->addWidget(p.da, 0, 0);
    g->addWidget(p.a, 0, 1);
    g->addWidget(p.edit, 1, 0);
    g->addWidget(p.risultato, 1, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    return p;
}

TfrmConversione::TfrmConversione(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Conversione unità di misura");
    setWindowIcon(QIcon(QStringLiteral(":/icone/conversione.png")));

    auto& v = valoriConversione;
    pgConv = new QTabWidget(this);
    pgConv->setUsesScrollButtons(false); // all seven tabs in sight
    // The numbers after the caption are the initial source and target unit indexes, the edit's
    // maximum and the radio columns. For example, Pressioni starts from unit 1 to unit 5, in two
    // columns.
    pagine_[0] = CreaPagina(CONV_FORZE, tsForze, "Forze", 1, 3, &v.Forza, 1e20, 1);
    pagine_[1] = CreaPagina(CONV_PRESSIONI, tsPress, "Pressioni", 1, 5, &v.Press, 1e20, 2);
    pagine_[2] = CreaPagina(CONV_PESI, tsPesi, "Pesi", 3, 7, &v.Pesi, 1e20, 2);
    pagine_[3] = CreaPagina(CONV_LUNGHEZZE, tsLungh, "Lunghezze", 2, 1, &v.Lungh, 1e20, 1);
    pagine_[4] = CreaPagina(CONV_SUPERFICI, tsSup, "Superfici", 2, 1, &v.Area, 1e20, 1);
    pagine_[5] = CreaPagina(CONV_VOLUMI, tsVol, "Volumi", 2, 1, &v.Vol, 1e20, 1);
    pagine_[6] = CreaPagina(CONV_ANGOLI, tsAng, "Angoli", 0, 2, &v.Ang, 400, 1);
    // Copies each page's widgets into the named public members, in the order of the pagine_
    // entries above.
    rgFDa = pagine_[0].da, rgFa = pagine_[0].a, VSEdit1 = pagine_[0].edit, stF = pagine_[0].risultato;
    rgPressDa = pagine_[1].da, rgPressA = pagine_[1].a, VSEdit2 = pagine_[1].edit, stPress = pagine_[1].risultato;
    rgPesiDa = pagine_[2].da, rgPesiA = pagine_[2].a, VSEdit3 = pagine_[2].edit, stPesi = pagine_[2].risultato;
    rgLda = pagine_[3].da, rgLa = pagine_[3].a, VSEdit4 = pagine_[3].edit, stL = pagine_[3].risultato;
    rgAda = pagine_[4].da, rgAa = pagine_[4].a, VSEdit5 = pagine_[4].edit, stA = pagine_[4].risultato;
    rgVda = pagine_[5].da, rgVa = pagine_[5].a, VSEdit6 = pagine_[5].edit, stVol = pagine_[5].risultato;
    rgAngDa = pagine_[6].da, rgAngA = pagine_[6].a, VSEdit7 = pagine_[6].edit, stAng = pagine_[6].risultato;

    auto* pendenza = new QHBoxLayout;
    pendenza->addWidget(new QLabel("Pendenza    (%)", tsAng));
    // stPend is created before the loop below, so the angle page's first Ricalcola already fills
    // the slope.
    stPend = Risultato(tsAng);
    pendenza->addWidget(stPend, 1);
    // The cast holds because CreaPagina gave tsAng a QGridLayout. Row 2 is the stretching row, so
    // AlignTop keeps the slope under the result instead of centring it in the spare height.
    static_cast<QGridLayout*>(tsAng->layout())->addLayout(pendenza, 2, 1, Qt::AlignTop);

    for (const Pagina& p : pagine_) {
        // Each lambda holds its own copy of the Pagina; the pointers in it are children of this
        // window.
        auto ricalcola = [this, p] { Ricalcola(p); };
        p.da->OnClick = ricalcola;
        p.a->OnClick = ricalcola;
        p.edit->OnChange = ricalcola;
        Ricalcola(p);
    }

    btnEsci = new QPushButton("Chiudi", this);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pgConv);
    lay->addWidget(btnEsci, 0, Qt::AlignHCenter);
    // SetFixedSize pins the window to the layout's size hint, so the user cannot resize it.
    lay->setSizeConstraint(QLayout::SetFixedSize);
    pgConv->setCurrentWidget(tsForze);

    // adjustSize runs first so that rect() has its final size before the window is centred on the
    // primary screen's free area.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TfrmConversione::~TfrmConversione()
{
    // Closing a window that is no longer the one in frmConversione leaves the global alone.
    if (frmConversione == this) frmConversione = nullptr;
}

void TfrmConversione::Ricalcola(const Pagina& p)
{
    // Uses the value the edit shows. The result uses both selected units, while the slope uses
    // only the value and the source unit.
    const double valore = p.edit->ValoreMostrato();
    p.risultato->setText(ToQString(TestoConversione(valore, p.page, p.da->ItemIndex(), p.a->ItemIndex())));
    if (p.page == CONV_ANGOLI && stPend) stPend->setText(ToQString(TestoPendenza(valore, p.da->ItemIndex())));
}
