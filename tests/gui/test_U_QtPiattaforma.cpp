#include "platform/qt/U_QtPiattaforma.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The test program installs the platform as the application does: Qt's own texts are Italian.
TEST(TraduzioniQt, PulsantiEDialoghiInItaliano)
{
    ASSERT_TRUE(InstallaTraduzioniQt()) << "qtbase_it not found: install qt6-translations-l10n";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sì"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("No"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Annulla"));

    // Qt's own file dialog (the one the program shows) labels its fields in Italian.
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    QStringList etichette;
    for (const QLabel* l : dialogo.findChildren<QLabel*>()) etichette << l->text();
    ASSERT_FALSE(etichette.isEmpty());
    EXPECT_TRUE(etichette.contains(QStringLiteral("Cerca in:"))) << etichette.join(QChar(0x7c)).toStdString();
    EXPECT_FALSE(etichette.contains(QStringLiteral("Look in:"))) << etichette.join('|').toStdString();
    EXPECT_FALSE(etichette.contains(QStringLiteral("File &name:"))) << etichette.join('|').toStdString();
}

} // namespace
