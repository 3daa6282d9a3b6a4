#pragma once
// The about box: product, version line, update link and the maker's notices.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class TEtichettaClic;

// The version label of the program's version date ("18.01 A"); empty for a date not in the
// table of releases.
std::string VersioneStringa();
std::string VersioneStringa(int data);

// The release-notes page that "Controlla aggiornamenti" opens.
inline constexpr const char* kPaginaNovita = "https://vornasystems.example/vornaslip/novita";

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    // "release file: <version of the data-file header> * release software: <program version>".
    static std::string TestoRelease();

    void Label9Click();
    void Label4Click();

    QLabel* Label2;          // product and version
    QLabel* Label3;          // "Caduta Massi"
    TEtichettaClic* Label9;  // version line
    TEtichettaClic* Label4;  // "Controlla aggiornamenti"
    QPushButton* Button1;    // "&Chiudi"

protected:
    void paintEvent(QPaintEvent* e) override;
};
