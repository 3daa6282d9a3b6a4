#pragma once
// Qt side of the progress meter and of the interrupt window.

#include "platform/U_Progresso.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The main window's status-bar progress bar and label.
class QtProgressMeter : public ProgressMeter {
public:
    QtProgressMeter(QProgressBar* bar, QLabel* label) : bar_(bar), label_(label) {}
    void SetVisible(bool visible) override;
    void SetPosition(int position) override;
    void SetMaximum(int maximum) override;
    void SetLabel(const std::string& text) override;

private:
    QProgressBar* bar_;
    QLabel* label_;
};

// The small stay-on-top window with the Stop and Pause buttons.
class TfrmInterrompi : public QDialog {
    Q_OBJECT
public:
    TfrmInterrompi(QWidget* owner, int hidePause, int disableStop, int english);
    void SetWindow(int hidePause, int disableStop);
    int TakePause();

    QPushButton* BitBtn1; // Stop
    QPushButton* Button1; // Pause

private:
    void BitBtn1Click();
    int pausa_ = 0;
    int inglese_;
};

// Keeps at most one interrupt window, created on demand.
class QtInterruptWindow : public InterruptWindow {
public:
    bool IsOpen() const override;
    void Open(int hidePause, const std::string& caption, int disableStop, int english) override;
    void Close() override;
    void SetCaption(const std::string& caption) override;
    int TakePause() override;
    TfrmInterrompi* Window() const;

private:
    TfrmInterrompi* frm_ = nullptr;
};
