/*
 * Implements the separate progress window and the service that drives it. The constructor builds a
 * fixed-size tool window, kept on top, with a label above a progress bar, and the destructor
 * clears the global frmMeter. Every service method except Open checks frmMeter first, so calls
 * made while no window exists do nothing. Open shows the window that IstanzaUnica returns for
 * frmMeter.
 */
#include "ui/widgets/U_frmMeter.h"

#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_Finestre.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

TfrmMeter* frmMeter = nullptr;

TfrmMeter::TfrmMeter(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Close only calls close(); this attribute makes that destroy the widget, which runs the
    // destructor and sets frmMeter back to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(kAttivaDuranteCalcolo, true);
    setWindowTitle("Meter");
    setFixedSize(344, 44);
    Label1 = new QLabel(this);
    Label1->setGeometry(8, 2, 321, 17);
    Meter = new QProgressBar(this);
    Meter->setGeometry(8, 21, 321, 17);
    Meter->setTextVisible(false);
}

TfrmMeter::~TfrmMeter()
{
    // Only clears the global if it still points at this window, so destroying some other instance
    // leaves the current one reachable.
    if (frmMeter == this) frmMeter = nullptr;
}

void QtFinestraMeter::Open()
{
    IstanzaUnica(frmMeter, nullptr)->show();
}

void QtFinestraMeter::Close()
{
    if (frmMeter) frmMeter->close();
}

void QtFinestraMeter::SetCaption(const std::string& caption)
{
    if (frmMeter) frmMeter->setWindowTitle(ToQString(caption));
}

void QtFinestraMeter::SetLabel(const std::string& text)
{
    if (!frmMeter) return;
    frmMeter->Label1->setText(ToQString(text));
    // Paints the label at once rather than waiting for the event loop, so the text shows even
    // while a computation keeps the loop busy.
    frmMeter->Label1->repaint();
}

void QtFinestraMeter::SetMaximum(int maximum)
{
    if (frmMeter) frmMeter->Meter->setMaximum(maximum);
}

void QtFinestraMeter::SetPosition(int position)
{
    if (!frmMeter) return;
    QProgressBar* b = frmMeter->Meter;
    // The upper bound is at least the minimum, which keeps std::clamp's lo <= hi precondition.
    // With range 0..100, 150 becomes 100 and -5 becomes 0.
    b->setValue(std::clamp(position, b->minimum(), std::max(b->minimum(), b->maximum())));
}

void QtFinestraMeter::SetColor(TColor colour)
{
    if (!frmMeter) return;
    QPalette p = frmMeter->Meter->palette();
    p.setColor(QPalette::Highlight, Colore(colour));
    frmMeter->Meter->setPalette(p);
}
