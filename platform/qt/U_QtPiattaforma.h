#pragma once
// Qt implementations of the platform services and their installation.

#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "platform/qt/U_QtComune.h"

#include <string>

class QWidget;

class QtMessageBoxes : public MessageBoxHandler {
public:
    int Show(const std::string& text, int flags, const std::string& caption) override;
    QWidget* parent = nullptr;
};

// Lets pending events through during long work, without the user's input to other windows.
class QtEventPump : public EventPump {
public:
    void ProcessEvents() override;
};

// Loads Qt's Italian texts (the qtbase_it catalogue of the Qt installation); false when they are
// not installed, and Qt's texts stay English.
bool InstallaTraduzioniQt();

// Installs the Qt services and Qt's Italian texts for the application's lifetime; call once
// after QApplication.
void InstallQtPlatform();
