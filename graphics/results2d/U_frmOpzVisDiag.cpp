/*
 * Builds the "Opzioni" dialog and binds each control directly to a field of the global output
 * options or to the font record passed in. A click therefore changes the option at once and
 * notifies the main window. Colour swatch i reads and writes the field that CampoColore(i)
 * returns, so the order of that switch, of the names array and of the swatches must stay the same.
 * A font edit changes the record, Copia spreads it over the primo..ultimo range according to the
 * same-font flag, and then the owner window redraws.
 */
#include "graphics/results2d/U_frmOpzVisDiag.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_World.h"
#include "graphics/common/U_FontOpzioni.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "platform/qt/U_QtSceltaFont.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Cleared by the destructor of the dialog it names.
TfrmOpzVisDiag* frmOpzVisDiag = nullptr;

namespace {

// The colour fields in the order of the shapes.
int32_t* CampoColore(int i)
{
    // Indices 0 to 6 each map to their own field, and every other index, 7 included, falls to
    // ColoreNumero, so the function never returns null.
    switch (i) {
    case 0: return &OpzGOutput.ColoreSfondo;
    case 1: return &OpzGOutput.ColoreSezione;
    case 2: return &OpzGOutput.ColoreSfondoSezione;
    case 3: return &OpzGOutput.ColoreEnergia;
    case 4: return &OpzGOutput.ColoreAltezza;
    case 5: return &OpzGOutput.ColoreEnergiaTotale;
    case 6: return &OpzGOutput.ColoreVelocita;
    default: return &OpzGOutput.ColoreNumero;
    }
}

// A colour swatch that reports clicks.
class FormaColore : public TPanelColor {
public:
    std::function<void()> OnClick;
    using TPanelColor::TPanelColor;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Only a left-button release fires, and a disabled swatch ignores clicks.
        if (e->button() == Qt::LeftButton && isEnabled() && OnClick) OnClick();
    }
};

} // namespace

TfrmOpzVisDiag::TfrmOpzVisDiag(QWidget* owner, FinestraOpzioni* finestra, FONT_DISEGNO* record, int primo, int ultimo)
    : QDialog(owner), finestra_(finestra), record_(record), primo_(primo), ultimo_(ultimo)
{
    setObjectName("frmOpzVisDiag");
    setWindowTitle("Opzioni");
    setAttribute(Qt::WA_DeleteOnClose);
    // piana is true for a 2D project (plan analysis), where the diagram controls apply.
    const bool piana = Des.IsAnalisiPiana() != 0;

    auto* layout = new QVBoxLayout(this);
    auto* pannello = new QWidget(this);
    auto* lp = new QGridLayout(pannello);
    RadioG1 = new TRadioG(" Stile ", {"Istogrammi", "Linee"}, 1, pannello);
    RadioG1->setObjectName("RadioG1");
    RadioG1->SetVar(&OpzGOutput.Stile);
    // The display options notify with NOTIFY_KEEP_ANALYSIS, while the optimal-zoom check below
    // sends NOTIFY_MODIFIED.
    RadioG1->tipomsg = NOTIFY_KEEP_ANALYSIS;
    lp->addWidget(RadioG1, 0, 0, 3, 1);
    VSCheck1 = new TVSCheck("Filla sezione stratigrafica", pannello);
    VSCheck1->setObjectName("VSCheck1");
    VSCheck1->tipomsg = NOTIFY_KEEP_ANALYSIS;
    VSCheck1->SetVar(&OpzGOutput.FillaSezione);
    VSCheck2 = new TVSCheck("Colora elementi/profilo secondo il materiale", pannello);
    VSCheck2->setObjectName("VSCheck2");
    VSCheck2->tipomsg = NOTIFY_KEEP_ANALYSIS;
    VSCheck2->SetVar(&OpzGOutput.ColoraMateriali);
    // Toggling colour-by-material enables or disables the section-colour swatch, though only in a
    // 3D project.
    VSCheck2->OnClick = [this] { AbilitaColoreSezione(); };
    VSCheck3 = new TVSCheck("Zoom ottimale al cambio vista", pannello);
    VSCheck3->setObjectName("VSCheck3");
    VSCheck3->tipomsg = NOTIFY_MODIFIED;
    VSCheck3->SetVar(&OpzGOutput.ZoomOttimale);
    lp->addWidget(VSCheck1, 0, 1, 1, 2);
    lp->addWidget(VSCheck2, 1, 1, 1, 2);
    lp->addWidget(VSCheck3, 2, 1, 1, 2);
    const char* nomi[8] = {"Colore sfondo", "Colore sezione profilo o elementi", "Colore sfondo sezione",
                           "Energia cinetica", "Altezza", "Energia totale", "Velocità", "Numero massi"};
    // Swatch i sits in grid row 3 + i, below the three checks, with its label beside it; for
    // example swatch 4 ("Altezza") is in row 7. The lambda captures i by value, so each swatch
    // reports its own index.
    for (int i = 0; i < 8; ++i) {
        auto* f = new FormaColore(pannello);
        f->setObjectName(QString("Shape%1").arg(i + 1));
        f->setFixedSize(40, 18);
        f->SetColor(*CampoColore(i));
        f->OnClick = [this, i] { ColoreClick(i); };
        forme_[i] = f;
        etichette_[i] = new QLabel(QString::fromUtf8(nomi[i]), pannello);
        lp->addWidget(f, 3 + i, 1);
        lp->addWidget(etichette_[i], 3 + i, 2);
    }
    layout->addWidget(pannello);

    layout->addWidget(GruppoCaratteri(
        this, "VSCheck4", &StessoFont, VSCheck4, [this] { CalcolaAltezzaClick(); },
        [this](bool quote) { FontClick(quote); }));

    auto* bottoni = new QHBoxLayout;
    auto* legenda = new QPushButton("Riposiziona legenda colori -> ", this);
    legenda->setObjectName("btLegenda");
    connect(legenda, &QPushButton::clicked, this, &TfrmOpzVisDiag::RiposizionaLegendaClick);
    auto* help = new QPushButton("Help", this);
    connect(help, &QPushButton::clicked, this, [] { ApplicationHelpContext(130); });
    bottoni->addWidget(legenda);
    bottoni->addStretch(1);
    bottoni->addWidget(help);
    layout->addLayout(bottoni);

    if (!piana) {
        // The diagrams and the profile section belong to 2D projects.
        RadioG1->setEnabled(false);
        VSCheck1->setEnabled(false);
        // Swatches 0 and 1 (background and section colour) stay enabled in a 3D project.
        for (int i : {2, 3, 4, 5, 6, 7}) {
            forme_[i]->setEnabled(false);
            etichette_[i]->setEnabled(false);
        }
    }

    ScegliColore = [this](TColor& c) { return ScegliColoreDialogo(this, c); };
    ScegliFont = [this](TFont& f) { return ScegliFontDialogo(this, f); };
}

TfrmOpzVisDiag::~TfrmOpzVisDiag()
{
    // The global is cleared only when it still names this dialog, so a newer dialog registered
    // there is left alone.
    if (frmOpzVisDiag == this) frmOpzVisDiag = nullptr;
}

void TfrmOpzVisDiag::AbilitaColoreSezione()
{
    // In a 2D project swatch 1 keeps its state. Otherwise the section colour can be edited only
    // while colour-by-material is off (ColoraMateriali 0).
    if (Des.IsAnalisiPiana()) return;
    const bool on = OpzGOutput.ColoraMateriali == 0;
    forme_[1]->setEnabled(on);
    etichette_[1]->setEnabled(on);
}

void TfrmOpzVisDiag::ColoreClick(int i)
{
    // The range check comes before CampoColore, so an out-of-range index never reaches the
    // fallback field.
    if (i < 0 || i >= 8 || !ScegliColore) return;
    TColor c = *CampoColore(i);
    // The chooser edits a copy, so a cancelled dialog leaves the option untouched.
    if (!ScegliColore(c)) return;
    // Picking the same colour again sends no notification. The swatch is repainted from the stored
    // field in either case.
    if (c != *CampoColore(i)) {
        *CampoColore(i) = c;
        NotificaMain(NOTIFY_KEEP_ANALYSIS);
    }
    forme_[i]->SetColor(*CampoColore(i));
}

void TfrmOpzVisDiag::Copia(bool quote)
{
    // Without a range or a record, nothing is copied.
    if (primo_ == -1 || ultimo_ == -1 || record_ == nullptr) return;
    // The view is clamped to 0..9, so view 12 is passed as 9. It is -1 when there is no owner
    // window.
    const int vista = finestra_ != nullptr ? std::clamp(finestra_->VistaOpzioni(), 0, 9) : -1;
    CopiaFontTabella(*record_, quote, StessoFont != 0, primo_, ultimo_, vista);
}

void TfrmOpzVisDiag::FontClick(bool quote)
{
    // The copy, the redraw and the notification happen only when ScegliFontRecord returns true.
    if (record_ == nullptr || !ScegliFontRecord(*record_, quote, ScegliFont)) return;
    Copia(quote);
    if (finestra_ != nullptr) finestra_->RidisegnaOpzioni();
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

void TfrmOpzVisDiag::CalcolaAltezzaClick()
{
    if (record_ == nullptr || finestra_ == nullptr) return;
    const WORLD& w = finestra_->World();
    // The size comes from the world extent (WXmax - WXmin by WYmax - WYmin) and the 100 passed
    // along. Both the text part and the dimension part are then spread by Copia.
    FontAllaDimensione(*record_, DimensioneFontDefault(w.WXmax - w.WXmin, w.WYmax - w.WYmin, 100));
    Copia(false);
    Copia(true);
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

void TfrmOpzVisDiag::RiposizionaLegendaClick()
{
    // Only the x of the legend position is set, to 1e20; y is kept.
    Profilo3D.PosLegenda.x = 1e20;
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}
