#pragma once
// The recent-projects chooser: the list of marker paths, newest first. The chosen index, or
// -1, goes into the caller's int.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

class TfrmFileRecenti : public QDialog {
    Q_OBJECT
public:
    TfrmFileRecenti(QWidget* owner, const std::vector<std::string>& elenco, int* risultato);

    void ListBox1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    // Doubles the window's size, or brings it back.
    void Panel1DblClick();

    QListWidget* ListBox1;
    QWidget* Panel1;
    QPushButton* BitBtn1;   // "Apri"
    QPushButton* BitBtn2;   // "Esci"
    int scalata = 0;

    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Scala(double fattore);
    int* risultato_;
};
