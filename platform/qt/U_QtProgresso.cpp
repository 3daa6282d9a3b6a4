#include "platform/qt/U_QtProgresso.h"

#include "platform/qt/U_QtComune.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

void QtProgressMeter::SetVisible(bool visible)
{
    bar_->setVisible(visible);
    if (label_) label_->setVisible(visible);
}

void QtProgressMeter::SetPosition(int position) { bar_->setValue(position); }

void QtProgressMeter::SetMaximum(int maximum) { bar_->setMaximum(maximum); }

void QtProgressMeter::SetLabel(const std::string& text)
{
    if (label_) label_->setText(ToQString(text));
}

TfrmInterrompi::TfrmInterrompi(QWidget* owner, int hidePause, int disableStop, int english)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      inglese_(english)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // While the computation runs, this is the only window the user can act on.
    setWindowModality(Qt::ApplicationModal);
    setProperty(kAttivaDuranteCalcolo, true);
    setWindowTitle(english ? "Analysis in progress" : "Analisi in corso");
    resize(334, 47);
    BitBtn1 = new QPushButton(english ? "STOP" : "Interrompi", this);
    QFont f = BitBtn1->font();
    f.setBold(true);
    f.setPixelSize(19);
    BitBtn1->setFont(f);
    BitBtn1->setMinimumSize(157, 37);
    Button1 = new QPushButton(english ? "<PAUSE>" : "< sospendi >", this);
    auto* lay = new QHBoxLayout(this);
    lay->addStretch();
    lay->addWidget(BitBtn1);
    lay->addWidget(Button1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { pausa_ = 1; });
    interrompianalisi = 0;
    SetWindow(hidePause == 1, disableStop == 1);
}

void TfrmInterrompi::SetWindow(int hidePause, int disableStop)
{
    Button1->setVisible(hidePause == 0);
    BitBtn1->setEnabled(disableStop == 0);
}

int TfrmInterrompi::TakePause()
{
    int p = pausa_;
    pausa_ = 0;
    return p;
}

void TfrmInterrompi::BitBtn1Click()
{
    RichiediStop();
    setWindowTitle(inglese_ ? "Stopping in progress ...." : "Interruzione in corso ....");
}

bool QtInterruptWindow::IsOpen() const { return frm_ != nullptr; }

TfrmInterrompi* QtInterruptWindow::Window() const { return frm_; }

void QtInterruptWindow::Open(int hidePause, const std::string& caption, int disableStop, int english)
{
    if (frm_) {
        frm_->SetWindow(hidePause, disableStop);
    } else {
        frm_ = new TfrmInterrompi(QApplication::activeWindow(), hidePause, disableStop, english);
        QObject::connect(frm_, &QObject::destroyed, [this] { frm_ = nullptr; });
    }
    if (!caption.empty()) frm_->setWindowTitle(ToQString(caption));
    frm_->show();
}

void QtInterruptWindow::Close()
{
    if (frm_) frm_->close(); // deletes itself; the pointer clears on destruction
}

void QtInterruptWindow::SetCaption(const std::string& caption)
{
    if (frm_) frm_->setWindowTitle(ToQString(caption));
}

int QtInterruptWindow::TakePause() { return frm_ ? frm_->TakePause() : 0; }
