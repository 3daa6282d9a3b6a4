/*
 * Thin command wrappers that run the page-layout operations, the options dialog and the preview on
 * the program-wide Impaginatore.
 */
#include "graphics/layout/U_ComandiImpaginatore.h"

#include "graphics/layout/U_DialoghiImpaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "graphics/layout/U_frmPreview.h"
#include "ui/widgets/U_Finestre.h"

bool ImpaginaDisegnoFinestra(int tipo, int vista, int traiettoria, const TVSRect& cornice)
{
    return ImpaginaDisegno(Impaginatore, tipo, vista, traiettoria, cornice);
}

void OpzioniImpaginatore(QWidget* owner)
{
    TfrmOpzImpaginatore d(owner, &Impaginatore, 0);
    EseguiModale(d);
}

int PreviewImpaginatore(QWidget* owner, const std::function<void()>& impagina, const std::vector<std::string>& nomi)
{
    // The callback runs only on an empty layout, so a first preview has the window's drawing to
    // show.
    if (Impaginatore.NDisegni() == 0 && impagina) impagina();
    int richiesta = 0;
    {
        // The inner scope destroys the preview before the print dialog opens.
        TfrmPreview p(owner, &richiesta, nomi);
        EseguiModale(p);
    }
    if (richiesta == 1) Stampa(owner, &Impaginatore);
    return richiesta;
}

void RegistraImpaginatore()
{
    RegistraScalaImpaginatore([](double s) { Impaginatore.Scala = s; });
}
