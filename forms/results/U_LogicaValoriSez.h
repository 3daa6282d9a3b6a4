#pragma once
// What the design-values window shows, without the window: the two value lists, the table of
// the view chosen (values as received, sorted, frequency classes), the cumulative-frequency
// curve with the fractile marker, the two text lines and the design values at MEL and SEL.

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"

#include <string>
#include <vector>

class cLogicaValoriSez {
public:
    // One row of the design-value labels: name, MEL value, SEL value, unit.
    struct Riga {
        std::string nome;
        std::string mel;
        std::string sel;
        std::string um;
    };

    int tipo = 5;                  // 3 heights, otherwise velocities
    bool conAscissa = false;
    double ascissa = 0.0;
    bool conIndice = false;
    int indice = 0;
    Lista<double> valori;          // as received
    Lista<double> ordinati;        // ascending
    int vista = 0;                 // 0 as received, 1 sorted, 2 classes
    double frattile = 95.0;        // percent
    LPointR classi;                // (class value, cumulative fraction)
    double xp = 0.0;               // design value at the fractile

    std::string riga1 = " ";       // the place
    std::string riga2 = " ";       // the fractile value
    Riga righe[3];
    std::vector<cPointR> serie1;   // the curve, frequencies in percent
    std::vector<cPointR> serie2;   // the fractile marker
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 100.0;
    std::string titoloX;
    std::string titoloY = "F [%]";

    // Starts with the standard's fractile.
    cLogicaValoriSez();

    // Replaces place, kind and values (the pointed-to abscissa and index are kept by value);
    // keeps view and fractile, then recomputes.
    void Imposta(const double* x, const int* i, const Lista<double>& v, int kind);
    // Classes, design values, texts and series; false (nothing changed) for an empty list.
    bool Calcola();

    bool Altezze() const { return tipo == 3; }
    // Rows of the current view.
    int NRighe() const;
    // Header of the value column ("H " with the length unit, or "V [m/s]").
    std::string TitoloValore() const;
    // Cell (col 1 or 2, row from 1) in internal units: row number or value, or class value and
    // frequency in percent.
    double Cella(int col, int row) const;
};
