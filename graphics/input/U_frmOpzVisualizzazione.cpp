/*
 * Builds and runs the display options dialog of the graphic input window: eight check boxes bound
 * to the OpzVis show flags, a background colour swatch and the drawing-font group. Each check
 * posts NOTIFY_REDRAW. The font and colour handlers edit the font record, or the window's colour,
 * in place. Font changes then spread to the other input phases' records through Copia, and
 * NOTIFY_KEEP_ANALYSIS is posted. The font and colour choosers default to the platform dialogs and
 * can be replaced before the handlers run.
 */
#include "graphics/input/U_frmOpzVisualizzazione.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_World.h"
#include "graphics/common/U_FontOpzioni.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "platform/qt/U_QtSceltaFont.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_VSCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

TfrmOpzVisualizzazione* frmOpzVisualizzazione = nullptr;

namespace {

// A colour swatch that runs OnClick on a left-button release; other buttons, or an empty OnClick,
// do nothing.
class FormaColore : public TPanelColor {
public:
    std::function<void()> OnClick;
    using TPanelColor::TPanelColor;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && OnClick) OnClick();
    }
};

} // namespace

TfrmOpzVisualizzazione::TfrmOpzVisualizzazione(QWidget* owner, FinestraOpzioniInput* finestra, FONT_DISEGNO* record,
                                               int primo, int ultimo)
    : QDialog(owner), finestra_(finestra), record_(record), primo_(primo), ultimo_(ultimo)
{
    setObjectName("frmOpzVisualizzazione");
    setWindowTitle("Opzioni visualizzazione");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* mostra = new QGroupBox(" Attiva/Disattiva visualizzazione ... ", this);
    mostra->setObjectName("GroupBox1");
    auto* lm = new QGridLayout(mostra);
    struct Voce {
        const char* nome;
        const char* testo;
    } voci[8] = {{"VSCheck1", "Punti piano quotato"}, {"VSCheck2", "Curve di livello"},
                 {"VSCheck3", "Linee di vincolo"},    {"VSCheck4", "Posizioni distacco massi"},
                 {"VSCheck5", "Barriere"},            {"VSCheck6", "Materiale"},
                 {"VSCheck8", "Facce 3D"},            {"VSCheck7", "Curve di livello generate"}};
    for (int i = 0; i < 8; ++i) {
        auto* c = new TVSCheck(voci[i].testo, mostra);
        c->setObjectName(voci[i].nome);
        c->tipomsg = NOTIFY_REDRAW;
        c->SetVar(&OpzVis[i]);
        Mostra[static_cast<size_t>(i)] = c;
        // Check 6 is hidden and not laid out. Flags 0–5 fill three rows by two columns (i = 4
        // gives row 1, column 1), and flag 7 takes row 2, column 2.
        if (i != 6) lm->addWidget(c, i < 6 ? i % 3 : 2, i < 6 ? i / 3 : 2);
    }
    Mostra[6]->setVisible(false);
    // The whole group of show flags is visible only when Des.IsAnalisiPiana() returns 0.
    mostra->setVisible(Des.IsAnalisiPiana() == 0);
    layout->addWidget(mostra);

    auto* sfondo = new QWidget(this);
    auto* ls = new QHBoxLayout(sfondo);
    auto* forma = new FormaColore(sfondo);
    forma->setObjectName("Shape1");
    forma->setFixedSize(40, 18);
    forma->SetColor(finestra_ != nullptr ? finestra_->Sfondo() : clWhite);
    forma->OnClick = [this] { SfondoClick(); };
    Shape1 = forma;
    ls->addWidget(forma);
    ls->addWidget(new QLabel("Colore di sfondo", sfondo));
    ls->addStretch(1);
    layout->addWidget(sfondo);

    layout->addWidget(GruppoCaratteri(
        this, "VSCheck9", &StessoFont, VSCheck9, [this] { CalcolaAltezzaClick(); },
        [this](bool quote) { FontClick(quote); }));

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    bottoni->addWidget(new QPushButton("Help", this)); // no help topic of its own
    layout->addLayout(bottoni);

    ScegliColore = [this](TColor& c) { return ScegliColoreDialogo(this, c); };
    ScegliFont = [this](TFont& f) { return ScegliFontDialogo(this, f); };
}

TfrmOpzVisualizzazione::~TfrmOpzVisualizzazione()
{
    // Closing deletes the dialog (WA_DeleteOnClose), so the global must not keep pointing here; it
    // is cleared only when it still points to this dialog, so a newer dialog's pointer survives.
    if (frmOpzVisualizzazione == this) frmOpzVisualizzazione = nullptr;
}

void TfrmOpzVisualizzazione::Copia(bool quote)
{
    if (primo_ == -1 || ultimo_ == -1 || record_ == nullptr) return;
    // The input phases' records follow the 15 of the result views.
    const int fase = finestra_ != nullptr ? 15 + std::clamp(finestra_->VistaOpzioni(), 0, 9) : -1;
    CopiaFontTabella(*record_, quote, StessoFont != 0, 15 + std::max(0, primo_), 15 + ultimo_, fase);
}

void TfrmOpzVisualizzazione::FontClick(bool quote)
{
    // When the chooser is cancelled, nothing is copied, redrawn or notified.
    if (record_ == nullptr || !ScegliFontRecord(*record_, quote, ScegliFont)) return;
    Copia(quote);
    if (finestra_ != nullptr) finestra_->RidisegnaOpzioni();
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

void TfrmOpzVisualizzazione::CalcolaAltezzaClick()
{
    if (record_ == nullptr || finestra_ == nullptr) return;
    const WORLD& w = finestra_->World();
    // The height comes from the world extent's width and height; both the text and the dimension
    // fonts are then spread to the other phases.
    FontAllaDimensione(*record_, DimensioneFontDefault(w.WXmax - w.WXmin, w.WYmax - w.WYmin, 100));
    Copia(false);
    Copia(true);
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

void TfrmOpzVisualizzazione::SfondoClick()
{
    if (finestra_ == nullptr || !ScegliColore) return;
    TColor c = finestra_->Sfondo();
    if (!ScegliColore(c)) return;
    // Only a real change is applied and notified; once the chooser accepts, the swatch is
    // refreshed from the window either way.
    if (c != finestra_->Sfondo()) {
        finestra_->SetSfondo(c);
        NotificaMain(NOTIFY_KEEP_ANALYSIS);
    }
    Shape1->SetColor(finestra_->Sfondo());
}
