#include "forms/input/U_DialoghiImportazione.h"

#include "forms/input/U_frmGestioneDTM.h"
#include "forms/input/U_frmTipoDXF.h"
#include "import/U_ImportaDTM.h"
#include "import/U_ImportaDXF.h"

void InstallaDialoghiImportazione()
{
    SetSceltaPassoDTM(&MostraGestioneDTM);
    SetDialogoTipoDXF(&MostraTipoDXF);
}
