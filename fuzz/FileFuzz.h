#pragma once
// The importers read files by name: the input is written to one temporary file of the process,
// which every input of the target overwrites; the file is removed at exit.

#include "Fuzz.h"

#include "model/U_Globali.h"
#include "platform/U_Messaggi.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace vsfuzz {

inline const std::string& FileTemporaneo()
{
    static const std::string nome = [] {
        // In memory when the system has a shared-memory folder: the inputs come by thousands.
        char modello[] = "/dev/shm/vs_fuzz_XXXXXX";
        int fd = mkstemp(modello);
        if (fd < 0) {
            std::snprintf(modello, sizeof modello, "%s", "/tmp/vs_fuzz_XXXXXX");
            fd = mkstemp(modello);
        }
        if (fd < 0)
            Difetto("no temporary file");
        close(fd);
        static std::string percorso;
        percorso = modello;
        std::atexit([] { unlink(percorso.c_str()); });
        return percorso;
    }();
    return nome;
}

// The bytes as the content of the temporary file; returns its name.
inline const std::string& ComeFile(const std::vector<uint8_t>& b)
{
    const std::string& nome = FileTemporaneo();
    FILE* f = std::fopen(nome.c_str(), "wb");
    if (f == nullptr || (!b.empty() && std::fwrite(b.data(), 1, b.size(), f) != b.size()) || std::fclose(f) != 0)
        Difetto("the temporary file cannot be written");
    return nome;
}

// A new empty project for each input, its message boxes answered by script while it lives.
struct ProgettoVuoto {
    ScriptedMessageBoxes box;
    ProgettoVuoto()
    {
        FreeDati(1);
        InitDati();
    }
};

inline std::vector<uint8_t> Byte(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

} // namespace vsfuzz
