#include "platform/qt/U_QtPiattaforma.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Percorsi.h"
#include "platform/qt/U_QtAiuto.h"
#include "platform/qt/U_QtProgresso.h"
#include "platform/qt/U_QtSceltaFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QVariant>
#include <QWidget>
#include <clocale>

int QtMessageBoxes::Show(const std::string& text, int flags, const std::string& caption)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    switch (flags & 0xF0) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (flags & 0xF) {
    case VS_MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case VS_MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case VS_MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return VS_IDYES;
    case QMessageBox::No: return VS_IDNO;
    case QMessageBox::Cancel: return VS_IDCANCEL;
    default: return VS_IDOK;
    }
}

namespace {

// While a computation lets events through, the user's input reaches only the windows meant
// for it (the interrupt window, the log window, and a modal dialog opened from them). The rest
// of the program, the main window included, cannot be used or closed in the middle of the work.
class BloccoInput : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop:
        case QEvent::Close:
            break;
        case QEvent::Shortcut:
            // Menu shortcuts go to actions: judged by the active window.
            if (!Ammessa(QApplication::activeWindow())) {
                e->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
        if (!e->spontaneous()) return false; // the program's own events pass
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || Ammessa(w->window())) return false;
        e->ignore(); // an ignored close event keeps the window open
        return true;
    }

private:
    static bool Ammessa(const QWidget* finestra)
    {
        return finestra && (finestra->property(kAttivaDuranteCalcolo).toBool() || finestra->isModal() ||
                            finestra->windowModality() != Qt::NonModal);
    }
};

int g_profondita = 0;

} // namespace

void QtEventPump::ProcessEvents()
{
    static BloccoInput blocco;
    if (g_profondita++ == 0) qApp->installEventFilter(&blocco);
    QApplication::processEvents();
    if (--g_profondita == 0) qApp->removeEventFilter(&blocco);
}

bool InstallaTraduzioniQt()
{
    // The program speaks Italian whatever the user's locale: Qt's own texts too (standard
    // buttons, file dialogs).
    static QTranslator traduttore;
    if (!traduttore.isEmpty()) return true;
    if (!traduttore.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&traduttore);
}

void InstallQtPlatform()
{
    InstallaTraduzioniQt();
    // Numbers in files are always written and read in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // Numbers shown to the user take the decimal separator of the user's locale.
    const QString point = QLocale::system().decimalPoint();
    SetDecimalSeparator(point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.');
    static QtMessageBoxes boxes;
    static QtEventPump pump;
    SetMessageBoxHandler(&boxes);
    SetEventPump(&pump);
    static QtInterruptWindow interrupt;
    SetInterruptWindow(&interrupt);
    static QtFileChooser chooser;
    SetFileChooser(&chooser);
    static QtHelpHandler help(CercaCartellaGuida(GetApplicationPath(), VS_HELP_DIR));
    SetHelpHandler(&help);
}
