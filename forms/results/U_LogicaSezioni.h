#pragma once
// The cells of the sampling-section tables and of the section detail window, without the
// windows. Rows and columns from 1; everything is read from the sections when asked, and a
// section or record that no longer exists gives an empty cell.

#include "geometry/U_Point3D.h"
#include "simulation/U_SezCampionatura.h"

#include <string>
#include <vector>


int NSezioni();
// The whole-section record of section s (the last record); null when there is none.
const cValSezCamp* RecordSezione(int s);
// First or last point of the line of section s: "x; y" in the user's length unit, 2 decimals.
std::string TestoEstremo(int s, bool ultimo);
// Main table of the statistics: 1 row, 4 passages, 5 Hmax, 6 Vmax, 7 Ecmax, 8 Etmax.
double CellaSezione(int col, int row);
// Main table of the design values at a level: 1 row, 4 passages, 5 Hd, 6 Vd, 7 Ed.
double CellaSezioneFrattile(int livello, int col, int row);

// Summary texts of point p of a list of MaxSezCampionatura (section, tract, value):
// 0 "(s/t) value", 1 the value alone, 2 "s/t"; empty when no tract holds a value.
enum ModoSintesiSez { sintesiDove = 0, sintesiValore = 1, sintesiPosizione = 2 };
std::string TestoSintesiSez(const std::vector<cPoint3D>& lista, int punto, int unita, int decimali, int modo);
// The section of summary point p, -1 when none or when it no longer exists.
int SezioneSintesi(const std::vector<cPoint3D>& lista, int punto);

// The detail window of one section: the item shown (a tract, or the whole section), the mode
// (0 statistics, otherwise design values), the table cells and the texts.
class cLogicaValueCampionatura {
public:
    // The window's own copy of the section it was given (null: none), so that a later change of
    // the section list never leaves it reading a section that moved or went.
    const cSezCampionatura* sezione = nullptr;
    int modo = 0;
    int corrente = 0;  // 0..n-1 a tract, n the whole section
    int n = 0;         // tracts

    // Keeps the section, the mode and the item (the tract given, else the whole section).
    void Imposta(const cSezCampionatura* s, int m, const int* tratto);
    void Precedente() { corrente = corrente == 0 ? n : corrente - 1; }
    void Successivo() { corrente = corrente >= n ? 0 : corrente + 1; }
    bool PassiAttivi() const { return n > 1; }
    // The record of the item shown; null when the section has none.
    const cValSezCamp* Record() const;
    std::string Titolo() const;            // "Sezione n °" + number
    std::string TestoPassaggi() const;     // "12/500"
    std::string TestoElemento() const;     // "Dati complessivi sezione" or "Tratto n° i/n"
    // Table cell (col 1..7, row 1..4) as text.
    std::string Cella(int col, int row) const;

private:
    cSezCampionatura copia_;
};
