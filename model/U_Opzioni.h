#pragma once
// Option records of the project: analysis, sampling sections, model generation, and the
// display options of the graphic input window and of the result drawings.

#include "platform/U_TPoint.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>

class cOpzAnalisi {
public:
    int32_t TipoAnalisi = 0;        // 0 deterministic, 1 probabilistic
    int32_t VarPosizione = 1;       // vary the start position
    int32_t VarKt = 1;              // vary the tangential restitution coefficient
    int32_t VarPhi = 1;             // vary the friction angle
    int32_t Riserva5 = 1;           // stored only
    double Riserva6 = 3.0;          // stored only
    int32_t RotolamentoVoloBreve = 1; // a 3D rebound after a very short flight turns into rolling
    int32_t VarKn = 1;              // vary the normal restitution coefficient
    int32_t VarVelocita = 1;        // vary the initial velocity
    double Riserva10 = 1.5;         // stored only
    int32_t NClassi = 20;           // frequency classes of the design-value fractile
    double Riserva12 = 95.0;        // stored only
    int32_t VerificaSEL = 0;        // also verify the barriers at SEL

    // 1 when the fields that change the trajectories (the first nine) are equal.
    int operator==(const cOpzAnalisi& o) const;

    // 64 bytes (48 before 20211206; an older 48-byte block up to 20141022).
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

class cOpzCampionatura {
public:
    int32_t Automatiche = 1;     // automatic sections
    int32_t Forma = 1;           // 0 circle, 1 straight line
    double Raggio = 10.0;        // circle radius, m
    double Suddivisione = 2.0;   // subdivision size, m
    double Distanza = 2.0;       // distance between sections, m

    int operator==(const cOpzCampionatura& o) const;

    // 32 bytes (an older 48-byte block up to 20141022).
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

class cOpzModello {
public:
    int32_t Discretizza = 0;  // densify the contour lines before triangulation
    double Passo = 5.0;       // maximum spacing of the densified points, m
    int32_t Spline = 1;       // turn the contour lines into splines

    // 16 bytes.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

class cOpzGraficheInput {
public:
    int32_t Snap = 1;                 // snap to the grid
    int32_t Riserva2 = 1;
    int32_t TipoGriglia = 0;          // 0 lines, 1 points
    int32_t Griglia = 1;              // draw the grid
    double PassoX = 1.0;              // grid step in x, m
    double PassoY = 1.0;              // grid step in y, m
    int32_t ColoreGriglia = 0xC0C0C0;
    int32_t ColoreRiserva = 0;        // receives the second copy of the grid colour
    int32_t Numera = 0;               // number and dimension the objects of the current phase
    int32_t Filla = 0;                // fill the profile section
    double Tolleranza = 2.0;          // selection tolerance
    int32_t Didascalie = 1;           // show the drawing captions

    // 60 bytes; files older than 20141023 hold a 112-byte block, whose two caption counts
    // go to conteggi (y: first list, x: second list); (0, 0) otherwise.
    [[nodiscard]] bool Leggi(BinReader& r, TPoint& conteggi);
    [[nodiscard]] bool ReadFromFile(FILE* f, TPoint& conteggi) { return LeggiRecord(*this, f, conteggi); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

class cOpzGraficheOutput {
public:
    double Intervallo = 25.0;         // animation display interval, ms
    double Velocita = 1.0;            // animation speed factor
    int32_t Stile = 0;                // 0 histograms, 1 lines
    int32_t FillaSezione = 0;         // fill the stratigraphic section
    int32_t ColoraMateriali = 1;      // colour segments or elements by material
    int32_t QuotaProfilo = 1;         // dimension the profile in the result drawing
    int32_t QuotaDiagrammi = 1;       // dimension the diagrams
    int32_t ModoPoligono = 0;         // polygon mode of the element result drawing
    int32_t ZoomOttimale = 0;         // optimal zoom when the view changes
    int32_t Riserva10 = 1;
    int32_t ColoreEnergia = 0xC8FF00;
    int32_t ColoreAltezza = 0xFFC800;
    int32_t ColoreEnergiaTotale = 0x4080FF;
    int32_t ColoreVelocita = 0x6464FF;
    int32_t ColoreNumero = 0xFFFFC8;
    int32_t ColoreSezione = 0x007D00;
    int32_t ColoreSfondoSezione = 0xFFFFFF;
    int32_t ColoreSfondo = 0xFFFFFF;

    // The animation timer interval, ms.
    double IntRappresentazione() const { return Intervallo / Velocita; }
    // The display interval, s.
    double IntVisualizzazione() const { return Intervallo / 1000.0; }

    // 80 bytes; nothing before 20141023, only the two doubles up to 20150215.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};
