#pragma once
// The rules of the option dialogs without their widgets: which controls are enabled, and the
// checks made when a dialog is confirmed.

#include <cstddef>
#include <string>

class cNormativa;
class cOpzCampionatura;

// Standard: the four height factors take part only in the 2018 standard (type other than 0).
inline bool FattoriAltezzaAbilitati(int tipo) { return tipo != 0; }
// Confirming the standard: true when the dialog may close (the factors lie in the standard's
// ranges, or the user accepted them).
bool ConfermaNormativa(const cNormativa& n);

// Analysis options: the random parameters are chosen only for a probabilistic analysis.
inline bool ParametriVariabiliAbilitati(int tipoAnalisi) { return tipoAnalisi == 1; }

// Model options: the spacing only while contour lines are densified.
inline bool PassoAbilitato(int discretizza) { return discretizza != 0; }

// Sampling sections: shape, spacing and subdivision with automatic sections; the radius only for
// automatic circles.
struct AbilitazioneSezioni {
    bool forma = false;
    bool distanza = false;
    bool suddivisione = false;
    bool raggio = false;
};
AbilitazioneSezioni AbilitaSezioni(const cOpzCampionatura& o);
// Confirming: a circle needs a radius (shows the message and returns false when it has none).
bool ConfermaSezioni(const cOpzCampionatura& o);

// Calculation options: the analysis data read from, or saved to, a file.
struct cOpzioniCalcolo {
    int LeggiDaFile = 0;        // 0 the program's data, 1 read from file
    int Salva = 0;              // save the analysis data to a file
    std::string FileLettura;
    std::string FileScrittura;
};
// The signature an analysis-data file begins with.
inline constexpr const char* kFirmaRes = "MM_VORNASLIP_RES";
// Bytes of the signature that an analysis-data file begins with.
inline constexpr std::size_t kFirmaResBytes = 20;
// True when the first bytes of the file (at most kFirmaResBytes, read as a bounded field: up to
// the first zero byte) equal the signature.
bool FirmaResValida(const std::string& file, const std::string& firma);
// A click of the source choice: reading from a file clears the save option.
void ScegliSorgente(cOpzioniCalcolo& o, int leggiDaFile);
// A click of the save box: saving clears the read option.
void ScegliSalvataggio(cOpzioniCalcolo& o, int salva);
// Confirming: the message of a missing path, empty when the dialog may close.
std::string ControllaOpzioniCalcolo(const cOpzioniCalcolo& o);
