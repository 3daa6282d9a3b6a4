#pragma once
// Report options: file name, chapters, values shown and the drawings chosen for the report.

#include "geometry/U_Lista.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <string>

class cRelazione {
public:
    std::string NomeFile = "relazione.rtf";  // report file name
    std::string Testi[4];                    // stored, read by no operation
    std::string Campi[5];                    // the five text fields as stored
    int32_t DatiGenerali = 1;         // chapter "Dati generali"
    int32_t MetodiAnalisi = 1;        // chapter "Metodi di analisi"
    int32_t DatiInput = 1;            // chapter of the input data
    int32_t CaratteristicheModello = 0;
    int32_t RisultatiTraiettorie = 1;
    int32_t RisultatiElementi = 1;
    int32_t RisultatiSezioni = 1;
    int32_t RigheAttive = 1;          // rows of the result tables: 0 all, 1 active only
    int32_t SelezioneTraiettorie = 0; // trajectories detailed: 0 all, 1 those selected
    int32_t Massimi = 0;              // show maxima
    // Not stored: kept while the program runs.
    int32_t Medi = 0;
    int32_t ProgettoMEL = 1;
    int32_t ProgettoSEL = 1;
    int32_t Scarto = 0;
    int32_t Dichiarazioni = 1;        // declarations required by the standard
    // Trajectories detailed in the report: one flag per stored trajectory, 1 selected (stored).
    Lista<int> Disegni;
    int32_t StampaDisegni = 1;        // insert the drawings into the report (not stored)
    // The drawings to insert (not stored): geometry, trajectories, element maps, sampling
    // sections, and the trajectory picture (0 envelope, 1 the selected trajectories).
    int32_t DisegnoGeometria = 1;
    int32_t DisegnoTraiettorie = 1;
    int32_t DisegnoElementi = 1;
    int32_t DisegnoSezioni = 1;
    int32_t TipoDisegnoTraiettorie = 0;

    // Brings the trajectory selection to n flags: the flags kept, new ones 1 when every
    // trajectory is detailed (SelezioneTraiettorie 0) and 0 otherwise.
    void DimensionaSelezione(int n);
    // Number of result chapters chosen.
    int Risultati() const { return RisultatiTraiettorie + RisultatiElementi + RisultatiSezioni; }
    // Five flags: maxima, means, variances, design MEL, design SEL.
    Lista<int> ValoreRichiesto() const;

    // Five texts of 255 bytes, ten int32, then the drawing list (int32 n, n int32).
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

// A record of drawing flags used by no operation; its record is empty.
class cDisegniRelazione {
public:
    int32_t Flag[5] = {1, 1, 1, 1, 1};
    [[nodiscard]] bool ReadFromFile(FILE*) { return true; }
    [[nodiscard]] bool SaveToFile(FILE*) const { return true; }
};
