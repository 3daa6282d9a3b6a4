#pragma once
// The row of buttons at the foot of the shell's dialogs: "Accetta" (default, result 1),
// "Annulla" (result 2) and, for a help topic, "Help".

class QDialog;
class QHBoxLayout;
class QPushButton;

struct BottoniDialogo {
    QPushButton* accetta;
    QPushButton* annulla;
    QPushButton* help;      // null without a topic
    QHBoxLayout* riga;      // right-aligned, to be added to the dialog's layout
};

// argomento: the help topic, or -1 for no "Help" button.
BottoniDialogo CreaBottoniDialogo(QDialog* d, int argomento);
