#include "platform/U_SceltaFile.h"

namespace {
FileChooser* g_chooser = nullptr;
}

FileChooser* SetFileChooser(FileChooser* chooser)
{
    FileChooser* old = g_chooser;
    g_chooser = chooser;
    return old;
}

bool ScegliFileDaAprire(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return g_chooser != nullptr && g_chooser->Apri(opz, percorso);
}

bool ScegliFileDaSalvare(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return g_chooser != nullptr && g_chooser->Salva(opz, percorso);
}

bool ScriptedFileChooser::Rispondi(bool salva, const OpzioniSceltaFile& opz, std::string& percorso)
{
    richieste.push_back({salva, opz});
    if (script.empty()) return false;
    std::string r = std::move(script.front());
    script.pop_front();
    if (r.empty()) return false;
    percorso = std::move(r);
    return true;
}

bool ScriptedFileChooser::Apri(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return Rispondi(false, opz, percorso);
}

bool ScriptedFileChooser::Salva(const OpzioniSceltaFile& opz, std::string& percorso)
{
    return Rispondi(true, opz, percorso);
}
