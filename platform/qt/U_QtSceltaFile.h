#pragma once
// The desktop's file dialogs behind the file-choice service.

#include "platform/U_SceltaFile.h"

#include <QString>
#include <string>

class QWidget;

class QtFileChooser : public FileChooser {
public:
    bool Apri(const OpzioniSceltaFile& opz, std::string& percorso) override;
    bool Salva(const OpzioniSceltaFile& opz, std::string& percorso) override;
    QWidget* parent = nullptr;
};

// "Dati|*.vsl|Tutti i files|*.*" in the dialog's own form: "Dati (*.vsl);;Tutti i files (*)".
QString FiltroQt(const std::string& filtro);
