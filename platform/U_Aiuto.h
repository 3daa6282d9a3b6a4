#pragma once
// Context help, opening documents, links and mail addresses with the desktop's programs,
// shortcuts, special folders and the folder browser. The application installs the desktop
// handler; tests install RecordingHelp.

#include <string>
#include <vector>

// Shell folders, by their classic identifiers.
enum CartellaSpeciale : int {
    CSIDL_DESKTOP = 0x00,
    CSIDL_PROGRAMS = 0x02, // the menu of applications
    CSIDL_PERSONAL = 0x05, // documents
    CSIDL_DESKTOPDIRECTORY = 0x10,
    CSIDL_FONTS = 0x14,
    CSIDL_TEMPLATES = 0x15,
    CSIDL_APPDATA = 0x1A,
    CSIDL_LOCAL_APPDATA = 0x1C,
    CSIDL_COMMON_APPDATA = 0x23,
    CSIDL_MYPICTURES = 0x27,
    CSIDL_PROFILE = 0x28,
};

class HelpHandler {
public:
    virtual ~HelpHandler() = default;
    // Shows the help topic of the help file (an empty file name when none was set).
    virtual void ShowTopic(const std::string& helpFile, int topic) = 0;
    // Opens a document, a folder or a web address with the program the desktop associates with it.
    virtual void Open(const std::string& target) = 0;
    // The path of a shell folder; empty when the desktop has none.
    virtual std::string SpecialFolder(int csidl) { return (void)csidl, std::string(); }
    // Lets the user choose a folder, starting at start; true and the path when one was chosen.
    virtual bool BrowseFolder(const std::string& title, const std::string& start, std::string& chosen)
    {
        return (void)title, (void)start, (void)chosen, false;
    }
};

// Installs the handler (null: requests are only reported through the diagnostics).
HelpHandler* SetHelpHandler(HelpHandler* handler);

// The help file (or folder of help pages) named once at start-up.
void ApplicationHelpFile(const std::string& name);
const std::string& ApplicationHelpFileName();
// Opens the help at a topic number.
void ApplicationHelpContext(int topic);
// Opens a web page or a document.
void OpenWebLink(const std::string& target);
// Opens a new mail to the address.
void SendEmail(const std::string& address);

// The path of a shell folder.
std::string GetSpecialFolder(int csidl);
// The folder browser, titled "Seleziona una cartella"; true when the user chose a folder,
// whose path is then stored in path.
bool ShowBrowseFolder(std::string& path, const std::string& initial = "");
// Creates a desktop shortcut (a freedesktop .desktop file) that starts folder/file in folder.
// A shortcut name with another extension (".lnk") takes ".desktop". Returns 0, or −1 when the
// file could not be written.
int CreaLink(const std::string& folder, const std::string& file, const std::string& shortcut,
             const std::string& description);

// The folder of the help pages: the first existing one of <program folder>/docs/help,
// <program folder>/../docs/help, <program folder>/../../docs/help,
// <program folder>/../share/vornaslip/help, then fallback.
std::string CercaCartellaGuida(const std::string& programFolder, const std::string& fallback);

// Keeps every request; for tests. Folder choices and special folders answer from its fields.
class RecordingHelp : public HelpHandler {
public:
    RecordingHelp() : previous_(SetHelpHandler(this)) {}
    ~RecordingHelp() override { SetHelpHandler(previous_); }
    RecordingHelp(const RecordingHelp&) = delete;
    RecordingHelp& operator=(const RecordingHelp&) = delete;
    void ShowTopic(const std::string&, int topic) override { topics.push_back(topic); }
    void Open(const std::string& target) override { opened.push_back(target); }
    std::string SpecialFolder(int csidl) override
    {
        folders.push_back(csidl);
        return specialFolder;
    }
    bool BrowseFolder(const std::string& title, const std::string& start, std::string& chosen) override
    {
        browsed.push_back({title, start});
        if (browseAnswer.empty()) return false;
        chosen = browseAnswer;
        return true;
    }
    std::vector<int> topics;
    std::vector<std::string> opened;
    std::vector<int> folders;
    struct Browse {
        std::string title, start;
    };
    std::vector<Browse> browsed;
    std::string specialFolder;  // answer of SpecialFolder
    std::string browseAnswer;   // answer of BrowseFolder (empty: the user cancels)

private:
    HelpHandler* previous_;
};
