#pragma once
// The analysis error list: numbered error records appended by the analysis run and stored
// with the results. The window that shows the list registers itself through SetFinestraErrori.

#include "geometry/U_Lista.h"

#include <cstdint>
#include <string>
#include <vector>

class BinReader;
class BinWriter;

// One error record: seven int32, 28 bytes on file. A parameter of -1 is unused.
struct ERRORE {
    int32_t codice = 0;     // 1100..1199: selects the text and the help topic
    int32_t tipo = 1;       // 1 ordinary; 2 and 3 serious (shown in red)
    int32_t riservato = 0;  // kept and stored unchanged
    int32_t p1 = -1;        // the number that fills the text's %d
    int32_t p2 = -1;
    int32_t p3 = -1;
    int32_t p4 = -1;

    bool operator==(const ERRORE&) const = default;
};

constexpr int ERRORE_BYTES = 28;
constexpr int32_t CODICE_ERRORE_MIN = 1100;
constexpr int32_t CODICE_ERRORE_MAX = 1199;

// The list and its count; the functions below keep NUMERO_ERRORI equal to errori.size().
extern std::vector<ERRORE> errori;
extern int NUMERO_ERRORI;

// An entry of the list store: a code with lists of item and combination numbers (0-based,
// shown 1-based), each without repeated values.
class cErrore {
public:
    int codice = 0;
    int tipo = 0;
    int riservato = 0;
    Lista<int> Elementi;
    Lista<int> Combinazioni;

    // The text of the entry and its row colour (kinds 2 and 3 red 255, 4 blue 16711680,
    // 5 maroon 128, others black 0).
    std::string Stringa(int32_t& colore) const;
};

// The list store. The record array above is the store in use unless SetErrorVersion selects
// the list store; the removal and emptying operations act on both.
extern Lista<cErrore> lerrori;

// The error window, when one is open: told when records go away.
class FinestraErrori {
public:
    virtual ~FinestraErrori() = default;
    // The list changed and still holds n records.
    virtual void Aggiorna(int n) = 0;
    // The list is now empty.
    virtual void Chiudi() = 0;
};
// Registers the open error window (null: none). Returns the previous one.
FinestraErrori* SetFinestraErrori(FinestraErrori* finestra);

// Appends one record to the active store (to the list store: the first number, made 0-based,
// as the only item).
void AddErrore(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4);
// Appends unless a record equal in all seven fields exists.
void AddErroreCheck(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4);
// Removes every record and entry with the code (the others keep their order); when records
// were held, then refreshes or closes the open window.
void EliminaErrore(int codice);
// Removes every record equal in all seven fields, and every entry with the same code, kind and
// reserved value; then, as above, refreshes or closes the window.
void EliminaErrore(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4);
// Empties both stores; the window is not touched.
void FreeError();
// 1 when a record or an entry of kind 2 exists.
int CheckErrori();
// 1 when the list store holds an entry of kind 4.
int CheckErroriInput();
// Always 0.
int EsisteErrore(int codice);
// 0 (the default) makes the record array the active store; any other value the list store.
void SetErrorVersion(int versione);

// Appends an entry to the list store with copies of the lists (null: empty), repeated values
// removed (the first occurrence stays).
void AddError(int codice, int tipo, int riservato, const Lista<int>* elementi,
              const Lista<int>* combinazioni);
// As AddError, unless an entry with the same code, kind and reserved value exists whose item
// list (and, when given, combination list) has as many values as the new one and only values
// that the new one holds.
void AddErrorCheck(int codice, int tipo, int riservato, const Lista<int>* elementi,
                   const Lista<int>* combinazioni);

// The text of a code, UTF-8 (empty or a blank for codes without a text, "" outside the table).
const std::string& TestoErrore(int codice);
// The formatted text of record `indice` of the list and its row colour (0 black, 255 red).
std::string StringaErrore(int indice, int32_t& colore);

// Records on file: n records of 28 bytes.
[[nodiscard]] bool SalvaErrori(BinWriter& w);
// Reads n records and replaces the list; on a short or damaged file the list is unchanged.
[[nodiscard]] bool LeggiErrori(BinReader& r, int n);
