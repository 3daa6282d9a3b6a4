#pragma once
// Results of the protective barriers: blocks intercepted and passing, velocities and heights on
// the barrier line, their statistics, the design height and velocity at MEL and SEL, and the
// safety factors of resistance and height. A 2D barrier has one record, a 3D barrier one per
// span between two posts. A level argument is non-zero for MEL, 0 for SEL.

#include "platform/U_BinIO.h"
#include "geometry/U_Lista.h"

#include <cstdint>
#include <cstdio>

class cBarriera;
class cBarriera3D;

// Results of one 2D barrier or of one span of a 3D barrier.
class cRisTrattoBarriera {
public:
    int32_t Nmi = 0;        // blocks intercepted
    int32_t Nmp = 0;        // blocks that reached the barrier line and passed it
    int32_t Riservato = -1; // stored, never used
    double Vmax = 0.0;      // m/s
    double Vmed = 0.0;
    double Vvar = 0.0;      // population variance of the velocity
    Lista<double> ListaH;   // heights on the barrier line, one per block counted
    Lista<double> ListaV;   // velocities, in the order of ListaH
    double HdMEL = 0.0;
    double VdMEL = 0.0;
    double HdSEL = 0.0;
    double VdSEL = 0.0;

    // Counts 0, reserved -1, statistics and design values 0, both lists emptied.
    void Azzera();
    // Statistics and design values from the lists (the running statistics start from the
    // zeros of a new or cleared record).
    void Elaborazioni();
    double GetAltezzaTotale(int livello) const { return livello ? HdMEL : HdSEL; }
    // Design kinetic energy, kJ.
    double GetEnergiaCinetica(int livello) const;
    // Capacity over demand; 100 when the demand is not positive.
    double GetFSResistenza(int livello, double resistenza) const;
    double GetFSAltezza(int livello, double altezza) const;

    void Scrivi(BinWriter& w) const;
    // A short or damaged record is refused and leaves the record unchanged; so are negative
    // counts and counts whose sum does not fit an int32.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

// Results of one 2D barrier; Barriera is the barrier of the profile (not owned).
class cRisBarriera {
public:
    cBarriera* Barriera = nullptr;
    cRisTrattoBarriera Tratto;

    void Azzera() { Tratto.Azzera(); }
    void Elaborazioni() { Tratto.Elaborazioni(); }
    // Safety factors of the barrier (100 without a barrier bound).
    double GetFSResistenza(int livello) const;
    double GetFSAltezza(int livello) const;

    // The tract record alone; the barrier pointer is not stored.
    [[nodiscard]] bool SaveToFile(FILE* f) const { return Tratto.SaveToFile(f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return Tratto.ReadFromFile(f); }
};

// Results of one 3D barrier, one tract per span (span i between posts i and i + 1).
class cRisBarriera3D {
public:
    cBarriera3D* Barriera = nullptr;
    Lista<cRisTrattoBarriera> Tratti;

    // Every span cleared, then the spans freed.
    void Delete();
    // Every span cleared; the spans stay.
    void Azzera();
    void Elaborazioni();
    // The smallest span factor; tratto receives the governing span (the first among equals).
    // 1e10 and span 0 without spans; the capacities are the bound barrier's spans.
    double GetFSResistenza(int livello, int* tratto = nullptr) const;
    double GetFSAltezza(int livello, int* tratto = nullptr) const;
    // The smallest of the span factors as above, from the factors themselves.
    static double FSMinimo(const double* fattori, int n, int* tratto);
    int Nmi() const;
    int Nmp() const;
    // Largest span velocity; -100000 without spans.
    double Vmax() const;
    // Mean of the spans' mean velocities; 0 without spans.
    double Vmed() const;

    // int32 number of spans, then each span. The reader also refuses spans whose counts add up
    // beyond an int32.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

// The barrier results of the open project: entry i belongs to barrier i of the profile (2D) or
// of the terrain model (3D); only the list of the project's analysis type is in use.
extern Lista<cRisBarriera> RisBarriere;
extern Lista<cRisBarriera3D> RisBarriere3D;
