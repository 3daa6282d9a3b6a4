#pragma once
// Helpers of the main-window tests: modal dialogs answered by a script, windows of other
// subsystems that record what the main window asks of them, and a fixture with a main window
// over temporary settings folders, scripted message boxes and file choices.

#include "app/U_EtichettaClic.h"
#include "ui/widgets/U_Finestre.h"
#include "app/U_frmMain.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "tests/gui/Tastiera.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vsapp {

// Modal dialogs answered in order by the script; every dialog shown is recorded by class.
class RisposteModali {
public:
    using Risposta = std::function<int(QDialog&)>;
    RisposteModali()
    {
        prima_ = SetEsecutoreModale([this](QDialog& d) {
            mostrati.push_back(d.metaObject()->className());
            if (script.empty()) {
                ADD_FAILURE() << "dialog not expected: " << mostrati.back();
                d.done(2);
                return 2;
            }
            Risposta r = std::move(script.front());
            script.pop_front();
            return r(d);
        });
    }
    ~RisposteModali() { SetEsecutoreModale(prima_); }
    RisposteModali(const RisposteModali&) = delete;
    RisposteModali& operator=(const RisposteModali&) = delete;

    std::deque<Risposta> script;
    std::vector<std::string> mostrati;

private:
    EsecutoreModale prima_;
};

// Closes the dialog with r, as its button would; the dialog's own result (a refused close
// leaves it 0).
inline RisposteModali::Risposta Chiudi(int r)
{
    return [r](QDialog& d) {
        d.done(r);
        return d.result();
    };
}

// Returns r without touching the dialog (the caller's view of a dialog that closed with r).
inline RisposteModali::Risposta Esito(int r)
{
    return [r](QDialog&) { return r; };
}

// A window of another subsystem that writes what it is asked into a journal.
class FinestraFinta : public QWidget, public FinestraGrafica {
public:
    FinestraFinta(QWidget* owner, std::string nome, std::shared_ptr<std::vector<std::string>> diario)
        : QWidget(owner, Qt::Window), nome_(std::move(nome)), diario_(diario)
    {
        setWindowTitle(QString::fromStdString(nome_));
        resize(200, 120);
    }
    void Aggiorna(int risultati, int estensioni) override
    {
        Scrivi("Aggiorna " + std::to_string(risultati) + "," + std::to_string(estensioni));
    }
    void RigeneraListe() override { Scrivi("RigeneraListe"); }
    void AzzeraSezioneTraiettoria() override { Scrivi("AzzeraSezioneTraiettoria"); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        Scrivi("chiusa");
        QWidget::closeEvent(e);
    }

private:
    void Scrivi(const std::string& s)
    {
        if (diario_) diario_->push_back(nome_ + " " + s);
    }
    std::string nome_;
    // Shared: the window may outlive the registration that built it.
    std::shared_ptr<std::vector<std::string>> diario_;
};

// Registers a recording window for each id; counts how many were built.
class FinestreFinte {
public:
    FinestreFinte() = default;
    ~FinestreFinte()
    {
        for (IdFinestra id : registrate_) RegistraFinestra(id, {});
    }
    FinestreFinte(const FinestreFinte&) = delete;
    FinestreFinte& operator=(const FinestreFinte&) = delete;

    void Registra(IdFinestra id, const std::string& nome)
    {
        registrate_.push_back(id);
        RegistraFinestra(id, [this, nome](QWidget* owner) {
            ++create;
            return new FinestraFinta(owner, nome, diario_);
        });
    }
    std::shared_ptr<std::vector<std::string>> diario_ = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& diario = *diario_;
    int create = 0;

private:
    std::vector<IdFinestra> registrate_;
};

// A main window over fresh settings folders; the project objects reset around each test.
class MainProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        stato_.emplace();
        QApplication::setQuitOnLastWindowClosed(false);
        config = tmp / "config";
        corrente = tmp / "corrente";
        TfrmMain::SetCartelleImpostazioni({config, corrente});
    }
    void TearDown() override
    {
        if (w) {
            w->noquery = 1;
            w->close();
            w.reset();
        }
        for (QWidget* t : QApplication::topLevelWidgets()) t->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stato_.reset();
    }
    // The main window; without avvio the start-up dialogs are skipped.
    TfrmMain& Finestra(bool avvio = false)
    {
        w = std::make_unique<TfrmMain>();
        if (!avvio) w->giafatto = 1;
        w->show();
        QApplication::processEvents();
        return *w;
    }
    void Clic(Comando c) { w->Azione(c)->trigger(); }
    void Bottone(const char* nome) { w->Bottone(nome)->defaultAction()->trigger(); }
    // The 2D example copied into the temporary folder; returns its marker.
    std::string CopiaEsempio()
    {
        namespace fs = std::filesystem;
        const std::string sorgente = std::string(VS_SOURCE_DIR) + "/examples/";
        fs::copy(sorgente + "Esempio2D.vsl", tmp / "Esempio2D.vsl");
        fs::copy(sorgente + "Esempio2D", tmp / "Esempio2D", fs::copy_options::recursive);
        return tmp / "Esempio2D.vsl";
    }
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> t;
        for (const auto& s : boxes.shown) t.push_back(s.text);
        return t;
    }

    vsprog::CartellaTemporanea tmp;
    std::string config, corrente;
    ScriptedMessageBoxes boxes;
    ScriptedFileChooser files;
    RecordingHelp help;
    RisposteModali modali;
    std::unique_ptr<TfrmMain> w;

private:
    std::optional<vsprog::StatoProgetto> stato_;
};

// The user's steps of the end-to-end tests.

// The window shown, raised and made active by the window system.
inline void Attiva(QWidget* w)
{
    ASSERT_TRUE(vstest::AttivaFinestra(w));
}

// Clicks cell (col, row) of the table, types the text and confirms it with Return. The click
// gives the table the focus (waited for); the first key opens the cell's editor, which takes the
// focus and the keys after it.
inline void Cella(VSGrid* g, int col, int row, const QString& testo)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(col, row).center());
    ASSERT_TRUE(vstest::FuocoIn(g)) << "cell " << col << "," << row;
    ASSERT_TRUE(vstest::Digita(testo)) << "cell " << col << "," << row;
    ASSERT_TRUE(g->InnerEdit()->isVisible())
        << "cell " << col << "," << row << ": no editor; the focus is on " << vstest::NomeWidget(QApplication::focusWidget())
        << ", the current cell " << g->CurrentDataCol() << "," << g->CurrentDataRow();
    QTest::keyClick(g->InnerEdit(), Qt::Key_Return);
}

// Cells typed in a modal dialog: the dialog is shown and activated so that its table takes
// clicks and keys.
inline void CelleDialogo(QDialog& d, VSGrid* g, const std::vector<std::tuple<int, int, QString>>& celle)
{
    ASSERT_TRUE(vstest::AttivaFinestra(&d));
    for (const auto& [c, r, t] : celle) Cella(g, c, r, t);
}

// Replaces the text of a bound edit as typed.
inline void Scrivi(TVSEdit* e, const QString& testo)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, testo);
    e->GetValue();
}

// The menu command as the user reaches it: the menu opens (the main window refreshes its
// enabling), the item is found by its text, visible and enabled, and clicked.
inline void ComandoMenu(QMainWindow& m, const QString& menu, const QString& voce)
{
    QMenu* tendina = nullptr;
    for (QAction* a : m.menuBar()->actions())
        if (a->menu() && a->text().remove('&') == menu) tendina = a->menu();
    ASSERT_NE(tendina, nullptr) << menu.toStdString();
    ASSERT_TRUE(tendina->menuAction()->isEnabled()) << menu.toStdString();
    emit tendina->aboutToShow();
    QAction* v = nullptr;
    for (QAction* a : tendina->actions())
        if (a->text().remove('&') == voce) v = a;
    const std::string nome = menu.toStdString() + " > " + voce.toStdString();
    ASSERT_NE(v, nullptr) << nome;
    ASSERT_TRUE(v->isVisible()) << nome;
    ASSERT_TRUE(v->isEnabled()) << nome;
    v->trigger();
    QApplication::processEvents();
}

} // namespace vsapp
