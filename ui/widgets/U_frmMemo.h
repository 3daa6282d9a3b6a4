#pragma once
// The computation log window: a read-only text with two caption panels, a menu for colour,
// font, stop and save, and a double click that saves the text.

#include "platform/U_Canvas.h"
#include "ui/U_Memo.h"

#include <QWidget>
#include <string>

class QLabel;
class QMenu;
class QPlainTextEdit;

class TfrmMemo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget* owner = nullptr);
    ~TfrmMemo() override;

    void SetPanel(bool top, bool bottom);
    // Appends a line and remembers it; AddS appends text to the remembered line.
    void Add(const std::string& line);
    void AddS(const std::string& text);
    // Saves or loads the lines as a UTF-8 text file; false when that failed.
    [[nodiscard]] bool SaveToFile(const std::string& file) const;
    bool ReadFromFile(const std::string& file);
    // Appends n dots to the last line.
    void SetPoint(int n);
    void SetCaption(const std::string& caption);
    void SetTextColor(TColor colour);
    void SetBackColor(TColor colour);
    // The lines of the log.
    std::vector<std::string> Righe() const;

    void Memo1DblClick();
    void Colore1Click();
    void Font1Click();
    void Interrompi1Click() { stop = 1; }

    QPlainTextEdit* Memo1;
    QLabel* Panel1;
    QLabel* Panel2;
    QMenu* PopupMenu1;
    int stop = 0;    // the user asked to stop
    int ultima = -1; // index of the remembered line

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The open log window, null when none.
extern TfrmMemo* frmMemo;

// The log window service over TfrmMemo.
class QtFinestraLog : public FinestraLog {
public:
    bool IsOpen() const override { return frmMemo != nullptr; }
    void Open(bool nuova) override;
    void Close() override;
    void SetCaption(const std::string& caption) override;
    void SetTextColor(TColor colour) override;
    void SetBackColor(TColor colour) override;
    void Add(const std::string& line) override;
    void AddS(const std::string& text) override;
    void SetPoint(int n) override;
    bool Save(const std::string& file) override;
    bool Read(const std::string& file) override;
    void SetSize(int width, int height) override;
    void SetPanel(bool top, bool bottom) override;
    void SetPanelCaption(int which, const std::string& text, bool setSize, int size) override;
    int StopRequested() const override { return frmMemo ? frmMemo->stop : 0; }
    void ClearStop() override;
};
