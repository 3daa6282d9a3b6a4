#include "model/U_AvvisoDati.h"

#include <utility>

namespace {
AscoltoDati& Ascolto()
{
    static AscoltoDati a;
    return a;
}
} // namespace

AscoltoDati SetAscoltoDati(AscoltoDati ascolto) { return std::exchange(Ascolto(), std::move(ascolto)); }

void AvvisaSostituzione(DatiSostituiti cosa)
{
    // A copy: the listener may install another one while it runs.
    if (const AscoltoDati a = Ascolto()) a(cosa);
}
