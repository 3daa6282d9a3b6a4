/*
 * The 3D view's options dialog builds three tab pages of check boxes, numeric edits and colour
 * swatches, each bound by pointer to a field of the cGLOpzioni or cOpzDis it is given. Each swatch
 * is registered by number together with the address of the colour it shows. The dialog filters
 * mouse presses on the swatches and opens a colour chooser through the replaceable ScegliColore
 * hook. The rotation slider is the one unbound control: done copies its value back on every close,
 * and the Ok and Annulla buttons give the results 1 and 2.
 */
#include "graphics/results3d/U_frmOpzioniGL.h"

#include "platform/U_Aiuto.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

// Packs the 0..1 red, green and blue channels into a TColor with red in the low byte, dropping
// alpha and truncating. For example, r=1, g=0.5, b=0 gives 255 | (127<<8) = 0x7FFF.
TColor ColoreSwatch(const GLfloat4& c)
{
    const auto b = [](float v) { return static_cast<TColor>(static_cast<int>(v * 255.0f) & 0xFF); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16);
}

// Inverse of ColoreSwatch. It leaves alpha untouched, and a round trip can shift a channel by the
// truncation: 0.5 becomes 127, which comes back as about 0.498.
void ColoreDaSwatch(TColor s, GLfloat4& c)
{
    c.r = static_cast<float>((s & 0xFF) / 255.0);
    c.g = static_cast<float>(((s >> 8) & 0xFF) / 255.0);
    c.b = static_cast<float>(((s >> 16) & 0xFF) / 255.0);
}

// Default chooser, seeded with the current colour. On cancel (an invalid QColor) it returns false
// and leaves c as it was; otherwise it repacks the colour in the same byte order as ColoreSwatch.
// Being a static std::function, it can be replaced.
std::function<bool(TColor&)> TfrmOpzioniGL::ScegliColore = [](TColor& c) {
    const QColor q = QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    if (!q.isValid()) return false;
    c = static_cast<TColor>(q.red() | (q.green() << 8) | (q.blue() << 16));
    return true;
};

namespace {
// Bounds for the numeric edits: 0..100 for thicknesses, 0..1 for alpha, ±100000 for the light
// position. The edit lambda passes their addresses on, so they have static storage rather than
// being temporaries.
constexpr double kZero = 0.0, kUno = 1.0, kCento = 100.0, kMenoMolto = -100000.0, kMolto = 100000.0;
} // namespace

TfrmOpzioniGL::TfrmOpzioniGL(QWidget* owner, cGLOpzioni& opzioni, cOpzDis& opzDis)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      opz_(opzioni), dis_(opzDis)
{
    setWindowTitle("Opzioni");
    auto* radice = new QVBoxLayout(this);
    Pagine = new QTabWidget(this);
    radice->addWidget(Pagine);

    // Stores swatch n in Shape and its colour's address in coloreShape_, then makes the dialog its
    // event filter. The calls below use each number from 1 to 13 once, which is the range
    // eventFilter scans.
    const auto swatch = [this](int n, GLfloat4& colore, QWidget* padre) {
        auto* s = new TPanelColor(padre);
        s->setFixedSize(40, 18);
        s->setToolTip("Colore");
        s->SetColor(ColoreSwatch(colore));
        s->installEventFilter(this);
        Shape[n] = s;
        coloreShape_[n] = &colore;
        return s;
    };
    const auto check = [](const char* testo, int32_t& v, QWidget* padre) {
        auto* c = new TVSCheck(padre);
        c->setText(testo);
        c->SetVar(&v, NOTIFICA_FORM);
        return c;
    };
    const auto edit = [](float& v, const double& lo, const double& hi, QWidget* padre) {
        auto* e = new TVSEdit(padre);
        e->SetVar(&v, &lo, &hi, NOTIFICA_FORM);
        e->setMaximumWidth(80);
        return e;
    };

    // Page "Scena" (its tab is hidden).
    auto* scena = new QWidget();
    auto* gs = new QGridLayout(scena);
    int r = 0;
    // Each call puts a new group box on the next row of the Scena grid (r advances) and returns
    // the box's horizontal layout.
    const auto gruppo = [&](const char* titolo) {
        auto* g = new QGroupBox(titolo, scena);
        auto* l = new QHBoxLayout(g);
        gs->addWidget(g, r++, 0);
        return l;
    };
    {
        auto* l = gruppo("Limiti disegno ");
        l->addWidget(check("Visualizza", opz_.limiti.visibile, scena));
        l->addWidget(new QLabel("Spessore"));
        l->addWidget(edit(opz_.limiti.spessore, kZero, kCento, scena));
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(5, opz_.limiti.colore, scena));
    }
    {
        auto* l = gruppo("Sistema di riferimento ");
        l->addWidget(check("Visualizza", opz_.assi.visibile, scena));
        l->addWidget(new QLabel("Spessore"));
        l->addWidget(edit(opz_.assi.spessore, kZero, kCento, scena));
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(4, opz_.assi.colore, scena));
    }
    {
        auto* l = gruppo("Contorno elementi ");
        l->addWidget(check("Visualizza", dis_.contorno, scena));
        l->addWidget(new QLabel("Spessore"));
        l->addWidget(edit(dis_.spessoreContorno, kZero, kCento, scena));
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(6, dis_.coloreContorno, scena));
    }
    {
        auto* l = gruppo("Elementi ");
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(7, dis_.coloreElementi, scena));
        l->addWidget(check("Visualizza fillatura", dis_.fillatura, scena));
    }
    {
        auto* l = gruppo("Elementi selezionati ");
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(2, dis_.coloreSelezionati, scena));
    }
    {
        auto* l = gruppo("Preselezione elementi ");
        l->addWidget(new QLabel("Colore"));
        l->addWidget(swatch(3, dis_.colorePreselezione, scena));
        l->addWidget(check("Attiva", opz_.preselezione, scena));
    }
    Pagine->addTab(scena, "Scena");

    // Page "Luce".
    auto* luce = new QWidget();
    auto* gl = new QGridLayout(luce);
    gl->addWidget(check("Luce nella scena", opz_.illuminazione, luce), 0, 0, 1, 4);
    // One grid row per light component: the leading widget, swatch n, and an alpha edit bound to
    // the a channel of the same colour, limited to 0..1.
    const auto rigaLuce = [&](int riga, QWidget* prima, int n, GLfloat4& colore) {
        gl->addWidget(prima, riga, 0);
        gl->addWidget(new QLabel("Colore"), riga, 1);
        gl->addWidget(swatch(n, colore, luce), riga, 2);
        gl->addWidget(new QLabel("alfa"), riga, 3);
        gl->addWidget(edit(colore.a, kZero, kUno, luce), riga, 4);
    };
    rigaLuce(1, check("Luce ambiente", opz_.componenteAmbiente, luce), 8, opz_.luce.luceAmbiente);
    rigaLuce(2, check("Luce diffusa", opz_.componenteDiffusa, luce), 9, opz_.luce.luceDiffusa);
    rigaLuce(3, check("Luce speculare", opz_.componenteSpeculare, luce), 10, opz_.luce.luceSpeculare);
    rigaLuce(4, new QLabel("Materiale luce ambiente"), 11, opz_.luce.materialeAmbiente);
    rigaLuce(5, new QLabel("Materiale luce diffusa"), 12, opz_.luce.materialeDiffuso);
    rigaLuce(6, new QLabel("Materiale luce speculare"), 13, opz_.luce.materialeSpeculare);
    RadioG1 = new TRadioG("Tipo di luce ", {"Direzionale", "Posizionale"}, 1, luce);
    // The light kind is kept in the a component of posizione. The radio group works on an int
    // copy, which RadioG1Click writes back as a float.
    tipoLuce_ = static_cast<int>(opz_.luce.posizione.a);
    RadioG1->SetVar(&tipoLuce_, NOTIFICA_FORM);
    RadioG1->OnClick = [this] { RadioG1Click(); };
    gl->addWidget(RadioG1, 7, 0, 1, 2);
    auto* pos = new QGroupBox("Posizione/Direzione della luce ", luce);
    auto* lp = new QHBoxLayout(pos);
    const char* assi[3] = {"X", "Y", "Z"};
    float* campi[3] = {&opz_.luce.posizione.r, &opz_.luce.posizione.g, &opz_.luce.posizione.b};
    for (int k = 0; k < 3; ++k) {
        lp->addWidget(new QLabel(assi[k]));
        lp->addWidget(edit(*campi[k], kMenoMolto, kMolto, pos));
    }
    gl->addWidget(pos, 7, 2, 1, 3);
    gl->setRowStretch(8, 1);
    Pagine->addTab(luce, "Luce");

    // Page "Varie".
    auto* varie = new QWidget();
    auto* gv = new QGridLayout(varie);
    gv->addWidget(new QLabel("Sfondo finestra"), 0, 0);
    gv->addWidget(new QLabel("Colore"), 0, 1);
    gv->addWidget(swatch(1, opz_.sfondo, varie), 0, 2);
    gv->addWidget(check("Rotazione Auto-zoom", opz_.rotazioneAutoZoom, varie), 1, 0, 1, 3);
    auto* vel = new QGroupBox("Velocità di rotazione 3D", varie);
    auto* lv = new QHBoxLayout(vel);
    TrackBar1 = new QSlider(Qt::Horizontal, vel);
    TrackBar1->setRange(1, 10);
    TrackBar1->setTickPosition(QSlider::TicksAbove);
    // The slider is not bound to the options; its value reaches velocitaRotazione only in done.
    TrackBar1->setValue(opz_.velocitaRotazione);
    lv->addWidget(TrackBar1);
    gv->addWidget(vel, 2, 0, 1, 3);
    gv->setRowStretch(3, 1);
    Pagine->addTab(varie, "Varie");
    // Tab 0 (Scena) is hidden and Luce opens first, but the Scena controls still exist and stay
    // bound to their fields.
    Pagine->setTabVisible(0, false);
    Pagine->setCurrentIndex(1);

    auto* bottoni = new QHBoxLayout();
    bottoni->addStretch(1);
    auto* ok = new QPushButton("Ok", this);
    auto* annulla = new QPushButton("Annulla", this);
    auto* aiuto = new QPushButton("Help", this);
    // Ok ends the dialog with result 1 and Annulla with 2; Help opens help context 0.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(annulla, &QPushButton::clicked, this, [this] { done(2); });
    connect(aiuto, &QPushButton::clicked, this, [] { ApplicationHelpContext(0); });
    bottoni->addWidget(ok);
    bottoni->addWidget(annulla);
    bottoni->addWidget(aiuto);
    radice->addLayout(bottoni);
}

// With no hook set, or when the hook returns false, neither the swatch nor the colour changes.
// Otherwise both take the chosen colour, and the colour keeps its alpha.
void TfrmOpzioniGL::SetColorFromDialog(TPanelColor* swatch, GLfloat4& colore)
{
    TColor c = ColoreSwatch(colore);
    if (!ScegliColore || !ScegliColore(c)) return;
    swatch->SetColor(c);
    ColoreDaSwatch(c, colore);
}

void TfrmOpzioniGL::RadioG1Click() { opz_.luce.posizione.a = static_cast<float>(tipoLuce_); }

bool TfrmOpzioniGL::eventFilter(QObject* o, QEvent* e)
{
    // A press on a registered swatch opens the chooser and is consumed. Every other event goes on
    // to QDialog; Shape[0] is never registered, so the scan starts at 1.
    if (e->type() == QEvent::MouseButtonPress)
        for (int n = 1; n < 14; ++n)
            if (o == Shape[n] && coloreShape_[n]) {
                SetColorFromDialog(Shape[n], *coloreShape_[n]);
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void TfrmOpzioniGL::done(int r)
{
    // This runs on every close, Annulla included, so the slider value is stored even when the
    // dialog is cancelled.
    opz_.velocitaRotazione = TrackBar1->value();
    // Closing with the system button gives the Cancel result.
    QDialog::done(r == QDialog::Rejected ? 2 : r);
}
