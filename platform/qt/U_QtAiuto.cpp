#include "platform/qt/U_QtAiuto.h"

#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/qt/U_QtComune.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QtHelpHandler::QtHelpHandler(std::string defaultFolder)
    : apri([](const QUrl& u) { return QDesktopServices::openUrl(u); }), defaultFolder_(std::move(defaultFolder))
{
}

std::string QtHelpHandler::PaginaArgomento(const std::string& helpFile, int topic) const
{
    const std::string folder = CartellaEsiste(helpFile) ? helpFile : defaultFolder_;
    return UnisciPercorso(folder, std::to_string(topic) + ".html");
}

void QtHelpHandler::ShowTopic(const std::string& helpFile, int topic)
{
    const std::string page = PaginaArgomento(helpFile, topic);
    if (!FileEsiste(page)) {
        VSShowMessage("Argomento della guida non trovato: " + page);
        return;
    }
    apri(QUrl::fromLocalFile(ToQString(page)));
}

void QtHelpHandler::Open(const std::string& target)
{
    const QString t = ToQString(target);
    // A file name (an existing path) opens as a file, anything else as an address.
    const QUrl url = QFileInfo::exists(t) ? QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath()) : QUrl(t);
    apri(url);
}

std::string QtHelpHandler::SpecialFolder(int csidl)
{
    QStandardPaths::StandardLocation loc;
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: loc = QStandardPaths::DesktopLocation; break;
    case CSIDL_PROGRAMS: loc = QStandardPaths::ApplicationsLocation; break;
    case CSIDL_PERSONAL: loc = QStandardPaths::DocumentsLocation; break;
    case CSIDL_FONTS: loc = QStandardPaths::FontsLocation; break;
    case CSIDL_TEMPLATES: loc = QStandardPaths::TemplatesLocation; break;
    case CSIDL_APPDATA: loc = QStandardPaths::GenericConfigLocation; break;
    case CSIDL_LOCAL_APPDATA: loc = QStandardPaths::GenericDataLocation; break;
    case CSIDL_MYPICTURES: loc = QStandardPaths::PicturesLocation; break;
    case CSIDL_PROFILE: loc = QStandardPaths::HomeLocation; break;
    case CSIDL_COMMON_APPDATA: {
        const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return all.size() > 1 ? FromQString(all.last()) : std::string();
    }
    default: return {};
    }
    return FromQString(QStandardPaths::writableLocation(loc));
}

bool QtHelpHandler::BrowseFolder(const std::string& title, const std::string& start, std::string& chosen)
{
    QFileDialog d(QApplication::activeWindow(), ToQString(title), ToQString(start));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setObjectName("VSBrowseFolder");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    chosen = FromQString(QDir::toNativeSeparators(d.selectedFiles().first()));
    return true;
}
