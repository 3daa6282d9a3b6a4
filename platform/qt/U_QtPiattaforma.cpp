#include "platform/qt/U_QtPiattaforma.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/qt/U_QtProgresso.h"
#include "platform/qt/U_QtSceltaFile.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <clocale>

QString ToQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string FromQString(const QString& s) { return s.toUtf8().toStdString(); }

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

void QtEventPump::ProcessEvents() { QApplication::processEvents(); }

void InstallQtPlatform()
{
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
}
