/*
 * Shows the analysis errors in a one-column, read-only VSGrid whose cells are pulled from
 * StringaErrore as rows are drawn, each row in the colour that call returns. The window registers
 * itself as the errors window when created, and unregisters in both closeEvent and the destructor.
 * Help opens either the fixed topic or the selected error's code, and F1 opens the window's own
 * topic.
 */
#include "ui/widgets/U_frmErrori.h"

#include "platform/U_Aiuto.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmErrori* frmErrori = nullptr;

namespace {
constexpr int kAiutoFinestra = 950;
}

TfrmErrori::TfrmErrori(QWidget* owner, int showHelp, int topic)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      topic_(topic)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Errori");

    VSGrid1 = new VSGrid(this);
    Button1 = new QPushButton("Help", this);
    Button1->setToolTip("Aiuto relativo al messaggio di errore selezionato");
    Button1->setVisible(showHelp != 0);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(VSGrid1, 1);
    layout->addWidget(Button1);

    VSGrid1->SetVarCol(1, TSTRING, UDIM, 2, 0, 100);
    VSGrid1->SetColHeader(1, "Errore", taCenter);
    VSGrid1->SetWidthCol(1, 540);
    // Column 0 gets width 0, leaving only the message column in sight.
    VSGrid1->SetWidthCol0(0);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 9, clBlack, fsBold}, -1);
    font_ = cCarFont{"Arial", 9, clBlack, 0};
    VSGrid1->SetTxtFont(font_, -1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { VSGrid1CellLoaded(col, row, v); };
    VSGrid1->SetDataRowCount(NUMERO_ERRORI);
    VSGrid1->RefreshData();

    SetFinestraErrori(this);
    move(0, 296);
    resize(574, 184);
    show();
}

TfrmErrori::~TfrmErrori() { Stacca(); }

void TfrmErrori::Stacca()
{
    if (frmErrori == this)
        frmErrori = nullptr;
    // Clears the registration to read which window is current, then puts it back when it belongs
    // to another window, so only this window is ever unregistered.
    FinestraErrori* aperta = SetFinestraErrori(nullptr);
    if (aperta != this)
        SetFinestraErrori(aperta);
}

void TfrmErrori::VSGrid1CellLoaded(int, int row, Variante& value)
{
    if (errori.empty() || row < 1 || row > NUMERO_ERRORI)
        return;
    int32_t colore = clBlack;
    // Grid row 0 is the header, so grid row r shows error r-1; for example, row 1 shows error 0.
    value = StringaErrore(row - 1, colore);
    // Each row is drawn in its own colour: red for the serious errors.
    font_.Color = colore;
    VSGrid1->SetTxtFont(font_, -1);
}

void TfrmErrori::Aggiorna()
{
    VSGrid1->SetDataRowCount(NUMERO_ERRORI);
    VSGrid1->RefreshData();
}

void TfrmErrori::Aggiorna(int) { Aggiorna(); }

void TfrmErrori::Chiudi() { close(); }

void TfrmErrori::Button1Click()
{
    // A row outside 0..NUMERO_ERRORI-1 gives code 0.
    const int r = VSGrid1->CurrentDataRow() - 1;
    const int codice = (r >= 0 && r < NUMERO_ERRORI) ? errori[static_cast<size_t>(r)].codice : 0;
    // topic -1 means there is no fixed topic, so the selected error's code becomes the help
    // context.
    ApplicationHelpContext(topic_ != -1 ? topic_ : codice);
}

void TfrmErrori::closeEvent(QCloseEvent* e)
{
    // Unregisters at close, before the deferred delete that WA_DeleteOnClose starts, so no list
    // change reaches a closing window.
    Stacca();
    e->accept();
}

void TfrmErrori::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        ApplicationHelpContext(kAiutoFinestra);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
