/*
 * A dialog that binds the input window's snap, grid, numbering, fill and selection-tolerance
 * options to widgets. Each widget holds a pointer to one field of OpzGInput through SetVar, so
 * editing a widget writes the option directly. Each widget also carries a message set: kRidisegna
 * for options that change the picture and kModificato for snap and tolerance. Checkbox clicks call
 * Aggiorna, which runs the owner's callback. The colour swatch has no binding of its own: the
 * dialog's event filter turns a press on it into Shape1MouseDown, which opens a colour picker and
 * notifies the main window itself.
 */
#include "graphics/input/U_frmGriglia.h"

#include "graphics/input/U_StatoInput.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Notifica.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Options that change what is drawn carry the graph message as well as the data change;
// kModificato marks a data change only.
constexpr TipoMsg kRidisegna = MsgSet({MSG_GRAPH, MSG_DATACNG});
constexpr TipoMsg kModificato = MsgSet({MSG_DATACNG});

// Builds a length edit in LUNG1 units with two decimals, a minimum of minimo and a maximum of
// 10000. The edit keeps var, so the pointed field must stay valid for the edit's whole life.
TVSEdit* Edit(QWidget* parent, double* var, double minimo)
{
    auto* e = new TVSEdit(parent);
    e->SetVuni(LUNG1);
    e->Setndec(2);
    e->SetVmin(minimo);
    e->SetVmax(10000);
    e->SetVar(var);
    return e;
}

} // namespace

TfrmGriglia::TfrmGriglia(QWidget* owner, std::function<void()> seguiOpzioni)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      seguiOpzioni_(std::move(seguiOpzioni))
{
    setObjectName("frmGriglia");
    setWindowTitle("Griglia e snap");
    // Closing deletes the dialog rather than hiding it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pannello = new QWidget(this);
    pannello->setObjectName("Panel1");
    pannello->setAutoFillBackground(true);
    pannello->setStyleSheet("#Panel1 { background: #DFFFDF; }");
    auto* form = new QFormLayout(pannello);

    VSCheck1 = new TVSCheck("Attiva snap", pannello);
    VSCheck1->setObjectName("VSCheck1");
    // Snap does not change the picture, so it marks data only. OnClick still lets the owner's SNAP
    // button follow the new value.
    VSCheck1->tipomsg = kModificato;
    VSCheck1->SetVar(&OpzGInput.Snap);
    VSCheck1->OnClick = [this] { Aggiorna(); };
    form->addRow(VSCheck1);
    // A step of zero or less has no grid nodes: the edits accept only positive steps.
    VSEdit1 = Edit(pannello, &OpzGInput.PassoX, kPassoMinimoGriglia);
    VSEdit1->setObjectName("VSEdit1");
    VSEdit1->SetTipoMsg(kRidisegna);
    form->addRow("Passo direzione X", VSEdit1);
    VSEdit2 = Edit(pannello, &OpzGInput.PassoY, kPassoMinimoGriglia);
    VSEdit2->setObjectName("VSEdit2");
    VSEdit2->SetTipoMsg(kRidisegna);
    form->addRow("Passo direzione Y", VSEdit2);
    VSCheck2 = new TVSCheck("Disegna griglia", pannello);
    VSCheck2->setObjectName("VSCheck2");
    VSCheck2->tipomsg = kRidisegna;
    VSCheck2->SetVar(&OpzGInput.Griglia);
    VSCheck2->OnClick = [this] { Aggiorna(); };
    form->addRow(VSCheck2);
    Shape1 = new TPanelColor(pannello);
    Shape1->setObjectName("Shape1");
    Shape1->setFixedSize(40, 20);
    // The swatch starts from the stored colour. ColoreGriglia holds a TColor in an int32_t.
    Shape1->SetColor(static_cast<TColor>(OpzGInput.ColoreGriglia));
    // The dialog filters the swatch's events, so a press on it reaches Shape1MouseDown through
    // eventFilter.
    Shape1->installEventFilter(this);
    form->addRow("Colore", Shape1);
    RadioG1 = new TRadioG(pannello);
    RadioG1->setObjectName("RadioG1");
    RadioG1->setTitle(" Rappresentazione griglia ");
    RadioG1->SetItems({"Linee", "Punti"});
    RadioG1->SetColumns(2);
    RadioG1->tipomsg = kRidisegna;
    // The radio group is bound to TipoGriglia, with the items Linee and Punti in that order.
    RadioG1->SetVar(&OpzGInput.TipoGriglia);
    form->addRow(RadioG1);
    VSCheck3 = new TVSCheck("Numera vertici / Quota oggetti fase", pannello);
    VSCheck3->setObjectName("VSCheck3");
    VSCheck3->tipomsg = kRidisegna;
    VSCheck3->SetVar(&OpzGInput.Numera);
    VSCheck3->OnClick = [this] { Aggiorna(); };
    form->addRow(VSCheck3);
    VSCheck5 = new TVSCheck("Filla profilo", pannello);
    VSCheck5->setObjectName("VSCheck5");
    VSCheck5->tipomsg = kRidisegna;
    VSCheck5->SetVar(&OpzGInput.Filla);
    VSCheck5->OnClick = [this] { Aggiorna(); };
    form->addRow(VSCheck5);
    // Unlike the two steps, the tolerance may be zero.
    VSEdit3 = Edit(pannello, &OpzGInput.Tolleranza, 0.0);
    VSEdit3->setObjectName("VSEdit3");
    VSEdit3->SetTipoMsg(kModificato);
    form->addRow("Tolleranza selezione", VSEdit3);

    auto* help = new QPushButton("Help", this);
    help->setObjectName("btHelp");
    connect(help, &QPushButton::clicked, this, [] { ApplicationHelpContext(121); });
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(help);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pannello);
    lay->addLayout(riga);
    // With a fixed size constraint, the dialog keeps its layout's size hint and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmGriglia::~TfrmGriglia() = default;

// Called after every checkbox click but not after edit changes. With no callback it does nothing.
void TfrmGriglia::Aggiorna()
{
    // The numbering and fill buttons follow at once too.
    if (seguiOpzioni_) seguiOpzioni_();
}

void TfrmGriglia::Shape1MouseDown()
{
    // TColor keeps red in the low byte, green in the next byte and blue in the third: 0x563412 is
    // red 0x12, green 0x34, blue 0x56. The unpacking here and the packing below use the same
    // layout.
    const TColor prima = static_cast<TColor>(OpzGInput.ColoreGriglia);
    const QColor q = QColorDialog::getColor(QColor(prima & 0xFF, (prima >> 8) & 0xFF, (prima >> 16) & 0xFF), this);
    // A cancelled picker returns an invalid colour and leaves the option as it was.
    if (q.isValid()) {
        const TColor c = static_cast<TColor>(q.red() | (q.green() << 8) | (q.blue() << 16));
        // Only a different colour marks the project modified and asks the main window for a
        // redraw.
        if (c != prima) {
            OpzGInput.ColoreGriglia = static_cast<int32_t>(c);
            NotificaMain(NOTIFY_REDRAW | NOTIFY_MODIFIED);
        }
    }
    // The swatch is repainted from the stored option whether or not the colour changed.
    Shape1->SetColor(static_cast<TColor>(OpzGInput.ColoreGriglia));
}

bool TfrmGriglia::eventFilter(QObject* o, QEvent* e)
{
    // Only a mouse press on the swatch is consumed. Every other event goes on to the base filter.
    if (o == Shape1 && e->type() == QEvent::MouseButtonPress) {
        Shape1MouseDown();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
