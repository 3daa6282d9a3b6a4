/*
 * Registers one factory per report dialog; each builds the dialog, runs it modally and returns 1
 * when accepted, 2 otherwise.
 */
#include "report/qt/U_FinestreRelazione.h"

#include "report/qt/U_DialoghiRelazione.h"
#include "report/qt/U_frmFRel.h"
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

void RegistraDialoghiRelazione()
{
    RegistraDialogo(IdDialogo::GenRelCM, Dialogo<TfrmGenRelCM>());
    RegistraDialogo(IdDialogo::FRel, Dialogo<TfrmFRel>());
}
