/*
 * Holds the checks and enabling rules of the option dialogs. The confirm functions return whether
 * the dialog may close or the message to show, and the two choice functions keep reading and
 * saving the calculation data from being set together.
 */
#include "forms/input/U_LogicaOpzioni.h"

#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "platform/U_Messaggi.h"

#include <cstdio>

bool ConfermaNormativa(const cNormativa& n)
{
    if (n.Check()) return true;
    return VSMessageBox("Attenzione! I coefficienti impostati non rientrano nei range previsti dalla normativa.\n"
                        "Vuoi continuare?",
                        VS_MB_YESNO) == VS_IDYES;
}

AbilitazioneSezioni AbilitaSezioni(const cOpzCampionatura& o)
{
    const bool aut = o.Automatiche != 0;
    // Example: Automatiche 1 with Forma 0 enables all four; Forma 1 disables only the radius;
    // Automatiche 0 disables all four.
    return {aut, aut, aut, aut && o.Forma == 0};
}

bool ConfermaSezioni(const cOpzCampionatura& o)
{
    if (o.Forma == 0 && o.Raggio == 0.0) {
        VSMessageBox("Occorre definire il raggio della circonferenza");
        return false;
    }
    return true;
}

bool FirmaResValida(const std::string& file, const std::string& firma)
{
    // The zero-filled buffer holds at most kFirmaResBytes bytes. The compared text stops at the
    // first zero byte or at the bytes read, so a signature followed at once by other non-zero
    // bytes fails.
    char buf[kFirmaResBytes] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    const std::size_t letti = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::size_t n = 0;
    while (n < letti && buf[n] != '\0')
        ++n;
    return std::string(buf, n) == firma;
}

std::string ControllaOpzioniCalcolo(const cOpzioniCalcolo& o)
{
    if (o.LeggiDaFile && o.FileLettura.empty()) return "Selezionare il file di lettura delle impostazioni di calcolo.";
    if (o.Salva && o.FileScrittura.empty()) return "Selezionare il file di scrittura delle impostazioni di calcolo.";
    return {};
}

void ScegliSorgente(cOpzioniCalcolo& o, int leggiDaFile)
{
    // Setting either choice clears the other; clearing one leaves the other as it was.
    o.LeggiDaFile = leggiDaFile;
    if (leggiDaFile) o.Salva = 0;
}

void ScegliSalvataggio(cOpzioniCalcolo& o, int salva)
{
    o.Salva = salva;
    if (salva) o.LeggiDaFile = 0;
}
