#pragma once
// The project on disk: a marker file "<name>.vsl" and, beside it, the project folder "<name>"
// with the data file and eight working sub-folders. StatusFile knows the folder of the open
// project and does what concerns the folders and files inside it. Paths are UTF-8 and use '/'.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class StatusFile {
public:
    int32_t Propria = 1;                // 1: the sub-folder names are the manager's own
    int32_t NDir = 8;                   // number of sub-folders
    std::vector<std::string> ListaDir;  // sub-folder names, by index
    int32_t Valore = 0;                 // written as the last field of the marker
    std::string CartellaSalvata;        // restored by RestoreFileName
    std::string Cartella;               // the project folder, without a trailing '/'

    StatusFile();

    // Empties the sub-folder name list when it is the manager's own.
    void Delete();
    // Uses another list of n sub-folder names.
    void SetDir(int n, const std::vector<std::string>& nomi);

    // --- marker and folder name
    // Writes the marker (int32 length of the folder path, the path, int32 Valore). The
    // previous marker is replaced only when the new one is complete. 1 on success, else 0.
    int SaveToFile(const std::string& marker) const;
    // Takes the folder from the marker's own path and Valore from its first int32. 0, with
    // nothing changed, when the marker cannot be read.
    int ReadFromFile(const std::string& marker);
    // Cartella = the marker path without its extension.
    void SetCartella(const std::string& marker);
    int Impostato() const { return Cartella.empty() ? 0 : 1; }
    void RestoreFileName() { Cartella = CartellaSalvata; }
    // The last component of the folder (at most 100 characters).
    std::string NomeDir() const;

    // --- paths and tests
    std::string GetFileName(const std::string& nome) const;
    int FileEsiste(const std::string& nome) const;
    // Path of sub-folder i, or of the project folder for -1, with a trailing '/'.
    std::string NSottoDirectory(int i) const;
    // The project folder for an empty name, else that sub-folder; with a trailing '/'.
    std::string NSottoDirectory(const std::string& nome) const;
    std::string NameDirectory(int i) const;
    std::string DirAnalisi() const { return NSottoDirectory(2); }
    std::string DirModelli() const { return NSottoDirectory(1); }
    std::string DirDinamica() const { return NSottoDirectory(3); }
    int EsisteDirectory(int i) const;
    // 1 always; with crea set a missing sub-folder i is created.
    int CartellaOk(int i, int crea) const;
    // 1 when every sub-folder existed before the call; with crea set the missing ones are made.
    int CartelleOk(int crea) const;
    // Opens a file of the project folder: mode "rb", "wb", "rt", "wt" or "r+b" (another mode
    // is reported with "Errore modalità apertura file"); null when a file to read is missing
    // or the file cannot be opened. Writing first makes a read-only file writable.
    FILE* GetFileOpen(const std::string& nome, const std::string& modo) const;

    // --- creating, emptying, copying (failures of single files are skipped)
    // Creates sub-folder i, or all of them for -1; 1 when they exist afterwards.
    int CreaSottoDirectory(int i) const;
    // Deletes the ordinary files of sub-folder i, or of the project folder for -1.
    void DeleteDirectory(int i) const;
    void DeleteDirectory(const std::string& nome) const;
    // The ordinary files of every sub-folder; the files of the project folder stay. Returns 1.
    int PulisciCartelle() const;
    // The files and the sub-folders; the project folder itself stays.
    void EliminaDirectory() const;
    void DeleteFilesDirectory(const std::string& prefisso, const std::string& sottocartella) const;
    void DeleteFileDir(const std::string& sottocartella, const std::string& nome) const;
    void DeleteFileAnalisi() const { DeleteDirectory(std::string("_analysis")); }
    void DeleteFileModello() const { DeleteDirectory(std::string("_modelli")); }
    void DeleteFileDinamica() const { DeleteDirectory(std::string("_dynamics")); }
    void DeleteFileUndo() const { DeleteDirectory(std::string("_undofile")); }
    void DeleteFileArm() const { DeleteDirectory(std::string("_steeld")); }
    void CancellaFileRelazione(const std::string& percorso) const;
    // The ordinary files of one folder into another, overwriting.
    void CopiaFile(const std::string& origine, const std::string& destinazione) const;
    // The ordinary files of each sub-folder into the same sub-folder of the target.
    void CopiaDir(const std::string& origine, const std::string& destinazione) const;
    // A whole project folder into another.
    void CopiaCartella(const std::string& origine, const std::string& destinazione) const;

    // --- file names
    // Inserts testo into the file name of percorso, after it (dopo != 0) or before it.
    static void ChangeNomeFile(std::string& percorso, const std::string& testo, int dopo);
    // Renames the files "*.<vecchia>" of the project folder to the new extension; returns
    // how many were renamed.
    int ChangeFileExt(const std::string& vecchia, const std::string& nuova) const;

    // --- the analysis report text "report.txt" of the project folder
    int SaveReportAnalisi(const std::vector<std::string>& righe) const;
    int ReadReportAnalisi(std::vector<std::string>& righe) const;

    // --- undo files "Undo-L<n>.und" ("UndoMod-L<n>.und" with modello set) of "_undofile"
    FILE* FileUndo(int n, int leggi, int modello) const;
    void DeleteFileUndo(int n, int modello) const;
    // The largest slot number, -1 when there is none.
    int GetLastFileUndo(int modello) const;
    // When the largest slot is at least n: drops slot 0 and moves slots 1..n down by one;
    // returns 1. Otherwise 0.
    int ScalaFileUndo(int n, int modello) const;
    // Deletes the undo files of kind 0 ("Undo-L"), 1 ("UndoMod-L") or any other (all).
    void DeleteUndo(int tipo) const;
};

// The folder manager of the open project.
extern StatusFile StatFile;

// Creates "_backup" of the project folder when missing and returns the bare file name
// "datibak<nn>.dat" (n with two digits).
std::string NomeFileBackup(int n);
