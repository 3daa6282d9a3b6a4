/*
 * Manages the folder of the open project through the global StatFile. SetCartella or ReadFromFile
 * sets Cartella from a marker path, and every other member builds its paths from Cartella and the
 * sub-folder names in ListaDir, counted by NDir. Members that touch the disk return 0, null or
 * nothing when Cartella is empty. They pass std::error_code to filesystem calls, so a failing file
 * or folder is skipped instead of throwing. Listing, deleting and copying go through FileOrdinari,
 * which sees only visible regular files matching a wildcard pattern. Sub-folder 0 holds the
 * numbered undo slots, which ScalaFileUndo shifts down by renaming.
 */
#include "project/U_StatusFile.h"

#include "platform/U_BinIO.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

StatusFile StatFile;

namespace {

// The default sub-folder names. Each index is the number passed to NSottoDirectory: 0 is the undo
// folder, 1, 2 and 3 are those of DirModelli, DirAnalisi and DirDinamica, and 7 is the backup
// folder used by NomeFileBackup.
const char* const kSottocartelle[8] = {"_undofile", "_modelli",
                                       "_analysis", "_dynamics", "_relazione", "_immagini",
                                       "_steeld",   "_backup"};

// Name matches a pattern of literal characters, '*' (any run) and '?' (any one character).
bool Corrisponde(const std::string& nome, const std::string& modello)
{
    // stella is the position of the last '*' seen in the pattern, and ripresa is the name position
    // where that star's match currently ends. On a mismatch the star takes one more character and
    // matching resumes after it. Example: "a1b" against "a*b" matches 'a', records the star, fails
    // 'b' against '1', then lets the star take '1' and matches 'b'. Matching is case-sensitive.
    size_t n = 0, m = 0, stella = std::string::npos, ripresa = 0;
    while (n < nome.size()) {
        if (m < modello.size() && (modello[m] == '?' || modello[m] == nome[n])) {
            ++n;
            ++m;
        } else if (m < modello.size() && modello[m] == '*') {
            stella = m++;
            ripresa = n;
        } else if (stella != std::string::npos) {
            m = stella + 1;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    while (m < modello.size() && modello[m] == '*') ++m;
    return m == modello.size();
}

// The ordinary files of a folder (not folders, not hidden), optionally matching a pattern.
std::vector<fs::path> FileOrdinari(const std::string& cartella, const std::string& modello = "*")
{
    std::vector<fs::path> out;
    if (cartella.empty()) return out;
    for (const fs::directory_entry& e : VociCartella(cartella)) {
        std::error_code ec2;
        // An entry whose type cannot be read counts as not regular and is left out.
        if (!e.is_regular_file(ec2)) continue;
        const std::string nome = e.path().filename().string();
        // Names starting with '.' are never listed, so they are never deleted or copied by the
        // callers either.
        if (nome.empty() || nome[0] == '.') continue;
        if (Corrisponde(nome, modello)) out.push_back(e.path());
    }
    return out;
}

// Only files directly in the folder are removed; sub-folders and their contents stay, and a file
// that cannot be removed is skipped.
void EliminaFile(const std::string& cartella, const std::string& modello = "*")
{
    for (const fs::path& p : FileOrdinari(cartella, modello)) {
        std::error_code ec;
        fs::remove(p, ec);
    }
}

// fs::equivalent needs both paths to exist; the canonical comparison also covers a target that
// does not exist yet.
bool StessaCartella(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

std::string NomeUndo(int n, int modello)
{
    // Example: n 3 gives "Undo-L3.und", or "UndoMod-L3.und" with modello set.
    return std::string(modello ? "UndoMod-L" : "Undo-L") + std::to_string(n) + ".und";
}

} // namespace

StatusFile::StatusFile() : ListaDir(std::begin(kSottocartelle), std::end(kSottocartelle)) {}

void StatusFile::Delete()
{
    // After SetDir the list stays as given. Once it is cleared, NameDirectory returns empty names
    // and every per-index sub-folder operation skips.
    if (Propria) ListaDir.clear();
}

void StatusFile::SetDir(int n, const std::vector<std::string>& nomi)
{
    // n need not equal nomi.size(); NameDirectory checks an index against both.
    Propria = 0;
    NDir = n;
    ListaDir = nomi;
}

// ---------------------------------------------------------------- marker and folder name

int StatusFile::SaveToFile(const std::string& marker) const
{
    // The lambda reports w.Ok(), so a failed write of any of the three fields makes the save
    // return 0.
    const bool ok = SalvaSicuro(marker, [this](FILE* f) {
        BinWriter w(f);
        w.I32(static_cast<int32_t>(Cartella.size()));
        w.Raw(Cartella.data(), Cartella.size());
        w.I32(Valore);
        return w.Ok();
    });
    return ok ? 1 : 0;
}

int StatusFile::ReadFromFile(const std::string& marker)
{
    FILE* f = std::fopen(marker.c_str(), "rb");
    if (f == nullptr) return 0;
    int32_t v = 0;
    BinReader r(f);
    const bool ok = r.I32(v);
    // The stream is closed before any member changes, so an unreadable marker leaves Cartella and
    // Valore as they were.
    std::fclose(f);
    if (!ok) return 0;
    SetCartella(marker);
    Valore = v;
    return 1;
}

void StatusFile::SetCartella(const std::string& marker)
{
    const size_t barra = marker.find_last_of('/');
    const size_t punto = marker.find_last_of('.');
    // The dot must lie in the last path component. "/p/Ponte.vsl" gives "/p/Ponte", while
    // "/p.d/Ponte" keeps its whole text because its dot comes before inizio.
    const size_t inizio = barra == std::string::npos ? 0 : barra + 1;
    // The extension is the text from the last dot of the file name; a name that is only an
    // extension ("/a/.vsl") leaves its folder with a trailing '/'.
    if (punto != std::string::npos && punto >= inizio)
        Cartella = marker.substr(0, punto);
    else
        Cartella = marker;
}

std::string StatusFile::NomeDir() const
{
    // Example: "/p/Ponte" gives "Ponte"; a folder without '/' is returned whole. The cut at 100
    // counts bytes.
    const size_t barra = Cartella.find_last_of('/');
    std::string nome = barra == std::string::npos ? Cartella : Cartella.substr(barra + 1);
    if (nome.size() > 100) nome.resize(100);
    return nome;
}

// ---------------------------------------------------------------- paths and tests

std::string StatusFile::GetFileName(const std::string& nome) const { return Cartella + "/" + nome; }

int StatusFile::FileEsiste(const std::string& nome) const
{
    // The :: prefix calls the free function on the full path, not this member.
    return Impostato() && ::FileEsiste(GetFileName(nome)) ? 1 : 0;
}

std::string StatusFile::NameDirectory(int i) const
{
    // An index is valid only below both NDir and the list size, so a list shorter than NDir yields
    // empty names for the extra indices.
    if (i < 0 || i >= NDir || i >= static_cast<int>(ListaDir.size())) return std::string();
    return ListaDir[static_cast<size_t>(i)];
}

std::string StatusFile::NSottoDirectory(int i) const
{
    if (i == -1) return Cartella + "/";
    const std::string nome = NameDirectory(i);
    // An empty result tells callers there is no such sub-folder; they skip it rather than fall
    // back to the project folder.
    if (nome.empty()) return std::string();
    return Cartella + "/" + nome + "/";
}

std::string StatusFile::NSottoDirectory(const std::string& nome) const
{
    if (nome.empty()) return Cartella + "/";
    return Cartella + "/" + nome + "/";
}

int StatusFile::EsisteDirectory(int i) const
{
    if (!Impostato()) return 0;
    const std::string p = NSottoDirectory(i);
    return !p.empty() && CartellaEsiste(p) ? 1 : 0;
}

int StatusFile::CartellaOk(int i, int crea) const
{
    // A failure to create is not reported; the result stays 1.
    if (crea && !EsisteDirectory(i)) CreaSottoDirectory(i);
    return 1;
}

int StatusFile::CartelleOk(int crea) const
{
    int tutte = 1;
    // The loop goes on after a missing sub-folder, so with crea set every missing one gets
    // created.
    for (int i = 0; i < NDir; ++i) {
        if (EsisteDirectory(i)) continue;
        tutte = 0;
        if (crea) CreaSottoDirectory(i);
    }
    return tutte;
}

FILE* StatusFile::GetFileOpen(const std::string& nome, const std::string& modo) const
{
    const char* modoC = nullptr;
    bool lettura = true;
    // "rt" and "wt" map to the C text modes "r" and "w". "r+b" counts as reading, so it never
    // creates a file.
    if (modo == "rb") modoC = "rb";
    else if (modo == "rt") modoC = "r";
    else if (modo == "r+b") modoC = "r+b";
    else if (modo == "wb") { modoC = "wb"; lettura = false; }
    else if (modo == "wt") { modoC = "w"; lettura = false; }
    // An unknown mode is reported before the project test, so its message shows even with no
    // project open.
    if (modoC == nullptr) {
        VSShowMessage("Errore modalit\u00e0 apertura file");
        return nullptr;
    }
    if (!Impostato()) return nullptr;
    const std::string percorso = GetFileName(nome);
    if (lettura && !::FileEsiste(percorso)) return nullptr;
    if (!lettura && ::FileEsiste(percorso)) {
        std::error_code ec;
        // Adding owner_write lets "wb" truncate a read-only file; a failure here is ignored and
        // left to fopen.
        fs::permissions(percorso, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    return std::fopen(percorso.c_str(), modoC);
}

// ---------------------------------------------------------------- creating, emptying, copying

int StatusFile::CreaSottoDirectory(int i) const
{
    // Only the sub-folders are created here; a missing project folder makes the call return 0.
    if (!Impostato() || !CartellaEsiste(Cartella)) return 0;
    int ok = 1;
    auto crea = [&](int k) {
        const std::string p = NSottoDirectory(k);
        std::error_code ec;
        if (p.empty()) {
            ok = 0;
            return;
        }
        // Success is judged by CartellaEsiste afterwards, so a sub-folder that already existed
        // counts. One failure sets ok to 0, but the loop still tries the others.
        fs::create_directory(p, ec);
        if (!CartellaEsiste(p)) ok = 0;
    };
    if (i == -1) {
        for (int k = 0; k < NDir; ++k) crea(k);
    } else {
        crea(i);
    }
    return ok;
}

void StatusFile::DeleteDirectory(int i) const
{
    if (!Impostato()) return;
    const std::string p = NSottoDirectory(i);
    if (!p.empty()) EliminaFile(p);
}

void StatusFile::DeleteDirectory(const std::string& nome) const
{
    // An empty name addresses the project folder itself.
    if (Impostato()) EliminaFile(NSottoDirectory(nome));
}

int StatusFile::PulisciCartelle() const
{
    for (int i = 0; i < NDir; ++i) DeleteDirectory(i);
    return 1;
}

void StatusFile::EliminaDirectory() const
{
    if (!Impostato()) return;
    // Files are removed first so that fs::is_empty can succeed. A sub-folder still holding folders
    // of its own is not empty and stays.
    for (int i = 0; i < NDir; ++i) DeleteDirectory(i);
    for (int i = 0; i < NDir; ++i) {
        const std::string p = NSottoDirectory(i);
        std::error_code ec;
        if (!p.empty() && fs::is_empty(p, ec)) fs::remove(p, ec);
    }
    // The project folder's own files go last, after its sub-folders.
    DeleteDirectory(-1);
}

void StatusFile::DeleteFilesDirectory(const std::string& prefisso, const std::string& sottocartella) const
{
    // An empty sottocartella means the project folder. A '*' or '?' in prefisso acts as a pattern
    // character.
    if (Impostato()) EliminaFile(NSottoDirectory(sottocartella), prefisso + "*");
}

void StatusFile::DeleteFileDir(const std::string& sottocartella, const std::string& nome) const
{
    if (!Impostato() || nome.empty()) return;
    std::error_code ec;
    fs::remove(Cartella + "/" + sottocartella + "/" + nome, ec);
}

void StatusFile::CancellaFileRelazione(const std::string& percorso) const
{
    std::error_code ec;
    // Works on any path, with or without an open project.
    fs::remove(percorso, ec);
}

void StatusFile::CopiaFile(const std::string& origine, const std::string& destinazione) const
{
    // The same folder reached by two different spellings is also caught, through StessaCartella.
    if (origine.empty() || destinazione.empty() || StessaCartella(origine, destinazione)) return;
    for (const fs::path& p : FileOrdinari(origine)) {
        std::error_code ec;
        // Only top-level files are copied, keeping their names; a failing copy is skipped.
        fs::copy_file(p, fs::path(destinazione) / p.filename(), fs::copy_options::overwrite_existing, ec);
    }
}

void StatusFile::CopiaDir(const std::string& origine, const std::string& destinazione) const
{
    for (int i = 0; i < NDir; ++i) {
        const std::string nome = NameDirectory(i);
        if (nome.empty()) continue;
        const std::string dest = UnisciPercorso(destinazione, nome);
        // Sub-folders missing at the target are not created, so their files are not copied.
        if (CartellaEsiste(dest)) CopiaFile(UnisciPercorso(origine, nome), dest);
    }
}

void StatusFile::CopiaCartella(const std::string& origine, const std::string& destinazione) const
{
    // Top-level files first, then the files of each listed sub-folder.
    CopiaFile(origine, destinazione);
    CopiaDir(origine, destinazione);
}

// ---------------------------------------------------------------- file names

void StatusFile::ChangeNomeFile(std::string& percorso, const std::string& testo, int dopo)
{
    const size_t barra = percorso.find_last_of('/');
    const size_t inizio = barra == std::string::npos ? 0 : barra + 1;
    size_t punto = percorso.find_last_of('.');
    // Without a dot in the file name, "after" means at the end. Example with testo "_old":
    // "/p/Ponte.vsl" becomes "/p/Ponte_old.vsl" with dopo set and "/p/_oldPonte.vsl" without.
    if (punto == std::string::npos || punto < inizio) punto = percorso.size();
    if (dopo)
        percorso.insert(punto, testo);
    else
        percorso.insert(inizio, testo);
}

int StatusFile::ChangeFileExt(const std::string& vecchia, const std::string& nuova) const
{
    if (!Impostato()) return 0;
    int n = 0;
    // vecchia is given without the dot: "dat" selects "*.dat". replace_extension adds the dot to
    // nuova when it lacks one.
    for (const fs::path& p : FileOrdinari(Cartella, "*." + vecchia)) {
        fs::path q = p;
        q.replace_extension(nuova);
        // Files that already carry the new extension are not renamed or counted.
        if (q == p) continue;
        std::error_code ec;
        fs::rename(p, q, ec);
        if (!ec) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- report text

int StatusFile::SaveReportAnalisi(const std::vector<std::string>& righe) const
{
    if (!Impostato()) return 0;
    const bool ok = SalvaSicuro(GetFileName("report.txt"), [&righe](FILE* f) {
        for (const std::string& r : righe)
            if (std::fputs(r.c_str(), f) < 0 || std::fputc('\n', f) == EOF) return false;
        return true;
    });
    return ok ? 1 : 0;
}

int StatusFile::ReadReportAnalisi(std::vector<std::string>& righe) const
{
    if (!Impostato()) return 0;
    std::ifstream in(GetFileName("report.txt"), std::ios::binary);
    if (!in) return 0;
    std::vector<std::string> lette;
    std::string r;
    // Lines are collected apart, so righe is replaced only after a successful open. A trailing
    // '\r' is dropped, so CRLF text reads the same as LF text.
    while (std::getline(in, r)) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        lette.push_back(r);
    }
    righe = std::move(lette);
    return 1;
}

// ---------------------------------------------------------------- undo files

FILE* StatusFile::FileUndo(int n, int leggi, int modello) const
{
    if (!Impostato()) return nullptr;
    const std::string p = NSottoDirectory(0) + NomeUndo(n, modello);
    // "wb" truncates an existing slot; a missing undo sub-folder makes fopen return null.
    return std::fopen(p.c_str(), leggi ? "rb" : "wb");
}

void StatusFile::DeleteFileUndo(int n, int modello) const
{
    if (!Impostato()) return;
    std::error_code ec;
    fs::remove(NSottoDirectory(0) + NomeUndo(n, modello), ec);
}

int StatusFile::GetLastFileUndo(int modello) const
{
    int massimo = -1;
    if (!Impostato()) return massimo;
    // Each kind's pattern excludes the other: "UndoMod-L3.und" fails "Undo-L*.und" at its fifth
    // character.
    for (const fs::path& p : FileOrdinari(NSottoDirectory(0), modello ? "UndoMod-L*.und" : "Undo-L*.und")) {
        const std::string nome = p.filename().string();
        const size_t fine = nome.find(".und");
        size_t inizio = fine;
        while (inizio > 0 && nome[inizio - 1] >= '0' && nome[inizio - 1] <= '9') --inizio;
        // Names without digits are skipped, and runs of more than nine digits are refused so
        // std::stoi cannot overflow.
        if (inizio == fine || fine - inizio > 9) continue;
        massimo = std::max(massimo, std::stoi(nome.substr(inizio, fine - inizio)));
    }
    return massimo;
}

int StatusFile::ScalaFileUndo(int n, int modello) const
{
    // With no project GetLastFileUndo gives -1, so nothing moves for any n from 0 up.
    if (GetLastFileUndo(modello) < n) return 0;
    DeleteFileUndo(0, modello);
    const std::string dir = NSottoDirectory(0);
    // Example n 3: slot 0 is deleted, then 1 becomes 0, 2 becomes 1 and 3 becomes 2, freeing slot
    // 3. A missing slot is skipped, leaving a gap below it.
    for (int k = 0; k < n; ++k) {
        const std::string da = dir + NomeUndo(k + 1, modello);
        if (!::FileEsiste(da)) continue;
        std::error_code ec;
        fs::rename(da, dir + NomeUndo(k, modello), ec);
    }
    return 1;
}

void StatusFile::DeleteUndo(int tipo) const
{
    if (!Impostato()) return;
    // Kinds 0 and 1 use disjoint patterns; any other kind removes every ".und" file of the undo
    // sub-folder.
    const char* modello = tipo == 0 ? "Undo-L*.und" : tipo == 1 ? "UndoMod-L*.und" : "*.und";
    EliminaFile(NSottoDirectory(0), modello);
}

std::string NomeFileBackup(int n)
{
    // Index 7 is "_backup" in the default list. The result is a bare name that the caller joins to
    // a folder.
    StatFile.CartellaOk(7, 1);
    char nome[32];
    // Example: n 3 gives "datibak03.dat"; a number of three or more digits is written in full.
    std::snprintf(nome, sizeof nome, "datibak%02d.dat", n);
    return nome;
}
