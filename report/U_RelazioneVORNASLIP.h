#pragma once
// The calculation report: general data, theory, input data, results, declarations and the
// table of contents, in a fixed order and as the report options (opzrel) ask, with figures of
// the 2D results drawing numbered across the whole document.

#include "report/U_GeneratoreRelazione.h"

#include <cstdio>
#include <string>

class RelazioneVORNASLIP : public GeneratoreRelazione {
public:
    int NFigure = 0;  // figures written so far; they are numbered from 1

    // Opens the file and writes the prologue (the running header's right-hand text is
    // "Relazione di calcolo", or "Calculation report" in English). ok: the file opened.
    RelazioneVORNASLIP(bool& ok, const std::string& fileName, const std::string& headerLeft, bool english);

    // Writes the whole document and closes the file. Call only when the file opened. False
    // when a write or the close failed: the partial file is then removed (see Errore()).
    bool Execute();

    void DatiGenerali();
    void RichiamiTeorici();
    void Dichiarazioni();

    // The input-data chapters.
    void DatiMateriali();
    void DatiProfilo2D();
    void DatiTratti2D();
    void DatiBarriere2D();
    void DatiPianoQuotato();
    void DatiCurveLivello();
    void DatiLineeVincolo();
    void DatiElementi();
    void DatiBarriere3D();
    void DatiPosizioneMasso();
    void OpzioniAnalisi();
    void Normativa();
    // The result chapters; each decides itself whether it writes anything.
    void RisultatiTraiettorie();
    // The block of trajectory i (an index into the stored trajectories).
    void RisTraiettoria2D(int i);
    void RisTraiettoria3D(int i);
    void RisultatiSezioni2D();
    void RisultatiBarriere2D();
    void RisultatiElementi();
    void RisultatiSezioniCampionatura();
    // The table of sampling section i with the requested values (maxima, means, standard
    // deviation, MEL, SEL).
    void ScriviSezioneCampionatura(int i, Lista<int> valori);
    void RisultatiBarriere3D();

    // The 2D results drawing with the given view, trajectory (-1 all), map kind and statistic
    // as a centred, numbered figure ("Fig. N - caption"); nothing without a registered drawing
    // source or when it gives no picture. The source gets its own values back afterwards.
    void ImpostaDisegno(int vista, const std::string& didascalia, int traiettoria, int tipoMappa, int statistica);
};

// One line of a text stream into out (the line break not kept; spaces dropped when saltaSpazi
// is not 0). False at the end of the stream with nothing read.
bool LeggiStringa2(FILE* f, int saltaSpazi, std::string& out);
