#pragma once
// The logic of the materials table without its widget: what each cell shows, a typed value
// written into the material, the ranges carried into the segments and elements that use it, and
// the material added by "Aggiungi".

#include "ui/U_GridColonne.h"

#include <cstddef>
#include <string>

// Bytes of a material name in the stored record, the closing zero excluded.
inline constexpr std::size_t kNomeMaterialeMax = 63;

// The text cut to at most n bytes, never inside a UTF-8 character.
std::string TroncaUtf8(const std::string& s, std::size_t n);

// Column c (1 to 8) of row r (material r - 1).
Variante CellaMateriale(int col, int riga);
// A typed value of column 2 (name) or 3 to 8 (range bounds) of material riga - 1. Sends 3 when
// the material changed and 31 when its new ranges reached a segment or an element. Returns the
// flags sent (0 none).
int ModificaMateriale(int col, int riga, const std::string& nome, double valore);
// A colour chosen for material riga - 1: 3 when it differs, else 0.
int ColoreMateriale(int riga, TColor colore);
// "Aggiungi": a default material at the end; announced as a change of the project (2).
void AggiungiMateriale();
