#pragma once
// Test helper: keeps the unit choice and the decimal separator of a test apart from the others.

#include "platform/U_FormatoNumeri.h"
#include "ui/U_UnitaMisura.h"

namespace vstest {

// Starts from the default units (and, when given, a separator) and restores both at the end.
class UnitaProva {
public:
    explicit UnitaProva(char sep = '.') : old_(umis), oldSep_(DecimalSeparator())
    {
        umis.Init();
        SetDecimalSeparator(sep);
    }
    ~UnitaProva()
    {
        umis = old_;
        SetDecimalSeparator(oldSep_);
    }
    UnitaProva(const UnitaProva&) = delete;
    UnitaProva& operator=(const UnitaProva&) = delete;

private:
    U_MISURA old_;
    char oldSep_;
};

} // namespace vstest
