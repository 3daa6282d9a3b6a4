#pragma once
// The unit conversion tool: a stay-on-top window with one page per quantity, each converting
// a value between two units of its own lists; the angle page also gives the slope in percent.

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;
class TRadioG;
class TVSEdit;

class TfrmConversione : public QWidget {
    Q_OBJECT
public:
    explicit TfrmConversione(QWidget* owner = nullptr);
    ~TfrmConversione() override;

    QTabWidget* pgConv;
    QWidget* tsForze;
    QWidget* tsPress;
    QWidget* tsPesi;
    QWidget* tsLungh;
    QWidget* tsSup;
    QWidget* tsVol;
    QWidget* tsAng;
    TRadioG *rgFDa, *rgFa, *rgPressDa, *rgPressA, *rgPesiDa, *rgPesiA, *rgLda, *rgLa;
    TRadioG *rgAda, *rgAa, *rgVda, *rgVa, *rgAngDa, *rgAngA;
    TVSEdit *VSEdit1, *VSEdit2, *VSEdit3, *VSEdit4, *VSEdit5, *VSEdit6, *VSEdit7;
    QLabel *stF, *stPress, *stPesi, *stL, *stA, *stVol, *stAng;
    QLabel* stPend = nullptr;
    QPushButton* btnEsci;

private:
    struct Pagina {
        int page;
        TRadioG* da;
        TRadioG* a;
        TVSEdit* edit;
        QLabel* risultato;
    };
    Pagina CreaPagina(int page, QWidget*& sheet, const QString& caption, int da, int a, double* var,
                      double massimo, int colonne);
    void Ricalcola(const Pagina& p);
    Pagina pagine_[7];
};

// The latest tool window, null when it closed.
extern TfrmConversione* frmConversione;
