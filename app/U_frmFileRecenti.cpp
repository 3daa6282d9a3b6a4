/*
 * Shows the given paths in a list and writes the user's choice into *risultato. Double-click or
 * Apri write the current row and end with 1; Esci or Escape write -1 and end with 2. A
 * double-click on the button panel doubles the font, the row heights and the window size, and a
 * second double-click halves them back.
 */
#include "app/U_frmFileRecenti.h"

#include "platform/qt/U_QtPiattaforma.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// WindowTitleHint with CustomizeWindowHint leaves only the title on the frame, without a close
// button; Escape still goes through reject.
TfrmFileRecenti::TfrmFileRecenti(QWidget* owner, const std::vector<std::string>& elenco, int* risultato)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), risultato_(risultato)
{
    setWindowTitle("File Recenti ");
    resize(470, 237);

    ListBox1 = new QListWidget(this);
    QFont f("Arial");
    f.setPixelSize(11);
    ListBox1->setFont(f);
    for (const std::string& s : elenco) {
        auto* voce = new QListWidgetItem(ToQString(s), ListBox1);
        voce->setSizeHint(QSize(0, 14));
    }
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

    Panel1 = new QWidget(this);
    Panel1->installEventFilter(this);
    BitBtn1 = new QPushButton("Apri", Panel1);
    BitBtn2 = new QPushButton("Esci", Panel1);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    auto* bottoni = new QHBoxLayout(Panel1);
    bottoni->addStretch();
    bottoni->addWidget(BitBtn1);
    bottoni->addWidget(BitBtn2);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(ListBox1, 1);
    lay->addWidget(Panel1);
}

void TfrmFileRecenti::ListBox1DblClick()
{
    // currentRow is -1 when no row is current, so Apri on an empty list ends with 1 but reports
    // -1. A null pointer only skips the write.
    if (risultato_) *risultato_ = ListBox1->currentRow();
    done(1);
}

void TfrmFileRecenti::BitBtn1Click()
{
    if (risultato_) *risultato_ = ListBox1->currentRow();
    done(1);
}

void TfrmFileRecenti::BitBtn2Click()
{
    if (risultato_) *risultato_ = -1;
    done(2);
}

void TfrmFileRecenti::reject() { BitBtn2Click(); }

void TfrmFileRecenti::Panel1DblClick()
{
    // scalata records the doubled state, so each double-click undoes the one before.
    if (!scalata) {
        Scala(2.0);
        scalata = 1;
    } else {
        Scala(0.5);
        scalata = 0;
    }
}

void TfrmFileRecenti::Scala(double fattore)
{
    QFont f = ListBox1->font();
    // Sizes are truncated to int: a font of 11 pixels becomes 22 and halves back to 11, but a
    // width of 943 set by hand while doubled halves to 471.
    f.setPixelSize(static_cast<int>(f.pixelSize() * fattore));
    ListBox1->setFont(f);
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* v = ListBox1->item(i);
        v->setSizeHint(QSize(0, static_cast<int>(v->sizeHint().height() * fattore)));
    }
    resize(static_cast<int>(width() * fattore), static_cast<int>(height() * fattore));
}

bool TfrmFileRecenti::eventFilter(QObject* o, QEvent* e)
{
    // Consumes the panel's double-click so that it only toggles the scale.
    if (o == Panel1 && e->type() == QEvent::MouseButtonDblClick) {
        Panel1DblClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
