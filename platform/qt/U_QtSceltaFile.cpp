#include "platform/qt/U_QtSceltaFile.h"

#include "platform/qt/U_QtComune.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

QString FiltroQt(const std::string& filtro)
{
    const QStringList parti = ToQString(filtro).split(QLatin1Char('|'));
    QStringList voci;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString modelli = parti[i + 1];
        modelli.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" also means files without an extension.
        modelli.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        voci << parti[i] + QStringLiteral(" (") + modelli + QLatin1Char(')');
    }
    return voci.join(QStringLiteral(";;"));
}

namespace {

bool Mostra(QWidget* parent, bool salva, const OpzioniSceltaFile& opz, std::string& percorso)
{
    QFileDialog dlg(parent ? parent : QApplication::activeWindow(), ToQString(opz.titolo));
    dlg.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(salva ? QFileDialog::AnyFile : (opz.deveEsistere ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    if (!opz.filtro.empty()) dlg.setNameFilter(FiltroQt(opz.filtro));
    if (!opz.estensione.empty()) dlg.setDefaultSuffix(ToQString(opz.estensione));
    if (!opz.cartella.empty()) dlg.setDirectory(ToQString(opz.cartella));
    if (!opz.nome.empty()) dlg.selectFile(ToQString(opz.nome));
    if (salva && !opz.chiediSovrascrittura) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dlg.exec() != QDialog::Accepted) return false;
    const QStringList scelti = dlg.selectedFiles();
    if (scelti.isEmpty()) return false;
    percorso = FromQString(scelti.first());
    return true;
}

} // namespace

bool QtFileChooser::Apri(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return Mostra(parent, false, opz, percorso);
}

bool QtFileChooser::Salva(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return Mostra(parent, true, opz, percorso);
}
