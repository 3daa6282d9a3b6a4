#pragma once
// What the main window asks of the windows of the other subsystems (graphic windows, input
// forms and lists, result windows, report dialogs, the DXF import). Each window folder has one
// registration function that puts its windows here; the application calls those functions once
// at start-up, and the main window creates a window on first use, keeps a
// single instance of it and enables its command only while it is registered. A registered
// window deletes itself when it closes (Qt::WA_DeleteOnClose), which clears the main
// window's reference to it.
//
// Modal dialogs of the application run through EseguiModale, which tests replace to answer
// them. What the windows ask of the graphic windows (a highlight, a mark, a redraw) goes through
// the services of ui/widgets/U_ServiziGrafici.h.

#include "ui/U_IdFinestre.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

// The one instance of a window that the program keeps in a global pointer: created with the
// arguments when absent and returned. Windows are created where they are needed and the creator
// sets the pointer (here, or with the window it has just created); the window clears it when it
// goes.
template <class W, class... A>
W* IstanzaUnica(W*& istanza, A&&... argomenti)
{
    if (istanza == nullptr) istanza = new W(std::forward<A>(argomenti)...);
    return istanza;
}

// Builds a window with the main window as owner; the document windows (graphic input, 2D
// results, 3D) are added to the main window's document area by the main window.
using CreaFinestra = std::function<QWidget*(QWidget* owner)>;
// Shows a modal dialog, frees it and returns its modal result (1 confirm, 2 cancel).
using MostraDialogo = std::function<int(QWidget* owner)>;

// Registers a window or a dialog (an empty function removes it).
void RegistraFinestra(IdFinestra id, CreaFinestra crea);
void RegistraDialogo(IdDialogo id, MostraDialogo mostra);
bool FinestraRegistrata(IdFinestra id);
bool DialogoRegistrato(IdDialogo id);
const CreaFinestra& FabbricaFinestra(IdFinestra id);
const MostraDialogo& FabbricaDialogo(IdDialogo id);

// The side of the graphic windows that the change message reaches.
class FinestraGrafica {
public:
    virtual ~FinestraGrafica() = default;
    // Redraws; risultati: a refresh of the results drawn; estensioni: re-fit the drawing
    // extents first.
    virtual void Aggiorna(int risultati, int estensioni) = 0;
    // The 3D window: rebuilds the display lists of elements, contour lines and barriers.
    virtual void RigeneraListe() {}
    // The 2D results window: switches its trajectory-section mode off.
    virtual void AzzeraSezioneTraiettoria() {}
};

// The DXF import of terrain data, as the import subsystem provides it.
class ImportazioneDXF {
public:
    virtual ~ImportazioneDXF() = default;
    // The version text that follows "$ACADVER"; empty when the file has none.
    virtual std::string LeggiVersioneDxf(const std::string& file) = 0;
    // The layer names of the file, at most 32.
    virtual std::vector<std::string> LeggiLayer(const std::string& file, const std::string& versione) = 0;
    // Sets the entity kind of the import choices to 0 and shows the options dialog on them for
    // the analysis type and the layers; returns its modal result (2 cancel).
    virtual int Opzioni(QWidget* owner, int tipoAnalisi, const std::vector<std::string>& layer) = 0;
    // The entity kind chosen: 0 polylines, otherwise chains of LINE entities.
    virtual int TipoEntita() const = 0;
    // Fill the 2D profile, or the 3D terrain, from the chosen layers (copies of the choices).
    virtual void ImportaProfiloPiano(const std::string& file, const std::string& versione) = 0;
    virtual void ImportaProfiloSpaziale(const std::string& file, const std::string& versione) = 0;
};
// Registers the import (null: none). Returns the previous one.
ImportazioneDXF* RegistraImportazioneDXF(ImportazioneDXF* servizio);
ImportazioneDXF* ServizioImportazioneDXF();

// Opens a window as the main window's command does (creating it when absent) and shows it; the
// main window installs the opener. Null when no opener is installed or the window is not
// registered.
void RegistraApriFinestra(std::function<QWidget*(IdFinestra)> apri);
QWidget* ApriFinestra(IdFinestra id);

// The page layout's drawing scale ("1 cm ="), set to 500 when a project becomes 3D.
void RegistraScalaImpaginatore(std::function<void(double)> imposta);
void ImpostaScalaImpaginatore(double scala);

// Runs a modal dialog and returns its result; by default QDialog::exec.
using EsecutoreModale = std::function<int(QDialog&)>;
// Installs the runner (an empty function: the default). Returns the previous one.
EsecutoreModale SetEsecutoreModale(EsecutoreModale esecutore);
int EseguiModale(QDialog& dialogo);
