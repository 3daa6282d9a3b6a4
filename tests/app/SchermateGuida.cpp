// The screenshots of the user guide: the program's main window with the example projects, the
// windows reached through its own commands, saved as small PNGs into the folder given on the
// command line. Run it on a display with OpenGL (scripts/screenshots.sh runs it under Xvfb).
// Message boxes, dialogs and file choices are answered by script; the user's settings are left
// alone (a temporary settings folder is used).

#include "app/U_RegistraFinestre.h"
#include "app/U_frmMain.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "graphics/results3d/U_frmGraficaGL.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_ServiziFinestre.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

void Attendi(int ms)
{
    QTest::qWait(ms);
    QApplication::processEvents();
}

// The main window with one document window maximised in it.
bool Salva(TfrmMain& w, QWidget* finestra, const std::string& file, int larghezza)
{
    if (!finestra) {
        std::fprintf(stderr, "window missing for %s\n", file.c_str());
        return false;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget())) {
        w.Area->setActiveSubWindow(sub);
        sub->showMaximized();
    }
    Attendi(400);
    QImage img = w.grab().toImage().scaledToWidth(larghezza, Qt::SmoothTransformation);
    // A palette of 256 colours keeps the file small.
    img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (!img.save(QString::fromStdString(file), "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("%s: %lld bytes\n", file.c_str(), static_cast<long long>(fs::file_size(file)));
    return true;
}

// Clicks the window's tool-bar command of that text.
void Clicca(QWidget* finestra, const char* testo)
{
    if (!finestra) return;
    for (QAction* a : finestra->findChildren<QAction*>())
        if (a->text() == QString::fromUtf8(testo) && a->isEnabled()) {
            a->trigger();
            Attendi(100);
            return;
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string uscita = argv[1];
    QApplication app(argc, argv);
    InstallQtPlatform();
    InstallaServiziFinestre();
    RegistraFinestreProgramma();

    // Answers of the script: every box its default, every dialog closed, no document opened.
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser files;
    RecordingHelp help;
    SetEsecutoreModale([](QDialog& d) {
        d.done(QDialog::Rejected);
        return 2;
    });

    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path() / ("vs_schermate_" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(tmp / "config");
    for (const char* nome : {"Esempio2D", "Esempio3D"}) {
        const fs::path sorgente = fs::path(VS_SOURCE_DIR) / "examples";
        fs::copy(sorgente / (std::string(nome) + ".vsl"), tmp / (std::string(nome) + ".vsl"));
        fs::copy(sorgente / nome, tmp / nome, fs::copy_options::recursive);
    }
    fs::create_directories(uscita);
    TfrmMain::SetCartelleImpostazioni({(tmp / "config").string()});

    bool ok = true;
    {
        TfrmMain w;
        w.giafatto = 1;
        w.resize(1280, 800);
        w.show();
        Attendi(200);

        files.script = {(tmp / "Esempio2D.vsl").string()};
        w.Azione(Comando::Apri1)->trigger();
        Attendi(200);
        w.Azione(Comando::Inputgrafico1)->trigger();
        ok = Salva(w, frmInputGrafico, uscita + "/guida_input2d.png", 900) && ok;
        w.Azione(Comando::GraficaRisultati1)->trigger();
        Clicca(frmGrafica, "Traiettorie");
        ok = Salva(w, frmGrafica, uscita + "/guida_risultati2d.png", 900) && ok;

        files.script = {(tmp / "Esempio3D.vsl").string()};
        w.Azione(Comando::Apri1)->trigger();
        Attendi(200);
        w.Azione(Comando::Graficarisultati3D1)->trigger();
        Attendi(300);
        Clicca(frmGraficaGL, "Traiettorie");
        ok = Salva(w, frmGraficaGL, uscita + "/guida_3d.png", 900) && ok;

        w.noquery = 1;
        w.close();
    }
    fs::remove_all(tmp, ec);
    return ok ? 0 : 1;
}
