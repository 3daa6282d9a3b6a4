#pragma once
// Choosing a file to open or a file name to save under. The application installs the
// desktop's file dialogs; tests install ScriptedFileChooser. Paths are UTF-8.

#include <deque>
#include <string>
#include <vector>

struct OpzioniSceltaFile {
    std::string titolo;            // empty: the dialog's own title
    // Pairs of description and patterns separated by '|': "Dati|*.vsl|Tutti i files|*.*".
    std::string filtro;
    std::string estensione;        // added to a name typed without one ("vsl"); empty: none
    std::string nome;              // file name proposed (a full path or a bare name)
    std::string cartella;          // folder the dialog starts in; empty: the platform's default
    bool deveEsistere = false;     // open: only an existing file may be chosen
    bool chiediSovrascrittura = false; // save: ask before overwriting an existing file
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file in percorso and true; false when the user cancelled.
    virtual bool Apri(const OpzioniSceltaFile& opz, std::string& percorso) = 0;
    virtual bool Salva(const OpzioniSceltaFile& opz, std::string& percorso) = 0;
};

// Installs the chooser (null: none, every choice is cancelled). Returns the previous one.
FileChooser* SetFileChooser(FileChooser* chooser);

[[nodiscard]] bool ScegliFileDaAprire(const OpzioniSceltaFile& opz, std::string& percorso);
[[nodiscard]] bool ScegliFileDaSalvare(const OpzioniSceltaFile& opz, std::string& percorso);

// Answers from a script, one path per choice (an empty path cancels; an empty script cancels
// too), and keeps every request; for tests.
class ScriptedFileChooser : public FileChooser {
public:
    struct Richiesta {
        bool salva;
        OpzioniSceltaFile opz;
    };
    ScriptedFileChooser() : previous_(SetFileChooser(this)) {}
    explicit ScriptedFileChooser(std::deque<std::string> risposte) : ScriptedFileChooser()
    {
        script = std::move(risposte);
    }
    ~ScriptedFileChooser() override { SetFileChooser(previous_); }
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

    bool Apri(const OpzioniSceltaFile& opz, std::string& percorso) override;
    bool Salva(const OpzioniSceltaFile& opz, std::string& percorso) override;

    std::deque<std::string> script;
    std::vector<Richiesta> richieste;

private:
    bool Rispondi(bool salva, const OpzioniSceltaFile& opz, std::string& percorso);
    FileChooser* previous_;
};
