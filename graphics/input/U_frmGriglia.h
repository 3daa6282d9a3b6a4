#pragma once
// TfrmGriglia ("Griglia e snap"): the input grid, snap, numbering, fill and selection tolerance
// options of the graphic input window, bound to the project's input options. A single
// instance owned by the input window.

#include <QDialog>
#include <functional>

class QLabel;
class TPanelColor;
class TRadioG;
class TVSCheck;
class TVSEdit;

class TfrmGriglia : public QDialog {
    Q_OBJECT
public:
    // seguiOpzioni: the input window's option buttons follow the options.
    TfrmGriglia(QWidget* owner, std::function<void()> seguiOpzioni);
    ~TfrmGriglia() override;

    // An option changed: the input window's option buttons follow.
    void Aggiorna();
    // A press on the colour swatch.
    void Shape1MouseDown();

    TVSCheck* VSCheck1 = nullptr; // snap
    TVSEdit* VSEdit1 = nullptr;   // step x
    TVSEdit* VSEdit2 = nullptr;   // step y
    TVSCheck* VSCheck2 = nullptr; // draw grid
    TPanelColor* Shape1 = nullptr;
    TRadioG* RadioG1 = nullptr;
    TVSCheck* VSCheck3 = nullptr; // numbering
    TVSCheck* VSCheck5 = nullptr; // fill
    TVSEdit* VSEdit3 = nullptr;   // tolerance

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> seguiOpzioni_;
};
