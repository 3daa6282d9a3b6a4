/*
 * Builds a fixed-size summary window from one CalcolaSintesi snapshot taken in the constructor;
 * the class has no method to refresh the values later. Each value is a bold, right-aligned label
 * in a sunken, tinted panel. The values sit in a grid beside their captions, with the minimum and
 * maximum stop distances sharing the second row.
 */
#include "forms/results/U_frmRisultati.h"

#include "forms/input/U_ServiziInput.h"
#include "platform/U_Aiuto.h"
#include "ui/U_UnitaMisura.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRisultati* frmRisultati = nullptr;

TfrmRisultati::TfrmRisultati(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Risultati");
    const SintesiRisultati s = CalcolaSintesi();

    auto* pannello = new QFrame(this);
    pannello->setFrameShape(QFrame::Panel);
    pannello->setFrameShadow(QFrame::Sunken);
    pannello->setAutoFillBackground(true);
    QPalette pal = pannello->palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xFF, 0xEC));  // 15532012
    pannello->setPalette(pal);
    // Each value label is created as a child of the panel, so Qt's parent ownership deletes it
    // together with the panel.
    auto valore = [pannello](const std::string& t) {
        auto* l = new QLabel(QString::fromStdString(t), pannello);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    char n[32];
    // The trajectory count is formatted as a plain integer. The other values go through ToStrUM
    // with their unit and two decimals.
    std::snprintf(n, sizeof n, "%i", s.traiettorie);
    lbTraiettorie = valore(n);
    lbDistMin = valore(ToStrUM(s.distMin, LUNG1, 2));
    lbDistMax = valore(ToStrUM(s.distMax, LUNG1, 2));
    lbVmax = valore(ToStrUM(s.vMax, UDIM, 2));
    lbHmax = valore(ToStrUM(s.hMax, LUNG1, 2));
    auto* g = new QGridLayout(pannello);
    // The captions of the two length rows end with the current length unit, which is the same unit
    // ToStrUM applies to their values.
    const std::string righe[4] = {"Numero traiettorie analizzate", "Distanza minima e massima di arresto " + UMToStr(LUNG1),
                                  "Velocita massima [m/s]", "Altezza massima sul pendio " + UMToStr(LUNG1)};
    for (int r = 0; r < 4; ++r) g->addWidget(new QLabel(QString::fromStdString(righe[r]), pannello), r, 0);
    g->addWidget(lbTraiettorie, 0, 1);
    g->addWidget(lbDistMin, 1, 1);
    g->addWidget(lbDistMax, 1, 2);
    g->addWidget(lbVmax, 2, 1);
    g->addWidget(lbHmax, 3, 1);
    g->setColumnMinimumWidth(1, 60);
    g->setColumnMinimumWidth(2, 60);

    btHelp = new QPushButton("Help", this);
    btHelp->setFixedSize(100, 24);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(60); });
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btHelp);
    basso->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pannello);
    lay->addLayout(basso);
    // The window size is fixed at the layout's size hint, but each dimension is at least 380 by
    // 133.
    setFixedSize(sizeHint().expandedTo(QSize(380, 133)));
}

TfrmRisultati::~TfrmRisultati()
{
    if (frmRisultati == this) frmRisultati = nullptr;
}
