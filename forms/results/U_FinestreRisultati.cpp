/*
 * Wires the result forms into the main window's registry and keeps the open ones in step with the
 * analysis. Registration runs once. The refresh runs after each change and either closes every
 * result window when no analysis is stored or asks the open tables to re-read their counts.
 */
#include "forms/results/U_FinestreRisultati.h"

#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmRisultati.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmRisBarriere3D.h"
#include "forms/results/U_frmValNum.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "ui/widgets/U_Finestre.h"

void RegistraFinestreRisultati()
{
    // Each factory hands the owner and the form's global pointer to IstanzaUnica and returns its
    // result as the window for that id.
    RegistraFinestra(IdFinestra::ResBarriere, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmResBarriere, o); });
    RegistraFinestra(IdFinestra::Risultati, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmRisultati, o); });
    RegistraFinestra(IdFinestra::ResElementi, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmResElementi, o); });
    RegistraFinestra(IdFinestra::ResElementiFrattile, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmResElementiFrattile, o); });
    RegistraFinestra(IdFinestra::SezCampionatura, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmSezCampionatura, o); });
    RegistraFinestra(IdFinestra::SezCampionaturaFrattile,
                     [](QWidget* o) -> QWidget* { return IstanzaUnica(frmSezCampionaturaFrattile, o); });
    RegistraFinestra(IdFinestra::RisBarriere3D, [](QWidget* o) -> QWidget* { return IstanzaUnica(frmRisBarriere3D, o); });
}

void AggiornaFinestreRisultati()
{
    if (!Des.AnalisiEseguita) {
        // With no analysis stored, the profile values go through ChiudiValoriSez and each listed
        // window whose pointer is set is closed; nothing is refreshed.
        ChiudiValoriSez();
        for (QWidget* w : std::initializer_list<QWidget*>{frmValueDia, frmValueCampionatura, frmValNum, frmRisultati,
                                                          frmResBarriere, frmRisBarriere3D, frmResElementi,
                                                          frmResElementiFrattile, frmSezCampionatura,
                                                          frmSezCampionaturaFrattile})
            if (w != nullptr) w->close();
        return;
    }
    // Only these tables re-read; a null pointer is skipped.
    if (frmValNum) frmValNum->Aggiorna();
    if (frmSezCampionatura) frmSezCampionatura->Aggiorna();
    if (frmSezCampionaturaFrattile) frmSezCampionaturaFrattile->Aggiorna();
    if (frmResBarriere) frmResBarriere->Aggiorna();
    if (frmRisBarriere3D) frmRisBarriere3D->Aggiorna();
}
