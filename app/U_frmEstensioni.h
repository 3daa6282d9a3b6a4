#pragma once
// The extents dialog: the corners of the work area in the user's length unit. "Accetta" is
// refused while xmin >= xmax or ymin >= ymax; "Annulla" puts back the extents the dialog
// opened with.

#include "model/U_Descrittore.h"

#include <QDialog>

class QPushButton;
class TVSEdit;

class TfrmEstensioni : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEstensioni(QWidget* owner = nullptr);

    TVSEdit* VSEdit1;   // Xmin
    TVSEdit* VSEdit2;   // Ymin
    TVSEdit* VSEdit3;   // Xmax
    TVSEdit* VSEdit4;   // Ymax
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    // Closing with 2 always closes and restores; any other result checks the extents first.
    void done(int r) override;
    void reject() override { done(2); }

private:
    cDimensioni iniziali_;
};
