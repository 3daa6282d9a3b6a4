/*
 * Lets the user pick the two colours, the direction, the band count and the tool-bar flag of the
 * background gradient. TColorBox lists fixed colours, three colours of the current palette and an
 * entry that opens the system colour chooser; the chosen colour is kept in colore_ and reported
 * through OnChange. TfrmColorForm binds its widgets straight to the caller's TCOLOR_FORM. The
 * colour boxes write through ColorBox1Change and ColorBox2Change, the other widgets through
 * SetVar, and done reads any pending edit when the dialog is accepted.
 */
#include "app/U_frmColorForm.h"

#include "ui/widgets/U_BottoniDialogo.h"
#include "platform/qt/U_QtCanvas.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ColoreNominato {
    const char* nome;
    int32_t colore;
};

// Fixed colours shown first in every list, in this order; the palette colours and any custom
// colour follow them.
constexpr ColoreNominato kColori[] = {
    {"Nero", 0x000000},        {"Marrone", 0x000080},     {"Verde", 0x008000},       {"Oliva", 0x008080},
    {"Blu marino", 0x800000},  {"Porpora", 0x800080},     {"Verde acqua", 0x808000}, {"Grigio", 0x808080},
    {"Argento", 0xC0C0C0},     {"Rosso", 0x0000FF},       {"Lime", 0x00FF00},        {"Giallo", 0x00FFFF},
    {"Blu", 0xFF0000},         {"Fucsia", 0xFF00FF},      {"Azzurro", 0xFFFF00},     {"Bianco", 0xFFFFFF},
    {"Verde chiaro", 0xC0DCC0}, {"Celeste", 0xF0CAA6},    {"Crema", 0xF0FBFF},       {"Grigio medio", 0xA4A0A0},
};

// Item data of the entry that opens the chooser; SetSelected skips it when matching, so a colour
// of the same value never selects it.
constexpr int kPersonalizzato = -2;

// Builds the 16 x 12 swatch beside each entry: the colour fill, with the 15 x 11 rectangle
// outlining the whole border in black.
QIcon Campione(int32_t colore)
{
    QPixmap pm(16, 12);
    pm.fill(Colore(colore));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pm);
}

// Range of the band count; SetVar takes their addresses, so they must live as long as the edit
// does.
constexpr double kMinOnde = 1.0;
constexpr double kMaxOnde = 100.0;

} // namespace

// Fills the list with 20 fixed colours, then three palette colours, then the chooser entry, which
// ends up at index 23.
TColorBox::TColorBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(16, 12));
    for (const ColoreNominato& c : kColori) Aggiungi(c.nome, c.colore);
    const QPalette pal = palette();
    Aggiungi("Sfondo finestre", DaQColor(pal.color(QPalette::Window)));
    Aggiungi("Pulsanti", DaQColor(pal.color(QPalette::Button)));
    Aggiungi("Evidenziazione", DaQColor(pal.color(QPalette::Highlight)));
    addItem("Personalizzato ...", kPersonalizzato);
    connect(this, &QComboBox::activated, this, &TColorBox::Scelta);
}

// Inserts before the chooser entry when personalizzato_ holds its index, otherwise appends; on
// insertion the chooser moves down one, so its index is bumped. Returns where the new entry went.
int TColorBox::Aggiungi(const QString& nome, int32_t colore)
{
    const int indice = personalizzato_ >= 0 ? personalizzato_ : count();
    insertItem(indice, Campione(colore), nome, colore);
    if (personalizzato_ >= 0) ++personalizzato_;
    return indice;
}

// Takes the first entry carrying the colour; when none does, the colour is added just above the
// chooser. Example: with the constructor's 24 entries, personalizzato_ becomes 23, the new
// "#RRGGBB" entry goes to 23 and the chooser to 24; personalizzato_ is then reset so later
// additions append again.
void TColorBox::SetSelected(int32_t colore)
{
    colore_ = colore;
    int indice = -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toInt() == colore && itemData(i).toInt() != kPersonalizzato) {
            indice = i;
            break;
        }
    if (indice < 0) {
        personalizzato_ = count() - 1;
        indice = Aggiungi(QString("#%1").arg(Colore(colore).name().mid(1).toUpper()), colore);
        personalizzato_ = -1;
    }
    // While impostando_ is set, Scelta returns at once, so a selection made by code never calls
    // OnChange or reopens the chooser.
    impostando_ = true;
    setCurrentIndex(indice);
    impostando_ = false;
}

// A plain colour is taken as it is; the chooser entry opens QColorDialog starting from the current
// colour.
void TColorBox::Scelta(int indice)
{
    if (impostando_) return;
    int32_t c = itemData(indice).toInt();
    if (c == kPersonalizzato) {
        const QColor scelto = QColorDialog::getColor(Colore(colore_), this, "Colore");
        // A cancelled chooser leaves the list on the chooser entry; selecting colore_ again puts
        // back the previous colour, and OnChange is not called.
        if (!scelto.isValid()) {
            SetSelected(colore_);
            return;
        }
        c = DaQColor(scelto);
    }
    // SetSelected adds a custom colour to the list before OnChange reads it through Selected.
    SetSelected(c);
    if (OnChange) OnChange();
}

// Each control writes into colori as it changes, so the caller sees edits at once and must put its
// own copy back when the result is 2.
TfrmColorForm::TfrmColorForm(QWidget* owner, TCOLOR_FORM& colori)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      colori_(colori)
{
    setWindowTitle("Select Color");

    ColorBox1 = new TColorBox(this);
    ColorBox1->SetSelected(colori.inizio);
    ColorBox1->OnChange = [this] { ColorBox1Change(); };
    ColorBox2 = new TColorBox(this);
    ColorBox2->SetSelected(colori.fine);
    ColorBox2->OnChange = [this] { ColorBox2Change(); };

    RadioG1 = new TRadioG("Gradiente", {"Orizzontale", "Verticale"}, 2, this);
    RadioG1->SetVar(&colori.direzione, NOTIFICA_MAIN);

    VSEdit1 = new TVSEdit(this);
    VSEdit1->SetVuni(UDIM);
    // The band count takes whole numbers only, limited to 1..100 by the bounds below.
    VSEdit1->Setndec(0);
    VSEdit1->SetVar(&colori.bande, &kMinOnde, &kMaxOnde, NOTIFICA_MAIN);

    VSCheck1 = new TVSCheck("Applica Barra Menu", this);
    VSCheck1->SetVar(&colori.applicaBarra, NOTIFICA_MAIN);

    const BottoniDialogo bottoni = CreaBottoniDialogo(this, -1);
    Button1 = bottoni.accetta;
    Button2 = bottoni.annulla;

    auto* campi = new QFormLayout;
    campi->addRow("Start color", ColorBox1);
    campi->addRow("End Color", ColorBox2);
    campi->addRow(RadioG1);
    campi->addRow("Numero onde", VSEdit1);
    campi->addRow(VSCheck1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(campi);
    lay->addLayout(bottoni.riga);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

// Colour box changes are copied into the record at once; they do not go through GetValueForm.
void TfrmColorForm::ColorBox1Change() { colori_.inizio = ColorBox1->Selected(); }

void TfrmColorForm::ColorBox2Change() { colori_.fine = ColorBox2->Selected(); }

void TfrmColorForm::done(int r)
{
    // The typed band count counts too when the dialog is confirmed without leaving the edit.
    if (r == 1) GetValueForm(this);
    QDialog::done(r);
}
