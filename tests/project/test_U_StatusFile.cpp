/*
 * Tests the project status record, which turns a marker file path into the project folder, names
 * that folder's eight fixed sub-folders, and builds, empties, copies and removes them. A marker is
 * written as a length-prefixed folder path followed by a value, and reading one sets the folder
 * from the marker's own location. Other tests cover opening files inside the folder, renaming by
 * extension, saving and reading the analysis report, and naming undo and backup files. Folder
 * operations need the folder set first, by SetCartella or by assigning Cartella, and undo files
 * need sub-folder 0 created. Some tests change the process's current folder or the global
 * StatFile.
 */
#include "project/U_StatusFile.h"

#include "ProgettoFile.h"
#include "platform/U_Messaggi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using vsprog::Bytes;
using vsprog::CartellaTemporanea;
using vsprog::LeggiFile;
using vsprog::ScriviFile;

namespace {

// Runs in a folder as the current folder of the process, put back at scope exit.
class CartellaCorrente {
public:
    // Saves the current folder before switching, so the destructor can restore it even when an
    // assertion ends the test early.
    explicit CartellaCorrente(const std::string& c) : prima_(fs::current_path()) { fs::current_path(c); }
    ~CartellaCorrente() { fs::current_path(prima_); }

private:
    fs::path prima_;
};

// Writes the text's bytes as the whole file; the default "x" gives a one-byte file whose content
// does not matter.
void Tocca(const std::string& percorso, const std::string& testo = "x") { ScriviFile(percorso, Bytes(testo.begin(), testo.end())); }

TEST(StatusFile, ConstructionNamesTheEightSubFoldersInOrder)
{
    const StatusFile s;
    EXPECT_EQ(s.NDir, 8);
    EXPECT_EQ(s.Valore, 0);
    EXPECT_FALSE(s.Impostato());
    // Index order matters: later tests use 0 for undo files, 4 for the report folder and 7 for
    // backups.
    const char* nomi[] = {"_undofile", "_modelli", "_analysis", "_dynamics", "_relazione", "_immagini", "_steeld", "_backup"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.NameDirectory(i), nomi[i]);
    // An index past the last of the eight gives an empty name rather than failing.
    EXPECT_EQ(s.NameDirectory(8), "");
}

TEST(StatusFile, MarkerHoldsTheFolderPathAndValue)
{
    CartellaTemporanea t;
    CartellaCorrente qui(t.percorso);
    // On POSIX "C:/P" is a relative path, so with the current folder switched this folder is
    // created inside the temporary folder.
    fs::create_directories("C:/P");
    StatusFile s;
    s.SetCartella("C:/P/A.vsl");
    ASSERT_EQ(s.SaveToFile("C:/P/A.vsl"), 1);
    // int32 6, the six bytes of the folder path, then the value: 14 bytes.
    const Bytes atteso = {6, 0, 0, 0, 'C', ':', '/', 'P', '/', 'A', 0, 0, 0, 0};
    EXPECT_EQ(LeggiFile("C:/P/A.vsl"), atteso);

    // Moved elsewhere, the marker names the folder beside it, not the stored one; its value
    // becomes the first int32.
    fs::create_directories("D:/Progetti");
    fs::copy_file("C:/P/A.vsl", "D:/Progetti/Frana nord.vsl");
    StatusFile r;
    ASSERT_EQ(r.ReadFromFile("D:/Progetti/Frana nord.vsl"), 1);
    EXPECT_EQ(r.Cartella, "D:/Progetti/Frana nord");
    // The folder comes from the copy's own path minus ".vsl", not from the stored path. The value
    // is read from the first int32, which is the old path length, 6.
    EXPECT_EQ(r.Valore, 6);
    // The next save writes that value as the last field.
    ASSERT_EQ(r.SaveToFile("D:/Progetti/Frana nord.vsl"), 1);
    const Bytes b = LeggiFile("D:/Progetti/Frana nord.vsl");
    // "D:/Progetti/Frana nord" has 22 characters, so the length field is 22 and the value's low
    // byte sits at offset 4 + 22 = 26.
    ASSERT_EQ(b.size(), 4u + 22u + 4u);
    EXPECT_EQ(b[0], 22);
    EXPECT_EQ(b[26], 6);
}

TEST(StatusFile, UnreadableMarkerChangesNothing)
{
    CartellaTemporanea t;
    Tocca(t / "corto.vsl", "ab");
    // A missing file and a 2-byte file, too short for the int32 length, both return 0 and leave
    // Cartella and Valore untouched.
    for (const std::string& marker : {t / "manca.vsl", t / "corto.vsl"}) {
        StatusFile s;
        s.Cartella = "/progetto/aperto";
        s.Valore = 9;
        EXPECT_EQ(s.ReadFromFile(marker), 0) << marker;
        EXPECT_EQ(s.Cartella, "/progetto/aperto");
        EXPECT_EQ(s.Valore, 9);
    }
}

TEST(StatusFile, NameRules)
{
    struct {
        const char* marker;
        const char* cartella;
        const char* nomeDir;
    } casi[] = {
        {"/a/b/Pendio.vsl", "/a/b/Pendio", "Pendio"},
        {"/a/Frana nord.vsl", "/a/Frana nord", "Frana nord"},
        {"/a/x.tar.vsl", "/a/x.tar", "x.tar"},
        {"/dir.con.punti/senza", "/dir.con.punti/senza", "senza"},
        {"Locale.vsl", "Locale", "Locale"},
    };
    // Only the last extension is dropped ("x.tar.vsl" gives "x.tar"). A dot in a parent folder is
    // not an extension, and a path with no extension is kept whole.
    for (const auto& c : casi) {
        StatusFile s;
        s.SetCartella(c.marker);
        EXPECT_EQ(s.Cartella, c.cartella) << c.marker;
        EXPECT_EQ(s.NomeDir(), c.nomeDir) << c.marker;
    }
    StatusFile lungo;
    lungo.Cartella = "/x/" + std::string(150, 'n');
    // NomeDir keeps at most 100 characters of the last path component.
    EXPECT_EQ(lungo.NomeDir(), std::string(100, 'n'));

    struct {
        const char* percorso;
        const char* testo;
        int dopo;
        const char* atteso;
    } nomi[] = {
        {"C:/L/Pendio.vsl", "_18", 1, "C:/L/Pendio_18.vsl"},
        {"C:/L/Pendio.vsl", "old_", 0, "C:/L/old_Pendio.vsl"},
        {"/l.v/Pendio", "_18", 1, "/l.v/Pendio_18"},
        {"Pendio.vsl", "x", 0, "xPendio.vsl"},
    };
    for (const auto& c : nomi) {
        std::string p = c.percorso;
        // With dopo 1 the text goes before the extension, and with 0 before the file name. Dots in
        // the folder part are ignored.
        StatusFile::ChangeNomeFile(p, c.testo, c.dopo);
        EXPECT_EQ(p, c.atteso) << c.percorso;
    }
}

TEST(StatusFile, Paths)
{
    StatusFile s;
    s.Cartella = "/lavori/Pendio";
    // An empty name and index -1 both give the project folder. Every result ends with a slash, so
    // a file name can be appended directly.
    EXPECT_EQ(s.NSottoDirectory(std::string()), "/lavori/Pendio/");
    EXPECT_EQ(s.NSottoDirectory(-1), "/lavori/Pendio/");
    EXPECT_EQ(s.NSottoDirectory(std::string("_relazione")), "/lavori/Pendio/_relazione/");
    EXPECT_EQ(s.NSottoDirectory(7), "/lavori/Pendio/_backup/");
    EXPECT_EQ(s.DirModelli(), "/lavori/Pendio/_modelli/");
    EXPECT_EQ(s.DirAnalisi(), "/lavori/Pendio/_analysis/");
    EXPECT_EQ(s.DirDinamica(), "/lavori/Pendio/_dynamics/");
    EXPECT_EQ(s.GetFileName("dati.dat"), "/lavori/Pendio/dati.dat");
    EXPECT_EQ(s.NSottoDirectory(8), "");
}

TEST(StatusFile, SubFoldersAreCreatedEmptiedAndCopied)
{
    CartellaTemporanea t;
    StatusFile s;
    s.SetCartella(t / "A.vsl");
    // Missing sub-folders: emptying does nothing.
    EXPECT_EQ(s.PulisciCartelle(), 1);
    EXPECT_EQ(s.CreaSottoDirectory(-1), 0) << "the project folder must exist";
    fs::create_directory(s.Cartella);
    // The first check reports 0, but afterwards every sub-folder exists and a second check reports
    // 1.
    EXPECT_EQ(s.CartelleOk(1), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.EsisteDirectory(i), 1) << i;
    EXPECT_EQ(s.CartelleOk(1), 1);

    Tocca(s.GetFileName("dati.dat"), "dati");
    Tocca(s.NSottoDirectory(4) + "relazione.rtf", "rtf");
    Tocca(s.NSottoDirectory(7) + "datibak01.dat", "bak");
    Tocca(s.NSottoDirectory(4) + ".nascosto");
    fs::create_directory(s.NSottoDirectory(4) + "interna");

    // A copy brings the folder's files and the sub-folders' files along.
    StatusFile b;
    b.SetCartella(t / "B.vsl");
    fs::create_directory(b.Cartella);
    b.CreaSottoDirectory(-1);
    // Only ordinary files are copied, so the hidden ".nascosto" file stays behind.
    b.CopiaCartella(s.Cartella, b.Cartella);
    EXPECT_EQ(LeggiFile(b.GetFileName("dati.dat")), (Bytes{'d', 'a', 't', 'i'}));
    EXPECT_TRUE(fs::exists(b.NSottoDirectory(4) + "relazione.rtf"));
    EXPECT_TRUE(fs::exists(b.NSottoDirectory(7) + "datibak01.dat"));
    EXPECT_FALSE(fs::exists(b.NSottoDirectory(4) + ".nascosto")) << "hidden files are not ordinary";

    // Emptying keeps the folder's own files, hidden files and inner folders.
    EXPECT_EQ(s.PulisciCartelle(), 1);
    EXPECT_TRUE(fs::exists(s.GetFileName("dati.dat")));
    EXPECT_FALSE(fs::exists(s.NSottoDirectory(4) + "relazione.rtf"));
    EXPECT_FALSE(fs::exists(s.NSottoDirectory(7) + "datibak01.dat"));
    EXPECT_TRUE(fs::exists(s.NSottoDirectory(4) + ".nascosto"));
    EXPECT_TRUE(fs::exists(s.NSottoDirectory(4) + "interna"));

    // Removing empties the folder and removes the sub-folders that became empty.
    b.EliminaDirectory();
    EXPECT_TRUE(fs::exists(b.Cartella));
    EXPECT_FALSE(fs::exists(b.GetFileName("dati.dat")));
    EXPECT_FALSE(fs::exists(b.NSottoDirectory(4)));
}

TEST(StatusFile, AnUnnamedProjectTouchesNoFolder)
{
    CartellaTemporanea t;
    fs::create_directory(t / "_analysis");
    Tocca(t / "dati.dat");
    Tocca(t / "_analysis/r.txt");
    // The current folder holds real files here. If an empty Cartella were resolved against the
    // current folder, these calls would delete them, and the checks below would fail.
    CartellaCorrente qui(t.percorso);
    const StatusFile s;  // no folder
    s.PulisciCartelle();
    s.EliminaDirectory();
    s.DeleteDirectory(-1);
    s.DeleteFileAnalisi();
    s.DeleteUndo(2);
    EXPECT_TRUE(fs::exists(t / "dati.dat"));
    EXPECT_TRUE(fs::exists(t / "_analysis/r.txt"));
    EXPECT_EQ(s.FileEsiste("dati.dat"), 0);
    EXPECT_EQ(s.GetFileOpen("dati.dat", "rb"), nullptr);
}

TEST(StatusFile, FilesOfTheFolder)
{
    // Holds the project state at its start values for the test and restores it afterwards, so
    // message-box and file state do not leak into other tests.
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    CartellaTemporanea t;
    StatusFile s;
    s.Cartella = t.percorso;
    {
        ScriptedMessageBoxes box;
        // Append mode is rejected with a message box, while a missing file opened for reading
        // fails without one.
        EXPECT_EQ(s.GetFileOpen("dati.dat", "ab"), nullptr);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Errore modalit\u00e0 apertura file");
        EXPECT_EQ(s.GetFileOpen("manca.dat", "rb"), nullptr);
        EXPECT_EQ(box.shown.size(), 1u) << "a missing file to read is no message";
    }
    Tocca(t / "bloccato.dat", "vecchio");
    // The file is made owner-read-only, yet opening it with "wb" still succeeds and overwrites it.
    fs::permissions(t / "bloccato.dat", fs::perms::owner_read, fs::perm_options::replace);
    FILE* f = s.GetFileOpen("bloccato.dat", "wb");
    ASSERT_NE(f, nullptr) << "a read-only file is made writable first";
    std::fputs("nuovo", f);
    std::fclose(f);
    EXPECT_EQ(LeggiFile(t / "bloccato.dat"), (Bytes{'n', 'u', 'o', 'v', 'o'}));
    EXPECT_EQ(s.FileEsiste("bloccato.dat"), 1);

    Tocca(t / "a.bak");
    Tocca(t / "b.bak");
    Tocca(t / "c.dat");
    // Returns the number of files renamed. Here that is 2, because only the two .bak files match
    // and c.dat is untouched.
    EXPECT_EQ(s.ChangeFileExt("bak", "old"), 2);
    EXPECT_TRUE(fs::exists(t / "a.old"));
    EXPECT_TRUE(fs::exists(t / "c.dat"));

    const std::vector<std::string> righe = {"Analisi eseguita", "", "Traiettorie: 12 \u00b0"};
    // The round trip keeps the empty line and the non-ASCII degree sign exactly.
    EXPECT_EQ(s.SaveReportAnalisi(righe), 1);
    std::vector<std::string> lette;
    EXPECT_EQ(s.ReadReportAnalisi(lette), 1);
    EXPECT_EQ(lette, righe);
}

TEST(StatusFile, UndoAndBackupNames)
{
    CartellaTemporanea t;
    StatusFile s;
    s.Cartella = t.percorso;
    // With no undo folder there is nothing to scan, so the result is -1.
    EXPECT_EQ(s.GetLastFileUndo(0), -1);
    s.CreaSottoDirectory(0);
    for (int n : {0, 1, 2, 12}) {
        // With type 0, number n creates "Undo-L<n>.und" in sub-folder 0.
        FILE* f = s.FileUndo(n, 0, 0);
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "%d", n);
        std::fclose(f);
    }
    // Type 1 files carry the "UndoMod-L" prefix. "Undo-Lx" has no number and is ignored when
    // looking for the highest number.
    Tocca(s.NSottoDirectory(0) + "UndoMod-L7.und");
    Tocca(s.NSottoDirectory(0) + "Undo-Lx.und");
    EXPECT_EQ(s.GetLastFileUndo(0), 12);
    EXPECT_EQ(s.GetLastFileUndo(1), 7);

    // ScalaFileUndo(13, 0) reports 0 and leaves Undo-L0 in place. With 2, the files shift down by
    // one: L1's content moves to L0, L2's to L1, and no L2 remains.
    EXPECT_EQ(s.ScalaFileUndo(13, 0), 0);
    EXPECT_TRUE(fs::exists(s.NSottoDirectory(0) + "Undo-L0.und"));
    EXPECT_EQ(s.ScalaFileUndo(2, 0), 1);
    EXPECT_EQ(LeggiFile(s.NSottoDirectory(0) + "Undo-L0.und"), (Bytes{'1'}));
    EXPECT_EQ(LeggiFile(s.NSottoDirectory(0) + "Undo-L1.und"), (Bytes{'2'}));
    EXPECT_FALSE(fs::exists(s.NSottoDirectory(0) + "Undo-L2.und"));

    FILE* f = s.FileUndo(1, 1, 0);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    s.DeleteFileUndo(1, 0);
    EXPECT_FALSE(fs::exists(s.NSottoDirectory(0) + "Undo-L1.und"));
    s.DeleteUndo(0);
    EXPECT_EQ(s.GetLastFileUndo(0), -1);
    EXPECT_EQ(s.GetLastFileUndo(1), 7);
    // Type 0 clears only the plain undo files, while 5 also clears the UndoMod files.
    s.DeleteUndo(5);
    EXPECT_EQ(s.GetLastFileUndo(1), -1);

    StatFile.Cartella = t.percorso;
    // NomeFileBackup reads the global StatFile, pads the number to two digits and creates the
    // _backup sub-folder on the way.
    EXPECT_EQ(NomeFileBackup(7), "datibak07.dat");
    EXPECT_TRUE(fs::is_directory(t / "_backup"));
}

} // namespace
