#include "forms/input/U_FinestreInput.h"

#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzModello.h"
#include "forms/input/U_frmOpzSezCampionatura.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmProfilo.h"
#include "ui/widgets/U_Finestre.h"

namespace {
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
    RegistraFinestra(IdFinestra::Profilo, [](QWidget* o) { return new TfrmProfilo(o); });
    RegistraFinestra(IdFinestra::CarTratti, [](QWidget* o) { return new TfrmCarTratti(o); });
    RegistraFinestra(IdFinestra::ElencoMateriali, [](QWidget* o) { return new TfrmElencoMateriali(o); });
    RegistraFinestra(IdFinestra::ElencoBarriere, [](QWidget* o) { return new TfrmElencoBarriere(o); });
    RegistraFinestra(IdFinestra::ElencoPosMassi, [](QWidget* o) { return new TfrmElencoPosMassi(o); });
    RegistraDialogo(IdDialogo::Normativa, Dialogo<TfrmNormativa>());
    RegistraDialogo(IdDialogo::OpzioniAnalisi, Dialogo<TfrmOpzioniAnalisi>());
    RegistraDialogo(IdDialogo::OpzModello, Dialogo<TfrmOpzModello>());
    RegistraDialogo(IdDialogo::OpzSezCampionatura, Dialogo<TfrmOpzSezCampionatura>());
}
