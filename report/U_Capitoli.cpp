/*
 * Small helpers used by the report's chapter writers. L and UL format lengths and the length unit
 * through ToStrUM and UMToStr with the LUNG1 unit. Legenda wraps its lines in a tab-stop block in
 * the legend style. A Tabella sets up its columns and writes its heading as soon as it is built,
 * and RighePunti then fills its rows. Accoda builds cells that stack several lines.
 */
#include "report/U_Capitoli.h"

#include "report/U_StiliRelazione.h"
#include "ui/U_UnitaMisura.h"

namespace vscap {

std::string L(double metri) { return ToStrUM(metri, LUNG1, 2); }
std::string UL() { return UMToStr(LUNG1); }

void Legenda(GeneratoreRelazione& g, std::initializer_list<std::string> righe)
{
    (void)g.BEGIN_TABULAZIONI(0, {20});
    g.Scrivi("{\\i Simbologia adottata}");
    // The brace opened here, after the legend style's prefix, is closed by the "}" written after
    // the loop. The style therefore applies only to the given lines, not to the italic title above
    // them.
    g.Scrivi("{%s", opzF.Stili[sfSimbologia].Prefisso.c_str());
    for (const std::string& r : righe) g.Scrivi("%s", r.c_str());
    g.Scrivi("}\\par");
    g.END_TABULAZIONI();
}

Tabella::Tabella(FILE* f, int colonne, const char* testata, const char* corpo, std::initializer_list<int> mm,
                 const std::string& intestazione, const std::string* unita)
    : t(0), f_(f)
{
    (void)t.SetCols(colonne, testata, corpo);
    (void)t.SetDimCols(mm);
    (void)t.PrintHeading(f_, intestazione);
    if (unita != nullptr) (void)t.PrintUnitaMisura(f_, *unita);
}

void RighePunti(Tabella& tab, const std::vector<std::string>& gruppi, int perRiga, const std::string& vuoto)
{
    const size_t n = gruppi.size();
    // perRiga must be positive, or i never advances. Example: 5 groups with perRiga 4 give two
    // rows, "g0#g1#g2#g3" and "g4#vuoto#vuoto#vuoto", so every row has the same number of cells.
    for (size_t i = 0; i < n; i += static_cast<size_t>(perRiga)) {
        std::string riga;
        for (int k = 0; k < perRiga; ++k) {
            if (k > 0) riga += '#';
            const size_t j = i + static_cast<size_t>(k);
            riga += j < n ? gruppi[j] : vuoto;
        }
        tab.Riga(riga);
    }
}

void Accoda(std::string& cella, const std::string& riga)
{
    if (!cella.empty()) cella += "\\par ";
    cella += riga;
}

} // namespace vscap
