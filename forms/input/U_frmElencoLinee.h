#pragma once
// The lists of the terrain's lines (contour lines, constraint lines): a table of the lines with
// "Aggiungi", "Modifica", "Elimina", "Help" and "Importa da file TXT", the line of the current
// row marked on the graphic input window; and the point editor of one line, its vertices in a
// table with "Aggiungi", "Inserisci", "Elimina", "Ok" and "Help", the vertex of the current row
// marked. What tells the lists and the editors apart is data.

#include <QDialog>
#include <QWidget>

#include <string>

class QPushButton;
class TVSCheck;
class TVSEdit;
class VS_Dxf;
class VSGrid;
class cPolilinea;

// What a list of lines is made of.
struct ElencoLinee {
    const char* titolo;
    const char* titoloImportazione; // of the file chooser
    int aiuto;                      // help topic
    int (*conta)();
    // Draws line i at drawing scale s, highlighted when selezionata is 1.
    void (*disegna)(VS_Dxf* d, double s, int i, int selezionata);
    // Declares the table's columns after the number and binds their cells.
    void (*colonne)(VSGrid* g);
    // "Aggiungi" (the list as owner of what it opens): 1 when a line was added.
    int (*aggiungi)(QWidget* owner);
    // "Modifica" of line i: its point editor, then the line checked.
    void (*modifica)(QWidget* owner, int i);
    int (*elimina)(int riga);
    int (*importa)(const std::string& file);
    bool nuovaCorrente; // a line added becomes the current row
    bool primaCorrente; // each refresh makes row 1 current
};

class TfrmElencoLinee : public QWidget {
    Q_OBJECT
public:
    TfrmElencoLinee(QWidget* owner, const ElencoLinee& tipo);
    ~TfrmElencoLinee() override;

    void Aggiorna();
    void Modifica();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btModifica;
    QPushButton* btElimina;
    QPushButton* btHelp;
    QPushButton* btImporta;

private:
    const ElencoLinee& tipo_;
};

// What the point editor of a line shows and does.
struct EditorLinea {
    bool lunghezze;          // a column of the lengths L; a typed coordinate refreshes it
    bool inserisciInMezzo;   // "Inserisci" adds a midpoint, otherwise it appends as "Aggiungi"
    int aiuto;
    int larghezza, altezza;
};

class TfrmPuntiLinea : public QDialog {
    Q_OBJECT
public:
    // linea: the line edited in place. quota: the line's elevation, edited in "Quota z" above the
    // table and the level its marks are drawn at (null: no elevation, marks at 0). applica: the
    // apply flag of several lines (null: none); with it only the common elevation can be edited.
    TfrmPuntiLinea(QWidget* owner, const std::string& titolo, cPolilinea& linea, double* quota, int* applica,
                   const EditorLinea& tipo);
    void Aggiorna();

    TVSCheck* Check = nullptr; // the apply flag, with an elevation
    TVSEdit* EditZ = nullptr;  // the elevation
    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btInserisci;
    QPushButton* btElimina;
    QPushButton* btOk;
    QPushButton* btHelp;

private:
    cPolilinea& linea_;
};
