#pragma once
// The project data file: the whole project, and its results once the analysis is done, in one
// binary file of the project folder ("dati.dat"). A 28-byte header (signature, version date)
// comes first; every record is then read by the layout of the file's version date.
//
// Reading is all or nothing: a file refused at any point leaves the open project, its header
// and its folder as they were. Writing goes to a temporary file renamed over the old one only
// when complete, so a failed save never damages the previous file.

#include <cstdint>
#include <cstdio>
#include <string>

// Reading options ("Leggi mesh", "Leggi risultati analisi"): 0 loads the project with the
// mesh flag, or the analysis-done flag, cleared.
extern int32_t leggimesh;
extern int32_t leggianalisi;

// The file name of a mode: 1 "dati_anteA.dat", 2 "dati_postA.dat", 3 "dati_postM.dat", any
// other "dati.dat".
std::string NomeFileDati(int modo);

// 1 when the file exists, opens, is longer than 191 bytes, carries an accepted signature and
// is not dated after this program's version; otherwise 0 after a message.
int CheckFile(const std::string& percorso);

// Reads the project of the marker percorso: the data file of the project folder (StatFile),
// or of a folder of that name in the current folder, or else the chosen file itself as an old
// single-file project (old = 1). 1 when the project was read; 0 after a message, with the open
// project and the project folder unchanged.
int ReadData(const std::string& percorso, int& old);

// Writes the project to the file of the mode in the project folder and clears the modified
// flag. 0 after a message when there is no project folder or the file cannot be written; the
// previous file and the modified flag then stay as they were.
int SaveData(int modo);

// The records of the open project in order, from the header on. False on a write error.
[[nodiscard]] bool ScriviProgetto(FILE* f);
// Reads a whole data file from the start of the stream into the project. False, with the
// project and the header unchanged, when the file is damaged; motivo then says where.
[[nodiscard]] bool LeggiProgetto(FILE* f, std::string* motivo = nullptr);

// Makes the data-file writer fail once it has written more than this many bytes (-1: never);
// simulates a full disk in tests.
void SetGuastoScrittura(long byte);
