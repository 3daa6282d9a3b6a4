/*
 * Builds the frameless about box: a fixed 498 by 299 dialog centred on the primary screen, with
 * labels at absolute positions and a picture drawn in paintEvent over the whole client area. Two
 * labels take clicks through TEtichettaClic's handler: the version label shows the release numbers
 * of the open file and of the program, and the link label opens the news page. VersioneStringa
 * turns a release number into its label through the kRilasci table.
 */
#include "app/U_frmAbout.h"

#include "app/U_EtichettaClic.h"
#include "model/U_IdFile.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Testo.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace {

// A release number paired with the label the about box shows for it.
struct Rilascio {
    int data;
    const char* etichetta;
};
// Release dates of the program and their labels.
constexpr Rilascio kRilasci[] = {
    {20220208, "18.01 A"},
};

// Creates a child label at (x, y) with a pixel font size, a bold flag and a text colour, sized to
// its text. The parent widget owns it.
QLabel* Etichetta(QWidget* padre, const QString& testo, int x, int y, int pixel, bool grassetto, QColor colore)
{
    auto* l = new QLabel(testo, padre);
    QFont f = l->font();
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

// A linear search. An unknown number gives an empty string, so the version label then reads "vers.
// [64 bit]".
std::string VersioneStringa(int data)
{
    for (const Rilascio& r : kRilasci)
        if (r.data == data) return r.etichetta;
    return {};
}

std::string VersioneStringa() { return VersioneStringa(VersioneCorrente); }

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("Informazioni");
    setFixedSize(498, 299);
    // Without a primary screen, the dialog keeps the position Qt gives it.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    Label2 = Etichetta(this, "Vorna Slip 18.0", 24, 22, 30, true, QColor(200, 0, 0));
    Label3 = Etichetta(this, "Caduta Massi", 26, 62, 18, false, QColor(40, 40, 40));
    // Built by hand rather than with Etichetta, because that helper returns a plain QLabel while
    // the click handler needs a TEtichettaClic.
    Label9 = new TEtichettaClic(ToQString("vers. " + VersioneStringa() + "  [64 bit]"), this);
    {
        QFont f = Label9->font();
        f.setPixelSize(13);
        f.setBold(true);
        Label9->setFont(f);
        QPalette p = Label9->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 200));
        Label9->setPalette(p);
        Label9->move(26, 90);
        Label9->adjustSize();
        Label9->OnClick = [this] { Label9Click(); };
    }
    Label4 = new TEtichettaClic("Controlla aggiornamenti", this);
    {
        QFont f = Label4->font();
        f.setPixelSize(12);
        f.setUnderline(true);
        Label4->setFont(f);
        QPalette p = Label4->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 200));
        Label4->setPalette(p);
        Label4->setCursor(Qt::PointingHandCursor);
        Label4->move(26, 116);
        Label4->adjustSize();
        Label4->OnClick = [this] { Label4Click(); };
    }
    QLabel* note = Etichetta(this,
                             "Analisi della caduta massi su profili 2D e modelli 3D del versante.\n"
                             "Copyright \u00a9 Vorna Systems. Tutti i diritti riservati.\n"
                             "Il programma \u00e8 concesso in licenza d'uso secondo le condizioni allegate.",
                             26, 180, 11, false, QColor(30, 30, 30));
    note->setWordWrap(true);
    note->setFixedWidth(300);
    note->adjustSize();

    Button1 = new QPushButton("&Chiudi", this);
    Button1->setGeometry(398, 258, 84, 28);
    Button1->setDefault(true);
    // The close button ends the dialog with result 1.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
}

std::string TfrmAbout::TestoRelease()
{
    // Shows the file's version from IdFile next to the program's version, both as integers.
    return FormatC("release file: %i * release software: %i", static_cast<int>(IdFile.versione),
                   static_cast<int>(VersioneCorrente));
}

void TfrmAbout::Label9Click() { VSShowMessage(TestoRelease()); }

void TfrmAbout::Label4Click() { OpenWebLink(kPaginaNovita); }

// Coordinates are absolute and match the fixed size: the slope and the meadow reach the right edge
// at x 498 and the bottom edge at y 299.
void TfrmAbout::paintEvent(QPaintEvent*)
{
    // The picture: a sky, a slope in two shades with a boulder and its bouncing path.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, height());
    cielo.setColorAt(0, QColor(232, 244, 255));
    cielo.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(rect(), cielo);

    QPainterPath versante;
    versante.moveTo(340, 299);
    versante.lineTo(380, 170);
    versante.lineTo(410, 130);
    versante.lineTo(440, 80);
    versante.lineTo(470, 45);
    versante.lineTo(498, 35);
    versante.lineTo(498, 299);
    versante.closeSubpath();
    p.fillPath(versante, QColor(150, 130, 105));
    QPainterPath prato;
    prato.moveTo(300, 299);
    prato.lineTo(340, 278);
    prato.lineTo(370, 272);
    prato.lineTo(498, 272);
    prato.lineTo(498, 299);
    prato.closeSubpath();
    p.fillPath(prato, QColor(150, 200, 110));

    QPen traccia(QColor(200, 0, 0), 1.5, Qt::DashLine);
    p.setPen(traccia);
    QPainterPath percorso;
    percorso.moveTo(478, 40);
    percorso.quadTo(462, 20, 445, 75);
    percorso.quadTo(430, 50, 412, 127);
    // The path ends at the boulder drawn next, which is centred at (352, 263).
    percorso.quadTo(392, 100, 352, 262);
    p.drawPath(percorso);
    p.setPen(QPen(QColor(60, 50, 40), 1));
    p.setBrush(QColor(110, 100, 90));
    p.drawEllipse(QPointF(352, 263), 9, 8);

    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the right and bottom sides of the border inside
    // the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
