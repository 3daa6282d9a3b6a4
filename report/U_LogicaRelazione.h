#pragma once
// What the report dialogs decide, without a display: the path of the report file, which
// controls of the report dialog are enabled, the generation of the report, the items and
// ticks of the trajectory selection and the descriptions of the format dialog.

#include "report/U_StiliRelazione.h"

#include <string>
#include <vector>

class cDescrittore;
class cRelazione;

// <project folder>/_relazione/<name of the file-name option without folder and extension>.rtf
std::string PercorsoRelazione(const std::string& cartellaProgetto, const std::string& nomeFile);

// The enabled state of the report dialog's controls; a disabled control keeps its value.
struct AbilitazioniRelazione {
    bool traiettorie = false;      // "Risultati traiettorie"
    bool sezioni = false;          // "Risultati sezioni campionatura"
    bool opzioni = false;          // button "Opzioni"
    bool caratteristiche = false;  // "Caratteristiche modello"
    bool elementi = false;         // "Risultati elementi"
    bool righe = false;            // "Tutti" / "Attivi"
    bool operator==(const AbilitazioniRelazione&) const = default;
};
AbilitazioniRelazione Abilitazioni(const cDescrittore& des, const cRelazione& rel);

// Writes the report of the open project into its "_relazione" folder. ok: written (messaggio
// is "Relazione generata nel file <path>"); otherwise messaggio tells why and no file is left.
// A project never saved (no folder) gets no report.
struct EsitoRelazione {
    bool ok = false;
    std::string percorso;
    std::string messaggio;
};
EsitoRelazione GeneraRelazione(const std::string& cartellaProgetto);

// The trajectory selection: one item per stored trajectory ("Traiettoria n° k", with "*" for a
// trajectory that was not computed), ticked as the stored selection says.
std::vector<std::string> VociTraiettorie();
std::vector<int> SpunteTraiettorie(const cRelazione& rel);
// "Tutte" (modo 0) selects every entry of the list; "Seleziona" copies the ticks into the
// entries that have an item (entries without one are left as they are).
void ApplicaSelezione(cRelazione& rel, int modo, const std::vector<int>& spunte);

// "Tahoma - Grassetto - 10": face, effects, size in points.
std::string CarFont(const TFont& font);
std::string DescrizioneStile(const cStileParagrafo& stile);
