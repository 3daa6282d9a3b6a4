#pragma once
// Message boxes and questions. Texts are UTF-8. Flags are the classic message-box values
// (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, plus icon bits such as 16, 32, 48, 64);
// answers are IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7.

#include <deque>
#include <string>
#include <vector>

enum : int {
    VS_MB_OK = 0,
    VS_MB_OKCANCEL = 1,
    VS_MB_YESNOCANCEL = 3,
    VS_MB_YESNO = 4,
    VS_MB_ICONERROR = 16,
    VS_MB_ICONQUESTION = 32,
    VS_MB_ICONWARNING = 48,
    VS_MB_ICONINFORMATION = 64,
};
enum : int { VS_IDOK = 1, VS_IDCANCEL = 2, VS_IDYES = 6, VS_IDNO = 7 };

class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler() = default;
    // caption is never empty here: the application title stands in for an empty one.
    virtual int Show(const std::string& text, int flags, const std::string& caption) = 0;
};

// Installs the handler (null: the headless default). Returns the previous one.
MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler);

void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// Shows a modal box; an empty caption means the application title. Returns the button code.
int VSMessageBox(const std::string& text, int flags = VS_MB_OK, const std::string& caption = "");
// The plain box with one OK button.
void VSShowMessage(const std::string& text, const std::string& caption = "");

// The answer of the first button for these flags (OK, or Yes for the Yes/No forms).
int DefaultAnswer(int flags);

// Answers from a script and keeps every box shown; for tests. With the script empty it
// answers DefaultAnswer.
class ScriptedMessageBoxes : public MessageBoxHandler {
public:
    struct Shown {
        std::string text;
        int flags;
        std::string caption;
    };
    ScriptedMessageBoxes() : previous_(SetMessageBoxHandler(this)) {}
    explicit ScriptedMessageBoxes(std::deque<int> answers) : ScriptedMessageBoxes() { script = std::move(answers); }
    ~ScriptedMessageBoxes() override { SetMessageBoxHandler(previous_); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    int Show(const std::string& text, int flags, const std::string& caption) override;

    std::deque<int> script;
    std::vector<Shown> shown;

private:
    MessageBoxHandler* previous_;
};
