/*
 * Turns project state and report options into what the report dialogs show and do, without a
 * display. GeneraRelazione derives the output path through PercorsoRelazione and runs the report
 * writer. The trajectory items, the ticks and ApplicaSelezione all work on the same
 * cRelazione::Disegni flags.
 */
#include "report/U_LogicaRelazione.h"

#include "drawing/U_Disegno.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "platform/U_Percorsi.h"
#include "platform/U_Testo.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"

#include <algorithm>
#include <cstring>

std::string PercorsoRelazione(const std::string& cartellaProgetto, const std::string& nomeFile)
{
    std::string nome;
    // Only the bare name of the option is kept: "out/calc.rtf" under "D:/p" gives
    // "D:/p/_relazione/calc.rtf".
    GetSplitFile(nomeFile, nullptr, nullptr, &nome, nullptr);
    return cartellaProgetto + "/_relazione/" + nome + ".rtf";
}

AbilitazioniRelazione Abilitazioni(const cDescrittore& des, const cRelazione& rel)
{
    AbilitazioniRelazione a;
    // The 3D-only controls also need a non-planar analysis, so a finished 2D analysis never
    // enables caratteristiche, elementi or righe.
    const bool analisi = des.AnalisiEseguita != 0;
    const bool tre = analisi && des.IsAnalisiPiana() == 0;
    a.traiettorie = analisi;
    a.sezioni = analisi;
    a.opzioni = analisi && rel.RisultatiTraiettorie != 0;
    a.caratteristiche = tre;
    a.elementi = tre;
    a.righe = tre && rel.RisultatiElementi != 0;
    return a;
}

EsitoRelazione GeneraRelazione(const std::string& cartellaProgetto)
{
    EsitoRelazione e;
    // A project never saved has no folder: its report would land at the root of the disk.
    if (cartellaProgetto.empty()) {
        e.messaggio = "Salvare il progetto prima di generare la relazione.";
        return e;
    }
    e.percorso = PercorsoRelazione(cartellaProgetto, opzrel.NomeFile);
    bool ok = false;
    RelazioneVORNASLIP r(ok, e.percorso, "VORNASLIP", false);
    // The || skips Execute when the file failed to open, and both kinds of failure take their text
    // from Errore().
    if (!ok || !r.Execute()) {
        e.messaggio = r.Errore();
        return e;
    }
    e.ok = true;
    e.messaggio = FormatC("Relazione generata nel file %s", e.percorso.c_str());
    return e;
}

std::vector<std::string> VociTraiettorie()
{
    std::vector<std::string> voci;
    for (int i = 0; i < RisCM.NTraiettorie(); ++i)
        voci.push_back(FormatC("Traiettoria n° %d%s", i + 1, RisCM.Traiettorie[static_cast<size_t>(i)].Esito == 5 ? "*" : ""));
    return voci;
}

std::vector<int> SpunteTraiettorie(const cRelazione& rel)
{
    std::vector<int> spunte(static_cast<size_t>(RisCM.NTraiettorie()), 0);
    // Flags past the trajectory count are ignored, and missing flags leave 0: 4 trajectories with
    // 2 flags give {d0, d1, 0, 0}.
    const int n = std::min(rel.Disegni.count, static_cast<int>(spunte.size()));
    for (int i = 0; i < n; ++i) spunte[static_cast<size_t>(i)] = rel.Disegni[i] != 0 ? 1 : 0;
    return spunte;
}

void ApplicaSelezione(cRelazione& rel, int modo, const std::vector<int>& spunte)
{
    rel.SelezioneTraiettorie = modo;
    // Mode 0 ignores spunte; any other mode stores each tick as 0 or 1.
    if (modo == 0) {
        for (int i = 0; i < rel.Disegni.count; ++i) rel.Disegni[i] = 1;
        return;
    }
    const int n = std::min(rel.Disegni.count, static_cast<int>(spunte.size()));
    for (int i = 0; i < n; ++i) rel.Disegni[i] = spunte[static_cast<size_t>(i)] != 0 ? 1 : 0;
}

std::string CarFont(const TFont& font)
{
    const bool b = (font.Style & fsBold) != 0, i = (font.Style & fsItalic) != 0;
    std::string s = font.Name;
    // A bold, underlined, 10-point Tahoma gives "Tahoma - Grassetto - Sottolineato - 10".
    s += b && i ? " - Grassetto corsivo" : b ? " - Grassetto" : i ? " - Corsivo" : " - Normale";
    if (font.Style & fsUnderline) s += " - Sottolineato";
    if (font.Style & fsStrikeOut) s += " - Barrato";
    return s + " - " + std::to_string(font.Size());
}

std::string DescrizioneStile(const cStileParagrafo& stile)
{
    return CarFont(*CreaFont(&stile.Font, stile.ColoreTesto));
}
