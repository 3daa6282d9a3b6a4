/*
 * Builds a dialog's foot row of buttons owned by the dialog, set right after a stretch; Accetta
 * closes with 1, Annulla with 2.
 */
#include "ui/widgets/U_BottoniDialogo.h"

#include "platform/U_Aiuto.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

BottoniDialogo CreaBottoniDialogo(QDialog* d, int argomento, std::function<void()> prima)
{
    BottoniDialogo b{new QPushButton("Accetta", d), new QPushButton("Annulla", d), nullptr, new QHBoxLayout};
    b.accetta->setDefault(true);
    // prima runs before done(1), while the dialog is still open, so the form takes its edits
    // first.
    QObject::connect(b.accetta, &QPushButton::clicked, d, [d, prima = std::move(prima)] {
        if (prima) prima();
        d->done(1);
    });
    QObject::connect(b.annulla, &QPushButton::clicked, d, [d] { d->done(2); });
    b.riga->addStretch();
    b.riga->addWidget(b.accetta);
    b.riga->addWidget(b.annulla);
    // A negative topic leaves help null and adds no button.
    if (argomento >= 0) {
        b.help = new QPushButton("Help", d);
        QObject::connect(b.help, &QPushButton::clicked, d, [argomento] { ApplicationHelpContext(argomento); });
        b.riga->addWidget(b.help);
    }
    return b;
}
