#pragma once
// The background colour dialog of the main window: start and end colours, direction and
// number of the gradient bands, and whether the tool bar follows them. It edits the record in
// place; the caller puts the record back on "Annulla" (result 2).

#include "app/U_Impostazioni.h"

#include <QComboBox>
#include <QDialog>

class QCheckBox;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSEdit;

// A list of colours with their swatches: the standard and extended colours, the desktop's
// colours and "Personalizzato ..." which opens the colour chooser. Colours are 0x00BBGGRR.
class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget* parent = nullptr);
    int32_t Selected() const { return colore_; }
    // Selects the colour, adding it to the list when it is not there.
    void SetSelected(int32_t colore);
    std::function<void()> OnChange;

private:
    void Scelta(int indice);
    int Aggiungi(const QString& nome, int32_t colore);
    int32_t colore_ = 0;
    int personalizzato_ = -1;
    bool impostando_ = false;
};

class TfrmColorForm : public QDialog {
    Q_OBJECT
public:
    TfrmColorForm(QWidget* owner, TCOLOR_FORM& colori);

    void ColorBox1Change();
    void ColorBox2Change();

    TColorBox* ColorBox1;   // "Start color"
    TColorBox* ColorBox2;   // "End Color"
    TRadioG* RadioG1;       // "Gradiente"
    TVSEdit* VSEdit1;       // "Numero onde"
    TVSCheck* VSCheck1;     // "Applica Barra Menu"
    QPushButton* Button1;   // "Accetta"
    QPushButton* Button2;   // "Annulla"

    void done(int r) override;
    // The window's close button and Escape cancel.
    void reject() override { done(2); }

private:
    TCOLOR_FORM& colori_;
};
