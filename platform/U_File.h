#pragma once
// File and folder helpers.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Writes a file safely: the writer fills a temporary file in the same folder, which replaces
// the target only when the writer succeeded and every byte reached the disk. On failure the
// old file is untouched and the temporary file is removed. Returns true on success.
[[nodiscard]] bool SalvaSicuro(const std::string& path, const std::function<bool(FILE*)>& writer);

bool FileEsiste(const std::string& path);
bool CartellaEsiste(const std::string& path);
// Creates the folder and its parents when missing; true when it exists afterwards.
bool CreaCartella(const std::string& path);
// The entries of a folder, none when it cannot be read; an error while listing ends the list
// (nothing throws).
std::vector<std::filesystem::directory_entry> VociCartella(const std::string& folder);
// Deletes the files of a folder (sub-folders stay); with remove set, then the folder when empty.
void SvuotaCartella(const std::string& folder, int remove);
// Joins a folder and a name with one separator.
std::string UnisciPercorso(const std::string& folder, const std::string& name);
