#pragma once
// "Caratteristiche tratti": one row per profile segment, its end points and its material,
// chosen from the list of the project materials.

#include <QWidget>

class QPushButton;
class VSGrid;

class TfrmCarTratti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCarTratti(QWidget* owner);
    ~TfrmCarTratti() override;

    // Row count again from the profile.
    void Aggiorna();

    VSGrid* VSGrid1;
    QPushButton* btHelp;

protected:
    // Follows the profile: a segment that no longer exists is never shown.
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
};

extern TfrmCarTratti* frmCarTratti;
