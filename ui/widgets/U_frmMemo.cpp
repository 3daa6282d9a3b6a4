/*
 * Implements the report log window, together with the QtFinestraLog calls that drive it through
 * the global frmMemo. Lines are appended at the end of a read-only text view, and ultima remembers
 * the block last appended or read, so that AddS extends that line. Caption, colours, panels and
 * size are set through frmMemo; with no window open, every QtFinestraLog call does nothing, and
 * Save and Read return false. A double-click or the Salva menu item saves the text, and the
 * context menu also offers colour, font and Interrompi.
 */
#include "ui/widgets/U_frmMemo.h"

#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <fstream>

TfrmMemo* frmMemo = nullptr;

namespace {

// Panels start hidden; SetPanel shows them.
QLabel* Pannello(QWidget* parent, const QString& caption)
{
    auto* p = new QLabel(caption, parent);
    p->setFixedHeight(41);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // a long caption never widens the log
    p->hide();
    return p;
}

} // namespace

TfrmMemo::TfrmMemo(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The user may stop a computation from here while it runs.
    setProperty(kAttivaDuranteCalcolo, true);
    setWindowTitle("Report");

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sits on the viewport because double-clicks reach the viewport, not the
    // QPlainTextEdit itself.
    Memo1->viewport()->installEventFilter(this);
    Panel1 = Pannello(this, "PASSO           TIME(sec)        F(Kg)               LOOP     ELEMENTI PLASTICI          ERRORE");
    Panel2 = Pannello(this, QString());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction("Colore", this, &TfrmMemo::Colore1Click);
    PopupMenu1->addAction("Font", this, &TfrmMemo::Font1Click);
    PopupMenu1->addAction("Interrompi", this, &TfrmMemo::Interrompi1Click);
    PopupMenu1->addSeparator();
    // Salva shares the double-click handler, so both open the same save dialog.
    PopupMenu1->addAction("Salva", this, &TfrmMemo::Memo1DblClick);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 10, 10, 10);
    lay->addWidget(Panel1);
    lay->addWidget(Memo1, 1);
    lay->addWidget(Panel2);
    // Adds the 10-pixel margin on each side to a 931 by 374 content area.
    resize(931 + 20, 374 + 20);
}

TfrmMemo::~TfrmMemo()
{
    if (frmMemo == this) frmMemo = nullptr;
}

bool TfrmMemo::eventFilter(QObject* o, QEvent* e)
{
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        Memo1DblClick();
        // Returning true consumes the double-click, so the view's own handling of it does not run.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TfrmMemo::SetPanel(bool top, bool bottom)
{
    Panel1->setVisible(top);
    Panel2->setVisible(bottom);
}

void TfrmMemo::Add(const std::string& line)
{
    Memo1->appendPlainText(ToQString(line));
    // ultima is the 0-based number of the block just appended.
    ultima = Memo1->document()->blockCount() - 1;
}

void TfrmMemo::AddS(const std::string& text)
{
    const QTextBlock b = Memo1->document()->findBlockByNumber(ultima);
    // An out-of-range ultima gives an invalid block, and AddS then does nothing.
    if (!b.isValid()) return;
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(ToQString(text));
}

void TfrmMemo::SetPoint(int n)
{
    // Zero or negative counts add nothing; n = 3 appends "..." to the last line.
    if (n <= 0) return;
    QTextCursor c(Memo1->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QString(n, QChar('.')));
}

std::vector<std::string> TfrmMemo::Righe() const
{
    std::vector<std::string> r;
    // An empty document still holds one block, so without this check an empty log would give one
    // empty line.
    if (Memo1->document()->isEmpty()) return r;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        r.push_back(FromQString(b.text()));
    return r;
}

bool TfrmMemo::SaveToFile(const std::string& file) const
{
    std::string testo;
    for (const std::string& l : Righe())
        testo += l + "\n";
    // Every line, including the last, ends with '\n'. The writer reports success only when all
    // bytes are written, and SalvaSicuro gets that result.
    return SalvaSicuro(file, [&testo](FILE* f) { return std::fwrite(testo.data(), 1, testo.size(), f) == testo.size(); });
}

bool TfrmMemo::ReadFromFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string testo((std::istreambuf_iterator<char>(in)), {});
    if (in.bad()) return false;
    // Drops the one trailing newline that SaveToFile adds after the last line, so a log read back
    // has no extra empty block.
    if (!testo.empty() && testo.back() == '\n') testo.pop_back();
    Memo1->setPlainText(ToQString(testo));
    ultima = Memo1->document()->blockCount() - 1;
    return true;
}

void TfrmMemo::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

void TfrmMemo::SetTextColor(TColor colour)
{
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, Colore(colour));
    Memo1->setPalette(p);
}

void TfrmMemo::SetBackColor(TColor colour)
{
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, Colore(colour));
    Memo1->setPalette(p);
}

void TfrmMemo::Memo1DblClick()
{
    QFileDialog d(this, "Salva report", ".", "File di testo (*.txt)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix("txt");
    d.selectFile("*.txt");
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    // A cancelled dialog, or one with no chosen file, ends without saving or reporting.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const std::string file = FromQString(d.selectedFiles().first());
    if (!SaveToFile(file)) VSShowMessage("Impossibile salvare il file " + file);
}

void TfrmMemo::Colore1Click()
{
    const QColor c = QColorDialog::getColor(Memo1->palette().color(QPalette::Base), this);
    // A cancelled colour dialog gives an invalid colour, which leaves the background unchanged.
    if (c.isValid()) SetBackColor(DaQColor(c));
}

void TfrmMemo::Font1Click()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, Memo1->font(), this, QString(), QFontDialog::MonospacedFonts);
    if (ok) Memo1->setFont(f);
}

void QtFinestraLog::Open(bool nuova)
{
    // A new window replaces the current one as the log; the old one stays on screen.
    if (nuova || !frmMemo) frmMemo = new TfrmMemo(nullptr);
    frmMemo->show();
}

void QtFinestraLog::Close()
{
    if (frmMemo) frmMemo->close();
}

void QtFinestraLog::SetCaption(const std::string& caption)
{
    if (frmMemo) frmMemo->SetCaption(caption);
}

void QtFinestraLog::SetTextColor(TColor colour)
{
    if (frmMemo) frmMemo->SetTextColor(colour);
}

void QtFinestraLog::SetBackColor(TColor colour)
{
    if (frmMemo) frmMemo->SetBackColor(colour);
}

void QtFinestraLog::Add(const std::string& line)
{
    if (frmMemo) frmMemo->Add(line);
}

void QtFinestraLog::AddS(const std::string& text)
{
    if (frmMemo) frmMemo->AddS(text);
}

void QtFinestraLog::SetPoint(int n)
{
    if (frmMemo) frmMemo->SetPoint(n);
}

// Returns false when no window is open, otherwise the save's own result.
bool QtFinestraLog::Save(const std::string& file) { return frmMemo && frmMemo->SaveToFile(file); }

bool QtFinestraLog::Read(const std::string& file) { return frmMemo && frmMemo->ReadFromFile(file); }

void QtFinestraLog::SetSize(int width, int height)
{
    if (!frmMemo) return;
    // A width or height of 0 or less keeps the current one; for example, SetSize(800, 0) changes
    // only the width.
    frmMemo->resize(width > 0 ? width : frmMemo->width(), height > 0 ? height : frmMemo->height());
}

void QtFinestraLog::SetPanel(bool top, bool bottom)
{
    if (frmMemo) frmMemo->SetPanel(top, bottom);
}

void QtFinestraLog::SetPanelCaption(int which, const std::string& text, bool setSize, int size)
{
    if (!frmMemo) return;
    // Panel 2 only takes text. Panel 1 also changes its point size when setSize is set and size is
    // positive. Any other panel number does nothing.
    if (which == 2) {
        frmMemo->Panel2->setText(ToQString(text));
    } else if (which == 1) {
        if (setSize && size > 0) {
            QFont f = frmMemo->Panel1->font();
            f.setPointSize(size);
            frmMemo->Panel1->setFont(f);
        }
        frmMemo->Panel1->setText(ToQString(text));
    }
}

void QtFinestraLog::ClearStop()
{
    // Sets the open window's stop field back to 0; with no window, nothing happens.
    if (frmMemo) frmMemo->stop = 0;
}
