#include "platform/qt/U_QtSceltaFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

TEST(QtSceltaFile, FilterInTheDialogsForm)
{
    const struct {
        const char* filtro;
        const char* atteso;
    } casi[] = {
        {"Dati Vorna Slip|*.vsl|Tutti i files|*.*", "Dati Vorna Slip (*.vsl);;Tutti i files (*)"},
        {"File DXF|*.dxf", "File DXF (*.dxf)"},
        {"Testi|*.txt;*.asc", "Testi (*.txt *.asc)"},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(FiltroQt(c.filtro), QString(c.atteso)) << c.filtro;
}

// Runs azione on the modal file dialog as soon as it shows.
void QuandoAperto(std::function<void(QFileDialog*)> azione)
{
    QTimer::singleShot(0, [azione] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        azione(dlg);
    });
}

TEST(QtSceltaFile, SaveAddsTheExtensionAndCancelChoosesNothing)
{
    char modello[] = "/tmp/vs_scelta_XXXXXX";
    const std::string cartella = mkdtemp(modello);
    QtFileChooser chooser;
    OpzioniSceltaFile opz;
    opz.titolo = "Salva con nome";
    opz.filtro = "Dati Vorna Slip|*.vsl|Tutti i files|*.*";
    opz.estensione = "vsl";
    opz.nome = cartella + "/file1.vsl";
    opz.chiediSovrascrittura = true;

    QuandoAperto([&](QFileDialog* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QString("Salva con nome"));
        EXPECT_EQ(dlg->nameFilters(), (QStringList{"Dati Vorna Slip (*.vsl)", "Tutti i files (*)"}));
        EXPECT_EQ(dlg->defaultSuffix(), QString("vsl"));
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dlg->directory().absolutePath().toStdString(), cartella);
        dlg->selectFile(QString::fromStdString(cartella + "/Pendio"));
        QMetaObject::invokeMethod(dlg, "accept");
    });
    std::string scelto;
    ASSERT_TRUE(chooser.Salva(opz, scelto));
    EXPECT_EQ(scelto, cartella + "/Pendio.vsl");

    QuandoAperto([](QFileDialog* dlg) {
        EXPECT_EQ(dlg->fileMode(), QFileDialog::ExistingFile);
        dlg->reject();
    });
    opz.deveEsistere = true;
    std::string nulla = "invariato";
    EXPECT_FALSE(chooser.Apri(opz, nulla));
    EXPECT_EQ(nulla, "invariato");
    std::filesystem::remove_all(cartella);
}

} // namespace
