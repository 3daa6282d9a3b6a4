/*
 * Keeps two error stores: a vector of seven-field records saved with the results, and a list of
 * entries with item and combination lists. errVersione chooses which one AddErrore and
 * AddErroreCheck fill. The removal and emptying functions act on both. After each change to the
 * records, NUMERO_ERRORI is realigned with the vector, and removals also tell the registered
 * window. The texts for codes 1100..1199 sit in a table built once on first use, and StringaErrore
 * fills their %d markers with a record's numbers.
 */
#include "ui/U_Errori.h"

#include "platform/U_BinIO.h"

#include <algorithm>
#include <array>

std::vector<ERRORE> errori;
int NUMERO_ERRORI = 0;
Lista<cErrore> lerrori;

namespace {

FinestraErrori* finestraErrori = nullptr;
// 0: the record array is the active store; otherwise the list store.
int errVersione = 0;

// 100 texts, one for each code from 1100 to 1199, indexed by code − 1100.
constexpr int NumeroTesti = CODICE_ERRORE_MAX - CODICE_ERRORE_MIN + 1;

std::array<std::string, NumeroTesti> CostruisciTesti()
{
    // Codes without a text of their own: a blank up to 1189, empty from 1190. The texts are
    // moved in as whole strings (assigning a bare char pointer trips a false -Wrestrict at -O3).
    std::array<std::string, NumeroTesti> t;
    // Indices 0..89 are codes 1100..1189; the set calls below overwrite some of these blanks.
    for (int i = 0; i < 90; i++)
        t[static_cast<size_t>(i)] = std::string(1, ' ');
    auto set = [&t](int codice, const char* testo) {
        t[static_cast<size_t>(codice - CODICE_ERRORE_MIN)] = std::string(testo);
    };
    set(1101, "Resistenza della barriera n\u00b0 %d inferiore all'energia di impatto.");
    set(1102, "Traiettoria fuori poligono contorno [Traiettoria n\u00b0 %d]");
    set(1103, "Intersezione traiettoria-profilo non trovata [Traiettoria n\u00b0 %d]");
    set(1104, "Intersezione traiettoria-elemento non trovata [Traiettoria n\u00b0 %d]");
    set(1105, "Intersezione traiettoria lato elemento non trovata [Traiettoria n\u00b0 %d]");
    set(1106, "Traiettoria %d non calcolata");
    set(1107, "L'analisi dei cinematismi dalla posizione di distacco n\u00b0 %d non eseguita");
    set(1108, "Non ci sono traiettorie da analizzare. Controllare le posizioni di distacco e/o "
              "opzioni analisi");
    set(1109, "Sezioni di campionatura non calcolabili");
    set(1110, "Verifica di resistenza barriera MEL non soddisfatta [Barriera n\u00b0 %d]");
    set(1111, "Verifica di resistenza barriera SEL non soddisfatta [Barriera n\u00b0 %d]");
    set(1112, "Verifica altezza barriera non soddisfatta [Barriera n\u00b0 %d]");
    return t;
}

const std::array<std::string, NumeroTesti>& Testi()
{
    // A function-local static, built on the first call and shared by all later ones.
    static const std::array<std::string, NumeroTesti> testi = CostruisciTesti();
    return testi;
}

void Sincronizza() { NUMERO_ERRORI = static_cast<int>(errori.size()); }

// Tells the open window what is left, as the removal of records does.
void AvvisaFinestra()
{
    if (finestraErrori == nullptr)
        return;
    if (NUMERO_ERRORI == 0)
        finestraErrori->Chiudi();
    else
        finestraErrori->Aggiorna(NUMERO_ERRORI);
}

// printf-like substitution of %d (and %%) by the given numbers, in order. A %d without a
// number left stays as typed.
std::string Formatta(const std::string& formato, const int32_t* valori, int n)
{
    std::string out;
    int k = 0;
    for (size_t i = 0; i < formato.size(); i++) {
        char c = formato[i];
        // A '%' in last position, or followed by another character, is copied as it is.
        if (c == '%' && i + 1 < formato.size()) {
            char d = formato[i + 1];
            if (d == 'd' && k < n) {
                // Example: "Traiettoria %d non calcolata" with {7} gives "Traiettoria 7 non
                // calcolata".
                out += std::to_string(valori[k++]);
                i++;
                continue;
            }
            if (d == '%') {
                out += '%';
                i++;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Cuts a UTF-8 text to at most n bytes without splitting a character.
void Tronca(std::string& s, size_t n)
{
    if (s.size() <= n)
        return;
    size_t k = n;
    while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80)
        k--;
    s.resize(k);
}

// A copy of the list without repeated values (the first occurrence stays).
Lista<int> SenzaRipetizioni(const Lista<int>* l)
{
    Lista<int> out;
    if (l == nullptr)
        return out;
    // Linear search per value; lists are expected to be short.
    for (int v : *l)
        if (std::find(out.begin(), out.end(), v) == out.end())
            out.Add(v);
    return out;
}

// Every value of a also occurs in b, and both have as many values.
bool StessiValori(const Lista<int>& a, const Lista<int>& b)
{
    if (a.count != b.count)
        return false;
    // Both lists come from SenzaRipetizioni, so equal counts plus containment means the same set
    // in any order: {3,1} matches {1,3}.
    return std::all_of(a.begin(), a.end(),
                       [&b](int v) { return std::find(b.begin(), b.end(), v) != b.end(); });
}

// Removes the entries of the list store that match, from the last to the first.
template <class Pred>
void EliminaVoci(Pred uguale)
{
    // Backwards, so removing index i does not shift the entries still to be visited.
    for (int i = lerrori.count - 1; i >= 0; i--)
        if (uguale(lerrori[i]))
            lerrori.DelPos(i);
}

} // namespace

FinestraErrori* SetFinestraErrori(FinestraErrori* finestra)
{
    FinestraErrori* old = finestraErrori;
    finestraErrori = finestra;
    return old;
}

void AddErrore(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4)
{
    if (errVersione != 0) {
        Lista<int> elementi;
        // Only p1 reaches the list store, made 0-based (p1 5 becomes item 4); p2..p4 are dropped
        // and p1 -1 gives an empty list.
        if (p1 != -1)
            elementi.Add(p1 - 1);
        AddError(codice, tipo, riservato, &elementi, nullptr);
        return;
    }
    errori.push_back(ERRORE{codice, tipo, riservato, p1, p2, p3, p4});
    Sincronizza();
}

void AddErroreCheck(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4)
{
    if (errVersione != 0) {
        Lista<int> elementi;
        if (p1 != -1)
            elementi.Add(p1 - 1);
        AddErrorCheck(codice, tipo, riservato, &elementi, nullptr);
        return;
    }
    const ERRORE e{codice, tipo, riservato, p1, p2, p3, p4};
    // Equality is the defaulted operator==, so all seven fields must match.
    if (std::find(errori.begin(), errori.end(), e) == errori.end())
        AddErrore(codice, tipo, riservato, p1, p2, p3, p4);
}

void EliminaErrore(int codice)
{
    // The list store is purged even when the record array is empty, before the early return.
    EliminaVoci([codice](const cErrore& e) { return e.codice == codice; });
    if (errori.empty())
        return;
    std::erase_if(errori, [codice](const ERRORE& e) { return e.codice == codice; });
    // Releases the spare capacity left by the removal.
    errori.shrink_to_fit();
    Sincronizza();
    AvvisaFinestra();
}

void EliminaErrore(int codice, int tipo, int riservato, int p1, int p2, int p3, int p4)
{
    // List entries have no p fields, so they match on code, kind and reserved value only.
    EliminaVoci([&](const cErrore& e) {
        return e.codice == codice && e.tipo == tipo && e.riservato == riservato;
    });
    if (errori.empty())
        return;
    const ERRORE x{codice, tipo, riservato, p1, p2, p3, p4};
    std::erase(errori, x);
    errori.shrink_to_fit();
    Sincronizza();
    AvvisaFinestra();
}

void FreeError()
{
    lerrori.Delete();
    errori.clear();
    errori.shrink_to_fit();
    // The window is not told, unlike with EliminaErrore.
    Sincronizza();
}

int CheckErrori()
{
    const bool record =
        std::any_of(errori.begin(), errori.end(), [](const ERRORE& e) { return e.tipo == 2; });
    const bool voci =
        std::any_of(lerrori.begin(), lerrori.end(), [](const cErrore& e) { return e.tipo == 2; });
    return record || voci ? 1 : 0;
}

int CheckErroriInput()
{
    return std::any_of(lerrori.begin(), lerrori.end(), [](const cErrore& e) { return e.tipo == 4; })
               ? 1
               : 0;
}

int EsisteErrore(int) { return 0; }

void SetErrorVersion(int versione) { errVersione = versione; }

void AddError(int codice, int tipo, int riservato, const Lista<int>* elementi,
              const Lista<int>* combinazioni)
{
    cErrore e;
    e.codice = codice;
    e.tipo = tipo;
    e.riservato = riservato;
    e.Elementi = SenzaRipetizioni(elementi);
    e.Combinazioni = SenzaRipetizioni(combinazioni);
    lerrori.Add(e);
}

void AddErrorCheck(int codice, int tipo, int riservato, const Lista<int>* elementi,
                   const Lista<int>* combinazioni)
{
    const Lista<int> nuovi = SenzaRipetizioni(elementi);
    const Lista<int> comb = SenzaRipetizioni(combinazioni);
    // The first matching entry stops the search without adding; a null combinazioni skips the
    // combination comparison.
    for (const cErrore& e : lerrori) {
        if (e.codice != codice || e.tipo != tipo || e.riservato != riservato)
            continue;
        if (!StessiValori(e.Elementi, nuovi))
            continue;
        if (combinazioni != nullptr && !StessiValori(e.Combinazioni, comb))
            continue;
        return;
    }
    AddError(codice, tipo, riservato, elementi, combinazioni);
}

std::string cErrore::Stringa(int32_t& colore) const
{
    switch (tipo) {
    case 2:
    // Kinds 2 and 3 share the red colour; the colour is set even for code 0.
    case 3: colore = 255; break;
    case 4: colore = 16711680; break;
    case 5: colore = 128; break;
    default: colore = 0; break;
    }
    if (codice == 0)
        return "---";
    std::string testo = (codice < CODICE_ERRORE_MIN || codice > CODICE_ERRORE_MAX)
                            ? std::string("Errore sconosciuto")
                            : TestoErrore(codice);
    // Items are appended after the text, 1-based with two spaces: Elementi {0,4} adds "1  5  ".
    for (int v : Elementi)
        testo += std::to_string(v + 1) + "  ";
    if (Combinazioni.count > 0) {
        testo += "-- ";
        // One combination gets the singular label; several get the plural and a list.
        if (Combinazioni.count == 1) {
            testo += " Combinazione n\u00b0 " + std::to_string(Combinazioni[0] + 1);
        } else {
            testo += " Combinazioni n\u00b0 ";
            for (int v : Combinazioni)
                testo += std::to_string(v + 1) + "  ";
        }
    }
    return testo;
}

const std::string& TestoErrore(int codice)
{
    // A static empty string, so the reference stays valid for codes outside the table.
    static const std::string vuoto;
    if (codice < CODICE_ERRORE_MIN || codice > CODICE_ERRORE_MAX)
        return vuoto;
    return Testi()[codice - CODICE_ERRORE_MIN];
}

std::string StringaErrore(int indice, int32_t& colore)
{
    colore = 0;
    if (indice < 0 || indice >= static_cast<int>(errori.size()))
        return std::string();
    const ERRORE& e = errori[indice];
    if (e.codice < CODICE_ERRORE_MIN || e.codice > CODICE_ERRORE_MAX)
        return "Errore sconosciuto";
    const std::string& formato = TestoErrore(e.codice);
    const int32_t p[4] = {e.p1, e.p2, e.p3, e.p4};
    // The numbers passed are decided from the last one backwards.
    int n = 4;
    // Example: {3,-1,-1,-1} gives n 1; {-1,5,-1,-1} gives n 2, and the leading -1 still fills the
    // first %d.
    while (n > 0 && p[n - 1] == -1)
        n--;
    std::string testo = (n == 0) ? formato : Formatta(formato, p, n);
    if (e.tipo == 2 || e.tipo == 3)
        colore = 255;
    // The text is cut at a character boundary.
    Tronca(testo, 519);
    return testo;
}

bool SalvaErrori(BinWriter& w)
{
    // Fields in declaration order, 7 × 4 = 28 bytes each, matching ERRORE_BYTES. No count is
    // written; LeggiErrori receives it as n.
    for (const ERRORE& e : errori) {
        w.I32(e.codice);
        w.I32(e.tipo);
        w.I32(e.riservato);
        w.I32(e.p1);
        w.I32(e.p2);
        w.I32(e.p3);
        w.I32(e.p4);
    }
    return w.Ok();
}

bool LeggiErrori(BinReader& r, int n)
{
    // Checks that n records fit in what is left before allocating them.
    if (!r.Fits(n, ERRORE_BYTES))
        return false;
    // Read into a separate vector, so a failure part way through leaves errori untouched.
    std::vector<ERRORE> letti(static_cast<size_t>(n));
    for (ERRORE& e : letti) {
        if (!r.I32(e.codice) || !r.I32(e.tipo) || !r.I32(e.riservato) || !r.I32(e.p1) ||
            !r.I32(e.p2) || !r.I32(e.p3) || !r.I32(e.p4))
            return false;
    }
    // The vector is replaced and the count realigned; the window is not told.
    errori = std::move(letti);
    Sincronizza();
    return true;
}
