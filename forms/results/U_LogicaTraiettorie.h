#pragma once
// The logic of the trajectory windows without a display: the outcome texts, the header values
// and the arc table of the trajectory characteristics window, and the stepping through the
// stored trajectories.

#include <string>

class cTraiettoria;

// The outcome text of a trajectory; an empty text for a code outside 0..5.
std::string TestoEsito(int codice);

// "<<" and ">>": the trajectory after stepping from i among n; -1 when none is stored (nothing
// to do). "<<" from the first (or from none) goes to the last; ">>" wraps to the first.
int TraiettoriaPrecedente(int i, int n);
int TraiettoriaSuccessiva(int i, int n);

// The header of the characteristics window for one trajectory.
struct IntestazioneTraiettoria {
    bool ok = false;               // outcome "Ok": the values and the arc table are shown
    std::string titolo;            // window caption
    std::string durata, xmax, curve, lunghezza, velocita, angolo, punto;
    std::string captionXmax, captionLunghezza, captionPunto; // empty: unchanged
    int righe = 0;                 // data rows of the arc table
};
// n is the trajectory's index; tipoAnalisi 0 a 2D project, otherwise 3D.
IntestazioneTraiettoria Intestazione(const cTraiettoria& t, int n, int tipoAnalisi);

// Text of cell (col, row) of the arc table, rows and columns from 1; empty outside the table.
std::string CellaArco(const cTraiettoria& t, int tipoAnalisi, int col, int row);
