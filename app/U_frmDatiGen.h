#pragma once
// The general-data window: the six texts of the project heading (31 characters each, as stored), written into the general
// data as they are typed. Non-modal, one instance at a time.

#include <QWidget>

class QPushButton;
class TVSEdit;

class TfrmDatiGen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDatiGen(QWidget* owner = nullptr);
    ~TfrmDatiGen() override;

    void btHelpClick();

    TVSEdit* VSEdit[6];   // Progetto, Ditta, Comune, Progettista, Direttore dei Lavori, Impresa
    QPushButton* btHelp;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The open general-data window, null when none.
extern TfrmDatiGen* frmDatiGen;
