#pragma once
// A protective barrier of a 2D project: a straight post standing on the profile at an
// abscissa, with its energy capacity at the two energy levels and its restitution coefficient.

#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>

class VS_Dxf;

class cBarriera {
public:
    double X = 0.0;             // abscissa of the foot, m
    double Inclinazione = 0.0;  // angle A from the vertical, degrees; the post points along (sin A, cos A)
    double Altezza = 3.0;       // height H, m
    double QuotaBase = 0.0;     // profile elevation at X, m
    double Rmel = 0.0;          // resistance at MEL, kJ
    double Rsel = 0.0;          // resistance at SEL, kJ
    double Kr = 0.1;            // restitution coefficient of a block hitting it
    double Riserva[2] = {0.0, 0.0};
    int32_t RiservaInt[2] = {0, 0};
    int32_t Tratto = -1;        // stored, read by no computation
    int32_t Colore = 0xFF0000;  // fill colour of the post

    cBarriera() = default;
    explicit cBarriera(double x) : X(x) {}

    void SetPos(double x) { X = x; }
    // The foot: (X, elevation of the project's profile at X).
    cPointR GetPos() const;
    // Design resistance: Rmel / gammaE MEL (level non-zero) or Rsel / gammaE SEL.
    double GetResistenza(int livello) const;
    // True when every field holds the same bytes.
    bool StessiValori(const cBarriera& o) const;

    void Disegna(VS_Dxf* d, double s, int selezionata) const;
    void DisegnaCaratteristiche(VS_Dxf* d, double s) const;

    // 88 bytes; Rsel and the colour are absent up to 20211205 (76 bytes), the spare int too
    // up to 20141022 (72 bytes). A short record is refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

// Size of the record in a file of the given version date.
int BarrieraBytes(int32_t versione);
