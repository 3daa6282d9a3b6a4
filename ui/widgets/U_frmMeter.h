#pragma once
// The separate progress window: a label over a progress bar.

#include "ui/U_MeterSeparato.h"

#include <QWidget>

class QLabel;
class QProgressBar;

class TfrmMeter : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMeter(QWidget* owner = nullptr);
    ~TfrmMeter() override;

    QLabel* Label1;
    QProgressBar* Meter;
};

// The open window, null when none.
extern TfrmMeter* frmMeter;

class QtFinestraMeter : public FinestraMeter {
public:
    bool IsOpen() const override { return frmMeter != nullptr; }
    void Open() override;
    void Close() override;
    void SetCaption(const std::string& caption) override;
    void SetLabel(const std::string& text) override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void SetColor(TColor colour) override;
};
