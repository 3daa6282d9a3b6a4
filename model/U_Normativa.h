#pragma once
// The technical standard with its partial factors at the two energy levels, and the design
// values derived from it: design mass, design clearance, design kinetic energy and the
// fractile of a list of results.
//
// A level argument selects the energy level: non-zero MEL (maximum), 0 SEL (serviceability).

#include "geometry/U_Lista.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <string>

class cPolilinea;

class cNormativa {
public:
    // Pairs are indexed [0] MEL, [1] SEL.
    int32_t Tipo = 1;              // 0 "UNI 11211/2012 (NTC 2008)", 1 "UNI 11211/2018 (NTC 2018)"
    double gTrV[2] = {1.1, 1.0};   // reliability of the trajectory computation, velocities
    double gDpV[2] = {1.1, 1.0};   // topographic discretisation of the slope, velocities
    double gVolF1[2] = {1.1, 1.0}; // survey of the design block's volume
    double gGamma[2] = {1.0, 1.0}; // mass per unit volume of the block material
    double gTrH[2] = {1.1, 1.0};   // reliability of the trajectory computation, heights
    double gDpH[2] = {1.1, 1.0};   // topographic discretisation of the slope, heights
    double gI[2] = {1.2, 1.0};     // protection amplification, multiplies the design energy
    double gE[2] = {1.2, 1.0};     // energy capacity of net barriers, divides the resistance
    double fmin = 0.5;             // minimum upper clearance, m
    double Frattile = 95.0;        // fractile of the design values, percent

    cNormativa() = default;
    // The defaults (2018 standard).
    void Init() { *this = cNormativa(); }

    std::string Nome() const;
    double GVelocita(int livello) const;
    double GAltezza(int livello) const;
    double GMassa(int livello) const;

    // Exact equality; the height factors count only under the 2018 standard.
    int operator==(const cNormativa& o) const;
    int operator!=(const cNormativa& o) const { return !(*this == o); }

    // 1 when the factors lie in the ranges of the selected standard (compared in hundredths).
    int Check() const;

    // 116 bytes, present in files after 20211205; older files leave the record as it is.
    // The height factors are not part of this record.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // The height factors on their own (four doubles: gTrH MEL, SEL, gDpH MEL, SEL), for the
    // project file to keep them beside the record.
    [[nodiscard]] bool LeggiAltezze(BinReader& r);
    void ScriviAltezze(BinWriter& w) const;
    [[nodiscard]] bool ReadAltezzeFromFile(FILE* f)
    {
        BinReader r(f);
        return LeggiAltezze(r);
    }
    [[nodiscard]] bool SaveAltezzeToFile(FILE* f) const
    {
        BinWriter w(f);
        ScriviAltezze(w);
        return w.Ok();
    }

    static int Indice(int livello) { return livello ? 0 : 1; }
};

// Design values over the project's standard (Norma), analysis options (OpzAna) and release
// positions (gPosMassi); the design block is the block of the first active position. Without
// an active position the design mass and clearance are 0.
double MassaDiProgetto(int livello);
double FrancoDiProgetto();
double EnergiaCineticaDiProgetto(int livello, double v);

// The design value of a list of results: the fractile of their empirical cumulative
// distribution sampled at OpzAna.NClassi class edges. p: the fractile as a fraction (null: the
// standard's). curva, when given, receives the points (class edge, frequency). A fractile below
// the first sampled frequency gives the first class edge, above the last the last edge.
double ParametriProgetto(Lista<double> valori, double* p = nullptr, cPolilinea* curva = nullptr);
