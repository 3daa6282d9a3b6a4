#pragma once
// The logic of the profile windows without their widgets: the point table (entry of a new
// polyline, then editing of the project profile in place), the import of a profile from a text
// file, the material of each segment, and the scaling of every plan coordinate of the project.
// Messages go through the platform's boxes, changes to the main window as change messages.

#include "polygons/U_Polilinea.h"

#include <string>

class cLogicaProfilo {
public:
    // The polyline being entered while the project has no profile.
    cPolilinea Poli;

    cLogicaProfilo() { AggiornaModo(); }

    // 1 when the project profile has points (edit mode), 0 while entering (entry mode).
    int Modifica() const { return modifica_; }
    void AggiornaModo();
    // Rows of the table: the points of the polyline the mode shows.
    int Righe() const;
    bool AggiungiAbilitato() const { return modifica_ == 0; }
    bool ChiudiAbilitato() const { return modifica_ == 0 && Poli.NPoint() >= 2; }
    // x (col 2) or y (col 3) of point row - 1; the row number in col 1.
    double Valore(int col, int riga) const;

    // "Aggiungi": the next point of the entered polyline (entry mode only).
    void Aggiungi();
    // "Inserisci" on the current row; returns the row to make current (0: unchanged).
    int Inserisci(int riga);
    // "Elimina" on the current row.
    void Elimina(int riga);
    // A typed coordinate (metres) of column 2 or 3.
    void Modifica(int col, int riga, double valore);
    // "Chiudi profilo": 1 when the entered polyline became the project profile.
    int ChiudiProfilo();
    // "Importa da file TXT" of the chosen file: 1 imported, 0 refused or failed (the project
    // then stays as it was).
    int Importa(const std::string& file);
    // Closing: false when the user keeps the window open.
    bool PuoChiudere() const;

private:
    int modifica_ = 0;
};

// The segment table: the material index typed for segment row - 1; copies the material's ranges
// into the segment and announces the change when it differs. 1 when something changed.
int CambiaMaterialeTratto(int riga, int materiale);
// "Pi " / "Pf " of a segment: the point's x and y in the user's length unit, joined by "; ".
std::string TestoPunto(double x, double y);

// Multiplies every plan coordinate of the project by f: in 2D the profile, its rectangle, the
// barriers' abscissae and the release positions; in 3D spot heights, contour lines, constraint
// lines, release areas, 3D barriers and material areas; the extents in both. A factor of 1 or
// one that is not positive changes nothing and returns 0.
int ScalaProgetto(double f);
