#pragma once
// The row of buttons at the foot of the program's dialogs: "Accetta" (default, result 1),
// "Annulla" (result 2) and, for a help topic, "Help".

#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

struct BottoniDialogo {
    QPushButton* accetta;
    QPushButton* annulla;
    QPushButton* help;      // null without a topic
    QHBoxLayout* riga;      // right-aligned, to be added to the dialog's layout
};

// argomento: the help topic, or -1 for no "Help" button. prima: run by "Accetta" before the
// dialog closes (the form takes its edits).
BottoniDialogo CreaBottoniDialogo(QDialog* d, int argomento, std::function<void()> prima = {});
