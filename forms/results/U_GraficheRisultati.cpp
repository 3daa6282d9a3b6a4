/*
 * Keeps the registered result graphics in a function-local static vector, built on first use.
 * Registering ignores null and duplicates, detaching removes every copy, and the active subset is
 * filtered afresh on each call.
 */
#include "forms/results/U_GraficheRisultati.h"

#include <algorithm>

namespace {
std::vector<GraficaRisultati*>& Elenco()
{
    static std::vector<GraficaRisultati*> elenco;
    return elenco;
}
} // namespace

void RegistraGraficaRisultati(GraficaRisultati* g)
{
    auto& e = Elenco();
    if (g && std::find(e.begin(), e.end(), g) == e.end()) e.push_back(g);
}

void StaccaGraficaRisultati(GraficaRisultati* g)
{
    auto& e = Elenco();
    e.erase(std::remove(e.begin(), e.end(), g), e.end());
}

const std::vector<GraficaRisultati*>& GraficheRisultati() { return Elenco(); }

std::vector<GraficaRisultati*> GraficheAttive()
{
    std::vector<GraficaRisultati*> v;
    for (GraficaRisultati* g : Elenco())
        if (g->Attiva()) v.push_back(g);
    return v;
}
