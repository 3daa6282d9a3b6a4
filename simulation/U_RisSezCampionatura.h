#pragma once
// The sampling sections of a project (the global SezCamp): the user's sections, kept until the
// user deletes them, and the automatic ones that every 3D elaboration rebuilds.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"
#include "simulation/U_SezCampionatura.h"

#include <cstdio>
#include <vector>

class VS_Dxf;
class WOpenGL;

class cRisSezCampionatura {
public:
    std::vector<cSezCampionatura> Sezioni;

    int NPoint() const { return static_cast<int>(Sezioni.size()); }
    cSezCampionatura& operator[](int i) { return Sezioni[static_cast<size_t>(i)]; }
    const cSezCampionatura& operator[](int i) const { return Sezioni[static_cast<size_t>(i)]; }

    // Releases every section.
    void Azzera();
    void AzzeraSezioniCampionatura() { Azzera(); }
    // Appends a copy of the section (or the section itself); 1.
    int Add(const cSezCampionatura& s);
    int Add(cSezCampionatura&& s);
    // Divides the line's sides (in place) into equal pieces no longer than the subdivision size
    // of the sampling options, computes a section on it and appends it: 1, or 0 (nothing
    // appended) when it cannot be computed.
    int Add(cPolilinea& linea);
    // The section whose line is nearest to p (the first of equal ones); -1 without sections.
    int Get(cPointR p) const;
    // sez = Get(p); the tract of that section nearest to p among those p projects onto, -1 none.
    int GetSezione(cPointR p, int& sez) const;
    // Removes section k; the automatic numbers of the later ones go down by one (never below
    // 0, so that they stay automatic), the user's sections keep theirs.
    void DelPos(int k);
    // Removes every section (tutte != 0) or the automatic ones, from the last to the first.
    void Delete(int tutte);
    // Per kind, (section, tract, largest value) of height, velocity, kinetic energy, total energy
    // and blocks over every tract.
    std::vector<cPoint3D> MaxSezCampionatura(int tipo) const;
    // The scale of a map of statistic tipo of quantity q (1 when everything is about 0).
    void GetMaxSezCamp(int q, double& vmax, int tipo) const;
    // Every section drawn by statistic tipo of quantity q at scale s.
    void DisegnaSezioni(VS_Dxf* d, double s, int q, int tipo) const;
    // Every tract of section k outlined in teal.
    void DisegnaSezioneSel(VS_Dxf* d, double s, int k) const;
    void DisegnaSezioneSel(WOpenGL* gl, int k) const;

    // int32 count, then every section.
    void Scrivi(BinWriter& w) const;
    // A short or damaged record is refused and leaves the list unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

// The sampling sections of the open project.
extern cRisSezCampionatura SezCamp;
