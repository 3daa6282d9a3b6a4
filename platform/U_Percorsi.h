#pragma once
// Path and text splitting helpers, and the program's own folder. Paths may use '/' or '\' as
// delimiter; a leading "X:" is a drive.

#include <string>
#include <string_view>
#include <vector>

// Folder of the program file, without a trailing delimiter.
std::string GetApplicationPath();
// The same folder; with up != 0 its parent (the text before the last delimiter).
std::string GetDirectory(int up);
// Number of entries of a folder; −2 when it cannot be listed.
int GetNumFile(const std::string& folder);
// Deletes a folder tree: every sub-folder (removed), then every file, then the folder itself
// when remove != 0. Links are removed, never followed. Failures are skipped.
void EliminaCartelle(const std::string& folder, int remove);
// The text after the last delimiter (the whole text when there is none).
std::string GetNomeCartella(std::string_view path);

// The pieces of text between separators: a piece before each separator, even an empty one;
// the rest after the last separator unless empty. append == 0 gives them in reverse order.
// An empty separator leaves the text whole.
std::vector<std::string> SplitString(std::string_view text, std::string_view sep, int append);
// The first or the last piece; "" when there is none.
std::string FirstSplitString(std::string_view text, std::string_view sep);
std::string LastSplitString(std::string_view text, std::string_view sep);
// The pieces without the first n (fromStart != 0) or the last n, joined again by sep.
std::string SplitStringTruncate(std::string_view text, std::string_view sep, int n, int fromStart);
// Splits a path into drive ("C:"), folder (with its delimiters), name and extension (with its
// dot); a null pointer skips that part.
void GetSplitFile(std::string_view path, std::string* drive, std::string* dir, std::string* name, std::string* ext);
