#pragma once
// Context help and opening documents, links and mail addresses with the desktop's programs.
// The application installs the desktop handler; tests install RecordingHelp.

#include <string>
#include <vector>

class HelpHandler {
public:
    virtual ~HelpHandler() = default;
    // Shows the help topic of the help file (an empty file name when none was set).
    virtual void ShowTopic(const std::string& helpFile, int topic) = 0;
    // Opens a document, a folder or a web address with the program the desktop associates with it.
    virtual void Open(const std::string& target) = 0;
};

// Installs the handler (null: requests are only reported through the diagnostics).
HelpHandler* SetHelpHandler(HelpHandler* handler);

// The help file named once at start-up.
void ApplicationHelpFile(const std::string& name);
const std::string& ApplicationHelpFileName();
// Opens the help at a topic number.
void ApplicationHelpContext(int topic);
// Opens a web page or a document.
void OpenWebLink(const std::string& target);
// Opens a new mail to the address.
void SendEmail(const std::string& address);

// Keeps every request; for tests.
class RecordingHelp : public HelpHandler {
public:
    RecordingHelp() : previous_(SetHelpHandler(this)) {}
    ~RecordingHelp() override { SetHelpHandler(previous_); }
    RecordingHelp(const RecordingHelp&) = delete;
    RecordingHelp& operator=(const RecordingHelp&) = delete;
    void ShowTopic(const std::string&, int topic) override { topics.push_back(topic); }
    void Open(const std::string& target) override { opened.push_back(target); }
    std::vector<int> topics;
    std::vector<std::string> opened;

private:
    HelpHandler* previous_;
};
