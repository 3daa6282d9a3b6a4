/*
 * Installs function-local static log and meter windows as the targets of the log and meter
 * services; the statics live until program exit, so the pointers handed over stay valid, and a
 * second call installs the same objects again.
 */
#include "ui/widgets/U_ServiziFinestre.h"

#include "ui/widgets/U_frmMemo.h"
#include "ui/widgets/U_frmMeter.h"

void InstallaServiziFinestre()
{
    static QtFinestraLog log;
    static QtFinestraMeter meter;
    SetFinestraLog(&log);
    SetFinestraMeter(&meter);
}
