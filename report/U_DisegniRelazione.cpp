/*
 * Keeps one figure source in a file-local pointer; each registration replaces the previous one.
 */
#include "report/U_DisegniRelazione.h"

namespace {
SorgenteDisegniRelazione* g_sorgente = nullptr;
}

void RegistraSorgenteDisegni(SorgenteDisegniRelazione* sorgente) { g_sorgente = sorgente; }

SorgenteDisegniRelazione* SorgenteDisegni() { return g_sorgente; }
