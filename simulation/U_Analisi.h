#pragma once
// The analysis run over the open project: validation of the input, the discarding of previous
// results, the barrier result records, every launch of every release position, the
// elaboration, the barrier verification and the analysis-done flag.

#include "simulation/U_Parallelo.h"

#include <cstdint>
#include <string>

// The run's fixed seed: every trajectory reseeds the generator from it, its release position
// and its launch, so that a project always gives the same results.
inline constexpr uint64_t SEME_ANALISI = 0x56534C4950ULL;

// Sub-folders of the project folder emptied by a run, and the replay file of a run.
inline constexpr const char* CARTELLA_ANALISI = "_analysis";
inline constexpr const char* CARTELLA_DINAMICA = "_dynamics";
inline constexpr const char* FILE_MOTO = "moto.bin";

enum class EsitoAnalisi {
    Eseguita,           // the project is analysed
    DatiNonValidi,      // CheckDati refused the input; nothing changed
    NessunaTraiettoria, // no trajectory was computed (error 1108); the project is not analysed
    Interrotta,         // stopped by the user; the partial results are discarded
    FileNonScritto,     // the replay file could not be written: the run failed, with a message,
                        // and left no results and no replay file
};

// The trajectories of a run are computed on ThreadAnalisi() threads (simulation/U_Parallelo.h):
// with one, the run computes every trajectory itself, in order; with more, workers compute them
// and the run takes them in launch order, with results identical bit for bit.

// 1 when the input allows a run (the checks show their own messages).
int CheckDati();
// Discards the analysis: errors, results, sampling sections, report drawing list and barrier
// results.
void AzzeraAnalisi();
// Empties the barrier results of the project's analysis type.
void AzzeraResBarriere();
// One result record per barrier of the project's analysis type.
void InitResBarriere();

// Runs the analysis of the open project. cartellaProgetto: the project folder, whose
// "_analysis" and "_dynamics" sub-folders are emptied and which receives the replay file
// "_dynamics/moto.bin" (empty: no folder, no replay file). A replay file that cannot be created
// or written fails the run.
EsitoAnalisi EseguiAnalisi(const std::string& cartellaProgetto = std::string(),
                           uint64_t seme = SEME_ANALISI);
