#pragma once
// Help pages, documents, special folders and the folder browser on the desktop.
// A help topic is the local page <help folder>/<topic>.html, opened with the desktop's browser.

#include "platform/U_Aiuto.h"

#include <QUrl>
#include <functional>
#include <string>

class QtHelpHandler : public HelpHandler {
public:
    // defaultFolder: where the help pages are when the help file names no folder.
    explicit QtHelpHandler(std::string defaultFolder);

    void ShowTopic(const std::string& helpFile, int topic) override;
    void Open(const std::string& target) override;
    std::string SpecialFolder(int csidl) override;
    bool BrowseFolder(const std::string& title, const std::string& start, std::string& chosen) override;

    // The page of a topic (the help file when it is a folder, else the default folder).
    std::string PaginaArgomento(const std::string& helpFile, int topic) const;
    // Opens a URL with the desktop; replaceable by tests.
    std::function<bool(const QUrl&)> apri;

private:
    std::string defaultFolder_;
};
