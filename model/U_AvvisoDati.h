#pragma once
// Whoever keeps a pointer into the project's entities (a window whose edits are bound to a mesh
// node, say) hears here that those entities are about to be released or replaced, and lets go of
// them first. The model announces it before it frees or rebuilds the storage.

#include <functional>

// What is about to go: the mesh (its nodes, elements and face blocks), or every entity of the
// project.
enum class DatiSostituiti { Mesh, Progetto };

using AscoltoDati = std::function<void(DatiSostituiti)>;

// Installs the listener (an empty function: none); returns the previous one.
AscoltoDati SetAscoltoDati(AscoltoDati ascolto);

// Tells the listener that the entities of that kind are about to be released or replaced.
void AvvisaSostituzione(DatiSostituiti cosa);
