/*
 * Keeps the registries the main window reads: one window factory and one dialog function per
 * identifier, the DXF import service, the page-layout scale setter, the window opener and the
 * modal runner. Subsystems fill them through the Registra functions and the main window looks them
 * up by identifier; an empty entry means not registered.
 */
#include "ui/widgets/U_Finestre.h"

#include <QDialog>

#include <array>

namespace {

std::array<CreaFinestra, kNumeroFinestre>& Finestre()
{
    // A function-local static is built on first use, so registrations made during other files'
    // static initialisation find it ready.
    static std::array<CreaFinestra, kNumeroFinestre> f;
    return f;
}

std::array<MostraDialogo, kNumeroDialoghi>& Dialoghi()
{
    static std::array<MostraDialogo, kNumeroDialoghi> d;
    return d;
}

ImportazioneDXF* g_dxf = nullptr;
std::function<void(double)> g_scala;
EsecutoreModale g_modale;

} // namespace

void RegistraFinestra(IdFinestra id, CreaFinestra crea) { Finestre()[static_cast<size_t>(id)] = std::move(crea); }

void RegistraDialogo(IdDialogo id, MostraDialogo mostra) { Dialoghi()[static_cast<size_t>(id)] = std::move(mostra); }

bool FinestraRegistrata(IdFinestra id) { return static_cast<bool>(Finestre()[static_cast<size_t>(id)]); }

bool DialogoRegistrato(IdDialogo id) { return static_cast<bool>(Dialoghi()[static_cast<size_t>(id)]); }

const CreaFinestra& FabbricaFinestra(IdFinestra id) { return Finestre()[static_cast<size_t>(id)]; }

const MostraDialogo& FabbricaDialogo(IdDialogo id) { return Dialoghi()[static_cast<size_t>(id)]; }

ImportazioneDXF* RegistraImportazioneDXF(ImportazioneDXF* servizio)
{
    ImportazioneDXF* prima = g_dxf;
    g_dxf = servizio;
    return prima;
}

ImportazioneDXF* ServizioImportazioneDXF() { return g_dxf; }

void RegistraScalaImpaginatore(std::function<void(double)> imposta) { g_scala = std::move(imposta); }

namespace {
std::function<QWidget*(IdFinestra)>& Apertura()
{
    static std::function<QWidget*(IdFinestra)> apri;
    return apri;
}
} // namespace

void RegistraApriFinestra(std::function<QWidget*(IdFinestra)> apri) { Apertura() = std::move(apri); }

QWidget* ApriFinestra(IdFinestra id) { return Apertura() ? Apertura()(id) : nullptr; }

void ImpostaScalaImpaginatore(double scala)
{
    if (g_scala) g_scala(scala);
}

EsecutoreModale SetEsecutoreModale(EsecutoreModale esecutore)
{
    // The previous runner is returned so the caller can put it back when done.
    EsecutoreModale prima = std::move(g_modale);
    g_modale = std::move(esecutore);
    return prima;
}

int EseguiModale(QDialog& dialogo)
{
    // With no runner installed the dialog runs its own event loop.
    if (g_modale) return g_modale(dialogo);
    return dialogo.exec();
}
