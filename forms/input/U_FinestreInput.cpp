/*
 * Registers the input forms with the main window by id: a factory for each table and a runner for
 * each option dialog. Each factory builds its form with the given owner, stores it in the form's
 * global pointer and returns that same pointer. The dialog runners come from Dialogo, which builds
 * the dialog on the stack for one modal run and turns its result into the registry's code.
 */
#include "forms/input/U_FinestreInput.h"

#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoCurveLivello.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmElencoPunti.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzModello.h"
#include "forms/input/U_frmOpzSezCampionatura.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmProfilo.h"
#include "ui/widgets/U_Finestre.h"

namespace {
// Works for any D that can be built from the owner widget. The runner returns 1 when the dialog
// was accepted and 2 for every other result, such as Cancel or closing the window; the dialog is
// destroyed when the runner returns.
template <class D>
MostraDialogo Dialogo()
{
    return [](QWidget* owner) {
        D d(owner);
        return EseguiModale(d) == QDialog::Accepted ? 1 : 2;
    };
}
} // namespace

void RegistraFinestreInput()
{
    // The value of the assignment is the new form, so the global points at it as soon as the
    // factory runs.
    RegistraFinestra(IdFinestra::Profilo, [](QWidget* o) { return frmProfilo = new TfrmProfilo(o); });
    RegistraFinestra(IdFinestra::CarTratti, [](QWidget* o) { return frmCarTratti = new TfrmCarTratti(o); });
    RegistraFinestra(IdFinestra::ElencoMateriali, [](QWidget* o) { return frmElencoMateriali = new TfrmElencoMateriali(o); });
    RegistraFinestra(IdFinestra::ElencoBarriere, [](QWidget* o) { return frmElencoBarriere = new TfrmElencoBarriere(o); });
    RegistraFinestra(IdFinestra::ElencoPosMassi, [](QWidget* o) { return frmElencoPosMassi = new TfrmElencoPosMassi(o); });
    RegistraFinestra(IdFinestra::ElencoPunti, [](QWidget* o) { return frmElencoPunti = new TfrmElencoPunti(o); });
    RegistraFinestra(IdFinestra::ElencoCurveLivello, [](QWidget* o) { return frmElencoCurveLivello = new TfrmElencoCurveLivello(o); });
    RegistraFinestra(IdFinestra::CurveLivelloPQ, [](QWidget* o) { return frmCurveLivelloPQ = new TfrmCurveLivelloPQ(o); });
    RegistraFinestra(IdFinestra::ElencoLineeVincolo, [](QWidget* o) { return frmElencoLineeVincolo = new TfrmElencoLineeVincolo(o); });
    RegistraFinestra(IdFinestra::ElencoBarriere3D, [](QWidget* o) { return frmElencoBarriere3D = new TfrmElencoBarriere3D(o); });
    RegistraFinestra(IdFinestra::ElencoPolMat, [](QWidget* o) { return frmElencoPolMat = new TfrmElencoPolMat(o); });
    RegistraFinestra(IdFinestra::ElencoElementi, [](QWidget* o) { return frmElencoElementi = new TfrmElencoElementi(o); });
    // Each Dialogo<D>() call yields a runner bound to one dialog class.
    RegistraDialogo(IdDialogo::Normativa, Dialogo<TfrmNormativa>());
    RegistraDialogo(IdDialogo::OpzioniAnalisi, Dialogo<TfrmOpzioniAnalisi>());
    RegistraDialogo(IdDialogo::OpzModello, Dialogo<TfrmOpzModello>());
    RegistraDialogo(IdDialogo::OpzSezCampionatura, Dialogo<TfrmOpzSezCampionatura>());
}
