#pragma once
// Fixture of the import tests: an empty project before and after each test, the import dialogs
// uninstalled, message boxes answered from a script and recorded, and a folder of files that
// disappears with the test.

#include "import/U_ImportaDTM.h"
#include "import/U_ImportaDXF.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vstest {

// The import settings back to a new project's.
inline void ImportazioneVuota()
{
    importdxf = IMPORTDXF();
    SetSceltaPassoDTM({});
}

// Every project object and the import settings back to a new empty project.
inline void ProgettoVuoto()
{
    vsprog::AzzeraTutto();
    ImportazioneVuota();
}

class ImportTest : public ::testing::Test {
protected:
    ImportTest()
    {
        char modello[] = "/tmp/vs_import_XXXXXX";
        const char* c = mkdtemp(modello);
        cartella = c != nullptr ? c : "";
    }
    ~ImportTest() override
    {
        std::error_code ec;
        if (!cartella.empty())
            std::filesystem::remove_all(cartella, ec);
    }
    void SetUp() override { ImportazioneVuota(); }
    void TearDown() override { ImportazioneVuota(); }

    // Writes the bytes to a file of the folder and returns its path.
    std::string File(const std::string& nome, const std::string& testo) const
    {
        const std::string p = cartella + "/" + nome;
        FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr) {
            ADD_FAILURE() << "cannot write " << p;
            return p;
        }
        std::fwrite(testo.data(), 1, testo.size(), f);
        std::fclose(f);
        return p;
    }
    std::string Percorso(const std::string& nome) const { return cartella + "/" + nome; }

    // The texts of the boxes shown so far.
    std::vector<std::string> Messaggi() const
    {
        std::vector<std::string> v;
        for (const auto& s : box.shown)
            v.push_back(s.text);
        return v;
    }

    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    std::string cartella;
    ScriptedMessageBoxes box;
};

// Runs a command and returns what it printed (with the exit status when not 0).
inline std::string Esegui(const std::string& comando)
{
    FILE* p = popen((comando + " 2>&1").c_str(), "r");
    if (p == nullptr)
        return "<popen failed>";
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr)
        out += buf;
    const int stato = pclose(p);
    if (stato != 0)
        out += "<exit " + std::to_string(stato) + ">";
    return out;
}

} // namespace vstest
